#pragma once
// The block writers of the results file, in the order the file holds them.

#include "design/DesignArrays.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Entries of the fin usage vector; the fin blocks write the first 12.
inline constexpr Int kFinUsageEntries = 21;
inline constexpr Int kFinUsageWritten = 12;

//! The control block " %%CONT" (66 numbers: who wrote the file, the options of
//! the run and how it ended) and the title block " %%TITL" (the deck's five
//! title lines, blank when no deck was read).
void WriteControlAndTitleBlocks(Int unit, Int streamCount, Int finCount, Int designStatusFlag,
                                const RunStatus& status, Real spareRunValue, Real layersPerExchanger, Real heatLeak,
                                Real heatLeakUniformity);

//! One " %%FINS Fin k" block per fin slot 1 to `FinSlotCount`: the fin's
//! dimensions, derived geometry, the streams that use it and its
//! performance points.
void WriteFinBlocks(Int unit);

//! The streams that use fin slot `finSlot` (in one of their fin positions, or
//! else in one of their eleven pad positions), in stream order, each once:
//! `count` of them in `vector`, the rest of its 21 entries fill.
void CollectFinResultsVector(Int finSlot, RealArray1<kFinUsageEntries>& vector, Int& count);

//! The exchanger block " %%GEOX", the sections " %%GEOC" and one " %%GEOS"
//! block per stream, of the geometry in the calculation stores.
void WriteGeometryBlocks(Int unit, Int thermosiphonOption, const DesignStreamInts& layerSetPresets,
                         const DesignStreamInts& hotColdFlags);

//! The crossflow layout block " %%GEOP" of the crossflow program.
void WriteCrossflowPositionBlocks(Int unit, const DesignStreamInts& streamDirections, Real effectiveWidth);

// The blocks after the geometry; not available in this build.
void WriteLayerPatternBlock(Int unit);
void WriteProcessBlocks(Int unit);
void WritePropertyBlocks(Int unit, Int propertyProgramNumber);
void WriteProfileResultsBlocks(Int unit);
void WriteStreamSummaryBlocks(Int unit);
void WriteThermosiphonResultsBlock(Int unit);
void WriteMetalTemperatureBlock(Int unit);
void WriteZigBlocks(Int unit, Int programCode);
void WriteAlternativeDesignBlocks(Int unit);

}  // namespace pf
