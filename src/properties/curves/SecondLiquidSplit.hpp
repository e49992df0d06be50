#pragma once
// The phase change of a curve with two liquid phases: where the first of the
// two liquids vanishes, on the curve of a data set in the property work
// arrays, and on the input curves of the data set input store. The split of a
// set's liquid itself (`SplitThreePhaseFractions`) is declared with the rest
// of the curve layer (properties/PropertyCurves.hpp).

#include "stores/properties/PropertyWorkArrays.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! The temperature [K], mixture enthalpy [J/kg] and quality of a phase change.
using PhaseChangeValues = RealArray1<3>;

//! Where the first liquid to vanish goes on the level curve of a set with
//! bubble index IB, dew index ID and NP points, from the set's liquid
//! fractions: `index` is the point at which it lies or that begins the
//! interval holding it (NP when both liquids reach the last point; `values`
//! are then not written), `which` the liquid that vanishes (1 first, 2 second).
void LocatePhaseChangeOnCurve(Int IB, Int ID, Int NP, const PropertyWorkArrays::ThxCurve& curve,
                              const PropertyWorkArrays::SecondLiquidSplit& fractions, PhaseChangeValues& values,
                              Int& index, Int& which);

//! For each input data set of `stream` with a second liquid, moves the last
//! input point at which both liquids exist to the estimated point where one
//! of them vanishes. `unused` is not read. A set without such a point, or
//! without a curve interval on each side of it, is left as it is.
void AdjustInputPhaseChangePoints(Int stream, Int unused);

//! The fraction of a curve interval of mean slope a that lies before a kink
//! with slope b before it and c after it, and the uncertainty of the estimate.
void EstimateSlopeBreakFraction(Real a, Real b, Real c, Real& fraction, Real& uncertainty);

}  // namespace pf
