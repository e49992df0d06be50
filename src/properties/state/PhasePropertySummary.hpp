#pragma once
// Two small reductions of the phase-equilibrium layer: the liquid or vapour
// side of a local stream state as a ten-value summary, and a component pair
// matrix averaged between two groups of components.

#include "properties/state/LocalStreamState.hpp"
#include "stores/Capacities.hpp"
#include "stores/PhaseCodes.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! The summary, elements 1..10: temperature [K], density [kg/m3], specific
//! heat [J/(kg K)], viscosity [Pa s], thermal conductivity [W/(m K)], Prandtl
//! number c_p mu / lambda, two not written, relative density change per
//! kelvin [1/K], and item 50 of the state.
using PhasePropertySummary = RealArray1<10>;
namespace summary {
inline constexpr Int Temperature = 1;
inline constexpr Int Density = 2;
inline constexpr Int SpecificHeat = 3;
inline constexpr Int Viscosity = 4;
inline constexpr Int Conductivity = 5;
inline constexpr Int PrandtlNumber = 6;
inline constexpr Int DensityChangePerKelvin = 9;
inline constexpr Int RegionCode = 10;
}  // namespace summary

//! The summary of `phase` (1 liquid, 2 vapour; another phase writes only the
//! Prandtl number and element 10). stream 0 copies the state's items; a
//! stream 1..20 evaluates its properties afresh at the state's pressure and
//! the summary's temperature (element 1, read as an input), the density
//! change from a second density 1 K away (towards the state's temperature
//! when it lies below). A conductivity that is not positive gives no Prandtl
//! number (1e-20).
void ExtractPhasePropertySummary(Int phase, const LocalStreamState& state, PhasePropertySummary& out, Int stream = 0);

//! The composition components of a pair matrix (its leading dimension).
inline constexpr Int kPairMatrixComponents = kCompositionComponentCapacity;
using GroupPairMatrix = RealArray2<2, 2>;

//! R(g, h): the mean of M(i, j) over the pairs of components i of group g and
//! j of group h (groups 1 and 2; others take no part), each pair weighted by
//! z_i z_j. An entry without weight (a group holding no component) is 0.
//! count is held within 0..50.
void AverageGroupPairMatrix(Int count, const IntArray1<kPairMatrixComponents>& groups,
                            const RealArray1<kPairMatrixComponents>& fractions,
                            const RealArray2<kPairMatrixComponents, kPairMatrixComponents>& M, GroupPairMatrix& R);

}  // namespace pf
