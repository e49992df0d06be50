#include "stores/simulation/CellGrid.hpp"

#include "stores/ResetStore.hpp"

namespace pf {

CellGrid& cellGrid() {
    static CellGrid store;
    return store;
}

void ClearCellGrid() { ResetStore(cellGrid()); }

}  // namespace pf
