/*
 * Holds the process's single component state, which starts with nothing registered, held or
 * called.
 */
#include "stores/correlations/CorrelationComponentState.hpp"

namespace pf {

CorrelationComponentState correlationComponentState;

}  // namespace pf
