#include "stores/properties/input/KeyedValueStore.hpp"

namespace pf {

// Emptied by the clear of StoreOrFetchKeyedValues (kind 0), once per run.
KeyedValueStore keyedValueStore;

}  // namespace pf
