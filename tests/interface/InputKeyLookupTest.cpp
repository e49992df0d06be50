// Looking up host input keys: the form, the extent and the kind of value each
// element takes, as the key tables and the items' quantity kinds give them.
#include "interface/InputKeyLookup.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace pf {
namespace {

// A row gives a key and the form expected for it. In rows with known false, the fields after it
// are placeholders that the test does not compare.
struct Case {
    const char* label;
    const char* key;
    bool known;
    bool array;
    // A scalar key is expected to have extent 0, not 1, although its kind is still asked for
    // element 1.
    Int extent;
    Int index;  //!< the element whose kind is asked
    InputKeyValueKind kind;
};

constexpr InputKeyValueKind kNumber = InputKeyValueKind::Number;
constexpr InputKeyValueKind kWhole = InputKeyValueKind::WholeNumber;
constexpr InputKeyValueKind kText = InputKeyValueKind::Text;

// Where an array row asks for its last element, as 638 of 58 x 11, it also checks that the kind is
// found right up to the extent.
const Case kCases[] = {
    {"a count (line 024.1)", "Exch_NumStreams", true, false, 0, 1, kWhole},
    {"a real (line 022.4)", "Calc_AreaFactor", true, false, 0, 1, kNumber},
    {"a flow per stream", "Strm_FlowRate", true, true, 20, 20, kNumber},
    {"a code per stream (line 205.3)", "StrSpec_StreamType", true, true, 20, 1, kWhole},
    {"a line's six items as elements", "Calc_SplitDistanceFromA", true, true, 6, 6, kNumber},
    {"an element code of the last layer type", "Layer_ElementType", true, true, 1050, 1050, kWhole},
    {"an element length", "Layer_ElementLength", true, true, 1050, 7, kNumber},
    {"relative flows of 58 layers of 11 items", "Calc_RelativeLayerFlow", true, true, 638, 638, kNumber},
    {"a key with a blank", "TSspec_Column pressure", true, true, 3, 3, kNumber},
    {"a stream name", "Strm_Name", true, true, 20, 1, kText},
    {"spelt otherwise", "strm_flowrate", false, false, 0, 0, kNumber},
    {"not a key", "Calc_Nothing", false, false, 0, 0, kNumber},
};

class LookUpInputKeyTest : public ::testing::TestWithParam<Case> {};

TEST_P(LookUpInputKeyTest, GivesTheKeysFormExtentAndKind) {
    const Case& c = GetParam();
    const InputKeyShape shape = LookUpInputKey(c.key);
    EXPECT_EQ(shape.known, c.known);
    // A key spelt in other capitals counts as unknown, and an unknown key has no form to compare.
    if (!c.known) return;
    EXPECT_EQ(shape.array, c.array);
    EXPECT_EQ(shape.extent, c.extent);
    EXPECT_EQ(InputKeyElementKind(shape, c.index), c.kind);
}

INSTANTIATE_TEST_SUITE_P(Keys, LookUpInputKeyTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    // The cast matters because std::isalnum is undefined for a negative char.
    for (const char* p = info.param.label; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

// A numeric key has text width 0.
TEST(LookUpInputKey, GivesTheWidthOfEachTextKey) {
    EXPECT_EQ(LookUpInputKey("Strm_Name").textWidth, 40);
    EXPECT_EQ(LookUpInputKey("Fin_Name").textWidth, 40);
    EXPECT_EQ(LookUpInputKey("Exch_LayerPattern").textWidth, 60);
    EXPECT_EQ(LookUpInputKey("PFFileName").textWidth, 360);
    EXPECT_EQ(LookUpInputKey("Strm_FlowRate").textWidth, 0);
}

}  // namespace
}  // namespace pf
