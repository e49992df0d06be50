#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "properties/curves/PropertyCurves.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/ResetStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "tests/common/StreamStateFixtures.hpp"
#include "tests/properties/LoggedMessages.hpp"

namespace pf {
namespace {

using namespace fixtures;
using Work = PropertyWorkArrays;

constexpr Int kP18 = 802;
constexpr Int kP54 = 806;
constexpr Int kMoved = 807;
constexpr Int kP24 = 819;
constexpr Int kP53 = 823;
constexpr Int kP55 = 825;
constexpr Int kP57 = 826;

constexpr Int kTableSource = 1;      //!< a curve given by property tables
constexpr Int kGeneratedSource = 3;  //!< a curve generated from component data

//! Water as the one component of a stream: IAPWS-95 critical point.
constexpr Real kWaterTc_K = 647.096;
constexpr Real kWaterPc_Pa = 22.064e6;

class FinishDataSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStore(propertyWorkArrays());
        ClearMessageLog(status_);
    }
    void TearDown() override { ResetStore(propertyWorkArrays()); }

    //! Data set `set` of `stream` from points, with its source and phase.
    static void StoreSet(Int set, Int stream, Real p_Pa, std::vector<CurvePoint> points, Int bubble, Int dew,
                         Int source, Int phase) {
        LevelSpec level;
        level.pressure_Pa = p_Pa;
        level.points = std::move(points);
        level.bubble = bubble;
        level.dew = dew;
        StoreLevel(set, stream, level);
        Work& w = propertyWorkArrays();
        w.SetStreamDataSource(set) = source;
        w.SetPhaseIndicator(set) = phase;
        w.ThxCode(set) = 1;
    }
    //! The stream as water alone.
    static void MakeWater(Int stream) {
        Work& w = propertyWorkArrays();
        w.StreamFirstComponent(stream) = w.StreamLastComponent(stream) = 1;
        w.ComponentCriticalTemperature(1) = kWaterTc_K;
        w.ComponentCriticalPressure(1) = kWaterPc_Pa;
    }
    void Finish(Int set, Int defaultSurfaceTension = 0) {
        FinishDataSet(context_, set, defaultSurfaceTension, status_);
    }

    PropertyPrintContext context_{};  // no report units: the messages are only logged
    RunStatus status_{};
};

// The curve is made strictly rising: enthalpies by at least e = max(1, 1e-4
// of the span), temperatures by 0.001 K outside a narrow two-phase range; a
// falling enthalpy is ERROR P18, a quality falling by more than 1e-5 WARNING P24.
TEST_F(FinishDataSetTest, CurveIsTidied) {
    struct Case {
        std::string label;
        std::vector<CurvePoint> points;
        Int bubble, dew, phase;
        std::vector<Real> T;
        std::vector<Real> h;
        std::vector<Int> messages;
    };
    const std::vector<Case> cases{
        {"a rising curve is unchanged",
         {{300.0, 0.0, 0.0}, {310.0, 1.0e4, 0.0}, {320.0, 2.0e4, 0.0}},
         0,
         0,
         0,
         {300.0, 310.0, 320.0},
         {0.0, 1.0e4, 2.0e4},
         {}},
        {"temperatures 0.0005 K apart",
         {{300.0, 0.0, 0.0}, {300.0005, 1.0e4, 0.0}, {300.0005, 2.0e4, 0.0}},
         0,
         0,
         0,
         {300.0, 300.0015, 300.0035},
         {0.0, 1.0e4, 2.0e4},
         {}},
        {"equal enthalpies raised by e = 2 J/kg, silently",
         {{300.0, 0.0, 0.0}, {310.0, 1.0e4, 0.0}, {320.0, 1.0e4, 0.0}, {330.0, 2.0e4, 0.0}},
         0,
         0,
         0,
         {300.0, 310.0, 320.0, 330.0},
         {0.0, 1.0e4, 10002.0, 20002.0},
         {}},
        {"falling enthalpy",
         {{300.0, 0.0, 0.0}, {310.0, 1.0e4, 0.0}, {320.0, 5.0e3, 0.0}},
         0,
         0,
         0,
         {300.0, 310.0, 320.0},
         {0.0, 1.0e4, 5.0e3},
         {kP18}},
        {"quality 0.3 then 0.2998",
         {{300.0, 0.0, 0.3}, {310.0, 1.0e4, 0.2998}},
         0,
         0,
         0,
         {300.0, 310.0},
         {0.0, 1.0e4},
         {kP24}},
        {"quality 0.3 then 0.299995",
         {{300.0, 0.0, 0.3}, {310.0, 1.0e4, 0.299995}},
         0,
         0,
         0,
         {300.0, 310.0},
         {0.0, 1.0e4},
         {}},
        {"narrow two-phase range keeps its temperatures",
         {{290.0, 0.0, 0.0}, {300.0, 1.0e4, 0.0}, {300.0005, 2.0e5, 1.0}, {300.0008, 2.1e5, 1.0}},
         2,
         3,
         2,
         {290.0, 300.0, 300.0005, 300.0008},
         {0.0, 1.0e4, 2.0e5, 2.1e5},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        StoreSet(1, 1, 1.0e5, c.points, c.bubble, c.dew, kGeneratedSource, c.phase);
        StoreStream(1, 1, 1, 2);
        MakeWater(1);
        Finish(1);
        const Work::ThxCurve& curve = propertyWorkArrays().Curves(1);
        for (std::size_t k = 0; k < c.T.size(); ++k) {
            EXPECT_NEAR(curve.Temperature(static_cast<Int>(k + 1)), c.T[k], 1e-9) << k + 1;
            EXPECT_NEAR(curve.SpecificEnthalpy(static_cast<Int>(k + 1)), c.h[k], 1e-9) << k + 1;
        }
        EXPECT_EQ(LoggedNumbers(), c.messages);
        if (!c.messages.empty() && c.messages[0] == kP18) {
            EXPECT_EQ(messageLog.integerParameters(1, 1), 1);  // stream
            EXPECT_EQ(messageLog.integerParameters(2, 1), 1);  // data set
            EXPECT_EQ(status_(kRunErrors), 1);
        }
    }
}

// A set marked two-phase whose curve lacks its dew point becomes liquid, or
// vapour when its first quality is above 0.99999; a level whose phase differs
// from the stream's first level is WARNING P55.
TEST_F(FinishDataSetTest, PhaseSettledAgainstTheCurve) {
    struct Case {
        const char* label;
        Real firstQuality;
        Int phase;
    };
    for (const Case& c : {Case{"liquid", 0.0, 0}, Case{"vapour", 1.0, 1}}) {
        SCOPED_TRACE(c.label);
        SetUp();
        StoreSet(1, 1, 1.0e5, {{300.0, 0.0, c.firstQuality}, {310.0, 1.0e4, c.firstQuality}}, 0, 0, kGeneratedSource,
                 2);
        propertyWorkArrays().Curves(1).LevelBubbleIndex = 1;
        StoreStream(1, 1, 1, 2);
        MakeWater(1);
        Finish(1);
        EXPECT_EQ(propertyWorkArrays().SetPhaseIndicator(1), c.phase);
        EXPECT_TRUE(LoggedNumbers().empty());
    }

    SetUp();
    StoreSet(1, 1, 1.0e5, {{290.0, 0.0, 0.0}, {300.0, 1.0e4, 0.0}, {310.0, 2.0e5, 1.0}}, 2, 3, kGeneratedSource, 2);
    StoreSet(2, 1, 2.0e5, {{290.0, 0.0, 0.0}, {300.0, 1.0e4, 0.0}}, 0, 0, kGeneratedSource, 0);
    StoreStream(1, 1, 2, 2);
    MakeWater(1);
    Finish(1);
    EXPECT_TRUE(LoggedNumbers().empty());
    Finish(2);
    EXPECT_EQ(LoggedNumbers(), std::vector<Int>{kP55});
}

//! A one-level pure-water set at its saturation temperature: a liquid point
//! 10 K below, the bubble and dew points at Ts, a vapour point 10 K above,
//! constant liquid and vapour densities, and the latent heat hg - hf.
struct WaterSaturation {
    const char* label;
    Real p_Pa, Ts_K, hf, hg, rhoL, rhoV;
    Real slope_K;
    Real steamTable_K;  //!< dTsat/d ln p from steam tables, 0 where the floor applies
};

// Clapeyron slopes dT/d ln p = p T (1/rhoV - 1/rhoL) / latent heat, at least
// 0.1 T, for a one-level set given by tables; a stream of one component takes
// its component's critical point.
TEST_F(FinishDataSetTest, ClapeyronSlopesOfWater) {
    const WaterSaturation cases[] = {
        // IAPWS-95 via steam tables: at 100 bar Ts 584.147 K, hf 1408.06 and
        // hg 2725.49 kJ/kg, rhoL 688.42 and rhoV 55.463 kg/m3.
        // The steam-table slope: Tsat at 95 and 105 bar gives dTsat/d ln p = 73.48 K.
        {"100 bar", 100.0e5, 584.147, 1408.06e3, 2725.49e3, 688.42, 55.463, 73.50, 73.48},
        // At 1 atm (IAPWS-IF97 Ts and enthalpies of the fixtures; IAPWS-95
        // densities 958.4 and 0.5976 kg/m3) the physical 28.01 K is below
        // the floor 0.1 Ts.
        {"1 atm", kWater1atm.p_Pa, kWater1atm.Ts_K, kWater1atm.hf, kWater1atm.hg, 958.4, 0.5976, 0.1 * kWater1atm.Ts_K,
         0.0},
    };
    for (const WaterSaturation& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        StoreSet(1, 1, c.p_Pa,
                 {{c.Ts_K - 10.0, c.hf - 4.5e4, 0.0},
                  {c.Ts_K, c.hf, 0.0},
                  {c.Ts_K, c.hg, 1.0},
                  {c.Ts_K + 10.0, c.hg + 3.0e4, 1.0}},
                 2, 3, kTableSource, 2);
        StoreStream(1, 1, 1, 2);
        MakeWater(1);
        StorePhaseTable(
            1, PhaseTable::Liquid,
            {{c.Ts_K - 20.0, c.rhoL, 4500.0, 1e-4, 0.6, 0.02}, {c.Ts_K + 20.0, c.rhoL, 4500.0, 1e-4, 0.6, 0.02}});
        // Vapour tables are read in 1/(rho T): rows with rho T constant give rhoV at Ts.
        const Real rhoT = c.rhoV * c.Ts_K;
        StorePhaseTable(1, PhaseTable::Vapour,
                        {{c.Ts_K - 20.0, rhoT / (c.Ts_K - 20.0), 3000.0, 2e-5, 0.05},
                         {c.Ts_K + 20.0, rhoT / (c.Ts_K + 20.0), 3000.0, 2e-5, 0.05}});
        StorePhaseRanges(1);
        Work& w = propertyWorkArrays();
        w.SurfaceTensionFlag(1) = 1;
        w.Derivatives(1).EffectiveLatentHeat(2) = w.Derivatives(1).EffectiveLatentHeat(3) = c.hg - c.hf;
        Finish(1);
        EXPECT_NEAR(w.BubbleDewTemperatureGradient(1, 1), c.slope_K, 0.01);
        EXPECT_NEAR(w.BubbleDewTemperatureGradient(2, 1), c.slope_K, 0.01);
        EXPECT_EQ(w.Curves(1).Temperature(3), c.Ts_K);  // a pure fluid's range is not spread
        EXPECT_EQ(w.StreamCriticalPressure(1), kWaterPc_Pa);
        EXPECT_EQ(w.StreamCriticalTemperature(1), kWaterTc_K);
        if (c.steamTable_K > 0.0) {
            EXPECT_NEAR(w.BubbleDewTemperatureGradient(1, 1), c.steamTable_K, 0.005 * c.steamTable_K);
        }
        EXPECT_TRUE(LoggedNumbers().empty());
    }
}

// A two-phase set at 1 bar with Tb 300 K, Td 310 K, latent heats 2e5 J/kg and
// densities 800 and 2 kg/m3: max(30, 1e5 300 (0.5 - 0.00125) / 2e5) = 74.8125 K.
TEST_F(FinishDataSetTest, ClapeyronSlopeOfAGlide) {
    StoreSet(1, 1, 1.0e5,
             {{290.0, 0.0, 0.0}, {300.0, 2.5e4, 0.0}, {305.0, 1.3e5, 0.5}, {310.0, 2.5e5, 1.0}, {320.0, 2.6e5, 1.0}}, 2,
             4, kTableSource, 2);
    StoreStream(1, 1, 1, 2);
    StorePhaseTable(1, PhaseTable::Liquid,
                    {{280.0, 800.0, 2500.0, 1e-4, 0.1, 0.02}, {330.0, 800.0, 2500.0, 1e-4, 0.1, 0.02}});
    // 2 kg/m3 at 300 and 310 K: the vapour table is read in 1/(rho T), so
    // its rows hold rho T = 600 below 305 K and 620 above.
    StorePhaseTable(1, PhaseTable::Vapour,
                    {{280.0, 600.0 / 280.0, 1000.0, 1e-5, 0.02},
                     {300.0, 2.0, 1000.0, 1e-5, 0.02},
                     {310.0, 2.0, 1000.0, 1e-5, 0.02},
                     {330.0, 620.0 / 330.0, 1000.0, 1e-5, 0.02}});
    StorePhaseRanges(1);
    Work& w = propertyWorkArrays();
    w.SurfaceTensionFlag(1) = 1;
    for (Int i = 1; i <= 5; ++i) w.Derivatives(1).EffectiveLatentHeat(i) = 2.0e5;
    Finish(1);
    EXPECT_DOUBLE_EQ(w.BubbleDewTemperatureGradient(1, 1), 74.8125);
    EXPECT_DOUBLE_EQ(w.BubbleDewTemperatureGradient(2, 1), 1.0e5 * 310.0 * (0.5 - 0.00125) / 2.0e5);
    EXPECT_DOUBLE_EQ(w.BubbleDewEnthalpyGradient(1, 1), 2500.0 * 74.8125);
    EXPECT_TRUE(LoggedNumbers().empty());
}

//! A generated level of the binary: liquid point 10 K below the bubble point
//! (or `gap` K), the bubble point, a two-phase point, the dew point and a
//! vapour point.
std::vector<CurvePoint> Level(Real Tb, Real Td, Real gap = 10.0) {
    return {{Tb - gap, 0.0, 0.0},
            {Tb, 2.0e4, 0.0},
            {0.5 * (Tb + Td), 1.5e5, 0.5},
            {Td, 3.0e5, 1.0},
            {Td + 10.0, 3.2e5, 1.0}};
}

// The slopes between two levels (1 and 2 MPa) from their bubble and dew
// points: a point within 0.001 K of the level below is moved 0.01 K away
// (message 807), or to the middle of its interval with its neighbour; too
// close still is ERROR P54 with the slope 0.01 K; a negative slope is WARNING
// P57 and stays.
TEST_F(FinishDataSetTest, SlopesBetweenLevels) {
    const Real L = std::log(2.0);
    struct Case {
        const char* label;
        Real Tb2, Td2, gap;
        Int end;       //!< 1 bubble, 2 dew: the end that is checked
        Real T_K;      //!< the upper level's point afterwards
        Real slope_K;  //!< of both levels
        std::vector<Int> messages;
    };
    const Case cases[] = {
        {"bubble points 0.0005 K apart", 250.0005, 295.0, 10.0, 1, 249.9905, (249.9905 - 250.0) / L, {kMoved, kP57}},
        {"dew points 0.0005 K apart", 270.0, 280.0005, 10.0, 2, 280.0105, 0.0105 / L, {kMoved}},
        {"move blocked by the point below",
         250.0005,
         295.0,
         0.0015,
         1,
         0.5 * (249.999 + 250.0005),
         0.01,
         {kMoved, kP54}},
        {"lower bubble point at higher pressure", 245.0, 295.0, 10.0, 1, 245.0, -5.0 / L, {kP57}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        StoreSet(1, 1, 1.0e6, Level(250.0, 280.0), 2, 4, kGeneratedSource, 2);
        StoreSet(2, 1, 2.0e6, Level(c.Tb2, c.Td2, c.gap), 2, 4, kGeneratedSource, 2);
        StoreStream(1, 1, 2, 2);
        Finish(1);
        ClearMessageLog(status_);
        Finish(2);
        const Work& w = propertyWorkArrays();
        const Int point = c.end == 1 ? 2 : 4;
        EXPECT_NEAR(w.Curves(2).Temperature(point), c.T_K, 1e-9);
        EXPECT_NEAR(w.BubbleDewTemperatureGradient(c.end, 2), c.slope_K, 1e-9);
        EXPECT_NEAR(w.BubbleDewTemperatureGradient(c.end, 1), c.slope_K, 1e-9);
        EXPECT_EQ(LoggedNumbers(), c.messages);
        if (const Int e = FirstEntryOf(kMoved)) {
            EXPECT_EQ(messageLog.integerParameters(1, e), 1);
            EXPECT_DOUBLE_EQ(messageLog.realParameters(1, e), 2.0e6);
            EXPECT_DOUBLE_EQ(messageLog.realParameters(2, e), c.end == 1 ? c.Tb2 : c.Td2);
            EXPECT_NEAR(messageLog.realParameters(3, e), c.T_K, 1e-9);
        }
        for (const Int number : {kP54, kP57}) {
            const Int e = FirstEntryOf(number);
            if (e == 0) continue;
            // Positions 1 and 2 of the levels in the stream and the stream
            // (P54 logs the positions first), the two temperatures.
            const Int first = number == kP54 ? 1 : 2;
            EXPECT_EQ(messageLog.integerParameters(first, e), 1);
            EXPECT_EQ(messageLog.integerParameters(first + 1, e), 2);
            EXPECT_EQ(messageLog.integerParameters(number == kP54 ? 3 : 1, e), 1);
            EXPECT_DOUBLE_EQ(messageLog.realParameters(1, e), 250.0);
            EXPECT_NEAR(messageLog.realParameters(2, e), c.T_K, 1e-9);
        }
    }
}

// The critical estimate of a stream of several components is bounded to
// [1.05 p, 1e8 Pa]; a stream whose first level is liquid keeps (0, 0).
TEST_F(FinishDataSetTest, CriticalEstimateOfAMixture) {
    struct Case {
        const char* label;
        Real slope_K;
        Real pressure_Pa;
    };
    const Case cases[] = {
        {"steep saturation lines: 1.05 p", 1.0e6, 1.05e6},
        {"flat saturation lines: 1e8 Pa", 0.01, 1.0e8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        StoreSet(1, 1, 1.0e6, Level(250.0, 280.0), 2, 4, kGeneratedSource, 2);
        StoreStream(1, 1, 1, 2);
        Work& w = propertyWorkArrays();
        w.BubbleDewTemperatureGradient(1, 1) = w.BubbleDewTemperatureGradient(2, 1) = c.slope_K;
        Finish(1);
        EXPECT_NEAR(w.StreamCriticalPressure(1), c.pressure_Pa, 1e-6 * c.pressure_Pa);
        EXPECT_GE(w.StreamCriticalTemperature(1), 1.05 * 280.0);
    }

    SetUp();
    StoreSet(1, 1, 1.0e6, {{250.0, 0.0, 0.0}, {260.0, 2.0e4, 0.0}}, 0, 0, kGeneratedSource, 0);
    StoreStream(1, 1, 1, 2);
    Finish(1);
    EXPECT_EQ(propertyWorkArrays().StreamCriticalPressure(1), 0.0);
    EXPECT_EQ(propertyWorkArrays().StreamCriticalTemperature(1), 0.0);
}

// The default surface tension (10 dyne/cm = 0.01 N/m) goes into the liquid
// rows without one of every two-phase level of a stream whose last level gave
// none; WARNING P53 once, at the first level when it is two-phase. A surface
// tension given in a row is never overwritten.
TEST_F(FinishDataSetTest, DefaultSurfaceTension) {
    struct Case {
        const char* label;
        Real firstLevelSigma;
        Int firstPhase;
        Int flag;
        std::vector<Real> sigma;  //!< afterwards: level 1, level 2
        std::vector<Int> messages;
    };
    const Real g = NotGivenReal;
    const Case cases[] = {
        {"none given", g, 2, 0, {0.01, 0.01}, {kP53}},
        {"given in level 1 only", 0.02, 2, 0, {0.02, 0.01}, {kP53}},
        {"first level liquid", g, 0, 0, {g, 0.01}, {kP55}},
        {"the stream's data give it", g, 2, 1, {g, g}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        if (c.firstPhase == 2)
            StoreSet(1, 1, 1.0e5, Level(350.0, 350.0), 2, 4, kGeneratedSource, 2);
        else
            StoreSet(1, 1, 1.0e5, {{300.0, 0.0, 0.0}, {340.0, 1.6e5, 0.0}}, 0, 0, kGeneratedSource, 0);
        StoreSet(2, 1, 2.0e5, Level(370.0, 370.0), 2, 4, kGeneratedSource, 2);
        StoreStream(1, 1, 2, 2);
        MakeWater(1);
        StorePhaseTable(1, PhaseTable::Liquid,
                        {{300.0, 950.0, 4200.0, 3e-4, 0.67, c.firstLevelSigma},
                         {350.0, 950.0, 4200.0, 3e-4, 0.67, c.firstLevelSigma}});
        StorePhaseTable(2, PhaseTable::Liquid,
                        {{300.0, 950.0, 4200.0, 3e-4, 0.67, g}, {370.0, 950.0, 4200.0, 3e-4, 0.67, g}});
        Work& w = propertyWorkArrays();
        w.SurfaceTensionFlag(1) = c.flag;
        Finish(1, 10);
        Finish(2, 10);
        for (Int q = 1; q <= 2; ++q) {
            EXPECT_EQ(w.LiquidTable(q, 6, 1), c.sigma[0]) << q;
            EXPECT_EQ(w.LiquidTable(q, 6, 2), c.sigma[1]) << q;
        }
        EXPECT_EQ(LoggedNumbers(), c.messages);
        if (const Int e = FirstEntryOf(kP53)) {
            EXPECT_DOUBLE_EQ(messageLog.realParameters(1, e), 0.01);
        }
    }
}

}  // namespace
}  // namespace pf
