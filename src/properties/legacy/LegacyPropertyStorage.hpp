#pragma once
// The property work arrays on the legacy data-set path: their legacy starting
// state, the load of component sets and stream data sets straight from the
// property input store, and the density scan of the first data set.

#include "support/Types.hpp"

namespace pf {

//! Selector values of ResetPropertyStorage.
inline constexpr Int kSelectAllSets = -1;
inline constexpr Int kSelectNoSet = 0;

//! With both selectors at or below 0, puts the work arrays into the legacy
//! starting state (streams and data sets when `setSelector` is -1, component
//! sets and the flash workspace when either is -1) and caps the counts of the
//! property input store at their capacities. Then loads the stream data sets
//! (-1 every set, n >= 1 set n, 0 none) and the component sets
//! (`componentSelector` the same) from the property input store. A reload of
//! one set replaces every value it copies and counts the set's points afresh;
//! the phase and data source of a set are derived only with -1.
void ResetPropertyStorage(Int setSelector, Int componentSelector);

//! Whether stream data set 1 of the property input store carries liquid,
//! vapour or second-liquid densities (a value above 1e-10 among the 24 points
//! of its liquid and vapour density columns and of line 342), the set read in
//! column layout whatever its layout flag. The first two words are not read.
void ScanFirstSetDensityInput(Int unused1, Int unused2, Int& liquidDensityGiven, Int& vapourDensityGiven,
                              Int& secondLiquidDensityGiven);

}  // namespace pf
