#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "properties/equilibrium/IsothermalFlash.hpp"
#include "tests/properties/PhaseEquilibriumFixtures.hpp"

namespace pf {
namespace {

//! The K-value evaluations of the flash under test, counted by the hook below.
Int kValueCalls = 0;

void CountedKValues(Int first, Int last, Int method, Real T_K, Real P_Pa, const ComponentReals& x,
                    const ComponentReals& y, ComponentReals& K, RootIndicators& roots, Int& status) {
    ++kValueCalls;
    ComputeKValues(first, last, method, T_K, P_Pa, x, y, K, roots, status);
}

class FlashTest : public ::testing::Test {
protected:
    void SetUp() override {
        propertyWorkArrays() = PropertyWorkArrays{};
        // Slots 1 and 2 benzene and toluene; 3 to 7 a natural gas; 8 and 9
        // nitrogen and toluene.
        fixtures::GiveComponent(1, fixtures::kBenzene);
        fixtures::GiveComponent(2, fixtures::kToluene);
        fixtures::GiveAntoine(1, fixtures::kBenzeneAntoine);
        fixtures::GiveAntoine(2, fixtures::kTolueneAntoine);
        fixtures::GiveComponent(3, fixtures::kNitrogen);
        fixtures::GiveComponent(4, fixtures::kMethane);
        fixtures::GiveComponent(5, fixtures::kEthane);
        fixtures::GiveComponent(6, fixtures::kPropane);
        fixtures::GiveComponent(7, fixtures::kButane);
        fixtures::GiveComponent(8, fixtures::kNitrogen);
        fixtures::GiveComponent(9, fixtures::kToluene);
        kValueCalls = 0;
    }
    void TearDown() override { propertyWorkArrays() = PropertyWorkArrays{}; }

    struct Outcome {
        ComponentReals x{}, y{}, K{};
        Real V = 0.0;
        Int code = -99;
        Int calls = 0;
    };
    //! Flashes the feed `z` of slots first.. with the estimates x0 and y0 (z
    //! when empty) and the K-values passedK.
    static Outcome Flash(Int first, Int method, Real T_K, Real P_Pa, const std::vector<Real>& z, Real startV,
                         const std::vector<Real>& passedK = {}, const std::vector<Real>& x0 = {},
                         const std::vector<Real>& y0 = {}) {
        const Int last = first + static_cast<Int>(z.size()) - 1;
        ComponentReals feed{};
        Outcome o;
        for (Int i = first; i <= last; ++i) {
            const auto n = static_cast<std::size_t>(i - first);
            feed(i) = z[n];
            if (!passedK.empty()) o.K(i) = passedK[n];
            o.x(i) = x0.empty() ? z[n] : x0[n];
            o.y(i) = y0.empty() ? z[n] : y0[n];
        }
        o.V = startV;
        kValueCalls = 0;
        FlashAtTemperatureAndPressure(first, last, method, T_K, P_Pa, feed, o.x, o.y, o.V, o.K, o.code, CountedKValues);
        o.calls = kValueCalls;
        return o;
    }
};

TEST_F(FlashTest, ConvergedSplitsCloseTheMaterialBalance) {
    constexpr Real kNone = -1.0;  // no reference value for the case
    constexpr Int kEveryStep = -1;
    struct Case {
        const char* label;
        Int first, method;
        Real T_K, P_Pa;
        std::vector<Real> z;
        Real startV;
        std::vector<Real> passedK, x0, y0;
        Int code;
        Real V, x1, y1, tolerance;
        Int calls;  // K-value evaluations, or kEveryStep (more than one)
    };
    // Benzene/toluene 50/50 at 368 K and 101325 Pa by Raoult's law with the
    // NIST Antoine K-values (1.54163, 0.62456): an independent bisection of
    // the Rachford-Rice balance gives V = 0.40863, x = 0.40939, y = 0.63113.
    const Case cases[] = {
        {"benzene_toluene_raoult",
         1,
         kVleRaoult,
         368.0,
         101325.0,
         {0.5, 0.5},
         0.5,
         {},
         {},
         {},
         kFlashConverged,
         0.4086,
         0.4094,
         0.6311,
         2e-3,
         1},
        {"benzene_toluene_composition_dependent_code",
         1,
         3,
         368.0,
         101325.0,
         {0.5, 0.5},
         0.5,
         {},
         {},
         {},
         kFlashConverged,
         0.4086,
         0.4094,
         0.6311,
         2e-3,
         kEveryStep},
        {"benzene_toluene_srk",
         1,
         kVleSrk,
         368.0,
         101325.0,
         {0.5, 0.5},
         0.5,
         {},
         {0.6, 0.4},
         {0.8, 0.2},
         kFlashConverged,
         kNone,
         kNone,
         kNone,
         0.0,
         kEveryStep},
        // K = (2, 0.5), z = (0.5, 0.5): g(V) = 0 at V = 1/2, x = z/(1 + V (K - 1)).
        {"kept_k_analytic",
         1,
         kVleKeepKValues,
         300.0,
         1.0e5,
         {0.5, 0.5},
         0.2,
         {2.0, 0.5},
         {},
         {},
         kFlashConverged,
         0.5,
         1.0 / 3.0,
         2.0 / 3.0,
         1e-3,
         kEveryStep},
        {"natural_gas_srk",
         3,
         kVleSrk,
         200.0,
         40.0e5,
         {0.05, 0.80, 0.08, 0.05, 0.02},
         0.5,
         {},
         {0.005, 0.295, 0.25, 0.25, 0.2},
         {0.07, 0.90, 0.03, 0.0, 0.0},
         kFlashConverged,
         kNone,
         kNone,
         kNone,
         0.0,
         kEveryStep},
        // The estimates alike: both phases on the one (liquid-like) root, K = 1;
        // the K-values of the phases found are the same: two evaluations.
        {"natural_gas_srk_estimates_alike",
         3,
         kVleSrk,
         200.0,
         40.0e5,
         {0.05, 0.80, 0.08, 0.05, 0.02},
         0.5,
         {},
         {},
         {},
         kKValuesTrivial,
         0.5,
         0.05,
         0.05,
         1e-12,
         2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        const Outcome o = Flash(k.first, k.method, k.T_K, k.P_Pa, k.z, k.startV, k.passedK, k.x0, k.y0);
        ASSERT_EQ(o.code, k.code);
        if (k.calls == kEveryStep) {
            EXPECT_GT(o.calls, 1);
        } else {
            EXPECT_EQ(o.calls, k.calls);
        }
        if (k.V != kNone) {
            EXPECT_NEAR(o.V, k.V, k.tolerance);
            EXPECT_NEAR(o.x(k.first), k.x1, k.tolerance);
            EXPECT_NEAR(o.y(k.first), k.y1, k.tolerance);
        }
        EXPECT_GE(o.V, 0.0);
        EXPECT_LE(o.V, 1.0);
        Real sumX = 0.0, sumY = 0.0;
        for (Int i = k.first; i < k.first + static_cast<Int>(k.z.size()); ++i) {
            const Real z = k.z[static_cast<std::size_t>(i - k.first)];
            EXPECT_NEAR((1.0 - o.V) * o.x(i) + o.V * o.y(i), z, 1e-3) << "component " << i;
            sumX += o.x(i);
            sumY += o.y(i);
        }
        EXPECT_NEAR(sumX, 1.0, 1e-12);
        EXPECT_NEAR(sumY, 1.0, 1e-12);
    }
}

// An SRK flash of C1/C2/C3/n-C4 0.4/0.3/0.2/0.1 (slots 4 to 7) at 20 bar,
// between its bubble and dew points, from rough phase estimates: the phases
// returned are in equilibrium (equal fugacities), and the vapour fraction
// closes the Rachford-Rice balance and every component's material balance.
// V from an SRK written apart from Soave's paper (successive substitution of
// K, Rachford-Rice by bisection; evaluated once with python3).
TEST_F(FlashTest, SrkFlashReturnsPhasesInEquilibrium) {
    struct Case {
        const char* label;
        Real T_K;
        Real V;
    };
    const std::vector<Real> z{0.4, 0.3, 0.2, 0.1};
    const std::vector<Real> x0{0.2, 0.35, 0.3, 0.15}, y0{0.8, 0.15, 0.04, 0.01};
    constexpr Int first = 4, last = 7;
    const Real P_Pa = 20.0e5;
    for (const Case& c :
         {Case{"205K_near_the_bubble_point", 205.0, 0.144649552256}, Case{"250K", 250.0, 0.489928710850}}) {
        SCOPED_TRACE(c.label);
        const Outcome o = Flash(first, kVleSrk, c.T_K, P_Pa, z, 0.5, {}, x0, y0);
        ASSERT_EQ(o.code, kFlashConverged);
        EXPECT_GT(o.calls, 1);
        EXPECT_NEAR(o.V, c.V, 1e-8);

        SrkPairMatrix A{}, B{};
        Real small = 0.0, large = 0.0, a = 0.0, b = 0.0;
        Int root = 0;
        ComponentReals lnPhiL{}, lnPhiV{};
        SolveSrkCompressibility(first, last, c.T_K, P_Pa, o.x, small, large, a, b, A, B, root);
        ComputeSrkFugacity(first, last, c.T_K, P_Pa, small, o.x, a, b, A, B, lnPhiL);
        SolveSrkCompressibility(first, last, c.T_K, P_Pa, o.y, small, large, a, b, A, B, root);
        ComputeSrkFugacity(first, last, c.T_K, P_Pa, large, o.y, a, b, A, B, lnPhiV);
        Real rachfordRice = 0.0;
        for (Int i = first; i <= last; ++i) {
            SCOPED_TRACE("component " + std::to_string(i));
            const Real zi = z[static_cast<std::size_t>(i - first)];
            EXPECT_NEAR(std::log(o.x(i)) + lnPhiL(i), std::log(o.y(i)) + lnPhiV(i), 1e-8);
            EXPECT_NEAR((1.0 - o.V) * o.x(i) + o.V * o.y(i), zi, 1e-10);
            EXPECT_NEAR(o.y(i) / o.x(i), o.K(i), 1e-10 * o.K(i));
            rachfordRice += zi * (o.K(i) - 1.0) / (1.0 + o.V * (o.K(i) - 1.0));
        }
        EXPECT_NEAR(rachfordRice, 0.0, 1e-10);
    }
}

//! K-values that never settle: the SRK ones, 1 % up and down by turns.
void RestlessKValues(Int first, Int last, Int method, Real T_K, Real P_Pa, const ComponentReals& x,
                     const ComponentReals& y, ComponentReals& K, RootIndicators& roots, Int& status) {
    ++kValueCalls;
    ComputeKValues(first, last, method, T_K, P_Pa, x, y, K, roots, status);
    const Real scale = kValueCalls % 2 == 0 ? 1.01 : 0.99;
    for (Int i = first; i <= last; ++i) K(i) *= scale;
}
//! The K-values of the method with the trivial status.
void TrivialKValues(Int first, Int last, Int method, Real T_K, Real P_Pa, const ComponentReals& x,
                    const ComponentReals& y, ComponentReals& K, RootIndicators& roots, Int& status) {
    ++kValueCalls;
    ComputeKValues(first, last, method, T_K, P_Pa, x, y, K, roots, status);
    status = kKValuesTrivial;
}

// A substitution that does not settle in 100 passes, and a balance that does
// not close on K-values that reported the trivial solution, are failures
// (code 1): never 0, which the curve would take as a converged split.
TEST_F(FlashTest, UnsettledSubstitutionOrUnclosedBalanceIsNotConverged) {
    ComponentReals feed{}, x{}, y{}, K{};
    const Real fractions[] = {0.4, 0.3, 0.2, 0.1};
    const Real liquid[] = {0.2, 0.35, 0.3, 0.15}, vapour[] = {0.8, 0.15, 0.04, 0.01};
    for (Int i = 4; i <= 7; ++i) {
        feed(i) = fractions[i - 4];
        x(i) = liquid[i - 4];
        y(i) = vapour[i - 4];
    }
    Real V = 0.5;
    Int code = -99;
    kValueCalls = 0;
    FlashAtTemperatureAndPressure(4, 7, kVleSrk, 250.0, 20.0e5, feed, x, y, V, K, code, RestlessKValues);
    EXPECT_EQ(code, kFlashNotConverged);
    EXPECT_EQ(kValueCalls, 101);

    // K = (1.05, 1.06) kept: every K above 1, the balance only closes above V = 1.
    ComponentReals binary{}, kept{};
    binary(1) = binary(2) = 0.5;
    kept(1) = 1.05;
    kept(2) = 1.06;
    x = y = binary;
    V = 0.5;
    FlashAtTemperatureAndPressure(1, 2, kVleKeepKValues, 300.0, 1.0e5, binary, x, y, V, kept, code, TrivialKValues);
    EXPECT_EQ(code, kFlashNotConverged);
}

TEST_F(FlashTest, StartOutsideZeroToOneBecomesOneHalf) {
    // With K = 1 every V balances: the flash returns its start.
    for (const auto& [start, expected] : {std::pair{1.3, 0.5}, std::pair{-0.2, 0.5}, std::pair{0.3, 0.3}}) {
        const Outcome o = Flash(1, kVleKeepKValues, 300.0, 1.0e5, {0.5, 0.5}, start, {1.0, 1.0});
        EXPECT_EQ(o.code, kFlashConverged);
        EXPECT_EQ(o.V, expected) << start;
    }
}

TEST_F(FlashTest, StatesOutOfRangeBadFeedsAndKValueFailuresEndEarly) {
    struct Case {
        const char* label;
        Int first, method;
        Real T_K, P_Pa;
        std::vector<Real> z;
        Int code, calls;
    };
    const Case cases[] = {
        {"above_1000K", 1, kVleRaoult, 1001.0, 1.0e5, {0.5, 0.5}, kFlashStateOutOfRange, 0},
        {"below_5K", 1, kVleRaoult, 4.9, 1.0e5, {0.5, 0.5}, kFlashStateOutOfRange, 0},
        {"below_100Pa", 1, kVleRaoult, 368.0, 99.0, {0.5, 0.5}, kFlashStateOutOfRange, 0},
        {"above_1e8Pa", 1, kVleRaoult, 368.0, 1.01e8, {0.5, 0.5}, kFlashStateOutOfRange, 0},
        {"feed_sums_to_0.9", 1, kVleRaoult, 368.0, 101325.0, {0.45, 0.45}, kFlashFeedNotNormalised, 1},
        {"feed_sums_to_0.9_trivial_k",
         8,
         kVleSrk,
         700.0,
         50.0e5,
         {0.8, 0.1},
         kKValuesTrivial + kFlashFeedNotNormalised,
         1},
        // Code -21 names no stream: K-value status 1, flash code 1 + 3.
        {"k_value_failure", 1, -21, 368.0, 101325.0, {0.5, 0.5}, kKValuesStreamOutOfRange + kFlashKValueFailure, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        const Outcome o = Flash(k.first, k.method, k.T_K, k.P_Pa, k.z, 0.5);
        EXPECT_EQ(o.code, k.code);
        EXPECT_EQ(o.calls, k.calls);
    }
}

}  // namespace
}  // namespace pf
