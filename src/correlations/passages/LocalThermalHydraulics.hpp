#pragma once
// The local thermal-hydraulics of a fin passage: a stream's local state at a
// point turned into what the exchanger calculations need there (the film
// coefficient in single phase, flow boiling or condensation, the fin
// efficiency, the conductance of the passage and its exponential-profile
// factors, the frictional and gravitational pressure gradients), with the
// single-phase coefficients along the fins, across them (hardway) and of a
// plain channel, the fin efficiency with its double-banked layers and the
// wall conductivity. No message is recorded here.
//
// Units: mass flux [kg/(m2 s)], flows per width [kg/(s m)], lengths [m],
// coefficients [W/(m2 K)], conductivities [W/(m K)], pressure gradients
// [Pa/m] (negative along the flow), temperatures [K].

#include "stores/correlations/FinRecords.hpp"
#include "support/Types.hpp"

namespace pf {

//! `streamSide` of `ComputeLocalThermalHydraulics`: a hot stream (cooled,
//! condensing when two-phase); any other value is a cold stream (heated,
//! boiling when two-phase).
inline constexpr Int kHotStreamSide = 1;
inline constexpr Int kColdStreamSide = 2;

//! `evaluationMode` that allows the outside correlation component.
inline constexpr Int kAllowCorrelationComponent = 1;

//! Without the caller's wall-to-fluid temperature difference, the wall is
//! taken this share of the fluid temperature warmer.
inline constexpr Real kDefaultWallDifferenceShare = 0.01;

//! The units digit of a stream's two-phase method code: the heat-transfer
//! model of a heated two-phase stream. A code of kTwoPhaseMethodMixtureOff
//! or more takes its digit from the code less that and weights the
//! vapour-side resistance of a mixture fully.
//! Fin-corrected convective plus suppressed nucleate boiling.
inline constexpr Int kTwoPhaseMethodFinCorrected = 0;
inline constexpr Int kTwoPhaseMethodConvectiveOnly = 1;
//! Convective with a fin limit plus suppressed nucleate boiling.
inline constexpr Int kTwoPhaseMethodFinLimited = 2;
inline constexpr Int kTwoPhaseMethodCubeRootSum = 3;  //!< cube-root sum of convective and nucleate boiling
inline constexpr Int kTwoPhaseMethodNoBoiling = 4;    //!< and above: the condensing model in its regime 7
inline constexpr Int kTwoPhaseMethodMixtureOff = 10;

//! `flowMode` of `ComputeSinglePhaseCoefficients`.
inline constexpr Int kFlowAlongFins = 0;
inline constexpr Int kFlowPlainChannel = 1;  //!< the fin taken as a plain channel (a reference)
inline constexpr Int kFlowAcrossFins = 2;    //!< hardway, through the openings of the fins

//! `prandtlSwitch` that applies the fin's Prandtl correction.
inline constexpr Int kPrandtlCorrectionOn = 1;
inline constexpr Int kPrandtlCorrectionOff = 0;

//! The properties of one phase as the single-phase coefficients read them.
struct SinglePhaseProperties {
    Real density = 0.0;       //!< [kg/m3]
    Real specificHeat = 0.0;  //!< [J/(kg K)]
    Real viscosity = 0.0;     //!< [Pa s]
    Real conductivity = 0.0;  //!< [W/(m K)]
};

//! What a single-phase evaluation gives.
struct PassageFlowResult {
    Real massFlux = 0.0;  //!< through the area the flow mode uses [kg/(m2 s)]
    Real reynolds = 0.0;
    Real coefficient = 0.0;       //!< j G cp Pr^-0.67 [W/(m2 K)]
    Real frictionGradient = 0.0;  //!< -4 f (G^2/2 rho) / D [Pa/m]
    Real velocityHead = 0.0;      //!< G^2/(2 rho) [Pa]
};

//! What the fin efficiency gives.
struct FinEfficiencyResult {
    Real efficiency = 0.0;
    Real derivative = 0.0;          //!< (1/T - T) / (2 mL), T = tanh(mL)
    Real primaryPerimeter = 0.0;    //!< P1' per unit width, after double banking
    Real secondaryPerimeter = 0.0;  //!< P2' per unit width, after double banking
};

//! The local evaluation of stream `stream` in the passage of fin slot
//! |finSlot| (negative: flow across the fins) into `localCoefficientBlock`
//! (and, for flow across the fins, `localCoefficientRaw`). The state is
//! evaluated from pressure, temperature, enthalpy and quality as `stateMode`
//! says (the modes of the local stream state; 0 takes pressure, temperature,
//! enthalpy, quality and dTdh as given); temperature, enthalpy and quality
//! are replaced by the evaluated state, and dTdh receives the slope dT/dh
//! along the stream's curve when two-phase, 1/cp in single phase.
//! flowPerWidth is the mass flow per unit of total layer width [kg/(s m)];
//! width [m] and length [m] scale the conductance and the pressure change
//! (1 and 1 give values per unit width and length); sine is the sine of the
//! flow's inclination, positive upwards; doubleBankedFraction 0 to 2;
//! sheetThickness [m] the parting sheet's; wallTemperatureDifference [K] the
//! caller's estimate of the wall-to-fluid difference, or not given. A flow
//! across a fin that is neither perforated nor serrated is evaluated as flow
//! along it. A fin slot outside 1 to 20 raises InternalError.
void ComputeLocalThermalHydraulics(Int stream, Int finSlot, Int streamSide, Int stateMode, Int evaluationMode,
                                   Real flowPerWidth, Real sine, Real width, Real length, Real doubleBankedFraction,
                                   Real sheetThickness, Real wallTemperatureDifference, Real pressure,
                                   Real& temperature, Real& enthalpy, Real& quality, Real& dTdh);

//! The single-phase coefficient, friction gradient and velocity head of a
//! phase flowing at flowPerWidth through the passage of fin slot `finSlot`
//! (1 to 20): along the fins from the fin's table (or, with its hardway-data
//! flag, from the first correlation set), as a plain channel by the second
//! correlation set, or across the fins by `ComputeHardwayCoefficients`. The
//! Prandtl switch on applies the fin's Prandtl correction weight w through an
//! effective Prandtl number w (Pr - 1) + 1 in the correlations' j. Flow
//! across a fin that it cannot cross is evaluated along the fins.
PassageFlowResult ComputeSinglePhaseCoefficients(Int finSlot, Int flowMode, Int prandtlSwitch, Real flowPerWidth,
                                                 const SinglePhaseProperties& properties);

//! Flow across the fins of slot `finSlot`: through the holes of a perforated
//! fin or the offsets of a serrated one, one (perforated) or two (serrated)
//! velocity heads lost per fin crossed and j from `ComputeHardwayJFactor`, or
//! the fin's table where it describes flow across the fins. Across any other
//! fin there are no openings to pass: the flow is evaluated along the fins.
PassageFlowResult ComputeHardwayCoefficients(Int finSlot, Real flowPerWidth, const SinglePhaseProperties& properties);

//! Whether flow can cross the fin: a perforated or a serrated fin.
bool FlowCrossesFin(const FinRecord& fin);

//! j = 0.01 / sqrt(x / 1000) + 0.006 / (x / 1000)^0.2 of flow across the fins
//! at the Reynolds-number group x.
Real ComputeHardwayJFactor(Real x);

//! The efficiency of the fin of slot `finSlot` as a straight fin of half the
//! clear height, insulated at its tip: tanh(mL)/mL with m = sqrt(2h/(k t)),
//! L = (H - t)/2 (a fin no thicker than 1e-5 m: 0; no taller than 1.01 t: 1);
//! with double banking, the perimeters as `DoubleBankedPerimeters` shares them
//! and the efficiency of the surface moved from primary to secondary.
FinEfficiencyResult ComputeFinEfficiency(Int finSlot, Real finConductivity, Real doubleBankedFraction,
                                         Real sheetThickness, Real coefficient);

//! The conductivity of the exchanger wall at temperature [K]: the user's
//! conductivities when given (interpolated in temperature between the run's
//! lowest and highest stream inlet temperatures, the smaller at the lowest),
//! else the metal's table.
Real GetWallConductivity(Real temperature);

}  // namespace pf
