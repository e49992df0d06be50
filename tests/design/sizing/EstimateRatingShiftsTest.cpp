// The estimate of what a rating does to the streams of a sized core: the
// linearised multi-stream rating on the design's grid, held against the
// effectiveness of two-stream counterflow and against the heat balance of the
// wall.

#include "design/sizing/EstimateRatingShifts.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stores/Codes.hpp"
#include "stores/ResetStore.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/design/SeriesExchangerEnds.hpp"
#include "stores/design/SizingPassWork.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/streams/CompositeCurves.hpp"
#include "streams/curves/CompositeCurveBuild.hpp"

namespace pf {
namespace {

constexpr Int kIntervals = 200;
constexpr Real kHotInlet_K = 400.0;
constexpr Real kColdInlet_K = 290.0;
constexpr Real kHotHeat = 1000.0;   //!< specific heat of the hot stream [J/(kg K)]
constexpr Real kColdHeat = 4000.0;  //!< of the cold stream [J/(kg K)]

//! A grid of the estimate, filled stream by stream.
struct Grid {
    Int streams = 0;
    Int points = kIntervals + 1;
    DesignStreamInts sign{};
    DesignStreamInts first{};
    DesignStreamInts last{};
    DesignStreamReals flow{};
    DesignStreamReals change{};
    ShiftGridTable conductance{};
    ShiftGridTable slope{};
    ShiftGridTable excess{};

    RatingShifts Estimate() const {
        return EstimateRatingShifts({.streams = streams,
                                     .points = points,
                                     .directionSign = sign,
                                     .firstPoint = first,
                                     .lastPoint = last,
                                     .massFlow = flow,
                                     .conductance = conductance,
                                     .slope = slope,
                                     .excess = excess,
                                     .designChange = change});
    }
};

//! Counterflow of a hot stream (heat capacity flow `hot` [W/K], from point 1)
//! and a cold one (`cold`, from the last point) over the wall between them,
//! each film twice the exchanger's conductance, designed for `ntu` transfer
//! units on the smaller flow, its core given `margin` times the surface the
//! design needs on both sides.
Grid Counterflow(Real hot, Real cold, Real ntu, Real margin) {
    Grid g;
    g.streams = 2;
    const Real UA = ntu * std::min(hot, cold);
    // The difference between the streams falls (or grows) exponentially
    // along the exchanger; each interval passes UA/N times its log-mean.
    const Real rate = UA * (1.0 / hot - 1.0 / cold) / kIntervals;
    const Real inletDifference = [&] {
        // From the effectiveness: the hot outlet less the cold inlet at the
        // last point, ΔT(x) = ΔT(0) e^(-rate x).
        const Real cr = std::min(hot, cold) / std::max(hot, cold);
        const Real e = std::fabs(cr - 1.0) < 1e-12
                           ? ntu / (1.0 + ntu)
                           : (1.0 - std::exp(-ntu * (1.0 - cr))) / (1.0 - cr * std::exp(-ntu * (1.0 - cr)));
        const Real duty = e * std::min(hot, cold) * (kHotInlet_K - kColdInlet_K);
        return kHotInlet_K - (kColdInlet_K + duty / cold);
    }();
    const auto difference = [&](Int k) { return inletDifference * std::exp(-rate * static_cast<Real>(k - 1)); };
    Real hotT = kHotInlet_K;
    RealArray1<kIntervals + 1> hotProfile{};
    hotProfile(1) = hotT;
    for (Int k = 1; k <= kIntervals; ++k) {
        const Real a = difference(k);
        const Real b = difference(k + 1);
        const Real lmtd = std::fabs(a - b) < 1e-12 ? a : (a - b) / std::log(a / b);
        const Real load = UA / kIntervals * lmtd;
        hotT -= load / hot;
        hotProfile(k + 1) = hotT;
        // Each film twice UA: the design's difference to the wall is half the log-mean.
        for (const Int s : {1, 2}) {
            const Real G = 2.0 * UA / kIntervals;
            g.conductance(k, s) = margin * G;
            // Heat into the stream its surface passes, less its design load.
            g.excess(k, s) = (s == 1 ? -1.0 : 1.0) * (margin - 1.0) * load;
        }
        g.slope(k, 1) = 1.0 / kHotHeat;
        g.slope(k, 2) = 1.0 / kColdHeat;
    }
    g.sign(1) = 1;
    g.sign(2) = -1;
    g.first(1) = g.first(2) = 1;
    g.last(1) = g.last(2) = g.points;
    g.flow(1) = hot / kHotHeat;
    g.flow(2) = cold / kColdHeat;
    g.change(1) = kHotHeat * (hotProfile(g.points) - kHotInlet_K);
    g.change(2) = -g.change(1) * g.flow(1) / g.flow(2);
    return g;
}

// Two streams in counterflow given more surface than their design needs: the
// estimate of their rated outlets against effectiveness-NTU at the larger
// surface (NTU on the smaller flow; references printed once by python3 from
// eps = (1 - e^(-NTU(1-Cr))) / (1 - Cr e^(-NTU(1-Cr))), and NTU/(1+NTU) at
// Cr = 1, with inlets 400 and 290 K). The rating of a linear exchanger is
// linear in the surface's excess: the estimate is exact but for its grid
// (within 1e-5 of each shift on 200 intervals).
struct CounterflowCase {
    const char* label;
    Real hot;       //!< [W/K]
    Real cold;      //!< [W/K]
    Real ntu;       //!< of the design
    Real margin;    //!< surface over what the design needs
    Real hotShift;  //!< of the hot outlet [K]
    Real coldShift;
    Real dutyShift;  //!< a share of the design duty
};

class EstimateCounterflow : public ::testing::TestWithParam<CounterflowCase> {};

TEST_P(EstimateCounterflow, GivesTheRatedOutlets) {
    const CounterflowCase& c = GetParam();
    const RatingShifts r = Counterflow(c.hot, c.cold, c.ntu, c.margin).Estimate();
    ASSERT_TRUE(r.estimated);
    EXPECT_NEAR(r.outletShift(1), c.hotShift, 1e-4 * std::fabs(c.hotShift) + 1e-9);
    EXPECT_NEAR(r.outletShift(2), c.coldShift, 1e-4 * std::fabs(c.coldShift) + 1e-9);
    EXPECT_NEAR(r.dutyShift(1), c.dutyShift, 1e-4 * std::fabs(c.dutyShift) + 1e-12);
    EXPECT_NEAR(r.dutyShift(2), c.dutyShift, 1e-4 * std::fabs(c.dutyShift) + 1e-12);
}

INSTANTIATE_TEST_SUITE_P(EstimateRatingShifts, EstimateCounterflow,
                         ::testing::Values(CounterflowCase{"balancedNtu10By15", 1000.0, 1000.0, 10.0, 1.5, -3.125,
                                                           3.125, 0.03125},
                                           CounterflowCase{"hotSmallerNtu3By12", 1000.0, 2000.0, 3.0, 1.2, -3.902693859,
                                                           1.95134693, 0.04057412462},
                                           CounterflowCase{"coldSmallerNtu2By105", 2000.0, 1000.0, 2.0, 1.05,
                                                           -0.7328304717, 1.465660943, 0.01720137462},
                                           CounterflowCase{"asDesigned", 1000.0, 2000.0, 3.0, 1.0, 0.0, 0.0, 0.0}),
                         [](const auto& info) { return std::string(info.param.label); });

// Three streams: the cold one's surface passes more than its load in every
// interval, the two hot ones' (the second entering halfway) the same amount
// less between them. The wall passes on all it takes: the hot streams give
// up between them what the cold one gains, each more than designed. A hot
// stream whose film is cut over ten intervals (its distributor there) passes
// less of it.
TEST(EstimateRatingShifts, TheWallPassesOnWhatItTakes) {
    Grid g = Counterflow(1000.0, 2000.0, 3.0, 1.0);
    g.streams = 3;
    const Int half = kIntervals / 2 + 1;
    g.sign(3) = 1;
    g.first(3) = half;
    g.last(3) = g.points;
    g.flow(3) = 0.5;
    g.change(3) = -1000.0;
    for (Int k = half; k < g.points; ++k) {
        g.conductance(k, 3) = 0.5 * g.conductance(k, 1);
        g.slope(k, 3) = 1.0 / kHotHeat;
    }
    for (Int k = 1; k < g.points; ++k) {
        const Real extra = 0.02 * g.conductance(k, 2);  // [W]: its film across 0.02 K
        g.excess(k, 2) = extra;
        g.excess(k, 1) = k >= half ? -0.5 * extra : -extra;
        if (k >= half) g.excess(k, 3) = -0.5 * extra;
    }
    const RatingShifts r = g.Estimate();
    ASSERT_TRUE(r.estimated);
    const auto gained = [&](const RatingShifts& e, Int s) {
        return e.dutyShift(s) * g.flow(s) * std::fabs(g.change(s));
    };
    EXPECT_GT(gained(r, 1), 0.0);
    EXPECT_GT(gained(r, 3), 0.0);
    EXPECT_NEAR(gained(r, 1) + gained(r, 3), gained(r, 2), 1e-9 * gained(r, 2));
    EXPECT_LT(r.outletShift(1), 0.0);
    EXPECT_LT(r.outletShift(3), 0.0);
    EXPECT_GT(r.outletShift(2), 0.0);

    Grid cut = g;
    for (Int k = half; k < half + 10; ++k) {
        cut.conductance(k, 3) = cut.excess(k, 3) = 0.0;
        cut.excess(k, 1) = -cut.excess(k, 2);
    }
    const RatingShifts c = cut.Estimate();
    ASSERT_TRUE(c.estimated);
    EXPECT_LT(c.dutyShift(3), r.dutyShift(3));
}

// A grid the system cannot be built on gives no estimate and no shift.
TEST(EstimateRatingShifts, NoStreamTakingPartGivesNoEstimate) {
    Grid g = Counterflow(1000.0, 2000.0, 3.0, 1.2);
    g.flow(1) = g.flow(2) = 0.0;
    const RatingShifts r = g.Estimate();
    EXPECT_FALSE(r.estimated);
    EXPECT_EQ(r.outletShift(1), 0.0);
}

// The grid of a sized core from the design's stores: a balanced counterflow
// of two streams (1000 W/K each, hot 400 to 360 K from end A, cold 320 to
// 360 K from end B) over four composite intervals of 1 m, each stream's film
// 500 W/(K m): the design's difference to the wall is 20 K, its surface just
// its duty's. Main fin the design gives no load passes heat in the core: the
// zones of it at an end, beside other streams' distributors, and at a length
// inserted inside the core, where the streams passing exchange at that
// point's temperatures; a zone one stream alone has passes nothing.
class SizedCore : public ::testing::Test {
protected:
    static constexpr Int kPoints = 5;
    void SetUp() override {
        ResetAll();
        CompositeCurves& cc = compositeCurves;
        cc.CompositePointCount = kPoints;
        exchangerBlockData.NumberOfStreams = 2;
        exchangerBlockData.FlowDirectionSign(1) = 1;
        exchangerBlockData.FlowDirectionSign(2) = -1;
        for (const Int s : {1, 2}) {
            side(s) = s == 1 ? kCompositeHotSide : kCompositeColdSide;
            flow(s) = 1.0;  // [kg/s] at cp 1000 J/(kg K)
            cc.StreamFirstPoint(s) = 1;
            cc.StreamLastPoint(s) = kPoints;
        }
        for (Int k = 1; k <= kPoints; ++k) {
            cc.HotCompositeTemperature(k) = 400.0 - 10.0 * static_cast<Real>(k - 1);
            cc.ColdCompositeTemperature(k) = cc.HotCompositeTemperature(k) - 40.0;
            cc.StreamEnthalpy(k, 1) = 1000.0 * cc.HotCompositeTemperature(k);
            cc.StreamEnthalpy(k, 2) = 1000.0 * cc.ColdCompositeTemperature(k);
            cc.LengthProfile(k) = static_cast<Real>(k - 1);
            if (k < kPoints) {
                cc.IntervalLmtd(k) = 40.0;
                sizingPassWork.IntervalConductionFactor(k) = 1.0;
                sizingPassWork.IntervalConductance(k, 1) = sizingPassWork.IntervalConductance(k, 2) = 500.0;
            }
        }
    }
    void TearDown() override { ResetAll(); }
    static void ResetAll() {
        ResetStore(compositeCurves);
        ResetStore(exchangerBlockData);
        ResetStore(sizingPassWork);
        ResetStore(seriesExchangerEnds);
        ResetStore(distributorGeometry);
        ResetStore(designStreamArrays);
    }
    RatingShifts Estimate() const { return EstimateSizedCoreShifts(side, flow, 1.0, 1.0); }
    //! 0.5 m of length inserted before composite point 3.
    static void InsertAtThePointThree() {
        seriesExchangerEnds.InsertedLength(3) = 0.5;
        for (Int k = 3; k <= kPoints; ++k) compositeCurves.LengthProfile(k) += 0.5;
    }
    //! Each stream's gain of duty [W].
    static Real Gained(const RatingShifts& r, Int s) { return r.dutyShift(s) * 40000.0; }
    DesignStreamInts side{};
    DesignStreamReals flow{};
};

TEST_F(SizedCore, AsDesignedMovesNothing) {
    const RatingShifts r = Estimate();
    ASSERT_TRUE(r.estimated);
    EXPECT_NEAR(r.outletShift(1), 0.0, 1e-9);
    EXPECT_NEAR(r.outletShift(2), 0.0, 1e-9);
    // A length inserted inside the core that no stream passes heat in
    // (stream 2's redistributor there) moves nothing either.
    InsertAtThePointThree();
    designStreamArrays.RedistributionCode(2) = kRedistributedBefore;
    designStreamArrays.RedistributionPoint(2) = 3;
    distributorGeometry.DimensionA(2, kDistributorRedistributor) = 0.5;
    const RatingShifts inserted = Estimate();
    ASSERT_TRUE(inserted.estimated);
    EXPECT_NEAR(inserted.outletShift(1), 0.0, 1e-9);
    EXPECT_NEAR(inserted.outletShift(2), 0.0, 1e-9);
}

// A design sized for its flows times a flow design factor: the core passes
// the duty of the larger flows, and the estimate takes each stream at its
// flow times the factor, so that a core sized for them moves nothing. Here
// the core of the fixture, sized for 1 kg/s, holds streams of 1/1.25 kg/s
// designed at a factor of 1.25. Taken at their own flows, the streams would
// pass their duty's heat at a fifth less flow: each outlet some 4 K on,
// and the design would name them.
TEST_F(SizedCore, TheFlowDesignFactorMovesNothing) {
    constexpr Real kFactor = 1.25;
    DesignStreamReals smaller{};
    for (const Int s : {1, 2}) smaller(s) = flow(s) / kFactor;
    const RatingShifts r = EstimateSizedCoreShifts(side, smaller, kFactor, 1.0);
    ASSERT_TRUE(r.estimated);
    for (const Int s : {1, 2}) {
        EXPECT_NEAR(r.outletShift(s), 0.0, 1e-9) << s;
        EXPECT_NEAR(r.dutyShift(s), 0.0, 1e-12) << s;
    }
    const RatingShifts unscaled = EstimateSizedCoreShifts(side, smaller, 1.0, 1.0);
    ASSERT_TRUE(unscaled.estimated);
    EXPECT_GT(std::fabs(unscaled.outletShift(1)), 1.0);
}

TEST_F(SizedCore, MainFinBesideTheDistributorsPassesHeat) {
    // At end A: stream 1's inlet, stream 2's outlet, 0.5 m of main fin each.
    distributorGeometry.NonEffectiveMainFin(1, kDistributorInlet) = 0.5;
    distributorGeometry.NonEffectiveMainFin(2, kDistributorOutlet) = 0.5;
    const RatingShifts r = Estimate();
    ASSERT_TRUE(r.estimated);
    EXPECT_LT(r.outletShift(1), 0.0);
    EXPECT_GT(r.outletShift(2), 0.0);
    EXPECT_GT(Gained(r, 1), 0.0);
    EXPECT_NEAR(Gained(r, 1), Gained(r, 2), 1e-9 * Gained(r, 1));
    // Less than the zone alone would pass across the 40 K there (250 W/K of
    // film each side, 125 W/K through the wall: 5 kW).
    EXPECT_LT(Gained(r, 1), 5000.0);
    // Beside no fin of the other stream, no heat.
    distributorGeometry.NonEffectiveMainFin(2, kDistributorOutlet) = 0.0;
    const RatingShifts alone = Estimate();
    EXPECT_NEAR(alone.outletShift(1), 0.0, 1e-9);
}

TEST_F(SizedCore, ALengthInsertedInsideTheCorePassesHeat) {
    InsertAtThePointThree();
    const RatingShifts r = Estimate();
    ASSERT_TRUE(r.estimated);
    EXPECT_GT(Gained(r, 1), 0.0);
    EXPECT_LT(Gained(r, 1), 5000.0);
    EXPECT_NEAR(Gained(r, 1), Gained(r, 2), 1e-9 * Gained(r, 1));
}

// Redistributors of one point lie side by side and the longest sets the
// length inserted: a stream whose own redistributor there is shorter has main
// fin beside the rest, which passes heat; the longer its redistributor, the
// less (0.5 m inserted: its redistributor of 0.5 m passes none, see
// AsDesignedMovesNothing).
TEST_F(SizedCore, BesideALongerRedistributorAShorterOneLeavesMainFin) {
    InsertAtThePointThree();
    designStreamArrays.RedistributionCode(2) = kRedistributedBefore;
    designStreamArrays.RedistributionPoint(2) = 3;
    Real previous = 0.0;
    for (const Real own : {0.4, 0.2, 0.0}) {  // 0: no redistributor there
        distributorGeometry.DimensionA(2, kDistributorRedistributor) = own;
        const RatingShifts r = Estimate();
        ASSERT_TRUE(r.estimated) << own;
        EXPECT_GT(Gained(r, 1), previous) << own;
        EXPECT_NEAR(Gained(r, 1), Gained(r, 2), 1e-9 * Gained(r, 1)) << own;
        previous = Gained(r, 1);
    }
}

// A side liquid (stream 3, cold, 1 kg/s from end B, 100 W/(K m) of film)
// between composite points 2 and 4, its outlet at point 2 (1 m along the
// core) through a distributor of 0.1 m; a hot side liquid (stream 4, from
// end A to point 2) leaving through a distributor of `outletLength` beyond
// that same place. The rating's grid straddles each position with two
// points 1/900 m from it, and a fin edge closer than 2.4 mm to a
// distributor's middle takes the middle's place: with stream 4's middle
// 2 mm inside stream 3's main fin, both straddling points lie in it, and
// the rating passes heat over the stretch from the outer one out to the
// next point, the conductance falling to none. The next position is stream
// 3's own distributor middle, 52 mm out (49.8 mm between the straddling
// points); the grid's step is 80 mm (the 4 m core over 50), and a stretch
// of more than half a step gets a point halfway along: 24.9 mm, half of it
// film at the edge's 18.2 K to the wall (the interval's 40 K shared by 500
// W/K hot and 600 W/K cold), 22.6 W on stream 3's outlet less the little
// its warmer film then passes over the interval, taken from the hot
// streams. 3 mm apart the two positions keep their own places.
TEST_F(SizedCore, ASideStreamsEdgeLostInTheRatingsGridPassesHeatBeyondIt) {
    CompositeCurves& cc = compositeCurves;
    exchangerBlockData.NumberOfStreams = 4;
    exchangerBlockData.FlowDirectionSign(3) = -1;
    exchangerBlockData.FlowDirectionSign(4) = 1;
    side(3) = kCompositeColdSide;
    side(4) = kCompositeHotSide;
    cc.StreamFirstPoint(3) = 2;
    cc.StreamLastPoint(3) = 4;
    cc.StreamFirstPoint(4) = 1;
    cc.StreamLastPoint(4) = 2;
    for (const Int s : {3, 4}) {
        flow(s) = s == 3 ? 1.0 : 0.1;
        for (Int k = 1; k <= kPoints; ++k)
            cc.StreamEnthalpy(k, s) =
                1000.0 * (s == 3 ? cc.ColdCompositeTemperature(k) : cc.HotCompositeTemperature(k));
    }
    for (const Int k : {2, 3}) sizingPassWork.IntervalConductance(k, 3) = 100.0;
    sizingPassWork.IntervalConductance(1, 4) = 100.0;
    distributorGeometry.DimensionA(3, kDistributorOutlet) = 0.1;
    const auto withStreamFourOutlet = [&](Real outletLength) {
        distributorGeometry.DimensionA(4, kDistributorOutlet) = outletLength;
        return Estimate();
    };
    const RatingShifts apart = withStreamFourOutlet(0.006);
    const RatingShifts lost = withStreamFourOutlet(0.004);
    ASSERT_TRUE(apart.estimated);
    ASSERT_TRUE(lost.estimated);
    const Real stretch = 0.5 * 0.5 * (0.052 - 2.0 / 900.0);
    const Real heat = 100.0 * stretch * 40.0 * 500.0 / 1100.0;
    const Real gained = (lost.outletShift(3) - apart.outletShift(3)) * 1000.0;
    EXPECT_GT(gained, 0.8 * heat);
    EXPECT_LT(gained, heat);
    // The wall passes on what the stretch takes: the hot streams' duty
    // rises by what the cold ones' does.
    const auto duty = [](const RatingShifts& r, Int s, Real design) { return r.dutyShift(s) * design; };
    const auto hotGain = [&](const RatingShifts& r) { return duty(r, 1, 40000.0) + duty(r, 4, 1000.0); };
    const auto coldGain = [&](const RatingShifts& r) { return duty(r, 2, 40000.0) + duty(r, 3, 20000.0); };
    EXPECT_GT(hotGain(lost) - hotGain(apart), 0.5 * heat);
    EXPECT_NEAR(hotGain(lost) - hotGain(apart), coldGain(lost) - coldGain(apart), 1e-6 * heat);
}

}  // namespace
}  // namespace pf
