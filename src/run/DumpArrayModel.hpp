#pragma once
// The diagnostic dump of the array model on a report unit.

#include "support/Types.hpp"

namespace pf {

//! Does nothing unless the debug option (`Ioption` word kIoptionDebugOption)
//! switches the diagnostic output on.
void DumpArrayModel(Int unit, Int stage);

}  // namespace pf
