/*
 * Keeps the store file-local, so callers reach it through the accessor, which builds it when first
 * needed.
 */
#include "stores/properties/DataSetInputStore.hpp"

#include "stores/StoreOnFirstUse.hpp"

namespace pf {

namespace {
StoreOnFirstUse<DataSetInputStore> store;
}  // namespace

DataSetInputStore& dataSetInputStore() { return store.Get(); }

void ResetDataSetInputStore() { store.Reset(); }

}  // namespace pf
