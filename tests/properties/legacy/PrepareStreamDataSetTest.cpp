// The legacy path's preparation of a data set, on work arrays filled as the
// legacy data-set check leaves them: tables compacted with their counts set,
// values in SI, rejected table rows marked at T + 10000 K.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "properties/legacy/LegacyPropertyInput.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/properties/PropertyPackageModes.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/services/MessageLog.hpp"
#include "tests/properties/LoggedMessages.hpp"

namespace pf {
namespace {

using Curve = PropertyWorkArrays::ThxCurve;

// Engine numbers of the messages the preparation logs.
constexpr Int kNoPropertyData = 801;       // ERROR P10
constexpr Int kPressureLevelsMixed = 803;  // ERROR P51
constexpr Int kEnthalpiesMissing = 811;    // WARNING P16
constexpr Int kWeightsMissing = 812;       // WARNING P17
constexpr Int kPointMoved = 829;
constexpr Int kPackageError = 831;    // any other ERROR P; its P number first
constexpr Int kPackageWarning = 832;  // any other WARNING P; its P number first

// Used for the levels in GiveSets and for all twenty stream pressures, so the ideal-gas weights
// further down are computed with 1e5 Pa.
constexpr Real kPressure_Pa = 1.0e5;

// Data sources and phases of a set; phases of a component.
constexpr Int kInputSource = 1;
// With source 3 the first set of a stream ends after its composition; with source 1 the
// preparation goes on to the set's own tables and curve.
constexpr Int kComponentSource = 3;
constexpr Int kLiquid = 0;
constexpr Int kVapour = 1;
constexpr Int kTwoPhase = 2;

// Molecular weights [kg/kmol], as the arithmetic reference gives them.
constexpr Real kWater = 18.015;
constexpr Real kEthanol = 46.069;

// One curve point: temperature, specific enthalpy [J/kg] and vapour quality from 0 to 1. A quality
// of NotGivenReal is one the preparation has to fill in.
struct Point {
    Real T_K;
    Real h;
    Real x;
};

//! Stream s owns sets first..last, each of the source, phase and `ThxCode`.
void GiveSets(Int s, Int first, Int last, Int source, Int phase, Int thx = 1) {
    PropertyWorkArrays& w = propertyWorkArrays();
    // Words 1 and 2 of the range are the first and last set. The other words keep their reset
    // values; the weight cases set word 6 themselves.
    w.StreamLevelRange(1, s) = first;
    w.StreamLevelRange(2, s) = last;
    for (Int k = first; k <= last; ++k) {
        w.SetStream(k) = s;
        w.SetStreamDataSource(k) = source;
        w.SetPhaseIndicator(k) = phase;
        w.ThxCode(k) = thx;
        w.LevelPressure(k) = kPressure_Pa;
        w.HeatLoadReferenceFlow(k) = 1.0;
    }
}

//! Component sets 1..n of stream s at positions 1..n, with their phases and weights.
void GiveComponents(Int s, const std::vector<Int>& phases, const std::vector<Real>& weights) {
    PropertyWorkArrays& w = propertyWorkArrays();
    const Int n = static_cast<Int>(phases.size());
    // Without components the range becomes 1 to 0 and is empty. The P10 case with no component
    // rests on this.
    w.StreamFirstComponent(s) = 1;
    w.StreamLastComponent(s) = n;
    for (Int c = 1; c <= n; ++c) {
        // Position and set number are made equal and both directions are filled, since the two
        // tables must agree. A test that wants them to differ changes one afterwards.
        w.PositionOfComponent(c, s) = c;
        w.ComponentByPosition(c, s) = c;
        w.ComponentPhaseIndicator(c) = phases[static_cast<std::size_t>(c - 1)];
        w.ComponentMolecularWeight(c) = weights[static_cast<std::size_t>(c - 1)];
    }
}

//! Cases print as their labels.
template <class Case>
requires requires(const Case& c) { c.label; }
// GoogleTest finds this function by argument-dependent lookup when it prints a parameter. The
// constraint limits it to types with a label, so other types keep their usual output.
void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }

class PrepareTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The work arrays are one shared object, so anything left over from an earlier test would
        // be read by the preparation.
        ResetPropertyWorkArrays();
        ClearMessageLog(status_);
        propertyPackageModes.HostModeFlag = 1;
        context_(kContextLinesPerPage) = 66;
        context_(kContextUnitSystem) = 1;
    }
    void TearDown() override {
        ResetPropertyWorkArrays();
        // Goes back to the default modes, not to saved ones, so each test has to set the modes it
        // depends on in SetUp.
        propertyPackageModes = PropertyPackageModes{};
    }

    static PropertyWorkArrays& W() { return propertyWorkArrays(); }

    //! The level record of set k.
    static void GiveCurve(Int k, const std::vector<Point>& points) {
        Curve& curve = W().Curves(k);
        Int i = 0;
        for (const Point& p : points) {
            ++i;
            curve.Temperature(i) = p.T_K;
            curve.SpecificEnthalpy(i) = p.h;
            curve.Quality(i) = p.x;
        }
        // Only the level record is filled and counted here. The phase record has a count of its
        // own, PointCount, which stays as it was. An empty list gives a count of 0.
        curve.LevelPointCount = i;
    }
    //! Liquid table rows of set k: temperatures, specific heat 4000.
    static void GiveLiquidRows(Int k, const std::vector<Real>& temperatures) {
        Int r = 0;
        for (const Real T_K : temperatures) {
            ++r;
            W().LiquidTable(r, 1, k) = T_K;
            // Columns 2 and 3 are density and specific heat. With the same specific heat in each
            // row, enthalpy is a straight line over temperature, so a curve built from the rows
            // can be checked by hand.
            W().LiquidTable(r, 2, k) = 1000.0;
            W().LiquidTable(r, 3, k) = 4000.0;
            W().LiquidTable(r, 6, k) = 0.07;
        }
        W().LiquidPointCount(k) = r;
    }
    // Nothing is returned: a test reads the outcome from the work arrays, the message log and the
    // error count in status_.
    void Prepare(Int s, Int k) { PrepareStreamDataSet(context_, s, k, basis_, feed_, pressures_, status_); }

    PropertyPrintContext context_{};
    RunStatus status_{};
    // Basis 0 means mole amounts. As the feeds start at zero too, a component stream whose test
    // gives none has nothing to normalise.
    IntArray1<20> basis_{};
    RealArray2<20, 20> feed_{};
    RealArray1<20> pressures_{FillWith, kPressure_Pa};
};

// -- sharpening of the bubble and dew points ---------------------------------

struct SharpeningCase {
    const char* label;
    Point points[3];
    Int anchor;          // the neighbour whose interval the point moves along
    Real qualityChange;  // xq on the bubble side, 1 - xq on the dew side
    Real newQuality;
    Real newT_K;  // T(k) - xq/s2, or T(k) + (1 - xq)/s1
    Int bubble;
    Int dew;
};

// h = 1000 (T - 300) J/kg: the moved point must stay on that straight line.
const SharpeningCase kSharpeningCases[] = {
    {"BubbleSide",
     {{300.0, 0.0, 0.0}, {301.0, 1000.0, 0.0005}, {303.0, 3000.0, 0.02}},
     3,
     0.0005,
     0.0,
     301.0 - 0.0005 / ((0.02 - 0.0005) / 2.0),
     2,
     0},
    {"DewSide",
     {{300.0, 0.0, 0.98}, {302.0, 2000.0, 0.9995}, {303.0, 3000.0, 1.0}},
     1,
     0.0005,
     1.0,
     302.0 + 0.0005 / ((0.9995 - 0.98) / 2.0),
     0,
     2},
};

class SharpeningTest : public PrepareTest, public ::testing::WithParamInterface<SharpeningCase> {};

// Both cases have a quality slope of 0.0195 over 2 K, or 0.00975 per K, on the side of the anchor.
// Closing a gap of 0.0005 takes 0.0513 K, so the bubble point falls from 301 K to 300.9487 K and
// the dew point rises from 302 K to 302.0513 K.
TEST_P(SharpeningTest, PointMovesOntoThePhaseBoundaryAlongItsOwnInterval) {
    const SharpeningCase& c = GetParam();
    GiveSets(1, 1, 1, kInputSource, kTwoPhase);
    GiveCurve(1, {c.points[0], c.points[1], c.points[2]});
    Prepare(1, 1);
    const Curve& curve = W().Curves(1);
    EXPECT_EQ(curve.Quality(2), c.newQuality);
    EXPECT_NEAR(curve.Temperature(2), c.newT_K, 1e-9);
    // Measured from the neighbour that fixed the slope: if only the temperature had moved and not
    // the enthalpy, the difference would be off by about 51 J/kg.
    const Real dh = curve.SpecificEnthalpy(2) - curve.SpecificEnthalpy(c.anchor);
    EXPECT_NEAR(dh, 1000.0 * (curve.Temperature(2) - curve.Temperature(c.anchor)), 1e-9);
    // In the bubble case points 1 and 2 both end at quality 0 and the index is the later one, 2.
    // An index of 0 means the curve does not reach that boundary.
    EXPECT_EQ(curve.LevelBubbleIndex, c.bubble);
    EXPECT_EQ(curve.LevelDewIndex, c.dew);
    EXPECT_EQ(W().SetPhaseIndicator(1), kTwoPhase);

    // Has to stop the test on failure, because the checks below read entry 1 of the log.
    ASSERT_EQ(LoggedNumbers(), std::vector<Int>{kPointMoved});
    EXPECT_EQ(messageLog.severities(1), 3);
    EXPECT_EQ(messageLog.integerParameters(1, 1), 1);
    EXPECT_EQ(messageLog.realParameters(1, 1), kPressure_Pa);
    // The message gives the old temperature next to the new one, so the size of the move can be
    // seen from it.
    EXPECT_EQ(messageLog.realParameters(2, 1), c.points[1].T_K);
    EXPECT_NEAR(messageLog.realParameters(3, 1), c.qualityChange, 1e-15);
    EXPECT_NEAR(messageLog.realParameters(4, 1), c.newT_K, 1e-9);
    const Int kinds[] = {8, 1, 0, 1};  // pressure, temperature, none, temperature
    for (Int r = 1; r <= 4; ++r) EXPECT_EQ(messageLog.parameterKinds(r, 1), kinds[r - 1]);
    EXPECT_EQ(status_(kRunErrors), 0);
}

INSTANTIATE_TEST_SUITE_P(Sides, SharpeningTest, ::testing::ValuesIn(kSharpeningCases),
                         [](const auto& info) { return std::string(info.param.label); });

// -- messages of the stream's components and levels ---------------------------

struct MessageCase {
    const char* label;
    // The fixture's own arrays are passed in because a lambda without captures, which this pointer
    // needs, cannot reach them. The work arrays are shared and need no argument.
    void (*give)(IntArray1<20>& basis, RealArray2<20, 20>& feed);
    Int number;  // engine number of the one message expected
    std::array<Int, 3> integers;
    Int phase;        // the set's phase afterwards
    bool normalised;  // the composition was normalised
};

// Stream 1 owns set 1, described by components at positions 1 and 2 fed 1 mole each.
void ComponentStream(const std::vector<Int>& phases) {
    GiveSets(1, 1, 1, kComponentSource, kTwoPhase);
    std::vector<Real> weights(phases.size(), kEthanol);
    // The first component weighs as water, the others as ethanol. The guard is needed because
    // front() must not be called on an empty vector.
    if (!weights.empty()) weights.front() = kWater;
    GiveComponents(1, phases, weights);
}
void FeedEach(RealArray2<20, 20>& feed, Int n) {
    for (Int c = 1; c <= n; ++c) feed(c, 1) = 1.0;
}

// The first case gives nothing at all, so stream 1 has no first set; the phase expected there is
// just the reset value 0.
const MessageCase kMessageCases[] = {
    {"NoFirstSetIsP10Stre", [](IntArray1<20>&, RealArray2<20, 20>&) {}, kNoPropertyData, {1, 2, 0}, kLiquid, false},
    {"NoComponentIsP10Comp",
     [](IntArray1<20>&, RealArray2<20, 20>&) { ComponentStream({}); },
     kNoPropertyData,
     {1, 2, 0},
     kTwoPhase,
     false},
    {"OnlyNonCondensingIsVapourWithWarningP51",
     [](IntArray1<20>&, RealArray2<20, 20>& feed) {
         // Phase 1 is a component that does not condense. With two of them a two-phase set can
         // only be vapour, so the phase is corrected with a warning and the composition is still
         // normalised.
         ComponentStream({1, 1});
         FeedEach(feed, 2);
     },
     kPackageWarning,
     {51, 1, kVapour},
     kVapour,
     true},
    {"OnlyLiquidOnlyIsLiquid",
     [](IntArray1<20>&, RealArray2<20, 20>& feed) {
         // The mirror image: phase 0 is a component that stays liquid, and two of them turn the
         // two-phase set into a liquid one.
         ComponentStream({0, 0});
         FeedEach(feed, 2);
     },
     kPackageWarning,
     {51, 1, kLiquid},
     kLiquid,
     true},
    {"LiquidOnlyWithTwoPhaseIsP13NamingTheHighest",
     [](IntArray1<20>&, RealArray2<20, 20>& feed) {
         // Positions 1 and 3 are liquid-only beside a two-phase component at 2. The message names
         // 3, the highest such position, then stream 1, and the fractions stay missing.
         ComponentStream({0, 2, 0});
         FeedEach(feed, 3);
     },
     kPackageError,
     {13, 3, 1},
     kTwoPhase,
     false},
    {"FeedWithoutComponentIsP11",
     [](IntArray1<20>&, RealArray2<20, 20>& feed) {
         ComponentStream({2, 2});
         FeedEach(feed, 2);
         // Only positions 1 and 2 hold a component, so this feed belongs to none. The message
         // names position 5, and the composition is not normalised.
         feed(5, 1) = 0.5;
     },
     kPackageError,
     {11, 5, 1},
     kTwoPhase,
     false},
    {"AllFeedsZeroIsP15",
     [](IntArray1<20>&, RealArray2<20, 20>&) {
         // No feed is given, so the amounts add up to 0 and there is nothing to divide by; the
         // fractions stay missing.
         ComponentStream({2, 2});
     },
     kPackageError,
     {15, 1, 0},
     kTwoPhase,
     false},
};

class MessageTest : public PrepareTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(MessageTest, LogsItsMessageAndGoesOnAsTheMessageSays) {
    const MessageCase& c = GetParam();
    c.give(basis_, feed_);
    const auto before = std::make_unique<PropertyWorkArrays>(W());
    Prepare(1, 1);
    ASSERT_EQ(LoggedNumbers(), std::vector<Int>{c.number});
    for (Int i = 1; i <= 3; ++i)
        EXPECT_EQ(messageLog.integerParameters(i, 1), c.integers[static_cast<std::size_t>(i - 1)]);
    EXPECT_EQ(W().SetPhaseIndicator(1), c.phase);
    // The fractions are missing after the reset, so the first one shows whether normalisation was
    // reached.
    EXPECT_EQ(IsValueGiven(W().StreamMoleFractions(1, 1)), c.normalised);
    // True for the case without a first set. There the preparation has to end before it writes
    // anything, which the comparison with the full copy proves.
    if (W().StreamLevelRange(1, 1) == 0) {
        EXPECT_TRUE(W() == *before);  // nothing else changed
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageTest, ::testing::ValuesIn(kMessageCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PrepareTest, TwoStreamsStartingAtOneSetIsErrorP51AndLeavesThePressureDependence) {
    GiveSets(1, 1, 2, kInputSource, kLiquid);
    W().StreamLevelRange(1, 4) = 2;  // stream 4 claims set 2 as its first
    // Set 2 would take this code over from set 1 as the level before it; the error has to prevent
    // that.
    W().PressureDependenceCode(1) = 2;
    Prepare(1, 2);
    ASSERT_EQ(LoggedNumbers(), std::vector<Int>{kPressureLevelsMixed});
    EXPECT_EQ(messageLog.integerParameters(1, 1), 1);
    EXPECT_EQ(messageLog.integerParameters(2, 1), 4);
    EXPECT_EQ(W().PressureDependenceCode(2), 0);

    // Starts again with the same two sets but without the claim of stream 4, to show that this
    // claim alone held the code back.
    ResetPropertyWorkArrays();
    ClearMessageLog(status_);
    GiveSets(1, 1, 2, kInputSource, kLiquid);
    W().PressureDependenceCode(1) = 2;
    Prepare(1, 2);
    EXPECT_EQ(W().PressureDependenceCode(2), 2);  // the preceding level's
}

// -- composition ---------------------------------------------------------------

struct CompositionCase {
    const char* label;
    Int basis;
    std::vector<Real> feed;  // by position; or the stored mole fractions for basis -1
    std::vector<Real> weights;
    std::vector<Real> massFractions;
    std::vector<Real> moleFractions;
    Real molecularWeight;
};

// Water 18.015 and ethanol 46.069 kg/kmol: one mole of each weighs 64.084 kg,
// of which 0.2811 water; one kilogram of each is 0.05551 and 0.02171 kmol,
// 0.7189 water; the mean molecular weight of the equimolar mixture is 32.042,
// of the equal-mass one 2 / (1/18.015 + 1/46.069) = 25.901.
const CompositionCase kCompositionCases[] = {
    {"MoleAmounts", 0, {1.0, 1.0}, {kWater, kEthanol}, {0.2811, 0.7189}, {0.5, 0.5}, 32.042},
    {"MassAmounts", 1, {1.0, 1.0}, {kWater, kEthanol}, {0.5, 0.5}, {0.7189, 0.2811}, 25.901},
    {"StoredMoleFractions", -1, {0.5, 0.5}, {kWater, kEthanol}, {0.2811, 0.7189}, {0.5, 0.5}, 32.042},
    {"OneComponentWhateverItsFeed", 0, {0.3}, {kWater}, {1.0}, {1.0}, kWater},
};

class CompositionTest : public PrepareTest, public ::testing::WithParamInterface<CompositionCase> {};

TEST_P(CompositionTest, FractionsAndMolecularWeightOfTheStream) {
    const CompositionCase& c = GetParam();
    GiveSets(1, 1, 1, kComponentSource, kLiquid, 2);
    // All components are liquid-only, in step with the liquid phase of the set, so no phase
    // message disturbs the case.
    GiveComponents(1, std::vector<Int>(c.weights.size(), 0), c.weights);
    basis_(1) = c.basis;
    for (std::size_t i = 0; i < c.feed.size(); ++i) {
        // On basis -1 the stored mole fractions are themselves the input and the feeds stay zero.
        // On the other bases the feeds are the input and both kinds of fraction are results.
        if (c.basis == -1)
            W().StreamMoleFractions(static_cast<Int>(i + 1), 1) = c.feed[i];
        else
            feed_(static_cast<Int>(i + 1), 1) = c.feed[i];
    }
    // The first set of a component stream ends after its composition: its
    // tables, curve and molecular weights are left as they are.
    GiveLiquidRows(1, {300.0, 310.0, 320.0});
    // A marker value: had the preparation gone on to the molecular weights, it would have been
    // overwritten.
    W().TableMolecularWeight(1, 1, 1) = 55.0;
    Prepare(1, 1);
    EXPECT_EQ(LoggedNumbers(), std::vector<Int>{});
    for (std::size_t i = 0; i < c.weights.size(); ++i) {
        // Half a unit in the fourth decimal, the precision of the reference fractions. The
        // molecular weights have three decimals, hence 5e-4 below.
        EXPECT_NEAR(W().StreamMassFractions(static_cast<Int>(i + 1), 1), c.massFractions[i], 5e-5);
        EXPECT_NEAR(W().StreamMoleFractions(static_cast<Int>(i + 1), 1), c.moleFractions[i], 5e-5);
    }
    EXPECT_NEAR(W().StreamMolecularWeight(1), c.molecularWeight, 5e-4);
    // In an input set the same three rows would become a curve of seven points, as the subdivision
    // test shows.
    EXPECT_EQ(W().Curves(1).LevelPointCount, 0);
    EXPECT_EQ(W().TableMolecularWeight(1, 1, 1), 55.0);
}

INSTANTIATE_TEST_SUITE_P(Bases, CompositionTest, ::testing::ValuesIn(kCompositionCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PrepareTest, PositionBeyondTheStreamsTwentyCountsAsOutOfTheStream) {
    GiveSets(1, 1, 1, kComponentSource, kLiquid, 2);
    GiveComponents(1, {0, 0}, {kWater, kEthanol});
    // Position 25 lies beyond the twenty places of a stream, so component 2 drops out without a
    // message. Component 1 is then alone, with fraction 1 and the molecular weight of water for
    // the stream.
    W().PositionOfComponent(2, 1) = 25;
    feed_(1, 1) = 1.0;
    Prepare(1, 1);
    EXPECT_EQ(LoggedNumbers(), std::vector<Int>{});
    EXPECT_EQ(W().StreamMoleFractions(1, 1), 1.0);
    EXPECT_EQ(W().StreamMoleFractions(2, 1), 0.0);
    EXPECT_EQ(W().StreamMolecularWeight(1), kWater);
}

// -- tables and curve ------------------------------------------------------------

TEST_F(PrepareTest, SecondLiquidOfAFullCurveIsSortedOverTheTablesTwentyFourRows) {
    GiveSets(1, 1, 1, kInputSource, kTwoPhase);
    W().SecondLiquidFlag(1) = 1;
    std::vector<Point> points;
    // A full curve has 26 points, two more than the table has rows, so the sort must go by the
    // rows and not by the points.
    for (Int i = 1; i <= 26; ++i) {
        const Real n = static_cast<Real>(i);
        points.push_back({300.0 + n, 1000.0 * n, i == 1 ? 0.0 : 0.5});
        if (i <= 24) {
            // Rows in falling temperature, each with its point's fraction.
            W().SecondLiquidTable(i, 1, 1) = 400.0 - n;
            W().SecondLiquidFractionTable(i, 1) = n;
        }
    }
    W().SecondLiquidPointCount(1) = 24;
    GiveCurve(1, points);
    Prepare(1, 1);
    EXPECT_EQ(W().SecondLiquidPointCount(1), 24);
    for (Int r = 1; r <= 24; ++r) {
        // Row i was given at 400 - i, so the temperatures fell from 399 K to 376 K. After sorting,
        // row 1 is the old row 24 with 376 K and fraction 24, and row 24 is the old row 1 with 399
        // K and fraction 1.
        EXPECT_EQ(W().SecondLiquidTable(r, 1, 1), 376.0 + static_cast<Real>(r - 1)) << r;
        EXPECT_EQ(W().SecondLiquidFractionTable(r, 1), static_cast<Real>(25 - r)) << r;
    }
    EXPECT_EQ(W().Curves(1).LevelPointCount, 26);
}

TEST_F(PrepareTest, RejectedRowsLeaveTheCountWithTheirTemperaturesRestored) {
    GiveSets(1, 1, 1, kInputSource, kLiquid);
    GiveLiquidRows(1, {300.0, 310.0, 320.0, 10330.0, 10340.0});
    // Every vapour row rejected: the count ends at 0.
    for (Int r = 1; r <= 2; ++r) {
        // Gives 10410 and 10420, the marks of rejected rows at 410 K and 420 K.
        W().VapourTable(r, 1, 1) = 10400.0 + 10.0 * static_cast<Real>(r);
        W().VapourTable(r, 2, 1) = 1.0;
    }
    W().VapourPointCount(1) = 2;
    // A curve is given so that none has to be built from the table rows.
    GiveCurve(1, {{300.0, 0.0, 0.0}, {320.0, 80000.0, 0.0}});
    Prepare(1, 1);
    // Two of the five rows are marked, which leaves 3. The rejected rows stay in place behind the
    // count, with 10000 K taken off again.
    EXPECT_EQ(W().LiquidPointCount(1), 3);
    EXPECT_EQ(W().LiquidTable(4, 1, 1), 330.0);
    EXPECT_EQ(W().LiquidTable(5, 1, 1), 340.0);
    EXPECT_EQ(W().VapourPointCount(1), 0);
    EXPECT_EQ(W().VapourTable(1, 1, 1), 410.0);
    EXPECT_EQ(W().VapourTable(2, 1, 1), 420.0);
}

TEST_F(PrepareTest, TablesSortedWithTheirNonNewtonianParametersAndMadeStrictlyRising) {
    GiveSets(1, 1, 1, kInputSource, kLiquid);
    GiveLiquidRows(1, {320.0, 300.0, 300.0, 300.0});
    // Each row's parameter is its own row number, so the order after sorting shows where the row
    // came from.
    for (Int r = 1; r <= 4; ++r) W().NonNewtonianParameters(r, 1, 1) = static_cast<Real>(r);
    GiveCurve(1, {{300.0, 0.0, 0.0}, {320.0, 80000.0, 0.0}});
    Prepare(1, 1);
    // Rows 2 to 4 (300 K) come first, row 1 (320 K) last; each row less than
    // 0.01 K above its raised predecessor raises it and the rows after it.
    const Real expected[] = {300.0, 300.01, 300.02, 320.02};
    // The three rows at 300 K keep the order in which they were given, 2, 3, 4; the sort has to be
    // stable.
    const Real parameters[] = {2.0, 3.0, 4.0, 1.0};
    // Sorted, the rows are 300, 300, 300, 320. Row 2 is too close to row 1, so rows 2 to 4 rise by
    // 0.01 to 300.01, 300.01, 320.01. Row 3 is then too close to row 2, so rows 3 and 4 rise again
    // to 300.02 and 320.02.
    for (Int r = 1; r <= 4; ++r) {
        EXPECT_NEAR(W().LiquidTable(r, 1, 1), expected[r - 1], 1e-12) << r;
        EXPECT_EQ(W().NonNewtonianParameters(r, 1, 1), parameters[r - 1]) << r;
    }
}

TEST_F(PrepareTest, FallingHeatLoadsAreNegatedIntoRisingEnthalpy) {
    GiveSets(1, 1, 1, kInputSource, kLiquid);
    // A flow other than 1 would show up if the enthalpies were scaled by it; the expected values
    // keep their size and change only their sign.
    W().HeatLoadReferenceFlow(1) = 2.0;
    // Cumulative heat taken out while cooling from 400 K: 0, 50 and 100 kJ/kg.
    GiveCurve(1, {{400.0, 0.0, 0.0}, {350.0, 50000.0, 0.0}, {300.0, 100000.0, 0.0}});
    Prepare(1, 1);
    const Curve& curve = W().Curves(1);
    // Negation turns 0, 50000, 100000 into 0, -50000, -100000. Sorted by rising temperature the
    // points then also rise in enthalpy, and the 400 K point keeps its 0.
    const Point expected[] = {{300.0, -100000.0, 0.0}, {350.0, -50000.0, 0.0}, {400.0, 0.0, 0.0}};
    for (Int i = 1; i <= 3; ++i) {
        EXPECT_EQ(curve.Temperature(i), expected[i - 1].T_K) << i;
        EXPECT_EQ(curve.SpecificEnthalpy(i), expected[i - 1].h) << i;
    }
    EXPECT_EQ(LoggedNumbers(), std::vector<Int>{});
}

struct OrderCase {
    const char* label;
    Point third;    // the third of four points
    bool prepared;  // false: the preparation ends there
    Real third_K;   // its temperature afterwards
};

// The point before the third is at 310 K and 10000 J/kg. A dip of 0.005 K is lifted to just above
// 310 K, one of 0.02 K is not repaired. Enthalpy has to rise strictly, so a second 10000 J/kg ends
// the preparation as well.
const OrderCase kOrderCases[] = {
    {"SmallDipRepaired", {309.995, 20000.0, 0.0}, true, 310.0 + 1e-6},
    {"LargeDipEnds", {309.98, 20000.0, 0.0}, false, 309.98},
    {"EqualEnthalpiesEnd", {315.0, 10000.0, 0.0}, false, 315.0},
};

class OrderTest : public PrepareTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(OrderTest, CurveOrderIsRepairedOrEndsThePreparationSilently) {
    const OrderCase& c = GetParam();
    GiveSets(1, 1, 1, kInputSource, kTwoPhase);
    GiveCurve(1, {{300.0, 0.0, NotGivenReal}, {310.0, 10000.0, 0.5}, c.third, {320.0, 30000.0, NotGivenReal}});
    // The case table gives the third point a quality of 0; 0.6 makes it fit between its
    // neighbours, so that only the order of the points is under test.
    W().Curves(1).Quality(3) = 0.6;
    // A marker that survives only if the preparation ends before it reaches the molecular weights.
    W().TableMolecularWeight(1, 1, 1) = 55.0;
    Prepare(1, 1);
    const Curve& curve = W().Curves(1);
    EXPECT_EQ(curve.Temperature(3), c.third_K);
    EXPECT_EQ(LoggedNumbers(), std::vector<Int>{});
    EXPECT_EQ(status_(kRunErrors), 0);
    // Qualities, boundaries and molecular weights only when the order held.
    EXPECT_EQ(curve.Quality(1), c.prepared ? 0.0 : NotGivenReal);
    EXPECT_EQ(curve.LevelBubbleIndex, c.prepared ? 1 : 0);
    EXPECT_EQ(W().TableMolecularWeight(1, 1, 1), c.prepared ? NotGivenReal : 55.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, OrderTest, ::testing::ValuesIn(kOrderCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PrepareTest, LiquidSetWithoutCurveGetsItsThreeRowsSubdividedIntoSevenPoints) {
    GiveSets(1, 1, 1, kInputSource, kLiquid);
    GiveLiquidRows(1, {300.0, 310.0, 320.0});
    Prepare(1, 1);
    const Curve& curve = W().Curves(1);
    // Each of the two intervals between rows is cut into three, giving 2 x 3 + 1 = 7 points at
    // steps of 20/6 K. Point 2 lies at 303.33 K and 13333 J/kg, point 7 at 320 K and 80000 J/kg.
    ASSERT_EQ(curve.LevelPointCount, 7);
    for (Int i = 1; i <= 7; ++i) {
        // cp 4000 J/(kg K) at every row: h = 4000 (T - 300).
        EXPECT_NEAR(curve.Temperature(i), 300.0 + 20.0 * static_cast<Real>(i - 1) / 6.0, 1e-9) << i;
        EXPECT_NEAR(curve.SpecificEnthalpy(i), 4000.0 * (curve.Temperature(i) - 300.0), 1e-6) << i;
        EXPECT_EQ(curve.Quality(i), 0.0) << i;
    }
    EXPECT_EQ(W().SetPhaseIndicator(1), kLiquid);
}

TEST_F(PrepareTest, QualitiesBetweenGivenPointsAreInterpolatedInEnthalpy) {
    GiveSets(1, 1, 1, kInputSource, kTwoPhase);
    GiveCurve(1,
              {{300.0, 0.0, 0.0}, {310.0, 1000.0, NotGivenReal}, {320.0, 3000.0, NotGivenReal}, {330.0, 4000.0, 0.8}});
    Prepare(1, 1);
    const Curve& curve = W().Curves(1);
    // Quality rises by 0.8 over 4000 J/kg, so 1000 J/kg gives 0.2 and 3000 J/kg gives 0.6.
    // Interpolated over temperature the two would be 0.267 and 0.533, so the test tells the
    // methods apart.
    EXPECT_NEAR(curve.Quality(2), 0.2, 1e-12);
    EXPECT_NEAR(curve.Quality(3), 0.6, 1e-12);
    EXPECT_EQ(curve.LevelBubbleIndex, 1);
    // The last quality is 0.8, which is not at the dew point, so no dew index is set.
    EXPECT_EQ(curve.LevelDewIndex, 0);
}

TEST_F(PrepareTest, SinglePointOfThxCodeThreeNearTheBubbleIsTheBubblePoint) {
    GiveSets(1, 1, 1, kInputSource, kTwoPhase, 3);
    // With a single point there is no interval along which it could be moved; a quality of 0.005
    // is near enough to 0 to count as the bubble point.
    GiveCurve(1, {{300.0, 0.0, 0.005}});
    Prepare(1, 1);
    EXPECT_EQ(W().Curves(1).LevelBubbleIndex, 1);
    EXPECT_EQ(W().Curves(1).LevelDewIndex, 0);
}

// -- phase molecular weights and the phase record -------------------------------

struct WeightCase {
    const char* label;
    Int phase;
    Int lastVapourSet;  // word 6 of the level range; 0 defaults to the last set
    bool vapourRow;     // one vapour row at 400 K, 1 kg/m3
    Real expected;      // the stream's molecular weight and every point's
};

const WeightCase kWeightCases[] = {
    {"LiquidAtLastVapourSetDefaults", kLiquid, 0, false, 100.001},
    {"LiquidBeforeLastVapourSetStaysMissing", kLiquid, 2, false, NotGivenReal},
    // Ideal gas: M = R T rho / p = 8314.3 x 400 x 1 / 1e5.
    {"VapourFromItsLastRow", kVapour, 0, true, 8314.3 * 400.0 / 1.0e5},
    {"VapourWithoutRowsStaysMissing", kVapour, 0, false, NotGivenReal},
};

class WeightTest : public PrepareTest, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(WeightTest, DefaultWeightsOfASinglePhaseSet) {
    const WeightCase& c = GetParam();
    GiveSets(1, 1, 1, kInputSource, c.phase);
    W().StreamLevelRange(6, 1) = c.lastVapourSet;
    if (c.vapourRow) {
        // The vapour weight is derived from this row's temperature and density and the pressure of
        // the level, so without the row it stays missing.
        W().VapourTable(1, 1, 1) = 400.0;
        W().VapourTable(1, 2, 1) = 1.0;
        W().VapourPointCount(1) = 1;
    }
    GiveCurve(1, {{400.0, 0.0, NotGivenReal}, {410.0, 10000.0, NotGivenReal}});
    Prepare(1, 1);
    const Curve& curve = W().Curves(1);
    // Only the column of the set's own phase is checked. A missing weight is compared in the same
    // way, as NotGivenReal with itself.
    const RealArray1<26>& weights = c.phase == kLiquid ? curve.LiquidMolecularWeight : curve.VapourMolecularWeight;
    EXPECT_NEAR(W().StreamMolecularWeight(1), c.expected, 1e-9);
    for (Int i = 1; i <= 2; ++i) EXPECT_NEAR(weights(i), c.expected, 1e-9) << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, WeightTest, ::testing::ValuesIn(kWeightCases),
                         [](const auto& info) { return std::string(info.param.label); });

//! A two-phase curve of five points, two-phase at points 2 to 4, with its
//! phase record: every phase value given.
void TwoPhaseCurveWithPhaseRecord() {
    GiveSets(1, 1, 1, kInputSource, kTwoPhase);
    Curve& curve = propertyWorkArrays().Curves(1);
    // Quality 0 and 1 at the ends leave points 2 to 4 in the two-phase region, where both phases
    // need their values.
    const Real x[] = {0.0, 0.3, 0.5, 0.7, 1.0};
    for (Int i = 1; i <= 5; ++i) {
        const Real n = static_cast<Real>(i - 1);
        curve.Temperature(i) = 300.0 + 10.0 * n;
        curve.SpecificEnthalpy(i) = 50000.0 * n;
        curve.Quality(i) = x[i - 1];
        // The phase record repeats the temperatures of the level record, so a test can see whether
        // both were moved together.
        curve.PointTemperature(i) = curve.Temperature(i);
        // The values rise by 1000 from point to point and so name their point, which the
        // reordering test uses.
        curve.LiquidEnthalpy(i) = 1000.0 * n;
        curve.VapourEnthalpy(i) = 300000.0 + 1000.0 * n;
        curve.LiquidMolecularWeight(i) = 40.0;
        curve.VapourMolecularWeight(i) = 30.0;
    }
    curve.LevelPointCount = 5;
    // The phase record is counted apart from the level record; here both have five points.
    curve.PointCount = 5;
}

TEST_F(PrepareTest, MissingPhaseEnthalpiesAreWarningP16AndClearTheirFlag) {
    TwoPhaseCurveWithPhaseRecord();
    Curve& curve = W().Curves(1);
    curve.PhaseEnthalpyGiven = kPhaseValuesGiven;
    // Removes the vapour enthalpy at all three two-phase points; the liquid one is removed at
    // point 3 only.
    for (Int i = 2; i <= 4; ++i) curve.VapourEnthalpy(i) = NotGivenReal;
    curve.LiquidEnthalpy(3) = NotGivenReal;
    curve.LiquidEnthalpy(5) = NotGivenReal;  // the vapour end: no liquid there
    Prepare(1, 1);
    ASSERT_EQ(LoggedNumbers(), std::vector<Int>{kEnthalpiesMissing});
    EXPECT_EQ(messageLog.integerParameters(1, 1), 1);
    // Point 3 alone counts for the liquid. The gap at point 5 does not, since that point is all
    // vapour.
    EXPECT_EQ(messageLog.integerParameters(2, 1), 1);  // liquid
    EXPECT_EQ(messageLog.integerParameters(3, 1), 3);  // vapour: 4 = 1 + 3 in all
    // An incomplete column of phase enthalpies is no longer offered as given.
    EXPECT_EQ(curve.PhaseEnthalpyGiven, kPhaseValuesNone);
}

TEST_F(PrepareTest, MissingPhaseMolecularWeightsAreWarningP17) {
    TwoPhaseCurveWithPhaseRecord();
    Curve& curve = W().Curves(1);
    curve.MolecularWeightGiven = kPhaseValuesGiven;
    curve.LiquidMolecularWeight(2) = NotGivenReal;
    curve.VapourMolecularWeight(4) = NotGivenReal;
    Prepare(1, 1);
    EXPECT_EQ(LoggedNumbers(), std::vector<Int>{kWeightsMissing});
    // Unlike the enthalpies, the weights keep their flag after the warning.
    EXPECT_EQ(curve.MolecularWeightGiven, kPhaseValuesGiven);
}

TEST_F(PrepareTest, CurveGivenOutOfOrderTakesItsPhaseRecordAlong) {
    TwoPhaseCurveWithPhaseRecord();
    Curve& curve = W().Curves(1);
    curve.PhaseEnthalpyGiven = kPhaseValuesGiven;
    // Points 1 and 4 of the input swapped, level and phase record alike.
    std::swap(curve.Temperature(1), curve.Temperature(4));
    std::swap(curve.SpecificEnthalpy(1), curve.SpecificEnthalpy(4));
    std::swap(curve.Quality(1), curve.Quality(4));
    std::swap(curve.PointTemperature(1), curve.PointTemperature(4));
    std::swap(curve.LiquidEnthalpy(1), curve.LiquidEnthalpy(4));
    Prepare(1, 1);
    for (Int i = 1; i <= 5; ++i) {
        EXPECT_EQ(curve.PointTemperature(i), curve.Temperature(i)) << i;
        // Point i had 1000 (i - 1) before the swap, so each value is back at its own point.
        EXPECT_EQ(curve.LiquidEnthalpy(i), 1000.0 * static_cast<Real>(i - 1)) << i;
    }
    EXPECT_EQ(LoggedNumbers(), std::vector<Int>{});
}

class ReorderTest : public PrepareTest {
protected:
    //! Three points whose phase values and compositions name their point.
    static void GivePhaseRecord() {
        Curve& curve = W().Curves(1);
        // Marks the phase enthalpies as given, so there is a record for the call to move and
        // check.
        curve.PhaseEnthalpyGiven = kPhaseValuesGiven;
        curve.MolecularWeightCode = 1;
        curve.PointCount = 3;
        for (Int k = 1; k <= 3; ++k) {
            const Real v = static_cast<Real>(k);
            RealArray1<26>* columns[] = {&curve.PointTemperature,      &curve.LiquidEnthalpy,
                                         &curve.VapourEnthalpy,        &curve.VapourMoleFraction,
                                         &curve.LiquidMolecularWeight, &curve.VapourMolecularWeight};
            Real offset = 0.0;
            // The offset grows from column to column, so each value names both column and point:
            // for point 2 they run from 12 for the temperature to 62 for the vapour molecular
            // weight. A value moved into the wrong column would be seen.
            for (RealArray1<26>* column : columns) (*column)(k) = v + (offset += 10.0);
            // Components 1 and 20 are the ends of the composition table, so a loop that stopped
            // short of either would be noticed.
            for (const Int c : {1, 20}) {
                curve.LiquidComposition(k, c) = v + 100.0 * static_cast<Real>(c);
                curve.VapourComposition(k, c) = v + 1000.0 * static_cast<Real>(c);
            }
            // Places each of the three points between bubble and dew point, where both phases have
            // values.
            curve.Quality(k) = 0.5;
        }
    }
    void Reorder(IntArray1<26>& permutation) {
        // All missing, as these points have no second liquid fractions.
        RealArray1<26> secondLiquid{FillWith, NotGivenReal};
        ReorderThxPointsAndCheckPhaseData(context_, 1, 1, 1, permutation, W().Curves(1).Quality, secondLiquid, status_);
    }
};

TEST_F(ReorderTest, IdentityLeavesThePhaseRecordAndCompositionsUntouched) {
    GivePhaseRecord();
    const Curve before = W().Curves(1);
    IntArray1<26> identity{};
    // All 26 places are filled, not just the three points in use, so no entry of the permutation
    // is left at 0.
    for (Int k = 1; k <= 26; ++k) identity(k) = k;
    Reorder(identity);
    // Compares the complete record, including the places beyond the three points, and so catches
    // any stray write.
    EXPECT_TRUE(W().Curves(1) == before);
    EXPECT_EQ(LoggedNumbers(), std::vector<Int>{});
}

TEST_F(ReorderTest, PermutationMovesEveryPhaseColumnAndCompositionWithItsPoint) {
    GivePhaseRecord();
    const Curve before = W().Curves(1);
    IntArray1<26> permutation{};
    for (Int k = 1; k <= 26; ++k) permutation(k) = k;
    permutation(1) = 3;  // old point 1 becomes point 3, 2 stays, 3 becomes 1
    permutation(3) = 1;
    Reorder(permutation);
    const Curve& after = W().Curves(1);
    for (Int k = 1; k <= 3; ++k) {
        // The permutation is read from the old place to the new one: the value that was at k is
        // expected at permutation(k).
        const Int to = permutation(k);
        EXPECT_EQ(after.PointTemperature(to), before.PointTemperature(k));
        EXPECT_EQ(after.LiquidEnthalpy(to), before.LiquidEnthalpy(k));
        EXPECT_EQ(after.VapourEnthalpy(to), before.VapourEnthalpy(k));
        EXPECT_EQ(after.VapourMoleFraction(to), before.VapourMoleFraction(k));
        EXPECT_EQ(after.LiquidMolecularWeight(to), before.LiquidMolecularWeight(k));
        EXPECT_EQ(after.VapourMolecularWeight(to), before.VapourMolecularWeight(k));
        for (const Int c : {1, 20}) {
            EXPECT_EQ(after.LiquidComposition(to, c), before.LiquidComposition(k, c));
            EXPECT_EQ(after.VapourComposition(to, c), before.VapourComposition(k, c));
        }
    }
}

}  // namespace
}  // namespace pf
