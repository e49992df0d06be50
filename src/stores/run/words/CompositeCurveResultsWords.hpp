#pragma once
// Named words of `CompositeCurveResults`(word, composite point), the
// simulation's record of each point of the hot and cold composite curves.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kCompositeHotTemperature = 1;   //!< `Composite_HotTemp` [K]
inline constexpr Int kCompositeColdTemperature = 2;  //!< `Composite_ColdTemp` [K]
inline constexpr Int kCompositeLoadFraction = 3;     //!< cumulative heat-load fraction
//! Cumulative share of the required UA from the first point (0 there, 1 at
//! the last point).
inline constexpr Int kCompositeUAFraction = 4;
//! Mean of the hot and cold temperatures at the interval's lower point [K];
//! not given at the last point.
inline constexpr Int kCompositeMeanTemperature = 5;
inline constexpr Int kCompositeHeatLoad = 6;  //!< `Composite_HeatLoad`, the cumulative load [W]

// `CompositeStartIndex`(end, stream): the sorted entries of the stream-end
// table (`CompositeStartPoints` the overlap coordinate, `CompositeStartValues`
// the required-UA fraction) of the stream's first end (its lower station) and
// its second end.
inline constexpr Int kStreamFirstEnd = 1;
inline constexpr Int kStreamSecondEnd = 2;

}  // namespace pf
