// The item-by-item check of a legacy data set: point drops, compressibility
// input, heat-load bounds, quality bounds by phase, the second liquid, and
// (on the test-only path 0) the phase compositions with their warnings.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "properties/legacy/LegacyDataSetInput.hpp"
#include "services/messages/MessageTable.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/ResetStore.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/PropertyPackageModes.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/services/MessageLog.hpp"
#include "support/Types.hpp"
#include "tests/common/PropertyReportFixture.hpp"
#include "tests/properties/LoggedMessages.hpp"

namespace pf {
namespace {

constexpr Int kSet = 1;
constexpr Int kStream = 1;
constexpr Int kTwoPhase = 2;

PropertyWorkArrays& W() { return propertyWorkArrays(); }
PropertyInputStore& In() { return propertyInputStore(); }

Int CountOf(Int number) {
    Int n = 0;
    for (const Int logged : LoggedNumbers()) n += logged == number ? 1 : 0;
    return n;
}

class CheckLegacyDataSet : public fixtures::PropertyReportUnitsTest {
protected:
    void SetUp() override {
        PropertyReportUnitsTest::SetUp();
        ResetStore(propertyWorkArrays());
        ResetStore(propertyInputStore());
        propertyPackageModes.PropertyInputPath = kPropertyInputLegacyPath;
        PropertyWorkArrays& w = W();
        w.SetStream(kSet) = kStream;
        w.StreamLevelRange(1, kStream) = kSet;
        w.StreamLevelRange(2, kStream) = kSet;
        w.LevelPressure(kSet) = 1.0e6;
        w.HeatLoadReferenceFlow(kSet) = 1.0;
        w.SetPhaseIndicator(kSet) = kTwoPhase;
        w.ThxCode(kSet) = 1;
    }
    void TearDown() override {
        PropertyReportUnitsTest::TearDown();
        ResetStore(propertyWorkArrays());
        ResetStore(propertyInputStore());
    }
    //! A liquid point of water-like values.
    void LiquidPoint(Int i, Real T, Real density = 990.0) {
        cols_(i, 311) = T;
        cols_(i, 312) = density;
        cols_(i, 313) = 4180.0;
        cols_(i, 314) = 5.0e-4;
        cols_(i, 315) = 0.62;
        cols_(i, 316) = 0.07;
    }
    //! A vapour point with density column value `density` (negative: -Z).
    void VapourPoint(Int i, Real T, Real density) {
        cols_(i, 331) = T;
        cols_(i, 332) = density;
        cols_(i, 333) = 2000.0;
        cols_(i, 334) = 1.2e-5;
        cols_(i, 335) = 0.025;
    }
    void Check(Int nL, Int nC, Int nV) { CheckLegacyDataSetInput(context_, kSet, 0, nL, nC, nV, cols_, status_); }

    LegacyPointColumns cols_;
};

TEST_F(CheckLegacyDataSet, CompressibilityInputGivesTheRealGasDensityAndNeverDividesByZero) {
    // rho = p M / (Z R T): 10 bar, M = 20 kg/kmol, Z = 0.9, 300 K give
    // 8.909 kg/m3 with R = 8314.8 J/(kmol K).
    W().StreamMolecularWeight(kStream) = 20.0;
    In().StreamDataSetRows(3, 2, kSet) = 20.0;  // line 303 item 3
    VapourPoint(1, 300.0, -0.9);
    VapourPoint(2, 320.0, 0.0);  // Z = 0: no density
    VapourPoint(3, 340.0, 0.5);  // Z = -0.5: no negative density
    Check(0, 0, 3);
    EXPECT_NEAR(W().VapourTable(1, 2, kSet), 8.909, 0.0005);
    EXPECT_DOUBLE_EQ(W().VapourTable(1, 2, kSet), 1.0e6 * 20.0 / 8314.8 / (0.9 * 300.0));
    for (const Int i : {2, 3}) EXPECT_FALSE(IsValueGiven(W().VapourTable(i, 2, kSet))) << "point " << i;
    // Both failing points are dropped with 842: each its own Z error withdrawn.
    EXPECT_EQ(CountOf(msg::VapourPointDropped.number), 2);
    EXPECT_EQ(status_(kRunErrors), 0);
    EXPECT_DOUBLE_EQ(W().VapourTable(2, 1, kSet), 320.0 + 10000.0);
    EXPECT_DOUBLE_EQ(W().VapourTable(1, 1, kSet), 300.0);
}

TEST_F(CheckLegacyDataSet, LiquidPointOutOfRangeIsDroppedButNeverTheLastOne) {
    struct Case {
        const char* label;
        Int points;
        std::vector<Real> densities;
        Int dropped;
        Int errors;
    };
    const std::vector<Case> cases{
        {"one bad point of three", 3, {990.0, 50000.0, 980.0}, 1, 0},
        // nL - 1 = 1 drop at most: the second bad point's error stands.
        {"two bad points of two", 2, {50000.0, 60000.0}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TearDown();
        SetUp();
        cols_ = LegacyPointColumns{};
        for (Int i = 1; i <= c.points; ++i) LiquidPoint(i, 280.0 + 10.0 * static_cast<Real>(i), c.densities[i - 1]);
        Check(c.points, 0, 0);
        EXPECT_EQ(CountOf(msg::LiquidPointDropped.number), c.dropped);
        EXPECT_EQ(status_(kRunErrors), c.errors);
        EXPECT_EQ(messageLog.errorCount, c.errors);
        const Int entry = FirstEntryOf(msg::LiquidPointDropped.number);
        ASSERT_GT(entry, 0);
        EXPECT_EQ(messageLog.integerParameters(1, entry), kStream);
        EXPECT_DOUBLE_EQ(messageLog.realParameters(2, entry), 1.0e6);
        const Int first = c.points == 3 ? 2 : 1;
        EXPECT_DOUBLE_EQ(messageLog.realParameters(1, entry), 280.0 + 10.0 * first);
        EXPECT_DOUBLE_EQ(W().LiquidTable(first, 1, kSet), 280.0 + 10.0 * first + 10000.0);
    }
}

TEST_F(CheckLegacyDataSet, HeatLoadBoundsScaleWithTheFlowAndQualityBoundsFollowThePhase) {
    struct Case {
        const char* label;
        Real flow;
        Int phase;
        Real enthalpy;
        Real quality;
        Int errors;
        Int warnings;
    };
    const std::vector<Case> cases{
        // Flow 2: heat loads expected within +-2e7 and permitted within +-2e9.
        {"flow 2, load 1.5e7", 2.0, kTwoPhase, -1.5e7, 0.5, 0, 0},
        {"flow 2, load 1.5e9", 2.0, kTwoPhase, 1.5e9, 0.5, 0, 1},
        {"flow 2, load 2.5e9", 2.0, kTwoPhase, 2.5e9, 0.5, 1, 0},
        {"flow 1, enthalpy 1.5e9", 1.0, kTwoPhase, 1.5e9, 0.5, 1, 0},
        // Phase indicator 0 expects quality 0; 1 expects quality 1.
        {"liquid set, quality 0", 1.0, 0, 1.0e5, 0.0, 0, 0},
        {"liquid set, quality 0.5", 1.0, 0, 1.0e5, 0.5, 0, 1},
        {"vapour set, quality 1", 1.0, 1, 1.0e5, 1.0, 0, 0},
        {"vapour set, quality 0.5", 1.0, 1, 1.0e5, 0.5, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TearDown();
        SetUp();
        cols_ = LegacyPointColumns{};
        W().HeatLoadReferenceFlow(kSet) = c.flow;
        W().SetPhaseIndicator(kSet) = c.phase;
        cols_(1, 321) = 300.0;
        cols_(1, 322) = c.enthalpy;
        cols_(1, 323) = c.quality;
        Check(0, 1, 0);
        EXPECT_EQ(status_(kRunErrors), c.errors);
        EXPECT_EQ(status_(kRunWarnings), c.warnings);
    }
}

TEST_F(CheckLegacyDataSet, SecondLiquidPointsTakeTheFilledPropertiesOfTheirNeighbours) {
    // Second-liquid points 3 and 5; line 343 given at point 3 only.
    for (Int i = 1; i <= 5; ++i) {
        cols_(i, 321) = 300.0 + static_cast<Real>(i);
        cols_(i, 322) = 1.0e5 * static_cast<Real>(i);
        cols_(i, 323) = 0.1 * static_cast<Real>(i);
    }
    for (const Int i : {3, 5}) {
        In().StreamDataSetColumns(i, 30, kSet) = 0.2;     // line 330
        In().StreamDataSetColumns(i, 42, kSet) = 900.0;   // line 342
        In().StreamDataSetColumns(i, 44, kSet) = 1.0e-3;  // line 344
        In().StreamDataSetColumns(i, 45, kSet) = 0.15;    // line 345
    }
    In().StreamDataSetColumns(3, 43, kSet) = 2000.0;  // line 343
    Check(0, 5, 0);
    const PropertyWorkArrays& w = W();
    EXPECT_EQ(w.SecondLiquidFlag(kSet), 1);
    EXPECT_EQ(w.SecondLiquidPointCount(kSet), 2);
    EXPECT_DOUBLE_EQ(w.SecondLiquidTable(5, 3, kSet), 2000.0);
    EXPECT_DOUBLE_EQ(w.SecondLiquidTable(5, 1, kSet), 305.0);
    EXPECT_DOUBLE_EQ(w.SecondLiquidTable(4, 1, kSet), 304.0 + 10000.0);
    EXPECT_EQ(status_(kRunErrors), 0);
}

//! Air at three curve points, on the test-only full-check path: components
//! N2 and O2 with their fractions given by mass (basis 1) or by mole (2).
class CheckLegacyAir : public CheckLegacyDataSet {
protected:
    static constexpr Real kMN2 = 28.0134;  // kg/kmol
    static constexpr Real kMO2 = 31.9988;
    static constexpr Real kMassN2 = 0.7671;  // dry air without argon
    static constexpr Real kMoleN2 = (kMassN2 / kMN2) / (kMassN2 / kMN2 + (1.0 - kMassN2) / kMO2);

    void BuildAir(Int basis) {
        propertyPackageModes.PropertyInputPath = 0;
        In().StreamDataSetRows(5, 3, kSet) = static_cast<Real>(basis);  // line 304 item 5
        In().StreamDataSetRows(6, 3, kSet) = 2.0;                       // line 304 item 6
        const Real n2 = basis == 1 ? kMassN2 : kMoleN2;
        for (Int c = 1; c <= 2; ++c) {
            In().Line350Rows(1, c, kSet) = static_cast<Real>(c);
            In().Line350Rows(2, c, kSet) = c == 1 ? kMN2 : kMO2;
        }
        In().Line350Count(kSet) = 2;
        for (Int i = 1; i <= 3; ++i) {
            cols_(i, 321) = 78.0 + static_cast<Real>(i);
            cols_(i, 322) = 1.0e5 * static_cast<Real>(i);
            cols_(i, 323) = 0.5 * static_cast<Real>(i - 1);
            for (Int phase = 1; phase <= 2; ++phase) {
                In().StreamDataSetCompositions(phase, 1, i, kSet) = n2;
                In().StreamDataSetCompositions(phase, 2, i, kSet) = 1.0 - n2;
            }
        }
    }
};

TEST_F(CheckLegacyAir, PhaseMolecularWeightsOfAirFromMassAndMoleFractions) {
    // 1/sum(w/M) = sum(z M) = 28.85 kg/kmol for 76.71/23.29 mass % N2/O2.
    for (const Int basis : {1, 2}) {
        SCOPED_TRACE(basis == 1 ? "mass fractions" : "mole fractions");
        TearDown();
        SetUp();
        cols_ = LegacyPointColumns{};
        BuildAir(basis);
        Check(0, 3, 0);
        const PropertyWorkArrays::ThxCurve& cv = W().Curves(kSet);
        for (Int i = 1; i <= 3; ++i) {
            EXPECT_NEAR(cv.LiquidMolecularWeight(i), 28.85, 0.005) << "point " << i;
            EXPECT_NEAR(cv.VapourMolecularWeight(i), 28.85, 0.005) << "point " << i;
            EXPECT_NEAR(cv.LiquidComposition(i, 1), kMoleN2, 1e-12);
        }
        EXPECT_EQ(cv.MolecularWeightCode, 1);  // every phase component valid
        EXPECT_EQ(CountOf(msg::CompositionNormalised.logged), 0);
        EXPECT_EQ(CountOf(msg::MolecularWeightDiffers.logged), 0);
        EXPECT_EQ(CountOf(msg::ComponentCountMismatch.logged), 0);
    }
}

TEST_F(CheckLegacyAir, WarningsOnSumsWeightsAndCountsAndAZeroSumStaysUnnormalised) {
    BuildAir(1);
    // Point 2 vapour sums to 0.9 (P18); point 3 vapour sums to 0: no
    // division by zero, fractions kept, no molecular weight from them.
    In().StreamDataSetCompositions(2, 1, 2, kSet) = kMassN2 - 0.1;
    In().StreamDataSetCompositions(2, 1, 3, kSet) = 0.0;
    In().StreamDataSetCompositions(2, 2, 3, kSet) = 0.0;
    // Given phase molecular weights: liquid 0.6 above (P19, limit 0.5), 0.4
    // above (none); vapour 0.15 above (P19, limit 0.1).
    In().StreamDataSetColumns(1, 27, kSet) = 28.85 + 0.6;
    In().StreamDataSetColumns(2, 27, kSet) = 28.85 + 0.4;
    In().StreamDataSetColumns(1, 28, kSet) = 28.85 + 0.15;
    In().Line350Count(kSet) = 3;  // P20: 2 components, 3 records, 2 valid
    Check(0, 3, 0);
    EXPECT_EQ(CountOf(msg::CompositionNormalised.logged), 2);
    EXPECT_EQ(CountOf(msg::MolecularWeightDiffers.logged), 2);
    const Int p20 = FirstEntryOf(msg::ComponentCountMismatch.logged);
    ASSERT_GT(p20, 0);
    EXPECT_EQ(messageLog.integerParameters(2, p20), 2);
    EXPECT_EQ(messageLog.integerParameters(3, p20), 3);
    EXPECT_EQ(messageLog.integerParameters(4, p20), 2);
    const PropertyWorkArrays::ThxCurve& cv = W().Curves(kSet);
    EXPECT_DOUBLE_EQ(cv.VapourComposition(3, 1), 0.0);
    EXPECT_FALSE(IsValueGiven(cv.VapourMolecularWeight(3)));
    EXPECT_DOUBLE_EQ(cv.LiquidMolecularWeight(1), 28.85 + 0.6);  // input kept
}

}  // namespace
}  // namespace pf
