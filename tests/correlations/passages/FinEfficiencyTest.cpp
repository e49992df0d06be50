// The fin efficiency of a straight fin, with double-banked layers, and the
// conductivity of the wall.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>

#include "correlations/FinRecordGeometry.hpp"
#include "correlations/passages/LocalThermalHydraulics.hpp"
#include "properties/MetalConductivity.hpp"
#include "stores/Codes.hpp"
#include "stores/ResetStore.hpp"
#include "stores/correlations/FinRecords.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"

namespace pf {
namespace {

constexpr Int kSlot = 4;
constexpr Real kHeight = 6.35e-3;    // [m]
constexpr Real kThickness = 0.2e-3;  // [m]
constexpr Real kFrequency = 700.0;   // [1/m]
constexpr Real kAluminium = 170.0;   // [W/(m K)]
constexpr Real kSheet = 1.0e-3;      // [m], thicker than the fin

class FinEfficiency : public ::testing::Test {
protected:
    void SetUp() override { SetFin(kHeight, kThickness); }
    void TearDown() override { ResetStore(finRecords); }
    static void SetFin(Real height, Real thickness) {
        FinRecord& r = finRecords.records(kSlot);
        ClearFinRecord(r);
        DeriveFinRecordGeometry(0, kFinTypePlain, kMetalAluminium, height, thickness, kFrequency, NotGivenReal,
                                NotGivenReal, 0, r);
    }
};

struct EfficiencyCase {
    const char* label;
    Real h;       // [W/(m2 K)]
    Real banked;  // double-banked fraction
    Real efficiency;
};

void PrintTo(const EfficiencyCase& c, std::ostream* os) { *os << c.label; }

// tanh(mL)/mL with m = sqrt(2h/(k t)), L = (H - t)/2, and for the banked
// layers the moved surface as a fin longer by (P1/P2) sqrt(t/tb) (u = mL (2 +
// that)) and the fully banked one by twice that plus one; P1 = 2 (1 - n t) =
// 1.72, P2 = 2 (H - t) n = 8.61. Evaluated once in Python from these formulas.
const EfficiencyCase kEfficiencyCases[] = {
    {"StraightFinAt200", 200.0, 0.0, 0.9644980186858746},
    {"StraightFinAt1000", 1000.0, 0.0, 0.8482667452003153},
    {"HalfDoubleBankedAt200", 200.0, 0.5, 0.9120724885695225},
    {"HalfDoubleBankedAt1000", 1000.0, 0.5, 0.711572667485713},
    // A fraction of 2: the fully banked layer's efficiency alone.
    {"FullyDoubleBankedAt200", 200.0, 2.0, 0.7411293523003629},
    {"FullyDoubleBankedAt1000", 1000.0, 2.0, 0.41452640694284937},
};

class FinEfficiencyCases : public FinEfficiency, public ::testing::WithParamInterface<EfficiencyCase> {};

TEST_P(FinEfficiencyCases, IsTheStraightFinsWithItsBankedSurface) {
    const EfficiencyCase& c = GetParam();
    const FinEfficiencyResult e = ComputeFinEfficiency(kSlot, kAluminium, c.banked, kSheet, c.h);
    EXPECT_NEAR(e.efficiency, c.efficiency, 1.0e-12);
    // Double banking only moves surface from primary to secondary.
    const FinRecord& r = finRecords.records(kSlot);
    EXPECT_NEAR(e.primaryPerimeter + e.secondaryPerimeter, r.primaryPerimeter + r.secondaryPerimeter, 1.0e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, FinEfficiencyCases, ::testing::ValuesIn(kEfficiencyCases),
                         [](const auto& info) { return std::string(info.param.label); });

// (1/T - T) / (2 mL) with T = tanh(mL) is 1 / (mL sinh(2 mL)).
TEST_F(FinEfficiency, DerivativeIsOfTheStraightFin) {
    const FinEfficiencyResult e = ComputeFinEfficiency(kSlot, kAluminium, 0.0, kSheet, 1000.0);
    const Real mL = 0.7457970469867239;  // sqrt(h / (2 k t)) (H - t)
    EXPECT_NEAR(e.derivative, 1.0 / (mL * std::sinh(2.0 * mL)), 1.0e-12);
    EXPECT_NEAR(e.primaryPerimeter, 1.72, 1.0e-12);
    EXPECT_NEAR(e.secondaryPerimeter, 8.61, 1.0e-12);
}

TEST_F(FinEfficiency, ThinAndShortFins) {
    // No thicker than 1e-5 m: no efficiency at all, banked or not.
    SetFin(kHeight, 1.0e-5);
    for (Real banked : {0.0, 1.5}) {
        const FinEfficiencyResult e = ComputeFinEfficiency(kSlot, kAluminium, banked, kSheet, 500.0);
        EXPECT_EQ(e.efficiency, 0.0);
        EXPECT_EQ(e.derivative, 0.0);
    }
    // No taller than 1.01 t: all of it at the wall temperature.
    SetFin(1.01 * kThickness, kThickness);
    const FinEfficiencyResult e = ComputeFinEfficiency(kSlot, kAluminium, 0.0, kSheet, 500.0);
    EXPECT_EQ(e.efficiency, 1.0);
    EXPECT_EQ(e.derivative, 1.0e6);
    // With double banking the moved surface of such a fin is at the wall too.
    EXPECT_EQ(ComputeFinEfficiency(kSlot, kAluminium, 1.5, kSheet, 500.0).efficiency, 1.0);
}

// A zero coefficient (no flow) takes the limit of tanh(mL)/mL at mL = 0
// instead of 0/0.
TEST_F(FinEfficiency, ZeroCoefficientIsTheLimitOfNoTransfer) {
    for (Real banked : {0.0, 0.5, 2.0}) {
        const FinEfficiencyResult e = ComputeFinEfficiency(kSlot, kAluminium, banked, kSheet, 0.0);
        EXPECT_EQ(e.efficiency, 1.0) << banked;
    }
}

class WallConductivity : public ::testing::Test {
protected:
    void SetUp() override { arrayModel.IgeomPF(kIgeomPFMetal) = kMetalAluminium; }
    void TearDown() override { ResetStore(arrayModel); }
    static void GiveConductivities(Real atB, Real atA, Real highest, Real lowest) {
        ArrayModel& am = arrayModel;
        am.Ioption(kIoptionConductivityGiven) = 1;
        am.Aoption(kAoptionConductivityB) = atB;
        am.Aoption(kAoptionConductivityA) = atA;
        am.Aoption(kAoptionHighestInletTemperature) = highest;
        am.Aoption(kAoptionLowestInletTemperature) = lowest;
    }
};

TEST_F(WallConductivity, TheMetalsTableWithoutTheUsersValues) {
    EXPECT_EQ(GetWallConductivity(150.0), GetMetalConductivity(kMetalAluminium, 150.0));
    EXPECT_NEAR(GetWallConductivity(150.0), 154.0, 1.0e-12);  // 148 at 100 K, 160 at 200 K
    arrayModel.IgeomPF(kIgeomPFMetal) = kMetalStainless;
    EXPECT_NEAR(GetWallConductivity(250.0), 14.0, 1.0e-12);  // 13 at 200 K, 15 at 300 K
}

// The smaller of the two given values at the lowest inlet temperature, the
// larger at the highest, linear between and held beyond, whichever of the
// two is which.
TEST_F(WallConductivity, TheUsersValuesRunBetweenTheInletTemperatures) {
    for (const auto& [atB, atA] : {std::pair{160.0, 120.0}, std::pair{120.0, 160.0}}) {
        GiveConductivities(atB, atA, 300.0, 100.0);
        EXPECT_NEAR(GetWallConductivity(200.0), 140.0, 1.0e-12);
        EXPECT_NEAR(GetWallConductivity(250.0), 150.0, 1.0e-12);
        EXPECT_EQ(GetWallConductivity(50.0), 120.0);
        EXPECT_EQ(GetWallConductivity(400.0), 160.0);
    }
    // Inlet temperatures no more than 1 K apart: the value given for B.
    GiveConductivities(130.0, 125.0, 200.5, 200.0);
    EXPECT_EQ(GetWallConductivity(100.0), 130.0);
}

}  // namespace
}  // namespace pf
