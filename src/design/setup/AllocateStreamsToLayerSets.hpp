#pragma once
// Layer sets: streams of one side whose temperature ranges do not overlap may
// follow one another along the same layers of the exchanger. The first
// decision of a design: which streams share a set of layers.

#include "design/DesignArrays.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Two streams in one set of layers whose ranges overlap by more than this
//! [K] are not permitted to share them.
inline constexpr Real kLayerSetOverlapTolerance_K = 0.1;

//! The temperature ranges of streams 1..count and their order by range.
struct LayerSetRanges {
    Int count = 0;
    DesignStreamReals upper{};  //!< the higher end temperature [K]
    DesignStreamReals lower{};  //!< the lower end temperature [K]
    //! order(p): the stream at place p, by decreasing range, equal ranges by
    //! increasing stream number.
    DesignStreamInts order{};
};

//! The ranges of streams 1..streamCount from their inlet and outlet temperatures.
LayerSetRanges RangesOfStreams(Int streamCount, const DesignStreamReals& inletTemperature,
                               const DesignStreamReals& outletTemperature);

//! Forms the layer sets of streams 1..streamCount: writes `allocation` (0
//! alone; its own number when it heads a set of two or more, the lowest member;
//! else the head of its set) and, for three streams or more, the layer-set count
//! and members of the stream layout input. With fewer than three streams no set
//! is formed (only streams 1 and 2 are cleared) and only the two headings are
//! traced. The presets (0 none, the stream's own number alone, another
//! stream's number in that stream's layers; a number naming no stream of the run
//! is no link) are honoured first: a preset pair whose ranges overlap by more
//! than 0.1 K loses its link; every other stream goes, widest range first, into
//! the first set of its side that holds no stream pre-set alone and none it
//! overlaps by more than 0.1 K, or opens a new set. After the allocation a set
//! member without a preset holds its head as its preset. Overlaps in shared
//! layers draw warning 68; the allocation always completes. Decisions go to the
//! trace unit when it is positive.
void AllocateStreamsToLayerSets(PrintControl& pc, Int traceUnit, Int streamCount,
                                const DesignStreamReals& inletTemperature, const DesignStreamReals& outletTemperature,
                                const DesignStreamInts& streamSide, DesignStreamInts& presets,
                                DesignStreamInts& allocation, RunStatus& status);

//! The pairing pass of the allocation when it has formed no set (which three
//! or more streams always prevent): in the order of `ranges`, each stream not
//! pre-set alone is linked to the first stream of its side without a preset
//! that it overlaps by no more than 0.1 K and that no stream forbids (one
//! pre-set alone; one linked to the one of the pair and touching the other's
//! range, equal end temperatures included; one sharing the stream's preset and
//! touching the candidate's range); then GroupStreamsSharingLayers.
void PairStreamsSharingLayers(PrintControl& pc, Int traceUnit, const LayerSetRanges& ranges,
                              const DesignStreamInts& streamSide, DesignStreamInts& presets,
                              DesignStreamInts& allocation, RunStatus& status);

//! The allocation of streams 1..streamCount from their preset links alone:
//! each linked group is headed by its lowest stream number.
void GroupStreamsSharingLayers(Int streamCount, const DesignStreamInts& presets, DesignStreamInts& allocation);

}  // namespace pf
