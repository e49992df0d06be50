#pragma once
// Named words of `IgeomPF`, the exchanger-block codes of the array model, with
// the codes they hold. Only the words the engine reads or writes are named.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kIgeomPFExchangerType = 1;         //!< `ExchangerType` 1 to 4 (105.5)
inline constexpr Int kIgeomPFExchangersInParallel = 2;  //!< (102.1)
inline constexpr Int kIgeomPFOrientation = 3;           //!< (102.2)
inline constexpr Int kIgeomPFCrossflowPasses = 4;       //!< crossflow passes 1 to 20 (102.3)
inline constexpr Int kIgeomPFExchangersPerUnit = 5;     //!< at most those in parallel (102.6)
inline constexpr Int kIgeomPFMetal = 6;                 //!< a `MetalCode` (105.1)
inline constexpr Int kIgeomPFSymmetry = 7;              //!< symmetry code of the layer pattern (105.6)
inline constexpr Int kIgeomPFKettleNozzles = 8;         //!< nozzles of a kettle unit (123.3)
inline constexpr Int kIgeomPFPatternLayers = 9;         //!< layers of the stacking pattern, 0 none
inline constexpr Int kIgeomPFLayers = 10;               //!< layers of all layer types
inline constexpr Int kIgeomPFHighestLayerType = 11;     //!< the highest layer type that has layers
inline constexpr Int kIgeomPFLastFinSlot = 12;          //!< the last fin slot in use
inline constexpr Int kIgeomPFWalls = 13;                //!< walls of the stack: its layers and one more
inline constexpr Int kIgeomPFLoadSections = 14;         //!< load split points + 1
inline constexpr Int kIgeomPFDistributorSets = 15;      //!< distributor sets, streams to 20 (024.6)
inline constexpr Int kIgeomPFIntermediateHeaders = 16;  //!< intermediate headers of the exchanger
//! The axial boundaries nearest the core extents of `AgeomPF` (words 17 to 20).
inline constexpr Int kIgeomPFHotCoreStartBoundary = 17;
inline constexpr Int kIgeomPFHotCoreEndBoundary = 18;
inline constexpr Int kIgeomPFOtherCoreStartBoundary = 19;
inline constexpr Int kIgeomPFOtherCoreEndBoundary = 20;
inline constexpr Int kIgeomPFLayerGroups = 21;  //!< layer groups 1 to 5 (107.1)

// Exchanger types (kIgeomPFExchangerType). Only the standard core has
// calculation modes other than 1; the others run the crossflow program.
inline constexpr Int kStandardCore = 1;
inline constexpr Int kTwoStreamUnit = 2;  //!< at most two streams
inline constexpr Int kCrossflowUnit = 3;  //!< needs its number of crossflow passes
inline constexpr Int kKettleUnit = 4;     //!< exactly one thermosiphon stream

// Symmetry codes of the layer pattern (kIgeomPFSymmetry, `Exch_MirrorPattern`):
// the stack as given, mirrored about its last parting sheet, or mirrored with
// the last sheet shared by the two halves.
inline constexpr Int kNoSymmetry = 1;
inline constexpr Int kMirrored = 2;
inline constexpr Int kMirroredDoubled = 3;

}  // namespace pf
