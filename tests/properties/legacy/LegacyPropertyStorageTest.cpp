#include "properties/legacy/LegacyPropertyStorage.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "deck/PropertyBankLineFiler.hpp"
#include "deck/PropertyInputStore.hpp"
#include "properties/components/EvaluateVapourPressure.hpp"
#include "properties/legacy/FindAndDecodePropertySet.hpp"
#include "services/files/ReadUnitLine.hpp"
#include "services/messages/StopRequest.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/interface/ExchangeArea.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/services/NumberedUnitFiles.hpp"

namespace pf {
namespace {

constexpr Int kBankUnit = 41;
constexpr Real kTolerance = 1e-12;

//! An empty property input store and fresh work arrays; lines are filed as
//! the deck files them.
class LegacyStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPropertyInputStore();
        propertyWorkArrays() = PropertyWorkArrays{};
        context_.fill(0);
        context_(kContextUnitSystem) = 3;
    }
    void TearDown() override {
        numberedUnits.CloseAll();
        ResetPropertyInputStore();
        propertyWorkArrays() = PropertyWorkArrays{};
    }
    void File(const std::string& text) {
        InputLineText line(text);
        std::array<Real, 12> fields{};
        StorePropertyInputLine(printControl_, -kPropertyFileLine, 0, fields, line, status_);
    }
    void OpenBank(const std::string& name) {
        ASSERT_TRUE(numberedUnits.Open(kBankUnit, std::string(PF_SOURCE_DIR) + "/tests/properties/data/" + name));
    }
    std::string NextLine() {
        std::array<char, 72> buffer{};
        if (ReadUnitLine(kBankUnit, buffer) == 0) return "<end>";
        return std::string(FixedText<72>(std::string_view(buffer.data(), 72)).trimmed());
    }
    //! Searches the bank for `wanted` and files it as run set `runSet`.
    Int Search(Int kind, Int runSet, Int wanted) {
        PropertyBankLineFiler filer(printControl_);
        status_(kRunLastCheck) = -5;
        FindAndDecodePropertySet(context_, kBankUnit, kind, runSet, wanted, unitCode_, name_, status_, filer);
        return status_(kRunLastCheck);
    }

    PrintControl printControl_{};
    PropertyPrintContext context_{};
    RunStatus status_{};
    Int unitCode_ = -1;
    FixedText<20> name_;
    PropertyWorkArrays& w_ = propertyWorkArrays();
    PropertyInputStore& p_ = propertyInputStore();
};

TEST_F(LegacyStorageTest, ZeroZeroOnlyCapsTheCounts) {
    File("301 S      ONE");
    File("321 10 20 30");
    w_.LevelPressure(1) = 3.0e5;
    w_.ComponentDataSource(2) = 6;
    p_.StreamDataSetCount = 55;
    p_.ComponentDataSetCount = 21;
    p_.InteractionRowCount = 11;
    const auto before = std::make_unique<PropertyWorkArrays>(w_);
    ResetPropertyStorage(0, 0);
    EXPECT_EQ(p_.StreamDataSetCount, 40);
    EXPECT_EQ(p_.ComponentDataSetCount, 20);
    EXPECT_EQ(p_.InteractionRowCount, 10);
    EXPECT_TRUE(*before == w_);
}

TEST_F(LegacyStorageTest, StartingStateAndPhaseOfEachSet) {
    // Set 1: temperatures and enthalpies only; set 2: all vapour with a vapour
    // table; set 3: two-phase qualities and a liquid table in point layout.
    File("301 S      THX ONLY");
    File("321 10 20 30");
    File("322 1 2 3");
    File("301 S      VAPOUR");
    File("321 10 20");
    File("322 5 6");
    File("323 1 1");
    File("331 10 20");
    File("332 1.5 1.4");
    File("301 S      POINTS");
    File("320 10 5 0");
    File("321 20 15 0.5");
    File("310 10 900 4");
    w_.LevelPressure(1) = 7.0;
    w_.ComponentConstants(4, 3) = 99.0;
    w_.InteractionParameters(3, 4) = 0.5;
    ResetPropertyStorage(kSelectAllSets, 0);

    EXPECT_EQ(w_.LevelPressure(1), 1.0e5);
    EXPECT_EQ(w_.ComponentConstants(4, 3), 0.0);
    EXPECT_EQ(w_.ComponentConstants(12, 3), 2.0);
    EXPECT_EQ(w_.InteractionParameters(3, 4), 0.0);
    EXPECT_EQ(w_.ComponentDataSource(3), 1);
    EXPECT_EQ(w_.DataSetOutputCode(2, 7), 1);

    EXPECT_EQ(w_.Curves(1).LevelPointCount, 3);
    EXPECT_EQ(w_.Curves(1).Temperature(3), 30.0);
    EXPECT_EQ(w_.SetPhaseIndicator(1), 0);  // no qualities, no tables: liquid
    EXPECT_EQ(w_.SetStreamDataSource(1), 3);

    EXPECT_EQ(w_.SetPhaseIndicator(2), 1);
    EXPECT_EQ(w_.VapourPointCount(2), 2);
    EXPECT_EQ(w_.VapourTable(2, 2, 2), 1.4);
    EXPECT_EQ(w_.SetStreamDataSource(2), 1);

    EXPECT_EQ(w_.Curves(3).LevelPointCount, 2);
    EXPECT_EQ(w_.Curves(3).SpecificEnthalpy(2), 15.0);
    EXPECT_EQ(w_.Curves(3).Quality(2), 0.5);
    EXPECT_EQ(w_.LiquidPointCount(3), 1);
    EXPECT_EQ(w_.LiquidTable(1, 2, 3), 900.0);
    EXPECT_EQ(w_.SetPhaseIndicator(3), 2);
    EXPECT_EQ(w_.SetStreamDataSource(3), 1);
}

TEST_F(LegacyStorageTest, ReloadOfOneSetRecountsAndKeepsWhatItDoesNotCopy) {
    File("301 S      VAPOUR");
    File("321 10 20 30");
    File("322 5 6 7");
    File("323 1 1 1");
    File("331 10 20 30");
    File("332 1.5 1.4 1.3");
    ResetPropertyStorage(kSelectAllSets, 0);
    ASSERT_EQ(w_.VapourPointCount(1), 3);
    ASSERT_EQ(w_.SetPhaseIndicator(1), 1);

    // The set comes again with two curve points and no vapour table.
    for (Int row = 1; row <= PropertyInputStore::StreamRows; ++row)
        for (Int i = 1; i <= 6; ++i) p_.StreamDataSetRows(i, row, 1) = NotGivenReal;
    p_.StreamDataSetRows(1, 28, 1) = 11.0;
    p_.StreamDataSetRows(2, 28, 1) = 21.0;
    p_.StreamDataSetRows(1, 32, 1) = 4.0;
    p_.StreamDataSetRows(2, 32, 1) = 5.0;
    w_.Curves(1).LiquidEnthalpy(1) = 123.0;
    w_.SetPhaseIndicator(1) = 2;
    w_.SetStreamDataSource(1) = 6;
    ResetPropertyStorage(1, kSelectNoSet);

    EXPECT_EQ(w_.Curves(1).LevelPointCount, 2);
    EXPECT_EQ(w_.VapourPointCount(1), 0);
    EXPECT_FALSE(w_.VapourTable(1, 2, 1) == 1.5);
    EXPECT_EQ(w_.Curves(1).Temperature(3), NotGivenReal);
    EXPECT_EQ(w_.Curves(1).LiquidEnthalpy(1), 123.0);
    EXPECT_EQ(w_.SetPhaseIndicator(1), 2);
    EXPECT_EQ(w_.SetStreamDataSource(1), 6);
    EXPECT_EQ(w_.LevelPressure(1), 1.0e5);
}

TEST_F(LegacyStorageTest, Line310EnthalpiesOnlyInColumnLayout) {
    File("301 S      COLUMNS");
    File("304 0 0 5");
    File("321 10 20");
    File("322 1 2");
    File("301 S      POINTS");
    File("304 0 0 5");
    File("320 10 1");
    File("321 20 2");
    for (Int set = 1; set <= 2; ++set) {
        p_.StreamDataSetColumns(1, 10, set) = 100.0;
        p_.StreamDataSetColumns(2, 10, set) = 200.0;
    }
    ResetPropertyStorage(kSelectAllSets, 0);
    EXPECT_EQ(w_.Curves(1).SpecificEnthalpy(1), 100.0);
    EXPECT_EQ(w_.Curves(1).SpecificEnthalpy(2), 200.0);
    EXPECT_EQ(w_.Curves(2).SpecificEnthalpy(1), 1.0);
    EXPECT_EQ(w_.Curves(2).SpecificEnthalpy(2), 2.0);
}

TEST_F(LegacyStorageTest, ComponentSetsInBothLayoutsAndTheirReload) {
    File("401 C      COLUMNS");
    File("403 18 647 220 322 0.34");
    File("404 1 2 3 4");
    File("411 100 120");
    File("416 0.05 0.04");
    File("421 1 2");
    File("432 7 8 9");  // enthalpies without temperatures: they take the saturation ones
    File("401 C      POINTS");
    File("430 200 -101 1.04");
    File("431 300 2 1.05");
    ResetPropertyStorage(0, kSelectAllSets);

    EXPECT_EQ(w_.ComponentConstants(11, 1), 18.0);
    EXPECT_EQ(w_.ComponentConstants(1, 1), 647.0);
    EXPECT_EQ(w_.ComponentConstants(3, 1), 322.0);
    EXPECT_EQ(w_.ComponentConstants(6, 1), 0.34);
    EXPECT_EQ(w_.ComponentReportValues(1, 4), 4.0);
    EXPECT_EQ(w_.SaturationTable(2, 1, 1), 120.0);
    EXPECT_EQ(w_.SaturationTable(2, 6, 1), 0.04);
    EXPECT_EQ(w_.SaturationTable(2, 7, 1), 2.0);
    EXPECT_EQ(w_.SaturationPointCount(1), 2);
    EXPECT_EQ(w_.IdealGasTable(2, 1, 1), 120.0);
    EXPECT_EQ(w_.IdealGasPointCount(1), 2);  // the third enthalpy has no saturation temperature
    EXPECT_EQ(w_.Zak40TableFlag(1), 1);

    EXPECT_EQ(w_.IdealGasTable(2, 1, 2), 300.0);
    EXPECT_EQ(w_.IdealGasTable(2, 3, 2), 1.05);
    EXPECT_EQ(w_.IdealGasPointCount(2), 2);
    EXPECT_EQ(w_.SaturationPointCount(2), 0);
    EXPECT_EQ(w_.Zak40TableFlag(2), 0);

    // Set 1 again without its tables: its counts and flag follow.
    for (Int row = 24; row <= PropertyInputStore::ComponentRows; ++row)
        for (Int i = 1; i <= 6; ++i) p_.ComponentDataSetRows(i, row, 1) = NotGivenReal;
    ResetPropertyStorage(0, 1);
    EXPECT_EQ(w_.SaturationPointCount(1), 0);
    EXPECT_EQ(w_.IdealGasPointCount(1), 0);
    EXPECT_EQ(w_.Zak40TableFlag(1), 0);
    EXPECT_EQ(w_.IdealGasPointCount(2), 2);
}

// The constants a component set brings on lines 403 and 405 are the ones the
// vapour-pressure equation reads: water's Wagner equation (Reid, Prausnitz and
// Poling, 4th ed., appendix A) gives its critical pressure at its critical
// temperature and 101.3 kPa near 373.15 K.
TEST_F(LegacyStorageTest, LoadedConstantsReachTheVapourPressureEquation) {
    File("401 C      WATER");
    File("403 18.015 647.3 22.12E6 322 0.344");
    File("405 -7.76451 1.45838 -2.77580 -1.23303");
    ResetPropertyStorage(0, kSelectAllSets);
    // The range of the equation, which the completion of the constants sets:
    // from the triple point, ln p there from the same equation.
    w_.ComponentPhaseIndicator(1) = 2;
    w_.VapourPressureLowerTemperature(1) = 273.16;
    w_.VapourPressureLowerLogPressure(1) = 6.416656841996472;

    EXPECT_EQ(w_.ComponentMolecularWeight(1), 18.015);
    EXPECT_EQ(w_.ComponentAcentricFactor(1), 0.344);
    Real T_K = 647.3, p_Pa = NotGivenReal;
    EvaluateVapourPressure(1, 2, T_K, p_Pa);
    EXPECT_NEAR(p_Pa, 22.12e6, 1.0);
    T_K = 373.15;
    EvaluateVapourPressure(1, 2, T_K, p_Pa);
    EXPECT_NEAR(p_Pa, 101.325e3, 0.01 * 101.325e3);
}

TEST_F(LegacyStorageTest, DensityScanReadsTheFirstSetInColumnLayout) {
    Int liquid = -1, vapour = -1, second = -1;
    ScanFirstSetDensityInput(0, 0, liquid, vapour, second);
    EXPECT_EQ(liquid + vapour + second, 0);

    File("301 S      ONE");
    File("311 10 20");
    File("312A 0 0 0 0 0 900");  // point 12 of the liquid density
    File("342 0 0 0.5");
    ScanFirstSetDensityInput(0, 0, liquid, vapour, second);
    EXPECT_EQ(liquid, 1);
    EXPECT_EQ(vapour, 0);
    EXPECT_EQ(second, 1);
}

// -- the bank search ---------------------------------------------------------

TEST_F(LegacyStorageTest, FindsASetAndLeavesTheUnitAtTheNextHeader) {
    OpenBank("stream-bank.dat");
    File("301 S      RUN SET ONE");
    File("301 S      RUN SET TWO");
    File("302 4 0 1 1");
    EXPECT_EQ(Search(kBankStreamDataSet, 2, 3), 0);
    EXPECT_EQ(name_, FixedText<20>("NITROGEN 10 BAR"));
    EXPECT_EQ(unitCode_, 1);
    EXPECT_EQ(context_(kContextUnitSystem), 3);
    EXPECT_EQ(p_.StreamDataSetRows(1, 2, 2), 10.0);  // line 303 item 1
    EXPECT_EQ(p_.StreamDataSetRows(1, 1, 2), 4.0);   // the run's own line 302 stands
    EXPECT_EQ(p_.StreamDataSetCount, 2);
    ResetPropertyStorage(kSelectAllSets, 0);
    EXPECT_EQ(w_.Curves(2).LevelPointCount, 6);
    EXPECT_EQ(w_.Curves(2).SpecificEnthalpy(6), -93.44);
    EXPECT_EQ(w_.VapourTable(1, 2, 2), 35.7330);
    EXPECT_EQ(NextLine(), "301 S 7  M WATER 1 ATM");
}

TEST_F(LegacyStorageTest, ASetBeforeThePositionIsFoundAfterOneRewind) {
    OpenBank("stream-bank.dat");
    File("301 S      RUN SET ONE");
    // Set 7 (the stream set, not the component header of that number).
    ASSERT_EQ(Search(kBankStreamDataSet, 1, 7), 0);
    EXPECT_EQ(name_, FixedText<20>("WATER 1 ATM"));
    EXPECT_EQ(unitCode_, 3);
    ResetPropertyStorage(1, 0);
    // IAPWS-IF97 region 1, 1 atm, 330 K: h = 238.049045 kJ/kg.
    EXPECT_NEAR(w_.Curves(1).SpecificEnthalpy(2), 238.049045, kTolerance);
    EXPECT_EQ(w_.Curves(1).LevelPointCount, 3);
    // Set 3 lies before the unit's position.
    EXPECT_EQ(Search(kBankStreamDataSet, 1, 3), 0);
    EXPECT_EQ(name_, FixedText<20>("NITROGEN 10 BAR"));
}

TEST_F(LegacyStorageTest, AMissingSetGivesCheckWordOneAndFilesNothing) {
    OpenBank("stream-bank.dat");
    File("301 S      RUN SET ONE");
    File("321 1 2 3");
    const auto before = std::make_unique<PropertyInputStore>(p_);
    EXPECT_EQ(Search(kBankStreamDataSet, 1, 4), 1);
    EXPECT_EQ(Search(kBankStreamDataSet, 1, 21), 1);  // 21 is a component set of the other bank only
    EXPECT_EQ(p_.StreamDataSetRows, before->StreamDataSetRows);
    EXPECT_EQ(p_.StreamDataSetColumns, before->StreamDataSetColumns);
    EXPECT_EQ(NextLine().substr(0, 1), "*");  // rewound
    EXPECT_EQ(unitCode_, -1);

    status_(kRunLastCheck) = -5;
    PropertyBankLineFiler filer(printControl_);
    FindAndDecodePropertySet(context_, 0, kBankStreamDataSet, 1, 3, unitCode_, name_, status_, filer);
    EXPECT_EQ(status_(kRunLastCheck), -5);
}

// A stop the host asks while a bank is searched ends the search at its next
// line, with nothing of the set filed.
TEST_F(LegacyStorageTest, AStopEndsTheSearchOfTheBankAtItsNextLine) {
    OpenBank("stream-bank.dat");
    const auto before = std::make_unique<PropertyInputStore>(p_);
    exchangeArea.stopRequest.store(1);
    EXPECT_THROW(Search(kBankStreamDataSet, 1, 3), StopRequested);
    exchangeArea.stopRequest.store(0);
    EXPECT_EQ(p_.StreamDataSetRows, before->StreamDataSetRows);
    EXPECT_EQ(p_.StreamDataSetColumns, before->StreamDataSetColumns);
    EXPECT_EQ(Search(kBankStreamDataSet, 1, 3), 0);
}

TEST_F(LegacyStorageTest, ComponentSetsFromTheComponentBank) {
    OpenBank("component-bank.dat");
    File("401 C      RUN ONE");
    File("402 1 0 0 0 77");
    File("401 C      RUN TWO");
    ASSERT_EQ(Search(kBankComponentSet, 2, 22), 0);
    EXPECT_EQ(unitCode_, 2);
    EXPECT_EQ(name_, FixedText<20>("NITROGEN"));
    ASSERT_EQ(Search(kBankComponentSet, 1, 21), 0);
    EXPECT_EQ(name_, FixedText<20>("WATER"));
    EXPECT_EQ(p_.ComponentDataSetRows(5, 1, 1), 77.0);  // the run's line 402 stands
    ResetPropertyStorage(0, 2);
    ResetPropertyStorage(0, 1);
    // Span et al. (2000): Tc of nitrogen 126.192 K = -146.958 deg C.
    EXPECT_EQ(w_.ComponentConstants(1, 2), -146.958);
    // NIST Shomate, 300 K: cp 1.03967 kJ/(kg K); point layout.
    EXPECT_EQ(w_.IdealGasTable(2, 3, 2), 1.03967);
    EXPECT_EQ(w_.IdealGasPointCount(2), 3);
    // IAPWS-IF97 at 2 atm: 120.6282 deg C, latent heat 2200.389973 kJ/kg.
    EXPECT_EQ(w_.SaturationTable(2, 1, 1), 120.6282);
    EXPECT_EQ(w_.SaturationTable(2, 8, 1), 2200.389973);
    EXPECT_EQ(w_.SaturationPointCount(1), 2);
    EXPECT_EQ(w_.Zak40TableFlag(1), 0);  // no surface tension in the bank
}

}  // namespace
}  // namespace pf
