/*
 * Matches a host key's text against the scalar table and then the array table, and returns a shape
 * that points at the row found. That shape is passed back in to learn what an element takes: text
 * for a text array, otherwise a whole number or any number, judged by the quantity kind of the
 * item the element fills. A separate small table supplies the wording for options that are read
 * only under some conditions.
 */
#include "interface/InputKeyLookup.hpp"

#include <cmath>

#include "interface/HostValueExchange.hpp"
#include "services/items/ItemQuantityKind.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/interface/ExchangeArea.hpp"

namespace pf {

namespace {

//! Items per layer of line 117.
constexpr Int kLayerItems = decltype(InputItemStore::group7)::Items;

//! The item (on the key's own line) that element `index` of an array key fills.
Int ArrayElementItem(const InputArrayKeyRow& row, Int index) {
    switch (row.layout) {
        case ArrayKeyLayout::WholeLine: return index;  // elements 1-6 are items 1-6
        case ArrayKeyLayout::LayerItemsFrom1:
        // Elements run through one layer's items before the next layer starts, so the index wraps:
        // element kLayerItems gives the last item and element kLayerItems + 1 gives item 1 again.
        case ArrayKeyLayout::LayerItemsFrom2: return (index - 1) % kLayerItems + 1;
        default: return row.item;  // every set (and every entry of a long line) fills the same item
    }
}

InputKeyValueKind KindOfItem(Int line, Int item) {
    const Int kind = GetItemQuantityKind(line, item);
    const bool whole = kind == kKindCount || kind == kKindCode || kind == kKindFlag;
    return whole ? InputKeyValueKind::WholeNumber : InputKeyValueKind::Number;
}

//! The options read only for some cores or programs (the conditions of their
//! checks in src/checks/OptionGeometryConsistency.cpp and
//! src/checks/StreamProcessLines.cpp), in key order.
struct ReadCondition {
    std::string_view key, condition;
};
constexpr ReadCondition kReadConditions[] = {
    {"Calc_FlowDistribution",
     "in the multi-layer program (Calc_Mode 2), and in the multi-stream program for core types above 1 (Exch_Type 2 "
     "to 4)"},
    {"Calc_LongCond", "for a standard core (Exch_Type 1) of layers between parting sheets (Exch_LayerStructure 1)"},
    {"Conv_NumXsteps", "for core types above 1 (Exch_Type 2 to 4)"},
    {"Conv_UpdateCoeffs", "in the multi-layer program (Calc_Mode 2) and for core types above 1 (Exch_Type 2 to 4)"},
    {"DisplayResultGridResolution", "for core types above 1 (Exch_Type 2 to 4)"},
    {"StrSpec_FlowBalance",
     "with Calc_FlowDistribution 1 and, outside the multi-layer program, for core types above 1 (Exch_Type 2 to 4)"},
};

}  // namespace

std::string_view InputKeyReadCondition(std::string_view key) {
    for (const ReadCondition& row : kReadConditions)
        if (row.key == key) return row.condition;
    // A known key without a condition also ends here, so an empty result does not tell whether the
    // key exists.
    return {};
}

InputKeyShape LookUpInputKey(std::string_view key) {
    InputKeyShape shape;
    // The comparison is exact, case included, unlike the case-folded order of the key walks.
    for (const InputScalarKeyRow& row : InputScalarKeys) {
        if (key != row.key) continue;
        shape.known = true;
        shape.scalarRow = &row;
        return shape;
    }
    for (const InputArrayKeyRow& row : InputArrayKeys) {
        if (key != row.key) continue;
        shape.known = true;
        shape.array = true;
        shape.arrayRow = &row;
        shape.extent = InputArrayKeyElementCount(row);
        if (row.layout == ArrayKeyLayout::Text) shape.textWidth = ArrayTextWidth(row.key);
        return shape;
    }
    // Both row pointers are still null here, which InputKeyElementKind answers with an
    // InternalError.
    return shape;
}

InputKeyValueKind InputKeyElementKind(const InputKeyShape& shape, Int index) {
    // The index is not checked for a scalar, since the row alone names the item.
    if (shape.scalarRow != nullptr) return KindOfItem(shape.scalarRow->line, shape.scalarRow->item);
    if (shape.arrayRow == nullptr) throw InternalError("InputKeyElementKind", "an unknown key has no element kind");
    if (index < 1 || index > shape.extent) throw InternalError("InputKeyElementKind", index, shape.extent);
    const InputArrayKeyRow& row = *shape.arrayRow;
    // Text has to leave before the item lookup, whose default branch would otherwise give it a
    // numeric kind.
    if (row.layout == ArrayKeyLayout::Text) return InputKeyValueKind::Text;
    return KindOfItem(row.line, ArrayElementItem(row, index));
}

}  // namespace pf
