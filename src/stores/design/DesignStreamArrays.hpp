#pragma once
// The per-stream arrays of the design: the layer-sharing fields written by the
// redistribution check and the preset words written by the basic design
// parameters, read by the sizing iteration. Every word is reset to 0 at each
// run start.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct DesignStreamArrays {
    static constexpr Int Words = 344;
    using PerStream = IntArray1<kStreamCapacity>;
    //! (stream, end): end 1 the inlet, end 2 the outlet.
    using PerStreamEnd = IntArray2<kStreamCapacity, 2>;

    // Layer-sharing fields.
    //! The stream whose `LayerPredecessor` this stream is; 0 none.
    PerStream LayerSuccessor{};
    //! The stream of the same layer set whose first point lies nearest before
    //! this stream's first point (the one it follows in the set's layers); 0 none.
    PerStream LayerPredecessor{};
    //! 0 not redistributed; 1 also in the layers of its `RedistributionPartner`
    //! up to its `RedistributionPoint`; 2 from its `RedistributionPoint` on.
    PerStream RedistributionCode{};
    //! The composite point that limits the redistribution.
    PerStream RedistributionPoint{};
    //! The stream in whose layers this one is redistributed.
    PerStream RedistributionPartner{};

    // Preset words: 1 when the input fixes the value, else 0.
    Int ParallelCountPreset = 0;            //!< the number of exchangers in parallel
    Int WidthFixed = 0;                     //!< the effective width
    PerStreamEnd DistributorLengthGiven{};  //!< the distributor's dimension A
    PerStreamEnd PortWidthGiven{};          //!< the distributor's dimension B
    PerStreamEnd NozzleBoreGiven{};         //!< the nozzle diameter
    //! Number of streams whose layer count is fixed.
    Int FixedLayerStreamCount = 0;
    //! 1 when the stream's layer count is fixed (given, or taken over within its layer set).
    PerStream StreamLayersFixed{};
    Int EffectiveLengthPreset = 0;  //!< the effective length
    PerStream InletTypePreset{};    //!< the inlet distributor type
    PerStream OutletTypePreset{};   //!< the outlet distributor type
    //! -1 a main fin type preset, 1 a main fin number preset, 0 none.
    PerStream MainFinPresetSign{};
    //! -1 a pad fin type preset at the end, 1 a pad fin number preset (wins), 0 none.
    PerStream InletPadFinPresetSign{};
    PerStream OutletPadFinPresetSign{};
};

static_assert(sizeof(DesignStreamArrays) == DesignStreamArrays::Words * sizeof(Int),
              "the design stream arrays hold 344 integer words");

//! Ends of the preset tables.
inline constexpr Int kPresetInlet = 1;
inline constexpr Int kPresetOutlet = 2;

extern DesignStreamArrays designStreamArrays;

}  // namespace pf
