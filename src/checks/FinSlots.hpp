#pragma once
// The fin slots of a run as the fin checks address them: the fin lines of a
// slot in the input item store (group 8 lines 702 to 709, group 9 the 16
// performance points of line 710) and the numbering of input and bank fins.

#include "stores/Codes.hpp"
#include "stores/interface/ExchangeArea.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

inline constexpr Int kFirstBankFinNumber = 100;  // numbers from here on name fins of the bank
inline constexpr Int kLastBankFinNumber = 9999;
inline constexpr Int kPerformancePoints = 16;

//! Item `item` of fin line `line` (702 to 709) of fin slot `slot`.
inline Real FinItem(Int line, Int item, Int slot) { return GetItemValue(kInputGroupFins, item, line - 701, slot); }
inline void SetFinItem(Int line, Int item, Int slot, Real value) {
    StoreItemValue(kInputGroupFins, item, line - 701, slot, value);
}

//! Value v (1 Reynolds number, 2 friction factor, 3 Colburn j) of performance
//! point p (1 to 16) of fin slot `slot`: line 710 item 6(p - 1) + v.
inline Real PerformanceItem(Int p, Int v, Int slot) { return GetItemValue(kInputGroupFinPerformance, v, p, slot); }
inline void SetPerformanceItem(Int p, Int v, Int slot, Real value) {
    StoreItemValue(kInputGroupFinPerformance, v, p, slot, value);
}

//! Looks for `number` among list(1..count): found, position is its index and
//! status 2; otherwise, while the list has room, appended (status 1, position
//! the new count); a full list leaves status and position 0.
void AddBankFinNumber(Int number, IntArray1<20>& list, Int& count, Int& position, Int& status);

//! Copies the fin input of every fin slot 1..20 into its fin geometry record
//! (702 items, 703 items unless the deck supplied them, the 16 performance
//! points two to a line) and notes the first bank slot (slots in use + 1 when
//! there is none).
void CopyFinGeometryRecords(Int slotsInUse);

}  // namespace pf
