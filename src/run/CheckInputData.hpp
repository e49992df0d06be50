#pragma once
// The input checks of a run in their fixed order.

#include "stores/services/RunStatus.hpp"

namespace pf {

//! Runs every input check (none skipped because of earlier errors); sets
//! programCode to 4 when the checked calculation type is design.
void CheckInputData(Int& programCode, RunStatus& status);

}  // namespace pf
