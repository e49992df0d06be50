#include "design/IssueDesignMessage.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "services/messages/PrintProgramMessage.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/reports/PageControl.hpp"
#include "services/reports/WriteRecords.hpp"
#include "stores/design/DesignControl.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

constexpr Int kLinesOfMessage = 5;          // reserved on the page
constexpr Real kFahrenheitPerKelvin = 1.8;  // an overlap is a temperature difference
constexpr Real kMillimetres = 1000.0;       // per metre, the trace's lengths

//! The printed records of the message; none where its parameters choose no text.
std::vector<std::string> MessageRecords(const MessageRow& message, std::string_view layout, Int i1, Int i2, Real r1,
                                        Real r2) {
    if (&message == &msg::DesignEndsPassTheLength) return FormatRecords(layout, {kMillimetres * r1, kMillimetres * r2});
    if (&message == &msg::FlowDirectionReset) {
        if (r1 > 0.0) return FormatRecords(layout, {i1, "HOT", i2, i1});
        if (r1 < 0.0) return FormatRecords(layout, {i1, "COLD", i2, i1});
        return {};
    }
    if (&message == &msg::TooManyDistributors) {
        if (i1 == kEndA) return FormatRecords(layout, {"END A"});
        if (i1 == kEndB) return FormatRecords(layout, {"END B"});
        return {};
    }
    if (&message == &msg::TemperatureRangesOverlap)
        return FormatRecords(layout, {r1, kFahrenheitPerKelvin * r1, i1, i2});
    return FormatRecords(layout, {i1});
}

}  // namespace

void IssueDesignMessage(PrintControl& pc, const MessageRow& message, Int i1, Int i2, Real r1, Real r2,
                        RunStatus& status) {
    const std::string_view layout = PrintedLayout(message, kFamilyDesign, "IssueDesignMessage");

    // The log takes the message under its number; the count in the run status
    // is this routine's own.
    const RunStatus before = status;
    RecordMessage(message, status, i1, i2, 0, 0, r1, r2, 0.0, 0.0);
    status = before;
    CountPrintedMessage(message, status);
    MarkDesignStatus(message);

    AdvancePage(pc, kLinesOfMessage);
    const Int printer = pc(kPcPrinterUnit);
    if (printer > 0) WritePrintedMessageSeparator(printer);
    const std::vector<std::string> records = MessageRecords(message, layout, i1, i2, r1, r2);
    for (const Int unit : {printer, pc(kPcColumnUnit), pc(kPcScratchUnit)}) {
        if (unit <= 0) continue;
        for (const std::string& record : records) WriteLine(unit, record);
    }
}

}  // namespace pf
