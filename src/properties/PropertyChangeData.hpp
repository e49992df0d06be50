#pragma once
// Property change data: the change lines of a deck's change run that belong to
// the property input (lines 300 to 499).

#include <span>

#include "support/FixedText.hpp"
#include "properties/PropertyPackageMessages.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! Applies one property change line (item and value pairs, then line, item and
//! value triples) to the property input store; lines 301 and 401 select the set
//! to change. `values` holds the line's fields; `lineText` and `flag` are not read.
void ApplyPropertyChangeData(PropertyPrintContext& context, Int line, std::span<const Real> values,
                             const FixedText<80>& lineText, Int flag, RunStatus& runStatus);

}  // namespace pf
