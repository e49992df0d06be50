#include "stores/design/MetalTemperatureArrays.hpp"

namespace pf {

MetalTemperatureArrays metalTemperatureArrays;

}  // namespace pf
