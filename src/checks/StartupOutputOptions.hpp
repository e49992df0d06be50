#pragma once
// The start-up check of the output options.

#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"

namespace pf {

//! Checks item 105.5, the debug option (item 027.5) and the output-file option
//! (item 027.6). Stores the debug option (default 2; 1 in `RunMode` 0) in
//! `Ioption` element 41 and returns it in debugOption; stores the output-file
//! option (default 2; checked only when item 105.5 is 1) in `Ioption` element 42
//! and returns it in outputFileOption (1 write a generated deck, 3 write a
//! process-stream file). workTable is the caller's table of ten integers; words
//! 1 to 3 add up the item checks' errors, last result and warnings.
void CheckStartupOutputOptions(Int runMode, Int& debugOption, Int& outputFileOption, IntArray1<10>& workTable);

}  // namespace pf
