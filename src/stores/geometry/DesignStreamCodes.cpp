/*
 * Defines the store of main-fin codes, whose fin slots start at 0 and fin ends as not given.
 */
#include "stores/geometry/DesignStreamCodes.hpp"

namespace pf {

DesignStreamCodes designStreamCodes;

}  // namespace pf
