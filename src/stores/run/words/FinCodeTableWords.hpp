#pragma once
// Named words of `FinCodeTable`(word, fin slot), the fin codes of the array
// model. Only the words the engine reads or writes are named; each comment
// gives the input item that fills the word.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kFinCodeNumber = 1;  //!< the fin's code number (702.4)
inline constexpr Int kFinCodeUsed = 2;    //!< 1 the slot is used (702.5)
//! kFinCodeUsed: the slot is used; the slot is not used (left out of the host's records).
inline constexpr Int kFinSlotUsed = 1;
inline constexpr Int kFinSlotNotUsed = 2;
inline constexpr Int kFinCodeType = 3;     //!< a `FinTypeCode` (702.2)
inline constexpr Int kFinCodeHardway = 4;  //!< 1 the points describe flow across the fins (702.6)
inline constexpr Int kFinCodePoints = 5;   //!< performance points given
//! 1 when the fin is used hardway: a pad 1 of a hardway-pad distributor end, or a hardway zone
inline constexpr Int kFinCodeUsedHardway = 6;
inline constexpr Int kFinCodeInternals = 7;  //!< layer internals: 1 fins, 2 and 3 generic layers (703.6)
//! Layer internals (kFinCodeInternals): corrugated fins; from
//! kFirstGenericInternals on generic layers.
inline constexpr Int kCorrugatedFinInternals = 1;
inline constexpr Int kFirstGenericInternals = 2;
//! The second kind of generic layer, whose secondary surface conducts nothing
//! across a layer that carries no stream.
inline constexpr Int kSecondGenericInternals = 3;

}  // namespace pf
