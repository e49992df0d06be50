#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "properties/curves/InterpolationErrorEstimate.hpp"
#include "properties/curves/PropertyCurves.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/ResetStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "tests/common/StreamStateFixtures.hpp"
#include "tests/properties/LoggedMessages.hpp"

namespace pf {
namespace {

using namespace fixtures;
using Work = PropertyWorkArrays;

constexpr Int kP38 = 821;

class InterpolationErrorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStore(propertyWorkArrays());
        ClearMessageLog(status_);
    }
    void TearDown() override { ResetStore(propertyWorkArrays()); }

    PropertyPrintContext context_{};
    RunStatus status_{};
};

//! Straight lines through the curve of `set`: T and x at h.
CurveReading StraightLines(Int set) {
    return [set](Real h, Real& T, Real& x) {
        const Work::ThxCurve& c = propertyWorkArrays().Curves(set);
        for (Int k = 2; k <= c.LevelPointCount; ++k) {
            if (h > c.SpecificEnthalpy(k) && k < c.LevelPointCount) continue;
            const Real f = (h - c.SpecificEnthalpy(k - 1)) / (c.SpecificEnthalpy(k) - c.SpecificEnthalpy(k - 1));
            T = c.Temperature(k - 1) + f * (c.Temperature(k) - c.Temperature(k - 1));
            x = c.Quality(k - 1) + f * (c.Quality(k) - c.Quality(k - 1));
            return;
        }
    };
}

//! The straight reading shifted by `offset_K` inside the interval that starts
//! at point k (offsets[k - 1]), and by `dx` in quality everywhere.
CurveReading Shifted(Int set, std::vector<Real> offsets, Real dx = 0.0) {
    return [set, offsets, dx](Real h, Real& T, Real& x) {
        StraightLines(set)(h, T, x);
        const Work::ThxCurve& c = propertyWorkArrays().Curves(set);
        Int k = 1;
        while (k + 1 < c.LevelPointCount && h > c.SpecificEnthalpy(k + 1)) ++k;
        T += offsets[static_cast<std::size_t>(k - 1)];
        x += dx;
    };
}

// On the constant-cp liquid (a straight curve) the stream's two readings
// agree: zeros in every slot, and the driver's check raises no P38.
TEST_F(InterpolationErrorTest, StraightCurveGivesZeros) {
    BuildStreamStateFixtures();
    EstimateInterpolationError(4, 250.0, 400.0);
    const Work& w = propertyWorkArrays();
    for (Int k = 1; k <= Work::CurveSlots; ++k) {
        EXPECT_NEAR(w.TemperatureError(k, 4), 0.0, 1e-9) << k;
        EXPECT_NEAR(w.QualityError(k, 4), 0.0, 1e-12) << k;
    }
    WarnInterpolationError(context_, kConstantCpLiquid, 4, status_);
    EXPECT_TRUE(LoggedNumbers().empty());
}

// Three differences of 4 K in every interval give the interval mean 0.25 x 12
// = 3 K, and the root-mean-square over the curve 3 K.
TEST_F(InterpolationErrorTest, IntervalMeanIsAQuarterOfTheSum) {
    StoreLevel(1, 1, ConstantCpLevel(1.0e5, 4000.0, 273.15, 0.0, 0.0, {300.0, 320.0, 340.0}));
    EstimateInterpolationErrorOf(1, 250.0, 400.0, StraightLines(1), Shifted(1, {4.0, 4.0}, 0.02));
    const Work& w = propertyWorkArrays();
    EXPECT_DOUBLE_EQ(w.TemperatureError(2, 1), 3.0);
    EXPECT_DOUBLE_EQ(w.TemperatureError(3, 1), 3.0);
    EXPECT_NEAR(w.TemperatureError(1, 1), 3.0, 1e-12);
    EXPECT_NEAR(w.QualityError(1, 1), 0.015, 1e-12);
    EXPECT_EQ(w.TemperatureError(4, 1), 0.0);
}

// Only intervals inside the window widened by 0.1 K count: from 300 K an
// interval starting at 299.95 K counts, one starting at 299.85 K does not.
// A window that takes only an interval of no enthalpy width gives 0, not NaN.
TEST_F(InterpolationErrorTest, WindowAndZeroWidth) {
    StoreLevel(1, 1, LevelSpec{1.0e5, {{299.85, 0.0, 0.0}, {299.95, 1.0e3, 0.0}, {301.0, 2.0e3, 0.0}}});
    EstimateInterpolationErrorOf(1, 300.0, 400.0, StraightLines(1), Shifted(1, {4.0, 2.0}));
    EXPECT_NEAR(propertyWorkArrays().TemperatureError(1, 1), 1.5, 1e-12);  // the second interval alone
    EXPECT_NEAR(propertyWorkArrays().TemperatureError(2, 1), 3.0, 1e-12);

    SetUp();
    StoreLevel(1, 1, LevelSpec{1.0e5, {{300.0, 1.0e3, 0.0}, {300.5, 1.0e3, 0.0}}});
    const CurveReading fixed = [](Real, Real& T, Real& x) { T = 300.0, x = 0.0; };
    const CurveReading apart = [](Real, Real& T, Real& x) { T = 302.0, x = 0.1; };
    EstimateInterpolationErrorOf(1, 250.0, 400.0, fixed, apart);
    EXPECT_EQ(propertyWorkArrays().TemperatureError(1, 1), 0.0);
    EXPECT_EQ(propertyWorkArrays().QualityError(1, 1), 0.0);
    EXPECT_DOUBLE_EQ(propertyWorkArrays().TemperatureError(2, 1), 1.5);
}

// WARNING P38 above a root-mean-square of 2 K, with half of it.
TEST_F(InterpolationErrorTest, WarningAboveTwoKelvin) {
    struct Case {
        const char* label;
        Real rms_K;
        bool warned;
    };
    for (const Case& c : {Case{"2.4 K", 2.4, true}, Case{"exactly 2 K", 2.0, false}}) {
        SCOPED_TRACE(c.label);
        SetUp();
        propertyWorkArrays().TemperatureError(1, 7) = c.rms_K;
        WarnInterpolationError(context_, 3, 7, status_);
        const Int e = FirstEntryOf(kP38);
        ASSERT_EQ(e != 0, c.warned);
        if (e == 0) continue;
        EXPECT_EQ(messageLog.integerParameters(1, e), 3);
        EXPECT_EQ(messageLog.integerParameters(2, e), 7);
        EXPECT_DOUBLE_EQ(messageLog.realParameters(1, e), 1.2);
    }
}

}  // namespace
}  // namespace pf
