#include "properties/state/TransferDataAtPressure.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "stores/ResetStore.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "tests/common/StreamStateFixtures.hpp"

namespace pf {
namespace {

using namespace fixtures;
using namespace transport;

//! The binary's vapour pair: nitrogen (28.0134 kg/kmol, Fuller diffusion
//! volume 18.5) as the incondensible, propane (44.097, 66.2) as the
//! condensible, at an incondensible mole fraction of 0.2 in the stream.
constexpr Real kInertM = 28.0134;
constexpr Real kCondensingM = 44.097;
constexpr Real kInertVolume = 18.5;
constexpr Real kCondensingVolume = 66.2;
constexpr Real kInertMoleFraction = 0.2;
constexpr Real kStreamM = kInertMoleFraction * kInertM + (1.0 - kInertMoleFraction) * kCondensingM;  // 40.880
//! The gas constant of the vapour check [J/(kmol K)] and its vapour's
//! specific heat [J/(kg K)] and conductivity [W/(m K)].
constexpr Real kCheckGasConstant = 8314.3;
constexpr Real kVapourCp = 1800.0;
constexpr Real kVapourConductivity = 0.02;

//! The mass-transfer record of data set `set` as the vapour check makes it for
//! a two-component stream: incondensible first, its mole fraction in the
//! stream; the reference temperature the dew point's; the diffusion
//! coefficient by Fuller, Schettler and Giddings with the pressure in bar
//! (Poling, Prausnitz, O'Connell, The Properties of Gases and Liquids, 5th ed.,
//! eq. 11-4.4); the mass-transfer factor at each point from the bubble to the
//! dew point with an ideal-gas vapour density.
void MakeVapourCheckRecord(Int set) {
    PropertyWorkArrays& w = propertyWorkArrays();
    auto& cv = w.Curves(set);
    auto& mt = w.MassTransfer(set);
    const Real p = cv.CurvePressure;
    mt.IncondensibleFraction = kInertMoleFraction;
    mt.PseudoMolecularWeights(1) = kInertM;
    mt.PseudoMolecularWeights(2) = kCondensingM;
    mt.PseudoDiffusionVolumes(1) = kInertVolume;
    mt.PseudoDiffusionVolumes(2) = kCondensingVolume;
    mt.DiffusionReferenceTemperature = cv.PointTemperature(cv.DewIndex);
    const Real Tr = mt.DiffusionReferenceTemperature;
    const Real sumV = std::pow(kInertVolume, 0.33333) + std::pow(kCondensingVolume, 0.33333);
    mt.DiffusionCoefficient =
        1.01325e-07 * std::pow(Tr, 1.75) * std::sqrt(1.0 / kInertM + 1.0 / kCondensingM) / (p * 0.00001 * sumV * sumV);
    mt.TransferDataCode = 2;
    for (Int i = cv.BubbleIndex; i <= cv.DewIndex; ++i) {
        const Real T = cv.PointTemperature(i);
        const Real rho = p * kStreamM / (kCheckGasConstant * T);
        const Real D = mt.DiffusionCoefficient * std::pow(T / Tr, 1.75);
        mt.MassTransferFactor(i) = (kCondensingM * p / (kCheckGasConstant * T * rho * kVapourCp)) *
                                   std::pow(rho * kVapourCp * D / kVapourConductivity, 0.66666);
    }
}

//! Phase-view molecular weights along a two-phase set: the liquid richer in
//! the condensible towards the dew point, the vapour richer in it as well.
void StorePhaseMolecularWeights(Int set, Real liquidAtBubble, Real liquidAtDew, Real vapourAtBubble, Real vapourAtDew) {
    auto& cv = propertyWorkArrays().Curves(set);
    const Int ib = cv.BubbleIndex, id = cv.DewIndex;
    for (Int i = 1; i <= cv.PointCount; ++i) {
        const Real f = std::clamp(static_cast<Real>(i - ib) / static_cast<Real>(id - ib), 0.0, 1.0);
        cv.LiquidMolecularWeight(i) = liquidAtBubble + f * (liquidAtDew - liquidAtBubble);
        cv.VapourMolecularWeight(i) = vapourAtBubble + f * (vapourAtDew - vapourAtBubble);
    }
}

struct Transfer {
    TransportValues out{FillWith, -7.0};
    Real factor = -7.0;
    Int code = -7;
};

Transfer At(Int stream, Real T, Real p) {
    Transfer t;
    InterpolateTransportPropertiesAtPressure(stream, 1, T, p, t.factor, t.out, t.code);
    return t;
}

//! Streams and sets of these tests besides the fixtures.
constexpr Int kHalfVapour = 11;  //!< set 16: a single-phase curve whose first point has quality 0.5
constexpr Int kPureFluid = 12;   //!< set 17: bubble and dew point 0.05 K apart
constexpr Int kLowWeights = 13;  //!< set 18: liquid-phase molecular weights of 1.5

class TransferDataAtPressureTest : public ::testing::Test {
protected:
    void SetUp() override {
        BuildPhasePropertyFixtures();
        PropertyWorkArrays& w = propertyWorkArrays();
        for (Int s : {kConstantCpLiquid, kIdealGasVapour}) w.StreamMolecularWeight(s) = 18.015;
        w.StreamMolecularWeight(kBinaryGlide) = kStreamM;
        for (Int set : {5, 6}) {
            w.Curves(set).CurvePressure = w.LevelPressure(set);
            StorePhaseMolecularWeights(set, 42.0, 44.0, 30.0, kStreamM);
            MakeVapourCheckRecord(set);
        }
        StoreLevel(16, kHalfVapour, ConstantCpLevel(1.0e5, 1500.0, 273.15, 0.0, 0.5, {280.0, 320.0}));
        StoreStream(kHalfVapour, 16, 16, 2);
        w.StreamMolecularWeight(kHalfVapour) = 50.0;

        StoreLevel(17, kPureFluid, GlideLevel(1.0e5, 300.0, 300.05, 1.0e5, 2, 1, 2));
        StoreStream(kPureFluid, 17, 17, 2);
        w.Curves(17).CurvePressure = 1.0e5;
        w.StreamMolecularWeight(kPureFluid) = 35.0;
        StorePhaseMolecularWeights(17, 40.0, 30.0, 20.0, 35.0);
        MakeVapourCheckRecord(17);

        StoreLevel(18, kLowWeights, BinaryLevel(1));
        StoreStream(kLowWeights, 18, 18, 2);
        w.Curves(18).CurvePressure = kGlidePressures[0];
        w.StreamMolecularWeight(kLowWeights) = 10.0;
        StorePhaseMolecularWeights(18, 1.5, 1.5, 8.0, 10.0);
        MakeVapourCheckRecord(18);
    }
    void TearDown() override {
        ResetStore(propertyWorkArrays());
        ResetStore(propertyInputStore());
    }
};

TEST_F(TransferDataAtPressureTest, StreamsWithoutTwoPhaseRange) {
    struct Case {
        std::string label;
        Int stream;
        Real liquidM, vapourM;
    };
    for (const Case& c : std::vector<Case>{{"all liquid", kConstantCpLiquid, 18.015, NotGivenReal},
                                           {"all vapour", kIdealGasVapour, NotGivenReal, 18.015},
                                           {"half vapour", kHalfVapour, 50.0, 50.0},
                                           {"no data sets", 20, NotGivenReal, NotGivenReal}}) {
        const Transfer t = At(c.stream, 300.0, 1.0e5);
        EXPECT_EQ(t.out(LiquidMolecularWeight), c.liquidM) << c.label;
        EXPECT_EQ(t.out(VapourMolecularWeight), c.vapourM) << c.label;
        EXPECT_EQ(t.factor, NotGivenReal) << c.label;
        EXPECT_EQ(t.out(Quality), NotGivenReal) << c.label;
        EXPECT_EQ(t.code, 0) << c.label;
    }
}

// At an inner curve point of the binary (257.5 K, quality 0.4375 at 1 MPa) the
// condensable share compares the quality with the incondensible's mass
// fraction 0.2 x 28.0134 / 40.880 = 0.13705: 1 - 0.13705 / 0.4375 = 0.68674.
TEST_F(TransferDataAtPressureTest, TwoPhasePointReadsTheVapourCheckRecord) {
    const Transfer t = At(kBinaryGlide, 257.5, kGlidePressures[0]);
    EXPECT_NEAR(t.out(Quality), 0.4375, 1e-12);
    EXPECT_NEAR(t.out(CondensableShare), 0.68674, 1e-5);
    EXPECT_EQ(t.out(CondensingMolecularWeight), kCondensingM);
    EXPECT_EQ(t.out(InertMolecularWeight), kInertM);
    EXPECT_EQ(t.out(CondensingDiffusionVolume), kCondensingVolume);
    EXPECT_EQ(t.out(InertDiffusionVolume), kInertVolume);
    EXPECT_EQ(t.code, 2);
    EXPECT_NEAR(t.factor, propertyWorkArrays().MassTransfer(5).MassTransferFactor(5), 1e-12);
    EXPECT_NEAR(t.out(LiquidMolecularWeight), 42.5, 1e-9);
    EXPECT_GT(t.out(QualitySlope), 0.0);
    EXPECT_GT(t.out(NonCondensableFractionSlope), 0.0);
    for (Int unused : {8, 9, 10, 18, 19, 20}) EXPECT_EQ(t.out(unused), NotGivenReal) << unused;
}

// Fuller's diffusion coefficient goes with T^1.75: doubling T multiplies it by
// 2^1.75 = 3.3636 (Poling et al., eq. 11-4.4).
TEST_F(TransferDataAtPressureTest, DiffusionCoefficientFollowsFuller) {
    const Transfer a = At(kBinaryGlide, 260.0, kGlidePressures[0]);
    const Transfer b = At(kBinaryGlide, 520.0, kGlidePressures[0]);
    EXPECT_NEAR(b.out(DiffusionCoefficient) / a.out(DiffusionCoefficient), 3.3636, 1e-4);
}

// Subcooled and superheated: out of the two-phase range the quality is clipped
// and the missing phase gets the stream's molecular weight; the subcooled
// liquid has no condensable vapour, on one level as between two.
TEST_F(TransferDataAtPressureTest, SubcooledAndSuperheatedStates) {
    struct Case {
        std::string label;
        Real T, p;
        Real quality;
    };
    for (const Case& c : std::vector<Case>{{"subcooled, one level", 240.0, kGlidePressures[0], 0.0},
                                           {"subcooled, two levels", 240.0, 1.5e6, 0.0},
                                           {"superheated, one level", 300.0, kGlidePressures[0], 1.0},
                                           {"superheated, two levels", 310.0, 1.5e6, 1.0}}) {
        const Transfer t = At(kBinaryGlide, c.T, c.p);
        EXPECT_EQ(t.out(Quality), c.quality) << c.label;
        EXPECT_EQ(t.out(c.quality == 0.0 ? LiquidMolecularWeight : VapourMolecularWeight), kStreamM) << c.label;
        if (c.quality == 0.0) {
            EXPECT_EQ(t.out(CondensableShare), 0.0) << c.label;
            EXPECT_EQ(t.out(NonCondensableFractionSlope), 0.0) << c.label;
        } else {
            EXPECT_NEAR(t.out(CondensableShare), 1.0 - 0.2 * kInertM / kStreamM, 1e-9) << c.label;
        }
    }
}

// A pure fluid's level (0.05 K between bubble and dew point) is read linearly:
// 300.02 K is 0.4 of the way, and the molecular weights and the factor are
// mixed 0.6 : 0.4 from the two ends.
TEST_F(TransferDataAtPressureTest, PureFluidLevelIsReadLinearly) {
    const Transfer t = At(kPureFluid, 300.02, 1.0e5);
    const auto& mt = propertyWorkArrays().MassTransfer(17);
    const auto& cv = propertyWorkArrays().Curves(17);
    EXPECT_NEAR(t.out(Quality), 0.4, 1e-9);
    EXPECT_NEAR(t.out(LiquidMolecularWeight), 0.6 * 40.0 + 0.4 * 30.0, 1e-9);
    EXPECT_NEAR(t.out(VapourMolecularWeight), 0.6 * 20.0 + 0.4 * 35.0, 1e-9);
    EXPECT_NEAR(t.factor, 0.6 * mt.MassTransferFactor(cv.BubbleIndex) + 0.4 * mt.MassTransferFactor(cv.DewIndex),
                1e-12);
    EXPECT_EQ(At(kPureFluid, 301.0, 1.0e5).out(Quality), 1.0);
}

// Beyond the two-phase range the liquid-phase molecular weight is held within
// its end values, but never below 2: ends of 1.5 give 2.
TEST_F(TransferDataAtPressureTest, HeldMolecularWeightIsAtLeastTwo) {
    const Transfer t = At(kLowWeights, 300.0, kGlidePressures[0]);
    EXPECT_EQ(t.out(Quality), 1.0);
    EXPECT_EQ(t.out(LiquidMolecularWeight), 2.0);
    EXPECT_EQ(t.out(VapourMolecularWeight), 10.0);
}

TEST_F(TransferDataAtPressureTest, PowerLawParameters) {
    PropertyInputStore& in = propertyInputStore();
    const auto evaluate = [](Int stream, Real T, Real shear, Real viscosity) {
        struct {
            Real viscosity, consistency, exponent;
        } r{viscosity, -1.0, -1.0};
        EvaluatePowerLawParameters(stream, 1.0e5, T, shear, r.viscosity, r.consistency, r.exponent);
        return r;
    };
    // Newtonian: exponent 1, consistency the viscosity, even at a shear of 1e20.
    auto r = evaluate(kConstantCpLiquid, 305.0, 1.0e20, 0.01);
    EXPECT_EQ(r.exponent, 1.0);
    EXPECT_EQ(r.consistency, 0.01);
    EXPECT_EQ(r.viscosity, 0.01);

    // A power-law liquid, n = 0.5 at a reference shear rate of 100 1/s:
    // K = mu / 100^(n - 1) = 0.1 Pa s^0.5, and at 1e20 1/s mu = K 1e20^0.5.
    in.Line305Code(4) = 1;
    in.Line305Values(1, 4) = 100.0;
    in.Line305Values(2, 4) = 0.5;
    in.Line305Values(3, 4) = 0.8;
    r = evaluate(kConstantCpLiquid, 305.0, 10.0, 0.01);
    EXPECT_DOUBLE_EQ(r.exponent, 0.5);
    EXPECT_DOUBLE_EQ(r.consistency, 0.1);
    EXPECT_EQ(r.viscosity, 0.01);
    r = evaluate(kConstantCpLiquid, 305.0, 1.0e20, 0.01);
    EXPECT_NEAR(r.viscosity, 1.0e9, 1e-3);

    // Two exponents: the second above the liquid table's last temperature (310 K).
    in.Line305Code(4) = 2;
    EXPECT_DOUBLE_EQ(evaluate(kConstantCpLiquid, 305.0, 10.0, 0.01).exponent, 0.5);
    EXPECT_DOUBLE_EQ(evaluate(kConstantCpLiquid, 320.0, 10.0, 0.01).exponent, 0.8);
}

}  // namespace
}  // namespace pf
