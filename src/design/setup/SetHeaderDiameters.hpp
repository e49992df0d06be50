#pragma once
// The header diameters of a design: every stream end's header, wall and nozzle.

#include "design/DesignArrays.hpp"
#include "stores/geometry/CalculationStreamDataView.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! (stream, end): a word per stream at the inlet (column 1) and the outlet (column 2).
using StreamEndReals = RealArray2<kStreamCapacity, 2>;
using StreamEndInts = IntArray2<kStreamCapacity, 2>;
//! (stream, distributor end 1 to 3) of the distributor geometry.
using DistributorEndInts = IntArray2<kStreamCapacity, 3>;
using DistributorEndReals = RealArray2<kStreamCapacity, 3>;

//! Where the header sizing writes: each stream end's basic header diameter
//! (read as well: above 1 mm a preset), each stream's largest header diameter
//! and header wall thickness, and each distributor end's nozzle bore [m]. A
//! view: its members refer to the caller's words.
struct HeaderDiameterResults {
    StreamEndReals& basicHeaderDiameter;
    DesignStreamReals& maxHeaderDiameter;
    DesignStreamReals& headerWallThickness;
    DistributorEndReals& nozzleDiameter;
};

//! The header diameters before a design is sized. For every stream
//! 1..streamCount and each end with nozzles (`nozzleCount`, inlet 1, outlet
//! 2), from the stream's flow, inlet pressure, allowed pressure drop, end
//! temperatures and vapour fractions, design pressure, nozzle velocity heads
//! and nozzle share of the allowed drop in `streams`:
//! - the header: a diameter above 1 mm in `basicHeaderDiameter` is a preset
//!   and stays; else the basic diameter whose mass flux G holds the dynamic
//!   head G^2 / rho to 6000 Pa (to 0.2 of the allowed pressure drop when that
//!   is less), rho the end's liquid, vapour or homogeneous density;
//! - the nozzle: the smallest standard bore whose loss (velocity heads x
//!   Gn^2 / (2 rho)) stays below the nozzle share of the allowed pressure
//!   drop; a nozzle given (`nozzleBoreGiven` 1) is only checked against it;
//!   the largest bore when none passes;
//! - a preset header is raised to 1.112 times its nozzle.
//! Then per stream the header wall: the thinnest of the wall steps that holds
//! the design pressure over the larger header (Barlow), with the largest
//! diameter it holds in `maxHeaderDiameter`; when none does, the thickest
//! scaled to the larger header. The decisions go to the trace unit when it is
//! positive. Pressures [Pa], temperatures [K], flows [kg/s], lengths [m].
void SetHeaderDiameters(Int traceUnit, Int streamCount, Int exchangerMetal, const CalculationStreamData& streams,
                        const StreamEndInts& nozzleBoreGiven, const DistributorEndInts& nozzleCount,
                        HeaderDiameterResults out);

}  // namespace pf
