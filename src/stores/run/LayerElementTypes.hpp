#pragma once
// The element types of a layer type's element list (line 151, the
// `Layer_ElementType` of the array model's element lists): what a layer meets
// from end A to end B. The layer checks type the elements; the geometry reads
// the zones and end bars among them and the deck writer writes them back.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kInletDistributor = 1;  //!< opens or closes a section; number: distributor set
inline constexpr Int kOutletDistributor = 2;
inline constexpr Int kZone = 3;            //!< heat-transfer zone; number: fin
inline constexpr Int kEndBar = 4;          //!< closes the stream section
inline constexpr Int kRedistributorA = 5;  //!< redistributor inside a section; number: stream
inline constexpr Int kRedistributorB = 6;
inline constexpr Int kPlainElement = 7;
inline constexpr Int kIntermediateInlet = 8;  //!< intermediate distributor; number: stream
inline constexpr Int kIntermediateOutlet = 9;
inline constexpr Int kHardwayZone = 10;     //!< heat-transfer zone whose fin is used hardway
inline constexpr Int kCrossflowInlet = 11;  //!< without length; number: distributor set
inline constexpr Int kCrossflowOutlet = 12;
inline constexpr Int kCrossflowPass = 13;  //!< counts one pass; number: fin
inline constexpr Int kRepeatedZone = 14;   //!< zone over several passes; number: fin
inline constexpr Int kPassCount = 15;      //!< passes of the zone before, without length
inline constexpr Int kEndOfList = 16;
inline constexpr Int kEmptyZone = 17;    //!< only after an end bar; number: fin
inline constexpr Int kSectionEndA = 18;  //!< crossflow section ends, without length
inline constexpr Int kSectionEndB = 19;

}  // namespace pf
