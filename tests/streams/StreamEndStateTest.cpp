/*
 * Checks the two routines that settle a stream's end states: ReconcileStreamEndState, which turns
 * the given temperature, enthalpy and quality of one end into a single consistent state, and
 * CompleteStreamFlowLoadAndEnds, which finds flow, load and both ends from one another. Two tables
 * hold the inputs with the expected results, and a loop runs each row first with messages on and
 * then with messages off, so that the flag may change the log but not the numbers. Two further
 * tests read the parameters stored with single messages. The fixture rebuilds the streams for each
 * test, and the loops clear the shared message log before each call because the logged findings
 * are compared as a whole.
 */
#include "streams/StreamEndState.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/ResetStore.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "tests/streams/EndConditionFixtures.hpp"

namespace pf {
namespace {

using namespace fixtures;

// Water at 1 atm (IAPWS-IF97, as the fixture's level): saturation
// temperature [K], saturated liquid and vapour enthalpies [J/kg].
constexpr Real kTs = kWater1atm.Ts_K;
constexpr Real kHf = kWater1atm.hf;
constexpr Real kHg = kWater1atm.hg;
constexpr Real kAtm = kWater1atm.p_Pa;
// Stands both for an input left out of a case and for a result that must remain unset.
constexpr Real kNone = NotGivenReal;

//! Stream numbers of the fluids in these tests.
constexpr Int kCold = 1;  //!< constant cp 4000 J/(kg K)
// Evaporates at the single temperature kTs, so at that temperature a quality, an enthalpy or a
// chosen side is needed to fix the state.
constexpr Int kWater = 2;
// Its temperature changes along the phase change, so a temperature inside the two-phase region
// fixes the quality too: 265 K belongs to 0.75.
constexpr Int kGlide = 3;

class StreamEndStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order here must match kCold, kWater and kGlide, which number the streams 1, 2 and 3.
        BuildStreams({Fluid::ColdCp, Fluid::Water, Fluid::Glide});
        ClearMessageLog(status);
    }
    // The property work arrays and the message log are not members of the fixture, so a new
    // fixture object would not reset them; they are emptied here to keep one test from affecting
    // the next.
    void TearDown() override {
        ResetStore(propertyWorkArrays());
        ClearMessageLog(status);
    }
    RunStatus status{};
};

//! An expected value: not given, or within a tolerance of `value`.
void ExpectValue(Real actual, Real expected, Real tolerance, const char* what) {
    // An unset value must equal the marker exactly, since being merely close to it would mean that
    // something had been computed.
    if (expected == kNone)
        EXPECT_EQ(actual, kNone) << what;
    else
        EXPECT_NEAR(actual, expected, tolerance) << what;
}

// ---------------------------------------------------------------------------
// One end from its enthalpy, its temperature or its quality.

struct ReconcileCase {
    const char* label;
    Int stream;
    // Tells how a state at the saturation temperature is resolved. For water at kTs with nothing
    // else given, the liquid side yields kHf and quality 0, the vapour side kHg and quality 1,
    // while kPureFluid leaves enthalpy and quality unset and logs 853.
    Int side;
    // With 1, a quality of 0 or 1 given alone is taken as the saturated state; with 0 that end
    // keeps only its quality and is reported as pending.
    Int accept;
    EndState given;
    Int status;
    Real T, h, x;  //!< expected; kNone: not given
    // Expected findings in the order they are logged; the comparison is of whole vectors, so a
    // swapped or repeated number fails.
    std::vector<Int> messages;
};

// With 4000 J/(kg K) this is 4000 * 26.85, so the enthalpy is zero at 273.15 K.
const Real kH300 = EnthalpyAt(kColdCp, 300.0);  // 107400 J/kg
// The binary at 265 K, its curve point of quality 0.75: h = hb + cpL (T - Tb) + 3e5 x.
constexpr Real kGlideH265 = 1.0e5 + 2500.0 * 15.0 + 3.0e5 * 0.75;

// Where temperature and quality disagree, the temperature error e in K is weighed against ten
// times the quality error dx. Water at kTs - 0.12 K is liquid, so dx is 0.5 and 0.12 < 5: the
// quality wins. At 3.12 K it still wins, but the shift exceeds 2 K and adds 861. For the glide, dx
// is 0.01 and some 0.4 K is more than 0.1, so the temperature wins and the quality becomes 0.75.
const std::vector<ReconcileCase> kReconcileCases{
    {"enthalpy given, temperature 0.05 K off: replaced silently",
     kCold,
     kMixtureGlide,
     0,
     End(kOneBar, 300.05, kH300),
     kEndCompleted,
     300.0,
     kH300,
     0.0,
     {}},
    {"enthalpy given, temperature 3 K off: 851 and 861",
     kCold,
     kMixtureGlide,
     0,
     End(kOneBar, 303.0, kH300),
     kEndOverruled,
     300.0,
     kH300,
     0.0,
     {851, 861}},
    {"enthalpy given, quality off: 852",
     kCold,
     kMixtureGlide,
     0,
     End(kOneBar, kNone, kH300, 0.5),
     kEndOverruled,
     300.0,
     kH300,
     0.0,
     {852}},
    {"temperature alone", kCold, kMixtureGlide, 0, End(kOneBar, 300.0), kEndCompleted, 300.0, kH300, 0.0, {}},
    {"quality 1 alone, boundary not accepted",
     kWater,
     kPureFluid,
     0,
     End(kAtm, kNone, kNone, 1.0),
     kEndBoundaryPending,
     kNone,
     kNone,
     1.0,
     {}},
    {"quality 1 alone, boundary accepted: saturated vapour",
     kWater,
     kPureFluid,
     1,
     End(kAtm, kNone, kNone, 1.0),
     kEndCompleted,
     kTs,
     kHg,
     1.0,
     {}},
    {"quality 0.00005 alone is a boundary quality",
     kWater,
     kMixtureGlide,
     0,
     End(kAtm, kNone, kNone, 5.0e-5),
     kEndBoundaryPending,
     kNone,
     kNone,
     5.0e-5,
     {}},
    {"quality 1 alone without saturation states: undetermined",
     kWater,
     kNoSaturationStates,
     0,
     End(kAtm, kNone, kNone, 1.0),
     kEndUndetermined,
     kNone,
     kNone,
     1.0,
     {}},
    {"quality 0.5 alone",
     kWater,
     kPureFluid,
     0,
     End(kAtm, kNone, kNone, 0.5),
     kEndCompleted,
     kTs,
     0.5 * (kHf + kHg),
     0.5,
     {}},
    {"saturation temperature, no side chosen: 853, h and x cleared",
     kWater,
     kPureFluid,
     0,
     End(kAtm, kTs),
     kEndUndetermined,
     kTs,
     kNone,
     kNone,
     {853}},
    {"saturation temperature, liquid side",
     kWater,
     kSaturationLiquidSide,
     0,
     End(kAtm, kTs),
     kEndOverruled,
     kTs,
     kHf,
     0.0,
     {}},
    {"saturation temperature, vapour side",
     kWater,
     kSaturationVapourSide,
     0,
     End(kAtm, kTs),
     kEndOverruled,
     kTs,
     kHg,
     1.0,
     {}},
    {"saturation temperature with a quality places the state",
     kWater,
     kPureFluid,
     0,
     End(kAtm, kTs, kNone, 0.3),
     kEndCompleted,
     kTs,
     kHf + 0.3 * (kHg - kHf),
     0.3,
     {}},
    // 0.12 K of temperature against 0.5 of quality: e < 10 dx.
    {"quality governs: 854",
     kWater,
     kMixtureGlide,
     0,
     End(kAtm, kTs - 0.12, kNone, 0.5),
     kEndOverruled,
     kTs,
     0.5 * (kHf + kHg),
     0.5,
     {854}},
    {"quality governs more than 2 K away: 854 and 861",
     kWater,
     kMixtureGlide,
     0,
     End(kAtm, kTs - 3.12, kNone, 0.5),
     kEndOverruled,
     kTs,
     0.5 * (kHf + kHg),
     0.5,
     {854, 861}},
    // Along the glide 0.01 of quality is some 0.4 K: e >= 10 dx.
    {"temperature governs: 855",
     kGlide,
     kMixtureGlide,
     0,
     End(kGlideLevel_Pa, 265.0, kNone, 0.76),
     kEndOverruled,
     265.0,
     kGlideH265,
     0.75,
     {855}},
    {"no saturation states: the temperature governs",
     kCold,
     kNoSaturationStates,
     0,
     End(kOneBar, 300.0, kNone, 0.5),
     kEndOverruled,
     300.0,
     kH300,
     0.0,
     {855}},
    {"quality within 0.0001 of the temperature's",
     kGlide,
     kMixtureGlide,
     0,
     End(kGlideLevel_Pa, 265.0, kNone, 0.75005),
     kEndCompleted,
     265.0,
     kGlideH265,
     0.75,
     {}},
    {"nothing but the pressure", kCold, kMixtureGlide, 1, End(kOneBar), kEndUndetermined, kNone, kNone, kNone, {}},
};

TEST_F(StreamEndStateTest, ReconcileOneEnd) {
    for (const Int flag : {kMessagesOn, kMessagesOff}) {
        for (const ReconcileCase& c : kReconcileCases) {
            SCOPED_TRACE(std::string(c.label) + (flag == kMessagesOn ? "" : " (messages off)"));
            ClearMessageLog(status);
            // The end is both input and output, so each pass works on a fresh copy of the case.
            EndState end = c.given;
            // A value no case expects, so a status that is never written fails the check.
            Int endStatus = -99;
            ReconcileStreamEndState(c.stream, c.side, c.accept, flag, end, endStatus, status);
            EXPECT_EQ(endStatus, c.status);
            // The pressure is the level at which the other values are reconciled and must come
            // back unchanged, hence the exact comparison.
            EXPECT_EQ(end(kEndPressure), c.given(kEndPressure));
            ExpectValue(end(kEndTemperature), c.T, 1e-6, "T");
            ExpectValue(end(kEndEnthalpy), c.h, 1e-3, "h");
            ExpectValue(end(kEndQuality), c.x, 1e-9, "x");
            EXPECT_EQ(LoggedFindings(), flag == kMessagesOn ? c.messages : std::vector<Int>{});
        }
    }
}

// A quality between the phases on a curve that never leaves one phase places
// no state: it is named (error 312, with the pressure and the quality), never
// taken silently as the curve's first point.
TEST_F(StreamEndStateTest, AQualityWithoutATwoPhaseRegionIsNamed) {
    for (const Int flag : {kMessagesOn, kMessagesOff}) {
        ClearMessageLog(status);
        EndState end = End(kOneBar, kNone, kNone, 0.5);
        Int endStatus = 0;
        ReconcileStreamEndState(kCold, kMixtureGlide, 0, flag, end, endStatus, status);
        if (flag == kMessagesOff) {
            EXPECT_EQ(LoggedFindings(), std::vector<Int>{});
            // With messages off there is no log entry whose parameters could be read.
            continue;
        }
        // Stops the test unless 312 is the sole entry, because the lines below read entry 1
        // directly.
        ASSERT_EQ(LoggedFindings(), std::vector<Int>{312});
        EXPECT_EQ(messageLog.integerParameters(1, 1), kCold);
        EXPECT_EQ(messageLog.realParameters(1, 1), kOneBar);
        EXPECT_EQ(messageLog.realParameters(2, 1), 0.5);
        EXPECT_EQ(status(kRunErrors), 1);
    }
}

// The parameters of 851 and 861: the stream, the pressure, the given and the
// derived temperature.
TEST_F(StreamEndStateTest, ReplacedTemperatureMessagesNameTheirValues) {
    EndState end = End(kOneBar, 303.0, kH300);
    Int endStatus = 0;
    ReconcileStreamEndState(kCold, kMixtureGlide, 0, kMessagesOn, end, endStatus, status);
    const Int e851 = EntryOf(851);
    // The result is used as an index into the log, so a message that was not found must end the
    // test here.
    ASSERT_GT(e851, 0);
    EXPECT_EQ(messageLog.integerParameters(1, e851), kCold);
    EXPECT_EQ(messageLog.realParameters(1, e851), kOneBar);
    EXPECT_EQ(messageLog.realParameters(2, e851), 303.0);
    // The given 303 K is passed through and compared exactly, whereas this one is derived from the
    // enthalpy and needs a tolerance.
    EXPECT_NEAR(messageLog.realParameters(3, e851), 300.0, 1e-9);
    const Int e861 = EntryOf(861);
    ASSERT_GT(e861, 0);
    EXPECT_EQ(messageLog.realParameters(1, e861), 303.0);
    // Both 851 and 861 are logged for this end, yet together they count as one warning and no
    // error.
    EXPECT_EQ(status(kRunWarnings), 1);
    EXPECT_EQ(status(kRunErrors), 0);
}

// ---------------------------------------------------------------------------
// One stream: flow, load and both ends from one another.

struct CompletionCase {
    const char* label;
    Int stream;
    // Sets the sign the load must have: positive for a cold stream, which takes up heat, and
    // negative for a hot one.
    Int type;
    // With kPureFluid, two ends both given at the saturation temperature are read as a full phase
    // change. The hot water case thus becomes vapour in and liquid out, with a load of 0.5 * (kHf
    // - kHg) and message 856.
    Int pureFluid;
    Int accept;
    // Decides what gives way when flow, load and both ends are all given, and which of two
    // identical ends is dropped.
    Int method;
    EndState in, out;
    Real flow, load;
    // Expected.
    Real Tin, Tout, flowOut, loadOut;
    // A load can hold a value and still count as not known: cooling the cold stream from 320 to
    // 300 K gives -160 kW with loadKnown 0, because the sign contradicts the stream type. An end
    // status of 2 marks a given temperature that was replaced.
    Int inStatus, outStatus, flowKnown, loadKnown, pending;
    std::vector<Int> messages;
};

// The cold constant-cp stream between 300 and 320 K at 2 kg/s carries 160 kW.
const EndState kIn300 = End(kOneBar, 300.0);
const EndState kOut320 = End(kOneBar, 320.0);
// Only the pressure is given, so this end counts as unknown and has to follow from the other
// quantities.
const EndState kOpen = End(kOneBar);
constexpr Real kLoad160 = 2.0 * kColdCp * 20.0;
// With all four quantities given, or with identical ends, this method makes the outlet the one to
// be recomputed.
constexpr Int kMethod2 = kBalanceRecomputesOutlet;

// In the first four cases 150 kW contradicts the 160 kW of flow and ends. At 2 kg/s it is worth
// 150000 / (2 * 4000) = 18.75 K, which puts the inlet at 320 - 18.75 = 301.25 K or the outlet at
// 318.75 K; kept ends instead give a flow of 150000 / (4000 * 20) = 1.875 kg/s. The replaced
// temperature moves by 1.25 K, enough for 851 but below the 2 K of 861. Identical ends move by 20
// K and log both, after the message that names the end given up.
const std::vector<CompletionCase> kCompletionCases{
    // All four known: the balance method names what is recomputed (150 kW given).
    {"method 1: the load from flow and ends",
     kCold,
     kColdStream,
     kMixtureGlide,
     0,
     kBalanceRecomputesLoad,
     kIn300,
     kOut320,
     2.0,
     150.0e3,
     300.0,
     320.0,
     2.0,
     kLoad160,
     1,
     1,
     1,
     1,
     0,
     {}},
    {"method 4: the inlet from outlet, flow and load",
     kCold,
     kColdStream,
     kMixtureGlide,
     0,
     kBalanceRecomputesInlet,
     kIn300,
     kOut320,
     2.0,
     150.0e3,
     301.25,
     320.0,
     2.0,
     150.0e3,
     2,
     1,
     1,
     1,
     0,
     {851}},
    {"method 5: the flow from load and ends",
     kCold,
     kColdStream,
     kMixtureGlide,
     0,
     kBalanceRecomputesFlow,
     kIn300,
     kOut320,
     2.0,
     150.0e3,
     300.0,
     320.0,
     1.875,
     150.0e3,
     1,
     1,
     1,
     1,
     0,
     {}},
    {"other methods: the outlet from inlet, flow and load",
     kCold,
     kColdStream,
     kMixtureGlide,
     0,
     kMethod2,
     kIn300,
     kOut320,
     2.0,
     150.0e3,
     300.0,
     318.75,
     2.0,
     150.0e3,
     1,
     2,
     1,
     1,
     0,
     {851}},
    // Three known: the fourth follows.
    {"n = 3: the inlet",
     kCold,
     kColdStream,
     kMixtureGlide,
     0,
     kMethod2,
     kOpen,
     kOut320,
     2.0,
     kLoad160,
     300.0,
     320.0,
     2.0,
     kLoad160,
     1,
     1,
     1,
     1,
     0,
     {}},
    {"n = 3: the outlet",
     kCold,
     kColdStream,
     kMixtureGlide,
     0,
     kMethod2,
     kIn300,
     kOpen,
     2.0,
     kLoad160,
     300.0,
     320.0,
     2.0,
     kLoad160,
     1,
     1,
     1,
     1,
     0,
     {}},
    {"n = 3: the flow",
     kCold,
     kColdStream,
     kMixtureGlide,
     0,
     kMethod2,
     kIn300,
     kOut320,
     kNone,
     kLoad160,
     300.0,
     320.0,
     2.0,
     kLoad160,
     1,
     1,
     1,
     1,
     0,
     {}},
    {"n = 3: the load",
     kCold,
     kColdStream,
     kMixtureGlide,
     0,
     kMethod2,
     kIn300,
     kOut320,
     2.0,
     kNone,
     300.0,
     320.0,
     2.0,
     kLoad160,
     1,
     1,
     1,
     1,
     0,
     {}},
    // Identical ends: one is given up and recomputed from flow and load, its
    // given temperature replaced (20 K away: 851 and 861).
    {"identical ends: the outlet given up (858)",
     kCold,
     kColdStream,
     kMixtureGlide,
     0,
     kMethod2,
     kIn300,
     End(kOneBar, 300.0),
     2.0,
     kLoad160,
     300.0,
     320.0,
     2.0,
     kLoad160,
     1,
     2,
     1,
     1,
     0,
     {858, 851, 861}},
    {"identical ends, method 4: the inlet given up (857)",
     kCold,
     kColdStream,
     kMixtureGlide,
     0,
     kBalanceRecomputesInlet,
     kIn300,
     End(kOneBar, 300.0),
     2.0,
     kLoad160,
     280.0,
     300.0,
     2.0,
     kLoad160,
     2,
     1,
     1,
     1,
     0,
     {857, 851, 861}},
    {"two known: 859",
     kCold,
     kColdStream,
     kMixtureGlide,
     0,
     kMethod2,
     kIn300,
     kOpen,
     2.0,
     kNone,
     300.0,
     kNone,
     2.0,
     kNone,
     1,
     0,
     1,
     0,
     0,
     {859}},
    // The sign check.
    {"a cold stream that cools: load not known",
     kCold,
     kColdStream,
     kMixtureGlide,
     0,
     kMethod2,
     End(kOneBar, 320.0),
     End(kOneBar, 300.0),
     2.0,
     kNone,
     320.0,
     300.0,
     2.0,
     -kLoad160,
     1,
     1,
     1,
     0,
     0,
     {}},
    {"a hot stream given a positive load: load not known",
     kCold,
     kHotStream,
     kMixtureGlide,
     0,
     kMethod2,
     kIn300,
     kOpen,
     2.0,
     5000.0,
     300.0,
     300.625,
     2.0,
     5000.0,
     1,
     1,
     1,
     0,
     0,
     {}},
    // A pure fluid condensing at its saturation temperature: full phase change (856).
    {"pure fluid within 1 K: vapour in, liquid out",
     kWater,
     kHotStream,
     kPureFluid,
     0,
     kMethod2,
     End(kAtm, kTs),
     End(kAtm, kTs),
     0.5,
     kNone,
     kTs,
     kTs,
     0.5,
     0.5 * (kHf - kHg),
     1,
     1,
     1,
     1,
     0,
     {856}},
    // A boundary quality waits until accepted.
    {"inlet quality 0 alone, not accepted: pending",
     kWater,
     kColdStream,
     kPureFluid,
     0,
     kMethod2,
     End(kAtm, kNone, kNone, 0.0),
     End(kAtm, 400.0),
     0.5,
     kNone,
     kNone,
     400.0,
     0.5,
     kNone,
     0,
     1,
     1,
     0,
     1,
     {859}},
    {"inlet quality 0 alone, accepted: saturated liquid",
     kWater,
     kColdStream,
     kPureFluid,
     1,
     kMethod2,
     End(kAtm, kNone, kNone, 0.0),
     End(kAtm, 400.0),
     0.5,
     kNone,
     kTs,
     400.0,
     0.5,
     0.5 * (kWater1atm.vapour[0].h - kHf),
     1,
     1,
     1,
     1,
     0,
     {}},
};

TEST_F(StreamEndStateTest, CompleteOneStream) {
    for (const Int flag : {kMessagesOn, kMessagesOff}) {
        for (const CompletionCase& c : kCompletionCases) {
            SCOPED_TRACE(std::string(c.label) + (flag == kMessagesOn ? "" : " (messages off)"));
            ClearMessageLog(status);
            EndState in = c.in;
            EndState out = c.out;
            Real flow = c.flow;
            Real load = c.load;
            // None of these start values is a valid expectation, so an output left unwritten shows
            // up.
            Int inStatus = -99, outStatus = -99, flowKnown = -99, loadKnown = -99, pending = -99;
            CompleteStreamFlowLoadAndEnds(c.stream, c.type, c.pureFluid, c.accept, flag, c.method, in, out, flow, load,
                                          inStatus, outStatus, flowKnown, loadKnown, pending, status);
            ExpectValue(in(kEndTemperature), c.Tin, 1e-6, "inlet T");
            ExpectValue(out(kEndTemperature), c.Tout, 1e-6, "outlet T");
            ExpectValue(flow, c.flowOut, 1e-12, "flow");
            ExpectValue(load, c.loadOut, 1e-6, "load");
            EXPECT_EQ(inStatus, c.inStatus);
            EXPECT_EQ(outStatus, c.outStatus);
            EXPECT_EQ(flowKnown, c.flowKnown);
            EXPECT_EQ(loadKnown, c.loadKnown);
            EXPECT_EQ(pending, c.pending);
            // For identical ends the order matters as well: 858 or 857 comes before 851 and 861.
            EXPECT_EQ(LoggedFindings(), flag == kMessagesOn ? c.messages : std::vector<Int>{});
            // A completed stream satisfies its own balance.
            if (inStatus > kEndUndetermined && outStatus > kEndUndetermined && flowKnown == 1 && IsValueGiven(load)) {
                // The table holds no enthalpies for the ends, so they are checked here through the
                // balance, within a relative 1e-9 (0.00016 W at 160 kW). The condition asks for a
                // given load rather than loadKnown, which keeps the cases rejected by the sign
                // check included: 5000 W into 2 kg/s must still match the rise of 0.625 K.
                EXPECT_NEAR(load, flow * (out(kEndEnthalpy) - in(kEndEnthalpy)), 1e-9 * std::abs(load));
            }
        }
    }
}

}  // namespace
}  // namespace pf
