/*
 * Keeps short lists of reals in one shared store, where the sign of the kind selects filing or
 * fetching and zero empties it. Entries are appended and searched in filing order, and only a
 * reset frees their places.
 */
#include "properties/input/KeyedValues.hpp"

#include <algorithm>

#include "stores/ResetStore.hpp"
#include "stores/properties/input/KeyedValueStore.hpp"

namespace pf {

void StoreOrFetchKeyedValues(Int kind, Int a, Int b, Int& count, std::span<Real> values) {
    KeyedValueStore& store = keyedValueStore;
    const Int buffer = static_cast<Int>(values.size());
    auto value = [&values](Int i) -> Real& { return values[static_cast<std::size_t>(i - 1)]; };

    if (kind == 0) {
        ResetStore(store);
        return;
    }
    if (kind > 0) {
        if (store.entryCount >= KeyedValueStore::EntryCapacity) {
            count = 0;  // full: nothing is filed
            return;
        }
        // A negative count becomes 0 and still files an entry, which a later fetch matches with no
        // values.
        count = std::clamp<Int>(count, 0, std::min(KeyedValueStore::ValueCapacity, buffer));
        const Int e = ++store.entryCount;
        for (Int i = 1; i <= count; ++i) store.values(i, e) = value(i);
        store.kind(e) = kind;
        store.keyA(e) = a;
        store.keyB(e) = b;
        store.storedCount(e) = count;
        return;
    }

    // The incoming count must be used before it is zeroed. With count 10 and a stored list of 3,
    // places 4 to 10 end as not given.
    const Int cleared = std::clamp<Int>(count, 0, buffer);
    for (Int i = 1; i <= cleared; ++i) value(i) = NotGivenReal;
    count = 0;
    for (Int e = 1; e <= store.entryCount; ++e) {
        if (store.kind(e) != -kind || store.keyA(e) != a || store.keyB(e) != b) continue;
        // Limited by the buffer, not by the incoming count, so more values may return than were
        // asked for.
        count = std::min(store.storedCount(e), buffer);
        for (Int i = 1; i <= count; ++i) value(i) = store.values(i, e);
        return;  // a key filed twice is fetched from its first entry
    }
}

}  // namespace pf
