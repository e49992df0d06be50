#include <gtest/gtest.h>

#include <cmath>

#include "properties/components/EvaluateVapourPressure.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {
namespace {

constexpr Int kComponent = 4;
constexpr Int kMode2 = kVapourPressureAtTemperature;
constexpr Int kMode1 = kSaturationTemperatureAtPressure;
constexpr Int kModeMinus1 = kSaturationTemperatureOfLiquid;
constexpr Real kAntoine = 1.0e16;  // a coefficient D that selects the Antoine form
// Columns of the saturation table.
constexpr Int kTableT = 1;
constexpr Int kTableP = 7;

struct Constants {
    Real Tc_K, Pc_Pa, Tmin_K, Lmin;
    Real A, B, C, D;
};

// Water, Wagner form, constants of Reid, Prausnitz and Poling, The Properties
// of Gases and Liquids, 4th ed., appendix A; the range starts at the triple
// point, 273.16 K, with ln p there from the same equation.
constexpr Constants kWater{647.3, 22.12e6, 273.16, 6.416656841996472, -7.76451, 1.45838, -2.77580, -1.23303};
// Benzene and toluene: NIST Chemistry WebBook Antoine constants (log10 of bar,
// A, B, C) turned into ln of Pa: A' = A ln 10 + ln 1e5, B' = B ln 10; the range
// starts at the lower end of the NIST fit, ln p there from the same equation.
// Critical points: NIST WebBook.
constexpr Constants kBenzene{562.05, 4.895e6, 287.7, 8.94311620044262, 20.76503, 2771.933, -53.226, kAntoine};
constexpr Constants kToluene{591.75, 4.108e6, 308.52, 8.755973724952137, 20.90349, 3094.543, -53.773, kAntoine};

class VapourPressureTest : public ::testing::Test {
protected:
    void SetUp() override { propertyWorkArrays() = PropertyWorkArrays{}; }
    void TearDown() override { propertyWorkArrays() = PropertyWorkArrays{}; }

    static void Give(const Constants& k, Int phase = kTwoPhase) {
        PropertyWorkArrays& w = propertyWorkArrays();
        w.ComponentPhaseIndicator(kComponent) = phase;
        w.ComponentCriticalTemperature(kComponent) = k.Tc_K;
        w.ComponentCriticalPressure(kComponent) = k.Pc_Pa;
        w.VapourPressureLowerTemperature(kComponent) = k.Tmin_K;
        w.VapourPressureLowerLogPressure(kComponent) = k.Lmin;
        w.VapourPressureCoefficients(kComponent, 1) = k.A;
        w.VapourPressureCoefficients(kComponent, 2) = k.B;
        w.VapourPressureCoefficients(kComponent, 3) = k.C;
        w.VapourPressureCoefficients(kComponent, 4) = k.D;
    }
    //! A saturation table of (T [K], p [Pa]) rows, and the critical point.
    static void GiveTable(std::initializer_list<std::pair<Real, Real>> rows, Int phase = kTwoPhase, Real Tc_K = 600.0,
                          Real Pc_Pa = 1.0e7) {
        PropertyWorkArrays& w = propertyWorkArrays();
        w.ComponentPhaseIndicator(kComponent) = phase;
        w.ComponentCriticalTemperature(kComponent) = Tc_K;
        w.ComponentCriticalPressure(kComponent) = Pc_Pa;
        Int k = 0;
        for (const auto& [T_K, p_Pa] : rows) {
            ++k;
            w.SaturationTable(k, kTableT, kComponent) = T_K;
            w.SaturationTable(k, kTableP, kComponent) = p_Pa;
        }
        w.SaturationPointCount(kComponent) = k;
    }
    static Real Pressure(Real T_K) {
        Real p_Pa = -1.0;
        EvaluateVapourPressure(kComponent, kMode2, T_K, p_Pa);
        return p_Pa;
    }
    static Real Temperature(Real p_Pa, Int mode = kMode1) {
        Real T_K = -1.0;
        EvaluateVapourPressure(kComponent, mode, T_K, p_Pa);
        return T_K;
    }
};

// Published boiling points and vapour pressures against the equations.
TEST_F(VapourPressureTest, EquationsMeetPublishedSaturationStates) {
    struct Case {
        const char* label;
        Constants constants;
        Int mode;
        Real given;     // T [K] in mode 2, p [Pa] in mode 1
        Real expected;  // p [Pa] in mode 2, T [K] in mode 1
        Real tolerance;
        const char* source;
    };
    const Case cases[] = {
        {"water_p_at_373K", kWater, kMode2, 373.15, 101418.0, 101.418, "IAPWS-95: 101.418 kPa, within 0.1 %"},
        {"water_Tb", kWater, kMode1, 101325.0, 373.124, 0.05, "IAPWS-95: 373.124 K"},
        {"water_at_Tc", kWater, kMode2, 647.3, 22.12e6, 22.12e6 * 1e-12, "Wagner form: tau = 0 gives Pc"},
        {"benzene_Tb", kBenzene, kMode1, 101325.0, 353.2, 0.1, "NIST WebBook: Tboil 353.2 K"},
        {"toluene_Tb", kToluene, kMode1, 101325.0, 383.8, 0.1, "NIST WebBook: Tboil 383.8 K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + ": " + c.source);
        Give(c.constants);
        const Real result = c.mode == kMode2 ? Pressure(c.given) : Temperature(c.given);
        EXPECT_NEAR(result, c.expected, c.tolerance);
    }
}

TEST_F(VapourPressureTest, PressureAtTcWithWagnerFormGivesTcBack) {
    Give(kWater);
    EXPECT_NEAR(Temperature(22.12e6), 647.3, 1e-9);
}

// p -> T -> p closes within the search's tolerance of 0.001 in ln p.
TEST_F(VapourPressureTest, RoundTripOverTheLiquidRangeOfWater) {
    Give(kWater);
    for (Real T_K = 300.0; T_K <= 640.0; T_K += 10.0) {
        const Real p_Pa = Pressure(T_K);
        const Real back_Pa = Pressure(Temperature(p_Pa));
        EXPECT_LT(std::abs(std::log(back_Pa / p_Pa)), 0.001) << T_K << " K";
    }
}

TEST_F(VapourPressureTest, OutsideTheRangeTheLineThroughBothEndsHoldsWithItsFloor) {
    Give(kWater);
    // Below the range ln p never falls under -6.
    EXPECT_DOUBLE_EQ(Pressure(50.0), std::exp(-6.0));
    // Above Tc the line continues from the critical point and inverts exactly.
    const Real p_Pa = Pressure(700.0);
    EXPECT_GT(p_Pa, 22.12e6);
    EXPECT_NEAR(Temperature(p_Pa), 700.0, 1e-9);
    EXPECT_NEAR(Pressure(647.3 + 1e-9), 22.12e6, 1.0);
    // Below the range in mode 1 too: the line's inverse.
    EXPECT_NEAR(Pressure(Temperature(100.0)), 100.0, 1e-6);
}

// Below -2C the Antoine denominator is T/2: ln p = A - 2B/T.
TEST_F(VapourPressureTest, AntoineBelowMinusTwoCUsesHalfTheTemperature) {
    Give({600.0, 5.0e6, 50.0, std::log(1.0), 20.0, 1000.0, -60.0, kAntoine});
    EXPECT_NEAR(std::log(Pressure(100.0)), 20.0 - 1000.0 / 50.0, 1e-12);
    EXPECT_NEAR(std::log(Pressure(200.0)), 20.0 - 1000.0 / 140.0, 1e-12);
}

TEST_F(VapourPressureTest, ComponentsWithoutSaturationGetTheMarkers) {
    struct Case {
        const char* label;
        Int phase;
        Int rows;  // rows of a two-row table given
        Constants constants;
        bool equation;
    };
    const Constants noLowerLimit{647.3, 22.12e6, NotGivenReal, NotGivenReal, -7.76451, 1.45838, -2.77580, -1.23303};
    const Constants lowerAtTc{647.3, 22.12e6, 647.3, std::log(22.12e6), -7.76451, 1.45838, -2.77580, -1.23303};
    const Case cases[] = {
        {"non-condensing with an equation", kVapourOnly, 0, kWater, true},
        {"two-phase, no A and no rows", kTwoPhase, 0, {}, false},
        {"two-phase, no lower limit and no rows", kTwoPhase, 0, noLowerLimit, true},
        {"two-phase, lower limit at Tc and no rows", kTwoPhase, 0, lowerAtTc, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        propertyWorkArrays() = PropertyWorkArrays{};
        if (c.equation) Give(c.constants, c.phase);
        propertyWorkArrays().ComponentPhaseIndicator(kComponent) = c.phase;
        EXPECT_EQ(Pressure(350.0), kNoVapourPressure_Pa);
        EXPECT_EQ(Temperature(1.0e5), kNoSaturationTemperature_K);
        EXPECT_EQ(Temperature(1.0e5, kModeMinus1), kNoSaturationTemperature_K);
    }
}

// A one-row table lies on the line in 1/T through its row and the critical
// point: at 400 K, halfway in 1/T between 300 K and 600 K, ln p is halfway
// between ln 1e4 and ln 1e7: p = 10^5.5 Pa.
TEST_F(VapourPressureTest, OneRowTableInterpolatesTowardsTheCriticalPoint) {
    GiveTable({{300.0, 1.0e4}});
    EXPECT_NEAR(Pressure(400.0), 316227.76601683794, 1e-6);
    EXPECT_NEAR(Temperature(316227.76601683794), 400.0, 1e-9);
}

// An equation without a usable range falls back on the table: the same answer
// as the table alone.
TEST_F(VapourPressureTest, EquationWithoutUsableLowerLimitUsesTheTable) {
    const Constants noLowerLimit{600.0, 1.0e7, NotGivenReal, NotGivenReal, -7.0, 1.0, -2.0, -1.0};
    const Constants lowerAboveTc{600.0, 1.0e7, 650.0, 17.0, -7.0, 1.0, -2.0, -1.0};
    for (const Constants& k : {noLowerLimit, lowerAboveTc}) {
        Give(k);
        GiveTable({{300.0, 1.0e4}});
        EXPECT_NEAR(Pressure(400.0), 316227.76601683794, 1e-6);
        EXPECT_NEAR(Temperature(316227.76601683794), 400.0, 1e-9);
    }
}

TEST_F(VapourPressureTest, TableBelowItsFirstRowExtrapolatesAlongRowsOneAndTwo) {
    // ln p straight in 1/T: rows at 1/T = 1/300 and 1/400 with ln p 10 and 12.
    GiveTable({{300.0, std::exp(10.0)}, {400.0, std::exp(12.0)}, {500.0, std::exp(13.0)}});
    // 1/T = 1/200 lies one step of (1/300 - 1/400) x 2 below 1/300: ln p = 10 - 4.
    EXPECT_NEAR(std::log(Pressure(200.0)), 6.0, 1e-9);
    EXPECT_NEAR(Temperature(std::exp(6.0)), 200.0, 1e-9);
    // Between rows 2 and 3.
    EXPECT_NEAR(Temperature(Pressure(450.0)), 450.0, 1e-9);
}

TEST_F(VapourPressureTest, TableLogarithmsBeyondTwentyAreCompressed) {
    struct Case {
        const char* label;
        Real rowLog;
        Real expectedLog;
    };
    const Case cases[] = {
        {"40", 40.0, 20.0 + std::log(2.0)},
        {"-40", -40.0, -20.0 - std::log(2.0)},
        {"20", 20.0, 20.0},
        {"-20", -20.0, -20.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GiveTable({{300.0, 1.0e3}, {400.0, std::exp(c.rowLog)}});
        EXPECT_NEAR(std::log(Pressure(400.0)), c.expectedLog, 1e-9);
    }
}

TEST_F(VapourPressureTest, ARowCountAboveTwelveReadsTwelveRows) {
    PropertyWorkArrays& w = propertyWorkArrays();
    GiveTable({{300.0, 1.0e4}});
    for (Int k = 1; k <= 12; ++k) {
        w.SaturationTable(k, kTableT, kComponent) = 290.0 + 10.0 * static_cast<Real>(k);
        w.SaturationTable(k, kTableP, kComponent) = 1.0e4 * static_cast<Real>(k);
    }
    w.SaturationPointCount(kComponent) = 12;
    const Real twelve_Pa = Pressure(500.0);  // above the last row: towards the critical point
    const Real twelve_K = Temperature(5.0e6);
    w.SaturationPointCount(kComponent) = 15;
    EXPECT_EQ(Pressure(500.0), twelve_Pa);
    EXPECT_EQ(Temperature(5.0e6), twelve_K);
}

TEST_F(VapourPressureTest, EqualTemperaturesInTheTableGiveTheRowNotADivisionByZero) {
    GiveTable({{300.0, 1.0e4}, {300.0, 2.0e4}});
    EXPECT_NEAR(Pressure(290.0), 1.0e4, 1e-6);  // at row 1, partner row 2 at the same T
    GiveTable({{300.0, 1.0e4}, {400.0, 1.0e4}});
    EXPECT_NEAR(Temperature(0.5e4), 300.0, 1e-9);  // same pressures: row 1's temperature
}

// A liquid-only component boils only when asked as a liquid (mode -1), and
// only from a table of two rows or more.
TEST_F(VapourPressureTest, LiquidOnlyComponentBoilsFromItsTableInModeMinusOneOnly) {
    GiveTable({{340.0, 5.0e4}, {350.0, 8.0e4}}, kLiquidOnly);
    EXPECT_NEAR(Temperature(8.0e4, kModeMinus1), 350.0, 1e-9);
    EXPECT_EQ(Temperature(8.0e4, kMode1), kNoSaturationTemperature_K);
    EXPECT_EQ(Pressure(345.0), kNoVapourPressure_Pa);
    GiveTable({{340.0, 5.0e4}}, kLiquidOnly);
    EXPECT_EQ(Temperature(5.0e4, kModeMinus1), kNoSaturationTemperature_K);
}

TEST_F(VapourPressureTest, WritesOnlyTheOutputArgument) {
    Give(kWater);
    Real T_K = 373.15, p_Pa = -1.0;
    EvaluateVapourPressure(kComponent, kMode2, T_K, p_Pa);
    EXPECT_EQ(T_K, 373.15);
    T_K = -1.0;
    const Real given_Pa = 101325.0;
    p_Pa = given_Pa;
    EvaluateVapourPressure(kComponent, kMode1, T_K, p_Pa);
    EXPECT_EQ(p_Pa, given_Pa);
}

}  // namespace
}  // namespace pf
