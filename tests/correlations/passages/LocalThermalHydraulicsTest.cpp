// The local thermal-hydraulics of a fin passage: the phase of the point, the
// film coefficient of each model, the given coefficient, the pressure
// gradients, the conductance and profile factors, and flow across the fins.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "correlations/CondensingCoefficient.hpp"
#include "correlations/PipeFlow.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "support/PhysicalConstants.hpp"
#include "tests/correlations/passages/LocalPassageFixture.hpp"

namespace pf {
namespace {

using namespace fixtures;

//! The film coefficient before fouling of a call's block.
Real FilmCoefficient(const PassageResult& r) { return 1.0 / (1.0 / r.Word(kLcbFilmCoefficient) - kFouling); }

class LocalThermalHydraulics : public LocalPassage {
protected:
    static void SetMethod(Int code) {
        calculationStreamData.HeatTransferMethods(kPassageStream, kHeatTransferTwoPhase) = code;
    }
    //! The condensing coefficient the point's state gives in `regime`, the
    //! single-phase coefficients along the fins with the Prandtl switch off.
    static Real Condensing(const PassageCall& c, Int regime, Real quality) {
        LocalStreamState s = StateOf(c);
        const Real W = c.flowPerWidth;
        const Real hLo =
            ComputeSinglePhaseCoefficients(kPassageFin, kFlowAlongFins, kPrandtlCorrectionOff, W, LiquidAt(s))
                .coefficient;
        const Real hV = ComputeSinglePhaseCoefficients(kPassageFin, kFlowAlongFins, kPrandtlCorrectionOff,
                                                       W * (c.quality + 0.0001), VapourAt(s))
                            .coefficient;
        s(lss::VapourFraction) = quality;
        s(lss::LiquidSurfaceTension) = kPassageLiquidRow.surfaceTension;
        Real h = 0.0;
        ComputeCondensingCoefficient(regime, kMixtureWeightingOn, MassFlux(c), Fin().hydraulicDiameter, s, 0.0, hLo, hV,
                                     h);
        return h;
    }
};

// Above a quality of 0.9999 the point is vapour: a void fraction of 1 and the
// Reynolds number of the whole flow as vapour; at 0.9999 it is two-phase.
TEST_F(LocalThermalHydraulics, QualityAboveTheLimitIsVapour) {
    PassageCall c;
    c.temperature = 279.0;  // 1 K below the dew point
    c.quality = 0.99995;
    PassageResult r = Evaluate(c);
    const Real G = MassFlux(c);
    const Real Dh = Fin().hydraulicDiameter;
    EXPECT_EQ(r.Word(kLcbVoidFraction), 1.0);
    EXPECT_EQ(r.Word(kLcbLiquidReynolds), 0.0);
    EXPECT_NEAR(r.Word(kLcbVapourReynolds), G * Dh / kPassageVapourRow.viscosity, 1.0e-9);
    EXPECT_NEAR(r.dTdh, 1.0 / kPassageVapourRow.cp, 1.0e-15);

    c.quality = 0.9999;
    r = Evaluate(c);
    EXPECT_NEAR(r.Word(kLcbVapourReynolds), (0.9999 + 0.0001) * G * Dh / kPassageVapourRow.viscosity, 1.0e-9);
    EXPECT_GT(r.Word(kLcbLiquidReynolds), 0.0);
    EXPECT_EQ(r.dTdh, StateOf(c)(lss::TemperatureEnthalpySlope));  // along the curve, not 1/cp
    EXPECT_NE(r.dTdh, 1.0 / kPassageVapourRow.cp);
}

// A heated stream in downflow (sine below -0.1) has no boiling model and
// condenses in regime 7, as does a cooled one; a cooled stream keeps regime 1
// in upflow, and in downflow too with method 1.
TEST_F(LocalThermalHydraulics, RegimeOfTheCondensingModel) {
    PassageCall c;
    c.sine = -0.2;
    c.quality = 0.5;
    c.dTdh = StateOf(c)(lss::TemperatureEnthalpySlope);  // the hot stream's state keeps the curve's
    SetMethod(kTwoPhaseMethodFinCorrected);
    const Real regime7 = Condensing(c, kCondensingFilmOrMean, 0.5);
    EXPECT_NEAR(FilmCoefficient(Evaluate(c)), regime7, 1.0e-9 * regime7);
    c.side = kHotStreamSide;
    EXPECT_NEAR(FilmCoefficient(Evaluate(c)), regime7, 1.0e-9 * regime7);

    const Real regime1 = Condensing(c, kCondensingShearEnhanced, 0.5);
    ASSERT_GT(std::abs(regime1 - regime7), 1.0e-3 * regime7);
    SetMethod(kTwoPhaseMethodConvectiveOnly);
    EXPECT_NEAR(FilmCoefficient(Evaluate(c)), regime1, 1.0e-9 * regime1);
    SetMethod(kTwoPhaseMethodFinCorrected);
    c.sine = 0.0;
    EXPECT_NEAR(FilmCoefficient(Evaluate(c)), regime1, 1.0e-9 * regime1);
}

// Regime 7 takes the quality above 0.95 as 0.95 + 0.6 (x - 0.95); a heated
// stream above 0.9 runs linearly to the whole flow as vapour at x = 1.
TEST_F(LocalThermalHydraulics, DryingHeatedStreamWithoutABoilingModel) {
    PassageCall c;
    c.temperature = 278.0;
    c.quality = 0.97;
    SetMethod(kTwoPhaseMethodNoBoiling);
    const Real condensing = Condensing(c, kCondensingFilmOrMean, 0.962);
    const Real vapour = ComputeSinglePhaseCoefficients(kPassageFin, kFlowAlongFins, kPrandtlCorrectionOff,
                                                       c.flowPerWidth, VapourAt(StateOf(c)))
                            .coefficient;
    const Real expected = (condensing * 0.03 + vapour * 0.07) / 0.1;
    EXPECT_NEAR(FilmCoefficient(Evaluate(c)), expected, 1.0e-9 * expected);
}

// Code 12 is method 2 with the vapour-side resistance of the mixture
// weighted fully: 1/h grows by Z (1 - W) / hV, Z = dT/dh cpV (x + 0.0001),
// W = 0.8 J + 0.2, J the vapour's share of the heat capacity.
TEST_F(LocalThermalHydraulics, CodeTwelveIsTwoWithTheFullMixtureWeight) {
    PassageCall c;
    c.quality = 0.4;
    SetMethod(kTwoPhaseMethodFinLimited);
    const PassageResult r2 = Evaluate(c);
    const Real h2 = FilmCoefficient(r2);
    SetMethod(kTwoPhaseMethodMixtureOff + kTwoPhaseMethodFinLimited);
    const Real h12 = FilmCoefficient(Evaluate(c));
    const LocalStreamState s = StateOf(c);
    const Real cpL = s(lss::LiquidSpecificHeat), cpV = s(lss::VapourSpecificHeat), x = c.quality;
    const Real hV = ComputeSinglePhaseCoefficients(kPassageFin, kFlowAlongFins, kPrandtlCorrectionOff,
                                                   c.flowPerWidth * (x + 0.0001), VapourAt(s))
                        .coefficient;
    const Real Z = r2.dTdh * cpV * (x + 0.0001);
    const Real J = x * cpV / ((1.0 - x) * cpL + x * cpV);
    EXPECT_NEAR(1.0 / h12 - 1.0 / h2, Z * (1.0 - (0.8 * J + 0.2)) / hV, 1.0e-12 / h2);
}

// The wall-to-fluid difference of a heated stream is at most 1 % of T plus
// 1 K (2 K at 100 K), its root for method 0; 1 % of T when not given; a
// preset difference replaces it. (A state at 100 K taken as given, whatever
// the curve's temperature at the quality.)
TEST_F(LocalThermalHydraulics, WallTemperatureDifferenceOfBoiling) {
    PassageCall c;
    c.temperature = 100.0;
    c.quality = 0.3;
    auto h = [&](Real difference) {
        c.wallDifference = difference;
        return Evaluate(c).Word(kLcbFilmCoefficient);
    };
    SetMethod(kTwoPhaseMethodFinLimited);
    EXPECT_EQ(h(25.0), h(2.0));
    EXPECT_NE(h(25.0), h(1.5));
    EXPECT_EQ(h(NotGivenReal), h(1.0));
    SetMethod(kTwoPhaseMethodFinCorrected);
    EXPECT_EQ(h(25.0), h(4.0));
    EXPECT_NE(h(25.0), h(1.0));
    calculationStreamData.PresetTemperatureDifference(kPassageStream) = -3.0;
    EXPECT_EQ(h(25.0), h(1.0));
    SetMethod(kTwoPhaseMethodFinLimited);
    const Real preset = h(25.0);
    calculationStreamData.PresetTemperatureDifference(kPassageStream) = NotGivenReal;
    EXPECT_NE(preset, h(25.0));
}

// A given coefficient for the point's phase, times its multiplier, replaces
// the correlations' before the fouling resistance.
TEST_F(LocalThermalHydraulics, GivenCoefficientOfThePhase) {
    arrayModel.Astream(kAstreamFirstCoefficient + kHeatTransferTwoPhase - 1, kPassageStream) = 3000.0;
    calculationStreamData.HeatTransferMultipliers(kPassageStream, kHeatTransferTwoPhase) = 1.2;
    PassageCall c;
    EXPECT_NEAR(Evaluate(c).Word(kLcbFilmCoefficient), 1.0 / (1.0 / 3600.0 + kFouling), 1.0e-9);
    // Not the liquid's.
    c.temperature = 240.0;
    c.quality = 0.0;
    EXPECT_NE(Evaluate(c).Word(kLcbFilmCoefficient), 1.0 / (1.0 / 3600.0 + kFouling));
}

// Single-phase liquid in upflow: the Fanning gradient times the stream's
// multiplier, gravity rho g sine downwards, their sum over the length, the
// velocity head, and dT/dh = 1/cp.
TEST_F(LocalThermalHydraulics, SinglePhaseGradients) {
    calculationStreamData.PressureDropMultiplier(kPassageStream) = 1.5;
    PassageCall c;
    c.temperature = 240.0;
    c.quality = 0.0;
    c.sine = 1.0;
    c.length = 0.3;
    const PassageResult r = Evaluate(c);
    const Real G = MassFlux(c);
    const Real q = G * G / (2.0 * kPassageLiquidRow.density);
    const Real friction = -1.5 * 4.0 * kTableFriction * q / Fin().hydraulicDiameter;
    const Real gravity = -kGravityLocalCorrelations * kPassageLiquidRow.density;
    EXPECT_NEAR(r.Word(kLcbFrictionGradient), friction, 1.0e-9);
    EXPECT_NEAR(r.Word(kLcbGravityGradient), gravity, 1.0e-9);
    EXPECT_NEAR(r.Word(kLcbPressureChange), (friction + gravity) * 0.3, 1.0e-9);
    EXPECT_NEAR(r.Word(kLcbVelocityHead), q, 1.0e-12);
    EXPECT_NEAR(r.Word(kLcbLiquidReynolds), G * Fin().hydraulicDiameter / kPassageLiquidRow.viscosity, 1.0e-9);
    EXPECT_EQ(r.Word(kLcbVapourReynolds), 0.0);
    EXPECT_EQ(r.Word(kLcbVoidFraction), 0.0);
    EXPECT_NEAR(r.dTdh, 1.0 / kPassageLiquidRow.cp, 1.0e-15);
    EXPECT_EQ(r.Word(kLcbMassFlux), G);
    EXPECT_EQ(r.Word(kLcbPressure), kPassagePressure);
    EXPECT_EQ(r.finSlot, kPassageFin);
}

// The conductance: the primary surface through half the sheet and half the
// fin, U1 = 1 / (Rw + 1/h), the secondary surface by its efficiency, per
// width and length of the element.
TEST_F(LocalThermalHydraulics, ConductanceOfThePassage) {
    PassageCall c;
    c.temperature = 240.0;
    c.quality = 0.0;
    c.width = 0.8;
    c.length = 0.5;
    calculationStreamData.HeatTransferAreaFactor = 1.1;
    const PassageResult r = Evaluate(c);
    const Real h = r.Word(kLcbFilmCoefficient);
    const FinEfficiencyResult e = ComputeFinEfficiency(kPassageFin, kWallConductivity, 0.0, c.sheet, h);
    const Real U1 = 1.0 / (0.5 * (c.sheet + kPassageFinThickness) / kWallConductivity + 1.0 / h);
    const Real perArea = e.primaryPerimeter * U1 + e.efficiency * e.secondaryPerimeter * h;
    EXPECT_NEAR(r.Word(kLcbConductance), perArea * 0.8 * 0.5 * 1.1, 1.0e-9 * perArea);
    EXPECT_EQ(r.Word(kLcbFinEfficiency), e.efficiency);
    EXPECT_NEAR(r.Word(kLcbEfficiencyDerivativeTerm), e.derivative * e.secondaryPerimeter * h * 0.8 * 0.5 * 1.1,
                1.0e-9 * perArea);
}

// The profile factor (1 - e^-v)/v of v = conductance dT/dh / flow: 0.6321 at
// v = 1, and v never below 0.01.
TEST_F(LocalThermalHydraulics, ProfileFactors) {
    PassageCall c;
    c.temperature = 240.0;
    c.quality = 0.0;
    const PassageResult perMetre = Evaluate(c);
    const Real vPerMetre = perMetre.Word(kLcbConductance) * perMetre.dTdh / c.flowPerWidth;
    c.length = 1.0 / vPerMetre;
    PassageResult r = Evaluate(c);
    EXPECT_NEAR(r.Word(kLcbProfileFactor), 0.6321205588285577, 1.0e-9);
    EXPECT_NEAR(r.Word(kLcbSecondProfileFactor), 1.0 - 0.6321205588285577, 1.0e-9);
    c.length = 0.001 / vPerMetre;
    r = Evaluate(c);
    EXPECT_NEAR(r.Word(kLcbProfileFactor), 0.9950166250831893, 1.0e-12);       // (1 - e^-0.01) / 0.01
    EXPECT_NEAR(r.Word(kLcbSecondProfileFactor), 0.4983374916810668, 1.0e-9);  // (1 - 0.99502) / 0.01
}

// The conductance grows with the width the element is scaled to, the flow it
// heats with it: the profile factors of an element do not depend on its
// width. At v = 1 over a width of 0.4 m: (1 - e^-1) / 1 again.
TEST_F(LocalThermalHydraulics, ProfileFactorsDoNotDependOnTheWidth) {
    PassageCall c;
    c.temperature = 240.0;
    c.quality = 0.0;
    const PassageResult perMetre = Evaluate(c);
    c.length = c.flowPerWidth / (perMetre.Word(kLcbConductance) * perMetre.dTdh);
    c.width = 0.4;
    const PassageResult r = Evaluate(c);
    EXPECT_NEAR(r.Word(kLcbConductance), 0.4 * c.length * perMetre.Word(kLcbConductance), 1.0e-9);
    EXPECT_NEAR(r.Word(kLcbProfileFactor), 0.6321205588285577, 1.0e-9);
    EXPECT_NEAR(r.Word(kLcbSecondProfileFactor), 1.0 - 0.6321205588285577, 1.0e-9);
}

// A two-phase point in upflow: the gravity gradient is that of the mixture
// the void fraction gives, -g ((1 - a) rhoL + a rhoV), the liquid 1000 kg/m3
// and the vapour 16.77 kg/m3 as the state reads them (a = 0.7424 in upflow, far from
// a half, so that the phases cannot stand in for each other).
TEST_F(LocalThermalHydraulics, TwoPhaseGravityGradientOfTheVoidFraction) {
    PassageCall c;
    c.quality = 0.3;
    c.sine = 1.0;
    const PassageResult r = Evaluate(c);
    const Real a = r.Word(kLcbVoidFraction);
    ASSERT_NEAR(a, 0.7424, 1.0e-4);
    const Real rhoV = StateOf(c)(lss::VapourDensity);
    ASSERT_NEAR(rhoV, 16.7714884696, 1.0e-9);
    EXPECT_NEAR(r.Word(kLcbGravityGradient), -9.81 * ((1.0 - a) * 1000.0 + a * rhoV), 1.0e-9);
    EXPECT_NEAR(r.Word(kLcbPressureChange), r.Word(kLcbFrictionGradient) + r.Word(kLcbGravityGradient), 1.0e-9);
}

// Flow across a plain fin has no openings to pass: it is evaluated along the
// fin, and the raw copy takes the nine words of that evaluation, none of an
// earlier one.
TEST_F(LocalThermalHydraulics, AcrossAFinWithoutOpenings) {
    for (Real x : {0.0, 0.5}) {
        PassageCall c;
        c.quality = x;
        const PassageResult along = Evaluate(c);
        localCoefficientRaw.words.fill(-7.0);
        localCoefficientBlock.words.fill(-7.0);
        c.finSlot = -kPassageFin;
        const PassageResult across = Evaluate(c);
        for (Int w = kLcbSpecificEnthalpy; w <= kLcbPressure; ++w) EXPECT_EQ(across.Word(w), along.Word(w)) << w;
        for (Int k = 1; k <= LocalCoefficientRaw::Words; ++k)
            EXPECT_EQ(localCoefficientRaw.words(k), along.Word(kLcrFromBlock[k - 1])) << k;
        EXPECT_EQ(localCoefficientRaw.words(kLcrFilmCoefficient), along.Word(kLcbFilmCoefficient));
        EXPECT_EQ(localCoefficientRaw.words(kLcrFrictionGradient), along.Word(kLcbFrictionGradient));
    }
}

// Across a perforated fin: one velocity head per fin through its holes.
TEST_F(LocalThermalHydraulics, AcrossAPerforatedFin) {
    SetPassageFin(kPassageFin, kFinTypePerforated);
    PassageCall c;
    c.temperature = 240.0;
    c.quality = 0.0;
    c.finSlot = -kPassageFin;
    const PassageResult r = Evaluate(c);
    const Real G = c.flowPerWidth / ((Fin().height - Fin().thickness) * Fin().porosity);
    const Real expected = -kPassageFinFrequency * G * G / (2.0 * kPassageLiquidRow.density);
    EXPECT_NEAR(r.Word(kLcbFrictionGradient), expected, 1.0e-9 * std::abs(expected));
    EXPECT_EQ(localCoefficientRaw.words(kLcrFrictionGradient), r.Word(kLcbFrictionGradient));
    EXPECT_EQ(localCoefficientRaw.words(kLcrConductance), r.Word(kLcbConductance));
    // The word of the mass flux stays that of the flow along the fins.
    EXPECT_EQ(r.Word(kLcbMassFlux), MassFlux(c));
}

TEST_F(LocalThermalHydraulics, FinSlotOrStreamOutsideTheStoresIsAnInternalError) {
    for (Int slot : {0, 21, -21}) {
        PassageCall c;
        c.finSlot = slot;
        EXPECT_THROW(Evaluate(c), InternalError) << slot;
    }
    PassageCall c;
    c.stream = 21;
    EXPECT_THROW(Evaluate(c), InternalError);
}

}  // namespace
}  // namespace pf
