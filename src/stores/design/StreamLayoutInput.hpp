#pragma once
// The stream layout input: the layout input of the crossflow program and the
// layer allocation of the design, with the fin-correlation word. The start-up
// resets the first block in three parts (the per-stream layer and cross-flow
// items, the layer allocation tables with the layer sets, the ten end values);
// the second block is not reset there.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct StreamLayoutInput {
    // First block.
    RealArray1<431> LayerCrossflowValues{FillWith, NotGivenReal};  //!< per-stream layer and cross-flow items
    IntArray1<200> LayerCrossflowCodes{};
    RealArray1<60> LayerAllocationTable{FillWith, NotGivenReal};
    IntArray1<333> LayerAllocationCodes{};
    //! The layer sets of a design of three or more streams (streams that follow
    //! one another along the same layers).
    static constexpr Int MaxLayerSets = 28;
    static constexpr Int MaxLayerSetMembers = 12;
    Int LayerSetCount = 0;
    //! Layers of each layer set.
    IntArray1<MaxLayerSets> LayerSetLayerCount{};
    //! (m, k): member m of layer set k in increasing stream number; at most 12
    //! members are kept, and the entries past the last member are 0.
    IntArray2<MaxLayerSetMembers, MaxLayerSets> LayerSetMembers{};
    RealArray1<10> EndValues{FillWith, NotGivenReal};
    //! The layout words that the stand-alone deck checks write.
    struct DeckLayout {
        static constexpr Int MaxPasses = 11;
        static constexpr Int PassesPerStream = 10;
        static constexpr Int LayerTypes = 15;
        static constexpr Int StreamsPerLayerType = 11;
        // The crossflow block of the exchanger.
        Real CrossflowOrientation = NotGivenReal;
        RealArray1<MaxPasses> PassLength{FillWith, NotGivenReal};  //!< [m]
        Int CrossflowPassCount = 0;
        Real PassGap = NotGivenReal;  //!< between two passes along the exchanger [m]
        //! (pass, stream): not 0 when the stream flows in the pass.
        IntArray2<MaxPasses, kStreamCapacity> PassStreamPresence{};
        // The thermosiphon pipes: inlet, outlet.
        RealArray1<2> PipeHeightAboveDatum{FillWith, NotGivenReal};  //!< [m]
        RealArray1<2> PipeDiameter{FillWith, NotGivenReal};          //!< [m]
        RealArray1<2> PipeLength{FillWith, NotGivenReal};            //!< [m], circuit option 2
        RealArray1<2> PipeLossCoefficient{FillWith, NotGivenReal};   //!< the K values
        RealArray1<2> OptionOneLength{FillWith, NotGivenReal};       //!< [m], circuit option 1
        // Per stream.
        RealArray1<kStreamCapacity> TotalFinLength{FillWith, NotGivenReal};            //!< [m]
        RealArray1<kStreamCapacity> DistanceToRedistribution{FillWith, NotGivenReal};  //!< [m]
        IntArray1<kStreamCapacity> CrossflowDirection{};
        IntArray1<kStreamCapacity> InletPass{};
        IntArray1<kStreamCapacity> OutletPass{};
        IntArray1<kStreamCapacity> FirstPassOfSecondFin{};
        RealArray2<kStreamCapacity, PassesPerStream> VelocityHeadLoss{FillWith, NotGivenReal};
        IntArray2<kStreamCapacity, PassesPerStream> InterPassMixing{};
        //! (layer type A..O, slot): the streams of each layer type; 21 an empty layer.
        IntArray2<LayerTypes, StreamsPerLayerType> LayerTypeStreams{};
        Int HighestLayerType = 0;
    };
    DeckLayout deckLayout;
    // Second block.
    Int FinCorrelationWord = 0;  //!< fin correlations and fin-bank flag, set by the fin checks
};

extern StreamLayoutInput streamLayoutInput;

}  // namespace pf
