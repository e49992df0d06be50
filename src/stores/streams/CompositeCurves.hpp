#pragma once
// The hot and cold composite heat-load curves of a run (at most 201 points on
// one axis of cumulative heat-load fraction), their interval quantities and
// each stream's range and state on them. Filled by
// BuildHeatBalanceAndCompositeCurves; reset with the calculation stores at
// every start-up (reals NotGivenReal, integers 0).

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct CompositeCurves {
    static constexpr Int MaxPoints = kCompositePointCapacity;
    static constexpr Int MaxIntervals = MaxPoints - 1;
    static constexpr Int MaxStreams = kStreamCapacity;

    //! The larger of the hot and the cold total heat load [W].
    Real TotalLoad = NotGivenReal;
    //! Cumulative heat-load fraction at each point: 0 at point 1, 1 at the last.
    RealArray1<MaxPoints> LoadFraction{FillWith, NotGivenReal};
    //! Heat load of the interval from point k to point k + 1 [W].
    RealArray1<MaxIntervals> IntervalLoad{FillWith, NotGivenReal};
    //! Each stream's specific enthalpy at each point [J/kg] (point k of stream s).
    RealArray2<MaxPoints, MaxStreams> StreamEnthalpy{FillWith, NotGivenReal};
    RealArray1<MaxPoints> ColdCompositeTemperature{FillWith, NotGivenReal};  //!< [K]
    RealArray1<MaxPoints> HotCompositeTemperature{FillWith, NotGivenReal};   //!< [K]
    //! Log-mean temperature difference of each interval [K].
    RealArray1<MaxIntervals> IntervalLmtd{FillWith, NotGivenReal};
    //! Each stream's quality at each point; -1 where the build never set it.
    RealArray2<MaxPoints, MaxStreams> StreamQuality{FillWith, NotGivenReal};
    //! (hot + cold) / 2 at the lower point of each interval [K].
    RealArray1<MaxIntervals> IntervalMeanTemperature{FillWith, NotGivenReal};
    //! The first and last point inside each stream's range; 0 for a stream absent
    //! from the curves.
    IntArray1<MaxStreams> StreamFirstPoint{};
    IntArray1<MaxStreams> StreamLastPoint{};
    //! 1 once the hot composite is found less than 0.001 K above the cold one.
    Int TemperatureCrossFlag = 0;
    //! Streams present in each interval, and those of them two-phase at both ends.
    IntArray1<MaxIntervals> IntervalStreamCount{};
    IntArray1<MaxIntervals> IntervalTwoPhaseCount{};
    Int CompositePointCount = 0;
    // Written by the design's sizing pass.
    //! Effective length from point 1 to each point [m]; 0 at point 1.
    RealArray1<MaxPoints> LengthProfile{FillWith, NotGivenReal};
    //! Wall temperature at each point [K]; the build sets the mean of the hot
    //! and cold composite temperatures, each sizing pass its own.
    RealArray1<MaxPoints> WallTemperatureProfile{FillWith, NotGivenReal};
    //! (point, stream): the stream's pressure drop from its inlet at each point
    //! it spans [Pa], positive.
    RealArray2<MaxPoints, MaxStreams> StreamPressureProfile{FillWith, NotGivenReal};
    //! Per stream the drop from its inlet to beyond its outlet end, the outlet's
    //! non-effective fin length included [Pa], positive.
    RealArray1<MaxStreams> StreamOutletPressureDrop{FillWith, NotGivenReal};
};

extern CompositeCurves compositeCurves;

}  // namespace pf
