// The unit conversion of a whole deck: every given value of the deck store's
// value sections between the unit system of its block and SI, by the quantity
// kind of its line and item, and the stream property data of the deck with it.
#include <array>
#include <span>

#include "deck/ConvertDeckUnits.hpp"
#include "properties/input/ComponentDataUnits.hpp"
#include "properties/input/CurveCoverage.hpp"
#include "properties/input/PropertyTableOperations.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/items/ItemQuantityKind.hpp"
#include "services/items/LineGroupMaps.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/units/ConvertUnits.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/deck/DeckConversionState.hpp"
#include "stores/deck/DeckStore.hpp"
#include "stores/deck/PropertyInputStore.hpp"

namespace pf {

namespace {

// Deck groups of the deck store's value sections.
constexpr Int kOptionGroup = 1;
constexpr Int kExchangerGroup = 2;
constexpr Int kCircuitGroup = 3;
constexpr Int kStreamGeometryGroup = 4;
constexpr Int kDistributorGroup = 5;
constexpr Int kStreamProcessGroup = 6;
constexpr Int kFinGroup = 8;
constexpr Int kStreamPassGroup = 21;
constexpr Int kLayerStreamGroup = 22;
constexpr Int kLayerFractionGroup = 23;
constexpr Int kLayerSequenceGroup = 24;

// Rows of a PROC block in the deck store: line 202, and line 204 (inlet and
// outlet temperature in items 1 and 2).
constexpr Int kLine202Row = 1;
constexpr Int kLine204Row = 6;

// Converts the six items of one stored row, row `index` of deck group `group`:
// the row's deck line decides the quantity kinds.
void ConvertRow(Int group, Int index, Int code, Real* row) {
    const Int line = MapLineToDeckGroup(0, group, index);
    for (Int item = 1; item <= 6; ++item) ConvertDeckValue(line, item, code, row[item - 1]);
}

// The rows of every value section, in the order of the deck groups.
void ConvertValueSections(Int geom, Int proc, Int fins, Int opts) {
    DeckStore& d = deckStore;

    for (Int row = 1; row <= 7; ++row) ConvertRow(kOptionGroup, row, opts, &d.DeckOptionValues(1, row));
    for (Int row = 1; row <= DeckStore::ExchangerRows; ++row)
        ConvertRow(kExchangerGroup, row, geom, &d.DeckExchangerValues(1, row));

    // Two records of two parts: (121, 123) and (122, and line 122's items 7-12
    // under the kinds of 123). The group numbers its rows 2 x part + line - 2.
    for (Int line = 1; line <= 2; ++line)
        for (Int part = 1; part <= 2; ++part)
            ConvertRow(kCircuitGroup, 2 * part + line - 2, geom, &d.DeckCircuitValues(1, part, line));

    for (Int s = 1; s <= DeckStore::StreamCount; ++s)
        for (Int row = 1; row <= DeckStore::StreamGeometryRows; ++row)
            ConvertRow(kStreamGeometryGroup, row, geom, &d.DeckStreamGeometryValues(1, row, s));
    // Line 135 and the two rows of line 136; the mixing flags of line 137 are codes.
    for (Int s = 1; s <= DeckStore::StreamCount; ++s)
        for (Int row = 1; row <= 3; ++row) ConvertRow(kStreamPassGroup, row, geom, &d.DeckStreamPassValues(1, row, s));
    for (Int s = 1; s <= DeckStore::StreamCount; ++s)
        for (Int row = 1; row <= DeckStore::DistributorRows; ++row)
            ConvertRow(kDistributorGroup, row, geom, &d.DeckDistributorValues(1, row, s));
    for (Int b = 1; b <= DeckStore::BlockCount; ++b)
        for (Int row = 1; row <= DeckStore::StreamProcessRows; ++row)
            ConvertRow(kStreamProcessGroup, row, proc, &d.DeckStreamProcessValues(1, row, b));
    for (Int b = 1; b <= DeckStore::BlockCount; ++b)
        for (Int row = 1; row <= DeckStore::FinRows; ++row)
            ConvertRow(kFinGroup, row, fins, &d.DeckFinValues(1, row, b));

    for (Int row = 1; row <= DeckStore::LayerStreamRows; ++row)
        ConvertRow(kLayerStreamGroup, row, geom, &d.DeckLayerStreamValues(1, row));
    for (Int row = 1; row <= 5; ++row) ConvertRow(kLayerFractionGroup, row, geom, &d.DeckLayerFractionValues(1, row));
    for (Int entry = 1; entry <= DeckStore::LayerSequenceEntries; ++entry)
        for (Int line = 1; line <= 2; ++line)
            ConvertRow(kLayerSequenceGroup, line, geom, &d.DeckLayerSequenceValues(1, line, entry));
}

// The inlet and outlet temperatures of the deck's streams in SI (line 204 of
// each PROC block, in the block's units), which their curves are to cover.
std::array<StreamEndTemperatures, DeckStore::BlockCount> DeckStreamEnds() {
    const DeckStore& d = deckStore;
    const Int code = d.DeckUnitCodes(kProcUnitCode);
    std::array<StreamEndTemperatures, DeckStore::BlockCount> ends{};
    for (Int b = 1; b <= DeckStore::BlockCount; ++b) {
        const Real stream = d.DeckStreamProcessValues(1, kLine202Row, b);
        if (!IsValueGiven(stream)) continue;
        const Int s = NearestInteger(stream);
        if (s < 1 || s > DeckStore::BlockCount) continue;
        auto toKelvin = [&](Int item) {
            return ConvertUnits(kKindTemperature, code, kUnitSystemInternalSI,
                                d.DeckStreamProcessValues(item, kLine204Row, b));
        };
        ends[static_cast<std::size_t>(s - 1)] = StreamEndTemperatures{toKelvin(1), toKelvin(2)};
    }
    return ends;
}

// The stream property data of the deck, through the property input tables.
// A deck without stream data sets has nothing to convert there.
// Returns whether they were converted and tidied without a finding (note 86),
// true for a deck without them.
bool ConvertStreamPropertyData(Int direction, Int defaultCode, RunStatus& status) {
    if (propertyInputStore().StreamDataSetCount <= 0) return true;
    CopyStreamPropertyInputTables(kStoreToTables);
    const bool tidy = ConvertComponentDataUnits(direction, defaultCode, status, DeckStreamEnds());
    CopyStreamPropertyInputTables(kTablesToStore);
    return tidy;
}

// Sets the conversion mode for the single-value conversions of one pass over
// the value sections and clears it again, whatever happens.
class ConversionModeScope {
public:
    explicit ConversionModeScope(Int mode) { deckConversionState.DeckConversionMode = mode; }
    ~ConversionModeScope() { ResetDeckConversionState(); }
    ConversionModeScope(const ConversionModeScope&) = delete;
    ConversionModeScope& operator=(const ConversionModeScope&) = delete;
};

}  // namespace

void ConvertDeckValue(Int lineNumber, Int itemNumber, Int unitSystemCode, Real& value) {
    if (!IsValueGiven(value)) return;
    const Int kind = GetItemQuantityKind(lineNumber, itemNumber);
    if (kind <= 0) return;
    const Int mode = deckConversionState.DeckConversionMode;
    if (mode == kDeckToSI)
        value = ConvertUnits(kind, unitSystemCode, kUnitSystemInternalSI, value);
    else if (mode == kSIToDeck)
        value = ConvertUnits(kind, kUnitSystemInternalSI, unitSystemCode, value);
}

void ConvertDeckUnits(Int mode, Int defaultCode, RunStatus& status) {
    const Int m = mode == kSIToDeckWithoutComponents ? kSIToDeck : mode;
    const bool withComponents = mode != kSIToDeckWithoutComponents;

    IntArray1<DeckStore::UnitCodeCount>& codes = deckStore.DeckUnitCodes;
    if (m == kSIToDeck)
        for (Int k = 1; k <= DeckStore::UnitCodeCount; ++k)
            if (codes(k) == 0) codes(k) = defaultCode;

    // On the way in the property data go first: the two parts share nothing,
    // and a property conversion that cannot be made then leaves the deck store
    // in the deck's own units.
    bool propertiesTidy = true;
    if (m == kDeckToSI && withComponents) propertiesTidy = ConvertStreamPropertyData(m, defaultCode, status);
    {
        ConversionModeScope scope(m);
        ConvertValueSections(codes(kGeomUnitCode), codes(kProcUnitCode), codes(kFinsUnitCode), codes(kOptsUnitCode));
    }
    if (m != kDeckToSI && withComponents) propertiesTidy = ConvertStreamPropertyData(m, defaultCode, status);

    // The note says "without warnings": it is logged only when the run has
    // counted none, neither in this conversion nor before it (the deck reader's),
    // and the property data found nothing either (a curve that falls short).
    if (status(kRunWarnings) == 0 && propertiesTidy) RecordMessage(msg::DeckConverted, status);
}

}  // namespace pf
