/*
 * Checks ExchangeSideStreamData, which moves data between the stream rows of the global
 * arrayModel, a SideRecord and the global simulation results, in a direction chosen by its mode.
 * The fixture fills the rows of one condensing and one heated stream, and each test then either
 * loads a side from them, writes a side back, or stores a hand-made solved side as results. The
 * flow argument is an output that the load and write-back tests check as well. Because the model
 * and the results are global, the tests set up the rows they depend on before the call. The last
 * test needs no model: it compares the result word numbers with the key table through which the
 * host reads them.
 */
#include "simulation/network/ExchangeSideStreamData.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

#include "interface/ResultKeys.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/simulation/RRstreamWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "support/PhysicalConstants.hpp"
#include "tests/simulation/network/NetworkStreamFixtures.hpp"

namespace pf {
namespace {

using namespace fixtures;

// Stream numbers: they index the columns of Astream and RRstream, the last index of ApThx and
// RRpThx, and are what a side carries in Istream.
constexpr Int kWater = kWaterOneLevel;
constexpr Int kLiquid = kConstantCpLiquid;

// Rebuilds both streams before each test, so a test may overwrite rows freely. The water's heat
// load is not set here; a test that needs consistent water rows has to add it.
class ExchangeSideStreamDataTest : public ::testing::Test {
protected:
    // The rows are written after the clearing and the fixture build, so neither step can overwrite
    // them.
    void SetUp() override {
        ClearArrayModel();
        BuildNetworkStreamFixtures();
        ArrayModel& am = arrayModel;
        // Water condensing at 1 atm from saturated vapour to saturated liquid.
        am.Astream(kAstreamMassFlow, kWater) = 2.0;
        am.Astream(kAstreamAllowedPressureLoss, kWater) = 15000.0;
        // Loads are signed: negative for a stream that gives off heat, positive for one that takes
        // it up, as with the liquid below.
        am.Astream(kAstreamMaximumLoad, kWater) = -5.0e6;
        // Both ends have the same pressure and temperature, so only enthalpy and quality tell
        // vapour from liquid.
        End(kWater, kInletEnd, kStandardAtmosphere_Pa, kWaterSaturation_K, kWaterVapourEnthalpy, 1.0);
        End(kWater, kOutletEnd, kStandardAtmosphere_Pa, kWaterSaturation_K, kWaterLiquidEnthalpy, 0.0);
        // The constant-cp liquid heated from 300 K to 340 K, h = 4000 (T - 273.15).
        am.Astream(kAstreamMassFlow, kLiquid) = 1.5;
        // 240000 W, equal to the flow times the enthalpy difference of the two ends below. The
        // round-trip test relies on this agreement, since it expects the row to survive a load and
        // a write-back.
        am.Astream(kAstreamHeatLoad, kLiquid) = 1.5 * 4000.0 * 40.0;
        am.Astream(kAstreamAllowedPressureLoss, kLiquid) = 20000.0;
        am.Astream(kAstreamMaximumLoad, kLiquid) = 3.0e5;
        End(kLiquid, kInletEnd, 1.0e5, 300.0, 4000.0 * (300.0 - 273.15), 0.0);
        End(kLiquid, kOutletEnd, 1.0e5, 340.0, 4000.0 * (340.0 - 273.15), 0.0);
    }
    void TearDown() override { ClearNetworkStreamFixtures(); }
    static void End(Int s, Int end, Real p, Real T, Real h, Real x) {
        arrayModel.ApThx(kEndPressure, end, s) = p;
        arrayModel.ApThx(kEndTemperature, end, s) = T;
        arrayModel.ApThx(kEndEnthalpy, end, s) = h;
        arrayModel.ApThx(kEndQuality, end, s) = x;
    }
    // The smallest side that can be loaded here: its stream number and a pressure floor. Half an
    // atmosphere is about 50663 Pa, well below the 1.0e5 Pa and 1 atm of the two streams, so the
    // floor does not interfere.
    static SideRecord SideOf(Int s) {
        SideRecord side;
        side.Iside = side.Istream = s;
        side.MinPressure = 0.5 * kStandardAtmosphere_Pa;
        return side;
    }
};

// Loading: the inlet flow and, without a drawn-off fraction, the same outlet
// flow; with 10 % drawn off the outlet carries 90 %. The heat load is the
// outlet flow times the enthalpy change, here the latent heat of water at
// 1 atm from IAPWS-IF97: -1.8 kg/s x (2675531.466 - 418990.718) J/kg.
TEST_F(ExchangeSideStreamDataTest, LoadingGivesTheStatesAndTheOutletFlowsHeatLoad) {
    const struct {
        const char* label;
        Real drawnOff;
        Real outletFlow;
        Real heatLoad;
    } cases[] = {{"nothing drawn off", NotGivenReal, 2.0, -4513081.496},  // -2 kg/s x 2256540.748 J/kg
                 {"10 % drawn off", 0.1, 1.8, -4061773.3464}};
    for (const auto& c : cases) {
        // Written in each pass, the not-given case included, so no fraction carries over from
        // another case.
        arrayModel.Astream(kAstreamDrawnOff, kWater) = c.drawnOff;
        SideRecord side = SideOf(kWater);
        Real flow = 0.0;
        ExchangeSideStreamData(kLoadSideFromStream, side, flow);
        EXPECT_EQ(side.InletState.MassFlow, 2.0) << c.label;
        EXPECT_DOUBLE_EQ(side.OutletState.MassFlow, c.outletFlow) << c.label;
        // The flow handed back by loading is the outlet flow, 1.8 kg/s with 10 % drawn off, not
        // the 2.0 kg/s of the inlet.
        EXPECT_DOUBLE_EQ(flow, c.outletFlow) << c.label;
        EXPECT_NEAR(side.HeatLoad, c.heatLoad, 1.0e-3) << c.label;
        EXPECT_EQ(side.InletState.RegionCode, kRegionSaturatedVapour) << c.label;
        EXPECT_EQ(side.OutletState.RegionCode, kRegionSaturatedLiquid) << c.label;
        EXPECT_NEAR(side.OutletState.Temperature, kWaterSaturation_K, 1.0e-3) << c.label;
        // End writes no density, so these two checks cover a value that loading has to obtain by
        // itself.
        EXPECT_NEAR(side.InletState.Density, kWaterVapourDensity, 1.0e-9) << c.label;
        EXPECT_NEAR(side.OutletState.Density, kWaterLiquidDensity, 1.0e-9) << c.label;
        EXPECT_EQ(side.DpMax, 15000.0) << c.label;
        EXPECT_EQ(side.MaxLoad, -5.0e6) << c.label;
        EXPECT_EQ(side.MaxLoadEstimate, -5.0e6) << c.label;
    }
}

//! True when the stream rows of s agree within a relative 1e-12.
::testing::AssertionResult SameRows(const ArrayModel& a, const ArrayModel& b, Int s) {
    // The bound scales with the larger magnitude: 1.0e5 Pa may differ by 1e-7 Pa. Two zeros agree
    // only because the comparison is <= and not <, while 0 against any tiny nonzero value fails.
    const auto close = [](Real x, Real y) { return std::abs(x - y) <= 1.0e-12 * std::max(std::abs(x), std::abs(y)); };
    // Runs over the full extent of Astream, so a write-back that disturbs a word it has no
    // business with is caught too.
    for (Int w = 1; w <= decltype(a.Astream)::Extent1; ++w)
        if (!close(a.Astream(w, s), b.Astream(w, s)))
            return ::testing::AssertionFailure()
                   << "Astream word " << w << ": " << a.Astream(w, s) << " against " << b.Astream(w, s);
    for (Int end : {kInletEnd, kOutletEnd})
        for (Int q = 1; q <= kEndQuantities; ++q)
            if (!close(a.ApThx(q, end, s), b.ApThx(q, end, s)))
                return ::testing::AssertionFailure() << "ApThx " << q << " of end " << end << ": " << a.ApThx(q, end, s)
                                                     << " against " << b.ApThx(q, end, s);
    return ::testing::AssertionSuccess();
}

// Loading, writing back and loading again leaves consistent stream rows as
// they were and gives the same side.
TEST_F(ExchangeSideStreamDataTest, LoadWriteBackLoadRoundTripsTheStreamRows) {
    arrayModel.Astream(kAstreamDrawnOff, kWater) = 0.1;
    // The load of the 1.8 kg/s outlet flow. It must match what loading computes, because the
    // write-back puts the side's load into this word; a relative 1e-12 leaves only about 4e-6 W of
    // room, hence all the digits.
    arrayModel.Astream(kAstreamHeatLoad, kWater) = -4061773.3464;
    for (Int s : {kWater, kLiquid}) {
        // A copy of the whole model, kept on the heap rather than the stack. It has to be taken
        // before the first call, as the write-back changes the global model in place.
        const auto before = std::make_unique<ArrayModel>(arrayModel);
        SideRecord side = SideOf(s);
        Real flow = 0.0;
        ExchangeSideStreamData(kLoadSideFromStream, side, flow);
        const SideRecord loaded = side;
        ExchangeSideStreamData(kRestoreStreamFromSide, side, flow);
        // After a write-back the flow is the stream's inlet flow: for the water 2.0 kg/s, where
        // the load before it gave 1.8 kg/s.
        EXPECT_EQ(flow, arrayModel.Astream(kAstreamMassFlow, s));
        EXPECT_TRUE(SameRows(arrayModel, *before, s)) << "stream " << s;
        ExchangeSideStreamData(kLoadSideFromStream, side, flow);
        // Compared exactly, which is stricter than the tolerance allowed for the rows.
        EXPECT_EQ(side.InletState, loaded.InletState) << "stream " << s;
        EXPECT_EQ(side.OutletState, loaded.OutletState) << "stream " << s;
        EXPECT_EQ(side.HeatLoad, loaded.HeatLoad) << "stream " << s;
    }
}

// Writing back takes the side's final values, whatever the rows held.
TEST_F(ExchangeSideStreamDataTest, WritingBackPutsTheSideIntoTheStreamRows) {
    SideRecord side = SideOf(kLiquid);
    // The members are region code, mass flow, pressure, temperature, enthalpy and quality. The
    // enthalpies follow the liquid's law, 4000 x (310 - 273.15) = 147400 J/kg, and the load below
    // is 1.25 kg/s x 80000 J/kg = 1.0e5 W. The values checked below differ from those of SetUp, so
    // a row left unwritten cannot pass.
    side.InletState = {kRegionSubcooledLiquid, 1.25, 2.0e5, 310.0, 147400.0, 0.0};
    side.OutletState = {kRegionSubcooledLiquid, 1.25, 1.9e5, 330.0, 227400.0, 0.0};
    side.HeatLoad = 1.0e5;
    side.DpMax = 9000.0;
    side.MaxLoad = 2.5e5;
    Real flow = 0.0;
    ExchangeSideStreamData(kRestoreStreamFromSide, side, flow);
    const ArrayModel& am = arrayModel;
    EXPECT_EQ(flow, 1.25);
    EXPECT_EQ(am.Astream(kAstreamMassFlow, kLiquid), 1.25);
    EXPECT_EQ(am.Astream(kAstreamHeatLoad, kLiquid), 1.0e5);
    EXPECT_EQ(am.Astream(kAstreamAllowedPressureLoss, kLiquid), 9000.0);
    EXPECT_EQ(am.Astream(kAstreamMaximumLoad, kLiquid), 2.5e5);
    EXPECT_EQ(am.ApThx(kEndPressure, kInletEnd, kLiquid), 2.0e5);
    EXPECT_EQ(am.ApThx(kEndTemperature, kOutletEnd, kLiquid), 330.0);
    EXPECT_EQ(am.ApThx(kEndEnthalpy, kOutletEnd, kLiquid), 227400.0);

    // Any other mode leaves side and rows alone.
    const auto before = std::make_unique<ArrayModel>(arrayModel);
    const SideRecord kept = side;
    for (Int mode : {0, 4}) ExchangeSideStreamData(mode, side, flow);
    EXPECT_TRUE(SameRows(arrayModel, *before, kLiquid));
    EXPECT_EQ(side.InletState, kept.InletState);
    EXPECT_EQ(side.HeatLoad, kept.HeatLoad);
}

//! A side after a solve: 2 kg/s in, a hot side's load, the pressure-change
//! parts [Pa] and a pressure-drop scale of 2.
SideRecord SolvedSide() {
    SideRecord side;
    side.Istream = kWater;
    side.InletState = {kRegionSaturatedVapour, 2.0, 101325.0, 373.1243, 2675531.466, 1.0};
    // The ends lie 2325 Pa apart, while the reported parts sum to 2000 Pa. A test that compares
    // the two has to set the outlet pressure itself.
    side.OutletState = {kRegionSaturatedLiquid, 2.0, 99000.0, 372.5, 418000.0, 0.0};
    // Not the flow times the enthalpy change of the states above, which would be about -4.5e6 W:
    // storing results reports this load as it stands.
    side.HeatLoad = -3.0e5;
    side.DpMax = 2.0e4;
    side.AreaRatio = 1.2;
    side.ConvergenceQ = 0.003;
    side.MaxVarianceQ = 0.004;
    side.ConvergenceP = 0.005;
    side.SideDpParts(1) = -1500.0;  // friction
    side.SideDpParts(2) = -300.0;   // gravity
    side.SideDpParts(3) = -200.0;   // carried
    side.SideDpParts(4) = -50.0;    // acceleration: not in the reported sum
    side.PressureDropScale = 2.0;
    return side;
}

// The results of a side, each in its result word.
TEST_F(ExchangeSideStreamDataTest, StoringResultsFillsTheStreamResultRows) {
    ArrayModel& am = arrayModel;
    // These three words are read from the stream's rows, not from the side, so they are set apart
    // from SolvedSide.
    am.Astream(kAstreamFoulingResistance, kWater) = 1.0e-4;
    am.Astream(kAstreamMaximumLoad, kWater) = -4.0e5;
    am.Astream(kAstreamCompletedLoad, kWater) = -2.5e5;
    SideRecord side = SolvedSide();
    Real flow = 0.0;
    ExchangeSideStreamData(kStoreSideResults, side, flow);

    const SimulationResults& r = simulationResults();
    // The fraction of the maximum load is -3e5 / -4e5 = 0.75. The convergence and variance figures
    // are fractions in the side and percentages in the results, 0.003 becoming 0.3. The pressure
    // drop counts friction alone, the total drop adds gravity and the carried part, and the
    // pressure change is the total with its sign reversed.
    const struct {
        Int word;
        Real value;
    } expected[] = {
        {kRRstreamFlowRate, 2.0},           {kRRstreamHeatLoad, -3.0e5},          {kRRstreamMaxPressureLoss, 2.0e4},
        {kRRstreamAreaRatio, 1.2},          {kRRstreamFoulingResistance, 1.0e-4}, {kRRstreamMaxHeatLoad, -4.0e5},
        {kRRstreamFractionMaxLoad, 0.75},   {kRRstreamConvergenceQ, 0.3},         {kRRstreamMaxVarianceQ, 0.4},
        {kRRstreamConvergenceP, 0.5},       {kRRstreamTotalPressureDrop, 1000.0},  // (1500 + 300 + 200) / 2
        {kRRstreamPercentSpecLoad, 120.0},                                         // 100 x -3e5 / -2.5e5
        {kRRstreamPressureDrop, 750.0},                                            // 1500 / 2
        {kRRstreamPercentAllowedDP, 3.75},                                         // 100 x 750 / 2e4
        {kRRstreamPressureChange, -1000.0}, {kRRstreamPressureDropFactor, 0.5},
    };
    for (const auto& e : expected) EXPECT_DOUBLE_EQ(r.RRstream(e.word, kWater), e.value) << "word " << e.word;
    EXPECT_EQ(r.RRpThx(kEndPressure, kInletEnd, kWater), 101325.0);
    EXPECT_EQ(r.RRpThx(kEndQuality, kInletEnd, kWater), 1.0);
    EXPECT_EQ(r.RRpThx(kEndTemperature, kOutletEnd, kWater), 372.5);
    EXPECT_EQ(r.RRpThx(kEndEnthalpy, kOutletEnd, kWater), 418000.0);
}

// A side whose drops the solver scaled down to keep it above its pressure
// floor reports the drops it was solved with, which its outlet pressure
// shows; a scale above 1, or one that meets a target drop, is divided out.
TEST_F(ExchangeSideStreamDataTest, DropsHeldAtTheFloorAgreeWithTheOutletPressure) {
    const struct {
        const char* label;
        Real scale;
        Int pressureCode;
        bool held;
    } cases[] = {{"held", 0.25, kPressureFloor, true},
                 {"held without a code", 0.25, 0, true},
                 {"target drop", 0.25, kPressureTargetDrop, false},
                 {"scaled up", 2.0, 0, false},
                 {"unscaled", 1.0, 0, false}};
    for (const auto& c : cases) {
        SideRecord side = SolvedSide();
        side.PressureDropScale = c.scale;
        side.KsimulP = c.pressureCode;
        // The solved parts: 2000 Pa from 101325 Pa.
        side.OutletState.Pressure = side.InletState.Pressure - 2000.0;
        EXPECT_EQ(DropsHeldAtTheFloor(side), c.held) << c.label;
        Real flow = 0.0;
        ExchangeSideStreamData(kStoreSideResults, side, flow);
        const SimulationResults& r = simulationResults();
        // The expected multiplier of the solved parts. A held side reports its 2000 Pa as solved;
        // a target drop with scale 0.25 reports 2000 x 4 = 8000 Pa, and a scale of 2 reports 1000
        // Pa.
        const Real g = c.held ? 1.0 : 1.0 / c.scale;
        EXPECT_DOUBLE_EQ(r.RRstream(kRRstreamTotalPressureDrop, kWater), 2000.0 * g) << c.label;
        EXPECT_DOUBLE_EQ(r.RRstream(kRRstreamPressureDrop, kWater), 1500.0 * g) << c.label;
        EXPECT_DOUBLE_EQ(r.RRstream(kRRstreamPercentAllowedDP, kWater), 100.0 * 1500.0 * g / 2.0e4) << c.label;
        // The factor word is 1 / scale in every case, held or not, so a held side shows 4 here
        // although its drops were not multiplied by it.
        EXPECT_DOUBLE_EQ(r.RRstream(kRRstreamPressureDropFactor, kWater), 1.0 / c.scale) << c.label;
        if (c.held)
            EXPECT_DOUBLE_EQ(r.RRpThx(kEndPressure, kInletEnd, kWater) - r.RRpThx(kEndPressure, kOutletEnd, kWater),
                             r.RRstream(kRRstreamTotalPressureDrop, kWater))
                << c.label;
    }
}

// A percentage of a specified load or an allowed drop that is 0 or not given
// stays not given; a maximum load not given counts as 0.1 W.
TEST_F(ExchangeSideStreamDataTest, PercentagesOfNothingStayNotGiven) {
    // SolvedSide supplies the numerators: 100 x -3e5 / -6e5 = 50 % of the load, and 100 x (1500 /
    // 2) / 3000 = 25 % of the allowed drop. Each percentage depends on its own divisor only, so
    // one can be missing while the other is reported.
    const struct {
        const char* label;
        Real specifiedLoad;
        Real allowedDrop;
        Real percentLoad;
        Real percentDrop;
    } cases[] = {
        {"both given", -6.0e5, 3.0e3, 50.0, 25.0},
        {"specified load 0", 0.0, 3.0e3, NotGivenReal, 25.0},
        {"specified load not given", NotGivenReal, 3.0e3, NotGivenReal, 25.0},
        {"allowed drop 0", -6.0e5, 0.0, 50.0, NotGivenReal},
        {"allowed drop not given", -6.0e5, NotGivenReal, 50.0, NotGivenReal},
    };
    for (const auto& c : cases) {
        // Also wipes the maximum load set by SetUp, which is what brings in the 0.1 W checked at
        // the end of the loop.
        ClearArrayModel();
        arrayModel.Astream(kAstreamCompletedLoad, kWater) = c.specifiedLoad;
        SideRecord side = SolvedSide();
        side.DpMax = c.allowedDrop;
        Real flow = 0.0;
        ExchangeSideStreamData(kStoreSideResults, side, flow);
        const SimulationResults& r = simulationResults();
        EXPECT_DOUBLE_EQ(r.RRstream(kRRstreamPercentSpecLoad, kWater), c.percentLoad) << c.label;
        EXPECT_DOUBLE_EQ(r.RRstream(kRRstreamPercentAllowedDP, kWater), c.percentDrop) << c.label;
        // 3.0e6, and positive although the side's load is negative.
        EXPECT_DOUBLE_EQ(r.RRstream(kRRstreamFractionMaxLoad, kWater), 3.0e5 / 0.1) << c.label;
    }
}

// Each result word is the one its host key reads.
TEST(StreamResultWords, AreTheWordsTheirHostKeysRead) {
    // A plain test without the fixture, since it reads only constants and the key table.
    const struct {
        std::string_view key;
        Int word;
    } words[] = {
        {"Strm_FlowRate", kRRstreamFlowRate},
        {"Strm_HeatLoad", kRRstreamHeatLoad},
        {"Strm_MaxPressureLoss", kRRstreamMaxPressureLoss},
        {"Strm_AreaRatio", kRRstreamAreaRatio},
        {"Strm_FoulingResistance", kRRstreamFoulingResistance},
        {"Strm_DeltaTmin", kRRstreamDeltaTmin},
        {"Strm_MaxHeatLoad", kRRstreamMaxHeatLoad},
        {"Strm_FractionMaxLoad", kRRstreamFractionMaxLoad},
        {"Strm_ConvergenceQ", kRRstreamConvergenceQ},
        {"Strm_MaxVarianceQ", kRRstreamMaxVarianceQ},
        {"Strm_ConvergenceP", kRRstreamConvergenceP},
        {"Strm_TotalPressureDrop", kRRstreamTotalPressureDrop},
        {"Strm_PercentSpecLoad", kRRstreamPercentSpecLoad},
        {"Strm_PressureDrop", kRRstreamPressureDrop},
        {"Strm_PercentAllowedDP", kRRstreamPercentAllowedDP},
        {"Strm_PressureChange", kRRstreamPressureChange},
    };
    for (const auto& w : words) {
        const auto row = std::find_if(ResultArrayKeys.begin(), ResultArrayKeys.end(),
                                      [&](const ResultKeyRow& r) { return w.key == r.key; });
        // Has to stop the test, not just record a failure: the next lines dereference row, which
        // is not allowed for the end iterator.
        ASSERT_NE(row, ResultArrayKeys.end()) << w.key;
        // The word number means something only within its store, so both are checked.
        EXPECT_EQ(row->store, ResultStore::RRstream) << w.key;
        EXPECT_EQ(row->item, w.word) << w.key;
    }
}

}  // namespace
}  // namespace pf
