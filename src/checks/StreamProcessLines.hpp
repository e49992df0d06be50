#pragma once
// Each stream's calculation options (simulation type, fouling, coefficients
// and multipliers, pressure calculation, nozzle losses, flow specification,
// minimum pressure, solution method) and the draw-off streams. The check
// itself, CheckStreamProcessLines, is declared with the other input checks
// (checks/InputChecks.hpp).

namespace pf {

//! Copies the 20 stream names and the 20 fin names the host gave into the
//! result texts returned under the same keys.
void CopyStreamAndFinNames();

}  // namespace pf
