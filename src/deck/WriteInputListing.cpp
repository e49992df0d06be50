// The frame of the formatted input listing: its two passes and four sections,
// the defaults table, the blanking of omitted values with their defaults in
// parentheses, and the unit-label lines.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "deck/DeckWriters.hpp"
#include "deck/InputListing.hpp"
#include "deck/InputListingPass.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/reports/PageControl.hpp"
#include "services/reports/WriteRecords.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/deck/DeckStore.hpp"
#include "stores/deck/InputListingTables.hpp"
#include "stores/design/StreamLayoutInput.hpp"
#include "stores/geometry/CalculationOptions.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinGeometryInput.hpp"
#include "stores/run/ArrayModelView.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/services/UnitTables.hpp"

namespace pf {

namespace {

constexpr std::string_view kLayerLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr Int kFirstLetterCode = 11;  // layer code 11 is type A, 36 is Z
constexpr Int kLastLetterCode = 36;
constexpr Int kLastListedStreamPassCount = 12;  // pass lengths of line 106

// Indices of the deck store's line counts.
constexpr Int kCountExchangerLines = 2;    // lines 102-106
constexpr Int kCountStreamLines = 4;       // lines 131-134
constexpr Int kCountDistributorLines = 6;  // lines 141-145

// A not-given value as the listing blanks it: the marker and its close
// neighbours only; larger values (1e20 among them) are printed as they are.
bool BlankedAsOmitted(Real v) {
    const Real a = std::fabs(v);
    // Both bounds are open and the sign is ignored. A given zero lies below the window, so it
    // stays on the line as a value instead of being blanked.
    return a > 1.0e-21 && a < 1.0e-19;
}

// Fetches the stored value behind item k of a listed line, so that the caller tests the number
// itself and not its printed text. Fin lines come from finGeometryInput, the other kinds from the
// deck store; option and exchanger lines exist once and ignore set. The layer sequence kind has no
// case here and would throw, which is why FormatInputListingLine handles it in a branch of its
// own.
Real SectionValue(Int kind, Int k, Int row, Int set) {
    const DeckStore& d = deckStore;
    switch (kind) {
        case kListOptionLine: return d.DeckOptionValues(k, row);
        case kListExchangerLine: return d.DeckExchangerValues(k, row);
        case kListCircuitLine: return d.DeckCircuitValues(k, row, set);
        case kListStreamGeometry: return d.DeckStreamGeometryValues(k, row, set);
        case kListStreamPasses: return d.DeckStreamPassValues(k, row, set);
        case kListDistributor: return d.DeckDistributorValues(k, row, set);
        case kListStreamProcess: return d.DeckStreamProcessValues(k, row, set);
        case kListFinGeometry: return finGeometryInput.FinLines(k, row, set);
        default: throw InternalError("FormatInputListingLine", "listing line kind " + std::to_string(kind));
    }
}

// Writes the default (scaled value and scale) into the item whose field ends
// in column p: ")" in column p, the value before it and "(" right before the
// value (an integer code with one blank inside each parenthesis).
void PutDefault(ListingLineBuffer& buffer, Int p, Int value, Int scale) {
    buffer(p) = ')';
    if (scale == InputListingTables::IntegerScale) {
        // I5 fills columns p-6 to p-2 and leaves p-1 blank before the closing parenthesis.
        buffer.place(p - 6, FormatRecord("(I5)", {value}));
        const Int a = std::abs(value);
        // The opening parenthesis moves left with the number of digits: 3 has its digit in p-2 and
        // opens in p-4, giving "( 3 )"; 12 starts in p-3 and opens in p-5.
        const Int open = a < 10 ? p - 4 : a < 100 ? p - 5 : a < 1000 ? p - 6 : p - 7;
        buffer(open) = '(';
        return;
    }
    // Undoes the scaling that Scaled applied when the table was filled.
    const Real x = static_cast<Real>(value) / static_cast<Real>(scale);
    const Real a = std::fabs(x);
    // The number of decimals falls as the value grows, so that the text fits six columns, p-6 to
    // p-1, directly before the closing parenthesis.
    if (a < 0.9999)
        buffer.place(p - 6, FormatRecord("(F6.4)", {x}));
    else if (a < 99.99)
        buffer.place(p - 6, FormatRecord("(F6.2)", {x}));
    else if (a < 9999.0)
        buffer.place(p - 6, FormatRecord("(F6.0)", {x}));
    // Finds the blank nearest to the number, looking leftwards. 1.5 prints as "1.50" from p-4, so
    // the parenthesis goes to p-5; 12.5 starts in p-5 and gets p-6; 0.5 prints as "0.5000", fills
    // all six columns and needs p-7.
    const Int open = buffer(p - 5) == ' ' ? p - 5 : buffer(p - 6) == ' ' ? p - 6 : p - 7;
    buffer(open) = '(';
}

void BlankColumns(ListingLineBuffer& buffer, Int first, Int last) {
    for (Int c = first; c <= last; ++c) buffer(c) = ' ';
}

// True as soon as one field stands in other columns than its layout gave it, whether it was
// widened itself or pushed along by a field before it.
bool AnyMoved(const ListingPlaces& places) {
    return std::ranges::any_of(places,
                               [](const FieldPlace& f) { return f.first != f.layoutFirst || f.last != f.layoutLast; });
}

// The field whose layout columns hold `column`; nullptr when none does.
const FieldPlace* FieldAt(const ListingPlaces& places, Int column) {
    // The search uses the layout columns, not the moved ones, so callers must pass a column as the
    // layout counts it.
    for (const FieldPlace& f : places)
        if (column >= f.layoutFirst && column <= f.layoutLast) return &f;
    return nullptr;
}

// Where the item whose layout field ends in `last` and takes `width` columns
// is blanked: its columns moved with the line, and the blanks a widened value
// of it took before them.
struct ItemColumns {
    Int first = 0;
    Int last = 0;
};

ItemColumns ItemColumnsOf(const ListingPlaces& places, Int last, Int width) {
    // The end of the item is shifted first and the width counted back from there. For a layout
    // field 18 to 25 widened to 18 to 28, the end becomes 28 and a width of 8 would start at 21;
    // taking the smaller of that and the field's own start gives 18, so no leading part of the
    // wide value is left behind.
    const Int moved = ListedColumn(places, last);
    const FieldPlace* field = FieldAt(places, last);
    const Int first = moved - width + 1;
    return {field != nullptr ? std::min(first, field->first) : first, moved};
}

// The record of a listed line: its 79 columns, or up to its last character.
std::string_view ListedText(const ListingLineBuffer& buffer) {
    // Trailing blanks are dropped only beyond the normal line width. A line that was not widened
    // keeps its full width, blanks included.
    Int n = ListingLineBuffer::Length;
    while (n > kListingLineColumns && buffer(n) == ' ') --n;
    return buffer.view().substr(0, static_cast<std::size_t>(n));
}

// The defaults tables hold integers, so a real default is stored multiplied by RealScale and
// rounded; its scale entry must be set along with it, or PutDefault would print the multiplied
// number.
Int Scaled(Real value) { return NearestInteger(value * InputListingTables::RealScale); }

}  // namespace

// Takes the defaults from the values the calculation stores hold at the moment of the call, so
// these must be settled before the listing starts. Which items get a default depends on the
// program name.
void FillInputListingTables(const FixedText<5>& programName) {
    InputListingTables& t = inputListingTables;
    // Everything starts as having no default. An item that the code below does not set for this
    // program is then simply left blank when omitted, and no entry of an earlier call survives.
    t.OptionDefaults.fill(InputListingTables::NothingToShow);
    t.GeometryDefaults.fill(InputListingTables::NothingToShow);
    t.OptionDefaultScales.fill(InputListingTables::IntegerScale);
    t.GeometryDefaultScales.fill(InputListingTables::IntegerScale);
    const std::string_view name = programName.view();
    const bool darv = name == "DARV2", tavu = name == "TAVU2", woth = name == "WOTH2", zebl = name == "ZEBL1";
    const CalculationOptions& o = calculationOptions;
    const CalculationStreamData& sd = calculationStreamData;
    const ExchangerBlockData& x = exchangerBlockData;

    // The four helpers write value and scale together, because an item may be filled as an integer
    // in one place and as a scaled real in another, and PutDefault chooses its format by the
    // scale.
    auto option = [&](Int line, Int k, Int value) {
        t.OptionDefaults(k, line) = value;
        t.OptionDefaultScales(k, line) = InputListingTables::IntegerScale;
    };
    auto optionReal = [&](Int line, Int k, Real value) {
        t.OptionDefaults(k, line) = Scaled(value);
        t.OptionDefaultScales(k, line) = InputListingTables::RealScale;
    };
    auto geometry = [&](Int line, Int k, Int value) {
        t.GeometryDefaults(k, line) = value;
        t.GeometryDefaultScales(k, line) = InputListingTables::IntegerScale;
    };
    auto geometryReal = [&](Int line, Int k, Real value) {
        t.GeometryDefaults(k, line) = Scaled(value);
        t.GeometryDefaultScales(k, line) = InputListingTables::RealScale;
    };

    option(kRow010, 1, o.ReportUnitSystem);
    option(kRow010, 2, o.PropertyOutputMode);
    for (const Int k : {1, 2, 3, 6}) option(kRow011, k, o.OutputFlags(k));
    if (tavu || woth) option(kRow011, 4, o.OutputFlags(4));
    if (darv || tavu) option(kRow011, 5, o.OutputFlags(5));
    for (Int k = 1; k <= 4; ++k) option(kRow012, k, sd.DesignOutputOptions(k));
    option(kRow020, 1, sd.CalculationTypeFlag);
    option(kRow020, 2, o.LongitudinalConduction);
    option(kRow020, 3, o.DistributorCalculation);
    if (tavu) {
        option(kRow020, 4, sd.CalculationLevelFlag);
        option(kRow020, 5, sd.PressureDependenceFlag);
        option(kRow020, 6, sd.FlowDistributionOption);
    }
    option(kRow021, 1, o.NumberOfCalculationSteps);
    if (tavu || woth) {
        option(kRow021, 2, o.NumberOfIterations);
        optionReal(kRow021, 3, o.ConvergenceParameter);
    }
    if (tavu) optionReal(kRow021, 4, sd.FractionOfMaximumLoad);
    if (darv || woth) option(kRow021, 5, sd.CondensingFlowFlag);
    option(kRow021, 6, streamLayoutInput.FinCorrelationWord);
    // The heat leak, its skewness and the area factor: their fixed defaults.
    option(kRow022, 1, 0);
    option(kRow022, 2, 1);
    option(kRow022, 4, 1);
    optionReal(kRow023, 1, sd.DesignFlowScaling);
    optionReal(kRow023, 2, sd.DesignAreaScaling);
    option(kRow023, 3, sd.GeometrySpecified);
    option(kRow023, 4, sd.PressureDropType);
    option(kRow023, 5, sd.DoubleBankingType);

    // The crossflow pass count in use: the value the run driver passes as the
    // listing's pass count.
    if (woth) geometry(kRow102, 3, arrayModelView.IgeomPF(kIgeomPFCrossflowPasses));
    if (darv || woth) geometry(kRow102, 4, o.ThermosiphonOption);
    if (zebl) geometryReal(kRow102, 5, sd.DepthWidthRatio);
    // This is a test for one excluded program, not a list of included ones: a name that matches
    // none of the four also gets these two defaults.
    if (!zebl) {
        geometryReal(kRow103, 2, x.PartingSheetThickness);
        geometryReal(kRow103, 3, x.SideBarWidth);
    }
    geometryReal(kRow104, 2, x.DistributorStartOfEffectiveLength(1));
    geometry(kRow105, 1, x.FinMetalCode);
    geometry(kRow105, 2, x.EmptyLayerFin);
}

// Translates a layout column into the column where it stands after widening. The last field that
// starts at or before the column decides the shift, so the places must run from left to right.
// With a field of 6 to 13 printed in 6 to 15, column 13 becomes 15 and a following gap column 16
// becomes 18. Without places the column is returned unchanged.
Int ListedColumn(const ListingPlaces& places, Int column) {
    Int shift = 0;
    for (const FieldPlace& f : places) {
        if (f.layoutFirst > column) break;
        shift = f.last - f.layoutLast;
    }
    return column + shift;
}

void FormatInputListingLine(Int unit, Int kind, Int row, Int set, ListingLineBuffer& buffer,
                            const ListingPlaces& givenPlaces) {
    // The columns of the layout stand as they are unless a value was widened.
    const ListingPlaces inPlace;
    // With an empty list ListedColumn shifts nothing and FieldAt finds no field, so the fixed item
    // widths alone decide what is blanked.
    const ListingPlaces& places = AnyMoved(givenPlaces) ? givenPlaces : inPlace;
    auto blankItem = [&](Int last, Int width) {
        const ItemColumns c = ItemColumnsOf(places, last, width);
        BlankColumns(buffer, c.first, c.last);
    };
    if (kind == kListLayerSequence) {
        const auto& entries = deckStore.DeckLayerSequenceValues;
        const Int code = NearestInteger(entries(1, 1, set));
        // Codes outside the letter range stay as the printed number.
        if (code >= kFirstLetterCode && code <= kLastLetterCode) {
            const Int end = ListedColumn(places, 13);
            // The whole five-column number is cleared before the letter goes in, otherwise a digit
            // of the code would remain beside it. Code 13 has index 2 and shows as C, one column
            // before the field's end.
            buffer.place(end - 4, "     ");
            buffer(end - 1) = kLayerLetters[static_cast<std::size_t>(code - kFirstLetterCode)];
        }
        for (Int k = 1; k <= 6; ++k) {
            const Int end115 = k == 1 ? 13 : 5 * k + 12;
            if (!IsValueGiven(entries(k, 1, set))) blankItem(end115, 5);
            const Int end116 = 5 * k + 42;
            if (!IsValueGiven(entries(k, 2, set))) blankItem(end116, 5);
        }
    } else {
        const InputListingTables& t = inputListingTables;
        for (Int k = 1; k <= 6; ++k) {
            const Int p = ListedColumn(places, 12 * k + 1);
            // Must be read before the item is blanked. A blank last column means that the layout
            // printed nothing for this item, and then no default may appear there either.
            const bool present = buffer(p) != ' ';
            if (!BlankedAsOmitted(SectionValue(kind, k, row, set))) continue;
            // blankItem shifts the column itself, so it gets the layout column and not p, which is
            // shifted already; passing p would move it twice.
            blankItem(12 * k + 1, 8);
            if (!present) continue;
            if (kind == kListOptionLine && t.OptionDefaults(k, row) > InputListingTables::NothingToShow)
                PutDefault(buffer, p, t.OptionDefaults(k, row), t.OptionDefaultScales(k, row));
            if (kind == kListExchangerLine && t.GeometryDefaults(k, row) > InputListingTables::NothingToShow)
                PutDefault(buffer, p, t.GeometryDefaults(k, row), t.GeometryDefaultScales(k, row));
        }
    }
    WriteLine(unit, ListedText(buffer));
    // The caller's buffer is handed back empty, so nothing of this line can show through in the
    // next one.
    buffer = ListingLineBuffer{};
}

void WriteInputListingLines(Int unit, Int unitSystem, const IntArray1<6>& q, RealArray1<6>& factors,
                            RealArray1<6>& offsets) {
    const Int u = unitSystem;
    const Int magnitude = std::abs(u);
    // Folds the unit system codes onto the table columns 1 to 3: 0 gives 1, 2 and -2 give 2, and 5
    // gives 2 as well.
    const Int s = u == 0 ? 1 : magnitude > 3 ? magnitude - 3 : magnitude;
    const UnitTables& tables = unitTables;
    Array1<FixedText<10>, 6> labels{};
    for (Int k = 1; k <= 6; ++k) {
        // A code of zero or less has no table entry. It gets a blank label and a factor of 1
        // unless one of the listing's own codes is recognised below.
        Int entry = std::max<Int>(q(k), 0);
        // A temperature difference takes the temperature's label and factor.
        if (entry == kKindTemperatureDifference) entry = kUnitEntryTemperature;
        if (q(k) == kListPressureDifference) entry = kUnitEntryPressure;
        if (entry > 0) labels(k) = tables.UnitLabelTable(entry, s);
        if (q(k) == kListPercent) labels(k) = "   percent";
        // The special labels come after the table label because they overwrite it.
        if (q(k) == kListPressureDifference && s == kUnitSystemBritish) labels(k) = "       psi";
        // The last character of a temperature label is set from the original code u, since s no
        // longer tells system 3 from system 6.
        if (entry == kUnitEntryTemperature && u > 3) labels(k)(10) = 'K';
        if (entry == kUnitEntryTemperature && u == 3) labels(k)(10) = 'C';
        // Table factors apply for a zero or negative unit system; for a positive one the values
        // are listed as they are, with factor 1 and offset 0. The offset is for temperatures
        // alone, as it cancels out in a temperature difference.
        factors(k) = u < 1 && entry > 0 ? tables.UnitFactorTable(entry, s) : 1.0;
        offsets(k) = u < 1 && q(k) == kKindTemperature ? -tables.UnitFactorTable(kUnitEntryTemperatureOffset, s) /
                                                             tables.UnitFactorTable(kUnitEntryTemperature, s)
                                                       : 0.0;
    }
    // Factors and offsets are filled even when there is no unit to print on.
    if (unit > 0)
        WriteRecords(unit, "(1X,6(2X,A))", {labels(1), labels(2), labels(3), labels(4), labels(5), labels(6)});
}

void ListingPass::Reserve(Int n) const {
    // Page space is reserved in the first pass of a full listing only; the second pass and the
    // listings of single sections leave the page count alone. ReserveAlways has no such condition.
    if (pass == 1 && sectionCode == 0) AdvancePage(pc, n);
}

void ListingPass::ReserveAlways(Int n) const { AdvancePage(pc, n); }

void ListingPass::Write(std::string_view layout, std::initializer_list<FieldValue> values) const {
    if (unit <= 0) return;
    for (const std::string& record : FormatRecords(layout, values, Overflow::Widen)) WriteLine(unit, record);
}

void ListingPass::Note(std::string_view text) const { Write("(/1X,A)", {text}); }

void ListingPass::Heading(Int n) const { Write("(/1X,A)", {deckStore.DeckEchoHeadings(n)}); }

void ListingPass::Headings(Int n1, Int n2) const {
    Write("(/1X,A/1X,A)", {deckStore.DeckEchoHeadings(n1), deckStore.DeckEchoHeadings(n2)});
}

void ListingPass::UnitLabels(Int system, std::initializer_list<Int> codes) {
    // Items without a code stay 0 and get a blank label. At most six codes fit. The factors set
    // here stay in force until the next call, so the labels must be written before Divided
    // prepares the values below them.
    IntArray1<6> q{};
    Int k = 0;
    for (const Int code : codes) q(++k) = code;
    WriteInputListingLines(unit, system, q, factors, offsets);
}

void ListingPass::Line(std::string_view layout, std::initializer_list<FieldValue> values, Int kind, Int row,
                       Int set) const {
    Line(layout, std::vector<FieldValue>(values), kind, row, set);
}

void ListingPass::Line(std::string_view layout, const std::vector<FieldValue>& values, Int kind, Int row,
                       Int set) const {
    if (unit <= 0) return;
    ListingPlaces places;
    // The same places go on to FormatInputListingLine, which needs them to find the items again
    // after widening.
    ListingLineBuffer buffer = FormatListingBuffer(layout, values, places);
    FormatInputListingLine(unit, kind, row, set, buffer, places);
}

ListingLineBuffer FormatListingBuffer(std::string_view layout, const std::vector<FieldValue>& values,
                                      ListingPlaces& places) {
    places.clear();
    const std::vector<std::string> records = FormatRecords(layout, values, Overflow::Widen, &places);
    // A listed line is one record; should a layout make more, they are joined
    // and the places counted along the joined line.
    std::string line;
    // Start of each record in the joined line. With a first record of 40 characters, a field in
    // column 5 of the second moves to column 45.
    std::vector<Int> offsets;
    for (const std::string& record : records) {
        offsets.push_back(static_cast<Int>(line.size()));
        line += record;
    }
    for (FieldPlace& f : places) {
        const Int offset = offsets[static_cast<std::size_t>(f.record)];
        f.layoutFirst += offset;
        f.layoutLast += offset;
        f.first += offset;
        f.last += offset;
        // Once joined, every field belongs to the single record 0; its old index would no longer
        // match its columns.
        f.record = 0;
    }
    return ListingLineBuffer(line);
}

// Divides by the factors of the latest UnitLabels call; offsets are not applied here. An empty
// range gives an empty list.
std::vector<FieldValue> ListingPass::Divided(const RealArray1<6>& items, Int first, Int last) const {
    std::vector<FieldValue> values;
    for (Int k = first; k <= last; ++k) values.emplace_back(items(k) / factors(k));
    return values;
}

void WriteInputListing(PrintControl& pc, Int mode, Int finSlotCount, Int distributorsCode, Int streamCount,
                       Int crossflowPassCount, const FixedText<5>& programName) {
    const DeckStore& d = deckStore;
    // The per-stream and per-slot lines read 20 streams, 20 fin slots and 12
    // pass lengths of the deck store at most.
    ListingPass p{.pc = pc,
                  .sectionCode = mode,
                  .finSlotCount = std::min<Int>(finSlotCount, ListingPass::MaxFinSlots),
                  .distributorsCode = distributorsCode,
                  .streamCount = std::min<Int>(streamCount, ListingPass::MaxStreams),
                  .crossflowPassCount = std::min<Int>(crossflowPassCount, kLastListedStreamPassCount),
                  .program = programName};

    // The user's own geometry code wins. Without one it is inferred: 3 if the deck held any
    // exchanger, stream or distributor geometry line, otherwise -1. geomDataOmitted keeps the two
    // cases apart, since an inferred 3 looks just like a given one.
    const Real useGeometry = d.DeckOptionValues(3, kRow023);
    if (IsValueGiven(useGeometry)) {
        p.geomDataCode = NearestInteger(useGeometry);
    } else {
        const bool anyRead = d.DeckLineCounts(kCountExchangerLines) > 0 || d.DeckLineCounts(kCountStreamLines) > 0 ||
                             d.DeckLineCounts(kCountDistributorLines) > 0;
        p.geomDataCode = anyRead ? 3 : -1;
    }
    p.geomDataOmitted = IsValueGiven(useGeometry) ? 0 : 1;
    // Set once before the loop, not per pass: both passes work on the same object, so what a
    // section stores in it is still there in the second pass.
    p.drawOffGiven = 0;

    // Needed before the first section, because the lines look up their defaults while they are
    // being written.
    FillInputListingTables(programName);

    for (Int pass = 1; pass <= 2; ++pass) {
        p.pass = pass;
        p.unit = pc(pass == 1 ? kPcPrinterUnit : kPcColumnUnit);
        // Each pass is skipped on its own, so the second output can be written without the first.
        if (p.unit <= 0) continue;
        // Mode 0 writes all four sections, 1 the options alone, 2 geometry and process. The fins
        // appear in the full listing only.
        if (mode == 0 || mode == 1) WriteOptionsSection(p);
        if (mode == 0 || mode == 2) {
            WriteGeometrySection(p);
            WriteProcessSection(p);
        }
        if (mode == 0) WriteFinsSection(p);
    }
}

}  // namespace pf
