/*
 * Supplies the date and time as plain numbers, from a shared setting when its fixed flag is 1 and
 * otherwise from the system's local time.
 */
#include "platform/RunClock.hpp"

#include <ctime>

#include "stores/platform/RunClockSetting.hpp"

namespace pf {

ClockReading ReadRunClock() {
    if (runClockSetting.fixed == 1) {
        return {runClockSetting.year, runClockSetting.month, runClockSetting.day, runClockSetting.hour,
                runClockSetting.minute};
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr) return {};
    // The C library counts years from 1900 and months from 0, so 125 and 0 become 2025 and 1. A
    // failed clock call returns the all-zero reading instead, whose month 0 is no real month.
    return {static_cast<Int>(local.tm_year) + 1900, static_cast<Int>(local.tm_mon) + 1, static_cast<Int>(local.tm_mday),
            static_cast<Int>(local.tm_hour), static_cast<Int>(local.tm_min)};
}

void SetRunClock(const ClockReading& reading) {
    runClockSetting.fixed = 1;
    runClockSetting.year = reading.year;
    runClockSetting.month = reading.month;
    runClockSetting.day = reading.day;
    runClockSetting.hour = reading.hour;
    runClockSetting.minute = reading.minute;
}

void UseSystemClock() { ResetRunClockSetting(); }

}  // namespace pf
