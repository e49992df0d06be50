#pragma once
// The property package's own messages: the P-numbered errors and warnings,
// printed on the package's report units with page control, counted in the run
// status and recorded in the message log when the package runs for a host.

#include <span>
#include <string_view>

#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Seven words passed to every printer of the property package: 1 main unit,
//! 2 scratch unit, 3 lines per page, 4 line counter, 5 page number, 6 run
//! number, 7 `UnitSystemCode` of the reports. A unit of 0 or below is not written.
using PropertyPrintContext = IntArray1<7>;

//! Message kinds.
inline constexpr Int kPropertyError = 1;
inline constexpr Int kPropertyWarning = 2;

//! Writes the property package message `number` of `kind` (1 error, 2 warning,
//! 3 phase-equilibrium failures of one curve, 4 banner or heading) with its
//! parameters, and counts it in the run status.
void WritePropertyPackageMessage(PropertyPrintContext& context, Int kind, Int number, Int integerParameter,
                                 Real realParameter, std::string_view text, Int count, std::span<const Int> integers,
                                 std::span<const Real> reals, RunStatus& runStatus);

}  // namespace pf
