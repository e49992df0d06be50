#pragma once
// The storage-stream unit layer's state: the host storage whose streams stand
// in for numbered units (none unless a host registers one) and the list of
// units bound to a stream of it, in the order they were opened.

#include <cstdint>

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

class HostStorage;
class StorageStream;

//! One unit bound to a stream; a fresh entry has unit -1 and no stream.
struct UnitStreamEntry {
    std::int32_t unit = -1;
    StorageStream* stream = nullptr;
};

struct StorageUnitLayer {
    //! Units bound at one time: one per numbered unit.
    static constexpr Int Capacity = 99;

    //! The registered storage; nullptr when none is (every unit is then a file).
    HostStorage* storage = nullptr;
    //! `UnitWriteFlag`: 0 makes every value written the empty value.
    std::int16_t writeFlag = 0;
    //! `UnitStreamList`: entries 1..entryCount in opening order.
    Array1<UnitStreamEntry, Capacity> entries{};
    Int entryCount = 0;
};

extern StorageUnitLayer storageUnitLayer;

}  // namespace pf
