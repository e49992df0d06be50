#pragma once
// The fin input of a fin slot in the input item store: group 8 lines 702 to
// 709 and the 16 performance points of line 710 in group 9. The fin checks and
// the fin data bank loader both read and fill them.

#include "stores/Codes.hpp"
#include "stores/interface/ExchangeArea.hpp"
#include "stores/run/words/FinPerformanceCurveWords.hpp"
#include "support/Types.hpp"

namespace pf {

inline constexpr Int kFirstBankFinNumber = 100;  // numbers from here on name fins of the bank
inline constexpr Int kLastBankFinNumber = 9999;

//! Item `item` of fin line `line` (702 to 709) of fin slot `slot`.
inline Real FinItem(Int line, Int item, Int slot) { return GetItemValue(kInputGroupFins, item, line - 701, slot); }
inline void SetFinItem(Int line, Int item, Int slot, Real value) {
    StoreItemValue(kInputGroupFins, item, line - 701, slot, value);
}

//! Value v (a `kFinCurve` word: Reynolds number, friction factor, Colburn j) of performance
//! point p (1 to 16) of fin slot `slot`: line 710 item 6(p - 1) + v.
inline Real PerformanceItem(Int p, Int v, Int slot) { return GetItemValue(kInputGroupFinPerformance, v, p, slot); }
inline void SetPerformanceItem(Int p, Int v, Int slot, Real value) {
    StoreItemValue(kInputGroupFinPerformance, v, p, slot, value);
}

}  // namespace pf
