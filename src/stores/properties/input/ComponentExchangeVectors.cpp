/*
 * Holds the one program-wide instance and hands its reset to the shared ResetStore.
 */
#include "stores/properties/input/ComponentExchangeVectors.hpp"

#include "stores/ResetStore.hpp"

namespace pf {

ComponentExchangeVectors componentExchangeVectors;

void ResetComponentExchangeVectors() { ResetStore(componentExchangeVectors); }

}  // namespace pf
