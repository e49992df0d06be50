#pragma once
// The unit conversion and tidying of the stream property data of a deck.

#include <span>

#include "properties/input/CurveCoverage.hpp"
#include "stores/properties/PropertyInputTables.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! Converts every stream data set of the property input tables between its own
//! unit system and SI (direction 1: SI to the set's system, a set without one
//! taking unitSystemCode; any other direction: to SI), and nothing else: the
//! points stay as they are, in their order.
void ConvertDataSetUnits(Int direction, Int unitSystemCode);

//! Converts every stream data set of the property input tables between its own
//! unit system and SI (direction 1: SI to the set's system, a set without one
//! taking unitSystemCode; any other direction: to SI), then tidies each set
//! (points sorted, repeated temperatures dropped, property rows brought onto the
//! curve's temperatures). Logs warnings 82 to 84 and notes 85 and 86.
//! Note 86 ("converted and tidied without warnings") is logged only when
//! nothing was found: no warning of the conversion, no finding of the deck
//! reader on a property line, and no curve that falls short of its stream (one
//! point, or end temperatures beyond it; `streamEnds` holds the end
//! temperatures of streams 1, 2, ... in SI, as far as they are known).
//! Returns whether note 86 was logged.
bool ConvertComponentDataUnits(Int direction, Int unitSystemCode, RunStatus& status,
                               std::span<const StreamEndTemperatures> streamEnds = {});

//! Whether data block `block` holds a heat-load curve in its enthalpy column:
//! its flow for the heat load is given and not 0 (a 0 in the deck means none).
bool CarriesHeatLoads(const PropertyInputTables& tables, Int block);

}  // namespace pf
