#pragma once
// The stream axial results: for every stream, the state at the outlet of
// each sector of its path (`StreamAxialResults`), in rows numbered without
// gaps from row 1.

#include "stores/simulation/NetworkModel.hpp"
#include "support/Types.hpp"

namespace pf {

//! Lists the sectors of every path, at most 2001 rows per path; each stream's
//! rows are then moved up to close the gaps. A path without pressure change
//! and a sector without flow area leave their fractional pressure change and
//! mass fluxes unset.
void BuildStreamAxialResults(const SolverControlBlock& controlBlock, const PathTable& paths,
                             const SectorTable& sectors);

//! Reverses rows `first` to `last` of stream `stream`'s `StreamAxialResults`.
void ReverseResultRows(Int first, Int last, Int stream);

}  // namespace pf
