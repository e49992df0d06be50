/*
 * Defines the one heat-balance object, an empty struct that carries no data.
 */
#include "stores/design/StreamHeatBalanceTerms.hpp"

namespace pf {

StreamHeatBalanceTerms streamHeatBalanceTerms;

}  // namespace pf
