#pragma once
// Unpacking a stream's checked data sets from the data set input store into
// the property work arrays.

#include "properties/PropertyPackageMessages.hpp"
#include "stores/Capacities.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Copies the checked data sets of `stream` from the data set input store into
//! the property work arrays: the stream's level range, molecular weight and
//! composition, each set's codes, limits, pressure, T-h-x points, phase tables
//! and phase columns, and the stream's component cross-references.
//! compositionBasis is 0 when `amounts` (one per position in the stream) are
//! moles, any other value when they are masses. A stream above the highest
//! stream with property data is ERROR P10; a pure liquid component stream
//! whose upper limit lies above its boiling point at a set's pressure gets the
//! boiling point as that set's limit, with WARNING P37. A set, point, row or
//! position in the input store outside its table is skipped, never indexed.
void UnpackStreamDataSets(PropertyPrintContext& context, Int stream, Int compositionBasis,
                          RealArray1<kComponentSetCapacity>& amounts, RunStatus& status);

//! Copies the phase of component set `componentSet` from the data set input
//! store into the property work arrays, where the K-value methods read it.
void CopyComponentPhaseIndicator(Int componentSet);

}  // namespace pf
