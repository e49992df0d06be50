#pragma once
// The print of a failed ZAK40 interface point on the property package's report
// units: an error report with the diagnostic words, or a warning that default
// values stand in for data beyond the package's range.

#include "properties/PropertyPackageMessages.hpp"
#include "properties/components/Zak40Interface.hpp"
#include "support/Types.hpp"

namespace pf {

//! Kinds of a failed point.
inline constexpr Int kZak40SaturationPoint = 1;
inline constexpr Int kZak40IdealGasPoint = 2;
inline constexpr Int kZak40LiquidPoint = 3;
inline constexpr Int kZak40VapourPoint = 4;

//! Prints the failed point of `kind` at temperature_K with the interface's two
//! diagnostic blocks and its status.
void PrintZak40Diagnostics(PropertyPrintContext& context, Int kind, Real temperature_K,
                           const Zak40DiagnosticBlock& diagnostics1, const Zak40DiagnosticBlock& diagnostics2,
                           Int status);

}  // namespace pf
