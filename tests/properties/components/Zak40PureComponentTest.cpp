// The local state of a ZAK40 pure component against an analytic double: a
// saturation line ln p = A - B/T, a constant latent heat and constant specific
// heats of the liquid and the vapour, so that every state has a closed form.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "properties/components/Zak40Properties.hpp"
#include "properties/equilibrium/KValues.hpp"
#include "stores/ResetStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {
namespace {

constexpr Int kCode = 13;
constexpr Real kB_K = 4000.0;
constexpr Real kAtm_Pa = 101325.0;
constexpr Real kNormalBoiling_K = 373.15;
const Real kA = std::log(kAtm_Pa) + kB_K / kNormalBoiling_K;
constexpr Real kLatent = 2.0e6;
constexpr Real kCpL = 4000.0;
constexpr Real kCpV = 2000.0;
constexpr Real kM = 18.0;
constexpr Real kTc_K = 647.0;
constexpr Real kPc_Pa = 2.2e7;
constexpr Real kR = 8314.46;  // J/(kmol K)

Real Ts(Real p) { return kB_K / (kA - std::log(p)); }
Real hL(Real T) { return kCpL * (T - 273.15); }
Real hLs(Real p) { return hL(Ts(p)); }
Real hVs(Real p) { return hLs(p) + kLatent; }
Real hV(Real T, Real p) { return hVs(p) + kCpV * (T - Ts(p)); }
Real LiquidDensity(Real T) { return 1000.0 - 0.5 * (T - 273.15); }
Real LiquidViscosity(Real T) { return 1.0e-3 * std::exp(-0.02 * (T - 300.0)); }

//! The analytic component; `statusOf` gives each request's status by its
//! mode and pressure.
class AnalyticZak40 : public Zak40Access {
public:
    void RequestState(Int request, Real T, Real p, Int count, const Zak40Codes& codes, const Zak40Fractions& x,
                      Zak40Answer& a, Int& status) override {
        EXPECT_EQ(count, 1);
        EXPECT_EQ(codes(1), kCode);
        EXPECT_EQ(x(1), 1.0);
        status = statusOf(request, p);
        if (request == kZak40ComponentConstants) {
            a.constants(kZak40MolecularWeightWord) = kM;
            a.constants(kZak40CriticalTemperatureWord) = kTc_K;
            a.constants(kZak40CriticalPressureWord) = kPc_Pa;
            return;
        }
        if (request == kZak40SaturationAtP) {
            Liquid(a.liquid, Ts(p));
            a.liquid(kZak40SaturationTemperatureWord) = Ts(p);
            Vapour(a.vapour, Ts(p), p);
            return;
        }
        a.constants(kZak40MolecularWeightWord) = kM;
        if (request == kZak40LiquidState) Liquid(a.liquid, T);
        if (request == kZak40VapourState) Vapour(a.vapour, T, p);
    }
    std::function<Int(Int, Real)> statusOf = [](Int, Real) { return Int{0}; };

private:
    static void Liquid(Zak40PhaseBlock& b, Real T) {
        b(kZak40DensityWord) = LiquidDensity(T);
        b(kZak40SpecificHeatWord) = kCpL;
        b(kZak40EnthalpyWord) = hL(T);
        b(kZak40ViscosityWord) = LiquidViscosity(T);
        b(kZak40ConductivityWord) = 0.6;
        b(kZak40SurfaceTensionWord) = 0.06;
        b(kZak40StateTemperatureWord) = T;
    }
    static void Vapour(Zak40PhaseBlock& b, Real T, Real p) {
        b(kZak40DensityWord) = p * kM / (kR * T);
        b(kZak40SpecificHeatWord) = kCpV;
        b(kZak40EnthalpyWord) = hV(T, p);
        b(kZak40ViscosityWord) = 1.2e-5;
        b(kZak40ConductivityWord) = 0.025;
        b(kZak40StateTemperatureWord) = T;
    }
};

class Zak40PureTest : public ::testing::Test {
protected:
    //! The state at pressure p given T, h and x (NotGivenReal: not given).
    LocalStreamState Evaluate(Int mode, Real p, Real T, Real h = NotGivenReal, Real x = NotGivenReal, Int detail = 2) {
        LocalStreamState state{FillWith, 7.0};
        state(lss::Pressure) = p;
        state(lss::Temperature) = T;
        state(lss::SpecificEnthalpy) = h;
        state(lss::VapourFraction) = x;
        state(lss::TemperatureEnthalpySlope) = 0.125;
        EvaluateZak40PureComponent(kCode, detail, mode, 0, 0, state, status_, zak_);
        return state;
    }
    AnalyticZak40 zak_;
    Int status_ = -1;
};

// Given the enthalpy: inside the two-phase range the lever rule at Ts;
// above the saturated vapour (below the saturated liquid) a single phase
// whose temperature the enthalpy steps find, never beyond Ts; a temperature
// passed in is only the first guess.
TEST_F(Zak40PureTest, EnthalpyGivenFindsTheStateOnAndOffTheSaturationLine) {
    const Real p = kAtm_Pa, T0 = Ts(p);
    struct Case {
        const char* label;
        Real h;
        Real guess_K;
        Real T_K;
        Real x;
        Real slope;  // item 25
    };
    const Case cases[] = {
        {"LeverRule", hLs(p) + 0.3 * kLatent, NotGivenReal, T0, 0.3, 0.125},
        {"LeverRuleWithAGuess", hLs(p) + 0.3 * kLatent, 350.0, T0, 0.3, 0.125},
        {"Superheated", hVs(p) + kCpV * 25.0, NotGivenReal, T0 + 25.0, 1.0, 1.0 / kCpV},
        {"SuperheatedFromACoolGuess", hVs(p) + kCpV * 25.0, 380.0, T0 + 25.0, 1.0, 1.0 / kCpV},
        {"SuperheatedFromAColdGuess", hVs(p) + kCpV * 25.0, 300.0, T0 + 25.0, 1.0, 1.0 / kCpV},
        {"Subcooled", hLs(p) - kCpL * 30.0, NotGivenReal, T0 - 30.0, 0.0, 1.0 / kCpL},
        {"SubcooledFromAWarmGuess", hLs(p) - kCpL * 30.0, 360.0, T0 - 30.0, 0.0, 1.0 / kCpL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const LocalStreamState s = Evaluate(kZak40PureEnthalpyGiven, p, c.guess_K, c.h);
        EXPECT_EQ(status_, 0);
        EXPECT_NEAR(s(lss::Temperature), c.T_K, 0.01);
        EXPECT_NEAR(s(lss::VapourFraction), c.x, 1e-12);
        EXPECT_EQ(s(lss::SpecificEnthalpy), c.h);
        EXPECT_DOUBLE_EQ(s(lss::TemperatureEnthalpySlope), c.slope);
        EXPECT_DOUBLE_EQ(s(lss::BubbleTemperature), T0);
        EXPECT_DOUBLE_EQ(s(lss::DewTemperature), T0);
        EXPECT_DOUBLE_EQ(s(lss::EffectiveLatentHeat), kLatent);
        EXPECT_DOUBLE_EQ(s(lss::EnthalpyQualitySlope), kLatent);
        // The absent phase is the saturated one moved along its specific heat.
        EXPECT_NEAR(s(lss::LiquidPhaseEnthalpy), hLs(p) + (s(lss::Temperature) - T0) * kCpL, 1e-6);
        EXPECT_NEAR(s(lss::VapourPhaseEnthalpy), hVs(p) + (s(lss::Temperature) - T0) * kCpV, 1e-6);
    }
}

// The temperature (and for -2 the quality) given: within 0.01 K of Ts the
// saturated liquid (1 and -3), the saturated vapour (-1) or the given
// quality (-2); further off a single phase whose enthalpy the request gives.
TEST_F(Zak40PureTest, TemperatureGivenModes) {
    const Real p = 2.0e5, T0 = Ts(p);
    struct Case {
        const char* label;
        Int mode;
        Real T_K;
        Real x;
        Real h;
    };
    const Case cases[] = {
        {"LiquidJustAbove", 1, T0 + 0.005, 0.0, hLs(p)},      {"LiquidJustBelow", 1, T0 - 0.005, 0.0, hLs(p)},
        {"ModeMinus3", -3, T0 + 0.005, 0.0, hLs(p)},          {"Vapour", -1, T0 - 0.005, 1.0, hVs(p)},
        {"KeepQuality", -2, T0, 0.4, hLs(p) + 0.4 * kLatent}, {"Superheated", 1, T0 + 5.0, 1.0, hVs(p) + 5.0 * kCpV},
        {"Subcooled", -1, T0 - 5.0, 0.0, hL(T0 - 5.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const LocalStreamState s = Evaluate(c.mode, p, c.T_K, 123.0, 0.4);
        EXPECT_EQ(s(lss::Temperature), c.T_K);
        EXPECT_EQ(s(lss::VapourFraction), c.x);
        EXPECT_NEAR(s(lss::SpecificEnthalpy), c.h, 1e-6);
    }
}

// The quality given: the state at Ts, liquid below 1e-5, vapour above
// 0.99999, the enthalpy on the lever rule.
TEST_F(Zak40PureTest, QualityGivenModes) {
    const Real p = kAtm_Pa, T0 = Ts(p);
    struct Case {
        const char* label;
        Int mode;
        Real x;
        Real xOut;
        Real slope;
    };
    const Case cases[] = {{"Liquid", 0, 5.0e-6, 0.0, 1.0 / kCpL},
                          {"Vapour", 3, 0.999995, 1.0, 1.0 / kCpV},
                          {"TwoPhase", 0, 0.5, 0.5, 0.125}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const LocalStreamState s = Evaluate(c.mode, p, 300.0, NotGivenReal, c.x);
        EXPECT_EQ(s(lss::Temperature), T0);
        EXPECT_EQ(s(lss::VapourFraction), c.xOut);
        EXPECT_NEAR(s(lss::SpecificEnthalpy), hLs(p) + c.x * kLatent, 1e-6);
        EXPECT_DOUBLE_EQ(s(lss::TemperatureEnthalpySlope), c.slope);
    }
}

// dTs/d ln p by the difference to 99 % of the pressure agrees with the
// analytic Ts^2/B (34.8 K at 373.15 K) within 1 %, and is positive, as the
// K-values from saturation lines need.
TEST_F(Zak40PureTest, SaturationSlopeAlongLnP) {
    for (const Real p : {kAtm_Pa, 1.0e4, 2.0e6}) {
        SCOPED_TRACE(p);
        const LocalStreamState s = Evaluate(1, p, 300.0);
        const Real analytic = Ts(p) * Ts(p) / kB_K;
        EXPECT_NEAR(s(lss::BubbleTempPressureSlope), analytic, 0.01 * analytic);
        EXPECT_EQ(s(lss::DewTempPressureSlope), s(lss::BubbleTempPressureSlope));
    }
    EXPECT_NEAR(Evaluate(1, kAtm_Pa, 300.0)(lss::DewTempPressureSlope), 34.8, 0.35);
}

// Detail 1 fills 30 items, detail 2 fills 50; items 21 to 25 are the
// caller's and survive the clearing (a negative pressure is read by its size).
TEST_F(Zak40PureTest, DetailLevelsAndTheCallersItems) {
    const Real p = kAtm_Pa, T = Ts(p) - 20.0;
    for (const Int detail : {1, 2}) {
        SCOPED_TRACE(detail);
        const LocalStreamState s = Evaluate(1, -p, T, NotGivenReal, NotGivenReal, detail);
        const Int n = detail == 1 ? 30 : 50;
        EXPECT_EQ(s(lss::ItemsFilled), static_cast<Real>(n));
        EXPECT_EQ(s(lss::Pressure), -p);
        EXPECT_EQ(s(lss::TemperatureEnthalpySlope), 1.0 / kCpL);
        EXPECT_EQ(s(lss::LiquidDensity), LiquidDensity(T));
        EXPECT_EQ(s(lss::LiquidViscosity), LiquidViscosity(T));
        EXPECT_NEAR(s(lss::LiquidDensityChangePerKelvin), (LiquidDensity(T - 1) - LiquidDensity(T)) / LiquidDensity(T),
                    1e-15);
        EXPECT_NEAR(s(lss::LiquidViscosityLogChangePerKelvin), -0.02, 1e-12);
        EXPECT_EQ(s(lss::VapourDensityChangePerKelvin), 0.0);  // a liquid
        EXPECT_EQ(s(lss::StreamMolecularWeight), kM);
        EXPECT_EQ(s(lss::CriticalPressureEstimate), kPc_Pa);
        EXPECT_EQ(s(lss::CriticalTemperatureEstimate), kTc_K);
        EXPECT_EQ(s(lss::LiquidMolecularWeight), kM);
        EXPECT_EQ(s(lss::VapourMolecularWeight), kM);
        for (Int item = 31; item <= 50; ++item) {
            if (item == lss::LiquidMolecularWeight || item == lss::VapourMolecularWeight) continue;
            if (detail == 1) {
                EXPECT_EQ(s(item), 7.0) << item;
            } else if (item == lss::LiquidPhaseEnthalpy) {
                EXPECT_EQ(s(item), hL(T));
            } else if (item == lss::VapourPhaseEnthalpy) {
                EXPECT_NEAR(s(item), hVs(p) - 20.0 * kCpV, 1e-6);
            } else {
                EXPECT_EQ(s(item), 0.0) << item;
            }
        }
    }
}

// At the critical pressure the saturation branch is taken but the slope
// needs p < Pc; above it no saturation line: latent heat 0, the critical
// temperature in place of the saturation temperature (whatever an earlier
// call found) and the vapour's own enthalpy for a given temperature.
TEST_F(Zak40PureTest, AtAndAboveTheCriticalPressure) {
    const LocalStreamState at = Evaluate(1, kPc_Pa, 500.0);
    EXPECT_EQ(at(lss::BubbleTempPressureSlope), 0.0);
    EXPECT_EQ(at(lss::DewTempPressureSlope), 0.0);
    EXPECT_EQ(at(lss::EffectiveLatentHeat), kLatent);
    EXPECT_DOUBLE_EQ(at(lss::DewTemperature), Ts(kPc_Pa));

    const Real p = 3.0e7;
    const LocalStreamState given = Evaluate(1, p, 700.0, 123.0, 0.2);
    EXPECT_EQ(given(lss::BubbleTempPressureSlope), 0.0);
    EXPECT_EQ(given(lss::DewTempPressureSlope), 0.0);
    EXPECT_EQ(given(lss::EffectiveLatentHeat), 0.0);
    EXPECT_EQ(given(lss::BubbleTemperature), kTc_K);
    EXPECT_EQ(given(lss::DewTemperature), kTc_K);
    EXPECT_EQ(given(lss::VapourFraction), 1.0);
    EXPECT_EQ(given(lss::SpecificEnthalpy), hV(700.0, p));

    const LocalStreamState noTemperature = Evaluate(3, p, NotGivenReal, NotGivenReal, 0.5);
    EXPECT_EQ(noTemperature(lss::Temperature), 400.0);
    EXPECT_EQ(noTemperature(lss::SpecificEnthalpy), hV(400.0, p));

    // The enthalpy steps stop at the critical temperature.
    const LocalStreamState cold = Evaluate(kZak40PureEnthalpyGiven, p, 700.0, hV(kTc_K, p) - 1.0e5);
    EXPECT_EQ(cold(lss::Temperature), kTc_K);
    const LocalStreamState warm = Evaluate(kZak40PureEnthalpyGiven, p, NotGivenReal, hV(720.0, p));
    EXPECT_NEAR(warm(lss::Temperature), 720.0, 0.01);
}

// The status is that of the last main request; the neighbouring states
// report into words of their own.
TEST_F(Zak40PureTest, StatusOfTheLastMainRequest) {
    const Real p = kAtm_Pa;
    zak_.statusOf = [p](Int request, Real pressure) {
        if (request == kZak40SaturationAtP) return pressure == p ? Int{150} : Int{9999};
        return request == kZak40VapourState ? Int{104} : Int{0};
    };
    Evaluate(kZak40PureEnthalpyGiven, p, NotGivenReal, hLs(p) + 0.5 * kLatent);
    EXPECT_EQ(status_, 150);
    Evaluate(kZak40PureEnthalpyGiven, p, NotGivenReal, hLs(p) - 1.0e5);
    EXPECT_EQ(status_, 0);
    Evaluate(kZak40PureEnthalpyGiven, p, NotGivenReal, hVs(p) + 1.0e5);
    EXPECT_EQ(status_, 104);
}

// Without a package every request fails: status 9999, no invented number
// (nothing infinite or NaN), and the K-values from saturation lines get the
// failure back instead of a K-value.
TEST(Zak40PureProductionTest, FailsAndTheKValuesSeeTheFailure) {
    LocalStreamState state{FillWith, NotGivenReal};
    state(lss::Pressure) = kAtm_Pa;
    state(lss::Temperature) = 350.0;
    Int status = 0;
    EvaluateZak40PureComponent(kCode, 2, -1, 0, 0, state, status);
    EXPECT_EQ(status, kZak40NotAvailable);
    for (Int item = 1; item <= 50; ++item) EXPECT_TRUE(std::isfinite(state(item))) << item;

    PropertyWorkArrays& w = propertyWorkArrays();
    ResetStore(w);
    w.PureSaturationStream = 4;
    w.PureSaturationSource(1, 4) = -kCode;
    w.PureSaturationSource(2, 4) = -kCode;
    ComponentReals x(FillWith, 0.5), y(FillWith, 0.5), K(FillWith, 7.0);
    RootIndicators roots{};
    ComputeKValues(1, 2, kVlePureSaturationLines, 350.0, kAtm_Pa, x, y, K, roots, status);
    EXPECT_EQ(status, kZak40NotAvailable);
    EXPECT_EQ(K(1), 7.0);
    ResetStore(w);
}

}  // namespace
}  // namespace pf
