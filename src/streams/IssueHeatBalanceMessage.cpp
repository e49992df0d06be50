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

//! One message of the family: its number and severity, whether it is logged
//! (WARNING 12 is not) and under which row, and its printed layout.
struct HeatBalanceMessage {
    Int n;
    Int severity;
    bool logged;
    const MessageRow* row;
    std::string_view layout;
};

constexpr HeatBalanceMessage kFamily[] = {
    {10, kSeverityWarning, true, &msg::EndQualityDiffers,
     "(/' WARNING 10: VALUE OF ',A,' QUALITY FOR STREAM ',I2,' (',F6.3,' )'/"
     "'             DIFFERS FROM CALCULATED VALUE OF ',F6.4)"},
    {11, kSeverityWarning, true, &msg::ThxDataInconsistent,
     "(/' WARNING 11: TEMPERATURE-ENTHALPY DATA FOR STREAM ',I2,' MAY BE INADEQUATE.'/"
     "'             INCONSISTENCY OF',F6.1,' K AT ',A,' TEMPERATURE')"},
    {12, kSeverityWarning, false, nullptr,
     "(/' WARNING 12: SIGN OF HEAT LOAD FOR STREAM ',I2,' HAS',' BEEN CHANGED'/"
     "'             TO MATCH INLET AND OUTLET TEMPERATURES')"},
    {13, kSeverityWarning, true, &msg::HeatLoadsDifferLargerUsed,
     "(/' WARNING 13: HOT AND COLD STREAM HEAT LOADS DIFFER BY',F6.1,' PERCENT:'/"
     "'             CALCULATION CONTINUES USING LARGER LOAD')"},
    {11, kSeverityError, true, &msg::NoEndConditions,
     "(/' ERROR 11 : NEITHER INLET NOR OUTLET CONDITIONS',' SPECIFIED'/'            FOR STREAM',I3)"},
    {12, kSeverityError, true, &msg::HeatLoadDataMissing,
     "(/' ERROR 12 : HEAT LOAD DATA NOT AVAILABLE FOR STREAMS',I3,' AND',I3/"
     "'            (AND MAYBE OTHERS): HEAT BALANCE NOT POSSIBLE')"},
    {13, kSeverityError, true, &msg::HeatLoadsDifferUnacceptably,
     "(/' ERROR 13: HOT AND COLD STREAM HEAT LOADS DIFFER BY',F6.1,' PERCENT:'/"
     "'           THIS IS UNACCEPTABLE.')"},
    {14, kSeverityError, true, &msg::OutletTemperatureOutOfRange,
     "(/' ERROR 14 : INPUT OR CALCULATED OUTLET TEMPERATURE OF',' STREAM',I3/"
     "'            (',F6.1,'K, ',F6.1,'C, ',F6.1,'F) IS BEYOND',' PERMISSIBLE RANGE')"},
    {15, kSeverityError, true, &msg::TemperatureCross,
     "(/' ERROR 15 : TEMPERATURE CROSS BETWEEN HOT STREAM AT',F8.2,A/"
     "'            AND COLD STREAM AT',F8.2,A,': THIS IS NOT',' PHYSICALLY POSSIBLE')"},
    {16, kSeverityError, true, &msg::NoFlowRate,
     "(/' ERROR 16 : NO FLOW RATE SPECIFIED FOR STREAM',I3,' :'/"
     "'            INLET AND OUTLET CONDITIONS MUST BOTH BE INPUT.')"},
};

//! The log number of a message: 310 + n for an error, 300 + n otherwise.
constexpr Int LogNumber(Int n, Int severity) { return (severity == kSeverityError ? 310 : 300) + n; }

consteval bool FamilyMatchesTheTable() {
    for (const HeatBalanceMessage& m : kFamily) {
        if (m.logged != (LogNumber(m.n, m.severity) != 312)) return false;
        if (m.logged && (m.row->number != LogNumber(m.n, m.severity) || m.row->severity != m.severity)) return false;
    }
    return true;
}
static_assert(FamilyMatchesTheTable(), "each message is logged under its own row, WARNING 12 under none");

const HeatBalanceMessage& FindMessage(Int n, Int severity) {
    for (const HeatBalanceMessage& m : kFamily)
        if (m.n == n && m.severity == severity) return m;
    throw InternalError("IssueHeatBalanceMessage",
                        "no heat-balance message " + std::to_string(n) + " of severity " + std::to_string(severity));
}

Real Celsius(Real T_K) { return T_K - kZeroCelsius_K; }
Real Fahrenheit(Real T_K) { return Celsius(T_K) * 1.8 + 32.0; }

std::string_view EndName(Int selector) { return selector == 0 ? "INLET" : "OUTLET"; }

//! The printed records of the message; none for ERROR 15 in a unit system
//! without a temperature text.
std::vector<std::string> MessageRecords(const HeatBalanceMessage& m, Int unitSystem, Int i1, Int i2, Real r1,
                                        Real r2) {
    if (m.severity == kSeverityWarning) {
        switch (m.n) {
            case 10: return FormatRecords(m.layout, {EndName(i2), i1, r1, r2});
            case 11: return FormatRecords(m.layout, {i1, r1, EndName(i2)});
            case 13: return FormatRecords(m.layout, {r1});
            default: return FormatRecords(m.layout, {i1});
        }
    }
    switch (m.n) {
        case 12: return FormatRecords(m.layout, {i1, i2});
        case 13: return FormatRecords(m.layout, {r1});
        case 14: return FormatRecords(m.layout, {i1, r1, Celsius(r1), Fahrenheit(r1)});
        case 15:
            if (unitSystem > kUnitSystemMetricTechnical)
                return FormatRecords(m.layout, {r1, " DEG K", r2, " DEG K"});
            if (unitSystem == kUnitSystemBritish)
                return FormatRecords(m.layout, {Fahrenheit(r1), " DEG F", Fahrenheit(r2), " DEG F"});
            if (unitSystem == kUnitSystemSI || unitSystem == kUnitSystemMetricTechnical)
                return FormatRecords(m.layout, {Celsius(r1), " DEG C", Celsius(r2), " DEG C"});
            return {};
        default: return FormatRecords(m.layout, {i1});
    }
}

}  // namespace

void IssueHeatBalanceMessage(PrintControl& pc, Int n, Int severity, Int i1, Int i2, Real r1, Real r2,
                             RunStatus& status) {
    const HeatBalanceMessage& m = FindMessage(n, severity);
    if (m.logged) {
        RecordMessage(*m.row, status, i1, i2, 0, 0, r1, r2, 0.0, 0.0);
    } else {
        // WARNING 12 is counted as a warning without an entry in the log.
        status(kRunWarnings) += 1;
        status(kRunLastCheck) = kCheckWarning;
    }

    AdvancePage(pc, kLinesOfMessage);
    const Int printer = pc(kPcPrinterUnit);
    if (printer > 0) WritePrintedMessageSeparator(printer);
    const std::vector<std::string> records = MessageRecords(m, pc(kPcReportUnitSystem), i1, i2, r1, r2);
    for (const Int unit : {printer, pc(kPcColumnUnit), pc(kPcScratchUnit)}) {
        if (unit <= 0) continue;
        for (const std::string& record : records) WriteLine(unit, record);
    }
}

}  // namespace pf
