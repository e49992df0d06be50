#pragma once
// The start-up check of the output options.

#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"

namespace pf {

//! Checks item 105.5, the debug option (item 027.5) and the output-file option
//! (item 027.6). Stores the debug option (default off; on in a stand-alone
//! batch run) in `Ioption` word kIoptionDebugOption and returns it in
//! debugOption; stores the output-file option (default none; checked only for
//! a standard core) in word kIoptionOutputFile and returns it in
//! outputFileOption. workTable is the caller's table of ten integers; words 1
//! to 3 add up the item checks' errors, last result and warnings.
void CheckStartupOutputOptions(Int runMode, Int& debugOption, Int& outputFileOption, IntArray1<10>& workTable);

}  // namespace pf
