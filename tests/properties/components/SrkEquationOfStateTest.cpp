#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

#include "properties/components/SrkEquationOfState.hpp"
#include "tests/properties/PhaseEquilibriumFixtures.hpp"

namespace pf {
namespace {

constexpr Real R = 8314.3;  // the gas constant of the equation [J/(kmol K)]

// -- the cubic ----------------------------------------------------------------

//! |f(r)| against the size of the terms of f at r: 0 for an exact root (a
//! root 0 of an equation without constant has no terms and is exact).
template <typename T>
Real RelativeResidual(const RealArray1<4>& c, T r) {
    const T value = c(1) + c(2) * r + c(3) * r * r + c(4) * r * r * r;
    const Real scale = std::abs(c(1)) + std::abs(c(2) * r) + std::abs(c(3) * r * r) + std::abs(c(4) * r * r * r);
    return scale > 0.0 ? std::abs(value) / scale : std::abs(value);
}

TEST(SolveCubicRoots, RootsOfEveryKindSatisfyTheirEquation) {
    struct Case {
        const char* label;
        Real c0, c1, c2, c3;
        Int code;
        Real r1, r2, r3;  // ascending real roots, or the real root and the pair re +- i im
    };
    const Case cases[] = {
        {"three_roots_1_2_3", -6.0, 11.0, -6.0, 1.0, kCubicThreeRealRoots, 1.0, 2.0, 3.0},
        {"three_negative_roots", 6.0, 11.0, 6.0, 1.0, kCubicThreeRealRoots, -3.0, -2.0, -1.0},
        {"scaled_and_spread", -2.0 * 0.03 * 0.5 * 20.0, 2.0 * (0.03 * 0.5 + 0.03 * 20.0 + 0.5 * 20.0), -2.0 * 20.53,
         2.0, kCubicThreeRealRoots, 0.03, 0.5, 20.0},
        {"triple_root_2", -8.0, 12.0, -6.0, 1.0, kCubicThreeRealRoots, 2.0, 2.0, 2.0},
        {"complex_pair_(V-1)(V2+1)", -1.0, 1.0, -1.0, 1.0, kCubicOneRealRoot, 1.0, 0.0, 1.0},
        {"complex_pair_(V+2)(V2-2V+5)", 10.0, 1.0, 0.0, 1.0, kCubicOneRealRoot, -2.0, 1.0, 2.0},
        {"zero_constant", 0.0, 2.0, -3.0, 1.0, kCubicThreeRealRoots, 0.0, 1.0, 2.0},
        {"quadratic", 6.0, -5.0, 1.0, 0.0, kCubicThreeRealRoots, 2.0, 3.0, kAbsentRoot},
        {"linear", -4.0, 2.0, 0.0, 0.0, kCubicThreeRealRoots, 2.0, kAbsentRoot, kAbsentRoot},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        RealArray1<4> c;
        c(1) = k.c0;
        c(2) = k.c1;
        c(3) = k.c2;
        c(4) = k.c3;
        RealArray1<3> roots(FillWith, -99.0);
        Int code = 0;
        SolveCubicRoots(c, roots, code);
        ASSERT_EQ(code, k.code);
        const Real expected[] = {k.r1, k.r2, k.r3};
        for (Int i = 1; i <= 3; ++i) EXPECT_NEAR(roots(i), expected[i - 1], 1e-9 * std::abs(expected[i - 1]) + 1e-12);
        if (code == kCubicThreeRealRoots) {
            for (Int i = 1; i <= 3; ++i) {
                if (roots(i) != kAbsentRoot) {
                    EXPECT_LE(RelativeResidual(c, roots(i)), 1e-10) << "root " << i;
                }
            }
        } else {
            EXPECT_LE(RelativeResidual(c, roots(1)), 1e-10);
            EXPECT_LE(RelativeResidual(c, std::complex<Real>(roots(2), roots(3))), 1e-10);
        }
    }
}

// -- the equation of state ------------------------------------------------------

class SrkTest : public ::testing::Test {
protected:
    void SetUp() override { propertyWorkArrays() = PropertyWorkArrays{}; }
    void TearDown() override { propertyWorkArrays() = PropertyWorkArrays{}; }

    struct Phase {
        Real small = 0.0, large = 0.0, a = 0.0, b = 0.0;
        Int rootCode = 0;
        SrkPairMatrix A{}, B{};
    };
    static Phase Solve(Int first, Int last, Real T_K, Real P_Pa, const ComponentReals& z) {
        Phase p;
        SolveSrkCompressibility(first, last, T_K, P_Pa, z, p.small, p.large, p.a, p.b, p.A, p.B, p.rootCode);
        return p;
    }
    //! ln phi of component 1 of a pure fluid in slot 1 on the chosen root.
    static Real PureLnPhi(Real T_K, Real P_Pa, bool liquid) {
        const ComponentReals z = Pure();
        const Phase p = Solve(1, 1, T_K, P_Pa, z);
        ComponentReals lnPhi{};
        ComputeSrkFugacity(1, 1, T_K, P_Pa, liquid ? p.small : p.large, z, p.a, p.b, p.A, p.B, lnPhi);
        return lnPhi(1);
    }
    static ComponentReals Pure() {
        ComponentReals z{};
        z(1) = 1.0;
        return z;
    }
};

// The SRK critical compressibility is 1/3: at Tc and Pc the cubic has a
// (nearly) triple root at Z = 1/3 (Soave 1972; Omega_a and Omega_b are the
// values that make it so).
TEST_F(SrkTest, NitrogenAtItsCriticalPointHasZOneThird) {
    fixtures::GiveComponent(1, fixtures::kNitrogen);
    const Real T_K = fixtures::kNitrogen.Tc_K, P_Pa = fixtures::kNitrogen.Pc_Pa;
    const Phase p = Solve(1, 1, T_K, P_Pa, Pure());
    EXPECT_NEAR(P_Pa * p.small / (R * T_K), 1.0 / 3.0, 0.01);
    EXPECT_NEAR(P_Pa * p.large / (R * T_K), 1.0 / 3.0, 0.01);
}

TEST_F(SrkTest, RootCodesAndVolumesByRegion) {
    fixtures::GiveComponent(1, fixtures::kNitrogen);
    struct Case {
        const char* label;
        Real T_K, P_Pa;
        Int rootCode;
    };
    // Nitrogen boils at 0.778 MPa at 100 K (Span et al. 2000).
    const Case cases[] = {
        {"two_phase_region_three_roots", 100.0, 0.7e6, kSrkThreeRoots},
        {"gas_one_vapour_like_root", 300.0, 1.0e5, kSrkVapourLikeRoot},
        {"supercritical_dense_still_vapour_like", 300.0, 30.0e6, kSrkVapourLikeRoot},
        {"compressed_liquid_one_liquid_like_root", 100.0, 2.0e6, kSrkLiquidLikeRoot},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        const Phase p = Solve(1, 1, k.T_K, k.P_Pa, Pure());
        EXPECT_EQ(p.rootCode, k.rootCode);
        if (k.rootCode == kSrkThreeRoots) {
            EXPECT_LT(p.small, p.large);
        } else {
            EXPECT_EQ(p.small, p.large);
        }
        // Every volume returned satisfies P = RT/(V - b) - a/(V (V + b)).
        for (Real V : {p.small, p.large})
            EXPECT_NEAR(R * k.T_K / (V - p.b) - p.a / (V * (V + p.b)), k.P_Pa, 1e-6 * k.P_Pa);
    }
}

// At low pressure ln phi = B2 P/(R T) with the SRK second virial coefficient
// B2 = b - a/(R T) (the limit of the fugacity expression as P -> 0).
TEST_F(SrkTest, LowPressureFugacityFollowsTheSecondVirialCoefficient) {
    for (const auto& [label, constants, T_K] : {std::tuple{"nitrogen_300K", fixtures::kNitrogen, 300.0},
                                                std::tuple{"toluene_400K", fixtures::kToluene, 400.0}}) {
        SCOPED_TRACE(label);
        fixtures::GiveComponent(1, constants);
        const Real P_Pa = 100.0;
        const Phase p = Solve(1, 1, T_K, P_Pa, Pure());
        const Real expected = (p.b - p.a / (R * T_K)) * P_Pa / (R * T_K);
        EXPECT_NEAR(PureLnPhi(T_K, P_Pa, false), expected, 1e-4 * std::abs(expected));
    }
}

// For a pure fluid the molar enthalpy departure is -R T^2 (d ln phi/dT) at
// constant P: the departure against a central difference of the fugacity.
TEST_F(SrkTest, EnthalpyDepartureIsTheTemperatureDerivativeOfLnPhi) {
    fixtures::GiveComponent(1, fixtures::kNitrogen);
    struct Case {
        const char* label;
        Real T_K, P_Pa;
        bool liquid;
    };
    const Case cases[] = {{"vapour_100K_5bar", 100.0, 5.0e5, false}, {"liquid_100K_20bar", 100.0, 20.0e5, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        const Real step_K = 0.01;
        const Real derivative =
            (PureLnPhi(k.T_K + step_K, k.P_Pa, k.liquid) - PureLnPhi(k.T_K - step_K, k.P_Pa, k.liquid)) /
            (2.0 * step_K);
        const Real expected = -R * k.T_K * k.T_K * derivative;
        Real V = 0.0, H = 0.0, dH = 0.0;
        ComputeSrkDepartures(1, 1, k.liquid ? kSrkLiquidRoot : kSrkVapourRootOrIdealGas, 2, k.T_K, k.P_Pa, Pure(), V, H,
                             dH);
        EXPECT_NEAR(H, expected, 0.005 * std::abs(expected));
        // dH is the change over the last kelvin.
        Real V1 = 0.0, H1 = 0.0, dH1 = 0.0;
        ComputeSrkDepartures(1, 1, k.liquid ? kSrkLiquidRoot : kSrkVapourRootOrIdealGas, kSrkVolumeOnly, k.T_K - 1.0,
                             k.P_Pa, Pure(), V1, H1, dH1);
        Real colderH = 0.0;
        ComputeSrkEnthalpyDeparture(1, 1, k.T_K - 1.0, k.P_Pa, V1, Pure(), colderH);
        EXPECT_NEAR(dH, H - colderH, 1e-9 * std::abs(H));
        EXPECT_EQ(H1, 0.0);
        EXPECT_EQ(dH1, 0.0);
    }
}

// Gibbs-Duhem: sum z_i ln phi_i is ln phi of the mixture,
// Z - 1 - ln(P (V - b)/(R T)) - a/(b R T) ln(1 + b/V), on both roots of a
// five-component natural gas with one k_ij, components in slots 3 to 7.
TEST_F(SrkTest, MixtureFugacitiesSumToTheMixtureFugacity) {
    const fixtures::CriticalConstants gas[] = {fixtures::kNitrogen, fixtures::kMethane, fixtures::kEthane,
                                               fixtures::kPropane, fixtures::kButane};
    const Real fractions[] = {0.05, 0.80, 0.08, 0.05, 0.02};
    const Int first = 3, last = 7;
    ComponentReals z{};
    for (Int i = first; i <= last; ++i) {
        fixtures::GiveComponent(i, gas[i - first]);
        z(i) = fractions[i - first];
    }
    PropertyWorkArrays& w = propertyWorkArrays();
    w.InteractionParameters(3, 4) = w.InteractionParameters(4, 3) = 0.03;
    for (const auto& [T_K, P_Pa] : {std::pair{200.0, 40.0e5}, std::pair{150.0, 20.0e5}}) {
        const Phase p = Solve(first, last, T_K, P_Pa, z);
        for (Real V : {p.small, p.large}) {
            SCOPED_TRACE(std::to_string(T_K) + " K, V " + std::to_string(V));
            ComponentReals lnPhi{};
            ComputeSrkFugacity(first, last, T_K, P_Pa, V, z, p.a, p.b, p.A, p.B, lnPhi);
            Real sum = 0.0;
            for (Int i = first; i <= last; ++i) sum += z(i) * lnPhi(i);
            const Real RT = R * T_K;
            const Real Z = P_Pa * V / RT;
            const Real mixture = Z - 1.0 - std::log(P_Pa * (V - p.b) / RT) - p.a / (p.b * RT) * std::log(1.0 + p.b / V);
            EXPECT_NEAR(sum, mixture, 1e-9);
        }
    }
}

//! The natural gas N2/CH4/C2H6/C3H8/n-C4H10 0.05/0.80/0.08/0.05/0.02 in slots
//! 3 to 7 with the fixtures' critical constants, k_ij (N2, CH4) as given.
class SrkNaturalGasTest : public SrkTest {
protected:
    static constexpr Int kFirst = 3, kLast = 7;
    static ComponentReals Gas(Real kNitrogenMethane) {
        const fixtures::CriticalConstants gas[] = {fixtures::kNitrogen, fixtures::kMethane, fixtures::kEthane,
                                                   fixtures::kPropane, fixtures::kButane};
        const Real fractions[] = {0.05, 0.80, 0.08, 0.05, 0.02};
        ComponentReals z{};
        for (Int i = kFirst; i <= kLast; ++i) {
            fixtures::GiveComponent(i, gas[i - kFirst]);
            z(i) = fractions[i - kFirst];
        }
        PropertyWorkArrays& w = propertyWorkArrays();
        w.InteractionParameters(3, 4) = w.InteractionParameters(4, 3) = kNitrogenMethane;
        return z;
    }
    //! ln phi of every component on the root the phase takes (liquid: the
    //! smallest volume).
    static ComponentReals LnPhi(Real T_K, Real P_Pa, const ComponentReals& z, bool liquid, Real* Z = nullptr) {
        const Phase p = Solve(kFirst, kLast, T_K, P_Pa, z);
        const Real V = liquid ? p.small : p.large;
        ComponentReals lnPhi{};
        ComputeSrkFugacity(kFirst, kLast, T_K, P_Pa, V, z, p.a, p.b, p.A, p.B, lnPhi);
        if (Z != nullptr) *Z = P_Pa * V / (R * T_K);
        return lnPhi;
    }
    //! n g_res/(R T) of the mole numbers n [kmol]: n (Z - 1 - ln(P (V - b)/(R T))
    //! - a/(b R T) ln(1 + b/V)).
    static Real ResidualGibbs(Real T_K, Real P_Pa, const ComponentReals& n, bool liquid) {
        Real total = 0.0;
        for (Int i = kFirst; i <= kLast; ++i) total += n(i);
        ComponentReals z{};
        for (Int i = kFirst; i <= kLast; ++i) z(i) = n(i) / total;
        const Phase p = Solve(kFirst, kLast, T_K, P_Pa, z);
        const Real V = liquid ? p.small : p.large;
        const Real RT = R * T_K;
        return total *
               (P_Pa * V / RT - 1.0 - std::log(P_Pa * (V - p.b) / RT) - p.a / (p.b * RT) * std::log(1.0 + p.b / V));
    }
};

// Z, ln phi and the enthalpy departure of the natural gas against an SRK
// written apart from Soave's paper (Z form, Z^3 - Z^2 + (A - B - B^2) Z - A B
// = 0, R = 8314.3, Omega_a = 0.42748, Omega_b = 0.08664; evaluated once with
// python3). Each ln phi is the derivative of n g_res/(R T) by n_i, and the
// departure is -R T^2 sum z_i d(ln phi_i)/dT, so that a wrong mixing rule, a
// wrong sign on k_ij or a wrong temperature function fails here.
TEST_F(SrkNaturalGasTest, MatchesAnIndependentSrkAndItsOwnDerivatives) {
    struct Case {
        const char* label;
        Real T_K, P_Pa, kNitrogenMethane;
        bool liquid;
        Real Z;
        Real lnPhi[5];
        Real H;  //!< [J/kmol]
    };
    // The departure's b takes Omega_b = 0.0866404 and its volume 0.08664:
    // the independent values with that b, -6870810.6 and -2353879.6 J/kmol
    // (with 0.08664 throughout -6870815.0 and -2353880.1).
    const Case cases[] = {
        {"200K_40bar_liquid_like_root",
         200.0,
         40.0e5,
         0.0,
         true,
         0.164112376545,
         {1.025703238272, -0.092594478948, -2.373557104488, -4.178334874829, -5.986624765646},
         -6870810.575},
        {"250K_60bar_kij_0.03_vapour_like_root",
         250.0,
         60.0e5,
         0.03,
         false,
         0.685670557975,
         {0.126304436140, -0.176893017317, -0.775705795062, -1.267767237476, -1.762137890228},
         -2353879.578},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        const ComponentReals z = Gas(k.kNitrogenMethane);
        Real Z = 0.0;
        const ComponentReals lnPhi = LnPhi(k.T_K, k.P_Pa, z, k.liquid, &Z);
        EXPECT_NEAR(Z, k.Z, 1e-10);
        Real V = 0.0, H = 0.0, dH = 0.0;
        ComputeSrkDepartures(kFirst, kLast, k.liquid ? kSrkLiquidRoot : kSrkVapourRootOrIdealGas, 2, k.T_K, k.P_Pa, z,
                             V, H, dH);
        EXPECT_NEAR(H, k.H, 1e-7 * std::abs(k.H));

        const Real dn = 1.0e-6, dT = 1.0e-3;
        const ComponentReals warmer = LnPhi(k.T_K + dT, k.P_Pa, z, k.liquid);
        const ComponentReals colder = LnPhi(k.T_K - dT, k.P_Pa, z, k.liquid);
        Real fromDerivatives = 0.0;
        for (Int i = kFirst; i <= kLast; ++i) {
            SCOPED_TRACE("component " + std::to_string(i));
            EXPECT_NEAR(lnPhi(i), k.lnPhi[i - kFirst], 1e-9);
            ComponentReals more = z, less = z;
            more(i) += dn;
            less(i) -= dn;
            const Real derivative =
                (ResidualGibbs(k.T_K, k.P_Pa, more, k.liquid) - ResidualGibbs(k.T_K, k.P_Pa, less, k.liquid)) /
                (2.0 * dn);
            EXPECT_NEAR(lnPhi(i), derivative, 1e-7);
            fromDerivatives -= R * k.T_K * k.T_K * z(i) * (warmer(i) - colder(i)) / (2.0 * dT);
        }
        // Within the 6.5e-7 that the departure's own Omega_b makes.
        EXPECT_NEAR(H, fromDerivatives, 1e-6 * std::abs(fromDerivatives));
    }
}

TEST_F(SrkTest, VapourBelow100PaIsTheIdealGasTheLiquidNever) {
    fixtures::GiveComponent(1, fixtures::kToluene);
    const Real T_K = 300.0;
    Real V = 0.0, H = -1.0, dH = -1.0;
    ComputeSrkDepartures(1, 1, kSrkVapourRootOrIdealGas, 2, T_K, 99.0, Pure(), V, H, dH);
    EXPECT_EQ(V, R * T_K / 99.0);
    EXPECT_EQ(H, 0.0);
    EXPECT_EQ(dH, 0.0);

    ComputeSrkDepartures(1, 1, kSrkVapourRootOrIdealGas, 2, T_K, 100.0, Pure(), V, H, dH);
    EXPECT_LT(V, R * T_K / 100.0 * (1.0 - 1e-5));  // attraction shrinks the gas
    EXPECT_LT(H, 0.0);
    EXPECT_GT(dH, 0.0);

    // The liquid root is solved at 99 Pa too: a liquid volume, about 0.1 m3/kmol.
    ComputeSrkDepartures(1, 1, kSrkLiquidRoot, kSrkVolumeOnly, T_K, 99.0, Pure(), V, H, dH);
    EXPECT_GT(V, 0.05);
    EXPECT_LT(V, 0.2);
}

// A phase holding nothing at or above 1e-10 has a = b = 0: the ideal gas,
// never 0/0. Before, its small root was V = 0 and ln(P (V - b)/RT) infinite.
TEST_F(SrkTest, EmptyPhaseIsTheIdealGas) {
    fixtures::GiveComponent(1, fixtures::kNitrogen);
    fixtures::GiveComponent(2, fixtures::kMethane);
    ComponentReals z{};
    z(2) = 0.9e-10;
    const Real T_K = 150.0, P_Pa = 1.0e5;
    const Phase p = Solve(1, 2, T_K, P_Pa, z);
    EXPECT_EQ(p.a, 0.0);
    EXPECT_EQ(p.b, 0.0);
    EXPECT_EQ(p.small, R * T_K / P_Pa);
    EXPECT_EQ(p.large, R * T_K / P_Pa);
    EXPECT_EQ(p.rootCode, kSrkVapourLikeRoot);

    ComponentReals lnPhi(FillWith, -99.0);
    ComputeSrkFugacity(1, 2, T_K, P_Pa, p.small, z, p.a, p.b, p.A, p.B, lnPhi);
    EXPECT_EQ(lnPhi(1), 0.0);
    EXPECT_EQ(lnPhi(2), 0.0);

    for (Int root : {kSrkLiquidRoot, kSrkVapourRootOrIdealGas}) {
        Real V = 0.0, H = -1.0, dH = -1.0;
        ComputeSrkDepartures(1, 2, root, 2, T_K, P_Pa, z, V, H, dH);
        EXPECT_EQ(V, R * T_K / P_Pa);
        EXPECT_EQ(H, 0.0);
        EXPECT_EQ(dH, 0.0);
    }
}

}  // namespace
}  // namespace pf
