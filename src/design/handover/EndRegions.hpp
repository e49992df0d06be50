#pragma once
// The stream end regions of the chosen design: how well each stream's
// distributor regions exchange heat compared with its main fin, how far each
// distributor lies alongside the other streams' distributors and main fins,
// and the weighted effect of the regions on each stream.

#include "design/DesignArrays.hpp"
#include "support/Types.hpp"

namespace pf {

//! The conductance per unit length of one layer of stream `stream` in the
//! passage of fin slot `finSlot` [W/(K m)], at flowPerWidth [kg/(s m)], the
//! gravity factor (sine of the flow's inclination), width and length terms
//! [m], pressure [Pa] and specific enthalpy [J/kg]. `streamSide` is 1 for a
//! stream cooled along its flow.
using EndRegionConductance = Real (*)(Int stream, Int finSlot, Int streamSide, Real flowPerWidth, Real gravityFactor,
                                      Real width, Real length, Real doubleBankedFraction, Real sheetThickness,
                                      Real pressure, Real enthalpy);

//! The engine's: `ComputeLocalThermalHydraulics` with the state from pressure
//! and enthalpy and no outside component.
Real EvaluateEndRegionConductance(Int stream, Int finSlot, Int streamSide, Real flowPerWidth, Real gravityFactor,
                                  Real width, Real length, Real doubleBankedFraction, Real sheetThickness,
                                  Real pressure, Real enthalpy);

//! The end regions at each stream's inlet side (role 1) or outlet side (role
//! 2), at station 3 or 6 of its path: the main fin's conductance and the
//! conductance ratio of each half of the distributor region into
//! `endRegionResults`. Role 1 first clears the end-region tables. Returns the
//! last conductance evaluated.
Real ComputeStreamEndRegionResults(Int endRole, const DesignStreamReals& massFlow);
Real ComputeStreamEndRegionResultsWith(EndRegionConductance conductance, Int endRole,
                                       const DesignStreamReals& massFlow);

//! Per pair of streams and exchanger end, the share of the first stream's
//! distributor that lies alongside the second's distributor (overlap) and
//! alongside its main fin (exposure). Distributor lengths are
//! `DistributorGeometry::DimensionA`, main fins run from
//! `ExchangerBlockData::DistanceToHeatTransferFin` to `MainFinEnd`.
void ComputeEndRegionOverlaps(Int streamCount);

//! Classifies each half of each end distributor, weights the overlaps and
//! exposures by the pair factors and by the other side's main conductances,
//! and forms each stream's end-region effect and its per cent of the main fin.
void ClassifyEndDistributorPairs(Int streamCount, const DesignStreamInts& hotColdFlag);

//! The pair factor of two distributor-half classes 1 to 15.
Real PairFactor(Int classA, Int classB);

//! The class 1 to 15 of half 1 or 2 of a distributor of type code `code` at
//! an end; 0 when it has none.
Int DistributorHalfClass(Int half, Int code);

}  // namespace pf
