#include "services/items/PrintedValueTexts.hpp"

#include <cmath>
#include <string_view>

#include "stores/Codes.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

//! The integer part of log10 |v| that picks a number's field; 1 for a
//! magnitude of 1e-20 or less (and for a value that is not a number).
Int DecimalExponent(Real v) {
    const Real m = std::fabs(v);
    if (!(m > 1.0e-20)) return 1;
    if (std::isinf(m)) return 99;
    return static_cast<Int>(std::log10(m));
}

//! A text printed from its third character when its first three are blank.
std::string CutLeadingBlanks(std::string text, std::size_t blanks, std::size_t from) {
    if (text.size() >= blanks && text.find_first_not_of(' ') >= blanks) text.erase(0, from - 1);
    return text;
}

//! One bound in 10 columns.
std::string BoundText(Real v) {
    const Int e = DecimalExponent(v);
    std::string_view layout = "(E10.3)";
    if (e >= 0 && e <= 3)
        layout = "(F10.2)";
    else if (e >= -3 && e <= -1)
        layout = "(F10.5)";
    const std::string text = FormatRecord(layout, {v});
    return text.find('*') == std::string::npos ? text : FormatRecord("(E14.7)", {v});
}

}  // namespace

std::string PrintedValueText(Real v, Int kind) {
    const Int e = DecimalExponent(v);
    std::string_view layout = "(E10.3)";
    if (kind == kKindTemperatureDifference || (e >= 1 && e <= 3))
        layout = "(F10.2)";
    else if (e >= 4 && e <= 6)
        layout = "(F10.0)";
    else if (e >= -2 && e <= 0)
        layout = "(F10.5)";
    else if (e >= -5 && e <= -3)
        layout = "(F10.7)";
    std::string text = FormatRecord(layout, {v});
    // A value too wide for its field (a temperature difference of 1e12, say)
    // is printed in a wider form: the user sees what was given, not stars.
    if (text.find('*') != std::string::npos) text = FormatRecord("(E14.7)", {v});
    return CutLeadingBlanks(text, 3, 3);
}

std::string PrintedBoundsText(Real lower, Real upper) {
    std::string s = BoundText(lower) + " /" + BoundText(upper) + " )";
    if (s.compare(10, 5, " /   ") == 0) {
        s[11] = ' ';
        s[12] = '/';
        if (s.compare(10, 7, "  /    ") == 0) {
            s[12] = ' ';
            s[13] = '/';
        }
    }
    if (s.find_first_not_of(' ') >= 5) return s.substr(4);
    return CutLeadingBlanks(s, 3, 3);
}

}  // namespace pf
