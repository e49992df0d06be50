#pragma once
// The honest failure of a step this build does not have.

#include "stores/services/RunStatus.hpp"

namespace pf {

//! The message number of "this step is not available in this build".
inline constexpr Int kMessageNotBuilt = 9;

//! Logs error 9 (no parameters) in the run's message log, counted in the run
//! status, and tells the host which step is missing with the line
//! "<routine> is not available in this build".
void ReportNotBuilt(const char* routine, RunStatus& status);

}  // namespace pf
