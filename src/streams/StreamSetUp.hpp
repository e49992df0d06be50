#pragma once
// Stream set-up, shared by the design and the simulation: the run's streams
// taken out of the array model, a calculation stream appended for every
// draw-off, every stream's end states, flow and heat load completed, the
// completed values returned to the array model, and each stream's solution
// method.

#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! Prepares the run's streams for the main calculation. Reads and writes the
//! array model: the stream tables (`Istream`, `Astream`, `ApThx`), the
//! draw-off table, the specified end conditions (`SavedEndConditions`);
//! messages and errors go to `status`. The completed flows and loads reach
//! `Astream` only when every stream is complete without errors. With the
//! debug option on, the stream arrays as completed are dumped on the printer
//! file before the solution methods are chosen.
void SetUpStreams(RunStatus& status);

//! The solution method the set-up gave stream `stream`.
void GetStreamSolutionMethod(Int stream, Int& method);

//! Marks stream `stream` as a draw-off of `parent`: its property slot takes
//! the draw-off kind with the parent as its source, so that every evaluation
//! of the stream reads the parent's property data.
void RegisterDrawOffStream(Int parent, Int stream);

}  // namespace pf
