#pragma once
// The generalised performance of a fin passage: the Fanning friction factor f
// and the Colburn factor j as functions of the Reynolds number, from a fin
// record, by one of two sets of correlations (the run option
// `Calc_FinCorrelations`: 1 the first, any other value the second).

#include "stores/correlations/FinRecords.hpp"
#include "support/Types.hpp"

namespace pf {

//! The fully developed laminar Nusselt number of a rectangular channel of the
//! given aspect ratio (either way up) heated at a uniform axial heat flux with
//! a peripherally uniform wall temperature (the H1 condition), as both sets
//! take it: 8.2 - 16.3 / (alpha + 1.5 + 1/alpha).
Real RectangularChannelNusseltH1(Real aspectRatio);

//! The lowest Reynolds number the fin performance is evaluated at: below it,
//! both correlation sets and the table look-up take this one.
inline constexpr Real kLowestFinReynolds = 0.1;

//! The run option value that selects the first correlation set.
inline constexpr Int kFirstFinCorrelations = 1;

//! First correlation set, by the record's `FinTypeCode` (plain, perforated,
//! serrated, wavy); Re below 0.1 is taken as 0.1. Types 0 and 5 and a record
//! without the aspect ratio or hydraulic diameter it needs (or a serrated fin
//! without its blockage and strip length) leave f and j untouched.
void ComputeFinJFByType(const FinRecord& record, Real prandtl, Real reynolds, Real& friction, Real& colburnJ);

//! The first set's j at `prandtl` over its j at Pr = 1, of the fin at
//! `reynolds`: the quotient of the two j of `ComputeFinJFByType`, the terms
//! that do not depend on the Prandtl number worked out once. A record the set
//! gives no values is 1; a Prandtl number not above 0, 1 over the j at Pr = 1.
Real FinJPrandtlRatioByType(const FinRecord& record, Real prandtl, Real reynolds);

//! Second correlation set: types other than perforated, serrated and wavy
//! take the plain-channel values; colburnJ is Prandtl-corrected below Re 5000
//! (when Pr is not within 0.01 of 1), uncorrectedJ never. A record without
//! its aspect ratio (or a serrated fin without its blockage) leaves all three
//! untouched.
void ComputeFinJFSecondMethod(const FinRecord& record, Real prandtl, Real reynolds, Real& friction, Real& colburnJ,
                              Real& uncorrectedJ);

//! f and j of fin slot `slot` (1 to 20) at the Reynolds number from its
//! performance table (the logarithms of Re, f and j in `finTypeData`, points
//! FirstPerformancePoint..LastPerformancePoint in rising Re): a shape-keeping
//! cubic in ln Re between the points; below the table f and j fall as
//! Re^-0.6 from the first point, but neither below the laminar line
//! f Re = 20 (j Re = 2.5), or f1 Re1 (j1 Re1) where the first point lies
//! below that line; above the table they fall as Re^-0.2 from the last point.
//! A Reynolds number below 0.1 (a zero flow among them) is taken as 0.1. A
//! slot whose point range lies outside its 16 points raises InternalError.
void InterpolateFinPerformance(Int slot, Real reynolds, Real& friction, Real& colburnJ);

}  // namespace pf
