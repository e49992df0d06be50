// The reset of the exchange area that the engine object and the batch run call.

#include "deck/PropertyInputStore.hpp"
#include "stores/interface/ExchangeArea.hpp"

namespace pf {

void ClearInputItemStore() {
    ResetExchangeArea();
    ResetPropertyInputStore();
}

}  // namespace pf
