#pragma once
// The heat-load curve of every stream: its states between its two ends, from
// the end of lower specific enthalpy to the end of higher, with the bubble and
// dew points inserted. Reset (ResetHeatLoadCurves) at the start of every
// composite-curve build, which then builds one curve per present stream.

#include "stores/Capacities.hpp"
#include "stores/streams/CurveState.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! `EndPhaseCode` of a curve; its sign is flipped when the stream's bubble point
//! cannot be evaluated.
inline constexpr Int kEndsLiquid = 0;  //!< both end qualities below 1e-7
inline constexpr Int kEndsVapour = 1;  //!< both end qualities above 1 - 1e-7
inline constexpr Int kEndsPhaseChange = 2;

struct HeatLoadCurve {
    static constexpr Int MaxPoints = 205;               //!< 200 even points and the inserted ones
    static constexpr Int MaxStreams = kStreamCapacity;  //!< the stream number is the slot

    IntArray1<MaxStreams> EndPhaseCode{};
    IntArray1<MaxStreams> CurvePointCount{};
    //! Point k of stream s, point 1 the end of lower enthalpy.
    RealArray2<MaxPoints, MaxStreams> CurvePressure{FillWith, NotGivenReal};     //!< [Pa]
    RealArray2<MaxPoints, MaxStreams> CurveTemperature{FillWith, NotGivenReal};  //!< [K]
    RealArray2<MaxPoints, MaxStreams> CurveEnthalpy{FillWith, NotGivenReal};     //!< [J/kg]
    RealArray2<MaxPoints, MaxStreams> CurveQuality{FillWith, NotGivenReal};
    Array1<CurveState, MaxStreams> BubbleState{};
    IntArray1<MaxStreams> BubblePointIndex{};  //!< the bubble point on the curve, 0 none
    IntArray1<MaxStreams> DewPointIndex{};     //!< the dew point on the curve, 0 none
    Array1<CurveState, MaxStreams> DewState{};
};

extern HeatLoadCurve heatLoadCurve;

}  // namespace pf
