#pragma once
// Streams for the tests of the network model's side and flow-state services:
// the stream state fixtures with their phase property tables, and water at
// 1 atm given the densities of its saturated phases.

#include "stores/ResetStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/run/ArrayModel.hpp"
#include "tests/common/StreamStateFixtures.hpp"

namespace pf::fixtures {

// IAPWS-IF97 at 101325 Pa (python3-iapws, IAPWS97(P=0.101325, x=0 and 1)).
inline constexpr Real kWaterSaturation_K = 373.1243;       //!< [K]
inline constexpr Real kWaterLiquidDensity = 958.3727;      //!< saturated liquid [kg/m3]
inline constexpr Real kWaterVapourDensity = 0.597623;      //!< saturated vapour [kg/m3]
inline constexpr Real kWaterLiquidEnthalpy = 418990.718;   //!< saturated liquid [J/kg]
inline constexpr Real kWaterVapourEnthalpy = 2675531.466;  //!< saturated vapour [J/kg]

//! The phase property fixtures, water at 1 atm (stream kWaterOneLevel, set 1)
//! with liquid and vapour tables that give its saturated densities.
inline void BuildNetworkStreamFixtures() {
    BuildPhasePropertyFixtures();
    StorePhaseTable(1, PhaseTable::Liquid,
                    {{280.0, kWaterLiquidDensity, 4216.6, 2.8e-4, 0.68, 0.059},
                     {400.0, kWaterLiquidDensity, 4216.6, 2.8e-4, 0.68, 0.059}});
    // The vapour's density is read as 1 / (rho T) linear in T: rows of equal
    // rho T give the saturated value at the saturation temperature.
    const auto vapourRow = [](Real T) {
        return TableRow{T, kWaterVapourDensity * kWaterSaturation_K / T, 2077.4, 1.2e-5, 0.025};
    };
    StorePhaseTable(1, PhaseTable::Vapour, {vapourRow(350.0), vapourRow(520.0)});
    StorePhaseRanges(kWaterOneLevel);
}

//! Undoes the fixtures and the array model.
inline void ClearNetworkStreamFixtures() {
    ClearArrayModel();
    ResetStore(propertyWorkArrays());
}

}  // namespace pf::fixtures
