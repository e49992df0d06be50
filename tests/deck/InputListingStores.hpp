#pragma once
// The stores the input listing reads besides the deck store, fresh for a test.

#include "stores/ResetStore.hpp"
#include "stores/deck/InputListingTables.hpp"
#include "stores/design/StreamLayoutInput.hpp"
#include "stores/geometry/CalculationOptions.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinGeometryInput.hpp"
#include "stores/run/ProgramControlBlock.hpp"

namespace pf::fixtures {

inline void ResetListingStores() {
    ResetStore(calculationOptions);
    ResetStore(calculationStreamData);
    ResetStore(exchangerBlockData);
    ResetStore(streamLayoutInput);
    ResetStore(finGeometryInput);
    ResetStore(inputListingTables);
    ResetStore(programControlBlock);
}

}  // namespace pf::fixtures
