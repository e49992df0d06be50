/*
 * Reads deck lines by column position and turns them into codes, words and texts for the caller.
 * The parsers let a line start in column 1 or 2 and count their columns from there. A wrong
 * character draws a warning but does not stop the parsing, so the outputs still get a usable
 * value. START and CHANGE also work on the print control, where the listing units switched off by
 * one START still count for a later CHANGE.
 */
#include "deck/ControlLines.hpp"

#include <array>
#include <cstdio>

#include "deck/WriteInputReaderWarning.hpp"
#include "platform/RunClock.hpp"

namespace pf {

namespace {

// Columns off the line read as blank, so the parsers may look ahead without testing the line's
// length.
char ColumnOf(const InputLineText& line, Int c) { return (c >= 1 && c <= InputLineText::Length) ? line(c) : ' '; }

//! Compares columns first.. with the letters; warning I2 (line 0 for control
//! lines, the header's number for block headers) at the last column that differs.
void CheckLetters(PrintControl& printControl, Int lineNumber, const InputLineText& line, Int fileLine, Int first,
                  std::string_view letters, RunStatus& runStatus) {
    // Keeps the last difference only, so a word draws one warning at most: STRAT for START differs
    // in columns 3 and 4 and is reported at 4.
    Int lastWrong = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Int c = first + static_cast<Int>(i);
        if (ColumnOf(line, c) != letters[i]) lastWrong = c;
    }
    if (lastWrong > 0)
        WriteInputReaderWarning(printControl, kWarningIncorrectCharacter, lineNumber, lastWrong, line, fileLine,
                                runStatus);
}

//! Moves p past up to `times` blanks.
void SkipBlanks(const InputLineText& line, Int& p, int times) {
    // The number of blanks is limited, so a field left empty doesn't pull p on to the text of a
    // later one.
    for (int i = 0; i < times; ++i)
        if (ColumnOf(line, p) == ' ') ++p;
}

}  // namespace

void ParseControlLine(PrintControl& printControl, const InputLineText& lineText, Int fileLine, Int& controlCode,
                      FixedText<10>& startWords, Int& fieldFormat, Int& echoCode, RunStatus& runStatus) {
    const Int c0 = lineText(1) == ' ' ? 2 : 1;
    switch (ColumnOf(lineText, c0)) {
        case 'S': {
            CheckLetters(printControl, 0, lineText, fileLine, c0 + 1, "TART", runStatus);
            // In "START DARV2 FREE T1 RUN01" the program word begins at column 7, the format at
            // 13, the output letter is at 18, the echo digit at 19 and the run word begins at 21.
            Int p = c0 + 6;
            SkipBlanks(lineText, p, 3);
            for (Int i = 0; i < 5; ++i) startWords(1 + i) = ColumnOf(lineText, p + i);
            p += 6;
            SkipBlanks(lineText, p, 3);
            fieldFormat = kFreeFields;
            // The format word may be left out: without an F, p stays put for the output letter.
            // The loop below steps over what is left of a longer word, such as the last E of FREE.
            if (ColumnOf(lineText, p) == 'F') {
                if (ColumnOf(lineText, p + 1) == 'I') fieldFormat = kFixedFields;
                p += 3;
                for (int i = 0; i < 2; ++i)
                    if (ColumnOf(lineText, p) != ' ') ++p;
            }
            SkipBlanks(lineText, p, 3);
            const char output = ColumnOf(lineText, p);
            if (output == 'L') printControl(kPcColumnUnit) = 0;
            if (output == 'T') printControl(kPcPrinterUnit) = 0;
            ++p;
            const char echo = ColumnOf(lineText, p);
            // Read after the output letter has acted, so a listing just switched off already
            // limits the echo.
            const bool printerOn = printControl(kPcPrinterUnit) > 0;
            const bool columnsOn = printControl(kPcColumnUnit) > 0;
            // Later tests override earlier ones: with the printer off, digit 2 first gives 0 and
            // then 2 if the column unit is on. Digit 3 with only the printer on stays at 1.
            echoCode = 1;
            if (echo == '0' || !printerOn) echoCode = 0;
            if (echo == '2' && columnsOn) echoCode = 2;
            if (echo == '3' && printerOn && columnsOn) echoCode = 3;
            if (ColumnOf(lineText, p) != ' ') ++p;
            SkipBlanks(lineText, p, 2);
            for (Int i = 0; i < 5; ++i) startWords(6 + i) = ColumnOf(lineText, p + i);
            printControl(kPcRunNumber) += 1;
            controlCode = kControlStart;
            return;
        }
        case 'E':
            CheckLetters(printControl, 0, lineText, fileLine, c0 + 1, "XEC", runStatus);
            controlCode = kControlExec;
            return;
        case 'C':
            CheckLetters(printControl, 0, lineText, fileLine, c0 + 1, "HAN", runStatus);
            printControl(kPcRunNumber) += 1;
            controlCode = kControlChange;
            // The printer counts 1 and the column unit 2, so with the printer off the code is 2,
            // with both off 0.
            echoCode = 3;
            if (printControl(kPcPrinterUnit) <= 0) echoCode -= 1;
            if (printControl(kPcColumnUnit) <= 0) echoCode -= 2;
            return;
        case 'F':
            CheckLetters(printControl, 0, lineText, fileLine, c0 + 1, "INI", runStatus);
            controlCode = kControlFinish;
            return;
        default:
            // An unknown first letter is reported and then treated like FINISH.
            WriteInputReaderWarning(printControl, kWarningIncorrectCharacter, 0, c0, lineText, fileLine, runStatus);
            controlCode = kControlFinish;
            return;
    }
}

void ParseBlockHeaderLine(PrintControl& printControl, Int lineNumber, std::string_view keyword, Int& blockCount,
                          Int blockLimit, const InputLineText& lineText, Int fileLine, Int& unitCode,
                          RunStatus& runStatus) {
    const Int c0 = lineText(1) == ' ' ? 2 : 1;
    CheckLetters(printControl, lineNumber, lineText, fileLine, c0 + 4, keyword.substr(0, 4), runStatus);
    blockCount += 1;
    if (blockCount > blockLimit)
        WriteInputReaderWarning(printControl, kWarningTooManyBlocks, lineNumber, 0, lineText, fileLine, runStatus);
    // The caller hands back the code of the previous header, which must be saved before it is
    // overwritten.
    const Int earlier = unitCode;
    Int code = 0;
    switch (ColumnOf(lineText, c0 + 9)) {
        case ' ':
        case 'S':
        case '1': code = 1; break;
        case 'B':
        case '2': code = 2; break;
        case 'M':
        case '3': code = 3; break;
        case '4': code = 4; break;
        case '6': code = 6; break;
        default: code = 0; break;
    }
    // After a first header with M, a second one with a blank reads as 1, differs from 3 and is
    // warned about, yet the code stays 3. The fallback to 1 therefore counts for a first block
    // only.
    if (code == 0 || (blockCount > 1 && code != earlier)) {
        WriteInputReaderWarning(printControl, kWarningIncorrectCharacter, lineNumber, c0 + 9, lineText, fileLine,
                                runStatus);
        code = 1;
    }
    unitCode = blockCount > 1 ? earlier : code;
}

void ParseTitleLine(const InputLineText& lineText, FixedText<10>& jobName, FixedText<58>& title) {
    const Int c0 = lineText(1) == ' ' ? 2 : 1;
    if (lineText.sub(c0, c0 + 2) != "002") return;
    jobName = "";
    title = "";
    Int jobCount = 0;
    Int titleCount = 0;
    bool jobOpen = true;
    for (Int k = c0 + 4; k <= 72; ++k) {
        const char ch = lineText(k);
        if (jobOpen) {
            if (ch == ' ' && jobCount > 0) {
                jobOpen = false;  // the separating blank is dropped
                continue;
            }
            jobName(++jobCount) = ch;
            // A name of ten characters closes without waiting for a blank, so the next character
            // already belongs to the title.
            if (jobCount == 10) jobOpen = false;
            continue;
        }
        if (titleCount == 58) break;
        title(++titleCount) = ch;
    }
}

void FormatRunDate(FixedText<17>& dateText) {
    static constexpr std::array<const char*, 12> kMonths{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const ClockReading now = ReadRunClock();
    // A month outside 1 to 12 is shown as JAN, which keeps the index within the table.
    const Int month = now.month >= 1 && now.month <= 12 ? now.month : 1;
    std::array<char, 32> text{};
    // The remainders hold each number to its width, so that the text fills the 17 characters of
    // the date.
    std::snprintf(text.data(), text.size(), "%02d-%s-%04d %02d:%02d", static_cast<int>(now.day % 100),
                  kMonths[static_cast<std::size_t>(month - 1)], static_cast<int>(now.year % 10000),
                  static_cast<int>(now.hour % 100), static_cast<int>(now.minute % 100));
    dateText = std::string_view(text.data());
}

}  // namespace pf
