/*
 * Defines the unit layer's state, starting with no storage and entryCount 0, nothing bound.
 */
#include "stores/platform/StorageUnitLayer.hpp"

namespace pf {

StorageUnitLayer storageUnitLayer;

}  // namespace pf
