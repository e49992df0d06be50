#pragma once
// The end of one design pass: the completion messages on the listings and
// the host, the judgement of the candidate (saved or not, with which status),
// and the arrangement of the next pass: more exchangers in parallel when the
// exchanger is too deep or needs more layers, a wider exchanger instead of
// exchangers in series when it is too long, or the end of the search. One
// exchanger in series is the limit: a pass that would need more ends the
// search with `nextSeriesCount` -1.

#include "design/sizing/LayerCounts.hpp"
#include "stores/services/PrintControl.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! `CaseSaveStatus` values.
inline constexpr Int kCaseNotSaved = 0;
inline constexpr Int kCaseOversizeUnconverged = 1;
inline constexpr Int kCaseUnconverged = 2;
inline constexpr Int kCaseOversize = 3;
inline constexpr Int kCaseGood = 4;

//! `nextSeriesCount` when more exchangers in series would be needed than allowed.
inline constexpr Int kSeriesLimitReached = -1;

//! Judges the pass and decides the next. `nextCaseNumber` is the number the
//! pass would be saved under (1: nothing saved yet); `mostInSeries` (the
//! iteration passes 3) is not used, since one exchanger in series is the limit.
//! Messages go to the printer and 80-column units of `pc`, trace lines to
//! `traceUnit`, each when above 0; four or five texts go to the host.
void ConcludeDesignPass(PrintControl& pc, Int traceUnit, Int nextCaseNumber, Int endLossState, Int seriesLengthsFit,
                        const IntArray1<2>& nozzleSelectionState, Int designOutcome, Int parallelCountPreset,
                        Int mostInSeries, Int seriesCount, const DesignSizeLimits& sizeLimits, Real unitLength,
                        Real layerWidth, Real stackHeight, Real parallelCount, Int& seriesAvoidanceMode,
                        Int& exploreSeriesFlag, Int& caseSaveStatus, Int& designSearchDone, Int& nextParallelCount,
                        Int& nextSeriesCount);

}  // namespace pf
