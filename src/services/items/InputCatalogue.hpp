#pragma once
// The input catalogue: the 25-character description of every input item.

namespace pf {

//! Builds the input catalogue (entries 1 to 800 and the index by line number).
void BuildInputCatalogue();

}  // namespace pf
