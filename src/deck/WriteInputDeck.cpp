// The deck writer: the input of the current run written back as an input deck
// in the deck's own units and option codes, so that reading and importing the
// deck gives the same input again. The option, exchanger, distributor, process
// and fin lines come from the input as the user gave it, before the checks
// filled in their defaults and derived values; for the simulation programs
// the stream geometry and layer-type lines are rebuilt from the validated
// geometry; the stream property lines come from the property input; the title
// lines from the run's title texts.
//
// The writer works on a private copy of the input items: the code rules and
// the values it changes for a block never reach the input, and the deck
// store's unit codes are left as the deck gave them.
#include <algorithm>
#include <memory>
#include <type_traits>

#include "deck/DeckNumberFields.hpp"
#include "deck/DeckStreamLines.hpp"
#include "deck/DeckWriterParts.hpp"
#include "deck/DeckWriters.hpp"
#include "deck/GatherDeckValues.hpp"
#include "properties/input/PropertyTableOperations.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/items/ItemQuantityKind.hpp"
#include "services/items/LineGroupMaps.hpp"
#include "services/units/ConvertUnits.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"
#include "stores/run/ProgramCodes.hpp"
#include "stores/services/NumberedUnitFiles.hpp"

namespace pf {

namespace {

// Item `item` of line `line` in set `set` of an input item store; items past 6
// run on over the line's following rows. Lines and items are the writer's own
// constants, so a miss is a fault of this file.
Real& ItemOf(InputItemStore& items, Int line, Int item, Int set = 1) {
    Int group = 0;
    const Int row = MapLineToInputGroup(1, group, line) + (item - 1) / 6;
    const Int position = (item - 1) % 6 + 1;
    Real* slot = nullptr;
    VisitInputGroup(items, group,
                    [&](auto& g) { slot = &g.values(position, row, std::decay_t<decltype(g)>::Sets == 1 ? 1 : set); });
    if (slot == nullptr) throw InternalError("WriteInputDeck", line, 0);
    return *slot;
}

struct CodeRule {
    Int internalCode;
    Int deckCode;
};
struct ItemRules {
    Int group;
    Int line;
    Int item;
    std::initializer_list<CodeRule> rules;
};

// Internal code -> deck code, item after item, the rules of an item in order.
const ItemRules kCodeRules[] = {
    {1, 11, 4, {{2, 0}}},
    {1, 12, 3, {{2, 0}}},
    {1, 20, 2, {{3, 0}}},
    {1, 20, 3, {{2, 0}}},
    {1, 20, 5, {{2, 0}}},
    {1, 20, 6, {{2, 0}}},
    {1, 23, 3, {{4, 0}}},
    {2, 102, 2, {{2, -1}, {3, 0}, {4, 10}}},
    {3, 125, 3, {{3, 0}}},
    {5, 141, 1, {{8, 0}}},
    {5, 142, 1, {{8, 0}}},
    {5, 144, 1, {{8, 0}, {8, 10}}},
    {5, 145, 1, {{2, -1}, {1, 1}, {3, 0}, {4, 10}}},
    {5, 145, 2, {{2, -1}, {1, 1}, {3, 0}, {4, 10}}},
    {5, 145, 3, {{2, -1}, {1, 1}, {3, 0}, {4, 10}}},
    {6, 215, 1, {{2, 0}}},
    {6, 219, 2, {{2, 0}}},
};

//! The arrays flag (219.2) that asks for a preset temperature difference (219.3).
constexpr Int kPresetTemperatureDifference = 1;

bool IsBlank(const FixedText<60>& text) { return text.trimmed().empty(); }

class DeckWriter {
public:
    DeckWriter(Int programCode, Int unitSystemCode, Int unit)
        : program_(programCode),
          code_(unitSystemCode),
          unit_(unit),
          items_(std::make_unique<InputItemStore>(inputAsGiven())) {
        line_.unit = unit;
    }

    void Write();

private:
    Real& Item(Int line, Int item, Int set = 1) { return ItemOf(*items_, line, item, set); }
    void Record(std::string_view text) { numberedUnits.WriteRecord(unit_, text); }
    void Header(std::string_view nineCharacters) {
        FixedText<10> header(nineCharacters);
        header(10) = UnitLetter(code_);
        Record(header.view());
    }
    //! Writes line `line` with six values.
    template <typename ValueAt>
    void Line(Int line, ValueAt valueAt) {
        for (Int k = 1; k <= 6; ++k) PutDeckItem(line_, line, k, code_, valueAt(k));
    }
    void ItemLine(Int line, Int set = 1) {
        Line(line, [&](Int k) { return Item(line, k, set); });
    }
    void StartLine();
    void TitleLines();
    void LayerPattern(Int mirrorCode);
    void LayerTypes();
    void ProcBlock(Int n);
    Real ArraysField(Int n);
    //! The SI value that the unit conversion of item (line, item) writes as
    //! `deckNumber` in a field of this deck.
    Real InSIForDeckField(Int line, Int item, Real deckNumber) const;
    void PropertyLines();
    void FinBlock(Int f);

    Int program_;
    Int code_;
    Int unit_;
    std::unique_ptr<InputItemStore> items_;
    DeckLineAssembly line_;
    Int streamCount_ = 0;
    Int finCount_ = 0;
    LayerAndStreamDeckValues geometry_;
    RealArray3<6, 4, kStreamCapacity> streamGeometry_{FillWith, NotGivenReal};
    ThermosiphonDeckValues thermosiphon_;
};

void DeckWriter::StartLine() {
    // Free fields: a number may take more than a field of ten columns where it
    // needs them to read back as itself, and the title lines keep their
    // columns 65 to 72, which fixed fields would cut.
    std::string start;
    switch (program_) {
        case kProgramMultiLayer: start = "START TAVU  B1SIMUL"; break;
        case kProgramCrossflow: start = "START WOTH  B1SIMUL"; break;
        case kProgramDesign: start = "START ZEBL  B1DESIG"; break;
        default: start = "START DARV  B1SIMUL"; break;
    }
    // The run word of a thermosiphon flow calculation.
    if (thermosiphon_.runWordFlag == 1) start.replace(start.size() - 5, 5, "TSFLO");
    // Padded to the 64 columns by which a later run knows the file as a deck
    // this engine wrote, and may write it again.
    Record(FixedText<64>(start).view());
}

void DeckWriter::TitleLines() {
    const auto& texts = exchangeArea.titleLines.texts;
    for (Int k = 1; k <= ExchangeArea::TitleLines; ++k) {
        const std::string_view text = texts(k).trimmed();
        if (!text.empty()) Record("00" + std::to_string(k + 1) + " " + std::string(text));
    }
}

void DeckWriter::LayerPattern(Int mirrorCode) {
    PatternLines compacted;
    Int j = 0;
    for (Int r = 1; r <= ExchangeArea::PatternLines; ++r) {
        const FixedText<60>& text = exchangeArea.layerPattern.texts(r);
        if (IsBlank(text)) continue;
        // The text as it is: the deck reader takes columns 5 to 64 of a
        // pattern line as text, and a "*" is a layer of type 10 where a "/"
        // would be none.
        compacted(++j) = text;
    }
    for (j = 1; j <= 8; ++j) {
        if (IsBlank(compacted(j))) continue;
        if (j > 5) {
            Record("*  line of layer pattern missing");
            continue;
        }
        if (mirrorCode > 1) MarkMirroredPattern(j, mirrorCode, compacted);
        Record("110 " + compacted(j).str());
    }
}

void DeckWriter::LayerTypes() {
    const auto& items = geometry_.layerTypeItems;
    for (Int t = 1; t <= LayerAndStreamDeckValues::LayerTypes; ++t) {
        if (NearestInteger(items(1, t)) == 0) break;
        Line(115, [&](Int k) { return items(k, t); });
        if (NearestInteger(items(7, t)) != 0) Line(116, [&](Int k) { return items(k + 6, t); });
    }
}

void DeckWriter::ProcBlock(Int n) {
    Record("");
    Header("201 PROC ");
    RemapBlockCodes(kInternalToDeckCodes, 6, n, *items_);
    const Int t = thermosiphon_.stream;
    // The block's stream number; the thermosiphon stream and stream 1 exchange
    // their numbers in the deck.
    Real number = static_cast<Real>(n);
    if (t > 1 && n == 1) number = static_cast<Real>(t);
    if (t > 1 && n == t) number = 1.0;
    Item(202, 1, n) = number;
    Real& heatLoad = Item(205, 1, n);
    if (heatLoad < 0.0) heatLoad = -heatLoad;
    if (t > 0 && n == 1) Item(204, 3, n) = thermosiphon_.columnPressure;
    Item(207, 6, n) = ArraysField(n);
    // A two-phase coefficient option (219.4) rides in the deck as a negative
    // 206.2, the number as the deck writes it.
    const Real coefficientOption = Item(219, 4, n);
    if (!IsValueGiven(Item(206, 2, n)) && IsValueGiven(coefficientOption))
        Item(206, 2, n) = InSIForDeckField(206, 2, -coefficientOption);
    for (Int line = 202; line <= 207; ++line) ItemLine(line, n);
}

Real DeckWriter::ArraysField(Int n) {
    // The deck's 207.6 is the arrays flag (219.2, in deck codes by now) or, when
    // negative, a preset temperature difference (219.3); the input's own 207.6,
    // the pressure loss the checks settle, has no place in a deck. The number
    // is handed on in SI for 207.6's quantity kind, so that the line's unit
    // conversion puts the deck number itself into the field.
    const Real flag = Item(219, 2, n);
    if (!IsValueGiven(flag)) return NotGivenReal;
    Real deckNumber = flag;
    const Real presetDifference = Item(219, 3, n);
    if (NearestInteger(flag) == kPresetTemperatureDifference && IsValueGiven(presetDifference))
        deckNumber = -ConvertUnits(GetItemQuantityKind(219, 3), 0, code_, presetDifference);
    return InSIForDeckField(207, 6, deckNumber);
}

Real DeckWriter::InSIForDeckField(Int line, Int item, Real deckNumber) const {
    const Int kind = GetItemQuantityKind(line, item);
    return kind > 0 ? ConvertUnits(kind, code_, 0, deckNumber) : deckNumber;
}

void DeckWriter::PropertyLines() {
    const StreamNames& names = exchangeArea.streamNames.texts;
    WriteDeckStreamLines(kPrepareStreamTables, code_, 0, unit_, names);
    const Int t = thermosiphon_.stream;
    if (t > 1) SwapStreamNumbers(1, t);
    for (Int n = 1; n <= streamCount_; ++n) WriteDeckStreamLines(kDeckStreamLines, code_, n, unit_, names);
    if (t > 1) SwapStreamNumbers(1, t);
}

void DeckWriter::FinBlock(Int f) {
    Record("");
    Header("701 FINS ");
    Item(702, 1, f) = static_cast<Real>(f);
    ItemLine(702, f);
    ItemLine(703, f);
    // Two performance points (Reynolds number, friction factor, Colburn j) a line.
    const auto& points = items_->group9.values;
    for (Int k = 1; k <= 15; k += 2)
        Line(710, [&](Int i) { return i <= 3 ? points(i, k, f) : points(i - 3, k + 1, f); });
}

void DeckWriter::Write() {
    // The stores hold 20 streams and 20 fins: a larger count writes those.
    // The counts are the checked ones: the checks count the fins a user need
    // not count.
    streamCount_ = std::clamp<Int>(NearestInteger(ItemOf(exchangeArea.items, 24, 1)), 0, 20);
    finCount_ = std::clamp<Int>(NearestInteger(ItemOf(exchangeArea.items, 24, 2)), 0, 20);

    streamGeometry_ = items_->group4.values;
    if (program_ == kProgramDesign) {
        for (Int n = 1; n <= streamCount_; ++n)
            if (streamGeometry_(1, 2, n) == 2.0) streamGeometry_(1, 2, n) = -1.0;
    } else {
        GatherLayerAndStreamValuesForDeck(geometry_);
        for (Int n = 1; n <= streamCount_; ++n)
            for (Int k = 1; k <= 6; ++k) {
                streamGeometry_(k, 1, n) = geometry_.line131(k, n);
                streamGeometry_(k, 2, n) = geometry_.line132(k, n);
                streamGeometry_(k, 3, n) = geometry_.line133And134(k, n);
                streamGeometry_(k, 4, n) = geometry_.line133And134(k + 6, n);
            }
    }
    // Every stream's geometry opens with its line 131: the reader files the
    // lines after it under the stream it names.
    for (Int n = 1; n <= streamCount_; ++n) streamGeometry_(1, 1, n) = static_cast<Real>(n);
    if (program_ == kProgramMultiStream || program_ == kProgramCrossflow) GatherOptionValuesForDeck(thermosiphon_);

    Record("");
    StartLine();
    TitleLines();
    Record("");

    Header("001 OPTS ");
    RemapBlockCodes(kInternalToDeckCodes, 1, 1, *items_);
    for (const Int line : {10, 11, 12, 20, 21, 22, 23}) ItemLine(line);

    Record("");
    Header("101 GEOM ");
    RemapBlockCodes(kInternalToDeckCodes, 2, 1, *items_);
    if (thermosiphon_.typeCode != 0) Item(102, 4) = static_cast<Real>(thermosiphon_.typeCode);
    for (Int line = 102; line <= 105; ++line) ItemLine(line);
    Record("");

    if (program_ == kProgramMultiStream || program_ == kProgramMultiLayer) {
        LayerPattern(geometry_.mirrorCode);
        LayerTypes();
    }
    if (thermosiphon_.typeCode != 0) {
        Line(121, [&](Int k) { return thermosiphon_.line121(k); });
        Line(122, [&](Int k) { return thermosiphon_.line122(k); });
        RemapBlockCodes(kInternalToDeckCodes, 3, 1, *items_);
        ItemLine(126, 1);
    }
    for (Int n = 1; n <= streamCount_; ++n) {
        Record("");
        for (Int row = 1; row <= 4; ++row) Line(130 + row, [&](Int k) { return streamGeometry_(k, row, n); });
        RemapBlockCodes(kInternalToDeckCodes, 5, n, *items_);
        // The layers of an intermediate distributor ride in the draw-off item.
        const Int drawOffLayers = geometry_.drawOffLayerCounts(n);
        if (drawOffLayers != 0) Item(144, 6, n) = static_cast<Real>(drawOffLayers);
        for (Int line = 141; line <= 145; ++line) ItemLine(line, n);
    }
    for (Int n = 1; n <= streamCount_; ++n) ProcBlock(n);
    PropertyLines();
    for (Int f = 1; f <= finCount_; ++f) FinBlock(f);
    Record("EXEC");
    Record("FINISH");
}

}  // namespace

void RemapItemCode(Int direction, Int deckCode, Int internalCode, Real& value) {
    if (!IsValueGiven(value)) return;
    const Int n = NearestInteger(value);
    if (direction == kInternalToDeckCodes && n == internalCode) value = static_cast<Real>(deckCode);
    if (direction == kDeckToInternalCodes && n == deckCode) value = static_cast<Real>(internalCode);
}

void RemapBlockCodes(Int direction, Int group, Int set, InputItemStore& items) {
    for (const ItemRules& item : kCodeRules) {
        if (item.group != group) continue;
        Real& value = ItemOf(items, item.line, item.item, set);
        for (const CodeRule& rule : item.rules) RemapItemCode(direction, rule.deckCode, rule.internalCode, value);
    }
}

void MarkMirroredPattern(Int j, Int mirrorCode, PatternLines& lines) {
    if (j < 1 || j >= PatternLines::Size) return;
    if (j != 5 && !IsBlank(lines(j + 1))) return;
    Int last = 0;
    for (Int c = 60; c >= 1 && last == 0; --c)
        if (lines(j)(c) != ' ') last = c;
    if (mirrorCode <= 1) return;
    if (last >= 61 - mirrorCode) {
        lines(j + 1)(1) = '|';
        if (mirrorCode == 3) lines(j + 1)(2) = '|';
    } else {
        lines(j)(last + 1) = '|';
        if (mirrorCode == 3) lines(j)(last + 2) = '|';
    }
}

void WriteInputDeck(Int programCode, Int unitSystemCode, Int unit) {
    DeckWriter(programCode, unitSystemCode, unit).Write();
}

}  // namespace pf
