#pragma once
// Named words of `AgeomStr`(word, stream), the per-stream geometry of the
// array model. Only the words the engine reads or writes are named.

#include "support/Types.hpp"

namespace pf {

//! Lengths along the exchanger [m]: before its inlet, over the distributor at
//! end A, over its main fin, over the distributor at end B, after its outlet.
inline constexpr Int kAgeomStrLengthBefore = 1;
inline constexpr Int kAgeomStrLengthDistA = 2;
inline constexpr Int kAgeomStrLengthMainFin = 3;
inline constexpr Int kAgeomStrLengthDistB = 4;
inline constexpr Int kAgeomStrLengthAfter = 5;
inline constexpr Int kAgeomStrSurfaceArea = 6;  //!< zone surface of all exchangers in parallel [m2]
//! Surfaces of its zone, end and redistributor elements, one exchanger [m2].
inline constexpr Int kAgeomStrZoneSurface = 7;
inline constexpr Int kAgeomStrEndSurface = 8;
inline constexpr Int kAgeomStrRedistributorSurface = 9;
//! Length of its last crossflow zone, divided by the pass count that follows it [m].
inline constexpr Int kAgeomStrLastZoneLength = 10;
//! Main fin of a plain-fin stream: height [m], thickness [m], frequency [1/m].
inline constexpr Int kAgeomStrFinHeight = 11;
inline constexpr Int kAgeomStrFinThickness = 12;
inline constexpr Int kAgeomStrFinFrequency = 13;
//! Weight of the sides that begin at its main inlet header; of those that end at its main outlet header.
inline constexpr Int kAgeomStrInletWeight = 14;
inline constexpr Int kAgeomStrOutletWeight = 15;
//! Fluid volume of the stream in the core and its headers, all exchangers in
//! parallel [m3] (`StrGeom_Volume`).
inline constexpr Int kAgeomStrVolume = 16;
//! Distance between the grid points at its inlet and outlet reference positions [m].
inline constexpr Int kAgeomStrReferenceDistance = 17;
//! Main generic layer: layer height [m], subchannels [1/m], subchannel hydraulic
//! diameter [m], flow area per subchannel.
inline constexpr Int kAgeomStrLayerHeight = 18;
inline constexpr Int kAgeomStrSubchannels = 19;
inline constexpr Int kAgeomStrSubchannelHDiam = 20;
inline constexpr Int kAgeomStrFlowAreaSub = 21;
//! Primary and secondary surfaces of its zone elements, all exchangers in parallel [m2].
inline constexpr Int kAgeomStrPrimarySurface = 22;
inline constexpr Int kAgeomStrSecondarySurface = 23;

}  // namespace pf
