/*
 * Defines the design stream codes as one mutable object, kept between calls.
 */
#include "stores/input/DesignStreamCodes.hpp"

namespace pf {

DesignStreamCodes designStreamCodes;

}  // namespace pf
