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

#include <string_view>

#include "stores/deck/PropertyInputStore.hpp"
#include "stores/run/AstreamWords.hpp"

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

//! Tells the exchange where the blocks of the property input store lie: the
//! row form of the stream data sets with their count, and the column form.
void RegisterCurveDataAddresses(decltype(PropertyInputStore::StreamDataSetRows)* dataSetRows, Int* dataSetCount,
                                decltype(PropertyInputStore::StreamDataSetColumns)* dataSetColumns);

//! direction true imports (host to engine), false exports; force as for the
//! input keys. An import reads every curve; an unforced export (after the
//! checks) sends only the pressures of the property data; a forced export
//! (after a deck import) sends every curve of the store. A host without a
//! `Temperature` or `PressureReference` key leaves everything as it is.
void ExchangePropertyCurves(pfbridge::ArrayMap* arrays, pfbridge::ScalarMap* scalars, bool direction, bool force);

//! True when `key` is one of the array keys under which a host hands its property curves.
bool IsPropertyCurveKey(std::string_view key);

}  // namespace pf
