#pragma once
// The tables of the results file's zig-zag blocks, which only the simulation
// programs fill; the start-up resets it whole.

#include "stores/Capacities.hpp"
#include "stores/design/StreamLayoutInput.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct ZigBlockArrays {
    static constexpr Int MaxEntries = kCompositePointCapacity;
    static constexpr Int HeaderWords = 5;
    static constexpr Int Columns = 4;
    //! One group of entries per block: 1 for the first block, 2 for the second.
    static constexpr Int Groups = 2;

    //! The blocks are written only when this is not 0.
    Int Gate = 0;
    //! Entries K of each group.
    Int EntryCount = 0;
    IntArray1<HeaderWords> HeaderValues{};
    //! (entry, group): the entry's leading value, and its four values.
    RealArray2<MaxEntries, Groups> EntryValue{FillWith, NotGivenReal};
    RealArray3<Columns, MaxEntries, Groups> EntryColumns{FillWith, NotGivenReal};
    //! The four totals shared out over the layers of the sets with a stream.
    RealArray1<Columns> Totals{FillWith, NotGivenReal};
    //! (column, layer set).
    RealArray2<Columns, StreamLayoutInput::MaxLayerSets> LayerSetValues{FillWith, NotGivenReal};
    //! (column, layer position 1 to the layer count + 1): running values whose
    //! difference between neighbours belongs to one layer.
    RealArray2<Columns, kLayerPositionCapacity + 1> LayerPositionValues{FillWith, NotGivenReal};
};

extern ZigBlockArrays zigBlockArrays;

}  // namespace pf
