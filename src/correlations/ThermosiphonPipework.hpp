#pragma once
// The pipes of a thermosiphon circuit: the pressure change along the inlet
// pipe (column liquid down to the exchanger inlet) or the outlet pipe
// (exchanger outlet back up to the column) at a given circuit flow, element by
// element (entry loss from the area change, friction or fitting loss, static
// head; the two phases combined in the outlet pipe) or from the head-loss
// fractions of the circuit, and the stream state at the far end of the pipe.
// The pipework of each circuit, its element results and its pipe parts are
// kept in that circuit's pipework half of the `CircuitWorkArea`.
//
// Units: mass flow [kg/s], mass flux [kg/(m2 s)], pressures [Pa], lengths and
// diameters [m], densities [kg/m3], viscosities [Pa s].

#include "properties/state/LocalStreamState.hpp"
#include "stores/correlations/CircuitWorkArea.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! `PipeElementType`, held as a real in the element record (nearest integer).
inline constexpr Int kNoPipeElement = 0;  //!< not computed; also the column and the exit into it
inline constexpr Int kVerticalUpflowPipe = 1;
inline constexpr Int kHorizontalPipe = 2;
inline constexpr Int kPipeBend = 3;  //!< length: the bend's arc radius
inline constexpr Int kOneVelocityHeadLoss = 4;
inline constexpr Int kGivenVelocityHeadsLoss = 5;  //!< loses the element's own K
inline constexpr Int kVerticalDownflowPipe = 8;
//! Types 6 and 7 are pipes with friction only (no static head, homogeneous
//! two-phase flow); the element results report the exit into the column as 7.
inline constexpr Int kFrictionOnlyPipe = 7;

//! Direction of `ComputeThermosiphonPipework`: the exit pressure is the entry
//! pressure plus (1) or less (2) the summed pipe parts.
inline constexpr Int kExitIsEntryPlusParts = 1;
inline constexpr Int kExitIsEntryLessParts = 2;

//! `PipeworkStatus`.
inline constexpr Int kPipeworkNormal = 0;
inline constexpr Int kPipeworkExitRaised = 1;      //!< exit below 10 % of the entry pressure, raised to it
inline constexpr Int kPipeworkExitHigh = -1;       //!< exit above twice the entry pressure
inline constexpr Int kPipeworkVapourInInlet = -2;  //!< vapour at the end of the inlet pipe

//! The flow-pattern code reported for an element without a pattern (single
//! phase, a fitting, or a point outside the maps).
inline constexpr Int kNoFlowPattern = 10;

//! The five parts of one element.
inline constexpr Int kElementEntryChange = 1;   //!< pressure change at the element's entry [Pa]
inline constexpr Int kElementLossChange = 2;    //!< pressure change by the element's own loss [Pa]
inline constexpr Int kElementStaticChange = 3;  //!< static pressure change [Pa]
inline constexpr Int kElementVelocityHead = 4;  //!< 0.5 G^2 / rho_M [Pa]
inline constexpr Int kElementMassFlux = 5;      //!< G [kg/(m2 s)]

//! The fluid as the element loop works with it.
struct PipeFluid {
    Real LiquidDensity = NotGivenReal;
    Real LiquidViscosity = NotGivenReal;
    Real VapourDensity = NotGivenReal;
    Real VapourViscosity = NotGivenReal;
    Real Quality = NotGivenReal;  //!< vapour mass fraction
};

//! What one element gives.
struct PipeElementLoss {
    RealArray1<5> Parts{};  //!< by the kElement... words
    Real VoidFraction = 0.0;
    Real VelocityRatio = 1.0;  //!< vapour to liquid velocity
    Int FlowPattern = kNoFlowPattern;
};

//! The column before the inlet pipe and the exit into the column after the
//! outlet pipe: no element, 100 m across, one in series, one in parallel.
PipeElementRecord ColumnPipeElement();

//! The pressure change of one element of `record` after `previous` at circuit
//! flow `massFlow` with the given fluid; `previousVelocityRatio` is that of
//! the element before. Single phase when the quality is at most 1e-5 (liquid)
//! or above 0.99999 (vapour); otherwise the two phases are combined (a
//! Chisholm-type coefficient, the void fraction of the pipe's inclination for
//! straight pipes, the homogeneous one for fittings).
void ComputePipeElementLoss(Real massFlow, const PipeElementRecord& previous, const PipeElementRecord& record,
                            const PipeFluid& fluid, Real previousVelocityRatio, PipeElementLoss& loss);

//! The pipe `pipe` (kInletPipe or kOutletPipe) of the circuit of thermosiphon
//! stream `stream` at circuit flow `massFlow`: pipeParts gets its four parts
//! (kept also in the circuit's pipework half with the element results), and
//! exitState the stream at the far end, at the pressure the parts give in
//! `direction` and the entry state's enthalpy. The exit pressure is at least
//! 10 % of the entry pressure; status is a `PipeworkStatus`. The flow must be
//! positive. A stream without a circuit of the work area raises InternalError.
void ComputeThermosiphonPipework(Int stream, Int pipe, Int direction, Real massFlow, const LocalStreamState& entryState,
                                 LocalStreamState& exitState, PipeParts& pipeParts, Int& status);

}  // namespace pf
