/*
 * Formats single values into fixed columns of a progress text and passes the finished text to the
 * host as a progress message.
 */
#include "design/sizing/DesignHostText.hpp"

#include "services/messages/HostMonitor.hpp"

namespace pf {

void PlaceHostField(DesignHostLine& text, Int first, std::string_view layout, const FieldValue& value) {
    text.place(first, FormatRecord(layout, {value}));
}

void SendDesignHostText(const DesignHostLine& text) {
    SendMonitorMessage(kMonitorProgress, kMonitorCodeLength, text.data(), text.size());
}

}  // namespace pf
