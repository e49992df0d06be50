#include "stores/design/MetalTemperatureArrays.hpp"

namespace pf {

MetalTemperatureArrays& metalTemperatureArrays() {
    static MetalTemperatureArrays store;
    return store;
}

}  // namespace pf
