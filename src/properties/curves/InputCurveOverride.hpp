#pragma once
// The input curve override of a component-based data set: when the set's
// `ThxCode` asks for it (3 bubble and dew points from the input, 4 input
// temperatures and enthalpies with calculated qualities, 5 the input T-h-x
// points), the input curve replaces or reshapes the calculated one before the
// set is finished.

#include "properties/PropertyPackageMessages.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! The lowest `ThxCode` and `StreamDataSource` for which the override applies.
inline constexpr Int kFirstOverrideThxCode = 3;
inline constexpr Int kFirstGeneratedCurveSource = 3;

//! Overrides the calculated curve of `set` by its input T-h-x data and
//! re-evaluates the set's properties and curve derivatives. bubble_K and
//! dew_K hold the set's bubble and dew temperatures on entry and get those of
//! the curve it leaves.
void ApplyInputCurveOverride(PropertyPrintContext& context, Int set, Real& bubble_K, Real& dew_K, RunStatus& status);

}  // namespace pf
