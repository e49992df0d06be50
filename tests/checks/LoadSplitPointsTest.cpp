// The load split points of a rating run: the count (027.3) and the distances
// from end A (line 028), with the axial grid's proposals as their defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/InputChecks.hpp"
#include "stores/Codes.hpp"
#include "stores/run/LayerElementTypes.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "tests/common/InputItemFixture.hpp"

namespace pf {
namespace {

using Item = InputItemFixture::GivenItem;

// Gives every test the same small core and reads back the split distances that the check leaves in
// the store.
class LoadSplitPointsTest : public InputItemFixture {
protected:
    //! A 2 m core with one layer type whose zone runs from 0.2 m to 1.802 m.
    void SetUp() override {
        InputItemFixture::SetUp();
        ArrayModel& am = arrayModel;
        am.AgeomPF(kAgeomPFCoreLength) = 2.0;
        am.Ioption(kIoptionLayerTypeCount) = 1;
        am.IgeomLay(kIgeomLayElements, 1) = 3;
        const Int types[] = {kInletDistributor, kZone, kOutletDistributor};
        const Real ends[] = {0.2, 1.802, 2.0};
        // Store rows count from 1 and the local arrays from 0. The ends are running distances from
        // end A, so the zone is the stretch between the first end, 0.2 m, and the second, 1.802 m.
        for (Int e = 1; e <= 3; ++e) {
            am.LayerElementLists.Layer_ElementType(e, 1) = types[e - 1];
            am.LayerElementLists.Layer_ElementDistance(e, 1) = ends[e - 1];
        }
    }
    void Run(const std::vector<Item>& given) {
        Give(given);
        CheckLoadSplitPoints(status);
    }
    // Split k counts from 1 and the distances lie in consecutive words, so split 3 is two words
    // after the first.
    static Real Split(Int k) { return arrayModel.Aoption(kAoptionFirstSplitDistance + k - 1); }
};

TEST_F(LoadSplitPointsTest, ACountOfZeroIsOneLoadSectionWithoutDistances) {
    Run({{27, 3, 0}, {28, 1, 0.5}});
    EXPECT_EQ(arrayModel.IgeomPF(kIgeomPFLoadSections), 1);
    EXPECT_EQ(StatusOf(27, 3, 0), kItemStatusAccepted);
    // The 0.5 m is given and would pass with a split point to carry it, but with a count of zero
    // it is not judged.
    EXPECT_EQ(StatusOf(28, 1, 0), kItemStatusNotExamined);
    EXPECT_EQ(arrayModel.AgeomPF(kAgeomPFZoneSpanStart), NotGivenReal);  // no grid built
}

TEST_F(LoadSplitPointsTest, AnOmittedCountTakesThreeEvenlySpacedDefaults) {
    Run({});
    EXPECT_EQ(arrayModel.Ioption(kIoptionSplitPointCount), 3);
    EXPECT_EQ(ValueOf(27, 3, 0), 3);
    EXPECT_EQ(StatusOf(27, 3, 0), kItemStatusIntegerDefault);
    EXPECT_EQ(arrayModel.IgeomPF(kIgeomPFLoadSections), 4);
    // Three splits cut the 1.602 m of zone into four parts of 0.4005 m. The raw distances 0.6005,
    // 1.001 and 1.4015 m are then cut down to 5 mm steps.
    const Real expected[] = {0.6, 1.0, 1.4};  // between the zone ends, cut to 5 mm
    for (Int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(Split(k), expected[k - 1], 1e-12) << k;
        EXPECT_EQ(StatusOf(28, k, 0), kItemStatusRealDefault) << k;
    }
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(status(kRunWarnings), 0);
}

struct DistanceCase {
    std::string label;
    std::vector<Item> given;
    Int item;  // the 028 item judged
    Int itemStatus;
};

class LoadSplitDistanceTest : public LoadSplitPointsTest, public ::testing::WithParamInterface<DistanceCase> {};

// With 0.5 m accepted, the second distance must be at least 10 mm further on and within the 2.0 m
// core, so 0.505 m and 2.1 m are refused. Inside the core but outside the zone, as 1.9 m or 0.1 m,
// a distance gets the warning status instead.
TEST_P(LoadSplitDistanceTest, JudgesTheDistanceAgainstItsNeighbourTheCoreAndTheZones) {
    const DistanceCase& c = GetParam();
    Run(c.given);
    EXPECT_EQ(StatusOf(28, c.item, 0), c.itemStatus);
}

INSTANTIATE_TEST_SUITE_P(
    Distances, LoadSplitDistanceTest,
    ::testing::ValuesIn(std::vector<DistanceCase>{
        {"InsideTheZonesAccepted", {{27, 3, 2}, {28, 1, 0.5}, {28, 2, 1.2}}, 2, kItemStatusAccepted},
        {"LessThanTenMillimetresBeyondTheOneBeforeRefused",
         {{27, 3, 2}, {28, 1, 0.5}, {28, 2, 0.505}},
         2,
         kItemStatusOutsidePermitted},
        {"BeyondTheCoreLengthRefused", {{27, 3, 2}, {28, 1, 0.5}, {28, 2, 2.1}}, 2, kItemStatusOutsidePermitted},
        {"BetweenTheZoneEndAndTheCoreEndWarned",
         {{27, 3, 2}, {28, 1, 0.5}, {28, 2, 1.9}},
         2,
         kItemStatusOutsideExpected},
        {"BeforeTheZoneStartWarned", {{27, 3, 1}, {28, 1, 0.1}}, 1, kItemStatusOutsideExpected},
    }),
    [](const auto& info) { return info.param.label; });

TEST_F(LoadSplitPointsTest, ARefusedCountIsReportedOnceAndBuildsNoGrid) {
    Run({{27, 3, 9}});
    EXPECT_EQ(Logged(msg::ItemCodeNotAllowed, 27, 3), 1);
    // One error for the whole run: the refused 9 brings no second error for the distances that
    // depend on it. The count falls back to 0 and the sections to 0 + 1 = 1.
    EXPECT_EQ(status(kRunErrors), 1);
    EXPECT_EQ(arrayModel.Ioption(kIoptionSplitPointCount), 0);
    EXPECT_EQ(arrayModel.IgeomPF(kIgeomPFLoadSections), 1);
    EXPECT_EQ(StatusOf(28, 1, 0), kItemStatusNotExamined);
}

TEST_F(LoadSplitPointsTest, ARefusedDistanceKeepsTheProposalForTheNextBound) {
    // 028.1 refused keeps the proposal 0.6 m: 028.2 of 0.605 m is then too close.
    Run({{27, 3, 2}, {28, 1, 5.0}, {28, 2, 0.605}});
    EXPECT_EQ(StatusOf(28, 1, 0), kItemStatusOutsidePermitted);
    // 0.605 m lies inside both zone and core, so its refusal shows that the refused first distance
    // still leaves a bound behind it.
    EXPECT_EQ(StatusOf(28, 2, 0), kItemStatusOutsidePermitted);
}

}  // namespace
}  // namespace pf
