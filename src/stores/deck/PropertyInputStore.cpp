#include "stores/deck/PropertyInputStore.hpp"

#include "stores/ResetStore.hpp"

namespace pf {

// Reset by the property input routines (ResetPropertyInputStore), which leave
// the component set headers, the line counters and the host's composition
// exchange block alone.
PropertyInputStore& propertyInputStore() {
    static PropertyInputStore store;
    return store;
}

const PropertyInputStore& propertyInputStoreView() { return propertyInputStore(); }

void ResetStreamCompositionExchange() { ResetStore(propertyInputStore().StreamCompositionExchange); }

}  // namespace pf
