/*
 * Defines the one shared step store; `CaseStepBase` starts at 0, not `kNoStoredSteps`.
 */
#include "stores/design/DesignStepArrays.hpp"

namespace pf {

DesignStepArrays designStepArrays;

}  // namespace pf
