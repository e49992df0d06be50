#include "design/sizing/DesignHostText.hpp"

#include "services/messages/HostMonitor.hpp"

namespace pf {

namespace {

constexpr const char* kDesignProgressCode = "VY1";
constexpr Int kMonitorCodeChars = 3;

}  // namespace

void PlaceHostField(DesignHostLine& text, Int first, std::string_view layout, const FieldValue& value) {
    text.place(first, FormatRecord(layout, {value}));
}

void SendDesignHostText(const DesignHostLine& text) {
    SendMonitorMessage(kDesignProgressCode, kMonitorCodeChars, text.data(), text.size());
}

}  // namespace pf
