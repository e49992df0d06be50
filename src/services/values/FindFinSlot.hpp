#pragma once
// Fin numbers to fin slots.

#include "support/Types.hpp"

namespace pf {

//! A fin number to its fin slot 1..20: numbers below 20 are slots already; any
//! other number is looked up among the code numbers of the 20 fin slots; 0 when absent.
Int FindFinSlot(Int n);

}  // namespace pf
