#pragma once
// The physical check of a rating's pressure-drop breakdown: a part of a
// stream's drop that is a rise or larger than the stream's whole inlet
// pressure is no loss its flow can take. Such a part comes of a stream held
// at the solver's pressure floor, where a loss evaluated at the pressure it
// leaves feeds on itself (a low-pressure gas through a narrow distributor);
// the converged answer is then no solution for that stream, and the run says
// so with warning 457.

#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! A friction part above this many pascals ...
inline constexpr Real kLeastFrictionRise_Pa = 1.0;
//! ... and above this share of the stream's whole friction is a rise.
inline constexpr Real kFrictionRiseShare = 1.0e-3;

//! Whether a friction part `part` [Pa] (negative a drop) of a stream whose
//! inlet pressure is `inletPressure` and whose whole friction is
//! `totalFriction` [Pa] is no loss a flow can take: a rise, or a drop larger
//! than the inlet pressure. A part not given is none.
bool FrictionPartUnphysical(Real part, Real inletPressure, Real totalFriction);

//! Warning 457, once a stream, for the first part of its breakdown in
//! `RRpressure` (its own friction parts, then those of the distributor sets
//! of its redistributors) that `FrictionPartUnphysical` finds, with the
//! part's item and set (0 for the stream's own parts), its value and the
//! stream's inlet pressure.
void WarnUnphysicalDropParts(RunStatus& status);

}  // namespace pf
