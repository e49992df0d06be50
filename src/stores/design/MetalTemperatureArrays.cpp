/*
 * Keeps the metal temperature store behind an accessor and resets its two blocks separately.
 */
#include "stores/design/MetalTemperatureArrays.hpp"

#include "stores/StoreOnFirstUse.hpp"

namespace pf {

namespace {
StoreOnFirstUse<MetalTemperatureArrays> store;
}  // namespace

MetalTemperatureArrays& metalTemperatureArrays() { return store.Get(); }

void ResetMetalTemperatureFirstBlock() { store.ResetPart(&MetalTemperatureArrays::first); }

// Leaves `first` as it stands, so a whole reset needs both functions.
void ResetMetalTemperatureFurtherBlocks() { store.ResetPart(&MetalTemperatureArrays::further); }

}  // namespace pf
