/*
 * Defines the shared name area; deckDescriptor starts at -1 because 0 is a valid descriptor.
 */
#include "stores/interface/EngineNameArea.hpp"

namespace pf {

EngineNameArea engineNameArea;

}  // namespace pf
