#pragma once
// The deck lines that the validated geometry gives back: the layer-type lines
// 115 and 116 and the stream geometry lines 131 to 134 of the simulation
// programs, and the thermosiphon lines 121 and 122 with the thermosiphon
// settings of the START line and of the PROC blocks.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Streams a layer type's lines 115 and 116 can list: items 2-6 and 7-12.
inline constexpr Int kLayerTypeDeckEntries = 11;

struct LayerAndStreamDeckValues {
    static constexpr Int LayerTypes = kLayerTypeCapacity;
    static constexpr Int Streams = kStreamCapacity;
    //! (item, layer type): items 1-6 of line 115 and 7-12 of line 116.
    RealArray2<12, LayerTypes> layerTypeItems{FillWith, NotGivenReal};
    //! (item, stream): lines 131 and 132; lines 133 (items 1-6) and 134 (7-12).
    RealArray2<6, Streams> line131{FillWith, NotGivenReal};
    RealArray2<6, Streams> line132{FillWith, NotGivenReal};
    RealArray2<12, Streams> line133And134{FillWith, NotGivenReal};
    //! Layers of a stream fed by an intermediate distributor (negative for an
    //! intermediate inlet, whose count line 132 item 2 already holds).
    IntArray1<Streams> drawOffLayerCounts{};
    //! The mirror-pattern code of the layer pattern (105.6).
    Int mirrorCode = 0;
};

struct ThermosiphonDeckValues {
    RealArray1<6> line121{FillWith, NotGivenReal};
    RealArray1<6> line122{FillWith, NotGivenReal};
    Int stream = 0;                      //!< the thermosiphon stream (0 none)
    Int runWordFlag = 0;                 //!< 1: the START line's run word is "TSFLO"
    Int typeCode = 0;                    //!< thermosiphon type for 102.4, 1 or 2 (0 none)
    Real columnPressure = NotGivenReal;  //!< [Pa]
};

//! Rebuilds lines 115, 116 and 131 to 134 from the validated layer types and
//! their element lists in the array model. A layer type lists at most eleven
//! stream entries: the deck lines have no room for more.
void GatherLayerAndStreamValuesForDeck(LayerAndStreamDeckValues& values);

//! Fills the thermosiphon values from the validated circuit 1 and its pipework.
void GatherOptionValuesForDeck(ThermosiphonDeckValues& values);

//! Items 4 and 5 of lines 121 and 122 (mean internal diameter and summed
//! length of the pipe items of the inlet and outlet pipework of circuit 1).
void SumThermosiphonPipeworkForDeck(RealArray1<6>& line121, RealArray1<6>& line122);

}  // namespace pf
