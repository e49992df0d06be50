#pragma once
// Named words of `GenericLayerTable`(word, fin slot), the generic layer input
// of a fin slot whose layer internals are not a corrugated fin. Only the words
// the engine reads or writes are named; each comment gives the input item that
// fills the word.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kGenericLayerHeight = 1;    //!< [m] (704.1)
inline constexpr Int kGenericSurface = 2;         //!< heat-transfer surface per unit width (704.2)
inline constexpr Int kGenericFlowArea = 3;        //!< flow area per unit width [m] (704.3)
inline constexpr Int kGenericSubchannels = 4;     //!< subchannels per metre (704.4)
inline constexpr Int kGenericSubchannelHDiam = 5; //!< subchannel hydraulic diameter [m] (704.5)
inline constexpr Int kGenericWallThickness = 6;  //!< [m] (704.6)
inline constexpr Int kGenericSecAreaThickness = 9;  //!< [m] (705.3)
inline constexpr Int kGenericBlockageFraction = 12;  //!< blocked share of the flow cross-section
//! Primary and secondary heat-transfer perimeter per unit width.
inline constexpr Int kGenericPrimaryPerimeter = 13;
inline constexpr Int kGenericSecondaryPerimeter = 14;

}  // namespace pf
