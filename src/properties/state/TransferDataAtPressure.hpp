#pragma once
// Phase and transfer data of a stream at any pressure between its pressure
// levels, with the level choice and the bubble and dew point moves of the
// pressure-level quantities: the molecular weights of the liquid and the vapour
// phase, the quality on the equilibrium curve, and what condensation beside a
// non-condensing gas needs (the condensable share of the vapour, the diffusion
// coefficient of the vapour pair, its molecular weights and diffusion volumes,
// the mass-transfer factor); and the power-law parameters of a non-Newtonian
// liquid. Nothing is logged; values that cannot be found stay NotGivenReal.
//
// The vapour check's mass-transfer record is read as it writes it: the
// incondensible fraction is the incondensible pseudo-component's mole fraction
// in the stream, and the pair's molecular weights and diffusion volumes hold
// the incondensible first, the condensible second. The condensable share
// compares the quality (a mass fraction) with the incondensible's mass
// fraction y Mi / M (M the stream's molecular weight).

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Positions of the output record of `InterpolateTransportPropertiesAtPressure`;
//! 8 to 10 and 18 to 20 are never written.
using TransportValues = RealArray1<20>;
namespace transport {
inline constexpr Int LiquidMolecularWeight = 1;      //!< [kg/kmol]
inline constexpr Int VapourMolecularWeight = 2;      //!< [kg/kmol]
inline constexpr Int CondensingMolecularWeight = 3;  //!< of the pair's condensing vapour [kg/kmol]
inline constexpr Int InertMolecularWeight = 4;       //!< of the pair's non-condensing gas [kg/kmol]
inline constexpr Int Quality = 5;                    //!< on the equilibrium curve at T, 0..1
//! 1 - min(1, non-condensable mass fraction / quality); 0 at a quality of 1e-6 or less.
inline constexpr Int CondensableShare = 6;
inline constexpr Int DiffusionCoefficient = 7;         //!< of the pair at T [m2/s]
inline constexpr Int LiquidMolecularWeightSlope = 11;  //!< d/dT [kg/(kmol K)]
inline constexpr Int VapourMolecularWeightSlope = 12;  //!< d/dT [kg/(kmol K)]
inline constexpr Int CondensingDiffusionVolume = 13;
inline constexpr Int InertDiffusionVolume = 14;
inline constexpr Int QualitySlope = 15;  //!< dx/dT [1/K]
//! Non-condensable mass fraction x out 15 / quality^2, at least 0 [1/K].
inline constexpr Int NonCondensableFractionSlope = 16;
inline constexpr Int MassTransferFactorSlope = 17;  //!< d(factor)/dT [1/K]
}  // namespace transport

//! The values above at temperature T [K] and pressure p [Pa] (the pressure
//! argument rules of the level quantities), read from the stream's curves with
//! `InterpolateTable1D`'s method; factor gets the mass-transfer factor at T
//! and code the transfer-data code of the lower level used (0 none). A stream
//! without data sets gets every value NotGivenReal.
void InterpolateTransportPropertiesAtPressure(Int stream, Int method, Real T, Real p, Real& factor,
                                              TransportValues& out, Int& code);

//! The power-law consistency [Pa s^n] and flow-behaviour exponent of the
//! stream's liquid at p [Pa] and T [K], from its liquid viscosity [Pa s] at T
//! and p and its data sets' non-Newtonian input (reference shear rate [1/s],
//! one or two exponents). A Newtonian stream (or level) has exponent 1 and the
//! viscosity as consistency. With |shear| above 1e19 [1/s] the viscosity is
//! replaced by the apparent viscosity consistency x |shear|^exponent.
void EvaluatePowerLawParameters(Int stream, Real p, Real T, Real shear, Real& viscosity, Real& consistency,
                                Real& exponent);

}  // namespace pf
