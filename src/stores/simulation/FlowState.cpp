/*
 * Hands both record parts to one reset helper, so fresh values stay in their types.
 */
#include "stores/simulation/FlowState.hpp"

#include "stores/ResetStore.hpp"

namespace pf {

void InitFlowState(FlowState& state) { ResetStore(state); }

void InitSixUnsetReals(StateVector& values) { ResetStore(values); }

}  // namespace pf
