#include "stores/geometry/ExchangerBlockData.hpp"

namespace pf {

ExchangerBlockData exchangerBlockData;

}  // namespace pf
