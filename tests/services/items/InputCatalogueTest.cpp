/*
 * Checks the table of item descriptions that BuildInputCatalogue writes into the global catalogue
 * store. An index gives each described line its first entry, and the description of a position is
 * found by counting on from there. The tests pin the index, the exact blank-padded texts, the
 * blanks kept free for numbers, and what a second build must not touch. Each test starts from a
 * reset store, because the build leaves slots it does not own unchanged.
 */
#include "services/items/InputCatalogue.hpp"

#include <gtest/gtest.h>

#include <string>

#include "stores/ResetStore.hpp"
#include "stores/deck/InputCatalogue.hpp"

namespace pf {
namespace {

class InputCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStore(inputCatalogue);
        BuildInputCatalogue();
    }
    // The description of position k of line L, as the messages look it up.
    static std::string Describe(Int line, Int k) {
        const Int entry = inputCatalogue.index(line) + k - 1;
        return inputCatalogue.entries(entry).str();
    }
    // The text may have at most 25 characters. A longer one would make the unsigned subtraction
    // wrap to a huge count, and the string constructor would throw.
    static std::string Padded(const std::string& text) { return text + std::string(25 - text.size(), ' '); }
};

TEST_F(InputCatalogueTest, EachDescribedLineOwnsTheNextSixEntries) {
    // Every described line, with the entry of its item 1.
    const struct {
        Int line;
        Int first;
    } lines[] = {{2, 1},
                 {10, 7},
                 {11, 13},
                 {12, 19},
                 {20, 25},
                 {21, 31},
                 {22, 37},
                 {23, 43},
                 {24, 49},
                 {25, 55},
                 {26, 61},
                 {27, 67},
                 {28, 73},
                 {29, 79},
                 {30, 85},
                 {102, 91},
                 {103, 97},
                 {104, 103},
                 {105, 109},
                 {107, 115},
                 {108, 121},
                 {117, 127},
                 {121, 133},
                 {122, 139},
                 {123, 145},
                 {124, 151},
                 {125, 157},
                 {131, 163},
                 {132, 169},
                 {133, 175},
                 {134, 181},
                 {135, 187},
                 {141, 193},
                 {142, 199},
                 {143, 205},
                 {144, 211},
                 {145, 217},
                 {146, 223},
                 {150, 229},
                 {151, 235},
                 {181, 241},
                 {182, 247},
                 {183, 253},
                 {184, 259},
                 {185, 265},
                 {186, 271},
                 {187, 277},
                 {190, 283},
                 {191, 289},
                 {192, 295},
                 {193, 301},
                 {194, 307},
                 {195, 313},
                 {196, 319},
                 {202, 325},
                 {204, 331},
                 {205, 337},
                 {206, 343},
                 {207, 349},
                 {208, 355},
                 {209, 361},
                 {210, 367},
                 {212, 367},
                 {215, 373},
                 {216, 379},
                 {217, 385},
                 {218, 391},
                 {219, 397},
                 {222, 403},
                 {223, 409},
                 {225, 415},
                 {702, 421},
                 {703, 427},
                 {704, 433},
                 {705, 439},
                 {710, 445},
                 {720, 451},
                 {721, 457},
                 {722, 463},
                 // The component set header follows the input lines' blocks.
                 {402, 469}};
    Int described = 0;
    for (const auto& l : lines) {
        EXPECT_EQ(inputCatalogue.index(l.line), l.first) << "line " << l.line;
        ++described;
    }
    EXPECT_EQ(described, 80);
    // Counting the non-zero slots finds a line that was given a block but is missing from the
    // table above, which the loop over the table cannot notice.
    Int slotsWritten = 0;
    for (Int line = 1; line <= InputCatalogue::LineCount; ++line)
        if (inputCatalogue.index(line) != 0) ++slotsWritten;
    EXPECT_EQ(slotsWritten, 80);
}

TEST_F(InputCatalogueTest, DescriptionsAreStoredExactlyBlankPadded) {
    EXPECT_EQ(inputCatalogue.entries(1).view(), Padded("Unidentified Item"));
    EXPECT_EQ(Describe(204, 1), Padded("Str.  Inlet temperature"));
    EXPECT_EQ(Describe(210, 1), Padded("Str.  Inlet sp.enthalpy"));
    EXPECT_EQ(Describe(212, 2), Padded("Str.  Outlet sp.enthalpy"));
    EXPECT_EQ(Describe(132, 3), Padded("(frac.double banking))"));
    EXPECT_EQ(Describe(722, 6), Padded("Outlet pipe:Num.in //"));
    EXPECT_EQ(inputCatalogue.entries(468).view(), Padded("Outlet pipe:Num.in //"));
    // Item 402.5, the databank code of a component data set.
    EXPECT_EQ(Describe(402, 5), Padded("Comp  Databank code"));
    // A description that fills its 25 characters.
    EXPECT_EQ(inputCatalogue.entries(250).view(), "Straight length of tube i");
    // Run-on numbering: position 7 of line 020 is item 1 of line 021.
    EXPECT_EQ(Describe(20, 7), Padded("Number of calc.intervals"));
}

TEST_F(InputCatalogueTest, EntriesWithoutADescriptionAreBlankNeverZeroBytes) {
    const std::string blanks(25, ' ');
    EXPECT_EQ(Describe(207, 1), blanks);  // never described
    EXPECT_EQ(Describe(190, 3), blanks);  // never described
    EXPECT_EQ(Describe(209, 4), blanks);  // described as blank
    EXPECT_EQ(inputCatalogue.entries(2).view(), blanks);
    // Covers the whole table, including the entries after the last block, which ends at 474.
    for (Int e = 1; e <= InputCatalogue::EntryCount; ++e)
        EXPECT_EQ(inputCatalogue.entries(e).view().find('\0'), std::string_view::npos) << "entry " << e;
}

TEST_F(InputCatalogueTest, PerItemPrefixesLeaveRoomForTheNumberOrLetter) {
    // The host record recognises "Str. ", "Fin  ", "Layer  " and "Layer element "
    // and writes a stream or fin number, a layer letter or an element number into
    // the blanks after them: every such description has those blanks.
    Int prefixed = 0;
    // Stops at 468, the end of the input lines' blocks, so the component set header is left out.
    for (Int e = 1; e <= 468; ++e) {
        const std::string text = inputCatalogue.entries(e).str();
        if (text.starts_with("Str. ")) {
            EXPECT_TRUE(text.starts_with("Str.  ")) << text;
        } else if (text.starts_with("Fin  ")) {
            EXPECT_TRUE(text.starts_with("Fin   ")) << text;
        } else if (text.starts_with("Layer element ")) {
            EXPECT_TRUE(text.starts_with("Layer element  ")) << text;
        } else if (text.starts_with("Layer  ")) {
            EXPECT_TRUE(text.starts_with("Layer   ")) << text;
        } else {
            continue;
        }
        ++prefixed;
    }
    // Guards against an empty pass: if the prefixes were spelled differently, no branch above
    // would match and the loop would check nothing.
    EXPECT_GT(prefixed, 60);
}

TEST_F(InputCatalogueTest, RebuildingLeavesTheRestAndThePropertyLinesAlone) {
    // The property input lines' slots hold numbers of their own label table.
    inputCatalogue.index(302) = 17;
    inputCatalogue.index(106) = 0;
    inputCatalogue.entries(475) = "kept";
    // Copied after the three changes, so the comparison covers them as well as the rest of the
    // catalogue.
    const InputCatalogue before = inputCatalogue;
    BuildInputCatalogue();
    EXPECT_EQ(inputCatalogue.index(302), 17);
    EXPECT_EQ(inputCatalogue.entries(475), "kept");
    EXPECT_TRUE(inputCatalogue.index == before.index);
    EXPECT_TRUE(inputCatalogue.entries == before.entries);
}

}  // namespace
}  // namespace pf
