#pragma once
// Named words of `IgeomSide`(word, side), the codes of the stream sides of the
// array model: a side is one stretch of a layer type's element list that
// carries one stream from an inlet end to an outlet end (or to or from a
// redistributor, where the stream goes on as a further side). The geometry
// preprocessing fills them from the element lists.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kIgeomSideStream = 1;  //!< its stream, 0 none found
inline constexpr Int kIgeomSideLayerType = 2;
inline constexpr Int kIgeomSideInletElement = 3;   //!< list entry of its inlet end
inline constexpr Int kIgeomSideOutletElement = 4;  //!< list entry of its outlet end
inline constexpr Int kIgeomSideInletKind = 5;      //!< a `kSideEnd...` code
inline constexpr Int kIgeomSideOutletKind = 6;     //!< a `kSideEnd...` code
inline constexpr Int kIgeomSideFirstZone = 7;      //!< first zone entry met from the inlet end
inline constexpr Int kIgeomSideLastZone = 8;       //!< last zone entry met from the inlet end
inline constexpr Int kIgeomSideInletHeader = 9;
inline constexpr Int kIgeomSideOutletHeader = 10;
//! 1 when the inlet end comes first in list order, else 2; for an inlet at a
//! stream or additional header, the header's location code plus 2.
inline constexpr Int kIgeomSideInletLocation = 11;
inline constexpr Int kIgeomSideHeaderFed = 12;  //!< 1 when an end is a header without distributor
inline constexpr Int kIgeomSidePasses = 13;
//! Its passes again, for a header-fed side of a unit other than the standard core.
inline constexpr Int kIgeomSideHeaderFedPasses = 14;
inline constexpr Int kIgeomSideUpstream = 15;    //!< the side that feeds it through a redistributor
inline constexpr Int kIgeomSideDownstream = 16;  //!< the side it feeds through a redistributor
//! Sign of the gravity pressure change: -1 for flow from end A, +1 from end B, turned over for orientation 2, 0
//! across or for orientations 3 and above.
inline constexpr Int kIgeomSideGravitySign = 17;
inline constexpr Int kIgeomSideNeighbour = 18;  //!< the next independent side of the layer type
inline constexpr Int kIgeomSideFirstPass = 23;  //!< running index of its first pass in the layer type

// Kinds of a side's ends (kIgeomSideInletKind, kIgeomSideOutletKind). At a
// redistributor of type 5 the side flowing in gets kind 3 and the side flowing
// out kind 2; at type 6 the other way round.
inline constexpr Int kSideEndNone = 0;
inline constexpr Int kSideEndStream = 1;  //!< a stream distributor or stream header
inline constexpr Int kSideEndRedistributorA = 2;
inline constexpr Int kSideEndRedistributorB = 3;
//! An end that takes its share of a header's flow, as kind 3 (the layout gives no end this kind).
inline constexpr Int kSideEndShared = 4;
inline constexpr Int kSideEndIntermediate = 5;  //!< an intermediate distributor or additional header

// Side directions (`Istream` kIstreamSideDirection): along the list order or against it.
inline constexpr Int kSideAlongList = 1;
inline constexpr Int kSideAgainstList = 2;

}  // namespace pf
