#pragma once
// The physical constants of the engine, each defined once here. Where one
// calculation keeps a value of its own (a gas constant fitted into its
// correlations, π to the figures its published results were computed with),
// that value is named here too, with where it applies and why; everything else
// uses the one value.

#include "support/Types.hpp"

namespace pf {

//! Molar gas constant [J/(kmol K)]: the equation of state, the ideal-gas
//! volumes and densities, the vapour check, the critical-point estimates and
//! the molecular weight of a stream from its vapour density.
inline constexpr Real kGasConstant = 8314.3;
//! The gas constant of the pure-component property correlations (their
//! density of a gas, M p / (R T)) [J/(kmol K)]: the value those correlations
//! were set up with, kept so that their results stay as published.
inline constexpr Real kGasConstantPureComponents = 8314.2;
//! The gas constant with which the legacy data-set check turns compressibility
//! factors into vapour densities [J/(kmol K)], as that check has always done;
//! stored data sets were checked with it.
inline constexpr Real kGasConstantLegacyCheck = 8314.8;
//! The gas constant with which the deck's unit conversion turns
//! compressibility factors into vapour densities [J/(kmol K)], as the deck
//! conversion has always done; a deck written and read back keeps its values.
inline constexpr Real kGasConstantDeckConversion = 8314.51;

//! The ice point: 0 degC [K].
inline constexpr Real kZeroCelsius_K = 273.15;
//! Reference temperature of the ideal-gas enthalpies of the components [K].
inline constexpr Real kStandardReferenceTemperature_K = 298.15;
//! Standard atmosphere [Pa].
inline constexpr Real kStandardAtmosphere_Pa = 101325.0;
//! Standard acceleration of gravity [m/s2], which defines the pound-force and
//! the millimetre of water.
inline constexpr Real kStandardGravity = 9.80665;

//! Gravity as the local correlations of the fin passages and pipes take it
//! [m/s2]: the gravitational pressure gradients of a passage, the flow-boiling
//! and condensing coefficients (bubble size, film thickness, Froude number)
//! and the static heads of the thermosiphon pipework. They keep this value of
//! their own, so that their results stay as they have always been computed.
inline constexpr Real kGravityLocalCorrelations = 9.81;
//! Gravity in the parameters of the horizontal two-phase flow-pattern map
//! (the Froude number F and the parameter T of Taitel and Dukler) [m/s2]: the
//! value that map keeps of its own, with its closed-form boundary curves.
inline constexpr Real kGravityFlowPatternMap = 9.807;

//! Gravity in the extra liquid height a thermosiphon circuit's pressure
//! correction stands for [m/s2], the value that result keeps of its own.
inline constexpr Real kGravityThermosiphonHeight = 9.816;
//! Gravity in the critical vapour velocity of the kettle's liquid entrainment
//! [m/s2], the value that check keeps of its own.
inline constexpr Real kGravityKettleEntrainment = 9.8062;

//! π to five decimals, as the fin geometry, the fin correlations, the
//! distributor geometry, the pipe inclination of the void fraction and the
//! header weights take it: their published figures were computed with it.
//! Code that needs π in full uses std::numbers::pi.
inline constexpr Real kPiFiveDecimals = 3.14159;

}  // namespace pf
