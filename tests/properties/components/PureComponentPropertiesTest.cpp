// One component's properties from its tables, the corresponding-states
// liquid volume, the dense-gas transport corrections and the mixing rules,
// on water (tables from IAPWS releases, WaterComponentTables.hpp) and on
// published air values.
#include <gtest/gtest.h>

#include <cmath>

#include "properties/components/ComponentProperties.hpp"
#include "stores/ResetStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "tests/properties/WaterComponentTables.hpp"

namespace pf {
namespace {

using fixtures::GiveWater;
using fixtures::kWaterM;
using fixtures::kWaterSaturationTable;
using fixtures::kWaterTc_K;
constexpr Int kWater = 1;

struct Props {
    Real p = 0.0, rho = 0.0, cp = 0.0, mu = 0.0, k = 0.0, sl = 0.0, h = 0.0;
};

Props Evaluate(Real T, Real p, Int mode, Int component = kWater) {
    Props r;
    r.p = p;
    EvaluatePureComponentProperties(component, T, r.p, mode, 1, 1, 1, 1, 1, 1, r.rho, r.cp, r.mu, r.k, r.sl, r.h);
    return r;
}

class PureComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStore(propertyWorkArrays());
        GiveWater(kWater);
    }
    PropertyWorkArrays& w_ = propertyWorkArrays();
};

Real Row(Int column, Int row) { return kWaterSaturationTable[column - 1][row - 1]; }

TEST_F(PureComponentTest, SaturatedLiquidAtATableTemperatureGivesTheRow) {
    for (Int row : {2, 4, 5, 9}) {
        const Props r = Evaluate(Row(kSaturationTemperature, row), 0.0, kPureSaturatedLiquid);
        SCOPED_TRACE(row);
        EXPECT_NEAR(r.rho, Row(kSaturatedLiquidDensity, row), 1e-9 * r.rho);
        EXPECT_NEAR(r.cp, Row(kSaturatedLiquidSpecificHeat, row), 1e-9 * r.cp);
        EXPECT_NEAR(r.mu, Row(kSaturatedLiquidViscosity, row), 1e-9 * r.mu);
        EXPECT_NEAR(r.k, Row(kSaturatedLiquidConductivity, row), 1e-9 * r.k);
        EXPECT_NEAR(r.sl, Row(kSaturationSurfaceTension, row), 1e-9 * r.sl);
        EXPECT_NEAR(r.h, Row(kSaturatedVapourEnthalpy, row) - Row(kSaturationLatentHeat, row), 1e-6);
        EXPECT_NEAR(r.p, Row(kSaturationVapourPressure, row), 1e-6 * r.p);
    }
}

TEST_F(PureComponentTest, LiquidBetweenRowsAgreesWithIapws95) {
    // IAPWS-95 saturated liquid at 350 K (Wagner and Pruss, J. Phys. Chem. Ref.
    // Data 31 (2002) 387, table 13.1; viscosity from the IAPWS 2008 release at
    // that density): 973.70 kg/m3, 0.3685 mPa s.
    const Props r = Evaluate(350.0, 0.0, kPureSaturatedLiquid);
    EXPECT_NEAR(r.rho, 973.70, 0.001 * 973.70);
    EXPECT_NEAR(r.rho, 973.5, 0.1);
    EXPECT_NEAR(r.mu, 0.3685e-3, 0.005 * 0.3685e-3);
}

TEST_F(PureComponentTest, LiquidEnthalpyIsTheIntegralOfTheInterpolatedSpecificHeat) {
    // With rows that close by the trapezium rule, dh/dT between them is the
    // interpolated specific heat itself.
    const Real hL340 = Row(kSaturatedVapourEnthalpy, 4) - Row(kSaturationLatentHeat, 4);
    const Real closing =
        hL340 + 0.5 * (Row(kSaturatedLiquidSpecificHeat, 4) + Row(kSaturatedLiquidSpecificHeat, 5)) * 20.0;
    w_.SaturationTable(5, kSaturatedVapourEnthalpy, kWater) = closing + Row(kSaturationLatentHeat, 5);
    for (Real T : {341.0, 350.0, 359.0}) {
        const Real dT = 1e-3;
        const Real slope =
            (Evaluate(T + dT, 0.0, kPureSaturatedLiquid).h - Evaluate(T - dT, 0.0, kPureSaturatedLiquid).h) / (2 * dT);
        EXPECT_NEAR(slope, Evaluate(T, 0.0, kPureSaturatedLiquid).cp, 1e-6 * slope) << T;
    }
}

TEST_F(PureComponentTest, VapourDensityWithAndWithoutTheRealGasDepartures) {
    // IAPWS-95 at 400 K and 1 bar: 0.5476 kg/m3 (NIST REFPROP / steam tables).
    const Props real = Evaluate(400.0, 1.0e5, kPureVapour);
    EXPECT_NEAR(real.rho, 0.5476, 0.005 * 0.5476);
    EXPECT_NEAR(real.rho, 0.545, 0.0005);
    const Props ideal = Evaluate(400.0, 1.0e5, kPureIdealGas);
    // The ideal gas with this routine's gas constant, 8314.2, exactly.
    EXPECT_DOUBLE_EQ(ideal.rho, kWaterM * 1.0e5 / (8314.2 * 400.0));
    EXPECT_NEAR(ideal.rho, 0.5417, 0.00005);
    EXPECT_EQ(ideal.p, 1.0e5);
}

TEST_F(PureComponentTest, PhaseIndicatorOverridesTheMode) {
    // Always liquid: even above the critical temperature, a vapour request
    // gives the table's liquid; non-condensing: the ideal gas at the given p.
    w_.ComponentPhaseIndicator(kWater) = kLiquidOnly;
    const Props liquid = Evaluate(700.0, 1.0e5, kPureVapour);
    EXPECT_GT(liquid.rho, 300.0);
    w_.ComponentPhaseIndicator(kWater) = kVapourOnly;
    for (Int mode : {kPureSaturatedLiquid, kPureSaturatedVapour, kPureLiquid, kPureVapour}) {
        const Props gas = Evaluate(350.0, 2.0e5, mode);
        EXPECT_DOUBLE_EQ(gas.rho, kWaterM * 2.0e5 / (8314.2 * 350.0)) << mode;
        EXPECT_EQ(gas.p, 2.0e5) << mode;
    }
}

TEST_F(PureComponentTest, OneRowTablesUseTheDefaultExponents) {
    // Row 5 (360 K) alone: surface tension ~ (Tc - T)^1.22, latent heat ^0.38.
    for (Int col = 1; col <= 9; ++col) w_.SaturationTable(1, col, kWater) = Row(col, 5);
    w_.SaturationPointCount(kWater) = 1;
    const Real ratio = (kWaterTc_K - 400.0) / (kWaterTc_K - 360.0);
    const Props liquid = Evaluate(400.0, 0.0, kPureSaturatedLiquid);
    EXPECT_NEAR(liquid.sl, Row(kSaturationSurfaceTension, 5) * std::pow(ratio, 1.22), 1e-12);
    const Props vapour = Evaluate(400.0, 0.0, kPureSaturatedVapour);
    EXPECT_NEAR(vapour.sl, Row(kSaturationLatentHeat, 5) * std::pow(ratio, 0.38), 1e-6);
}

TEST_F(PureComponentTest, SurfaceTensionFallsToZeroAtTheCriticalPoint) {
    const Real s1 = Evaluate(630.0, 0.0, kPureSaturatedLiquid).sl;
    const Real s2 = Evaluate(640.0, 0.0, kPureSaturatedLiquid).sl;
    const Real exponent = std::log(s1 / s2) / std::log((kWaterTc_K - 630.0) / (kWaterTc_K - 640.0));
    EXPECT_GE(exponent, 0.7);
    EXPECT_LE(exponent, 1.4);
    EXPECT_LT(Evaluate(kWaterTc_K - 0.1, 0.0, kPureSaturatedLiquid).sl, 0.01 * s2);
    // Within 0.1 K of Tc a saturated liquid is a real gas without surface tension.
    const Props nearCritical = Evaluate(kWaterTc_K - 0.05, 0.0, kPureSaturatedLiquid);
    EXPECT_EQ(nearCritical.sl, 0.0);
}

TEST(ReducedLiquidVolumeTest, ConstantOutsideItsRangeAndThePlusSignOfTheAcentricTerm) {
    Real f = 0.0, g = 0.0;
    ComputeReducedLiquidVolume(50.0, 500.0, 0.3, f);
    ComputeReducedLiquidVolume(100.0, 500.0, 0.3, g);
    EXPECT_EQ(f, g);
    ComputeReducedLiquidVolume(499.99995, 500.0, 0.3, f);
    ComputeReducedLiquidVolume(600.0, 500.0, 0.3, g);
    EXPECT_EQ(f, g);
    // (1 + omega Gamma) with Gamma = 0.29607 - Tr (0.09045 - 0.04842 Tr):
    // 2.5568 at Tr 0.5 (the minus sign would give 2.995, -0.04842 2.574).
    ComputeReducedLiquidVolume(250.0, 500.0, 0.3, f);
    EXPECT_NEAR(f, 2.5568, 5e-5);
}

TEST_F(PureComponentTest, DenseGasConductivityRangesJoinAndMissingConstantsGiveNoExcess) {
    ComponentValues x{FillWith, 0.0};
    x(kWater) = 1.0;
    const Real Vc = w_.ComponentCriticalVolume(kWater);
    Real r = 0.0, dMu = 0.0, below = 0.0, at = 0.0;
    ComputeDenseGasTransport(kWater, kWater, Vc / (2.0 - 1e-9), x, r, dMu, below);
    ComputeDenseGasTransport(kWater, kWater, Vc / 2.0, x, r, dMu, at);
    EXPECT_DOUBLE_EQ(r, 2.0);
    EXPECT_NEAR(below, at, 0.002 * at);
    // Without a critical volume the excess would be infinite: none is added.
    w_.ComponentCriticalVolume(kWater) = NotGivenReal;
    ComputeDenseGasTransport(kWater, kWater, 0.03, x, r, dMu, at);
    EXPECT_EQ(at, 0.0);
    EXPECT_EQ(dMu, 0.0);
    const Props vapour = Evaluate(400.0, 1.0e5, kPureVapour);
    EXPECT_TRUE(std::isfinite(vapour.k));
}

// Jossi, Stiel and Thodos (AIChE J. 8 (1962) 59): [(mu - mu0) xi + 1]^(1/4) =
// 1.0230 + 0.23364 r + 0.58533 r^2 - 0.40758 r^3 + 0.093324 r^4, the excess
// viscosity in micropoise (1e-7 Pa s), r the reduced density Vc / V and
// xi = Tc^(1/6) M^(-1/2) Pc^(-2/3) with Pc in atm. For a gas of nitrogen's
// constants (Tc 126.2 K, Pc 3.398 MPa, Vc 0.0895 m3/kmol, M 28.0134 kg/kmol)
// xi = 0.0406901, and by hand the excess is 10.92927 uPa s at r = 1 and
// 42.15637 uPa s at r = 2; below r = 0.1 it falls in proportion to r from its
// value there, 0.5503823 uPa s. The routine's exponent 0.166667 for 1/6
// moves xi by 6.4e-6 of itself.
TEST_F(PureComponentTest, DenseGasViscosityExcessIsThatOfJossiStielAndThodos) {
    constexpr Int kGas = 2;
    constexpr Real kVc = 0.0895;
    w_.ComponentCriticalTemperature(kGas) = 126.2;
    w_.ComponentCriticalPressure(kGas) = 3.398e6;
    w_.ComponentCriticalVolume(kGas) = kVc;
    w_.ComponentMolecularWeight(kGas) = 28.0134;
    ComponentValues x{FillWith, 0.0};
    x(kGas) = 1.0;
    const struct {
        Real reducedDensity;
        Real excess_Pa_s;
    } cases[] = {{1.0, 10.929273e-6}, {2.0, 42.156367e-6}, {0.1, 0.5503823e-6}, {0.05, 0.5 * 0.5503823e-6}};
    for (const auto& c : cases) {
        Real r = 0.0, dMu = 0.0, dK = 0.0;
        ComputeDenseGasTransport(kGas, kGas, kVc / c.reducedDensity, x, r, dMu, dK);
        EXPECT_NEAR(r, c.reducedDensity, 1e-12);
        EXPECT_NEAR(dMu, c.excess_Pa_s, 1e-5 * c.excess_Pa_s) << "reduced density " << c.reducedDensity;
    }
}

struct MixCase {
    const char* label;
    Int rule;
    Real x1, x2, M1, M2, v1, v2;
    Real expected, tolerance;
};

// Air as 0.79 N2 and 0.21 O2 at 300 K (viscosities 17.89 and 20.65 uPa s,
// NIST Chemistry WebBook): Wilke gives 18.47 uPa s, NIST air 18.54 (Lemmon
// and Jacobsen 2004), within 1 %.
const MixCase kMixCases[] = {
    {"AdditiveVolumesByMass", kMixReciprocal, 2.0 / 3.0, 1.0 / 3.0, 18.0, 36.0, 1000.0, 800.0,
     1.0 / (0.5 / 1000.0 + 0.5 / 800.0), 1e-9},
    {"PairwiseEqualValues", kMixPairwise, 0.3, 0.7, 18.0, 36.0, 0.6, 0.6, 0.6, 1e-12},
    {"MassWeightedMean", kMixMean, 0.5, 0.5, 10.0, 30.0, 1.0, 2.0, 1.75, 1e-12},
    {"MoleWeightedMean", -kMixMean, 0.25, 0.75, 10.0, 30.0, 1.0, 2.0, 1.75, 1e-12},
    {"GeometricMean", kMixLogarithmic, 0.5, 0.5, 10.0, 30.0, 1.0, 4.0, 2.0, 1e-12},
    {"LinearSum", kMixLinear, 0.25, 0.75, 10.0, 30.0, 4.0, 8.0, 7.0, 1e-12},
    {"WilkeAir", kMixGasViscosity, 0.79, 0.21, 28.013, 31.999, 17.89, 20.65, 18.47, 0.005},
    {"WilkeAirAgainstNist", kMixGasViscosity, 0.79, 0.21, 28.013, 31.999, 17.89, 20.65, 18.54, 0.01 * 18.54},
};

class MixComponentPropertyTest : public ::testing::TestWithParam<MixCase> {};

TEST_P(MixComponentPropertyTest, Rule) {
    const MixCase& c = GetParam();
    ComponentValues v{FillWith, 0.0}, x{FillWith, 0.0}, M{FillWith, 0.0}, none{FillWith, 0.0};
    v(1) = c.v1, v(2) = c.v2, x(1) = c.x1, x(2) = c.x2, M(1) = c.M1, M(2) = c.M2;
    Real result = -1.0;
    MixComponentProperty(1, 2, v, none, none, x, M, c.rule, 300.0, result);
    EXPECT_NEAR(result, c.expected, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Rules, MixComponentPropertyTest, ::testing::ValuesIn(kMixCases),
                         [](const ::testing::TestParamInfo<MixCase>& i) { return std::string(i.param.label); });

}  // namespace
}  // namespace pf
