#include "services/messages/NotBuilt.hpp"

#include <string>

#include "services/messages/HostMonitor.hpp"
#include "services/messages/RecordMessage.hpp"

namespace pf {

void ReportNotBuilt(const char* routine, RunStatus& status) {
    LogMessage(kSeverityError, kMessageNotBuilt, status);
    const std::string line = std::string(routine != nullptr ? routine : "a step") + std::string(kNotBuiltNotice);
    SendMonitorLine(line.data(), static_cast<Int>(line.size()));
}

}  // namespace pf
