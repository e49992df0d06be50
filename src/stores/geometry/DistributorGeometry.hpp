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
};

extern DistributorGeometry distributorGeometry;

}  // namespace pf
