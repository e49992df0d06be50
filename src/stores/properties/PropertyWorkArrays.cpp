#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

PropertyWorkArrays& propertyWorkArrays() {
    static PropertyWorkArrays store;
    return store;
}

}  // namespace pf
