#include "properties/components/BuiltinComponents.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace pf {
namespace {

struct LookupCase {
    const char* label;
    Int source;
    const char* name;
    Int expected;
};

// Expected numbers from the component list: index 1 water (DAPS 63, QUDAB
// 1921), 4 helium, 28 butene (QUDAB 204), 33 methanol, 34 ethanol.
const LookupCase kLookups[] = {
    {"WaterByName", 3, "WATER", 1},
    {"LeadingBlanks", 3, "  WATER", 1},
    {"Synonym", 3, "STEAM", 1},
    {"SynonymWithZero", 3, "H20", 1},
    {"FormulaKey", 3, "H2O", 1},
    {"OnlyFiveCharactersCount", 3, "WATERY LIQUID", 1},
    {"DapsNumber", 4, "WATER", 63},
    {"DapsNumberSourceFive", 5, "H2O", 63},
    {"QudabNumber", 7, "WATER", 1921},
    {"ButeneQudab", 7, "BUTEN", 204},
    {"ButeneFormulaAsListed", 3, "64H8", 28},
    {"SynonymOfEthanol", 4, "ETOH", 93},
    {"PetroleumSourceFour", 4, "PETRO", 9999},
    {"PetroleumSourceFive", 5, "PETRO", 0},
    {"PetroleumSourceThree", 3, "PETRO", 0},
    {"PetroleumQudab", 7, "PETRO", 0},
    {"UnknownName", 4, "UNOBTAINIUM", 0},
    {"BlankName", 3, "", 0},
    {"SourceWithoutBank", 1, "WATER", 0},
    {"SourceSix", 6, "WATER", 0},
    // A key that starts at position 17 to 19 runs past the 20 characters:
    // blanks fill it, so "H2O" and "HE" at the end of the name are found.
    {"KeyAtPosition18", 3, "                 H2O", 1},
    {"KeyAtPosition19", 3, "                  HE", 4},
    {"NameOnlyAtPosition20", 3, "                   N", 0},
};

class LookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LookupTest, GivesTheBankNumber) {
    const LookupCase& c = GetParam();
    Int number = -1;
    LookupBuiltinComponent(c.source, FixedText<20>(c.name), number);
    EXPECT_EQ(number, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Builtin, LookupTest, ::testing::ValuesIn(kLookups),
                         [](const auto& info) { return std::string(info.param.label); });

// Independent of the look-up: the tables hold 40 components with distinct
// name keys, and 87 distinct pair keys each naming two built-in components.
TEST(BuiltinTables, FortyComponentsAndEightySevenPairsOfDistinctComponents) {
    std::set<std::string> names;
    for (Int i = 1; i <= kBuiltinComponentCount; ++i) names.insert(BuiltinComponentKey(i).str());
    EXPECT_EQ(names.size(), 40u);
    EXPECT_EQ(BuiltinComponentKey(100).str(), "PETRO");
    EXPECT_EQ(BuiltinComponentKey(95).str(), "     ");

    std::set<Int> keys;
    for (const BuiltinInteraction& b : kBuiltinInteractions) {
        keys.insert(b.key);
        const Int i = b.key / 100;
        const Int j = b.key % 100;
        EXPECT_GE(i, 1) << b.key;
        EXPECT_LT(i, j) << b.key;
        EXPECT_LE(j, 40) << b.key;
        EXPECT_LT(std::abs(b.k), 1.0) << b.key;
    }
    EXPECT_EQ(keys.size(), 87u);
}

//! Component sets 1..4 of one stream, all of data source 3 unless changed.
struct InteractionFixture : ::testing::Test {
    IntArray1<20> builtin{};
    IntArray1<20> source{FillWith, kSourceBuiltinIndex};
    RealArray2<20, 20> k{FillWith, -7.0};
};

TEST_F(InteractionFixture, BothPositionsTakeTheTableValueInEitherOrder) {
    builtin(1) = 18;  // butane
    builtin(2) = 17;  // propane: key 1718, k = 0.0
    builtin(3) = 5;   // nitrogen
    builtin(4) = 3;   // hydrogen: key 305, k = 0.079
    SetBuiltinInteractionParameters(1, 4, builtin, source, k);
    EXPECT_EQ(k(1, 2), 0.0);
    EXPECT_EQ(k(2, 1), 0.0);
    EXPECT_EQ(k(3, 4), 0.079);
    EXPECT_EQ(k(4, 3), 0.079);
    // Propane-nitrogen 517 and butane-nitrogen (no entry 518).
    EXPECT_EQ(k(2, 3), 0.085);
    EXPECT_EQ(k(3, 2), 0.085);
    EXPECT_EQ(k(1, 3), -7.0);
    for (Int i = 1; i <= 4; ++i) EXPECT_EQ(k(i, i), -7.0) << i;
}

TEST_F(InteractionFixture, OnlyDataSourceThreeAndOnlyTheStreamsRange) {
    builtin(1) = 3;
    builtin(2) = 5;
    builtin(3) = 15;  // methane: 315 and 515 exist
    source(3) = 4;
    SetBuiltinInteractionParameters(1, 3, builtin, source, k);
    EXPECT_EQ(k(1, 2), 0.079);
    EXPECT_EQ(k(1, 3), -7.0);
    EXPECT_EQ(k(2, 3), -7.0);

    RealArray2<20, 20> untouched{FillWith, -7.0};
    SetBuiltinInteractionParameters(2, 1, builtin, source, untouched);
    EXPECT_EQ(untouched(1, 2), -7.0);
    SetBuiltinInteractionParameters(2, 2, builtin, source, untouched);
    EXPECT_EQ(untouched, (RealArray2<20, 20>{FillWith, -7.0}));
}

}  // namespace
}  // namespace pf
