#include "streams/curves/HeatLoadCurves.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "properties/state/StreamState.hpp"
#include "stores/streams/HeatLoadCurve.hpp"
#include "tests/common/HeatLoadStreamFixtures.hpp"
#include "tests/common/StoreResetCheck.hpp"

namespace pf {
namespace {

using namespace fixtures;

//! The stream's state at a pressure [Pa] and a temperature [K].
CurveState StateAt(Int stream, Real p, Real T) {
    CurveState s{p, T};
    Real slope = 0.0;
    Int status = 0;
    ComputeStreamState(stream, 1, kStateGivenTemperature, p, s.Temperature, s.Enthalpy, s.Quality, slope, status);
    return s;
}

//! The same from a specific enthalpy [J/kg].
CurveState StateFromEnthalpy(Int stream, Real p, Real h) {
    CurveState s{p, NotGivenReal, h};
    Real slope = 0.0;
    Int status = 0;
    ComputeStreamState(stream, 1, kStateGivenEnthalpy, p, s.Temperature, s.Enthalpy, s.Quality, slope, status);
    return s;
}

Real T(Int k, Int s) { return heatLoadCurve.CurveTemperature(k, s); }
Real H(Int k, Int s) { return heatLoadCurve.CurveEnthalpy(k, s); }
Real X(Int k, Int s) { return heatLoadCurve.CurveQuality(k, s); }
Int Count(Int s) { return heatLoadCurve.CurvePointCount(s); }

class HeatLoadCurveTest : public ::testing::Test {
protected:
    void SetUp() override {
        BuildHeatLoadStreamFixtures();
        ResetHeatLoadCurves();
    }
};

TEST(HeatLoadCurveStore, TheResetGivesAFreshStore) {
    DirtyEveryByte(heatLoadCurve);
    ResetHeatLoadCurves();
    EXPECT_TRUE(IsFreshExcept(heatLoadCurve));
}

// A single-phase stream: 200 points from the end of lower enthalpy, evenly
// spaced in the quantity the step mode names, the end states unchanged.
struct SinglePhaseCase {
    const char* label;
    Int stream;
    Int stepMode;
    Real inlet_K, outlet_K;
    Int endPhaseCode;
};

const SinglePhaseCase kSinglePhaseCases[] = {
    {"HeatedLiquidInTemperatureSteps", kConstantCpLiquid, kCurveTemperatureSteps, 290.0, 350.0, kEndsLiquid},
    {"CooledLiquidInEnthalpySteps", kConstantCpLiquid, kCurveEnthalpySteps, 350.0, 290.0, kEndsLiquid},
    // A vapour without a bubble point: the sign of its code is flipped.
    {"CooledVapourInTemperatureSteps", kIdealGasVapour, kCurveTemperatureSteps, 440.0, 310.0, -kEndsVapour},
};

class SinglePhaseCurve : public HeatLoadCurveTest, public ::testing::WithParamInterface<SinglePhaseCase> {};

TEST_P(SinglePhaseCurve, HasTwoHundredEvenPointsBetweenItsEnds) {
    const SinglePhaseCase& c = GetParam();
    const Int s = c.stream;
    const CurveState inlet = StateAt(s, 1.0e5, c.inlet_K);
    CurveState outlet = StateAt(s, 1.0e5, c.outlet_K);
    const CurveState outletBefore = outlet;
    BuildHeatLoadCurve(c.stepMode, s, inlet, outlet);

    ASSERT_EQ(Count(s), 200);
    EXPECT_EQ(heatLoadCurve.BubblePointIndex(s), 0);
    EXPECT_EQ(heatLoadCurve.DewPointIndex(s), 0);
    EXPECT_EQ(heatLoadCurve.EndPhaseCode(s), c.endPhaseCode);
    const CurveState& low = inlet.Enthalpy < outletBefore.Enthalpy ? inlet : outletBefore;
    const CurveState& high = inlet.Enthalpy < outletBefore.Enthalpy ? outletBefore : inlet;
    EXPECT_EQ(T(1, s), low.Temperature);
    EXPECT_EQ(H(1, s), low.Enthalpy);
    EXPECT_NEAR(T(200, s), high.Temperature, 1e-9);
    EXPECT_NEAR(H(200, s), high.Enthalpy, 1e-6);
    EXPECT_EQ(outlet, outletBefore);  // rising temperatures: nothing moved

    const Real dT = (high.Temperature - low.Temperature) / 199.0;
    const Real dh = (high.Enthalpy - low.Enthalpy) / 199.0;
    for (Int k = 2; k <= 200; ++k) {
        if (c.stepMode == kCurveTemperatureSteps) {
            EXPECT_NEAR(T(k, s) - T(k - 1, s), dT, 1e-9) << "point " << k;
        } else {
            EXPECT_NEAR(H(k, s) - H(k - 1, s), dh, 1e-6) << "point " << k;
        }
        EXPECT_EQ(heatLoadCurve.CurvePressure(k, s), 1.0e5);
        EXPECT_EQ(X(k, s), X(1, s));
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, SinglePhaseCurve, ::testing::ValuesIn(kSinglePhaseCases),
                         [](const auto& info) { return std::string(info.param.label); });

// With a pressure profile the pressure steps evenly from the curve's end of
// lower enthalpy to its other end along with the temperature, whichever end
// is the inlet: the heated liquid from its inlet (1.2e5 Pa at 290 K), the
// cooled one from its outlet (1.0e5 Pa at 290 K), to 350 K at the other
// pressure; the constant-cp liquid's enthalpy is 4000 (T - 273.15) at each.
struct ProfileCase {
    const char* label;
    Real inletPressure, inlet_K, outletPressure, outlet_K;
    Real lowPressure, highPressure;  //!< at the 290 K and 350 K ends
};

const ProfileCase kProfileCases[] = {
    {"HeatedFromItsInlet", 1.2e5, 290.0, 1.0e5, 350.0, 1.2e5, 1.0e5},
    {"CooledFromItsOutlet", 1.2e5, 350.0, 1.0e5, 290.0, 1.0e5, 1.2e5},
};

class PressureProfileCurve : public HeatLoadCurveTest, public ::testing::WithParamInterface<ProfileCase> {};

TEST_P(PressureProfileCurve, StepsPressureAndTemperatureFromTheLowEnd) {
    const ProfileCase& c = GetParam();
    const Int s = kConstantCpLiquid;
    const CurveState inlet = StateAt(s, c.inletPressure, c.inlet_K);
    CurveState outlet = StateAt(s, c.outletPressure, c.outlet_K);
    BuildHeatLoadCurve(kCurveTemperatureSteps, s, inlet, outlet);
    ASSERT_EQ(Count(s), 200);
    for (Int k = 1; k <= 200; ++k) {
        const Real f = static_cast<Real>(k - 1) / 199.0;
        const Real T_K = 290.0 + 60.0 * f;
        EXPECT_NEAR(heatLoadCurve.CurvePressure(k, s), c.lowPressure + f * (c.highPressure - c.lowPressure), 1e-6)
            << "point " << k;
        EXPECT_NEAR(T(k, s), T_K, 1e-9) << "point " << k;
        EXPECT_NEAR(H(k, s), 4000.0 * (T_K - 273.15), 1e-6) << "point " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, PressureProfileCurve, ::testing::ValuesIn(kProfileCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(HeatLoadCurveTest, EqualEndEnthalpiesStepByOneJoulePerKilogram) {
    const Int s = kConstantCpLiquid;
    const CurveState end = StateAt(s, 1.0e5, 320.0);
    CurveState outlet = end;
    BuildHeatLoadCurve(kCurveEnthalpySteps, s, end, outlet);
    ASSERT_EQ(Count(s), 200);
    for (Int k = 1; k <= 199; ++k) EXPECT_NEAR(H(k, s), end.Enthalpy + static_cast<Real>(k - 1), 1e-6) << k;
    EXPECT_EQ(H(200, s), end.Enthalpy);  // the last point is the other end itself
    for (Int k = 2; k <= 200; ++k) EXPECT_GE(T(k, s) - T(k - 1, s), 1e-4 - 1e-9) << k;
}

// Water condensing at 1 atm (IF97 saturation temperature and enthalpies of the
// fixture): the bubble and the dew point are inserted, the dew point 1e-4 K
// above the bubble point.
class CondensingWater : public HeatLoadCurveTest, public ::testing::WithParamInterface<Int> {};

TEST_P(CondensingWater, GetsItsBubbleAndDewPointApartByATenThousandthKelvin) {
    const Int s = kWaterOneLevel;
    const CurveState inlet = StateAt(s, kWater1atm.p_Pa, 400.0);
    CurveState outlet = StateAt(s, kWater1atm.p_Pa, 360.0);
    BuildHeatLoadCurve(GetParam(), s, inlet, outlet);

    const Int b = heatLoadCurve.BubblePointIndex(s);
    const Int d = heatLoadCurve.DewPointIndex(s);
    EXPECT_EQ(Count(s), 202);
    ASSERT_GT(b, 1);
    ASSERT_GT(d, b);
    if (GetParam() == kCurveTemperatureSteps) {
        EXPECT_EQ(d, b + 1);
    }
    EXPECT_NEAR(T(b, s), kWater1atm.Ts_K, 1e-6);
    EXPECT_NEAR(H(b, s), kWater1atm.hf, 1e-3);
    EXPECT_EQ(X(b, s), 0.0);
    EXPECT_NEAR(T(d, s) - T(b, s), 1e-4, 1e-9);
    EXPECT_NEAR(H(d, s), kWater1atm.hg, 1e-3);
    EXPECT_EQ(X(d, s), 1.0);
    EXPECT_EQ(heatLoadCurve.DewState(s).Temperature, T(d, s));
    EXPECT_EQ(heatLoadCurve.BubbleState(s).Enthalpy, H(b, s));
    for (Int k = 2; k <= Count(s); ++k) EXPECT_GE(T(k, s), T(k - 1, s)) << k;
}

INSTANTIATE_TEST_SUITE_P(StepModes, CondensingWater, ::testing::Values(kCurveTemperatureSteps, kCurveEnthalpySteps),
                         [](const auto& info) { return info.param == 1 ? "TemperatureSteps" : "EnthalpySteps"; });

// A two-phase stretch inside one 0.5 K step of the grid (250.25 K to
// 349.75 K): 0.2 K wide it gets the points at 30 % and 70 % of the way from
// the bubble to the dew point; 0.05 K wide nothing more.
struct NarrowCase {
    const char* label;
    Int stream;
    Real dew_K;
    Int points;
};

const NarrowCase kNarrowCases[] = {
    {"TwoTenthsOfAKelvin", kGlideTwoTenths, kNarrowGlideBubble + 0.2, 204},
    {"FiveHundredthsOfAKelvin", kGlideFiveHundredths, kNarrowGlideBubble + 0.05, 202},
};

class NarrowTwoPhaseStretch : public HeatLoadCurveTest, public ::testing::WithParamInterface<NarrowCase> {};

TEST_P(NarrowTwoPhaseStretch, IsRefinedOnlyWhenAtLeastATenthOfAKelvinWide) {
    const NarrowCase& c = GetParam();
    const Int s = c.stream;
    const CurveState inlet = StateAt(s, kNarrowGlidePressure, 250.25);
    CurveState outlet = StateAt(s, kNarrowGlidePressure, 349.75);
    BuildHeatLoadCurve(kCurveTemperatureSteps, s, inlet, outlet);

    ASSERT_EQ(Count(s), c.points);
    const Int b = heatLoadCurve.BubblePointIndex(s);
    const Int d = heatLoadCurve.DewPointIndex(s);
    EXPECT_NEAR(T(b, s), kNarrowGlideBubble, 1e-6);
    EXPECT_NEAR(T(d, s), c.dew_K, 1e-6);
    EXPECT_EQ(d - b - 1, c.points - 202);
    for (Int k = b + 1; k < d; ++k) {
        const Real share = k == b + 1 ? 0.3 : 0.7;
        EXPECT_NEAR(T(k, s), kNarrowGlideBubble + share * (c.dew_K - kNarrowGlideBubble), 1e-9) << k;
        EXPECT_GT(X(k, s), X(k - 1, s));
        EXPECT_LT(X(k, s), 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, NarrowTwoPhaseStretch, ::testing::ValuesIn(kNarrowCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(HeatLoadCurveTest, AFullCurveTakesNoFurtherPoint) {
    const Int s = kConstantCpLiquid;
    const CurveState inlet = StateAt(s, 1.0e5, 290.0);
    CurveState outlet = StateAt(s, 1.0e5, 350.0);
    BuildHeatLoadCurve(kCurveTemperatureSteps, s, inlet, outlet);
    heatLoadCurve.BubblePointIndex(s) = 150;
    for (Int i = 1; i <= 5; ++i) InsertHeatLoadCurvePoint(100, s, inlet);
    ASSERT_EQ(Count(s), 205);
    EXPECT_EQ(heatLoadCurve.BubblePointIndex(s), 155);

    const HeatLoadCurve before = heatLoadCurve;
    InsertHeatLoadCurvePoint(100, s, outlet);
    EXPECT_TRUE(heatLoadCurve.CurveTemperature == before.CurveTemperature);
    EXPECT_EQ(Count(s), 205);
    EXPECT_EQ(heatLoadCurve.BubblePointIndex(s), 155);
}

// Data whose temperature falls twice as the enthalpy rises: every point ends
// at least 1e-4 K above its predecessor, the inlet end stays and the outlet
// temperature is replaced by the curve's at the outlet end.
struct FallingCase {
    const char* label;
    Real inlet_h, outlet_h;  // [J/kg]
};

const FallingCase kFallingCases[] = {
    {"HeatedStreamMovesItsHighEnd", 0.0, 1.2e5},
    {"CooledStreamMovesItsLowEnd", 1.2e5, 0.0},
};

class FallingTemperatures : public HeatLoadCurveTest, public ::testing::WithParamInterface<FallingCase> {};

TEST_P(FallingTemperatures, AreMadeRisingWithTheOutletTemperatureReplaced) {
    const FallingCase& c = GetParam();
    const Int s = kFallingTemperatures;
    const CurveState inlet = StateFromEnthalpy(s, 1.0e5, c.inlet_h);
    CurveState outlet = StateFromEnthalpy(s, 1.0e5, c.outlet_h);
    const Real outletBefore = outlet.Temperature;
    BuildHeatLoadCurve(kCurveEnthalpySteps, s, inlet, outlet);

    const Int n = Count(s);
    ASSERT_EQ(n, 200);
    for (Int k = 2; k <= n; ++k) EXPECT_GE(T(k, s) - T(k - 1, s), 1e-4 - 1e-9) << k;
    const bool heated = c.outlet_h > c.inlet_h;
    EXPECT_EQ(heated ? T(1, s) : T(n, s), inlet.Temperature);  // the inlet end stays
    EXPECT_EQ(outlet.Temperature, heated ? T(n, s) : T(1, s));
    // The data's temperature at the outlet (338 K heated, 322 K cooled) lies
    // beyond the extreme the curve passed (340 K, 320 K).
    if (heated) {
        EXPECT_EQ(outletBefore, 338.0);
        EXPECT_GT(outlet.Temperature, 340.0);
    } else {
        EXPECT_EQ(outletBefore, 322.0);
        EXPECT_LT(outlet.Temperature, 320.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, FallingTemperatures, ::testing::ValuesIn(kFallingCases),
                         [](const auto& info) { return std::string(info.param.label); });

// A stream whose quality rises from 0 to 1 but whose data hold no bubble or
// dew point: after water's curve (whose bubble and dew states were found) it
// takes neither water's states nor a bubble or dew point it cannot evaluate.
TEST_F(HeatLoadCurveTest, ABubbleOrDewPointThatCannotBeEvaluatedIsNotInserted) {
    CurveState waterOut = StateAt(kWaterOneLevel, kWater1atm.p_Pa, 360.0);
    BuildHeatLoadCurve(kCurveTemperatureSteps, kWaterOneLevel, StateAt(kWaterOneLevel, kWater1atm.p_Pa, 400.0),
                       waterOut);

    const Int s = kNoSaturationStates;
    const CurveState inlet = StateAt(s, 1.0e5, 302.0);
    CurveState outlet = StateAt(s, 1.0e5, 328.0);
    ASSERT_EQ(inlet.Quality, 0.0);
    ASSERT_EQ(outlet.Quality, 1.0);
    BuildHeatLoadCurve(kCurveTemperatureSteps, s, inlet, outlet);

    EXPECT_EQ(Count(s), 200);
    EXPECT_EQ(heatLoadCurve.EndPhaseCode(s), -kEndsPhaseChange);
    EXPECT_EQ(heatLoadCurve.BubbleState(s), CurveState{});
    EXPECT_EQ(heatLoadCurve.DewState(s), CurveState{});
    for (Int k = 2; k <= Count(s); ++k) {
        EXPECT_GT(T(k, s), T(k - 1, s)) << k;
        EXPECT_GE(H(k, s), H(k - 1, s)) << k;
    }
}

// Look-ups on the binary's curve at 1 MPa, 230 K to 300 K (bubble point 250 K
// at 1e5 J/kg, dew point 280 K at 4.75e5 J/kg in its data), and on the
// constant-cp liquid, h = 4000 J/(kg K) (T - 273.15 K).
class HeatLoadCurveLookUp : public HeatLoadCurveTest {
protected:
    void SetUp() override {
        HeatLoadCurveTest::SetUp();
        CurveState binaryOut = StateAt(kBinaryGlide, 1.0e6, 300.0);
        BuildHeatLoadCurve(kCurveTemperatureSteps, kBinaryGlide, StateAt(kBinaryGlide, 1.0e6, 230.0), binaryOut);
        CurveState liquidOut = StateAt(kConstantCpLiquid, 1.0e5, 350.0);
        BuildHeatLoadCurve(kCurveTemperatureSteps, kConstantCpLiquid, StateAt(kConstantCpLiquid, 1.0e5, 290.0),
                           liquidOut);
        CurveState vapourOut = StateAt(kIdealGasVapour, 1.0e5, 440.0);
        BuildHeatLoadCurve(kCurveTemperatureSteps, kIdealGasVapour, StateAt(kIdealGasVapour, 1.0e5, 310.0), vapourOut);
    }
    struct Result {
        Real p, T, h, x, slope;
    };
    Result LookUp(Int s, Int mode, Real T0, Real h0, Real x0) {
        Result r{0.0, T0, h0, x0, 0.0};
        LookUpHeatLoadCurve(s, mode, r.p, r.T, r.h, r.x, r.slope);
        return r;
    }
};

struct LinearCase {
    const char* label;
    Int mode;
    Real T_K;  // the temperature looked up or expected
};

// Inside the curve and beyond both ends: the liquid's line, extrapolated.
const LinearCase kLinearCases[] = {
    {"TemperatureInside", kLookUpAtTemperature, 317.3},
    {"TemperatureBelowTheCurve", kLookUpAtTemperature, 280.0},
    {"TemperatureAboveTheCurve", kLookUpAtTemperature, 362.5},
    {"EnthalpyInside", kLookUpAtEnthalpy, 333.3},
    {"EnthalpyBelowTheCurve", -kLookUpAtEnthalpy, 285.0},
    {"EnthalpyAboveTheCurve", kLookUpAtEnthalpy, 355.0},
};

class LinearLookUp : public HeatLoadCurveLookUp, public ::testing::WithParamInterface<LinearCase> {};

TEST_P(LinearLookUp, FollowsTheLineOfAConstantHeatCapacity) {
    const LinearCase& c = GetParam();
    const Real h = LiquidEnthalpy(c.T_K);
    const bool byTemperature = c.mode == kLookUpAtTemperature;
    const Result r = LookUp(kConstantCpLiquid, c.mode, byTemperature ? c.T_K : 0.0, byTemperature ? 0.0 : h, 0.5);
    EXPECT_NEAR(r.h, h, 1e-6 * std::abs(h));
    EXPECT_NEAR(r.T, c.T_K, 1e-9);
    EXPECT_EQ(r.x, 0.0);
    EXPECT_NEAR(r.p, 1.0e5, 1e-6);
    EXPECT_NEAR(r.slope, 1.0 / kLiquidCp, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Liquid, LinearLookUp, ::testing::ValuesIn(kLinearCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(HeatLoadCurveLookUp, BubbleAndDewStatesAndQualitiesOfAMixture) {
    const Real hb = kGlideBubbleEnthalpy[0];
    const Real hd = hb + 2500.0 * (kGlideDew[0] - kGlideBubble[0]) + 3.0e5;
    const Result bubble = LookUp(kBinaryGlide, kLookUpBubblePoint, 0.0, 0.0, 0.0);
    EXPECT_NEAR(bubble.T, kGlideBubble[0], 1e-6);
    EXPECT_NEAR(bubble.h, hb, 1e-3);
    EXPECT_EQ(bubble.x, 0.0);
    EXPECT_EQ(bubble.p, 1.0e6);
    EXPECT_GT(bubble.slope, 0.0);
    const Result dew = LookUp(kBinaryGlide, -kLookUpDewPoint, 0.0, 0.0, 0.0);
    EXPECT_NEAR(dew.T, kGlideDew[0], 1e-6);
    EXPECT_NEAR(dew.h, hd, 1e-3);
    EXPECT_EQ(dew.x, 1.0);
    EXPECT_GT(dew.slope, 0.0);

    // A liquid quality reads the bubble point, a vapour quality the dew point.
    const Result liquid = LookUp(kBinaryGlide, kLookUpAtQuality, 0.0, 0.0, 0.0);
    EXPECT_NEAR(liquid.T, bubble.T, 1e-9);
    EXPECT_NEAR(liquid.h, bubble.h, 1e-6);
    const Result vapour = LookUp(kBinaryGlide, kLookUpAtQuality, 0.0, 0.0, 1.0);
    EXPECT_NEAR(vapour.T, dew.T, 1e-9);
    EXPECT_NEAR(vapour.h, dew.h, 1e-6);
    const Result half = LookUp(kBinaryGlide, kLookUpAtQuality, 0.0, 0.0, 0.5);
    EXPECT_GT(half.T, bubble.T);
    EXPECT_LT(half.T, dew.T);
    EXPECT_EQ(half.x, 0.5);
}

TEST_F(HeatLoadCurveLookUp, WithoutAPhaseChangeTheEndNearerItIsTheBubbleAndDewState) {
    // The liquid's high end (350 K) and the vapour's low end (310 K), with the
    // slope of the interval next to it.
    for (const Int mode : {kLookUpBubblePoint, kLookUpDewPoint}) {
        const Result liquid = LookUp(kConstantCpLiquid, mode, 0.0, 0.0, 0.5);
        EXPECT_NEAR(liquid.T, 350.0, 1e-9);
        EXPECT_NEAR(liquid.slope, 1.0 / kLiquidCp, 1e-12);
        const Result vapour = LookUp(kIdealGasVapour, mode, 0.0, 0.0, 0.5);
        EXPECT_NEAR(vapour.T, 310.0, 1e-9);
        EXPECT_NEAR(vapour.slope, 1.0 / kVapourCp, 1e-12);
    }
}

TEST_F(HeatLoadCurveLookUp, ACurveNotBuiltIsAFaultOfTheCaller) {
    EXPECT_THROW(LookUp(kWaterTwoLevels, kLookUpAtTemperature, 300.0, 0.0, 0.0), InternalError);
    EXPECT_THROW(LookUp(21, kLookUpAtTemperature, 300.0, 0.0, 0.0), InternalError);
}

}  // namespace
}  // namespace pf
