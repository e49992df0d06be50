// The film coefficient of a two-phase point in the passage fixture's plain
// fin, boiling by each two-phase method and condensing in either regime, for
// a water point and a hydrocarbon-like mixture point, against values worked
// from the published correlations by tools/two-phase-passage-values (Chen
// 1966 with Forster-Zuber nucleate boiling, the Stephan-Abdelsalam type
// nucleate term of the cube-root sum, the mixture factor and vapour-side
// resistance of a wide-boiling mixture, the shear-enhanced and gravity-film
// condensing coefficients; the single-phase parts from the fin's table and
// the second set's plain channel). The script ran once; its values are the
// literals below.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/correlations/passages/LocalPassageFixture.hpp"

namespace pf {
namespace {

using namespace fixtures;

//! Saturated water at 1 atm, IAPWS-IF97 by python3-iapws 1.5 (computed once):
//! liquid and vapour at x = 0 and 1 [kg/m3, J/(kg K), Pa s, W/(m K), N/m].
constexpr TableRow kSaturatedWater{
    0.0, 958.3727293380052, 4216.612690426814, 2.816609682361992e-4, 0.6772071429094465, 0.05891682158431712};
constexpr TableRow kSaturatedSteam{0.0, 0.5976231155158966, 2077.390168548611, 1.2231265400560397e-05,
                                   0.024567707245805304};
//! hg - hf of the water fixture [J/kg]; the latent heat given to the binary.
constexpr Real kWaterLatentHeat = 2256540.748;
constexpr Real kBinaryLatentHeat = 3.0e5;

constexpr Real kPointQuality = 0.3;
constexpr Real kPointFlowPerWidth = 0.1;  // [kg/(s m)]

enum class Point { Water, Binary };

class TwoPhasePoints : public LocalPassage {
protected:
    void SetUp() override {
        LocalPassage::SetUp();
        PropertyWorkArrays& w = propertyWorkArrays();
        // Water: constant tables of the saturated phases on its 1 atm level.
        std::vector<TableRow> liquid, vapour;
        for (Real T : {300.0, 450.0}) {
            TableRow l = kSaturatedWater, v = kSaturatedSteam;
            l.T = v.T = T;
            liquid.push_back(l);
            vapour.push_back(v);
        }
        StorePhaseTable(1, PhaseTable::Liquid, liquid);
        StorePhaseTable(1, PhaseTable::Vapour, vapour);
        StorePhaseRanges(kWaterOneLevel);
        w.SetPhaseIndicator(1) = kTwoPhase;
        w.StreamMolecularWeight(kWaterOneLevel) = 18.015;
        auto& cv = w.Curves(1);
        cv.CurvePressure = w.LevelPressure(1);
        for (Int i = 1; i <= cv.PointCount; ++i) cv.LiquidMolecularWeight(i) = cv.VapourMolecularWeight(i) = 18.015;
        for (Int set : {1, 5, 6})
            for (Int k = 1; k <= PropertyWorkArrays::CurveSlots; ++k)
                w.Derivatives(set).EffectiveLatentHeat(k) = set == 1 ? kWaterLatentHeat : kBinaryLatentHeat;

        ArrayModel& am = arrayModel;
        CalculationStreamData& cs = calculationStreamData;
        am.Istream(kIstreamCoefficientCalculation, kWaterOneLevel) = kBuiltInCorrelations;
        am.Istream(kIstreamFrictionCalculation, kWaterOneLevel) = kBuiltInCorrelations;
        am.Astream(kAstreamFoulingResistance, kWaterOneLevel) = kFouling;
        for (Int phase : {kHeatTransferLiquid, kHeatTransferTwoPhase, kHeatTransferVapour})
            cs.HeatTransferMultipliers(kWaterOneLevel, phase) = 1.0;
        cs.PressureDropMultiplier(kWaterOneLevel) = 1.0;
    }

    static PassageCall CallAt(Point p, Int side, Int method, Real sine) {
        PassageCall c;
        c.side = side;
        c.sine = sine;
        c.quality = kPointQuality;
        c.flowPerWidth = kPointFlowPerWidth;
        if (p == Point::Water) {
            c.stream = kWaterOneLevel;
            c.pressure = kWater1atm.p_Pa;
            c.temperature = kWater1atm.Ts_K;
            c.enthalpy = kWater1atm.hf + kPointQuality * (kWater1atm.hg - kWater1atm.hf);
            c.dTdh = 0.0;  // a pure fluid
        } else {
            c.temperature = 265.0;
            c.dTdh = 1.0e-4;  // kept by the cooled stream's state
        }
        calculationStreamData.HeatTransferMethods(c.stream, kHeatTransferTwoPhase) = method;
        return c;
    }
    //! The film coefficient before fouling.
    static Real Film(const PassageResult& r) { return 1.0 / (1.0 / r.Word(kLcbFilmCoefficient) - kFouling); }
};

// The state each reference reads: the tables' phases (the vapour density as
// the state reads the table), the latent heat, the slope of the saturation
// line, the boiling range and dT/dh of the heated binary along its curve.
TEST_F(TwoPhasePoints, StatesTheReferencesRead) {
    const LocalStreamState water = StateOf(CallAt(Point::Water, kColdStreamSide, 0, 0.0));
    EXPECT_DOUBLE_EQ(water(lss::LiquidDensity), kSaturatedWater.density);
    EXPECT_DOUBLE_EQ(water(lss::LiquidSurfaceTension), kSaturatedWater.surfaceTension);
    EXPECT_NEAR(water(lss::VapourDensity), 0.573732544921, 1e-11);
    EXPECT_DOUBLE_EQ(water(lss::EffectiveLatentHeat), kWaterLatentHeat);
    EXPECT_DOUBLE_EQ(water(lss::BubbleTempPressureSlope), kWater1atm.dTsdlnp);
    EXPECT_DOUBLE_EQ(water(lss::DewTemperature) - water(lss::BubbleTemperature), 0.0);
    EXPECT_EQ(water(lss::TemperatureEnthalpySlope), 0.0);

    const LocalStreamState binary = StateOf(CallAt(Point::Binary, kColdStreamSide, 0, 0.0));
    EXPECT_NEAR(binary(lss::VapourDensity), 16.7714884696, 1e-9);
    EXPECT_DOUBLE_EQ(binary(lss::EffectiveLatentHeat), kBinaryLatentHeat);
    EXPECT_NEAR(binary(lss::BubbleTempPressureSlope), 28.8539008178, 1e-9);
    EXPECT_DOUBLE_EQ(binary(lss::BubbleTemperature), 250.0);
    EXPECT_DOUBLE_EQ(binary(lss::DewTemperature), 280.0);
    EXPECT_NEAR(binary(lss::TemperatureEnthalpySlope), 6.66666666667e-05, 1e-15);
    EXPECT_NEAR(Fin().freeFlowArea, 0.005289, 1e-15);
    EXPECT_NEAR(Fin().hydraulicDiameter, 0.00204801548886738, 1e-15);
}

struct PointCase {
    const char* label;
    Point point;
    Int side;
    Int method;  //!< the stream's two-phase method code
    Real sine;
    Real film;  //!< [W/(m2 K)] before fouling, by tools/two-phase-passage-values
};

class TwoPhasePointCoefficient : public TwoPhasePoints, public ::testing::WithParamInterface<PointCase> {};

TEST_P(TwoPhasePointCoefficient, MatchesThePublishedCorrelations) {
    const PointCase& c = GetParam();
    const Real h = Film(Evaluate(CallAt(c.point, c.side, c.method, c.sine)));
    EXPECT_NEAR(h, c.film, 1e-8 * c.film);
}

// Heated: the wall 1 % of T warmer (its root for method 0); method 4 and
// above has no boiling model and takes the condensing coefficient of regime
// 7. Cooled: regime 1 (shear-enhanced) in horizontal flow, regime 7
// (gravity film, at least the mean and the liquid-only coefficient) in
// downflow. Water is a pure fluid (mixture factor 1, no vapour-side
// resistance); the binary boils over 30 K, its nucleate part taken once
// with the mixture factor 0.66258: the Chen family's Forster-Zuber part
// times the factor, the cube-root sum's reference coefficient with it.
const PointCase kPointCases[] = {
    {"WaterFinCorrected", Point::Water, kColdStreamSide, kTwoPhaseMethodFinCorrected, 0.0, 18998.9121935092},
    {"WaterConvectiveOnly", Point::Water, kColdStreamSide, kTwoPhaseMethodConvectiveOnly, 0.0, 4012.26154136458},
    {"WaterFinLimited", Point::Water, kColdStreamSide, kTwoPhaseMethodFinLimited, 0.0, 6638.64247302398},
    {"WaterCubeRootSum", Point::Water, kColdStreamSide, kTwoPhaseMethodCubeRootSum, 0.0, 4040.50312694696},
    {"WaterNoBoiling", Point::Water, kColdStreamSide, kTwoPhaseMethodNoBoiling, 0.0, 9075.49761693008},
    {"WaterCondensingShear", Point::Water, kHotStreamSide, kTwoPhaseMethodFinCorrected, 0.0, 6128.8252679284},
    {"WaterCondensingFilm", Point::Water, kHotStreamSide, kTwoPhaseMethodFinCorrected, -0.2, 9075.49761693008},
    {"BinaryFinCorrected", Point::Binary, kColdStreamSide, kTwoPhaseMethodFinCorrected, 0.0, 1475.0265106637},
    {"BinaryConvectiveOnly", Point::Binary, kColdStreamSide, kTwoPhaseMethodConvectiveOnly, 0.0, 360.263668303141},
    {"BinaryFinLimited", Point::Binary, kColdStreamSide, kTwoPhaseMethodFinLimited, 0.0, 1522.59288701441},
    {"BinaryCubeRootSum", Point::Binary, kColdStreamSide, kTwoPhaseMethodCubeRootSum, 0.0, 436.412746209721},
    {"BinaryNoBoiling", Point::Binary, kColdStreamSide, kTwoPhaseMethodNoBoiling, 0.0, 1203.16563993954},
    {"BinaryCondensingShear", Point::Binary, kHotStreamSide, kTwoPhaseMethodFinCorrected, 0.0, 331.375169372315},
    {"BinaryCondensingFilm", Point::Binary, kHotStreamSide, kTwoPhaseMethodFinCorrected, -0.2, 1014.26978232536},
};

INSTANTIATE_TEST_SUITE_P(LocalThermalHydraulics, TwoPhasePointCoefficient, ::testing::ValuesIn(kPointCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pf
