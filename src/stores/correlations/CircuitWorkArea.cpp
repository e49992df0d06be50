/*
 * Holds the one work area of the process, whose circuit slots start with reals not given and
 * integers 0.
 */
#include "stores/correlations/CircuitWorkArea.hpp"

namespace pf {

CircuitWorkArea circuitWorkArea;

}  // namespace pf
