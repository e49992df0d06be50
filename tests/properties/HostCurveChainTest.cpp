// The host-curve chain of the property package on water given by property
// tables: two condensing levels, a liquid stream and a level that starts
// inside the two-phase range, from the loaded input store to the written-back
// curves and key points.
#include <gtest/gtest.h>

#include <cmath>

#include "services/messages/RecordMessage.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "tests/common/HostCurveChainFixture.hpp"
#include "tests/properties/LoggedMessages.hpp"

namespace pf {
namespace {

using namespace fixtures;

//! IAPWS-95 via steam tables (Wagner and Pruss 2002): saturation temperature
//! [K] and latent heat [J/kg] at 1.01325 bar and at 2 bar.
constexpr Real kTsat1atm_K = 373.124;
constexpr Real kTsat2bar_K = 393.360;
constexpr Real kHfg1atm = 2256.47e3;
constexpr Real kHfg2bar = 2201.53e3;
//! The steam-table difference quotient (393.360 - 373.124) K / ln(2 / 1.01325).
constexpr Real kSaturationSlope_K = 29.76;

struct HostCurveChain : ::testing::Test {
    RunStatus status{};
    void SetUp() override {
        ClearMessageLog(status);
        BuildWaterChainInput();
        RunHostCurveChain(kSteamFromQuality, kChainLower_K, kChainUpper_K, status);
    }
    //! The chain's streams stay behind in the stores otherwise, and a later
    //! test would find their tables.
    void TearDown() override {
        ResetDataSetInputStore();
        ResetPropertyWorkArrays();
    }
};

TEST_F(HostCurveChain, RunsWithoutErrorsAndEveryLevelRises) {
    EXPECT_EQ(status(kRunErrors), 0) << ::testing::PrintToString(LoggedNumbers());
    const PropertyWorkArrays& w = propertyWorkArrays();
    for (Int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const auto& curve = w.Curves(k);
        ASSERT_GE(curve.LevelPointCount, 3);
        for (Int i = 2; i <= curve.LevelPointCount; ++i) {
            EXPECT_GE(curve.Temperature(i), curve.Temperature(i - 1));
            EXPECT_GT(curve.SpecificEnthalpy(i), curve.SpecificEnthalpy(i - 1));
        }
    }
}

TEST_F(HostCurveChain, CondensingLevelsCarryTheSteamTableSaturation) {
    const PropertyWorkArrays& w = propertyWorkArrays();
    const DataSetInputStore& d = dataSetInputStore();
    const Real Tsat[] = {kTsat1atm_K, kTsat2bar_K};
    const Real hfg[] = {kHfg1atm, kHfg2bar};
    for (Int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        const auto& curve = w.Curves(k);
        const Int ib = curve.LevelBubbleIndex;
        const Int id = curve.LevelDewIndex;
        ASSERT_GT(ib, 0);
        ASSERT_GT(id, ib);
        for (Int i = ib; i <= id; ++i)
            EXPECT_NEAR(w.Derivatives(k).EffectiveLatentHeat(i), hfg[k - 1], 1e-3 * hfg[k - 1]) << "point " << i;
        EXPECT_NEAR(w.BubbleDewTemperatureGradient(1, k), kSaturationSlope_K, 0.01);

        // Two key points per level, the saturated liquid and vapour.
        const DataSetInputStore::KeyPointTable& key = d.SingleLevelBoundaryData(k);
        ASSERT_EQ(key.KeyPointCount, 2);
        EXPECT_NEAR(key.KeyPointValues(1, 1), Tsat[k - 1], 0.005);
        EXPECT_NEAR(key.KeyPointValues(2, 1), Tsat[k - 1], 0.005);
        EXPECT_NEAR(key.KeyPointValues(2, 2) - key.KeyPointValues(1, 2), hfg[k - 1], 1e-3 * hfg[k - 1]);
        EXPECT_DOUBLE_EQ(key.KeyPointValues(1, 3), 0.0);
        EXPECT_DOUBLE_EQ(key.KeyPointValues(2, 3), 1.0);
        EXPECT_NEAR(key.KeyPointSlopes(1, 1), kSaturationSlope_K, 0.01);
    }
    // Both levels named their bubble and dew points: no point was added.
    EXPECT_EQ(d.DataSetPointCount(1), 8);
    EXPECT_EQ(d.BubblePointIndex(1), 4);
}

TEST_F(HostCurveChain, LevelFromInsideTheTwoPhaseRangeGainsItsBubblePoint) {
    const DataSetInputStore& d = dataSetInputStore();
    constexpr Int k = 4;
    EXPECT_EQ(d.DataSetPointCount(k), 6);
    ASSERT_EQ(d.BubblePointIndex(k), 1);
    EXPECT_EQ(d.DewPointIndex(k), 3);
    EXPECT_EQ(d.CurvePointOrder(1, k), 0) << "a point the package added";
    EXPECT_DOUBLE_EQ(d.InputThxCurve(1, 3, k), 0.0);
    EXPECT_NEAR(d.InputThxCurve(1, 1, k), kTsat1atm_K, 0.005);
    EXPECT_NEAR(d.InputThxCurve(3, 2, k) - d.InputThxCurve(1, 2, k), kHfg1atm, 1e-3 * kHfg1atm);
    EXPECT_DOUBLE_EQ(d.InputThxCurve(2, 3, k), kChainStartQuality) << "the first input point follows";
    // A single two-phase level: its bubble and dew point as key points.
    EXPECT_EQ(d.SingleLevelBoundaryData(k).KeyPointCount, 2);
}

TEST_F(HostCurveChain, LiquidStreamIsLeftAsLoaded) {
    const DataSetInputStore& d = dataSetInputStore();
    EXPECT_EQ(d.DataSetPointCount(3), 3);
    EXPECT_EQ(d.BubblePointIndex(3), 0);
    EXPECT_EQ(d.SingleLevelBoundaryData(3).KeyPointCount, 0);
    EXPECT_EQ(propertyWorkArrays().Curves(3).LevelPointCount, 3);
}

}  // namespace
}  // namespace pf
