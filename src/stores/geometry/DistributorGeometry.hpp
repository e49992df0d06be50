#pragma once
// The distributor geometry: per stream slot and stream end (1 inlet, 2 outlet,
// 3 redistribution, 4 intermediate) the distributor dimensions and fins.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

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
    RealArray1<20> RedistributorSense{FillWith, NotGivenReal}; //!< +1 or -1 per stream
    IntArray1<20> StreamSign{};                                //!< +1 hot, -1 cold, 0 other
    //! Slant length of each end [m]; a hardway end holds its fin frequency [1/m].
    RealArray2<20, 4> Diagonal{FillWith, NotGivenReal};
    //! (stream, angle): 1, 2 inlet; 4, 3 outlet; 5 to 7 redistributor; 8, 9 intermediate [degrees].
    RealArray2<20, 9> DistributorAngle{FillWith, NotGivenReal};
    //! (stream, flow position): inlet 1 to 3, outlet 6, 5, 4, redistributor 7 to 9,
    //! intermediate 10, 11 [m2].
    RealArray2<20, 11> FlowPositionArea{FillWith, NotGivenReal};
    RealArray1<20> FinOpenFraction{FillWith, NotGivenReal};       //!< per fin slot
    RealArray1<20> FinHydraulicDiameter{FillWith, NotGivenReal};  //!< per fin slot [m]
    //! Per stream the extra layers at the redistribution, or the fraction drawn off.
    RealArray1<20> ExtraLayers{FillWith, NotGivenReal};
};

extern DistributorGeometry distributorGeometry;

}  // namespace pf
