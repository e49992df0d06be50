#include "design/handover/FillDesignResultRecords.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "properties/state/StreamState.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/ResetStore.hpp"
#include "stores/design/DesignCaseStore.hpp"
#include "stores/design/DesignStepArrays.hpp"
#include "stores/design/HeaderNozzleLossTable.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DesignStreamCodes.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/DistribWords.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/FinDimensionTableWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomStrWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/services/MessageLog.hpp"
#include "stores/simulation/RRexchangerWords.hpp"
#include "stores/simulation/RRstreamWords.hpp"
#include "stores/simulation/ResultPointTableWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "stores/simulation/StreamPointWords.hpp"
#include "stores/streams/CompositeCurves.hpp"

namespace pf {
namespace {

constexpr Int kCase = 2;
constexpr Int kPoints = 5;
constexpr Int kHot = 1;
constexpr Int kCold = 2;
constexpr Int kIdle = 3;  // a stream of flow direction 4

// ---- Stand-ins for the property package and the simulation's result routines.

// T = 200 K + h / 1000 and x = h / 400 kJ/kg (within 0 and 1), so that each
// row shows the enthalpy it was evaluated at.
void LinearState(Int, Real, Real h, Real& T, Real& x) {
    T = 200.0 + h / 1000.0;
    x = std::clamp(h / 400000.0, 0.0, 1.0);
}
// A saturation temperature that tells the mode and the pressure it was asked at.
Real TaggedSaturation(Int, Int mode, Real p) { return 1000.0 * static_cast<Real>(mode) + p / 1000.0; }
// Stream 1 is a mixture (class 2), the others are not.
void Classes(Int, StreamIntAnswers& c) {
    for (Int s = 1; s <= 20; ++s) c(s) = s == kHot ? 2 : 1;
}
Int uaMode = 0;
void RecordUAMode(Int mode) { uaMode = mode; }
void CountProfilePoint(Int, Int, Int, Int, Real, Real, Real, Int& count) { ++count; }
StreamPressureTotals passedX{FillWith, 0.0}, passedG{FillWith, 0.0}, passedDynamic{FillWith, 0.0};
void KeepPressureTotals(const StreamPressureTotals& x, const StreamPressureTotals& g, const StreamPressureTotals& d) {
    passedX = x;
    passedG = g;
    passedDynamic = d;
}
Int laterCalls = 0;
void CountCall() { ++laterCalls; }

const DesignResultEvaluators kStandIns{&Classes,           &LinearState,        &TaggedSaturation, &RecordUAMode,
                                       &CountProfilePoint, &KeepPressureTotals, &CountCall,        &CountCall};

// Stream 1 hot from end A (cooling from 400 to 0 kJ/kg, vapour to liquid),
// stream 2 cold from end B, stream 3 takes no part; case 2 is chosen.
// Lengths from end A of the five points are uneven.
constexpr Real kLength[kPoints] = {0.0, 0.5, 1.2, 2.0, 3.0};
constexpr Real kHotEnthalpy[kPoints] = {400000.0, 300000.0, 200000.0, 100000.0, 0.0};
constexpr Real kColdEnthalpy[kPoints] = {10000.0, 40000.0, 90000.0, 100000.0, 150000.0};
constexpr Real kHotPressure[kPoints] = {0.0, 1000.0, 2500.0, 4000.0, 5000.0};

class DesignRecords : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStore(arrayModel);
        ResetStore(simulationResults());
        ResetStore(designCaseStore);
        ResetStore(designStepArrays);
        ResetStore(headerNozzleLossTable);
        ResetStore(calculationStreamData);
        ResetStore(designStreamCodes);
        ResetStore(distributorGeometry);
        ResetStore(exchangerBlockData);
        ResetStore(compositeCurves);
        ClearMessageLog(status);
        uaMode = 0;
        laterCalls = 0;

        ArrayModel& am = arrayModel;
        am.Ioption(kIoptionStreamCount) = 3;
        am.Istream(kIstreamType, kHot) = kHotStream;
        am.Istream(kIstreamType, kCold) = kColdStream;
        am.Istream(kIstreamType, kIdle) = kColdStream;
        am.Istream(kIstreamFlowDirection, kHot) = kFlowFromEndA;
        am.Istream(kIstreamFlowDirection, kCold) = kFlowFromEndB;
        am.Istream(kIstreamFlowDirection, kIdle) = kFlowNoExchange;
        am.IgeomPF(kIgeomPFExchangersPerUnit) = 1;
        // Fin slot 1: perimeters per unit width 2 (primary) and 10 (secondary).
        am.FinDimensionTable(kFinPrimaryPerimeter, 1) = 2.0;
        am.FinDimensionTable(kFinSecondaryPerimeter, 1) = 10.0;
        am.FinDimensionTable(kFinHeight, 1) = 0.006;
        am.FinDimensionTable(kFinHeight, 2) = 0.009;

        ExchangerBlockData& eb = exchangerBlockData;
        eb.SideBarWidth = 0.01;
        eb.PartingSheetThickness = 0.002;
        eb.FlowDirectionSign(kHot) = 1;
        eb.FlowDirectionSign(kCold) = -1;
        designCaseStore.CapSheetThickness = 0.006;

        CalculationStreamData& cs = calculationStreamData;
        for (const Int s : {kHot, kCold, kIdle}) {
            cs.MassFlow(s) = 10.0;
            cs.HeatLoad(s) = 2.0e6;
            cs.InletPressure(s) = 5.0e5;
            cs.AllowedPressureDrop(s) = 20000.0;
            cs.InletEnthalpy(s) = 1000.0;
            cs.InletQuality(s) = 0.25;
            cs.OutletQuality(s) = 0.75;
        }
        cs.GravityHeadFlag(kHot) = 1;

        CompositeCurves& cc = compositeCurves;
        cc.CompositePointCount = kPoints;
        for (Int n = 1; n <= kPoints; ++n) {
            cc.HotCompositeTemperature(n) = 400.0 - 20.0 * static_cast<Real>(n);
            cc.ColdCompositeTemperature(n) = 300.0 - 20.0 * static_cast<Real>(n);
            cc.StreamEnthalpy(n, kHot) = kHotEnthalpy[n - 1];
            cc.StreamQuality(n, kHot) = kHotEnthalpy[n - 1] / 400000.0;
            cc.StreamEnthalpy(n, kCold) = kColdEnthalpy[n - 1];
            cc.StreamQuality(n, kCold) = 0.0;
        }
        for (const Int s : {kHot, kCold}) {
            cc.StreamFirstPoint(s) = 1;
            cc.StreamLastPoint(s) = kPoints;
        }

        DesignCase& dc = designCaseStore.Cases(kCase);
        dc.ParallelCount = 2.0;
        dc.LayerWidth = 1.0;
        dc.StackHeight = 0.8;
        dc.LayersPerExchanger = 40.0;
        dc.SeriesCount = 1;
        dc.SeriesUnitLength(1) = 4.0;
        dc.EndZoneLength(1) = 0.2;
        dc.EndZoneLength(2) = 0.3;
        dc.CaseWeights(kWeightEmpty) = 1000.0;
        dc.CaseWeights(kWeightFullOfWater) = 1500.0;
        dc.CaseWeights(kWeightOperating) = 1200.0;
        for (Int n = 1; n <= kPoints; ++n) {
            dc.LengthProfile(n) = kLength[n - 1];
            dc.WallTemperatureProfile(n) = 350.0 - 20.0 * static_cast<Real>(n);
            dc.CaseStreamPressureProfile(n, kHot) = kHotPressure[n - 1];
            dc.CaseStreamPressureProfile(n, kCold) = 100.0 * static_cast<Real>(n);
        }
        for (const Int s : {kHot, kCold, kIdle}) {
            dc.SeriesUnitEndPressure(1, s) = 6000.0;
            dc.StreamAreaMargin(s) = 1.1;
            dc.MainFinSlot(s) = 1;
            dc.DistributorFinSlot(s) = 2;
            dc.RedistributedLayers(s) = 0.0;
            dc.DistributorTypeCodes(s, 1) = 1;
            dc.DistributorTypeCodes(s, 2) = 1;
        }
        dc.StreamLayers(kHot) = 10.0;
        dc.StreamLayers(kCold) = 12.0;
        dc.StreamAreaMargin(kCold) = 1.3;
        dc.StreamEndValues(kHot, 1) = 100.0;
        dc.StreamEndValues(kHot, 2) = 200.0;
        dc.StreamEndValues(kHot, 3) = 0.0;

        // One step per interval: stream 1 steps 1 to 4 with a constant
        // coefficient, stream 2 steps 5 to 8 with varying ones.
        DesignStepArrays& st = designStepArrays;
        for (Int p = 1; p < kPoints; ++p) {
            const Int jh = p;
            const Int jc = p + 4;
            st.StepIndex(p, kHot, kCase) = jh;
            st.StepIndex(p, kCold, kCase) = jc;
            st.StepCoefficient(jh) = 500.0;
            st.StepCoefficient(jc) = 100.0 * static_cast<Real>(p);
            for (const Int j : {jh, jc}) {
                st.StepEfficiency(j) = 0.8;
                st.StepDynamicHead(j) = 10.0 * static_cast<Real>(j);
                st.StepLiquidReynolds(j) = 0.005;  // not stored
                st.StepVapourReynolds(j) = 2000.0;
            }
        }
    }

    void Run() { FillDesignResultRecordsWith(kStandIns, DesignRunHeader{kCase, {}}, status); }

    //! Layer width term W of a stream without redistribution.
    static Real LayerWidthTerm(Real layers) { return layers * 2.0 * 2.0 * (1.0 - 2.0 * 0.01); }

    RunStatus status{};
};

TEST(NozzleVelocity, ByContinuity) {
    struct Case {
        const char* label;
        Real density, flow, bore;
        Int count;
        Real expected;
    };
    // 10 kg/s of 1000 kg/m3 through one 77.92 mm bore: v = m / (rho pi d^2 / 4)
    // = 0.01 m3/s / 4.7686e-3 m2 = 2.097 m/s.
    const Case cases[] = {
        {"one bore", 1000.0, 10.0, 0.07792, 1, 2.097},
        {"two bores halve it", 1000.0, 10.0, 0.07792, 2, 1.0485},
        {"no nozzles", 1000.0, 10.0, 0.07792, 0, 0.0},
        {"no bore", 1000.0, 10.0, NotGivenReal, 1, 0.0},
    };
    for (const Case& c : cases) {
        Real v = -1.0;
        ComputeNozzleVelocity(c.density, c.flow, c.bore, c.count, v);
        EXPECT_NEAR(v, c.expected, 5.0e-4) << c.label;
    }
    Real v = -1.0;
    ComputeNozzleVelocity(0.0, 10.0, 0.07792, 1, v);
    EXPECT_FALSE(IsValueGiven(v)) << "no density, no velocity";
}

TEST_F(DesignRecords, StreamValuesAndEndConditions) {
    designCaseStore.Cases(kCase).SeriesCount = 2;
    designCaseStore.Cases(kCase).SeriesUnitEndPressure(2, kHot) = 1500.0;
    Run();
    const SimulationResults& sr = simulationResults();
    const Real D = 7500.0;  // the two units' end pressures
    // The whole change, as a rating's: the friction and the gravity of the
    // ends (both in D for this stream, whose drop counts its gravity), and
    // the acceleration, the dynamic head's rise from the first step (10 Pa)
    // to the last (40 Pa).
    const Real change = -D - 30.0;
    EXPECT_DOUBLE_EQ(sr.RRstream(kRRstreamTotalPressureDrop, kHot), -change);
    EXPECT_DOUBLE_EQ(sr.RRstream(kRRstreamPressureChange, kHot), change);
    EXPECT_DOUBLE_EQ(sr.RRpThx(kEndPressure, kOutletEnd, kHot), 5.0e5 + change);
    // h_out = h_in + Q / m = 1000 + 2e6 / 10.
    EXPECT_DOUBLE_EQ(sr.RRpThx(kEndEnthalpy, kOutletEnd, kHot), 201000.0);
    EXPECT_DOUBLE_EQ(sr.RRstream(kRRstreamLiquidFlowIn, kHot), 7.5);
    EXPECT_DOUBLE_EQ(sr.RRstream(kRRstreamVapourFlowIn, kHot), 2.5);
    EXPECT_DOUBLE_EQ(sr.RRstream(kRRstreamLiquidFlowOut, kHot), 2.5);
    EXPECT_DOUBLE_EQ(sr.RRstream(kRRstreamVapourFlowOut, kHot), 7.5);
    EXPECT_DOUBLE_EQ(sr.RRstream(kRRstreamPercentSpecLoad, kHot), 100.0);
    // The idle stream gets its stream values all the same.
    EXPECT_DOUBLE_EQ(sr.RRstream(kRRstreamFlowRate, kIdle), 10.0);
    EXPECT_DOUBLE_EQ(sr.RRpThx(kEndPressure, kOutletEnd, kIdle), 5.0e5 - 6000.0);
}

// The design's solution method (5) is refused as rating input: the hand-over
// clears it for every stream, the idle one included, so no host gets it back.
TEST_F(DesignRecords, TheDesignsSolutionMethodIsNotHandedBack) {
    for (const Int s : {kHot, kCold, kIdle}) arrayModel.Istream(kIstreamSolutionMethod, s) = kSolutionMethodDesign;
    Run();
    for (const Int s : {kHot, kCold, kIdle})
        EXPECT_EQ(arrayModel.Istream(kIstreamSolutionMethod, s), kSolutionMethodNone) << "stream " << s;
}

TEST_F(DesignRecords, Warning455OnlyForAPresetDesignPressureBelowTheStreamPressure) {
    struct Case {
        const char* label;
        Real designPressure;
        bool warned;
    };
    const Case cases[] = {
        {"none preset", NotGivenReal, false},
        {"above the inlet pressure", 6.0e5, false},
        {"below the inlet pressure", 4.9e5, true},
    };
    for (const Case& c : cases) {
        SetUp();
        arrayModel.Astream(kAstreamDesignPressure, kCold) = c.designPressure;
        Run();
        if (!c.warned) {
            EXPECT_EQ(messageLog.entryCount, 0) << c.label;
            continue;
        }
        ASSERT_EQ(messageLog.entryCount, 1) << c.label;
        EXPECT_EQ(messageLog.numbers(1), 455);
        EXPECT_EQ(messageLog.integerParameters(1, 1), kCold);
        EXPECT_DOUBLE_EQ(messageLog.realParameters(1, 1), c.designPressure);
    }
}

TEST_F(DesignRecords, ExchangerValuesFromTheCase) {
    Run();
    const ArrayModel& am = arrayModel;
    EXPECT_EQ(am.IgeomPF(kIgeomPFExchangersInParallel), 2);
    EXPECT_EQ(am.IgeomPF(kIgeomPFLayers), 40);
    EXPECT_DOUBLE_EQ(am.AgeomPF(kAgeomPFCoreLength), 4.0);
    EXPECT_DOUBLE_EQ(am.AgeomPF(kAgeomPFEffectiveWidth), 0.98);
    EXPECT_DOUBLE_EQ(am.AgeomPF(kAgeomPFHeatTransferLength), 4.0 - 0.2 - 0.3);
    EXPECT_DOUBLE_EQ(am.AgeomPF(kAgeomPFWeightOperating), 1200.0);
    EXPECT_DOUBLE_EQ(am.AgeomPF(kAgeomPFCapSheetThickness), 0.006);
    EXPECT_EQ(uaMode, 1);
    EXPECT_EQ(laterCalls, 2);  // end properties and continuation copies
}

TEST_F(DesignRecords, PointHeatFluxesIntegrateBackToEachStreamsDuty) {
    Run();
    const SimulationResults& sr = simulationResults();
    const Real enthalpy[2][kPoints] = {
        {kHotEnthalpy[0], kHotEnthalpy[1], kHotEnthalpy[2], kHotEnthalpy[3], kHotEnthalpy[4]},
        {kColdEnthalpy[0], kColdEnthalpy[1], kColdEnthalpy[2], kColdEnthalpy[3], kColdEnthalpy[4]}};
    for (const Int s : {kHot, kCold}) {
        const Real W = LayerWidthTerm(s == kHot ? 10.0 : 12.0);
        Real sum = 0.0;
        // Rows 2 to 5 are the intervals between points 1 and 5.
        for (Int k = 2; k <= kPoints; ++k)
            sum += sr.StreamPointResults(kStreamPointHeatFlux, k, s) * W * (kLength[k - 1] - kLength[k - 2]);
        const Real duty = (enthalpy[s - 1][0] - enthalpy[s - 1][kPoints - 1]) * 10.0;
        EXPECT_NEAR(sum, duty, 1e-9 * std::abs(duty)) << "stream " << s;
    }
}

TEST_F(DesignRecords, WalkRowsOfAStream) {
    Run();
    const SimulationResults& sr = simulationResults();
    const Int s = kHot;
    // Row 1 at point 1; row 2 the interval 1-2 with its mean pressure change
    // and enthalpy, its state from the previous row's pressure.
    EXPECT_DOUBLE_EQ(sr.StreamPointResults(kStreamPointPressure, 1, s), 5.0e5);
    EXPECT_DOUBLE_EQ(sr.StreamPointResults(kStreamPointPressure, 2, s), 5.0e5 - 500.0);
    EXPECT_DOUBLE_EQ(sr.StreamPointResults(kStreamPointPressureChange, 2, s), -500.0);
    EXPECT_DOUBLE_EQ(sr.StreamPointResults(kStreamPointTemperature, 2, s), 200.0 + 350.0);
    EXPECT_DOUBLE_EQ(sr.StreamPointResults(kStreamPointHeatLoad, 2, s), (350000.0 - 1000.0) * 10.0);
    EXPECT_DOUBLE_EQ(sr.StreamPointResults(kStreamPointWallTemperature, 2, s), 0.5 * (330.0 + 310.0));
    EXPECT_DOUBLE_EQ(sr.StreamPointResults(kStreamPointGridPoint, 2, s), 1.5);
    EXPECT_DOUBLE_EQ(sr.StreamPointResults(kStreamPointDistance, 2, s), 0.2 + 0.25);
    // E = (2 + 10 x 0.8) / 2 = 5; the effective coefficient is 5 h, the conductance 5 h W.
    EXPECT_DOUBLE_EQ(sr.StreamPointResults(kStreamPointEffectiveHTC, 2, s), 2500.0);
    EXPECT_DOUBLE_EQ(sr.StreamPointResults(kStreamPointConductance, 2, s), 2500.0 * LayerWidthTerm(10.0));
    EXPECT_FALSE(IsValueGiven(sr.StreamPointResults(kStreamPointReynoldsLiquid, 2, s))) << "0.005 is not stored";
    EXPECT_DOUBLE_EQ(sr.StreamPointResults(kStreamPointReynoldsVapour, 2, s), 2000.0);
    // Row 6 at the last point, with no step values.
    EXPECT_DOUBLE_EQ(sr.StreamPointResults(kStreamPointPressure, 6, s), 5.0e5 - 5000.0);
    EXPECT_DOUBLE_EQ(sr.StreamPointResults(kStreamPointTemperature, 6, s), 300.0) << "the hot composite's";
    EXPECT_FALSE(IsValueGiven(sr.StreamPointResults(kStreamPointHeatFlux, 6, s)));
    EXPECT_EQ(arrayModel.Istream(kIstreamProfilePointCount, s), kPoints);
}

TEST_F(DesignRecords, HeatWeightedMeans) {
    Run();
    const SimulationResults& sr = simulationResults();
    // A constant coefficient is its own heat-weighted harmonic mean.
    EXPECT_NEAR(sr.RRstream(kRRstreamMeanHTC, kHot), 500.0, 1e-9);
    EXPECT_NEAR(sr.RRstream(kRRstreamMeanFinEfficiency, kHot), 0.8, 1e-12);
    // Stream 2: interval heats -300, -500, -100, -500 kW at h = 100 .. 400:
    // sum Q / sum (Q / h) = 1400 / (3 + 2.5 + 0.3333 + 1.25).
    EXPECT_NEAR(sr.RRstream(kRRstreamMeanHTC, kCold), 1400.0 / (3.0 + 2.5 + 1.0 / 3.0 + 1.25), 1e-9);
    // Area ratio: mean of the hot side's 1.1 and the cold side's 1.3.
    EXPECT_NEAR(sr.RRexchanger(kRRexchangerAreaRatio), 1.2, 1e-12);
    EXPECT_DOUBLE_EQ(sr.RRstream(kRRstreamLayerHeatLoad, kHot), 2.0e6 / (2.0 * 10.0));
    // Stream 1's T - Tw by row: 50, 230, 150, 70, -10, 50; each interval
    // carries 1 MW.
    EXPECT_DOUBLE_EQ(sr.RRstream(kRRstreamDeltaTmin, kHot), -10.0);
    EXPECT_NEAR(sr.RRstream(kRRstreamDeltaTmean, kHot), (230.0 + 150.0 + 70.0 - 10.0) / 4.0, 1e-9);
}

TEST_F(DesignRecords, AreaRatioNotGivenWhenOneSideCarriesNoHeat) {
    for (Int p = 1; p < kPoints; ++p) designStepArrays.StepIndex(p, kCold, kCase) = 0;
    Run();
    EXPECT_FALSE(IsValueGiven(simulationResults().RRexchanger(kRRexchangerAreaRatio)));
}

TEST_F(DesignRecords, DewAndBubblePointsOfAMixture) {
    Run();
    const SimulationResults& sr = simulationResults();
    // x leaves 1 at row 2 (the interval 1-2, at its own pressure) and reaches
    // 0 at row 6 (point 5).
    EXPECT_DOUBLE_EQ(sr.RRstream(kRRstreamDewPoint, kHot), 1000.0 * kStateAtDewPoint + (5.0e5 - 500.0) / 1000.0);
    EXPECT_DOUBLE_EQ(sr.RRstream(kRRstreamBubblePoint, kHot), 1000.0 * kStateAtBubblePoint + (5.0e5 - 5000.0) / 1000.0);
    EXPECT_FALSE(IsValueGiven(sr.RRstream(kRRstreamDewPoint, kCold))) << "not a mixture";
}

TEST_F(DesignRecords, OutletDewPointOfAStreamStillVapourAtItsOutlet) {
    for (Int n = 1; n <= kPoints; ++n) compositeCurves.StreamQuality(n, kHot) = 1.0;
    for (Int n = 1; n <= kPoints; ++n) compositeCurves.StreamEnthalpy(n, kHot) = 500000.0;
    arrayModel.ApThx(kEndPressure, kOutletEnd, kHot) = 3.0e5;
    struct Case {
        Real outletTemperature;
        bool replaced;
    };
    // The outlet dew temperature is 5000 + 300 = 5300 K: kept only above 0.9 T_out.
    for (const Case c : {Case{5000.0, true}, Case{6000.0, false}}) {
        arrayModel.ApThx(kEndTemperature, kOutletEnd, kHot) = c.outletTemperature;
        ResetStore(simulationResults());
        Run();
        EXPECT_EQ(simulationResults().RRstream(kRRstreamDewPoint, kHot) == 5300.0, c.replaced) << c.outletTemperature;
    }
}

TEST_F(DesignRecords, AStreamOfDirection4GetsOnlyItsStreamValues) {
    designStepArrays.StepIndex(1, kIdle, kCase) = 1;
    compositeCurves.StreamFirstPoint(kIdle) = 1;
    compositeCurves.StreamLastPoint(kIdle) = kPoints;
    Run();
    const SimulationResults& sr = simulationResults();
    EXPECT_DOUBLE_EQ(sr.RRstream(kRRstreamHeatLoad, kIdle), 2.0e6);
    EXPECT_FALSE(IsValueGiven(sr.StreamPointResults(kStreamPointPressure, 1, kIdle)));
    EXPECT_FALSE(IsValueGiven(sr.RRstream(kRRstreamMeanHTC, kIdle)));
    EXPECT_FALSE(IsValueGiven(sr.RRstream(kRRstreamPressureDrop, kIdle)));
    EXPECT_FALSE(IsValueGiven(sr.StreamLossTables.HeaderNozzleResults(kNozzleResultLoss, kInletNozzleEnd, kIdle)));
    EXPECT_FALSE(IsValueGiven(sr.ResultPointTable(kResultPointFirstStreamTemperature + kIdle - 1, 1)));
    EXPECT_EQ(arrayModel.IgeomStr(kIgeomStrLayers, kIdle), 0);
    EXPECT_EQ(arrayModel.Idistrib(kIdistribStream, kInletEndOfSet, kIdle), 0);
}

TEST_F(DesignRecords, PressureChangesHandedToTheFlowResults) {
    Run();
    const SimulationResults& sr = simulationResults();
    // Stream 1 counts the gravity of its ends (100 + 200 Pa), stream 2 does not.
    EXPECT_DOUBLE_EQ(passedG(kHot), 300.0);
    EXPECT_DOUBLE_EQ(passedX(kHot), -6000.0 - 300.0);
    EXPECT_DOUBLE_EQ(passedX(kCold), -6000.0);
    EXPECT_DOUBLE_EQ(sr.RRstream(kRRstreamPressureDrop, kHot), 6300.0);
    EXPECT_DOUBLE_EQ(sr.RRstream(kRRstreamPercentAllowedDP, kHot), 31.5);
    // Dynamic heads of steps 1 (entry) and 4 (exit); 5 and 8 from end B, negated.
    EXPECT_DOUBLE_EQ(passedDynamic(kHot), 10.0 - 40.0);
    EXPECT_DOUBLE_EQ(passedDynamic(kCold), -(50.0 - 80.0));
}

// ---- Distributor records.

struct CodeCase {
    const char* label;
    Int code;
    Int type, location;
    Real opening;  // NotGivenReal: no header and no opening
};
// The case's end 1 has length A 0.4 m and port width B 0.25 m; the
// effective width is 0.98 m.
const CodeCase kCodeCases[] = {
    {"code_0_no_distributor", 0, 8, 5, NotGivenReal},
    {"code_8_no_header", 8, 8, 0, NotGivenReal},  // location left as cleared
    {"code_12_both_sides", 12, 2, 4, 0.25},
    {"code_minus_2_side_B", -2, 2, 2, 0.25},
    {"code_3_central", 3, 3, 3, 0.25},
    {"code_1_whole_width", 1, 1, 3, 0.98},
    {"code_4_side_A_length_A", 4, 4, 1, 0.4},
};

class DistributorCodes : public DesignRecords, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(DistributorCodes, TypeLocationAndOpening) {
    const CodeCase& c = GetParam();
    DesignCase& dc = designCaseStore.Cases(kCase);
    dc.DistributorTypeCodes(kHot, 1) = c.code;
    dc.DistributorLength(kHot, 1) = 0.4;
    dc.DistributorPortWidth(kHot, 1) = 0.25;
    FillDesignExchangerValues(dc);
    EXPECT_EQ(FillDesignDistributorRecords(dc, kHot), 2);
    const ArrayModel& am = arrayModel;
    EXPECT_EQ(am.Idistrib(kIdistribType, kInletEndOfSet, kHot), c.type);
    EXPECT_EQ(am.Idistrib(kIdistribHeaderLocation, kInletEndOfSet, kHot), c.location);
    if (IsValueGiven(c.opening)) {
        EXPECT_DOUBLE_EQ(am.Distrib(kDistribOpening, kInletEndOfSet, kHot), c.opening);
        EXPECT_DOUBLE_EQ(am.Distrib(kDistribHeaderDiameter, kInletEndOfSet, kHot), c.opening + 0.03);
    } else {
        EXPECT_FALSE(IsValueGiven(am.Distrib(kDistribOpening, kInletEndOfSet, kHot)));
        EXPECT_FALSE(IsValueGiven(am.Distrib(kDistribHeaderDiameter, kInletEndOfSet, kHot)));
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, DistributorCodes, ::testing::ValuesIn(kCodeCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(DesignRecords, RedistributedStreamGetsFourRecordsAndSplitLayerCounts) {
    DesignCase& dc = designCaseStore.Cases(kCase);
    dc.RedistributedLayers(kHot) = 4.0;
    dc.RedistributionCode(kHot) = 1;  // in the partner's layers before its point
    dc.RedistributionPoint(kHot) = 3;
    Run();
    const ArrayModel& am = arrayModel;
    EXPECT_EQ(am.Idistrib(kIdistribStream, kIntermediateEnd, kHot), kHot);
    EXPECT_EQ(am.Idistrib(kIdistribType, kRedistributorEnd, kHot), 2);
    EXPECT_EQ(am.Idistrib(kIdistribType, kIntermediateEnd, kHot), 4);
    EXPECT_EQ(am.Idistrib(kIdistribStream, kIntermediateEnd, kCold), 0) << "stream 2 has two records";
    EXPECT_EQ(am.IgeomStr(kIgeomStrLayers, kHot), 14);
    EXPECT_EQ(am.IgeomStr(kIgeomStrRedistributed, kHot), 4);
    // From end A and in the partner's layers up to the point: all 14 at the
    // inlet, 10 at the outlet.
    EXPECT_EQ(am.IgeomStr(kIgeomStrInletLayers, kHot), 14);
    EXPECT_EQ(am.IgeomStr(kIgeomStrOutletLayers, kHot), 10);
    // Stacked heights with the distributor fin's 9 mm.
    EXPECT_DOUBLE_EQ(am.Distrib(kDistribStackedHeight, kInletEndOfSet, kHot), 0.009 * 14.0);
    EXPECT_DOUBLE_EQ(am.Distrib(kDistribStackedHeight, kRedistributorEnd, kHot), 0.009 * 10.0);
    EXPECT_DOUBLE_EQ(am.Distrib(kDistribStackedHeight, kIntermediateEnd, kHot), 0.009 * 4.0);
    // The layer width term grows by the partner's layers before point 3 only:
    // the conductance of interval 2-3 uses 14 layers, of 3-4 10 layers.
    const SimulationResults& sr = simulationResults();
    EXPECT_DOUBLE_EQ(sr.StreamPointResults(kStreamPointConductance, 3, kHot), 2500.0 * LayerWidthTerm(14.0));
    EXPECT_DOUBLE_EQ(sr.StreamPointResults(kStreamPointConductance, 4, kHot), 2500.0 * LayerWidthTerm(10.0));
}

TEST_F(DesignRecords, NozzlesPerUnitDivideByAtLeastOneUnit) {
    struct Case {
        const char* label;
        Real parallel;
        Int perUnit, nozzles, expected;
    };
    const Case cases[] = {
        {"four exchangers, two per unit", 4.0, 2, 6, 3},
        {"more per unit than in parallel", 2.0, 4, 6, 6},
        {"no count per unit", 2.0, 0, 6, 3},
    };
    DesignCase& dc = designCaseStore.Cases(kCase);
    for (const Case& c : cases) {
        dc.ParallelCount = c.parallel;
        dc.NozzleCount(kHot, 1) = c.nozzles;
        arrayModel.IgeomPF(kIgeomPFExchangersPerUnit) = c.perUnit;
        FillDesignDistributorRecords(dc, kHot);
        EXPECT_EQ(arrayModel.Idistrib(kIdistribNozzlesPerUnit, kInletEndOfSet, kHot), c.expected) << c.label;
    }
}

TEST_F(DesignRecords, PadFinsAndFlowAreasOfTheDistributorRecords) {
    arrayModel.FinCodeTable(kFinCodeNumber, 2) = 77;
    arrayModel.FinCodeTable(kFinCodeType, 2) = 3;
    DesignCase& dc = designCaseStore.Cases(kCase);
    for (Int region = 1; region <= 6; ++region) dc.CaseDistributorFlowAreas(kHot, region) = 0.1 * region;
    dc.DistributorTypeCodes(kCold, 2) = 8;
    Run();
    const ArrayModel& am = arrayModel;
    // Stream 1: both ends take the distributor fin (slot 2) for pads 1 and 2.
    for (const Int e : {kInletEndOfSet, kOutletEndOfSet}) {
        EXPECT_EQ(am.Idistrib(kIdistribPad1Fin, e, kHot), 77);
        EXPECT_EQ(am.Idistrib(kIdistribPad2Fin, e, kHot), 77);
        EXPECT_EQ(am.Idistrib(kIdistribPad1Slot, e, kHot), 2);
        EXPECT_EQ(am.Idistrib(kIdistribPadFinType, e, kHot), 3);
        EXPECT_DOUBLE_EQ(am.Distrib(kDistribPadFinHeight, e, kHot), 0.009);
    }
    // Stream 2's outlet has no distributor of its own: no pad settings at all.
    EXPECT_EQ(am.Idistrib(kIdistribPad1Fin, kInletEndOfSet, kCold), 0);
    EXPECT_EQ(am.Idistrib(kIdistribPadFinType, kInletEndOfSet, kCold), 0);
    // Flow areas per exchanger: the inlet's regions 1 to 3, the outlet's 6 to 4.
    EXPECT_DOUBLE_EQ(am.Distrib(kDistribPad1FlowArea, kInletEndOfSet, kHot), 0.1 / 2.0);
    EXPECT_DOUBLE_EQ(am.Distrib(kDistribMainFinFlowArea, kInletEndOfSet, kHot), 0.3 / 2.0);
    EXPECT_DOUBLE_EQ(am.Distrib(kDistribPad1FlowArea, kOutletEndOfSet, kHot), 0.6 / 2.0);
    EXPECT_DOUBLE_EQ(am.Distrib(kDistribMainFinFlowArea, kOutletEndOfSet, kHot), 0.4 / 2.0);
}

// ---- Header and nozzle results.

TEST_F(DesignRecords, EndNozzleResultsAndLossSummaries) {
    DesignCase& dc = designCaseStore.Cases(kCase);
    // The case had one 77.92 mm nozzle at the inlet, where the sizing found
    // 2.097 m/s for 10 kg/s: a density of 1000 kg/m3. The working geometry
    // has two such nozzles there and none at the outlet.
    dc.NozzleDiameter(kHot, 1) = 0.07792;
    dc.NozzleCount(kHot, 1) = 1;
    distributorGeometry.NozzleDiameter(kHot, 1) = 0.07792;
    distributorGeometry.NozzleCount(kHot, 1) = 2;
    distributorGeometry.NozzleDiameter(kHot, 2) = 0.07792;
    distributorGeometry.NozzleCount(kHot, 2) = 0;
    dc.DistributorTypeCodes(kCold, 2) = 8;
    HeaderNozzleLossTable::EndItems& t = headerNozzleLossTable.Saved(kCase);
    for (const Int s : {kHot, kCold})
        for (const Int e : {1, 2}) {
            t(s, e, kLossNozzlePressureChange) = -500.0;
            t(s, e, kLossNozzleVelocityHeadChange) = 300.0;
            t(s, e, kLossNozzleVelocity) = 2.0970;
            t(s, e, kLossGravityPath1) = 10.0;
            t(s, e, kLossGravityPath2) = 30.0;
            t(s, e, kLossTotalPath1) = -800.0;
            t(s, e, kLossTotalPath2) = -600.0;
            t(s, e, kLossAcceleration) = 50.0;
        }
    Run();
    const StreamLossTableSet& lt = simulationResults().StreamLossTables;
    EXPECT_DOUBLE_EQ(lt.HeaderNozzleResults(kNozzleResultLoss, kInletNozzleEnd, kHot), -500.0);
    EXPECT_DOUBLE_EQ(lt.HeaderNozzleResults(kNozzleResultVelocityHead, kInletNozzleEnd, kHot), 300.0);
    EXPECT_NEAR(lt.HeaderNozzleResults(kNozzleResultDensity, kInletNozzleEnd, kHot), 1000.0, 0.1);
    EXPECT_NEAR(lt.HeaderNozzleResults(kNozzleResultVelocity, kInletNozzleEnd, kHot), 2.0970 / 2.0, 1e-9);
    EXPECT_DOUBLE_EQ(lt.HeaderNozzleResults(kNozzleResultVelocity, kOutletNozzleEnd, kHot), 0.0) << "no nozzles";
    // Summaries: mean total (-800 - 600) / 2, mean gravity 20, friction the rest.
    EXPECT_DOUBLE_EQ(lt.SectorLossMeans(kLossMeanTotal, kInletNozzleEnd, kHot), -700.0);
    EXPECT_DOUBLE_EQ(lt.SectorLossMeans(kLossMeanGravity, kInletNozzleEnd, kHot), 20.0);
    EXPECT_DOUBLE_EQ(lt.SectorLossMeans(kLossMeanFriction, kInletNozzleEnd, kHot), -700.0 - 20.0 - 50.0);
    EXPECT_DOUBLE_EQ(lt.SectorLossMeans(kLossTotalPath1, kInletNozzleEnd, kHot), -800.0);
    // An end without a distributor of its own has no summaries.
    EXPECT_FALSE(IsValueGiven(lt.SectorLossMeans(kLossMeanTotal, kOutletNozzleEnd, kCold)));
    EXPECT_FALSE(IsValueGiven(lt.SectorLossMeans(kLossMeanFriction, kOutletNozzleEnd, kCold)));
    EXPECT_DOUBLE_EQ(lt.SectorLossMeans(kLossMeanTotal, kInletNozzleEnd, kCold), -700.0);
}

}  // namespace
}  // namespace pf
