#pragma once
// Further streams for the heat-load and composite curve tests, beside the
// stream state fixtures (which they include and build first): two mixtures
// whose two-phase stretch (0.2 K and 0.05 K wide) is narrower than one step of
// a 0.5 K grid, a liquid whose data let the temperature fall in two places, a
// stream whose quality goes from 0 to 1 without a bubble or dew point in its
// data, and a second ideal-gas vapour like the first.

#include "tests/common/StreamStateFixtures.hpp"

namespace pf::fixtures {

inline constexpr Int kGlideTwoTenths = 11;       //!< set 16: bubble 300 K, dew 300.2 K at 1 MPa
inline constexpr Int kGlideFiveHundredths = 12;  //!< set 17: bubble 300 K, dew 300.05 K at 1 MPa
inline constexpr Int kFallingTemperatures = 13;  //!< set 18: liquid at 1e5 Pa
inline constexpr Int kNoSaturationStates = 14;   //!< set 19: at 1e5 Pa
inline constexpr Int kSecondVapour = 15;         //!< set 20: the ideal-gas vapour's data

inline constexpr Real kNarrowGlidePressure = 1.0e6;  //!< [Pa]
inline constexpr Real kNarrowGlideBubble = 300.0;    //!< [K]

//! The liquid whose temperature falls while its enthalpy rises (from 0 to
//! 20000 J/kg and from 100000 to 120000 J/kg), at 1e5 Pa.
inline LevelSpec FallingTemperatureLevel() {
    LevelSpec s;
    s.pressure_Pa = 1.0e5;
    s.points = {{322.0, 0.0, 0.0}, {320.0, 2.0e4, 0.0}, {330.0, 6.0e4, 0.0}, {340.0, 1.0e5, 0.0}, {338.0, 1.2e5, 0.0}};
    s.cpFirst = s.cpLast = 4000.0;
    return s;
}

//! A stream whose quality rises from 0 to 1 along its data without a bubble
//! or dew point there, so that neither can be evaluated for it; its
//! enthalpies are below zero, as a reference state may leave them.
inline LevelSpec NoSaturationLevel() {
    LevelSpec s;
    s.pressure_Pa = 1.0e5;
    s.points = {{300.0, -5.0e5, 0.0}, {310.0, -4.6e5, 0.0}, {320.0, -1.0e5, 1.0}, {330.0, -0.9e5, 1.0}};
    s.cpFirst = 4000.0;
    s.cpLast = 1000.0;
    return s;
}

//! The stream state fixtures and the streams above.
inline void BuildHeatLoadStreamFixtures() {
    BuildStreamStateFixtures();
    constexpr Int kMovedAlongLogP = 2;
    StoreLevel(16, kGlideTwoTenths,
               GlideLevel(kNarrowGlidePressure, kNarrowGlideBubble, kNarrowGlideBubble + 0.2, 1.0e5, 6, 1, 6));
    StoreStream(kGlideTwoTenths, 16, 16, kMovedAlongLogP);
    StoreLevel(17, kGlideFiveHundredths,
               GlideLevel(kNarrowGlidePressure, kNarrowGlideBubble, kNarrowGlideBubble + 0.05, 1.0e5, 6, 1, 6));
    StoreStream(kGlideFiveHundredths, 17, 17, kMovedAlongLogP);
    StoreLevel(18, kFallingTemperatures, FallingTemperatureLevel());
    StoreStream(kFallingTemperatures, 18, 18, kMovedAlongLogP);
    StoreLevel(19, kNoSaturationStates, NoSaturationLevel());
    StoreStream(kNoSaturationStates, 19, 19, kMovedAlongLogP);
    StoreLevel(20, kSecondVapour,
               ConstantCpLevel(1.0e5, kVapourCp, kLiquidT0, kVapourH0, 1.0, {300.0, 350.0, 400.0, 450.0}));
    StoreStream(kSecondVapour, 20, 20, kMovedAlongLogP);
}

//! The specific enthalpy [J/kg] of the constant-cp liquid and of the ideal-gas
//! vapours at T [K].
inline Real LiquidEnthalpy(Real T_K) { return kLiquidCp * (T_K - kLiquidT0); }
inline Real VapourEnthalpy(Real T_K) { return kVapourH0 + kVapourCp * (T_K - kLiquidT0); }

}  // namespace pf::fixtures
