#pragma once
// The fin type data: per fin slot the fin geometry and the logarithms of its
// performance curves, as the fin performance routines read them.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct FinTypeData {
    using PerFin = RealArray1<20>;

    PerFin FinHeight{FillWith, NotGivenReal};         //!< [m]
    PerFin FinThickness{FillWith, NotGivenReal};      //!< [m]
    PerFin FinFrequency{FillWith, NotGivenReal};      //!< [1/m]
    PerFin FinPorosity{FillWith, NotGivenReal};
    PerFin SerrationLength{FillWith, NotGivenReal};   //!< [m]
    RealArray2<16, 20> LogReynoldsNumbers{FillWith, NotGivenReal};
    RealArray2<16, 20> LogFrictionFactors{FillWith, NotGivenReal};
    RealArray2<16, 20> LogColburnFactors{FillWith, NotGivenReal};
    PerFin PrimaryPerimeterPerWidth{FillWith, NotGivenReal};
    PerFin SecondaryPerimeterPerWidth{FillWith, NotGivenReal};
    PerFin HydraulicDiameter{FillWith, NotGivenReal}; //!< [m]
    PerFin FlowAreaPerWidth{FillWith, NotGivenReal};  //!< [m]
    IntArray1<20> FirstPerformancePoint{};
    IntArray1<20> LastPerformancePoint{};
    IntArray1<20> FinType{};                          //!< a `FinTypeCode`
    Int FinSlotCount = 0;                             //!< highest fin slot in use
    RealArray2<20, 6> FinLength{FillWith, NotGivenReal};  //!< (stream, fin slot of the stream) [m]
};

extern FinTypeData finTypeData;

}  // namespace pf
