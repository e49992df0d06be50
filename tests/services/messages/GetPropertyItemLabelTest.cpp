/*
 * Checks the 25-character label made for an input line and item, and the table that gives labelled
 * lines their first label number. The first test passes a text in and compares all of it
 * afterwards, including what is left of the caller's wording. The second writes to the index of
 * the global catalogue and has to put it back itself.
 */
#include "services/messages/GetPropertyItemLabel.hpp"

#include <gtest/gtest.h>

#include <string>

#include "stores/deck/InputCatalogue.hpp"

namespace pf {
namespace {

TEST(GetPropertyItemLabel, BuildsTheLabelOfALineAndItemWithItsNumbers) {
    struct Case {
        const char* label;
        Int number, line, item;
        std::string expected;  //!< all 25 characters, the caller's text being "caller's own label text"
    };
    // The number goes into columns 4 and 5 even where the wording stays the caller's: 3 gives
    // "call3r's", 21 gives "cal21r's".
    const std::string caller = "caller's own label text  ";
    const Case cases[] = {
        {"liquid density of data set 3", 3, 312, 3, "Str.3 Liq.density        "},
        {"databank code of stream 12", 12, 302, 5, "Str12 Databank code      "},
        {"303 items 4 and 5 share a text", 1, 303, 5, "Str.1 Temp.range limit   "},
        {"liquid mole fraction, component 7 of stream 2", 2, 407, 1, "Str.2 Comp.7 Liq.mol.frac"},
        {"component 10 on line 410", 15, 410, 3, "Str15 Comp10 Liq.mol.frac"},
        {"vapour, component 50", 4, 500, 1, "Str.4 Comp50 Vap.mol.frac"},
        {"second liquid, component 1", 4, 501, 1, "Str.4 Comp.1 Lq2.mol.frac"},
        {"line 336 is blank but for the number", 12, 336, 4, "   12                    "},
        {"line 305", 4, 305, 6, "Str.4                    "},
        {"line 350 item 8: component 2, k = 2", 5, 350, 8, "Str.5 Comp.2 Mol.wt      "},
        {"line 351 item 1", 5, 351, 1, "Str.5 Comp.1 Mol/mass.fr "},
        {"line 351 item 6 (k = 6) keeps the caller's text", 5, 351, 6, "call5r's ow1 label text  "},
        {"line 302 item 7 keeps the caller's text", 3, 302, 7, "call3r's own label text  "},
        {"line 306 keeps the caller's text", 3, 306, 1, "call3r's own label text  "},
        {"line 305 item 0 keeps the caller's text", 3, 305, 0, "call3r's own label text  "},
        {"below 302", 21, 299, 1, "cal21r's own label text  "},
        {"above 550", 21, 551, 1, "cal21r's own label text  "},
    };
    for (const Case& c : cases) {
        // A fresh label for each case, since the call may leave part of the old text standing.
        PropertyItemLabel label(caller);
        GetPropertyItemLabel(c.number, c.line, c.item, label);
        EXPECT_EQ(std::string(label.view()), c.expected) << c.label;
    }
}

TEST(BuildPropertyItemLabelTable, EntersTheFirstLabelNumberOfEachLabelledLine) {
    const Int lines[] = {302, 303, 304, 305, 310, 311, 312, 313, 314, 315, 316, 318, 319, 321, 322, 323, 324, 325,
                         326, 327, 328, 329, 330, 331, 332, 333, 334, 335, 336, 341, 342, 343, 344, 345, 346};
    static_assert(std::size(lines) == kLabelledPropertyLines);
    const IntArray1<InputCatalogue::LineCount> saved = inputCatalogue.index;
    const Int others[] = {301, 306, 317, 320, 337, 347, 350, 401};
    // The value -7 cannot come from 1 + 6 * k, so an entry the build touched would show.
    for (const Int line : others) inputCatalogue.index(line) = -7;
    // The second build must give the same numbers rather than count on from the first.
    for (int build = 1; build <= 2; ++build) {
        BuildPropertyItemLabelTable();
        for (std::size_t k = 0; k < std::size(lines); ++k)
            EXPECT_EQ(inputCatalogue.index(lines[k]), 1 + 6 * static_cast<Int>(k)) << lines[k] << " build " << build;
        for (const Int line : others) EXPECT_EQ(inputCatalogue.index(line), -7) << line;
    }
    EXPECT_EQ(inputCatalogue.index(346) + 5, kPropertyLabelNumbers);
    inputCatalogue.index = saved;
}

}  // namespace
}  // namespace pf
