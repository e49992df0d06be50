// The legacy data-set path from end to end: the property lines of the steam
// condenser example filed as a deck files them, then loaded, checked,
// completed and prepared set by set as the package driver's legacy branch
// runs them. The steam and cooling-water tables of the example are IAPWS
// values in SI user units (degC, bar, kJ/kg, mPa s, mN/m).
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>

#include "deck/PropertyInputStore.hpp"
#include "properties/PropertyPackageJob.hpp"
#include "properties/components/CompleteComponentConstants.hpp"
#include "properties/legacy/LegacyPropertyInput.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/PropertyPackageModes.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/services/MessageLog.hpp"
#include "tests/common/PropertyReportFixture.hpp"

namespace pf {
namespace {

constexpr Int kSteam = 1;
constexpr Int kCoolingWater = 2;
constexpr Real kZeroCelsius_K = 273.15;

class LegacyPathChainTest : public fixtures::PropertyReportUnitsTest {
protected:
    void SetUp() override {
        PropertyReportUnitsTest::SetUp();
        ResetPropertyInputStore();
        propertyWorkArrays() = PropertyWorkArrays{};
        propertyPackageModes.PropertyInputPath = kPropertyInputLegacyPath;
        inUse_.fill(1);
        pressures_.fill(1.0e5);
        pressures_(kSteam) = 1.01325e5;
        pressures_(kCoolingWater) = 3.0e5;
    }
    void TearDown() override {
        ResetPropertyInputStore();
        propertyWorkArrays() = PropertyWorkArrays{};
        PropertyReportUnitsTest::TearDown();
    }

    //! Files the example's property lines (301 to 499) as a deck files them.
    void FileExampleLines() {
        std::ifstream deck(std::string(PF_SOURCE_DIR) + "/examples/steam-condenser.dat");
        ASSERT_TRUE(deck.good());
        PrintControl printControl{};
        std::string text;
        while (std::getline(deck, text)) {
            if (text.size() < 3 || text[0] < '3' || text[0] > '4') continue;
            InputLineText line(text);
            std::array<Real, 12> fields{};
            StorePropertyInputLine(printControl, -kPropertyFileLine, 0, fields, line, status_);
        }
    }

    //! The driver's legacy branch: load, check, complete, and prepare every
    //! set of every stream, stopping where the driver stops.
    void RunLegacyPath() {
        LoadLegacyPropertyInput(context_, inUse_, 0, kStreams, pressures_, status_);
        ASSERT_EQ(status_(kRunErrors), 0) << Report();
        CheckPropertyDataSets(context_, job_, status_);
        ASSERT_EQ(status_(kRunErrors), 0) << Report();
        IntArray1<20> reportFlags{};
        CompleteComponentConstants(context_, reportFlags, status_);
        ASSERT_EQ(status_(kRunErrors), 0) << Report();
        PropertyWorkArrays& w = propertyWorkArrays();
        for (Int s = 1; s <= kStreams; ++s) {
            w.SurfaceTensionFlag(s) = 1;
            for (Int k = w.StreamLevelRange(kRangeFirstSet, s); k >= 1 && k <= w.StreamLevelRange(kRangeLastSet, s);
                 ++k) {
                PrepareStreamDataSet(context_, s, k, inUse_, compositions_, pressures_, status_);
                ASSERT_EQ(status_(kRunErrors), 0) << Report();
            }
        }
    }

    std::string Report() {
        std::string text;
        for (const std::string& line : Main()) text += line + "\n";
        for (Int e = 1; e <= messageLog.entryCount; ++e)
            text += "message " + std::to_string(messageLog.numbers(e)) + "\n";
        return text;
    }

    static constexpr Int kStreams = 2;
    IntArray1<20> inUse_{};
    RealArray2<20, 20> compositions_{FillWith, NotGivenReal};
    RealArray1<20> pressures_{FillWith, 0.0};
    PropertyPackageJob job_{};
};

TEST_F(LegacyPathChainTest, TheExamplesSteamAndCoolingWaterComeOutInSIWithRisingCurves) {
    FileExampleLines();
    RunLegacyPath();
    if (HasFatalFailure()) return;
    const PropertyWorkArrays& w = propertyWorkArrays();

    // Steam at 1 atm: its liquid table from 80 degC, in SI.
    const Int steam = w.StreamLevelRange(kRangeFirstSet, kSteam);
    ASSERT_GE(steam, 1);
    EXPECT_EQ(w.LiquidPointCount(steam), 4);
    EXPECT_NEAR(w.LiquidTable(1, 1, steam), 80.0 + kZeroCelsius_K, 1e-9);
    EXPECT_NEAR(w.LiquidTable(1, 2, steam), 971.803, 1e-9);
    EXPECT_NEAR(w.LiquidTable(1, 3, steam), 4195.5, 1e-6);
    EXPECT_NEAR(w.LiquidTable(1, 4, steam), 3.5406e-4, 1e-12);
    EXPECT_NEAR(w.LiquidTable(1, 5, steam), 0.66701, 1e-12);
    EXPECT_EQ(w.VapourPointCount(steam), 5);
    EXPECT_NEAR(w.VapourTable(1, 4, steam), 1.22313e-5, 1e-14);

    // Its curve rises in enthalpy, the temperature never falls, and the
    // condensing range between 418.991 and 2675.531 kJ/kg lies at 99.9743 degC.
    const PropertyWorkArrays::ThxCurve& c = w.Curves(steam);
    ASSERT_GE(c.LevelPointCount, 10);
    for (Int q = 2; q <= c.LevelPointCount; ++q) {
        EXPECT_GT(c.SpecificEnthalpy(q), c.SpecificEnthalpy(q - 1)) << "point " << q;
        EXPECT_GE(c.Temperature(q), c.Temperature(q - 1) - 1e-9) << "point " << q;
    }
    ASSERT_GE(c.LevelBubbleIndex, 1);
    ASSERT_GT(c.LevelDewIndex, c.LevelBubbleIndex);
    EXPECT_NEAR(c.Temperature(c.LevelBubbleIndex), 99.9743 + kZeroCelsius_K, 1e-6);
    EXPECT_NEAR(c.Temperature(c.LevelDewIndex), 99.9743 + kZeroCelsius_K, 1e-6);
    EXPECT_NEAR(c.SpecificEnthalpy(c.LevelDewIndex) - c.SpecificEnthalpy(c.LevelBubbleIndex), 2256.54e3, 1.0);

    // Cooling water at 3 bar: liquid only, 15 to 70 degC.
    const Int water = w.StreamLevelRange(kRangeFirstSet, kCoolingWater);
    ASSERT_GE(water, 1);
    EXPECT_EQ(w.LiquidPointCount(water), 7);
    EXPECT_NEAR(w.LiquidTable(7, 1, water), 70.0 + kZeroCelsius_K, 1e-9);
    EXPECT_NEAR(w.Curves(water).SpecificEnthalpy(1), 63.269e3, 1e-6);
    EXPECT_EQ(status_(kRunErrors), 0) << Report();
}

}  // namespace
}  // namespace pf
