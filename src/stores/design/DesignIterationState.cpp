/*
 * Defines two separate objects, so resetting the iteration's state leaves the pass conclusion's
 * alone.
 */
#include "stores/design/DesignIterationState.hpp"

namespace pf {

DesignIterationState designIterationState;
PassConclusionState passConclusionState;

}  // namespace pf
