#pragma once
// The warning on a condensing front that a hold leaves among the profile
// points: held at their maximum loads, the sides' duty no longer fixes
// where a stream that condenses whole turns liquid, and under gravity its
// outlet pressure follows the front's place (the head of its condensate).

#include "stores/services/RunStatus.hpp"
#include "stores/simulation/NetworkModel.hpp"
#include "support/Types.hpp"

namespace pf {

//! Whether the side condenses whole, under gravity, with its condensing
//! front among its profile points: it enters with vapour and leaves liquid,
//! its pressure changes by a gravity head, and a point of its sectors
//! further from its inlet than its first point still holds vapour (a front
//! that stands within the side's first step, between its first two points,
//! does not move with the grid). `sectorCount` is the model's sector count.
bool CondensingFrontAmongThePoints(const SideRecord& side, const PathTable& paths, const SectorTable& sectors,
                                   const PointTable& points, Int sectorCount);

//! Records warning 458 with each such side's stream and outlet pressure,
//! where the solve ended converged with its sides held at their maximum
//! loads (`SidesHeldAtMaximumLoads`).
void NoteHeldCondensingFronts(const SolverControlBlock& control, const SideTable& sides, const PathTable& paths,
                              const SectorTable& sectors, const PointTable& points, RunStatus& status);

}  // namespace pf
