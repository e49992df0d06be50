#include "properties/MetalConductivity.hpp"

#include <algorithm>

namespace pf {

namespace {

constexpr Int kTablePoints = 8;
constexpr Int kMetals = 3;

//! Conductivity of an unknown metal [W/(m K)].
constexpr Real kUnknownMetalConductivity = 10.0;

//! Table temperatures [K].
constexpr Real kTableTemperatures_K[kTablePoints] = {4, 20, 50, 100, 200, 300, 500, 1000};

//! Conductivity [W/(m K)] per metal code (row) at the table temperatures. The
//! titanium row falls from 200 K to 500 K and rises again to 1000 K, as the
//! metal does.
constexpr Real kConductivities[kMetals][kTablePoints] = {
    {11, 55, 120, 148, 160, 165, 170, 170},  // aluminium
    {0.25, 1.9, 5.7, 9.4, 13, 15, 18, 24},   // stainless steel
    {0.5, 4, 11, 19, 26, 22, 20, 22},        // titanium
};

}  // namespace

Real GetMetalConductivity(Int metalCode, Real temperature_K) {
    if (metalCode < kMetalAluminium || metalCode > kMetalTitanium) return kUnknownMetalConductivity;
    const Real* k = kConductivities[metalCode - 1];
    const Real* t = kTableTemperatures_K;

    // The last table point strictly below the temperature (the first point
    // when none is).
    Int i = 0;
    for (Int j = 0; j < kTablePoints; ++j)
        if (temperature_K > t[j]) i = j;
    if (i == kTablePoints - 1) return k[kTablePoints - 1];  // above 1000 K: no extrapolation

    const Real f = (temperature_K - t[i]) / (t[i + 1] - t[i]);
    Real conductivity = k[i] + f * (k[i + 1] - k[i]);
    // Below 4 K the 4-20 K line runs on downwards: keep it within bounds.
    if (temperature_K < t[0]) {
        conductivity = std::max(conductivity, 0.5 * k[0]);
        conductivity = std::min(conductivity, 2.0 * k[kTablePoints - 1]);
    }
    return conductivity;
}

}  // namespace pf
