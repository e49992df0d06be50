#pragma once
// The reset of the input the host or a deck gave: the exchange area and the
// property input store. The engine object calls it at construction and on every
// TransferData; the batch run calls it before reading a deck.

namespace pf {

//! Resets the whole exchange area (ResetExchangeArea), then the property input store.
void ClearInputItemStore();

}  // namespace pf
