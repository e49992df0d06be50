#pragma once
// Named words of `IgeomStr`(word, stream), the per-stream geometry codes of the
// array model. Only the words the engine reads or writes are named.

#include "stores/run/words/AxialListWords.hpp"
#include "support/Types.hpp"

namespace pf {

inline constexpr Int kIgeomStrLayers = 1;               //!< the larger of its inlet and outlet layers
inline constexpr Int kIgeomStrRedistributed = 2;        //!< the larger of its inlet and outlet layers less the smaller
inline constexpr Int kIgeomStrAdditionalHeaders = 3;    //!< its intermediate additional headers
inline constexpr Int kIgeomStrIntermediateHeaders = 4;  //!< its intermediate headers in one list at most
inline constexpr Int kIgeomStrPasses = 5;               //!< its passes in one layer type at most
//! The same over its header-fed sides, on units other than the standard core.
inline constexpr Int kIgeomStrHeaderFedPasses = 6;
//! Layers of the sides that begin at its main inlet header; of those that end at its main outlet header.
inline constexpr Int kIgeomStrInletLayers = 7;
inline constexpr Int kIgeomStrOutletLayers = 8;
//! Words kIgeomStrFirstGridRecord .. + 7: the side grid records 1 to 8 of its
//! ends, the odd records from its inlet side, the even ones from its outlet side.
inline constexpr Int kIgeomStrFirstGridRecord = 11;
// The grid records of a stream's ends among them: the reference-position
// points (the stream's ends with its distributors) and the inner-edge points
// (its heat-transfer stretch).
inline constexpr Int kIgeomStrInletReferencePoint = kIgeomStrFirstGridRecord + kSideGridInletReferencePoint - 1;
inline constexpr Int kIgeomStrOutletReferencePoint = kIgeomStrFirstGridRecord + kSideGridOutletReferencePoint - 1;
inline constexpr Int kIgeomStrInletInnerPoint = kIgeomStrFirstGridRecord + kSideGridInletInnerPoint - 1;
inline constexpr Int kIgeomStrOutletInnerPoint = kIgeomStrFirstGridRecord + kSideGridOutletInnerPoint - 1;
inline constexpr Int kIgeomStrFirstHeader = 19;       //!< the first of its intermediate header numbers
inline constexpr Int kIgeomStrLastHeader = 20;        //!< the last of its intermediate header numbers
inline constexpr Int kIgeomStrInletSide = 21;         //!< first side that begins at its inlet
inline constexpr Int kIgeomStrOutletSide = 22;        //!< first side that ends at its outlet
inline constexpr Int kIgeomStrMainInletHeader = 23;   //!< header 2s - 1
inline constexpr Int kIgeomStrMainOutletHeader = 24;  //!< header 2s
inline constexpr Int kIgeomStrMainFinSlot = 29;       //!< fin slot of the first zone of its inlet side
//! Simulation: zones (element type 3) of its inlet side; design: its preset main fins.
inline constexpr Int kIgeomStrMainFins = 30;
inline constexpr Int kIgeomStrFinCodeNumber = 31;   //!< code number of its main fin
inline constexpr Int kIgeomStrLayerInternals = 32;  //!< layer internals of its main fin
inline constexpr Int kIgeomStrFinType = 41;         //!< `FinTypeCode` of its main fin (plain fins)

}  // namespace pf
