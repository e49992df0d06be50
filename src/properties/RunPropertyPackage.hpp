#pragma once
// The entry of the property package: one run of the package per run of the
// engine, from its job to the curves and tables every later calculation reads.

#include "properties/PropertyPackageJob.hpp"
#include "properties/PropertyPackageMessages.hpp"
#include "properties/legacy/FindAndDecodePropertySet.hpp"
#include "stores/Capacities.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! The highest temperature any data set is taken to [K].
inline constexpr Real kPropertyTemperatureCeiling_K = 1473.15;
//! A stream property pressure below this [Pa] is an error (P16) and is
//! replaced by kDefaultPropertyPressure_Pa.
inline constexpr Real kLowestPropertyPressure_Pa = 0.1;
inline constexpr Real kDefaultPropertyPressure_Pa = 1.0e5;

//! Runs the property package once for the run. The run status is zeroed first
//! and returns the package's errors and warnings. `streamSlots` (20) is the
//! number of input columns: with the job's reverse-order word set, stream i
//! takes column streamSlots - i + 1. For stream i the package uses the
//! property pressure pressures(j) [Pa], the in-use flag inUse(j) and column j
//! of compositions (component, stream). The two temperatures [K] give every
//! data set its range: the smaller as lower limit, the larger (at most
//! 1473.15 K) as upper. In print mode 1 job words 11 and 12 return the page state.
//! On the legacy data-set path the sets and component sets that name a bank
//! entry are re-read through `bankFiler`, the input deck's line filer.
void RunPropertyPackage(PropertyPackageJob& job, Int streamSlots, IntArray1<kStreamCapacity>& inUse,
                        RealArray2<kComponentSetCapacity, kStreamCapacity>& compositions,
                        RealArray1<kStreamCapacity>& pressures, Real temperature1_K, Real temperature2_K,
                        const FixedText<5>& programName, PropertyLineFiler& bankFiler, RunStatus& status);

//! Readies data set `set` of `stream` for finishing once its curve exists:
//! restores the set's saved working state, takes an input curve's end
//! temperatures as the set's limits, derives the curve, splits a second
//! liquid, and gives a two-phase set its phase enthalpies (an input curve) or
//! its stored flash curve (a generated one) before checking its vapour data.
void CompleteDataSetCurve(PropertyPrintContext& context, Int stream, Int set, RunStatus& status);

//! Generates the curves of every data set of `stream` by phase equilibrium
//! between the driver's working temperature limits [K] of each set, and saves
//! the flash workspace after each.
void GenerateStreamCurvesByVle(PropertyPrintContext& context, Int stream, RealArray1<kDataSetCapacity>& lower_K,
                               RealArray1<kDataSetCapacity>& upper_K, RunStatus& status);

//! Copies the package's scratch report record by record onto `unit` and leaves
//! the scratch unit rewound; a unit of 0 or below: nothing, the scratch unit
//! untouched.
void CopyPropertyReport(Int unit);

}  // namespace pf
