#pragma once
// The start-up resets of the calculation stores. Each rebuilds its stores from
// their default member initialisers (reals NotGivenReal, integers 0), except
// the members it names as kept. The run start-up calls the six in this order:
// ResetCalculationOptions, ResetCalculationInput, ResetEndRegionResults,
// ResetMetalTemperatureArrays, ResetMetalAndLayoutArrays, ResetDesignStores
// (the last five through ResetDerivedStores). The first sets the two fill values, which the start-up then passes to the
// other five; the stores' own initialisers give the same values.

#include "support/Types.hpp"

namespace pf {

//! Sets realFill to NotGivenReal and integerFill to 0, then clears the unit
//! words of the program control block (from the input unit to its spare word),
//! resets the deck flag lines 090-099 and the calculation options, and resets
//! the deck reader state except the property pressures and the saved warning
//! count.
void ResetCalculationOptions(Real& realFill, Int& integerFill);

//! Resets the calculation input the transfer fills, the fin records and the
//! design result stores it names; the specified process data, the nozzle and
//! redistribution presets and the resistance basis of the stream data keep their
//! values until the transfer rewrites them.
void ResetCalculationInput(Real& realFill, Int& integerFill);

//! Clears every fin record (`ClearFinRecord` on slots 1 to 20).
void ResetFinRecords();

//! Resets the end-region results and the ten end values of the stream layout input.
void ResetEndRegionResults(Real& realFill, Int& integerFill);

//! Resets the metal temperature arrays after their first block.
void ResetMetalTemperatureArrays(Real& realFill, Int& integerFill);

//! Resets the per-stream layer and cross-flow items of the stream layout input
//! and the first block of the metal temperature arrays.
void ResetMetalAndLayoutArrays(Real& realFill, Int& integerFill);

//! Resets the design stores: saved design cases, design control, the design
//! words of the stream data, the design stream and step arrays, the composite
//! curves, the design sections and the design stream codes.
void ResetDesignStores(Real& realFill, Int& integerFill);

//! The five resets after the calculation options, in the start-up's order,
//! then the `ArrayModel` with the simulation results cleared: every store a
//! run derives from its input starts afresh.
void ResetDerivedStores(Real& realFill, Int& integerFill);

//! Before each further run of a deck: the stores a run derives from its input
//! start afresh as at the start-up (`ResetDerivedStores`), so that what
//! one run leaves there is never read as the next run's input. The deck, the
//! input item store, the calculation options and the deck reader's state are
//! the run's input and stay; so do the two start-up options of the
//! `ArrayModel` (the debug option and the output-file option), which the
//! start-up checks once for every run of the call.
void ResetStoresBetweenDeckRuns();

}  // namespace pf
