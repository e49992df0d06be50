#include "streams/StreamEndConditions.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "services/messages/RecordMessage.hpp"
#include "stores/ResetStore.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "tests/streams/EndConditionFixtures.hpp"

namespace pf {
namespace {

using namespace fixtures;

constexpr Real kNone = NotGivenReal;
constexpr Int kCarriedByOutlet = kLoadChangeByOutletEnthalpy;
constexpr Int kFixed = kLoadChangeNotCarried;

//! The arguments of one completion.
struct Streams {
    Int count = 0;
    StreamCodes type{};
    StreamCodes loadChange{};
    StreamCodes method{};
    StreamCodes link{};
    StreamEndTable ends{FillWith, NotGivenReal};
    StreamReals flow{FillWith, NotGivenReal};
    StreamReals load{FillWith, NotGivenReal};
    StreamReals fraction{FillWith, NotGivenReal};
    StreamReals maxLoad{FillWith, 0.0};
    Real heatLeak = 0.0;

    //! Stream s at pressure p: its type, flow [kg/s], inlet and outlet
    //! temperatures [K] (kNone: not given), `KsimulQ` and balance method.
    void Add(Int s, Int streamType, Real streamFlow, Real Tin, Real Tout, Int change = kFixed,
             Int balanceMethod = kBalanceRecomputesOutlet, Real p = kOneBar) {
        count = std::max(count, s);
        type(s) = streamType;
        flow(s) = streamFlow;
        loadChange(s) = change;
        method(s) = balanceMethod;
        ends(kEndPressure, kInletEnd, s) = ends(kEndPressure, kOutletEnd, s) = p;
        ends(kEndTemperature, kInletEnd, s) = Tin;
        ends(kEndTemperature, kOutletEnd, s) = Tout;
    }
    Real T(Int end, Int s) const { return ends(kEndTemperature, end, s); }
    Real h(Int end, Int s) const { return ends(kEndEnthalpy, end, s); }
    Real x(Int end, Int s) const { return ends(kEndQuality, end, s); }
};

//! The completion of `t`'s streams, its tables copied in and the completed
//! flows, loads, load fractions and maximum loads copied back.
void CompleteTables(Streams& t, Int balanceMode, Int dutyOption, Int& result, RunStatus& status) {
    StreamBalanceTables tables{.type = t.type,
                               .loadChange = t.loadChange,
                               .balanceMethod = t.method,
                               .targetLink = t.link,
                               .flow = t.flow,
                               .load = t.load,
                               .loadFraction = t.fraction,
                               .maxLoad = t.maxLoad};
    CompleteStreamEndConditions(balanceMode, dutyOption, t.count, t.heatLeak, t.ends, tables, result, status);
    t.flow = tables.flow;
    t.load = tables.load;
    t.fraction = tables.loadFraction;
    t.maxLoad = tables.maxLoad;
}

class StreamEndConditionsTest : public ::testing::Test {
protected:
    void SetUp() override { ClearMessageLog(status); }
    void TearDown() override {
        ResetStore(propertyWorkArrays());
        ClearMessageLog(status);
    }
    Int Complete(Streams& t, Int balanceMode = kBalanceSimulation, Int dutyOption = kDutyLargest) {
        Int result = -99;
        CompleteTables(t, balanceMode, dutyOption, result, status);
        EXPECT_EQ(TimesLogged(860), t.count);
        return result;
    }
    RunStatus status{};
};

//! Every present stream's load is its flow times its enthalpy rise, and the
//! loads add up to the heat leak.
void ExpectClosedBalance(const Streams& t) {
    Real sum = 0.0;
    Real scale = 0.0;
    for (Int s = 1; s <= t.count; ++s) {
        if (t.type(s) == 0) continue;
        const Real q = t.flow(s) * (t.h(kOutletEnd, s) - t.h(kInletEnd, s));
        EXPECT_NEAR(t.load(s), q, 1e-9 * std::abs(q)) << "stream " << s;
        sum += t.load(s);
        scale += std::abs(t.load(s));
    }
    EXPECT_NEAR(sum, t.heatLeak, 1e-9 * scale);
}

// ---------------------------------------------------------------------------
// One stream.

// A cold stream that carries load changes at its outlet takes the heat leak
// (500 W) as its load: 0.5 kg/s of 4000 J/(kg K) leaves 0.25 K warmer.
TEST_F(StreamEndConditionsTest, OneColdStreamTakesTheHeatLeak) {
    BuildStreams({Fluid::ColdCp});
    Streams t;
    t.Add(1, kColdStream, 0.5, 300.0, kNone, kCarriedByOutlet);
    t.heatLeak = 500.0;
    EXPECT_EQ(Complete(t), kEndConditionsComplete);
    EXPECT_NEAR(t.load(1), 500.0, 1e-9);
    EXPECT_NEAR(t.T(kOutletEnd, 1), 300.25, 1e-9);
    EXPECT_EQ(t.maxLoad(1), 500.0);
    EXPECT_EQ(LoggedFindings(), std::vector<Int>{});
    ExpectClosedBalance(t);
}

// A boundary quality waits for the first pass: a cold water stream given only
// quality 0 at its inlet and leaving as vapour at 400 K starts as saturated
// liquid in the second.
TEST_F(StreamEndConditionsTest, ABoundaryQualityIsAcceptedInTheSecondPass) {
    BuildStreams({Fluid::Water});
    Streams t;
    t.Add(1, kColdStream, 0.5, kNone, 400.0, kCarriedByOutlet, kBalanceRecomputesOutlet, kWater1atm.p_Pa);
    t.ends(kEndQuality, kInletEnd, 1) = 0.0;
    EXPECT_EQ(Complete(t), kEndConditionsComplete);
    EXPECT_NEAR(t.T(kInletEnd, 1), kWater1atm.Ts_K, 1e-9);
    EXPECT_NEAR(t.h(kInletEnd, 1), kWater1atm.hf, 1e-6);
    EXPECT_NEAR(t.load(1), 0.5 * (kWater1atm.vapour[0].h - kWater1atm.hf), 1e-6);
    EXPECT_EQ(LoggedFindings(), std::vector<Int>{});
}

// ---------------------------------------------------------------------------
// The balance of fixed streams.

struct BalanceCase {
    const char* label;
    Int mode;
    Real ratio;  //!< (cold + hot - leak) / (cold - hot)
    Real leak;   //!< [W]
    std::vector<Int> messages;
    Int result;
};

// A hot stream of 1000 W/K from 400 to 340 K (60 kW) against a cold one of
// 2000 W/K from 300 K, leaving where its load C makes the ratio r with the
// leak L: C = (60 kW (1 + r) + L) / (1 - r).
TEST_F(StreamEndConditionsTest, BalanceOfFixedStreams) {
    const std::vector<BalanceCase> cases{
        {"simulation, 0.05 %: nothing", kBalanceSimulation, 0.0005, 0.0, {}, kEndConditionsComplete},
        {"simulation, 0.2 %: 863", kBalanceSimulation, 0.002, 0.0, {863}, kEndConditionsCompleteWithErrors},
        {"simulation, a 1 kW leak taken by the cold stream: nothing",
         kBalanceSimulation,
         0.0,
         1000.0,
         {},
         kEndConditionsComplete},
        {"design, 0.5 %: nothing", kBalanceDesign, 0.005, 0.0, {}, kEndConditionsComplete},
        {"design, 5 %: 864", kBalanceDesign, 0.05, 0.0, {864}, kEndConditionsComplete},
        {"design, 15 %: 863", kBalanceDesign, 0.15, 0.0, {863}, kEndConditionsCompleteWithErrors},
        {"design, 5 % short: 864", kBalanceDesign, -0.05, 0.0, {864}, kEndConditionsComplete},
    };
    for (const BalanceCase& c : cases) {
        SCOPED_TRACE(c.label);
        ClearMessageLog(status);
        BuildStreams({Fluid::HotCp, Fluid::ColdCp});
        const Real cold = (60.0e3 * (1.0 + c.ratio) + c.leak) / (1.0 - c.ratio);
        Streams t;
        t.Add(1, kHotStream, 1.0, 400.0, 340.0);
        t.Add(2, kColdStream, 0.5, 300.0, 300.0 + cold / 2000.0);
        t.heatLeak = c.leak;
        EXPECT_EQ(Complete(t, c.mode), c.result);
        EXPECT_EQ(LoggedFindings(), c.messages);
        EXPECT_NEAR(t.load(2), cold, 1e-6);
        if (!c.messages.empty()) {
            const Int e = EntryOf(c.messages[0]);
            EXPECT_NEAR(messageLog.realParameters(1, e), 60.0e3, 1e-6);  // the hot loads' magnitude
            EXPECT_NEAR(messageLog.realParameters(2, e), cold, 1e-6);
        }
    }
}

// ---------------------------------------------------------------------------
// Two streams: the duty estimate, the rebalance and the duty limit.

// The pair of the reference duties (hot 1000 W/K at 400 K, cold 2000 W/K at
// 300 K: largest duty 100 kW, duty bound 66.667 kW) with open outlets and
// loads carried at the outlets: both loads become the estimate,
// max(0.8 x chosen duty, 0.95 x duty bound), with opposite signs.
TEST_F(StreamEndConditionsTest, TwoStreamDutyEstimateByDutyOption) {
    constexpr Real kBound = 200.0e3 / 3.0;
    struct Case {
        const char* label;
        Int option;
        Real estimate;
    };
    const std::vector<Case> cases{
        {"1: the largest duty", kDutyLargest, 80.0e3},
        {"0: the duty bound", 0, 0.95 * kBound},
        {"2: the duty bound", kDutyBound, 0.95 * kBound},
        {"3: a tenth above the bound", kDutyTenthAboveBound, 0.95 * kBound},
        {"12: half way above the bound", 12, 0.8 * (kBound + 0.5 * (100.0e3 - kBound))},
        {"15: four fifths above the bound", 15, 0.8 * (kBound + 0.8 * (100.0e3 - kBound))},
        // Options without a rule of their own take the duty bound.
        {"5: the duty bound", 5, 0.95 * kBound},
        {"-1: the duty bound", -1, 0.95 * kBound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ClearMessageLog(status);
        BuildStreams({Fluid::HotCp, Fluid::ColdCp});
        Streams t;
        t.Add(1, kHotStream, 1.0, 400.0, kNone, kCarriedByOutlet);
        t.Add(2, kColdStream, 0.5, 300.0, kNone, kCarriedByOutlet);
        EXPECT_EQ(Complete(t, kBalanceSimulation, c.option), kEndConditionsComplete);
        EXPECT_NEAR(t.load(1), -c.estimate, 0.1);
        EXPECT_NEAR(t.load(2), c.estimate, 0.1);
        EXPECT_NEAR(t.T(kOutletEnd, 1), 400.0 + t.load(1) / 1000.0, 1e-9);
        EXPECT_NEAR(t.T(kOutletEnd, 2), 300.0 + t.load(2) / 2000.0, 1e-9);
        // The maximum loads are the largest duty, the fractions each stream's own share.
        EXPECT_NEAR(t.maxLoad(1), -100.0e3, 1e-6);
        EXPECT_NEAR(t.maxLoad(2), 100.0e3, 1e-6);
        EXPECT_NEAR(t.fraction(1), c.estimate / 100.0e3, 1e-5);
        EXPECT_NEAR(t.fraction(2), c.estimate / 200.0e3, 1e-5);
        EXPECT_EQ(LoggedFindings(), std::vector<Int>{});
        ExpectClosedBalance(t);
    }
}

// Complete streams that carry load changes are rebalanced by the ratio (868):
// 90 kW against 80 kW become 84.706 kW each, (1 + r) x 90 = (1 - r) x 80 with
// r = -10/170.
TEST_F(StreamEndConditionsTest, AnUnbalancedPairIsRebalanced) {
    BuildStreams({Fluid::HotCp, Fluid::ColdCp});
    Streams t;
    t.Add(1, kHotStream, 1.0, 400.0, 310.0, kCarriedByOutlet);
    t.Add(2, kColdStream, 0.5, 300.0, 340.0, kCarriedByOutlet);
    EXPECT_EQ(Complete(t), kEndConditionsComplete);
    const Real q = 90.0e3 * (1.0 - 10.0 / 170.0);
    EXPECT_NEAR(t.load(1), -q, 1e-6);
    EXPECT_NEAR(t.load(2), q, 1e-6);
    EXPECT_NEAR(t.T(kOutletEnd, 1), 400.0 - q / 1000.0, 1e-6);
    EXPECT_NEAR(t.T(kOutletEnd, 2), 300.0 + q / 2000.0, 1e-6);
    // The new outlet temperatures replace the given ones (notes 851, warnings 861).
    EXPECT_EQ(LoggedFindings(), (std::vector<Int>{868, 851, 861, 851, 861}));
    const Int e = EntryOf(868);
    EXPECT_NEAR(messageLog.realParameters(1, e), 1.0 - 10.0 / 170.0, 1e-12);
    EXPECT_NEAR(messageLog.realParameters(2, e), 1.0 + 10.0 / 170.0, 1e-12);
    ExpectClosedBalance(t);
}

// The same pair carrying the change at its inlets: each inlet moves by the
// load over the flow against the load's sign, the hot inlet down to
// 310 + 84.706 K and the cold one up to 340 - 42.353 K, the outlets kept.
TEST_F(StreamEndConditionsTest, ARebalancedPairCarriedAtItsInletsMovesItsInlets) {
    BuildStreams({Fluid::HotCp, Fluid::ColdCp});
    Streams t;
    t.Add(1, kHotStream, 1.0, 400.0, 310.0, kLoadChangeByInletEnthalpy);
    t.Add(2, kColdStream, 0.5, 300.0, 340.0, kLoadChangeByInletEnthalpy);
    EXPECT_EQ(Complete(t), kEndConditionsComplete);
    const Real q = 90.0e3 * (1.0 - 10.0 / 170.0);
    EXPECT_NEAR(t.load(1), -q, 1e-6);
    EXPECT_NEAR(t.load(2), q, 1e-6);
    EXPECT_NEAR(t.T(kInletEnd, 1), 310.0 + q / 1000.0, 1e-6);
    EXPECT_NEAR(t.T(kInletEnd, 2), 340.0 - q / 2000.0, 1e-6);
    EXPECT_NEAR(t.T(kOutletEnd, 1), 310.0, 1e-9);
    EXPECT_NEAR(t.T(kOutletEnd, 2), 340.0, 1e-9);
    EXPECT_EQ(TimesLogged(868), 1);
    ExpectClosedBalance(t);
}

// Loads above the chosen duty of duty option 2 (the bound, 66.667 kW) are held
// to 99 % of it (869): 90 kW each become 66 kW.
TEST_F(StreamEndConditionsTest, LoadsAreHeldBelowTheChosenDuty) {
    BuildStreams({Fluid::HotCp, Fluid::ColdCp});
    Streams t;
    t.Add(1, kHotStream, 1.0, 400.0, 310.0, kCarriedByOutlet);
    t.Add(2, kColdStream, 0.5, 300.0, 345.0, kCarriedByOutlet);
    Complete(t, kBalanceSimulation, kDutyBound);
    // The duty bound is found within 100 kW / 2^20.
    const Real q = 0.99 * 200.0e3 / 3.0;
    EXPECT_NEAR(t.load(1), -q, 0.1);
    EXPECT_NEAR(t.load(2), q, 0.1);
    EXPECT_EQ(TimesLogged(869), 1);
    EXPECT_NEAR(messageLog.realParameters(1, EntryOf(869)), q / 90.0e3, 2e-6);
    ExpectClosedBalance(t);
}

// Fixed loads of a pair above its largest duty (865), above the bound with
// duty option 2 (866), above the chosen duty otherwise (867).
TEST_F(StreamEndConditionsTest, FixedPairLoadsAgainstTheDuties) {
    struct Case {
        const char* label;
        Int option;
        Real Tout;  //!< of the cold stream, the hot one leaving to balance it
        Int message;
    };
    const std::vector<Case> cases{
        {"above the largest duty", kDutyLargest, 355.0, 865},         // 110 kW > 100 kW
        {"above the bound, option 2", kDutyBound, 340.0, 866},        // 80 kW > 66.7 kW
        {"above the chosen duty", kDutyTenthAboveBound, 336.0, 867},  // 72 kW > 70 kW
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ClearMessageLog(status);
        BuildStreams({Fluid::HotCp, Fluid::ColdCp});
        const Real q = 2000.0 * (c.Tout - 300.0);
        Streams t;
        t.Add(1, kHotStream, 1.0, 400.0, 400.0 - q / 1000.0);
        t.Add(2, kColdStream, 0.5, 300.0, c.Tout);
        Complete(t, kBalanceSimulation, c.option);
        for (Int m : {865, 866, 867}) EXPECT_EQ(TimesLogged(m), m == c.message ? 1 : 0) << m;
    }
}

// Equal required fractions of a pair give equal loads, the larger maximum's
// fraction scaled down: half of the hot stream's maximum (100 kW to 300 K)
// is a quarter of the cold one's (200 kW to 400 K); in the mirror half of
// the cold maximum (100 kW) is a quarter of the hot one (200 kW).
TEST_F(StreamEndConditionsTest, EqualFractionsOfAPairGiveEqualLoads) {
    struct Case {
        const char* label;
        Real hotFlow, coldFlow;  //!< [kg/s] of 1000 and 4000 J/(kg K)
        Real hotFraction, coldFraction;
    };
    for (const Case& c :
         {Case{"cold maximum the larger", 1.0, 0.5, 0.5, 0.25}, Case{"hot maximum the larger", 2.0, 0.25, 0.25, 0.5}}) {
        SCOPED_TRACE(c.label);
        ClearMessageLog(status);
        BuildStreams({Fluid::HotCp, Fluid::ColdCp});
        Streams t;
        t.Add(1, kHotStream, c.hotFlow, 400.0, kNone);
        t.Add(2, kColdStream, c.coldFlow, 300.0, kNone);
        t.fraction(1) = t.fraction(2) = 0.5;
        EXPECT_EQ(Complete(t), kEndConditionsComplete);
        EXPECT_NEAR(t.load(1), -50.0e3, 1e-6);
        EXPECT_NEAR(t.load(2), 50.0e3, 1e-6);
        EXPECT_NEAR(t.fraction(1), c.hotFraction, 1e-9);
        EXPECT_NEAR(t.fraction(2), c.coldFraction, 1e-9);
        ExpectClosedBalance(t);
    }
}

// A pair without the duty estimate (the cold stream's flow unknown) has no
// maximum loads and reports no fraction; it stays incomplete (859).
TEST_F(StreamEndConditionsTest, APairWithoutAnEstimateHasNoMaximumLoads) {
    BuildStreams({Fluid::HotCp, Fluid::ColdCp});
    Streams t;
    t.Add(1, kHotStream, 1.0, 400.0, 340.0);
    t.Add(2, kColdStream, kNone, 300.0, kNone);
    t.maxLoad.fill(12345.0);
    t.fraction(1) = t.fraction(2) = 0.3;
    EXPECT_EQ(Complete(t), kEndConditionsIncomplete);
    EXPECT_EQ(LoggedFindings(), std::vector<Int>{859});
    EXPECT_EQ(t.maxLoad(1), 0.0);
    EXPECT_EQ(t.maxLoad(2), 0.0);
    EXPECT_EQ(t.fraction(1), NotGivenReal);
    EXPECT_EQ(t.fraction(2), NotGivenReal);
}

// A thermosiphon stream that carries load changes and has no outlet quality
// leaves at 0.15; the hot stream's missing load closes the balance.
// A given outlet temperature below the bubble point (250 K) does not count.
TEST_F(StreamEndConditionsTest, AThermosiphonLeavesAtQuality015) {
    for (const Real Tout : {kNone, 245.0}) {
        SCOPED_TRACE(Tout == kNone ? "no outlet temperature" : "outlet temperature below the bubble point");
        ClearMessageLog(status);
        BuildStreams({Fluid::HotCp, Fluid::Glide});
        Streams t;
        t.Add(1, kHotStream, 1.0, 400.0, kNone, kCarriedByOutlet);
        t.Add(2, kThermosiphonStream, 0.1, 240.0, Tout, kCarriedByOutlet, kBalanceRecomputesOutlet, kGlideLevel_Pa);
        EXPECT_EQ(Complete(t), kEndConditionsComplete);
        // The outlet ends as read back from its enthalpy: the cubic readings of
        // h(x) and x(h) agree within the quality tolerance, not exactly.
        EXPECT_NEAR(t.x(kOutletEnd, 2), 0.15, 1e-3);
        EXPECT_GT(t.T(kOutletEnd, 2), 250.0);  // above the bubble point
        EXPECT_EQ(LoggedFindings(), std::vector<Int>{});
        ExpectClosedBalance(t);
    }
}

// Condensing water entering as vapour at 400 K, its outlet open, against a
// cold stream: it leaves as saturated liquid at 1 atm (862), and the cold
// stream takes its load, 0.01 kg/s x (h(400 K) - hf).
TEST_F(StreamEndConditionsTest, ACondensingHotStreamLeavesAsSaturatedLiquid) {
    BuildStreams({Fluid::Water, Fluid::ColdCp});
    Streams t;
    t.Add(1, kHotStream, 0.01, 400.0, kNone, kFixed, kBalanceRecomputesOutlet, kWater1atm.p_Pa);
    t.Add(2, kColdStream, 1.0, 300.0, kNone);
    EXPECT_EQ(Complete(t), kEndConditionsComplete);
    EXPECT_EQ(LoggedFindings(), std::vector<Int>{862});
    const Int e = EntryOf(862);
    EXPECT_EQ(messageLog.integerParameters(1, e), 1);
    EXPECT_NEAR(messageLog.realParameters(1, e), kWater1atm.Ts_K, 1e-9);
    EXPECT_EQ(messageLog.realParameters(2, e), kWater1atm.p_Pa);
    const Real q = 0.01 * (kWater1atm.vapour[0].h - kWater1atm.hf);
    EXPECT_NEAR(t.load(1), -q, 1e-6);
    EXPECT_NEAR(t.T(kOutletEnd, 1), kWater1atm.Ts_K, 1e-9);
    EXPECT_NEAR(t.x(kOutletEnd, 1), 0.0, 1e-12);
    EXPECT_NEAR(t.T(kOutletEnd, 2), 300.0 + q / 4000.0, 1e-9);
    ExpectClosedBalance(t);
}

// Water condensing at its saturation temperature, given only the two equal
// temperatures: a pure fluid (bubble and dew points together) enters as
// saturated vapour and leaves as saturated liquid (856), giving
// 0.01 kg/s x (hg - hf) to the cold stream.
TEST_F(StreamEndConditionsTest, APureFluidCondensesAtItsSaturationTemperature) {
    BuildStreams({Fluid::Water, Fluid::ColdCp});
    Streams t;
    t.Add(1, kHotStream, 0.01, kWater1atm.Ts_K, kWater1atm.Ts_K, kFixed, kBalanceRecomputesOutlet, kWater1atm.p_Pa);
    t.Add(2, kColdStream, 1.0, 300.0, kNone);
    EXPECT_EQ(Complete(t), kEndConditionsComplete);
    EXPECT_EQ(LoggedFindings(), std::vector<Int>{856});
    EXPECT_EQ(t.x(kInletEnd, 1), 1.0);
    EXPECT_EQ(t.x(kOutletEnd, 1), 0.0);
    EXPECT_NEAR(t.load(1), -0.01 * (kWater1atm.hg - kWater1atm.hf), 1e-6);
    ExpectClosedBalance(t);
}

// ---------------------------------------------------------------------------
// Three streams: the directions of the temperature changes.

struct DirectionCase {
    const char* label;
    Real ends[3][2];  //!< inlet and outlet temperature of each stream [K]
    std::vector<Int> messages;
    Int stream;  //!< of the first message
    Int result;
};

// Hot 1000 W/K, cold 2000 W/K and cold 1000 W/K, all fixed, each load from
// its flow and ends.
TEST_F(StreamEndConditionsTest, DirectionChecks) {
    const std::vector<DirectionCase> cases{
        {"a hot stream leaving below the coldest inlet: 871",
         {{400, 290}, {300, 330}, {300, 350}},
         {871},
         1,
         kEndConditionsCompleteWithErrors},
        {"a cold stream leaving above the hottest inlet: 872",
         {{400, 300}, {300, 340}, {390, 410}},
         {872},
         3,
         kEndConditionsCompleteWithErrors},
        {"a hot stream that warms: 874", {{300, 320}, {290, 300}, {290, 300}}, {874}, 1, kEndConditionsIncomplete},
        {"a cold stream that cools: 875", {{400, 380}, {320, 310}, {300, 320}}, {875}, 2, kEndConditionsIncomplete},
        {"no inlet determined: no bound to check against",
         {{kNone, 290}, {kNone, 330}, {kNone, 350}},
         {859, 859, 859},
         1,
         kEndConditionsIncomplete},
    };
    for (const DirectionCase& c : cases) {
        SCOPED_TRACE(c.label);
        ClearMessageLog(status);
        BuildStreams({Fluid::HotCp, Fluid::ColdCp, Fluid::HotCp});
        Streams t;
        const Int types[3] = {kHotStream, kColdStream, kColdStream};
        const Real flows[3] = {1.0, 0.5, 1.0};
        for (Int s = 1; s <= 3; ++s)
            t.Add(s, types[s - 1], flows[s - 1], c.ends[s - 1][0], c.ends[s - 1][1], kFixed, kBalanceRecomputesLoad);
        EXPECT_EQ(Complete(t), c.result);
        EXPECT_EQ(LoggedFindings(), c.messages);
        EXPECT_EQ(messageLog.integerParameters(1, EntryOf(c.messages[0])), c.stream);
    }
}

// Every stream gets note 860 with its load, flow and outlet state; a stream
// of type 0 is passed through as it came.
TEST_F(StreamEndConditionsTest, EveryStreamIsReported) {
    BuildStreams({Fluid::HotCp, Fluid::ColdCp, Fluid::HotCp});
    Streams t;
    t.Add(1, kHotStream, 1.0, 400.0, 340.0);
    t.Add(2, 0, 7.0, 123.0, kNone);
    t.Add(3, kColdStream, 1.0, 300.0, 360.0);
    EXPECT_EQ(Complete(t), kEndConditionsComplete);
    EXPECT_EQ(t.T(kInletEnd, 2), 123.0);
    EXPECT_EQ(t.h(kInletEnd, 2), NotGivenReal);
    EXPECT_EQ(t.flow(2), 7.0);
    Int s = 0;
    for (Int e = 1; e <= messageLog.entryCount; ++e) {
        if (messageLog.numbers(e) != 860) continue;
        ++s;
        EXPECT_EQ(messageLog.integerParameters(1, e), s);
        EXPECT_EQ(messageLog.realParameters(1, e), t.load(s));
        EXPECT_EQ(messageLog.realParameters(2, e), t.flow(s));
        EXPECT_EQ(messageLog.realParameters(3, e), t.T(kOutletEnd, s));
        EXPECT_EQ(messageLog.realParameters(4, e), t.x(kOutletEnd, s));
    }
    EXPECT_NEAR(t.load(1), -60.0e3, 1e-6);
    EXPECT_NEAR(t.load(3), 60.0e3, 1e-6);
    ExpectClosedBalance(t);
}

// Three streams, one without a load: its load closes the balance, and the
// missing duty is spread when several loads are missing.
TEST_F(StreamEndConditionsTest, ThreeStreamLoads) {
    BuildStreams({Fluid::HotCp, Fluid::ColdCp, Fluid::HotCp});
    Streams t;
    t.Add(1, kHotStream, 1.0, 400.0, 340.0, kCarriedByOutlet);
    t.Add(2, kColdStream, 0.5, 300.0, 320.0, kCarriedByOutlet);
    t.Add(3, kColdStream, 1.0, 300.0, kNone, kCarriedByOutlet);
    t.heatLeak = 1000.0;
    EXPECT_EQ(Complete(t), kEndConditionsComplete);
    EXPECT_NEAR(t.load(3), 60.0e3 - 40.0e3 + 1000.0, 1e-6);
    EXPECT_NEAR(t.T(kOutletEnd, 3), 321.0, 1e-9);
    ExpectClosedBalance(t);

    // Both cold outlets open: the cold streams share the hot load and the
    // leak at one fraction of their maxima (to the hot inlet temperature,
    // the leak shared in proportion to their flows).
    ClearMessageLog(status);
    Streams u;
    u.Add(1, kHotStream, 1.0, 400.0, 340.0, kCarriedByOutlet);
    u.Add(2, kColdStream, 0.5, 300.0, kNone, kCarriedByOutlet);
    u.Add(3, kColdStream, 1.0, 300.0, kNone, kCarriedByOutlet);
    u.heatLeak = 1000.0;
    EXPECT_EQ(Complete(u), kEndConditionsComplete);
    EXPECT_NEAR(u.maxLoad(2), 200.0e3 + 1000.0 * 0.5 / 1.501, 1e-6);
    EXPECT_NEAR(u.maxLoad(3), 100.0e3 + 1000.0 * 1.0 / 1.501, 1e-6);
    EXPECT_NEAR(u.fraction(2), u.fraction(3), 1e-9);
    EXPECT_EQ(LoggedFindings(), std::vector<Int>{});
    ExpectClosedBalance(u);
}

// The short form bounds every maximum load by the run's extreme inlet
// temperature and requires no fraction: the two open cold outlets of three
// streams come out as the full form gives them with links 0 and no fractions.
TEST_F(StreamEndConditionsTest, TheShortFormIsTheFullFormWithoutLinksOrFractions) {
    BuildStreams({Fluid::HotCp, Fluid::ColdCp, Fluid::HotCp});
    Streams full;
    full.Add(1, kHotStream, 1.0, 400.0, 340.0, kCarriedByOutlet);
    full.Add(2, kColdStream, 0.5, 300.0, kNone, kCarriedByOutlet);
    full.Add(3, kColdStream, 1.0, 300.0, kNone, kCarriedByOutlet);
    full.heatLeak = 1000.0;
    Streams brief = full;
    EXPECT_EQ(Complete(full), kEndConditionsComplete);

    ClearMessageLog(status);
    Int result = -99;
    CompleteStreamEndConditions(kBalanceSimulation, kDutyLargest, brief.count, brief.type, brief.loadChange,
                                brief.method, brief.heatLeak, brief.ends, brief.flow, brief.load, result, status);
    EXPECT_EQ(result, kEndConditionsComplete);
    EXPECT_EQ(TimesLogged(860), 3);
    EXPECT_EQ(LoggedFindings(), std::vector<Int>{});
    for (Int s = 1; s <= 3; ++s) {
        EXPECT_DOUBLE_EQ(brief.load(s), full.load(s)) << s;
        EXPECT_DOUBLE_EQ(brief.flow(s), full.flow(s)) << s;
        EXPECT_DOUBLE_EQ(brief.T(kOutletEnd, s), full.T(kOutletEnd, s)) << s;
    }
    // Both cold streams took the same fraction of their maxima (to 400 K).
    EXPECT_NEAR(brief.load(2) / full.maxLoad(2), brief.load(3) / full.maxLoad(3), 1e-9);
    ExpectClosedBalance(brief);
}

// A load that was not given stays not given whatever the stream's type.
TEST_F(StreamEndConditionsTest, ALoadNotGivenStaysNotGiven) {
    BuildStreams({Fluid::HotCp});
    Streams t;
    t.Add(1, kHotStream, 1.0, 400.0, kNone);
    EXPECT_EQ(Complete(t, kBalanceNone), kEndConditionsIncomplete);
    EXPECT_EQ(LoggedFindings(), std::vector<Int>{859});
    EXPECT_EQ(t.load(1), NotGivenReal);
}

// The duty spread over three streams moves the outlets of the streams with a
// flow; a stream without one gets no outlet from it and stays incomplete.
TEST_F(StreamEndConditionsTest, AStreamWithoutAFlowGetsNoOutletFromTheSpreadDuty) {
    BuildStreams({Fluid::HotCp, Fluid::ColdCp, Fluid::HotCp});
    Streams t;
    t.Add(1, kHotStream, 1.0, 400.0, 340.0, kCarriedByOutlet);
    t.Add(2, kColdStream, 0.5, 300.0, kNone, kCarriedByOutlet);
    t.Add(3, kColdStream, kNone, 300.0, kNone, kCarriedByOutlet);
    EXPECT_EQ(Complete(t), kEndConditionsIncomplete);
    EXPECT_EQ(LoggedFindings(), std::vector<Int>{859});
    EXPECT_EQ(t.T(kOutletEnd, 3), NotGivenReal);
    EXPECT_GT(t.T(kOutletEnd, 2), 300.0);
}

// Streams 1 to the count only, and a count past the tables is an internal error.
TEST_F(StreamEndConditionsTest, AStreamCountPastTheTablesIsAnInternalError) {
    Streams t;
    t.count = ArrayModel::MaxStreams + 1;
    Int result = 0;
    EXPECT_THROW(CompleteTables(t, kBalanceSimulation, kDutyLargest, result, status), InternalError);
}

}  // namespace
}  // namespace pf
