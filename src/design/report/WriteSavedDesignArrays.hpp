#pragma once
// The step arrays of the saved design cases, printed on request.

#include "design/DesignArrays.hpp"
#include "stores/services/PrintControl.hpp"
#include "support/Types.hpp"

namespace pf {

//! Prints the saved step arrays (selection 0 or -1); not available in this build.
void WriteSavedDesignArrays(PrintControl& pc, Int selection, Int streamCount, const DesignStreamInts& hotColdFlag);

}  // namespace pf
