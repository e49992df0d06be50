#include "properties/state/EvaluateLocalStreamState.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "properties/state/StreamState.hpp"
#include "stores/ResetStore.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "tests/common/StreamStateFixtures.hpp"

namespace pf {
namespace {

using namespace fixtures;

//! What the caller left in the record before a call.
constexpr Real kLeft = -7.0;
constexpr Real kGlideP = kGlidePressures[0];

struct Call {
    LocalStreamState state{FillWith, kLeft};
    Int status = -99;
};

Call Evaluate(Int stream, Int endMode, Int stateMode, Int detail, Real p, Real T, Real x, Real h = 0.0,
              const LocalStreamState* start = nullptr) {
    Call c;
    if (start != nullptr) c.state = *start;
    c.state(lss::Pressure) = p;
    c.state(lss::Temperature) = T;
    c.state(lss::SpecificEnthalpy) = h;
    c.state(lss::VapourFraction) = x;
    EvaluateLocalStreamState(stream, endMode, stateMode, 0, detail, c.state, c.status);
    return c;
}

class LocalStreamStateTest : public ::testing::Test {
protected:
    void SetUp() override { BuildLocalStateFixtures(); }
    void TearDown() override { ResetStore(propertyWorkArrays()); }
};

//! One call of the table: the stream, the arguments, the given state, and
//! what the record then holds: items NotGivenReal, items filled (neither
//! NotGivenReal nor the caller's value), items the call left, items set to 0.
struct Case {
    std::string label;
    Int stream;
    Int endMode, stateMode, detail;
    Real p, T, x;
    Real itemsFilled;
    std::vector<Int> notGiven;
    std::vector<Int> filled;
    std::vector<Int> left;
    std::vector<Int> zero;
};

std::vector<Int> Items(Int first, Int last) {
    std::vector<Int> v;
    for (Int i = first; i <= last; ++i) v.push_back(i);
    return v;
}
std::vector<Int> Join(std::vector<std::vector<Int>> parts) {
    std::vector<Int> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

TEST_F(LocalStreamStateTest, ItemsFilledByEndModeStateModeAndDetail) {
    const std::vector<Case> cases{
        {"detail 1 on a given state",
         kBinaryGlide,
         2,
         0,
         kDetailProperties,
         kGlideP,
         260.0,
         0.3,
         24.0,
         Join({Items(6, 10), Items(15, 19), Items(26, 30)}),
         Join({Items(1, 5), Items(11, 14)}),
         Items(33, 50),
         {31, 32}},
        {"subcooled liquid, detail 2",
         kBinaryGlide,
         2,
         kStateGivenTemperature,
         kDetailPerKelvin,
         kGlideP,
         230.0,
         -1.0,
         24.0,
         {17},
         {7, 29, 24, 25},
         Items(33, 49),
         {31, 32}},
        {"superheated vapour, detail 2",
         kBinaryGlide,
         2,
         kStateGivenTemperature,
         kDetailPerKelvin,
         kGlideP,
         300.0,
         -1.0,
         24.0,
         {7, 29},
         {17},
         Items(33, 49),
         {31, 32}},
        {"end mode 0, full",
         kBinaryGlide,
         0,
         kStateGivenTemperature,
         kDetailFull,
         kGlideP,
         260.0,
         -1.0,
         30.0,
         {},
         Join({Items(1, 6), Items(9, 19), Items(25, 28)}),
         Items(31, 50),
         {}},
        {"end mode 1, full",
         kBinaryGlide,
         1,
         kStateGivenTemperature,
         kDetailFull,
         kGlideP,
         260.0,
         -1.0,
         30.0,
         {},
         {6, 18, 19, 27},
         Items(31, 50),
         {}},
        {"end mode 4, full",
         kBinaryGlide,
         4,
         kStateGivenTemperature,
         kDetailFull,
         kGlideP,
         260.0,
         -1.0,
         30.0,
         {},
         {6, 18, 19, 27},
         Items(31, 50),
         {}},
        {"end mode 2, full",
         kBinaryGlide,
         2,
         kStateGivenTemperature,
         kDetailFull,
         kGlideP,
         260.0,
         -1.0,
         45.0,
         {},
         Join({Items(33, 39), {41, 42}}),
         {},
         Join({{31, 32, 40, 50}, Items(46, 49)})},
        {"no two-phase range, full",
         kConstantCpLiquid,
         2,
         kStateGivenTemperature,
         kDetailFull,
         1.0e5,
         305.0,
         -1.0,
         45.0,
         {6, 8, 16, 18, 19, 25, 26, 27, 28, 36},
         {9, 35},
         {},
         Items(46, 50)},
    };
    for (const Case& c : cases) {
        const Real h = 123456.0;
        const Call r = Evaluate(c.stream, c.endMode, c.stateMode, c.detail, c.p, c.T, c.x, h);
        EXPECT_EQ(r.state(lss::ItemsFilled), c.itemsFilled) << c.label;
        for (Int i : c.notGiven) EXPECT_EQ(r.state(i), NotGivenReal) << c.label << ": item " << i;
        for (Int i : c.filled) {
            EXPECT_NE(r.state(i), NotGivenReal) << c.label << ": item " << i;
            EXPECT_NE(r.state(i), kLeft) << c.label << ": item " << i;
        }
        for (Int i : c.left) EXPECT_EQ(r.state(i), kLeft) << c.label << ": item " << i;
        for (Int i : c.zero) EXPECT_EQ(r.state(i), 0.0) << c.label << ": item " << i;
        if (c.stateMode == 0) {
            EXPECT_EQ(r.state(lss::Pressure), c.p) << c.label;
            EXPECT_EQ(r.state(lss::Temperature), c.T) << c.label;
            EXPECT_EQ(r.state(lss::SpecificEnthalpy), h) << c.label;
            EXPECT_EQ(r.state(lss::VapourFraction), c.x) << c.label;
            EXPECT_EQ(r.state(lss::TemperatureEnthalpySlope), kLeft) << c.label;
        }
    }
}

TEST_F(LocalStreamStateTest, NoTwoPhaseRangeGivesTheStreamsMolecularWeight) {
    const Call r = Evaluate(kConstantCpLiquid, 2, kStateGivenTemperature, kDetailFull, 1.0e5, 305.0, -1.0);
    EXPECT_EQ(r.state(lss::StreamMolecularWeight), kConstantCpLiquidM);
    EXPECT_NEAR(r.state(lss::LiquidPhaseEnthalpy), kLiquidCp * (305.0 - kLiquidT0), 1e-6);
    EXPECT_EQ(r.status, 1) << "the phase enthalpies of a stream without two-phase range";
}

// Incropera, Fundamentals of Heat and Mass Transfer, Table A.4: nitrogen at
// 1 atm and 300 K: 1.1233 kg/m3, 1.0413 kJ/(kg K), 178.2e-7 Pa s,
// 25.9e-3 W/(m K), Prandtl number 0.716.
TEST_F(LocalStreamStateTest, NitrogenAtOneAtmosphere) {
    const Call r = Evaluate(kNitrogenAir, 2, 0, kDetailProperties, 101325.0, 300.0, 1.0);
    EXPECT_NEAR(r.state(lss::VapourDensity), 1.1233, 1e-4);
    EXPECT_NEAR(r.state(lss::VapourSpecificHeat), 1041.3, 0.1);
    EXPECT_NEAR(r.state(lss::VapourViscosity), 17.82e-6, 1e-9);
    EXPECT_NEAR(r.state(lss::VapourConductivity), 0.0259, 1e-6);
    EXPECT_NEAR(r.state(lss::VapourSpecificHeat) * r.state(lss::VapourViscosity) / r.state(lss::VapourConductivity),
                0.716, 1e-3);
}

// For an ideal gas rho ~ 1/T, so the relative change over 1 K at 300 K is
// 2 (1/299 - 1/300) / (1/299 + 1/300) = 2 / 599 = 0.0033389, the expansion
// coefficient 1/T taken over the kelvin below.
TEST_F(LocalStreamStateTest, IdealGasVapourDensityChangePerKelvin) {
    const Real p = propertyWorkArrays().LevelPressure(7);
    std::vector<TableRow> rows;
    for (Real T : {299.0, 300.0, 301.0, 350.0}) rows.push_back({T, IdealGasDensity(p, T), 1040.0, 17.8e-6, 0.0259});
    StorePhaseTable(7, PhaseTable::Vapour, rows);
    const Call r = Evaluate(kIdealGasVapour, 2, 0, kDetailPerKelvin, p, 300.0, 1.0);
    EXPECT_NEAR(r.state(lss::VapourDensityChangePerKelvin), 0.0033389, 1e-7);
    EXPECT_EQ(r.state(lss::LiquidDensityChangePerKelvin), NotGivenReal);
}

// The homogeneous density 1 / (x / rhoV + (1 - x) / rhoL): x = 0.1, 10 and
// 1000 kg/m3 give 91.74 kg/m3 (the vapour an ideal gas of 10 kg/m3 at 260 K).
TEST_F(LocalStreamStateTest, HomogeneousDensity) {
    StoreGlideTables({200.0, 1000.0, 2500.0, 3.0e-4, 0.15, 0.012}, {300.0, 1000.0, 2600.0, 1.5e-4, 0.12, 0.008},
                     {200.0, 13.0, 1700.0, 8.0e-6, 0.010}, {300.0, 2600.0 / 300.0, 1900.0, 12.0e-6, 0.018});
    const Call r = Evaluate(kBinaryGlide, 2, 0, kDetailFull, kGlideP, 260.0, 0.1, 2.0e5);
    EXPECT_NEAR(r.state(lss::HomogeneousDensity), 91.74, 0.01);
    EXPECT_NEAR(r.state(lss::VapourPhaseFraction), 0.1, 1e-12);
    EXPECT_NEAR(r.state(lss::LiquidPhaseFraction), 0.9, 1e-12);
}

TEST_F(LocalStreamStateTest, VapourDensityStaysBelowTheLiquids) {
    StoreGlideTables({200.0, 1000.0, 2500.0, 3.0e-4, 0.15, 0.012}, {300.0, 1000.0, 2600.0, 1.5e-4, 0.12, 0.008},
                     {200.0, 1200.0, 1700.0, 8.0e-6, 0.010}, {300.0, 1200.0, 1900.0, 12.0e-6, 0.018});
    const Call r = Evaluate(kBinaryGlide, 2, 0, kDetailProperties, kGlideP, 260.0, 0.5);
    EXPECT_DOUBLE_EQ(r.state(lss::VapourDensity), 990.0);
}

// Liquid water (Incropera Table A.6, 300 K) without vapour tables: the vapour
// request is answered from the liquid tables and the liquid takes its values
// over, the surface tension included; no density cap applies.
TEST_F(LocalStreamStateTest, StreamWithoutVapourData) {
    const Call r = Evaluate(kConstantCpLiquid, 2, 0, kDetailProperties, 1.0e5, 300.0, 0.0);
    for (Int i = 1; i <= 4; ++i) EXPECT_EQ(r.state(i), r.state(i + 10)) << "item " << i;
    EXPECT_NEAR(r.state(lss::LiquidDensity), 1.0 / 1.003e-3, 1e-9);
    EXPECT_NEAR(r.state(lss::LiquidSurfaceTension), 71.7e-3, 1e-12);
}

// End mode 3: the liquid at T + 2 K, the vapour 3 K above that, and the
// vapour fraction from the enthalpy between the phase enthalpies there.
TEST_F(LocalStreamStateTest, EndModeThreeOffsetsThePhases) {
    LocalStreamState start{FillWith, kLeft};
    start(lss::LiquidTempOffset) = 2.0;
    start(lss::VapourTempOffset) = 3.0;
    // The binary's phase enthalpies: liquid 1e5 + 2500 (T - 250 K), vapour
    // 4.75e5 - 1800 (280 K - T).
    const Real hL = 1.0e5 + 2500.0 * 12.0;
    const Real hV = 4.75e5 - 1800.0 * 15.0;
    const Call r = Evaluate(kBinaryGlide, 3, 0, kDetailFull, kGlideP, 260.0, 0.3, hL + 0.25 * (hV - hL), &start);
    EXPECT_NEAR(r.state(lss::LiquidDensity), 1100.0 - 62.0, 1e-9);
    EXPECT_NEAR(r.state(lss::VapourDensity), 2400.0 / 265.0, 1e-9);
    EXPECT_NEAR(r.state(lss::LiquidPhaseEnthalpy), hL, 1.0);
    EXPECT_NEAR(r.state(lss::VapourPhaseEnthalpy), hV, 1.0);
    EXPECT_NEAR(r.state(lss::VapourPhaseFraction), 0.25, 1e-5);
    EXPECT_EQ(r.state(lss::LiquidTempOffset), 2.0);
    EXPECT_EQ(r.state(lss::VapourTempOffset), 3.0);

    // A pure fluid whose phase enthalpies lie 0.5 J/kg apart: the quality stands.
    const Int set = 16, stream = 11;
    LevelSpec pure = GlideLevel(1.0e5, 300.0, 300.0, 1.0e5, 2, 0, 1);
    StoreLevel(set, stream, pure);
    StoreStream(stream, set, set, 2);
    propertyWorkArrays().Curves(set).VapourEnthalpy(3) = propertyWorkArrays().Curves(set).LiquidEnthalpy(2) + 0.5;
    start(lss::LiquidTempOffset) = start(lss::VapourTempOffset) = 0.0;
    const Call q = Evaluate(stream, 3, 0, kDetailFull, 1.0e5, 300.0, 0.4, 5.0e5, &start);
    EXPECT_NEAR(q.state(lss::VapourPhaseEnthalpy) - q.state(lss::LiquidPhaseEnthalpy), 0.5, 1e-9);
    EXPECT_EQ(q.state(lss::VapourPhaseFraction), 0.4);
    EXPECT_DOUBLE_EQ(q.state(lss::LiquidPhaseFraction), 0.6);
}

// Items that no step fills in the case in hand are not given, whatever an
// earlier call filled.
TEST_F(LocalStreamStateTest, UnfilledItemsAreNotGivenAfterAnEarlierCall) {
    const Call full = Evaluate(kBinaryGlide, 2, 0, kDetailFull, kGlideP, 260.0, 0.3, 2.0e5);
    ASSERT_NE(full.state(lss::VapourPhaseEnthalpy), NotGivenReal);
    ASSERT_NE(full.state(lss::LiquidSurfaceTension), NotGivenReal);
    const Call liquid = Evaluate(kConstantCpLiquid, 2, 0, kDetailFull, 1.0e5, 305.0, 0.0, 0.0, &full.state);
    EXPECT_EQ(liquid.state(lss::VapourPhaseEnthalpy), NotGivenReal);
    const Call none = Evaluate(20, 2, 0, kDetailFull, 1.0e5, 305.0, 0.0, 0.0, &full.state);
    EXPECT_EQ(none.state(lss::LiquidSurfaceTension), NotGivenReal);
    EXPECT_EQ(none.state(lss::LiquidPhaseEnthalpy), NotGivenReal);
    EXPECT_EQ(none.state(lss::VapourPhaseEnthalpy), NotGivenReal);
    EXPECT_EQ(none.state(lss::LiquidDensity), NotGivenReal);
}

}  // namespace
}  // namespace pf
