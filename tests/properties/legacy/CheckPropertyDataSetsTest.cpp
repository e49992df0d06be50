// The check of the legacy property input: the limits of every component
// constant and component table column, which component sets are checked, the
// compaction of a data set's tables, the data source and missing-data
// reports, heat loads and short two-phase curves, and the page state shared
// with the caller's context.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "properties/PropertyPackageJob.hpp"
#include "properties/legacy/LegacyPropertyInput.hpp"
#include "services/messages/MessageTable.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/ResetStore.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/PropertyPackageModes.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/services/MessageLog.hpp"
#include "tests/common/PropertyReportFixture.hpp"
#include "tests/properties/LoggedMessages.hpp"

namespace pf {
namespace {

PropertyWorkArrays& W() { return propertyWorkArrays(); }
PropertyInputStore& In() { return propertyInputStore(); }

Int CountOf(Int number) {
    const std::vector<Int> numbers = LoggedNumbers();
    return static_cast<Int>(std::count(numbers.begin(), numbers.end(), number));
}

constexpr Int kComponent = 1;
constexpr Int kLine403Item6 = 6;

class CheckPropertyDataSetsTest : public fixtures::PropertyReportUnitsTest {
protected:
    void SetUp() override {
        PropertyReportUnitsTest::SetUp();
        ResetStore(propertyWorkArrays());
        ResetStore(propertyInputStore());
        propertyPackageModes.PropertyInputPath = kPropertyInputLegacyPath;
        job_(kJobPrintMode) = kPrintOnRunPrinter;
    }
    void TearDown() override {
        PropertyReportUnitsTest::TearDown();
        ResetStore(propertyWorkArrays());
        ResetStore(propertyInputStore());
    }

    //! A two-phase component given as input in SI, water-like, one row per
    //! table, every value inside its expected range; no vapour-pressure
    //! equation.
    static void Component(Int c) {
        PropertyWorkArrays& w = W();
        In().ComponentSetTotal = std::max(In().ComponentSetTotal, c);
        In().ComponentDataSetUnitCodes(c) = kUnitSystemInternalSI;
        w.ComponentDataSource(c) = 1;
        w.ComponentPhaseIndicator(c) = 2;
        w.ComponentMolecularWeight(c) = 18.015;
        w.ComponentCriticalTemperature(c) = 647.1;
        w.ComponentCriticalPressure(c) = 2.2064e7;
        w.ComponentCriticalVolume(c) = 322.0;  // the input critical density [kg/m3]
        w.ComponentAcentricFactor(c) = 0.344;
        In().ComponentDataSetRows(kLine403Item6, PropertyInputStore::ComponentLine403Row, c) = 10.0;
        const Real saturation[] = {373.15, 958.4, 4216.0, 2.82e-4, 0.679, 0.0589, 101325.0, 2.257e6, 2.676e6};
        for (Int k = 1; k <= 9; ++k) w.SaturationTable(1, k, c) = saturation[k - 1];
        w.SaturationPointCount(c) = 1;
        const Real idealGas[] = {400.0, 2.0e5, 2000.0, 1.3e-5, 0.027};
        for (Int k = 1; k <= 5; ++k) w.IdealGasTable(1, k, c) = idealGas[k - 1];
        w.IdealGasPointCount(c) = 1;
    }
    //! Wagner coefficients inside their expected ranges.
    static void VapourPressureEquation(Int c) {
        const Real coefficients[] = {-7.8, 1.8, -5.0, 1.0};
        for (Int k = 1; k <= 4; ++k) W().VapourPressureCoefficients(c, k) = coefficients[k - 1];
    }

    void Check() { CheckPropertyDataSets(context_, job_, status_); }

    PropertyPackageJob job_{};
};

// -- the limit tables --------------------------------------------------------

enum class Outcome { Accepted, Warning, Error, Dropped };

//! One check that sees the value: its limits as the table gives them, whether
//! it is optional, whether it is the logged form (optional values out of range
//! are errors there, not dropped) and whether it writes back to the store.
struct Limits {
    Real lp, le, ue, up;
    bool optional;
    bool loggedForm = false;
    bool inPlace = true;
};

//! As the checking routine classifies. The printed form compares strictly
//! and drops an optional value beyond the permitted range; the logged form
//! widens the bounds by its tolerances (a millionth of the expected span, at
//! the lower end at most half the lower permitted bound) and never drops.
Outcome Classify(Real v, const Limits& l) {
    if (!l.loggedForm) {
        if (v > l.up) return l.optional ? Outcome::Dropped : Outcome::Error;
        if (v > l.ue) return Outcome::Warning;
        if (v > l.le) return Outcome::Accepted;
        if (v > l.lp) return Outcome::Warning;
        return l.optional && v < l.lp ? Outcome::Dropped : Outcome::Error;
    }
    const Real tU = 1.0e-6 * (std::fabs(l.le) + std::fabs(l.ue));
    const Real tL = l.lp > 1.0e-10 ? std::min(0.5 * l.lp, tU) : tU;
    if (v > l.up + tU) return Outcome::Error;
    if (v > l.ue + tU) return Outcome::Warning;
    if (v >= l.le - tL) return Outcome::Accepted;
    if (v >= l.lp - tL) return Outcome::Warning;
    return Outcome::Error;
}

//! The value a row checks, in the store, once the component is set up.
using ValueOf = Real& (*)();
Real& MolecularWeight() { return W().ComponentMolecularWeight(kComponent); }
Real& CriticalTemperature() { return W().ComponentCriticalTemperature(kComponent); }
Real& CriticalPressure() { return W().ComponentCriticalPressure(kComponent); }
Real& CriticalDensity() { return W().ComponentCriticalVolume(kComponent); }
Real& AcentricFactor() { return W().ComponentAcentricFactor(kComponent); }
Real& DiffusionInput() {
    return In().ComponentDataSetRows(kLine403Item6, PropertyInputStore::ComponentLine403Row, kComponent);
}
template <Int k>
Real& Coefficient() {
    return W().VapourPressureCoefficients(kComponent, k);
}
template <Int k>
Real& Saturation() {
    return W().SaturationTable(1, k, kComponent);
}
template <Int k>
Real& IdealGas() {
    return W().IdealGasTable(1, k, kComponent);
}

//! Where the outcome shows: the diffusion parameter's checked value is a
//! store of its own.
Real Result(ValueOf value) { return value == &DiffusionInput ? W().ComponentDiffusionParameter(kComponent) : value(); }

struct LimitCase {
    const char* label;
    ValueOf value;
    std::vector<Limits> checks;    //!< every check that sees the value, in order
    bool equation = false;         //!< the vapour-pressure equation is given
    bool enthalpiesAlone = false;  //!< the ideal-gas table has no specific heat in row 1
};

// The limit rows as the check of the legacy data-set path states them.
const std::vector<LimitCase>& LimitCases() {
    static const std::vector<LimitCase> cases{
        {"MolecularWeight", &MolecularWeight, {{1.0, 2.0, 300.0, 1e5, false}}},
        {"CriticalTemperature", &CriticalTemperature, {{5.0, 75.0, 750.0, 1e5, true}}},
        {"CriticalPressure", &CriticalPressure, {{2e5, 1e6, 3e7, 1e9, true}}},
        {"CriticalDensity", &CriticalDensity, {{100, 150, 800, 1e4, true}}},
        {"AcentricFactor", &AcentricFactor, {{-5.0, -0.4, 0.8, 5.0, true}}},
        {"DiffusionParameter", &DiffusionInput, {{0.1, 2.0, 300, 1e4, true, true}}},
        // With an equation the critical point is checked again, as a required
        // copy of what the optional check converted in place.
        {"RequiredCriticalTemperature",
         &CriticalTemperature,
         {{5.0, 75.0, 750.0, 1e5, true}, {5.0, 75.0, 750.0, 1e5, false, false, false}},
         true},
        {"RequiredCriticalPressure",
         &CriticalPressure,
         {{2e5, 1e6, 3e7, 1e9, true}, {2e5, 1e6, 3e7, 1e9, false, false, false}},
         true},
        {"CoefficientA", &Coefficient<1>, {{-12, -10, -6, -5, false}}, true},
        {"CoefficientB", &Coefficient<2>, {{-6, -1, 3, 6, false}}, true},
        {"CoefficientC", &Coefficient<3>, {{-14, -8, 0, 9, false}}, true},
        {"CoefficientD", &Coefficient<4>, {{-100, -10, 10, 20, false}}, true},
        {"SaturationTemperature", &Saturation<1>, {{1.0, 75.0, 1000, 2000, false}}},
        {"SaturatedLiquidDensity", &Saturation<2>, {{10, 100, 3000, 1e4, false}}},
        {"SaturatedLiquidSpecificHeat", &Saturation<3>, {{0.1, 500, 1e4, 1e5, false}}},
        {"SaturatedLiquidViscosity", &Saturation<4>, {{1e-7, 1e-5, 0.1, 99999, false}}},
        {"SaturatedLiquidConductivity", &Saturation<5>, {{1e-4, 0.02, 2.0, 200, false}}},
        {"SurfaceTension", &Saturation<6>, {{0, 1e-4, 0.1, 10, true}}},
        {"VapourPressure", &Saturation<7>, {{1e-9, 100, 3e7, 1e8, false}}},
        {"VapourPressureBesideTheEquation", &Saturation<7>, {{1e-9, 100, 3e7, 1e8, true}}, true},
        {"LatentHeat", &Saturation<8>, {{0, 1e4, 2.5e6, 3e6, false}}},
        {"SaturatedVapourEnthalpy", &Saturation<9>, {{-1e9, -1e7, 1e7, 1e9, false}}},
        {"IdealGasTemperature", &IdealGas<1>, {{1.0, 75.0, 1000, 2000, false}}},
        {"IdealGasEnthalpy", &IdealGas<2>, {{-1e9, -1e7, 1e7, 1e9, true}}},
        {"IdealGasEnthalpyAlone", &IdealGas<2>, {{-1e9, -1e7, 1e7, 1e9, false}}, false, true},
        {"IdealGasSpecificHeat", &IdealGas<3>, {{0.1, 500, 2e4, 1e5, false}}},
        {"IdealGasViscosity", &IdealGas<4>, {{1e-8, 1e-6, 0.001, 0.01, false}}},
        {"IdealGasConductivity", &IdealGas<5>, {{1e-4, 0.005, 2.0, 20, false}}},
    };
    return cases;
}

//! A value a hundredth of the bound's size (a millionth absolute at 0) to
//! one side of the bound: beyond the logged form's tolerances.
Real Beside(Real bound, int side) {
    const Real step = bound == 0.0 ? 1.0e-6 : 1.0e-2 * std::fabs(bound);
    return bound + side * step;
}

TEST_F(CheckPropertyDataSetsTest, ABaselineComponentPassesWithoutAFinding) {
    Component(kComponent);
    VapourPressureEquation(kComponent);
    Check();
    EXPECT_EQ(status_(kRunErrors), 0);
    EXPECT_EQ(status_(kRunWarnings), 0);
    EXPECT_EQ(messageLog.entryCount, 0);
    EXPECT_DOUBLE_EQ(W().ComponentDiffusionParameter(kComponent), 10.0);
}

// Each limit row classifies a value just inside and just outside each of its
// four bounds as the checking routine does: accepted, warning, error or
// dropped (an optional value beyond the permitted range, left not given).
TEST_F(CheckPropertyDataSetsTest, EveryLimitRowClassifiesBothSidesOfEachBound) {
    for (const LimitCase& c : LimitCases()) {
        const Limits& row = c.checks.back();
        const Real bounds[] = {row.lp, row.le, row.ue, row.up};
        const char* names[] = {"lower permitted", "lower expected", "upper expected", "upper permitted"};
        for (int b = 0; b < 4; ++b) {
            for (const int side : {-1, 1}) {
                ClearMessageLog(status_);
                ResetStore(propertyWorkArrays());
                ResetStore(propertyInputStore());
                Component(kComponent);
                if (c.equation) VapourPressureEquation(kComponent);
                if (c.enthalpiesAlone) W().IdealGasTable(1, 3, kComponent) = NotGivenReal;
                const Real v = Beside(bounds[b], side);
                c.value() = v;
                Check();

                Int errors = 0, warnings = 0;
                bool dropped = false;
                for (const Limits& l : c.checks) {
                    const Outcome o = Classify(v, l);
                    errors += o == Outcome::Error ? 1 : 0;
                    warnings += o == Outcome::Warning ? 1 : 0;
                    dropped = dropped || (o == Outcome::Dropped && l.inPlace);
                }
                SCOPED_TRACE(std::string(c.label) + " " + (side < 0 ? "below " : "above ") + names[b] + " " +
                             std::to_string(v));
                EXPECT_EQ(status_(kRunErrors), errors);
                EXPECT_EQ(status_(kRunWarnings), warnings);
                if (dropped) {
                    EXPECT_FALSE(IsValueGiven(Result(c.value)));
                } else if (errors == 0) {
                    EXPECT_DOUBLE_EQ(Result(c.value), v);
                }
            }
        }
    }
}

TEST_F(CheckPropertyDataSetsTest, OnlyInputLikeComponentSourcesAreChecked) {
    struct Case {
        Int source;
        bool checked;
    };
    for (const Case& c : {Case{1, true}, Case{2, true}, Case{6, true}, Case{-1, true}, Case{3, false}, Case{4, false},
                          Case{5, false}, Case{7, false}, Case{-2, false}}) {
        ClearMessageLog(status_);
        ResetStore(propertyWorkArrays());
        ResetStore(propertyInputStore());
        Component(kComponent);
        W().ComponentDataSource(kComponent) = c.source;
        W().ComponentMolecularWeight(kComponent) = 0.5;  // below permitted
        Check();
        EXPECT_EQ(status_(kRunErrors), c.checked ? 1 : 0) << "source " << c.source;
    }
}

TEST_F(CheckPropertyDataSetsTest, ComponentTablesFillGapsAndFollowThePhase) {
    // A gap in row 3 of the viscosity column is checked with row 2's value.
    Component(kComponent);
    PropertyWorkArrays& w = W();
    w.SaturationPointCount(kComponent) = 3;
    for (Int j = 2; j <= 3; ++j) w.SaturationTable(j, 1, kComponent) = 373.15 + 20.0 * (j - 1);
    w.SaturationTable(2, 4, kComponent) = 2.0e-4;
    Check();
    EXPECT_DOUBLE_EQ(w.SaturationTable(3, 4, kComponent), 2.0e-4);
    EXPECT_DOUBLE_EQ(w.SaturationTable(3, 2, kComponent), 958.4);
    EXPECT_EQ(status_(kRunErrors), 0);

    // A non-condensing component's saturation table is neither filled nor
    // checked; its ideal-gas table is.
    ClearMessageLog(status_);
    ResetStore(propertyWorkArrays());
    Component(kComponent);
    w.ComponentPhaseIndicator(kComponent) = 1;
    w.SaturationTable(1, 2, kComponent) = 1.0e6;  // above permitted, but not looked at
    w.IdealGasTable(1, 5, kComponent) = 50.0;     // above permitted
    Check();
    EXPECT_EQ(status_(kRunErrors), 1);
    EXPECT_EQ(CountOf(2), 1);
}

TEST_F(CheckPropertyDataSetsTest, AnEquationWithoutCriticalTemperatureIsAnErrorButItsTableNeedsNoPressures) {
    Component(kComponent);
    VapourPressureEquation(kComponent);
    W().ComponentCriticalTemperature(kComponent) = NotGivenReal;  // the optional check accepts it silently
    W().SaturationTable(1, 7, kComponent) = NotGivenReal;         // optional beside the equation
    Check();
    EXPECT_EQ(status_(kRunErrors), 1);
    EXPECT_EQ(CountOf(msg::ItemRequiredButOmitted.number), 1);
}

TEST_F(CheckPropertyDataSetsTest, ValuesAreConvertedFromTheSetsUnitsWhileTheCallersContextKeepsItsOwn) {
    Component(kComponent);
    In().ComponentDataSetUnitCodes(kComponent) = kUnitSystemSI;
    // SI user units: temperatures in degrees C.
    W().ComponentCriticalTemperature(kComponent) = 373.95;
    W().SaturationTable(1, 1, kComponent) = 100.0;
    W().IdealGasTable(1, 1, kComponent) = 126.85;
    W().SaturationTable(1, 7, kComponent) = 1.01325;  // bar
    Check();
    EXPECT_NEAR(W().ComponentCriticalTemperature(kComponent), 647.1, 1e-9);
    EXPECT_NEAR(W().SaturationTable(1, 1, kComponent), 373.15, 1e-9);
    EXPECT_NEAR(W().SaturationTable(1, 7, kComponent), 101325.0, 1e-6);
    EXPECT_EQ(context_(kContextUnitSystem), 1);
    EXPECT_EQ(context_(kContextLegacySet), 0);
}

TEST_F(CheckPropertyDataSetsTest, PrintedChecksAndTheEchoShareTheCallersPage) {
    propertyPackageModes.HostModeFlag = 0;  // the printed form of every finding
    Component(kComponent);
    W().ComponentMolecularWeight(kComponent) = 0.5;  // an error, then the component's echo
    Check();
    const Int lineCount = context_(kContextLineCount);
    EXPECT_GT(lineCount, 10 + 9);  // the finding's nine lines and the echo after them
    EXPECT_EQ(context_(kContextUnitSystem), 1);
    EXPECT_EQ(context_(kContextLegacySet), 0);
    const Lines main = Main();
    ASSERT_FALSE(main.empty());
    EXPECT_NE(std::find_if(main.begin(), main.end(),
                           [](const std::string& l) { return l.find("BELOW PERMITTED RANGE") != std::string::npos; }),
              main.end());
}

TEST_F(CheckPropertyDataSetsTest, CountsBeyondTheStoresAreNotIndexed) {
    Component(kComponent);
    In().ComponentSetTotal = 25;
    In().StreamDataSetCount = 45;
    W().SaturationPointCount(kComponent) = 30;
    W().IdealGasPointCount(kComponent) = 13;
    W().SetStream(40) = 25;  // no such stream: the set is passed over
    EXPECT_NO_THROW(Check());
}

// -- data sets --------------------------------------------------------------

constexpr Int kSet = 1;
constexpr Int kStream = 1;

class LegacyDataSetCheckTest : public CheckPropertyDataSetsTest {
protected:
    void SetUp() override {
        CheckPropertyDataSetsTest::SetUp();
        In().StreamDataSetCount = 1;
        DataSet(kSet, kStream, 2);
    }
    //! An input data set of `phase` in SI, alone in its stream unless more follow.
    static void DataSet(Int s, Int stream, Int phase) {
        PropertyWorkArrays& w = W();
        In().StreamDataSetCount = std::max(In().StreamDataSetCount, s);
        In().StreamDataSetUnitCodes(s) = kUnitSystemInternalSI;
        w.SetStream(s) = stream;
        if (w.StreamLevelRange(kRangeFirstSet, stream) == 0) w.StreamLevelRange(kRangeFirstSet, stream) = s;
        w.StreamLevelRange(kRangeLastSet, stream) = s;
        w.SetStreamDataSource(s) = 1;
        w.ThxCode(s) = 1;
        w.SetPhaseIndicator(s) = phase;
        w.LevelPressure(s) = 1.0e6;
        w.HeatLoadReferenceFlow(s) = 1.0;
        w.DataSetOutputCode(2, s) = 1;
    }
    static void LiquidRow(Int s, Int q, Real T, Real density = 990.0) {
        const Real row[] = {T, density, 4180.0, 5.0e-4, 0.62, 0.07};
        for (Int k = 1; k <= 6; ++k) W().LiquidTable(q, k, s) = row[k - 1];
        W().LiquidPointCount(s) = std::max(W().LiquidPointCount(s), q);
    }
    static void VapourRow(Int s, Int q, Real T) {
        const Real row[] = {T, 5.0, 2000.0, 1.2e-5, 0.025};
        for (Int k = 1; k <= 5; ++k) W().VapourTable(q, k, s) = row[k - 1];
        W().VapourPointCount(s) = std::max(W().VapourPointCount(s), q);
    }
    static void ThxPoint(Int s, Int q, Real T, Real h, Real x) {
        PropertyWorkArrays::ThxCurve& c = W().Curves(s);
        c.Temperature(q) = T;
        c.SpecificEnthalpy(q) = h;
        c.Quality(q) = x;
        c.LevelPointCount = std::max(c.LevelPointCount, q);
    }
    //! A two-phase set: liquid at 300 K, vapour at 320 K, and the curve between.
    static void TwoPhaseTables(Int s) {
        LiquidRow(s, 1, 300.0);
        LiquidRow(s, 2, 310.0);
        VapourRow(s, 1, 310.0);
        VapourRow(s, 2, 320.0);
    }
    bool MainHas(const std::string& text) {
        const Lines main = Main();
        return std::any_of(main.begin(), main.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
};

TEST_F(LegacyDataSetCheckTest, ALiquidRowRepeatedWithinAMillikelvinIsDroppedWithAWarning) {
    DataSet(kSet, kStream, 0);
    LiquidRow(kSet, 1, 300.0, 996.0);
    LiquidRow(kSet, 2, 300.0005, 900.0);
    LiquidRow(kSet, 3, 320.0, 989.0);
    ThxPoint(kSet, 1, 300.0, 0.0, 0.0);
    ThxPoint(kSet, 2, 310.0, 41800.0, 0.0);
    ThxPoint(kSet, 3, 320.0, 83600.0, 0.0);
    Check();
    PropertyWorkArrays& w = W();
    EXPECT_EQ(w.LiquidPointCount(kSet), 2);
    EXPECT_DOUBLE_EQ(w.LiquidTable(1, 2, kSet), 996.0);  // the first of the two is kept
    EXPECT_DOUBLE_EQ(w.LiquidTable(2, 1, kSet), 320.0);
    EXPECT_EQ(CountOf(msg::PropertyPointsRemoved.number), 1);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(1, FirstEntryOf(msg::PropertyPointsRemoved.number)), 1.0e6);
    EXPECT_EQ(status_(kRunErrors), 0);
}

TEST_F(LegacyDataSetCheckTest, TablesWithoutRepeatsAreKeptWithoutAWarningAndGapsFilledFromNeighbours) {
    DataSet(kSet, kStream, 0);
    LiquidRow(kSet, 1, 300.0);
    LiquidRow(kSet, 2, 310.0);
    LiquidRow(kSet, 3, 320.0);
    W().LiquidTable(1, 5, kSet) = NotGivenReal;  // from the row after it
    W().LiquidTable(3, 4, kSet) = NotGivenReal;  // from the row before it
    W().LiquidTable(2, 4, kSet) = 4.0e-4;
    W().LiquidTable(2, 5, kSet) = 0.6;
    ThxPoint(kSet, 1, 300.0, 0.0, 0.0);
    ThxPoint(kSet, 2, 320.0, 83600.0, 0.0);
    Check();
    EXPECT_EQ(CountOf(msg::PropertyPointsRemoved.number), 0);
    EXPECT_EQ(W().LiquidPointCount(kSet), 3);
    EXPECT_DOUBLE_EQ(W().LiquidTable(1, 5, kSet), 0.6);
    EXPECT_DOUBLE_EQ(W().LiquidTable(3, 4, kSet), 4.0e-4);
    EXPECT_EQ(status_(kRunErrors), 0);
}

TEST_F(LegacyDataSetCheckTest, ASetWithOnlyASecondLiquidTableTakesItAsItsLiquidTable) {
    VapourRow(kSet, 1, 330.0);
    VapourRow(kSet, 2, 340.0);
    ThxPoint(kSet, 1, 300.0, 0.0, 0.0);
    ThxPoint(kSet, 2, 320.0, 500000.0, 0.4);
    ThxPoint(kSet, 3, 340.0, 1.2e6, 1.0);
    const Real second[] = {850.0, 2100.0, 9.0e-4, 0.15, 0.03};
    for (Int q = 1; q <= 3; ++q)
        for (Int k = 0; k < 5; ++k) In().StreamDataSetColumns(q, 42 + k, kSet) = second[k];
    Check();
    PropertyWorkArrays& w = W();
    EXPECT_EQ(w.LiquidPointCount(kSet), 2);  // the all-vapour point takes none
    EXPECT_DOUBLE_EQ(w.LiquidTable(1, 1, kSet), 300.0);
    EXPECT_DOUBLE_EQ(w.LiquidTable(2, 1, kSet), 320.0);
    EXPECT_DOUBLE_EQ(w.LiquidTable(2, 2, kSet), 850.0);
    EXPECT_DOUBLE_EQ(w.LiquidTable(2, 5, kSet), 0.15);
}

TEST_F(LegacyDataSetCheckTest, AnInputSetWithoutTablesInAStreamWithComponentsIsGeneratedFromThem) {
    W().StreamFirstComponent(kStream) = 1;
    Check();
    EXPECT_EQ(W().SetStreamDataSource(kSet), 3);
    const Int entry = FirstEntryOf(msg::PropertyPackageWarning.number);
    ASSERT_GT(entry, 0);
    EXPECT_EQ(messageLog.integerParameters(1, entry), 14);
    EXPECT_EQ(messageLog.integerParameters(2, entry), kSet);
    EXPECT_TRUE(MainHas("RESET TO 3"));

    // Without component data the set stays an input set (and lacks its data).
    ClearMessageLog(status_);
    ResetStore(propertyWorkArrays());
    DataSet(kSet, kStream, 2);
    Check();
    EXPECT_EQ(W().SetStreamDataSource(kSet), 1);
    EXPECT_EQ(FirstEntryOf(msg::PropertyPackageWarning.number), 0);
}

TEST_F(LegacyDataSetCheckTest, MissingPhaseDataIsAnErrorAtTheStreamsFirstLevelOnly) {
    struct Case {
        const char* label;
        bool tables;       //!< the set lacking its curve has liquid and vapour tables
        Int set;           //!< that set: 1 the stream's only level, 2 its second level
        const char* text;  //!< the phase data ERROR P10 names; none at a later level
    };
    for (const Case& c : {Case{"no T-h-x", true, 1, "T-h-xDATA EXPECTED."},
                          Case{"nothing", false, 1, "L+VapDATA EXPECTED."}, Case{"second level", true, 2, nullptr}}) {
        SCOPED_TRACE(c.label);
        ClearMessageLog(status_);
        ResetStore(propertyWorkArrays());
        ASSERT_TRUE(numberedUnits.Open(kMain, main_));
        DataSet(1, kStream, 2);
        if (c.set == 2) {
            TwoPhaseTables(1);
            ThxPoint(1, 1, 300.0, 0.0, 0.0);
            ThxPoint(1, 2, 320.0, 1.0e6, 1.0);
            DataSet(2, kStream, 2);
            W().LevelPressure(2) = 2.0e6;
        }
        if (c.tables) TwoPhaseTables(c.set);
        Check();
        EXPECT_EQ(CountOf(msg::NoUsablePropertyData.logged), c.text ? 1 : 0);
        if (c.text) {
            EXPECT_TRUE(MainHas(c.text));
        }
    }
}

TEST_F(LegacyDataSetCheckTest, HeatLoadsWithAReferenceFlowBecomeSpecificEnthalpies) {
    DataSet(kSet, kStream, 0);
    W().HeatLoadReferenceFlow(kSet) = 2.0;  // [kg/s]
    LiquidRow(kSet, 1, 300.0);
    LiquidRow(kSet, 2, 320.0);
    ThxPoint(kSet, 1, 300.0, 0.0, 0.0);  // heat loads [W]
    ThxPoint(kSet, 2, 310.0, 83600.0, 0.0);
    ThxPoint(kSet, 3, 320.0, 167200.0, 0.0);
    Check();
    const PropertyWorkArrays::ThxCurve& c = W().Curves(kSet);
    ASSERT_EQ(c.LevelPointCount, 3);
    EXPECT_DOUBLE_EQ(c.SpecificEnthalpy(2), 41800.0);
    EXPECT_DOUBLE_EQ(c.SpecificEnthalpy(3), 83600.0);
    EXPECT_EQ(status_(kRunErrors), 0);
}

TEST_F(LegacyDataSetCheckTest, ATwoPhaseSetNeedsTwoCurvePoints) {
    TwoPhaseTables(kSet);
    ThxPoint(kSet, 1, 300.0, 0.0, 0.0);
    Check();
    EXPECT_EQ(CountOf(msg::TwoPhaseSetTooShort.number), 1);
    EXPECT_EQ(CountOf(msg::NoUsablePropertyData.logged), 0);

    ClearMessageLog(status_);
    ResetStore(propertyWorkArrays());
    DataSet(kSet, kStream, 2);
    TwoPhaseTables(kSet);
    ThxPoint(kSet, 1, 300.0, 0.0, 0.0);
    ThxPoint(kSet, 2, 320.0, 1.0e6, 1.0);
    Check();
    EXPECT_EQ(CountOf(msg::TwoPhaseSetTooShort.number), 0);
}

TEST_F(LegacyDataSetCheckTest, RepeatedOrFlatCurvePointsAreDropped) {
    DataSet(kSet, kStream, 0);
    LiquidRow(kSet, 1, 300.0);
    LiquidRow(kSet, 2, 320.0);
    ThxPoint(kSet, 1, 300.0, 0.0, 0.0);
    ThxPoint(kSet, 2, 300.0, 20000.0, 0.0);  // same temperature and quality
    ThxPoint(kSet, 3, 305.0, 0.5, 0.0);      // an enthalpy step below 1 J/kg
    ThxPoint(kSet, 4, 320.0, 83600.0, 0.0);
    Check();
    const PropertyWorkArrays::ThxCurve& c = W().Curves(kSet);
    EXPECT_EQ(c.LevelPointCount, 2);
    EXPECT_DOUBLE_EQ(c.Temperature(2), 320.0);
    EXPECT_EQ(CountOf(msg::PropertyPointsRemoved.number), 1);
}

// The smallest enthalpy step between curve points is 1 J/kg in the set's own
// units, whichever unit system the set uses: 1 J/kg is 0.00043 Btu/lb, so a
// rise of 0.0003 Btu/lb repeats a point and one of 0.0006 Btu/lb does not, in
// British units with Fahrenheit or with Rankine temperatures alike.
struct EnthalpyStepCase {
    const char* label;
    Int unitSystem;
    Real rise_Btu_lb;
    Int keptPoints;
};
constexpr EnthalpyStepCase kEnthalpyStepCases[] = {
    {"BritishRepeat", kUnitSystemBritish, 0.0003, 2},
    {"BritishKept", kUnitSystemBritish, 0.0006, 3},
    {"BritishAbsoluteRepeat", kUnitSystemBritishAbsolute, 0.0003, 2},
    {"BritishAbsoluteKept", kUnitSystemBritishAbsolute, 0.0006, 3},
};

class EnthalpyStepTest : public LegacyDataSetCheckTest, public ::testing::WithParamInterface<EnthalpyStepCase> {};

TEST_P(EnthalpyStepTest, CurvePointsCloserThanOneJoulePerKilogramAreRepeats) {
    const EnthalpyStepCase& c = GetParam();
    DataSet(kSet, kStream, 0);
    In().StreamDataSetUnitCodes(kSet) = c.unitSystem;
    ThxPoint(kSet, 1, 560.0, 0.0, 0.0);
    ThxPoint(kSet, 2, 561.0, c.rise_Btu_lb, 0.0);
    ThxPoint(kSet, 3, 600.0, 20.0, 0.0);
    Check();
    EXPECT_EQ(W().Curves(kSet).LevelPointCount, c.keptPoints);
}

INSTANTIATE_TEST_SUITE_P(Units, EnthalpyStepTest, ::testing::ValuesIn(kEnthalpyStepCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pf
