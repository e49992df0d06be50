#include "simulation/network/CompositeCurveUA.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "services/messages/RecordMessage.hpp"
#include "stores/ResetStore.hpp"
#include "stores/geometry/GridCounts.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/AxialListWords.hpp"
#include "stores/run/words/AxialTemperatureEnvelopeWords.hpp"
#include "stores/run/words/CompositeCurveResultsWords.hpp"
#include "stores/run/words/IgeomStrWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/services/MessageLog.hpp"
#include "stores/simulation/NetworkModel.hpp"
#include "stores/simulation/RRexchangerWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "stores/streams/CompositeCurves.hpp"
#include "tests/simulation/network/NetworkStreamFixtures.hpp"

namespace pf {
namespace {

class RequiredUA : public ::testing::Test {
protected:
    void SetUp() override {
        ClearArrayModel();
        ResetStore(compositeCurves);
    }
    void TearDown() override {
        ClearArrayModel();
        ResetStore(compositeCurves);
    }

    //! Counter-current constant-cp streams: stream 1 hot from 400 to 340 K at
    //! 1000 W/K (5 to 4.8 bar), stream 2 cold from 300 to 330 K at 2000 W/K;
    //! 60 kW. On n composite points along the load fraction F (from the cold
    //! end) the hot composite is 340 + 60 F and the cold one 300 + 30 F.
    static void CounterCurrent(Int n, Int calcMode = kCalculationModeMultiStream) {
        ArrayModel& am = arrayModel;
        am.Ioption(kIoptionStreamCount) = 2;
        am.Ioption(kIoptionCalculationMode) = calcMode;
        Stream(1, kHotStream, -60000.0, 5.0e5, 400.0, 4.8e5, 340.0);
        Stream(2, kColdStream, 60000.0, 3.0e5, 300.0, 2.9e5, 330.0);
        Curves(
            n, [](Real f) { return 340.0 + 60.0 * f; }, [](Real f) { return 300.0 + 30.0 * f; }, 60000.0);
    }
    static void Stream(Int s, Int type, Real load, Real pIn, Real tIn, Real pOut, Real tOut) {
        ArrayModel& am = arrayModel;
        am.Istream(kIstreamType, s) = type;
        am.Istream(kIstreamFlowDirection, s) = s == 1 ? kFlowFromEndA : kFlowFromEndB;
        am.Astream(kAstreamHeatLoad, s) = load;
        am.ApThx(kEndPressure, kInletEnd, s) = pIn;
        am.ApThx(kEndTemperature, kInletEnd, s) = tIn;
        am.ApThx(kEndPressure, kOutletEnd, s) = pOut;
        am.ApThx(kEndTemperature, kOutletEnd, s) = tOut;
    }
    template <typename Hot, typename Cold>
    static void Curves(Int n, Hot hot, Cold cold, Real total) {
        CompositeCurves& cc = compositeCurves;
        cc.CompositePointCount = n;
        cc.TotalLoad = total;
        for (Int j = 1; j <= n; ++j) {
            const Real f = static_cast<Real>(j - 1) / static_cast<Real>(n - 1);
            cc.LoadFraction(j) = f;
            cc.HotCompositeTemperature(j) = hot(f);
            cc.ColdCompositeTemperature(j) = cold(f);
            for (Int s = 1; s <= 2; ++s) cc.StreamEnthalpy(j, s) = 1000.0 * s + f;
        }
        for (Int s = 1; s <= 2; ++s) {
            cc.StreamFirstPoint(s) = 1;
            cc.StreamLastPoint(s) = n;
        }
    }
    static Real Item(Int word) { return simulationResults().RRexchanger(word); }
};

// UA = Q / LMTD = 60 kW / 53.608 K: the log-mean is exact for a difference
// linear in the duty, so any point count gives it.
// LMTD = (70 - 40) / ln(70 / 40) = 53.6082087867 K (analytic).
TEST_F(RequiredUA, CounterCurrentLogMean) {
    for (Int n : {2, 5, 201}) {
        SCOPED_TRACE(n);
        SetUp();
        CounterCurrent(n);
        ComputeRequiredUAFromCurves(kCompositeAtStart);
        EXPECT_NEAR(Item(kRRexchangerSpecifiedUA), 1119.2315758708453, 1.0e-6 * 1119.23);
        EXPECT_EQ(Item(kRRexchangerHeatLoadSpecified), 60000.0);
        EXPECT_EQ(Item(kRRexchangerFinalUA), NotGivenReal);
        EXPECT_EQ(Item(kRRexchangerMeanTemperatureDifference), NotGivenReal);
        EXPECT_NEAR(Item(kRRexchangerHeatLoadHotInput), -60000.0, 1.0e-9);
        EXPECT_NEAR(Item(kRRexchangerHeatLoadColdInput), 60000.0, 1.0e-9);

        const ArrayModel& am = arrayModel;
        EXPECT_EQ(gridCounts.words(kGridCompositePoints), n);
        EXPECT_EQ(am.CompositeCurveResults(kCompositeUAFraction, 1), 0.0);
        EXPECT_DOUBLE_EQ(am.CompositeCurveResults(kCompositeUAFraction, n), 1.0);
        EXPECT_EQ(am.CompositeCurveResults(kCompositeHeatLoad, n), 60000.0);
        EXPECT_EQ(am.CompositeCurveResults(kCompositeMeanTemperature, n), NotGivenReal);
        EXPECT_EQ(am.CompositeCurveResults(kCompositeHotTemperature, n + (n < 201 ? 1 : 0)),
                  n < 201 ? NotGivenReal : 400.0);
        // The UA fraction at F: ln((40 + 30 F) / 40) / ln(70 / 40).
        const Real f = am.CompositeCurveResults(kCompositeLoadFraction, n - 1);
        EXPECT_NEAR(am.CompositeCurveResults(kCompositeUAFraction, n - 1),
                    std::log((40.0 + 30.0 * f) / 40.0) / std::log(70.0 / 40.0), 1.0e-9);
        // Pressures linear in the stream's own temperature; enthalpies copied.
        EXPECT_NEAR(am.CompositeStreamPressures(n, 1), 5.0e5, 1.0e-6);
        EXPECT_NEAR(am.CompositeStreamPressures(1, 1), 4.8e5, 1.0e-6);
        EXPECT_NEAR(am.CompositeStreamPressures(n, 2), 2.9e5, 1.0e-6);
        EXPECT_EQ(am.CompositeStreamEnthalpies(n, 2), compositeCurves.StreamEnthalpy(n, 2));
        EXPECT_EQ(am.Istream(kIstreamLastCompositePoint, 1), n);
    }
}

// Equal differences give the exact limit 1/d; a difference that closes to 0
// (a pinch) counts as 0.001 K, so the required UA stays finite.
TEST_F(RequiredUA, EqualAndVanishingDifferences) {
    CounterCurrent(11);
    Curves(
        11, [](Real f) { return 350.0 + 30.0 * f; }, [](Real f) { return 340.0 + 30.0 * f; }, 60000.0);
    ComputeRequiredUAFromCurves(kCompositeAtStart);
    EXPECT_NEAR(Item(kRRexchangerSpecifiedUA), 6000.0, 1.0e-9);

    SetUp();
    CounterCurrent(3);
    Curves(
        3, [](Real f) { return 340.0 + 30.0 * f; }, [](Real f) { return 300.0 + 70.0 * f; }, 60000.0);
    ComputeRequiredUAFromCurves(kCompositeAtStart);
    // Differences 40, 20 and 0 K: intervals (40, 20) K and (20, 0.001) K by
    // the log-mean, each over half the duty.
    const Real expected = 60000.0 * 0.5 * (std::log(40.0 / 20.0) / 20.0 + std::log(20.0 / 0.001) / (20.0 - 0.001));
    EXPECT_TRUE(std::isfinite(Item(kRRexchangerSpecifiedUA)));
    EXPECT_NEAR(Item(kRRexchangerSpecifiedUA), expected, 1.0e-9 * expected);
}

// Mode 2 writes only the final UA; the design mode copies the start's
// results and gives the mean difference, which stays not given for a UA of 0.
TEST_F(RequiredUA, ResultsByModeAndCalculationMode) {
    CounterCurrent(5);
    ComputeRequiredUAFromCurves(kCompositeAtResults);
    EXPECT_NEAR(Item(kRRexchangerFinalUA), 1119.2315758708453, 1.0e-6 * 1119.23);
    for (Int word : {kRRexchangerHeatLoadSpecified, kRRexchangerSpecifiedUA, kRRexchangerHeatLoadHotInput,
                     kRRexchangerHeatLoadColdInput, kRRexchangerMeanTemperatureDifference})
        EXPECT_EQ(Item(word), NotGivenReal) << word;

    SetUp();
    CounterCurrent(5, kCalculationModeDesign);
    ComputeRequiredUAFromCurves(kCompositeAtStart);
    EXPECT_NEAR(Item(kRRexchangerMeanTemperatureDifference), 53.6082087867433, 1.0e-6);
    EXPECT_EQ(Item(kRRexchangerUA), Item(kRRexchangerSpecifiedUA));
    EXPECT_EQ(Item(kRRexchangerFinalUA), Item(kRRexchangerSpecifiedUA));
    EXPECT_EQ(Item(kRRexchangerHeatLoad), 60000.0);
    EXPECT_EQ(Item(kRRexchangerHeatLoadHot), Item(kRRexchangerHeatLoadHotInput));

    SetUp();
    CounterCurrent(5, kCalculationModeDesign);
    compositeCurves.TotalLoad = 0.0;
    ComputeRequiredUAFromCurves(kCompositeAtStart);
    EXPECT_EQ(Item(kRRexchangerSpecifiedUA), 0.0);
    EXPECT_EQ(Item(kRRexchangerMeanTemperatureDifference), NotGivenReal);
}

// A stream that exchanges no heat (flow-direction code 4) takes no part in
// the duty sums, the composite ranges and the pressures.
TEST_F(RequiredUA, StreamWithoutExchangeTakesNoPart) {
    CounterCurrent(5);
    arrayModel.Ioption(kIoptionStreamCount) = 3;
    Stream(3, kColdStream, 5000.0, 2.0e5, 280.0, 1.9e5, 290.0);
    arrayModel.Istream(kIstreamFlowDirection, 3) = kFlowNoExchange;
    compositeCurves.StreamFirstPoint(3) = 1;
    ComputeRequiredUAFromCurves(kCompositeAtStart);
    EXPECT_NEAR(Item(kRRexchangerHeatLoadColdInput), 60000.0, 1.0e-9);
    EXPECT_EQ(arrayModel.Istream(kIstreamFirstCompositePoint, 3), 0);
    EXPECT_EQ(arrayModel.CompositeStreamPressures(1, 3), NotGivenReal);
}

// ---------------------------------------------------------------------------
// Coverage, overlap coordinate and stream-end table.

class StreamsAlongExchanger : public RequiredUA {
protected:
    //! Six stations 0.2 m apart; the hot stream over stations 1-4, the cold
    //! one over 3-6 (inner edges), their distributors one station further.
    static void Layout() {
        CounterCurrent(5);
        ArrayModel& am = arrayModel;
        gridCounts.words(kGridAxialPoints) = 6;
        for (Int i = 1; i <= 6; ++i) am.AxialGridPositions(i) = 0.2 * static_cast<Real>(i - 1);
        Ends(1, 1, 4, 1, 5);
        Ends(2, 6, 3, 6, 2);
        ComputeRequiredUAFromCurves(kCompositeAtStart);
    }
    static void Ends(Int s, Int innerIn, Int innerOut, Int refIn, Int refOut) {
        ArrayModel& am = arrayModel;
        am.IgeomStr(kIgeomStrFirstGridRecord + kSideGridInletInnerPoint - 1, s) = innerIn;
        am.IgeomStr(kIgeomStrFirstGridRecord + kSideGridOutletInnerPoint - 1, s) = innerOut;
        am.IgeomStr(kIgeomStrFirstGridRecord + kSideGridInletReferencePoint - 1, s) = refIn;
        am.IgeomStr(kIgeomStrFirstGridRecord + kSideGridOutletReferencePoint - 1, s) = refOut;
    }
    static Int Coverage(Int i) { return arrayModel.AxialGridPointRecords(kGridPointCoverage, i); }
    static Real Overlap(Int i) { return arrayModel.AxialTemperatureEnvelope(kAxialStationOverlap, i); }
};

TEST_F(StreamsAlongExchanger, CoverageOverlapAndEnds) {
    Layout();
    LayOutStreamsAlongExchanger();
    const ArrayModel& am = arrayModel;
    const std::vector<Int> coverage{1, 1, 3, 3, 2, 2};
    const std::vector<Real> overlap{0.0, 0.0, 0.0, 0.2, 0.2, 0.2};
    for (Int i = 1; i <= 6; ++i) {
        EXPECT_EQ(Coverage(i), coverage[i - 1]) << i;
        EXPECT_NEAR(Overlap(i), overlap[i - 1], 1.0e-12) << i;
    }
    EXPECT_EQ(am.Istream(kIstreamLowStation, 2), 3);
    EXPECT_EQ(am.Istream(kIstreamHighStation, 2), 6);

    // Ends: hot (station 1, fraction 0), hot (4, 1), cold (3, 0), cold (6, 1)
    // at overlaps 0, 0.2, 0, 0.2: sorted hot 1st, cold 1st, hot 2nd, cold 2nd.
    EXPECT_EQ(am.CompositeStartIndex(kStreamFirstEnd, 1), 1);
    EXPECT_EQ(am.CompositeStartIndex(kStreamFirstEnd, 2), 2);
    EXPECT_EQ(am.CompositeStartIndex(kStreamSecondEnd, 1), 3);
    EXPECT_EQ(am.CompositeStartIndex(kStreamSecondEnd, 2), 4);
    const std::vector<Real> positions{0.0, 0.0, 0.2, 0.2};
    const std::vector<Real> fractions{0.0, 0.0, 1.0, 1.0};
    for (Int k = 1; k <= 4; ++k) {
        EXPECT_NEAR(am.CompositeStartPoints(k), positions[k - 1], 1.0e-12) << k;
        EXPECT_NEAR(am.CompositeStartValues(k), fractions[k - 1], 1.0e-12) << k;
    }
}

// With distributors transferring heat the reference points count; a single
// stream counts every step; a stream without exchange gets no coverage and no
// entries, an end without a station a defined entry at position 0.
TEST_F(StreamsAlongExchanger, Variants) {
    Layout();
    arrayModel.Ioption(kIoptionDistributorOption) = kDistributorHeatTransferOn;
    LayOutStreamsAlongExchanger();
    EXPECT_EQ(Coverage(1), 1);
    EXPECT_EQ(Coverage(2), 3);
    EXPECT_EQ(Coverage(6), 2);

    SetUp();
    Layout();
    arrayModel.Istream(kIstreamFlowDirection, 2) = kFlowNoExchange;
    LayOutStreamsAlongExchanger();
    EXPECT_EQ(Coverage(5), kCoverageNone);
    EXPECT_NEAR(Overlap(6), 1.0, 1.0e-12);  // the one stream counts every step
    EXPECT_EQ(arrayModel.CompositeStartIndex(kStreamFirstEnd, 2), 0);
    EXPECT_EQ(arrayModel.CompositeStartIndex(kStreamSecondEnd, 2), 0);
    // Stream 2's entries (0, 0) sort first; stream 1's ends follow.
    EXPECT_EQ(arrayModel.CompositeStartIndex(kStreamFirstEnd, 1), 3);
    EXPECT_EQ(arrayModel.CompositeStartIndex(kStreamSecondEnd, 1), 4);

    SetUp();
    Layout();
    Ends(2, 0, 0, 0, 0);
    LayOutStreamsAlongExchanger();
    const Int first = arrayModel.CompositeStartIndex(kStreamFirstEnd, 2);
    const Int second = arrayModel.CompositeStartIndex(kStreamSecondEnd, 2);
    EXPECT_GE(first, 1);
    EXPECT_GE(second, 1);
    EXPECT_NE(first, second);
    EXPECT_EQ(arrayModel.CompositeStartPoints(first), 0.0);
    EXPECT_EQ(arrayModel.CompositeStartValues(second), 0.0);
}

// ---------------------------------------------------------------------------
// The whole composite step on streams with property data: liquid water, hot
// (stream 1, 1 atm) from 360 to 330 K at 0.5 kg/s, cold (stream 2, 2 atm)
// from 300 K. On the fixtures' IAPWS-IF97 curves both stay within one
// stretch of their curve (330-360 K and 300-330 K), nearly constant in cp, so
// the required UA is Q / LMTD to within the slight bend of the refined state
// evaluation between curve points (below 1e-4).

// IAPWS-IF97 liquid enthalpies (tools/water-curve-values) [J/kg].
constexpr Real kHot330 = 238049.045;
constexpr Real kHot360 = 363751.849;
constexpr Real kCold300 = 112758.346;
constexpr Real kCold330 = 238134.853;

class CompositeFromStreams : public StreamsAlongExchanger {
protected:
    void SetUp() override {
        StreamsAlongExchanger::SetUp();
        ResetStore(messageLog);
        fixtures::BuildNetworkStreamFixtures();
    }
    void TearDown() override {
        fixtures::ClearNetworkStreamFixtures();
        ResetStore(messageLog);
        StreamsAlongExchanger::TearDown();
    }

    //! The water streams with the cold one leaving at coldOut [K] (linear on
    //! its 300-330 K stretch, or beyond it for a cross); returns the duty [W].
    static Real Water(Real coldOut, Real coldOutEnthalpy) {
        ArrayModel& am = arrayModel;
        am.Ioption(kIoptionStreamCount) = 2;
        am.Ioption(kIoptionCalculationMode) = kCalculationModeMultiStream;
        const Real Q = 0.5 * (kHot360 - kHot330);
        Stream(1, kHotStream, -Q, 101325.0, 360.0, 101325.0, 330.0);
        Stream(2, kColdStream, Q, 202650.0, 300.0, 202650.0, coldOut);
        am.Astream(kAstreamMassFlow, 1) = 0.5;
        am.Astream(kAstreamMassFlow, 2) = Q / (coldOutEnthalpy - kCold300);
        am.ApThx(kEndEnthalpy, kInletEnd, 1) = kHot360;
        am.ApThx(kEndEnthalpy, kInletEnd, 2) = kCold300;
        for (Int s = 1; s <= 2; ++s) am.Istream(kIstreamUAPressureVariation, s) = 1;
        gridCounts.words(kGridAxialPoints) = 6;
        for (Int i = 1; i <= 6; ++i) am.AxialGridPositions(i) = 0.2 * static_cast<Real>(i - 1);
        Ends(1, 1, 6, 1, 6);
        Ends(2, 6, 1, 6, 1);
        return Q;
    }
};

// Hot 360 -> 330 K against cold 300 -> 320 K: end differences 40 and 30 K,
// LMTD = 10 / ln(4/3) = 34.7605 K; the stream ends span the whole overlap.
TEST_F(CompositeFromStreams, RequiredUAOfWater) {
    const Real Q = Water(320.0, kCold300 + 20.0 / 30.0 * (kCold330 - kCold300));
    RunStatus status{};
    BuildSimulationCompositeCurves(kCompositeAtStart, status);
    EXPECT_EQ(CountLoggedMessages(msg::TemperatureCross, status), 0);
    const Real lmtd = 10.0 / std::log(4.0 / 3.0);
    EXPECT_NEAR(Item(kRRexchangerSpecifiedUA), Q / lmtd, 1.0e-4 * Q / lmtd);
    EXPECT_NEAR(Item(kRRexchangerHeatLoadSpecified), Q, 1.0e-6 * Q);
    EXPECT_NEAR(Overlap(6), 1.0, 1.0e-12);
    const ArrayModel& am = arrayModel;
    const Int last = gridCounts.words(kGridCompositePoints);
    EXPECT_NEAR(am.CompositeStartValues(am.CompositeStartIndex(kStreamSecondEnd, 1)), 1.0, 1.0e-12);
    EXPECT_NEAR(am.CompositeCurveResults(kCompositeUAFraction, last), 1.0, 1.0e-12);
}

// A cold stream leaving above the hot inlet crosses the curves: at the start
// the cross stays an error (325); in the results it is withdrawn and
// warning 329 says the results' curves cross, where the cross is deeper
// than the heat-load tolerance times the span of the composite temperatures
// (about 60 K here): a cold outlet just past the hot inlet, whose curves
// cross by 0.33 K, is a pinched result at a tolerance of 1e-2 (0.6 K) and a
// cross at 1e-3 (0.06 K).
TEST_F(CompositeFromStreams, CrossInTheResultsIsWarning329) {
    const struct Case {
        const char* label;
        Int mode;
        Real coldOut, coldOutEnthalpy, toleranceQ;
        Int crossErrors;
        Int warnings;
    } cases[] = {
        {"at the start", kCompositeAtStart, 370.0, 407240.0, 1.0e-4, 1, 0},
        {"in the results", kCompositeAtResults, 370.0, 407240.0, 1.0e-4, 0, 1},
        {"pinched within the tolerance", kCompositeAtResults, 360.02, 365224.0, 1.0e-2, 0, 0},
        {"pinched beyond the tolerance", kCompositeAtResults, 360.02, 365224.0, 1.0e-3, 0, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        Water(c.coldOut, c.coldOutEnthalpy);
        networkModel().Control.ToleranceQ = c.toleranceQ;
        RunStatus status{};
        BuildSimulationCompositeCurves(c.mode, status);
        EXPECT_EQ(CountLoggedMessages(msg::TemperatureCross, status), c.crossErrors) << c.label;
        EXPECT_EQ(CountLoggedMessages(msg::CompositeCrossInResults, status), c.warnings) << c.label;
        if (c.mode == kCompositeAtResults && c.coldOut < 361.0) EXPECT_NEAR(CompositeCrossDepth(), 0.331, 0.001);
        TearDown();
    }
}

// In the results a stream that crosses the core has no direction along it:
// the curves run counter-current, the best any arrangement can do, and warn
// only of a result that no arrangement could give. The cold water laid from
// end A as the hot water is, leaving at 345 K (the middle of its curve's
// 330-360 K stretch, 363830.957 J/kg at 360 K by tools/water-curve-values),
// above the hot outlet (330 K): co-current curves cross by 15 K, as a
// crossflow core may well give; across the core none is warned of, while a
// cold outlet above the hot inlet (370 K) still is.
TEST_F(CompositeFromStreams, AStreamAcrossTheCoreRunsCounterCurrentInTheResults) {
    const struct Case {
        const char* label;
        Int coldDirection;
        Real coldOut, coldOutEnthalpy;
        Int warnings;
    } cases[] = {
        {"along from end A", kFlowFromEndA, 345.0, 0.5 * (kCold330 + 363830.957), 1},
        {"across", kFlowAcross, 345.0, 0.5 * (kCold330 + 363830.957), 0},
        {"across, past the hot inlet", kFlowAcross, 370.0, 407240.0, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        Water(c.coldOut, c.coldOutEnthalpy);
        Ends(2, 1, 6, 1, 6);
        arrayModel.Istream(kIstreamFlowDirection, 2) = c.coldDirection;
        networkModel().Control.ToleranceQ = 1.0e-4;
        RunStatus status{};
        BuildSimulationCompositeCurves(kCompositeAtResults, status);
        EXPECT_EQ(CountLoggedMessages(msg::CompositeCrossInResults, status), c.warnings) << c.label;
        TearDown();
    }
}

}  // namespace
}  // namespace pf
