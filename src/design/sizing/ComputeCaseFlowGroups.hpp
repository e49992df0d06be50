#pragma once
// The flow conditions at the ends of every stream's passages in a saved design
// case: nozzle and main-fin velocities, and the Reynolds and Prandtl numbers of
// each phase present at both main-fin ends.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! One phase's properties at a temperature and pressure.
struct PhaseProperties {
    Real density_kg_m3 = 0.0;
    Real specificHeat_J_kgK = 0.0;
    Real viscosity_Pa_s = 0.0;
    Real conductivity_W_mK = 0.0;
};

//! Gives a stream's liquid (phase 1) or vapour (phase 2) properties at T [K]
//! and p [Pa].
using PhasePropertyEvaluator = void (*)(Int stream, Int phase, Real T_K, Real p_Pa, PhaseProperties& out);

//! The stream's phase properties from its property tables.
void PhasePropertiesFromTables(Int stream, Int phase, Real T_K, Real p_Pa, PhaseProperties& out);

//! Fills `NozzleVelocity`, `MainFinVelocity` and `EndFlowGroups` of design case
//! `caseNumber` (1 to 6) from the design in hand: velocities of the mass flow
//! times `flowDesignFactor`, groups of the unscaled mass flow. `hotColdFlag`
//! tells per stream which composite temperature is its own (1 hot, 0 cold).
void ComputeCaseFlowGroups(Int caseNumber, const IntArray1<kStreamCapacity>& hotColdFlag, Real flowDesignFactor);

//! The same with the phase properties from `evaluate`.
void ComputeCaseFlowGroupsWith(Int caseNumber, const IntArray1<kStreamCapacity>& hotColdFlag, Real flowDesignFactor,
                               PhasePropertyEvaluator evaluate);

}  // namespace pf
