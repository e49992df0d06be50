#pragma once
// The block writers of the results file, in the order the file holds them.

#include <string>
#include <string_view>

#include "design/DesignArrays.hpp"
#include "stores/Capacities.hpp"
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
void WriteControlAndTitleBlocks(Int unit, Int streamCount, Int finCount, Int designStatusFlag, const RunStatus& status,
                                Real spareRunValue, Real layersPerExchanger, Real heatLeak, Real heatLeakUniformity);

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

//! The layer pattern " %%LAYP" of the stand-alone input: six text lines of
//! 60 layer-type characters; nothing at all when the pattern has no layers
//! (as in every design run).
void WriteLayerPatternBlock(Int unit);

//! One " %%PROC" block per stream 1 to `streamCount`: the end states, the
//! phase properties at both ends and the stream's given coefficients.
void WriteProcessBlocks(Int unit, Int streamCount);

//! The property package's control block " %%CONP", then per data set in use
//! " %%PROP", " %%STHX" and, for a stream with components, " %%FRAC"; last
//! " %%CNAM" when a data set's stream has components.
//! `propertyProgramNumber` is the `ProgramCode` plus 20.
void WritePropertyBlocks(Int unit, Int propertyProgramNumber);

//! " %%STHX" of data set `dataSet` (level `level` of its stream): the
//! stream's temperature, enthalpy and (phase 2) quality on a 120-point
//! enthalpy grid through every point of the set's curve; nothing when the
//! curve has no points.
void WriteStreamThxBlock(Int unit, Int dataSet, Int level, Int phase, Int curveCode1, Int curveCode2);

//! The 40-character name of the stream's first data set; 40 blanks when the
//! stream has none.
std::string GetStreamName(Int stream);
//! Stores `name` as the name of the stream's first data set, when it has one.
void SetStreamName(Int stream, std::string_view name);

//! One " %%RES2 Stream s" section per stream 1 to `streamCount`, present or
//! not: the state at both core ends, the end-region ratios and weights, the
//! pressure-drop parts and the end-region table; one " %%END RES2" after
//! the last.
void WriteStreamSummaryBlocks(Int unit, Int streamCount);

//! " %%RES3": the thermosiphon circuit with stream 1's inlet and outlet
//! distributor types, the exchanger orientation and stream 1's inlet
//! enthalpy [J/kg], then the circuit's iterations (at most 10).
void WriteThermosiphonBlock(Int unit, Int thermosiphonOption, Int inletType, Int outletType, Real orientation,
                            Real inletEnthalpy);

//! One " %%ALTD" per saved design case, then one " %%ALTP" per saved case;
//! nothing without a saved case. `distributorTypes` is the working
//! `DistributorType` (column 4 the redistributor's), `heatLoads` [W] and
//! `allowedDrops` [Pa] are the streams'.
void WriteAlternativeDesignBlocks(Int unit, Int streamCount, const IntArray2<kStreamCapacity, 4>& distributorTypes,
                                  const IntArray1<kStreamCapacity>& directions,
                                  const RealArray1<kStreamCapacity>& heatLoads,
                                  const RealArray1<kStreamCapacity>& allowedDrops);

// The blocks of the simulation programs, from stores that only those programs
// fill.

//! " %%RES4w": the metal temperatures along the exchanger, one set for the
//! common wall or, when every parting sheet has its own, one set per sheet
//! (layer count + 1 sets), each in rows of six.
void WriteMetalTemperatureBlock(Int unit);

//! One " %%RES4" block per stream whose flag is not 0: pressure, temperature,
//! enthalpy and quality on a 19 x 19 grid over each cross-flow pass the
//! stream flows in, the grid's columns spread over `gridWidth` [m].
void WriteCrossflowGridBlock(Int unit, const DesignStreamInts& streamFlags, Real gridWidth);

//! " %%ZIG1" and, for program 2 only, " %%ZIG2"; nothing when the zig tables'
//! gate is 0.
void WriteZigBlocks(Int unit, Int programCode);

}  // namespace pf
