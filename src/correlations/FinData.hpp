#pragma once
// Fin data of the correlations that the fin checks call: the user fin data
// bank, the generic layer input of a slot whose layer is not a corrugated fin,
// and the generalised fin performance of a slot's fin.

#include "stores/Capacities.hpp"
#include "stores/geometry/FinGeometryInput.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Fills the fin input of every slot 1..finCount whose number (finNumbers(b))
//! is 100 or more from the block of that number in the fin data bank: line 702
//! items 1, 2, 3, 6, line 703 (converted from mm) and the performance points of
//! line 710, with 702.4 the number and 702.5 in use. A number the bank lacks
//! keeps the slot's earlier data (warning 176) when it had a height, thickness
//! and frequency. When the bank cannot be opened or read, error 171 for each
//! fin to be taken from it and a line to the host naming the bank's file, why
//! and those fins; the slots stay as they were. Error 178 for a bank
//! number on a slot whose layer internals are not fins. A "NO WARN" line in the
//! bank sets `Ioption`(40) to 1.
void LoadFinBankData(Int finCount, const IntArray1<kFinSlotCapacity>& finNumbers, RunStatus& status);

//! Checks and completes the generic layer input (lines 704 and 705) of a slot
//! whose layer internals are not corrugated fins, into the slot's generic
//! layer values and codes: an omitted wall thickness takes the layer height
//! less the flow area (and less the secondary area of a layer with fins in
//! it) when that is positive, else it is an error.
void ReadFinInput(Int slot, RunStatus& status);

//! The friction factor f and Colburn j of a slot's fin (Pr = 1) by the
//! generalised fin correlations that `Calc_FinCorrelations` selects, at the
//! Reynolds numbers of its performance points in its block of `input`: 16
//! standard Reynolds numbers when it has none, and a point at Re 500 (Re
//! 20000) added to a table of at most 14 points starting above Re 1000 (ending
//! below Re 10000). Entries without a point are NotGivenReal. Unless every
//! point has its f and j, the block's points are completed: the added points,
//! and an absent f or j, take the correlation's value scaled by the mean ratio
//! of the given values to the correlation's (by the ratio at the lowest or
//! highest given point below or above them). Lengths of the block's geometry
//! are in the units deckFinDataFlag names (0 SI, 2 inches, other mm). A generic
//! layer (layer internals 2 or more in the block) is taken from the slot's
//! generic layer input, its type from its performance-data code there; finType
//! serves a corrugated fin only, and performanceDataCode is not read.
void EvaluateFinPerformance(Int slot, Int deckFinDataFlag, Int finType, Int performanceDataCode,
                            FinGeometryInput& input, RealArray1<16>& friction, RealArray1<16>& colburnJ);

//! Clears the fin record of a slot (1 to 20) whose layer internals are a
//! corrugated fin and fills it from the fin's geometry and the exchanger metal,
//! writing the derived values back beside the fin input (aspect ratio,
//! blockage, hydraulic diameter, flow area, perimeters); the hardway values
//! too when the slot's perforated or serrated fin is used hardway.
void SetFinRecordFromFinInput(Int& slot);

//! The same for a slot whose layer internals are generic layers, from its
//! generic layer input; aspect ratio, blockage and perimeters are written back
//! beside it.
void SetFinRecordFromGenericInput(Int& slot);

}  // namespace pf
