#pragma once
// Stream set-up of the design program.

#include "stores/services/RunStatus.hpp"

namespace pf {

//! Prepares the run's streams for the design program: their process conditions, linked
//! pairs, draw-off streams, end conditions and loads.
void SetUpStreams(RunStatus& status);

}  // namespace pf
