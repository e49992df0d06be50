#pragma once
// The item check: the one check through which every input item of a run passes.

#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! `ItemValueType` of integer items: -3 a range of codes, -2 (or -1) a list of up to four codes.
inline constexpr Int kIntegerRange = -3;
inline constexpr Int kCodeList = -2;

//! The nearest integer, halves away from zero (2.5 gives 3, -2.5 gives -3).
//! Values beyond the range of Int are held to its ends; NaN gives 0.
Int NearestInteger(Real x);

//! Fetches item `itemNumber` of line `lineNumber` in set `setIndex` of input
//! group `inputGroup` (0: the line's own group, written back), decides whether it
//! was given, classifies it against the four bounds (a real whose
//! `ItemValueType` is its quantity kind) or against the allowed codes (type -3 a
//! range, -1 or -2 a list), applies the default rule to an omitted item, returns
//! an accepted value in realResult and (as the nearest integer) integerResult,
//! counts errors and warnings in `status` (word 2 the result: 1 error, -1
//! warning, 0 accepted, -2 not given), logs at most one item message and writes
//! the value and its `ItemStatus` back.
//!
//! Default rules (omitted item): 0 required (error, status 9, message 3); 1
//! allowed (status 1); 2 realResult is the default (status 2); 3 integerResult is
//! the default (status 3); 7 allowed with a warning (status 7, message 7). Rules
//! 10 and above classify only: nothing is logged, written back or defaulted, and
//! range and code errors are not counted (a missing required item still is).
//! catalogueItem is the item's position in the input catalogue when it differs
//! from itemNumber (0: itemNumber).
void CheckInputItem(Int& inputGroup, Int lineNumber, Int itemNumber, Int setIndex, Int catalogueItem,
                    Int itemValueType, Int itemDefaultRule, Real& realResult, Int& integerResult,
                    Real lowerPermitted, Real lowerExpected, Real upperExpected, Real upperPermitted,
                    RunStatus& status);

//! The same for a caller that names the group outright (a constant or a fixed
//! group): the group is not written back.
inline void CheckInputItem(const Int& inputGroup, Int lineNumber, Int itemNumber, Int setIndex, Int catalogueItem,
                           Int itemValueType, Int itemDefaultRule, Real& realResult, Int& integerResult,
                           Real lowerPermitted, Real lowerExpected, Real upperExpected, Real upperPermitted,
                           RunStatus& status) {
    Int group = inputGroup;
    CheckInputItem(group, lineNumber, itemNumber, setIndex, catalogueItem, itemValueType, itemDefaultRule,
                   realResult, integerResult, lowerPermitted, lowerExpected, upperExpected, upperPermitted, status);
}

}  // namespace pf
