#include "services/items/CheckInputItem.hpp"

#include <cmath>
#include <string>

#include "services/items/LineGroupMaps.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/deck/InputCatalogue.hpp"
#include "stores/interface/ExchangeArea.hpp"

namespace pf {

Int NearestInteger(Real x) {
    if (std::isnan(x)) return 0;
    constexpr Real limit = 9.0e18;  // inside the range of Int, far beyond any code
    if (x >= limit) return static_cast<Int>(limit);
    if (x <= -limit) return -static_cast<Int>(limit);
    return static_cast<Int>(std::round(x));  // std::round takes halves away from zero
}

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

bool IsCodeAllowed(Int n, Int valueType, Real b1, Real b2, Real b3, Real b4) {
    if (valueType == kIntegerRange) return n >= NearestInteger(b1) && n <= NearestInteger(b4);
    return n == NearestInteger(b1) || n == NearestInteger(b2) || n == NearestInteger(b3) || n == NearestInteger(b4);
}

}  // namespace

void CheckInputItem(Int& inputGroup, Int lineNumber, Int itemNumber, Int setIndex, Int catalogueItem,
                    Int itemValueType, Int itemDefaultRule, Real& realResult, Int& integerResult,
                    Real lowerPermitted, Real lowerExpected, Real upperExpected, Real upperPermitted,
                    RunStatus& status) {
    // Rule base and classification only.
    const bool classifyOnly = itemDefaultRule >= 10;
    const Int r = classifyOnly ? itemDefaultRule - 10 : itemDefaultRule;
    if (r != 0 && r != 1 && r != 2 && r != 3 && r != 7)
        throw InternalError("CheckInputItem", "default rule " + std::to_string(itemDefaultRule) + " does not exist");

    // Place of the item: row of the line within its group, position on the
    // row; items past six run on over the following rows.
    Int row = MapLineToInputGroup(1, inputGroup, lineNumber);
    Int position = itemNumber;
    if (lineNumber == kLine117) {
        row = setIndex;
    } else {
        const Int k = (itemNumber - 1) / 6;
        position = itemNumber - 6 * k;
        row += k;
    }

    // Value and status as stored.
    const Real v = GetItemValue(inputGroup, position, row, setIndex);
    const Int storedStatus = GetItemStatus(inputGroup, position, row, setIndex);

    // A value stored earlier as a default is never taken as given, nor is an
    // integer item holding zero.
    const bool given = IsValueGiven(v) == 1 && storedStatus != 2 && storedStatus != 3 &&
                       (itemValueType >= 0 || std::fabs(v) >= 1.0e-20);

    Real valueToStore = v;
    Int newStatus = 0;
    const MessageRow* message = nullptr;
    Real bound1 = 0.0;
    Real bound2 = 0.0;

    // A logged message is counted in the run status by the log; what is not
    // logged (classification only) is counted here.
    if (!given) {
        // Omitted item.
        switch (r) {
            case 7:
                newStatus = 7;
                if (classifyOnly) status(kRunWarnings) += 1;
                message = &msg::ItemOmittedWithWarning;
                break;
            case 0:
                newStatus = 9;
                if (classifyOnly) status(kRunErrors) += 1;  // a missing required item counts even so
                message = &msg::ItemRequiredButOmitted;
                break;
            default:
                newStatus = r;
                if (!classifyOnly && r == 2) {
                    valueToStore = realResult;
                    if (std::fabs(realResult) <= kLargestRoundedValue) integerResult = NearestInteger(realResult);
                } else if (!classifyOnly && r == 3) {
                    valueToStore = static_cast<Real>(integerResult);
                }
                break;
        }
        if (message != nullptr && !classifyOnly)
            LogItemMessage(*message, lineNumber, itemNumber, setIndex, catalogueItem, itemValueType, NotGivenReal,
                           0.0, 0.0, status);
        // Word 2 says "not given" also after the warning of rule 7.
        status(kRunLastCheck) = r == 0 ? 1 : -2;
    } else if (itemValueType >= 0) {
        // Given real.
        const Finding finding = ClassifyReal(v, lowerPermitted, lowerExpected, upperExpected, upperPermitted);
        if (finding == Finding::Error) {
            newStatus = 6;
            status(kRunLastCheck) = 1;
            message = &msg::ItemOutsidePermittedRange;
            bound1 = lowerPermitted;
            bound2 = upperPermitted;
        } else {
            realResult = v;
            if (std::fabs(v) <= kLargestRoundedValue) integerResult = NearestInteger(v);
            if (finding == Finding::Warning) {
                newStatus = 5;
                status(kRunLastCheck) = -1;
                if (classifyOnly) status(kRunWarnings) += 1;
                message = &msg::ItemOutsideExpectedRange;
                bound1 = lowerExpected;
                bound2 = upperExpected;
            } else {
                newStatus = 4;
                status(kRunLastCheck) = 0;
            }
        }
        if (message != nullptr && !classifyOnly)
            LogItemMessage(*message, lineNumber, itemNumber, setIndex, catalogueItem, itemValueType, v, bound1, bound2,
                           status);
    } else {
        // Given integer code.
        const Int n = std::fabs(v) <= kLargestRoundedValue ? NearestInteger(v) : kCodeBeyondRange;
        if (IsCodeAllowed(n, itemValueType, lowerPermitted, lowerExpected, upperExpected, upperPermitted)) {
            newStatus = 4;
            integerResult = n;
            realResult = static_cast<Real>(n);
            status(kRunLastCheck) = 0;
        } else {
            newStatus = 6;
            status(kRunLastCheck) = 1;
            if (!classifyOnly)
                LogItemMessage(msg::ItemCodeNotAllowed, lineNumber, itemNumber, setIndex, catalogueItem, itemValueType,
                               v, 0.0, 0.0, status);
        }
    }

    // Write-back.
    if (classifyOnly) return;
    StoreItemValue(inputGroup, position, row, setIndex, valueToStore);
    StoreItemStatus(inputGroup, position, row, setIndex, newStatus);
}

}  // namespace pf
