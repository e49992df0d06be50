#pragma once
// Named words of `FinPerformanceCurves`(word, point, fin slot), the 16 points
// of a fin's performance curves in the array model.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kFinCurveReynolds = 1;  //!< Reynolds number of the point
inline constexpr Int kFinCurveFriction = 2;  //!< Fanning friction factor f
inline constexpr Int kFinCurveColburn = 3;   //!< Colburn factor j
inline constexpr Int kFinCurvePoints = 16;   //!< points per fin slot

}  // namespace pf
