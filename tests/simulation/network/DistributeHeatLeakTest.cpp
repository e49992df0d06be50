#include "simulation/network/DistributeHeatLeak.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stores/geometry/GridCounts.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/AxialListWords.hpp"
#include "stores/run/words/AxialTemperatureEnvelopeWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"

namespace pf {
namespace {

// An exchanger of two cores in parallel, 0.8 m wide and 0.4 m high: an outer
// perimeter Pm = 2 x (0.8 + 0.4) x 2 = 4.8 m. Its grid runs from 0.1 m to
// 1.1 m (L = 1 m) at uneven steps.
const std::vector<Real> kPositions{0.1, 0.3, 0.5, 0.9, 1.1};

class DistributeHeatLeakTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearArrayModel();
        ArrayModel& am = arrayModel;
        am.AgeomPF(kAgeomPFEffectiveWidth) = 0.8;
        am.AgeomPF(kAgeomPFStackHeight) = 0.4;
        am.IgeomPF(kIgeomPFExchangersInParallel) = 2;
        Grid(kPositions);
    }
    void TearDown() override { ClearArrayModel(); }

    //! The grid's positions, every one covered by hot and cold streams.
    static void Grid(const std::vector<Real>& positions) {
        gridCounts.words(kGridAxialPoints) = static_cast<Int>(positions.size());
        for (Int i = 1; i <= static_cast<Int>(positions.size()); ++i) {
            arrayModel.AxialGridPositions(i) = positions[static_cast<std::size_t>(i - 1)];
            arrayModel.AxialGridPointRecords(kGridPointCoverage, i) = kCoverageBoth;
        }
    }
    static void Leak(Real Q, Real uniformity) {
        arrayModel.Aoption(kAoptionHeatLeak) = Q;
        arrayModel.Aoption(kAoptionHeatLeakUniformity) = uniformity;
        DistributeHeatLeak();
    }
    static Real At(Int i) { return arrayModel.AxialTemperatureEnvelope(kAxialStationHeatLeak, i); }
    //! The trapezoid integral of the heat leak per unit length over the grid [W].
    static Real Integral() {
        Real sum = 0.0;
        for (Int i = 2; i <= static_cast<Int>(kPositions.size()); ++i)
            sum += 0.5 * (At(i) + At(i - 1)) *
                   (kPositions[static_cast<std::size_t>(i - 1)] - kPositions[static_cast<std::size_t>(i - 2)]);
        return sum;
    }
};

// q0 = Q / (Pm L) = 1000 W / 4.8 m2: uniformity 1 gives q0 Pm = 1000 W/m
// everywhere; uniformity 0 rises from 0 to 2 q0 Pm = 2000 W/m, linearly in
// the position (800 W/m at 0.5 m, 40 % of the way).
TEST_F(DistributeHeatLeakTest, UniformityShapesTheLinearProfile) {
    const struct {
        const char* label;
        Real uniformity;
        std::vector<Real> perLength;
    } cases[] = {{"uniform", 1.0, {1000.0, 1000.0, 1000.0, 1000.0, 1000.0}},
                 {"all at end B", 0.0, {0.0, 400.0, 800.0, 1600.0, 2000.0}},
                 {"more at end A", 1.5, {1500.0, 1300.0, 1100.0, 700.0, 500.0}}};
    for (const auto& c : cases) {
        Leak(1000.0, c.uniformity);
        for (Int i = 1; i <= 5; ++i)
            EXPECT_NEAR(At(i), c.perLength[static_cast<std::size_t>(i - 1)], 1.0e-9) << c.label << " at " << i;
        EXPECT_NEAR(Integral(), 1000.0, 1.0e-9) << c.label;
    }
}

// Positions without a stream receive nothing, and the covered ones are raised
// so that the trapezoid integral over the grid is still the heat leak.
TEST_F(DistributeHeatLeakTest, UncoveredPositionsRaiseTheCoveredOnes) {
    arrayModel.AxialGridPointRecords(kGridPointCoverage, 4) = kCoverageNone;
    arrayModel.AxialGridPointRecords(kGridPointCoverage, 5) = kCoverageNone;
    arrayModel.AxialGridPointRecords(kGridPointCoverage, 1) = kCoverageHotOnly;
    for (Real uniformity : {1.0, 0.3}) {
        Leak(-750.0, uniformity);
        EXPECT_EQ(At(4), 0.0);
        EXPECT_EQ(At(5), 0.0);
        EXPECT_LT(At(1), 0.0);
        EXPECT_NEAR(Integral(), -750.0, 1.0e-9) << "uniformity " << uniformity;
    }
    // Uniform: 0.5 x (q + q) x 0.4 + 0.5 x q x 0.4 = 0.6 q over the covered stretch.
    Leak(600.0, 1.0);
    EXPECT_NEAR(At(2), 1000.0, 1.0e-9);
}

// A leak of at most 0.1 W is written as the linear profile, unscaled, even
// where part of the length is uncovered.
TEST_F(DistributeHeatLeakTest, SmallLeakIsWrittenUnscaled) {
    arrayModel.AxialGridPointRecords(kGridPointCoverage, 5) = kCoverageNone;
    Leak(0.05, 1.0);
    for (Int i = 1; i <= 4; ++i) EXPECT_NEAR(At(i), 0.05, 1.0e-15) << i;
    EXPECT_EQ(At(5), 0.0);
}

// Nothing to spread the leak over: a grid of one position, or no position
// with a stream. Each position gets 0, and nothing is divided by zero.
TEST_F(DistributeHeatLeakTest, NoLengthOrNoCoverageGivesZeroLeak) {
    Grid({0.5});
    Leak(1000.0, 1.0);
    EXPECT_EQ(At(1), 0.0);

    Grid(kPositions);
    for (Int i = 1; i <= 5; ++i) arrayModel.AxialGridPointRecords(kGridPointCoverage, i) = kCoverageNone;
    Leak(1000.0, 1.0);
    for (Int i = 1; i <= 5; ++i) EXPECT_EQ(At(i), 0.0) << i;
    // The other words of the record are not this step's.
    EXPECT_EQ(arrayModel.AxialTemperatureEnvelope(kAxialStationOverlap, 1), NotGivenReal);
}

}  // namespace
}  // namespace pf
