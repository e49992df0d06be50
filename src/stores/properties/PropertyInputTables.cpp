#include "stores/properties/PropertyInputTables.hpp"

#include "stores/ResetStore.hpp"

namespace pf {

PropertyInputTables& propertyInputTables() {
    static PropertyInputTables store;
    return store;
}

void ResetPropertyInputTables() { ResetStore(propertyInputTables()); }

}  // namespace pf
