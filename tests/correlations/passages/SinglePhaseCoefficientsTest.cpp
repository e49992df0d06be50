// The single-phase coefficients of a fin passage: along the fins, as a plain
// channel, and across the fins.
#include <gtest/gtest.h>

#include <cmath>

#include "correlations/FinPerformance.hpp"
#include "correlations/passages/LocalThermalHydraulics.hpp"
#include "stores/Codes.hpp"
#include "stores/ResetStore.hpp"
#include "stores/correlations/FinRecords.hpp"
#include "stores/design/StreamLayoutInput.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "tests/correlations/passages/PassageFinFixture.hpp"

namespace pf {
namespace {

using namespace fixtures;

constexpr Int kSlot = 6;
constexpr Real kFlowPerWidth = 0.05;  // [kg/(s m)]

//! Air near 300 K at Pr 0.7 (Incropera, Table A.4: rho 1.1614, cp 1007,
//! mu 184.6e-7), the conductivity taken so that Pr is exactly 0.7.
SinglePhaseProperties AirAtPrandtl(Real prandtl) {
    SinglePhaseProperties p{1.1614, 1007.0, 184.6e-7, 0.0};
    p.conductivity = p.viscosity * p.specificHeat / prandtl;
    return p;
}

class SinglePhaseCoefficients : public ::testing::Test {
protected:
    void SetUp() override {
        SetPassageFin(kSlot, kFinTypePlain);
        streamLayoutInput.FinCorrelationWord = kFirstFinCorrelations;
    }
    void TearDown() override {
        ResetStore(finRecords);
        ResetStore(finTypeData);
        ResetStore(streamLayoutInput);
    }
    static const FinRecord& Fin() { return finRecords.records(kSlot); }
};

// Along the fins from the table: h = j G cp Pr^-0.67 within 0.2 % of the
// Colburn analogy j G cp Pr^-2/3 at Pr 0.7, and the Fanning gradient
// -4 f (G^2/2 rho) / Dh, with G = W / A and Re = G Dh / mu.
TEST_F(SinglePhaseCoefficients, AlongTheFinsIsTheColburnAnalogy) {
    const SinglePhaseProperties air = AirAtPrandtl(0.7);
    const PassageFlowResult r =
        ComputeSinglePhaseCoefficients(kSlot, kFlowAlongFins, kPrandtlCorrectionOff, kFlowPerWidth, air);
    const Real G = kFlowPerWidth / Fin().freeFlowArea;
    const Real Dh = Fin().hydraulicDiameter;
    EXPECT_DOUBLE_EQ(r.massFlux, G);
    EXPECT_DOUBLE_EQ(r.reynolds, G * Dh / air.viscosity);
    EXPECT_DOUBLE_EQ(r.velocityHead, G * G / (2.0 * air.density));
    const Real colburn = kTableColburnJ * G * air.specificHeat * std::pow(0.7, -2.0 / 3.0);
    EXPECT_NEAR(r.coefficient / colburn, 1.0, 0.002);
    EXPECT_NEAR(r.frictionGradient, -4.0 * kTableFriction * (G * G / (2.0 * air.density)) / Dh, 1.0e-9);
}

// The Prandtl correction multiplies the table's j by the correlation's j at
// the effective Prandtl number w (Pr - 1) + 1 over its j at Pr = 1: none at
// Pr 1, none without a weight, none with the switch off.
TEST_F(SinglePhaseCoefficients, PrandtlCorrectionOfTheTablesJ) {
    FinRecord& fin = finRecords.records(kSlot);
    fin.prandtlCorrectionWeight = 0.5;
    const SinglePhaseProperties liquid = AirAtPrandtl(3.0);
    const Real off =
        ComputeSinglePhaseCoefficients(kSlot, kFlowAlongFins, kPrandtlCorrectionOff, kFlowPerWidth, liquid).coefficient;
    const PassageFlowResult on =
        ComputeSinglePhaseCoefficients(kSlot, kFlowAlongFins, kPrandtlCorrectionOn, kFlowPerWidth, liquid);
    Real f = 0.0, atTwo = 0.0, atOne = 0.0;
    ComputeFinJFByType(fin, 2.0, on.reynolds, f, atTwo);
    ComputeFinJFByType(fin, 1.0, on.reynolds, f, atOne);
    ASSERT_NE(atTwo, atOne);
    EXPECT_NEAR(on.coefficient / off, atTwo / atOne, 1.0e-12);

    const SinglePhaseProperties atPrandtlOne = AirAtPrandtl(1.0);
    EXPECT_DOUBLE_EQ(
        ComputeSinglePhaseCoefficients(kSlot, kFlowAlongFins, kPrandtlCorrectionOn, kFlowPerWidth, atPrandtlOne)
            .coefficient,
        ComputeSinglePhaseCoefficients(kSlot, kFlowAlongFins, kPrandtlCorrectionOff, kFlowPerWidth, atPrandtlOne)
            .coefficient);
    fin.prandtlCorrectionWeight = 0.001;
    EXPECT_EQ(
        ComputeSinglePhaseCoefficients(kSlot, kFlowAlongFins, kPrandtlCorrectionOn, kFlowPerWidth, liquid).coefficient,
        off);
}

// The plain channel takes the fin's channel as a plain fin by the second
// correlation set, whatever its type and its table.
TEST_F(SinglePhaseCoefficients, PlainChannelIsTheSecondSetsPlainFin) {
    const SinglePhaseProperties air = AirAtPrandtl(0.7);
    const PassageFlowResult plain =
        ComputeSinglePhaseCoefficients(kSlot, kFlowPlainChannel, kPrandtlCorrectionOff, kFlowPerWidth, air);
    Real f = 0.0, j = 0.0, uncorrected = 0.0;
    ComputeFinJFSecondMethod(Fin(), 1.0, plain.reynolds, f, j, uncorrected);
    EXPECT_NEAR(plain.coefficient, j * plain.massFlux * air.specificHeat * std::pow(0.7, -0.67), 1.0e-9);
    EXPECT_NEAR(plain.frictionGradient, -4.0 * f * plain.velocityHead / Fin().hydraulicDiameter, 1.0e-9);

    SetPassageFin(kSlot, kFinTypeSerrated);  // same channel, other type
    const PassageFlowResult serrated =
        ComputeSinglePhaseCoefficients(kSlot, kFlowPlainChannel, kPrandtlCorrectionOff, kFlowPerWidth, air);
    EXPECT_DOUBLE_EQ(serrated.coefficient, plain.coefficient);
    EXPECT_DOUBLE_EQ(serrated.frictionGradient, plain.frictionGradient);
}

// A table of flow across the fins: along them the first correlation set.
TEST_F(SinglePhaseCoefficients, AlongAFinWhoseTableIsOfFlowAcrossIt) {
    finRecords.records(kSlot).hardwayDataFlag = 1;
    const SinglePhaseProperties air = AirAtPrandtl(0.7);
    const PassageFlowResult r =
        ComputeSinglePhaseCoefficients(kSlot, kFlowAlongFins, kPrandtlCorrectionOff, kFlowPerWidth, air);
    Real f = 0.0, j = 0.0;
    ComputeFinJFByType(Fin(), 1.0, r.reynolds, f, j);
    EXPECT_NEAR(r.frictionGradient, -4.0 * f * r.velocityHead / Fin().hydraulicDiameter, 1.0e-9);
}

TEST(HardwayJFactor, AtTwoReynoldsGroups) {
    EXPECT_NEAR(ComputeHardwayJFactor(1000.0), 0.016, 1.0e-15);  // 0.01 + 0.006
    EXPECT_NEAR(ComputeHardwayJFactor(32000.0), 0.004767766952966369, 1.0e-15);
}

// Across the fins: one velocity head lost per perforated fin crossed, through
// the holes of the clear height; two per serrated fin, through the offsets.
TEST_F(SinglePhaseCoefficients, AcrossTheFinsLosesVelocityHeadsPerFin) {
    const SinglePhaseProperties air = AirAtPrandtl(0.7);
    SetPassageFin(kSlot, kFinTypePerforated);
    PassageFlowResult r =
        ComputeSinglePhaseCoefficients(kSlot, kFlowAcrossFins, kPrandtlCorrectionOn, kFlowPerWidth, air);
    Real G = kFlowPerWidth / ((Fin().height - Fin().thickness) * Fin().porosity);
    EXPECT_DOUBLE_EQ(r.massFlux, G);
    EXPECT_NEAR(r.frictionGradient, -kPassageFinFrequency * G * G / (2.0 * air.density), 1.0e-9);
    EXPECT_GT(r.coefficient, 0.0);

    SetPassageFin(kSlot, kFinTypeSerrated);
    r = ComputeHardwayCoefficients(kSlot, kFlowPerWidth, air);
    G = kFlowPerWidth / Fin().hardwayFreeFlowArea;
    EXPECT_DOUBLE_EQ(r.massFlux, G);
    EXPECT_NEAR(r.frictionGradient, -2.0 * kPassageFinFrequency * G * G / (2.0 * air.density), 1.0e-9);
    // The Colburn j of the offsets at their Reynolds group.
    const Real x =
        Fin().hardwayPerimeterRatio * (Fin().hydraulicDiameter / Fin().hardwayHydraulicDiameter) * r.reynolds;
    const Real j = ComputeHardwayJFactor(x) * Fin().hardwayPerimeterRatio;
    EXPECT_NEAR(r.coefficient, j * G * air.specificHeat * std::pow(0.7, -0.67), 1.0e-9);

    // With a table of flow across the fin: its f at Re on the offsets.
    finRecords.records(kSlot).hardwayDataFlag = 1;
    r = ComputeHardwayCoefficients(kSlot, kFlowPerWidth, air);
    EXPECT_NEAR(r.frictionGradient, -4.0 * kTableFriction * r.velocityHead / Fin().hardwayHydraulicDiameter, 1.0e-9);
}

// A plain or wavy fin has no openings to cross: flow across it is evaluated
// along it, never left with an earlier evaluation's values.
TEST_F(SinglePhaseCoefficients, AcrossAFinWithoutOpeningsIsAlongIt) {
    const SinglePhaseProperties air = AirAtPrandtl(0.7);
    for (Int type : {kFinTypePlain, kFinTypeWavy}) {
        SetPassageFin(kSlot, type);
        const PassageFlowResult along =
            ComputeSinglePhaseCoefficients(kSlot, kFlowAlongFins, kPrandtlCorrectionOn, kFlowPerWidth, air);
        const PassageFlowResult across =
            ComputeSinglePhaseCoefficients(kSlot, kFlowAcrossFins, kPrandtlCorrectionOn, kFlowPerWidth, air);
        EXPECT_EQ(across.coefficient, along.coefficient) << type;
        EXPECT_EQ(across.frictionGradient, along.frictionGradient) << type;
        EXPECT_EQ(across.massFlux, along.massFlux) << type;
        EXPECT_EQ(ComputeHardwayCoefficients(kSlot, kFlowPerWidth, air).coefficient,
                  ComputeSinglePhaseCoefficients(kSlot, kFlowAlongFins, kPrandtlCorrectionOff, kFlowPerWidth, air)
                      .coefficient);
    }
}

}  // namespace
}  // namespace pf
