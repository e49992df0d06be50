// The key look-up of the built-in components and the built-in interaction
// parameters of the legacy data-set path.
#include "properties/components/BuiltinComponents.hpp"

#include "stores/Capacities.hpp"

#include <algorithm>

namespace pf {

namespace {

constexpr Int kFirstFormulaKey = kBuiltinComponentCount + 1;      // 41
constexpr Int kFirstSynonymKey = 2 * kBuiltinComponentCount + 1;  // 81
constexpr Int kPetroleumKeyPosition = kBuiltinKeyCount;           // 100
constexpr Int kKeyLength = 5;
//! The key starts at the first non-blank character among these positions.
constexpr Int kLastKeyStart = 19;
constexpr Int kInteractionKeyBase = 100;

static_assert(kFirstSynonymKey + static_cast<Int>(kBuiltinSynonyms.size()) - 1 < kPetroleumKeyPosition);

//! The built-in index of key position 1-100 (0 for the petroleum key, -1 for a blank key).
Int IndexOfKey(Int position) {
    if (position < kFirstFormulaKey) return position;
    if (position < kFirstSynonymKey) return position - kBuiltinComponentCount;
    const Int synonym = position - kFirstSynonymKey;
    if (synonym < static_cast<Int>(kBuiltinSynonyms.size()))
        return kBuiltinSynonyms[static_cast<std::size_t>(synonym)].index;
    return position == kPetroleumKeyPosition ? kPetroleumBuiltinIndex : -1;
}

}  // namespace

FixedText<5> BuiltinComponentKey(Int position) {
    const auto at = [](Int i) { return static_cast<std::size_t>(i - 1); };
    if (position >= 1 && position < kFirstFormulaKey) return FixedText<5>(kBuiltinComponents[at(position)].name);
    if (position >= kFirstFormulaKey && position < kFirstSynonymKey)
        return FixedText<5>(kBuiltinComponents[at(position - kBuiltinComponentCount)].formula);
    const Int synonym = position - kFirstSynonymKey;
    if (synonym >= 0 && synonym < static_cast<Int>(kBuiltinSynonyms.size()))
        return FixedText<5>(kBuiltinSynonyms[static_cast<std::size_t>(synonym)].key);
    if (position == kPetroleumKeyPosition) return FixedText<5>(kPetroleumKey);
    return FixedText<5>{};
}

void LookupBuiltinComponent(Int dataSource, const FixedText<20>& name, Int& bankNumber) {
    bankNumber = 0;
    if (dataSource != kSourceBuiltinIndex && dataSource != kSourceDapsBank && dataSource != kSourceDapsBankAlso &&
        dataSource != kSourceQudabBank)
        return;
    Int start = 0;
    for (Int j = 1; j <= kLastKeyStart && start == 0; ++j)
        if (name(j) != ' ') start = j;
    if (start == 0) return;
    // A key that starts late runs past the 20 characters: blanks fill it.
    FixedText<5> key;
    for (Int k = 0; k < kKeyLength && start + k <= FixedText<20>::Length; ++k) key(1 + k) = name(start + k);

    Int index = -1;
    for (Int position = 1; position <= kBuiltinKeyCount && index < 0; ++position) {
        const Int candidate = IndexOfKey(position);
        if (candidate >= 0 && BuiltinComponentKey(position) == key) index = candidate;
    }
    if (index < 0) return;

    Int number = index;
    if (dataSource == kSourceDapsBank || dataSource == kSourceDapsBankAlso)
        number =
            index == kPetroleumBuiltinIndex ? kNotInBank : kBuiltinComponents[static_cast<std::size_t>(index - 1)].daps;
    else if (dataSource == kSourceQudabBank)
        // The QUDAB bank numbers the 40 components only: the petroleum key is not in it.
        number = index == kPetroleumBuiltinIndex ? 0 : kBuiltinComponents[static_cast<std::size_t>(index - 1)].qudab;
    // Only source 4 reports a component that is not in the bank as 9999.
    if (dataSource != kSourceDapsBank && number == kNotInBank) number = 0;
    bankNumber = number;
}

void SetBuiltinInteractionParameters(Int first, Int last, const IntArray1<kComponentSetCapacity>& builtin,
                                     const IntArray1<kComponentSetCapacity>& dataSource,
                                     RealArray2<kComponentSetCapacity, kComponentSetCapacity>& k) {
    if (last < first) return;
    for (Int i = first; i <= last; ++i) {
        if (dataSource(i) != kSourceBuiltinIndex) continue;
        for (Int j = i + 1; j <= last; ++j) {
            if (dataSource(j) != kSourceBuiltinIndex) continue;
            const Int key = kInteractionKeyBase * std::min(builtin(i), builtin(j)) + std::max(builtin(i), builtin(j));
            const auto pair = std::find_if(kBuiltinInteractions.begin(), kBuiltinInteractions.end(),
                                           [key](const BuiltinInteraction& b) { return b.key == key; });
            if (pair == kBuiltinInteractions.end()) continue;
            k(i, j) = pair->k;
            k(j, i) = pair->k;
        }
    }
}

}  // namespace pf
