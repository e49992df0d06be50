// The legacy data-set path from end to end: the property lines of the steam
// condenser example filed as a deck files them, then loaded, checked,
// completed and prepared set by set as the package driver's legacy branch
// runs them. The steam and cooling-water tables of the example are IAPWS
// values in SI user units (degC, bar, kJ/kg, mPa s, mN/m).
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>

#include "deck/PropertyBankLineFiler.hpp"
#include "deck/PropertyInputStore.hpp"
#include "properties/PropertyPackageJob.hpp"
#include "properties/components/CompleteComponentConstants.hpp"
#include "properties/legacy/LegacyPropertyInput.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/PropertyPackageModes.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/services/MessageLog.hpp"
#include "support/PhysicalConstants.hpp"
#include "tests/common/PropertyReportFixture.hpp"

namespace pf {
namespace {

constexpr Int kSteam = 1;
constexpr Int kCoolingWater = 2;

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

    //! Files the example's property lines (301 to 499) as a deck files them;
    //! with `coolingWaterFromBank` the cooling water's set only names entry 12
    //! of the stream data bank.
    void FileExampleLines(bool coolingWaterFromBank = false) {
        std::ifstream deck(std::string(PF_SOURCE_DIR) + "/examples/steam-condenser.dat");
        ASSERT_TRUE(deck.good());
        std::string text;
        Int headers = 0;
        while (std::getline(deck, text)) {
            if (text.size() < 3 || text[0] < '3' || text[0] > '4') continue;
            if (text.rfind("301", 0) == 0) ++headers;
            if (coolingWaterFromBank && headers == kCoolingWater) break;
            FileLine(text);
        }
        if (!coolingWaterFromBank) return;
        FileLine("301 S      COOLING WATER FROM THE BANK");
        FileLine("302 2 0 0 2 12");
    }
    void FileLine(const std::string& text) {
        InputLineText line(text);
        std::array<Real, 12> fields{};
        StorePropertyInputLine(printControl_, -kPropertyFileLine, 0, fields, line, status_);
    }

    //! The driver's legacy branch: load (a bank entry re-read through the
    //! deck's line filer, as the driver is handed it), check, complete, and
    //! prepare every set of every stream, stopping where the driver stops.
    void RunLegacyPath(Int streams = kStreams) {
        PropertyBankLineFiler filer(printControl_);
        Zak40Access zak40;
        LoadLegacyPropertyInput(context_, inUse_, 0, streams, pressures_, status_, filer, zak40);
        ASSERT_EQ(status_(kRunErrors), 0) << Report();
        CheckPropertyDataSets(context_, job_, status_);
        ASSERT_EQ(status_(kRunErrors), 0) << Report();
        IntArray1<20> reportFlags{};
        CompleteComponentConstants(context_, reportFlags, status_);
        ASSERT_EQ(status_(kRunErrors), 0) << Report();
        PropertyWorkArrays& w = propertyWorkArrays();
        for (Int s = 1; s <= streams; ++s) {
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
    PrintControl printControl_{};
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

// The cooling water's set names entry 12 of the stream data bank (the same
// IAPWS-IF97 values in SI user units) instead of giving them: it is read from
// the bank unit through the deck's line filer and comes out of the legacy
// path as the set given in the deck does.
TEST_F(LegacyPathChainTest, ADataSetNamingABankEntryIsReadFromTheBank) {
    constexpr Int kBankUnit = 41;
    ASSERT_TRUE(
        numberedUnits.Open(kBankUnit, std::string(PF_SOURCE_DIR) + "/tests/properties/data/cooling-water-bank.dat"));
    propertyInputStore().PropertyLine300Units(1) = kBankUnit;
    FileExampleLines(true);
    RunLegacyPath();
    if (HasFatalFailure()) return;
    const PropertyWorkArrays& w = propertyWorkArrays();
    const Int water = w.StreamLevelRange(kRangeFirstSet, kCoolingWater);
    ASSERT_GE(water, 1);
    EXPECT_NEAR(w.LevelPressure(water), 3.0e5, 1e-6);
    EXPECT_EQ(w.LiquidPointCount(water), 7);
    EXPECT_NEAR(w.LiquidTable(7, 1, water), 70.0 + kZeroCelsius_K, 1e-9);
    EXPECT_NEAR(w.LiquidTable(1, 2, water), 999.194, 1e-9);
    EXPECT_EQ(w.Curves(water).LevelPointCount, 7);
    EXPECT_NEAR(w.Curves(water).SpecificEnthalpy(1), 63.269e3, 1e-6);
    EXPECT_NEAR(w.Curves(water).SpecificEnthalpy(7), 293.238e3, 1e-6);
    EXPECT_EQ(propertyInputStore().StreamDataSetNames(water), FixedText<20>("COOLING WATER FROM T"));
    EXPECT_EQ(status_(kRunErrors), 0) << Report();
}

}  // namespace
}  // namespace pf
