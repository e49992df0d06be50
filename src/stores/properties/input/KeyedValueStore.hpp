#pragma once
// The keyed value store: short lists of reals filed under a kind and two keys
// (the pressure levels of each stream, kind 1, key (stream, 0)), fetched later
// by the same key. Entries fill in order and are removed only all at once.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct KeyedValueStore {
    static constexpr Int EntryCapacity = 100;
    static constexpr Int ValueCapacity = 40;

    //! Entries in use, 0 to EntryCapacity.
    Int entryCount = 0;
    //! The positive kind under which each entry was stored.
    IntArray1<EntryCapacity> kind{};
    //! First key (the stream number for kind 1) and second key (0 for kind 1).
    IntArray1<EntryCapacity> keyA{};
    IntArray1<EntryCapacity> keyB{};
    //! Values of each entry, at most ValueCapacity.
    IntArray1<EntryCapacity> storedCount{};
    //! (value, entry): values 1 to the stored count are the entry's.
    RealArray2<ValueCapacity, EntryCapacity> values{FillWith, NotGivenReal};

    friend bool operator==(const KeyedValueStore&, const KeyedValueStore&) = default;
};

extern KeyedValueStore keyedValueStore;

}  // namespace pf
