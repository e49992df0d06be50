#pragma once
// The interpolation error estimate of a data set's curve: inside each interval
// the temperature and quality read at three enthalpies by straight lines and
// by the stream's curved reading, their mean differences, and the
// root-mean-square over the intervals of a temperature window, weighted by the
// intervals' enthalpy widths. `EstimateInterpolationError` (declared with the
// curve layer) compares the stream-state readings; the form here takes the two
// readings as arguments.

#include <functional>

#include "properties/PropertyPackageMessages.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! A root-mean-square temperature difference above this [K] is WARNING P38.
inline constexpr Real kInterpolationErrorLimit_K = 2.0;

//! One reading of a stream's curve: the temperature [K] and quality at the
//! specific enthalpy h [J/kg].
using CurveReading = std::function<void(Real h, Real& T_K, Real& quality)>;

//! The set's `TemperatureError` and `QualityError`: slot k (2 to the point
//! count) the mean absolute difference of the two readings in the interval
//! from point k - 1 to k (a quarter of the sum of the three, so three equal
//! differences d give 0.75 d), slot 1 the root-mean-square over the intervals
//! lying within lower_K - 0.1 and upper_K + 0.1, and 0 in the other slots. A
//! window that takes no interval, or only intervals of no enthalpy width,
//! gives 0 in slot 1.
void EstimateInterpolationErrorOf(Int set, Real lower_K, Real upper_K, const CurveReading& straight,
                                  const CurveReading& curved);

//! WARNING P38 for data set `set` of `stream` when its root-mean-square
//! temperature difference exceeds kInterpolationErrorLimit_K, with half of it
//! as the estimated mean error.
void WarnInterpolationError(PropertyPrintContext& context, Int stream, Int set, RunStatus& status);

}  // namespace pf
