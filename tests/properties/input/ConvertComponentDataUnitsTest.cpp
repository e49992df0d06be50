#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "properties/input/ComponentDataUnits.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/units/UnitsOfMeasure.hpp"
#include "stores/properties/PropertyInputTables.hpp"
#include "stores/services/MessageLog.hpp"

namespace pf {
namespace {

constexpr Real N = NotGivenReal;

//! A test name from a case's label: letters and digits, the rest as '_'.
constexpr auto kCaseName = [](const auto& info) {
    std::string name = info.param.label;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
};

// Columns of a data block.
constexpr Int kLiqT = 1;
constexpr Int kLiqDensity = 4;
constexpr Int kLiqViscosity = 6;
constexpr Int kVapT = 11;
constexpr Int kQuality = 13;
constexpr Int kVapDensity = 14;
constexpr Int kVapZ = 18;
constexpr Int kVapMW = 19;
constexpr Int kCurveT = 21;
constexpr Int kEnthalpy = 22;
constexpr Int kHeatLoad = 23;

class ConvertComponentDataUnitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitUnitTables();
        ResetPropertyInputTables();
        ClearMessageLog(status_);
        status_.fill(0);
    }

    //! Adds a block of stream s in unit system `code` with the given curve
    //! temperatures, enthalpies and qualities; returns its number.
    Int AddBlock(Int s, Int code, Real phase, const std::vector<Real>& T, const std::vector<Real>& h = {},
                 const std::vector<Real>& x = {}) {
        PropertyInputTables& t = propertyInputTables();
        const Int p = ++t.PropertyInputTableCounts(kTableBlockCount);
        t.DataBlockHeader(1, p) = static_cast<Real>(s);
        t.DataBlockHeader(3, p) = phase;
        t.DataBlockHeader(4, p) = 1.0;
        t.DataBlockUnitCode(p) = code;
        Column(p, kCurveT, T);
        Column(p, kEnthalpy, h);
        Column(p, kQuality, x);
        return p;
    }
    static void Column(Int p, Int c, const std::vector<Real>& values) {
        for (std::size_t i = 0; i < values.size(); ++i)
            propertyInputTables().DataBlockPoints(static_cast<Int>(i) + 1, c, p) = values[i];
    }
    static Real At(Int point, Int c, Int p = 1) { return propertyInputTables().DataBlockPoints(point, c, p); }
    static Int Logged(const MessageRow& row) {
        Int count = 0;
        for (Int k = 1; k <= messageLog.entryCount; ++k)
            if (messageLog.numbers(k) == row.number) ++count;
        return count;
    }
    static Int Entry(const MessageRow& row) {
        for (Int k = 1; k <= messageLog.entryCount; ++k)
            if (messageLog.numbers(k) == row.number) return k;
        return 0;
    }

    RunStatus status_{};
};

// One value of a block through the conversion to SI and back, against the
// factors of the unit tables worked by hand (the pound per cubic foot and the
// psi from the exact definitions of the pound, the foot, the inch and the
// kilogram-force, NIST SP 811 appendix B: 16.01846 kg/m3, 6894.757 Pa).
struct Case {
    const char* label;
    Int code;
    bool header;  //!< a header value rather than a point of a column
    Int index;    //!< header value or column
    Real given;
    Real si;
    Real tolerance;
};

const Case kCases[] = {
    {"curve temperature in deg C", 1, false, kCurveT, 20.0, 293.15, 1e-12},
    {"curve temperature in deg F", 2, false, kCurveT, 68.0, 293.15, 1e-5},  // 20 deg C
    {"curve temperature in kelvin with code 4", 4, false, kCurveT, 300.0, 300.0, 0.0},
    {"specific enthalpy in kJ/kg", 1, false, kEnthalpy, 100.0, 100000.0, 1e-9},
    {"specific enthalpy in Btu/lb", 2, false, kEnthalpy, 43.0, 43.0 * 2326.0, 1e-9},
    {"liquid viscosity in centipoise", 1, false, kLiqViscosity, 0.5, 0.0005, 1e-15},
    {"liquid density in lb/ft3", 2, false, kLiqDensity, 50.0, 50.0 * 0.45359237 / (0.3048 * 0.3048 * 0.3048), 1e-9},
    {"quality has no unit", 2, false, kQuality, 0.25, 0.25, 0.0},
    {"set pressure in bar", 1, true, 7, 2.0, 200000.0, 1e-9},
    {"set pressure in psia", 2, true, 7, 14.5, 14.5 * 0.45359237 * 9.80665 / (0.0254 * 0.0254), 1e-9},
    {"set pressure in kgf/cm2", 3, true, 7, 2.0, 196133.0, 1e-9},
    {"stream number is a code", 2, true, 1, 1.0, 1.0, 0.0},
};

class ConvertOneValue : public ConvertComponentDataUnitsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ConvertOneValue, ToSIAndBack) {
    const Case& c = GetParam();
    const Int p = AddBlock(1, c.code, 0.0, {c.index == kCurveT ? c.given : 20.0});
    PropertyInputTables& t = propertyInputTables();
    // The liquid row lies at the curve point, so the tidying keeps it as it is.
    t.DataBlockPoints(1, kLiqT, p) = t.DataBlockPoints(1, kCurveT, p);
    Real& value = c.header ? t.DataBlockHeader(c.index, p) : t.DataBlockPoints(1, c.index, p);
    value = c.given;
    ConvertComponentDataUnits(2, 0, status_);
    EXPECT_NEAR(value, c.si, c.tolerance);
    ConvertComponentDataUnits(1, 0, status_);
    EXPECT_NEAR(value, c.given, 1e-9 * std::max(1.0, std::fabs(c.given)));
    EXPECT_EQ(status_(kRunWarnings), 0);
}

INSTANTIATE_TEST_SUITE_P(Values, ConvertOneValue, ::testing::ValuesIn(kCases), kCaseName);

TEST_F(ConvertComponentDataUnitsTest, OnTheWayBackASetWithoutUnitSystemTakesTheDefault) {
    AddBlock(1, 0, 0.0, {293.15});
    ConvertComponentDataUnits(1, 1, status_);
    EXPECT_EQ(propertyInputTables().DataBlockUnitCode(1), 1);
    EXPECT_NEAR(At(1, kCurveT), 20.0, 1e-12);
    // Not-given values stay not given both ways.
    EXPECT_EQ(At(2, kCurveT), N);
    EXPECT_EQ(At(1, kLiqDensity), N);
}

// A liquid curve entered with falling temperatures comes out rising, its
// enthalpies and its liquid rows carried along; the points take the phase as
// their quality.
TEST_F(ConvertComponentDataUnitsTest, AFallingCurveComesOutRisingWithItsColumns) {
    AddBlock(1, 4, 0.0, {300.0, 280.0, 260.0}, {30.0, 10.0, -10.0});
    Column(1, kLiqT, {260.0, 300.0, 280.0});
    Column(1, kLiqDensity, {900.0, 800.0, 850.0});
    ConvertComponentDataUnits(2, 0, status_);
    EXPECT_EQ(At(1, kCurveT), 260.0);
    EXPECT_EQ(At(2, kCurveT), 280.0);
    EXPECT_EQ(At(3, kCurveT), 300.0);
    EXPECT_EQ(At(4, kCurveT), N);
    EXPECT_NEAR(At(1, kEnthalpy), -10000.0, 1e-9);
    EXPECT_NEAR(At(3, kEnthalpy), 30000.0, 1e-9);
    EXPECT_EQ(At(1, kQuality), 0.0);
    // The liquid rows match the curve's temperatures: copied as they are.
    EXPECT_EQ(At(1, kLiqT), 260.0);
    EXPECT_EQ(At(1, kLiqDensity), 900.0);
    EXPECT_EQ(At(2, kLiqDensity), 850.0);
    EXPECT_EQ(At(3, kLiqDensity), 800.0);
    EXPECT_EQ(Logged(msg::PropertyRowsInterpolated), 0);
    EXPECT_EQ(Logged(msg::StreamPropertiesTidied), 1);
}

struct RepeatCase {
    const char* label;
    std::vector<Real> T;
    std::vector<Real> kept;
};

const RepeatCase kRepeatCases[] = {
    {"three equal points keep the first and last",
     {250.0, 260.0, 260.00005, 260.00002, 270.0},
     {250.0, 260.0, 260.00005, 270.0}},
    {"four equal points keep the first and last",
     {250.0, 260.0, 260.0, 260.0, 260.0, 270.0},
     {250.0, 260.0, 260.0, 270.0}},
    {"two equal points are both kept", {250.0, 260.0, 260.0, 270.0}, {250.0, 260.0, 260.0, 270.0}},
};

class RepeatedTemperatures : public ConvertComponentDataUnitsTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatedTemperatures, OnlyTheEndsOfARunStay) {
    const RepeatCase& c = GetParam();
    AddBlock(1, 4, 0.0, c.T);
    ConvertComponentDataUnits(2, 0, status_);
    for (std::size_t i = 0; i < c.kept.size(); ++i) EXPECT_NEAR(At(static_cast<Int>(i) + 1, kCurveT), c.kept[i], 1e-12);
    EXPECT_EQ(At(static_cast<Int>(c.kept.size()) + 1, kCurveT), N);
}

INSTANTIATE_TEST_SUITE_P(Runs, RepeatedTemperatures, ::testing::ValuesIn(kRepeatCases), kCaseName);

// Liquid rows half a kelvin off the curve's temperatures are interpolated onto
// them (linear in temperature) and draw warning 82 with the stream, the pressure
// level and the set's pressure.
TEST_F(ConvertComponentDataUnitsTest, RowsOffTheCurveAreInterpolatedWithWarning82) {
    AddBlock(2, 0, 0.0, {250.0, 260.0});  // stream 2, first level, in SI
    AddBlock(2, 0, 0.0, {250.0, 260.0});  // stream 2, second level
    propertyInputTables().DataBlockHeader(7, 2) = 300000.0;
    Column(2, kLiqT, {249.5, 259.5, 269.5});
    Column(2, kLiqDensity, {900.0, 880.0, 860.0});
    ConvertComponentDataUnits(2, 0, status_);
    EXPECT_NEAR(At(1, kLiqDensity, 2), 899.0, 1e-9);
    EXPECT_NEAR(At(2, kLiqDensity, 2), 879.0, 1e-9);
    EXPECT_NEAR(At(1, kLiqT, 2), 250.0, 1e-9);
    EXPECT_EQ(At(3, kLiqDensity, 2), N);
    ASSERT_EQ(Logged(msg::PropertyRowsInterpolated), 1);
    const Int e = Entry(msg::PropertyRowsInterpolated);
    EXPECT_EQ(messageLog.integerParameters(1, e), 2);
    EXPECT_EQ(messageLog.integerParameters(2, e), 2);
    EXPECT_EQ(messageLog.realParameters(1, e), 300000.0);
    EXPECT_EQ(status_(kRunWarnings), 1);
    EXPECT_EQ(Logged(msg::StreamPropertiesTidied), 0);
}

// A two-phase curve: liquid rows go to the points with liquid, vapour rows to
// the points with vapour; the bubble point takes a vapour row, the dew point a
// liquid one, so each phase boundary has both.
TEST_F(ConvertComponentDataUnitsTest, ATwoPhaseCurveTakesEachPhaseWhereItIs) {
    AddBlock(1, 4, 2.0, {250.0, 260.0, 270.0, 280.0}, {}, {0.0, 0.5, 1.0, 1.0});
    Column(1, kLiqT, {250.0, 260.0, 270.0});
    Column(1, kLiqDensity, {900.0, 880.0, 860.0});
    Column(1, kVapT, {260.0, 270.0, 280.0});
    Column(1, kVapDensity, {5.0, 4.8, 4.6});
    ConvertComponentDataUnits(2, 0, status_);
    EXPECT_EQ(At(1, kLiqDensity), 900.0);
    EXPECT_EQ(At(2, kLiqDensity), 880.0);
    EXPECT_EQ(At(3, kLiqDensity), 860.0);  // the first vapour point keeps its liquid
    EXPECT_EQ(At(4, kLiqDensity), N);
    EXPECT_EQ(At(2, kVapDensity), 5.0);
    EXPECT_EQ(At(4, kVapDensity), 4.6);
    EXPECT_EQ(Logged(msg::PropertyRowsInterpolated), 1);  // the bubble point's vapour is 10 K away
}

// A heat-load curve whose loads fall as the temperature rises is stored with
// the signs reversed; the enthalpy is the load over the flow, and the set's
// flow is used up.
TEST_F(ConvertComponentDataUnitsTest, AFallingHeatLoadCurveIsTurnedIntoRisingEnthalpies) {
    AddBlock(1, 1, 0.0, {-20.0, 0.0, 20.0}, {0.0, -100.0, -200.0});  // kW; temperatures in deg C
    propertyInputTables().DataBlockHeader(8, 1) = 7200.0;            // kg/h: 2 kg/s
    ConvertComponentDataUnits(2, 0, status_);
    EXPECT_NEAR(At(1, kHeatLoad), 0.0, 1e-9);
    EXPECT_NEAR(At(3, kHeatLoad), 200000.0, 1e-9);
    EXPECT_NEAR(At(3, kEnthalpy), 200000.0 / (7200.0 * 0.000277778), 1e-6);
    EXPECT_NEAR(At(2, kEnthalpy), 100000.0 / (7200.0 * 0.000277778), 1e-6);
    EXPECT_EQ(At(4, kHeatLoad), N);
    EXPECT_EQ(propertyInputTables().DataBlockHeader(8, 1), N);
}

// Compressibility factors entered as negative vapour densities become
// densities rho = P M / (Z R T): nitrogen at 1 bar and 300 K with Z = 1 is
// 1.123 kg/m3 (ideal gas, M = 28.0134 kg/kmol); a column that mixes signs is
// left alone.
TEST_F(ConvertComponentDataUnitsTest, CompressibilityFactorsBecomeDensities) {
    AddBlock(1, 0, 1.0, {300.0, 350.0});  // in SI
    propertyInputTables().DataBlockHeader(7, 1) = 100000.0;
    Column(1, kVapT, {300.0, 350.0});
    Column(1, kVapDensity, {-1.0, -0.98});
    Column(1, kVapMW, {28.0134});
    propertyInputTables().DataBlockHeader(9, 1) = 28.0134;  // for the point without its own
    AddBlock(2, 0, 1.0, {300.0, 350.0});
    propertyInputTables().DataBlockHeader(7, 2) = 100000.0;
    Column(2, kVapT, {300.0, 350.0});
    Column(2, kVapDensity, {-1.0, 1.0});
    Column(2, kVapMW, {28.0, 28.0});
    ConvertComponentDataUnits(2, 0, status_);
    EXPECT_NEAR(At(1, kVapDensity), 1.123, 0.0005);
    EXPECT_NEAR(At(2, kVapDensity), 100000.0 * 28.0134 / (0.98 * 8314.51 * 350.0), 1e-9);
    EXPECT_EQ(At(1, kVapZ), 1.0);
    EXPECT_EQ(At(2, kVapZ), 0.98);
    EXPECT_EQ(At(1, kVapDensity, 2), -1.0);
    EXPECT_EQ(At(2, kVapDensity, 2), 1.0);
    EXPECT_EQ(At(1, kVapZ, 2), N);
}

// Sets made from a data bank or from components are not tidied: warning 83 or
// 84 for the stream, whose further sets are skipped too.
TEST_F(ConvertComponentDataUnitsTest, SetsFromBanksOrComponentsAreLeftUnsorted) {
    AddBlock(1, 4, 0.0, {300.0, 280.0});
    propertyInputTables().DataBlockHeader(4, 1) = 3.0;
    propertyInputTables().DataBlockHeader(5, 1) = 1.0;
    AddBlock(1, 4, 0.0, {300.0, 280.0});
    AddBlock(2, 4, 0.0, {300.0, 280.0});
    propertyInputTables().DataBlockHeader(4, 3) = 2.0;
    AddBlock(3, 4, 0.0, {300.0, 280.0});
    ConvertComponentDataUnits(2, 0, status_);
    EXPECT_EQ(At(1, kCurveT, 1), 300.0);
    EXPECT_EQ(At(1, kCurveT, 2), 300.0);  // skipped with its stream
    EXPECT_EQ(At(1, kCurveT, 3), 300.0);
    EXPECT_EQ(At(1, kCurveT, 4), 280.0);  // tidied
    ASSERT_EQ(Logged(msg::StreamPropertiesFromDataBank), 1);
    ASSERT_EQ(Logged(msg::StreamPropertiesFromComponents), 1);
    EXPECT_EQ(messageLog.integerParameters(1, Entry(msg::StreamPropertiesFromDataBank)), 1);
    EXPECT_EQ(messageLog.integerParameters(1, Entry(msg::StreamPropertiesFromComponents)), 2);
    EXPECT_EQ(status_(kRunWarnings), 2);
}

// A set with property rows but no curve point keeps its rows: there is no
// curve to bring them onto.
TEST_F(ConvertComponentDataUnitsTest, ASetWithoutCurvePointsKeepsItsRows) {
    AddBlock(1, 4, 0.0, {});
    Column(1, kLiqT, {260.0, 300.0});
    Column(1, kLiqDensity, {900.0, 800.0});
    ConvertComponentDataUnits(2, 0, status_);
    EXPECT_EQ(At(2, kLiqDensity), 800.0);
    EXPECT_EQ(At(2, kLiqT), 300.0);
}

}  // namespace
}  // namespace pf
