// The end of a design pass: the completion messages, the status of the
// candidate and the arrangement of the next pass.

#include "design/sizing/ConcludeDesignPass.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design/sizing/ApplyLayerCountRules.hpp"
#include "stores/ResetStore.hpp"
#include "stores/design/DesignIterationState.hpp"
#include "tests/common/ReportUnitsFixture.hpp"
#include "tests/design/sizing/HostTextCapture.hpp"

namespace pf::sizing {
namespace {

using fixtures::ReportUnits;

//! A pass of one exchanger against limits of 5 m length, 1.5 m width and 1 m
//! stack height: 4 m long, 1 m wide, 0.8 m deep, converged.
struct Pass {
    Int nextCase = 1;
    Int endLossState = 0;
    Int fit = 1;
    IntArray1<2> nozzles{};
    Int outcome = kOutcomeConverged;
    Int preset = 0;
    Real length = 4.0;
    Real width = 1.0;
    Real height = 0.8;
    Real parallel = 1.0;
    Int mode = kSeriesAvoidanceOff;
    Int explore = 0;
    //! What the estimate of its core's rating gives stream 1 (its outlet
    //! [K], its duty as a share); `estimated` false: no estimate made.
    Real outletShift = 0.0;
    Real dutyShift = 0.0;
    bool estimated = true;
    //! The stream whose redistributor leaves no room for its partner's
    //! distributor in the pass's core (0 none).
    Int redistributorWithoutRoom = 0;
    //! Stream 1 is one of a redistribution into two side streams' layers,
    //! whose estimate carries the wider error.
    bool twoSets = false;
    //! The limit on exchangers in parallel an earlier too-long pass lowered
    //! (0: the search's own).
    Int loweredLimit = 0;
    //! The shortest core length [m] of the search's earlier passes that were
    //! too long (0: none was).
    Real shortestTooLongBefore = 0.0;
};

struct Decision {
    Int status = -9;
    Int done = -9;
    Int nextParallel = -9;
    Int nextSeries = -9;
    Int mode = -9;
    Int explore = -9;
};

Decision Conclude(PrintControl& pc, Int traceUnit, Pass p) {
    PassBlockSize block{.seriesCount = 1, .unitLength = p.length, .stackHeight = p.height, .parallelCount = p.parallel};
    block.parallelCountPreset = p.preset;
    block.sizeLimits(kSizeLimitLength) = 5.0;
    block.sizeLimits(kSizeLimitWidth) = 1.5;
    block.sizeLimits(kSizeLimitStackHeight) = 1.0;
    DesignIterationState st;
    st.NextCaseNumber = p.nextCase;
    st.EndLossState = p.endLossState;
    st.SeriesLengthsFit = p.fit;
    st.NozzleSelectionState = p.nozzles;
    st.DesignOutcome = p.outcome;
    st.LayerWidth = p.width;
    st.SeriesAvoidanceMode = p.mode;
    st.ExploreSeriesFlag = p.explore;
    st.StreamAreaMargin(1) = 1.0;
    st.PassShiftsEstimated = p.estimated ? 1 : 0;
    st.PassOutletShift(1) = p.outletShift;
    st.PassDutyShift(1) = p.dutyShift;
    st.PassRedistributorWithoutRoom = p.redistributorWithoutRoom;
    st.PassTwoSetStreams(1) = p.twoSets ? 1 : 0;
    if (p.loweredLimit > 0) {
        passConclusionState.MaxParallelCount = p.loweredLimit;
        passConclusionState.ParallelLimitReset = 1;
    }
    passConclusionState.ShortestTooLongLength = p.shortestTooLongBefore;
    Decision d;
    st.CaseSaveStatus = d.status;
    st.DesignSearchDone = d.done;
    st.NextParallelCount = d.nextParallel;
    st.NextSeriesCount = d.nextSeries;
    ConcludeDesignPass(pc, traceUnit, block, st);
    d.status = st.CaseSaveStatus;
    d.done = st.DesignSearchDone;
    d.nextParallel = st.NextParallelCount;
    d.nextSeries = st.NextSeriesCount;
    d.mode = st.SeriesAvoidanceMode;
    d.explore = st.ExploreSeriesFlag;
    return d;
}

struct ConclusionCase {
    const char* label;
    Pass pass;
    Decision decision;
    std::vector<std::string> trace;
    std::vector<std::string> host;  //!< unpadded
};

const std::string kDone = " *** STOP DESIGN CALCULATIONS";

const ConclusionCase kConclusions[] = {
    {"convergedWithinLimits",
     Pass{},
     Decision{kCaseGood, 1, 1, 1, kSeriesAvoidanceOff, 0},
     {" *** DESIGN IS ACCEPTABLE", kDone},
     {" Design completed:  1 exchangers in parallel, 1 in series", "  pressure drop targets achieved",
      "  design saved as Design number  1"}},
    // A pass saved over its size limits claims nothing: the review calls it
    // oversize.
    {"convergedButTooLongWidens",
     Pass{.length = 6.5},
     Decision{kCaseOversize, 0, 1, 1, kWidenByTwentyPercent, 1},
     {" *** EXCHANGER(S) TOO LONG: INCREASE FLOW AREAS TO REDUCE LENGTH",
      "     ALSO RESET MAX. PERMITTED EXCHANGERS IN PARALLEL TO  2"},
     {" Design completed:  1 exchangers in parallel, 1 in series",
      "  length is   1.3 times maximum, depth is  0.8 times maximum", "  design saved as Design number  1"}},
    {"widenedAndFittingEndsInSeriesDecision",
     Pass{.nextCase = 2, .length = 4.5, .mode = kWidenByTenPercent, .explore = 1},
     Decision{kCaseGood, 1, 1, kSeriesLimitReached, kWidenByTenPercent, 1},
     {" *** DESIGN IS ACCEPTABLE", kDone},
     {" Design completed:  1 exchangers in parallel, 1 in series", "  pressure drop targets achieved",
      "  pressure drops not used,to avoid exchangers in series", "  design saved as Design number  2"}},
    {"tooDeepEstimatesTheParallelCount",
     Pass{.height = 2.5},
     Decision{kCaseOversize, 0, 2, 1, kSeriesAvoidanceOff, 0},
     {" *** EXCHANGER TOO DEEP: WILL INCREASE NUMBER IN PARALLEL TO  2"},
     {" Design completed:  1 exchangers in parallel, 1 in series",
      "  length is   0.8 times maximum, depth is  2.5 times maximum", "  design saved as Design number  1"}},
    // A pass within its drops but too deep that is not kept claims nothing:
    // the next pass has more cores in parallel.
    {"tooDeepLaterPassIsNotSavedAndClaimsNothing",
     Pass{.nextCase = 2, .height = 5.0},
     Decision{kCaseNotSaved, 0, 4, 1, kSeriesAvoidanceOff, 0},
     {" *** EXCHANGER TOO DEEP: WILL INCREASE NUMBER IN PARALLEL TO  4"},
     {" Design completed:  1 exchangers in parallel, 1 in series",
      "  length is   0.8 times maximum, depth is  5.0 times maximum", "  design not saved: need more in parallel"}},
    // At the most exchangers in parallel the search may try (40) it ends:
    // more would be needed, and a nozzle loss alone above the drop fails.
    {"tooDeepAtTheMostInParallel",
     Pass{.nextCase = 3, .height = 1.2, .parallel = 40.0},
     Decision{kCaseOversize, 1, 40, kSeriesLimitReached, kSeriesAvoidanceOff, 0},
     {" *** EXCHANGER TOO DEEP: BUT MAXIMUM 40 IN PARALLEL ALLOWED", kDone},
     {" Design completed: 40 exchangers in parallel, 1 in series",
      "  length is   0.8 times maximum, depth is  1.2 times maximum", "  design saved as Design number  3"}},
    {"moreLayersNeededAtTheMostInParallel",
     Pass{.nextCase = 3, .outcome = kOutcomeFailed, .parallel = 40.0},
     Decision{kCaseUnconverged, 1, 40, kSeriesLimitReached, kSeriesAvoidanceOff, 0},
     {" *** MORE LAYERS NEEDED: BUT MAXIMUM 40 EXCHANGERS IN PARALLEL ALLOWED", kDone},
     {" Design completed: 40 exchangers in parallel, 1 in series", "  failure: pressure drops high and/or area too low",
      "  design saved as Design number  3"}},
    {"nozzleLossAloneAtTheMostInParallelFails",
     Pass{.nextCase = 3, .endLossState = kNozzleLossesExcess, .outcome = kOutcomeFailed, .parallel = 40.0},
     Decision{kCaseUnconverged, 1, 40, kSeriesLimitReached, kSeriesAvoidanceOff, 0},
     {" *** MORE LAYERS NEEDED: BUT MAXIMUM 40 EXCHANGERS IN PARALLEL ALLOWED", kDone},
     {" Design completed: 40 exchangers in parallel, 1 in series", "  failure: pressure drops high and/or area too low",
      "  design saved as Design number  3"}},
    {"unconvergedInTheMiddleIsNotSaved",
     Pass{.nextCase = 2, .outcome = kOutcomeFailed, .parallel = 3.0},
     Decision{kCaseNotSaved, 0, 4, 1, kSeriesAvoidanceOff, 0},
     {" *** MORE LAYERS NEEDED: INCREASE EXCHANGERS IN PARALLEL TO  4"},
     {" Design completed:  3 exchangers in parallel, 1 in series", "  failure: pressure drops high and/or area too low",
      "  design not saved: need more in parallel"}},
    {"unconvergedAndOversizeFirstPass",
     Pass{.endLossState = 1, .outcome = kOutcomeFailedBoth, .height = 1.5},
     Decision{kCaseOversizeUnconverged, 0, 2, 1, kSeriesAvoidanceOff, 0},
     {" *** EXCHANGER TOO DEEP: WILL INCREASE NUMBER IN PARALLEL TO  2"},
     {" Design completed:  1 exchangers in parallel, 1 in series",
      "  length is   0.8 times maximum, depth is  1.5 times maximum",
      "  failure: pressure drops high and/or area too low", "  design saved as Design number  1"}},
    // A core a rating of which would move a stream's outlet by more than 1 K,
    // or its duty by more than 2 %, with the estimate's error allowed for,
    // does not bear the pass out: the pass claims neither its targets nor its
    // drops, and the search goes on as before. Without an estimate nothing
    // changes.
    {"convergedMovedWithinItsErrorClaimsItsTargets",
     Pass{.outletShift = -0.76, .dutyShift = 0.015},
     Decision{kCaseGood, 1, 1, 1, kSeriesAvoidanceOff, 0},
     {" *** DESIGN IS ACCEPTABLE", kDone},
     {" Design completed:  1 exchangers in parallel, 1 in series", "  pressure drop targets achieved",
      "  design saved as Design number  1"}},
    {"convergedButNotBorneOutClaimsNothing",
     Pass{.outletShift = -0.77},
     Decision{kCaseGood, 1, 1, 1, kSeriesAvoidanceOff, 0},
     {" *** DESIGN IS ACCEPTABLE", kDone},
     {" Design completed:  1 exchangers in parallel, 1 in series",
      "  core does not bear out outlets/duties: see warning 373", "  design saved as Design number  1"}},
    // The same shift on a stream redistributed into two side streams'
    // layers, where the estimate's error is wider, is not borne out.
    {"aShiftWithinTheErrorBeyondTheWiderErrorOfTwoSetsClaimsNothing",
     Pass{.outletShift = -0.6, .dutyShift = 0.007, .twoSets = true},
     Decision{kCaseGood, 1, 1, 1, kSeriesAvoidanceOff, 0},
     {" *** DESIGN IS ACCEPTABLE", kDone},
     {" Design completed:  1 exchangers in parallel, 1 in series",
      "  core does not bear out outlets/duties: see warning 373", "  design saved as Design number  1"}},
    {"acceptableButNotBorneOutClaimsNothing",
     Pass{.outcome = kOutcomeAcceptable, .dutyShift = 0.0153},
     Decision{kCaseGood, 1, 1, 1, kSeriesAvoidanceOff, 0},
     {" *** DESIGN IS ACCEPTABLE", kDone},
     {" Design completed:  1 exchangers in parallel, 1 in series",
      "  core does not bear out outlets/duties: see warning 373", "  design saved as Design number  1"}},
    // A redistributor without room beside its partner's distributor: the
    // hand-over cuts it short, and a rating finds the drop above the design's.
    {"redistributorWithoutRoomClaimsNothing",
     Pass{.redistributorWithoutRoom = 3},
     Decision{kCaseGood, 1, 1, 1, kSeriesAvoidanceOff, 0},
     {" *** DESIGN IS ACCEPTABLE", kDone},
     {" Design completed:  1 exchangers in parallel, 1 in series", "  core does not bear out drops: see warning 384",
      "  design saved as Design number  1"}},
    {"withoutAnEstimateTheClaimStands",
     Pass{.outletShift = 5.0, .estimated = false},
     Decision{kCaseGood, 1, 1, 1, kSeriesAvoidanceOff, 0},
     {" *** DESIGN IS ACCEPTABLE", kDone},
     {" Design completed:  1 exchangers in parallel, 1 in series", "  pressure drop targets achieved",
      "  design saved as Design number  1"}},
    {"aFailureNotBorneOutStaysAFailure",
     Pass{.nextCase = 2, .outcome = kOutcomeFailed, .parallel = 3.0, .outletShift = 3.0},
     Decision{kCaseNotSaved, 0, 4, 1, kSeriesAvoidanceOff, 0},
     {" *** MORE LAYERS NEEDED: INCREASE EXCHANGERS IN PARALLEL TO  4"},
     {" Design completed:  3 exchangers in parallel, 1 in series", "  failure: pressure drops high and/or area too low",
      "  design not saved: need more in parallel"}},
    // A pass stopped by a nozzle loss alone above a stream's allowed drop
    // goes on to more exchangers in parallel, each with its own nozzles, and
    // says so rather than that it failed; with the count preset it fails.
    {"nozzleLossAloneGoesOnInParallel",
     Pass{.endLossState = kNozzleLossesExcess, .outcome = kOutcomeFailed},
     Decision{kCaseUnconverged, 0, 2, 1, kSeriesAvoidanceOff, 0},
     {" *** MORE LAYERS NEEDED: INCREASE EXCHANGERS IN PARALLEL TO  2"},
     {" Design completed:  1 exchangers in parallel, 1 in series",
      "  nozzle loss over allowed dp: more cores in parallel next", "  design saved as Design number  1"}},
    {"nozzleLossAloneWithTheParallelCountPresetFails",
     Pass{.nextCase = 2, .endLossState = kNozzleLossesExcess, .outcome = kOutcomeFailed, .preset = 1, .parallel = 2.0},
     Decision{kCaseUnconverged, 1, 2, kSeriesLimitReached, kSeriesAvoidanceOff, 0},
     {" *** MORE LAYERS NEEDED: BUT EXCHANGERS IN PARALLEL PRESET TO  2", kDone},
     {" Design completed:  2 exchangers in parallel, 1 in series", "  failure: pressure drops high and/or area too low",
      "  design saved as Design number  2"}},
    // The limit a too-long pass lowered to twice its exchangers in parallel
    // is lifted where a later pass needs more: a widened pass still too long
    // goes on in parallel (at the limit, doubling it), and so does one short
    // of layers at the limit; preset, it still ends the search.
    {"widenedStillTooLongGoesOnInParallel",
     Pass{.nextCase = 3,
          .outcome = kOutcomeAcceptable,
          .length = 6.0,
          .parallel = 4.0,
          .mode = kWidenByTwentyPercent,
          .loweredLimit = 4},
     Decision{kCaseOversize, 0, 5, 1, kSeriesAvoidanceOff, 1},
     {" *** EXCHANGER(S) STILL TOO LONG: INCREASE EXCHANGERS IN PARALLEL TO  5"},
     {" Design completed:  4 exchangers in parallel, 1 in series",
      "  length is   1.2 times maximum, depth is  0.8 times maximum",
      "  pressure drops not used,to avoid exchangers in series", "  design saved as Design number  3"}},
    {"stillTooLongButShorterThanEveryEarlierPassGoesOn",
     Pass{.nextCase = 4,
          .outcome = kOutcomeAcceptable,
          .length = 6.0,
          .parallel = 5.0,
          .mode = kWidenByTwentyPercent,
          .loweredLimit = 8,
          .shortestTooLongBefore = 6.5},
     Decision{kCaseOversize, 0, 6, 1, kSeriesAvoidanceOff, 1},
     {" *** EXCHANGER(S) STILL TOO LONG: INCREASE EXCHANGERS IN PARALLEL TO  6"},
     {" Design completed:  5 exchangers in parallel, 1 in series",
      "  length is   1.2 times maximum, depth is  0.8 times maximum",
      "  pressure drops not used,to avoid exchangers in series", "  design saved as Design number  4"}},
    // A widened pass no shorter than an earlier too-long one (a fin whose
    // factors do not change with the flow) ends the search: more cores in
    // parallel would not fit it either.
    {"stillTooLongAndNoShorterThanAnEarlierPassEnds",
     Pass{.nextCase = 4,
          .outcome = kOutcomeAcceptable,
          .length = 6.0,
          .parallel = 5.0,
          .mode = kWidenByTwentyPercent,
          .loweredLimit = 8,
          .shortestTooLongBefore = 6.0},
     Decision{kCaseOversize, 1, 5, kSeriesLimitReached, kWidenByTwentyPercent, 1},
     {kDone},
     {" Design completed:  5 exchangers in parallel, 1 in series",
      "  length is   1.2 times maximum, depth is  0.8 times maximum",
      "  pressure drops not used,to avoid exchangers in series", "  design saved as Design number  4"}},
    {"moreLayersNeededAtALoweredLimitGoesOn",
     Pass{.nextCase = 3, .outcome = kOutcomeFailed, .parallel = 4.0, .loweredLimit = 4},
     Decision{kCaseNotSaved, 0, 5, 1, kSeriesAvoidanceOff, 0},
     {" *** MORE LAYERS NEEDED: INCREASE EXCHANGERS IN PARALLEL TO  5"},
     {" Design completed:  4 exchangers in parallel, 1 in series", "  failure: pressure drops high and/or area too low",
      "  design not saved: need more in parallel"}},
    {"widenedStillTooLongWithItsCountPresetEnds",
     Pass{.nextCase = 3,
          .outcome = kOutcomeAcceptable,
          .preset = 1,
          .length = 6.0,
          .parallel = 4.0,
          .mode = kWidenByTwentyPercent,
          .loweredLimit = 4},
     Decision{kCaseOversize, 1, 4, kSeriesLimitReached, kWidenByTwentyPercent, 1},
     {kDone},
     {" Design completed:  4 exchangers in parallel, 1 in series",
      "  length is   1.2 times maximum, depth is  0.8 times maximum",
      "  pressure drops not used,to avoid exchangers in series", "  design saved as Design number  3"}},
    {"parallelPresetNeedsSeries",
     Pass{.nextCase = 2, .outcome = kOutcomeFailed, .preset = 1, .parallel = 2.0},
     Decision{kCaseUnconverged, 1, 2, kSeriesLimitReached, kSeriesAvoidanceOff, 0},
     {" *** MORE LAYERS NEEDED: BUT EXCHANGERS IN PARALLEL PRESET TO  2", kDone},
     {" Design completed:  2 exchangers in parallel, 1 in series", "  failure: pressure drops high and/or area too low",
      "  design saved as Design number  2"}},
};

class PassConclusion : public ::testing::TestWithParam<ConclusionCase> {
protected:
    void SetUp() override { ResetStore(passConclusionState); }
};

TEST_P(PassConclusion, DecidesTheNextPass) {
    const ConclusionCase& c = GetParam();
    ReportUnits units;
    HostTextCapture host;
    const Decision d = Conclude(units.pc, ReportUnits::kScratch, c.pass);
    EXPECT_EQ(d.status, c.decision.status);
    EXPECT_EQ(d.done, c.decision.done);
    EXPECT_EQ(d.nextParallel, c.decision.nextParallel);
    EXPECT_EQ(d.nextSeries, c.decision.nextSeries);
    EXPECT_EQ(d.mode, c.decision.mode);
    EXPECT_EQ(d.explore, c.decision.explore);
    EXPECT_EQ(units.Lines(ReportUnits::kScratch), c.trace);
    std::vector<std::string> expected;
    for (const std::string& t : c.host) expected.push_back(HostTextCapture::Padded(t));
    EXPECT_EQ(host.texts, expected);
    for (const std::string& code : host.codes) EXPECT_EQ(code, "VY1");
}

INSTANTIATE_TEST_SUITE_P(ConcludeDesignPass, PassConclusion, ::testing::ValuesIn(kConclusions),
                         [](const auto& info) { return std::string(info.param.label); });

const std::string kRule = " " + std::string(79, '*');
const std::string kInches = std::string(51, ' ') + " =";

TEST(ConcludeDesignPass, WritesTheCompletionMessagesOnBothListings) {
    ResetStore(passConclusionState);
    ReportUnits units;
    HostTextCapture host;
    Pass p{.outcome = kOutcomeAcceptable,
           .length = 6.0,
           .width = 1.6,
           .height = 1.2,
           .parallel = 2.0,
           .mode = kWidenByTenPercent};
    p.nozzles(1) = 3;
    Conclude(units.pc, 0, p);
    // 6 m = 236.2 in, 1.6 m = 63.0 in, 1.2 m = 47.2 in.
    const std::vector<std::string> messages = {
        "",
        " MESSAGE 10: DESIGN COMPLETED:  2 EXCHANGERS IN PARALLEL:",
        "             BLOCK SIZE (LENGTH,WIDTH,STACK HEIGHT) =  6000.  1600.  1200. MM",
        kInches + "  236.2   63.0   47.2 IN",
    };
    const std::vector<std::string> limits = {
        " MESSAGE 11A: MAXIMUM LENGTH (  5000. MM ) EXCEEDED",
        " MESSAGE 11B: MAXIMUM WIDTH (  1500. MM ) EXCEEDED",
        " MESSAGE 11C: MAXIMUM HEIGHT (  1000. MM ) EXCEEDED",
    };
    // Saved over its size limits, the pass claims nothing: no 12B.
    const std::vector<std::string> outcome = {
        " MESSAGE 12D: AVAILABLE PRESSURE DROPS NOT USED, TO AVOID EXCHANGERS IN SERIES",
        " *** DESIGN USES UP TO   3  NOZZLES PER HEADER",
    };
    const std::vector<std::string> saved = {" *** DESIGN SAVED AS DESIGN NUMBER  1", "", kRule};
    std::vector<std::string> columns = messages;
    columns.insert(columns.end(), limits.begin(), limits.end());
    columns.insert(columns.end(), outcome.begin(), outcome.end());
    columns.insert(columns.end(), saved.begin(), saved.end());
    EXPECT_EQ(units.Lines(ReportUnits::kColumns), columns);

    std::vector<std::string> printer = messages;
    printer.push_back(" ");
    printer.insert(printer.end(), limits.begin(), limits.end());
    printer.push_back(" ");
    printer.insert(printer.end(), outcome.begin(), outcome.end());
    printer.push_back(" ");
    printer.insert(printer.end(), saved.begin(), saved.end());
    EXPECT_EQ(units.Lines(ReportUnits::kPrinter), printer);
}

// A pass its core does not bear out says so on the listings where it would
// claim its targets (12A) or its drops (12B): a rating would move an outlet
// (12F), or a redistributor left without room beside its partner's
// distributor would take its stream's drop over the design's (12G).
TEST(ConcludeDesignPass, APassNotBorneOutSaysSoInPlaceOfItsClaim) {
    struct Case {
        Pass pass;
        const char* says;
    };
    for (const Case& c :
         {Case{Pass{.outletShift = 2.0}, " MESSAGE 12F: OUTLETS AND DUTIES NOT BORNE OUT BY THE CORE: SEE WARNING 373"},
          Case{Pass{.redistributorWithoutRoom = 2},
               " MESSAGE 12G: DROPS NOT BORNE OUT: A REDISTRIBUTOR WITHOUT ROOM: SEE WARNING 384"}}) {
        for (const Int outcome : {kOutcomeConverged, kOutcomeAcceptable}) {
            ResetStore(passConclusionState);
            ReportUnits units;
            HostTextCapture host;
            Pass p = c.pass;
            p.outcome = outcome;
            Conclude(units.pc, 0, p);
            for (const Int unit : {ReportUnits::kColumns, ReportUnits::kPrinter}) {
                const std::vector<std::string> lines = units.Lines(unit);
                EXPECT_EQ(std::count(lines.begin(), lines.end(), c.says), 1) << outcome << c.says;
                for (const char* claim : {"MESSAGE 12A", "MESSAGE 12B"})
                    for (const std::string& line : lines) EXPECT_EQ(line.find(claim), std::string::npos) << line;
            }
        }
    }
}

// On the listings too, the pass stopped by its nozzles says what follows.
TEST(ConcludeDesignPass, ANozzleLossAloneAboveTheDropNamesTheNextPass) {
    ResetStore(passConclusionState);
    ReportUnits units;
    HostTextCapture host;
    Conclude(units.pc, 0, Pass{.endLossState = kNozzleLossesExcess, .outcome = kOutcomeFailedBoth});
    const std::vector<std::string> lines = units.Lines(ReportUnits::kColumns);
    const std::string message = " MESSAGE 12E: NOZZLE LOSS ABOVE MAX. DROP: MORE EXCHANGERS IN PARALLEL NEXT";
    EXPECT_NE(std::find(lines.begin(), lines.end(), message), lines.end());
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("12C") != std::string::npos; }),
              0);
}

TEST(ConcludeDesignPass, TheParallelLimitIsLoweredOncePerSearchAndLiftedWhereAPassNeedsMore) {
    ResetStore(passConclusionState);
    ReportUnits units;
    HostTextCapture host;
    // Too long at 3 in parallel: the limit becomes 6.
    Pass tooLong{.length = 5.5, .parallel = 3.0};
    Conclude(units.pc, 0, tooLong);
    EXPECT_EQ(passConclusionState.MaxParallelCount, 6);
    // Too long again at 4: lowered once only.
    Conclude(units.pc, 0, Pass{.nextCase = 2, .length = 5.5, .parallel = 4.0});
    EXPECT_EQ(passConclusionState.MaxParallelCount, 6);
    // Unconverged at 6: the lowered limit is lifted, to twice itself, and
    // the search goes on to 7 in parallel; before, it ended there, over its
    // size limits, where more in parallel were a design.
    Pass atLimit{.nextCase = 3, .outcome = kOutcomeFailed, .parallel = 6.0};
    const Decision d = Conclude(units.pc, 0, atLimit);
    EXPECT_EQ(d.nextParallel, 7);
    EXPECT_EQ(d.nextSeries, 1);
    EXPECT_EQ(d.done, 0);
    EXPECT_EQ(passConclusionState.MaxParallelCount, 12);
    // Lifted no further than the search's own limit.
    Conclude(units.pc, 0, Pass{.nextCase = 4, .outcome = kOutcomeFailed, .parallel = 12.0});
    Conclude(units.pc, 0, Pass{.nextCase = 5, .outcome = kOutcomeFailed, .parallel = 24.0});
    EXPECT_EQ(passConclusionState.MaxParallelCount, PassConclusionState::UnlimitedParallelCount);
    // A new search starts at 40 again.
    Conclude(units.pc, 0, Pass{});
    EXPECT_EQ(passConclusionState.MaxParallelCount, PassConclusionState::UnlimitedParallelCount);
}

}  // namespace
}  // namespace pf::sizing
