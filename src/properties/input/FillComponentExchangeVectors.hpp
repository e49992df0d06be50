#pragma once
// The copy of a slot of the component detail table into the component
// exchange vectors.

#include "support/Types.hpp"

namespace pf {

//! For every component, the critical temperature, critical pressure, acentric
//! factor, dipole moment, normal boiling point and 1000 x the liquid molar
//! volume of slot `slot` (1 or 2) of the component detail table into exchange
//! vectors 1 to 6, not-given markers included.
void FillComponentExchangeVectors(Int slot);

}  // namespace pf
