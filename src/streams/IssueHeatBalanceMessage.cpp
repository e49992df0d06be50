/*
 * Puts one heat-balance message on record and on the report units. The layout is fetched first,
 * then the message is logged or merely counted in the run status, page space is reserved, and the
 * text is formatted once and written to each open unit. Which of the four values reach the text,
 * and in what order, depends on the row, which is recognised by its address: callers must pass the
 * table's own row, not a copy.
 */
#include "streams/IssueHeatBalanceMessage.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "services/messages/MessageTable.hpp"
#include "services/messages/PrintProgramMessage.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/reports/PageControl.hpp"
#include "services/reports/WriteRecords.hpp"
#include "stores/Codes.hpp"
#include "support/PhysicalConstants.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

constexpr Int kLinesOfMessage = 5;  // reserved on the page for an error or a warning

Real Celsius(Real T_K) { return T_K - kZeroCelsius_K; }
// Goes through Celsius: 300 K gives 26.85 deg C, then 26.85 * 1.8 + 32 = 80.33 deg F.
Real Fahrenheit(Real T_K) { return Celsius(T_K) * 1.8 + 32.0; }

std::string_view EndName(Int selector) { return selector == 0 ? "INLET" : "OUTLET"; }

//! The printed records of the message; none for ERROR 15 in a unit system
//! without a temperature text.
std::vector<std::string> MessageRecords(const MessageRow& message, std::string_view layout, Int unitSystem, Int i1,
                                        Int i2, Real r1, Real r2) {
    if (&message == &msg::EndQualityDiffers) return FormatRecords(layout, {EndName(i2), i1, r1, r2});
    if (&message == &msg::ThxDataInconsistent) return FormatRecords(layout, {i1, r1, EndName(i2)});
    if (&message == &msg::HeatLoadDataMissing) return FormatRecords(layout, {i1, i2});
    if (&message == &msg::HeatLoadsDifferUnacceptably || &message == &msg::HeatLoadsDifferLargerUsed)
        return FormatRecords(layout, {r1});
    if (&message == &msg::OutletTemperatureOutOfRange)
        return FormatRecords(layout, {i1, r1, Celsius(r1), Fahrenheit(r1)});
    if (&message == &msg::TemperatureCross) {
        if (unitSystem > kUnitSystemMetricTechnical) return FormatRecords(layout, {r1, " DEG K", r2, " DEG K"});
        if (unitSystem == kUnitSystemBritish)
            return FormatRecords(layout, {Fahrenheit(r1), " DEG F", Fahrenheit(r2), " DEG F"});
        if (unitSystem == kUnitSystemSI || unitSystem == kUnitSystemMetricTechnical)
            return FormatRecords(layout, {Celsius(r1), " DEG C", Celsius(r2), " DEG C"});
        // Unit systems below 1 end here; the message has by then been logged and its separator
        // printed, so only the text is absent.
        return {};
    }
    // Every other row prints i1 alone, so a row whose layout takes more values needs its own
    // branch above.
    return FormatRecords(layout, {i1});
}

}  // namespace

void IssueHeatBalanceMessage(PrintControl& pc, const MessageRow& message, Int i1, Int i2, Real r1, Real r2,
                             RunStatus& status) {
    const std::string_view layout = PrintedLayout(message, kFamilyHeatBalance, "IssueHeatBalanceMessage");
    if (message.logged > 0)
        RecordMessage(message, status, i1, i2, 0, 0, r1, r2, 0.0, 0.0);
    else
        CountPrintedMessage(message, status);  // WARNING 12: counted without an entry in the log

    AdvancePage(pc, kLinesOfMessage);
    const Int printer = pc(kPcPrinterUnit);
    if (printer > 0) WritePrintedMessageSeparator(printer);
    const std::vector<std::string> records = MessageRecords(message, layout, pc(kPcReportUnitSystem), i1, i2, r1, r2);
    // Two words naming the same unit would print the records there twice.
    for (const Int unit : {printer, pc(kPcColumnUnit), pc(kPcScratchUnit)}) {
        if (unit <= 0) continue;
        for (const std::string& record : records) WriteLine(unit, record);
    }
}

}  // namespace pf
