#pragma once
// The geometry of the distributor ends: slant lengths, distributor angles, the
// flow area and width of each flow position of an end, the open fraction and
// hydraulic diameter of the fins there, and the flow factor of an end.

#include "stores/Capacities.hpp"
#include "stores/geometry/DistributorGeometry.hpp"  // the distributor ends
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! The flow position of part `part` (1 to 3: pad 1 at the header, pad 2, the
//! main fin or the redistributor's third pad) of distributor end `end` (1
//! inlet, 2 outlet, 3 redistributor, 4 intermediate); the intermediate end's
//! third part is position 12, which has no flow area.
inline constexpr Int kDistributorFlowPositions[4][3] = {{1, 2, 3}, {6, 5, 4}, {7, 8, 9}, {10, 11, 12}};
inline constexpr Int DistributorFlowPosition(Int end, Int part) { return kDistributorFlowPositions[end - 1][part - 1]; }

//! Flow-area scaling switch: 1 scales the areas by the scale factor and the
//! end's flow factor, anything else leaves them unscaled.
inline constexpr Int kScaleFlowAreas = 1;

//! Computes end `end` (1 to 4) of distributor set `set` from the distributor
//! geometry and fin type data into the distributor geometry store and the
//! distributor work area; `end` 0 resets the results of every set and fin
//! slot. Warnings 27 (redistributor geometry against the drawn-off flow) and
//! 22 (hardway fin too little open) are printed on `units` when
//! messageSwitch is 1. endFlowFactor receives the flow factor of end 3 when
//! end 3 is computed; end 4 reads it as that call left it. A flow position
//! without a fin (slot 0) has no flow area and touches no fin slot.
void ComputeDistributorGeometry(PrintControl& units, Int messageSwitch, Int scalingSwitch, Int set, Int end,
                                Int streamSign, Real scaleFactor, Real baseFlowFactor, Real& endFlowFactor,
                                RunStatus& status);

//! Clears the results and computes all four ends of every stream's
//! distributor set from the exchanger block data, with scaled flow areas: the
//! width, the orientation and the number of streams of the block; per stream
//! its flow direction sign as the stream sign and its layer count as the base
//! flow factor; the number of exchangers as the scale factor.
void ComputeAllDistributorGeometry(PrintControl& units, Int messageSwitch, RunStatus& status);

//! The same with each set's redistribution taken from `redistribution`
//! instead of the redistributor sense: above 0.999 in magnitude a number of
//! extra layers (positive gained at the outlet, negative present at the inlet
//! only, and the intermediate end's own), else a drawn-off fraction, which
//! changes no flow area.
void ComputeAllDistributorGeometryWith(PrintControl& units, Int messageSwitch,
                                       const RealArray1<kDistributorSetCapacity>& redistribution, RunStatus& status);

}  // namespace pf
