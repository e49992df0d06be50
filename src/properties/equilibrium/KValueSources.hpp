#pragma once
// What the K-values of the negative VLE method codes are read from: a
// stream's own input phase-composition tables (code -n) and the saturation
// lines of a two-component system (code -100), each the dew line of a stream
// or a ZAK40 pure component.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! The composition components of a stream's composition input.
inline constexpr Int kCompositionComponents = 50;
//! A query of the input tables: pressure [Pa], temperature [K], specific
//! enthalpy [J/kg], quality; `variable` names the given one (1 temperature).
using InputTableQuery = RealArray1<4>;
inline constexpr Int kQueryGivenTemperature = 1;

//! K = y/x of each composition component of stream 1..20 from its tables at
//! the query, interpolated with `method` as InterpolateTable1D reads it (see
//! InputPhaseTables.hpp). A stream without tables gives every component
//! kNonCondensingKValue.
void ComputeKValuesFromInputTables(Int stream, Int method, Int variable, const InputTableQuery& query,
                                   RealArray1<kCompositionComponents>& K);

//! The dew temperature [K] at pressure_Pa of a saturation-line source and its
//! slope dT/d(ln p) [K]: source above 0 the dew line of that stream (1..20),
//! below 0 the ZAK40 pure component of that code. status 0, positive on
//! failure.
void EvaluateSaturationLineSource(Int source, Real pressure_Pa, Real temperature_K, Real& dewTemperature_K,
                                  Real& dewSlope_K, Int& status);

//! The dew temperature [K] at pressure_Pa of stream 1..20 and its slope
//! dT/d(ln p) [K], from the stream's local state at temperature_K. status:
//! that of the local state; kKValuesStreamOutOfRange for a stream outside
//! 1..20, kKValuesNoSaturationLine when the state has no dew line.
void EvaluateStreamSaturationLine(Int stream, Real pressure_Pa, Real temperature_K, Real& dewTemperature_K,
                                  Real& dewSlope_K, Int& status);

}  // namespace pf
