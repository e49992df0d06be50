#pragma once
// Normalised mass and mole fractions of a composition given as amounts.

#include <span>

#include "support/Types.hpp"

namespace pf {

//! The basis on which NormaliseComposition reads its amounts; any other value
//! than kMassBasis reads them as moles.
inline constexpr Int kMassBasis = 1;
inline constexpr Int kMoleBasis = 2;

//! Turns n amounts (masses for basis 1, moles otherwise) into normalised mass
//! and mole fractions with one molecular weight [kg/kmol] per entry. A weight
//! below 1 (a weight not given among them) is used as 1, and sets weightFault
//! when there is more than one entry. Amounts that do not count as given are
//! left out of the sums; their fractions are the not-given marker over the sum.
//! When no amount exceeds 1e-10 both fraction lists are the amounts, not
//! normalised; when the given amounts sum to 0 (they cancel, or every amount
//! above 1e-10 is above 1e15) both lists stay not given.
void NormaliseComposition(Int basis, Int n, std::span<const Real> amounts, std::span<const Real> molecularWeights,
                          std::span<Real> massFractions, std::span<Real> moleFractions, Int& weightFault);

}  // namespace pf
