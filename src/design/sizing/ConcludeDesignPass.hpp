#pragma once
// The end of one design pass: the completion messages on the listings and
// the host, the judgement of the candidate (saved or not, with which status),
// and the arrangement of the next pass: more exchangers in parallel when the
// exchanger is too deep or needs more layers, a wider exchanger instead of
// exchangers in series when it is too long, or the end of the search. One
// exchanger in series is the limit: a pass that would need more ends the
// search with `NextSeriesCount` -1.

#include "design/sizing/LayerCounts.hpp"
#include "stores/design/DesignIterationState.hpp"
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

//! `NextSeriesCount` when more exchangers in series would be needed than allowed.
inline constexpr Int kSeriesLimitReached = -1;

//! The exchanger a pass sized, and the words of the search it is judged by:
//! 1 in `parallelCountPreset` when the input fixes the exchangers in parallel.
struct PassBlockSize {
    Int parallelCountPreset = 0;
    Int seriesCount = 1;
    DesignSizeLimits sizeLimits{};
    Real unitLength = 0.0;     //!< [m]
    Real stackHeight = 0.0;    //!< [m]
    Real parallelCount = 1.0;  //!< exchangers in parallel
};

//! Judges the pass and decides the next. Reads the pass's words of `st`: the
//! number it would be saved under (`NextCaseNumber`, 1: nothing saved yet),
//! the end-loss state, whether the series lengths fit, the nozzle selection
//! state, the design outcome and the layer width; writes the series avoidance
//! mode, the explore-series flag, the case save status, whether the search is
//! done and the next pass's exchangers in parallel and in series. One
//! exchanger in series is the limit. Messages go to the printer and 80-column
//! units of `pc`, trace lines to `traceUnit`, each when above 0; four or five
//! texts go to the host.
void ConcludeDesignPass(PrintControl& pc, Int traceUnit, const PassBlockSize& block, DesignIterationState& st);

}  // namespace pf
