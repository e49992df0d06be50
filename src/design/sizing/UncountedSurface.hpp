#pragma once
// The main fin a core sizing pass counts no heat in but a rating of its core
// does. The pass adds lengths to the core that transfer no heat (the room a
// distributor needs beyond its gap, a redistributor) and counts none in the
// main fin beyond the effective length at the core's ends; but in the core
// handed back the main fins of the streams running beside those lengths are
// there, and wherever a hot and a cold stream's main fins lie side by side a
// rating passes heat between them. Each stream's surface there, against the
// surface the pass counts for it, tells how far its rating may move from the
// design: a pass whose uncounted surface is more than a small share of some
// stream's is not borne out by its core, and the design claims no targets
// for it (warning 374).

#include "design/DesignArrays.hpp"
#include "stores/Capacities.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! A stream's uncounted surface may be up to this share of its counted one.
inline constexpr Real kMostUncountedShare = 0.05;

//! The uncounted main fin of each stream of the pass just sized, from the
//! intervals' conductances, the lengths the pass added (the redistributors'
//! at each composite point, [m]), the non-effective main fins and the
//! composite curves: written to `UncountedLength` and `UncountedShare` of the
//! pass's work.
void FindUncountedSurface(const DesignStreamInts& hotColdFlag,
                          const RealArray1<kCompositePointCapacity>& redistributorLength);

//! The stream of the pass just sized with the largest share of uncounted
//! surface above `kMostUncountedShare`; 0 when its core bears the pass out.
Int StreamNotBorneOut();

//! Whether a stream of saved design case `caseNumber` has more uncounted
//! surface than `kMostUncountedShare`.
bool CaseNotBorneOut(Int caseNumber);

//! Warning 374 for each stream of saved design case `chosen` with more
//! uncounted surface than `kMostUncountedShare`.
void WarnSurfaceNotCounted(Int chosen, RunStatus& status);

}  // namespace pf
