#include "properties/state/StreamPhaseProperties.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "services/messages/MessageTable.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/ResetStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/services/MessageLog.hpp"
#include "tests/common/StreamStateFixtures.hpp"

namespace pf {
namespace {

using namespace fixtures;

//! The five results and the status of one evaluation.
struct Props {
    Real density = -1.0, cp = -2.0, viscosity = -3.0, conductivity = -4.0, fifth = -5.0;
    Int status = -99;
};

Props Evaluate(Int stream, Int phase, Real T, Real p, Int method = 0, Int wantDensity = 1) {
    Props r;
    EvaluateStreamProperties(stream, method, phase, T, p, wantDensity, 1, 1, 1, 1, r.density, r.cp, r.viscosity,
                             r.conductivity, r.fifth, r.status);
    return r;
}

PhaseValueRecord Liquid(const TableRow& row, Real fraction) {
    PhaseValueRecord v{};
    v(kValueDensity) = row.density;
    v(kValueSpecificHeat) = row.cp;
    v(kValueViscosity) = row.viscosity;
    v(kValueConductivity) = row.conductivity;
    v(kValueFifth) = row.surfaceTension;
    v(kValueFraction) = fraction;
    return v;
}

PropertyWants AllWanted() {
    PropertyWants w{};
    for (Int q = 1; q <= 5; ++q) w(q) = 1;
    return w;
}

//! The set no fixture stream uses, for tables made by a test; stream 11 owns it.
constexpr Int kSpareStream = 11;
constexpr Int kSpareSet = 20;
constexpr Real kSparePressure = 1.0e5;

class StreamPhasePropertiesTest : public ::testing::Test {
protected:
    void SetUp() override { BuildPhasePropertyFixtures(); }
    void TearDown() override { ResetStore(propertyWorkArrays()); }

    //! Gives the spare stream one level with the tables given.
    static void SpareLevel(const std::vector<TableRow>& liquid, const std::vector<TableRow>& vapour) {
        StoreLevel(kSpareSet, kSpareStream, ConstantCpLevel(kSparePressure, 2000.0, 300.0, 0.0, 0.0, {300.0, 310.0}));
        StoreStream(kSpareStream, kSpareSet, kSpareSet, 2);
        if (!liquid.empty()) StorePhaseTable(kSpareSet, PhaseTable::Liquid, liquid);
        if (!vapour.empty()) StorePhaseTable(kSpareSet, PhaseTable::Vapour, vapour);
        StorePhaseRanges(kSpareStream);
    }
};

// -- independent references ---------------------------------------------------

// Incropera, Fundamentals of Heat and Mass Transfer, Table A.4: nitrogen at
// atmospheric pressure, 1.1233 kg/m3 at 300 K and 0.8425 at 400 K; tabulated
// 0.9625 at 350 K. 1/(rho T) read linearly gives 0.9628 (a straight line in
// rho would give 0.9829).
TEST_F(StreamPhasePropertiesTest, NitrogenDensityBetweenTabulatedPointsFollowsTheGasLaw) {
    const Props r = Evaluate(kNitrogenAir, kPhaseVapour, 350.0, 101325.0);
    EXPECT_EQ(r.status, kPropertiesFound);
    EXPECT_NEAR(r.density, 0.9628, 5e-5);
    EXPECT_NEAR(r.density, 0.9625, 0.0005 * 0.9625);
}

// The ideal-gas identity rho = p M / (R T): a table of it is read back exactly
// at any temperature inside it, and scales exactly with pressure.
TEST_F(StreamPhasePropertiesTest, IdealGasTableIsExactInTemperatureAndPressure) {
    for (Real T : {300.0, 312.5, 347.0, 399.9, 433.3, 450.0}) {
        SCOPED_TRACE(T);
        EXPECT_NEAR(Evaluate(kIdealGasVapour, kPhaseVapour, T, 1.0e5).density, IdealGasDensity(1.0e5, T), 1e-12);
        EXPECT_NEAR(Evaluate(kIdealGasVapour, kPhaseVapour, T, 5.0e5).density,
                    5.0 * Evaluate(kIdealGasVapour, kPhaseVapour, T, 1.0e5).density, 1e-12);
    }
    // Across three levels of ideal-gas tables, blended in pressure and beyond them.
    for (Real p : {0.2e6, 0.5e6, 0.8e6, 1.0e6, 1.7e6, 3.0e6}) {
        SCOPED_TRACE(p);
        EXPECT_NEAR(Evaluate(kThreeLevels, kPhaseVapour, 300.0, p).density, IdealGasDensity(p, 300.0),
                    1e-12 * IdealGasDensity(p, 300.0));
    }
}

// Incropera Table A.6: liquid water 855 uPa s at 300 K, 695 at 310 K, 769 at
// 305 K. Read in its logarithm: sqrt(855 x 695) = 770.9 uPa s.
TEST_F(StreamPhasePropertiesTest, LiquidViscosityIsReadInItsLogarithm) {
    const Props r = Evaluate(kConstantCpLiquid, kPhaseEffectiveLiquid, 305.0, 1.0e5);
    EXPECT_NEAR(r.viscosity, 770.9e-6, 0.05e-6);
    EXPECT_NEAR(r.viscosity, 769.0e-6, 0.005 * 769.0e-6);
    // Data with ln mu linear in T are reproduced exactly, between and beyond points.
    std::vector<TableRow> rows;
    for (Real T : {280.0, 300.0, 330.0, 350.0})
        rows.push_back({T, 900.0, 2000.0, 2.0e-3 * std::exp(-0.02 * (T - 280.0)), 0.1, 0.02});
    SpareLevel(rows, {});
    for (Real T : {280.0, 291.0, 315.0, 349.0, 360.0}) {
        SCOPED_TRACE(T);
        EXPECT_NEAR(Evaluate(kSpareStream, kPhaseEffectiveLiquid, T, kSparePressure).viscosity,
                    2.0e-3 * std::exp(-0.02 * (T - 280.0)), 1e-15);
    }
}

// Mixing by volume: half and half by mass of 1000 and 800 kg/m3 occupy
// 0.5/1000 + 0.5/800 m3 per kg, 888.9 kg/m3; cp mass-weighted 3000 J/(kg K).
TEST_F(StreamPhasePropertiesTest, TwoLiquidsMixByVolume) {
    Real rho = 0, cp = 0, mu = 0, k = 0, sigma = 0;
    MixSecondLiquidPhase(2, 0, 300.0, 1.0e5, Liquid(kFirstLiquidRow, 0.4), Liquid(kSecondLiquidRow, 0.4), AllWanted(),
                         rho, cp, mu, k, sigma);
    EXPECT_NEAR(rho, 888.9, 0.05);
    EXPECT_NEAR(cp, 3000.0, 1e-9);
    // Volume fractions 4/9 and 5/9.
    EXPECT_NEAR(k, 4.0 / 9.0 * 0.6 + 5.0 / 9.0 * 0.15, 1e-12);
    EXPECT_NEAR(sigma, 4.0 / 9.0 * 0.070 + 5.0 / 9.0 * 0.025, 1e-12);
    Real rhoB = 0, cpB = 0;
    MixTwoLiquidPhasesBasic(2, 0, 300.0, 1.0e5, Liquid(kFirstLiquidRow, 0.4), Liquid(kSecondLiquidRow, 0.4),
                            AllWanted(), rhoB, cpB, mu, k, sigma);
    EXPECT_NEAR(rhoB, 888.9, 0.05);
    EXPECT_NEAR(cpB, 3000.0, 1e-9);
}

// -- pressure levels -------------------------------------------------------------

struct LevelCase {
    std::string label;
    Real p;
    Real density;  //!< liquid at 300 K
};

// The three levels hold 1000, 1010 and 1030 kg/m3 at 0.5, 1 and 2 MPa.
TEST_F(StreamPhasePropertiesTest, LevelsBracketThePressure) {
    const std::vector<LevelCase> cases{
        {"at the lowest level", 0.5e6, 1000.0},        {"below the levels", 0.2e6, 1000.0},
        {"below 0.001 Pa: first set", 0.0005, 1000.0}, {"between the first two", 0.75e6, 1005.0},
        {"at the inner level", 1.0e6, 1010.0},         {"between the last two", 1.5e6, 1020.0},
        {"at the highest level", 2.0e6, 1030.0},       {"above the levels", 5.0e6, 1030.0},
        {"negative: its magnitude", -1.5e6, 1020.0},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.label);
        const Props r = Evaluate(kThreeLevels, kPhaseEffectiveLiquid, 300.0, c.p);
        EXPECT_EQ(r.status, kPropertiesFound);
        EXPECT_NEAR(r.density, c.density, 1e-9);
    }
    // The inner level's own pressure: that level alone, as level2 of the pair.
    Int phase = kPhaseEffectiveLiquid, l1 = 0, l2 = 0, status = -1;
    LocatePressureLevels(kThreeLevels, 1.0e6, phase, l1, l2, status);
    EXPECT_EQ(l1, kThreeLevelsFirstSet);
    EXPECT_EQ(l2, kThreeLevelsFirstSet + 1);
    EXPECT_EQ(status, -1);  // written only on a switch or a failure
    // One data set: the vapour density still scales with pressure, and not below 0.001 Pa.
    const Real T = 350.0;
    EXPECT_NEAR(Evaluate(kNitrogenAir, kPhaseVapour, T, 2.0 * 101325.0).density,
                2.0 * Evaluate(kNitrogenAir, kPhaseVapour, T, 101325.0).density, 1e-12);
    EXPECT_NEAR(Evaluate(kNitrogenAir, kPhaseVapour, T, 0.0005).density,
                Evaluate(kNitrogenAir, kPhaseVapour, T, 101325.0).density, 1e-12);
}

TEST_F(StreamPhasePropertiesTest, MissingPhaseTablesAreAnsweredFromTheOtherPhaseOrNotAtAll) {
    // Vapour asked of a stream with liquid tables only: liquid values, status 1,
    // which the second-liquid split does not reset.
    const Props vap = Evaluate(kSecondLiquid, kPhaseVapour, 220.0, 1.0e6);
    const Props liq = Evaluate(kSecondLiquid, kPhaseEffectiveLiquid, 220.0, 1.0e6);
    EXPECT_EQ(vap.status, kVapourFromLiquidTables);
    EXPECT_EQ(liq.status, kPropertiesFound);
    EXPECT_EQ(vap.density, liq.density);
    EXPECT_LT(liq.density, kFirstLiquidRow.density);  // mixed with the second liquid
    // Liquid asked of a vapour-only stream: vapour values, status 2.
    const Props gas = Evaluate(kIdealGasVapour, kPhaseEffectiveLiquid, 350.0, 1.0e5);
    EXPECT_EQ(gas.status, kLiquidFromVapourTables);
    EXPECT_NEAR(gas.density, IdealGasDensity(1.0e5, 350.0), 1e-12);
    // No tables at all, and no data sets at all: status 3, results as passed.
    for (Int stream : {kWaterOneLevel, Int{12}}) {
        for (Int phase : {kPhaseEffectiveLiquid, kPhaseVapour, kPhaseSecondLiquid}) {
            const Props none = Evaluate(stream, phase, 350.0, 1.0e5);
            EXPECT_EQ(none.status, kNoPhaseTables);
            EXPECT_EQ(none.density, -1.0);
            EXPECT_EQ(none.cp, -2.0);
        }
    }
}

// A liquid range whose set holds only vapour and a vapour range whose set holds
// only liquid: one switch, then status 3 (never back and forth).
TEST_F(StreamPhasePropertiesTest, PhaseIsSwitchedAtMostOnce) {
    PropertyWorkArrays& w = propertyWorkArrays();
    SpareLevel({}, {{300.0, 1.0, 1000.0, 1e-5, 0.02}});
    StoreLevel(kSpareSet + 1, kSpareStream, ConstantCpLevel(2.0e5, 2000.0, 300.0, 0.0, 0.0, {300.0, 310.0}));
    StorePhaseTable(kSpareSet + 1, PhaseTable::Liquid, {{300.0, 900.0, 2000.0, 1e-3, 0.1, 0.02}});
    w.StreamLevelRange(2, kSpareStream) = kSpareSet + 1;
    w.StreamLevelRange(3, kSpareStream) = w.StreamLevelRange(4, kSpareStream) = kSpareSet;
    w.StreamLevelRange(5, kSpareStream) = w.StreamLevelRange(6, kSpareStream) = kSpareSet + 1;
    for (Int asked : {kPhaseEffectiveLiquid, kPhaseVapour}) {
        Int phase = asked, l1 = -1, l2 = -1, status = 0;
        LocatePressureLevels(kSpareStream, 1.0e5, phase, l1, l2, status);
        EXPECT_EQ(status, kNoPhaseTables) << asked;
        EXPECT_EQ(Evaluate(kSpareStream, asked, 300.0, 1.0e5).status, kNoPhaseTables);
    }
}

// -- reading one table ------------------------------------------------------------

struct TableCase {
    std::string label;
    std::vector<TableRow> liquid;
    Real T;
    Real density, cp, viscosity, surfaceTension;
};

TEST_F(StreamPhasePropertiesTest, LiquidTableEdgesAndFloors) {
    const std::vector<TableCase> cases{
        // A single point: its values at any temperature, no floor.
        {"one point", {{300.0, 900.0, 2000.0, 1e-3, 0.1, 1e-5}}, 450.0, 900.0, 2000.0, 1e-3, 1e-5},
        // 100 intervals of 10 K at most beyond either end (f held to 101 and -100).
        {"far above",
         {{300.0, 1000.0, 2000.0, 1e-3, 0.1, 0.02}, {310.0, 999.0, 2010.0, 1e-3, 0.1, 0.02}},
         5310.0,
         899.0,
         3010.0,
         1e-3,
         0.02},
        {"far below",
         {{300.0, 1000.0, 2000.0, 1e-3, 0.1, 0.02}, {310.0, 999.0, 2010.0, 1e-3, 0.1, 0.02}},
         -1200.0,
         1100.0,
         1000.0,
         1e-3,
         0.02},
        // Floors: half the smaller end density and cp, 5 % of the viscosity,
        // and at least max(1e-4, 5 %) of the surface tension.
        {"floors",
         {{300.0, 1000.0, 2000.0, 1e-3, 0.1, 0.02}, {310.0, 900.0, 1500.0, 5e-4, 0.1, 0.01}},
         360.0,
         450.0,
         750.0,
         2.5e-5,
         5e-4},
        // Equal temperatures: the step becomes -0.001 K (f = -100) or, for a
        // step under 0.001 K, +0.001 K (f = 101), then the floors.
        {"equal temperatures",
         {{300.0, 1000.0, 2000.0, 1e-3, 0.1, 0.02}, {300.0, 990.0, 2000.0, 1e-3, 0.1, 0.02}},
         301.0,
         2000.0,
         2000.0,
         1e-3,
         0.02},
        {"temperatures 0.0005 K apart",
         {{300.0, 1000.0, 2000.0, 1e-3, 0.1, 0.02}, {300.0005, 990.0, 2000.0, 1e-3, 0.1, 0.02}},
         301.0,
         495.0,
         2000.0,
         1e-3,
         0.02},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.label);
        SpareLevel(c.liquid, {});
        const Props r = Evaluate(kSpareStream, kPhaseFirstLiquid, c.T, kSparePressure);
        EXPECT_NEAR(r.density, c.density, 1e-9 * c.density);
        EXPECT_NEAR(r.cp, c.cp, 1e-9 * c.cp);
        EXPECT_NEAR(r.viscosity, c.viscosity, 1e-9 * c.viscosity);
        EXPECT_NEAR(r.fifth, c.surfaceTension, 1e-12);
    }
}

TEST_F(StreamPhasePropertiesTest, VapourTableEdgesAndFloors) {
    // One point: density along 1/T and with pressure; no floor.
    SpareLevel({}, {{300.0, 2.0, 1000.0, 1e-5, 0.02}});
    EXPECT_NEAR(Evaluate(kSpareStream, kPhaseVapour, 600.0, 3.0 * kSparePressure).density, 3.0, 1e-12);
    // Density floor: half the smaller end density, scaled with pressure.
    SpareLevel({}, {{300.0, 2.0, 1000.0, 1e-5, 0.02}, {310.0, 1.0, 1000.0, 1e-5, 0.02}});
    EXPECT_NEAR(Evaluate(kSpareStream, kPhaseVapour, 1000.0, kSparePressure).density, 0.5, 1e-12);
    EXPECT_NEAR(Evaluate(kSpareStream, kPhaseVapour, 1000.0, 2.0 * kSparePressure).density, 1.0, 1e-12);
    // Equal temperatures: the step is +0.001 K, the density held by the limits on 1/(rho T).
    SpareLevel({}, {{300.0, 2.0, 1000.0, 1e-5, 0.02}, {300.0, 1.9, 1010.0, 1e-5, 0.02}});
    const Props eq = Evaluate(kSpareStream, kPhaseVapour, 300.5, kSparePressure);
    EXPECT_TRUE(std::isfinite(eq.density));
    EXPECT_NEAR(eq.fifth, 10.0 / 0.001, 1e-6);
    // Below the table the density rises towards the limit (300 kg/m3 without a
    // liquid table), never to infinity.
    SpareLevel({}, {{300.0, 2.0, 1000.0, 1e-5, 0.02}, {310.0, 1.9, 1000.0, 1e-5, 0.02}});
    const Real cold = Evaluate(kSpareStream, kPhaseVapour, 30.0, kSparePressure).density;
    EXPECT_GT(cold, 2.0);
    EXPECT_LT(cold, 300.0);
}

TEST_F(StreamPhasePropertiesTest, CallersDensityAndTheVapourFifthResult) {
    // Density not wanted: the caller's value comes back.
    EXPECT_EQ(Evaluate(kIdealGasVapour, kPhaseVapour, 320.0, 1.0e5, 0, 0).density, -1.0);
    // The fifth vapour result is dcp/dT of the interval: 0.4 J/(kg K2) on the last.
    EXPECT_NEAR(Evaluate(kIdealGasVapour, kPhaseVapour, 440.0, 1.0e5).fifth, 0.4, 1e-12);
    EXPECT_NEAR(Evaluate(kIdealGasVapour, kPhaseVapour, 320.0, 1.0e5).fifth, 0.1, 1e-12);
    // With a cubic reading the fifth result is the slope of that reading.
    const Props cubic = Evaluate(kIdealGasVapour, kPhaseVapour, 350.0, 1.0e5, 1);
    EXPECT_GT(cubic.fifth, 0.0);
    EXPECT_NEAR(cubic.cp, 1045.0, 1e-9);
}

// -- two liquids ----------------------------------------------------------------------

// At 220 K the stream is 60 % first and 40 % second liquid; above the
// boundary at 235 K the second liquid is gone.
TEST_F(StreamPhasePropertiesTest, SecondLiquidByPhase) {
    const Real p = 1.0e6;
    const Props mixed = Evaluate(kSecondLiquid, kPhaseEffectiveLiquid, 220.0, p);
    EXPECT_NEAR(mixed.density, 1.0 / (0.6 / 1000.0 + 0.4 / 800.0), 1e-6);
    EXPECT_NEAR(mixed.cp, 0.6 * 4000.0 + 0.4 * 2000.0, 1e-6);
    const Props first = Evaluate(kSecondLiquid, kPhaseFirstLiquid, 220.0, p);
    EXPECT_EQ(first.density, kFirstLiquidRow.density);
    const Props second = Evaluate(kSecondLiquid, kPhaseSecondLiquid, 220.0, p);
    EXPECT_EQ(second.density, kSecondLiquidRow.density);
    EXPECT_DOUBLE_EQ(second.viscosity, kSecondLiquidRow.viscosity);
    const Props gone = Evaluate(kSecondLiquid, kPhaseSecondLiquid, 245.0, p);
    EXPECT_EQ(gone.density, kFirstLiquidRow.density);
    // Flagged without second-liquid points: no second liquid, the first stands.
    propertyWorkArrays().SecondLiquidPointCount(8) = 0;
    for (Int phase : {kPhaseEffectiveLiquid, kPhaseSecondLiquid}) {
        const Props r = Evaluate(kSecondLiquid, phase, 220.0, p);
        EXPECT_EQ(r.density, kFirstLiquidRow.density);
        EXPECT_DOUBLE_EQ(r.viscosity, kFirstLiquidRow.viscosity);
    }
}

struct ViscosityCase {
    std::string label;
    Real massH;  //!< mass fraction of the more viscous liquid (both of density 900)
    Real ratio;  //!< mixed viscosity over the liquids' common one
    bool ratioWarning;
    bool bandWarning;
};

// Model 1 with equal viscosities: kH = kL = 1.75 and, at equal densities, the
// inversion at a volume fraction 1/(1 + 1) = 0.5, the blend reaching down to 0.4.
TEST_F(StreamPhasePropertiesTest, DefaultViscosityModelWithEqualViscosities) {
    const std::vector<ViscosityCase> cases{
        {"H continuous", 0.8, std::pow(0.8, -1.75), false, false},
        {"L continuous", 0.25, std::pow(0.75, -1.75), true, false},
        {"in the blend", 0.45, std::exp(0.5 * std::log(std::pow(0.45, -1.75)) + 0.5 * std::log(std::pow(0.55, -1.75))),
         true, true},
    };
    for (const ViscosityCase& c : cases) {
        SCOPED_TRACE(c.label);
        ResetStore(propertyWorkArrays());
        const TableRow a{0.0, 900.0, 2000.0, 1.0e-3, 0.1, 0.02};
        Real rho = 0, cp = 0, mu = 0, k = 0, sigma = 0;
        MixSecondLiquidPhase(3, 0, 280.0, 1.0e5, Liquid(a, 1.0 - c.massH), Liquid(a, c.massH), AllWanted(), rho, cp, mu,
                             k, sigma);
        EXPECT_NEAR(mu / 1.0e-3, c.ratio, 1e-12);
        const PropertyWorkArrays& w = propertyWorkArrays();
        EXPECT_EQ(w.ViscosityRatioFlag(3), c.ratioWarning ? 1 : 0);
        EXPECT_EQ(w.ViscosityBandFlag(3), c.bandWarning ? 1 : 0);
        if (c.ratioWarning) {
            EXPECT_EQ(w.ViscosityRatioRange(1, 3), 280.0);
            EXPECT_EQ(w.ViscosityRatioRange(2, 3), 280.0);
        }
    }
}

struct ModelCase {
    std::string label;
    Int model;
    Int stream;
    Real vapour;  //!< vapour fraction of the stream
    Real viscosity;
};

// Liquid 1: 1 mPa s, liquid 2: 4 mPa s (H), 1000 and 800 kg/m3, equal masses:
// volume fractions phiL = 4/9, phiH = 5/9.
TEST_F(StreamPhasePropertiesTest, ViscosityModels) {
    const Real phiH = 5.0 / 9.0, phiL = 4.0 / 9.0;
    const std::vector<ModelCase> cases{
        {"2: the lower branch", 2, 2, 0.0, std::min(4e-3 / std::pow(phiH, 2.5), 1e-3 / std::pow(phiL, 2.5))},
        {"3: between 0.33 and 0.5 linear", 3, 2, 0.0, 4e-3 * std::exp(3.6 * (1.0 - phiH))},
        {"4: stream 1 with vapour under the default", 0, 1, 0.2, std::min(4e-3, 1e-3 / std::pow(phiL, 2.5))},
        {"4 given", 4, 2, 0.0, std::min(4e-3, 1e-3 / std::pow(phiL, 2.5))},
        {"other models leave it", 7, 2, 0.0, -3.0},
    };
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(c.label);
        propertyWorkArrays().TwoLiquidViscosityModel = c.model;
        Real rho = 0, cp = 0, mu = -3.0, k = 0, sigma = 0;
        const Real liquid = (1.0 - c.vapour) / 2.0;
        MixSecondLiquidPhase(c.stream, 0, 280.0, 1.0e5, Liquid(kFirstLiquidRow, liquid),
                             Liquid(kSecondLiquidRow, liquid), AllWanted(), rho, cp, mu, k, sigma);
        EXPECT_NEAR(mu, c.viscosity, 1e-15);
    }
    // The default on another stream with vapour stays model 1 (H continuous above phiInv).
    propertyWorkArrays().TwoLiquidViscosityModel = 0;
    Real rho = 0, cp = 0, mu = 0, k = 0, sigma = 0;
    MixSecondLiquidPhase(2, 0, 280.0, 1.0e5, Liquid(kFirstLiquidRow, 0.4), Liquid(kSecondLiquidRow, 0.4), AllWanted(),
                         rho, cp, mu, k, sigma);
    // kL = 2.5 (1 + 0.4 x 4) / 5 = 1.3; phiInv = 1/(1 + (1/4)^(1/6) (1000/800)^(5/6)) = 0.511 < phiH.
    EXPECT_NEAR(mu, 4e-3 / std::pow(phiH, 1.3), 1e-15);
}

TEST_F(StreamPhasePropertiesTest, ViscosityWarningsAreReportedAndCleared) {
    PropertyWorkArrays& w = propertyWorkArrays();
    const TableRow a{0.0, 900.0, 2000.0, 1.0e-3, 0.1, 0.02};
    Real rho = 0, cp = 0, mu = 0, k = 0, sigma = 0;
    for (Real T : {290.0, 270.0, 280.0})
        MixSecondLiquidPhase(4, 0, T, 1.0e5, Liquid(a, 0.55), Liquid(a, 0.45), AllWanted(), rho, cp, mu, k, sigma);
    EXPECT_EQ(w.ViscosityBandRange(1, 4), 270.0);
    EXPECT_EQ(w.ViscosityBandRange(2, 4), 290.0);
    RunStatus status{};
    ClearMessageLog(status);
    ReportTwoLiquidViscosityWarnings(20, status);
    EXPECT_EQ(status(kRunWarnings), 2);
    ASSERT_EQ(messageLog.entryCount, 2);
    EXPECT_EQ(messageLog.numbers(1), msg::TwoLiquidViscosityHigh.number);
    EXPECT_EQ(messageLog.numbers(2), msg::NearPhaseInversion.number);
    EXPECT_EQ(messageLog.integerParameters(1, 2), 4);
    EXPECT_EQ(messageLog.realParameters(1, 2), 270.0);
    EXPECT_EQ(messageLog.realParameters(2, 2), 290.0);
    ReportTwoLiquidViscosityWarnings(0, status);
    EXPECT_EQ(w.ViscosityBandFlag(4), 0);
    EXPECT_EQ(w.ViscosityBandRange(1, 4), NotGivenReal);
    ClearMessageLog(status);
}

// -- one curve point ------------------------------------------------------------------

TEST_F(StreamPhasePropertiesTest, CurvePointProperties) {
    PropertyWants wants = AllWanted();
    PhaseValueRecord v{};
    Int status = -1;
    // The last vapour point: the cp slope taken towards the point before it.
    GetDataSetPointProperties(kIdealGasVapour, 4, 7, kPhaseVapour, wants, v, status);
    EXPECT_EQ(status, kPointAtTableTemperature);
    EXPECT_NEAR(v(kValueFifth), 0.4, 1e-12);
    EXPECT_EQ(v(kValueFraction), 1.0);
    // A liquid point of the two-liquid set: mixed 60:40.
    GetDataSetPointProperties(kSecondLiquid, 1, 8, kPhaseEffectiveLiquid, wants, v, status);
    EXPECT_EQ(status, kPointNearestTablePoint);  // 220 K against table points 200 and 300
    EXPECT_NEAR(v(kValueDensity), 1.0 / (0.6 / 1000.0 + 0.4 / 800.0), 1e-6);
    EXPECT_EQ(v(kValueFraction), 1.0);
    // No liquid at all at point 1: the point itself, never a point before it.
    PropertyWorkArrays& w = propertyWorkArrays();
    w.Curves(8).Quality(1) = 1.0;
    w.SecondLiquidFractionTable(1, 8) = 0.0;
    GetDataSetPointProperties(kSecondLiquid, 1, 8, kPhaseEffectiveLiquid, wants, v, status);
    EXPECT_EQ(v(kValueDensity), kFirstLiquidRow.density);
    EXPECT_EQ(v(kValueFraction), 0.0);
    // ... and at point 2 the split of point 1 (all second liquid there now).
    w.Curves(8).Quality(1) = 0.0;
    w.SecondLiquidFractionTable(1, 8) = 1.0;
    w.Curves(8).Quality(2) = 1.0;
    w.SecondLiquidFractionTable(2, 8) = 0.0;
    GetDataSetPointProperties(kSecondLiquid, 2, 8, kPhaseEffectiveLiquid, wants, v, status);
    EXPECT_EQ(v(kValueDensity), kSecondLiquidRow.density);
    // Unwanted values and a set without a table are not given.
    wants(kValueViscosity) = 0;
    GetDataSetPointProperties(kSecondLiquid, 3, 8, kPhaseVapour, wants, v, status);
    EXPECT_EQ(status, kPointNoTable);
    EXPECT_EQ(v(kValueDensity), NotGivenReal);
    GetDataSetPointProperties(kIdealGasVapour, 2, 7, kPhaseVapour, wants, v, status);
    EXPECT_EQ(v(kValueViscosity), NotGivenReal);
    EXPECT_EQ(v(kValueDensity), IdealGasDensity(1.0e5, 350.0));
}

}  // namespace
}  // namespace pf
