#pragma once
// The count of a deck's lines whose values the reader could not take in full.
// The deck reader notes its data lines and the property input store its
// property lines; the deck import names the count (message 70). It stands apart
// from the reader so that the property input store, which the reader calls,
// need not include the reader.

#include "support/Types.hpp"

namespace pf {

//! Notes a line of the run whose values the reader could not take in full.
void NoteDeckValuesLost(Int lineNumber);

}  // namespace pf
