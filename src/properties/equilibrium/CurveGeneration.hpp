#pragma once
// The working curve of a component-based data set by phase equilibrium: the
// curve temperatures between the set's limits with its bubble and dew points
// among them, and the split of the feed into liquid and vapour at each.

#include "properties/equilibrium/BubbleDewTemperatures.hpp"
#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! The weight of a kelvin of the two-phase range against one outside it
//! when the curve temperatures are shared out.
inline constexpr Real kTwoPhaseWeight = 3.0;
//! The ZAK40 wish under which a curve is neither searched nor flashed.
inline constexpr Int kZak40NoEquilibrium = 2;

//! n temperatures [K] in T(1..n) (n 2 to 24) from lowerT_K to upperT_K with
//! the bubble point bubbleT_K (0: none) and the dew point dewT_K among them,
//! a kelvin of the two-phase range `weight` times as dense as one outside it;
//! bubbleIndex and dewIndex (0: not on the curve) are their slots. A limit
//! within 1 K of a point moves 1 K beyond it. Only slots 1..n are written, and
//! a point that finds no free slot among so few stays off the curve.
void ChooseCurveTemperatureSteps(Int n, Real lowerT_K, Real upperT_K, Real bubbleT_K, Real dewT_K, Real weight,
                                 Int& bubbleIndex, Int& dewIndex, RealArray1<PropertyWorkArrays::WorkingPoints>& T);

//! The working curve of a generated set in the flash workspace: run components
//! first to last, `pointCount` points, the ZAK40 wish (in; out: below 2 there
//! are failed points to report), the set's VLE method and phase, its pressure
//! [Pa], the temperature limits [K] and the stream's mole fractions; failed(d)
//! is non-zero for each failed working point d.
void GenerateThxCurve(Int firstComponent, Int lastComponent, Int pointCount, Int& zak40Wish, Int vleMethod, Int phase,
                      Real pressure_Pa, Real lower_K, Real upper_K, RealArray1<kComponentSetCapacity>& moleFractions,
                      IntArray1<kCurvePointCapacity>& failed);

//! GenerateThxCurve with the K-value routine of the searches and the flashes
//! given (a test may count or fail them).
void GenerateThxCurve(Int firstComponent, Int lastComponent, Int pointCount, Int& zak40Wish, Int vleMethod, Int phase,
                      Real pressure_Pa, Real lower_K, Real upper_K, RealArray1<kComponentSetCapacity>& moleFractions,
                      IntArray1<kCurvePointCapacity>& codes, KValueRoutine kValues);

}  // namespace pf
