#pragma once
// The short completion lines of a run on the report units.

#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"

namespace pf {

//! What a run summary line reports.
inline constexpr Int kSummaryInputErrors = 1;        //!< the run ended in the input checks
inline constexpr Int kSummaryPreliminaryErrors = 2;  //!< it ended in the geometry or property stage
inline constexpr Int kSummaryCalculationErrors = 3;  //!< the main calculation logged errors
inline constexpr Int kSummaryCompleted = 4;
inline constexpr Int kSummaryTooManyRuns = 5;  //!< the run number is above the maximum
inline constexpr Int kSummaryEndOfInput = 6;
inline constexpr Int kSummaryPropertyPackage = 10;  //!< the property package finished

//! Writes the summary line of `code`. The codes of an unsuccessful run add one
//! to `counter` per unit written; the end of input says more when the counter
//! is not 0.
void WriteRunSummary(PrintControl& pc, Int code, const RunStatus& status, Int& counter);

//! The deck may hold no further run: the maximum-runs line (kSummaryTooManyRuns) on the
//! report units and the same line to the host, as a monitor line.
void ReportRunLimit(PrintControl& pc, const RunStatus& status);

}  // namespace pf
