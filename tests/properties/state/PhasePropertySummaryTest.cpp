#include <gtest/gtest.h>

#include <cmath>

#include "properties/state/PhasePropertySummary.hpp"
#include "tests/common/StreamStateFixtures.hpp"

namespace pf {
namespace {

// The liquid: IAPWS-95 saturated water at 350 K, cp 4195 J/(kg K), viscosity
// 0.3685 mPa s, conductivity 0.6648 W/(m K) (Prandtl number 2.325). The other
// values, and the whole vapour (cp 2000 J/(kg K), viscosity 1e-5 Pa s,
// conductivity 0.025 W/(m K): Prandtl number 0.8), are illustrative numbers
// that only tell the items apart.
LocalStreamState WaterAt350K() {
    LocalStreamState state(FillWith, NotGivenReal);
    state(lss::Temperature) = 350.0;
    state(lss::Pressure) = 41682.0;
    state(lss::LiquidDensity) = 970.0;
    state(lss::LiquidSpecificHeat) = 4195.0;
    state(lss::LiquidViscosity) = 0.3685e-3;
    state(lss::LiquidConductivity) = 0.6648;
    state(lss::LiquidDensityChangePerKelvin) = 6.6e-4;
    state(lss::VapourDensity) = 0.26;
    state(lss::VapourSpecificHeat) = 2000.0;
    state(lss::VapourViscosity) = 1.0e-5;
    state(lss::VapourConductivity) = 0.025;
    state(lss::VapourDensityChangePerKelvin) = 3.1e-3;
    state(lss::RegionCodeValue) = 2.0;
    return state;
}

TEST(PhasePropertySummaryTest, CopiesEachPhaseAndFormsThePrandtlNumber) {
    const LocalStreamState state = WaterAt350K();
    struct Case {
        Int phase;
        Int density, cp, viscosity, conductivity, change;
        Real prandtl;  // 2.325 from the IAPWS-95 digits above; 0.8 by hand
        Real tolerance;
    };
    for (const Case& c : {Case{kLiquidPhase, lss::LiquidDensity, lss::LiquidSpecificHeat, lss::LiquidViscosity,
                               lss::LiquidConductivity, lss::LiquidDensityChangePerKelvin, 2.325, 5e-4},
                          Case{kVapourPhase, lss::VapourDensity, lss::VapourSpecificHeat, lss::VapourViscosity,
                               lss::VapourConductivity, lss::VapourDensityChangePerKelvin, 0.8, 1e-12}}) {
        PhasePropertySummary out(FillWith, -1.0);
        ExtractPhasePropertySummary(c.phase, state, out);
        EXPECT_EQ(out(summary::Temperature), 350.0);
        EXPECT_EQ(out(summary::Density), state(c.density));
        EXPECT_EQ(out(summary::SpecificHeat), state(c.cp));
        EXPECT_EQ(out(summary::Viscosity), state(c.viscosity));
        EXPECT_EQ(out(summary::Conductivity), state(c.conductivity));
        EXPECT_EQ(out(summary::DensityChangePerKelvin), state(c.change));
        EXPECT_NEAR(out(summary::PrandtlNumber), c.prandtl, c.tolerance);
        EXPECT_EQ(out(7), -1.0);
        EXPECT_EQ(out(8), -1.0);
        EXPECT_EQ(out(summary::RegionCode), 2.0);
    }
    // Another phase copies nothing; without a conductivity there is no Prandtl number.
    PhasePropertySummary out(FillWith, 0.0);
    ExtractPhasePropertySummary(3, state, out);
    EXPECT_EQ(out(summary::Density), 0.0);
    EXPECT_EQ(out(summary::PrandtlNumber), NotGivenReal);
}

// A stream chosen by the caller is evaluated afresh at the summary's
// temperature: the constant-cp liquid fixture's water table (Incropera, Table
// A.6, 300 and 310 K), its density change from 300 to 301 K.
TEST(PhasePropertySummaryTest, EvaluatesAChosenStreamAfresh) {
    fixtures::BuildPhasePropertyFixtures();
    LocalStreamState state = WaterAt350K();
    state(lss::Pressure) = 1.0e5;
    state(lss::Temperature) = 305.0;
    PhasePropertySummary out(FillWith, 0.0);
    out(summary::Temperature) = 300.0;
    ExtractPhasePropertySummary(kLiquidPhase, state, out, fixtures::kConstantCpLiquid);
    const Real rho300 = 1.0 / 1.003e-3, rho310 = 1.0 / 1.007e-3;
    const Real rho301 = rho300 + 0.1 * (rho310 - rho300);
    EXPECT_NEAR(out(summary::Density), rho300, 1e-9);
    EXPECT_NEAR(out(summary::SpecificHeat), 4179.0, 1e-9);
    EXPECT_NEAR(out(summary::Viscosity), 855.0e-6, 1e-12);
    EXPECT_NEAR(out(summary::Conductivity), 0.613, 1e-12);
    EXPECT_NEAR(out(summary::DensityChangePerKelvin), 2.0 * (rho301 - rho300) / (rho301 + rho300), 1e-12);
    EXPECT_NEAR(out(summary::PrandtlNumber), 4179.0 * 855.0e-6 / 0.613, 1e-9);
    ResetStore(propertyWorkArrays());
}

TEST(GroupPairAverageTest, AveragesPairsWithinAndBetweenGroups) {
    IntArray1<kPairMatrixComponents> groups{};
    RealArray1<kPairMatrixComponents> z{};
    RealArray2<kPairMatrixComponents, kPairMatrixComponents> M{};
    for (Int i = 1; i <= 3; ++i)
        for (Int j = 1; j <= 3; ++j) M(i, j) = static_cast<Real>(3 * (i - 1) + j);
    z(1) = 0.2;
    z(2) = 0.3;
    z(3) = 0.5;
    GroupPairMatrix R(FillWith, -1.0);

    // All in group 1: the z_i z_j weighted mean of every pair,
    // (0.04*1 + 0.06*2 + 0.10*3 + 0.06*4 + 0.09*5 + 0.15*6 + 0.10*7 + 0.15*8
    // + 0.25*9) / 1 = 6.2;
    // the entries of the empty group 2 are 0.
    groups(1) = groups(2) = groups(3) = 1;
    AverageGroupPairMatrix(3, groups, z, M, R);
    EXPECT_NEAR(R(1, 1), 6.2, 1e-12);
    EXPECT_EQ(R(1, 2), 0.0);
    EXPECT_EQ(R(2, 1), 0.0);
    EXPECT_EQ(R(2, 2), 0.0);

    // Components 1 and 2 in group 1, 3 in group 2, by hand:
    // R11 = (0.04*1 + 0.06*2 + 0.06*4 + 0.09*5) / 0.25 = 3.4,
    // R12 = (0.10*3 + 0.15*6) / 0.25 = 4.8, R21 = (0.10*7 + 0.15*8) / 0.25 = 7.6, R22 = 9.
    groups(3) = 2;
    AverageGroupPairMatrix(3, groups, z, M, R);
    EXPECT_NEAR(R(1, 1), 3.4, 1e-12);
    EXPECT_NEAR(R(1, 2), 4.8, 1e-12);
    EXPECT_NEAR(R(2, 1), 7.6, 1e-12);
    EXPECT_NEAR(R(2, 2), 9.0, 1e-12);

    // A count beyond the matrix reads no further than its 50 components.
    AverageGroupPairMatrix(80, groups, z, M, R);
    EXPECT_NEAR(R(1, 1), 3.4, 1e-12);
}

}  // namespace
}  // namespace pf
