#pragma once
// The basic design parameters (orientation, flow directions, design
// pressures, presets) and the pressure-drop basis of a design.

#include "design/DesignArrays.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! `FlowDirectionSign` of a stream whose direction is not given yet.
inline constexpr Int kDirectionNotGiven = 10;

//! Records which parts of the geometry the input fixes (the preset words of
//! `designStreamArrays`), completes the nozzle counts and the preset header
//! diameters, settles the orientation and every stream's flow direction
//! (WARNING 61 for a direction against its side's) and sets every stream's
//! design pressure; traces them.
void SetBasicDesignParameters(PrintControl& pc, Int traceUnit, Int geometrySpecified,
                              const DesignStreamInts& hotColdFlag, const DesignStreamInts& layerSetAllocation,
                              const DesignStreamReals& inletPressure, DesignStreamReals& designPressure,
                              RunStatus& status);

//! Sets `GravityHeadFlag` of every stream: 1 when its design pressure drop
//! includes gravitation (an upflow or no-flow stream of a tilted exchanger,
//! under the gravity option); traces the basis.
void SetDesignDpBasis(Int traceUnit, const DesignStreamReals& inletQuality, const DesignStreamReals& outletQuality);

}  // namespace pf
