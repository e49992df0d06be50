/*
 * Checks two maps between input line numbers and a group with a row in it, one for the input
 * store's groups and one for the deck's. Each works in both directions, chosen by the mode, and
 * can derive the group from the line. Tables of cases pin single lines, rows and fallbacks for
 * both maps. A final loop sends each row of the listed input groups to its line and back.
 */
#include "services/items/LineGroupMaps.hpp"

#include <gtest/gtest.h>

#include <string>

namespace pf {
namespace {

struct MapCase {
    const char* label;
    // Mode 1 turns a line into its row, mode 0 turns a row into its line.
    Int mode;
    Int groupIn;
    Int lineOrIndex;
    Int groupOut;
    Int expected;
};

void PrintTo(const MapCase& c, std::ostream* os) { *os << c.label; }
// Shared by both suites, so labels must be unique within each table and made of letters, digits
// and underscores.
std::string CaseName(const ::testing::TestParamInfo<MapCase>& info) { return info.param.label; }

const MapCase kInputGroupCases[] = {
    {"Line117IsLayerFlowGroup", 1, 0, 117, 7, 1},
    {"Line123IsLastRowOfExchangerGroup", 1, 0, 123, 2, 9},
    {"Line190IsRow10OfCoilStreams", 1, 0, 190, 22, 10},
    {"Line191IsRow1OfCoilStreams", 1, 0, 191, 22, 1},
    {"Line725FallsToOutletPipework", 1, 0, 725, 14, 1},
    {"Line010IsRow1OfOptions", 1, 0, 10, 1, 1},
    {"Line030IsRow14OfOptions", 1, 0, 30, 1, 14},
    {"Line126IsRow3OfThermosiphon", 1, 0, 126, 3, 3},
    {"Line134IsRow4OfStreamDesign", 1, 0, 134, 4, 4},
    {"Line145IsRow5OfDistributors", 1, 0, 145, 5, 5},
    {"Line150IsLayerTypes", 1, 0, 150, 10, 1},
    {"Line165IsLayerElements", 1, 0, 165, 11, 1},
    {"Line185IsRow5OfCoilShells", 1, 0, 185, 21, 5},
    {"Line204IsRow3OfProcessData", 1, 0, 204, 6, 3},
    {"Line225IsRow24OfProcessData", 1, 0, 225, 6, 24},
    {"Line709IsRow8OfFins", 1, 0, 709, 8, 8},
    {"Line710IsFinPerformance", 1, 0, 710, 9, 1},
    {"Line720IsPipeworkSets", 1, 0, 720, 12, 1},
    {"Line721IsInletPipes", 1, 0, 721, 13, 1},
    {"GivenGroupIsKept", 1, 6, 204, 6, 3},
    {"LineNotInListGivesRow1", 1, 2, 110, 2, 1},
    {"LineOfAnotherGroupGivesRow1", 1, 5, 100, 5, 1},
    {"GroupWithoutRulesGivesRow1", 1, 15, 204, 15, 1},
    {"Row10OfCoilStreamsIsLine190", 0, 22, 10, 22, 190},
    {"Row3OfDistributorsIsLine143", 0, 5, 3, 5, 143},
    {"Row9OfExchangerIsLine123", 0, 2, 9, 2, 123},
    {"Row4OfOptionsIsLine020", 0, 1, 4, 1, 20},
    {"Row24OfProcessIsLine225", 0, 6, 24, 6, 225},
    {"InletPipesAreLine721", 0, 13, 1, 13, 721},
    {"OutletPipesAreLine722", 0, 14, 1, 14, 722},
    {"RowBeyondListGives1", 0, 1, 15, 1, 1},
};

class MapLineToInputGroupTest : public ::testing::TestWithParam<MapCase> {};

TEST_P(MapLineToInputGroupTest, GivesGroupAndRow) {
    const MapCase& c = GetParam();
    // A copy, because the map takes the group by reference and writes the derived one into it.
    Int group = c.groupIn;
    EXPECT_EQ(MapLineToInputGroup(c.mode, group, c.lineOrIndex), c.expected);
    EXPECT_EQ(group, c.groupOut);
}

INSTANTIATE_TEST_SUITE_P(Cases, MapLineToInputGroupTest, ::testing::ValuesIn(kInputGroupCases), CaseName);

const MapCase kDeckGroupCases[] = {
    {"Line113IsExchangerGroupNotListed", 1, 0, 113, 2, 1},
    {"Line111IsLayerStreams", 1, 0, 111, 22, 1},
    {"Line112IsLayerFractions", 1, 0, 112, 23, 1},
    {"Line116IsLayerSequenceRow2", 1, 0, 116, 24, 2},
    {"Line106GivesItsLastRow", 1, 0, 106, 2, 6},
    {"Line123GivesItsLastRow", 1, 0, 123, 3, 4},
    {"Line133GivesItsLastRow", 1, 0, 133, 4, 4},
    {"Line136GivesItsLastRow", 1, 0, 136, 21, 3},
    {"Line137GivesItsLastRow", 1, 0, 137, 21, 5},
    {"Line203GivesItsLastRow", 1, 0, 203, 6, 5},
    {"Line207IsRow9", 1, 0, 207, 6, 9},
    {"Line012IsRow6OfOptions", 1, 0, 12, 1, 6},
    {"Line710GivesItsLastRow", 1, 0, 710, 8, 11},
    {"Row7OfFinsIsLine710", 0, 8, 7, 8, 710},
    {"Row6OfOptionsIsLine012", 0, 1, 6, 1, 12},
    {"Row3OfCircuitIsLine123", 0, 3, 3, 3, 123},
    {"Row2OfCircuitIsLine122", 0, 3, 2, 3, 122},
    {"Row4OfStreamGeometryIsLine133", 0, 4, 4, 4, 133},
    {"Row5OfStreamPassesIsLine137", 0, 21, 5, 21, 137},
    {"Row40OfLayerFractionsIsLine112", 0, 23, 40, 23, 112},
    {"Row2OfLayerSequenceIsLine116", 0, 24, 2, 24, 116},
};

class MapLineToDeckGroupTest : public ::testing::TestWithParam<MapCase> {};

TEST_P(MapLineToDeckGroupTest, GivesGroupAndRow) {
    const MapCase& c = GetParam();
    Int group = c.groupIn;
    EXPECT_EQ(MapLineToDeckGroup(c.mode, group, c.lineOrIndex), c.expected);
    EXPECT_EQ(group, c.groupOut);
}

INSTANTIATE_TEST_SUITE_P(Cases, MapLineToDeckGroupTest, ::testing::ValuesIn(kDeckGroupCases), CaseName);

// Every row of the line-form groups maps back to the line that maps to it.
TEST(MapLineToInputGroupRoundTrip, EveryRowOfEveryListedGroup) {
    // Row counts are written out because a row past the end does not fail but gives 1. A group
    // that gains a row needs its count raised here, or the new row goes unchecked.
    const struct {
        Int group;
        Int rows;
    } groups[] = {{1, 14}, {2, 9}, {3, 3}, {4, 4}, {5, 9}, {6, 24}, {8, 8}, {21, 9}, {22, 10}};
    for (const auto& g : groups) {
        for (Int row = 1; row <= g.rows; ++row) {
            Int group = g.group;
            const Int line = MapLineToInputGroup(0, group, row);
            // Starting from zero makes the way back derive the group from the line alone, so a
            // line claimed by two groups would show up.
            Int found = 0;
            EXPECT_EQ(MapLineToInputGroup(1, found, line), row) << "group " << g.group << " row " << row;
            EXPECT_EQ(found, g.group) << "line " << line;
        }
    }
}

}  // namespace
}  // namespace pf
