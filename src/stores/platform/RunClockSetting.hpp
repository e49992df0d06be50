#pragma once
// The setting of the run clock: the system clock, or a fixed reading that a
// test or a reproducible batch run sets in its place.

#include "support/Types.hpp"

namespace pf {

struct RunClockSetting {
    //! 1 when the fixed reading below stands in for the system clock.
    Int fixed = 0;
    Int year = 0;
    Int month = 0;  //!< 1 to 12
    Int day = 0;
    Int hour = 0;
    Int minute = 0;
};

extern RunClockSetting runClockSetting;

//! Back to the system clock.
void ResetRunClockSetting();

}  // namespace pf
