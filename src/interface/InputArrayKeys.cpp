/*
 * Walks the array input keys in a fixed order and moves each between the host's array map and the
 * exchange area. A numeric key's deck line is located first, which gives its group, slot and
 * sizes; the key's layout turns these into ranges of host elements, each handed to the primitives
 * with a run of the store's own memory. Text keys bypass this and move a whole text area at once.
 * Rejection marks set by an import stay beside the values, where a later status export reads them.
 */
#include "interface/InputArrayKeys.hpp"

#include <cstdint>
#include <string>

#include "interface/HostValueExchange.hpp"
#include "stores/interface/ExchangeArea.hpp"

namespace pf {

namespace {

using Layout = ArrayKeyLayout;

//! Layers of line 117 and the items per layer.
constexpr Int kLayers = decltype(InputItemStore::group7)::Sets;
// Both sizes come from the store's own type, so the layer ranges below follow a change there; with
// 58 layers of 11 items they span 638 host elements.
constexpr Int kLayerItems = decltype(InputItemStore::group7)::Items;

// Every numeric key lies on a line the store holds, in the group its layout
// expects, at an item the line has; each text key names a text area.
constexpr bool ArrayTableIsSound() {
    for (const auto& r : InputArrayKeys) {
        const InputLineAddress a = LocateInputLine(r.line);
        switch (r.layout) {
            case Layout::PerSet:
                if (a.group == 0 || a.group == 7 || r.item < 1 || r.item > 6) return false;
                // These groups are turned away because their sets span several slots, whereas this
                // layout reaches one slot per set.
                if (a.group == 9 || a.group == 11 || a.group == 13 || a.group == 14) return false;
                break;
            case Layout::WholeLine:
                if (a.group != 1 || r.item != 1) return false;
                break;
            case Layout::LayerFirstItem:
            case Layout::LayerItemsFrom1:
                if (a.group != 7 || r.item != 1) return false;
                break;
            case Layout::LayerItemsFrom2:
                if (a.group != 7 || r.item != 2) return false;
                break;
            case Layout::LongLine:
                if (a.group != 9 && a.group != 11 && a.group != 13 && a.group != 14) return false;
                if (r.item < 1 || r.item > 6) return false;
                break;
            case Layout::Text:
                // Relies on the area codes running without a gap from the layer pattern to the
                // title lines; a new area at the end needs this bound moved and a case in both
                // switches below.
                if (r.line != 0 || r.item < kTextLayerPattern || r.item > kTextTitleLines) return false;
                break;
        }
    }
    return true;
}
static_assert(ArrayTableIsSound());

std::int32_t I32(Int v) { return static_cast<std::int32_t>(v); }

//! Moves one numeric key. The host range, first slot and stride of each call
//! follow from the key's layout; the store arrays check every slot the calls
//! address, so a table fault raises InternalError instead of reaching outside.
template <typename Group>
void ExchangeNumericKey(pfbridge::ArrayMap* map, const InputArrayKeyRow& r, const InputLineAddress& a, Group& g,
                        bool direction, bool force) {
    // One call: host elements lo..hi from (position, slot, set) with a stride.
    struct Call {
        Int lo, hi, stride, position, slot, set;
    };
    // The marks start at the same position, slot and set as the values, so a number refused on
    // import is marked at its own item.
    const auto values = [&](const Call& c) {
        ExchangeArrayDouble(map, I32(c.lo), I32(c.hi), I32(c.stride), r.key,
                            SlotRun(g.values, c.position, c.slot, c.set), direction, force,
                            SlotRun(g.hostRejected, c.position, c.slot, c.set));
    };
    const auto statuses = [&](const Call& c) {
        ExportArrayStatus(map, I32(c.lo), I32(c.hi), I32(c.stride), r.key,
                          SlotRun(g.statuses, c.position, c.slot, c.set), direction,
                          SlotRun(g.hostRejected, c.position, c.slot, c.set));
    };
    // Per-set calls: every value call first, then every status call.
    const auto perSet = [&](Int count, auto&& call) {
        for (Int n = 1; n <= count; ++n) values(call(n));
        for (Int n = 1; n <= count; ++n) statuses(call(n));
    };

    switch (r.layout) {
        case Layout::PerSet: {
            const Call c{1, a.sets, a.setStride(), r.item, a.slot, 1};
            values(c);
            statuses(c);
            break;
        }
        case Layout::WholeLine: {
            const Call c{1, a.itemsPerSlot, 1, 1, a.slot, 1};
            values(c);
            statuses(c);
            break;
        }
        case Layout::LayerFirstItem: {
            // A stride of one layer's items steps from first item to first item: host element 3
            // lands 22 slots on, at layer 3.
            const Call c{1, kLayers, kLayerItems, 1, 1, 1};
            values(c);
            statuses(c);
            break;
        }
        case Layout::LayerItemsFrom2:
            // Layer 2 takes host elements 13 to 22 into positions 2 to 11; element 12 would be its
            // first item and is left out.
            perSet(kLayers, [&](Int k) { return Call{kLayerItems * (k - 1) + 2, kLayerItems * k, 1, 2, 1, k}; });
            break;
        case Layout::LayerItemsFrom1:
            perSet(kLayers, [&](Int k) { return Call{kLayerItems * (k - 1) + 1, kLayerItems * k, 1, 1, 1, k}; });
            break;
        case Layout::LongLine: {
            // Entry j of set n is item 6(j-1)+c: position c of slot j.
            const Int entries = a.slots;
            perSet(a.sets,
                   [&](Int n) { return Call{entries * (n - 1) + 1, entries * n, a.itemsPerSlot, r.item, 1, n}; });
            break;
        }
        case Layout::Text: throw InternalError("ExchangeNumericKey", "a text key in the numeric walk");
    }
}

template <Int Count, Int Length, bool ResetNotGiven, Int ResetStatus>
void ExchangeTextKey(pfbridge::ArrayMap* map, const char* key,
                     TextItems<Count, Length, ResetNotGiven, ResetStatus>& area, bool direction, bool force) {
    // The width of one text comes from the key, the run's length from the area, so the two must
    // agree: 8 paths of 360 characters make a run of 2880.
    ExchangeArrayText(map, 1, I32(Count), 1, key, TextRun(area.texts, 1), direction, force);
    ExportArrayStatus(map, 1, I32(Count), 1, key, SlotRun(area.statuses, 1), direction);
}

}  // namespace

Int InputArrayKeyElementCount(const InputArrayKeyRow& row) {
    const InputLineAddress a = LocateInputLine(row.line);
    switch (row.layout) {
        case Layout::PerSet: return a.sets;
        case Layout::WholeLine: return a.itemsPerSlot;
        case Layout::LayerFirstItem: return kLayers;
        case Layout::LayerItemsFrom2:
        case Layout::LayerItemsFrom1: return kLayers * kLayerItems;
        case Layout::LongLine: return a.slots * a.sets;
        case Layout::Text:
            switch (row.item) {
                case kTextLayerPattern: return ExchangeArea::PatternLines;
                case kTextStreamNames: return ExchangeArea::StreamCount;
                case kTextFinNames: return ExchangeArea::FinCount;
                case kTextHostPaths: return ExchangeArea::HostPathCount;
                case kTextTitleLines: return ExchangeArea::TitleLines;
                default: break;
            }
            break;
    }
    throw InternalError("InputArrayKeyElementCount", std::string("no layout for key ") + row.key);
}

void ExchangeInputArrays(pfbridge::ArrayMap* map, bool direction, bool force) {
    if (!map) return;
    // Two keys may share one item, as on 147.1; when the host holds both, the one walked later
    // decides the imported value, so the order matters.
    for (std::size_t row : InputArrayKeyWalkOrder) {
        const InputArrayKeyRow& r = InputArrayKeys[row];
        if (r.layout == Layout::Text) {
            switch (r.item) {
                case kTextLayerPattern: ExchangeTextKey(map, r.key, exchangeArea.layerPattern, direction, force); break;
                case kTextStreamNames: ExchangeTextKey(map, r.key, exchangeArea.streamNames, direction, force); break;
                case kTextFinNames: ExchangeTextKey(map, r.key, exchangeArea.finNames, direction, force); break;
                case kTextHostPaths: ExchangeTextKey(map, r.key, exchangeArea.hostFilePaths, direction, force); break;
                case kTextTitleLines: ExchangeTextKey(map, r.key, exchangeArea.titleLines, direction, force); break;
                default: throw InternalError("ExchangeInputArrays", std::string("no text area for key ") + r.key);
            }
            continue;
        }
        const InputLineAddress a = LocateInputLine(r.line);
        // The group's type is known only inside the visitor, so the move is compiled for each
        // group type it offers and the row's layout picks the branch that runs.
        const bool known = VisitInputGroup(exchangeArea.items, a.group,
                                           [&](auto& g) { ExchangeNumericKey(map, r, a, g, direction, force); });
        if (!known) throw InternalError("ExchangeInputArrays", std::string("no input group for key ") + r.key);
    }
}

}  // namespace pf
