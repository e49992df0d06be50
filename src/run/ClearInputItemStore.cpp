/*
 * Puts both input stores back by calling each store's own reset.
 */
#include "run/ClearInputItemStore.hpp"

#include "deck/PropertyInputStore.hpp"
#include "stores/interface/ExchangeArea.hpp"

namespace pf {

void ClearInputItemStore() {
    ResetExchangeArea();
    ResetPropertyInputStore();
}

}  // namespace pf
