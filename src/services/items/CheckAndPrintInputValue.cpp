#include "services/items/CheckAndPrintInputValue.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "services/items/CheckInputItem.hpp"
#include "services/messages/PrintProgramMessage.hpp"
#include "services/reports/PageControl.hpp"
#include "services/reports/WriteRecords.hpp"
#include "services/units/ConvertUnits.hpp"
#include "stores/Codes.hpp"
#include "stores/services/UnitTables.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

constexpr Real kOmittedAbove = 1.0e19;
constexpr Real kSmallestGiven = 1.0e-19;  // below this magnitude a value of type 2 or 4 is omitted
constexpr Real kLargestRoundedValue = 1.0e5;
constexpr Int kLinesOfBlock = 5;
constexpr Int kLinesOfBlockWithSet = 6;

enum class Outcome { Accepted, Omitted, BelowExpected, AboveExpected, BelowPermitted, AbovePermitted };

//! The unit-system column of a code: 4 to 6 fold onto 1 to 3.
Int Folded(Int u) { return u > kUnitSystemMetricTechnical ? u - kUnitSystemMetricTechnical : u; }

bool CountsAsOmitted(Real v, Int type) {
    const Int t = type < 0 ? -type : type;
    if (v > kOmittedAbove || (v > 1.0e-21 && v < kSmallestGiven)) return true;
    return (t == 2 || t == 4) && std::fabs(v) < kSmallestGiven;
}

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

//! The checked value in 10 columns, the field chosen by its size.
std::string ValueText(Real v, Int kind) {
    const Int e = DecimalExponent(v);
    std::string_view layout = "(E10.3)";
    if (kind == kKindTemperatureDifference || (e >= 1 && e <= 3)) layout = "(F10.2)";
    else if (e >= 4 && e <= 6) layout = "(F10.0)";
    else if (e >= -2 && e <= 0) layout = "(F10.5)";
    else if (e >= -5 && e <= -3) layout = "(F10.7)";
    return CutLeadingBlanks(FormatRecord(layout, {v}), 3, 3);
}

//! One bound in 10 columns.
std::string BoundText(Real v) {
    const Int e = DecimalExponent(v);
    std::string_view layout = "(E10.3)";
    if (e >= 0 && e <= 3) layout = "(F10.2)";
    else if (e >= -3 && e <= -1) layout = "(F10.5)";
    return FormatRecord(layout, {v});
}

//! "lower / upper )" in 24 columns, the "/" moved right over blanks of the
//! upper bound, printed without up to four leading blanks.
std::string BoundsText(Real lower, Real upper) {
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

//! The 10-character unit label printed after the caption.
std::string UnitLabel(Int kind, Int u) {
    const Int p = Folded(u) >= 1 ? Folded(u) : kUnitSystemSI;
    std::string label(10, ' ');
    if (kind == kKindSmallLength && p == kUnitSystemBritish) label = "    inches";
    else if (kind > 0 && kind <= UnitTables::Entries) label = unitTables.UnitLabelTable(kind, p).str();
    if (label[0] == ' ') label[0] = ':';
    return label;
}

Outcome Judge(Real x, Real lowerPermitted, Real lowerExpected, Real upperExpected, Real upperPermitted) {
    const Real t1 = 1.0e-6 * (std::fabs(lowerExpected) + std::fabs(upperExpected));
    Real t2 = t1;
    if (lowerPermitted > 1.0e-10 && t2 > 0.5 * lowerPermitted) t2 = 0.5 * lowerPermitted;
    if (x > upperPermitted + t1) return Outcome::AbovePermitted;
    if (x > upperExpected + t1) return Outcome::AboveExpected;
    if (x >= lowerExpected - t2) return Outcome::Accepted;
    if (x >= lowerPermitted - t2) return Outcome::BelowExpected;
    return Outcome::BelowPermitted;  // a value that is not a number among them
}

struct PrintedBlock {
    std::string head;   // the first line's layout
    bool withUnit = true;
    std::string second; // the second line
};

}  // namespace

void CheckAndPrintInputValue(PrintControl& pc, Int itemType, Int kind, Int line, Int setIndex, Int item, Real& value,
                             Real& realResult, Int& integerResult, const FixedText<20>& caption,
                             Real lowerPermitted, Real lowerExpected, Real upperExpected, Real upperPermitted,
                             RunStatus& status) {
    const Int u = pc(kPcReportUnitSystem);
    const Int t = itemType < 0 ? -itemType : itemType;
    const Real v = value;

    Outcome outcome = Outcome::Omitted;
    Real x = v;
    if (CountsAsOmitted(v, itemType)) {
        value = NotGivenReal;
        if (t == 3 || t == 4) {
            realResult = NotGivenReal;
            integerResult = 0;
        }
        status(kRunLastCheck) = kCheckNotGiven;
        if (itemType <= 0) return;
        status(kRunLastCheck) = kCheckError;
        status(kRunErrors) += 1;
    } else {
        if (Folded(u) >= 1 && kind > 0) x = ConvertUnits(kind, u, kUnitSystemInternalSI, v);
        outcome = Judge(x, lowerPermitted, lowerExpected, upperExpected, upperPermitted);
        const bool error = outcome == Outcome::BelowPermitted || outcome == Outcome::AbovePermitted;
        if (error) {
            status(kRunLastCheck) = kCheckError;
            status(kRunErrors) += 1;
        } else {
            realResult = x;
            if (std::fabs(x) <= kLargestRoundedValue) integerResult = NearestInteger(x);
            status(kRunLastCheck) = outcome == Outcome::Accepted ? kCheckAccepted : kCheckWarning;
            if (outcome == Outcome::Accepted) return;
            status(kRunWarnings) += 1;
        }
    }

    // The block: the value as the user gave it (or, for SI input, in SI user
    // units) and the violated bounds in the printing system.
    const Int boundsSystem = u == kUnitSystemInternalSI ? kUnitSystemSI : u;
    auto bounds = [&](Real lower, Real upper) {
        return BoundsText(ConvertUnits(kind, kUnitSystemInternalSI, boundsSystem, lower),
                          ConvertUnits(kind, kUnitSystemInternalSI, boundsSystem, upper));
    };
    auto secondLine = [&](std::string_view finding, const std::string& boundsText) {
        const Real shown = Folded(u) >= 1 ? v : ConvertUnits(kind, kUnitSystemInternalSI, kUnitSystemSI, x);
        return " Input value (" + ValueText(shown, kind) + " ) is " + std::string(finding) + " range (" + boundsText;
    };

    PrintedBlock block;
    switch (outcome) {
        case Outcome::Omitted:
            block = {"(/' *** ERROR E1 *** Line',I4,' item',I2,' :  ',A)", false, " Input value omitted"};
            break;
        case Outcome::BelowPermitted:
        case Outcome::AbovePermitted:
            block = {"(/' *** ERROR E2 *** Line',I4,' item',I2,' :  ',A,A)", true,
                     secondLine(outcome == Outcome::BelowPermitted ? "below permitted" : "above permitted",
                                bounds(lowerPermitted, upperPermitted))};
            break;
        default:
            block = {"(/' ** WARNING E1 ** Line',I4,' item',I2,' :  ',A,A)", true,
                     secondLine(outcome == Outcome::BelowExpected ? "below expected" : "above expected",
                                bounds(lowerExpected, upperExpected))};
            break;
    }

    const Int printer = pc(kPcPrinterUnit);
    if (printer > 0) {
        AdvancePage(pc, setIndex > 0 ? kLinesOfBlockWithSet : kLinesOfBlock);
        WritePrintedMessageSeparator(printer);
    }
    const std::string label = UnitLabel(kind, u);
    for (const Int unit : {printer, pc(kPcColumnUnit), pc(kPcScratchUnit)}) {
        if (unit <= 0) continue;
        if (block.withUnit) WriteRecords(unit, block.head, {line, item, caption, label});
        else WriteRecords(unit, block.head, {line, item, caption});
        WriteLine(unit, block.second);
        if (setIndex != 0) WriteRecords(unit, "(18X,'( set',I3,'  of this input data block )')", {setIndex});
    }
}

}  // namespace pf
