// The design iteration with scripted sub-steps: the inner sizing loop and its
// end-loss states, the stop rules in their order, the end of a pass, the
// search limits and the review and choice of the saved cases.

#include "design/sizing/RunDesignIteration.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "design/IssueDesignMessage.hpp"
#include "design/sizing/ApplyLayerCountRules.hpp"
#include "design/sizing/ConcludeDesignPass.hpp"
#include "design/sizing/DistributorEndLosses.hpp"
#include "design/sizing/LayerCounts.hpp"
#include "services/messages/MessageTable.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/ResetStore.hpp"
#include "stores/design/DesignCaseStore.hpp"
#include "stores/design/DesignControl.hpp"
#include "stores/design/DesignIterationSetting.hpp"
#include "stores/design/DesignIterationState.hpp"
#include "stores/design/DesignStatusWords.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/services/MessageLog.hpp"
#include "stores/streams/CompositeCurves.hpp"
#include "streams/curves/CompositeCurveBuild.hpp"
#include "tests/common/ReportUnitsFixture.hpp"
#include "tests/design/sizing/HostTextCapture.hpp"

namespace pf::sizing {
namespace {

using fixtures::ReportUnits;

constexpr Real kAllowed_Pa = 1.0e4;

//! What the scripted steps do. Two streams of ten layers, width 0.5 m; the
//! core is 2 m long and uses 97 % of each allowed drop; every pass converges,
//! is saved and ends the search, unless a test says otherwise.
struct Script {
    Real layers = 10.0;
    Int balanceState = kLayersBalanced;
    //! End losses per stream and column [Pa], as fractions of the allowed drop.
    std::function<Real(Int stream, Int column)> endLoss = [](Int, Int) { return 0.0; };
    Int profileChanged = 0;
    Int seriesFit = 1;
    Real effectiveLength = 2.0;
    //! Core drop of each stream as a fraction of its allowed drop.
    Real coreDrop = 0.97;
    //! The area margins of streams 1 and 2 at every sizing of the core.
    std::array<Real, 2> coreMargins = {1.01, 1.01};
    //! The outcome of each iteration (the last repeats); empty: the real rules.
    std::vector<Int> outcomes = {kOutcomeConverged};
    //! Per pass: status, whether the search ends, the next parallel count,
    //! the next series avoidance mode and the saved weight (the last repeats).
    struct PassEnd {
        Int status = kCaseGood;
        Int done = 1;
        Int nextParallel = 1;
        Int mode = kSeriesAvoidanceOff;
        Real weight = 100.0;
        Int nextSeries = 1;
        //! Exchangers in parallel the pass runs with; 0 leaves the driver's.
        Real parallel = 0.0;
        //! 1 when the pass ended on a nozzle loss alone above a stream's
        //! allowed drop, more exchangers in parallel to follow.
        Int nozzlesAboveDrop = 0;
        //! The stream whose redistributor the pass's core cuts short past
        //! its drop, and the stream beside which (0 none).
        Int withoutRoom = 0;
        Int cutBeside = 0;
    };
    std::vector<PassEnd> passEnds = {PassEnd{}};
    //! The area margins of streams 1 and 2 each saved case keeps; none kept
    //! when empty.
    std::vector<Real> caseMargins;
    //! The estimated shifts of the rating of streams 1 and 2 each saved case
    //! keeps, outlet [K] and duty (a share); none kept when empty.
    std::vector<Real> caseOutletShifts;
    std::vector<Real> caseDutyShifts;
    //! What else a case save does to the case saved and to the iteration's
    //! state; nothing when empty.
    std::function<void(DesignCase&)> atSave;
    //! The drop [Pa] of each stream's profile where it leaves its main fin
    //! that each core sizing leaves (the last repeats); no profile when empty.
    std::vector<Real> outletDrops;

    // What the steps saw.
    std::vector<Int> cyclesPerIteration;  //!< inner cycles of each iteration of every pass
    std::vector<Int> iterationsPerPass;
    std::vector<Real> widthTargetAtCore;  //!< stream 1's width target when the core is sized
    Int endLossEvaluations = 0;
    std::vector<Int> saved;  //!< case numbers saved (-1 a restore)
};

Script* script = nullptr;

template <typename T>
const T& Pick(const std::vector<T>& v, std::size_t i) {
    return v[std::min(i, v.size() - 1)];
}

void Combine(DesignIterationCall&) {
    ExchangerBlockData& eb = exchangerBlockData;
    const Script::PassEnd& pass = Pick(script->passEnds, script->iterationsPerPass.size());
    if (pass.parallel > 0.0) eb.NumberOfExchangers = pass.parallel;
    eb.EffectiveWidth = 0.5;
    eb.StackHeight = 0.5;
    for (Int s = 1; s <= 2; ++s) eb.LayersPerStream(s) = script->layers;
    designIterationState.LayerBalanceState = script->balanceState;
    ++script->cyclesPerIteration.back();
}

void Nothing(DesignIterationCall&) {}

void Losses(DesignIterationCall&) {
    ++script->endLossEvaluations;
    for (Int s = 1; s <= 2; ++s)
        for (Int j = 1; j <= kEndLossColumns; ++j)
            designIterationState.StreamEndLosses(s, j) = -script->endLoss(s, j) * kAllowed_Pa;
}

void Core(DesignIterationCall&) {
    DesignIterationState& st = designIterationState;
    exchangerBlockData.EffectiveLength = script->effectiveLength;
    script->widthTargetAtCore.push_back(st.StreamTotalWidth(1));
    st.ProfileChanged = script->profileChanged;
    for (Int s = 1; s <= 2; ++s) {
        st.CorePressureDrop(s) = -script->coreDrop * kAllowed_Pa;
        st.StreamAreaMargin(s) = script->coreMargins[static_cast<std::size_t>(s - 1)];
    }
    // Stream 1 from end A leaves at the last point, stream 2 from end B at
    // the first; each profile at its inlet end stays at 0.
    if (!script->outletDrops.empty()) {
        const Real drop = Pick(script->outletDrops, script->widthTargetAtCore.size() - 1);
        CompositeCurves& cc = compositeCurves;
        cc.StreamPressureProfile(2, 1) = drop;
        cc.StreamPressureProfile(1, 2) = drop;
        cc.StreamPressureProfile(1, 1) = 0.0;
        cc.StreamPressureProfile(2, 2) = 0.0;
    }
}

void Split(DesignIterationCall&) { designIterationState.SeriesLengthsFit = script->seriesFit; }

void Rules(DesignIterationCall& c) {
    DesignIterationState& st = designIterationState;
    const auto i = static_cast<std::size_t>(st.IterationNumber - 1);
    if (script->outcomes.empty())
        BuiltDesignIterationSteps().layerCountRules(c);
    else
        st.DesignOutcome = Pick(script->outcomes, i);
    script->cyclesPerIteration.push_back(0);
}

void Conclude(DesignIterationCall&) {
    DesignIterationState& st = designIterationState;
    const Script::PassEnd& e = Pick(script->passEnds, script->iterationsPerPass.size());
    script->iterationsPerPass.push_back(st.IterationNumber);
    st.CaseSaveStatus = e.status;
    st.DesignSearchDone = e.done;
    st.NextParallelCount = e.nextParallel;
    st.NextSeriesCount = e.nextSeries;
    st.SeriesAvoidanceMode = e.mode;
    st.PassNozzlesAboveDrop = e.nozzlesAboveDrop;
    st.PassRedistributorWithoutRoom = e.withoutRoom;
    st.PassRedistributorCutBeside = e.cutBeside;
}

void Save(DesignIterationCall&, Int caseNumber) {
    script->saved.push_back(caseNumber);
    for (std::size_t k = 0; k < script->caseMargins.size() && caseNumber > 0; ++k)
        designCaseStore.Cases(caseNumber).StreamAreaMargin(static_cast<Int>(k) + 1) = script->caseMargins[k];
    for (std::size_t k = 0; k < script->caseOutletShifts.size() && caseNumber > 0; ++k) {
        designCaseStore.Cases(caseNumber).RatedOutletShift(static_cast<Int>(k) + 1) = script->caseOutletShifts[k];
        designCaseStore.Cases(caseNumber).RatedDutyShift(static_cast<Int>(k) + 1) = script->caseDutyShifts[k];
    }
    designControl.CaseWeight = Pick(script->passEnds, script->iterationsPerPass.size() - 1).weight;
    if (script->atSave && caseNumber > 0) script->atSave(designCaseStore.Cases(caseNumber));
}

constexpr DesignIterationSteps kScripted{
    .combineLayers = Combine,
    .sumHeatLoads = Nothing,
    .sizeNozzles = Nothing,
    .distributorLengths = Nothing,
    .endLosses = Losses,
    .sizeCore = Core,
    .splitSeries = Split,
    .layerCountRules = Rules,
    .concludePass = Conclude,
    .saveOrRestore = Save,
};

class DesignIteration : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStores();
        script = &s;
        ClearMessageLog(status);
        ExchangerBlockData& eb = exchangerBlockData;
        eb.NumberOfStreams = 2;
        eb.FlowDirectionSign(1) = 1;
        eb.FlowDirectionSign(2) = -1;
        eb.SideBarWidth = 0.01;
        designControl.HotColdFlag(1) = 1;
        designControl.HotColdFlag(2) = 0;
        designControl.EndLength.fill(0.1);
        designControl.StreamFinHeight.fill(0.005);
        auto& limits = calculationStreamData.MaximumDimensions;
        limits(kSizeLimitLength) = 5.0;
        limits(kSizeLimitWidth) = 1.5;
        limits(kSizeLimitStackHeight) = 1.0;
        allowed.fill(kAllowed_Pa);
        inlet.fill(1.0e6);
        flow.fill(1.0);
        // The first iteration's inner cycles count from here.
        s.cyclesPerIteration.push_back(0);
    }
    void TearDown() override {
        script = nullptr;
        ResetStores();
    }
    static void ResetStores() {
        ResetDesignIterationSetting();
        ResetStore(designIterationState);
        ResetStore(passConclusionState);
        ResetStore(designControl);
        ResetStore(designStreamArrays);
        ResetStore(exchangerBlockData);
        ResetStore(calculationStreamData);
        ResetStore(compositeCurves);
        ResetStore(designCaseStore);
        ResetStore(designStatusWords);
    }
    void Run(Int traceUnit = 0) {
        RunDesignIterationWith(kScripted, pc, traceUnit, allowed, inlet, flow, header, status);
        s.cyclesPerIteration.pop_back();  // opened by the last iteration's rules
    }
    std::vector<Int> Logged() const {
        std::vector<Int> numbers;
        for (Int i = 1; i <= messageLog.entryCount; ++i) numbers.push_back(messageLog.numbers(i));
        return numbers;
    }

    Script s;
    PrintControl pc{};
    RunStatus status{};
    DesignStreamReals allowed{}, inlet{}, flow{};
    DesignRunHeader header;
};

// The stop rules: which ends the first pass, after how many iterations, with
// which host text and trace line.
struct StopCase {
    const char* label;
    std::function<void(Script&)> setUp;
    Int iterations;
    std::string hostText;  //!< the stop text, unpadded; empty for none
    std::string traceLine;
};

class StopRules : public DesignIteration, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopRules, EndThePassInTheirOrder) {
    const StopCase& c = GetParam();
    c.setUp(s);
    ReportUnits units;
    HostTextCapture host;
    Run(ReportUnits::kScratch);
    ASSERT_FALSE(s.iterationsPerPass.empty());
    EXPECT_EQ(s.iterationsPerPass.front(), c.iterations);
    // The stop text comes before the first text of the pass conclusion, which
    // is scripted here and sends none.
    std::vector<std::string> expected;
    if (!c.hostText.empty()) expected.push_back(HostTextCapture::Padded(c.hostText));
    EXPECT_EQ(host.texts, expected);
    const std::vector<std::string> trace = units.Lines(ReportUnits::kScratch);
    const auto stops = std::count_if(trace.begin(), trace.end(), [](const std::string& l) {
        return l.rfind(" *** ", 0) == 0 && l != " *** MAIN DESIGN ITERATION";
    });
    EXPECT_EQ(stops, c.traceLine.empty() ? 0 : 1);
    if (!c.traceLine.empty()) EXPECT_NE(std::find(trace.begin(), trace.end(), c.traceLine), trace.end());
}

const auto kNozzleLossStream2 = [](Int s, Int j) { return s == 2 && j == kEndLossInletNozzle ? 1.1 : 0.0; };
// End losses of 1.05 of the allowed drop at stream 1's inlet, with no gravity.
const auto kEndLossStream1 = [](Int s, Int j) {
    return s == 1 && (j == kEndLossInlet || j == kEndLossInletUsed) ? 1.05 : 0.0;
};
const std::string kNozzleText = "  Stop iteration.Nozzle loss alone above max dp for stream 2";
const std::string kDistribText = "  Stop iteration.Nozzle+distrib loss > max dp for stream 1";

INSTANTIATE_TEST_SUITE_P(
    RunDesignIteration, StopRules,
    ::testing::Values(
        StopCase{"convergedEndsAtOnce", [](Script&) {}, 1, "", ""},
        StopCase{"aMovedProfileGetsASecondIteration", [](Script& s) { s.profileChanged = 1; }, 2, "", ""},
        StopCase{"layerCountCapped",
                 [](Script& s) {
                     s.balanceState = kLayerCountCapped;
                     s.outcomes = {0};
                 },
                 1, "", " *** 0VER 99999 LAYERS FOR SOME STREAM: ABORT DESIGN"},
        // Outcome 1 with the same layers every time: the counts repeat those two
        // and four sizings back from the fifth iteration on.
        StopCase{"oscillating", [](Script& s) { s.outcomes = {kOutcomeAcceptable}; }, 5,
                 "  no further attempts to optimise: iteration is oscillating",
                 " *** NO FURTHER ATTEMPTS TO OPTIMISE: ITERATION IS OSCILLATING"},
        StopCase{"nearMaximumBeforeOscillating",
                 [](Script& s) {
                     s.outcomes.assign(20, kOutcomeFailed);
                     s.outcomes.push_back(kOutcomeAcceptable);
                 },
                 21, "  no further attempts to optimise: near maximum iterations",
                 " *** NO FURTHER ATTEMPTS TO OPTIMISE: NEAR MAXIMUM NUMBER OF ITERATIONS"},
        StopCase{"unconvergedRunsToTheLimit", [](Script& s) { s.outcomes = {kOutcomeFailed}; }, 25, "", ""},
        // Margins more than 5 % apart: the pass goes on to the longer limit,
        // 40, and stops near it as it would near 25 (an acceptable outcome
        // from the 21st iteration would stop it there, as oscillating).
        StopCase{"nearMaximumWithMarginsApartGoesOn",
                 [](Script& s) {
                     s.coreMargins = {1.0, 1.3};
                     s.outcomes.assign(35, kOutcomeFailed);
                     s.outcomes.push_back(kOutcomeAcceptable);
                 },
                 36, "  no further attempts to optimise: near maximum iterations",
                 " *** NO FURTHER ATTEMPTS TO OPTIMISE: NEAR MAXIMUM NUMBER OF ITERATIONS"},
        StopCase{"unconvergedWithMarginsApartRunsToTheLongerLimit",
                 [](Script& s) {
                     s.coreMargins = {1.3, 1.0};
                     s.outcomes = {kOutcomeFailed};
                 },
                 40, "", ""},
        // Within 5 %, the limit is 25.
        StopCase{"marginsWithinFivePercentKeepTheLimit",
                 [](Script& s) {
                     s.coreMargins = {1.0, 1.049};
                     s.outcomes = {kOutcomeFailed};
                 },
                 25, "", ""},
        StopCase{"nozzleLossAlone",
                 [](Script& s) {
                     s.outcomes = {kOutcomeFailed};
                     s.endLoss = kNozzleLossStream2;
                 },
                 3, kNozzleText, " *** STOP ITERATION: NOZZLE LOSS ALONE IS ABOVE MAX. LOSS FOR STREAM  2"},
        StopCase{"oscillatingBeforeNozzleLoss",
                 [](Script& s) {
                     // The nozzle loss appears with the fifth iteration, when the
                     // counts oscillate too.
                     s.outcomes = {kOutcomeAcceptable};
                     s.endLoss = [](Int s, Int j) {
                         return designIterationState.IterationNumber >= 5 ? kNozzleLossStream2(s, j) : 0.0;
                     };
                 },
                 5, "  no further attempts to optimise: iteration is oscillating",
                 " *** NO FURTHER ATTEMPTS TO OPTIMISE: ITERATION IS OSCILLATING"},
        StopCase{"nozzleAndDistributorLoss",
                 [](Script& s) {
                     s.outcomes = {kOutcomeFailed};
                     s.endLoss = kEndLossStream1;
                 },
                 10, kDistribText, " *** STOP ITERATION: NOZZLE+DISTRIB.LOSS ALONE IS ABOVE MAX. LOSS FOR STREAM  1"},
        StopCase{"allFixedNothingToChange",
                 [](Script& s) {
                     s.outcomes = {kOutcomeFailed};
                     designStreamArrays.FixedLayerStreamCount = 2;
                     designStreamArrays.WidthFixed = 1;
                 },
                 1, "", ""}),
    [](const auto& info) { return std::string(info.param.label); });

// The most iterations of a pass: the rules' 25 unless a driving program
// lowered the setting (taken between 1 and 25); every pass of the run keeps
// to it, and the run leaves the setting as it found it.
struct IterationSettingCase {
    const char* label;
    Int setting;
    Int iterations;
};

class IterationSetting : public DesignIteration, public ::testing::WithParamInterface<IterationSettingCase> {};

TEST_P(IterationSetting, LimitsEveryPassOfTheRun) {
    const IterationSettingCase& c = GetParam();
    s.outcomes = {kOutcomeFailed};
    s.passEnds = {Script::PassEnd{.done = 0}, Script::PassEnd{}};
    designIterationSetting.MostIterationsPerPass = c.setting;
    Run();
    EXPECT_EQ(s.iterationsPerPass, (std::vector<Int>{c.iterations, c.iterations}));
    EXPECT_EQ(designIterationSetting.MostIterationsPerPass, c.setting);
}

INSTANTIATE_TEST_SUITE_P(RunDesignIteration, IterationSetting,
                         ::testing::Values(IterationSettingCase{"theRulesLimit", kDesignRuleIterationLimit, 25},
                                           IterationSettingCase{"lowered", 3, 3},
                                           IterationSettingCase{"zeroTakenAsOne", 0, 1},
                                           IterationSettingCase{"aboveTheRulesTakenAsTheRules", 40, 25}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(DesignIteration, StreamNumbersSitInTheirColumns) {
    EXPECT_EQ(kNozzleText.substr(58, 2), " 2");
    EXPECT_EQ(kNozzleText.size(), 60u);
    EXPECT_EQ(kDistribText.substr(56, 2), " 1");
}

TEST_F(DesignIteration, AWidenedExchangerThatFitsEndsItsPass) {
    // Pass 1 is too long and widens; pass 2 fits at once, unconverged.
    s.outcomes = {kOutcomeFailed};
    s.passEnds = {Script::PassEnd{.status = kCaseOversize, .done = 0, .mode = kWidenByTenPercent}, Script::PassEnd{}};
    Run();
    EXPECT_EQ(s.iterationsPerPass, (std::vector<Int>{25, 1}));
}

TEST_F(DesignIteration, EndLossesAboveTheAllowedDropRepeatTheInnerSizingThreeTimes) {
    s.outcomes = {kOutcomeFailed, kOutcomeConverged};
    s.endLoss = kEndLossStream1;
    Run();
    EXPECT_EQ(s.cyclesPerIteration, (std::vector<Int>{3, 3}));
    // 1.05 with ten layers: one more layer's worth, 10 x 0.5 m x 1 x 1.1.
    EXPECT_NEAR(s.widthTargetAtCore.front(), 5.5, 1e-12);
}

TEST_F(DesignIteration, NoticeableEndLossesRepeatSixLessTheIteration) {
    s.outcomes = {kOutcomeFailed, kOutcomeFailed, kOutcomeFailed, kOutcomeFailed, kOutcomeFailed, kOutcomeConverged};
    s.endLoss = [](Int s, Int j) { return s == 2 && (j == kEndLossOutlet || j == kEndLossOutletUsed) ? 0.5 : 0.0; };
    Run();
    EXPECT_EQ(s.cyclesPerIteration, (std::vector<Int>{5, 4, 3, 2, 1, 1}));
}

TEST_F(DesignIteration, AStreamWithoutAnyDropGivesItsHeadersNoShare) {
    s.coreDrop = 0.0;
    s.outcomes = {kOutcomeFailed, kOutcomeConverged};
    Run();
    const DesignIterationState& st = designIterationState;
    for (Int k = 1; k <= 2; ++k) {
        EXPECT_EQ(st.FractionOfMaxDp(k), 0.0) << k;
        EXPECT_EQ(st.HeaderFraction(k, 1), 0.0) << k;
        EXPECT_EQ(st.HeaderFraction(k, 2), 0.0) << k;
    }
}

// Stream 1's width target when the core is sized, from its end losses.
struct WidthTargetCase {
    const char* label;
    Real endLoss;  //!< stream 1's inlet distributor loss, a fraction of the allowed drop
    Real target_m;
};

class WidthTargets : public DesignIteration, public ::testing::WithParamInterface<WidthTargetCase> {};

TEST_P(WidthTargets, FollowTheEndLosses) {
    const WidthTargetCase& c = GetParam();
    s.endLoss = [&c](Int s, Int j) {
        return s == 1 && (j == kEndLossInlet || j == kEndLossInletUsed) ? c.endLoss : 0.0;
    };
    Run();
    ASSERT_FALSE(s.widthTargetAtCore.empty());
    EXPECT_NEAR(s.widthTargetAtCore.front(), c.target_m, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(RunDesignIteration, WidthTargets,
                         ::testing::Values(
                             // Small end losses keep the first target: 1 kg/s / (50 kg/(m2 s) x 5 mm).
                             WidthTargetCase{"firstTargetFromTheStartingMassFlux", 0.0, 4.0},
                             // 1.5 of the allowed drop widens by at most 20 %: 10 x 0.5 m x 1.2.
                             WidthTargetCase{"wideningCappedAtTwentyPercent", 1.5, 6.0}),
                         [](const auto& info) { return std::string(info.param.label); });

// End losses from four tenths of the allowed drop repeat the inner sizing.
class NoticeableShare : public DesignIteration, public ::testing::WithParamInterface<Real> {};

TEST_P(NoticeableShare, DecidesTheRepeats) {
    const Real share = GetParam();
    s.endLoss = [share](Int s, Int j) {
        return s == 2 && (j == kEndLossOutlet || j == kEndLossOutletUsed) ? share : 0.0;
    };
    Run();
    EXPECT_EQ(s.cyclesPerIteration, (std::vector<Int>{share > 0.4 ? 5 : 1}));
}

INSTANTIATE_TEST_SUITE_P(RunDesignIteration, NoticeableShare, ::testing::Values(0.39, 0.41));

TEST_F(DesignIteration, DropFractionAndHeaderSharesCountEveryExchangerInSeries) {
    // Pass 2 has two exchangers in series: each end loss counts twice.
    s.passEnds = {Script::PassEnd{.done = 0, .nextSeries = 2}, Script::PassEnd{}};
    s.endLoss = [](Int s, Int j) {
        if (s != 1) return 0.0;
        if (j == kEndLossInlet || j == kEndLossInletUsed) return 0.02;
        if (j == kEndLossOutlet || j == kEndLossOutletUsed) return 0.01;
        return j == kEndLossOutletNozzle ? 0.005 : 0.0;
    };
    Run();
    ASSERT_EQ(designControl.ExchangersInSeries, 2);
    const DesignIterationState& st = designIterationState;
    // 0.97 + (0.005 + 0.02 + 0.01) x 2 = 1.04.
    EXPECT_NEAR(st.FractionOfMaxDp(1), 1.04, 1e-12);
    EXPECT_NEAR(st.HeaderFraction(1, 1), 0.02 * 2.0 / 1.04, 1e-12);
    EXPECT_NEAR(st.HeaderFraction(1, 2), 0.01 * 2.0 / 1.04, 1e-12);
    EXPECT_NEAR(st.FractionOfMaxDp(2), 0.97, 1e-12);
}

// The inner sizing counts the end losses once per exchanger in series too:
// 0.575 of the allowed drop in one unit is 1.15 in two, which widens stream 1
// by that factor (more than one layer's worth, less than 20 %): 10 x 0.5 m x
// 1.15 when its core is sized.
TEST_F(DesignIteration, EndLossesOfTwoInSeriesWidenTheInnerSizing) {
    s.passEnds = {Script::PassEnd{.done = 0, .nextSeries = 2}, Script::PassEnd{}};
    s.endLoss = [](Int s, Int j) {
        if (s != 1) return 0.0;
        if (j == kEndLossInletUsed) return 0.3;
        return j == kEndLossOutletUsed ? 0.275 : 0.0;
    };
    Run();
    ASSERT_EQ(designControl.ExchangersInSeries, 2);
    EXPECT_NEAR(designIterationState.EndFractionOfMaxDp(1), 1.15, 1e-12);
    EXPECT_NEAR(s.widthTargetAtCore.back(), 5.75, 1e-12);
}

TEST_F(DesignIteration, AHeaderGravityDropEndsTheSearchWithOneMessage) {
    // Gravity share of stream 2: losses used 0.8 of the allowed, end losses 0.
    s.endLoss = [](Int s, Int j) { return s == 2 && j == kEndLossInletUsed ? 0.8 : 0.0; };
    s.passEnds = {Script::PassEnd{.done = 0}};
    Run();
    EXPECT_EQ(s.cyclesPerIteration, (std::vector<Int>{1}));
    EXPECT_EQ(s.iterationsPerPass.size(), 1u);
    EXPECT_EQ(Logged(), (std::vector<Int>{msg::HeaderGravityDropTooLarge.logged}));
    EXPECT_EQ(messageLog.integerParameters(1, 1), 2);
    EXPECT_EQ(header.ChosenCase, 1);
}

TEST_F(DesignIteration, SixSavedCasesEndTheSearch) {
    s.passEnds = {Script::PassEnd{.done = 0}};
    Run();
    EXPECT_EQ(s.saved, (std::vector<Int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Logged(), (std::vector<Int>{msg::TooManyDesignCases.logged}));
    EXPECT_EQ(messageLog.integerParameters(1, 1), 6);
    EXPECT_EQ(designIterationState.PassCount, 7);
}

TEST_F(DesignIteration, AHundredPassesWithoutASavedCaseReportCaseOne) {
    s.passEnds = {Script::PassEnd{.status = kCaseNotSaved, .done = 0}};
    Run();
    EXPECT_EQ(s.iterationsPerPass.size(), 100u);
    EXPECT_TRUE(s.saved.empty());
    // The design handed back has not converged: besides warning 363 the run
    // counts error 386, and its drops go to the host marked.
    EXPECT_EQ(Logged(), (std::vector<Int>{msg::TooManyDesignCases.logged, msg::DesignNotConverged.logged,
                                          msg::DesignReturnedUnconverged.number}));
    EXPECT_EQ(messageLog.integerParameters(1, 2), 1);
    EXPECT_EQ(messageLog.integerParameters(1, 3), 1);
    EXPECT_EQ(status(kRunErrors), 1);
    EXPECT_EQ(designStatusWords.HandedBackUnconverged, 1);
    EXPECT_EQ(header.ChosenCase, 1);
}

TEST_F(DesignIteration, MoreInSeriesEndsTheSearchWithMessage66) {
    s.passEnds = {Script::PassEnd{.status = kCaseUnconverged, .done = 1, .nextSeries = kSeriesLimitReached}};
    Run();
    EXPECT_EQ(Logged(), (std::vector<Int>{msg::TooManyExchangersInSeries.logged, msg::DesignNotConverged.logged,
                                          msg::DesignReturnedUnconverged.number}));
    EXPECT_EQ(messageLog.integerParameters(1, 1), 1);
    EXPECT_EQ(status(kRunErrors), 1);
}

// The choice among two saved cases of the best status.
struct ChoiceCase {
    const char* label;
    Int parallel1, parallel2;
    Real weight1, weight2;
    Int chosen;
    std::string traceLine;
};

class CaseChoice : public DesignIteration, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(CaseChoice, TakesTheBestOfEqualStatus) {
    const ChoiceCase& c = GetParam();
    s.passEnds = {Script::PassEnd{.done = 0, .weight = c.weight1, .parallel = static_cast<Real>(c.parallel1)},
                  Script::PassEnd{.done = 1, .weight = c.weight2, .parallel = static_cast<Real>(c.parallel2)}};
    ReportUnits units;
    HostTextCapture host;
    Run(ReportUnits::kScratch);
    EXPECT_EQ(header.ChosenCase, c.chosen);
    const std::vector<std::string> trace = units.Lines(ReportUnits::kScratch);
    EXPECT_NE(std::find(trace.begin(), trace.end(), c.traceLine), trace.end()) << c.traceLine;
    EXPECT_TRUE(Logged().empty());
}

INSTANTIATE_TEST_SUITE_P(
    RunDesignIteration, CaseChoice,
    ::testing::Values(
        ChoiceCase{"equalBlocksTakeTheLighter", 1, 1, 100.0, 80.0, 2,
                   " *** NEW BEST DESIGN IS NUMBER  2 : LOWER WEIGHT"},
        ChoiceCase{"equalBlocksKeepTheLighter", 1, 1, 80.0, 100.0, 1, " *** SET BEST DESIGN AS NUMBER  1"},
        ChoiceCase{"fewerBlocksButMuchHeavierRefused", 2, 1, 100.0, 130.0, 1,
                   " *** (DESIGN  2 HAS FEWER BLOCKS THAN THE BEST, BUT IS SIGNIFICANTLY HEAVIER)"},
        ChoiceCase{"fewerBlocksSomewhatHeavierTaken", 2, 1, 100.0, 129.0, 2,
                   " *** NEW BEST DESIGN IS NUMBER  2 : FEWER BLOCKS"},
        ChoiceCase{"moreBlocksMuchLighterTaken", 1, 2, 100.0, 76.0, 2,
                   " *** NEW BEST DESIGN IS  2 : MORE BLOCKS, BUT SIGNIFICANTLY LIGHTER"},
        ChoiceCase{"moreBlocksSomewhatLighterRefused", 1, 2, 100.0, 77.0, 1, " *** SET BEST DESIGN AS NUMBER  1"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(DesignIteration, TheReviewListsTheCasesAndRevertsWhenNoneIsGood) {
    // Two oversize cases, the second lighter; nothing is OK.
    s.passEnds = {Script::PassEnd{.status = kCaseOversize, .done = 0, .nextParallel = 2, .weight = 300.0},
                  Script::PassEnd{.status = kCaseOversize, .done = 1, .nextParallel = 2, .weight = 250.0}};
    ReportUnits units;
    HostTextCapture host;
    Run(ReportUnits::kScratch);
    EXPECT_EQ(header.ChosenCase, 1);  // two blocks are not 1.3 times lighter
    EXPECT_EQ(host.texts, (std::vector<std::string>{
                              HostTextCapture::Padded("*** Design Review ***"),
                              HostTextCapture::Padded("   Design 1,  1 parallel cores, is oversize"),
                              HostTextCapture::Padded("   Design 2,  2 parallel cores, is oversize"),
                              HostTextCapture::Padded("*** revert to Design 1, since no good design found")}));
    const std::vector<std::string> trace = units.Lines(ReportUnits::kScratch);
    EXPECT_NE(std::find(trace.begin(), trace.end(), "  DESIGN 1:  1 BLOCK(S): TOTAL DRY WEIGHT=  300.kg:  OVERSIZE"),
              trace.end());
    EXPECT_NE(std::find(trace.begin(), trace.end(), "  DESIGN 2:  2 BLOCK(S): TOTAL DRY WEIGHT=  250.kg:  OVERSIZE"),
              trace.end());
    // The design handed back is over its limits: besides warning 364 the run
    // counts error 372.
    EXPECT_EQ(Logged(), (std::vector<Int>{msg::DesignSizeLimits.logged, msg::DesignReturnedOverSizeLimits.number}));
    EXPECT_EQ(status(kRunErrors), 1);
}

// A first pass stopped by a nozzle loss alone above a stream's allowed drop,
// the search going on to two exchangers in parallel that converge: the
// review and the trace say what stopped it, not that it did not converge, and
// the design handed back is the good one, with no message.
TEST_F(DesignIteration, TheReviewNamesACaseStoppedByItsNozzles) {
    s.passEnds = {Script::PassEnd{.status = kCaseUnconverged, .done = 0, .nextParallel = 2, .nozzlesAboveDrop = 1},
                  Script::PassEnd{.status = kCaseGood, .done = 1, .nextParallel = 2}};
    ReportUnits units;
    HostTextCapture host;
    Run(ReportUnits::kScratch);
    EXPECT_EQ(header.ChosenCase, 2);
    EXPECT_EQ(host.texts, (std::vector<std::string>{
                              HostTextCapture::Padded("*** Design Review ***"),
                              HostTextCapture::Padded("   Design 1,  1 parallel cores, nozzle loss over allowed dp"),
                              HostTextCapture::Padded("   Design 2,  2 parallel cores, is OK")}));
    const std::vector<std::string> trace = units.Lines(ReportUnits::kScratch);
    EXPECT_NE(std::find(trace.begin(), trace.end(),
                        "  DESIGN 1:  1 BLOCK(S): TOTAL DRY WEIGHT=  100.kg:  NOZZLE LOSS OVER ALLOWED DP"),
              trace.end());
    EXPECT_TRUE(Logged().empty());
}

// The design handed back names each stream whose outlet the estimate of its
// rating moves, with the estimate's error (0.2 K and 0.4 % plus 5 %) allowed
// for, by more than 1 K, or its duty by more than 2 %: the rule that withholds
// a pass's claim (warning 373: the design, the stream, the stream that sets
// the length; the two margins and the two shifts, the duty's in %); every
// stream where a margin is more than twice the least.
TEST_F(DesignIteration, AStreamWhoseRatingWouldMoveIsNamed) {
    struct Case {
        std::vector<Real> margins;
        std::vector<Real> outlets;
        std::vector<Real> duties;
        std::vector<Int> named;
    };
    for (const Case& c :
         {Case{{1.0, 1.06}, {0.2, 0.761}, {0.002, 0.0152}, {}}, Case{{1.0, 1.0}, {-0.763, 0.1}, {0.005, 0.001}, {1}},
          Case{{1.0, 1.0}, {0.1, 0.2}, {0.001, -0.0153}, {2}}, Case{{1.0, 2.01}, {0.1, 0.2}, {0.001, 0.002}, {1, 2}}}) {
        ResetStore(designCaseStore);
        ClearMessageLog(status);
        s.caseMargins = c.margins;
        s.caseOutletShifts = c.outlets;
        s.caseDutyShifts = c.duties;
        Run();
        // What held the shares follows the streams named (none where none is).
        const std::vector<Int> logged = Logged();
        ASSERT_EQ(std::vector<Int>(logged.begin(), logged.begin() + std::min(logged.size(), c.named.size())),
                  std::vector<Int>(c.named.size(), msg::DesignStreamShareUnbalanced.number))
            << c.outlets[0];
        EXPECT_EQ(logged.size(), c.named.empty() ? 0u : c.named.size() + 1) << c.outlets[0];
        for (std::size_t k = 0; k < c.named.size(); ++k) {
            const Int entry = static_cast<Int>(k) + 1;
            const auto n = static_cast<std::size_t>(c.named[k] - 1);
            EXPECT_EQ(messageLog.integerParameters(2, entry), c.named[k]);
            EXPECT_EQ(messageLog.integerParameters(3, entry), 1);
            EXPECT_DOUBLE_EQ(messageLog.realParameters(1, entry), c.margins[n]);
            EXPECT_DOUBLE_EQ(messageLog.realParameters(3, entry), c.outlets[n]);
            EXPECT_DOUBLE_EQ(messageLog.realParameters(4, entry), 100.0 * c.duties[n]);
        }
    }
}

// A case whose core cuts a redistributor short past its stream's drop: the
// review calls it not borne out, the other case OK, and the design handed
// back (the first, of fewer blocks) names it with warning 384: the design,
// the stream and the stream beside whose distributor it is cut, its
// partner's partner here (4: stream 1 shares stream 3's layers and so
// stream 4's).
TEST_F(DesignIteration, ACaseWhoseRedistributorIsCutPastItsDropIsNamedAndNotBorneOut) {
    s.passEnds = {Script::PassEnd{.done = 0, .nextParallel = 2, .withoutRoom = 1, .cutBeside = 4},
                  Script::PassEnd{.weight = 150.0}};
    HostTextCapture host;
    Run();
    ASSERT_EQ(header.ChosenCase, 1);
    EXPECT_EQ(host.texts,
              (std::vector<std::string>{HostTextCapture::Padded("*** Design Review ***"),
                                        HostTextCapture::Padded("   Design 1,  1 parallel cores, is not borne out"),
                                        HostTextCapture::Padded("   Design 2,  2 parallel cores, is OK")}));
    ASSERT_EQ(Logged(), std::vector<Int>{msg::DesignRedistributorWithoutRoom.number});
    EXPECT_EQ(messageLog.integerParameters(1, 1), 1);
    EXPECT_EQ(messageLog.integerParameters(2, 1), 1);
    EXPECT_EQ(messageLog.integerParameters(3, 1), 4);
}

// The core of an iteration is sized again at its own profile while a sizing
// moves a stream's pressure where it leaves its main fin (each stream's
// outlet end: stream 1's last point, stream 2's first) by more than 0.1 %
// of it against the sizing before it, at most three times more, the end
// losses each time taken again. From a profile 2 kPa down at 1 MPa: 5, 7
// and 7.5 kPa move by 3 kPa and 2 kPa, and 0.5 kPa settles (0.05 %); three
// sizings. Against the first sizing's pressures every later one moves. A
// profile at the inlet end unmoved, or moves each beyond 0.1 %, give one
// sizing and four.
TEST_F(DesignIteration, ACoreIsSizedAgainWhileItsOwnPressuresMove) {
    s.passEnds = {Script::PassEnd{}};
    s.outcomes = {kOutcomeConverged};
    CompositeCurves& cc = compositeCurves;
    const struct {
        const char* label;
        std::vector<Real> drops;
        std::size_t sizings;
    } cases[] = {{"settles", {5000.0, 7000.0, 7500.0}, 3},
                 {"moves on", {5000.0, 10000.0, 20000.0, 30000.0, 40000.0}, 4},
                 {"unmoved", {2000.0}, 1}};
    for (const auto& c : cases) {
        s.widthTargetAtCore.clear();
        s.endLossEvaluations = 0;
        cc.CompositePointCount = 2;
        for (Int k = 1; k <= 2; ++k) {
            cc.StreamFirstPoint(k) = 1;
            cc.StreamLastPoint(k) = 2;
        }
        cc.StreamPressureProfile(2, 1) = 2000.0;
        cc.StreamPressureProfile(1, 2) = 2000.0;
        cc.StreamPressureProfile(1, 1) = 0.0;
        cc.StreamPressureProfile(2, 2) = 0.0;
        s.outletDrops = c.drops;
        s.iterationsPerPass.clear();
        s.cyclesPerIteration.assign(1, 0);
        Run();
        ASSERT_EQ(s.iterationsPerPass, std::vector<Int>{1}) << c.label;
        EXPECT_EQ(s.widthTargetAtCore.size(), c.sizings) << c.label;
        // One end-loss evaluation in the inner sizing, one before each retake.
        EXPECT_EQ(s.endLossEvaluations, static_cast<Int>(c.sizings)) << c.label;
        ResetStore(designIterationState);
        ResetStore(passConclusionState);
        ResetStore(designCaseStore);
    }
}

// A stream's drop is judged raised by its drop margin: 0.5 %, or 1.25 %
// while it is redistributed (not suspended). Both streams at 99.2 % of
// their allowance: within it raised by 0.5 % (99.70 %), past it raised by
// 1.25 % (100.44 %), where the rules fail the pass.
TEST_F(DesignIteration, ARedistributedStreamsDropIsJudgedWithTheWiderMargin) {
    s.outcomes = {};  // the real layer-count rules
    s.coreDrop = 0.992;
    for (const Int code : {Int{0}, -kRedistributedBefore, kRedistributedBefore, kRedistributedAfter}) {
        ResetStore(designIterationState);
        ResetStore(passConclusionState);
        ResetStore(designCaseStore);
        designStreamArrays.RedistributionCode(1) = code;
        s.iterationsPerPass.clear();
        s.cyclesPerIteration.assign(1, 0);
        Run();
        EXPECT_EQ(designIterationState.DesignOutcome<kOutcomeAcceptable, code> 0) << code;
    }
}

// Where a stream of the case handed back is redistributed into the layers of
// two side liquids, the three streams of that redistribution carry the
// estimate's wider error there: a partner estimated 0.6 K off is named; the
// same shifts without that redistribution, or with a side gas, name none.
TEST_F(DesignIteration, AStreamOfARedistributionIntoTwoSideLiquidsIsNamedAtTheWiderError) {
    exchangerBlockData.NumberOfStreams = 3;
    exchangerBlockData.FlowDirectionSign(3) = -1;
    designControl.HotColdFlag(3) = 0;
    CompositeCurves& cc = compositeCurves;
    cc.CompositePointCount = 4;
    for (Int k = 1; k <= 3; ++k) {
        cc.StreamFirstPoint(k) = 1;
        cc.StreamLastPoint(k) = 4;
    }
    for (const Real gasQuality : {0.0, 1.0})
        for (const bool twoSets : {false, true}) {
            for (Int k = 1; k <= 4; ++k) {
                cc.StreamQuality(k, 1) = 1.0;
                cc.StreamQuality(k, 2) = 0.0;
                cc.StreamQuality(k, 3) = gasQuality;
            }
            ResetStore(designCaseStore);
            ClearMessageLog(status);
            s.caseMargins = {1.0, 1.0, 1.0};
            s.caseOutletShifts = {0.0, -0.6, 0.05};
            s.caseDutyShifts = {0.0, 0.007, 0.0005};
            s.atSave = [twoSets](DesignCase& dc) {
                if (!twoSets) return;
                dc.RedistributionCode(1) = kRedistributedAfter;
                dc.RedistributionPartner(1) = 2;
                dc.RedistributionCode(2) = -kRedistributedAfter;
                dc.RedistributionPartner(2) = 3;
            };
            Run();
            const std::vector<Int> logged = Logged();
            if (!twoSets || gasQuality > 0.0) {
                EXPECT_TRUE(logged.empty()) << gasQuality;
                continue;
            }
            ASSERT_FALSE(logged.empty());
            EXPECT_EQ(logged.front(), msg::DesignStreamShareUnbalanced.number);
            EXPECT_EQ(messageLog.integerParameters(2, 1), 2);
            EXPECT_DOUBLE_EQ(messageLog.realParameters(3, 1), -0.6);
            EXPECT_EQ(std::count(logged.begin(), logged.end(), msg::DesignStreamShareUnbalanced.number), 1);
        }
}

// Without an estimate of its rating, the design handed back names each stream
// whose area margin lies more than 5 % above the smallest; margins within 5 %
// name none.
TEST_F(DesignIteration, WithoutAnEstimateAStreamWithMoreThanItsShareOfSurfaceIsNamed) {
    struct Case {
        std::vector<Real> margins;
        Int named;  //!< 0 none
        Int limiting;
    };
    for (const Case& c : {Case{{1.0, 1.06}, 2, 1}, Case{{1.3, 1.0}, 1, 2}, Case{{1.0, 1.049}, 0, 0}}) {
        ResetStore(designCaseStore);
        ClearMessageLog(status);
        s.caseMargins = c.margins;
        Run();
        if (c.named == 0) {
            EXPECT_TRUE(Logged().empty()) << c.margins[1];
            continue;
        }
        ASSERT_FALSE(Logged().empty());
        EXPECT_EQ(Logged().front(), msg::DesignStreamShareUnbalanced.number) << c.margins[0];
        EXPECT_EQ(messageLog.integerParameters(1, 1), 1);
        EXPECT_EQ(messageLog.integerParameters(2, 1), c.named);
        EXPECT_EQ(messageLog.integerParameters(3, 1), c.limiting);
        EXPECT_DOUBLE_EQ(messageLog.realParameters(1, 1), c.margins[static_cast<std::size_t>(c.named - 1)]);
        EXPECT_DOUBLE_EQ(messageLog.realParameters(2, 1), 1.0);
        // The 373 and what held the shares.
        EXPECT_EQ(status(kRunWarnings), 2);
    }
}

// A design not borne out says what left it no way to bring the streams'
// shares into line, after the streams warning 373 names: stream 2 with 1.3
// times the surface its duty needs, which a rating would move by 3 K, held
// by its own drop or its layer set's (376), by the input (377), by the
// layer set it shares with stream 1 (381) or by the hot and cold layer
// balance (382); stream 1, which sets the length,
// with its layer gains stopped (378); the pass stopped near its iteration
// limit (374) or oscillating (375); a redistribution suspended (379). Where
// the margins agree and nothing held them, the shifts are the heat the
// sizing does not count (380); where they lie apart and nothing held them,
// it says it knows of no limit (383).
TEST_F(DesignIteration, ADesignNotBorneOutSaysWhatHeldItsShares) {
    struct Case {
        const char* label;
        Real margin2;  //!< stream 1's is 1
        //! The whole drops of streams 1 and 2 over their allowed, each of ten
        //! layers.
        Real drop1;
        Real drop2;
        //! The outcome of each iteration (the last repeats).
        std::vector<Int> outcomes;
        //! What else the case save finds.
        std::function<void(DesignCase&)> atSave;
        std::vector<Int> logged;  //!< after the 373
        Int i2;                   //!< the first message's second and third integers
        Int i3;
        Real r2;  //!< and its second real
    };
    const std::vector<Int> converged{kOutcomeConverged};
    const std::vector<Int> oscillating{kOutcomeAcceptable};
    // Margins apart keep a pass going to the longer limit, 40.
    std::vector<Int> nearLimit(35, kOutcomeFailed);
    nearLimit.push_back(kOutcomeAcceptable);
    const auto nothing = [](DesignCase&) {};
    const auto oneLayerSet = [](DesignCase&) { designControl.LayerSetAllocation.fill(1); };
    const std::vector<Case> cases{
        {"heldByItsOwnDrop", 1.3, 0.5, 0.97, converged, nothing, {msg::DesignStreamHeldByDrop.number}, 2, 2, 97.0},
        // With ten layers, one fewer raises a drop by (10/9)^2: 0.82 of it holds them.
        {"heldByItsDropWithALayerFewer",
         1.3,
         0.5,
         0.82,
         converged,
         nothing,
         {msg::DesignStreamHeldByDrop.number},
         2,
         2,
         82.0},
        {"heldByItsLayerSetsDrop",
         1.3,
         0.97,
         0.3,
         converged,
         oneLayerSet,
         {msg::DesignStreamHeldByDrop.number},
         2,
         1,
         97.0},
        {"tiedByItsLayerSet",
         1.3,
         0.5,
         0.3,
         converged,
         oneLayerSet,
         {msg::DesignStreamTiedByLayerSet.number},
         2,
         1,
         1.0},
        {"layersFixed",
         1.3,
         0.5,
         0.97,
         converged,
         [](DesignCase&) { designStreamArrays.StreamLayersFixed(2) = 1; },
         {msg::DesignStreamLayersFixed.number},
         2,
         0,
         0.0},
        // Stream 2 is cold.
        {"heldUpByTheLayerBalance",
         1.3,
         0.5,
         0.3,
         converged,
         [](DesignCase&) { designIterationState.LayerBalanceState = kColdLayersRaised; },
         {msg::DesignSideLayersRaised.number},
         2,
         0,
         0.0},
        {"theOtherSidesBalanceHoldsNothing",
         1.3,
         0.5,
         0.3,
         converged,
         [](DesignCase&) { designIterationState.LayerBalanceState = kHotLayersRaised; },
         {msg::DesignSharesApartUnexplained.number},
         0,
         0,
         1.3},
        // Stream 2 is hot, stream 1 cold: the hot side's balance holds it.
        {"aHotStreamHeldUpByTheLayerBalance",
         1.3,
         0.5,
         0.3,
         converged,
         [](DesignCase&) {
             designControl.HotColdFlag(1) = kCompositeColdSide;
             designControl.HotColdFlag(2) = kCompositeHotSide;
             designIterationState.LayerBalanceState = kHotLayersRaised;
         },
         {msg::DesignSideLayersRaised.number},
         2,
         0,
         0.0},
        {"aHotStreamIsNotHeldByTheColdSidesBalance",
         1.3,
         0.5,
         0.3,
         converged,
         [](DesignCase&) {
             designControl.HotColdFlag(1) = kCompositeColdSide;
             designControl.HotColdFlag(2) = kCompositeHotSide;
             designIterationState.LayerBalanceState = kColdLayersRaised;
         },
         {msg::DesignSharesApartUnexplained.number},
         0,
         0,
         1.3},
        {"gainsStoppedAndOscillating",
         1.3,
         0.5,
         0.3,
         oscillating,
         [](DesignCase&) { designIterationState.LayerGains.Rises(1) = 2; },
         {msg::DesignLayerGainsWithoutEffect.number, msg::DesignLayerRulesOscillating.number},
         1,
         0,
         1.3},
        {"stoppedNearTheIterationLimit",
         1.3,
         0.5,
         0.8,
         nearLimit,
         nothing,
         {msg::DesignLayerRulesStoppedNearLimit.number},
         40,
         0,
         1.3},
        // Margins within 5 %: the pass's stop did not leave them apart.
        {"oscillatingWithMarginsThatAgree",
         1.04,
         0.5,
         0.3,
         oscillating,
         nothing,
         {msg::DesignSharesBalanced.number},
         0,
         0,
         1.04},
        {"redistributionSuspended",
         1.04,
         0.5,
         0.3,
         converged,
         [](DesignCase& dc) {
             dc.RedistributionCode(2) = -kRedistributedAfter;
             dc.RedistributionPartner(2) = 1;
         },
         {msg::DesignRedistributionSuspended.number},
         2,
         1,
         0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TearDown();
        s = Script{};
        SetUp();
        s.outcomes = c.outcomes;
        s.coreMargins = {1.0, c.margin2};
        s.caseMargins = {1.0, c.margin2};
        s.caseOutletShifts = {0.1, 3.0};
        s.caseDutyShifts = {0.001, 0.05};
        s.atSave = [&c](DesignCase& dc) {
            dc.StreamLayers.fill(10.0);
            dc.CaseFractionOfMaxDp(1) = c.drop1;
            dc.CaseFractionOfMaxDp(2) = c.drop2;
            c.atSave(dc);
        };
        Run();
        std::vector<Int> expected{msg::DesignStreamShareUnbalanced.number};
        expected.insert(expected.end(), c.logged.begin(), c.logged.end());
        ASSERT_EQ(Logged(), expected);
        EXPECT_EQ(messageLog.integerParameters(1, 2), 1);
        EXPECT_EQ(messageLog.integerParameters(2, 2), c.i2);
        EXPECT_EQ(messageLog.integerParameters(3, 2), c.i3);
        // A real not given is logged as the sentinel.
        EXPECT_NEAR(messageLog.realParameters(2, 2), c.r2, 1.0e-12);
    }
}

// A design borne out says nothing of what held it.
TEST_F(DesignIteration, ADesignBorneOutSaysNothingOfItsLimits) {
    s.caseMargins = {1.0, 1.3};
    s.caseOutletShifts = {0.1, 0.3};
    s.caseDutyShifts = {0.001, 0.005};
    s.outcomes = {kOutcomeAcceptable};
    s.atSave = [](DesignCase& dc) { dc.RedistributionCode(2) = -kRedistributedAfter; };
    Run();
    EXPECT_TRUE(Logged().empty());
}

TEST_F(DesignIteration, TheTraceHeadsTheIterationAndItsStreamRows) {
    ReportUnits units;
    Run(ReportUnits::kScratch);
    const std::vector<std::string> trace = units.Lines(ReportUnits::kScratch);
    ASSERT_GE(trace.size(), 14u);
    const std::vector<std::string> head(trace.begin(), trace.begin() + 14);
    // Width 0.5 m + 2 x 10 mm bars; length 2 m + 2 x 0.1 m ends + 2 x 10 mm.
    EXPECT_EQ(head, (std::vector<std::string>{
                        "",
                        " *** MAIN DESIGN ITERATION",
                        "",
                        " (Dimensions in mm) :",
                        " DESIGN ASSESSMENT BASED ON FRACTION OF MAX DP (PRESSURE DROP) USED",
                        " MAXIMUM LENGTH, WIDTH, DEPTH =   5000.   1500.   1000.",
                        std::string(23, ' ') + "  STR 1  STR 2",
                        " ITERATION NO.  1",
                        "  WIDTH= 520. NO.LAYERS     10     10",
                        "  INLET HEADER DIAM.        0.     0.",
                        "  OUTLET HEADER DIAM.       0.     0.",
                        "  HEIGHT=  500.: LENGTH=  2220.: MARGIN= 0.000",
                        "  FRACTION OF MAX.DP     0.970  0.970",
                        "  HEAT TRANSFER MARGIN   1.010  1.010",
                    }));
}

TEST_F(DesignIteration, ARunDoesNotDependOnWhatAnEarlierRunLeft) {
    s.outcomes = {};  // the real layer-count rules
    s.passEnds = {Script::PassEnd{.done = 0}, Script::PassEnd{}};
    ReportUnits units;
    Run(ReportUnits::kScratch);
    const DesignIterationState first = designIterationState;
    const std::vector<Real> targets = s.widthTargetAtCore;
    const std::vector<Int> cycles = s.cyclesPerIteration;
    // What a run of another design on the same engine could leave behind.
    DesignIterationState& st = designIterationState;
    st.DesignIterationLimit = 3;
    st.MarginTrend.fill(-40);
    st.HeaderFraction.fill(0.7);
    st.StreamEndLosses.fill(-5.0e4);
    st.CaseStatus.fill(kCaseGood);
    st.CaseDryWeight.fill(1.0);
    st.SeriesAvoidanceMode = kWidenByTwentyPercent;
    st.HeaderDiameter.fill(0.3);
    st.NozzleSelectionState.fill(1);
    s.widthTargetAtCore.clear();
    s.iterationsPerPass.clear();
    s.saved.clear();
    s.cyclesPerIteration.assign(1, 0);
    Run(ReportUnits::kColumns);
    EXPECT_EQ(units.Lines(ReportUnits::kColumns), units.Lines(ReportUnits::kScratch));
    EXPECT_EQ(s.widthTargetAtCore, targets);
    EXPECT_EQ(s.cyclesPerIteration, cycles);
    EXPECT_EQ(s.saved, (std::vector<Int>{1, 2}));
    EXPECT_EQ(designIterationState.MarginTrend, first.MarginTrend);
    EXPECT_EQ(designIterationState.StreamTotalWidth, first.StreamTotalWidth);
    EXPECT_EQ(designIterationState.CaseStatus, first.CaseStatus);
    EXPECT_EQ(header.ChosenCase, 1);
}

}  // namespace
}  // namespace pf::sizing
