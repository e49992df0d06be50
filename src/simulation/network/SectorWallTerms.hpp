#pragma once
// The wall terms of a side's sectors and their shares at each sector's inlet
// and outlet, preset by the start stage.

#include "stores/simulation/NetworkModel.hpp"
#include "support/Types.hpp"

namespace pf {

//! The one mode of `PresetSectorWallTerms` that acts.
inline constexpr Int kPresetWallTerms = 1;

//! Mode kPresetWallTerms: the side's `WallTermTotal` := 0, and its sectors'
//! wall terms set with termA the control block's `StartWallTerm` and the other
//! two 0. Other modes do nothing.
void PresetSectorWallTerms(Int mode, const SolverControlBlock& control, SideRecord& side, SectorTable& sectors);

//! Every sector 1 to the control block's sector count of the side's stream
//! gets the three wall terms (note their order) and, by its `KTwall`, their
//! shares at its inlet and outlet; a sector of another code keeps its shares.
void SetSectorWallTerms(const SolverControlBlock& control, const SideRecord& side, Real termB, Real termC, Real termA,
                        SectorTable& sectors);

}  // namespace pf
