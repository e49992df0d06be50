#pragma once
// How far a stream's T-h-x curve reaches: its given points and the span of
// their temperatures, against the temperatures at which the stream enters and
// leaves the exchanger. Beyond its ends a curve is extrapolated from its end
// points, and a curve of one point has no slope of its own.

#include <span>

#include "support/Types.hpp"

namespace pf {

//! The end temperatures of a stream that its curve is to cover [K]; either
//! may be not given.
struct StreamEndTemperatures {
    Real inlet_K = NotGivenReal;
    Real outlet_K = NotGivenReal;
};

//! A curve's reach.
struct CurveCoverage {
    Int points = 0;                   //!< temperatures given
    Real lowest_K = NotGivenReal;     //!< the lowest of them
    Real highest_K = NotGivenReal;    //!< the highest of them
    Real uncovered_K = NotGivenReal;  //!< an end temperature beyond the curve; not given when none is
};

//! A stream end within this much of a curve end still counts as covered [K].
inline constexpr Real kCurveCoverageTolerance_K = 0.01;

//! The reach of the curve whose point temperatures are `temperatures_K` (a
//! point not given is no point), against the stream's end temperatures.
CurveCoverage FindCurveCoverage(std::span<const Real> temperatures_K, const StreamEndTemperatures& ends);

//! True when the curve gives the stream less than it needs: a single point, or
//! an end temperature of the stream beyond its span.
bool CurveFallsShort(const CurveCoverage& coverage);

}  // namespace pf
