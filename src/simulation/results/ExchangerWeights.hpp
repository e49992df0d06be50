#pragma once
// The weights of the exchanger after a simulation: empty, full of water and in
// operation, and the fluid volume of each stream. The block is weighed from
// its geometry: cap and parting sheets, the fins and side bars of every
// element of every layer type, and a header with its nozzles over each
// stream's distributors. The metal data here serve the design's header sizing
// too.

#include <array>

#include "support/Types.hpp"

namespace pf {

//! Density of the exchanger metal [kg/m3] by `MetalCode` (1 aluminium, 2
//! stainless steel, 3 titanium).
Real MetalDensity(Int metal);
//! Allowable stress of the header metal [Pa] by `MetalCode`: what the header
//! wall may carry against the stream's design pressure.
Real HeaderAllowableStress(Int metal);
//! The header wall thicknesses to choose from, thinnest first [m].
inline constexpr std::array<Real, 4> kHeaderWallSteps{0.006, 0.012, 0.019, 0.025};
//! Density of the water that fills the exchanger for its water-full weight [kg/m3].
inline constexpr Real kWaterDensity = 1000.0;

//! Writes `AgeomPF` words 24 to 27 (the weights [kg] of all exchangers in
//! parallel: empty, full of water, in operation with each stream at its largest
//! end density, and at its mean local density) and `AgeomStr` word 16 of every
//! stream (its fluid volume in the core and its headers [m3]). Reads the block
//! geometry, the element lists, the fin and distributor tables, and the
//! stream profiles and end properties of the results, which must exist.
void ComputeExchangerWeights();

//! One header of `length` D [m] across the core, a half cylinder of internal
//! diameter D along the stack height H with two half-disc ends, and `nozzles`
//! nozzles of internal diameter `nozzleDiameter` [m], each a 0.15 m tube of the
//! header's wall thickness. The wall is the thinnest of kHeaderWallSteps whose
//! hoop stress at the design pressure P of `stream` stays below the allowable
//! stress S (Barlow: t S > P D / 2), the thickest when none does. Returns its
//! metal volume and its fluid volume [m3].
void ComputeHeaderWeight(Real length, Real nozzleDiameter, Real nozzles, Int stream, Real& metalVolume,
                         Real& fluidVolume);

//! The fluid densities of `stream` over the axial positions
//! firstPosition..lastPosition of an element [kg/m3]: `meanDensity`, the mean
//! of (1 - a) rhoL + a rhoV over the stream's profile rows in the range (a
//! the void fraction), else that of an end of the stream at the range, else
//! that of the row before or after the range, else 0; `maxDensity`, the largest of the
//! vapour densities at its ends and the liquid densities of the ends that hold
//! liquid.
void EstimateElementDensities(Int firstPosition, Int lastPosition, Int stream, Real& meanDensity, Real& maxDensity);

}  // namespace pf
