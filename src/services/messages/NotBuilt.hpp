#pragma once
// The honest failure of a step this build does not have.

#include <string_view>
#include <utility>

#include "services/messages/HostNotices.hpp"  // kNotBuiltNotice: the end of the line that names the missing step
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! Logs error 9 (a step not available in this build, no parameters), counted in
//! the run status, and tells the host which step is missing with the line
//! "<routine> is not available in this build".
void ReportNotBuilt(const NotAvailable& missing, RunStatus& status);

//! Runs one step of a run. A step this build does not have is reported with
//! ReportNotBuilt and the caller goes on: its error count decides what follows,
//! so no result is ever made up.
template <typename Step>
void RunStep(RunStatus& status, Step&& step) {
    try {
        std::forward<Step>(step)();
    } catch (const NotAvailable& missing) {
        ReportNotBuilt(missing, status);
    }
}

}  // namespace pf
