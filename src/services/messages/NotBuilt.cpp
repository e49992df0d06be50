/*
 * Tells the host first through a counted logged message and then through a monitor line that names
 * the missing routine.
 */
#include "services/messages/NotBuilt.hpp"

#include <string>

#include "services/messages/HostMonitor.hpp"
#include "services/messages/RecordMessage.hpp"

namespace pf {

void ReportNotBuilt(const NotAvailable& missing, RunStatus& status) {
    RecordMessage(msg::StepNotAvailable, status);
    const std::string line = missing.routine() + std::string(kNotBuiltNotice);
    SendMonitorLine(line.data(), static_cast<Int>(line.size()));
}

}  // namespace pf
