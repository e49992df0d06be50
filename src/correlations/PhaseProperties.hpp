#pragma once
// The liquid and vapour properties of a local stream state, as the two-phase
// coefficients read them.

#include "properties/state/LocalStreamState.hpp"
#include "support/Types.hpp"

namespace pf {

struct PhaseProperties {
    Real rhoL = 0.0;   //!< liquid density [kg/m3]
    Real cpL = 0.0;    //!< liquid specific heat [J/(kg K)]
    Real muL = 0.0;    //!< liquid viscosity [Pa s]
    Real kL = 0.0;     //!< liquid conductivity [W/(m K)]
    Real sigma = 0.0;  //!< surface tension [N/m]
    Real rhoV = 0.0;   //!< vapour density [kg/m3]
    Real cpV = 0.0;    //!< vapour specific heat [J/(kg K)]
    Real muV = 0.0;    //!< vapour viscosity [Pa s]
    Real kV = 0.0;     //!< vapour conductivity [W/(m K)]
};

inline PhaseProperties ReadPhaseProperties(const LocalStreamState& s) {
    PhaseProperties p;
    p.rhoL = s(lss::LiquidDensity);
    p.cpL = s(lss::LiquidSpecificHeat);
    p.muL = s(lss::LiquidViscosity);
    p.kL = s(lss::LiquidConductivity);
    p.sigma = s(lss::LiquidSurfaceTension);
    p.rhoV = s(lss::VapourDensity);
    p.cpV = s(lss::VapourSpecificHeat);
    p.muV = s(lss::VapourViscosity);
    p.kV = s(lss::VapourConductivity);
    return p;
}

}  // namespace pf
