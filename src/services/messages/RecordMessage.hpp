#pragma once
// RecordMessage: the one way to log a finding, and to clear, cut back, count
// and withdraw logged messages.

#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

inline constexpr Int kSeverityError = 1;
inline constexpr Int kSeverityWarning = 2;
inline constexpr Int kSeverityNote = 3;

//! By severity and number:
//!  - severity 1/2/3 (or any other), number > 0: log the message (a full log
//!    replaces entry 499); severities 1 and 2 count in the run status.
//!  - severity -1: run status word 2 = the number of entries with this number.
//!  - number 0: clear the log (i1 <= 0) or cut it back to i1 entries (positions
//!    i1+1 .. i2, or .. the entry count when i2 is 0, are emptied and un-counted).
//!  - number -1: run status word 2 = the entry count.
//!  - number <= -2: remove every entry numbered -number .. -number + i3 within
//!    positions i1 .. i2 (1 and the entry count when 0), keeping the others' order.
//! Real parameters that are absent are NotGivenReal; k1..k4 are their `ParameterKind`s.
void RecordMessage(Int severity, Int number, Int i1, Int i2, Int i3, Int i4, Real r1, Real r2, Real r3, Real r4,
                   Int k1, Int k2, Int k3, Int k4, RunStatus& status);

//! Logging with only some parameters: integers default to 0, reals to
//! NotGivenReal and kinds to 0.
void LogMessage(Int severity, Int number, RunStatus& status, Int i1 = 0, Int i2 = 0, Int i3 = 0, Int i4 = 0,
                Real r1 = NotGivenReal, Real r2 = NotGivenReal, Real r3 = NotGivenReal, Real r4 = NotGivenReal,
                Int k1 = 0, Int k2 = 0, Int k3 = 0, Int k4 = 0);

}  // namespace pf
