#pragma once
// Completing the constants of the run's component sets before their use.

#include "properties/PropertyPackageMessages.hpp"
#include "stores/Capacities.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Completes the constants of every component set in use (the loader's
//! count, at most 20): sorts its tables by temperature, fills what its phase
//! needs (a gas's critical point, a liquid's enthalpies, a two-phase
//! component's critical constants, acentric factor and vapour enthalpies),
//! makes its saturation line plausible (WARNING P56; ERROR P12 when the
//! pressures do not rise, leaving the component there) and revises latent
//! heats that disagree with the liquid's specific heat (WARNING P13). Sets
//! reportFlags(c) to 1 for a component whose full data are to be reported.
void CompleteComponentConstants(PropertyPrintContext& context, IntArray1<kComponentSetCapacity>& reportFlags,
                                RunStatus& status);

}  // namespace pf
