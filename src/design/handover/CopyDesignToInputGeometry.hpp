#pragma once
// The hand-over of the chosen design into the calculation geometry.

#include "design/DesignArrays.hpp"
#include "design/DesignRunHeader.hpp"
#include "design/handover/EndRegions.hpp"
#include "support/Types.hpp"

namespace pf {

//! The temperature [K] and vapour mass fraction of stream `stream` at
//! pressure [Pa] and specific enthalpy [J/kg].
using StateAtEnthalpy = void (*)(Int stream, Real pressure, Real enthalpy, Real& temperature, Real& quality);

//! The engine's: `ComputeStreamState` with the enthalpy given, refined.
void EvaluateStateAtEnthalpy(Int stream, Real pressure, Real enthalpy, Real& temperature, Real& quality);

//! The evaluations the hand-over makes; the engine's by default.
struct HandOverEvaluators {
    EndRegionConductance conductance = &EvaluateEndRegionConductance;
    StateAtEnthalpy state = &EvaluateStateAtEnthalpy;
};

//! Makes the chosen design the calculation geometry: copies the chosen
//! `DesignCase` into the distributor geometry, the exchanger block, the fin
//! lengths and the redistribution triple; fills the design geometry records,
//! the stream path results (stations and profiles) and the end-region results.
void CopyDesignToInputGeometry(const DesignRunHeader& header, const DesignStreamInts& hotColdFlag);
void CopyDesignToInputGeometryWith(const HandOverEvaluators& evaluators, const DesignRunHeader& header,
                                   const DesignStreamInts& hotColdFlag);

}  // namespace pf
