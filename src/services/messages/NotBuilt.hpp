#pragma once
// The honest failure of a step this build does not have.

#include <string_view>

#include "stores/services/RunStatus.hpp"

namespace pf {

//! The message number of "this step is not available in this build".
inline constexpr Int kMessageNotBuilt = 9;
//! The end of the line that names the missing step to the host.
inline constexpr std::string_view kNotBuiltNotice = " is not available in this build";

//! Logs error 9 (no parameters) in the run's message log, counted in the run
//! status, and tells the host which step is missing with the line
//! "<routine> is not available in this build".
void ReportNotBuilt(const char* routine, RunStatus& status);

}  // namespace pf
