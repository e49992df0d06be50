#pragma once
// Named words of `GenericLayerTable`(word, fin slot), the generic layer input
// of a fin slot whose layer internals are not a corrugated fin. Only the words
// the engine reads or writes are named; each comment gives the input item that
// fills the word.

#include "support/Types.hpp"

namespace pf {

// Words 1 to 6 are the items of line 704, words 7 to 10 items 1 to 4 of line 705.
inline constexpr Int kGenericLayerHeight = 1;       //!< [m] (704.1)
inline constexpr Int kGenericSurface = 2;           //!< heat-transfer surface per unit width (704.2)
inline constexpr Int kGenericFlowArea = 3;          //!< flow area per unit width [m] (704.3)
inline constexpr Int kGenericSubchannels = 4;       //!< subchannels per m of width (704.4)
inline constexpr Int kGenericSubchannelHDiam = 5;   //!< subchannel hydraulic diameter [m] (704.5)
inline constexpr Int kGenericWallThickness = 6;     //!< [m] (704.6)
inline constexpr Int kGenericFlowPathLength = 7;    //!< flow-path length factor (705.1)
inline constexpr Int kGenericFracAreaFins = 8;      //!< fraction of the surface that is secondary (705.2)
inline constexpr Int kGenericSecAreaThickness = 9;  //!< [m] (705.3)
inline constexpr Int kGenericSecAreaLength = 10;    //!< [m] (705.4)
// Words 11 to 14 are derived from the fin record of the slot.
inline constexpr Int kGenericChannelAspectRatio = 11;
inline constexpr Int kGenericBlockageFraction = 12;
inline constexpr Int kGenericPrimaryPerimeter = 13;    //!< per unit width
inline constexpr Int kGenericSecondaryPerimeter = 14;  //!< per unit width

// Named words of `GenericLayerCodes`(word, fin slot).
inline constexpr Int kGenericPerformanceData = 1;  //!< 1 own table, 2 plain, 3 perforated, 4 and 5 serrated (705.6)
inline constexpr Int kGenericFinEnds = 2;          //!< 1 or 2 (705.5)
//! kGenericFinEnds 2: the secondary surface conducts nothing across an empty layer.
inline constexpr Int kGenericFinEndsNotConducting = 2;

}  // namespace pf
