#include <gtest/gtest.h>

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
        FlashAtTemperatureAndPressure(first, last, method, T_K, P_Pa, feed, o.x, o.y, o.V, o.K, o.code,
                                      CountedKValues);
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
        {"benzene_toluene_raoult", 1, kVleRaoult, 368.0, 101325.0, {0.5, 0.5}, 0.5, {}, {}, {}, kFlashConverged, 0.4086,
         0.4094, 0.6311, 2e-3, 1},
        {"benzene_toluene_composition_dependent_code", 1, 3, 368.0, 101325.0, {0.5, 0.5}, 0.5, {}, {}, {},
         kFlashConverged,
         0.4086, 0.4094, 0.6311, 2e-3, kEveryStep},
        {"benzene_toluene_srk", 1, kVleSrk, 368.0, 101325.0, {0.5, 0.5}, 0.5, {}, {0.6, 0.4}, {0.8, 0.2},
         kFlashConverged, kNone, kNone, kNone, 0.0, 1},
        // K = (2, 0.5), z = (0.5, 0.5): g(V) = 0 at V = 1/2, x = z/(1 + V (K - 1)).
        {"kept_k_analytic", 1, kVleKeepKValues, 300.0, 1.0e5, {0.5, 0.5}, 0.2, {2.0, 0.5}, {}, {}, kFlashConverged,
         0.5, 1.0 / 3.0, 2.0 / 3.0, 1e-3, kEveryStep},
        {"natural_gas_srk", 3, kVleSrk, 200.0, 40.0e5, {0.05, 0.80, 0.08, 0.05, 0.02}, 0.5, {},
         {0.005, 0.295, 0.25, 0.25, 0.2}, {0.07, 0.90, 0.03, 0.0, 0.0}, kFlashConverged, kNone, kNone, kNone, 0.0, 1},
        // The estimates alike: both phases on the one (liquid-like) root, K = 1.
        {"natural_gas_srk_estimates_alike", 3, kVleSrk, 200.0, 40.0e5, {0.05, 0.80, 0.08, 0.05, 0.02}, 0.5, {}, {},
         {}, kKValuesTrivial, 0.5, 0.05, 0.05, 1e-12, 1},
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
        {"feed_sums_to_0.9_trivial_k", 8, kVleSrk, 700.0, 50.0e5, {0.8, 0.1}, kKValuesTrivial + kFlashFeedNotNormalised,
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
