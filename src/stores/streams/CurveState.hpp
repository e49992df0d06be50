#pragma once
// A stream's state as the heat-load curves hold it: the form of a stream end
// state and of every point of a heat-load curve.

#include "support/Types.hpp"

namespace pf {

struct CurveState {
    Real Pressure = NotGivenReal;     //!< [Pa]
    Real Temperature = NotGivenReal;  //!< [K]
    Real Enthalpy = NotGivenReal;     //!< specific enthalpy [J/kg]
    Real Quality = NotGivenReal;      //!< vapour mass fraction: 0 liquid, 1 vapour

    friend constexpr bool operator==(const CurveState&, const CurveState&) = default;
};

}  // namespace pf
