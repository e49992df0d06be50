#include "deck/PropertyInputStore.hpp"

namespace pf {

void ResetPropertyInputStore() {
    // The property input store does not exist in this build yet: there is
    // nothing to reset. The deck subsystem's store replaces this routine.
}

}  // namespace pf
