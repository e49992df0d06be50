#pragma once
// The fin type data: per fin slot the fin geometry and the logarithms of its
// performance curves, as the fin performance routines read them.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct FinTypeData {
    using PerFin = RealArray1<kFinSlotCapacity>;

    PerFin FinHeight{FillWith, NotGivenReal};     //!< [m]
    PerFin FinThickness{FillWith, NotGivenReal};  //!< [m]
    PerFin FinFrequency{FillWith, NotGivenReal};  //!< [1/m]
    PerFin FinPorosity{FillWith, NotGivenReal};
    PerFin SerrationLength{FillWith, NotGivenReal};  //!< [m]
    RealArray2<16, kFinSlotCapacity> LogReynoldsNumbers{FillWith, NotGivenReal};
    RealArray2<16, kFinSlotCapacity> LogFrictionFactors{FillWith, NotGivenReal};
    RealArray2<16, kFinSlotCapacity> LogColburnFactors{FillWith, NotGivenReal};
    PerFin PrimaryPerimeterPerWidth{FillWith, NotGivenReal};
    PerFin SecondaryPerimeterPerWidth{FillWith, NotGivenReal};
    PerFin HydraulicDiameter{FillWith, NotGivenReal};  //!< [m]
    PerFin FlowAreaPerWidth{FillWith, NotGivenReal};   //!< [m]
    IntArray1<kFinSlotCapacity> FirstPerformancePoint{};
    IntArray1<kFinSlotCapacity> LastPerformancePoint{};
    IntArray1<kFinSlotCapacity> FinType{};                             //!< a `FinTypeCode`
    Int FinSlotCount = 0;                                              //!< highest fin slot in use
    RealArray2<kStreamCapacity, 6> FinLength{FillWith, NotGivenReal};  //!< (stream, fin slot of the stream) [m]
};

extern FinTypeData finTypeData;

}  // namespace pf
