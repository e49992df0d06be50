#pragma once
// The rules the march of a side along its path shares with the wall solve,
// the coupled wall solve and the two-stream start: how a sector's end record
// takes its wall values from the two points nearest it, when an end
// record's flux gives way to the other end's, and when two linear profiles
// of temperature against enthalpy are parallel. The coupled wall solve's
// answer is defined as the plain march's fixed point, and the start's
// profiles meet where the march's would: one copy of each rule, so that
// retuning it moves all of them.

#include <cmath>

#include "stores/simulation/NetworkModel.hpp"
#include "support/Types.hpp"

namespace pf {

//! Two points closer than this extrapolate nothing to a sector's end: the end
//! record takes the nearer point's values [m].
inline constexpr Real kLeastEndSpan_m = 0.001;
//! An end record's flux lies within this share of the nearer point's flux
//! about it: the extrapolation of a steep flux profile is cut there.
inline constexpr Real kEndFluxShare = 0.2;
//! A heat flux at or below this magnitude counts as none [W/m2]: an end
//! record without flux gives way to the other end's, and a step's end fluxes
//! this close are equal.
inline constexpr Real kNegligibleFlux_W_m2 = 0.001;
//! Slopes of temperature against enthalpy closer than this are parallel [K kg/J].
inline constexpr Real kParallelSlopes = 1e-10;

//! The share of the way from point `a` to point `b` at which the end record
//! `end` lies, extrapolated beyond them (0 where the two are closer than
//! kLeastEndSpan_m).
inline Real EndExtrapolationShare(const PointRecord& a, const PointRecord& b, const PointRecord& end) {
    const Real span = b.Z_path - a.Z_path;
    return std::abs(span) <= kLeastEndSpan_m ? 0.0 : (end.Z_path - a.Z_path) / span;
}

//! How far an end record's flux may lie from the flux of its nearer point `a`.
inline Real EndFluxMargin(const PointRecord& a) { return kEndFluxShare * std::abs(a.HeatFlux); }

//! Whether a step's end record (a sector's end, not a point: `Ipoint` < 0)
//! has no flux of its own and gives way to the other end's.
inline bool EndRecordGivesWay(const PointRecord& end) {
    return end.Ipoint < 0 && std::abs(end.HeatFlux) < kNegligibleFlux_W_m2;
}

}  // namespace pf
