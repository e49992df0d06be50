#pragma once
// Labels of the property input items (lines 302 to 550), the way the input
// catalogue describes the other input items.

#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

inline constexpr Int kPropertyItemLabelLength = 25;
using PropertyItemLabel = FixedText<kPropertyItemLabelLength>;

//! Writes into `label` the label of item `itemNumber` of property line
//! `lineNumber`, with `stream` (the stream or data-set number) in characters 4
//! and 5. The caller supplies the label's initial contents; characters the
//! routine does not write keep them.
void GetPropertyItemLabel(Int stream, Int lineNumber, Int itemNumber, PropertyItemLabel& label);

}  // namespace pf
