/*
 * Hands out one shared store, constructed during the first call.
 */
#include "stores/properties/curves/FlashWorkspaceSaves.hpp"

namespace pf {

FlashWorkspaceSaves& flashWorkspaceSaves() {
    static FlashWorkspaceSaves store;
    return store;
}

}  // namespace pf
