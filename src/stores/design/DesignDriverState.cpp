/*
 * Defines the one trace-unit word, which starts at 0, no trace.
 */
#include "stores/design/DesignDriverState.hpp"

namespace pf {

DesignDriverState designDriverState;

}  // namespace pf
