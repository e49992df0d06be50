/*
 * Defines the shared iteration setting and the reset that brings back its limit of 25.
 */
#include "stores/design/DesignIterationSetting.hpp"

#include "stores/ResetStore.hpp"

namespace pf {

DesignIterationSetting designIterationSetting;

void ResetDesignIterationSetting() { ResetStore(designIterationSetting); }

}  // namespace pf
