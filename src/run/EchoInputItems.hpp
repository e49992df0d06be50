#pragma once
// The run driver's echo of the input items of a deck: the four stand-alone
// deck checks in their order. No run mode calls it.

#include "stores/services/RunStatus.hpp"

namespace pf {

//! Runs the option, stream process, stream geometry and fin item checks of the
//! deck with the driver's page control and program name: the stream process
//! check with the stream count word -1 for a design run (0 otherwise), the fin
//! check in the report unit system. The checks' results are dropped.
void EchoInputItems(RunStatus& status);

}  // namespace pf
