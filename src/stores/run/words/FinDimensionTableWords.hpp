#pragma once
// Named words of `FinDimensionTable`(word, fin slot), the fin dimensions of the
// array model. Only the words the engine reads or writes are named; each
// comment gives the input item that fills the word.

#include "support/Types.hpp"

namespace pf {

// Words 1 to 5 are the corrugation geometry of line 703, item by item.
inline constexpr Int kFinHeight = 1;           //!< [m] (703.1)
inline constexpr Int kFinThickness = 2;        //!< [m] (703.2)
inline constexpr Int kFinFrequency = 3;        //!< fins per metre (703.3)
inline constexpr Int kFinPorosity = 4;         //!< open fraction of a perforated fin (703.4)
inline constexpr Int kFinSerrationLength = 5;  //!< [m] (703.5)
// Words 6 to 9 and 11 to 14 are derived from the fin record of the slot.
inline constexpr Int kFinChannelAspectRatio = 6;
inline constexpr Int kFinBlockageFraction = 7;           //!< blocked share of the flow cross-section
inline constexpr Int kFinHydraulicDiameter = 8;          //!< [m]
inline constexpr Int kFinFlowAreaPerWidth = 9;           //!< free-flow area per unit width [m]
inline constexpr Int kFinPrandtlCorrection = 10;         //!< (702.3)
inline constexpr Int kFinPrimaryPerimeter = 11;          //!< per unit width
inline constexpr Int kFinSecondaryPerimeter = 12;        //!< per unit width
inline constexpr Int kFinHardwayHydraulicDiameter = 13;  //!< [m], a fin used hardway
inline constexpr Int kFinHardwayFlowAreaPerWidth = 14;   //!< [m], a fin used hardway

}  // namespace pf
