// Longitudinal wall conduction: the counterflow ineffectiveness with and
// without conduction, the layer conduction factor, the conducting cross-section
// and the factor's effect on a sizing pass.
#include "design/sizing/LongitudinalConduction.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "properties/MetalConductivity.hpp"
#include "tests/design/sizing/SizingFixture.hpp"

namespace pf::sizing {
namespace {

struct IneffectivenessCase {
    const char* label;
    Real ntu, capacityRatio;
    Real expected;
};

class CounterflowIneffectiveness : public ::testing::TestWithParam<IneffectivenessCase> {};

TEST_P(CounterflowIneffectiveness, WithoutConductionIsTheCounterflowRelation) {
    const IneffectivenessCase& c = GetParam();
    EXPECT_NEAR(ComputeEffectivenessWithConduction(c.ntu, 0.0, c.capacityRatio), c.expected, 1e-5);
}

// (1 - C*)/(e^((1 - C*) NTU) - C*), and 1/(1 + NTU) for balanced flow
// (counterflow effectiveness, e.g. Incropera and DeWitt, Table 11.3).
INSTANTIATE_TEST_SUITE_P(LongitudinalConduction, CounterflowIneffectiveness,
                         ::testing::Values(IneffectivenessCase{"halfRatio", 2.0, 0.5, 0.22540},
                                           IneffectivenessCase{"balanced", 2.0, 1.0, 1.0 / 3.0},
                                           IneffectivenessCase{"balancedAboveTheLimit", 4.0, 0.9999995, 0.2},
                                           IneffectivenessCase{"noCapacityRatio", 2.0, 0.0, 0.0}),
                         [](const auto& info) { return std::string(info.param.label); });

// Above an exponent r = (1 - C*) NTU of 100 the exponent is compressed to
// 101 - 100/r: it goes on rising from 100 to at most 101, so that the
// ineffectiveness stays finite, keeps falling with NTU and meets the
// uncompressed relation at r = 100. Values of (1 - C*)/(e^r' - C*) worked
// once by a separate script.
TEST(LongitudinalConduction, AVeryLargeExponentIsCompressedContinuously) {
    const struct {
        Real ntu, capacityRatio, expected;
    } cases[] = {{300.0, 0.5, 1.3327754572661452e-44},   // r 150, r' 100.333
                 {250.0, 0.2, 1.8050721087336292e-44},   // r 200, r' 100.5
                 {1000.0, 0.8, 4.512680271834072e-45}};  // r 200, r' 100.5
    for (const auto& c : cases) {
        const Real r = ComputeEffectivenessWithConduction(c.ntu, 0.0, c.capacityRatio);
        EXPECT_NEAR(r / c.expected, 1.0, 1e-9) << "NTU " << c.ntu << " C* " << c.capacityRatio;
    }
    // Across r = 100 the value moves on smoothly, and keeps falling beyond it.
    const Real at = ComputeEffectivenessWithConduction(200.0, 0.0, 0.5);
    const Real past = ComputeEffectivenessWithConduction(200.002, 0.0, 0.5);
    EXPECT_NEAR(past / at, 1.0, 1e-4);
    EXPECT_LT(ComputeEffectivenessWithConduction(400.0, 0.0, 0.5), past);
}

TEST(LongitudinalConduction, IneffectivenessRisesWithTheConductionParameter) {
    for (const Real ratio : {0.5, 0.9, 1.0}) {
        Real previous = ComputeEffectivenessWithConduction(5.0, 0.0, ratio);
        for (const Real lambda : {0.001, 0.01, 0.1}) {
            const Real r = ComputeEffectivenessWithConduction(5.0, lambda, ratio);
            EXPECT_GT(r, previous) << "C* " << ratio << " lambda " << lambda;
            previous = r;
        }
    }
}

TEST(LongitudinalConduction, LayerFactorIsOneWithoutConductionAndNeverBelowOne) {
    // A zone 400-340 K against 330-300 K, 60 kW, LMTD 53.6 K, 500 W/(K m).
    auto factor = [](Real load, Real area, Real k, Real coldEnd) {
        return ComputeLayerConductionFactor(400.0, 340.0, 330.0, coldEnd, 53.6, load, 500.0, area, k);
    };
    EXPECT_DOUBLE_EQ(factor(6.0e4, 0.01, 0.0, 300.0), 1.0);
    EXPECT_DOUBLE_EQ(factor(6.0e4, 0.0, 200.0, 300.0), 1.0);
    EXPECT_DOUBLE_EQ(factor(6.0e4, 0.01, 200.0, 330.0), 1.0);  // no cold span: d = 0
    // The zone length with conduction over that without, evaluated once by a
    // separate script from the relation: d = sqrt(60 x 30) K, L0 = Q/(dTm U),
    // L1 = L0 (1 + k A d^2 U/Q^2) - (k A d U/Q)/(U sqrt(1 + Q^2/(U k A d^2))).
    EXPECT_NEAR(factor(6.0e4, 0.01, 200.0, 300.0), 1.0004858786896709, 1e-12);
    Real previous = 1e9;
    for (const Real load : {1.0e4, 1.0e5, 1.0e6, 1.0e8}) {
        const Real f = factor(load, 0.01, 200.0, 300.0);
        EXPECT_GE(f, 1.0) << "load " << load;
        EXPECT_LE(f, previous) << "load " << load;
        previous = f;
    }
    EXPECT_NEAR(previous, 1.0, 1e-3);
}

TEST(LongitudinalConduction, TheSizeSearchFindsTheCounterflowNtu) {
    // At C* 0.5 the ineffectiveness 0.2253997 belongs to NTU 2 (see above):
    // with Cmin 1 W/K and U 1 W/(K m) the size is 2 m.
    EXPECT_NEAR(SolveNtuForEffectiveness(0.0, 0.2253997, 0.5, 1.0, 1.0, 200.0), 2.0, 1e-3);
    EXPECT_DOUBLE_EQ(ComputeConductionCorrection(0.2253997, 0.5, 1.0, 1.0, 0.0, 200.0), 1.0);
    EXPECT_GT(ComputeConductionCorrection(0.2253997, 0.5, 1.0, 1.0, 1.0e-3, 200.0), 1.0);
}

// The pass with one zone over the hot-cold fixture, conduction along sheets
// of 1 mm, 20 layers, 1 m wide, cap sheets of 5 mm and 10 mm side bars.
PassArguments ConductionPass(Int option, Int metal) {
    PassArguments a = PreparePass(Curves{}, HotAndCold());
    calculationOptions.LongitudinalConduction = option;
    ExchangerBlockData& eb = exchangerBlockData;
    eb.LayersPerExchanger = 20.0;
    eb.StackHeight = 0.2;
    eb.FinMetalCode = metal;
    designControl.CapSheetThickness = 0.005;
    finTypeData.FinThickness(1) = 2.0e-4;
    finTypeData.PrimaryPerimeterPerWidth(1) = 0.8;
    finTypeData.SecondaryPerimeterPerWidth(1) = 6.0;
    DesignZones& z = designZones;
    z.ZoneCount = 1;
    z.ZoneBoundary(1) = 1;
    z.ZoneBoundary(2) = 51;
    z.ZoneLoad(1) = 6.0e4;
    z.ZoneMeanTemperatureDifference(1) = 53.6082087867433;
    localDouble.streams[1].conductance_W_Km = 20.0;  // a long, lightly loaded core
    localDouble.streams[2].conductance_W_Km = 20.0;
    return a;
}

TEST(LongitudinalConduction, CrossSectionAddsTheFinsOnlyWithOptionTwo) {
    PassArguments a = ConductionPass(kConductionSheets, kMetalAluminium);
    a.Run();
    // Sheets (1 mm x 19 + 2 x 5 mm) x 1 m, plus the side bars 2 x 0.2 m x 10 mm.
    EXPECT_NEAR(sizingPassWork.ConductionCrossSection, 0.029 + 0.004, 1e-12);
    // Per layer of each stream: 0.2 mm x (0.8 + 6 + 0.0004)/2 m.
    const Real fins = 2.0 * 2.0e-4 * (0.8 + 6.0 + 4.0e-4) / 2.0;
    EXPECT_NEAR(exchangerBlockData.FinCrossSection, fins, 1e-12);
    PassArguments b = ConductionPass(kConductionWithFins, kMetalAluminium);
    b.Run();
    EXPECT_NEAR(sizingPassWork.ConductionCrossSection, 0.033 + fins, 1e-12);
}

TEST(LongitudinalConduction, LengthensThePassByTheMetalsConductivity) {
    auto length = [](Int option, Int metal) {
        PassArguments a = ConductionPass(option, metal);
        a.Run();
        return exchangerBlockData.EffectiveLength;
    };
    const Real none = length(kConductionOff, kMetalAluminium);
    EXPECT_NEAR(none, 2.2384631517416906 * 50.0, 1e-6);  // 1000/20 times the LMTD length
    const Real aluminium = length(kConductionSheets, kMetalAluminium);
    const Real stainless = length(kConductionSheets, kMetalStainless);
    EXPECT_GT(aluminium, none);
    EXPECT_GT(stainless, none);
    EXPECT_LT(stainless, aluminium);
    EXPECT_GT(length(kConductionWithFins, kMetalAluminium), aluminium);
}

}  // namespace
}  // namespace pf::sizing
