// The header checks of the stream property input and the point-column checks
// of a data set, through the loaders that run them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "services/messages/MessageTable.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "tests/properties/PropertyInputFixture.hpp"

namespace pf {
namespace {

using fixtures::PropertyInputFixture;
constexpr Real NG = NotGivenReal;

constexpr Int kNoData = 801;
constexpr Int kLevelsMixed = 803;      // ERROR P51
constexpr Int kLevelsTooClose = 805;   // ERROR P53
constexpr Int kPressureOutside = 824;  // WARNING P54
constexpr Int kSetTooShort = 808;
constexpr Int kPointsRemoved = 810;
constexpr Int kPackageWarning = 832;  // a P warning without a message of its own (P5)

class DataSetChecks : public PropertyInputFixture {
protected:
    //! A liquid set given by its table: temperatures [deg C], densities,
    //! specific heats, viscosities and conductivities; no curve.
    void Liquid(Int set, Int stream, Real pressure_bar, std::initializer_list<Real> temperatures_C) {
        DataSet(set, stream, pressure_bar, 0);
        Points(set, 311, temperatures_C);
        std::initializer_list<Real> densities = {990, 985, 980, 975};
        std::initializer_list<Real> heats = {4.18, 4.18, 4.19, 4.19};
        Points(set, 312, densities);
        Points(set, 313, heats);
        Points(set, 314, {0.8, 0.7, 0.6, 0.5});
        Points(set, 315, {0.6, 0.6, 0.6, 0.6});
    }
};

TEST_F(DataSetChecks, SetsOfOneStreamSplitByAnotherAreErrorP51AndTheStreamKeepsItsLastRun) {
    Liquid(1, 1, 1.0, {20, 40});
    Liquid(2, 2, 1.0, {20, 40});
    Liquid(3, 1, 1.0, {20, 40});
    Load();
    EXPECT_EQ(Logged(kLevelsMixed), 1);
    EXPECT_EQ(Parameter(kLevelsMixed, 1), 1);
    EXPECT_EQ(Parameter(kLevelsMixed, 2), 2);
    const DataSetInputStore& ds = dataSetInputStore();
    EXPECT_EQ(ds.StreamFirstDataSet(1), 3);
    EXPECT_EQ(ds.StreamLastDataSet(1), 3);
    EXPECT_EQ(ds.DataSetPointCount(1), 0);  // set 1 is no longer checked
    EXPECT_GT(status_(kRunErrors), 0);
}

TEST_F(DataSetChecks, AStreamWithoutDataSetsBetweenTwoThatHaveThemIsMessage801) {
    Liquid(1, 1, 1.0, {20, 40});
    Liquid(2, 3, 1.0, {20, 40});
    Load();
    EXPECT_EQ(Logged(kNoData), 1);
    EXPECT_EQ(Parameter(kNoData, 1), 2);
    EXPECT_EQ(Parameter(kNoData, 2), 2);
    EXPECT_EQ(dataSetInputStore().DataSetPointCount(2), 2);
}

struct PressureCase {
    const char* label;
    Real firstLevel_bar;
    Real secondLevel_bar;  //!< NG: one level
    Real run_Pa;
    Int p54;
    Int p53;
};

class PressureLevels : public DataSetChecks, public ::testing::WithParamInterface<PressureCase> {};

TEST_P(PressureLevels, RunPressureAgainstTheLevelsAndLevelsAgainstEachOther) {
    const PressureCase& c = GetParam();
    Liquid(1, 1, c.firstLevel_bar, {20, 40});
    if (c.secondLevel_bar != NG) Liquid(2, 1, c.secondLevel_bar, {20, 40});
    pressures_(1) = c.run_Pa;
    Load();
    EXPECT_EQ(Logged(kPressureOutside), c.p54);
    EXPECT_EQ(Logged(kLevelsTooClose), c.p53);
}

const PressureCase kPressureCases[] = {
    {"run_1_21_times_the_level", 1.0, NG, 1.21e5, 1, 0},       {"run_1_2_times_the_level", 1.0, NG, 1.2e5, 0, 0},
    {"run_0_79_times_the_level", 1.0, NG, 0.79e5, 1, 0},       {"run_0_8_times_the_level", 1.0, NG, 0.8e5, 0, 0},
    {"levels_0_009_percent_apart", 1.0, 1.00009, 1.0e5, 0, 1}, {"levels_0_01_percent_apart", 1.0, 1.0001, 1.0e5, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Cases, PressureLevels, ::testing::ValuesIn(kPressureCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(DataSetChecks, RepeatedTemperatureOfASetSortedByTemperatureIsRemovedWith810) {
    // 300.0, 300.0005 and 301 K: the second lies within 0.001 K of the first.
    Liquid(1, 1, 1.0, {26.85, 26.8505, 27.85});
    Load();
    EXPECT_EQ(Logged(kPointsRemoved), 1);
    const DataSetInputStore& ds = dataSetInputStore();
    EXPECT_EQ(ds.DataSetPointCount(1), 2);
    EXPECT_EQ(ds.CurvePointOrder(1, 1), 1);
    EXPECT_EQ(ds.CurvePointOrder(2, 1), 3);
    EXPECT_EQ(ds.DataSetPhaseCode(1), kLiquidOnly);
    EXPECT_EQ(ds.PhaseFirstPoint(1, 1), 1);
    EXPECT_EQ(ds.PhaseLastPoint(1, 1), 2);
}

TEST_F(DataSetChecks, TwoPhaseSetWithOneUsablePointIs808AndKeepsItsResetFields) {
    DataSet(1, 1, 1.0, 2);
    Points(1, 321, {100, 100});
    Points(1, 322, {419, NG});
    Points(1, 323, {0, 1});
    Load();
    EXPECT_EQ(Logged(kSetTooShort), 1);
    EXPECT_EQ(Logged(kPointsRemoved), 1);
    EXPECT_EQ(dataSetInputStore().DataSetPointCount(1), 0);
    EXPECT_EQ(dataSetInputStore().CurvePointOrder(1, 1), 0);
}

TEST_F(DataSetChecks, ATwoPhaseSetWhoseFirstPointsHoldOnlyTheSecondLiquidWritesNoSlotBelowOne) {
    // Second liquid alone at the first two points, then the liquid, no vapour:
    // the vapour range stays empty.
    DataSet(1, 1, 1.0, 2);
    Points(1, 321, {10, 20, 30, 40});
    Points(1, 322, {10, 20, 30, 40});
    Points(1, 323, {0, 0, 0, 0.5});
    Points(1, 330, {1, 1, 0.5, 0});
    Points(1, 332, {NG, NG, NG, 1.0});
    Load();
    const DataSetInputStore& ds = dataSetInputStore();
    EXPECT_GE(ds.PhaseFirstPoint(2, 1), 0);
    EXPECT_GE(ds.PhaseFirstPoint(1, 1), 1);
}

TEST_F(DataSetChecks, AThirdStreamWithACompositionListIsAnErrorAndLaterStreamsAreChecked) {
    for (Int s = 1; s <= 4; ++s) {
        Liquid(s, s, 1.0, {20, 40});
        Item(s, 304, 6, s <= 3 ? 2.0 : 0.0);
        // Amounts 1 and 3 (moles) of two components of 18 and 32 kg/kmol.
        PropertyInputStore& in = propertyInputStore();
        in.Line350Rows(7, 1, s) = 1.0;
        in.Line350Rows(7, 2, s) = 3.0;
        in.Line350Rows(2, 1, s) = 18.0;
        in.Line350Rows(2, 2, s) = 32.0;
    }
    Item(4, 304, 3, 9.0);  // stream 4's package is outside its permitted range
    Load();
    const DataSetInputStore& ds = dataSetInputStore();
    // Refused items, as (line, item, stream): 304.6 of stream 3 and 304.3 of stream 4.
    std::vector<std::array<Int, 3>> refused;
    for (Int e = 1; e <= messageLog.entryCount; ++e)
        if (messageLog.numbers(e) == msg::ItemOutsidePermittedRange.number)
            refused.push_back({messageLog.integerParameters(1, e), messageLog.integerParameters(2, e),
                               messageLog.integerParameters(3, e)});
    const std::vector<std::array<Int, 3>> expected = {{304, 6, 3}, {304, 3, 4}};
    EXPECT_EQ(refused, expected);
    EXPECT_EQ(ds.StreamPropertyPackage(4), 0);
    // The first two streams' fractions are normalised: each sums to 1
    // (mole fractions 0.25 and 0.75).
    EXPECT_NEAR(ds.StreamMoleFractions(1, 1), 0.25, 1e-12);
    for (Int s = 1; s <= 2; ++s) {
        EXPECT_NEAR(ds.StreamMassFractions(1, s) + ds.StreamMassFractions(2, s), 1.0, 1e-12);
        EXPECT_NEAR(ds.StreamMoleFractions(1, s) + ds.StreamMoleFractions(2, s), 1.0, 1e-12);
    }
}

TEST_F(DataSetChecks, ComponentSetsAboveTwentyAreWarningP5AndNeverLoopPastTwenty) {
    Liquid(1, 1, 1.0, {20, 40});
    Item(1, 302, 4, 3.0);
    Item(1, 302, 2, 20.0);
    Liquid(2, 2, 1.0, {20, 40});
    Item(2, 302, 4, 3.0);
    Item(2, 302, 2, 5.0);
    PropertyInputStore& in = propertyInputStore();
    for (Int n = 1; n <= 20; ++n) {
        in.ComponentDataSetRows(1, 1, n) = 1.0;
        in.ComponentDataSetRows(2, 1, n) = static_cast<Real>(n);
    }
    in.ComponentDataSetCount = 20;
    Load();
    const DataSetInputStore& ds = dataSetInputStore();
    EXPECT_EQ(ds.StreamComponentSetRange(1, 1), 1);
    EXPECT_EQ(ds.StreamComponentSetRange(2, 1), 20);
    EXPECT_EQ(ds.StreamComponentSetRange(1, 2), 0);  // no room for stream 2's automatic set
    EXPECT_EQ(Logged(kPackageWarning), 2);           // the total of 25, then stream 2's set
    EXPECT_EQ(Parameter(kPackageWarning, 1), 5);
}

TEST_F(DataSetChecks, AComponentSetOfAStreamWithoutDataSetsIs801AndReadsNoDataSetZero) {
    Liquid(1, 1, 1.0, {20, 40});
    Item(1, 302, 4, 3.0);
    Item(1, 302, 2, 1.0);
    PropertyInputStore& in = propertyInputStore();
    in.ComponentDataSetRows(1, 1, 1) = 5.0;  // stream 5 has no data set
    in.ComponentDataSetCount = 1;
    Load();
    EXPECT_EQ(Logged(kNoData), 1);
    EXPECT_EQ(Parameter(kNoData, 1), 5);
    const DataSetInputStore& ds = dataSetInputStore();
    // Stream 1, of data source 3 and still without a set, gets the next one.
    EXPECT_EQ(ds.StreamComponentSetRange(1, 1), 2);
    EXPECT_EQ(ds.ComponentSetStream(2), 1);
    EXPECT_EQ(ds.ComponentSetNumberInStream(2), 1);
}

TEST_F(DataSetChecks, ASingleComponentStreamWithABlankNameTakesItsComponentSetsName) {
    Liquid(1, 1, 1.0, {20, 40});
    Item(1, 302, 4, 3.0);
    Item(1, 302, 2, 1.0);
    PropertyInputStore& in = propertyInputStore();
    in.ComponentDataSetRows(1, 1, 1) = 1.0;
    in.ComponentDataSetNames(1) = "WATER";
    in.ComponentDataSetCount = 1;
    in.StreamDataSetTitles(1) = std::string(20, ' ') + "LONG NAME TAIL";
    Load();
    EXPECT_EQ(in.StreamDataSetNames(1).trimmed(), "WATER");
    EXPECT_EQ(in.StreamDataSetTitles(1).view(), "WATER" + std::string(15, ' ') + "LONG NAME TAIL      ");
}

}  // namespace
}  // namespace pf
