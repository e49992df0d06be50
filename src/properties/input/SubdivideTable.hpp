#pragma once
// A T-h-x table made from a short table of specific heats.

#include <span>

#include "support/Types.hpp"

namespace pf {

//! A T-h-x table from n temperatures [K] and specific heats [J/(kg K)]:
//! enthalpy 0 at the first point and the trapezium integral of the specific
//! heat after it [J/kg], `quality` at every point. The table is three columns
//! of columnLength slots (temperature, enthalpy, quality). When requestedCount
//! differs from n, each interval of a 2-, 3- or 4-point table is divided into
//! 5, 3 or 2 equal temperature steps (the specific heat linear inside it), and
//! requestedCount becomes the number of points written.
void SubdivideTable(Int n, std::span<const Real> temperatures_K, std::span<const Real> specificHeats, Real quality,
                    Int columnLength, Int& requestedCount, std::span<Real> table);

}  // namespace pf
