/*
 * Defines the one shared set of stream words, 0 from construction.
 */
#include "stores/design/DesignStreamArrays.hpp"

namespace pf {

DesignStreamArrays designStreamArrays;

}  // namespace pf
