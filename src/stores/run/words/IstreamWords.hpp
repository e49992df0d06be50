#pragma once
// Named words of `Istream`(word, stream), the per-stream codes of the array
// model, with the codes they hold. Only the words the engine reads or writes
// are named; each comment gives the input item that fills the word.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kIstreamType = 1;         //!< stream type (205.3)
inline constexpr Int kIstreamHeatBalance = 2;  //!< heat-balance code 1, 2, 4 or 5 (205.2)
//! Heat-balance codes (kIstreamHeatBalance): which quantity the stream
//! completion recomputes when flow, load and both end states are all known.
inline constexpr Int kBalanceRecomputesLoad = 1;    //!< the heat load, from flow and ends
inline constexpr Int kBalanceRecomputesOutlet = 2;  //!< the outlet state, from inlet, flow and load (also 3)
inline constexpr Int kBalanceRecomputesInlet = 4;   //!< the inlet state; also the end given up when both coincide
inline constexpr Int kBalanceRecomputesFlow = 5;    //!< the flow, from load and ends
//! `KsimulQ`: what carries a change of the stream's heat load when the balance
//! is adjusted; 3 to 5, 2 in a checking run, 0 in design (217.5).
inline constexpr Int kIstreamSimulationType = 4;
inline constexpr Int kLoadChangeNotCarried = 0;  //!< the stream is fixed
inline constexpr Int kLoadChangeChecking = 2;    //!< every stream of a checking calculation
inline constexpr Int kLoadChangeByOutletEnthalpy = 3;
inline constexpr Int kLoadChangeByInletEnthalpy = 4;
inline constexpr Int kLoadChangeByFlow = 5;
inline constexpr Int kIstreamPressureCalculation = 5;  //!< 2 to 6; 3 in design (219.1)
//! Pressure calculation codes (kIstreamPressureCalculation): a target
//! pressure drop, no pressure condition, the outlet pressure held, a floor on
//! the outlet pressure, a limit on the friction and acceleration drop.
inline constexpr Int kPressureTargetDrop = 2;
inline constexpr Int kPressureFree = 3;
inline constexpr Int kPressureOutletHeld = 4;
inline constexpr Int kPressureFloor = 5;
inline constexpr Int kPressureFrictionLimit = 6;
inline constexpr Int kIstreamFlowDirection = 6;         //!< flow direction code 1 to 4 (132.1)
inline constexpr Int kIstreamSideDirection = 7;         //!< `kSideAlongList` or `kSideAgainstList` of its sides
inline constexpr Int kIstreamDrawOffCount = 8;          //!< draw-offs taken from the stream
inline constexpr Int kIstreamFirstDrawOff = 9;          //!< the first draw-off taken from the stream
inline constexpr Int kIstreamThermosiphonCircuit = 10;  //!< its thermosiphon circuit, 0 none
inline constexpr Int kIstreamPressureLevelCount = 11;   //!< property curves, 1 to 5 (218.2)
inline constexpr Int kIstreamPointsPerCurve = 12;       //!< points per property curve, 1 to 24 (218.3)
inline constexpr Int kIstreamPropertySource = 13;       //!< data-source code 1 to 4 (218.4)
inline constexpr Int kIstreamCrossflowKind = 14;        //!< how its crossflow sections open and close
//! The first and last composite point of the stream's range, and the lower
//! and higher axial station of its stretch along the exchanger (written by
//! the simulation's composite curves).
inline constexpr Int kIstreamFirstCompositePoint = 15;
inline constexpr Int kIstreamLastCompositePoint = 16;
inline constexpr Int kIstreamLowStation = 17;
inline constexpr Int kIstreamHighStation = 18;
inline constexpr Int kIstreamFlowSpecification = 19;  //!< 1 to 3 (219.5)
//! Flow specifications (kIstreamFlowSpecification): flow excesses of the first
//! and last layer, a table of relative layer flows (line 117), or uniform.
inline constexpr Int kFlowSpecExcesses = 1;
inline constexpr Int kFlowSpecLayerFlows = 2;
inline constexpr Int kFlowSpecUniform = 3;
inline constexpr Int kIstreamSolutionMethod = 20;  //!< `StreamSolutionMethod` 1 to 4; 5 in design (205.5)
//! Solution methods the stream set-up gives (kIstreamSolutionMethod): a method
//! of kSolutionMethodUnchosen or less becomes the standard one, or the one of
//! a negligible stream (under 1 % of the larger side's load and of the largest flow).
inline constexpr Int kSolutionMethodUnchosen = 1;
inline constexpr Int kSolutionMethodStandard = 2;
inline constexpr Int kSolutionMethodNegligible = 4;
//! The design's method: it solves no network. A rating takes only 1 to 4, so
//! the design's hand-over clears it (kSolutionMethodNone, which is never sent
//! to the host) and a rating of the designed exchanger chooses its own.
inline constexpr Int kSolutionMethodDesign = 5;
inline constexpr Int kSolutionMethodNone = 0;
inline constexpr Int kIstreamGravityDp = 23;            //!< pressure drop with gravity 0 to 2 (205.6)
inline constexpr Int kIstreamCoefficientOption = 24;    //!< 1 to 14 (219.4)
inline constexpr Int kIstreamUAPressureVariation = 25;  //!< 1 to 3 (215.5)
//! Flags, 1 yes and 2 no: a coefficient given; a coefficient multiplier other
//! than 1; the pressure-drop multiplier other than 1.
inline constexpr Int kIstreamCoefficientGiven = 31;
inline constexpr Int kIstreamCoefficientMultiplied = 32;
inline constexpr Int kIstreamPressureDropMultiplied = 33;
inline constexpr Int kIstreamFlowBalance = 34;             //!< 1 or 2 (219.6)
inline constexpr Int kIstreamCoefficientCalculation = 35;  //!< 1 or 2 (224.1)
inline constexpr Int kIstreamFrictionCalculation = 36;     //!< 1 or 2 (224.2)
//! Codes of kIstreamCoefficientCalculation and kIstreamFrictionCalculation:
//! the built-in correlations, or the outside correlation component.
inline constexpr Int kBuiltInCorrelations = 1;
inline constexpr Int kOutsideCorrelationComponent = 2;
//! The stream number shown to the host (`Strm_StreamNo`): the stream itself,
//! or the parent of a draw-off stream.
inline constexpr Int kIstreamHostStreamNumber = 40;
inline constexpr Int kIstreamPipeworkSet = 41;  //!< pipework set of a thermosiphon stream, 0 none
//! The flow direction shown to the host (`Strm_FlowDirection`): the stream's
//! flow-direction code, or kFlowDirectionDrawOff for a draw-off stream.
inline constexpr Int kIstreamHostFlowDirection = 43;
//! Rows of the stream's property profile in the simulation results
//! (`ProfilePointCount`, 0 to 25): counted by the caller of the profile
//! sampling, read by the weights.
inline constexpr Int kIstreamProfilePointCount = 46;
//! The balance of the solver's point temperature corrections in the current
//! iteration: +1 for each hot point raised, -1 for each cold point lowered.
inline constexpr Int kIstreamClampBalance = 47;

// Stream types (kIstreamType).
inline constexpr Int kHotStream = 1;
inline constexpr Int kColdStream = 2;
inline constexpr Int kThermosiphonStream = 3;

// Flow direction codes (kIstreamFlowDirection).
inline constexpr Int kFlowFromEndA = 1;  //!< from end A toward end B
inline constexpr Int kFlowFromEndB = 2;  //!< from end B toward end A
inline constexpr Int kFlowAcross = 3;    //!< along neither end-to-end direction
//! A stream that takes no part in the exchange: it gets an inlet pressure only.
inline constexpr Int kFlowNoExchange = 4;
//! The flow direction shown to the host for a draw-off stream (kIstreamHostFlowDirection).
inline constexpr Int kFlowDirectionDrawOff = 11;

}  // namespace pf
