#include "services/items/CheckInputItem.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "services/items/LineGroupMaps.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/deck/InputCatalogue.hpp"
#include "stores/interface/ExchangeArea.hpp"

namespace pf {

namespace {

constexpr Int kLine117 = 117;  // layer flow rows: addressed by row, eleven items on one row

// Integers above this magnitude are not rounded into the integer result and are
// checked as this value when they stand for a code.
constexpr Real kLargestRoundedValue = 1.0e5;
constexpr Int kCodeBeyondRange = 100000;

enum class Finding { Accepted, Warning, Error };

//! The catalogue entry of the item's description: the entry of the line's item 1
//! plus the item's position on the line less one.
Int CatalogueEntryOf(Int line, Int item, Int catalogueItem) {
    const Int first = (line >= 1 && line <= InputCatalogue::LineCount) ? inputCatalogue.index(line) : 0;
    return first + (catalogueItem != 0 ? catalogueItem : item) - 1;
}

//! Logs one item message: the item's line, item, set and catalogue entry, the
//! value and, for a range message, the two bounds, the reals of the item's kind.
void LogItemMessage(const MessageRow& message, Int line, Int item, Int set, Int catalogueItem, Int valueType,
                    Real value, Real bound1, Real bound2, RunStatus& status) {
    RecordItemMessage(message, valueType, status, line, item, set, CatalogueEntryOf(line, item, catalogueItem), value,
                      bound1, bound2, 0.0);
}

//! Classification of a given real against its bounds; the tolerance is a
//! millionth of the expected span's magnitudes, but never more than half the
//! smaller permitted bound's magnitude when that is not zero.
Finding ClassifyReal(Real v, Real lowerPermitted, Real lowerExpected, Real upperExpected, Real upperPermitted) {
    Real t = 1.0e-6 * (std::fabs(lowerExpected) + std::fabs(upperExpected));
    const Real m = std::fmin(std::fabs(lowerPermitted), std::fabs(upperPermitted));
    if (m > 1.0e-10) t = std::fmin(t, 0.5 * m);
    if (v > upperPermitted + t) return Finding::Error;
    if (v > upperExpected + t) return Finding::Warning;
    if (v >= lowerExpected - t) return Finding::Accepted;
    if (v > lowerPermitted - t) return Finding::Warning;
    return Finding::Error;  // also a value that is not a number
}

//! The lowest and the highest code allowed, where they tell the codes
//! allowed: a range, or a list whose codes follow one another; both 0 for a
//! list with a gap, which no two numbers tell.
struct CodeSpan {
    Real lowest = 0.0;
    Real highest = 0.0;
};
CodeSpan AllowedCodes(const ItemBounds& b) {
    if (b.valueType == kIntegerRange)
        return {static_cast<Real>(NearestInteger(b.lowerPermitted)),
                static_cast<Real>(NearestInteger(b.upperPermitted))};
    std::array<Int, 4> codes{NearestInteger(b.lowerPermitted), NearestInteger(b.lowerExpected),
                             NearestInteger(b.upperExpected), NearestInteger(b.upperPermitted)};
    std::sort(codes.begin(), codes.end());
    const auto last = std::unique(codes.begin(), codes.end());
    const auto count = static_cast<Int>(last - codes.begin());
    if (codes[static_cast<std::size_t>(count - 1)] - codes[0] + 1 != count) return {};
    return {static_cast<Real>(codes[0]), static_cast<Real>(codes[static_cast<std::size_t>(count - 1)])};
}

bool IsCodeAllowed(Int n, const ItemBounds& b) {
    if (b.valueType == kIntegerRange)
        return n >= NearestInteger(b.lowerPermitted) && n <= NearestInteger(b.upperPermitted);
    return n == NearestInteger(b.lowerPermitted) || n == NearestInteger(b.lowerExpected) ||
           n == NearestInteger(b.upperExpected) || n == NearestInteger(b.upperPermitted);
}

}  // namespace

void CheckInputItem(ItemAddress& at, ItemRule rule, const ItemBounds& bounds, Real& realResult, Int& integerResult,
                    RunStatus& status) {
    // The Screen rules are the plain rules plus ten.
    const Int ruleNumber = static_cast<Int>(rule);
    const bool classifyOnly = ruleNumber >= 10;
    const Int r = classifyOnly ? ruleNumber - 10 : ruleNumber;
    if (r != 0 && r != 1 && r != 2 && r != 3 && r != 7)
        throw InternalError("CheckInputItem", "default rule " + std::to_string(ruleNumber) + " does not exist");
    const ItemRule omitted = static_cast<ItemRule>(r);
    const Int valueType = bounds.valueType;

    // Place of the item: row of the line within its group, position on the
    // row; items past six run on over the following rows.
    Int row = MapLineToInputGroup(1, at.group, at.line);
    Int position = at.item;
    if (at.line == kLine117) {
        row = at.set;
    } else {
        const Int k = (at.item - 1) / 6;
        position = at.item - 6 * k;
        row += k;
    }

    const Real v = GetItemValue(at.group, position, row, at.set);
    const Int storedStatus = GetItemStatus(at.group, position, row, at.set);

    // A value stored earlier as a default is never taken as given, nor is an
    // integer item holding zero.
    const bool given = IsValueGiven(v) == 1 && storedStatus != kItemStatusRealDefault &&
                       storedStatus != kItemStatusIntegerDefault && (valueType >= 0 || std::fabs(v) >= 1.0e-20);

    Real valueToStore = v;
    Int newStatus = kItemStatusNotExamined;
    const MessageRow* message = nullptr;
    Real bound1 = 0.0;
    Real bound2 = 0.0;

    // A logged message is counted in the run status by the log; what is not
    // logged (classification only) is counted here.
    if (!given && IsHostValueRejected(at.group, position, row, at.set)) {
        // The host gave something that is no number (NaN, an infinity, a text):
        // refused as a value outside the permitted range, never taken as omitted.
        newStatus = kItemStatusOutsidePermitted;
        status(kRunLastCheck) = kCheckError;
        const bool real = valueType >= 0;
        if (!classifyOnly)
            LogItemMessage(real ? msg::ItemOutsidePermittedRange : msg::ItemCodeNotAllowed, at.line, at.item, at.set,
                           at.catalogueItem, valueType, std::numeric_limits<Real>::quiet_NaN(),
                           real ? bounds.lowerPermitted : AllowedCodes(bounds).lowest,
                           real ? bounds.upperPermitted : AllowedCodes(bounds).highest, status);
    } else if (!given) {
        switch (omitted) {
            case ItemRule::OptionalWithWarning:
                newStatus = kItemStatusOmittedWithWarning;
                if (classifyOnly) status(kRunWarnings) += 1;
                message = &msg::ItemOmittedWithWarning;
                break;
            case ItemRule::Required:
                newStatus = kItemStatusRequiredButOmitted;
                if (classifyOnly) status(kRunErrors) += 1;  // a missing required item counts even so
                message = &msg::ItemRequiredButOmitted;
                break;
            default:
                newStatus = r;  // the rule's number is the status it leaves
                if (!classifyOnly && omitted == ItemRule::RealDefault) {
                    valueToStore = realResult;
                    if (std::fabs(realResult) <= kLargestRoundedValue) integerResult = NearestInteger(realResult);
                } else if (!classifyOnly && omitted == ItemRule::IntegerDefault) {
                    valueToStore = static_cast<Real>(integerResult);
                }
                break;
        }
        if (message != nullptr && !classifyOnly)
            LogItemMessage(*message, at.line, at.item, at.set, at.catalogueItem, valueType, NotGivenReal, 0.0, 0.0,
                           status);
        // Word 2 says "not given" also after the warning of an omitted item.
        status(kRunLastCheck) = omitted == ItemRule::Required ? kCheckError : kCheckNotGiven;
    } else if (valueType >= 0) {
        // A real of a quantity kind.
        const Finding finding =
            ClassifyReal(v, bounds.lowerPermitted, bounds.lowerExpected, bounds.upperExpected, bounds.upperPermitted);
        if (finding == Finding::Error) {
            newStatus = kItemStatusOutsidePermitted;
            status(kRunLastCheck) = kCheckError;
            message = &msg::ItemOutsidePermittedRange;
            bound1 = bounds.lowerPermitted;
            bound2 = bounds.upperPermitted;
        } else {
            realResult = v;
            if (std::fabs(v) <= kLargestRoundedValue) integerResult = NearestInteger(v);
            if (finding == Finding::Warning) {
                newStatus = kItemStatusOutsideExpected;
                status(kRunLastCheck) = kCheckWarning;
                if (classifyOnly) status(kRunWarnings) += 1;
                message = &msg::ItemOutsideExpectedRange;
                bound1 = bounds.lowerExpected;
                bound2 = bounds.upperExpected;
            } else {
                newStatus = kItemStatusAccepted;
                status(kRunLastCheck) = kCheckAccepted;
            }
        }
        if (message != nullptr && !classifyOnly)
            LogItemMessage(*message, at.line, at.item, at.set, at.catalogueItem, valueType, v, bound1, bound2, status);
    } else {
        // A whole-number code.
        const Int n = std::fabs(v) <= kLargestRoundedValue ? NearestInteger(v) : kCodeBeyondRange;
        if (IsCodeAllowed(n, bounds)) {
            newStatus = kItemStatusAccepted;
            integerResult = n;
            realResult = static_cast<Real>(n);
            status(kRunLastCheck) = kCheckAccepted;
        } else {
            newStatus = kItemStatusOutsidePermitted;
            status(kRunLastCheck) = kCheckError;
            // The codes allowed travel with the message as the lowest and the
            // highest, so that the host's line shows them (as "(1 / 5)"): a
            // range, or a list without gaps (1, 2, 3 as "(1 / 3)").
            const CodeSpan allowed = AllowedCodes(bounds);
            if (!classifyOnly)
                LogItemMessage(msg::ItemCodeNotAllowed, at.line, at.item, at.set, at.catalogueItem, valueType, v,
                               allowed.lowest, allowed.highest, status);
        }
    }

    if (classifyOnly) return;
    StoreItemValue(at.group, position, row, at.set, valueToStore);
    StoreItemStatus(at.group, position, row, at.set, newStatus);
}

}  // namespace pf
