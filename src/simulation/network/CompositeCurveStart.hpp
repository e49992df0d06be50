#pragma once
// The composite-curve start estimate: every calculation point takes the state
// its stream has on the composite curves at the point's share of the
// exchanger's required UA, the UA taken as spread evenly along the length
// over which hot and cold streams overlap; and the smoothing that makes the
// stream ends' UA fractions a monotone function of that length. Nothing is
// logged.

#include <span>

#include "stores/simulation/NetworkModel.hpp"
#include "support/Types.hpp"

namespace pf {

//! Revises the pressure and specific enthalpy of every point of every sector
//! with points from the composite curves (mass flows stay), then the
//! sector's inlet and outlet states and end points from its first and last
//! point. Reads the stream-end table, the composite curve records and the
//! streams' states along them, and the overlap coordinate of the stations.
void StartFromCompositeCurves(const SolverControlBlock& control, SectorTable& sectors, PointTable& points);

//! `smoothed`(1..n) := y(1..n) made monotone in x (rising when the largest y
//! lies beyond the smallest), each step at least 1 % of the mean slope, by
//! straightening the first failing stretch, at most n times. Points without
//! any spread in x are copied unchanged. The spans hold entries 1..n at
//! indices 0..n-1.
void SmoothMonotoneCurve(Int n, std::span<const Real> y, std::span<const Real> x, std::span<Real> smoothed);

//! Straightens the stretch of y around point `start` that breaks the least
//! slope `minimumSlope`: points are taken in while they stay within the
//! curve's least rise of the start (forwards) or of the stretch's extreme
//! (backwards), then lie on a line of 1.01 times the least slope through the
//! stretch's mean (its extreme when it reaches an end of the curve).
//! `first` and `last` return the stretch (1-based).
void StraightenCurveStretch(Int n, Int start, std::span<const Real> x, Real minimumSlope, std::span<Real> y, Int& first,
                            Int& last);

}  // namespace pf
