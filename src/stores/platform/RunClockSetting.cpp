/*
 * Holds the run clock setting, which starts with fixed at 0, the system clock.
 */
#include "stores/platform/RunClockSetting.hpp"

#include "stores/ResetStore.hpp"

namespace pf {

RunClockSetting runClockSetting;

void ResetRunClockSetting() { ResetStore(runClockSetting); }

}  // namespace pf
