#pragma once
// The generalised performance of a fin passage: the Fanning friction factor f
// and the Colburn factor j as functions of the Reynolds number, from a fin
// record, by one of two sets of correlations (the run option
// `Calc_FinCorrelations`: 1 the first, any other value the second).

#include "stores/correlations/FinRecords.hpp"
#include "support/Types.hpp"

namespace pf {

//! The run option value that selects the first correlation set.
inline constexpr Int kFirstFinCorrelations = 1;

//! First correlation set, by the record's `FinTypeCode` (plain, perforated,
//! serrated, wavy); Re below 0.1 is taken as 0.1. Types 0 and 5 and a record
//! without the aspect ratio or hydraulic diameter it needs (or a serrated fin
//! without its blockage and strip length) leave f and j untouched.
void ComputeFinJFByType(const FinRecord& record, Real prandtl, Real reynolds, Real& friction, Real& colburnJ);

//! Second correlation set: types other than perforated, serrated and wavy
//! take the plain-channel values; colburnJ is Prandtl-corrected below Re 5000
//! (when Pr is not within 0.01 of 1), uncorrectedJ never. A record without
//! its aspect ratio (or a serrated fin without its blockage) leaves all three
//! untouched.
void ComputeFinJFSecondMethod(const FinRecord& record, Real prandtl, Real reynolds, Real& friction, Real& colburnJ,
                              Real& uncorrectedJ);

}  // namespace pf
