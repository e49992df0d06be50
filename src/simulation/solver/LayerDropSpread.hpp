#pragma once
// The spread of the frictional pressure drops of the layers (or cells) a
// stream flows through side by side, after the solve: where they differ
// widely the one outlet pressure the stream reports hides it, and the run
// says so.

#include "stores/services/RunStatus.hpp"
#include "stores/simulation/NetworkModel.hpp"
#include "support/Types.hpp"

namespace pf {

//! Layers whose smallest drop falls short of the largest by more than this
//! share of it differ widely (message 456). Sound cores stay far below it:
//! the layers of the tests' layer-by-layer stacks and of the shipped
//! multi-layer example within 2.7 %, the cells of a crossflow pass within
//! 1e-4; the warm stream of tests/cli/decks/redistributor-rating.dat, which
//! its redistributor divides by area, spreads 30 %.
inline constexpr Real kWideLayerDropSpread = 0.2;

//! The frictional drops of a set of sectors a stream flows through side by
//! side to one place (a junction, or the end of its path): their count, the
//! smallest and the largest [Pa].
struct LayerDropRange {
    Int count = 0;
    Real least = 0.0;
    Real largest = 0.0;
    void Take(Real drop);
    //! The share by which the smallest drop falls short of the largest; 0
    //! without a drop (and for one sector, whose drops are the same).
    Real Spread() const;
};

//! The widest drop range among the groups of sectors of `path` that end at
//! the same place: the sectors that end at one junction, and the chain ends
//! of the path. A sector's drop is the friction and lumped losses from the
//! path inlet to its outlet (`CumFrictionLoss`, counted as a loss).
LayerDropRange WidestLayerDropRange(const PathRecord& path, const SectorTable& sectors);

//! Warns (message 456, with the stream and the smallest and largest drop)
//! of every stream whose layers' drops differ by more than
//! kWideLayerDropSpread of the largest, in the widest group of its path.
void WarnOfWideLayerDrops(const SolverControlBlock& control, const PathTable& paths, const SectorTable& sectors,
                          RunStatus& status);

}  // namespace pf
