#pragma once
// The sizing iteration of a design: pass after pass over candidate designs
// until one meets the duty within the size and pressure-drop limits.

#include "design/DesignArrays.hpp"
#include "design/DesignRunHeader.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! Sizes the exchanger and writes the chosen design case into the header;
//! not available in this build.
void RunDesignIteration(PrintControl& pc, Int traceUnit, const DesignStreamReals& allowedPressureDrop,
                        const DesignStreamReals& inletPressure, const DesignStreamReals& massFlow,
                        DesignRunHeader& header, RunStatus& status);

}  // namespace pf
