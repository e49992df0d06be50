#pragma once
// The item check: the one check through which every input item of a run passes.

#include "services/values/NearestInteger.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! `ItemValueType` of integer items: -3 a range of codes, -2 (or -1) a list of up to four codes.
inline constexpr Int kIntegerRange = -3;
inline constexpr Int kCodeList = -2;
inline constexpr Int kCharacterCodeList = -1;

//! Where an input item sits: item `item` of line `line` in set `set` (the
//! stream, fin, layer type, ...; 0 where the line has one set) of input group
//! `group` (0: the line's own group). catalogueItem is the item's position in
//! the input catalogue when it differs from item (0: item).
struct ItemAddress {
    Int group = 0;
    Int line = 0;
    Int item = 0;
    Int set = 0;
    Int catalogueItem = 0;
};

//! What an omitted item gets; the rule's number is the item status it leaves.
//! The Screen rules classify only: nothing is logged, written back or
//! defaulted, and range and code errors are not counted (a missing required
//! item still is; a warning is counted as by every check).
enum class ItemRule : Int {
    Required = 0,             //!< an error (status 9, message 3)
    Optional = 1,             //!< nothing supplied (status 1)
    RealDefault = 2,          //!< the real result is stored as the default (status 2)
    IntegerDefault = 3,       //!< the integer result is stored as the default (status 3)
    OptionalWithWarning = 7,  //!< a warning (status 7, message 7)
    ScreenRequired = 10,
    Screen = 11,
    ScreenRealDefault = 12,
    ScreenIntegerDefault = 13,
    ScreenWithWarning = 17,
};

//! How a given value is judged. A real item (valueType its `QuantityKind`, 0
//! or more) is accepted inside the expected range, a warning inside the
//! permitted range and an error outside it. A code item (kIntegerRange) is
//! allowed from lowerPermitted to upperPermitted; a code list (kCodeList)
//! allows exactly the four values.
struct ItemBounds {
    Int valueType = 0;
    Real lowerPermitted = 0.0;
    Real lowerExpected = 0.0;
    Real upperExpected = 0.0;
    Real upperPermitted = 0.0;
};

//! The two ranges of a real item.
struct Permitted {
    Real low;
    Real high;
};
struct Expected {
    Real low;
    Real high;
};

//! A real of quantity kind `kind`, judged against its permitted and expected ranges.
constexpr ItemBounds Quantity(Int kind, Permitted permitted, Expected expected) {
    return {kind, permitted.low, expected.low, expected.high, permitted.high};
}

//! A whole-number code from lowest to highest.
constexpr ItemBounds CodeRange(Real lowest, Real highest) { return {kIntegerRange, lowest, lowest, highest, highest}; }

//! A whole-number code equal to one of up to four codes.
constexpr ItemBounds CodeList(Real c1, Real c2, Real c3, Real c4) { return {kCodeList, c1, c2, c3, c4}; }
constexpr ItemBounds CodeList(Real c1, Real c2, Real c3) { return CodeList(c1, c2, c3, c3); }
constexpr ItemBounds CodeList(Real c1, Real c2) { return CodeList(c1, c2, c2, c2); }
constexpr ItemBounds CodeList(Real c1) { return CodeList(c1, c1, c1, c1); }

//! Fetches the item at `at` (a group of 0 is replaced by the line's own
//! group, written back), decides whether it was given, judges it against
//! `bounds`, applies `rule` to an omitted item, returns an accepted value in
//! realResult and (as the nearest integer) integerResult, counts errors and
//! warnings in `status` (its last check: 1 error, -1 warning, 0 accepted, -2
//! not given), logs at most one item message and writes the value and its
//! `ItemStatus` back.
void CheckInputItem(ItemAddress& at, ItemRule rule, const ItemBounds& bounds, Real& realResult, Int& integerResult,
                    RunStatus& status);

//! The same for an address the caller names outright: the group is not written back.
inline void CheckInputItem(const ItemAddress& at, ItemRule rule, const ItemBounds& bounds, Real& realResult,
                           Int& integerResult, RunStatus& status) {
    ItemAddress address = at;
    CheckInputItem(address, rule, bounds, realResult, integerResult, status);
}

//! An item whose value is wanted as a real only.
inline void CheckInputItem(const ItemAddress& at, ItemRule rule, const ItemBounds& bounds, Real& result,
                           RunStatus& status) {
    Int unused = 0;
    CheckInputItem(at, rule, bounds, result, unused, status);
}

//! An item whose value is wanted as a whole number only (a code, a count).
inline void CheckInputItem(const ItemAddress& at, ItemRule rule, const ItemBounds& bounds, Int& result,
                           RunStatus& status) {
    Real unused = NotGivenReal;
    CheckInputItem(at, rule, bounds, unused, result, status);
}

}  // namespace pf
