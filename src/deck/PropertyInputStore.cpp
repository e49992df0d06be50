#include "deck/PropertyInputStore.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "deck/NoteDeckValuesLost.hpp"
#include "properties/PropertyPackageMessages.hpp"
#include "properties/input/PropertyChangeData.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/deck/DeckReaderState.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/services/WorkFileTable.hpp"  // the property scratch unit

namespace pf {

namespace {

//! Limits for the items of line 300 (bank units and output units). No bank and
//! no output unit of the package can be chosen here: only 0 is accepted.
constexpr Real kLine300BankUnitLowest = 0.0;
constexpr Real kLine300OutputUnitLowest = 0.0;
constexpr Real kLine300UnitHighest = 0.0;

char ColumnOf(const InputLineText& line, Int c) { return (c >= 1 && c <= InputLineText::Length) ? line(c) : ' '; }

//! Keeps the listing units of the caller and, when the report unit system word
//! is 2, sends the warnings of the call to the property scratch file instead;
//! the caller's units come back however the call ends.
class WarningUnits {
public:
    explicit WarningUnits(PrintControl& printControl)
        : printControl_(printControl), printer_(printControl(kPcPrinterUnit)), columns_(printControl(kPcColumnUnit)) {
        if (printControl(kPcReportUnitSystem) == 2) {
            printControl(kPcPrinterUnit) = 0;
            printControl(kPcColumnUnit) = kPropertyScratchUnit;
        }
    }
    ~WarningUnits() {
        printControl_(kPcPrinterUnit) = printer_;
        printControl_(kPcColumnUnit) = columns_;
    }
    WarningUnits(const WarningUnits&) = delete;
    WarningUnits& operator=(const WarningUnits&) = delete;

private:
    PrintControl& printControl_;
    Int printer_;
    Int columns_;
};

//! The first seven words of the property package's print context, taken from
//! the page-control record (word 8, the legacy path's set, stays 0); the line
//! and page counters come back after the call.
struct PropertyContext {
    explicit PropertyContext(PrintControl& printControl) : printControl_(printControl) {
        for (Int i = 1; i <= kContextUnitSystem; ++i) context(i) = printControl(i);
    }
    ~PropertyContext() {
        printControl_(kPcLineCount) = context(kPcLineCount);
        printControl_(kPcPageNumber) = context(kPcPageNumber);
    }
    PropertyContext(const PropertyContext&) = delete;
    PropertyContext& operator=(const PropertyContext&) = delete;

    PropertyPrintContext context{};

private:
    PrintControl& printControl_;
};

//! Raises one property warning: the integer parameter and the first element of
//! the integer array, as the warning's layout names them.
void RaiseWarning(PrintControl& printControl, const MessageRow& message, Int integerParameter, Int arrayValue,
                  RunStatus& runStatus) {
    PropertyContext print(printControl);
    const std::array<Int, 1> integers{arrayValue};
    WritePropertyPackageMessage(print.context, message, integerParameter, 0.0, "     ", integers, {}, runStatus);
}

//! The values of a row store: six or twelve fields from `first` on, each given
//! field scaled by the factor; a field that is not given stays not given.
struct LineValues {
    std::array<Real, 12> values{};
    Int count = 6;
};

LineValues GatherValues(std::span<const Real> fields, Int first, Int count, Real factor, bool divide) {
    auto field = [&](Int n) {
        return n >= 1 && n <= static_cast<Int>(fields.size()) ? fields[static_cast<std::size_t>(n - 1)] : NotGivenReal;
    };
    LineValues v;
    v.count = count;
    for (Int j = 0; j < count; ++j) {
        Real x = field(first + j);
        if (IsValueGiven(x) && factor != 1.0) x = divide ? x / factor : x * factor;
        v.values[static_cast<std::size_t>(j)] = x;
    }
    return v;
}

//! Point offset of a continuation letter: nothing 0, "A" 6, "B" 12, ... "G" 42.
Int ContinuationOffset(char letter) {
    if (letter >= 'A' && letter <= 'G') return Int{6} * (letter - 'A' + 1);
    return 0;
}

//! Notes a property line the reader could not take as given: the property
//! data are then not "without warnings", and, when values were lost, the deck
//! import names the line's count.
void NoteFinding(Int lineNumber, bool valuesLost) {
    propertyInputStore().LinesWithFindings += 1;
    if (valuesLost) NoteDeckValuesLost(lineNumber);
}

//! The continuation letter of a point line beyond C: the points of a curve or
//! table end at 24, in the plain line and the lines A, B and C.
bool ContinuesBeyondPoints(char marker) { return marker >= 'D' && marker <= 'Z'; }

//! The stream number a line 302 gives its data set, as the property package
//! reads it (truncated); 0 when none is given.
Int StreamOfSet(Real value) { return IsValueGiven(value) && value >= 1.0 ? static_cast<Int>(value) : 0; }

//! Stream data set s back to its reset state.
void ClearStreamDataSet(PropertyInputStore& p, Int s) {
    p.StreamDataSetNames(s) = FixedText<20>{};
    p.StreamDataSetAltNames(s) = FixedText<20>{};
    p.StreamDataSetTitles(s) = FixedText<40>{};
    p.StreamDataSetUnitCodes(s) = 0;
    p.StreamDataSetListForm(s) = 1;
    p.Line305Code(s) = 0;
    p.Line350Count(s) = 0;
    for (Int i = 1; i <= PropertyInputStore::ItemsPerRow; ++i) {
        p.Line305Values(i, s) = NotGivenReal;
        for (Int row = 1; row <= PropertyInputStore::StreamRows; ++row) p.StreamDataSetRows(i, row, s) = NotGivenReal;
    }
    for (Int c = 1; c <= PropertyInputStore::ColumnCount; ++c)
        for (Int point = 1; point <= PropertyInputStore::PointCount; ++point)
            p.StreamDataSetColumns(point, c, s) = NotGivenReal;
    p.Line350Rows.FreshenSlice(s);
    p.StreamDataSetCompositions.FreshenSlice(s);
}

void ClearPropertyInput(Int lineNumber, RunStatus& runStatus) {
    ResetPropertyInputExceptReaderWords();
    runStatus.fill(0);
    propertyInputStore().PropertyFieldMode = lineNumber == 0 ? kFixedFieldMode : kFreeFieldMode;
}

//! The unit-system letter of a set header (column 10): B or 2 British, M or 3
//! metric, 4 and 6 as given; anything else leaves SI user units.
Int SetUnitCode(char letter, Int code) {
    switch (letter) {
        case 'B':
        case '2': return 2;
        case 'M':
        case '3': return 3;
        case '4': return 4;
        case '6': return 6;
        default: return code;
    }
}

}  // namespace

void StorePropertyInputLine(PrintControl& printControl, Int mode, Int lineNumber, std::span<Real> fields,
                            InputLineText& lineText, RunStatus& runStatus) {
    PropertyInputStore& p = propertyInputStore();
    if (mode == kPropertyReset) {
        ClearPropertyInput(lineNumber, runStatus);
        return;
    }
    if (mode < 0) {
        if (fields.size() < 12) throw InternalError("StorePropertyInputLine", static_cast<Int>(fields.size()), 12);
        Int c1 = 0, c2 = 0, c3 = 0, errorColumn = 0;
        fields = fields.first(12);
        ParseInputLine(0, p.PropertyFieldMode, 12, lineText, c1, c2, c3, lineNumber, fields, errorColumn);
        mode = -mode;
    }
    if (lineNumber < 300 || lineNumber > 499) return;

    auto field = [&](Int n) {
        return n >= 1 && n <= static_cast<Int>(fields.size()) ? fields[static_cast<std::size_t>(n - 1)] : NotGivenReal;
    };
    const Int lead = lineText(1) == ' ' ? 1 : 0;
    // Columns counted from the line number: column 4 is the first after it.
    auto column = [&](Int k) { return ColumnOf(lineText, k + lead); };

    WarningUnits units(printControl);

    Int forced = mode > 10 ? mode - 10 : 0;
    if (mode == kPropertyChangeLine) {
        if (column(4) != 'C') {
            PropertyContext print(printControl);
            ApplyPropertyChangeData(print.context, lineNumber, fields, lineText, 0, runStatus);
            return;
        }
        lineText(4 + lead) = ' ';
        forced = std::abs(p.CurrentPropertySet);
        if (forced == 0) forced = p.StreamDataSetCount;  // set 0: the latest stream data set
    }

    // Set headers.
    if (lineNumber == 301 || lineNumber == 401) {
        const bool streamSet = lineNumber == 301;
        Int& count = streamSet ? p.StreamDataSetCount : p.ComponentDataSetCount;
        const Int capacity =
            streamSet ? PropertyInputStore::StreamSetCapacity : PropertyInputStore::ComponentSetCapacity;
        if (column(5) != (streamSet ? 'S' : 'C')) {
            p.CurrentPropertySet = 0;
            p.IgnoringSetLines = 1;
            RaiseWarning(printControl, streamSet ? msg::StreamLineNotRecognised : msg::ComponentLineNotRecognised,
                         lineNumber, count + 1, runStatus);
            return;
        }
        p.CurrentPropertySet = streamSet ? 0 : 1;
        p.PropertyLineCounters.fill(0);
        p.IgnoringSetLines = 0;
        const Int reached = count + 1;
        if (reached > capacity) {
            count = capacity;
            p.IgnoringSetLines = 1;
            RaiseWarning(printControl, streamSet ? msg::TooManyStreamSets : msg::TooManyComponentSets, reached,
                         capacity, runStatus);
            return;
        }
        count = reached;
        const Int s = (!streamSet && forced >= 1 && forced <= capacity) ? forced : reached;
        const Int unitCode = SetUnitCode(column(10), 1);
        FixedText<20> name;
        for (Int k = 0; k < 20; ++k) name(1 + k) = column(12 + k);
        if (streamSet) {
            p.StreamDataSetListForm(s) = 1;
            p.StreamDataSetUnitCodes(s) = unitCode;
            if (mode == kPropertyFileLine) {
                p.StreamDataSetNames(s) = name;
                FixedText<40> title;
                for (Int k = 0; k < 40; ++k) title(1 + k) = column(12 + k);
                p.StreamDataSetTitles(s) = title;
            } else if (mode == kPropertyAltNames) {
                p.StreamDataSetAltNames(s) = name;
            }
        } else {
            p.ComponentDataSetListForm(s) = 1;
            p.ComponentDataSetUnitCodes(s) = unitCode;
            if (mode == kPropertyFileLine)
                p.ComponentDataSetNames(s) = name;
            else if (mode == kPropertyAltNames)
                p.ComponentDataSetAltNames(s) = name;
        }
        return;
    }

    // After a refused header nothing is filed until the next one.
    if (p.IgnoringSetLines == 1) return;

    if (lineNumber == 300) {
        for (Int i = 1; i <= 4; ++i) {
            const Real unit = std::round(field(i));
            const Real lowest = i <= 2 ? kLine300BankUnitLowest : kLine300OutputUnitLowest;
            if (unit >= lowest - 0.01 && unit <= kLine300UnitHighest + 0.01)
                p.PropertyLine300Units(i) = static_cast<Int>(unit);
        }
        return;
    }

    const char marker = column(4);
    const bool factorMarker = marker == '*' || marker == '/';

    if (p.CurrentPropertySet > 0) {
        // Component data set context.
        const Int capacity = PropertyInputStore::ComponentSetCapacity;
        Int s = forced > 0 ? forced : p.ComponentDataSetCount;
        s = std::max<Int>(s, 1);
        auto refuse = [&] { RaiseWarning(printControl, msg::ComponentLineNotRecognised, lineNumber, s, runStatus); };
        if (s > capacity) {
            refuse();
            return;
        }
        if (lineNumber == 441) {
            for (Int group = 0; group < 2; ++group) {
                if (group == 1 && !IsValueGiven(field(7))) break;
                const Int reached = p.InteractionRowCount + 1;
                if (reached > PropertyInputStore::InteractionCapacity) {
                    p.InteractionRowCount = PropertyInputStore::InteractionCapacity;
                    RaiseWarning(printControl, msg::TooManyInteractionRows, reached,
                                 PropertyInputStore::InteractionCapacity, runStatus);
                    return;
                }
                p.InteractionRowCount = reached;
                for (Int j = 1; j <= 6; ++j) p.InteractionRows(j, reached) = field(6 * group + j);
                p.InteractionRowSet(reached) = s;
            }
            return;
        }
        Int row = 0;
        Int decade = 0;
        Int u = 0;
        if (lineNumber == 402) {
            const Int reached = p.PropertyLineCounters(4) + 1;
            if (reached > 20) {
                // Rows 1 to 20 hold the lines 402; a further one has no row.
                refuse();
                return;
            }
            p.PropertyLineCounters(4) = reached;
            row = reached;
        } else if (lineNumber >= 403 && lineNumber <= 405) {
            row = lineNumber - 382;
        } else if ((lineNumber >= 410 && lineNumber <= 416) || (lineNumber >= 420 && lineNumber <= 423) ||
                   (lineNumber >= 430 && lineNumber <= 435)) {
            decade = (lineNumber - 400) / 10;
            u = lineNumber % 10;
            if (u == 0) p.ComponentDataSetListForm(s) = 0;
            if (p.ComponentDataSetListForm(s) == 0) {
                const Int reached = p.PropertyLineCounters(decade) + 1;
                if (reached > 12) {
                    // A decade's table holds twelve lines.
                    refuse();
                    return;
                }
                p.PropertyLineCounters(decade) = reached;
                row = 12 * decade + 11 + reached;
            } else {
                p.PropertyLineCounters(decade) = marker == 'A' ? 2 : 1;
                row = 12 * decade + 11 + p.PropertyLineCounters(decade) + 2 * (u - 1);
            }
        } else {
            refuse();
            return;
        }
        const bool twelve = lineNumber > 410 && p.ComponentDataSetListForm(s) == 1 && marker != 'A';
        const bool factorLine = lineNumber > 410 && factorMarker;
        Real factor = 1.0;
        if (factorLine) {
            factor = field(1);
            if (!IsValueGiven(factor) || (marker == '/' && factor == 0.0)) {
                // No factor to scale by: the line is refused rather than filed unscaled.
                refuse();
                return;
            }
        }
        const LineValues v = GatherValues(fields, factorLine ? 2 : 1, twelve ? 12 : 6, factor, marker == '/');
        for (Int j = 1; j <= v.count; ++j)
            p.ComponentDataSetRows((j - 1) % 6 + 1, row + (j - 1) / 6, s) = v.values[static_cast<std::size_t>(j - 1)];
        return;
    }

    // Stream data set context.
    const Int capacity = PropertyInputStore::StreamSetCapacity;
    Int s = forced > 0 ? forced : p.StreamDataSetCount;
    s = std::max<Int>(s, 1);
    auto refuse = [&] { RaiseWarning(printControl, msg::StreamLineNotRecognised, lineNumber, s, runStatus); };
    if (s > capacity) {
        refuse();
        NoteFinding(lineNumber, false);
        return;
    }
    // A continuation line beyond C would put its points past the 24 of a curve
    // or table, over the first ones: it is refused whole.
    const bool pointLine = lineNumber >= 306 && lineNumber != 350;
    if (pointLine && ContinuesBeyondPoints(marker)) {
        RecordMessage(msg::PropertyLineBeyondCapacity, runStatus, lineNumber, s, PropertyInputStore::PointCount,
                      deckReaderState.FileLine);
        NoteFinding(lineNumber, true);
        return;
    }

    // The places one line fills, found first and written only when the whole
    // line can be taken.
    Int row = 0;  // the first row of the row form; 0: none
    bool columnOnly = false;
    bool twelve = false;
    bool factorLine = false;
    bool tableRow = false;  // a row of a decade's table: rows are filled in order, never twice
    Int decade = 0;         // the decade of a line 310 to 335 (1 to 3); 0 for the other lines
    Int listCounter = 0;    // in list form, the decade counter the line leaves
    if (lineNumber == 305 || lineNumber == 350 || (lineNumber >= 351 && lineNumber <= 390)) {
        // Places of their own, below.
    } else if (lineNumber >= 302 && lineNumber <= 304) {
        row = lineNumber - 301;
    } else if (lineNumber == 306 || lineNumber == 317 || lineNumber == 329 ||
               (lineNumber >= 336 && lineNumber <= 349)) {
        columnOnly = true;
    } else if (lineNumber == 318 || lineNumber == 319) {
        columnOnly = true;
    } else if ((lineNumber >= 310 && lineNumber <= 316) || (lineNumber >= 320 && lineNumber <= 328) ||
               (lineNumber >= 330 && lineNumber <= 335)) {
        decade = (lineNumber - 300) / 10;
        const Int u = lineNumber % 10;
        const bool rowLess = lineNumber >= 324 && lineNumber <= 328;
        const bool table = u == 0 || p.StreamDataSetListForm(s) == 0;
        factorLine = factorMarker;
        if (table) {
            const Int reached = p.PropertyLineCounters(decade) + 1;
            if (reached > 24 && !rowLess) {
                // A decade's table holds 24 rows.
                refuse();
                NoteFinding(lineNumber, true);
                return;
            }
            row = 24 * decade - 21 + reached;
            tableRow = true;
        } else {
            listCounter = marker == 'A' ? 2 : marker == 'B' ? 3 : marker == 'C' ? 4 : 1;
            row = 24 * decade - 21 + listCounter + 4 * (u - 1);
            twelve = listCounter == 1;
        }
        columnOnly = rowLess;
    } else {
        refuse();
        NoteFinding(lineNumber, false);
        return;
    }

    Real factor = 1.0;
    if (factorLine) {
        factor = field(1);
        if (!IsValueGiven(factor) || (marker == '/' && factor == 0.0)) {
            refuse();
            NoteFinding(lineNumber, true);
            return;
        }
    }
    const Int first = factorLine ? 2 : 1;
    const Int count = (lineNumber == 350 || (lineNumber >= 351 && lineNumber <= 390) || lineNumber == 305)
                          ? PropertyInputStore::ItemsPerRow
                          : (twelve && !columnOnly ? 12 : 6);
    // Values past those the line holds would be lost: the line is refused whole.
    for (Int n = first + count; n <= static_cast<Int>(fields.size()); ++n)
        if (DiffersFromNotGiven(field(n))) {
            RecordMessage(msg::PropertyLineBeyondCapacity, runStatus, lineNumber, s, count, deckReaderState.FileLine);
            NoteFinding(lineNumber, true);
            return;
        }
    // A value the engine would read as not given is named; it is filed as
    // given, so that the property checks refuse it rather than take it as omitted.
    for (Int n = first; n < first + count; ++n)
        if (DiffersFromNotGiven(field(n)) && ReadsAsNotGiven(field(n))) {
            RecordMessage(msg::PropertyValueReadsAsNotGiven, runStatus, lineNumber, n - first + 1, s,
                          deckReaderState.FileLine, field(n));
            NoteFinding(lineNumber, true);
        }
    // A pressure of a data set at or below zero is no pressure: named here,
    // and filed as given, so that the property checks refuse it.
    if (lineNumber == 303 && !factorLine && DiffersFromNotGiven(field(1)) && IsValueGiven(field(1)) &&
        field(1) <= 0.0) {
        RecordMessage(msg::PropertyPressureNotPositive, runStatus, s, deckReaderState.FileLine, 0, 0, field(1));
        NoteFinding(lineNumber, true);
    }
    // A stream has at most its pressure levels: a data set that would be one
    // more is not taken (the latest set is dropped with the lines after it).
    if (lineNumber == 302) {
        const Int stream = StreamOfSet(field(1));
        Int levels = 0;
        for (Int d = 1; d <= p.StreamDataSetCount; ++d)
            if (d != s && stream > 0 && StreamOfSet(p.StreamDataSetRows(1, 1, d)) == stream) ++levels;
        if (levels >= kPressureLevelsPerStream) {
            RecordMessage(msg::TooManyPressureLevels, runStatus, s, lineNumber, levels + 1, stream);
            NoteFinding(lineNumber, true);
            if (forced == 0 && s == p.StreamDataSetCount) {
                ClearStreamDataSet(p, s);
                p.StreamDataSetCount -= 1;
                p.IgnoringSetLines = 1;
            }
            return;
        }
    }
    const LineValues v = GatherValues(fields, first, count, factor, marker == '/');
    auto value = [&](Int j) { return v.values[static_cast<std::size_t>(j - 1)]; };

    // The places of the line, and whether an earlier line of the set filled
    // one of them: a line given again replaces the earlier one whole, as a
    // key given twice does.
    std::array<Real*, 12> places{};
    Int placeCount = 0;
    auto add = [&](Real& slot) { places[static_cast<std::size_t>(placeCount++)] = &slot; };
    const Int points = std::min<Int>(factorMarker ? 0 : ContinuationOffset(marker), 18);
    if (lineNumber == 305) {
        for (Int j = 1; j <= 6; ++j) add(p.Line305Values(j, s));
    } else if (lineNumber >= 351 && lineNumber <= 390) {
        const Int component = lineNumber <= 370 ? lineNumber - 350 : lineNumber - 370;
        const Int phase = lineNumber <= 370 ? 1 : 2;
        for (Int j = 1; j <= 6; ++j) add(p.StreamDataSetCompositions(phase, component, points + j, s));
    } else if (lineNumber != 350) {
        if (!columnOnly && row > 0)
            for (Int j = 1; j <= v.count; ++j) add(p.StreamDataSetRows((j - 1) % 6 + 1, row + (j - 1) / 6, s));
        else
            for (Int j = 1; j <= 6; ++j) add(p.StreamDataSetColumns(points + j, lineNumber - 300, s));
    }
    // A change run's lines, and the re-reading of a set into its own place,
    // are meant to replace what the set holds.
    const bool replacing = forced > 0 || deckReaderState.FilingChangeRunLine == 1;
    if (!tableRow && !replacing) {
        bool given = false;
        for (Int k = 0; k < placeCount; ++k) given = given || DiffersFromNotGiven(*places[static_cast<std::size_t>(k)]);
        if (given) {
            RecordMessage(msg::PropertyLineRepeated, runStatus, lineNumber, s, deckReaderState.FileLine);
            NoteFinding(lineNumber, false);
        }
    }

    if (lineNumber == 305) {
        p.Line305Code(s) = 1;
        for (Int j = 1; j <= 6; ++j) {
            p.Line305Values(j, s) = value(j);
            p.StreamDataSetColumns(j, 5, s) = value(j);
        }
        return;
    }
    if (lineNumber == 350) {
        const Int reached = p.Line350Count(s) + 1;
        if (reached > PropertyInputStore::Line350Capacity) {
            // The count stays at the table's twenty rows for every reader of it.
            refuse();
            NoteFinding(lineNumber, true);
            return;
        }
        p.Line350Count(s) = reached;
        for (Int j = 1; j <= 6; ++j) p.Line350Rows(j, reached, s) = value(j);
        return;
    }
    if (lineNumber >= 351 && lineNumber <= 390) {
        for (Int k = 0; k < placeCount; ++k) *places[static_cast<std::size_t>(k)] = value(k + 1);
        return;
    }
    if (lineNumber == 318 || lineNumber == 319) p.Line305Code(s) = 3;
    if (decade > 0) {
        if (lineNumber % 10 == 0) p.StreamDataSetListForm(s) = 0;
        if (tableRow)
            p.PropertyLineCounters(decade) += 1;
        else
            p.PropertyLineCounters(decade) = listCounter;
    }
    if (!columnOnly && row > 0)
        for (Int j = 1; j <= v.count; ++j) p.StreamDataSetRows((j - 1) % 6 + 1, row + (j - 1) / 6, s) = value(j);
    for (Int j = 1; j <= 6; ++j) p.StreamDataSetColumns(points + j, lineNumber - 300, s) = value(j);
}

void ResetPropertyInputStore() {
    PrintControl printControl{};
    RunStatus runStatus{};
    InputLineText line;
    StorePropertyInputLine(printControl, kPropertyReset, kFreeFieldMode, {}, line, runStatus);
}

void CopyStreamPropertyInputBlocks(Int direction, Int firstSet, Int lastSet) {
    PropertyInputStore& p = propertyInputStore();
    if (direction == 3) {
        for (Int set = 1; set <= PropertyInputStore::ComponentSetCapacity; ++set)
            for (Int i = 1; i <= 6; ++i) p.ComponentDataSetHeaders(i, set) = p.ComponentDataSetRows(i, 1, set);
        p.ComponentDataSetHeaderCount = p.ComponentDataSetCount;
        return;
    }
    if (direction != 1 && direction != 2) return;
    const bool toColumns = direction == 1;
    // 24 values from `row` on (six a row) with the points of `column`.
    auto copy = [&](Int set, Int row, Int column, Int values) {
        for (Int n = 1; n <= values; ++n) {
            Real& inRows = p.StreamDataSetRows((n - 1) % 6 + 1, row + (n - 1) / 6, set);
            Real& inColumn = p.StreamDataSetColumns(n, column, set);
            if (toColumns)
                inColumn = inRows;
            else
                inRows = inColumn;
        }
    };
    for (Int set = std::max<Int>(firstSet, 1); set <= lastSet; ++set) {
        for (Int line = 1; line <= 3; ++line) copy(set, line, line + 1, 6);
        for (Int u = 1; u <= 6; ++u) copy(set, 4 * u, 10 + u, 24);
        for (Int u = 1; u <= 3; ++u) copy(set, 4 * u + 24, 20 + u, 24);
        for (Int u = 1; u <= 5; ++u) copy(set, 4 * u + 48, 30 + u, 24);
    }
}

}  // namespace pf
