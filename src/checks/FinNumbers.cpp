// The fin numbers of a run and their fin slots. The layer elements, the
// distributor pads and the design's main fins refer to fins by number: 1 to 20
// an input fin of that slot, 100 to 9999 a fin of the user fin data bank. The
// input fins keep the slots of their own numbers, the bank fins follow in
// ascending order, are loaded from the bank into their slots, and every slot's
// fin input is copied into the fin geometry records.
#include <algorithm>
#include <span>

#include "checks/FinSlots.hpp"
#include "checks/InputChecks.hpp"
#include "checks/LayerElements.hpp"
#include "correlations/FinData.hpp"
#include "services/files/UnitFiles.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/SortWithIndex.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"
#include "stores/geometry/FinGeometryInput.hpp"
#include "stores/interface/ExchangeArea.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/simulation/SimulationResults.hpp"

namespace pf {

namespace {

constexpr Int kSlots = ArrayModel::MaxFinSlots;
constexpr Int kFinBankPath = 1;  // host file path of the fin data bank

// Element types of a layer list that carry a fin number: the heat-transfer
// zones and the empty zone.
bool CarriesFin(Int type) {
    return type == kZone || type == kHardwayZone || type == kCrossflowPass || type == kRepeatedZone ||
           type == kEmptyZone;
}

Int Rounded(Real x) { return IsValueGiven(x) ? NearestInteger(x) : 0; }

//! The referenced fins of a run: the bank list and the input fins marked.
struct References {
    IntArray1<kSlots> bank{};
    Int bankCount = 0;
    Array1<bool, kSlots> input{};
    Int highestInput = 0;
};

// Where a fin number stands: its input group, position, row and set, and the
// line and item it is to the user.
struct FinNumberItem {
    Int group;
    Int position;
    Int row;
    Int set;
    Int line;
    Int item;
};

// A fin number that is neither an input fin nor a bank fin is refused, naming
// its item: no fin slot could ever hold it.
bool Refused(Int x, const FinNumberItem& at, RunStatus& status) {
    const bool outside = (x > kSlots && x < kFirstBankFinNumber) || x > kLastBankFinNumber;
    // A default copied from another item is named with that item.
    const Int itemStatus = GetItemStatus(at.group, at.position, at.row, at.set);
    if (outside && (itemStatus == kItemStatusRealDefault || itemStatus == kItemStatusIntegerDefault)) return true;
    if (outside) {
        RecordMessage(msg::FinNumberNotAllowed, status, at.line, at.item, at.set, x);
        StoreItemStatus(at.group, at.position, at.row, at.set, kItemStatusOutsidePermitted);
        return true;
    }
    return false;
}

void Reference(const FinNumberItem& at, References& refs, RunStatus& status) {
    const Int x = Rounded(GetItemValue(at.group, at.position, at.row, at.set));
    if (Refused(x, at, status)) return;
    if (x >= kFirstBankFinNumber) {
        Int position = 0;
        Int found = 0;
        AddBankFinNumber(x, refs.bank, refs.bankCount, position, found);
    } else if (x >= 1 && x <= kSlots) {
        refs.input(x) = true;
        refs.highestInput = std::max(refs.highestInput, x);
    }
}

// Upper end of a loop over sets: the count when positive, else every set.
Int UpTo(Int count, Int capacity) { return count > 0 ? std::min(count, capacity) : capacity; }

void CollectReferences(References& refs, RunStatus& status) {
    const ArrayModel& am = arrayModel;
    const Int useGeometry = am.Ioption(kIoptionDesignUseGeometry);  // Design_UseGeometry
    const bool design = am.Ioption(kIoptionCalculationMode) == kCalculationModeDesign;

    // Layer elements carrying a fin: 151 item 2 of the element.
    if (!design) {
        const Int lastType = UpTo(am.IgeomPF(kIgeomPFHighestLayerType), ArrayModel::MaxLayerTypes);
        for (Int lt = 1; lt <= lastType; ++lt)
            for (Int k = 1; k <= 50; ++k)
                if (CarriesFin(am.LayerElementLists.Layer_ElementType(k, lt)))
                    Reference({kInputGroupLayerElements, 2, k, lt, 151, 2 + 6 * (k - 1)}, refs, status);
    }

    // Distributor pad fins of lines 141 to 144; those of the alternative ends
    // (147, 148) and of the sets past the count are only held to the fin
    // numbers, as every pad a user gives.
    struct Pad {
        Int line;
        Int item;
        bool referenced;
    };
    constexpr Pad kPads[] = {{141, 2, true},  {141, 3, true},  {142, 2, true}, {142, 3, true}, {143, 1, true},
                             {143, 2, true},  {143, 3, true},  {144, 2, true}, {144, 3, true}, {147, 2, false},
                             {147, 3, false}, {148, 2, false}, {148, 3, false}};
    const bool padsUsed = useGeometry != 1 && useGeometry != 4;
    const Int lastSet = UpTo(am.IgeomPF(kIgeomPFDistributorSets), 20);
    for (Int d = 1; d <= 20; ++d)
        for (const Pad& p : kPads) {
            const FinNumberItem at{kInputGroupDistributors, p.item, p.line - 140, d, p.line, p.item};
            if (padsUsed && p.referenced && d <= lastSet)
                Reference(at, refs, status);
            else
                Refused(Rounded(GetItemValue(at.group, at.position, at.row, at.set)), at, status);
        }

    // Main and hardway fins of the design (lines 131, 133, 134).
    const Int mode = am.Ioption(kIoptionCalculationMode);
    if ((mode == kCalculationModeDesign || mode == 0) && useGeometry != 2 && useGeometry != 4) {
        struct Fin {
            Int row;  // 1: 131, 3: 133, 4: 134
            Int item;
        };
        constexpr Fin kFins[] = {{3, 1}, {3, 3}, {3, 5}, {4, 1}, {4, 3}, {4, 5}, {1, 5}};
        const Int lastStream = UpTo(am.Ioption(kIoptionStreamCount), ArrayModel::MaxStreams);
        for (Int s = 1; s <= lastStream; ++s)
            for (const Fin& f : kFins)
                Reference({kInputGroupStreamDesign, f.item, f.row, s, 130 + f.row, f.item}, refs, status);
    }
}

}  // namespace

void AddBankFinNumber(Int number, IntArray1<kFinSlotCapacity>& list, Int& count, Int& position, Int& status) {
    position = 0;
    status = 0;
    for (Int k = 1; k <= count; ++k) {
        if (list(k) == number) {
            position = k;
            status = 2;
            return;
        }
    }
    if (count < 20) {
        count += 1;
        list(count) = number;
        position = count;
        status = 1;
    }
}

void CopyFinGeometryRecords(Int slotsInUse) {
    FinGeometryInput& g = finGeometryInput;
    Int firstBank = 0;
    for (Int f = 1; f <= kSlots; ++f) {
        for (Int i = 1; i <= 6; ++i) {
            g.FinLines(i, 1, f) = FinItem(702, i, f);
            if (g.DeckFinDataFlag == 0) g.FinLines(i, 2, f) = FinItem(703, i, f);
        }
        if (Rounded(FinItem(702, 4, f)) >= kFirstBankFinNumber && firstBank == 0) firstBank = f;
        for (Int line = 3; line <= 11; ++line)
            for (Int i = 1; i <= 6; ++i) g.FinLines(i, line, f) = NotGivenReal;
        // Points 2m - 1 and 2m on line 2 + m.
        for (Int p = 1; p <= kFinCurvePoints; ++p) {
            const Int line = 2 + (p + 1) / 2;
            const Int offset = p % 2 == 1 ? 0 : 3;
            for (Int v = 1; v <= 3; ++v) g.FinLines(offset + v, line, f) = PerformanceItem(p, v, f);
        }
    }
    g.FirstBankSlot = firstBank > 0 ? firstBank : slotsInUse + 1;
}

void CheckFinNumbers(RunStatus& status) {
    ArrayModel& am = arrayModel;

    // The number each slot holds now, and the highest input slot with geometry.
    IntArray1<kSlots> found{};
    Int withGeometry = 0;
    for (Int i = 1; i <= kSlots; ++i) {
        Int c = Rounded(FinItem(702, 4, i));
        if (c == 0 && Rounded(FinItem(702, 1, i)) == i) {
            // An input fin of its own number.
            c = i;
            SetFinItem(702, 4, i, static_cast<Real>(i));
        }
        if (c >= 1 && c <= kSlots) {
            found(i) = c;
            for (Int item = 1; item <= 3; ++item)
                if (IsValueGiven(FinItem(703, item, i))) withGeometry = i;
        } else if (c >= kFirstBankFinNumber && c <= kLastBankFinNumber) {
            found(i) = c;
        }
    }

    References refs;
    CollectReferences(refs, status);
    const Int bankCount = refs.bankCount;

    // Input-fin slots first, then the bank fins.
    Int inputSlots = std::max(withGeometry, refs.highestInput);
    if (inputSlots + bankCount > kSlots) inputSlots = refs.highestInput;
    const bool overflow = inputSlots + bankCount > kSlots;
    if (overflow) RecordMessage(msg::TooManyFins, status, bankCount, inputSlots, kSlots, 0);
    const Int inUse = std::min(inputSlots + bankCount, kSlots);
    am.Ioption(kIoptionFinSlotsInUse) = inUse;

    if (bankCount > 0) {
        simulationResults().FinDataBankName(1) = exchangeArea.hostFilePaths.texts(kFinBankPath);
        RealArray1<kSlots> numbers{};
        IntArray1<kSlots> index{};
        for (Int k = 1; k <= bankCount; ++k) numbers(k) = static_cast<Real>(refs.bank(k));
        Int changed = 0;
        SortWithIndex(std::span<Real>(numbers.data(), numbers.size()), 1, 1, bankCount,
                      std::span<Int>(index.data(), index.size()), changed);
        for (Int k = 1; k <= bankCount; ++k) refs.bank(k) = static_cast<Int>(numbers(k));
    }

    IntArray1<kSlots> assigned{};
    bool unchanged = true;
    for (Int i = 1; i <= inUse; ++i) {
        SetFinItem(702, 5, i, kFinSlotNotUsed);
        if (i > inputSlots) {
            assigned(i) = refs.bank(i - inputSlots);
            if (assigned(i) != found(i)) unchanged = false;
        } else {
            assigned(i) = i;
            SetFinItem(702, 4, i, static_cast<Real>(i));
            if (refs.input(i)) SetFinItem(702, 5, i, kFinSlotUsed);
        }
    }

    // A bank slot the earlier load could not fill (its fin not in the bank, a
    // record refused) is loaded again, so that every check of the run says why.
    for (Int i = inputSlots + 1; i <= inUse && unchanged; ++i) {
        bool filled = IsValueGiven(FinItem(702, 2, i));
        for (Int item = 1; item <= 3; ++item) filled = filled && IsValueGiven(FinItem(703, item, i));
        if (!filled) unchanged = false;
    }
    if (bankCount > 0 && !overflow) {
        if (!unchanged) {
            LoadFinBankData(inUse, assigned, status);
        } else {
            // Every bank slot holds its fin from an earlier load already (the
            // host gave back what the check returned): a referenced fin, in use.
            // A bank path of the host that names no file is this run's error
            // as it was the load's.
            CheckFinBankPathOfEarlierLoad(status);
            for (Int i = inputSlots + 1; i <= inUse; ++i) SetFinItem(702, 5, i, kFinSlotUsed);
        }
    }

    CopyFinGeometryRecords(inUse);
}

}  // namespace pf
