#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "correlations/FinData.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/GenericLayerTableWords.hpp"
#include "tests/common/InputItemFixture.hpp"

namespace pf {
namespace {

constexpr Int kSlot = 2;

struct Item {
    Int line;
    Int item;
    Real value;
};

struct Case {
    const char* label;
    Int internals;
    std::vector<Item> given;
    Int errors;
    Real wall;       // the wall thickness the check leaves
    Int wallStatus;  // its item status
    Int failedItem;  // 704 item with message 3 (0 none)
};

// Layer 8 mm high, flow area 5 mm, 500 subchannels of 4 mm diameter.
const std::vector<Item> kLayer{{704, 1, 0.008}, {704, 2, 2.0}, {704, 3, 0.005}, {704, 4, 500}, {704, 5, 0.004}};
// Fins in the layer: 0.2 mm thick, 6 mm long, one per subchannel: 0.2 x 6 x 500
// = 0.6 mm of secondary area per unit width.
const std::vector<Item> kFins{{705, 2, 0.8}, {705, 3, 0.0002}, {705, 4, 0.006}};

std::vector<Item> Join(std::vector<Item> a, const std::vector<Item>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Case kCases[] = {
    // Plain channels: wall = 8 - 5 mm.
    {"PlainChannelsWallFromHeightLessFlowArea", 3, kLayer, 0, 0.003, kItemStatusRealDefault, 0},
    // With fins: wall = 8 - 5 - 0.6 mm.
    {"FinsWallAlsoLessSecondaryArea", 2, Join(kLayer, kFins), 0, 0.0024, kItemStatusRealDefault, 0},
    {"GivenWallIsKept", 3, Join(kLayer, {{704, 6, 0.0015}}), 0, 0.0015, kItemStatusAccepted, 0},
    // 8 - 7.5 - 0.6 mm is negative: an omitted wall is an error.
    {"NegativeImpliedWallIsAnError", 2,
     Join({{704, 1, 0.008}, {704, 2, 2.0}, {704, 3, 0.0075}, {704, 4, 500}, {704, 5, 0.004}}, kFins), 1, NotGivenReal,
     kItemStatusRequiredButOmitted, 6},
    // A layer with fins whose fin values are missing: three errors, and no wall.
    {"FinValuesRequiredWithFins", 2, kLayer, 4, NotGivenReal, kItemStatusRequiredButOmitted, 6},
    // No layer height: an error, and the wall cannot be implied.
    {"LayerHeightRequired",
     3,
     {{704, 2, 2.0}, {704, 3, 0.005}, {704, 4, 500}, {704, 5, 0.004}},
     2,
     NotGivenReal,
     kItemStatusRequiredButOmitted,
     1},
};

class GenericLayerInput : public InputItemFixture {};
class ReadFinInputTest : public GenericLayerInput, public ::testing::WithParamInterface<Case> {};

TEST_P(ReadFinInputTest, ChecksAndCompletesTheGenericLayer) {
    const Case& c = GetParam();
    arrayModel.FinCodeTable(kFinCodeInternals, kSlot) = c.internals;
    for (const Item& i : c.given) Give(i.line, i.item, kSlot, i.value);
    ReadFinInput(kSlot, status);
    EXPECT_EQ(status(kRunErrors), c.errors);
    const Real wall = arrayModel.GenericLayerTable(kGenericWallThickness, kSlot);
    if (IsValueGiven(c.wall)) {
        EXPECT_NEAR(wall, c.wall, 1.0e-15);
    } else {
        EXPECT_FALSE(IsValueGiven(wall));
    }
    EXPECT_EQ(StatusOf(704, 6, kSlot), c.wallStatus);
    if (c.failedItem != 0) {
        EXPECT_GE(Logged(msg::ItemRequiredButOmitted, 704, c.failedItem), 1);
    }
    // The defaults of line 705.
    EXPECT_EQ(arrayModel.GenericLayerTable(kGenericFlowPathLength, kSlot), 1.0);
    EXPECT_EQ(arrayModel.GenericLayerCodes(kGenericPerformanceData, kSlot), 1);
    EXPECT_EQ(ValueOf(705, 6, kSlot), 1.0);
    EXPECT_EQ(arrayModel.GenericLayerCodes(kGenericFinEnds, kSlot), c.internals == 2 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadFinInputTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(GenericLayerInput, FlowAreaAboveTheLayerHeightIsAnErrorAndACodeIsKept) {
    arrayModel.FinCodeTable(kFinCodeInternals, kSlot) = 3;
    for (const Item& i : kLayer) Give(i.line, i.item, kSlot, i.value);
    Give(704, 3, kSlot, 0.009);
    Give(705, 6, kSlot, 4);
    ReadFinInput(kSlot, status);
    EXPECT_EQ(Logged(msg::ItemOutsidePermittedRange, 704, 3), 1);
    EXPECT_EQ(arrayModel.GenericLayerCodes(kGenericPerformanceData, kSlot), 4);
}

}  // namespace
}  // namespace pf
