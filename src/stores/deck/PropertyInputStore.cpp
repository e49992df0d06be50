/*
 * Keeps one property input store behind two accessors, one writable and one read-only, which
 * return the same object, built on first use.
 */
#include "stores/deck/PropertyInputStore.hpp"

#include "stores/ResetStore.hpp"
#include "stores/StoreOnFirstUse.hpp"

namespace pf {

namespace {
StoreOnFirstUse<PropertyInputStore> store;
}  // namespace

// Reset by the property input routines (ResetPropertyInputStore).
PropertyInputStore& propertyInputStore() { return store.Get(); }

const PropertyInputStore& propertyInputStoreView() { return store.Get(); }

// The exchange block is kept here because ResetStreamCompositionExchange clears it separately.
void ResetPropertyInputExceptReaderWords() {
    store.ResetExcept(&PropertyInputStore::ComponentDataSetHeaders, &PropertyInputStore::ComponentDataSetHeaderCount,
                      &PropertyInputStore::PropertyLineCounters, &PropertyInputStore::StreamCompositionExchange);
}

void ResetStreamCompositionExchange() { ResetStore(propertyInputStore().StreamCompositionExchange); }

}  // namespace pf
