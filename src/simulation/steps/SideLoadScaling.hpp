#pragma once
// The side's load scaling and flow control within an iteration: moving the
// side towards its heat-load specification (by its area scale, or in the main
// phases by its inlet enthalpy or its flow) and marching it again; applying
// its pressure specification (a target drop, the outlet pressure held, a
// floor, a friction limit, and the pressure-drop limit of every side) through
// its pressure-drop scale; and one scaling rule applied to every flow state
// the side, its paths, sectors and points hold. No message is recorded.

#include "stores/simulation/NetworkModel.hpp"
#include "support/Types.hpp"

namespace pf {

//! Rules of `ScaleFlowState`, the side's `ScalingMode`; any other leaves the
//! state as it is. s is the side's `ScaleValue`.
inline constexpr Int kScaleAddPressure = 1;  //!< pressure += s
inline constexpr Int kScaleAddEnthalpy = 2;  //!< specific enthalpy += s
inline constexpr Int kScaleReevaluate = 3;   //!< state from its pressure and enthalpy
inline constexpr Int kScaleMassFlow = 4;     //!< mass flow x= s
//! enthalpy = h_in + (enthalpy - h_in) x s with h_in the side inlet's, then
//! re-evaluated
inline constexpr Int kScaleEnthalpyRise = 5;

//! The side's `ActivePressureLimit`: none, its target drop, its floor or
//! friction limit, the pressure-drop limit of every side.
inline constexpr Int kPressureLimitNone = 0;
inline constexpr Int kPressureLimitTarget = 1;
inline constexpr Int kPressureLimitSpecified = 2;
inline constexpr Int kPressureLimitDrop = 3;

//! The bounds of the area scaling: the exchanged share of the target below
//! which the area is scaled by a fixed step, and the largest area scale.
inline constexpr Real kAreaShareStep = 0.2;
inline constexpr Real kAreaScaleCap = 1.0e10;

//! Moves `side` towards its heat-load specification and marches it again.
//! Outside the second phase, or for a side whose load is met by its area, by
//! b, the exchanged heat over the target (`QLoadTarget` / `Qscale`): above
//! 0.2 the area scale is divided by b; from above -0.2 to 0.2 by 0.2 (capped
//! at 1e10) with `RelaxFactor1` times b / 0.2; at -0.2 and below by 0.2 with
//! `RelaxFactor1` negated and `RelaxFactor` times |0.2 / b|. A zero target
//! leaves the area scale as it is. Otherwise by `KsimulQ`: a held load is left
//! unmarched; the inlet enthalpy shifted to give the relaxed load against the
//! outlet target; or the flow scaled to the relaxed load over the target
//! enthalpy rise (with `SideFlow` from the exchanged share of the target,
//! left as it is for a zero target).
void AdjustSideHeatLoadScaling(const SolverControlBlock& control, SideRecord& side, PathTable& paths,
                               SectorTable& sectors, PointTable& points, NodeTable& nodes);

//! Applies the side's pressure specification by its pressure-drop scale,
//! from the change per unit scale d of the last profile: the first rule that
//! applies of a target drop, a floor exceeded, a friction limit exceeded, the
//! pressure-drop limit `DpLimit` met by any code, and no limit reached. With
//! the outlet pressure held or a friction limit, the inlet pressure follows
//! the outlet target. The profile is then recomputed (not for a free side or
//! a floor within its margin, whose scale returns to 1) and
//! `ConvergenceP` takes the relative change of the scale or the inlet
//! pressure; where no rule changed anything it keeps the profile's value. A
//! zero d, scale or new scale leaves the scale as it is.
void AdjustSideFlowForPressureLimits(SideRecord& side, PathTable& paths, SectorTable& sectors, PointTable& points,
                                     NodeTable& nodes);

//! Applies the side's `ScalingMode` to its inlet state, the states of its
//! paths (a path of sectors, or a collector with its branch paths) and its
//! outlet state, in that order.
void ScaleSideStateVectors(SideRecord& side, PathTable& paths, SectorTable& sectors, PointTable& points);
//! The path's inlet states, its sectors' states in chain order, its outlet states.
void ScalePathStates(SideRecord& side, PathRecord& path, SectorTable& sectors, PointTable& points);
//! The sector's walk and working inlet states, its inlet end point, its
//! points, its outlet end point, its working and walk outlet states.
void ScaleSectorStates(SideRecord& side, SectorRecord& sector, PointTable& points);
//! One state by the side's `ScalingMode` and `ScaleValue`.
void ScaleFlowState(const SideRecord& side, FlowState& state);

}  // namespace pf
