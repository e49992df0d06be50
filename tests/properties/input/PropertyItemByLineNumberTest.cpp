/*
 * Exercises the check of one input line over the points of a stream's data set, the fill-in of
 * omitted points by temperature, and the look-up that tells whether a group of phase data was
 * given. A test puts temperatures, phase ranges and values in user units into the global stores,
 * then runs the check, which fills gaps, tests against bounds and returns accepted values in SI.
 * Some lines get their filled values written back to the store and others do not, and the tests
 * fix both outcomes. The last suite calls the fill-in directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "properties/input/PropertyInputChecks.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/ResetStore.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyPackageModes.hpp"
#include "stores/services/MessageLog.hpp"

namespace pf {
namespace {

constexpr Real NG = NotGivenReal;
constexpr Int kLiquid = 1;
constexpr Int kVapour = 2;
constexpr Int kSecondLiquid = 3;

//! Stream 1 with one data set (set 1) of point data in SI user units: curve
//! temperatures in degC, points in curve order.
class ItemCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetDataSetInputStore();
        ResetStore(propertyInputStore());
        ClearMessageLog(status_);
        propertyPackageModes.HostModeFlag = kHostModeRecords;
        context_(kContextUnitSystem) = 1;
        // A marker that no test expects as a computed value: a -1 left afterwards means the check
        // did not write that point.
        results_.fill(-1.0);
    }
    void TearDown() override {
        ResetDataSetInputStore();
        ResetStore(propertyInputStore());
        ClearMessageLog(status_);
    }
    void Points(std::initializer_list<Real> temperatures) {
        DataSetInputStore& ds = dataSetInputStore();
        ds.StreamFirstDataSet(1) = ds.StreamLastDataSet(1) = 1;
        ds.DataSetInUse(1) = 1;
        Int p = 0;
        for (const Real t : temperatures) {
            ++p;
            ds.CurvePointOrder(p, 1) = p;
            column(21, p) = t;
        }
        ds.DataSetPointCount(1) = p;
    }
    void Range(Int phase, Int first, Int last) {
        dataSetInputStore().PhaseFirstPoint(phase, 1) = first;
        dataSetInputStore().PhaseLastPoint(phase, 1) = last;
    }
    // Takes column then point, the reverse of the store's index order. The reference lets tests
    // both write input and read back what the check stored.
    Real& column(Int c, Int p) { return propertyInputStore().StreamDataSetColumns(p, c, 1); }
    void Fill(Int c, std::initializer_list<Real> values) {
        Int p = 0;
        for (const Real v : values) column(c, ++p) = v;
    }
    // Kind comes before requirement here, the reverse of CheckPropertyInputValue; a swap would
    // compile, as both are Int.
    void Check(Int line, Int kind, Int requirement, Real lp, Real le, Real ue, Real up) {
        CheckPropertyItemByLineNumber(context_, line, 1, 1, kind, requirement, results_, lp, le, ue, up, status_);
    }

    PropertyPrintContext context_{};
    RunStatus status_{};
    CurveValues results_{};
};

TEST_F(ItemCheckTest, OmittedLiquidViscosityIsFilledLogarithmicallyCheckedAndStored) {
    Points({20, 60, 100});
    Range(kLiquid, 1, 3);
    Fill(14, {1.0, NG, 0.1});  // centipoise
    // 60 is midway between 20 and 100, so the fill is sqrt(1.0 x 0.1) = 0.316228 centipoise;
    // linear interpolation would give 0.55.
    Check(314, 5, 3, 1e-7, 1e-5, 1, 99999);
    EXPECT_EQ(status_(kRunErrors), 0);
    EXPECT_NEAR(results_(1), 1.0e-3, 1e-15);
    EXPECT_NEAR(results_(2), 0.316228e-3, 1e-9);  // exp of the mean of ln 1 and ln 0.1 mPa s
    EXPECT_NEAR(results_(3), 0.1e-3, 1e-15);
    EXPECT_NEAR(column(14, 2), 0.316228, 1e-6);  // the store holds the filled input
}

TEST_F(ItemCheckTest, OmittedVapourDensityIsLinearInDensityTimesShiftedTemperature) {
    Points({20, 60, 100});
    Range(kVapour, 1, 3);
    Fill(32, {2.0, NG, 1.5});
    Check(332, 3, 3, 1e-6, 0.001, 1000, 10000);
    // (0.5 x 2.0 x 120 + 0.5 x 1.5 x 200) / 160
    EXPECT_NEAR(results_(2), 1.6875, 1e-12);
    EXPECT_EQ(status_(kRunLastCheck), 0);
}

TEST_F(ItemCheckTest, QualitiesOfASinglePhaseSetAreThatPhase) {
    struct Case {
        const char* label;
        Int phase;
        Real quality;
    };
    for (const Case c : {Case{"LiquidOnly", kLiquid, 0.0}, Case{"VapourOnly", kVapour, 1.0},
                         Case{"SecondLiquidOnly", kSecondLiquid, 0.0}}) {
        // Repeated for each pass: without the reset the phase range of the pass before would
        // remain and the set would have two phases.
        SetUp();
        Points({20, 60, 100});
        Range(c.phase, 1, 3);
        Fill(23, {NG, NG, NG});
        // The loader's bounds: 0 with no vapour range, 1 with no liquid range.
        Check(323, 0, -3, c.quality, c.quality, c.quality, c.quality);
        EXPECT_EQ(status_(kRunErrors), 0) << c.label;
        for (Int w = 1; w <= 3; ++w) EXPECT_EQ(results_(w), c.quality) << c.label << " point " << w;
        EXPECT_EQ(column(23, 2), NG) << c.label << ": no fill-in, nothing written back";
    }
}

// If point 2 were checked, its 5.0 would fall below the permitted 10 and count as an error. The -1
// markers show that points outside the range 3 to 4 do not reach the results.
TEST_F(ItemCheckTest, RepeatedEndTemperaturesOutsideThePhaseAreFilledButNotChecked) {
    Points({20, 20, 60, 100});
    Range(kLiquid, 3, 4);
    Fill(12, {NG, 5.0, 900.0, 800.0});  // the second point lies outside every bound
    Check(312, 3, 3, 10, 200, 3000, 20000);
    EXPECT_EQ(status_(kRunErrors), 0);
    EXPECT_EQ(results_(1), -1.0);
    EXPECT_EQ(results_(2), -1.0);
    EXPECT_EQ(results_(3), 900.0);
    // Point 1 is filled from the data points (5 at 20, 900 at 60) at its own 20 degC.
    EXPECT_DOUBLE_EQ(column(12, 1), 5.0);
}

// A vapour fraction of 0.7 leaves 1 - 0.7 = 0.3, which takes the place of the upper bound 1 passed
// in. So 0.4 is an error, logged with 0.3 as the upper bound, and no result is written.
TEST_F(ItemCheckTest, SecondLiquidFractionCannotExceedWhatTheVapourLeaves) {
    Points({20});
    Range(kSecondLiquid, 1, 1);
    dataSetInputStore().InputThxCurve(1, 3, 1) = 0.7;
    Fill(30, {0.4});
    Check(330, 0, 3, 0, 0, 1, 1);
    EXPECT_EQ(status_(kRunErrors), 1);
    ASSERT_EQ(messageLog.entryCount, 1);
    EXPECT_EQ(messageLog.numbers(1), 2);
    EXPECT_NEAR(messageLog.realParameters(3, 1), 0.3, 1e-15);
    EXPECT_EQ(results_(1), -1.0);
}

// At the middle temperature the fill is (0.2 + 0.4) / 2 = 0.3. It appears in the results only,
// unlike a filled viscosity, which also goes to the store.
TEST_F(ItemCheckTest, CompositionsAreFilledAndCheckedButNotWrittenBack) {
    Points({20, 60, 100});
    Range(kLiquid, 1, 3);
    auto& compositions = propertyInputStore().StreamDataSetCompositions;
    compositions(1, 2, 1, 1) = 0.2;
    compositions(1, 2, 3, 1) = 0.4;
    Check(402, 0, -3, 0, 0, 1, 1);
    EXPECT_NEAR(results_(2), 0.3, 1e-15);
    EXPECT_EQ(compositions(1, 2, 2, 1), NG);
}

// Stream 2 owns sets 3 and 4 and only set 4 holds a value, so a look-up that stopped at the first
// set would report 0.
TEST_F(ItemCheckTest, PhaseDataSuppliedLooksAtEveryDataSetOfTheStream) {
    DataSetInputStore& ds = dataSetInputStore();
    ds.StreamFirstDataSet(2) = 3;
    ds.StreamLastDataSet(2) = 4;
    propertyInputStore().StreamDataSetColumns(5, 28, 4) = 18.0;  // a vapour-phase molecular weight
    struct Case {
        Int stream, group, found;
    };
    for (const Case c : {Case{2, kPhaseMolWeightGroup, 1}, Case{2, kPhaseEnthalpyGroup, 0},
                         Case{2, kLiquidMolWeightGroup, 0}, Case{1, kPhaseMolWeightGroup, 0}}) {
        // Starts at -1 so that a 0 shows the look-up wrote its answer.
        Int found = -1;
        IsPhaseDataSupplied(c.stream, c.group, found);
        EXPECT_EQ(found, c.found) << "stream " << c.stream << " group " << c.group;
    }
}

//! The fill-in on its own: every entry flagged, T and y in the set's units.
struct Fill {
    const char* label;
    Int mode;
    std::initializer_list<Real> T;
    std::initializer_list<Real> given;  //!< NG where omitted
    std::initializer_list<Real> expected;
};

// The last row would extend to 30 but stops at 1.4 x 20 = 28, while 21 in the first row stays
// above 0.5 x 41 = 20.5. Copying a row does not copy its lists, so the table needs static lifetime
// for the parameters GoogleTest copies from it.
const Fill kFills[] = {
    // Exact on linear data, inside and beyond the given points.
    {"LinearIsExactOnALine", kFillLinear, {10, 20, 30, 40, 50}, {NG, 41, NG, 81, 101}, {21, 41, 61, 81, 101}},
    // Exact on ln y linear in T.
    {"LogarithmicIsExactOnAnExponential",
     kFillLogarithmic,
     {0, 20, 40, 60},
     {1.0, NG, std::exp(-0.8), NG},
     {1.0, std::exp(-0.4), std::exp(-0.8), std::exp(-1.2)}},
    // A value given at 0 is a data point: the fill-in uses it.
    {"ValueAtZeroTakesPart", kFillLinear, {0, 10, 20}, {5, NG, 25}, {5, 15, 25}},
    // Phase enthalpies below zero are interpolated, not set to 1.4 x the largest.
    {"NegativeValuesAreInterpolated", kFillLinear, {0, 10, 20}, {-300, NG, -100}, {-300, -200, -100}},
    // Positive values stay within [0.5 ymin, 1.4 ymax].
    {"ExtrapolationIsHeldToTheLimits", kFillLinear, {10, 20, 30}, {10, 20, NG}, {10, 20, 28}},
};

class FillCases : public ::testing::TestWithParam<Fill> {};

TEST_P(FillCases, FillsTheOmittedEntries) {
    const Fill& c = GetParam();
    PointValues T{FillWith, NG};
    PointValues y{FillWith, NG};
    PointFlags flags{};
    Int i = 0;
    for (const Real t : c.T) T(++i) = t;
    i = 0;
    for (const Real v : c.given) {
        y(++i) = v;
        flags(i) = kPointChecked;
    }
    Int filled = 0;
    FillOmittedPropertyByTemperature(kCheckedPoints, flags, c.mode, T, y, filled, kLimitPlain, NG, NG);
    i = 0;
    for (const Real e : c.expected) {
        ++i;
        EXPECT_NEAR(y(i), e, 1e-12 * std::max(1.0, std::fabs(e))) << "entry " << i;
    }
    Int omitted = 0;
    for (const Real v : c.given) omitted += v == NG ? 1 : 0;
    // The count covers the omitted points alone; given values are not included.
    EXPECT_EQ(filled, omitted);
}

INSTANTIATE_TEST_SUITE_P(Table, FillCases, ::testing::ValuesIn(kFills),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pf
