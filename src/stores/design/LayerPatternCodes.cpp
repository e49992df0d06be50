/*
 * Defines the one pattern-code store, whose words and counts start at 0.
 */
#include "stores/design/LayerPatternCodes.hpp"

namespace pf {

LayerPatternCodes layerPatternCodes;

}  // namespace pf
