#include "stores/interface/ExchangeArea.hpp"

#include <type_traits>

#include "stores/Codes.hpp"
#include "stores/ResetStore.hpp"
#include "stores/StoreOnFirstUse.hpp"

namespace pf {

ExchangeArea exchangeArea;

namespace {
StoreOnFirstUse<InputItemStore> asGiven;
}  // namespace

const InputItemStore& inputAsGiven() { return asGiven.Get(); }

void TakeInputAsGiven() { asGiven.Get() = exchangeArea.items; }

void ResetExchangeArea() {
    // Each part rebuilt in place: none has an initialiser of its own in the
    // area, so its fresh value is its type's, and no whole fresh area need be
    // built beside it.
    ResetStore(exchangeArea.items);
    ResetStore(exchangeArea.runControl);
    ResetStore(exchangeArea.layerPattern);
    ResetStore(exchangeArea.streamNames);
    ResetStore(exchangeArea.finNames);
    ResetStore(exchangeArea.hostFilePaths);
    ResetStore(exchangeArea.titleLines);
    exchangeArea.stopRequest.store(0, std::memory_order_relaxed);
}

namespace {

//! The element of `g` at (position, slot, set) after the group's addressing
//! rules, as a 1-based index into its storage order; 0 when outside the shape.
template <typename Group>
Int ItemElement(Int group, Int position, Int slot, Int set) {
    constexpr Int items = Group::Items;
    constexpr Int slots = Group::Slots;
    constexpr Int sets = Group::Sets;

    if (group == kInputGroupLayerFlows) {
        // Line 117: eleven positions per layer, the layer number in the slot.
        if (position < 1 || position > items) return 0;
        if (slot < 1 || slot > sets) return 0;
        return position + items * (slot - 1);
    }

    // The option and exchanger groups have one set; the layer type and
    // pipework set groups one line per set.
    if (group == kInputGroupOptions || group == kInputGroupExchanger) set = 1;
    if (group == kInputGroupLayerTypes || group == kInputGroupPipeworkSets) slot = 1;
    if (position < 1 || slot < 1 || slot > slots || set < 1 || set > sets) return 0;

    // Long-line rule: item I above 6 lies (I-1) div 6 slots further on.
    const Int extraSlots = (position - 1) / items;
    if (extraSlots > slots - slot) return 0;
    const Int p = position - items * extraSlots;
    const Int s = slot + extraSlots;
    return p + items * (s - 1) + items * slots * (set - 1);
}

//! Calls `access(group arrays, element)` for an address inside the store and
//! returns true; false without a call otherwise.
template <typename Access>
bool AccessItem(Int group, Int position, Int slot, Int set, Access&& access) {
    bool inside = false;
    VisitInputGroup(exchangeArea.items, group, [&](auto& g) {
        const Int element = ItemElement<std::remove_cvref_t<decltype(g)>>(group, position, slot, set);
        if (element == 0) return;
        inside = true;
        access(g, element);
    });
    return inside;
}

}  // namespace

void StoreItemValue(Int group, Int position, Int slot, Int set, Real value) {
    AccessItem(group, position, slot, set, [&](auto& g, Int element) { g.values.flat(element) = value; });
}

void StoreItemStatus(Int group, Int position, Int slot, Int set, Int status) {
    AccessItem(group, position, slot, set, [&](auto& g, Int element) { g.statuses.flat(element) = status; });
}

Real GetItemValue(Int group, Int position, Int slot, Int set) {
    Real value = NotGivenReal;
    AccessItem(group, position, slot, set, [&](auto& g, Int element) { value = g.values.flat(element); });
    return value;
}

Int GetItemStatus(Int group, Int position, Int slot, Int set) {
    Int status = 0;
    AccessItem(group, position, slot, set, [&](auto& g, Int element) { status = g.statuses.flat(element); });
    return status;
}

bool IsHostValueRejected(Int group, Int position, Int slot, Int set) {
    bool rejected = false;
    AccessItem(group, position, slot, set, [&](auto& g, Int element) { rejected = g.hostRejected.flat(element); });
    return rejected;
}

}  // namespace pf
