#pragma once
// Components of the phase-equilibrium tests: critical constants and acentric
// factors of published fluids, put into run component slots of the property
// work arrays, and Antoine vapour-pressure equations for Raoult's law.

#include <cmath>

#include "stores/PhaseCodes.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf::fixtures {

struct CriticalConstants {
    Real Tc_K, Pc_Pa, omega;
};

// Span, Lemmon, Jacobsen, Wagner and Yokozeki, J. Phys. Chem. Ref. Data 29
// (2000) 1361.
inline constexpr CriticalConstants kNitrogen{126.192, 3.3958e6, 0.0372};
// Setzmann and Wagner, J. Phys. Chem. Ref. Data 20 (1991) 1061.
inline constexpr CriticalConstants kMethane{190.564, 4.5992e6, 0.01142};
// Poling, Prausnitz and O'Connell, The Properties of Gases and Liquids, 5th
// ed., appendix A.
inline constexpr CriticalConstants kEthane{305.32, 4.872e6, 0.099};
inline constexpr CriticalConstants kPropane{369.83, 4.248e6, 0.152};
inline constexpr CriticalConstants kButane{425.12, 3.796e6, 0.200};
inline constexpr CriticalConstants kBenzene{562.05, 4.895e6, 0.210};
inline constexpr CriticalConstants kToluene{591.75, 4.108e6, 0.264};

//! An Antoine equation ln p[Pa] = A - B/(T + C) valid from lowerT_K.
struct AntoineEquation {
    Real A, B, C, lowerT_K;
};
// NIST Chemistry WebBook Antoine constants (log10 of bar: benzene 4.01814,
// 1203.835, -53.226 from 287.7 K; toluene 4.07827, 1343.943, -53.773 from
// 308.52 K) turned into ln of Pa: A' = A ln 10 + ln 1e5, B' = B ln 10.
inline constexpr AntoineEquation kBenzeneAntoine{20.76503, 2771.933, -53.226, 287.7};
inline constexpr AntoineEquation kTolueneAntoine{20.90349, 3094.543, -53.773, 308.52};

//! Component set `set` with the constants, condensing (two-phase) unless
//! `phase` says otherwise.
inline void GiveComponent(Int set, const CriticalConstants& k, Int phase = kComponentTwoPhase) {
    PropertyWorkArrays& w = propertyWorkArrays();
    w.ComponentPhaseIndicator(set) = phase;
    w.ComponentCriticalTemperature(set) = k.Tc_K;
    w.ComponentCriticalPressure(set) = k.Pc_Pa;
    w.ComponentAcentricFactor(set) = k.omega;
}

//! Component set `set` with an Antoine equation from its lower temperature to
//! the critical point.
inline void GiveAntoine(Int set, const AntoineEquation& e) {
    constexpr Real kAntoineMarker = 1.0e16;  // a D at or above 1e15 selects the Antoine form
    PropertyWorkArrays& w = propertyWorkArrays();
    w.VapourPressureLowerTemperature(set) = e.lowerT_K;
    w.VapourPressureLowerLogPressure(set) = e.A - e.B / (e.lowerT_K + e.C);
    w.VapourPressureCoefficients(set, 1) = e.A;
    w.VapourPressureCoefficients(set, 2) = e.B;
    w.VapourPressureCoefficients(set, 3) = e.C;
    w.VapourPressureCoefficients(set, 4) = kAntoineMarker;
}

//! A Wagner equation with its range: critical point, lower end and ln p there.
struct WagnerEquation {
    Real Tc_K, Pc_Pa, lowerT_K, lowerLog, A, B, C, D;
};
// Water: Reid, Prausnitz and Poling, The Properties of Gases and Liquids, 4th
// ed., appendix A; the range starts at the triple point, 273.16 K.
inline constexpr WagnerEquation kWaterWagner{647.3,    22.12e6, 273.16,   6.416656841996472,
                                             -7.76451, 1.45838, -2.77580, -1.23303};

//! Component set `set`, two-phase, with a Wagner equation and its critical point.
inline void GiveWagner(Int set, const WagnerEquation& e) {
    PropertyWorkArrays& w = propertyWorkArrays();
    w.ComponentPhaseIndicator(set) = kComponentTwoPhase;
    w.ComponentCriticalTemperature(set) = e.Tc_K;
    w.ComponentCriticalPressure(set) = e.Pc_Pa;
    w.VapourPressureLowerTemperature(set) = e.lowerT_K;
    w.VapourPressureLowerLogPressure(set) = e.lowerLog;
    w.VapourPressureCoefficients(set, 1) = e.A;
    w.VapourPressureCoefficients(set, 2) = e.B;
    w.VapourPressureCoefficients(set, 3) = e.C;
    w.VapourPressureCoefficients(set, 4) = e.D;
}

//! The components of the bubble, dew and curve tests, with NIST Antoine
//! equations: slots 1 and 2 benzene and toluene; 3 nitrogen, non-condensing,
//! and 4 benzene.
inline void GiveSaturationTestComponents() {
    GiveComponent(1, kBenzene);
    GiveComponent(2, kToluene);
    GiveAntoine(1, kBenzeneAntoine);
    GiveAntoine(2, kTolueneAntoine);
    GiveComponent(3, kNitrogen, kComponentNonCondensing);
    GiveComponent(4, kBenzene);
    GiveAntoine(4, kBenzeneAntoine);
}

}  // namespace pf::fixtures
