#pragma once
// The start estimate of an exchanger of two streams: the largest duty the hot
// and the cold stream can exchange without a temperature cross, found on
// profiles of 101 states along the duty and stored as each side's maximum
// heat load; and a mean temperature difference of two streams on the same
// profiles. Nothing is logged.

#include <span>

#include "stores/simulation/NetworkModel.hpp"
#include "support/Types.hpp"

namespace pf {

//! Intervals of the two-stream profiles: states 0 to this count.
inline constexpr Int kTwoStreamProfileSteps = 100;

//! The largest duty the hot and cold side can exchange: each side's limit at
//! the other's inlet temperature (none for a side whose flow carries its load
//! change), scaled to the sides' mean duty when both are checked; then a
//! temperature cross on the two profiles, index 0 at the cold end, is taken
//! out in steps of 1 % of that duty. Writes `Qscale`, `MaxLoadEstimate` and
//! `MaxLoad` of both sides.
void StartTwoStreamExchanger(const SolverControlBlock& control, SideRecord& hotSide, SideRecord& coldSide);

//! Fills states 1..n-1 of `stream` between states 0 and n, linear in pressure
//! and specific enthalpy with the mass flow of state 0, and returns the
//! temperatures of all n+1 states. Both spans hold at least n+1 entries.
void InterpolateStateProfile(Int stream, Int n, std::span<FlowState> states, std::span<Real> temperatures);

//! The position along a rising profile of n intervals at which it reaches
//! `T`: i - 1 plus the fraction of interval i, with i the first index from 1
//! whose temperature is above T (steps of less than 1 mK count as 1 mK);
//! n when no temperature is above T.
Real LocateTemperatureInProfile(Int n, std::span<const Real> temperatures, Real T);

//! The temperature at position x of a rising profile of n intervals: linear
//! within an interval for 0 <= x < n, beyond n the first temperature plus the
//! profile's whole rise per unit of x - n.
Real TemperatureAtProfilePosition(Int n, std::span<const Real> temperatures, Real x);

//! A mean temperature difference of the hot and cold side on profiles of 100
//! steps: the hot profile from outlet to inlet (`order` 1) or from inlet to
//! outlet, the cold from inlet to outlet. `steps` counts the moves of the hot
//! temperature at index 0 across the profiles (cold position of a
//! temperature, then hot temperature at that position) while it stays below
//! the cold outlet temperature, at most 100. `meanDifference` [K] is 100 over
//! the sum of the intervals' mean reciprocal differences, `ua` [W/K] half the
//! two duties over it. Called by no other routine of the engine.
void EstimateTwoStreamMeanDifference(Int order, const SideRecord& hotSide, const SideRecord& coldSide, Int& steps,
                                     Real& meanDifference, Real& ua);

}  // namespace pf
