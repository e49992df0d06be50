#pragma once
// The array model's write header: the store itself, which the folders listed
// for it in the layer table write (tools/layers/LayerOrder.hpp,
// kStoreWriters), and its reset. Code that only reads the model includes the
// read view, `ArrayModelView.hpp`.

#include "stores/run/ArrayModelView.hpp"

namespace pf {

extern ArrayModel arrayModel;

//! Resets the array model, the simulation results and the grid counts to their
//! not-given state (reals NotGivenReal, integers 0, texts NUL followed by
//! blanks), and the distributor end work to its fresh values.
void ClearArrayModel();

}  // namespace pf
