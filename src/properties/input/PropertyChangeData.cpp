#include "properties/input/PropertyChangeData.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "services/values/ValueGiven.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/services/WorkFileTable.hpp"

namespace pf {

namespace {

constexpr Int kFirstPropertyLine = 300;
constexpr Int kLastPropertyLine = 499;
constexpr Int kUnitsLine = 300;
constexpr Int kDataSetLine = 301;
constexpr Int kComponentSetLine = 401;
constexpr Int kLine305 = 305;
constexpr Int kInteractionLine = 441;

//! The card's values that are read: the first change and three triples.
constexpr Int kCardValues = 12;
constexpr Int kFirstTriple = 3;
constexpr Int kTripleLength = 3;
//! A triple's line number must lie within these (a margin round 300 and 499).
constexpr Real kLowestTripleLine = 299.9;
constexpr Real kHighestTripleLine = 499.1;
//! An item must lie strictly between these.
constexpr Real kItemAbove = -0.1;
constexpr Real kItemBelow = 10000.0;
//! Line 300 has items 1 to 6, of which 1 to 4 set a unit.
constexpr Int kUnitsLineItems = 6;
constexpr Int kStreamBankUnit = 1;
constexpr Int kComponentBankUnit = 2;
constexpr Int kStreamOutputUnit = 3;
constexpr Int kComponentOutputUnit = 4;
//! The work-file table slots that bound the units line 300 may set.
constexpr Int kLowestUnitSlot = 3;
constexpr Int kLowestOutputUnitSlot = 5;
constexpr Int kHighestUnitSlot = 9;
constexpr Real kUnitMargin = 0.01;

//! Layout flag values: the set's lines were given as a block (after 310, 320,
//! 330 or 410, 420, 430), or one line per line number.
constexpr Int kBlockLayout = 0;
constexpr Int kLineLayout = 1;

constexpr Int kItemsPerRow = PropertyInputStore::ItemsPerRow;

Int Nearest(Real x) { return static_cast<Int>(std::llround(x)); }

//! Where a line's items lie in a set's record: its first row and its number of items.
struct RecordPlace {
    Int firstRow = 0;  //!< 0: the line has no place
    Int items = 0;
};

//! The lines of the three blocks of a set (hundreds digit aside: 10 to 16, 20
//! to 23, 30 to 35): each block line at its block's first row, the block's
//! lines `rowsPerLine` rows each after it, so a block spans six lines.
RecordPlace BlockPlace(Int line, Int firstRow, Int rowsPerLine) {
    const Int tens = (line % 100) / 10;
    const Int units = line % 10;
    const Int lastUnit = tens == 1 ? 6 : tens == 2 ? 3 : tens == 3 ? 5 : -1;
    if (tens < 1 || tens > 3 || units > lastUnit) return {};
    const Int lineItems = rowsPerLine * kItemsPerRow;
    const Int blockRow = firstRow + 6 * rowsPerLine * (tens - 1);
    if (units == 0) return {blockRow, 6 * lineItems};
    return {blockRow + rowsPerLine * (units - 1), lineItems};
}

//! A stream data set's lines: 302 to 304 rows 1 to 3; blocks 310, 320 and 330
//! at rows 4, 28 and 52, their lines four rows each (24 points).
RecordPlace DataSetPlace(Int line) {
    if (line >= 302 && line <= 304) return {line - 301, kItemsPerRow};
    if (line < 310 || line > 399) return {};
    return BlockPlace(line, 4, 4);
}

//! A component set's lines: 402 row 1 (twenty lines of six), 403 to 405 rows 21
//! to 23; blocks 410, 420 and 430 at rows 24, 36 and 48, their lines two rows
//! each (twelve values).
RecordPlace ComponentSetPlace(Int line) {
    if (line == 402) return {1, 120};
    if (line >= 403 && line <= 405) return {line - 382, kItemsPerRow};
    if (line < 410 || line > 499) return {};
    return BlockPlace(line, 24, 2);
}

bool IsBlockLine(Int line) { return line % 10 == 0; }

class ChangeCard {
public:
    ChangeCard(PropertyPrintContext& context, Int cardLine, std::span<const Real> values, RunStatus& runStatus)
        : context_(context), cardLine_(cardLine), values_(values), runStatus_(runStatus) {}

    void Apply() {
        Int line = cardLine_;
        Real item = Value(1);
        Real value = Value(2);
        bool ownLine = true;
        for (Int next = kFirstTriple;; next += kTripleLength) {
            if (!Change(line, item, value, ownLine)) return;
            if (next + kTripleLength - 1 > kCardValues || !IsValueGiven(Value(next))) return;
            const Real lineValue = Value(next);
            if (lineValue < kLowestTripleLine || lineValue > kHighestTripleLine) {
                Refuse(msg::ChangeNotRecognised, CurrentSetNumber(), lineValue);
                return;
            }
            line = Nearest(lineValue);
            item = Value(next + 1);
            value = Value(next + 2);
            ownLine = false;
        }
    }

private:
    //! Value n of the card; one not passed is not given.
    Real Value(Int n) const {
        const Int passed = std::min<Int>(kCardValues, static_cast<Int>(values_.size()));
        return n >= 1 && n <= passed ? values_[static_cast<std::size_t>(n - 1)] : NotGivenReal;
    }

    Int CurrentSetNumber() const { return std::abs(store_.CurrentPropertySet); }

    void Refuse(const MessageRow& message, Int set, Real real) {
        const std::array<Int, 1> integers{set};
        WritePropertyPackageMessage(context_, message, cardLine_, real, "     ", integers, {}, runStatus_);
    }

    //! Applies one change; false when the card ends with it.
    bool Change(Int line, Real item, Real value, bool ownLine) {
        if (!(item > kItemAbove && item < kItemBelow)) {
            Refuse(msg::ChangeNotRecognised, CurrentSetNumber(), item);
            return false;
        }
        const Int i = Nearest(item);
        if (line == kUnitsLine) return ChangeUnits(i, item, value);
        if (line == kDataSetLine || line == kComponentSetLine) {
            if (ownLine)
                Select(line, i, item);
            else if (store_.CurrentPropertySet < 0)
                Refuse(msg::StreamLineNotRecognised, CurrentSetNumber(), line);
            else if (store_.CurrentPropertySet > 0)
                Refuse(msg::ComponentLineNotRecognised, CurrentSetNumber(), line);
            store_.PropertyLineCounters.fill(0);
            return false;
        }
        if (store_.CurrentPropertySet > 0) return ChangeComponentSet(store_.CurrentPropertySet, line, i, item, value);
        if (store_.CurrentPropertySet < 0) return ChangeDataSet(-store_.CurrentPropertySet, line, i, item, value);
        return true;  // no set chosen yet: the change is ignored
    }

    bool ChangeUnits(Int i, Real item, Real value) {
        const IntArray1<WorkFileTable::Entries>& slots = workFileTable.units;
        if (i > kUnitsLineItems) {
            Refuse(msg::ChangeNotRecognised, CurrentSetNumber(), item);
            return false;
        }
        if (!(value > static_cast<Real>(slots(kLowestUnitSlot)) - kUnitMargin &&
              value < static_cast<Real>(slots(kHighestUnitSlot)) + kUnitMargin)) {
            Refuse(msg::ChangeNotRecognised, CurrentSetNumber(), value);
            return false;
        }
        const Int unit = Nearest(value);
        switch (i) {
            case kStreamBankUnit:
            case kComponentBankUnit: store_.PropertyLine300Units(i) = unit; break;
            case kStreamOutputUnit:
            case kComponentOutputUnit:
                if (unit >= slots(kLowestOutputUnitSlot)) store_.PropertyLine300Units(i) = unit;
                break;
            default: break;  // items 0, 5 and 6 set nothing
        }
        return true;
    }

    void Select(Int line, Int i, Real item) {
        if (line == kDataSetLine && i <= PropertyInputStore::StreamSetCapacity)
            store_.CurrentPropertySet = -i;
        else if (line == kComponentSetLine && i <= PropertyInputStore::ComponentSetCapacity)
            store_.CurrentPropertySet = i;
        else
            Refuse(msg::ChangeNotRecognised, CurrentSetNumber(), item);
    }

    //! True when the line has a place in the set's record and item i lies
    //! within it; otherwise WARNING P3 with the line number or the item.
    bool ItemHasAPlace(const RecordPlace& place, Int set, Int line, Int i, Real item) {
        if (place.firstRow == 0) {
            Refuse(msg::ChangeNotRecognised, set, line);
            return false;
        }
        if (i < 1 || i > place.items) {
            Refuse(msg::ChangeNotRecognised, set, item);
            return false;
        }
        return true;
    }

    bool ChangeComponentSet(Int n, Int line, Int i, Real item, Real value) {
        if (line == kInteractionLine) return ChangeInteraction(n, i, item, value);
        const RecordPlace place = ComponentSetPlace(line);
        if (!ItemHasAPlace(place, n, line, i, item)) return false;
        store_.ComponentDataSetListForm(n) = IsBlockLine(line) ? kBlockLayout : kLineLayout;
        store_.ComponentDataSetRows((i - 1) % kItemsPerRow + 1, place.firstRow + (i - 1) / kItemsPerRow, n) = value;
        return true;
    }

    //! Line 441: item i is position (i - 1) mod 6 + 1 of the set's k-th own
    //! entry, k = (i - 1) div 6 + 1. Only the set's own entries are counted, so
    //! an entry of another set filed between them is never reached.
    bool ChangeInteraction(Int n, Int i, Real item, Real value) {
        const Int k = (i - 1) / kItemsPerRow + 1;
        Int entry = 0;
        Int owned = 0;
        const Int filed = std::min<Int>(store_.InteractionRowCount, PropertyInputStore::InteractionCapacity);
        for (Int e = 1; e <= filed && entry == 0; ++e)
            if (store_.InteractionRowSet(e) == n && ++owned == k) entry = e;
        if (i < 1 || entry == 0) {
            Refuse(msg::ChangeNotRecognised, n, item);
            return false;
        }
        store_.ComponentDataSetListForm(n) = kLineLayout;
        store_.InteractionRows((i - 1) % kItemsPerRow + 1, entry) = value;
        return true;
    }

    bool ChangeDataSet(Int s, Int line, Int i, Real item, Real value) {
        if (line == kLine305) {
            if (i < 1 || i > kItemsPerRow) {
                Refuse(msg::ChangeNotRecognised, s, item);
                return false;
            }
            store_.StreamDataSetListForm(s) = kLineLayout;
            store_.Line305Values(i, s) = value;
            return true;
        }
        const RecordPlace place = DataSetPlace(line);
        if (!ItemHasAPlace(place, s, line, i, item)) return false;
        store_.StreamDataSetListForm(s) = IsBlockLine(line) ? kBlockLayout : kLineLayout;
        store_.StreamDataSetRows((i - 1) % kItemsPerRow + 1, place.firstRow + (i - 1) / kItemsPerRow, s) = value;
        return true;
    }

    PropertyPrintContext& context_;
    Int cardLine_;
    std::span<const Real> values_;
    RunStatus& runStatus_;
    PropertyInputStore& store_ = propertyInputStore();
};

}  // namespace

void ApplyPropertyChangeData(PropertyPrintContext& context, Int line, std::span<const Real> values,
                             const FixedText<80>& /*lineText*/, Int /*flag*/, RunStatus& runStatus) {
    if (line < kFirstPropertyLine || line > kLastPropertyLine) return;
    ChangeCard(context, line, values, runStatus).Apply();
}

}  // namespace pf
