// The report points of a layer-by-layer simulation: wall plots across the
// stack, report points and point plots on the axial grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/GeometryPreprocessing.hpp"
#include "stores/ResetStore.hpp"
#include "stores/geometry/GridCounts.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AxialListWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/simulation/ReportPointWords.hpp"
#include "stores/simulation/SimulationResults.hpp"

namespace pf {
namespace {

class ReportPointsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearArrayModel();
        arrayModel.Ioption(kIoptionCalculationMode) = kCalculationModeMultiLayer;
        arrayModel.Ioption(kIoptionMetalTemperatureOutput) = 1;
        arrayModel.IgeomPF(kIgeomPFPatternLayers) = 7;
    }
    //! G grid points at these positions [m].
    static void Grid(const std::vector<Real>& positions) {
        Int p = 0;
        for (Real x : positions) arrayModel.AxialGridPositions(++p) = x;
        gridCounts.words(kGridAxialPoints) = p;
    }
    static void EvenGrid(Int G, Real length = 1.0) {
        std::vector<Real> x;
        for (Int p = 1; p <= G; ++p) x.push_back(length * static_cast<Real>(p - 1) / static_cast<Real>(G - 1));
        Grid(x);
    }
    static Int Entry(Int i) { return simulationResults().ReportPointSet(i); }
    static Int Count(Int w) { return simulationResults().ReportPointCounts(w); }
    static Int Record(Int word, Int p) { return arrayModel.AxialGridPointRecords(word, p); }
};

struct WallCase {
    std::string label;
    Int layers;
    std::vector<Int> plots;
};

class WallPlots : public ReportPointsTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(WallPlots, SpreadOverTheStack) {
    arrayModel.IgeomPF(kIgeomPFPatternLayers) = GetParam().layers;
    EvenGrid(11);
    SelectReportPoints();
    const auto& plots = GetParam().plots;
    EXPECT_EQ(Count(kReportCountWallPlots), static_cast<Int>(plots.size()));
    for (std::size_t i = 0; i < plots.size(); ++i) EXPECT_EQ(Entry(static_cast<Int>(i) + 1), plots[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, WallPlots,
                         ::testing::Values(WallCase{"EightSheets", 7, {1, 2, 3, 4, 5, 6, 7, 8}},
                                           WallCase{"ElevenSheets", 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                                           WallCase{"TwentyFiveSheets", 24, {1, 3, 5, 8, 10, 13, 15, 18, 20, 23, 25}}),
                         [](const auto& info) { return info.param.label; });

// Report points every fifth of the length, point plots by the density code.
struct PointCase {
    std::string label;
    Int G;
    Int density;
    Int reports;
    Int plots;
};

class GridPoints : public ReportPointsTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(GridPoints, CountsAndCrossReferences) {
    const PointCase& c = GetParam();
    arrayModel.Ioption(kIoptionMetalTemperatureOutput) = c.density;
    EvenGrid(c.G);
    SelectReportPoints();
    EXPECT_EQ(Count(kReportCountReportPoints), c.reports);
    EXPECT_EQ(Count(kReportCountPointPlots), c.plots);
    // Every number is placed once, in order along the grid, and the set
    // points back at the grid point that holds it.
    Int lastReport = 0, lastPlot = 0;
    for (Int p = 1; p <= c.G; ++p) {
        const Int k = Record(kGridPointReportPoint, p), j = Record(kGridPointPlot, p);
        if (k != 0) {
            EXPECT_EQ(k, lastReport + 1) << p;
            lastReport = k;
            EXPECT_EQ(Entry(kReportPointGridEntry + k), p);
            EXPECT_EQ(Entry(kReportPointPlotEntry + k), std::max<Int>(j, 1));
        }
        if (j != 0) {
            EXPECT_EQ(j, lastPlot + 1) << p;
            lastPlot = j;
            EXPECT_EQ(Entry(kPointPlotGridEntry + j), p);
        }
    }
    EXPECT_EQ(Record(kGridPointReportPoint, 1), 1);
    EXPECT_EQ(Record(kGridPointReportPoint, c.G), c.reports);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridPoints,
    ::testing::Values(PointCase{"TenthsOn101Points", 101, 1, 6, 11}, PointCase{"TwentiethsOn101Points", 101, 2, 6, 21},
                      PointCase{"FiftiethsOn101Points", 101, 3, 6, 51},
                      PointCase{"NinetiethsOn181Points", 181, 4, 6, 91}, PointCase{"EveryPointOf80", 80, 5, 6, 80},
                      // Above 91 grid points every point would be too many: ninetieths.
                      PointCase{"EveryPointOf120", 120, 5, 6, 91}, PointCase{"TwoPoints", 2, 1, 2, 2}),
    [](const auto& info) { return info.param.label; });

// Report point targets every fifth of the length (1 m steps on a 5 m grid,
// exact in binary): where a grid point lies midway between a target and the
// point before, the point before takes the number unless it holds one.
struct MidwayCase {
    std::string label;
    std::vector<Real> grid;
    std::vector<Int> reportPoints;  // per grid point
};

class MidwayPoints : public ReportPointsTest, public ::testing::WithParamInterface<MidwayCase> {};

TEST_P(MidwayPoints, GoToThePointBeforeUnlessItHoldsOne) {
    Grid(GetParam().grid);
    SelectReportPoints();
    const auto& expected = GetParam().reportPoints;
    for (std::size_t p = 0; p < expected.size(); ++p)
        EXPECT_EQ(Record(kGridPointReportPoint, static_cast<Int>(p) + 1), expected[p]) << p + 1;
    EXPECT_EQ(Count(kReportCountReportPoints), expected.back());
}

INSTANTIATE_TEST_SUITE_P(Cases, MidwayPoints,
                         ::testing::Values(MidwayCase{"PointBeforeIsFree", {0.0, 0.5, 1.5, 5.0}, {1, 2, 0, 3}},
                                           MidwayCase{"PointBeforeHoldsOne", {0.0, 1.0, 3.0, 5.0}, {1, 2, 3, 4}},
                                           MidwayCase{"ThreePoints", {0.0, 0.5, 1.0}, {1, 2, 3}}),
                         [](const auto& info) { return info.param.label; });

TEST_F(ReportPointsTest, OtherCalculationTypesWriteNothing) {
    arrayModel.Ioption(kIoptionCalculationMode) = kCalculationModeMultiStream;
    EvenGrid(50);
    SelectReportPoints();
    for (Int w = 1; w <= 3; ++w) EXPECT_EQ(Count(w), 0);
    for (Int i = 1; i <= 40; ++i) EXPECT_EQ(Entry(i), 0);
    for (Int p = 1; p <= 50; ++p) EXPECT_EQ(Record(kGridPointPlot, p) + Record(kGridPointReportPoint, p), 0);
}

}  // namespace
}  // namespace pf
