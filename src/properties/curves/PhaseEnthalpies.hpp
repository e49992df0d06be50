#pragma once
// The liquid and vapour enthalpies along a data set's T-h-x curve. The
// preparation of a set's phase record (`PreparePhaseEnthalpies`) is declared
// with the rest of the curve layer (properties/PropertyCurves.hpp).

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! The level curve of a set: temperature [K], mixture enthalpy [J/kg] and
//! quality of its 26 slots.
struct LevelCurveView {
    const RealArray1<kCurveSlotCapacity>& T;
    const RealArray1<kCurveSlotCapacity>& h;
    const RealArray1<kCurveSlotCapacity>& x;
};

//! Fills the liquid and vapour enthalpies [J/kg] of `stream`'s curve with
//! bubble index IB, dew index ID and NP points at pressure_Pa: the mixture
//! enthalpy at single-phase points; across the two-phase range the bubble and
//! dew enthalpies plus the integrated specific heats of the two phases,
//! corrected so that (1 - x) hL + x hV is the mixture enthalpy at every point.
//! A column given at any two-phase point is kept there.
void EstimatePhaseEnthalpies(Int stream, Int IB, Int ID, Int NP, Real pressure_Pa, const LevelCurveView& curve,
                             RealArray1<kCurveSlotCapacity>& liquidEnthalpy,
                             RealArray1<kCurveSlotCapacity>& vapourEnthalpy);

}  // namespace pf
