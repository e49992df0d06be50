#include "deck/WriteInputReaderWarning.hpp"

#include <string>
#include <string_view>

#include "services/messages/HostMonitor.hpp"
#include "services/reports/WriteRecords.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

//! A blank and 78 stars: the frame around every warning.
std::string Frame() { return " " + std::string(78, '*'); }
constexpr std::string_view kSecondLineIndent = "                  ";  // 18 blanks

struct WarningText {
    std::string message;
    std::string_view secondLine;  //!< empty when the warning has none
    Int lines;                    //!< lines added to the printer's line count
};

WarningText ComposeWarning(Int code, Int lineNumber, Int detail, const InputLineText& lineText) {
    switch (code) {
        case kWarningUnrecognisedLine:
            return {FormatRecord("(' ** WARNING I1 **  LINE ',I3,'  NOT RECOGNISED -',' DATA IGNORED')", {lineNumber}),
                    {},
                    lineNumber == 0 ? 6 : 5};
        case kWarningIncorrectCharacter:
            return {FormatRecord("(' ** WARNING I2 **  LINE ',I3,' ,  CHARACTER ',I2,'  IS INCORRECT :-')",
                                 {lineNumber, detail}),
                    " SOME INPUT DATA MAY BE MIS-INTERPRETED", 7};
        case kWarningTooManyBlocks:
            // The same line count as the sub-block form: both print four lines.
            return {FormatRecord("(' ** WARNING I3 **  TOO MANY INPUT BLOCKS BEGINNING',' LINE ',I3)", {lineNumber}),
                    " SUBSEQUENT DATA IN THIS BLOCK ARE IGNORED", 6};
        case kWarningTooManySubBlocks:
            return {
                FormatRecord("(' ** WARNING I3 **  TOO MANY INPUT SUB-BLOCKS BEGINNING',' LINE ',I3)", {lineNumber}),
                " SUBSEQUENT DATA IN THIS SUB-BLOCK ARE IGNORED", 6};
        case kWarningUnexpectedControl:
            return {std::string(" ** WARNING I4 **  UNEXPECTED CONTROL LINE  ") + std::string(lineText.sub(1, 10)),
                    " RESULTS MAY BE UNPREDICTABLE", 6};
        case kWarningIncorrectChangeItem:
            return {
                FormatRecord("(' ** WARNING I5 **  LINE ',I3,' , ITEM ',I2,'   IS INCORRECT')", {lineNumber, detail}),
                {},
                5};
        case kWarningEndOfFile: return {" ** WARNING I6 **  END OF FILE - INTERPRETED AS A FINISH LINE", {}, 5};
        case kWarningNoData:
            return {" ** WARNING I7 **  INPUT FILE IS MISSING OR CONTAINS NO RECOGNISABLE DATA", {}, 5};
        case kWarningHeaderMissing:
            return {FormatRecord("(' ** WARNING I8 **  LINE',I4,' IGNORED.',' PRECEDING',I4,"
                                 "', OR START, LINE IS MISSING')",
                                 {lineNumber, detail}),
                    {},
                    5};
        default: return {{}, {}, 0};
    }
}

}  // namespace

void WriteInputReaderWarning(PrintControl& printControl, Int warningCode, Int lineNumber, Int detail,
                             const InputLineText& lineText, Int fileLine, RunStatus& runStatus) {
    const Int printer = printControl(kPcPrinterUnit);
    const Int columns = printControl(kPcColumnUnit);
    const Int scratch = printControl(kPcScratchUnit);
    const Int listings[] = {printer, columns};
    const Int allUnits[] = {printer, columns, scratch};

    for (Int unit : listings) {
        if (unit <= 0) continue;
        WriteLine(unit, "");
        WriteLine(unit, Frame());
    }

    const bool known = (warningCode >= 1 && warningCode <= 8) || warningCode == kWarningTooManySubBlocks;
    if (known) {
        const bool echo = warningCode == kWarningIncorrectCharacter || warningCode == kWarningIncorrectChangeItem ||
                          (warningCode == kWarningUnrecognisedLine && lineNumber == 0);
        const std::string echoLine = "    " + std::string(lineText.sub(1, 72));
        std::string marker;
        if (warningCode == kWarningIncorrectCharacter) {
            marker.assign(4 + 72, ' ');
            // A column outside the 72 shown has no place for its star.
            if (detail >= 1 && detail <= 72) marker[static_cast<std::size_t>(3 + detail)] = '*';
        }
        const WarningText text = ComposeWarning(warningCode, lineNumber, detail, lineText);
        // The card number names a line within its block, often many times in
        // a deck; the file line is where the user finds it.
        const std::string fileLineText =
            fileLine > 0 ? "(LINE " + std::to_string(fileLine) + " OF THE INPUT FILE)" : std::string();
        for (Int unit : allUnits) {
            if (unit <= 0) continue;
            if (echo) {
                WriteLine(unit, "");
                WriteLine(unit, echoLine);
            }
            if (!marker.empty()) WriteLine(unit, marker);
            WriteLine(unit, "");
            WriteLine(unit, text.message);
            if (!text.secondLine.empty())
                WriteLine(unit, std::string(kSecondLineIndent) + std::string(text.secondLine));
            if (!fileLineText.empty()) WriteLine(unit, std::string(kSecondLineIndent) + " " + fileLineText);
        }
        if (printer > 0) printControl(kPcLineCount) += text.lines + (fileLineText.empty() ? 0 : 1);
        // The host hears of every warning as well, whatever listings are on:
        // one line of the message and its second line.
        std::string notice = text.message.substr(1);
        if (!text.secondLine.empty()) {
            notice.erase(notice.find_last_not_of(' ') + 1);
            if (notice.back() != '-') notice += " -";
            notice += text.secondLine;
        }
        if (!fileLineText.empty()) notice += " " + fileLineText;
        // A line of number 0 (a control line, a line before any START) has
        // no number to name it by: the host is told so, where the listings
        // keep their "LINE   0", and gets the line itself, as they echo it.
        if (echo && lineNumber == 0) {
            constexpr std::string_view kLineZero = "LINE   0";
            if (const std::size_t at = notice.find(kLineZero); at != std::string::npos)
                notice.replace(at, kLineZero.size(), "LINE WITHOUT A NUMBER");
            const std::string_view shown = lineText.sub(1, 72);
            notice += ": '" + std::string(shown.substr(0, shown.find_last_not_of(' ') + 1)) + "'";
        }
        SendMonitorLine(notice.data(), static_cast<Int>(notice.size()));
    }

    if (printer > 0) {
        WriteLine(printer, "");
        WriteLine(printer, Frame());
    }
    runStatus(kRunLastCheck) = -1;
    runStatus(kRunWarnings) += 1;
}

}  // namespace pf
