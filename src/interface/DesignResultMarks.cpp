/*
 * Puts the error status on results of a design that the host would otherwise read as sound. Each
 * test reads the value back from the engine's result stores through the result key tables, so the
 * stores must still hold what was sent. Unfit values then get their status through
 * HostValueExchange, while the values themselves stay as they are.
 */
#include "interface/DesignResultMarks.hpp"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "interface/HostValueExchange.hpp"
#include "interface/ResultKeys.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/design/DesignStatusWords.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/IoptionWords.hpp"

namespace pf {

namespace {

// ResultKeyPosition answers the table size for a key it does not find. That case raises
// InternalError here, so a mistyped key cannot index past the table.
const ResultKeyRow& ArrayKey(std::string_view key) {
    const std::size_t at = ResultKeyPosition(ResultArrayKeys, key);
    if (at == ResultArrayKeys.size()) throw InternalError("DesignResultMarks", std::string(key));
    return ResultArrayKeys[at];
}

//! The value result array key row `r` sends as host element `index` (from
//! 1); not given beyond the elements its store holds.
Real SentAt(const ResultKeyRow& r, Int index) {
    // The host index runs through one block after another. With a length of 10, index 13 gives
    // block 1 and element 2, so the position is item + blockStep + 2 x stride.
    const ResultStoreLayout& l = LayoutOf(r.store);
    if (index < 1 || index > l.length * l.blocks) return NotGivenReal;
    const Int block = (index - 1) / l.length;
    const Int position = r.item + block * l.blockStep + ((index - 1) % l.length) * l.stride;
    const std::span<Real> slots = SlotsOf(r.store).reals;
    // Positions count from 1, hence the shift by one into the span. A position outside the store
    // reads as not given instead of reaching past it.
    return position >= 1 && position <= static_cast<Int>(slots.size()) ? slots[position - 1] : NotGivenReal;
}

//! Host element `index` of key row `r` in error, when the set sent holds the key.
void MarkSent(pfbridge::ArrayMap* arrays, bool shortSet, const ResultKeyRow& r, Int index) {
    const std::string_view key = r.key;
    if (shortSet &&
        std::find(DesignStreamResultKeys.begin(), DesignStreamResultKeys.end(), key) == DesignStreamResultKeys.end())
        return;
    // The value travels as a run of one element with equal bounds, so its offset is 0 whatever the
    // index. A value not given keeps its status.
    const Real value = SentAt(r, index);
    const std::int32_t i = static_cast<std::int32_t>(index);
    MarkExportedValuesInError(arrays, i, i, 1, r.key, std::span<const Real>(&value, 1));
}

// Guards the comparisons below, since the not-given marker is itself a number and would be
// compared like a pressure or a drop.
bool Given(Real x) { return x != NotGivenReal && IsValueGiven(x); }

//! Every point of a profile table whose absolute pressure is 0 or below, with
//! its pressure change.
void MarkImpossiblePoints(pfbridge::ArrayMap* arrays, bool shortSet, std::string_view pressureKey,
                          std::string_view changeKey) {
    const ResultKeyRow& pressure = ArrayKey(pressureKey);
    const ResultKeyRow& change = ArrayKey(changeKey);
    const ResultStoreLayout& l = LayoutOf(pressure.store);
    // The pressure table's layout sets the range, and the change is marked at the same index, so
    // both tables must number their points alike.
    for (Int i = 1; i <= l.length * l.blocks; ++i) {
        const Real p = SentAt(pressure, i);
        if (!Given(p) || p > 0.0) continue;
        MarkSent(arrays, shortSet, pressure, i);
        MarkSent(arrays, shortSet, change, i);
    }
}

}  // namespace

void MarkDesignSizeResults(pfbridge::ScalarMap* scalars) {
    if (scalars == nullptr) return;
    const struct {
        Int mark;
        const char* key;
    } sizes[] = {{kSizeMarkLength, "Exch_CoreLength"},
                 {kSizeMarkWidth, "Exch_CoreWidth"},
                 {kSizeMarkStackHeight, "Exch_StackHeight"}};
    // The limits are tested one by one, so a design over its width only leaves the length and the
    // stack height unmarked.
    for (const auto& size : sizes)
        if (designStatusWords.SizeLimitExceeded(size.mark) == 1)
            ExportScalarStatus(scalars, size.key, kItemStatusOutsidePermitted, kEngineToHost, false);
}

void MarkUnconvergedDesignDrops(pfbridge::ArrayMap* arrays, bool shortSet) {
    if (arrays == nullptr || designStatusWords.HandedBackUnconverged != 1) return;
    const ResultKeyRow& dropKey = ArrayKey("Strm_PressureDrop");
    const ResultKeyRow& shareKey = ArrayKey("Strm_PercentAllowedDP");
    // The clamp keeps the stream index within the capacity even when the count word holds a value
    // out of range.
    const Int streams = std::clamp<Int>(arrayModel.Ioption(kIoptionStreamCount), 0, kStreamCapacity);
    for (Int s = 1; s <= streams; ++s) {
        const Real share = SentAt(shareKey, s);
        // A share of exactly 100 is still within the allowance; 100.1 marks both the drop and the
        // share.
        if (!Given(share) || share <= kPercent) continue;
        MarkSent(arrays, shortSet, dropKey, s);
        MarkSent(arrays, shortSet, shareKey, s);
    }
}

void MarkImpossibleDesignPressures(pfbridge::ArrayMap* arrays, bool shortSet) {
    if (arrays == nullptr || arrayModel.Ioption(kIoptionCalculationMode) != kCalculationModeDesign) return;
    const ResultKeyRow& inletKey = ArrayKey("Strm_InletPressure");
    const ResultKeyRow& outletKey = ArrayKey("Strm_OutletPressure");
    const ResultKeyRow& changeKey = ArrayKey("Strm_PressureChange");
    const ResultKeyRow* dropKeys[] = {&ArrayKey("Strm_PressureDrop"), &ArrayKey("Strm_TotalPressureDrop")};
    const Int streams = std::clamp<Int>(arrayModel.Ioption(kIoptionStreamCount), 0, kStreamCapacity);
    for (Int s = 1; s <= streams; ++s) {
        const Real inlet = SentAt(inletKey, s);
        // Without an inlet pressure there is nothing to compare with, so the stream is passed
        // over, its outlet test included.
        if (!Given(inlet)) continue;
        const Real outlet = SentAt(outletKey, s);
        if (Given(outlet) && outlet <= 0.0) MarkSent(arrays, shortSet, outletKey, s);
        for (const ResultKeyRow* drop : dropKeys) {
            const Real d = SentAt(*drop, s);
            if (Given(d) && d > inlet) MarkSent(arrays, shortSet, *drop, s);
        }
        const Real change = SentAt(changeKey, s);
        // A fall is a negative change: with an inlet of 5, a change of -6 is marked, while a rise
        // of 6 is not.
        if (Given(change) && -change > inlet) MarkSent(arrays, shortSet, changeKey, s);
    }
    MarkImpossiblePoints(arrays, shortSet, "StreamPoint_Pressure", "StreamPoint_PressureChange");
    MarkImpossiblePoints(arrays, shortSet, "StreamPoint_PressureContd", "StreamPoint_PressureChangeContd");
}

}  // namespace pf
