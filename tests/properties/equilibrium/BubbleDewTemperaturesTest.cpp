#include "properties/equilibrium/BubbleDewTemperatures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "tests/properties/PhaseEquilibriumFixtures.hpp"

namespace pf {
namespace {

namespace fx = fixtures;

//! What the K-value double saw, and how it answers: the real K-values, or
//! for the dew search (the one whose vapour is `dewFeed`) and the bubble
//! search (the one whose liquid is `bubbleFeed`) a constant K that never gives
//! a sum of 1; and the root indicators given in a range of temperature.
struct KValueLog {
    std::vector<Real> pressures, temperatures;
    const ComponentReals* dewFeed = nullptr;
    Real dewK = 0.0;
    const ComponentReals* bubbleFeed = nullptr;  //!< the bubble search's liquid
    Real bubbleK = 0.0;
    //! Root indicators (liquid, vapour) reported between these temperatures.
    Int liquidRoot = kSrkLiquidLikeRoot, vapourRoot = kSrkVapourLikeRoot;
    Real wrongRootFrom_K = 0.0, wrongRootTo_K = 0.0;
};
KValueLog kLog;

void LoggedKValues(Int first, Int last, Int method, Real T_K, Real P_Pa, const ComponentReals& x,
                   const ComponentReals& y, ComponentReals& K, RootIndicators& roots, Int& status) {
    if (kLog.pressures.empty() || kLog.pressures.back() != P_Pa) kLog.pressures.push_back(P_Pa);
    kLog.temperatures.push_back(T_K);
    ComputeKValues(first, last, method, T_K, P_Pa, x, y, K, roots, status);
    if (&y == kLog.dewFeed)
        for (Int i = first; i <= last; ++i) K(i) = kLog.dewK;
    if (&x == kLog.bubbleFeed)
        for (Int i = first; i <= last; ++i) K(i) = kLog.bubbleK;
    if (T_K > kLog.wrongRootFrom_K && T_K < kLog.wrongRootTo_K) {
        roots(1) = kLog.liquidRoot;
        roots(2) = kLog.vapourRoot;
    }
}

//! ln p [Pa] of an Antoine equation, as published (no range handling).
Real AntoineLog(const fx::AntoineEquation& e, Real T_K) { return e.A - e.B / (T_K + e.C); }

//! The root of g in [lo, hi] by bisection, g(lo) and g(hi) of opposite signs.
Real Bisect(const std::function<Real(Real)>& g, Real lo, Real hi) {
    const bool rising = g(hi) > g(lo);
    for (int i = 0; i < 200; ++i) {
        const Real mid = 0.5 * (lo + hi);
        ((g(mid) > 0.0) == rising ? hi : lo) = mid;
    }
    return 0.5 * (lo + hi);
}

class BubbleDewTest : public ::testing::Test {
protected:
    void SetUp() override {
        propertyWorkArrays() = PropertyWorkArrays{};
        fx::GiveSaturationTestComponents();
        kLog = KValueLog{};
        z_(1) = z_(2) = 0.5;
        // The first level of its stream: no previous pressure.
        flash().WorkingPressure = 0.0;
    }
    void TearDown() override {
        propertyWorkArrays() = PropertyWorkArrays{};
        kLog = KValueLog{};
    }
    static PropertyWorkArrays::FlashWorkspace& flash() { return propertyWorkArrays().Flash; }
    SaturationCodes Points(Int first, Int last, Int method, Real P_Pa) {
        SaturationCodes codes{FillWith, -99};
        ComputeDewBubblePointsAtPressure(first, last, kBubbleAndDewPoints, method, P_Pa, z_, codes, LoggedKValues);
        return codes;
    }
    ComponentReals z_{};
};

TEST_F(BubbleDewTest, RaoultBenzeneTolueneMatchesAnIndependentBisection) {
    constexpr Real P = 101325.0;
    // Independent: sum z Psat = P (bubble), sum z/Psat = 1/P (dew), NIST
    // Antoine constants for benzene and toluene.
    auto psat = [](const fx::AntoineEquation& e, Real T) { return std::exp(AntoineLog(e, T)); };
    const Real Tb =
        Bisect([&](Real T) { return 0.5 * psat(fx::kBenzeneAntoine, T) + 0.5 * psat(fx::kTolueneAntoine, T) - P; },
               330.0, 400.0);
    const Real Td = Bisect(
        [&](Real T) { return 0.5 / psat(fx::kBenzeneAntoine, T) + 0.5 / psat(fx::kTolueneAntoine, T) - 1.0 / P; },
        330.0, 400.0);
    EXPECT_NEAR(Tb, 365.27, 0.01);
    EXPECT_NEAR(Td, 371.92, 0.01);

    const SaturationCodes codes = Points(1, 2, kVleRaoult, P);
    EXPECT_EQ(codes(kBubbleCode), 0);
    EXPECT_EQ(codes(kDewCode), 0);
    EXPECT_NEAR(flash().BubbleTemperature, Tb, 0.05);
    EXPECT_NEAR(flash().DewTemperature, Td, 0.05);
    EXPECT_EQ(flash().BubbleTemperatureFound, flash().BubbleTemperature);
    // The incipient phases: y = z Psat/P at Tb, x = z P/Psat at Td.
    EXPECT_NEAR(flash().BubbleVapourComposition(1), 0.5 * psat(fx::kBenzeneAntoine, Tb) / P, 0.002);
    EXPECT_NEAR(flash().BubbleVapourComposition(1), 0.714, 0.002);
    EXPECT_NEAR(flash().DewLiquidComposition(1), 0.5 * P / psat(fx::kBenzeneAntoine, Td), 0.002);
    EXPECT_NEAR(flash().DewLiquidComposition(1), 0.291, 0.002);
    // A fresh walk starts at 0.9 P and ends at P.
    EXPECT_EQ(kLog.pressures, (std::vector<Real>{91192.5, 101325.0}));
    EXPECT_EQ(flash().WorkingPressure, P);
    EXPECT_EQ(flash().NoSaturationCount, 0);
    EXPECT_GT(flash().BubbleSlope, 0.0);
    EXPECT_GT(flash().DewSlope, 0.0);
}

TEST_F(BubbleDewTest, SrkBubblePointHasEqualFugacitiesInBothPhases) {
    constexpr Real P = 101325.0;
    const SaturationCodes codes = Points(1, 2, kVleSrk, P);
    ASSERT_EQ(codes(kBubbleCode), 0);
    const Real T = flash().BubbleTemperature;
    // An independent SRK calculation of the pair gives 365.56 K.
    EXPECT_NEAR(T, 365.56, 0.1);
    const ComponentReals& y = flash().BubbleVapourComposition;
    SrkPairMatrix A{}, B{};
    Real small = 0.0, large = 0.0, a = 0.0, b = 0.0;
    Int code = 0;
    ComponentReals lnPhiL{}, lnPhiV{};
    SolveSrkCompressibility(1, 2, T, P, z_, small, large, a, b, A, B, code);
    ComputeSrkFugacity(1, 2, T, P, small, z_, a, b, A, B, lnPhiL);
    SolveSrkCompressibility(1, 2, T, P, y, small, large, a, b, A, B, code);
    ComputeSrkFugacity(1, 2, T, P, large, y, a, b, A, B, lnPhiV);
    Real sumKx = 0.0;
    for (Int i = 1; i <= 2; ++i) {
        sumKx += std::exp(lnPhiL(i) - lnPhiV(i)) * z_(i);
        EXPECT_LE(std::abs(std::log(z_(i)) + lnPhiL(i) - std::log(y(i)) - lnPhiV(i)), 0.01) << i;
    }
    EXPECT_LE(std::abs(std::log(sumKx)), 0.001);
    EXPECT_EQ(codes(kDewCode), 0);
    EXPECT_GT(flash().DewTemperature, T);
}

// Methane/n-butane 50/50 at 40 bar by SRK: an SRK written apart from Soave's
// paper (successive substitution of the incipient phase inside a bisection
// in T; evaluated once with python3) gives the bubble point 211.888 K, the
// dew point 370.829 K and the K-values at the bubble point. The searches stop
// at |ln S| <= 0.001, within 0.02 K.
TEST_F(BubbleDewTest, SrkMethaneButaneMatchesAnIndependentSrk) {
    propertyWorkArrays() = PropertyWorkArrays{};
    fx::GiveComponent(1, fx::kMethane);
    fx::GiveComponent(2, fx::kButane);
    fx::GiveAcentricLine(1, fx::kMethane);
    fx::GiveAcentricLine(2, fx::kButane);
    const SaturationCodes codes = Points(1, 2, kVleSrk, 40.0e5);
    EXPECT_EQ(codes(kBubbleCode), 0);
    EXPECT_EQ(codes(kDewCode), 0);
    EXPECT_NEAR(flash().BubbleTemperature, 211.888, 0.02);
    EXPECT_NEAR(flash().DewTemperature, 370.829, 0.02);
    // The incipient phases: the independent 0.9963154 and 0.1249828 at the
    // exact points; the dew search's liquid lags its last K-values by one
    // step (1.2e-4 here).
    EXPECT_NEAR(flash().BubbleVapourComposition(1), 0.9963154, 1e-5);
    EXPECT_NEAR(flash().DewLiquidComposition(1), 0.1249828, 3e-4);

    // The K-values at the independent bubble point, 211.88843182 K, of the
    // liquid 50/50 and its incipient vapour: 1.992630824 and 0.007369176169.
    ComponentReals y{}, K{};
    y(1) = 0.996315411915;
    y(2) = 0.003684588085;
    RootIndicators roots{};
    Int status = -99;
    ComputeKValues(1, 2, kVleSrk, 211.88843182, 40.0e5, z_, y, K, roots, status);
    EXPECT_NEAR(K(1), 1.992630824, 1e-8);
    EXPECT_NEAR(K(2), 0.007369176169, 1e-11);
    EXPECT_EQ(status, kKValuesNormal);
    EXPECT_EQ(roots(1), kSrkLiquidLikeRoot);
    EXPECT_EQ(roots(2), kSrkVapourLikeRoot);
}

TEST_F(BubbleDewTest, EstimateIsExactForStraightVapourPressureLinesOfOneSlope) {
    // ln p = A_i - B/T with B = 3000 K, saturated at 350 K and 380 K at
    // 101325 Pa; the range and the critical point lie on the same lines.
    constexpr Real B = 3000.0, P = 101325.0;
    const Real Tsat[] = {350.0, 380.0};
    propertyWorkArrays() = PropertyWorkArrays{};
    for (Int i = 1; i <= 2; ++i) {
        const Real A = std::log(P) + B / Tsat[i - 1];
        const Real Tc = 600.0;
        fx::GiveComponent(i, fx::CriticalConstants{Tc, std::exp(A - B / Tc), 0.2});
        fx::GiveAntoine(i, fx::AntoineEquation{A, B, 0.0, 250.0});
    }
    struct Case {
        const char* label;
        Real z1;
    };
    for (const Case& c : {Case{"30/70", 0.3}, Case{"50/50", 0.5}, Case{"90/10", 0.9}}) {
        SCOPED_TRACE(c.label);
        ComponentReals z{}, xD{}, xB{}, yB{};
        z(1) = c.z1;
        z(2) = 1.0 - c.z1;
        Real Td = 0.0, Tb = 0.0, v = -1.0;
        Int count = -1;
        EstimateSaturationStart(1, 2, P, z, xD, xB, yB, Td, Tb, v, count);
        const Real bubble = B / std::log(z(1) * std::exp(B / Tsat[0]) + z(2) * std::exp(B / Tsat[1]));
        const Real dew = -B / std::log(z(1) * std::exp(-B / Tsat[0]) + z(2) * std::exp(-B / Tsat[1]));
        EXPECT_NEAR(Tb / bubble - 1.0, 0.0, 1e-9);
        EXPECT_NEAR(Td / dew - 1.0, 0.0, 1e-9);
        EXPECT_EQ(v, 0.0);
        EXPECT_EQ(count, 0);
        EXPECT_NEAR(yB(1) + yB(2), 1.0, 1e-12);
        EXPECT_NEAR(xD(1) + xD(2), 1.0, 1e-12);
        EXPECT_EQ(xB(1), z(1));
    }
}

TEST_F(BubbleDewTest, EstimateWhoseLogarithmIsZeroIsZeroAndTheSearchStartsAt400K) {
    // Two components whose saturation tables are flat at one pressure: at that
    // pressure the common slope B is 0, every K' is 1 and both sums are 1, so
    // neither line gives a temperature.
    constexpr Real kFlat_Pa = 91192.5;  // the first pressure of a fresh walk to 101325 Pa
    propertyWorkArrays() = PropertyWorkArrays{};
    PropertyWorkArrays& w = propertyWorkArrays();
    const Real rows[2][2] = {{300.0, 400.0}, {330.0, 400.0}};
    for (Int c = 1; c <= 2; ++c) {
        fx::GiveComponent(c, fx::kBenzene);
        for (Int k = 1; k <= 2; ++k) {
            w.SaturationTable(k, 1, c) = rows[c - 1][k - 1];
            w.SaturationTable(k, 7, c) = kFlat_Pa;
        }
        w.SaturationPointCount(c) = 2;
    }
    ComponentReals xD{}, xB{}, yB{};
    Real Td = -1.0, Tb = -1.0, v = -1.0;
    Int count = -1;
    EstimateSaturationStart(1, 2, kFlat_Pa, z_, xD, xB, yB, Td, Tb, v, count);
    EXPECT_EQ(Td, 0.0);
    EXPECT_EQ(Tb, 0.0);
    for (Int i = 1; i <= 2; ++i) {
        EXPECT_TRUE(std::isfinite(xD(i)) && std::isfinite(yB(i))) << i;
        EXPECT_DOUBLE_EQ(xD(i), 0.5);
    }
    Points(1, 2, kVleRaoult, 101325.0);
    ASSERT_FALSE(kLog.temperatures.empty());
    EXPECT_EQ(kLog.temperatures.front(), 400.0);
}

TEST_F(BubbleDewTest, FreshWalkStepsAtMostFiveBarAndASecondLevelAtTheSamePressureReturnsAtOnce) {
    const SaturationCodes first = Points(1, 2, kVleRaoult, 30.0e5);
    EXPECT_EQ(first(kBubbleCode), 0);
    EXPECT_EQ(first(kDewCode), 0);
    const std::vector<Real> bar = {1.0, 5.8333, 10.6667, 15.5, 20.3333, 25.1667, 30.0};
    ASSERT_EQ(kLog.pressures.size(), bar.size());
    for (std::size_t k = 0; k < bar.size(); ++k) EXPECT_NEAR(kLog.pressures[k] / 1.0e5, bar[k], 1e-4) << k;

    const PropertyWorkArrays::FlashWorkspace before = flash();
    kLog = KValueLog{};
    const SaturationCodes second = Points(1, 2, kVleRaoult, 30.0e5 * (1.0 + 0.5e-4));
    EXPECT_EQ(second(kBubbleCode), 0);
    EXPECT_EQ(second(kDewCode), 0);
    EXPECT_TRUE(kLog.pressures.empty());
    EXPECT_EQ(flash(), before);
}

TEST_F(BubbleDewTest, StartOutsideFiveTo1000KAndPressureOutsideRangeAreHandledFirst) {
    ComponentReals y = z_, K{};
    Real T = 1200.0;
    Int code = -99;
    ComputeBubbleTemperature(1, 2, kVleRaoult, T, 101325.0, z_, y, K, code, LoggedKValues);
    ASSERT_FALSE(kLog.temperatures.empty());
    EXPECT_EQ(kLog.temperatures.front(), 400.0);
    EXPECT_EQ(code, 0);

    struct Case {
        const char* label;
        Real P_Pa;
    };
    for (const Case& c : {Case{"50 Pa", 50.0}, Case{"above 1e8 Pa", 2.0e8}}) {
        SCOPED_TRACE(c.label);
        flash().WorkingPressure = 0.0;
        const SaturationCodes codes = Points(1, 2, kVleRaoult, c.P_Pa);
        EXPECT_EQ(codes(kBubbleCode), kSaturationOutOfRange);
        EXPECT_EQ(codes(kDewCode), kSaturationOutOfRange);
    }
    Real Td = 350.0;
    ComponentReals x = z_;
    ComputeDewTemperature(1, 2, kVleRaoult, Td, 50.0, x, z_, K, code, LoggedKValues);
    EXPECT_EQ(code, kSaturationOutOfRange);
    EXPECT_EQ(Td, 350.0);
}

TEST_F(BubbleDewTest, NonCondensingComponentSkipsTheBubbleSearch) {
    // Nitrogen (slot 3) 20 % in benzene (slot 4) at 1 atm.
    z_ = ComponentReals{};
    z_(3) = 0.2;
    z_(4) = 0.8;
    ComponentReals xD{}, xB{}, yB{};
    Real Td = 0.0, Tb = 0.0, v = 0.0;
    Int count = 0;
    EstimateSaturationStart(3, 4, 91192.5, z_, xD, xB, yB, Td, Tb, v, count);

    const SaturationCodes codes = Points(3, 4, kVleRaoult, 101325.0);
    EXPECT_EQ(flash().NoSaturationCount, 1);
    EXPECT_NEAR(flash().FirstPointVapourFraction, 1.0 - 0.99 * 0.8, 1e-12);
    // The bubble temperature is the estimate at the walk's first pressure, unsearched.
    EXPECT_EQ(flash().BubbleTemperature, Tb);
    EXPECT_EQ(codes(kBubbleCode), 0);
    // The dew point of benzene at 80 % of 1 atm.
    EXPECT_EQ(codes(kDewCode), 0);
    const Real dew = fx::kBenzeneAntoine.B / (fx::kBenzeneAntoine.A - std::log(0.8 * 101325.0)) - fx::kBenzeneAntoine.C;
    EXPECT_NEAR(flash().DewTemperature, dew, 0.05);
    EXPECT_LT(flash().BubbleTemperature, flash().DewTemperature);
}

// A phase on the wrong kind of volume root in the first iterations moves the
// bubble search's temperature before its K-values are used: 10 % down when
// the liquid found a vapour-like root, 10 % up when the vapour found a
// liquid-like one. Benzene/toluene by Raoult's law at 1 atm (365.27 K), the
// wrong roots reported on one side of it.
TEST_F(BubbleDewTest, BubbleSearchMovesAwayFromAWrongVolumeRoot) {
    struct Case {
        const char* label;
        Int liquidRoot, vapourRoot;
        Real from_K, to_K;  //!< where the wrong root is reported
        Real start_K, next_K;
    };
    const Case cases[] = {
        {"liquid on a vapour-like root", kSrkVapourLikeRoot, kSrkVapourLikeRoot, 380.0, 1000.0, 420.0, 378.0},
        {"vapour on a liquid-like root", kSrkLiquidLikeRoot, kSrkLiquidLikeRoot, 0.0, 350.0, 340.0, 374.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        kLog = KValueLog{};
        kLog.liquidRoot = c.liquidRoot;
        kLog.vapourRoot = c.vapourRoot;
        kLog.wrongRootFrom_K = c.from_K;
        kLog.wrongRootTo_K = c.to_K;
        ComponentReals y = z_, K{};
        Real T = c.start_K;
        Int code = -99;
        ComputeBubbleTemperature(1, 2, kVleRaoult, T, 101325.0, z_, y, K, code, LoggedKValues);
        ASSERT_GE(kLog.temperatures.size(), 2u);
        EXPECT_EQ(kLog.temperatures[0], c.start_K);
        EXPECT_NEAR(kLog.temperatures[1], c.next_K, 1e-9);
        EXPECT_EQ(code, 0);
        EXPECT_NEAR(T, 365.27, 0.05);
    }
}

// Lines that cross after a step: a failed search is moved to the previous
// gap (10 K) beyond the other point, its code raised by 10; two failed ones
// are exchanged. A previous level at 1 bar (bubble 360 K, dew 370 K) walks to
// 1.2 bar with one line extrapolated steeply across the other.
TEST_F(BubbleDewTest, CrossedLinesAreRepairedByTheSearchThatFailed) {
    struct Case {
        const char* label;
        Real bubbleSlope, dewSlope;  //!< [K] per unit of ln p
        bool bubbleFails, dewFails;
        Int bubbleCode, dewCode;
    };
    const Real step = std::log(1.2);
    const Case cases[] = {
        {"dew failed", 30.0, -200.0, false, true, 0, kSaturationNotConverged + kSaturationLineMoved},
        {"bubble failed", 200.0, 30.0, true, false, kSaturationNotConverged + kSaturationLineMoved, 0},
        {"both failed", 200.0, -200.0, true, true, kSaturationNotConverged, kSaturationNotConverged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        PropertyWorkArrays::FlashWorkspace& f = flash();
        f.WorkingPressure = 1.0e5;
        f.BubbleTemperature = f.BubbleTemperatureFound = 360.0;
        f.DewTemperature = 370.0;
        f.BubbleSlope = c.bubbleSlope;
        f.DewSlope = c.dewSlope;
        f.BubbleVapourComposition = z_;
        f.DewLiquidComposition = z_;
        f.NoSaturationCount = 0;
        if (c.dewFails) {
            kLog.dewFeed = &z_;
            kLog.dewK = 0.5;
        }
        if (c.bubbleFails) {
            kLog.bubbleFeed = &z_;
            kLog.bubbleK = 0.5;
        }
        const SaturationCodes codes = Points(1, 2, kVleRaoult, 1.2e5);
        EXPECT_EQ(codes(kBubbleCode), c.bubbleCode);
        EXPECT_EQ(codes(kDewCode), c.dewCode);
        if (c.bubbleFails && c.dewFails) {
            // The extrapolated temperatures, exchanged.
            EXPECT_NEAR(f.BubbleTemperature, 370.0 + c.dewSlope * step, 1e-9);
            EXPECT_NEAR(f.DewTemperature, 360.0 + c.bubbleSlope * step, 1e-9);
        } else {
            EXPECT_NEAR(f.DewTemperature - f.BubbleTemperature, 10.0, 1e-9);
        }
        EXPECT_EQ(f.BubbleTemperatureFound, f.BubbleTemperature);
        EXPECT_EQ(kLog.pressures, (std::vector<Real>{1.2e5}));
        EXPECT_EQ(f.WorkingPressure, 1.2e5);
    }
}

// A level after the first starts each search from the previous level's point
// carried along its slope by ln(p/p_previous), up or down in pressure, and
// leaves the secant slope of the step. Raoult's law with the NIST Antoine
// equations, against an independent bisection of sum z Psat = P.
TEST_F(BubbleDewTest, ContinuedLevelStartsOnTheExtrapolatedLine) {
    auto bubbleAt = [](Real P) {
        return Bisect(
            [P](Real T) {
                return 0.5 * std::exp(AntoineLog(fx::kBenzeneAntoine, T)) +
                       0.5 * std::exp(AntoineLog(fx::kTolueneAntoine, T)) - P;
            },
            300.0, 420.0);
    };
    struct Case {
        const char* label;
        Real from_Pa, to_Pa;
    };
    for (const Case& c : {Case{"up", 101325.0, 151987.5}, Case{"down", 101325.0, 70000.0}}) {
        SCOPED_TRACE(c.label);
        SetUp();
        Points(1, 2, kVleRaoult, c.from_Pa);
        const Real before_K = flash().BubbleTemperature;
        const Real slope = flash().BubbleSlope;
        EXPECT_NEAR(before_K, bubbleAt(c.from_Pa), 0.05);
        kLog = KValueLog{};
        const SaturationCodes codes = Points(1, 2, kVleRaoult, c.to_Pa);
        EXPECT_EQ(codes(kBubbleCode), 0);
        const Real lnRatio = std::log(c.to_Pa / c.from_Pa);
        ASSERT_FALSE(kLog.temperatures.empty());
        EXPECT_NEAR(kLog.temperatures.front(), before_K + slope * lnRatio, 1e-9);
        const Real after_K = flash().BubbleTemperature;
        EXPECT_NEAR(after_K, bubbleAt(c.to_Pa), 0.05);
        // Benzene/toluene: d Tb/d ln p about 33 K near 1 atm.
        const Real secant = (bubbleAt(c.to_Pa) - bubbleAt(c.from_Pa)) / lnRatio;
        EXPECT_NEAR(flash().BubbleSlope, secant, 0.5);
        EXPECT_GT(flash().DewSlope, 0.0);
    }
}

TEST_F(BubbleDewTest, WaterAloneTakesItsSaturationTemperatureWithoutAWalk) {
    propertyWorkArrays() = PropertyWorkArrays{};
    fx::GiveWagner(1, fx::kWaterWagner);
    z_ = ComponentReals{};
    z_(1) = 1.0;
    const SaturationCodes codes = Points(1, 1, kVleRaoult, 101325.0);
    EXPECT_EQ(codes(kBubbleCode), 0);
    EXPECT_EQ(codes(kDewCode), 0);
    // The Wagner equation's 373.14 K (IAPWS-95: 373.124 K).
    EXPECT_NEAR(flash().BubbleTemperature, 373.14, 0.02);
    EXPECT_EQ(flash().DewTemperature, flash().BubbleTemperature);
    EXPECT_EQ(flash().WorkingPressure, 101325.0);
    EXPECT_TRUE(kLog.pressures.empty()) << "no search, no pressure walk";
}

}  // namespace
}  // namespace pf
