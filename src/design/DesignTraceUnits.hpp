#pragma once
// The units the design trace prints in: lengths in mm, pressures in bar,
// stresses in MPa, converted from SI.

#include "support/Types.hpp"

namespace pf {

inline constexpr Real kTraceMillimetresPerMetre = 1000.0;
inline constexpr Real kTracePascalsPerBar = 1.0e5;
inline constexpr Real kTracePascalsPerMegapascal = 1.0e6;

}  // namespace pf
