/*
 * Judges one input value against four bounds in SI and, unless it is accepted or is an optional
 * item left out, prints a short block about it. The value is first screened for omission, then
 * converted and judged; the outcome settles the results, the last-check word and the error or
 * warning count. That bookkeeping is finished before any output starts, so it does not depend on
 * which output units are in use. The same outcome then picks the layout and the wording, which are
 * identical on every unit written.
 */
#include "services/items/CheckAndPrintInputValue.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "services/items/CheckInputItem.hpp"
#include "services/items/PrintedValueTexts.hpp"
#include "services/items/ValueCheckRules.hpp"
#include "services/messages/PrintProgramMessage.hpp"
#include "services/reports/PageControl.hpp"
#include "services/reports/WriteRecords.hpp"
#include "services/units/ConvertUnits.hpp"
#include "stores/Codes.hpp"
#include "stores/services/UnitTables.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

constexpr Real kLargestRoundedValue = 1.0e5;
constexpr Int kLinesOfBlock = 5;
constexpr Int kLinesOfBlockWithSet = 6;

using Outcome = ValueCheckOutcome;

//! The unit-system column of a code: 4 to 6 fold onto 1 to 3.
Int Folded(Int u) { return u > kUnitSystemMetricTechnical ? u - kUnitSystemMetricTechnical : u; }

//! The 10-character unit label printed after the caption.
std::string UnitLabel(Int kind, Int u) {
    // A code below 1 has no column of its own and takes the SI labels; code 5 folds to column 2.
    const Int p = Folded(u) >= 1 ? Folded(u) : kUnitSystemSI;
    std::string label(10, ' ');
    if (kind == kKindSmallLength && p == kUnitSystemBritish)
        label = "    inches";
    else if (kind > 0 && kind <= UnitTables::Entries)
        label = unitTables.UnitLabelTable(kind, p).str();
    // With a kind of 0 or less, or one beyond the table, the ten blanks remain and print as a
    // colon and nine blanks; "    inches" becomes ":   inches".
    if (label[0] == ' ') label[0] = ':';
    return label;
}

struct PrintedBlock {
    std::string head;  // the first line's layout
    // Must agree with head: a layout ending in two A fields takes caption and label, one ending in
    // a single A field the caption alone.
    bool withUnit = true;
    std::string second;  // the second line
};

}  // namespace

void CheckAndPrintInputValue(PrintControl& pc, Int itemType, Int kind, Int line, Int setIndex, Int item, Real& value,
                             Real& realResult, Int& integerResult, const FixedText<20>& caption, Real lowerPermitted,
                             Real lowerExpected, Real upperExpected, Real upperPermitted, RunStatus& status) {
    const Int u = pc(kPcReportUnitSystem);
    const Int t = itemType < 0 ? -itemType : itemType;
    const Real v = value;

    Outcome outcome = Outcome::Omitted;
    Real x = v;
    if (CountsAsOmittedValue(v, itemType)) {
        value = NotGivenReal;
        if (t == 3 || t == 4) {
            realResult = NotGivenReal;
            integerResult = 0;
        }
        status(kRunLastCheck) = kCheckNotGiven;
        // An itemType of 0 also ends here without a message. A required item replaces the
        // not-given mark with an error and goes on to the printing, its outcome still Omitted.
        if (itemType <= 0) return;
        status(kRunLastCheck) = kCheckError;
        status(kRunErrors) += 1;
    } else {
        // Without a kind, or with a system code below 1, the value is taken as SI already and x
        // stays v.
        if (Folded(u) >= 1 && kind > 0) x = ConvertUnits(kind, u, kUnitSystemInternalSI, v);
        outcome = JudgeValue(x, lowerPermitted, lowerExpected, upperExpected, upperPermitted);
        const bool error = outcome == Outcome::BelowPermitted || outcome == Outcome::AbovePermitted;
        // An error leaves both results as the caller passed them; a warning still delivers the
        // value.
        if (error) {
            status(kRunLastCheck) = kCheckError;
            status(kRunErrors) += 1;
        } else {
            realResult = x;
            // Beyond the limit integerResult keeps its earlier content: 250000 in SI sets
            // realResult but not the integer.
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
        return PrintedBoundsText(ConvertUnits(kind, kUnitSystemInternalSI, boundsSystem, lower),
                                 ConvertUnits(kind, kUnitSystemInternalSI, boundsSystem, upper));
    };
    auto secondLine = [&](std::string_view finding, const std::string& boundsText) {
        const Real shown = Folded(u) >= 1 ? v : ConvertUnits(kind, kUnitSystemInternalSI, kUnitSystemSI, x);
        return " Input value (" + PrintedValueText(shown, kind) + " ) is " + std::string(finding) + " range (" +
               boundsText;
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
        // Accepted has already returned, so the warnings about the expected range arrive here.
        default:
            block = {"(/' ** WARNING E1 ** Line',I4,' item',I2,' :  ',A,A)", true,
                     secondLine(outcome == Outcome::BelowExpected ? "below expected" : "above expected",
                                bounds(lowerExpected, upperExpected))};
            break;
    }

    const Int printer = pc(kPcPrinterUnit);
    // The page is advanced before the first line of the block is written, and for the printer
    // alone.
    if (printer > 0) {
        AdvancePage(pc, setIndex > 0 ? kLinesOfBlockWithSet : kLinesOfBlock);
        WritePrintedMessageSeparator(printer);
    }
    const std::string label = UnitLabel(kind, u);
    // A unit number of 0 or less switches that output off; with all three off the finding is still
    // counted.
    for (const Int unit : {printer, pc(kPcColumnUnit), pc(kPcScratchUnit)}) {
        if (unit <= 0) continue;
        if (block.withUnit)
            WriteRecords(unit, block.head, {line, item, caption, label});
        else
            WriteRecords(unit, block.head, {line, item, caption});
        WriteLine(unit, block.second);
        // Set 2 prints as "( set  2  of this input data block )" after 18 blanks.
        if (setIndex != 0) WriteRecords(unit, "(18X,'( set',I3,'  of this input data block )')", {setIndex});
    }
}

}  // namespace pf
