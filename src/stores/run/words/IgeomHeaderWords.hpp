#pragma once
// Named words of `IgeomHeader`(word, header), the codes of the headers of the
// array model. Headers 2s-1 and 2s are the inlet and outlet headers of stream
// s; the ones after twice the stream count are the additional headers
// (redistributor headers and the headers of crossflow section ends).

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kIgeomHeaderStream = 1;              //!< owning stream, 0 none
inline constexpr Int kIgeomHeaderLocation = 2;            //!< header location code
inline constexpr Int kIgeomHeaderKind = 3;                //!< a `kHeader...` kind
inline constexpr Int kIgeomHeaderFirstSideEnding = 4;     //!< first side that ends at it
inline constexpr Int kIgeomHeaderFirstSideBeginning = 5;  //!< first side that begins at it
inline constexpr Int kIgeomHeaderOtherEnd = 6;            //!< header at the other end of the side that begins at it
inline constexpr Int kIgeomHeaderAdditionalNumber = 7;    //!< header number less twice the stream count
inline constexpr Int kIgeomHeaderDistributorEnd = 8;      //!< distributor end (block) used, 1 to 3
inline constexpr Int kIgeomHeaderDistributorSet = 9;      //!< distributor set (column) used, 0 none
inline constexpr Int kIgeomHeaderDrawOff = 10;            //!< draw-off record of its distributor, 0 none

// Header kinds (kIgeomHeaderKind).
inline constexpr Int kHeaderInlet = 1;
inline constexpr Int kHeaderOutlet = 2;
inline constexpr Int kHeaderIntermediate = 3;

}  // namespace pf
