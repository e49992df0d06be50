#pragma once
// The temperature and pressure profiles of the chosen design.

#include "design/DesignArrays.hpp"
#include "design/DesignRunHeader.hpp"
#include "stores/services/PrintControl.hpp"
#include "support/Types.hpp"

namespace pf {

//! Prints the profiles of the chosen design; not available in this build.
void WriteTemperaturePressureProfiles(PrintControl& pc, const DesignRunHeader& header, Int temperaturesFlag,
                                      Int streamCount, const DesignStreamInts& streamDirection,
                                      const DesignStreamInts& layerSetAllocation);

}  // namespace pf
