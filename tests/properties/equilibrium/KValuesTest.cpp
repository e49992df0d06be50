#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "properties/components/Zak40Interface.hpp"
#include "properties/equilibrium/KValueSources.hpp"
#include "properties/equilibrium/KValues.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "tests/common/StreamStateFixtures.hpp"
#include "tests/properties/PhaseEquilibriumFixtures.hpp"

namespace pf {
namespace {

class KValuesTest : public ::testing::Test {
protected:
    void SetUp() override {
        propertyWorkArrays() = PropertyWorkArrays{};
        ResetDataSetInputStore();  // no stream has input phase tables
    }
    void TearDown() override { propertyWorkArrays() = PropertyWorkArrays{}; }

    struct Result {
        ComponentReals K{};
        RootIndicators roots{};
        Int status = -99;
    };
    //! K-values of a binary in slots 1 and 2, K starting from `K`.
    static Result Binary(Int method, Real T_K, Real P_Pa, Real x1, Real y1, ComponentReals K = {}) {
        ComponentReals x{}, y{};
        x(1) = x1;
        x(2) = 1.0 - x1;
        y(1) = y1;
        y(2) = 1.0 - y1;
        Result r;
        r.K = K;
        ComputeKValues(1, 2, method, T_K, P_Pa, x, y, r.K, r.roots, r.status);
        return r;
    }
    //! The pressure [Pa] between lo and hi at which the SRK K-value of a pure
    //! fluid in slot 1 is 1 (its saturation pressure), by bisection on ln K;
    //! every evaluation must see three roots.
    static Real SaturationPressure(Real T_K, Real lo_Pa, Real hi_Pa) {
        auto logK = [T_K](Real P_Pa) {
            const Result r = Binary(kVleSrk, T_K, P_Pa, 1.0, 1.0);
            EXPECT_EQ(r.roots(1), kSrkLiquidLikeRoot);
            EXPECT_EQ(r.roots(2), kSrkVapourLikeRoot);
            return std::log(r.K(1));
        };
        EXPECT_GT(logK(lo_Pa), 0.0);
        EXPECT_LT(logK(hi_Pa), 0.0);
        for (int step = 0; step < 60; ++step) {
            const Real mid_Pa = 0.5 * (lo_Pa + hi_Pa);
            (logK(mid_Pa) > 0.0 ? lo_Pa : hi_Pa) = mid_Pa;
        }
        return 0.5 * (lo_Pa + hi_Pa);
    }
};

// The SRK K-value of a pure fluid is 1 at its SRK saturation pressure. The
// SRK values were computed once by an independent SRK (equal fugacities of the
// liquid and vapour roots of Z^3 - Z^2 + (A - B - B^2) Z - A B = 0, R = 8314.3,
// Omega_a = 0.42748, Omega_b = 0.08664).
TEST_F(KValuesTest, SrkSaturationPressuresMeetPublishedData) {
    struct Case {
        const char* label;
        fixtures::CriticalConstants fluid;
        Real T_K, lo_Pa, hi_Pa;
        Real srk_Pa, srkTolerance;
        Real published_Pa, publishedTolerance;
        const char* source;
    };
    const Case cases[] = {
        {"nitrogen_100K", fixtures::kNitrogen, 100.0, 0.6e6, 0.95e6, 0.785e6, 0.005, 0.7783e6, 0.015,
         "NIST WebBook (Span et al. 2000): 0.7783 MPa"},
        // SRK's m(omega) is fitted so that p_sat(0.7 Tc) = Pc 10^(-1 - omega),
        // the definition of the acentric factor (Pitzer): 0.3117 MPa.
        {"nitrogen_0.7Tc", fixtures::kNitrogen, 0.7 * 126.192, 0.2e6, 0.45e6, 0.3116e6, 0.005, 0.3117e6, 0.002,
         "acentric factor: Pc 10^(-1 - 0.0372)"},
        {"methane_150K", fixtures::kMethane, 150.0, 0.8e6, 1.3e6, 1.051e6, 0.005, 1.0399e6, 0.015,
         "NIST WebBook (Setzmann and Wagner 1991): 1.0399 MPa"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.label) + ": " + k.source);
        fixtures::GiveComponent(1, k.fluid);
        fixtures::GiveComponent(2, k.fluid);
        const Real P_Pa = SaturationPressure(k.T_K, k.lo_Pa, k.hi_Pa);
        EXPECT_NEAR(P_Pa, k.srk_Pa, k.srkTolerance * k.srk_Pa);
        EXPECT_NEAR(P_Pa, k.published_Pa, k.publishedTolerance * k.published_Pa);
    }
}

TEST_F(KValuesTest, NonCondensingComponentStaysInTheVapourUnderEveryMethod) {
    fixtures::GiveComponent(1, fixtures::kNitrogen, kVapourOnly);
    fixtures::GiveComponent(2, fixtures::kBenzene);
    fixtures::GiveAntoine(2, fixtures::kBenzeneAntoine);
    for (Int method : {kVleRaoult, kVleSrk, kVleKeepKValues, Int{2}, Int{8}}) {
        SCOPED_TRACE("method " + std::to_string(method));
        ComponentReals passed{};
        passed(1) = 3.0;
        passed(2) = 0.7;
        const Result r = Binary(method, 350.0, 1.0e5, 0.5, 0.5, passed);
        EXPECT_EQ(r.K(1), kNonCondensingKValue);
        if (method == kVleKeepKValues) {
            EXPECT_EQ(r.K(2), 0.7);
        } else if (method != kVleSrk) {
            // Benzene at 350 K: 0.9157 bar (NIST Antoine), over 1 bar.
            EXPECT_NEAR(r.K(2), 0.9157, 1e-4);
        }
    }
}

// Raoult's law with the NIST Antoine equations: benzene 1.5622 bar and
// toluene 0.6328 bar at 368 K, over 1.01325 bar.
TEST_F(KValuesTest, RaoultLawForBenzeneAndToluene) {
    fixtures::GiveComponent(1, fixtures::kBenzene);
    fixtures::GiveComponent(2, fixtures::kToluene);
    fixtures::GiveAntoine(1, fixtures::kBenzeneAntoine);
    fixtures::GiveAntoine(2, fixtures::kTolueneAntoine);
    const Result r = Binary(kVleRaoult, 368.0, 101325.0, 0.5, 0.5);
    EXPECT_NEAR(r.K(1), 1.5416, 1e-4);
    EXPECT_NEAR(r.K(2), 0.6246, 1e-4);
    EXPECT_EQ(r.status, kKValuesNormal);
    EXPECT_EQ(r.roots(1), kSrkLiquidLikeRoot);
    EXPECT_EQ(r.roots(2), kSrkVapourLikeRoot);

    // A liquid-only component has the vapour pressure 1 Pa: K = 1/P.
    propertyWorkArrays().ComponentPhaseIndicator(2) = kLiquidOnly;
    EXPECT_EQ(Binary(kVleRaoult, 368.0, 2.0e5, 0.5, 0.5).K(2), 1.0 / 2.0e5);
}

TEST_F(KValuesTest, LargeLogKGrowsLogarithmicallyBeyondTwenty) {
    const struct {
        Real lambda, expected;
    } cases[] = {
        {25.0, 20.0 + std::log(6.0)},
        {-25.0, -20.0 - std::log(6.0)},
        {20.0, 20.0},
        {-20.0, -20.0},
        {3.5, 3.5},
        {1e40, 75.0},
        {-1e40, -75.0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(CompressLogKValue(c.lambda), c.expected) << c.lambda;
    // Value and slope continue at 20.
    EXPECT_NEAR((CompressLogKValue(20.0 + 1e-6) - 20.0) / 1e-6, 1.0, 1e-5);
}

// Root indicators and the trivial status, by the roots the two phases find.
TEST_F(KValuesTest, RootIndicatorsAndTheTrivialSolution) {
    struct Case {
        const char* label;
        fixtures::CriticalConstants first, second;
        Real T_K, P_Pa, x1, y1;
        Int liquidRoot, vapourRoot, status;
    };
    const Case cases[] = {
        {"gas_both_phases_alike", fixtures::kNitrogen, fixtures::kToluene, 700.0, 50.0e5, 0.9, 0.9, kSrkVapourLikeRoot,
         kSrkVapourLikeRoot, kKValuesTrivial},
        {"gas_phases_apart", fixtures::kNitrogen, fixtures::kToluene, 700.0, 50.0e5, 0.9, 0.1, kSrkVapourLikeRoot,
         kSrkVapourLikeRoot, kKValuesNormal},
        // The independent SRK gives K(toluene) 1.087 and 1.126 for these vapours.
        {"gas_phases_within_the_band", fixtures::kNitrogen, fixtures::kToluene, 700.0, 50.0e5, 0.9, 0.7,
         kSrkVapourLikeRoot, kSrkVapourLikeRoot, kKValuesTrivial},
        {"gas_phases_just_beyond_the_band", fixtures::kNitrogen, fixtures::kToluene, 700.0, 50.0e5, 0.9, 0.6,
         kSrkVapourLikeRoot, kSrkVapourLikeRoot, kKValuesNormal},
        {"liquid_both_phases_alike", fixtures::kBenzene, fixtures::kToluene, 300.0, 50.0e5, 0.5, 0.5,
         kSrkLiquidLikeRoot, kSrkLiquidLikeRoot, kKValuesTrivial},
        {"three_roots_in_both", fixtures::kNitrogen, fixtures::kNitrogen, 100.0, 0.7e6, 1.0, 1.0, kSrkLiquidLikeRoot,
         kSrkVapourLikeRoot, kKValuesNormal},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        fixtures::GiveComponent(1, k.first);
        fixtures::GiveComponent(2, k.second);
        const Result r = Binary(kVleSrk, k.T_K, k.P_Pa, k.x1, k.y1);
        EXPECT_EQ(r.roots(1), k.liquidRoot);
        EXPECT_EQ(r.roots(2), k.vapourRoot);
        EXPECT_EQ(r.status, k.status);
        if (k.x1 == k.y1 && k.liquidRoot == k.vapourRoot) {
            EXPECT_DOUBLE_EQ(r.K(1), 1.0);
        }
    }
}

// Code -n reads stream n's tables and -100 the saturation lines of the system
// in the work arrays; a ZAK40 component's line fails without a package. A
// stream outside 1..20, or one without tables or a dew line, gives a positive
// status (the callers' K-value failure), with K = 1e20 for code -n.
TEST_F(KValuesTest, NegativeCodesNameAStreamOrFail) {
    ComponentReals passed(FillWith, 7.0);
    const Result outside = Binary(-21, 300.0, 1.0e5, 0.5, 0.5, passed);
    EXPECT_EQ(outside.status, kKValuesStreamOutOfRange);
    EXPECT_EQ(outside.K(1), kNonCondensingKValue);
    EXPECT_EQ(outside.K(2), kNonCondensingKValue);
    EXPECT_EQ(outside.K(3), 7.0);
    EXPECT_EQ(outside.roots(1), kSrkLiquidLikeRoot);
    EXPECT_EQ(outside.roots(2), kSrkVapourLikeRoot);
    EXPECT_EQ(Binary(-3, 300.0, 1.0e5, 0.5, 0.5, passed).status, kKValuesNoInputTables);

    PropertyWorkArrays& w = propertyWorkArrays();
    for (Int system : {Int{0}, Int{21}}) {
        w.PureSaturationStream = system;
        const Result r = Binary(kVlePureSaturationLines, 300.0, 1.0e5, 0.5, 0.5, passed);
        EXPECT_EQ(r.status, kKValuesStreamOutOfRange) << system;
        EXPECT_EQ(r.K(1), 7.0);
    }
    w.PureSaturationStream = 4;
    w.PureSaturationNonCondensable(1, 4) = 1;
    w.PureSaturationNonCondensable(2, 4) = 1;
    const Result both = Binary(kVlePureSaturationLines, 300.0, 1.0e5, 0.5, 0.5, passed);
    EXPECT_EQ(both.status, kKValuesNormal);
    EXPECT_EQ(both.K(1), kNonCondensableSaturationKValue);
    EXPECT_EQ(both.K(2), kNonCondensableSaturationKValue);

    w.PureSaturationNonCondensable(2, 4) = 0;
    for (const auto& [source, status] :
         {std::pair{Int{0}, kKValuesNoSaturationLine}, std::pair{Int{21}, kKValuesStreamOutOfRange}}) {
        w.PureSaturationSource(2, 4) = source;
        EXPECT_EQ(Binary(kVlePureSaturationLines, 300.0, 1.0e5, 0.5, 0.5, passed).status, status) << source;
    }
    // A stream without data sets has no dew line: its state's failure.
    w.PureSaturationSource(2, 4) = 3;
    EXPECT_GT(Binary(kVlePureSaturationLines, 300.0, 1.0e5, 0.5, 0.5, passed).status, 0);
    // A ZAK40 component: this build's interface answers "not available".
    w.PureSaturationSource(2, 4) = -15;
    const Result zak40 = Binary(kVlePureSaturationLines, 300.0, 1.0e5, 0.5, 0.5, passed);
    EXPECT_EQ(zak40.status, kZak40NotAvailable);
    EXPECT_EQ(zak40.K(2), 7.0);
}

// A stream's dew line as a component's saturation line: water at 1 and 2
// atm (IAPWS-IF97: saturation at 373.1243 K and 101325 Pa, dTs/d ln p
// 28.01785 K). At its dew temperature the component's K is 1; 10 K colder,
// exp((1/T - 1/Td)/sigma) with sigma = -28.01785/Td^2.
TEST_F(KValuesTest, StreamDewLineGivesTheSaturationLine) {
    fixtures::BuildStreamStateFixtures();
    Real dewT_K = 0.0, slope_K = 0.0;
    Int status = -9;
    EvaluateStreamSaturationLine(fixtures::kWaterTwoLevels, 101325.0, 360.0, dewT_K, slope_K, status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(dewT_K, 373.1243, 1e-4);
    EXPECT_NEAR(slope_K, 28.01785, 1e-5);
    EvaluateStreamSaturationLine(21, 101325.0, 360.0, dewT_K, slope_K, status);
    EXPECT_EQ(status, kKValuesStreamOutOfRange);

    PropertyWorkArrays& w = propertyWorkArrays();
    w.PureSaturationStream = 4;
    w.PureSaturationSource(1, 4) = fixtures::kWaterTwoLevels;
    w.PureSaturationNonCondensable(2, 4) = 1;
    const Real Td = 373.1243;
    const Result atDew = Binary(kVlePureSaturationLines, Td, 101325.0, 0.5, 0.5);
    EXPECT_EQ(atDew.status, kKValuesNormal);
    EXPECT_NEAR(atDew.K(1), 1.0, 1e-5);
    EXPECT_EQ(atDew.K(2), kNonCondensableSaturationKValue);
    const Result colder = Binary(kVlePureSaturationLines, Td - 10.0, 101325.0, 0.5, 0.5);
    const Real sigma = -28.01785 / (Td * Td);
    EXPECT_NEAR(colder.K(1), std::exp((1.0 / (Td - 10.0) - 1.0 / Td) / sigma), 1e-5);
}

}  // namespace
}  // namespace pf
