/*
 * Defines the single case store that all users of the header share.
 */
#include "stores/design/DesignCaseStore.hpp"

namespace pf {

DesignCaseStore designCaseStore;

}  // namespace pf
