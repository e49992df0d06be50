#pragma once
// The design messages: numbered warnings and one error of the design steps,
// logged under 300 + n (ERROR 61 under 360), counted, and printed with their
// fixed texts on the report units, so that they reach the design trace too.

#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

// Design message numbers n. Number 61 is two messages: as an error it says
// there are too many fins, as a warning that a flow direction was reset.
inline constexpr Int kDesignErrorTooManyFins = 61;          //!< integer 1 the fin limit
inline constexpr Int kDesignWarningFlowDirectionReset = 61; //!< integers the stream and another; real 1 +1 hot, -1 cold
inline constexpr Int kDesignWarningTooManyDistributors = 62; //!< integer 1 the exchanger end (1 A, 2 B)
inline constexpr Int kDesignWarningNotConverged = 63;       //!< integer 1 the design number
inline constexpr Int kDesignWarningSizeLimits = 64;         //!< integer 1 the design number
inline constexpr Int kDesignWarningTooManyCases = 65;       //!< integer 1 the case limit
inline constexpr Int kDesignWarningTooManyInSeries = 66;    //!< integer 1 the exchangers allowed in series
inline constexpr Int kDesignWarningHeaderGravityDrop = 67;  //!< integer 1 the stream
inline constexpr Int kDesignWarningRangeOverlap = 68;       //!< integers the two streams; real 1 the overlap [K]

//! Logs, counts and prints design message n (61 to 68) of the given severity
//! (1 error, 2 warning, 3 note) with integers i1, i2 and reals r1, r2; r2 is
//! logged only. Logged as 300 + n, or 360 for ERROR 61, with r1 a temperature
//! difference. It counts the message itself: an error adds one error and sets
//! the last check to 1, a warning adds one warning and sets it to -1, a note
//! counts nowhere and leaves the run status as it was. Messages 62, 64, 65 and
//! 66 mark word 1 of the design status words, 63 and 67 word 2, whatever the
//! severity. It reserves 5 lines on the page (6 for a note) and writes the
//! message on the printer, 80-column and third report units of `pc` (a unit of
//! 0 or less skipped), after the separator on the printer. A warning prints the
//! text of its number; ERROR 61 prints for severity 1 and 3; every other
//! message (a warning 62 for no end 1 or 2, a warning 61 without a side, an
//! error other than 61) prints only the separator. A number outside 61 to 68
//! or another severity is an InternalError: every caller is code.
void IssueDesignMessage(PrintControl& pc, Int n, Int severity, Int i1, Int i2, Real r1, Real r2, RunStatus& status);

}  // namespace pf
