#pragma once
// The marks a design leaves on the results it hands back: a host reads a
// value and its status, never the run's warnings, so a result the design
// itself found unfit carries the status of a value in error.

#include "bridge/HostBridge.hpp"

namespace pf {

//! The size results of a design handed back over its size limits
//! (`Exch_CoreLength`, `Exch_CoreWidth`, `Exch_StackHeight`, each where its
//! limit is exceeded) get the host status of a value in error. Nothing is
//! marked after any other run.
void MarkDesignSizeResults(pfbridge::ScalarMap* scalars);

}  // namespace pf
