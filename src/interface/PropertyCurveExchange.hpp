#pragma once
// The property-curve exchange: each stream's tabulated property curves
// between the host maps and the property input store.
//
// A host hands, per stream, one curve per pressure level: at each point the
// temperature, specific enthalpy and vapour mass fraction with the liquid,
// vapour and second-liquid properties. Every curve key is a per-stream array:
// with P the size per set of `PressureReference` and N that of `Temperature`,
// curve j of stream s is host elements (s-1)PN + (j-1)N + 1 to (s-1)PN + jN of
// every point key, and its pressure element (s-1)P + j of `PressureReference`.
// The curves land in the stream data sets of the property input store, in the
// slots the property lines 302 to 346 of a deck fill, one data set per curve in
// stream order, so the property package reads host curves and deck data alike.
//
// The stores bound what a host may send: at most 20 streams, 24 points a
// curve, 40 curves in all, as many curves per stream as it has pressures, and
// five pressure levels per stream (items 216.1 to 216.5), as a deck's stream
// data sets and item 218.2 have. On import every value the host gave that the
// exchange does not take (beyond a bound, outside every curve, or not a finite
// number) gets the host status 6.

#include <array>
#include <string_view>

#include "stores/deck/PropertyInputStore.hpp"
#include "stores/run/words/AstreamWords.hpp"

namespace pfbridge {
class ScalarMap;
class ArrayMap;
}  // namespace pfbridge

namespace pf {

//! Streams whose curves the exchange takes: the store's exchange streams.
inline constexpr Int kCurveExchangeStreams = PropertyInputStore::ExchangeStreams;
//! Points of one curve the store holds.
inline constexpr Int kCurveExchangePoints = PropertyInputStore::PointCount;
//! Pressures of a stream's property data: its pressure levels, items 216.1 on.
inline constexpr Int kCurveExchangePressures = kPressureLevelsPerStream;

//! Per-stream counts of the exchange (streams 1 to 20 at positions 0 to 19).
using CurveExchangeCounts = std::array<Int, kCurveExchangeStreams>;

//! Tells the exchange where the blocks of the property input store lie: the
//! row form of the stream data sets with their count, the column form, the
//! component rows and the phase compositions of the data sets, and the
//! phase-split tables of the host's composition exchange block.
void RegisterCurveDataAddresses(decltype(PropertyInputStore::StreamDataSetRows)* dataSetRows, Int* dataSetCount,
                                decltype(PropertyInputStore::StreamDataSetColumns)* dataSetColumns,
                                decltype(PropertyInputStore::Line350Rows)* componentRows,
                                decltype(PropertyInputStore::StreamDataSetCompositions)* phaseCompositions,
                                decltype(PropertyInputStore::CompositionExchange::tables)* phaseSplitTables);

//! direction true imports (host to engine), false exports; force as for the
//! input keys. An import reads every curve; an unforced export (after the
//! checks) sends only the pressures of the property data; a forced export
//! (after a deck import) sends every curve of the store. A host without a
//! `Temperature` or `PressureReference` key leaves everything as it is.
void ExchangePropertyCurves(pfbridge::ArrayMap* arrays, pfbridge::ScalarMap* scalars, bool direction, bool force);

//! True when `key` is one of the array keys under which a host hands its property curves.
bool IsPropertyCurveKey(std::string_view key);

// The component side of the exchange, which no routine of the engine calls.
// Streams 1 and 2 are the hot and the cold stream: their scalar and
// per-stream keys end in "HS" and "CS".

//! The number of component symbols the host holds for streams 1..n (at most
//! 20; 0 where none): for a stream whose package code (`DBToBeUsed`) is 1, 2
//! or 3, the valid size of its set of `DreuDBSymbol`, `TIRLODBSymbol` or
//! `VALORNIXDBSymbols`. A symbol key the host does not hold ends the count
//! there, the later streams keeping 0.
void GetDataSourceSymbolSizes(pfbridge::ArrayMap* arrays, Int n, CurveExchangeCounts& sizes);

//! Moves the component data of the hot and the cold stream between the host's
//! keys and the first data set of each (its curves being the data sets in
//! stream order, as `ExchangePropertyCurves` places them): for the components
//! the host has symbols for, their constants (`CompMolecularWeight`,
//! `CompCriticalTemperature`, `CompCriticalPressure`, `CompAcentricFactor`,
//! `CompDipoleMoment`, `CompNormalBoilingPoint`, `CompMolarVolume`; stream s
//! is set s of C elements, C the size per set of `CompMolecularWeight`) and
//! compositions (`CompositionHS`, `CompositionCS`) into the data set's
//! component rows, the composition basis (`CompSpcHS`, `CompSpcCS`, 1 when
//! an import leaves it below 1e-19) and package code (`DBToBeUsedHS`,
//! `DBToBeUsedCS`) into its line 304; and for every curve of the stream the
//! phase compositions of each component, keys "Comp", the component number
//! in two digits and "LiqMoleFrc", "VapMoleFrc" or "Liq2MoleFrc", over the
//! curve's points (host elements as for the curve keys) into its data set.
//! direction and force as for the curves.
void ExchangeComponentData(pfbridge::ArrayMap* arrays, pfbridge::ScalarMap* scalars, bool direction, bool force);

//! Sends the phase-split tables of the hot and the cold stream to the host,
//! 51 values a key, with force: mole and mass fractions and mass flows of the
//! whole stream and of each phase at the inlet (`FracMoleStreamHS`,
//! `FracMoleLiqInHS`, ... `FlowMassLiq2InHS`) and of each phase at the outlet
//! (`FracMoleLiqOutHS`, ... `FlowMassLiq2OutHS`, with the whole stream's mass
//! flow there under `FlowMassStreamHS` again), the same ending in "CS".
void ExportPhaseSplitTables(pfbridge::ArrayMap* arrays);

}  // namespace pf
