#pragma once
// The temperature and pressure profiles of the chosen design.

#include "design/DesignArrays.hpp"
#include "design/DesignRunHeader.hpp"
#include "stores/services/PrintControl.hpp"
#include "support/Types.hpp"

namespace pf {

//! Prints the temperatures and the pressure drops of each layer set along the
//! chosen design (every saved case on the printer with the flag 2), from end A
//! to end B, with the inlets, outlets, redistributions and series ends.
void WriteTemperaturePressureProfiles(PrintControl& pc, const DesignRunHeader& header, Int temperaturesFlag,
                                      Int streamCount, const DesignStreamInts& streamDirection,
                                      const DesignStreamInts& layerSetAllocation);

}  // namespace pf
