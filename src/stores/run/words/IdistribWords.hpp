#pragma once
// Named words of `Idistrib`(word, end, distributor set), the distributor codes
// of the array model; the ends are those of `DistribWords.hpp`. Only the words
// the engine reads or writes are named.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kIdistribType = 1;            //!< distributor type of the end
inline constexpr Int kIdistribStream = 2;          //!< the stream of the end
inline constexpr Int kIdistribHeaderLocation = 3;  //!< header location code of the end (145.1 to 145.3)
//! Fin numbers of the end's pads 1, 2 and 3 (pad 3 only at the redistributor end)
inline constexpr Int kIdistribPad1Fin = 4;
inline constexpr Int kIdistribPad2Fin = 5;
inline constexpr Int kIdistribPad3Fin = 6;
inline constexpr Int kIdistribNozzlesPerUnit = 7;  //!< (145.4 to 145.6)
inline constexpr Int kIdistribElementType = 8;     //!< type of the layer element that refers to the end
inline constexpr Int kIdistribPadFinType = 9;      //!< the `FinTypeCode` of the end's pad 1 fin
//! A redistributor's number among the additional headers, ends 3 and 4 (146.6)
inline constexpr Int kIdistribRedistributorHeader = 10;
//! Fin slots of the end's pads 1, 2 and 3, from their fin numbers
inline constexpr Int kIdistribPad1Slot = 11;
inline constexpr Int kIdistribPad2Slot = 12;
inline constexpr Int kIdistribPad3Slot = 13;
inline constexpr Int kIdistribFirstLayerType = 14;  //!< the first layer type that refers to the end
inline constexpr Int kIdistribFirstElement = 15;    //!< the first element number that refers to the end
inline constexpr Int kIdistribDrawOff = 16;         //!< the draw-off record of the end, 0 none (146.5)
inline constexpr Int kIdistribHeaderType = 17;      //!< redistributor header type 1 or 2, ends 3 and 4 (146.4)
inline constexpr Int kIdistribLayers = 18;          //!< layers of the layer types that hold the end's element
inline constexpr Int kIdistribMainFinSlot = 19;     //!< fin slot of the main fin beside the element
inline constexpr Int kIdistribMainFinElement = 20;  //!< element type of that main-fin element
inline constexpr Int kIdistribLayerInternals = 21;  //!< layer internals code of the end's pad 1 fin

// Distributor types (kIdistribType).
inline constexpr Int kWholeWidthType = 1;         //!< opens over the effective width (a full end)
inline constexpr Int kFirstSideDistributor = 4;   //!< types 4 to 7 enter the layer from its side
inline constexpr Int kHardwayPadDistributor = 7;  //!< its pad 1 fin is used hardway
inline constexpr Int kDirectType = 8;             //!< no distributor of its own: no header, no nozzles
inline constexpr Int kZoneLengthType = 9;         //!< length A from the stream's last crossflow zone

// Header locations (kIdistribHeaderLocation).
inline constexpr Int kHeaderSideA = 1;
inline constexpr Int kHeaderSideB = 2;
inline constexpr Int kHeaderCentral = 3;
inline constexpr Int kHeaderBothSides = 4;  //!< two headers: half the width each, twice the nozzles
inline constexpr Int kHeaderNone = 5;       //!< no header: no header values

}  // namespace pf
