#pragma once
// Property change data: the change lines of a deck's change run that belong to
// the property input (lines 300 to 499).

#include <span>

#include "properties/PropertyPackageMessages.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! Applies one property change card to the property input store. `values`
//! holds the card's fields (at most the first 12 are read; one not passed
//! counts as not given): values 1 and 2 are a change (item, new value) of the
//! card's own line `line`, then up to three triples (line, item, new value) in
//! values 3-5, 6-8 and 9-11 change other lines.
//!  - line 300 sets the property package's bank and output units;
//!  - line 301 (401) as the card's own line makes data set (component set)
//!    `item` the one later changes go to (0: none) and ends the card;
//!  - any other line changes item `item` of that line of the current set;
//!    changes while no set is current are ignored.
//! Values are stored as given, without unit conversion. A change that cannot
//! be applied is WARNING P3 (P1 or P2 for a selection line inside a triple)
//! and ends the card: the changes before it stay, those after it are not made.
//! A line outside 300 to 499 changes nothing. `lineText` and `flag` are not read.
void ApplyPropertyChangeData(PropertyPrintContext& context, Int line, std::span<const Real> values,
                             const FixedText<80>& lineText, Int flag, RunStatus& runStatus);

}  // namespace pf
