#pragma once
// The printed value check: one value checked against its four bounds like the
// item check, but reported as a printed error or warning block in the user's
// units instead of a logged message. It neither reads nor writes the input
// item store.

#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! Checks `value`, given in the unit system of word 7 of `pc` (0: SI), as an
//! item of `QuantityKind` kind (0 or less: without units) against the bounds
//! in SI. itemType: negative optional, positive required; |itemType| 2 or 4
//! takes a value below 1e-19 in magnitude as omitted, 3 or 4 clears the
//! results of an omitted item. An omitted value becomes NotGivenReal. An
//! accepted value or a warning leaves its SI value in realResult and, up to
//! 1e5 in magnitude, its nearest integer in integerResult. Errors and warnings
//! are counted in the run status and printed, with the line, item, caption,
//! value and bounds (and the set when setIndex is not 0), on the printer,
//! 80-column and scratch units of `pc`.
void CheckAndPrintInputValue(PrintControl& pc, Int itemType, Int kind, Int line, Int setIndex, Int item, Real& value,
                             Real& realResult, Int& integerResult, const FixedText<20>& caption, Real lowerPermitted,
                             Real lowerExpected, Real upperExpected, Real upperPermitted, RunStatus& status);

}  // namespace pf
