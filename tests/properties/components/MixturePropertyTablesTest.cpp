// The property tables of a data set mixed from its components along the
// working curve: phase bookkeeping, added bubble and dew points, the narrow
// two-phase range, the corresponding-states rule and the pseudo-critical
// temperature, on water (WaterComponentTables.hpp).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "properties/components/ComponentProperties.hpp"
#include "stores/ResetStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "tests/properties/WaterComponentTables.hpp"

namespace pf {
namespace {

using Work = PropertyWorkArrays;
using fixtures::GiveWater;
using fixtures::kWaterM;

constexpr Int kSet = 1;
constexpr Int kStream = 1;
// Water boils near 373.12 K at this pressure, which is why the two-phase cases below place their
// points between about 371 K and 375 K.
constexpr Real kP = 101325.0;

//! A working point: temperature [K], molar vapour fraction, and the liquid
//! and vapour mole fractions of components 1 and 2.
struct WorkingPoint {
    Real T, beta;
    // The defaults describe pure component 1 in both phases, so a one-component case needs to give
    // only T and beta, as in {372.0, 0.2}.
    Real x1 = 1.0, x2 = 0.0, y1 = 1.0, y2 = 0.0;
};

// A test fills the shared store in two steps, the stream composition through Stream and the flash
// result through Working, then calls Compute and reads the tables and curves back from the same
// store. Expected values come from Pure, which evaluates one component directly and so bypasses
// the mixing.
class MixtureTablesTest : public ::testing::Test {
protected:
    // Tests that loop over cases also call this directly, so that curves, counts and indicators of
    // one case cannot carry over into the next. GiveWater has to come before Stream, which reads
    // the component molecular weight.
    void SetUp() override {
        ResetStore(w_);
        GiveWater(1);
        Stream(kStream, 1, 1, {1.0, 0.0});
        w_.SetStream(kSet) = kStream;
        w_.LevelPressure(kSet) = kP;
        w_.SetPhaseIndicator(kSet) = 2;
    }
    // Entry 0 of z belongs to component first, and entries beyond last are not read: the call in
    // SetUp passes {1.0, 0.0} with last = 1 and uses only the 1.0. The stream's molecular weight
    // is the mole-fraction-weighted sum, so the component weights must already be in the store.
    void Stream(Int stream, Int first, Int last, std::vector<Real> z) {
        w_.StreamFirstComponent(stream) = first;
        w_.StreamLastComponent(stream) = last;
        Real M = 0.0;
        for (Int c = first; c <= last; ++c) {
            w_.StreamMoleFractions(c, stream) = z[static_cast<std::size_t>(c - first)];
            M += w_.StreamMoleFractions(c, stream) * w_.ComponentMolecularWeight(c);
        }
        w_.StreamMolecularWeight(stream) = M;
    }
    // Replaces the flash result that the next Compute works from. ib and id are the 1-based
    // working points lying at the bubble and dew points, with 0 meaning that no working point lies
    // there; Tb and Td give the temperatures separately, so a bubble or dew point can be known
    // without being among the points.
    void Working(std::vector<WorkingPoint> points, Int ib, Int id, Real Tb, Real Td) {
        Work::FlashWorkspace& f = w_.Flash;
        f.WorkingCurvePressure = kP;
        f.WorkingPointCount = static_cast<Int>(points.size());
        for (Int j = 1; j <= f.WorkingPointCount; ++j) {
            const WorkingPoint& p = points[static_cast<std::size_t>(j - 1)];
            f.WorkingTemperature(j) = p.T;
            f.WorkingVapourFraction(j) = p.beta;
            f.WorkingLiquidComposition(j, 1) = p.x1;
            f.WorkingLiquidComposition(j, 2) = p.x2;
            f.WorkingVapourComposition(j, 1) = p.y1;
            f.WorkingVapourComposition(j, 2) = p.y2;
        }
        f.WorkingBubbleIndex = ib;
        f.WorkingDewIndex = id;
        f.BubbleTemperature = Tb;
        f.DewTemperature = Td;
        // The slopes are in kelvin per unit of ln p: at 95 % of the pressure the dew point moves
        // by 30 ln 0.95, about -1.54 K.
        f.BubbleSlope = f.DewSlope = 30.0;
        for (Int c = 1; c <= 2; ++c) f.BubbleVapourComposition(c) = f.DewLiquidComposition(c) = c == 1 ? 1.0 : 0.0;
    }
    // The flash workspace is not kept per set, so whichever set is passed here is computed from
    // the latest Working call.
    void Compute(Int set = kSet) {
        ComputeMixturePropertyTables(set, w_.ComponentConstantColumn(kConstantCriticalTemperature),
                                     w_.ComponentConstantColumn(kConstantMolecularWeight));
    }
    //! Water alone at T: density, specific heat, viscosity, conductivity, enthalpy.
    static std::vector<Real> Pure(Real T, Int mode, Real p = kP, Int component = 1) {
        // The entropy s is filled by the call but left out of the result, so index 4 of the
        // returned list is the enthalpy.
        Real rho = 0, cp = 0, mu = 0, k = 0, s = 0, h = 0;
        EvaluatePureComponentProperties(component, T, p, mode, 1, 1, 1, 1, 1, 1, rho, cp, mu, k, s, h);
        return {rho, cp, mu, k, h};
    }

    // Members are initialised in the order of declaration, and c_ is taken from w_, so w_ has to
    // stay first. c_ follows kSet only; curves of another set are read through w_.Curves.
    Work& w_ = propertyWorkArrays();
    Work::ThxCurve& c_ = w_.Curves(kSet);
};

TEST_F(MixtureTablesTest, SinglePhaseCurvesOfOneComponentGiveThePureValues) {
    struct Case {
        const char* label;
        std::vector<WorkingPoint> points;
        Int phase, liquidRows, vapourRows;
    };
    // No point lies between the phases, so the set's phase indicator must change from the 2 given
    // in SetUp to 0 or 1, and all rows must land in one table.
    const Case cases[] = {
        {"Liquid", {{300.0, 0.0}, {320.0, 0.0}, {340.0, 0.0}, {360.0, 0.0}}, 0, 4, 0},
        {"Vapour", {{400.0, 1.0}, {450.0, 1.0}, {500.0, 1.0}}, 1, 0, 3},
    };
    for (const Case& k : cases) {
        SetUp();
        SCOPED_TRACE(k.label);
        Working(k.points, 0, 0, 0.0, 0.0);
        Compute();
        EXPECT_EQ(w_.SetPhaseIndicator(kSet), k.phase);
        EXPECT_EQ(w_.LiquidPointCount(kSet), k.liquidRows);
        EXPECT_EQ(w_.VapourPointCount(kSet), k.vapourRows);
        EXPECT_EQ(c_.LevelPointCount, static_cast<Int>(k.points.size()));
        // Without a bubble or dew point there is no slope to form, and both gradients are expected
        // to hold 1.0.
        EXPECT_EQ(w_.BubbleDewEnthalpyGradient(1, kSet), 1.0);
        EXPECT_EQ(w_.BubbleDewEnthalpyGradient(2, kSet), 1.0);
        for (Int j = 1; j <= c_.LevelPointCount; ++j) {
            const Real T = c_.Temperature(j);
            const bool liquid = k.phase == 0;
            const std::vector<Real> pure = Pure(T, liquid ? kPureSaturatedLiquid : kPureVapour);
            // Table columns 2 to 5 run in the same order as entries 0 to 3 of Pure: density,
            // specific heat, viscosity, conductivity.
            const Int cols[] = {2, 3, 4, 5};
            for (Int i = 0; i < 4; ++i) {
                const Real mixed = liquid ? w_.LiquidTable(j, cols[i], kSet) : w_.VapourTable(j, cols[i], kSet);
                EXPECT_NEAR(mixed, pure[static_cast<std::size_t>(i)],
                            1e-9 * std::abs(pure[static_cast<std::size_t>(i)]))
                    << "row " << j << " column " << cols[i];
            }
            EXPECT_NEAR(c_.SpecificEnthalpy(j), pure[4], 1e-6) << j;
            EXPECT_EQ(c_.Quality(j), liquid ? 0.0 : 1.0);
        }
    }
}

TEST_F(MixtureTablesTest, BubbleAndDewPointsAddedOutsideTheWorkingPoints) {
    struct Case {
        const char* label;
        Real bubble_K;
        Int bubbleInsert, levelBubble, levelDew, count;
    };
    // Three working points with a bubble point at 371 K and a dew point at 375 K give five curve
    // rows, the ends being rows 1 and 5. With a bubble temperature of 1 K no row is put in front,
    // so the dew point becomes row 4 and the bubble index stays 0.
    const Case cases[] = {
        {"BothAdded", 371.0, 1, 1, 5, 5},
        {"NoBubbleAtOrBelowOneKelvin", 1.0, 0, 0, 4, 4},
    };
    for (const Case& k : cases) {
        SetUp();
        SCOPED_TRACE(k.label);
        Working({{372.0, 0.2}, {373.0, 0.5}, {374.0, 0.8}}, 0, 0, k.bubble_K, 375.0);
        Compute();
        EXPECT_EQ(c_.BubblePointInsert, k.bubbleInsert);
        EXPECT_EQ(c_.DewPointInsert, 1);
        EXPECT_EQ(c_.LevelBubbleIndex, k.levelBubble);
        EXPECT_EQ(c_.LevelDewIndex, k.levelDew);
        EXPECT_EQ(c_.LevelPointCount, k.count);
        EXPECT_EQ(c_.Temperature(k.count), 375.0);
        EXPECT_EQ(c_.Quality(k.count), 1.0);
        // The first working point moves down one row exactly when a bubble row was inserted before
        // it.
        EXPECT_EQ(c_.Temperature(1 + k.bubbleInsert), 372.0);
        if (k.bubbleInsert == 1) {
            EXPECT_EQ(c_.Temperature(1), 371.0);
            EXPECT_EQ(c_.Quality(1), 0.0);
            EXPECT_NEAR(c_.SpecificEnthalpy(1), Pure(371.0, kPureSaturatedLiquid)[4], 1e-6);
        }
        // The added dew row lengthens the curve but not the vapour table, which counts just the
        // three working points in both cases.
        EXPECT_EQ(w_.VapourPointCount(kSet), 3);
    }
}

TEST_F(MixtureTablesTest, DewEnthalpySlopeTakesTheDepartureAtTheSetsPressure) {
    // The dew point at 95 % of the pressure lies along the dew slope; its
    // real-gas departure is taken at the set's own pressure, not at 0.95 p.
    Working({{372.0, 0.2}, {373.0, 0.5}, {375.0, 1.0}}, 0, 3, 371.0, 375.0);
    Compute();
    const Real lnRatio = std::log(0.95);
    // About 373.46 K, the dew temperature at the lowered pressure.
    const Real Td = 375.0 + 30.0 * lnRatio;
    const Real atP = Pure(Td, kPureVapour, kP)[4];
    const Real atLowerP = Pure(Td, kPureVapour, 0.95 * kP)[4];
    const Real slope = w_.BubbleDewEnthalpyGradient(2, kSet);
    // The slope is a finite difference in ln p: enthalpy at the shifted dew point less that at the
    // dew point itself, divided by ln 0.95.
    EXPECT_NEAR(slope, (atP - c_.SpecificEnthalpy(c_.LevelDewIndex)) / lnRatio, 1e-6 * std::abs(slope));
    // Shows that the two choices of pressure really differ here; otherwise the check above would
    // pass with either.
    EXPECT_GT(std::abs(slope - (atLowerP - c_.SpecificEnthalpy(c_.LevelDewIndex)) / lnRatio), 100.0);
    EXPECT_EQ(w_.BubbleDewTemperatureGradient(2, kSet), 30.0);
}

TEST_F(MixtureTablesTest, NarrowSetExchangesPhaseValuesAtItsBubbleAndDewPoints) {
    // Bubble and dew points are only 0.03 K apart and are working points 1 and 2 themselves. The
    // first has no vapour and the second no liquid, so each takes the phase value it lacks from
    // the other.
    Working({{373.12, 0.0}, {373.15, 1.0}, {400.0, 1.0}, {450.0, 1.0}}, 1, 2, 373.12, 373.15);
    Compute();
    EXPECT_EQ(w_.LiquidPointCount(kSet), 1);
    EXPECT_EQ(w_.VapourPointCount(kSet), 3);
    EXPECT_EQ(c_.LiquidEnthalpy(2), c_.LiquidEnthalpy(1));
    EXPECT_EQ(c_.VapourEnthalpy(1), c_.VapourEnthalpy(2));
    EXPECT_NEAR(c_.LiquidMolecularWeight(2), kWaterM, 1e-12);
    EXPECT_NEAR(c_.VapourMolecularWeight(1), kWaterM, 1e-12);
    EXPECT_GT(c_.VapourEnthalpy(2) - c_.LiquidEnthalpy(2), 2.0e6);  // the latent heat lies between them
}

TEST_F(MixtureTablesTest, OldMixingRuleEvaluatesEveryLiquidComponentAtTheMixtureTemperature) {
    // A second component: water's tables with a lower critical temperature,
    // so that its corresponding-states temperature differs from T.
    GiveWater(2);
    w_.ComponentCriticalTemperature(2) = 560.0;
    Stream(kStream, 1, 2, {0.5, 0.5});
    const Real T = 350.0;
    // The rule is stored before the curve is computed, and both calls use the same two points, so
    // the results differ through the rule alone. Row 1 is the point at T.
    auto liquidDensity = [&](Int rule) {
        w_.Zak40Record(2, kSet) = rule;
        Working({{T, 0.0, 0.5, 0.5}, {T + 10.0, 0.0, 0.5, 0.5}}, 0, 0, 0.0, 0.0);
        Compute();
        return w_.LiquidTable(1, 2, kSet);
    };
    ComponentValues rho{FillWith, 0.0}, x{FillWith, 0.0}, none{FillWith, 0.0};
    for (Int c = 1; c <= 2; ++c) {
        rho(c) = Pure(T, kPureSaturatedLiquid, kP, c)[0];
        x(c) = 0.5;
    }
    Real atT = 0.0;
    // The expected density uses the same mixing function on component densities taken at T, so
    // this comparison tests the temperature of evaluation and not the mixing formula.
    MixComponentProperty(1, 2, rho, none, none, x, w_.ComponentConstantColumn(kConstantMolecularWeight), kMixReciprocal,
                         T, atT);
    EXPECT_NEAR(liquidDensity(3), atT, 1e-9 * atT);
    EXPECT_GT(std::abs(liquidDensity(0) - atT), 0.1);  // the default rule moves component 2
}

TEST_F(MixtureTablesTest, PseudoCriticalTemperatureStaysUnsetFromAComponentWithoutCriticalVolume) {
    GiveWater(2);
    w_.ComponentCriticalVolume(2) = NotGivenReal;
    // Point 1 is pure component 1 and gets water's critical temperature. Point 2 contains
    // component 2, which has no critical volume, and from there on the rows keep 10000, including
    // point 3 although it is pure component 1 again.
    Working({{300.0, 0.0, 1.0, 0.0}, {310.0, 0.0, 0.5, 0.5}, {320.0, 0.0, 1.0, 0.0}}, 0, 0, 0.0, 0.0);
    ComputePseudoCriticalTemperature(kSet, 3, 1, 2);
    EXPECT_NEAR(w_.PseudoCriticalTemperature(1, kSet), fixtures::kWaterTc_K, 1e-9);
    for (Int j = 2; j <= Work::CurveSlots; ++j) EXPECT_EQ(w_.PseudoCriticalTemperature(j, kSet), 10000.0) << j;
}

TEST_F(MixtureTablesTest, PointsWithoutVapourTakeThisCallsOrTheStreamsVapourWeightNeverAnEarlierOne) {
    // A two-phase set first leaves water's molecular weight as its latest
    // vapour; a liquid set of another stream then carries that stream's own.
    Working({{372.0, 0.2}, {373.0, 0.5}, {374.0, 0.8}}, 0, 0, 371.0, 375.0);
    Compute();
    // The rest of the test means something only if a vapour weight of water was really left behind
    // by the first set.
    ASSERT_NEAR(c_.VapourMolecularWeight(2), kWaterM, 1e-12);
    constexpr Int kOtherSet = 2, kOtherStream = 2;
    Stream(kOtherStream, 1, 1, {1.0});
    // Overwrites the weight that Stream has just computed, which would equal water's and could not
    // be told apart from the earlier vapour value. It must therefore follow the Stream call.
    w_.StreamMolecularWeight(kOtherStream) = 20.0;
    w_.SetStream(kOtherSet) = kOtherStream;
    w_.LevelPressure(kOtherSet) = kP;
    Working({{300.0, 0.0}, {320.0, 0.0}}, 0, 0, 0.0, 0.0);
    Compute(kOtherSet);
    EXPECT_EQ(w_.Curves(kOtherSet).VapourMolecularWeight(1), 20.0);
    EXPECT_EQ(w_.Curves(kOtherSet).VapourMolecularWeight(2), 20.0);
}

}  // namespace
}  // namespace pf
