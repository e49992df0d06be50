#pragma once
// The property input store: the property-data deck lines 300 to 499 and the
// host's property curves in the same slots.

namespace pf {

//! Resets the property input store (counts 0, values not given).
void ResetPropertyInputStore();

}  // namespace pf
