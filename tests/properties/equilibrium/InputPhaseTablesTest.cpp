#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "properties/equilibrium/InputPhaseTables.hpp"
#include "properties/equilibrium/KValues.hpp"
#include "properties/state/InterpolateTable1D.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "tests/common/InputTableFixtures.hpp"

namespace pf {
namespace {

using namespace fixtures;

class InputPhaseTablesTest : public ::testing::Test {
protected:
    void SetUp() override { BuildConstantKStream(); }
    void TearDown() override {
        ResetDataSetInputStore();
        ResetStore(propertyWorkArrays());
    }
    static InputTableQuery Query(Real p_Pa, Real T_K, Real h = NotGivenReal, Real quality = NotGivenReal) {
        InputTableQuery q(FillWith, NotGivenReal);
        q(kQueryPressure) = p_Pa;
        q(kQueryTemperature) = T_K;
        q(kQueryEnthalpy) = h;
        q(kQueryQuality) = quality;
        return q;
    }
};

// -- bracketing levels ------------------------------------------------------

struct BracketCase {
    const char* label;
    Int stream;
    Real p_Pa;
    Int lower, upper, mode;
};

// Streams of the bracketing table: 2 rising levels at 1, 2 and 4 bar (sets
// 3-5) interpolated; 3 the same sets read at one level; 4 a draw-off of 2
// with its own set 6; 5 falling, 4, 2 and 1 bar (sets 7-9); 6 two levels of
// which the upper has no bubble point (sets 10, 11).
void BuildBracketStreams() {
    DataSetInputStore& d = dataSetInputStore();
    const Real rising[3] = {1.0e5, 2.0e5, 4.0e5};
    for (Int j = 0; j < 3; ++j) {
        StoreTableLevel(3 + j, ConstantKLevel(rising[j]));
        StoreTableLevel(9 - j, ConstantKLevel(rising[j]));
    }
    StoreTableStream(2, 3, 5, 1, {0.5, 0.5});
    StoreTableStream(3, 3, 5, 2, {0.5, 0.5});
    StoreTableLevel(6, ConstantKLevel(3.0e5));
    StoreTableStream(4, 6, 6, 1, {0.5, 0.5});
    propertyWorkArrays().StreamSlotKind(4) = 21;
    propertyWorkArrays().StreamParent(4) = 2;
    StoreTableStream(5, 7, 9, 1, {0.5, 0.5});
    StoreTableLevel(10, ConstantKLevel(1.0e5));
    StoreTableLevel(11, ConstantKLevel(2.0e5));
    d.BubblePointIndex(11) = 0;
    StoreTableStream(6, 10, 11, 1, {0.5, 0.5});
}

const BracketCase kBracketCases[] = {
    {"NearZeroReadsFirstLevel", 2, 0.0005, 3, 3, kReadOneLevel},
    {"NegativeNearZeroReadsFirstLevel", 2, -0.0005, 3, 3, kReadOneLevel},
    {"PositiveOnOneLevelStream", 3, 1.5e5, 3, 3, kReadOneLevel},
    {"NegativeInterpolatesWhateverTheCode", 3, -1.5e5, 3, 4, kInterpolateLevels},
    {"BetweenFirstTwo", 2, 1.5e5, 3, 4, kInterpolateLevels},
    {"BetweenLastTwo", 2, 3.0e5, 4, 5, kInterpolateLevels},
    {"OnInnerLevel", 2, 2.0e5, 4, 5, kInterpolateLevels},
    {"BeyondFirstUsesFirstTwo", 2, 0.5e5, 3, 4, kInterpolateLevels},
    {"BeyondLastUsesLastAlone", 2, 5.0e5, 5, 5, kInterpolateLevels},
    {"DrawOffReadsParent", 4, 1.5e5, 3, 4, kInterpolateLevels},
    {"DrawOffByNegativeNumberReadsOwn", -4, 1.5e5, 6, 6, kInterpolateLevels},
    {"FallingBetween", 5, 3.0e5, 7, 8, kInterpolateLevels},
    {"FallingBeyondFirst", 5, 5.0e5, 7, 8, kInterpolateLevels},
    {"FallingBeyondLast", 5, 0.5e5, 9, 9, kInterpolateLevels},
    {"OneWithoutBubblePointReplaced", 6, 1.5e5, 10, 10, kInterpolateLevels},
    {"StreamZero", 0, 1.5e5, 0, 0, kReadOneLevel},
    {"StreamAboveTwenty", 21, 1.5e5, 0, 0, kReadOneLevel},
    {"StreamWithoutSets", 7, 1.5e5, 0, 0, kReadOneLevel},
};

class BracketingLevelsTest : public InputPhaseTablesTest, public ::testing::WithParamInterface<BracketCase> {};

TEST_P(BracketingLevelsTest, PicksTheLevels) {
    BuildBracketStreams();
    const BracketCase& c = GetParam();
    Int lower = -1, upper = -1, mode = -1;
    FindBracketingLevels(c.stream, c.p_Pa, lower, upper, mode);
    EXPECT_EQ(lower, c.lower);
    EXPECT_EQ(upper, c.upper);
    EXPECT_EQ(mode, c.mode);
}

INSTANTIATE_TEST_SUITE_P(Cases, BracketingLevelsTest, ::testing::ValuesIn(kBracketCases),
                         [](const auto& info) { return std::string(info.param.label); });

// -- the K table -----------------------------------------------------------

struct KTableCase {
    const char* label;
    std::vector<Real> ratios;  //!< y/x of component 1 at points 1..6
    Int bubble, dew, bubbleGiven, dewGiven;
    Real queryT_K;
    Real expectedK;
};

// One level, points at 300, 310, ... 350 K, no key points; component 1's
// liquid fraction 0.1 and its vapour the ratio times that.
const KTableCase kKTableCases[] = {
    {"RatioAbove1000EntersAs1000", {1, 2, 5000, 4, 5, 6}, 1, 6, 1, 1, 320.0, 1000.0},
    {"SmallKReturnedAsLeastK", {1e-6, 1e-6, 1e-6, 1e-6, 1e-6, 1e-6}, 1, 6, 1, 1, 325.0, 1.0e-4},
    {"NearlyEqualEndKDropsEndPoint", {1, 1, 1, 1, 2, 2 + 5e-7}, 1, 6, 1, 1, 360.0, 4.0},
    // The line through points 2 and 3 (K 1 and 2) 10 K below point 1 gives -1.
    {"NearlyEqualFirstKDropsFirstPoint", {1 + 5e-7, 1, 2, 3, 4, 5}, 1, 6, 1, 1, 290.0, 1.0e-4},
    {"BubbleGivenReadsBubblePoint", {9, 50, 3, 4, 5, 6}, 2, 6, 1, 1, 310.0, 50.0},
    {"BubbleNotGivenStartsOneLate", {9, 50, 3, 4, 5, 6}, 2, 6, 0, 1, 310.0, 2.0},
    {"DewGivenReadsDewPoint", {1, 2, 3, 4, 5, 50}, 1, 6, 1, 1, 350.0, 50.0},
    {"DewNotGivenEndsOneEarly", {1, 2, 3, 4, 5, 50}, 1, 6, 1, 0, 350.0, 6.0},
    {"DewNotGivenNotBeforeStart", {1, 2, 7, 4, 5, 6}, 3, 3, 1, 0, 350.0, 7.0},
    {"RangeStartingAfterItEndsUsesLastPoint", {1, 2, 7, 4, 5, 6}, 3, 3, 0, 1, 300.0, 7.0},
};

class KTableTest : public InputPhaseTablesTest, public ::testing::WithParamInterface<KTableCase> {};

TEST_P(KTableTest, ReadsTheRatios) {
    const KTableCase& c = GetParam();
    TableLevel level;
    level.pressure_Pa = 1.0e5;
    for (Int i = 0; i < 6; ++i) {
        TablePoint pt = ConstantKPoint(300.0 + 10.0 * i, 1.0e4 * i, 0.2 * i, 0.1);
        pt.vapour[0] = c.ratios[static_cast<std::size_t>(i)] * 0.1;
        level.points.push_back(pt);
    }
    level.bubble = c.bubble;
    level.dew = c.dew;
    level.bubbleGiven = c.bubbleGiven;
    level.dewGiven = c.dewGiven;
    StoreTableLevel(1, level);
    StoreTableStream(kConstantKStream, 1, 1, 2, {0.5, 0.5});

    RealArray1<kCompositionComponents> K(FillWith, 0.0);
    ComputeKValuesFromInputTables(kConstantKStream, kInterpolateLinear, kQueryGivenTemperature,
                                  Query(1.0e5, c.queryT_K), K);
    EXPECT_NEAR(K(1), c.expectedK, 1e-9 * c.expectedK);
    EXPECT_NEAR(K(2), kConstantK2, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, KTableTest, ::testing::ValuesIn(kKTableCases),
                         [](const auto& info) { return std::string(info.param.label); });

// -- the constant-K model --------------------------------------------------

// Tables built from K = (2.0, 0.5) at every point give those K-values at any
// temperature and at any pressure on, between and beyond the levels.
TEST_F(InputPhaseTablesTest, ConstantKTablesGiveTheirKEverywhere) {
    const Int method = -kConstantKStream;
    for (Real p_Pa : {1.0e5, 1.5e5, 2.0e5, 0.6e5, 3.0e5, -1.5e5}) {
        for (Real T_K : {240.0, 262.0, 271.5, 290.0, 320.0}) {
            ComponentReals x{}, y{}, K(FillWith, 7.0);
            RootIndicators roots{};
            Int status = -9;
            ComputeKValues(1, 2, method, T_K, p_Pa, x, y, K, roots, status);
            EXPECT_NEAR(K(1), kConstantK1, 1e-9) << p_Pa << " " << T_K;
            EXPECT_NEAR(K(2), kConstantK2, 1e-9) << p_Pa << " " << T_K;
            EXPECT_EQ(K(3), 7.0);
            EXPECT_EQ(status, kKValuesNormal);
            EXPECT_EQ(roots(1), kSrkLiquidLikeRoot);
            EXPECT_EQ(roots(2), kSrkVapourLikeRoot);
        }
    }
}

// A code -n whose stream is outside 1..20 or has no tables keeps every
// component in the vapour and tells the callers of a K-value failure.
TEST_F(InputPhaseTablesTest, StreamWithoutTablesGivesVapourKAndAFailure) {
    for (const auto& [stream, expected] :
         {std::pair{Int{21}, kKValuesStreamOutOfRange}, std::pair{Int{3}, kKValuesNoInputTables}}) {
        ComponentReals x{}, y{}, K(FillWith, 7.0);
        RootIndicators roots{};
        Int status = 0;
        ComputeKValues(1, 2, -stream, 300.0, 1.0e5, x, y, K, roots, status);
        EXPECT_EQ(status, expected) << stream;
        EXPECT_GT(status, 0);
        EXPECT_EQ(K(1), kNonCondensingKValue);
        EXPECT_EQ(K(2), kNonCondensingKValue);
        EXPECT_EQ(K(3), 7.0);
    }
}

TEST_F(InputPhaseTablesTest, FlashOfTheConstantKStream) {
    const Real T_K = 270.0;
    InputTableQuery q = Query(1.5e5, T_K);
    CompositionReals z(FillWith, 0.0), x{}, y{}, x2{};
    z(1) = z(2) = 0.5;
    PhaseTriple moles{}, weights{};
    Real secondLiquid = -1.0;
    Int status = -9;
    ComputeEquilibriumFromInputTables(kConstantKStream, kEquilibriumFlash, kInterpolateLinear, kQueryGivenTemperature,
                                      q, z, x, y, x2, moles, weights, secondLiquid, status);
    // Rachford-Rice with K = (2, 0.5) on a 50/50 feed: V = 0.5, x1 = 0.5/1.5.
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(moles(2), 0.5, 1e-3);
    EXPECT_NEAR(moles(1), 0.5, 1e-3);
    EXPECT_NEAR(x(1), 1.0 / 3.0, 1e-3);
    EXPECT_NEAR(x(2), 2.0 / 3.0, 1e-3);
    EXPECT_NEAR(y(1), 2.0 / 3.0, 1e-3);
    EXPECT_NEAR(y(2), 1.0 / 3.0, 1e-3);
    EXPECT_EQ(q(kQueryTemperature), T_K);
}

// Mode 0 gives the feed and the tables' compositions and runs no equilibrium.
TEST_F(InputPhaseTablesTest, FeedModeRunsNoEquilibrium) {
    InputTableQuery q = Query(1.5e5, 265.0);
    CompositionReals z(FillWith, 9.0), x{}, y{}, x2{};
    PhaseTriple moles{}, weights{};
    Real secondLiquid = -1.0;
    Int status = -9;
    ComputeEquilibriumFromInputTables(kConstantKStream, kEquilibriumFeed, kInterpolateLinear, kQueryGivenTemperature, q,
                                      z, x, y, x2, moles, weights, secondLiquid, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(z(1), 0.5);
    EXPECT_EQ(z(2), 0.5);
    EXPECT_EQ(z(3), NotGivenReal);
    EXPECT_EQ(q(kQueryTemperature), 265.0);

    CompositionReals xi{}, yi{}, x2i{};
    PhaseTriple molesI{}, weightsI{};
    Real secondI = 0.0;
    Int count = 0, unused = 0;
    InterpolatePhaseCompositions(kConstantKStream, kInterpolateLinear, kQueryGivenTemperature, Query(1.5e5, 265.0), xi,
                                 yi, x2i, molesI, weightsI, secondI, count, unused);
    EXPECT_EQ(count, 2);
    for (Int c = 1; c <= 2; ++c) {
        EXPECT_EQ(x(c), xi(c));
        EXPECT_EQ(y(c), yi(c));
        // The two-phase compositions hold the constant ratio once normalised.
        EXPECT_GT(x(c), 0.0);
    }
    EXPECT_NEAR((y(1) / x(1)) / (y(2) / x(2)), kConstantK1 / kConstantK2, 1e-9);
    EXPECT_EQ(moles(1), molesI(1));
    EXPECT_EQ(moles(3), NotGivenReal);
}

// -- key points between levels ----------------------------------------------

// Key points straight in ln p move exactly between levels at 1 and 2 bar, and
// the bubble and dew states are those moved points.
TEST_F(InputPhaseTablesTest, KeyPointsStraightInLogPMoveExactly) {
    const Real p = 1.5e5;
    const Real Tb = LineInLogP(kBubbleT0, kBubbleTSlope, p), Td = LineInLogP(kDewT0, kDewTSlope, p);
    const Real hb = LineInLogP(kBubbleH0, kBubbleHSlope, p), hd = LineInLogP(kDewH0, kDewHSlope, p);
    for (Int variable : {kQueryBubblePoint, kQueryDewPoint}) {
        InputTableQuery state = Query(p, 0.0, 0.0, 0.0);
        InputTableSlopes slopes{};
        ComputeStateFromInputTables(kConstantKStream, kInterpolateLinear, variable, state, slopes);
        const bool bubble = variable == kQueryBubblePoint;
        EXPECT_DOUBLE_EQ(state(kQueryPressure), p);
        EXPECT_NEAR(state(kQueryTemperature), bubble ? Tb : Td, 1e-10);
        EXPECT_NEAR(state(kQueryEnthalpy), bubble ? hb : hd, 1e-7);
        EXPECT_EQ(state(kQueryQuality), bubble ? 0.0 : 1.0);
        EXPECT_EQ(slopes(1), 1.0);
    }
}

// The bubble and dew variables read each level at its own bubble (dew)
// point: a different ratio at the upper level's first point is not read.
TEST_F(InputPhaseTablesTest, BubbleVariableReadsEachLevelAtItsBubblePoint) {
    DataSetInputStore& d = dataSetInputStore();
    d.VapourComposition(1, 1, 2) = 9.0 * d.LiquidComposition(1, 1, 2);
    InputTableQuery q = Query(1.5e5, NotGivenReal);
    LevelKeyState first{}, last{};
    LevelShifts shift{};
    LevelPointRanges range{};
    InterpolateTableBetweenLevels(kQueryBubblePoint, 1, 2, kInterpolateLevels, q, first, last, shift, range);
    EXPECT_EQ(range(1, 1), 2);
    EXPECT_EQ(range(2, 1), 2);
    EXPECT_EQ(range(1, 2), 2);
    EXPECT_EQ(range(2, 2), 2);
    RealArray1<kCompositionComponents> K{};
    ComputeKValuesFromInputTables(kConstantKStream, kInterpolateLinear, kQueryBubblePoint, q, K);
    EXPECT_NEAR(K(1), kConstantK1, 1e-12);
}

// Beyond the last level the key points move along their own slopes; dew and
// bubble lines that cross there meet at their mean temperature, for the
// bubble variable too (compared by temperature).
TEST_F(InputPhaseTablesTest, CrossedKeyPointsMeetAtTheirMean) {
    DataSetInputStore& d = dataSetInputStore();
    d.SingleLevelBoundaryData(2).KeyPointSlopes(1, 1) = 30.0;
    d.SingleLevelBoundaryData(2).KeyPointSlopes(2, 1) = -30.0;
    const Real p = 20.0e5;
    const Real delta = std::log(p / kConstantKPressures[1]);
    const Real Tb = d.SingleLevelBoundaryData(2).KeyPointValues(1, 1) + 30.0 * delta;
    const Real Td = d.SingleLevelBoundaryData(2).KeyPointValues(2, 1) - 30.0 * delta;
    ASSERT_LT(Td, Tb);
    InputTableQuery state = Query(p, 0.0, 0.0, 0.0);
    InputTableSlopes slopes{};
    ComputeStateFromInputTables(kConstantKStream, kInterpolateLinear, kQueryBubblePoint, state, slopes);
    EXPECT_NEAR(state(kQueryTemperature), 0.5 * (Tb + Td), 1e-10);
}

// Beyond the last key point the shift fades over a quality of 0.1: halfway
// at 0.05 beyond it.
TEST_F(InputPhaseTablesTest, QualityShiftFadesOverATenth) {
    const Real p = 4.0e5;  // beyond the last level: its own slopes move it
    const Real delta = std::log(p / kConstantKPressures[1]);
    InputTableQuery q = Query(p, NotGivenReal, NotGivenReal, 1.05);
    LevelKeyState first{}, last{};
    LevelShifts shift{};
    LevelPointRanges range{};
    InterpolateTableBetweenLevels(kQueryGivenQuality, 2, 2, kInterpolateLevels, q, first, last, shift, range);
    EXPECT_NEAR(shift(1, 1), -0.5 * delta * kDewTSlope, 1e-12);
    EXPECT_NEAR(shift(1, 2), -0.5 * delta * kDewHSlope, 1e-7);
    EXPECT_EQ(range(1, 1), 6);  // the vapour part, from the dew point
}

// Without key points a level is read whole and unshifted.
TEST_F(InputPhaseTablesTest, LevelWithoutKeyPointsIsReadWhole) {
    dataSetInputStore().SingleLevelBoundaryData(1).KeyPointCount = 0;
    LevelKeyState first(FillWith, 5.0), last(FillWith, 5.0);
    LevelShifts shift(FillWith, 5.0);
    LevelPointRanges range{};
    InterpolateTableBetweenLevels(kQueryGivenTemperature, 1, 2, kInterpolateLevels, Query(1.5e5, 262.0), first, last,
                                  shift, range);
    EXPECT_EQ(range(1, 1), 1);
    EXPECT_EQ(range(2, 1), 7);
    EXPECT_EQ(range(2, 2), 7);
    for (Int w = 1; w <= 3; ++w) EXPECT_EQ(shift(1, w), 0.0);
    EXPECT_EQ(first(kQueryTemperature), 0.0);
    EXPECT_EQ(last(kQueryPressure), 0.0);
}

// -- states and phase compositions ------------------------------------------

// On one level a two-phase temperature gives h and the quality straight
// along the table with their slopes; a liquid state whose part of the level
// is its bubble point alone gives that point's values with slopes 0.
TEST_F(InputPhaseTablesTest, StateFromTheTables) {
    dataSetInputStore().StreamLevelMode(kConstantKStream) = 2;
    const Real Tb = kBubbleT0, Td = kDewT0;
    InputTableQuery state = Query(1.0e5, Tb + 0.25 * (Td - Tb) + 3.0, 0.0, 0.0);
    InputTableSlopes slopes{};
    ComputeStateFromInputTables(kConstantKStream, kInterpolateLinear, kQueryGivenTemperature, state, slopes);
    const Real s = (state(kQueryTemperature) - Tb) / (Td - Tb);
    EXPECT_NEAR(state(kQueryEnthalpy), kBubbleH0 + s * (kDewH0 - kBubbleH0), 1e-6);
    EXPECT_NEAR(state(kQueryQuality), s, 1e-12);
    EXPECT_NEAR(slopes(2), (kDewH0 - kBubbleH0) / (Td - Tb), 1e-6);
    EXPECT_NEAR(slopes(3), 1.0 / (Td - Tb), 1e-12);

    dataSetInputStore().BubblePointIndex(1) = 1;
    InputTableQuery liquid = Query(1.0e5, 235.0, 0.0, 0.0);
    ComputeStateFromInputTables(kConstantKStream, kInterpolateLinear, kQueryGivenTemperature, liquid, slopes);
    EXPECT_EQ(liquid(kQueryEnthalpy), kBubbleH0 - 2.0e4);
    EXPECT_EQ(liquid(kQueryQuality), 0.0);
    EXPECT_EQ(slopes(2), 0.0);
    EXPECT_EQ(slopes(3), 0.0);
    EXPECT_EQ(slopes(1), 1.0);
}

// Within 0.01 K below the first key point the stream is still two-phase;
// further below, its liquid is the feed.
TEST_F(InputPhaseTablesTest, LiquidSideBeginsOneHundredthKelvinBelowTheBubblePoint) {
    dataSetInputStore().StreamLevelMode(kConstantKStream) = 2;
    for (const auto& [below, liquid] : {std::pair{0.005, false}, std::pair{0.02, true}}) {
        CompositionReals x{}, y{}, x2{};
        PhaseTriple moles{}, weights{};
        Real second = -1.0;
        Int count = 0, unused = 0;
        InterpolatePhaseCompositions(kConstantKStream, kInterpolateLinear, kQueryGivenTemperature,
                                     Query(1.0e5, kBubbleT0 - below), x, y, x2, moles, weights, second, count, unused);
        if (liquid) {
            EXPECT_EQ(x(1), 0.5) << below;
            EXPECT_EQ(y(1), NotGivenReal) << below;
            // The bubble point's own phase values, its second liquid's 0 included.
            EXPECT_EQ(moles(1), 1.0) << below;
            EXPECT_EQ(moles(3), 0.0) << below;
        } else {
            // Near the bubble point's liquid, with the vapour in equilibrium.
            EXPECT_NEAR(x(1), 0.4, 1e-4) << below;
            EXPECT_NEAR(y(1) / x(1), kConstantK1 / (0.4 * kConstantK1 + 0.6 * kConstantK2), 1e-3) << below;
            // Interpolated without a second liquid: its fraction is not computed.
            EXPECT_EQ(moles(3), NotGivenReal) << below;
        }
        EXPECT_EQ(second, 0.0);
    }
}

// -- indices held within the tables ---------------------------------------

// Point numbers beyond 26, a composition count beyond 50 and a draw-off
// whose parent is outside 1..20 read nothing outside the tables.
TEST_F(InputPhaseTablesTest, IndicesFromTheStoreStayWithinTheTables) {
    DataSetInputStore& d = dataSetInputStore();
    d.BubblePointIndex(1) = 30;
    d.DewPointIndex(1) = 40;
    d.DataSetPointCount(2) = 99;
    d.SingleLevelBoundaryData(1).KeyPointCount = 9;
    d.StreamCompositionCount(kConstantKStream) = 60;
    RealArray1<kCompositionComponents> K{};
    ComputeKValuesFromInputTables(kConstantKStream, kInterpolateLinear, kQueryGivenTemperature, Query(1.5e5, 262.0), K);
    for (Int c = 1; c <= kCompositionComponents; ++c) EXPECT_TRUE(std::isfinite(K(c))) << c;

    CompositionReals x{}, y{}, x2{};
    PhaseTriple moles{}, weights{};
    Real second = 0.0;
    Int count = 0, unused = 0;
    InterpolatePhaseCompositions(kConstantKStream, kInterpolateLinear, kQueryGivenTemperature, Query(1.5e5, 262.0), x,
                                 y, x2, moles, weights, second, count, unused);
    EXPECT_EQ(count, kCompositionComponents);

    propertyWorkArrays().StreamSlotKind(kConstantKStream) = 21;
    propertyWorkArrays().StreamParent(kConstantKStream) = 25;
    Int lower = -1, upper = -1, mode = -1;
    FindBracketingLevels(kConstantKStream, 1.5e5, lower, upper, mode);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 0);
}

}  // namespace
}  // namespace pf
