#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "properties/input/PropertyInputChecks.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/items/PrintedValueTexts.hpp"
#include "services/items/ValueCheckRules.hpp"
#include "services/messages/MessageTable.hpp"
#include "services/reports/WriteRecords.hpp"
#include "services/units/ConvertUnits.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/deck/InputCatalogue.hpp"
#include "stores/properties/PropertyPackageModes.hpp"
#include "stores/services/MessageLog.hpp"
#include "stores/services/UnitTables.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

using Outcome = ValueCheckOutcome;

constexpr Real kLargestRoundedValue = 1.0e5;
constexpr Int kItemsPerLine = 6;
constexpr Int kFirstComponentLine = 400;
constexpr Int kFirstPhaseComponentLine = 350;
constexpr Int kLinesOfBlock = 5;
constexpr Int kLinesOfBlockWithLevel = 6;
constexpr Int kLinesOfLegacyBlock = 9;
constexpr Int kLabelWithUnitLength = 37;
constexpr Int kLabelKeptCharacters = 9;

//! The unit-system column of a code: 4 to 6 fold onto 1 to 3.
Int Folded(Int u) { return u > kUnitSystemMetricTechnical ? u - kUnitSystemMetricTechnical : u; }

//! The value as given, of `kind`, in `system` (context word 7), into SI.
//! ConvertUnits leaves a value above 1e15 as it is (it reads it as not
//! given); this check still classifies values up to 1e19, which take the
//! kind's factor alone (an offset is nothing beside them).
Real ToSI(Int kind, Int system, Real value) {
    if (Folded(system) <= 0 || kind <= 0) return value;
    if (IsValueGiven(value)) return ConvertUnits(kind, system, kUnitSystemInternalSI, value);
    const Real unit = 1.0e6;
    return value *
           (ConvertUnits(kind, system, kUnitSystemInternalSI, unit) -
            ConvertUnits(kind, system, kUnitSystemInternalSI, 0.0)) /
           unit;
}

//! The position of an item on its line of six, 1 to 6.
Int PositionOnLine(Int item) { return item - kItemsPerLine * ((item - 1) / kItemsPerLine); }

//! The input catalogue entry of a property item: the line's first label
//! number plus the item's position on its line less 1.
Int CatalogueEntry(Int line, Int position) {
    const Int first = line >= 1 && line <= InputCatalogue::LineCount ? inputCatalogue.index(line) : 0;
    return first + position - 1;
}

bool IsError(Outcome o) {
    return o == Outcome::BelowPermitted || o == Outcome::AbovePermitted || o == Outcome::Omitted;
}

//! Counts an outcome that is not accepted in the run status.
void CountOutcome(Outcome o, RunStatus& status) {
    if (IsError(o)) {
        status(kRunLastCheck) = kCheckError;
        status(kRunErrors) += 1;
    } else {
        status(kRunLastCheck) = kCheckWarning;
        status(kRunWarnings) += 1;
    }
}

//! Appends one finding to the message log while it has room (its entry
//! count never passes MaxEntries); the log's own counts rise either way, as
//! they do for every message logged (the run status is counted by the check).
void LogFinding(Outcome o, Int kind, Int i1, Int i2, Int i3, Int i4, Real r1, Real r2, Real r3) {
    const MessageRow& row = o == Outcome::Omitted ? msg::ItemRequiredButOmitted
                            : IsError(o)          ? msg::ItemOutsidePermittedRange
                                                  : msg::ItemOutsideExpectedRange;
    MessageLog& log = messageLog;
    if (row.severity == kSeverityError)
        log.errorCount += 1;
    else
        log.warningCount += 1;
    if (log.entryCount >= MessageLog::MaxEntries) return;
    const Int p = ++log.entryCount;
    log.numbers(p) = row.logged;
    log.severities(p) = row.severity;
    const Int ints[] = {i1, i2, i3, i4};
    const Real reals[] = {r1, r2, r3, NotGivenReal};
    for (Int k = 1; k <= 4; ++k) {
        const auto at = static_cast<std::size_t>(k - 1);
        log.integerParameters(k, p) = ints[at];
        log.realParameters(k, p) = reals[at];
        log.parameterKinds(k, p) = row.kinds[at] == kKindOfCheckedItem ? kind : row.kinds[at];
    }
}

//! The 37-character label with its unit: " : " and the unit label follow the
//! label's last non-blank character (the label keeps at least 9), moved left
//! as far as needed to end by character 37.
std::string LabelWithUnit(const PropertyCheckLabel& label, Int kind, Int column) {
    std::string text(label.view());
    if (kind <= 0 || kind > UnitTables::Entries) return text + std::string(kLabelWithUnitLength - text.size(), ' ');
    const std::string_view unit = unitTables.UnitLabelTable(kind, column).view();
    const std::string suffix = " : " + std::string(unit.substr(std::min(unit.find_first_not_of(' '), unit.size())));
    std::size_t end = text.find_last_not_of(' ');
    end = end == std::string::npos ? 0 : end + 1;
    end = std::max<std::size_t>(end, kLabelKeptCharacters);
    end = std::min(end, kLabelWithUnitLength - suffix.size());
    text = text.substr(0, end) + suffix;
    return text + std::string(kLabelWithUnitLength - text.size(), ' ');
}

//! The unit-label column of the printed block: the display system, except
//! that a temperature shows column 1 for metric-technical units and column 3
//! for the absolute SI and metric-technical codes.
Int LabelColumn(Int kind, Int display, Int system) {
    if (kind != kKindTemperature) return display;
    if (system == kUnitSystemSIAbsolute || system == kUnitSystemMetricTechnicalAbsolute)
        return kUnitSystemMetricTechnical;
    return display == kUnitSystemMetricTechnical ? kUnitSystemSI : display;
}

//! "*  Stream nn" or "Componentnn", 11 characters.
std::string OwnerText(Int line, Int owner) {
    return (line >= kFirstComponentLine ? "Component" : "*  Stream") + FormatRecord("(I2)", {owner});
}

//! "lll.p" (or "lll.pp"), 6 characters; on lines 350 and 351 the position is
//! the place in the component's group of six.
std::string ItemText(Int line, Int item) {
    const Int position = (line == 350 || line == 351) ? PositionOnLine(item) : item;
    std::string text = FormatRecord("(I3)", {line}) + "." + FormatRecord(position <= 9 ? "(I1)" : "(I2)", {position});
    return text + std::string(text.size() < 6 ? 6 - text.size() : 0, ' ');
}

//! The phase component a line names (lines 350 and above).
Int ComponentText(Int line, Int item) {
    if (line == 350 || line == 351) return (item - 1) / kItemsPerLine + 1;
    if (line > 500) return line - 500;
    if (line > 450) return line - 450;
    return line - 400;
}

struct CheckedItem {
    Int owner, level, line, item, kind, system;
    Real value;  //!< as given
    Real si;     //!< in SI
};

void PrintFinding(PropertyPrintContext& context, Outcome o, const CheckedItem& c, const PropertyCheckLabel& label,
                  Real lowerPermitted, Real lowerExpected, Real upperExpected, Real upperPermitted) {
    const Int s = Folded(c.system);
    const Int display = s >= 1 ? s : kUnitSystemSI;
    const Int boundsSystem = c.system >= 1 ? c.system : kUnitSystemSI;
    const Real shown = s > 0 ? c.value : ConvertUnits(c.kind, kUnitSystemInternalSI, display, c.si);
    auto secondLine = [&](std::string_view finding, Real lower, Real upper) {
        return " Input value (" + PrintedValueText(shown, c.kind) + " ) is " + std::string(finding) + " range (" +
               PrintedBoundsText(ConvertUnits(c.kind, kUnitSystemInternalSI, boundsSystem, lower),
                                 ConvertUnits(c.kind, kUnitSystemInternalSI, boundsSystem, upper));
    };
    std::string_view head;
    std::string labelText;
    std::string second;
    switch (o) {
        case Outcome::Omitted:
            head = "(/,' *** ERROR P1 **',A,' item ',A,' :  ',A)";
            labelText = label.str();
            second = " Input value omitted";
            break;
        case Outcome::BelowPermitted:
        case Outcome::AbovePermitted:
            head = "(/,' *** ERROR P2 **',A,' item ',A,' :  ',A)";
            second = secondLine(o == Outcome::BelowPermitted ? "below permitted" : "above permitted", lowerPermitted,
                                upperPermitted);
            break;
        default:
            head = "(/,' ** WARNING P11 ',A,' item ',A,' :  ',A)";
            second = secondLine(o == Outcome::BelowExpected ? "below expected" : "above expected", lowerExpected,
                                upperExpected);
            break;
    }
    if (o != Outcome::Omitted) labelText = LabelWithUnit(label, c.kind, LabelColumn(c.kind, display, c.system));

    bool first = true;
    for (const Int unit : {context(kContextMainUnit), context(kContextScratchUnit)}) {
        if (unit < 1) {
            first = false;
            continue;
        }
        // The page control and the frame go to the main unit only.
        if (first) {
            AdvancePropertyPage(context, c.level > 0 ? kLinesOfBlockWithLevel : kLinesOfBlock);
            WriteRecords(unit, "(/,1X,78('*'))", {});
        }
        first = false;
        WriteRecords(unit, head, {OwnerText(c.line, c.owner), ItemText(c.line, c.item), labelText});
        WriteLine(unit, second);
        if (c.line < kFirstPhaseComponentLine) {
            if (c.level > 0) WriteRecords(unit, "(' ( Pressure level',I2,' of this stream )')", {c.level});
        } else {
            WriteRecords(unit, "(' ( Pressure level',I2,' phase component',I2,' of this stream )')",
                         {std::max<Int>(c.level, 1), ComponentText(c.line, c.item)});
        }
    }
}

}  // namespace

void CheckPropertyInputValue(PropertyPrintContext& context, Int requirement, Int kind, Int owner, Int level, Int line,
                             Int item, Real& value, Real& result, Int& iresult, const PropertyCheckLabel& label,
                             Real lowerPermitted, Real lowerExpected, Real upperExpected, Real upperPermitted,
                             RunStatus& runStatus) {
    const Int system = context(kContextUnitSystem);
    const CheckedItem c{owner, level, line, item, kind, system, value, ToSI(kind, system, value)};
    const Int magnitude = requirement < 0 ? -requirement : requirement;

    Outcome o = Outcome::Omitted;
    // A value given so large (or so near the not-given marker) that it would
    // read as not given is refused, never taken for an omission: the host's
    // keys refuse it too.
    const bool unreadable = DiffersFromNotGiven(value) && ReadsAsNotGiven(value);
    if (unreadable) {
        o = value > 1.0 ? Outcome::AbovePermitted : Outcome::BelowPermitted;
    } else if (CountsAsOmittedValue(value, requirement)) {
        value = NotGivenReal;
        if (magnitude >= 3) {
            result = NotGivenReal;
            iresult = 0;
        }
        runStatus(kRunLastCheck) = kCheckNotGiven;
        if (requirement <= 0) return;
    } else {
        o = JudgeValue(c.si, lowerPermitted, lowerExpected, upperExpected, upperPermitted);
        if (!IsError(o)) {
            result = c.si;
            if (std::fabs(c.si) <= kLargestRoundedValue) iresult = NearestInteger(c.si);
        }
        if (o == Outcome::Accepted) {
            runStatus(kRunLastCheck) = kCheckAccepted;
            return;
        }
    }
    CountOutcome(o, runStatus);

    if (propertyPackageModes.HostModeFlag == kHostModeRecords) {
        const Int entry = CatalogueEntry(line, PositionOnLine(item));
        if (o == Outcome::Omitted)
            LogFinding(o, kind, line, item, owner, entry, c.si, NotGivenReal, NotGivenReal);
        else if (IsError(o))
            LogFinding(o, kind, line, item, owner, entry, c.si, lowerPermitted, upperPermitted);
        else
            LogFinding(o, kind, line, item, owner, entry, c.si, lowerExpected, upperExpected);
        return;
    }
    PrintFinding(context, o, c, label, lowerPermitted, lowerExpected, upperExpected, upperPermitted);
}

// ---------------------------------------------------------------------------
// The legacy data-set path's form.

namespace {

constexpr Int kLegacyLines[] = {410, 420, 430, 310, 320, 330};
constexpr Int kComponentHeader = 10;
constexpr Int kStreamHeader = 11;
constexpr Int kInteractionParameters = 12;

//! Where the legacy form reports an item.
struct LegacyReference {
    Int line = 0;
    Int item = 0;
    Int occurrence = 0;
    bool component = false;
};

// The reported line, item and occurrence by the requirement's magnitude m:
// 1 to 6 the component tables 41x to 43x and the stream tables 31x to 33x
// (item or table point), 10 and 11 the component and stream header lines,
// 12 the interaction parameters. The interaction parameters have one line,
// 441, so m = 12 reports line 441 with or without an occurrence; magnitudes
// with no line of their own (7 to 9, above 12) report line 0.
LegacyReference LegacyReferenceOf(Int requirement, Int tableFlag, Int pointOrOccurrence, Int item) {
    Int m = requirement < 0 ? -requirement : requirement;
    if (m == 1 && item > kItemsPerLine) m = 2;
    LegacyReference r;
    r.component = m < 4 || m == kComponentHeader || m == kInteractionParameters;
    const Int position = PositionOnLine(item);
    if (m >= 1 && m <= 6) {
        const Int base = kLegacyLines[m - 1];
        if (tableFlag != 0) {
            r.line = base + position;
            r.occurrence = (pointOrOccurrence + 5) / kItemsPerLine;
            r.item = pointOrOccurrence - kItemsPerLine * (r.occurrence - 1);
        } else {
            r.line = base;
            r.occurrence = pointOrOccurrence;
            r.item = position;
        }
        return r;
    }
    r.item = position;
    r.occurrence = pointOrOccurrence != 0 ? pointOrOccurrence : 1;
    if (m == kInteractionParameters)
        r.line = 441;
    else if (m == kComponentHeader)
        r.line = pointOrOccurrence != 0 ? 402 : (item - 1) / kItemsPerLine + 403;
    else if (m == kStreamHeader)
        r.line = pointOrOccurrence != 0 ? 302 : (item - 1) / kItemsPerLine + 303;
    return r;
}

enum class LegacyOutcome { Omitted, BelowExpected, AboveExpected, BelowPermitted, AbovePermitted };

//! The value line of the legacy block: F10.2 (F10.3 below permitted) for
//! 0.099 < |value| < 1e5, else E12.5.
std::string LegacyValueLine(std::string_view lead, Real value, bool belowPermitted, std::string_view tail) {
    const bool fixed = std::fabs(value) > 0.099 && std::fabs(value) < 1.0e5;
    const std::string field =
        fixed ? FormatRecord(belowPermitted ? "(F10.3)" : "(F10.2)", {value}) : FormatRecord("(E12.5)", {value});
    return std::string(lead) + "INPUT VALUE (" + field + " ) IS " + std::string(tail);
}

}  // namespace

void CheckPropertyInputValuePrinted(PropertyPrintContext& context, Int kind, Int requirement, Int tableFlag,
                                    Int pointOrOccurrence, Int item, Int set, Real& value, Real lowerPermitted,
                                    Real lowerExpected, Real upperExpected, Real upperPermitted, RunStatus& runStatus) {
    const Real given = value;
    const Real v = ToSI(kind, context(kContextUnitSystem), given);
    value = v;
    const Int magnitude = requirement < 0 ? -requirement : requirement;
    const bool optional = requirement < 0;

    LegacyOutcome o = LegacyOutcome::Omitted;
    const bool omitted = given > 1.0e19 || (given > 1.0e-21 && given < 1.0e-19) ||
                         ((magnitude == kComponentHeader || magnitude == kStreamHeader) && std::fabs(given) < 1.0e-19);
    if (omitted) {
        value = NotGivenReal;
        runStatus(kRunLastCheck) = kCheckNotGiven;
        if (optional) return;
    } else if (v > upperPermitted) {
        o = LegacyOutcome::AbovePermitted;
    } else if (v > upperExpected) {
        o = LegacyOutcome::AboveExpected;
    } else if (v > lowerExpected) {
        runStatus(kRunLastCheck) = kCheckAccepted;
        return;
    } else if (v > lowerPermitted) {
        o = LegacyOutcome::BelowExpected;
    } else {
        o = LegacyOutcome::BelowPermitted;
    }
    const bool dropped =
        optional && (o == LegacyOutcome::AbovePermitted || (o == LegacyOutcome::BelowPermitted && v < lowerPermitted));
    const bool error =
        o == LegacyOutcome::Omitted || o == LegacyOutcome::AbovePermitted || o == LegacyOutcome::BelowPermitted;
    if (dropped) {
        // Out of range but optional: the value is dropped as if omitted. It has
        // no message number of its own, so it is printed but not logged, and
        // counted nowhere.
        value = NotGivenReal;
        runStatus(kRunLastCheck) = kCheckNotGiven;
    } else if (error) {
        runStatus(kRunLastCheck) = kCheckError;
        runStatus(kRunErrors) += 1;
    } else {
        runStatus(kRunLastCheck) = kCheckWarning;
        runStatus(kRunWarnings) += 1;
    }

    const LegacyReference r = LegacyReferenceOf(requirement, tableFlag, pointOrOccurrence, item);
    if (propertyPackageModes.HostModeFlag == kHostModeRecords) {
        if (dropped) return;
        const Outcome logged = o == LegacyOutcome::Omitted ? Outcome::Omitted
                               : error                     ? Outcome::AbovePermitted
                                                           : Outcome::AboveExpected;
        const Int entry = CatalogueEntry(r.line, r.item);
        const Int owner = context(kContextLegacySet);
        if (o == LegacyOutcome::Omitted)
            LogFinding(logged, kind, r.line, item, owner, entry, v, NotGivenReal, NotGivenReal);
        else if (error)
            LogFinding(logged, kind, r.line, item, owner, entry, v, lowerPermitted, upperPermitted);
        else
            LogFinding(logged, kind, r.line, item, owner, entry, v, lowerExpected, upperExpected);
        return;
    }

    std::string_view heading = " ** WARNING P11 ** LINE";
    if (!dropped && o == LegacyOutcome::Omitted)
        heading = " *** ERROR P1 *** LINE";
    else if (!dropped && error)
        heading = " *** ERROR P2 *** LINE";
    const std::string suffix = r.occurrence == 2 && tableFlag == 1 ? "A" : " ";
    std::string valueLine;
    if (dropped) {
        valueLine = std::string(18, ' ') + "INPUT VALUE IS " +
                    (o == LegacyOutcome::AbovePermitted ? "ABOVE" : "BELOW") +
                    " PERMITTED RANGE - TREATED AS IF OMITTED";
    } else {
        switch (o) {
            case LegacyOutcome::Omitted: valueLine = std::string(18, ' ') + "NO INPUT VALUE SUPPLIED"; break;
            case LegacyOutcome::AbovePermitted:
                valueLine = LegacyValueLine(std::string(18, ' '), given, false, "ABOVE PERMITTED RANGE");
                break;
            case LegacyOutcome::BelowPermitted:
                valueLine = LegacyValueLine(std::string(18, ' '), given, true, "BELOW PERMITTED RANGE");
                break;
            case LegacyOutcome::AboveExpected:
                valueLine = LegacyValueLine(std::string(19, ' '), given, false, "ABOVE EXPECTED RANGE");
                break;
            default: valueLine = LegacyValueLine(std::string(19, ' '), given, false, "BELOW EXPECTED RANGE"); break;
        }
    }

    bool first = true;
    for (const Int unit : {context(kContextMainUnit), context(kContextScratchUnit)}) {
        if (unit < 1) {
            first = false;
            continue;
        }
        if (first) AdvancePropertyPage(context, kLinesOfLegacyBlock);
        first = false;
        WriteRecords(unit, "(/,1X,78('*'),/,/,A,I4,A,' ITEM',I2,', IN SET',I3,'  OF ',A,' DATA:')",
                     {heading, r.line, suffix, r.item, set, r.component ? "COMPONENT" : "STREAM"});
        if (r.occurrence > 1 && suffix == " ") WriteRecords(unit, "('+',66X,'OCCURENCE',I3)", {r.occurrence});
        WriteLine(unit, valueLine);
    }
}

}  // namespace pf
