#pragma once
// The short completion lines of a run on the report units.

#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"

namespace pf {

//! Codes: 1 run ended in the input checks, 2 ended in the geometry or property
//! stage, 3 main calculation logged errors, 4 completed, 5 run number above the
//! maximum, 6 end of input, 10 property package finished. Codes 1 to 3 add one
//! to `counter` per unit written; code 6 says more when the counter is not 0.
void WriteRunSummary(PrintControl& pc, Int code, const RunStatus& status, Int& counter);

//! The deck may hold no further run: the maximum-runs line (code 5) on the
//! report units and the same line to the host, as a monitor line.
void ReportRunLimit(PrintControl& pc, const RunStatus& status);

}  // namespace pf
