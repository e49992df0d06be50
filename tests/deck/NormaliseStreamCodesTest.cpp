#include <gtest/gtest.h>

#include "deck/DeckImport.hpp"
#include "stores/deck/DeckReaderState.hpp"
#include "stores/deck/DeckStore.hpp"
#include "stores/geometry/FinGeometryInput.hpp"
#include "stores/run/ProgramCodes.hpp"
#include "tests/common/DeckImportFixture.hpp"

namespace pf {
namespace {

using fixtures::DeckValue;

constexpr Real N = NotGivenReal;

// One distributor type item and the header side it may write.
struct Case {
    const char* label;
    Int line;        //!< 141, 142, 143 or 144
    Int item;        //!< the type item (6 for line 143)
    Real type;       //!< deck value of the type item
    Int sideItem;    //!< item of line 145 looked at (0: none)
    Real sideGiven;  //!< what line 145 holds beforehand
    Real expectedType;
    Real expectedSide;
};

// A minus sign gives side -1 and an offset of ten gives side 10, so -3 becomes 3 with -1 and 13
// becomes 3 with 10. The sign goes first: -12 becomes 12 with -1 and keeps its ten. Types 0 and 1
// leave the side not given.
const Case kCases[] = {
    {"minus sign: right-hand side", 141, 1, -3.0, 1, N, 3.0, -1.0},
    {"offset of ten", 141, 1, 13.0, 1, N, 3.0, 10.0},
    {"plain type: left-hand side", 142, 1, 5.0, 2, N, 5.0, 1.0},
    {"full end type 1 writes no side", 142, 1, 1.0, 2, N, 1.0, N},
    {"offset kept on a negative code", 141, 1, -12.0, 1, N, 12.0, -1.0},
    {"redistributor type never writes a side", 143, 6, -4.0, 3, N, 4.0, N},
    {"intermediate shares the redistributor side", 144, 1, -2.0, 3, N, 2.0, -1.0},
    {"a side the deck gives stays", 141, 1, -3.0, 1, 0.0, 3.0, 0.0},
    {"type not given stays not given", 141, 1, N, 1, N, N, N},
    {"type 0 writes no side", 141, 1, 0.0, 1, N, 0.0, N},
    {"type rounded to its nearest integer", 142, 1, -2.4, 2, N, 2.0, -1.0},
};

class NormaliseStreamCodesTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { ResetDeckStore(); }
};

TEST_P(NormaliseStreamCodesTest, SplitsTheSideFromTheTypeCode) {
    const Case& c = GetParam();
    const Int stream = 7;
    DeckValue(c.line, c.item, stream) = c.type;
    if (c.sideItem > 0) DeckValue(145, c.sideItem, stream) = c.sideGiven;

    NormaliseStreamCodes(kProgramMultiStream);

    EXPECT_EQ(DeckValue(c.line, c.item, stream), c.expectedType);
    if (c.sideItem > 0) {
        EXPECT_EQ(DeckValue(145, c.sideItem, stream), c.expectedSide);
    }
    // Nothing else of line 145 moves, and no other stream is touched.
    for (Int item = 1; item <= 6; ++item) {
        // The side item was checked above and is skipped here, but the next stream is checked for
        // all six items.
        if (item != c.sideItem) {
            EXPECT_EQ(DeckValue(145, item, stream), N) << "145." << item;
        }
        EXPECT_EQ(DeckValue(145, item, stream + 1), N);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NormaliseStreamCodesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them unique, so two labels must not differ in
                             // punctuation alone.
                             std::string name;
                             for (const char* p = info.param.label; *p != '\0'; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) != 0 ? *p : '_';
                             return name;
                         });

TEST(NormaliseStreamCodes, HandsTheFinBlocksAndTheirUnitSystemToTheCalculationInput) {
    ResetDeckStore();
    // The -1 fill shows up any place the call fails to overwrite, including those the deck leaves
    // not given.
    finGeometryInput.FinLines.fill(-1.0);
    DeckValue(702, 1, 1) = 1.0;
    DeckValue(703, 1, 1) = 6.35;
    DeckValue(710, 54, 20) = 0.0028;  // the last item of the last block
    deckStore.DeckUnitCodes(kFinsUnitCode) = 2;

    EXPECT_EQ(NormaliseStreamCodes(kProgramCrossflow), 2);

    EXPECT_EQ(finGeometryInput.FinLines, deckStore.DeckFinValues);
    EXPECT_EQ(finGeometryInput.FinLines(6, 11, 20), 0.0028);
    EXPECT_EQ(finGeometryInput.FinLines(2, 1, 1), NotGivenReal);
    EXPECT_EQ(finGeometryInput.DeckFinDataFlag, 2);
    EXPECT_EQ(deckReaderState.NormalisedProgramCode, kProgramCrossflow);
}

}  // namespace
}  // namespace pf
