#pragma once
// The distributor geometry's read view: the store's shape and a read-only
// reference to it, for code that only reads it. Code that writes it includes
// `DistributorGeometry.hpp`, which only the folders the layer table lists may
// include.
//
// The distributor geometry: per stream slot and stream end (1 inlet, 2 outlet,
// 3 redistribution, 4 intermediate) the distributor dimensions and fins.

#include "stores/Codes.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Distributor ends (locations) of a stream.
inline constexpr Int kDistributorInlet = 1;
inline constexpr Int kDistributorOutlet = 2;
inline constexpr Int kDistributorRedistributor = 3;
inline constexpr Int kDistributorIntermediate = 4;

// The `DistributorType` codes are named in stores/Codes.hpp.

struct DistributorGeometry {
    RealArray2<20, 4> DimensionA{FillWith, NotGivenReal};      //!< [m]
    RealArray2<20, 4> DimensionB{FillWith, NotGivenReal};      //!< [m]
    RealArray2<20, 3> NozzleDiameter{FillWith, NotGivenReal};  //!< ends 1 to 3 [m]
    IntArray2<20, 3> NozzleCount{};                            //!< ends 1 to 3
    IntArray2<20, 4> DistributorType{};                        //!< a `DistributorTypeCode`
    Real DistributorEffectiveWidth = NotGivenReal;             //!< [m]
    Real DistributorOrientationFactor = NotGivenReal;
    IntArray1<20> InletPadFin1{};
    IntArray1<20> InletPadFin2{};
    IntArray1<20> OutletPadFin1{};
    IntArray1<20> OutletPadFin2{};
    IntArray1<20> RedistributorFin1{};
    IntArray1<20> RedistributorFin2{};
    IntArray1<20> RedistributorFin3{};
    IntArray1<20> IntermediateFin1{};
    IntArray1<20> IntermediateFin2{};
    IntArray1<20> InletMainFin{};
    IntArray1<20> OutletMainFin{};
    RealArray1<20> RedistributorSense{FillWith, NotGivenReal};  //!< +1 or -1 per stream
    //! Per stream: +1 for flow from end A (flow-direction code 1), -1 from end
    //! B (code 2), 0 otherwise; written with each distributor end computed.
    IntArray1<20> StreamSign{};
    //! Slant length of each end [m]; a hardway end holds its fin frequency [1/m].
    RealArray2<20, 4> Diagonal{FillWith, NotGivenReal};
    //! (stream, angle): 1, 2 inlet; 4, 3 outlet; 5 to 7 redistributor; 8, 9 intermediate [degrees].
    RealArray2<20, 9> DistributorAngle{FillWith, NotGivenReal};
    //! (stream, flow position): inlet 1 to 3, outlet 6, 5, 4, redistributor 7 to 9,
    //! intermediate 10, 11 [m2].
    RealArray2<20, 11> FlowPositionArea{FillWith, NotGivenReal};
    RealArray1<20> FinOpenFraction{FillWith, NotGivenReal};       //!< per fin slot
    RealArray1<20> FinHydraulicDiameter{FillWith, NotGivenReal};  //!< per fin slot [m]
    //! Per stream the redistribution, signed: below 0.999 in magnitude the
    //! fraction of the flow drawn off, else a number of extra layers. Positive
    //! where flow leaves through the redistributor (a drawn-off fraction, or
    //! layers gained after the redistribution point), negative where it enters
    //! there (layers present before the point only).
    RealArray1<20> ExtraLayers{FillWith, NotGivenReal};
    //! (stream, end 1 inlet or 2 outlet): main fin beyond the effective length
    //! that the stream flows through without exchanging heat [m].
    RealArray2<20, 2> NonEffectiveMainFin{FillWith, NotGivenReal};
    //! End length plus side-bar width at end A (1) and end B (2) [m]; written
    //! by the design's nozzle sizing.
    RealArray1<2> EndZoneWorking{FillWith, NotGivenReal};
    //! Per stream its redistribution point and the point after it in its flow
    //! direction; both 0 for a stream not redistributed.
    IntArray2<20, 2> RedistributionStep{};
};

//! The fin slot arrays by pad (flow) position 1 to 11: inlet pads 1 and 2,
//! the main fin at the inlet end and at the outlet end, outlet pads 2 and 1,
//! redistributor pads 1 to 3 (3 the header branch), intermediate pads 1 and 2.
inline constexpr Int kPadPositions = 11;
inline constexpr IntArray1<20> DistributorGeometry::*kPadFinSlots[kPadPositions] = {
    &DistributorGeometry::InletPadFin1,      &DistributorGeometry::InletPadFin2,
    &DistributorGeometry::InletMainFin,      &DistributorGeometry::OutletMainFin,
    &DistributorGeometry::OutletPadFin2,     &DistributorGeometry::OutletPadFin1,
    &DistributorGeometry::RedistributorFin1, &DistributorGeometry::RedistributorFin2,
    &DistributorGeometry::RedistributorFin3, &DistributorGeometry::IntermediateFin1,
    &DistributorGeometry::IntermediateFin2};

//! The fin slot in pad position 1 to 11 of stream set `set` (0: no fin there).
inline Int PadFinSlot(const DistributorGeometry& g, Int set, Int position) {
    return (g.*kPadFinSlots[position - 1])(set);
}

//! The distributor geometry as code that only reads it sees it.
extern const DistributorGeometry& distributorGeometryView;

}  // namespace pf
