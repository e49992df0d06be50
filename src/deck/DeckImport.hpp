#pragma once
// The import of one deck run into the input item store.

#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"

namespace pf {

//! Normalises the per-stream codes of the deck just read; returns the fin
//! block's unit system code.
Int NormaliseStreamCodes(Int programCode);

//! Copies one run's deck values, converted to SI, into the input item store.
void ImportDeckIntoItemStore(PrintControl& pc, Int runMode, RunStatus& status);

}  // namespace pf
