#pragma once
// The re-division of the sectors into cells across the width (or along the
// length) of the core, at the start of the solver's stream-by-stream phase
// when the steps across the core are two or more.

#include "stores/simulation/NetworkModel.hpp"

namespace pf {

//! Splits every geometry side into cell sectors, appending the new sectors
//! and points behind the existing ones and re-pointing the paths to them; at
//! the model's sector or point capacity the model stays unchanged.
void SplitSectorsIntoCells(SolverControlBlock& control, PathTable& paths, SectorTable& sectors, PointTable& points);

}  // namespace pf
