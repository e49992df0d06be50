#include "design/IssueDesignMessage.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "services/messages/MessageTable.hpp"
#include "services/messages/PrintProgramMessage.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/reports/PageControl.hpp"
#include "services/reports/WriteRecords.hpp"
#include "stores/design/DesignControl.hpp"
#include "stores/design/DesignStatusWords.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

constexpr Int kLinesOfMessage = 5;  // reserved on the page; a note takes one more
constexpr Int kLinesOfNote = 6;
constexpr Int kNoStatusWord = 0;
constexpr Real kFahrenheitPerKelvin = 1.8;  // an overlap is a temperature difference

//! One message number of the family: its row in the log (as a warning or a
//! note; ERROR 61 has a row of its own), the design status word it marks and
//! its printed text as a warning.
struct DesignMessage {
    Int n;
    const MessageRow* row;
    Int statusWord;
    std::string_view warningLayout;
};

constexpr DesignMessage kFamily[] = {
    {61, &msg::FlowDirectionReset, kNoStatusWord,
     "(/' WARNING 61: SPECIFIED FLOW DIRECTION OF STREAM',I3,'  IS INCOMPATIBLE WITH THAT'/"
     "'             OF OTHER ',A,' STREAMS SUCH AS',I3,' : STREAM',I3,' FLOW DIRECTION RESET.')"},
    {62, &msg::TooManyDistributors, kDesignOutcomeWord,
     "(/' WARNING 62: TOO MANY DISTRIBUTORS NEEDED AT ',A,':'/"
     "'             THE EXCHANGER DESIGNED CANNOT BE MADE.')"},
    {63, &msg::DesignNotConverged, kDesignNotConvergedWord,
     "(/' WARNING 63: DESIGN NUMBER',I2,' HAS NOT CONVERGED:'/"
     "'             SOME STREAM PRESSURE DROPS ARE TOO HIGH.')"},
    {64, &msg::DesignSizeLimits, kDesignOutcomeWord,
     "(/' WARNING 64: DESIGN NUMBER',I2,' DOES NOT MEET THE',' MAXIMUM SIZE LIMITS:'/"
     "'             SEE MESSAGES FOR MORE INFORMATION.')"},
    {65, &msg::TooManyDesignCases, kDesignOutcomeWord,
     "(/' WARNING 65: MORE THAN',I3,'  DESIGN CASES IDENTIFIED:'/'             CALCULATION TERMINATED.')"},
    {66, &msg::TooManyExchangersInSeries, kDesignOutcomeWord,
     "(/' WARNING 66: MORE THAN',I3,'  EXCHANGERS IN SERIES ARE',' NEEDED:'/'             CALCULATION TERMINATED')"},
    {67, &msg::HeaderGravityDropTooLarge, kDesignNotConvergedWord,
     "(/' WARNING 67: GRAVITATIONAL PRESSURE DROP IN HEADERS',' EXCEEDS 3/4 MAXIMUM PERMITTED'/"
     "'             TOTAL DROP FOR STREAM',I3,' :  CALCULATION TERMINATED')"},
    {68, &msg::TemperatureRangesOverlap, kNoStatusWord,
     "(/' WARNING 68: TEMPERATURE RANGE OVERLAP OF',F6.2,'K',F6.2,'F BETWEEN STREAMS',I2,' AND',I2/"
     "'             WHICH ARE IN THE SAME LAYERS.',' OVERLAP ABOVE 0.1K IS NOT PERMITTED.'/"
     "'             POSSIBLE DESIGN PROBLEMS WITH OVERLAPS BELOW 0.1K')"},
};

constexpr std::string_view kTooManyFinsLayout =
    "(/' ERROR 61 : NUMBER OF FIN BLOCKS SPECIFIED IN INPUT,',' PLUS NUMBER OF'/"
    "'            OTHER FINS DEDUCED BY PROGRAM,',' EXCEEDS PERMITTED LIMIT OF',I3)";

//! The log number of message n: 300 + n, and 360 for ERROR 61.
constexpr Int LogNumber(Int n, Int severity) {
    return severity == kSeverityError && n == kDesignErrorTooManyFins ? 360 : 300 + n;
}

consteval bool FamilyMatchesTheTable() {
    Int n = kDesignErrorTooManyFins;
    for (const DesignMessage& m : kFamily) {
        if (m.n != n++ || m.row->number != LogNumber(m.n, kSeverityWarning)) return false;
    }
    return n == kDesignWarningRangeOverlap + 1 &&
           msg::TooManyDesignFins.number == LogNumber(kDesignErrorTooManyFins, kSeverityError);
}
static_assert(FamilyMatchesTheTable(), "messages 61 to 68 in order, each under 300 + n, ERROR 61 under 360");

const DesignMessage& FindMessage(Int n, Int severity) {
    if (severity != kSeverityError && severity != kSeverityWarning && severity != kSeverityNote)
        throw InternalError("IssueDesignMessage", "no design message of severity " + std::to_string(severity));
    for (const DesignMessage& m : kFamily)
        if (m.n == n) return m;
    throw InternalError("IssueDesignMessage", "no design message " + std::to_string(n));
}

//! The printed records of the message; none where it has no text.
std::vector<std::string> MessageRecords(const DesignMessage& m, Int severity, Int i1, Int i2, Real r1) {
    if (severity != kSeverityWarning) {
        if (m.n == kDesignErrorTooManyFins) return FormatRecords(kTooManyFinsLayout, {i1});
        return {};
    }
    switch (m.n) {
        case kDesignWarningFlowDirectionReset:
            if (r1 > 0.0) return FormatRecords(m.warningLayout, {i1, "HOT", i2, i1});
            if (r1 < 0.0) return FormatRecords(m.warningLayout, {i1, "COLD", i2, i1});
            return {};
        case kDesignWarningTooManyDistributors:
            if (i1 == kEndA) return FormatRecords(m.warningLayout, {"END A"});
            if (i1 == kEndB) return FormatRecords(m.warningLayout, {"END B"});
            return {};
        case kDesignWarningRangeOverlap:
            return FormatRecords(m.warningLayout, {r1, kFahrenheitPerKelvin * r1, i1, i2});
        default:
            return FormatRecords(m.warningLayout, {i1});
    }
}

}  // namespace

void IssueDesignMessage(PrintControl& pc, Int n, Int severity, Int i1, Int i2, Real r1, Real r2, RunStatus& status) {
    const DesignMessage& m = FindMessage(n, severity);

    // The log takes the message under its number with the severity given; the
    // count in the run status is this routine's own.
    MessageRow row = severity == kSeverityError && n == kDesignErrorTooManyFins ? msg::TooManyDesignFins : *m.row;
    row.severity = severity;
    const RunStatus before = status;
    RecordMessage(row, status, i1, i2, 0, 0, r1, r2, 0.0, 0.0);
    status = before;
    if (severity == kSeverityError) {
        status(kRunErrors) += 1;
        status(kRunLastCheck) = kCheckError;
    } else if (severity == kSeverityWarning) {
        status(kRunWarnings) += 1;
        status(kRunLastCheck) = kCheckWarning;
    }

    if (m.statusWord != kNoStatusWord) designStatusWords.words(m.statusWord) = kDesignStatusMarked;

    AdvancePage(pc, severity == kSeverityNote ? kLinesOfNote : kLinesOfMessage);
    const Int printer = pc(kPcPrinterUnit);
    if (printer > 0) WritePrintedMessageSeparator(printer);
    const std::vector<std::string> records = MessageRecords(m, severity, i1, i2, r1);
    for (const Int unit : {printer, pc(kPcColumnUnit), pc(kPcScratchUnit)}) {
        if (unit <= 0) continue;
        for (const std::string& record : records) WriteLine(unit, record);
    }
}

}  // namespace pf
