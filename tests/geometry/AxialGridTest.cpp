// The axial grid of the load split points: the span of the heat-transfer
// zones, the proposals from the end bars inside it, and the snapping of the
// split distances onto the result points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/AxialGrid.hpp"
#include "stores/geometry/GridCounts.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/LayerElementTypes.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/simulation/ResultPointTableWords.hpp"
#include "stores/simulation/SimulationResults.hpp"

namespace pf {
namespace {

// One entry of a layer type's element list. farEnd is the running distance at which the element
// ends, not its length, so {kInletDistributor, 0.2} followed by {kZone, 1.802} puts the zone
// between 0.2 m and 1.802 m.
struct Element {
    Int type;
    Real farEnd;  // [m]
};

class AxialGridTest : public ::testing::Test {
protected:
    // arrayModel is shared by all tests, so every test starts from the cleared model. Some tests
    // also compare against cleared values: zero for an integer word and NotGivenReal for a
    // distance.
    void SetUp() override { ClearArrayModel(); }

    //! Core length and one element list per layer type.
    static void Lists(Real length, const std::vector<std::vector<Element>>& lists) {
        ArrayModel& am = arrayModel;
        am.AgeomPF(kAgeomPFCoreLength) = length;
        am.Ioption(kIoptionLayerTypeCount) = static_cast<Int>(lists.size());
        for (std::size_t t = 0; t < lists.size(); ++t) {
            // Layer types and elements are counted from 1 in the model but from 0 in the vectors,
            // hence the + 1 here and on the element index below.
            const Int lt = static_cast<Int>(t) + 1;
            am.IgeomLay(kIgeomLayElements, lt) = static_cast<Int>(lists[t].size());
            for (std::size_t e = 0; e < lists[t].size(); ++e) {
                am.LayerElementLists.Layer_ElementType(static_cast<Int>(e) + 1, lt) = lists[t][e].type;
                am.LayerElementLists.Layer_ElementDistance(static_cast<Int>(e) + 1, lt) = lists[t][e].farEnd;
            }
        }
    }
    //! A list from 0.1 m to 1.9 m of a 2 m core whose zones are split by end
    //! bars ending at `bars` (each bar 0.01 m long, between two zones).
    static std::vector<Element> ListWithBars(const std::vector<Real>& bars) {
        // For bars {0.9} this gives a distributor to 0.1, a zone to 0.89, the bar to 0.9, a zone
        // to 1.9 and a distributor to 2.0. The bars must ascend and lie above 0.11 and below 1.9,
        // otherwise the far ends stop ascending.
        std::vector<Element> list{{kInletDistributor, 0.1}};
        for (Real x : bars) {
            list.push_back({kZone, x - 0.01});
            list.push_back({kEndBar, x});
        }
        list.push_back({kZone, 1.9});
        list.push_back({kOutletDistributor, 2.0});
        return list;
    }
    // Split distances lie in consecutive option words, and k counts from 1.
    static Real Split(Int k) { return arrayModel.Aoption(kAoptionFirstSplitDistance + k - 1); }
};

TEST_F(AxialGridTest, NoEndBarsGiveThreeEvenlySpacedPointsCutToFiveMillimetres) {
    Lists(2.0, {{{kInletDistributor, 0.2}, {kZone, 1.802}, {kOutletDistributor, 2.0}}});
    // A negative request leaves the count open. The function takes the variable by reference and
    // writes the count it chose back into it, which is why each test passes a local variable.
    Int requested = -1;
    BuildAxialGridFromZones(requested);
    EXPECT_EQ(requested, 3);
    EXPECT_EQ(arrayModel.Ioption(kIoptionSplitPointCount), 3);
    EXPECT_EQ(arrayModel.IgeomPF(kIgeomPFLoadSections), 4);
    EXPECT_DOUBLE_EQ(arrayModel.AgeomPF(kAgeomPFZoneSpanStart), 0.2);
    EXPECT_DOUBLE_EQ(arrayModel.AgeomPF(kAgeomPFZoneSpanEnd), 1.802);
    // Z1 + i (Z2 - Z1) / 4: 0.6005, 1.001, 1.4015.
    EXPECT_NEAR(Split(1), 0.6, 1e-12);
    EXPECT_NEAR(Split(2), 1.0, 1e-12);
    EXPECT_NEAR(Split(3), 1.4, 1e-12);
}

TEST_F(AxialGridTest, ProposalsAreCutDownToWholeFiveMillimetres) {
    // Span 0.1 to 1.813: four sections of 0.42825 m.
    Lists(2.0, {{{kInletDistributor, 0.1}, {kZone, 1.813}, {kOutletDistributor, 2.0}}});
    Int requested = 3;
    BuildAxialGridFromZones(requested);
    EXPECT_NEAR(Split(1), 0.525, 1e-12);  // 0.52825
    EXPECT_NEAR(Split(2), 0.955, 1e-12);  // 0.9565
    EXPECT_NEAR(Split(3), 1.380, 1e-12);  // 1.38475
}

TEST_F(AxialGridTest, NoSplitPointsSetTheZoneSpanOnly) {
    // The bar at 0.9 offers a candidate, so the test shows that a request of zero is obeyed even
    // when a proposal exists. The bar also doesn't interrupt the span, which runs from the first
    // zone's start to the last zone's end.
    Lists(2.0, {ListWithBars({0.9})});
    arrayModel.Ioption(kIoptionSplitPointCount) = 0;
    Int requested = 0;
    BuildAxialGridFromZones(requested);
    EXPECT_DOUBLE_EQ(arrayModel.AgeomPF(kAgeomPFZoneSpanStart), 0.1);
    EXPECT_DOUBLE_EQ(arrayModel.AgeomPF(kAgeomPFZoneSpanEnd), 1.9);
    EXPECT_EQ(arrayModel.IgeomPF(kIgeomPFLoadSections), 1);
    // The distance word still holds its cleared value, so no proposal was written.
    EXPECT_EQ(arrayModel.Aoption(kAoptionFirstSplitDistance), NotGivenReal);
}

TEST_F(AxialGridTest, EndBarsWithinTheToleranceMergeIntoTheirMidpoint) {
    // 0.03 L apart on two layer types, L = 2 m: within 0.05 L.
    Lists(2.0, {ListWithBars({0.9}), ListWithBars({0.96})});
    Int requested = 1;
    // The bars end at 0.9 and 0.96, 0.06 m apart against a tolerance of 0.1 m, so they become one
    // candidate at (0.9 + 0.96) / 2 = 0.93. That matches the request, and nothing has to be
    // thinned or filled in.
    BuildAxialGridFromZones(requested);
    EXPECT_EQ(arrayModel.Ioption(kIoptionSplitPointCount), 1);
    EXPECT_NEAR(Split(1), 0.93, 1e-12);
}

TEST_F(AxialGridTest, EndBarsApartAreProposedWhereTheyAre) {
    Lists(2.0, {ListWithBars({0.5, 1.2})});
    // Two candidates 0.7 m apart meet a request for two, so neither merging, thinning nor filling
    // moves them.
    Int requested = 2;
    BuildAxialGridFromZones(requested);
    EXPECT_NEAR(Split(1), 0.5, 1e-12);
    EXPECT_NEAR(Split(2), 1.2, 1e-12);
}

// More candidates than requested are thinned to exactly the requested count,
// also when more than ten of them must go (the count never runs negative).
struct ThinCase {
    std::string label;
    std::vector<Real> bars;
    Int requested;
};

class AxialGridThinTest : public AxialGridTest, public ::testing::WithParamInterface<ThinCase> {};

TEST_P(AxialGridThinTest, LeavesTheRequestedCountInOrderInsideTheSpan) {
    const ThinCase& c = GetParam();
    // Spread the bars over layer types of at most five bars each.
    std::vector<std::vector<Element>> lists;
    // Seven bars become lists of five and two, sixteen become lists of five, five, five and one.
    // Each list has the same zone span of 0.1 to 1.9 m, so the split into layer types leaves the
    // span unchanged.
    for (std::size_t i = 0; i < c.bars.size(); i += 5)
        lists.push_back(ListWithBars(
            std::vector<Real>(c.bars.begin() + static_cast<std::ptrdiff_t>(i),
                              c.bars.begin() + static_cast<std::ptrdiff_t>(std::min(i + 5, c.bars.size())))));
    Lists(2.0, lists);
    Int requested = c.requested;
    BuildAxialGridFromZones(requested);
    // A wrong count ends the test here, because the loop below reads as many distance words as
    // were requested.
    ASSERT_EQ(arrayModel.Ioption(kIoptionSplitPointCount), c.requested);
    EXPECT_EQ(arrayModel.IgeomPF(kIgeomPFLoadSections), c.requested + 1);
    for (Int k = 1; k <= c.requested; ++k) {
        EXPECT_GE(Split(k), 0.1) << k;
        EXPECT_LE(Split(k), 1.9) << k;
        if (k > 1) {
            // The strict comparison rules out duplicates as well as disorder. Which bars survive
            // the thinning is left open.
            EXPECT_GT(Split(k), Split(k - 1)) << k;
        }
    }
}

// The labels become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Candidates, AxialGridThinTest,
                         ::testing::ValuesIn(std::vector<ThinCase>{
                             {"SevenToTwo", {0.3, 0.5, 0.7, 0.9, 1.1, 1.3, 1.5}, 2},
                             {"SevenToSix", {0.3, 0.5, 0.72, 0.9, 1.1, 1.3, 1.5}, 6},
                             // Sixteen distinct bars 0.11 m apart (beyond the
                             // 0.1 m merge tolerance): fifteen must go.
                             {"SixteenToOne",
                              {0.13, 0.24, 0.35, 0.46, 0.57, 0.68, 0.79, 0.90, 1.01, 1.12, 1.23, 1.34, 1.45, 1.56, 1.67,
                               1.78},
                              1},
                         }),
                         [](const auto& info) { return info.param.label; });

TEST_F(AxialGridTest, FewCandidatesAreFilledIntoTheWidestGaps) {
    // One bar at 0.5 and six points asked for.
    Lists(2.0, {ListWithBars({0.5})});
    Int requested = 6;
    BuildAxialGridFromZones(requested);
    ASSERT_EQ(arrayModel.Ioption(kIoptionSplitPointCount), 6);
    bool barKept = false;
    for (Int k = 1; k <= 6; ++k) {
        // The bar's own position has to survive unchanged among the six points. The other five are
        // checked for strict order, not for their exact places.
        if (std::abs(Split(k) - 0.5) < 1e-12) barKept = true;
        if (k > 1) {
            EXPECT_GT(Split(k), Split(k - 1)) << k;
        }
    }
    EXPECT_TRUE(barKept);
}

// --- Snapping ----------------------------------------------------------------

struct SnapCase {
    std::string label;
    // Core length that the splits refer to. A length of 1.25 equals the span of the result points
    // and leaves the splits unscaled.
    Real length;
    std::vector<Real> splits;
    std::vector<Int> points;  // expected result point of each split
};

class SnapTest : public AxialGridTest, public ::testing::WithParamInterface<SnapCase> {
protected:
    //! Result points at 0, 0.25, ..., 1.25 m (exact in binary, so ties are ties).
    static void ResultPoints() {
        // Six points put the last one at 1.25 m, the span onto which the core length is scaled.
        gridCounts.words(kGridAxialPoints) = 6;
        for (Int j = 1; j <= 6; ++j)
            simulationResults().ResultPointTable(kResultPointDistanceFromA, j) = 0.25 * static_cast<Real>(j - 1);
    }
};

TEST_P(SnapTest, EachSplitTakesTheNearestResultPoint) {
    const SnapCase& c = GetParam();
    ResultPoints();
    ArrayModel& am = arrayModel;
    am.AgeomPF(kAgeomPFCoreLength) = c.length;
    am.Ioption(kIoptionSplitPointCount) = static_cast<Int>(c.splits.size());
    for (std::size_t i = 0; i < c.splits.size(); ++i)
        am.Aoption(kAoptionFirstSplitDistance + static_cast<Int>(i)) = c.splits[i];
    SnapSplitPointsToAxialGrid();
    // Each case needs as many expected points as splits. The same offset addresses the point
    // number and the snapped distance of a split.
    for (std::size_t i = 0; i < c.points.size(); ++i) {
        const Int word = static_cast<Int>(i);
        EXPECT_EQ(am.Ioption(kIoptionFirstSplitPoint + word), c.points[i]) << i;
        // The snapped distance is measured along the result points and is not scaled back to the
        // core: 2.0 m of a 2.5 m core is expected as 1.0 m, at point 5.
        EXPECT_NEAR(am.Aoption(kAoptionFirstSnappedDistance + word), 0.25 * static_cast<Real>(c.points[i] - 1), 1e-12)
            << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Splits, SnapTest,
                         ::testing::ValuesIn(std::vector<SnapCase>{
                             {"NearerToTheEarlierPoint", 1.25, {0.8}, {4}},
                             {"MidwayGoesToTheEarlierPoint", 1.25, {0.875}, {4}},
                             {"NearerToTheLaterPoint", 1.25, {0.95}, {5}},
                             {"BeyondTheLastPointTakesIt", 1.25, {0.3, 1.3}, {2, 6}},
                             {"AtTheLastPointTakesIt", 1.25, {1.25}, {6}},
                             // 2.0 m of a 2.5 m core scaled onto the 1.25 m span: 1.0 m.
                             {"ScaledFromTheCoreLength", 2.5, {2.0}, {5}},
                         }),
                         [](const auto& info) { return info.param.label; });

// The split count stays at its cleared value although a distance is given, so it is the count that
// decides whether anything is snapped. TEST_F works on this parameterized fixture as long as the
// body doesn't call GetParam.
TEST_F(SnapTest, NoSplitPointsWriteNothing) {
    ResultPoints();
    arrayModel.AgeomPF(kAgeomPFCoreLength) = 1.25;
    arrayModel.Aoption(kAoptionFirstSplitDistance) = 1.0;
    SnapSplitPointsToAxialGrid();
    EXPECT_EQ(arrayModel.Ioption(kIoptionFirstSplitPoint), 0);
    EXPECT_EQ(arrayModel.Aoption(kAoptionFirstSnappedDistance), NotGivenReal);
}

TEST_F(SnapTest, ACountBeyondSixWritesOnlyTheSixSplitPointWords) {
    ResultPoints();
    ArrayModel& am = arrayModel;
    am.AgeomPF(kAgeomPFCoreLength) = 1.25;
    am.Ioption(kIoptionSplitPointCount) = 40;  // 30 + 40 would run past the 50 option words
    for (Int k = 1; k <= kMaxSplitPoints; ++k) am.Aoption(kAoptionFirstSplitDistance + k - 1) = 0.2 * k;
    // First word behind the six split point words. The marker values put there, 77 and 7.7, must
    // survive the call.
    const Int after = kIoptionFirstSplitPoint + kMaxSplitPoints;
    am.Ioption(after) = 77;
    am.Aoption(after) = 7.7;
    SnapSplitPointsToAxialGrid();
    // The sixth split is still snapped, so an excessive count is cut to six rather than refused.
    // Its 1.2 m lies 0.05 m from point 6 and 0.2 m from point 5.
    EXPECT_EQ(am.Ioption(kIoptionFirstSplitPoint + kMaxSplitPoints - 1), 6);  // 1.2 m
    EXPECT_EQ(am.Ioption(after), 77);
    EXPECT_EQ(am.Aoption(after), 7.7);
}

TEST_F(SnapTest, ADesignRunSnapsOntoTheCompositePoints) {
    ResultPoints();
    ArrayModel& am = arrayModel;
    am.Ioption(kIoptionCalculationMode) = kCalculationModeDesign;
    // With no axial points counted, the number of points has to come from the composite count. The
    // table still holds six distances: taking all six would stretch 0.4 m of the 0.5 m core to 1.0
    // m and give point 5.
    gridCounts.words(kGridAxialPoints) = 0;
    gridCounts.words(kGridCompositePoints) = 3;  // points at 0, 0.25, 0.5
    am.AgeomPF(kAgeomPFCoreLength) = 0.5;
    am.Ioption(kIoptionSplitPointCount) = 1;
    am.Aoption(kAoptionFirstSplitDistance) = 0.4;
    SnapSplitPointsToAxialGrid();
    // The three points span 0.5 m, the core length, so 0.4 stays unscaled and lies nearer to 0.5
    // (0.1 m away) than to 0.25 (0.15 m away).
    EXPECT_EQ(am.Ioption(kIoptionFirstSplitPoint), 3);
}

}  // namespace
}  // namespace pf
