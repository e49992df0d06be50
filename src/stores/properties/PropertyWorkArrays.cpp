/*
 * Keeps the store local to this file, so access and reset share one instance.
 */
#include "stores/properties/PropertyWorkArrays.hpp"

#include "stores/StoreOnFirstUse.hpp"

namespace pf {

namespace {
StoreOnFirstUse<PropertyWorkArrays> store;
}  // namespace

PropertyWorkArrays& propertyWorkArrays() { return store.Get(); }

void ResetPropertyWorkArrays() { store.Reset(); }

}  // namespace pf
