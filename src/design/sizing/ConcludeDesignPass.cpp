#include "design/sizing/ConcludeDesignPass.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "design/DesignTraceUnits.hpp"
#include "design/sizing/ApplyLayerCountRules.hpp"
#include "design/sizing/CoreBearsOut.hpp"
#include "design/sizing/DesignHostText.hpp"
#include "services/reports/PageControl.hpp"
#include "services/reports/WriteRecords.hpp"
#include "stores/design/DesignIterationState.hpp"

namespace pf {

namespace {

//! Inches per metre, for the second line of the block size.
constexpr Real kInchesPerMetre = 39.37007874015748;
//! Lines the completion messages take on the printer, before the size lines.
constexpr Int kCompletionLines = 10;
//! A pass longer than this share of the maximum length widens by 20 %.
constexpr Real kMuchTooLong = 1.2;
//! The largest ratios of a core's length and depth to their maximum that the
//! host line shows, each behind a blank in its field.
constexpr Real kLargestLengthRatioShown = 999.9;
constexpr Real kLargestDepthRatioShown = 99.9;
//! The least share by which a widened, still too long core must be shorter
//! than every earlier too-long pass for the search to add a core in parallel.
constexpr Real kLeastParallelShortening = 1.0e-3;

void TraceLine(Int unit, std::string_view text) {
    if (unit > 0) WriteLine(unit, text);
}

//! The trace lines of the decision of the next pass, written after the
//! completion messages it follows from: a text, and a count with its closing
//! text where the line carries one. At most two lines a decision.
class DecisionTrace {
public:
    void Line(std::string_view text) { Add(text, 0, {}, false); }
    void Count(std::string_view text, Int count, std::string_view closing = {}) { Add(text, count, closing, true); }
    void Write(Int unit) const {
        if (unit <= 0) return;
        for (Int i = 0; i < used_; ++i) {
            const Entry& e = entries_[static_cast<std::size_t>(i)];
            if (e.counted)
                WriteRecords(unit, "(A,I3,A)", {e.text, e.count, e.closing});
            else
                WriteLine(unit, e.text);
        }
    }

private:
    struct Entry {
        std::string_view text;
        Int count = 0;
        std::string_view closing;
        bool counted = false;
    };
    void Add(std::string_view text, Int count, std::string_view closing, bool counted) {
        if (used_ < kMostLines) entries_[static_cast<std::size_t>(used_++)] = {text, count, closing, counted};
    }
    static constexpr Int kMostLines = 2;
    std::array<Entry, kMostLines> entries_{};
    Int used_ = 0;
};

struct PassSize {
    Int p = 0;
    Int seriesCount = 0;
    Real unitLength = 0.0, layerWidth = 0.0, stackHeight = 0.0;
    Real maxLength = 0.0, maxWidth = 0.0, maxHeight = 0.0;
    bool tooLong() const { return unitLength > maxLength; }
    bool tooWide() const { return layerWidth > maxWidth; }
    bool tooDeep() const { return stackHeight > maxHeight; }
};

//! The outcome the pass may claim: one its core does not bear out (a rating
//! of it would move a stream's outlet or duty) claims neither its targets
//! nor its drops.
constexpr Int kOutcomeNotBorneOut = kOutcomeConverged + 1;
//! The outcome of a pass that is not saved, or saved over its size limits:
//! whatever its drops and margins, it claims nothing, as no design within
//! the limits is kept from it.
constexpr Int kOutcomeNotClaimed = kOutcomeConverged + 2;
//! The outcome of a pass that may claim, whose core cuts a redistributor
//! short (its partner's distributor left no room beside it): a rating finds
//! the redistributed stream's drop above the design's.
constexpr Int kOutcomeRedistributorWithoutRoom = kOutcomeConverged + 3;

//! MESSAGE 10 to 12D and the nozzle line on one listing unit.
void WriteCompletionMessages(PrintControl& pc, Int unit, bool printer, const PassSize& z, Int seriesLengthsFit,
                             Int designOutcome, bool nozzlesAboveDrop, Int seriesAvoidanceMode, Int nozzlesPerHeader) {
    if (unit <= 0) return;
    if (printer)
        AdvancePage(pc, kCompletionLines + (z.tooLong() ? 1 : 0) + (z.tooWide() ? 1 : 0) + (z.tooDeep() ? 1 : 0));
    WriteLine(unit, "");
    std::string_view sizeLabel = "             BLOCK SIZE (LENGTH,WIDTH,STACK HEIGHT) =";
    if (z.seriesCount == 1) {
        if (z.p == 1)
            WriteLine(unit, " MESSAGE 10: DESIGN COMPLETED: ONE EXCHANGER:");
        else
            WriteRecords(unit, "(A,I3,A)", {" MESSAGE 10: DESIGN COMPLETED:", z.p, " EXCHANGERS IN PARALLEL:"});
    } else {
        sizeLabel = "        MEAN BLOCK SIZE (LENGTH,WIDTH,STACK HEIGHT) =";
        if (z.p == 1)
            WriteRecords(unit, "(A,I3,A)", {" MESSAGE 10: DESIGN COMPLETED:", z.seriesCount, " EXCHANGERS IN SERIES:"});
        else
            WriteRecords(
                unit, "(A,I3,A,I3,A)",
                {" MESSAGE 10: DESIGN COMPLETED:", z.seriesCount, " EXCHANGERS IN SERIES,", z.p, " IN PARALLEL:"});
    }
    const Real mm = kTraceMillimetresPerMetre;
    WriteRecords(unit, "(A,3F7.0,A)", {sizeLabel, z.unitLength * mm, z.layerWidth * mm, z.stackHeight * mm, " MM"});
    const Real in = kInchesPerMetre;
    WriteRecords(unit, "(51X,A,3F7.1,A)", {" =", z.unitLength * in, z.layerWidth * in, z.stackHeight * in, " IN"});
    if (printer) WriteLine(unit, " ");
    if (z.tooLong() || seriesLengthsFit == 0)
        WriteRecords(unit, "(A,F7.0,A)", {" MESSAGE 11A: MAXIMUM LENGTH (", z.maxLength * mm, " MM ) EXCEEDED"});
    if (z.tooWide())
        WriteRecords(unit, "(A,F7.0,A)", {" MESSAGE 11B: MAXIMUM WIDTH (", z.maxWidth * mm, " MM ) EXCEEDED"});
    if (z.tooDeep())
        WriteRecords(unit, "(A,F7.0,A)", {" MESSAGE 11C: MAXIMUM HEIGHT (", z.maxHeight * mm, " MM ) EXCEEDED"});
    if (printer) WriteLine(unit, " ");
    switch (designOutcome) {
        case kOutcomeConverged: WriteLine(unit, " MESSAGE 12A: PRESSURE DROP TARGETS ACHIEVED"); break;
        case kOutcomeAcceptable:
            WriteLine(unit, " MESSAGE 12B: PRESSURE DROPS ACCEPTABLE, BUT DESIGN MAY NOT BE OPTIMUM");
            break;
        case kOutcomeFailed:
        case kOutcomeFailedBoth:
            if (nozzlesAboveDrop)
                WriteLine(unit, " MESSAGE 12E: NOZZLE LOSS ABOVE MAX. DROP: MORE EXCHANGERS IN PARALLEL NEXT");
            else if (designOutcome == kOutcomeFailed)
                WriteLine(unit, " MESSAGE 12C: MAX. PRESS. DROP EXCEEDED, OR AREA MARGIN TOO LOW: DESIGN FAILURE");
            else
                WriteLine(unit, " MESSAGE 12C: MAX. PRESS. DROP EXCEEDED AND AREA MARGIN TOO LOW: DESIGN FAILURE");
            break;
        case kOutcomeNotBorneOut:
            WriteLine(unit, " MESSAGE 12F: OUTLETS AND DUTIES NOT BORNE OUT BY THE CORE: SEE WARNING 373");
            break;
        case kOutcomeRedistributorWithoutRoom:
            WriteLine(unit, " MESSAGE 12G: DROPS NOT BORNE OUT: A REDISTRIBUTOR WITHOUT ROOM: SEE WARNING 384");
            break;
        default: break;
    }
    if (seriesAvoidanceMode > kSeriesAvoidanceOff)
        WriteLine(unit, " MESSAGE 12D: AVAILABLE PRESSURE DROPS NOT USED, TO AVOID EXCHANGERS IN SERIES");
    if (nozzlesPerHeader > 1)
        WriteRecords(unit, "(A,I4,A)", {" *** DESIGN USES UP TO", nozzlesPerHeader, "  NOZZLES PER HEADER"});
}

std::string_view OutcomeHostText(Int designOutcome, bool nozzlesAboveDrop) {
    if (nozzlesAboveDrop) return "  nozzle loss over allowed dp: more cores in parallel next";
    switch (designOutcome) {
        case kOutcomeConverged: return "  pressure drop targets achieved";
        case kOutcomeAcceptable: return "  pressure drops OK, but design may not be optimum";
        case kOutcomeNotBorneOut: return "  core does not bear out outlets/duties: see warning 373";
        case kOutcomeRedistributorWithoutRoom: return "  core does not bear out drops: see warning 384";
        default: return "  failure: pressure drops high and/or area too low";
    }
}

void SendHostTexts(const PassSize& z, Int designOutcome, bool nozzlesAboveDrop, Int seriesAvoidanceMode) {
    DesignHostLine text(" Design completed:    exchangers in parallel,   in series");
    PlaceHostField(text, 19, "(I3)", z.p);
    PlaceHostField(text, 47, "(I1)", z.seriesCount);
    SendDesignHostText(text);
    if (z.tooLong() || z.tooDeep()) {
        // Each ratio behind a blank of its own (a length of ten times its
        // maximum or more once ran into the words before it), the length's
        // up to 999.9 and the depth's up to 99.9 times, as the 60 columns of
        // the line allow.
        text = "  length is       times maximum, depth is      times maximum";
        PlaceHostField(text, 12, "(F6.1)", std::min(z.unitLength / z.maxLength, kLargestLengthRatioShown));
        PlaceHostField(text, 42, "(F5.1)", std::min(z.stackHeight / z.maxHeight, kLargestDepthRatioShown));
        SendDesignHostText(text);
    }
    // A pass that keeps no design within its limits has no outcome line (a
    // nozzle-stopped pass never claims, so it has one).
    if (designOutcome != kOutcomeNotClaimed) {
        text = OutcomeHostText(designOutcome, nozzlesAboveDrop);
        SendDesignHostText(text);
    }
    if (seriesAvoidanceMode > kSeriesAvoidanceOff) {
        text = "  pressure drops not used,to avoid exchangers in series";
        SendDesignHostText(text);
    }
}

//! Lifts the limit on exchangers in parallel that a too-long pass lowered
//! (to twice its exchangers in parallel) where a later pass needs more
//! than it allows: to twice the limit, at most the search's own. True when
//! the limit was lifted. The lowered limit ended searches whose longer
//! passes were still too long or short of layers at it, over their size
//! limits, where one more exchanger in parallel was a design (a two-stream
//! 1.4 MW duty stopped at 4 cores, over its length, where 5 preset claim).
bool LiftLoweredParallelLimit(PassConclusionState& own) {
    if (own.ParallelLimitReset != 1 || own.MaxParallelCount >= PassConclusionState::UnlimitedParallelCount)
        return false;
    own.MaxParallelCount = std::min(2 * own.MaxParallelCount, PassConclusionState::UnlimitedParallelCount);
    return true;
}

//! Whether a widened pass that is still too long may go on to more
//! exchangers in parallel: only where it is shorter than every earlier pass
//! of the search that was too long. Where the length a duty needs does not
//! fall with the flow per core or the widening (a fin whose factors do not
//! change with its Reynolds number; ends that alone take the length
//! allowed), more cores in parallel only fill the search with oversize
//! designs, and the one core in series is the limit to name.
bool ParallelStillShortens(const PassConclusionState& own, const PassSize& z) {
    return own.ShortestTooLongLength <= 0.0 ||
           z.unitLength < own.ShortestTooLongLength * (1.0 - kLeastParallelShortening);
}

}  // namespace

void ConcludeDesignPass(PrintControl& pc, Int traceUnit, const PassBlockSize& block, DesignIterationState& st) {
    PassConclusionState& own = passConclusionState;
    PassSize z;
    z.p = static_cast<Int>(std::round(block.parallelCount));
    z.seriesCount = block.seriesCount;
    z.unitLength = block.unitLength;
    z.layerWidth = st.LayerWidth;
    z.stackHeight = block.stackHeight;
    z.maxLength = block.sizeLimits(kSizeLimitLength);
    z.maxWidth = block.sizeLimits(kSizeLimitWidth);
    z.maxHeight = block.sizeLimits(kSizeLimitStackHeight);

    if (st.NextCaseNumber == 1) {
        own.MaxParallelCount = PassConclusionState::UnlimitedParallelCount;
        own.ParallelLimitReset = 0;
        own.ShortestTooLongLength = 0.0;
    }
    const bool preset = block.parallelCountPreset == 1;
    // A pass stopped by a nozzle loss alone above a stream's allowed drop has
    // not failed where more exchangers in parallel may follow, each with
    // nozzles of its own: the next pass has them (the decision below).
    st.PassNozzlesAboveDrop = st.EndLossState == kNozzleLossesExcess && st.DesignOutcome < kOutcomeAcceptable &&
                                      !preset && z.p < own.MaxParallelCount
                                  ? 1
                                  : 0;
    const bool nozzlesAboveDrop = st.PassNozzlesAboveDrop == 1;

    // The decision of the next pass; its trace lines follow the completion
    // messages, which are written once the pass's status is known.
    const Int entryMode = st.SeriesAvoidanceMode;
    DecisionTrace trace;
    st.NextParallelCount = z.p;
    st.NextSeriesCount = block.seriesCount;
    own.EntrySeriesAvoidanceMode = st.SeriesAvoidanceMode;
    if (z.tooLong() || st.SeriesLengthsFit == 0) st.ExploreSeriesFlag = 1;
    bool seriesDecision = false;
    const bool acceptable = st.DesignOutcome > 0 && !z.tooLong() && st.SeriesLengthsFit == 1 && !z.tooDeep();
    bool decided = false;
    if (acceptable) {
        trace.Line(" *** DESIGN IS ACCEPTABLE");
        if (st.SeriesAvoidanceMode == kSeriesAvoidanceOff) st.ExploreSeriesFlag = 0;
        decided = st.ExploreSeriesFlag == 0;
    }
    if (!decided && z.tooDeep()) {
        if (preset) {
            trace.Count(" *** EXCHANGER TOO DEEP: BUT NUMBER IN PARALLEL PRESET TO", st.NextParallelCount);
            seriesDecision = true;
        } else if (st.NextParallelCount < own.MaxParallelCount || LiftLoweredParallelLimit(own)) {
            st.NextParallelCount += 1;
            if (st.EndLossState == 0) {
                // Estimate from the depth and go half way toward it.
                const Int e = static_cast<Int>(block.parallelCount * block.stackHeight / z.maxHeight) + 1;
                st.NextParallelCount = (e + st.NextParallelCount) / 2;
            }
            st.NextParallelCount = std::min(st.NextParallelCount, own.MaxParallelCount);
            trace.Count(" *** EXCHANGER TOO DEEP: WILL INCREASE NUMBER IN PARALLEL TO", st.NextParallelCount);
        } else {
            trace.Count(" *** EXCHANGER TOO DEEP: BUT MAXIMUM", own.MaxParallelCount, " IN PARALLEL ALLOWED");
            seriesDecision = true;
        }
    } else if (!decided) {
        if (st.DesignOutcome < kOutcomeAcceptable) {
            if (preset) {
                trace.Count(" *** MORE LAYERS NEEDED: BUT EXCHANGERS IN PARALLEL PRESET TO", st.NextParallelCount);
                seriesDecision = true;
            } else if (st.NextParallelCount < own.MaxParallelCount || LiftLoweredParallelLimit(own)) {
                st.NextParallelCount += 1;
                trace.Count(" *** MORE LAYERS NEEDED: INCREASE EXCHANGERS IN PARALLEL TO", st.NextParallelCount);
            } else {
                trace.Count(" *** MORE LAYERS NEEDED: BUT MAXIMUM", own.MaxParallelCount,
                            " EXCHANGERS IN PARALLEL ALLOWED");
                seriesDecision = true;
            }
        } else if (st.SeriesAvoidanceMode == kSeriesAvoidanceOff && z.tooLong()) {
            st.SeriesAvoidanceMode =
                block.unitLength > kMuchTooLong * z.maxLength ? kWidenByTwentyPercent : kWidenByTenPercent;
            trace.Line(" *** EXCHANGER(S) TOO LONG: INCREASE FLOW AREAS TO REDUCE LENGTH");
            if (own.ParallelLimitReset == 0) {
                own.MaxParallelCount = std::min(2 * st.NextParallelCount, PassConclusionState::UnlimitedParallelCount);
                own.ParallelLimitReset = 1;
                trace.Count("     ALSO RESET MAX. PERMITTED EXCHANGERS IN PARALLEL TO", own.MaxParallelCount);
            }
        } else if (z.tooLong() && !preset && ParallelStillShortens(own, z) &&
                   (st.NextParallelCount < own.MaxParallelCount || LiftLoweredParallelLimit(own))) {
            // Widened and still too long: more exchangers in parallel, each
            // shorter, before exchangers in series, while they shorten it.
            st.NextParallelCount += 1;
            trace.Count(" *** EXCHANGER(S) STILL TOO LONG: INCREASE EXCHANGERS IN PARALLEL TO", st.NextParallelCount);
        } else {
            seriesDecision = true;
        }
    }
    // One exchanger in series is the limit: needing more ends the search.
    if (seriesDecision) st.NextSeriesCount = kSeriesLimitReached;
    if (z.tooLong() && (own.ShortestTooLongLength <= 0.0 || z.unitLength < own.ShortestTooLongLength))
        own.ShortestTooLongLength = z.unitLength;

    st.DesignSearchDone = (st.NextSeriesCount == block.seriesCount && st.NextParallelCount == z.p &&
                           st.SeriesAvoidanceMode == own.EntrySeriesAvoidanceMode) ||
                                  st.NextSeriesCount == kSeriesLimitReached
                              ? 1
                              : 0;

    if (!z.tooDeep() && st.DesignOutcome >= kOutcomeAcceptable) {
        st.CaseSaveStatus = z.tooLong() ? kCaseOversize : kCaseGood;
    } else if (st.NextCaseNumber == 1 || st.NextSeriesCount != block.seriesCount || st.DesignSearchDone == 1) {
        st.CaseSaveStatus = kCaseUnconverged;
        if (z.tooLong() || z.tooDeep())
            st.CaseSaveStatus = st.DesignOutcome < kOutcomeAcceptable ? kCaseOversizeUnconverged : kCaseOversize;
    } else {
        st.CaseSaveStatus = kCaseNotSaved;
    }

    // The pass claims its targets or its drops only where its core bears
    // them out and the design is kept within its size limits: a pass not
    // saved claims nothing, nor one saved oversize (the review calls it so).
    // Where the estimate moves streams, its line is the one given (warning
    // 373 names them); a redistributor without room is named all the same.
    const Int nozzles = st.NozzleSelectionState(1);
    Int claimed = st.DesignOutcome;
    if (st.DesignOutcome >= kOutcomeAcceptable) {
        if (st.CaseSaveStatus == kCaseNotSaved || st.CaseSaveStatus == kCaseOversize)
            claimed = kOutcomeNotClaimed;
        else if (StreamNotBorneOut(st.PassShiftsEstimated == 1, st.PassOutletShift, st.PassDutyShift,
                                   st.StreamAreaMargin, st.PassTwoSetStreams) != 0)
            claimed = kOutcomeNotBorneOut;
        else if (st.PassRedistributorWithoutRoom != 0)
            claimed = kOutcomeRedistributorWithoutRoom;
    }
    WriteCompletionMessages(pc, pc(kPcPrinterUnit), true, z, st.SeriesLengthsFit, claimed, nozzlesAboveDrop, entryMode,
                            nozzles);
    WriteCompletionMessages(pc, pc(kPcColumnUnit), false, z, st.SeriesLengthsFit, claimed, nozzlesAboveDrop, entryMode,
                            nozzles);
    SendHostTexts(z, claimed, nozzlesAboveDrop, entryMode);
    trace.Write(traceUnit);

    if (st.NextSeriesCount > block.seriesCount || st.NextParallelCount != z.p)
        st.SeriesAvoidanceMode = kSeriesAvoidanceOff;

    for (const Int word : {kPcPrinterUnit, kPcColumnUnit}) {
        const Int unit = pc(word);
        if (unit <= 0) continue;
        if (word == kPcPrinterUnit) WriteLine(unit, " ");
        if (st.CaseSaveStatus == kCaseNotSaved)
            WriteLine(unit, " *** DESIGN NOT SAVED: MORE EXCHANGERS IN PARALLEL NEEDED");
        else
            WriteRecords(unit, "(A,I3)", {" *** DESIGN SAVED AS DESIGN NUMBER", st.NextCaseNumber});
        WriteLine(unit, "");
        WriteLine(unit, " " + std::string(79, '*'));
    }
    if (st.DesignSearchDone == 1) TraceLine(traceUnit, " *** STOP DESIGN CALCULATIONS");

    DesignHostLine text;
    if (st.CaseSaveStatus > kCaseNotSaved) {
        text = "  design saved as Design number   ";
        PlaceHostField(text, 32, "(I3)", st.NextCaseNumber);
    } else {
        text = "  design not saved: need more in parallel";
    }
    SendDesignHostText(text);
}

}  // namespace pf
