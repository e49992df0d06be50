#pragma once
// The writers that turn stored input back into text: the paged input listing,
// the generated deck and the process-stream file.

#include "stores/Capacities.hpp"
#include "stores/services/PrintControl.hpp"
#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"

namespace pf {

//! Writes the formatted input listing of the current run of the deck on the
//! printer unit and then on the 80-column unit of `pc`: the options, geometry,
//! process and fin sections (`mode` 0 all four, 1 the options alone, 2 the
//! geometry and process sections, anything else none), keeping the printer
//! page's line counter. Reads the deck store, the fin geometry input and the
//! defaults of the calculation stores.
void WriteInputListing(PrintControl& pc, Int mode, Int finSlotCount, Int distributorsCode, Int streamCount,
                       Int crossflowPassCount, const FixedText<5>& programName);
//! Writes the input of the current run as one run of a fixed-field deck in
//! unit system `unitSystemCode` (1 to 3) on `unit`. Touches neither the input
//! item store nor the deck store.
void WriteInputDeck(Int programCode, Int unitSystemCode, Int unit);
//! Writes the process-stream file on `unit`: per stream its name, its process
//! conditions (mass flow, heat load, inlet and outlet temperature, quality and
//! pressure, 10 values per stream as the run driver gathers them) and its
//! property tables, in internal SI with pressures in kPa.
void WriteProcessStreamFile(Int streamCount, Int unit, const RealArray2<10, kStreamCapacity>& processStreamTable,
                            const Array1<FixedText<40>, kStreamCapacity>& streamNames);

}  // namespace pf
