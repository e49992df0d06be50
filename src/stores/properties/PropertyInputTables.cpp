/*
 * Holds the tables behind an accessor and a reset, so loading the program does not build them.
 */
#include "stores/properties/PropertyInputTables.hpp"

#include "stores/StoreOnFirstUse.hpp"

namespace pf {

namespace {
StoreOnFirstUse<PropertyInputTables> store;
}  // namespace

PropertyInputTables& propertyInputTables() { return store.Get(); }

void ResetPropertyInputTables() { store.Reset(); }

}  // namespace pf
