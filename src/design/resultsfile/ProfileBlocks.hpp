#pragma once
// The profile blocks " %%RES1" of the results file, the split of each
// stream's pressure change at the stations of its path, and the local
// evaluation at a profile point.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! What a local evaluation at a profile point gives.
struct ProfilePointValues {
    Real coefficient = 0.0;  //!< heat-transfer coefficient with fouling [W/(m2 K)]
    Real finEfficiency = 0.0;
    Real frictionGradient = 0.0;  //!< [Pa/m], negative along the flow
    Real gravityGradient = 0.0;   //!< [Pa/m]
    Real dynamicHead = 0.0;       //!< 0.5 rho v2 [Pa]
    Real voidFraction = 0.0;
};

//! The evaluation of stream s at composite point p, with the wall-to-fluid
//! difference [K] and the absolute pressure [Pa]; temperature, enthalpy and
//! quality are replaced by the evaluation's own state.
using ProfilePointEvaluator = ProfilePointValues (*)(Int s, Int p, Real wallDifference, Real pressure,
                                                     Real& temperature, Real& enthalpy, Real& quality);

//! The design's direct local evaluation: `ComputeLocalThermalHydraulics` in
//! the stream's main fin, with its flow per unit width and layer (the layers
//! it shares at the point included), state from pressure and enthalpy,
//! without the outside correlation component, per unit length.
ProfilePointValues EvaluateProfilePointDirect(Int s, Int p, Real wallDifference, Real pressure, Real& temperature,
                                              Real& enthalpy, Real& quality);

//! Statuses of `EvaluateLocalResultsAtPoint`.
inline constexpr Int kPointEvaluated = 0;
inline constexpr Int kPointEvaluationOutside = 1;  //!< stream or point out of range: results fill

//! The local results of `stream` at `point` (its magnitude) for a program
//! other than the design: mode (above 10 reduced by 10) and selector choose
//! among stored pass records, of which this build keeps none, so every call
//! is the direct local evaluation at the point.
void EvaluateLocalResultsAtPoint(Int mode, Int stream, Int point, Int selector, Real wallDifference, Real pressure,
                                 Real& temperature, Real& enthalpy, Real& quality, ProfilePointValues& results,
                                 Int& status);

//! One " %%RES1 Stream s" block per stream whose `FlowDirectionSign` is not
//! 0: inlet and outlet rows, the profile at points `profileStreamRange`(s, 1)
//! to (s, 2), the local results at each, then `SplitStationPressureChanges`.
//! `sixthValues` gives the sixth number of each inlet row.
void WriteProfileBlocks(Int unit, Int programCode, const IntArray2<kStreamCapacity, 2>& profileStreamRange,
                        const IntArray2<kStreamCapacity, 2>& redistributionStep,
                        const RealArray1<kStreamCapacity>& extraLayers, const RealArray1<kStreamCapacity>& massFlow,
                        const RealArray1<kStreamCapacity>& sixthValues);

//! The same with the design's local evaluations made by `evaluate`.
void WriteProfileBlocksWith(ProfilePointEvaluator evaluate, Int unit, Int programCode,
                            const IntArray2<kStreamCapacity, 2>& profileStreamRange,
                            const IntArray2<kStreamCapacity, 2>& redistributionStep,
                            const RealArray1<kStreamCapacity>& extraLayers, const RealArray1<kStreamCapacity>& massFlow,
                            const RealArray1<kStreamCapacity>& sixthValues);

//! The frictional and gravitational parts of stream s's pressure change at
//! the eight stations of its path (`StationFrictionPressure`,
//! `StationGravityPressure`) and its `DynamicHeadTerms`, from the core's
//! trapezoidal integrals [Pa], the dynamic heads at its first and last point
//! [Pa] and the frictional fractions of the gradient there.
void SplitStationPressureChanges(Int s, const IntArray1<kStreamCapacity>& directions, Real frictionIntegral,
                                 Real gravityIntegral, Real firstHead, Real lastHead, Real firstFraction,
                                 Real lastFraction);

}  // namespace pf
