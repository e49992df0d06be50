#pragma once
// The property input store's write header: the store itself, which the
// folders listed for it in the layer table write (tools/layers/LayerOrder.hpp,
// kStoreWriters), and the reset of its composition exchange block. Code that
// only reads the store includes the read view, `PropertyInputStoreView.hpp`.

#include "stores/deck/PropertyInputStoreView.hpp"

namespace pf {

//! The store, built on first use: it is large, and building it when the library
//! loads would cost every process that loads the engine.
PropertyInputStore& propertyInputStore();

//! The store back to its fresh values except the copied component set
//! headers, the line counters and the host's composition exchange block, which
//! have readers of their own that set them.
void ResetPropertyInputExceptReaderWords();

//! The host's composition exchange block back to its reset state (reals not
//! given, integers 0); the property package does it at the start of each run.
void ResetStreamCompositionExchange();

}  // namespace pf
