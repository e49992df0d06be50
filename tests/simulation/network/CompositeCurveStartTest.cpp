#include "simulation/network/CompositeCurveStart.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stores/geometry/GridCounts.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AxialTemperatureEnvelopeWords.hpp"
#include "stores/run/words/CompositeCurveResultsWords.hpp"
#include "tests/simulation/network/StartEstimateFixtures.hpp"

namespace pf {
namespace {

using namespace fixtures;

// ---------------------------------------------------------------------------
// The smoothing, worked by hand on four points at x = 0, 1, 2, 3 (least slope
// g = 1 % of the mean slope; a straightened stretch rises 1.01 g).

struct SmoothingCase {
    const char* label;
    std::vector<Real> x;
    std::vector<Real> y;
    std::vector<Real> expected;
};

const SmoothingCase kSmoothingCases[] = {
    // A dip at point 3: points 2 and 3 join a stretch around their mean
    // 0.45 at x = 1.5, g = 1/300.
    {"rising dip", {0, 1, 2, 3}, {0, 0.5, 0.4, 1}, {0, 0.45 - 1.01 / 600, 0.45 + 1.01 / 600, 1}},
    // The mirror image on a falling curve, g = -1/300.
    {"falling bump", {0, 1, 2, 3}, {1, 0.5, 0.6, 0}, {1, 0.55 + 1.01 / 600, 0.55 - 1.01 / 600, 0}},
    // A stretch reaching the last point is pinned at its highest value
    // there: g = 0.002, points 2 to 4 on 0.6 + 1.01 g (x - 3).
    {"stretch at the end", {0, 1, 2, 3}, {0, 0.6, 0.5, 0.55}, {0, 0.6 - 0.00404, 0.6 - 0.00202, 0.6}},
    // A point before the dip within the least rise of its lowest point joins
    // the stretch: g = 0.0025, points 2 to 4 around their mean 0.435 at x = 2.
    {"stretch reaching back",
     {0, 1, 2, 3, 4},
     {0, 0.405, 0.5, 0.4, 1},
     {0, 0.435 - 0.002525, 0.435, 0.435 + 0.002525, 1}},
    {"already monotone", {0, 1, 2, 3}, {0, 0.2, 0.7, 1}, {0, 0.2, 0.7, 1}},
    {"one place", {0.5, 0.5, 0.5}, {0.2, 0.1, 0.3}, {0.2, 0.1, 0.3}},
};

class SmoothMonotone : public ::testing::TestWithParam<SmoothingCase> {};

TEST_P(SmoothMonotone, HandWorkedCurves) {
    const SmoothingCase& c = GetParam();
    const Int n = static_cast<Int>(c.x.size());
    std::vector<Real> smoothed(c.x.size(), -1.0);
    SmoothMonotoneCurve(n, c.y, c.x, smoothed);
    for (std::size_t i = 0; i < c.x.size(); ++i) EXPECT_NEAR(smoothed[i], c.expected[i], 1.0e-12) << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, SmoothMonotone, ::testing::ValuesIn(kSmoothingCases), [](const auto& info) {
    std::string name = info.param.label;
    for (char& ch : name)
        if (ch == ' ') ch = '_';
    return name;
});

// A zigzag of stream-end fractions comes out monotone with at least the least
// slope between points of different position.
TEST(SmoothMonotoneCurve, ZigzagBecomesMonotone) {
    const std::vector<Real> x{0.0, 0.1, 0.2, 0.35, 0.5, 0.5, 0.7, 0.8, 0.9, 1.0};
    const std::vector<Real> y{0.0, 0.3, 0.1, 0.5, 0.2, 0.6, 0.55, 0.9, 0.7, 1.0};
    std::vector<Real> s(x.size());
    SmoothMonotoneCurve(static_cast<Int>(x.size()), y, x, s);
    for (std::size_t i = 1; i < x.size(); ++i) EXPECT_GE(s[i], s[i - 1] + 0.01 * (x[i] - x[i - 1]) - 1.0e-12) << i;
}

// ---------------------------------------------------------------------------
// Two water streams on four axial stations at overlap 0, 0.4, 0.6 and 1 m.
// Stream 1 (sector 1, stations 1 to 3) has its ends at fractions 0 and 0.4,
// stream 2 (sector 2, stations 4 down to 2) at 0.6 and 1. Three composite
// points at UA fractions 0, 0.5 and 1 carry enthalpies and pressures linear
// in the fraction.

constexpr Real kOverlap[4] = {0.0, 0.4, 0.6, 1.0};
constexpr Real kHBase[2] = {150000.0, 120000.0};
constexpr Real kHRise[2] = {100000.0, 80000.0};
constexpr Real kPBase[2] = {1.0e5, 2.0e5};
constexpr Real kPRise[2] = {1000.0, -1000.0};

class CompositeStart : public ::testing::Test {
protected:
    void SetUp() override {
        ClearArrayModel();
        BuildNetworkStreamFixtures();
        ResetNetworkRecords();
        NetworkModel& m = networkModel();
        m.Control.PathCount = 2;
        m.Control.SectorCount = 2;
        ArrayModel& am = arrayModel;
        for (Int w = 1; w <= 4; ++w) am.AxialTemperatureEnvelope(kAxialStationOverlap, w) = kOverlap[w - 1];
        Ends({0.0, 0.4, 0.6, 1.0}, {0.0, 0.6, 0.4, 1.0});
        am.CompositeStartIndex(kStreamFirstEnd, 1) = 1;
        am.CompositeStartIndex(kStreamSecondEnd, 1) = 3;
        am.CompositeStartIndex(kStreamFirstEnd, 2) = 2;
        am.CompositeStartIndex(kStreamSecondEnd, 2) = 4;
        Curve({0.0, 0.5, 1.0});
        Sector(1, 1, {1, 2, 3});
        Sector(2, 2, {4, 3, 2});
    }
    void TearDown() override {
        ResetNetworkRecords();
        ClearNetworkStreamFixtures();
    }

    static void Ends(const std::vector<Real>& positions, const std::vector<Real>& fractions) {
        for (Int k = 1; k <= 4; ++k) {
            arrayModel.CompositeStartPoints(k) = positions[static_cast<std::size_t>(k - 1)];
            arrayModel.CompositeStartValues(k) = fractions[static_cast<std::size_t>(k - 1)];
        }
    }
    static void Curve(const std::vector<Real>& u) {
        ArrayModel& am = arrayModel;
        gridCounts.words(kGridCompositePoints) = static_cast<Int>(u.size());
        for (Int c = 1; c <= static_cast<Int>(u.size()); ++c) {
            const Real f = static_cast<Real>(c - 1) / static_cast<Real>(u.size() - 1);
            am.CompositeCurveResults(kCompositeUAFraction, c) = u[static_cast<std::size_t>(c - 1)];
            for (Int s = 1; s <= 2; ++s) {
                am.CompositeStreamEnthalpies(c, s) = kHBase[s - 1] + f * kHRise[s - 1];
                am.CompositeStreamPressures(c, s) = kPBase[s - 1] + f * kPRise[s - 1];
            }
        }
    }
    //! Sector k of stream s with one point per station, 0.5 kg/s.
    static void Sector(Int k, Int s, const std::vector<Int>& stations) {
        NetworkModel& m = networkModel();
        SectorRecord& sector = m.Sectors(k);
        sector.Istream = s;
        sector.Ipoint1 = 3 * k - 2;
        sector.Ipoint2 = sector.Ipoint1 + static_cast<Int>(stations.size()) - 1;
        for (Int p = sector.Ipoint1; p <= sector.Ipoint2; ++p) {
            m.Points(p).Info(kPointInfoAxialIndex) = stations[static_cast<std::size_t>(p - sector.Ipoint1)];
            m.Points(p).PointFlowState.MassFlow = 0.5;
        }
    }
    //! The enthalpy stream s has at UA fraction y on the curves above.
    static Real H(Int s, Real y) { return kHBase[s - 1] + y * kHRise[s - 1]; }
    static void Start() {
        NetworkModel& m = networkModel();
        StartFromCompositeCurves(m.Control, m.Sectors, m.Points);
    }
};

// The smoothed end fractions are 0, 0.49899, 0.50101 and 1 (the dip of the
// second and third end straightened, as in the "rising dip" case above with
// x scaled by 0.4 / 1); each stream's points follow the smoothed curve
// rescaled so that its own two ends keep their unsmoothed fractions.
TEST_F(CompositeStart, StreamEndsKeepTheirFractions) {
    Start();
    constexpr Real S2 = 0.5 - 1.01 * 0.01 * 0.1;
    constexpr Real S3 = 0.5 + 1.01 * 0.01 * 0.1;
    const Real y1[3] = {0.0, 0.4 / S3 * S2, 0.4};
    const Real ratio2 = 0.4 / (1.0 - S2);
    const Real y2[3] = {1.0, 0.6 + ratio2 * (S3 - S2), 0.6};
    const NetworkModel& m = networkModel();
    for (Int i = 0; i < 3; ++i) {
        const FlowState& a = m.Points(1 + i).PointFlowState;
        const FlowState& b = m.Points(4 + i).PointFlowState;
        EXPECT_NEAR(a.SpecificEnthalpy, H(1, y1[i]), 1.0e-6) << i;
        EXPECT_NEAR(a.Pressure, kPBase[0] + y1[i] * kPRise[0], 1.0e-6) << i;
        EXPECT_NEAR(b.SpecificEnthalpy, H(2, y2[i]), 1.0e-6) << i;
        EXPECT_EQ(a.MassFlow, 0.5);
        EXPECT_EQ(a.RegionCode, kRegionSubcooledLiquid);
    }
    for (Int k = 1; k <= 2; ++k) {
        const SectorRecord& sector = m.Sectors(k);
        EXPECT_EQ(sector.InletState, m.Points(sector.Ipoint1).PointFlowState);
        EXPECT_EQ(sector.StartInletState, sector.InletState);
        EXPECT_EQ(sector.InletHT.PointFlowState, sector.InletState);
        EXPECT_EQ(sector.OutletState, m.Points(sector.Ipoint2).PointFlowState);
        EXPECT_EQ(sector.OutletHT.PointFlowState, sector.OutletState);
    }
}

// With every stream end at one place no point can be placed between ends:
// all take the state at the end of the curves (y = 1).
TEST_F(CompositeStart, AllEndsAtOnePlace) {
    Ends({0.5, 0.5, 0.5, 0.5}, {0.0, 0.6, 0.4, 1.0});
    Start();
    const NetworkModel& m = networkModel();
    for (Int p = 1; p <= 6; ++p)
        EXPECT_NEAR(m.Points(p).PointFlowState.SpecificEnthalpy, H(p <= 3 ? 1 : 2, 1.0), 1.0e-6) << p;
}

// Equal fractions at a stream's two ends and two composite points of one UA
// fraction leave finite states: every point at y = 0.5 on the unscaled
// smoothed curve, which the last two composite points share; it takes the
// later of them (the curves' last enthalpy).
TEST_F(CompositeStart, DegenerateDivisorsStayFinite) {
    Ends({0.0, 0.4, 0.6, 1.0}, {0.5, 0.5, 0.5, 0.5});
    Curve({0.0, 0.5, 0.5});
    Start();
    const NetworkModel& m = networkModel();
    for (Int p = 1; p <= 6; ++p) {
        const FlowState& s = m.Points(p).PointFlowState;
        EXPECT_TRUE(std::isfinite(s.SpecificEnthalpy) && std::isfinite(s.Temperature)) << p;
        EXPECT_NEAR(s.SpecificEnthalpy, H(p <= 3 ? 1 : 2, 1.0), 1.0e-6) << p;
    }
}

}  // namespace
}  // namespace pf
