/*
 * Gives exchangerBlockData its single definition, with storage for the process lifetime.
 */
#include "stores/input/ExchangerBlockData.hpp"

namespace pf {

ExchangerBlockData exchangerBlockData;

}  // namespace pf
