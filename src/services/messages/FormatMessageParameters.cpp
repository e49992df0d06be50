/*
 * Turns one message-log entry into eight short texts and lays such texts out in a fixed 80-column
 * line. Each number is first printed into a 10-column field, then cut, labelled if wanted, and
 * stored without leading blanks together with its length. FormatMessageParameters takes its input
 * from the shared log and unit tables; FormatItemReference works on the texts and lengths passed
 * to it and reads only the shared input catalogue, so the texts have to be filled before it runs.
 */
#include "services/messages/FormatMessageParameters.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "services/messages/GetPropertyItemLabel.hpp"
#include "stores/Codes.hpp"
#include "stores/deck/InputCatalogue.hpp"
#include "stores/services/MessageLog.hpp"
#include "stores/services/UnitTables.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

constexpr Int kParameterFieldWidth = 10;
constexpr Int kLastUnitKind = 25;  //!< kinds 3..25 are entries of the unit factor table

//! Layer letters 0..39 (a letter n is character n + 1).
constexpr std::string_view kLayerLetterAlphabet = "0123456789*ABCDEFGHIJKLMNOPQRSTUVWXYZ   ";

//! Factor of `UnitFactorTable` entry k, column c (user unit to SI by multiplication).
Real UnitFactor(Int k, Int c) { return unitTables.UnitFactorTable(k, c); }
//! The `TemperatureOffset` of column c.
Real TemperatureOffset(Int c) { return unitTables.UnitFactorTable(kUnitEntryTemperatureOffset, c); }
//! The 10-character label of `UnitLabelTable` entry k, column c.
std::string_view UnitLabel(Int k, Int c) { return unitTables.UnitLabelTable(k, c).view(); }

//! Rounds to the nearest whole number, halves away from zero; false when the
//! value has no 64-bit whole number.
bool NearestWhole(Real r, Int& n) {
    // The limit lies below 2^63 (about 9.22e18), so llround cannot overflow; on failure n keeps
    // its old value.
    if (!std::isfinite(r) || std::fabs(r) >= 9.0e18) return false;
    n = static_cast<Int>(std::llround(r));
    return true;
}

//! The number of a real parameter in a 10-column field and its significant
//! length: trailing zeros of a fixed-point field beyond the first are cut
//! (12.500 gives 12.50, 0.0000 gives 0.0).
std::string FormatPlainNumber(Real r, bool temperature, Int& length) {
    // The limits rise from test to test, so their order matters. A value that is not a number
    // fails every comparison and ends in the E10.4 layout.
    const Real a = std::fabs(r);
    std::string_view layout;
    if (temperature) {
        layout = "(F10.2)";
    } else if (a < 1.0e-20) {
        layout = "(F10.1)";
    } else if (a > 1.0e-6 && a < 1.0e-4) {
        layout = "(F10.7)";
    } else if (a < 0.01) {
        layout = "(F10.6)";
    } else if (a < 0.9) {
        layout = "(F10.4)";
    } else if (a < 99.9) {
        layout = "(F10.3)";
    } else if (a < 9999.9) {
        layout = "(F10.1)";
    } else if (r > -999999.0 && r < 9999999.0) {
        layout = "(F10.0)";
    } else {
        layout = "(E10.4)";
    }
    std::string field = FormatRecord(layout, {r});
    length = kParameterFieldWidth;
    const bool decimals = layout.starts_with("(F10.") && layout != "(F10.0)";
    if (decimals) {
        Int zeros = 0;
        for (auto it = field.rbegin(); it != field.rend() && *it == '0'; ++it) ++zeros;
        // One zero is kept: 12.5 in F10.3 ends in two zeros, so the length is 11 - 2 = 9 and the
        // text ends in 12.50. The count stops at the decimal point, so zeros of the integer part
        // are never cut.
        if (zeros >= 2 && zeros <= 7) length = 11 - zeros;
    }
    return field;
}

//! Drops the leading blanks of a text and writes it into a parameter text.
void StoreParameterText(std::string_view text, FixedText<kParameterTextLength>& out, Int& length) {
    // A text of blanks alone ends up empty, with length 0.
    std::size_t first = 0;
    while (first < text.size() && text[first] == ' ') ++first;
    text.remove_prefix(first);
    if (text.size() > static_cast<std::size_t>(kParameterTextLength)) text = text.substr(0, kParameterTextLength);
    out = text;
    length = static_cast<Int>(text.size());
}

}  // namespace

void FormatMessageParameters(Int labelMode, Int entry, Int unitSystem, ParameterLengths& parameterLengths,
                             ParameterTexts& parameterTexts) {
    const auto& log = messageLog;
    // Systems 4 to 6 share the table columns 1 to 3 and differ in their absolute temperatures:
    // system 5 uses column 2.
    Int column = unitSystem > 3 ? unitSystem - 3 : unitSystem;
    if (column < 1) column = 1;
    const bool absoluteTemperatures = unitSystem >= 4 && unitSystem <= 6;

    for (Int k = 1; k <= 4; ++k) {
        const std::string field = FormatRecord("(I10)", {log.integerParameters(k, entry)});
        StoreParameterText(field, parameterTexts(k), parameterLengths(k));
    }

    for (Int k = 1; k <= 4; ++k) {
        Real r = log.realParameters(k, entry);
        const Int kind = log.parameterKinds(k, entry);
        std::string text;
        if (kind < -1) {
            Int n = 0;
            text = NearestWhole(r, n) ? FormatRecord("(I10)", {n}) : std::string(kParameterFieldWidth, '*');
        } else if (kind == -1) {
            // Stays -1 when rounding fails, which selects the question mark. Numbers 37 to 39
            // select a blank, so the stored text has length 0.
            Int n = -1;
            text = std::string(kParameterFieldWidth - 1, ' ');
            text.push_back((NearestWhole(r, n) && n >= 0 && n <= 39) ? kLayerLetterAlphabet[static_cast<std::size_t>(n)]
                                                                     : '?');
        } else {
            const bool converted = kind >= 1 && kind <= kLastUnitKind;
            const bool temperature = kind == kKindTemperature || kind == kKindTemperatureDifference;
            // The temperature kinds come before the general case because a difference uses the
            // factor of the temperature entry, not one of its own kind, and takes no offset.
            if (kind == kKindTemperature) {
                // The offset is in SI, so it is taken off before the division: 300 with an offset
                // of 273.15 and a factor of 1 gives 26.85.
                if (!absoluteTemperatures) r -= TemperatureOffset(column);
                r /= UnitFactor(kKindTemperature, column);
            } else if (kind == kKindTemperatureDifference) {
                r /= UnitFactor(kKindTemperature, column);
            } else if (converted) {
                r /= UnitFactor(kind, column);
            }
            Int length = kParameterFieldWidth;
            text = FormatPlainNumber(r, temperature, length);
            text.resize(static_cast<std::size_t>(length));

            bool labelWanted = converted && labelMode == kLabelEveryReal;
            if (converted && labelMode == kLabelFirstOfKind) {
                labelWanted = true;
                // Only earlier reals of the same entry count: kinds 5, 5, 7 label the first and
                // third. A temperature and a temperature difference are different kinds here, so
                // both get a label.
                for (Int j = 1; j < k; ++j) {
                    if (log.parameterKinds(j, entry) == kind) labelWanted = false;
                }
            }
            if (labelWanted) {
                std::string label(UnitLabel(temperature ? kKindTemperature : kind, column));
                std::size_t leading = 0;
                while (leading < label.size() && label[leading] == ' ') ++leading;
                // Number, separating blank and 10-character label stay within 20 columns. A
                // shortened number or a label with leading blanks leaves room for the blank;
                // otherwise a leading blank of the number is moved behind it. A number that fills
                // all 10 columns is joined directly to a label without leading blanks.
                if (length < kParameterFieldWidth || leading > 0) {
                    text.push_back(' ');
                } else if (text.front() == ' ') {
                    text.erase(0, 1);
                    text.push_back(' ');
                }
                label.erase(0, leading);
                // An all-blank label is empty by now, and back() needs at least one character.
                if (temperature && !label.empty()) {
                    if (unitSystem == 3) label.back() = 'C';
                    // Absolute temperatures: kelvin, or degrees Rankine in British units.
                    if (absoluteTemperatures) label.back() = column == 2 ? 'R' : 'K';
                }
                text += label;
            }
        }
        StoreParameterText(text, parameterTexts(4 + k), parameterLengths(4 + k));
    }
}

void FormatItemReference(Int form, const IntArray1<4>& integers, const ParameterLengths& parameterLengths,
                         const ParameterTexts& parameterTexts, ItemReferenceLine& line, Int& length) {
    // The significant part of parameter text k.
    const auto text = [&](Int k) {
        // Keeps the range within the text whatever length the caller passes.
        Int n = parameterLengths(k);
        n = n < 0 ? 0 : (n > kParameterTextLength ? kParameterTextLength : n);
        return std::string(parameterTexts(k).sub(1, n));
    };
    // Writes `s` from `column` on, cut at column 80.
    const auto put = [&line](Int column, std::string_view s) {
        if (column >= 1 && column <= kItemReferenceLength) line.place(column, s);
    };

    line = std::string_view{};
    line(1) = '#';

    const std::string lineText = text(1);
    // The line number takes columns 2 to 4: 7 gives 007, 42 gives 042, and 1234 keeps its last
    // three digits, 234.
    if (lineText.size() >= 3) {
        put(2, lineText.substr(lineText.size() - 3));
    } else if (lineText.size() == 2) {
        put(2, "0" + lineText);
    } else {
        put(2, "00" + lineText);
    }
    put(5, ".");
    const std::string itemText = text(2);
    put(6, itemText);

    const std::string setText = text(3);
    if (setText.starts_with("0")) {
        // No set: columns 8-13 stay blank (past an item number of three digits).
        for (Int c = 6 + static_cast<Int>(itemText.size()) > 8 ? 6 + static_cast<Int>(itemText.size()) : 8; c <= 13;
             ++c)
            line(c) = ' ';
    } else {
        put(9, "(" + setText + ")");
    }

    // Clears what a long item or set text left in the description columns, also when no catalogue
    // entry applies. The pieces are written from left to right, so a later one overwrites the
    // overrun of an earlier one.
    put(14, std::string(InputCatalogue::DescriptionLength, ' '));
    const Int catalogueEntry = integers(4);
    if (catalogueEntry >= 1 && catalogueEntry <= InputCatalogue::EntryCount) {
        if (lineText.starts_with("3") && lineText.size() != 2) {
            PropertyItemLabel label;
            GetPropertyItemLabel(integers(3), integers(1), integers(2), label);
            put(14, label.view());
        } else {
            put(14, inputCatalogue.entries(catalogueEntry).view());
        }
    }

    put(40, text(5));

    Int end = 0;  // form 1: the last column of the upper bound; form 2: the column after the value
    if (form == kReferenceWithBounds) {
        const std::string lower = text(6);
        const std::string upper = text(7);
        // With 16 characters of bounds, the parentheses and the wide separator make 21 columns,
        // exactly 60 to 80; longer bounds get the narrow one.
        const std::string separator = parameterLengths(6) + parameterLengths(7) > 16 ? "/" : " / ";
        const std::string bounds = "(" + lower + separator + upper;
        put(60, bounds);
        end = 59 + static_cast<Int>(bounds.size());
        if (end + 1 <= kItemReferenceLength) put(end + 1, ")");
        if (end > kItemReferenceLength) end = kItemReferenceLength;
    } else {
        const std::string value = std::string("[").append(text(6));
        put(60, value);
        // The size includes the opening bracket: "[12.50" has 6 characters, so the closing bracket
        // goes to column 66.
        end = 60 + static_cast<Int>(value.size());
        if (end < kItemReferenceLength) put(end, "]");
    }
    // In form 1 this is the column of the closing parenthesis, in form 2 the one after the closing
    // bracket, 67 in the example above; both are capped at 79.
    length = end + 1 > 79 ? 79 : end + 1;
}

}  // namespace pf
