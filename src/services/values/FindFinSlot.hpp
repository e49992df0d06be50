#pragma once
// Fin numbers to fin slots.

#include "support/Types.hpp"

namespace pf {

//! A fin number to its fin slot 1..20: numbers 1 to 19 are slots already; any
//! larger number is looked up among the code numbers of the 20 fin slots. 0
//! ("no fin") for a number below 1 and for a number no slot holds; every caller
//! treats slot 0 as no fin.
Int FindFinSlot(Int n);

}  // namespace pf
