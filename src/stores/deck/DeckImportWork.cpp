/*
 * Holds the two shared work stores of the deck import, cleared together.
 */
#include "stores/deck/DeckImportWork.hpp"

#include "stores/ResetStore.hpp"

namespace pf {

ImportStreamWork importStreamWork;
LayerTypeWork layerTypeWork;

void ResetDeckImportWork() {
    ResetStore(importStreamWork);
    ResetStore(layerTypeWork);
}

}  // namespace pf
