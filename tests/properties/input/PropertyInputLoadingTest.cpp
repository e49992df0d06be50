// Loading the curve and property columns of the stream data sets: the curve
// checks, heat-load input, the monotony of the curve, the phase tables, the
// power-law liquid and the curve made from a table's specific heats.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "services/messages/MessageTable.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "support/PhysicalConstants.hpp"
#include "tests/properties/PropertyInputFixture.hpp"

namespace pf {
namespace {

using fixtures::PropertyInputFixture;
constexpr Real NG = NotGivenReal;

constexpr Int kNoData = 801;
constexpr Int kCurveFalls = 802;  // ERROR P18
constexpr Int kHeatLoadsConverted = 827;
constexpr Int kPointsRemoved = 810;

constexpr Int kTemperature = 1;
constexpr Int kEnthalpy = 2;
constexpr Int kQuality = 3;

class PropertyInputLoading : public PropertyInputFixture {
protected:
    //! A liquid set with a curve: temperatures [deg C], enthalpies [kJ/kg],
    //! quality 0, and a liquid table at the same temperatures.
    void LiquidCurve(Int set, Int stream, std::initializer_list<Real> T_C, std::initializer_list<Real> h_kJkg) {
        DataSet(set, stream, 1.0 + 0.5 * static_cast<Real>(set - 1), 0);
        Points(set, 321, T_C);
        Points(set, 322, h_kJkg);
        Points(set, 323, {0, 0, 0});
        Points(set, 311, T_C);
        Points(set, 312, {990, 985, 980});
        Points(set, 313, {4.18, 4.18, 4.19});
        Points(set, 314, {0.8, 0.7, 0.6});
        Points(set, 315, {0.6, 0.6, 0.6});
    }
    const DataSetInputStore& ds = dataSetInputStore();
};

TEST_F(PropertyInputLoading, ASetWithAStreamNumberButNoCurvePointIs801AndNoColumnIsChecked) {
    DataSet(1, 1, 1.0, 0);
    Load();
    EXPECT_EQ(Logged(kNoData), 1);
    EXPECT_EQ(Parameter(kNoData, 1), 1);
    EXPECT_EQ(Parameter(kNoData, 2), 2);
    EXPECT_EQ(ds.InputThxCurve(1, kTemperature, 1), NG);
}

struct MonotonyCase {
    const char* label;
    Real dT_K;    //!< the third point's temperature less the second's
    Real dh_Jkg;  //!< its enthalpy less the second's
    bool fails;
};

class CurveMonotony : public PropertyInputLoading, public ::testing::WithParamInterface<MonotonyCase> {};

TEST_P(CurveMonotony, AFallingCurveIsErrorP18WithTheSetsOrdinalInItsStream) {
    const MonotonyCase& c = GetParam();
    LiquidCurve(1, 1, {20, 30, 40}, {80, 120, 160});
    // The second set of the stream: its third point against its second.
    LiquidCurve(2, 1, {20, 30, 30 + c.dT_K}, {80, 120, 120 + c.dh_Jkg / 1000.0});
    Load();
    EXPECT_EQ(Logged(kCurveFalls), c.fails ? 1 : 0);
    if (c.fails) {
        EXPECT_EQ(Parameter(kCurveFalls, 1), 1);
        EXPECT_EQ(Parameter(kCurveFalls, 2), 2);
    }
}

const MonotonyCase kMonotonyCases[] = {
    {"temperature_0_0005_K_lower", -0.0005, 10.0, false},
    {"temperature_0_002_K_lower", -0.002, 10.0, true},
    {"enthalpy_0_5_J_per_kg_higher", 1.0, 0.5, true},
    {"enthalpy_10_J_per_kg_higher", 1.0, 10.0, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, CurveMonotony, ::testing::ValuesIn(kMonotonyCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PropertyInputLoading, HeatLoadsFallingWhileTemperaturesRiseAreNegatedIntoEnthalpiesWithNote827) {
    // Package 5: heat loads [kW] with a flow of 3600 kg/h.
    DataSet(1, 1, 1.0, 1);
    Item(1, 304, 3, 5.0);
    Item(1, 303, 2, 3600.0);
    Points(1, 321, {20, 40, 60});
    Points(1, 310, {100, 60, 0});
    Points(1, 323, {1, 1, 1});
    Points(1, 331, {20, 40, 60});
    Points(1, 332, {1.2, 1.1, 1.0});
    Points(1, 333, {1.0, 1.0, 1.0});
    Points(1, 334, {0.018, 0.019, 0.020});
    Points(1, 335, {0.025, 0.026, 0.027});
    Load();
    EXPECT_EQ(status_(kRunErrors), 0);
    EXPECT_EQ(Logged(kHeatLoadsConverted), 1);
    EXPECT_EQ(Parameter(kHeatLoadsConverted, 1), 1);
    EXPECT_EQ(Parameter(kHeatLoadsConverted, 2), 1);
    const Int n = ds.DataSetPointCount(1);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(ds.DataSetEnthalpyPointCount(1), 3);
    // Sorted by the negated loads, the curve rises in temperature and enthalpy,
    // and the flow times the enthalpy rise is the total load given.
    const Real F = ds.StreamPropertyFlow(1);
    EXPECT_NEAR(ds.InputThxCurve(1, kTemperature, 1), 20 + kZeroCelsius_K, 1e-9);
    EXPECT_NEAR(F * (ds.InputThxCurve(n, kEnthalpy, 1) - ds.InputThxCurve(1, kEnthalpy, 1)), 100.0e3, 1e-6);
    EXPECT_LT(ds.InputThxCurve(1, kEnthalpy, 1), ds.InputThxCurve(2, kEnthalpy, 1));
}

TEST_F(PropertyInputLoading, CumulativeHeatLoadsOnTheEnthalpyLineGiveTheTotalLoadOverTheFlow) {
    // Package 0 with a flow: the enthalpy line carries cumulative loads [kW].
    LiquidCurve(1, 1, {20, 30, 40}, {0, 50, 125});
    Item(1, 303, 2, 7200.0);
    Load();
    EXPECT_EQ(Logged(kHeatLoadsConverted), 1);
    const Real F = ds.StreamPropertyFlow(1);
    EXPECT_NEAR(F, 7200.0 * 0.000277778, 1e-12);
    EXPECT_NEAR(F * (ds.InputThxCurve(3, kEnthalpy, 1) - ds.InputThxCurve(1, kEnthalpy, 1)), 125.0e3, 1e-6);
}

struct QualityCase {
    const char* label;
    Int phase;
    Real quality;  //!< of point 2
    bool refused;
};

class OnePhaseQualities : public PropertyInputLoading, public ::testing::WithParamInterface<QualityCase> {};

TEST_P(OnePhaseQualities, AOnePhaseSetAcceptsOnlyItsOwnQualityAndAnOmittedOneIsSilent) {
    const QualityCase& c = GetParam();
    const bool vapour = c.phase == kVapourOnly;
    DataSet(1, 1, 1.0, c.phase);
    Points(1, 321, {20, 40, 60});
    Points(1, 322, {10, 20, 30});
    const Real own = vapour ? 1.0 : 0.0;
    Points(1, 323, {own, c.quality, own});
    const Int table = vapour ? 331 : 311;
    Points(1, table, {20, 40, 60});
    Points(1, table + 1, {vapour ? 1.2 : 990.0, vapour ? 1.1 : 985.0, vapour ? 1.0 : 980.0});
    Points(1, table + 2, {vapour ? 1.0 : 4.18, vapour ? 1.0 : 4.18, vapour ? 1.0 : 4.18});
    Points(1, table + 3, {vapour ? 0.018 : 0.8, vapour ? 0.019 : 0.7, vapour ? 0.02 : 0.6});
    Points(1, table + 4, {vapour ? 0.025 : 0.6, vapour ? 0.026 : 0.6, vapour ? 0.027 : 0.6});
    Load();
    EXPECT_EQ(Logged(msg::ItemOutsidePermittedRange.number), c.refused ? 1 : 0);
    EXPECT_EQ(status_(kRunErrors), c.refused ? 1 : 0);
}

const QualityCase kQualityCases[] = {
    {"vapour_quality_1", kVapourOnly, 1.0, false},      {"vapour_quality_omitted", kVapourOnly, NG, false},
    {"vapour_quality_0_5", kVapourOnly, 0.5, true},     {"liquid_quality_0", kLiquidOnly, 0.0, false},
    {"liquid_quality_omitted", kLiquidOnly, NG, false}, {"liquid_quality_1e_3", kLiquidOnly, 1e-3, true},
};
INSTANTIATE_TEST_SUITE_P(Cases, OnePhaseQualities, ::testing::ValuesIn(kQualityCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PropertyInputLoading, APowerLawLiquidWithoutViscosityGetsItsApparentViscosityAtEveryPoint) {
    LiquidCurve(1, 1, {20, 30, 40}, {80, 120, 160});
    Points(1, 314, {NG, NG, NG});
    Points(1, 312, {1000, 1000, 1000});
    Points(1, 318, {1.0, 1.0, 1.0});
    Points(1, 319, {0.5, 0.5, 0.5});
    Load();
    // Metzner-Reed at G = 1000 kg/(m2 s), D = 0.01 m: K/8 ((6n + 2)/n)^n
    // (G/(rho D))^(n - 1) = 1/8 x 10^0.5 x 100^-0.5 = 0.0395285 Pa s.
    for (Int p = 1; p <= 3; ++p) EXPECT_NEAR(ds.LiquidPropertyInput(p, 4, 1), 0.125 * std::sqrt(10.0) / 10.0, 1e-9);
}

TEST_F(PropertyInputLoading, APowerLawLiquidWithAViscosityAtItsFirstPointKeepsItsViscosities) {
    LiquidCurve(1, 1, {20, 30, 40}, {80, 120, 160});
    Points(1, 318, {1.0, 1.0, 1.0});
    Points(1, 319, {0.5, 0.5, 0.5});
    Load();
    EXPECT_NEAR(ds.LiquidPropertyInput(2, 4, 1), 0.7e-3, 1e-15);
}

TEST_F(PropertyInputLoading, ALiquidSetGivenByItsTableGetsTheTrapeziumIntegralOfItsSpecificHeat) {
    // Water from 300 K to 350 K, cp 4.179 and 4.195 kJ/(kg K) (Incropera and
    // DeWitt, Fundamentals of Heat and Mass Transfer, Table A.6): 209.35 kJ/kg,
    // within 0.2 % of IAPWS-IF97's 209.2 kJ/kg (region 1 at 1 bar).
    DataSet(1, 1, 1.0, 0);
    Points(1, 311, {26.85, 76.85});
    Points(1, 312, {996.5, 973.7});
    Points(1, 313, {4.179, 4.195});
    Points(1, 314, {0.855, 0.365});
    Points(1, 315, {0.613, 0.668});
    Load();
    EXPECT_EQ(status_(kRunErrors), 0);
    EXPECT_EQ(ds.DataSetPointCount(1), 2);
    EXPECT_EQ(ds.DataSetEnthalpyPointCount(1), 2);
    EXPECT_EQ(ds.InputThxCurve(1, kEnthalpy, 1), 0.0);
    EXPECT_NEAR(ds.InputThxCurve(2, kEnthalpy, 1), 209350.0, 1e-6);
    EXPECT_NEAR(ds.InputThxCurve(2, kEnthalpy, 1), 209.2e3, 0.002 * 209.2e3);
    EXPECT_EQ(ds.InputThxCurve(1, kQuality, 1), 0.0);
    EXPECT_EQ(ds.InputThxCurve(2, kQuality, 1), 0.0);
}

// The condensing steam of examples/steam-condenser.dat (lines written by
// tools/steam-condenser-lines from IAPWS-IF97 and the IAPWS transport
// releases), in the deck's units: deg C, kJ/kg, kg/m3, kJ/(kg K), cP, W/(m K),
// dyne/cm.
constexpr Real kSat_C = 99.9743;
// Liquid, bubble point, dew point, vapour; the interior two-phase points last.
const std::initializer_list<Real> kSteamT = {80, 90, 95, kSat_C, kSat_C, 105, 110, 115, 120, kSat_C, kSat_C, kSat_C};
const std::initializer_list<Real> kSteamH = {334.992,  376.993,  398.031,  418.991, 2675.531, 2685.918,
                                             2696.165, 2706.345, 2716.471, 983.126, 1547.261, 2111.396};
const std::initializer_list<Real> kSteamX = {0, 0, 0, 0, 1, 1, 1, 1, 1, 0.25, 0.5, 0.75};

TEST_F(PropertyInputLoading, TheCondensingSteamKeepsItsBoundaryPointsAndDropsItsInteriorTwoPhasePoints) {
    DataSet(1, 1, 1.01325, 2);
    Item(1, 303, 3, 18.015268);
    Points(1, 321, kSteamT);
    Points(1, 322, kSteamH);
    Points(1, 323, kSteamX);
    Points(1, 311, {80, 90, 95, kSat_C});
    Points(1, 312, {971.803, 965.319, 961.895, 958.373});
    Points(1, 313, {4.1955, 4.2050, 4.2106, 4.2166});
    Points(1, 314, {0.35406, 0.31418, 0.29709, 0.28166});
    Points(1, 315, {0.66701, 0.67280, 0.67518, 0.67721});
    Points(1, 316, {62.673, 60.816, 59.870, 58.917});
    Points(1, 331, {kSat_C, 105, 110, 115, 120});
    Points(1, 332, {0.59762, 0.58906, 0.58083, 0.57286, 0.56513});
    Points(1, 333, {2.0774, 2.0572, 2.0421, 2.0302, 2.0205});
    Points(1, 334, {0.0122313, 0.0124252, 0.0126189, 0.0128132, 0.0130083});
    Points(1, 335, {0.024567, 0.024984, 0.025402, 0.025822, 0.026245});
    pressures_(1) = 1.01325e5;
    Load();
    EXPECT_EQ(status_(kRunErrors), 0);
    EXPECT_EQ(status_(kRunWarnings), 1);  // message 810: the three interior points
    EXPECT_EQ(Logged(kPointsRemoved), 1);
    ASSERT_EQ(ds.DataSetPointCount(1), 9);
    EXPECT_EQ(ds.DataSetPhaseCode(1), kTwoPhase);
    const Int bubble = ds.BubblePointIndex(1);
    const Int dew = ds.DewPointIndex(1);
    EXPECT_EQ(bubble, 4);
    EXPECT_EQ(dew, 5);
    // IAPWS-95 saturation temperature at 101.325 kPa: 373.124 K.
    EXPECT_NEAR(ds.InputThxCurve(bubble, kTemperature, 1), 373.124, 5e-4);
    EXPECT_NEAR(ds.InputThxCurve(dew, kTemperature, 1), 373.124, 5e-4);
    EXPECT_EQ(ds.InputThxCurve(bubble, kQuality, 1), 0.0);
    EXPECT_EQ(ds.InputThxCurve(dew, kQuality, 1), 1.0);
    // Every kept point is the deck's in SI, in curve order: input points 1 to 9.
    const Int kept[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::vector<Real> T(kSteamT), h(kSteamH), x(kSteamX);
    for (Int k = 1; k <= 9; ++k) {
        const auto i = static_cast<std::size_t>(kept[k - 1] - 1);
        EXPECT_EQ(ds.CurvePointOrder(k, 1), kept[k - 1]);
        EXPECT_NEAR(ds.InputThxCurve(k, kTemperature, 1), T[i] + kZeroCelsius_K, 1e-9 * (T[i] + kZeroCelsius_K));
        EXPECT_NEAR(ds.InputThxCurve(k, kEnthalpy, 1), h[i] * 1e3, 1e-9 * h[i] * 1e3);
        EXPECT_EQ(ds.InputThxCurve(k, kQuality, 1), x[i]);
    }
    // The tables sit at their curve points: the liquid's last row at the
    // bubble point, the vapour's first at the dew point.
    EXPECT_NEAR(ds.LiquidPropertyInput(bubble, 2, 1), 958.373, 1e-9 * 958.373);
    EXPECT_NEAR(ds.LiquidPropertyInput(bubble, 6, 1), 58.917e-3, 1e-9 * 58.917e-3);
    EXPECT_NEAR(ds.VapourPropertyInput(dew, 2, 1), 0.59762, 1e-9 * 0.59762);
    EXPECT_NEAR(ds.VapourPropertyInput(9, 5, 1), 0.026245, 1e-9 * 0.026245);
    EXPECT_NEAR(ds.StreamMolecularWeight(1), 18.015268, 1e-12);
}

}  // namespace
}  // namespace pf
