#pragma once
// The first checks of a run: what kind of calculation it is and how many
// streams and sets the rest of the input has.

#include "stores/services/RunStatus.hpp"

namespace pf {

//! Ties the thermosiphon circuits (item 124.6) to their streams: with one
//! thermosiphon stream its circuit names the stream typed 3; with two or three
//! each circuit must name a stream.
void AssignThermosiphonStreams(RunStatus& status);

// CheckCalculationOptions is declared with the other input checks
// (input/InputChecks.hpp).

}  // namespace pf
