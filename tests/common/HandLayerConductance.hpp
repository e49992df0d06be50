#pragma once
// The thermal resistance per metre of core length of one side's layers in the
// authored design duty (tests/common/DesignDutyKeys.hpp: a plain fin with flat
// j, liquids of constant properties), worked by hand from the fin's geometry,
// for the independent sizing checks of a design run in process.
//
// h = j G cp Pr^(-2/3) (Colburn analogy), eta = tanh(m l)/(m l) with
// m = sqrt(2 h/(k t)) and l half the clear height (Kays and London, Compact
// Heat Exchangers, ch. 2), K = h (P1 + eta P2) W per layer and metre. A share
// f of double-banked layers works half of its primary perimeter through the
// fins (P1 (1 - f/2), P2 + f P1/2), at the efficiency the engine reports for
// that stream. Conduction through the parting sheets: half of each of the
// layer's two sheets, over 2 W of sheet per metre.

#include <cmath>

#include "properties/MetalConductivity.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "support/Types.hpp"
#include "tests/common/DesignDutyKeys.hpp"

namespace pf::fixtures {

//! One side of the core: a flow through its layers.
struct HandLayerSide {
    Real flow = 0.0;              //!< [kg/s] through the side's layers
    Real layers = 0.0;            //!< layers of the side, exchangers in parallel counted
    Real width = 0.0;             //!< [m] effective width
    Real meanTemperature = 0.0;   //!< [K] of the fin metal
    Real doubleBanked = 0.0;      //!< share of the layers double banked
    Real bankedEfficiency = 0.0;  //!< the engine's mean fin efficiency, taken when some layers are double banked
};

struct HandLayerConductance {
    Real resistance = 0.0;     //!< [m K/W]: 1/(N K) + wall/N, per metre of length
    Real finEfficiency = 0.0;  //!< tanh(m l)/(m l) of the side's fin
    Real massVelocity = 0.0;   //!< [kg/(m2 s)] G in the fin's free flow area
};

//! The side's resistance by hand, with fin 1 of the `FinTypeData` a run left.
inline HandLayerConductance ConductanceByHand(const HandLayerSide& side) {
    using D = DesignDuty;
    const FinTypeData& fin = finTypeData;
    const Real P1 = fin.PrimaryPerimeterPerWidth(1);
    const Real P2 = fin.SecondaryPerimeterPerWidth(1);
    const Real Pr = D::cp * D::viscosity / D::conductivity;
    HandLayerConductance c;
    c.massVelocity = side.flow / (side.layers * side.width * fin.FlowAreaPerWidth(1));
    const Real h = D::colburnJ * c.massVelocity * D::cp * std::pow(Pr, -2.0 / 3.0);
    const Real kf = GetMetalConductivity(D::aluminium, side.meanTemperature);
    const Real ml = std::sqrt(2.0 * h / (kf * D::finThickness)) * (D::finHeight - D::finThickness) / 2.0;
    c.finEfficiency = std::tanh(ml) / ml;
    const Real f = side.doubleBanked;
    const Real eta = f > 0.0 ? side.bankedEfficiency : c.finEfficiency;
    const Real K = h * (P1 * (1.0 - f / 2.0) + eta * (P2 + f * P1 / 2.0)) * side.width;
    const Real wall = D::sheetThickness / (4.0 * kf * side.width);
    c.resistance = 1.0 / (side.layers * K) + wall / side.layers;
    return c;
}

}  // namespace pf::fixtures
