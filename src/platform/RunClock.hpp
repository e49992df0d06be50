#pragma once
// The run clock: the local date and time of day of the system clock, or the
// fixed reading of the `RunClockSetting` when one is set.

#include "support/Types.hpp"

namespace pf {

struct ClockReading {
    Int year = 0;
    Int month = 0;  //!< 1 to 12
    Int day = 0;    //!< 1 to 31
    Int hour = 0;   //!< 0 to 23
    Int minute = 0;
};

//! The current local date and time (or the fixed reading).
ClockReading ReadRunClock();

//! Makes the run clock return `reading` until `UseSystemClock` is called.
void SetRunClock(const ClockReading& reading);

//! Makes the run clock follow the system clock again.
void UseSystemClock();

}  // namespace pf
