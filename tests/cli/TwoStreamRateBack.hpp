#pragma once
// What the multi-stream rating of the returned two-stream design
// (examples/two-stream-design.keys) must give back.

#include <gtest/gtest.h>

#include <string>

#include "tests/cli/ResultKeyValue.hpp"

namespace pfhx::fixtures {

//! `rated` (the rating's written keys) gives back the design of `designed`
//! (the keys the design returned): its duty within 2 % of 60 kW, its outlets
//! within 1 K of 340 K and 330 K, each drop within 5 % of the one the design
//! sized for, and each outlet pressure within 1e-4 of the design's (its
//! friction, the gravity of its ends and its acceleration: 494,409.5 Pa, the
//! inlet less the friction alone, stood 545 Pa off).
inline void ExpectTheTwoStreamDesignRatedBack(const std::string& rated, const std::string& designed) {
    EXPECT_NEAR(ResultKeyValue(rated, "ExchCalc_HeatLoad"), 60000.0, 0.02 * 60000.0);
    EXPECT_NEAR(ResultKeyValue(rated, "Strm_OutletTemperature[1]"), 340.0, 1.0);
    EXPECT_NEAR(ResultKeyValue(rated, "Strm_OutletTemperature[2]"), 330.0, 1.0);
    for (const char* key : {"Strm_PressureDrop[1]", "Strm_PressureDrop[2]"}) {
        const double designedDrop = ResultKeyValue(designed, key);
        ASSERT_GT(designedDrop, 0.0) << key;
        EXPECT_NEAR(ResultKeyValue(rated, key), designedDrop, 0.05 * designedDrop) << key;
    }
    for (const char* key : {"Strm_OutletPressure[1]", "Strm_OutletPressure[2]"}) {
        const double outlet = ResultKeyValue(rated, key);
        EXPECT_NEAR(ResultKeyValue(designed, key), outlet, 1e-4 * outlet) << key;
    }
}

}  // namespace pfhx::fixtures
