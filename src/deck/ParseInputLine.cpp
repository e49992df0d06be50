#include "deck/ParseInputLine.hpp"

#include <algorithm>
#include <array>

#include "services/files/ReadUnitLine.hpp"

namespace pf {

namespace {

//! The character at column c of the line, a blank beyond the 80 columns.
char ColumnOf(const InputLineText& line, Int c) { return (c >= 1 && c <= InputLineText::Length) ? line(c) : ' '; }

struct YesNoWord {
    std::string_view word;
    Int value;
};

constexpr std::array<YesNoWord, 11> YesNoWords{{
    {"Y   ", 1},
    {"YES ", 1},
    {"JA  ", 1},
    {"OK  ", 1},
    {"OUI ", 1},
    {"SI  ", 1},
    {"N   ", 0},
    {"NO  ", 0},
    {"NON ", 0},
    {"NEIN", 0},
    {"NE  ", 0},
}};

//! A character that can stand inside a number: a digit, the point, a sign or
//! an exponent letter.
bool InsideNumber(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'E' || c == 'D'; }

}  // namespace

Int CharacterCode(char c) {
    const std::size_t position = LineCodeCharacters.find(c);
    if (position == std::string_view::npos) return -1;
    const Int code = static_cast<Int>(position) + 1;
    return code == 10 ? 0 : code;
}

Int YesNoWordValue(std::string_view word4) {
    for (const YesNoWord& w : YesNoWords)
        if (w.word == word4) return w.value;
    return -1;
}

void ParseInputLine(Int unit, Int fieldMode, Int fieldCount, InputLineText& lineText, Int& firstCode, Int& secondCode,
                    Int& thirdCode, Int& lineNumber, std::span<Real> fields, Int& errorColumn) {
    if (fieldCount < 0 || fieldCount > static_cast<Int>(fields.size()))
        throw InternalError("ParseInputLine", fieldCount, static_cast<Int>(fields.size()));
    const Int width = std::clamp<Int>(fieldMode, 64, InputLineText::Length);

    if (unit > 0) {
        errorColumn = kEndOfInput;
        std::array<char, InputLineText::Length> record{};
        if (ReadUnitLine(unit, record) == 0) return;
        for (Int c = 1; c <= InputLineText::Length; ++c)
            lineText(c) = c <= width ? record[static_cast<std::size_t>(c - 1)] : ' ';
        // A number that runs on past the last significant column keeps the
        // character after it, so that the field is refused and not read cut short.
        if (fieldMode != kFixedFieldMode && width < InputLineText::Length) {
            const char last = record[static_cast<std::size_t>(width - 1)];
            const char after = record[static_cast<std::size_t>(width)];
            if (InsideNumber(last) && InsideNumber(after)) lineText(width + 1) = after;
        }
    }

    const Int lead = lineText(1) == ' ' ? 1 : 0;
    firstCode = CharacterCode(lineText(lead + 1));
    secondCode = CharacterCode(lineText(lead + 2));
    thirdCode = CharacterCode(lineText(lead + 3));

    const Int noError = lead == 1 ? -1 : 0;
    lineNumber = 0;
    errorColumn = noError;
    if (firstCode >= 11) return;  // a control letter, a blank or "*"
    errorColumn = lead + 1;
    if (firstCode == -1) return;
    errorColumn = lead + 2;
    if (secondCode == -1 || secondCode >= 11) return;
    errorColumn = lead + 3;
    if (thirdCode == -1 || thirdCode >= 11) return;
    lineNumber = 100 * firstCode + 10 * secondCode + thirdCode;
    errorColumn = noError;

    Int column = lead + 5;
    for (Int k = 1; k <= fieldCount; ++k) {
        Real& field = fields[static_cast<std::size_t>(k - 1)];
        field = NotGivenReal;
        if (column > width || errorColumn > 0) continue;
        Int next = column;
        ParseCardNumber(fieldMode, lineText, column, next, field, errorColumn);
        if (errorColumn > 0) {
            // A word in place of a number, read from the wrong character on.
            std::array<char, 4> word{' ', ' ', ' ', ' '};
            bool ended = false;
            for (Int j = 0; j < 4; ++j) {
                const Int c = errorColumn + j;
                char ch = c <= width ? ColumnOf(lineText, c) : ' ';
                if (ch == '/' || ch == ',') ch = ' ';
                if (ch == ' ') ended = true;
                if (!ended) {
                    word[static_cast<std::size_t>(j)] = ch;
                    ++next;
                }
            }
            const Int yesNo = YesNoWordValue(std::string_view(word.data(), word.size()));
            if (yesNo >= 0) {
                field = static_cast<Real>(yesNo);
                errorColumn = 0;
            }
        }
        // A number read up to the last significant column that the line shows
        // going on beyond it was cut: it is refused at the first column beyond.
        if (errorColumn <= 0 && fieldMode != kFixedFieldMode && next == width && width < InputLineText::Length &&
            InsideNumber(lineText(width)) && InsideNumber(lineText(width + 1))) {
            field = NotGivenReal;
            errorColumn = width + 1;
        }
        column = fieldMode == kFixedFieldMode ? column + 10 : next + 1;
    }
}

}  // namespace pf
