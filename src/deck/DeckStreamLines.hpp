#pragma once
// The stream property lines of a written deck and of the process-stream file.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! Modes of `WriteDeckStreamLines`.
inline constexpr Int kPrepareStreamTables = 0;
inline constexpr Int kDeckStreamLines = 1;
inline constexpr Int kProcessStreamLines = 2;

using StreamNames = Array1<FixedText<40>, kStreamCapacity>;

//! Mode 0 rebuilds the property input tables from the property input store in
//! internal SI, with each data set taking its written tables as its data
//! source; the conversion's messages are dropped again. Mode 1 writes the
//! "301 STRM" groups of a deck in `unitSystemCode`, mode 2 the data sets of the
//! process-stream file (internal SI, 14-character fields). A streamSelector
//! above 0 writes only that stream's data sets. Mode 0 must come first.
void WriteDeckStreamLines(Int mode, Int unitSystemCode, Int streamSelector, Int unit, const StreamNames& streamNames);

//! For every data set with a flow for the heat load (given and not 0), the
//! heat-load column takes the place of the specific enthalpy.
void CopyHeatLoadColumns();

//! The 40 characters of a name, a name never given as blanks.
FixedText<40> NameForFile(const FixedText<40>& name);

}  // namespace pf
