#pragma once
// The diagnostic dump of the array model on a report unit.

#include "support/Types.hpp"

namespace pf {

//! Does nothing unless the debug option (Ioption element 41) is exactly 1.
void DumpArrayModel(Int unit, Int stage);

}  // namespace pf
