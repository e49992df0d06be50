#pragma once
// Longitudinal conduction in the metal of the core: heat conducted along the
// parting sheets, cap sheets, side bars and (optionally) fins from the hot end
// toward the cold end lowers the effectiveness of a counterflow exchanger. The
// sizing pass asks for a factor of at least 1 on each interval's length,
// worked out per design zone and copied to the zone's intervals.

#include "design/sizing/SizeAlongExchanger.hpp"
#include "support/Types.hpp"

namespace pf {

//! `LongitudinalConduction` values: none; through sheets, cap sheets and side
//! bars; also through the fins.
inline constexpr Int kConductionOff = 0;
inline constexpr Int kConductionSheets = 1;
inline constexpr Int kConductionWithFins = 2;

//! Fills the layers of each stream in each interval (own plus shared through
//! redistribution), the block's sheet and fin cross-sections, and the metal
//! cross-section conducting along the length [m2].
void BuildIntervalStreamTable(RealArray2<kCompositePointCapacity, kStreamCapacity>& intervalLayers,
                              Real& conductionCrossSection);

//! Sets `IntervalConductionFactor` of every interval from its zone's factor
//! (the layer conduction factor); `newCase` 1 estimates the local pressures
//! from the allowed drops, else they come from the previous pressure profile.
void ComputeIntervalCoefficients(LocalEvaluator evaluate, Int newCase, const CoreSizingStreams& in,
                                 const RealArray2<kCompositePointCapacity, kStreamCapacity>& intervalLayers,
                                 Real conductionCrossSection, RealArray1<kCompositePointCapacity>& intervalFactor);

//! Overall conductance per unit length [W/(K m)] of zone [p1, p2]: the hot
//! and the cold streams' conductances in series.
Real ComputeIntervalStreamCoefficients(LocalEvaluator evaluate, Int p1, Int p2, Int newCase,
                                       const CoreSizingStreams& in,
                                       const RealArray2<kCompositePointCapacity, kStreamCapacity>& intervalLayers);

//! The factor on a zone's length from conduction along cross-section A [m2] of
//! conductivity k [W/(m K)]: with d the geometric mean of the hot and cold
//! temperature spans, L0 = Q/(dTm U) and the zone length with conduction
//! L1 = L0 (1 + k A d^2 U/Q^2) - (k A d U/Q) / (U sqrt(1 + Q^2/(U k A d^2))),
//! the factor is max(L1/L0, 1); 1 without load, difference, conductance,
//! cross-section, conductivity or span (d of 1e-5 K or less).
Real ComputeLayerConductionFactor(Real hot1_K, Real hot2_K, Real cold1_K, Real cold2_K, Real meanDifference_K,
                                  Real load_W, Real conductance_W_Km, Real area_m2, Real conductivity_W_mK);

//! The ineffectiveness (1 - effectiveness) of a counterflow exchanger with
//! longitudinal wall conduction parameter lambda, after P. G. Kroeger,
//! "Performance deterioration in high effectiveness heat exchangers due to
//! axial heat conduction effects", Advances in Cryogenic Engineering 12
//! (1967): his closed form for balanced flow above a capacity ratio of
//! 0.999999, his approximation for unbalanced flow below; 0 for a capacity
//! ratio of 0 or less.
Real ComputeEffectivenessWithConduction(Real ntu, Real lambda, Real capacityRatio);

//! The size that reaches the target ineffectiveness with conduction area X
//! [m2], by a bracketing search over sizes 1e-6 to 1e5; 0 without a smaller
//! capacity rate.
Real SolveNtuForEffectiveness(Real conductionArea, Real targetIneffectiveness, Real capacityRatio, Real minCapacity,
                              Real conductance, Real conductivity);

//! The ratio (at least 1) of the sizes that reach the zone's ineffectiveness
//! with and without conduction along cross-section A; 1 when A is 0.
Real ComputeConductionCorrection(Real targetIneffectiveness, Real capacityRatio, Real minCapacity, Real conductance,
                                 Real area_m2, Real conductivity_W_mK);

}  // namespace pf
