#pragma once
// Properties of a stream built from its components: one component's
// properties at a temperature and pressure from its saturation and ideal-gas
// tables (liquids scaled off the table by a corresponding-states liquid
// volume, vapours corrected by the SRK departures and the dense-gas transport
// corrections), the mixing rules that combine component values, and the
// property tables of a data set mixed along its generated working curve.
// Units SI: K, Pa, kg/m3, J/kg, J/(kg K), Pa s, W/(m K), N/m, m3/kmol,
// kg/kmol; compositions mole fractions by run component (component set).

#include "stores/properties/PropertyWorkArrays.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! A value per run component.
using ComponentValues = RealArray1<PropertyWorkArrays::Components>;

//! Columns of a component's `SaturationTable` (rows at rising temperature).
inline constexpr Int kSaturationTemperature = 1;        //!< [K]
inline constexpr Int kSaturatedLiquidDensity = 2;       //!< [kg/m3]
inline constexpr Int kSaturatedLiquidSpecificHeat = 3;  //!< [J/(kg K)]
inline constexpr Int kSaturatedLiquidViscosity = 4;     //!< [Pa s]
inline constexpr Int kSaturatedLiquidConductivity = 5;  //!< [W/(m K)]
inline constexpr Int kSaturationSurfaceTension = 6;     //!< [N/m]
inline constexpr Int kSaturationVapourPressure = 7;     //!< [Pa]
inline constexpr Int kSaturationLatentHeat = 8;         //!< [J/kg]
inline constexpr Int kSaturatedVapourEnthalpy = 9;      //!< [J/kg]; the liquid's is this less the latent heat
//! Columns of a component's `IdealGasTable` (rows at rising temperature).
inline constexpr Int kIdealGasTemperature = 1;   //!< [K]
inline constexpr Int kIdealGasEnthalpy = 2;      //!< [J/kg]
inline constexpr Int kIdealGasSpecificHeat = 3;  //!< [J/(kg K)]
inline constexpr Int kIdealGasViscosity = 4;     //!< [Pa s], low pressure
inline constexpr Int kIdealGasConductivity = 5;  //!< [W/(m K)], low pressure

//! The phase asked of `EvaluatePureComponentProperties` (`PurePhaseMode`).
inline constexpr Int kPureSaturatedLiquid = 1;  //!< at T; p becomes the vapour pressure
inline constexpr Int kPureSaturatedVapour = 2;  //!< at T; p becomes the vapour pressure
inline constexpr Int kPureIdealGas = 3;         //!< at T and p
inline constexpr Int kPureLiquid = 4;           //!< at T and p
inline constexpr Int kPureVapour = 5;           //!< at T and p

//! The properties of run component `component` at T_K as a phase `mode`
//! (kPureSaturatedLiquid ... kPureVapour): the six want flags (0 no, 1 yes)
//! ask for density, specific heat, viscosity, conductivity, surface tension
//! (a saturated liquid) or latent heat (a saturated vapour), and specific
//! enthalpy. An output is written only when asked for and the phase gives
//! it; the surface tension reads 0 when asked for and none can be given.
//! p_Pa is the pressure of modes 3 to 5 and gets the vapour pressure in modes
//! 1 and 2 (a non-condensing component keeps the given one). A component
//! always liquid (`ComponentPhaseIndicator` 0) is a liquid, a non-condensing
//! one an ideal gas, whatever the mode; near and above the critical
//! temperature every mode but the ideal gas is a real gas.
void EvaluatePureComponentProperties(Int component, Real T_K, Real& p_Pa, Int mode, Int wantDensity,
                                     Int wantSpecificHeat, Int wantViscosity, Int wantConductivity,
                                     Int wantSurfaceOrLatent, Int wantEnthalpy, Real& density, Real& specificHeat,
                                     Real& viscosity, Real& conductivity, Real& surfaceOrLatent, Real& enthalpy);

//! A factor proportional to the saturated-liquid density of a component of
//! critical temperature Tc_K and acentric factor omega at T_K (reduced
//! temperature held within 0.2 to 0.9999); only ratios of it are used.
void ComputeReducedLiquidVolume(Real T_K, Real Tc_K, Real omega, Real& factor);

//! The reduced density and the excess viscosity [Pa s] and thermal
//! conductivity [W/(m K)] over the low-pressure values of the gas of
//! components first to last with mole fractions x at molar volume
//! V [m3/kmol], from pseudo-critical constants. A gas holding a component
//! without its critical temperature, pressure or volume gets no excess (0).
void ComputeDenseGasTransport(Int first, Int last, Real V, const ComponentValues& x, Real& reducedDensity,
                              Real& deltaViscosity, Real& deltaConductivity);

//! The mixing rules of component values (`ComponentMixingRule`): the
//! magnitude selects the rule, the sign the weights.
inline constexpr Int kMixLinear = 1;        //!< sum of w v
inline constexpr Int kMixMean = 2;          //!< mean weighted by w (a positive rule: by mass)
inline constexpr Int kMixReciprocal = 3;    //!< additive reciprocals (volumes of densities)
inline constexpr Int kMixLogarithmic = 4;   //!< weighted mean of ln v
inline constexpr Int kMixQuarterPower = 5;  //!< fourth-root rule with values2 the densities
inline constexpr Int kMixPairwise = 6;      //!< pairwise combination, smallest with largest
inline constexpr Int kMixGasConductivity =
    7;                                      //!< Sutherland-constant rule; values2 viscosities, values3 boiling points
inline constexpr Int kMixGasViscosity = 8;  //!< pair factors of the gas viscosity

//! The mixture value of the component values v (first to last) with mole
//! fractions x and molecular weights M by `rule`; values2 and values3 are the
//! auxiliary vectors of rules 5 and 7, T_K the temperature of rule 7.
void MixComponentProperty(Int first, Int last, const ComponentValues& values, const ComponentValues& values2,
                          const ComponentValues& values3, const ComponentValues& x,
                          const ComponentValues& molecularWeight, Int rule, Real T_K, Real& result);

//! The liquid's pseudo-critical temperature at working points 1 to
//! pointCount of data set `set`, from the liquid compositions of the flash
//! workspace and the critical temperatures and volumes of components first
//! to last; every entry stays 10000 from the first point whose liquid holds a
//! component without them.
void ComputePseudoCriticalTemperature(Int set, Int pointCount, Int first, Int last);

//! The level record, phase values and phase property tables of data set
//! `set` from the working curve of the flash workspace, mixed from its
//! components' properties, with a bubble point added before and a dew point
//! after the working points where they lie outside them, and the bubble and
//! dew slopes along ln p.
void ComputeMixturePropertyTables(Int set, const ComponentValues& criticalTemperature,
                                  const ComponentValues& molecularWeight);

}  // namespace pf
