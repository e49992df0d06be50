/*
 * Keeps the one cell grid file-local, so other code reaches it through two functions.
 */
#include "stores/simulation/CellGrid.hpp"

#include "stores/StoreOnFirstUse.hpp"

namespace pf {

namespace {
StoreOnFirstUse<CellGrid> store;
}  // namespace

CellGrid& cellGrid() { return store.Get(); }

void ClearCellGrid() { store.Reset(); }

}  // namespace pf
