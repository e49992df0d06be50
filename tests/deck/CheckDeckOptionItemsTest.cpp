/*
 * Feeds single option items to CheckDeckOptionItems and checks the option word it leaves, the
 * error and warning counts and the printed message. Each row of kOptionCases becomes one test: its
 * values go into deckStore, the check runs, and the word is then read back from the shared option
 * stores. Since input and result both live in those stores, the deck must be filled before the
 * call and the word read after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deck/DeckChecks.hpp"
#include "tests/deck/DeckChecksFixture.hpp"

namespace pf {
namespace {

// Rows of the option section: lines 011, 020, 021, 023.
constexpr Int k011 = 2;
constexpr Int k020 = 3;
constexpr Int k021 = 4;
constexpr Int k023 = 7;

struct OptionValue {
    Int item, row;
    Real value;
};

struct OptionCase {
    const char* label;
    const char* program;
    std::vector<OptionValue> deck;
    // A lambda without captures, so it converts to a plain function pointer. The word is fetched
    // only when the test calls it after the check; a value stored in the table would date from
    // before the run.
    Int (*word)();  // the option word the case is about
    Int expected;
    Int errors, warnings;
    const char* printed;  // a piece of the printed block, or ""
};

// Expected words show recoding as well as range checks. Conduction codes 12 and 21 become 2 and 1
// silently, while 5 is refused and leaves 0. For steps, 130 is cut to 5 * 25 = 125 with a warning,
// 100 is already a multiple of 25 and stays, and 10 is an error that leaves the preset 100.
const OptionCase kOptionCases[] = {
    {"NoDistributorCalcsChecksItsOutputFlag",
     "DARV2",
     {{3, k020, 0.0}, {5, k011, 1.0}},
     [] { return calculationOptions.OutputFlags(5); },
     0,
     0,
     1,
     ") is above expected range ("},
    {"MultiLayerConduction12Is2",
     "TAVU2",
     {{2, k020, 12.0}},
     [] { return calculationOptions.LongitudinalConduction; },
     2,
     0,
     0,
     ""},
    {"MultiLayerConduction21Is1",
     "TAVU2",
     {{2, k020, 21.0}},
     [] { return calculationOptions.LongitudinalConduction; },
     1,
     0,
     0,
     ""},
    {"MultiLayerConduction5IsRefused",
     "TAVU2",
     {{2, k020, 5.0}},
     [] { return calculationOptions.LongitudinalConduction; },
     0,
     1,
     0,
     ") is above permitted range ("},
    {"MultiStreamStepsCutToMultipleOf25",
     "DARV2",
     {{1, k021, 130.0}},
     [] { return calculationOptions.NumberOfCalculationSteps; },
     125,
     0,
     1,
     ") is above expected range ("},
    {"MultiStreamStepsMultipleOf25Kept",
     "DARV2",
     {{1, k021, 100.0}},
     [] { return calculationOptions.NumberOfCalculationSteps; },
     100,
     0,
     0,
     ""},
    {"MultiStreamTooFewStepsKeepPreset",
     "DARV2",
     {{1, k021, 10.0}},
     [] { return calculationOptions.NumberOfCalculationSteps; },
     100,
     1,
     0,
     ") is below permitted range ("},
    {"DesignStepPresetIs25",
     "ZEBL1",
     {{2, k021, 99999.0}},
     [] { return calculationOptions.NumberOfCalculationSteps; },
     25,
     0,
     0,
     ""},
    {"DesignChecksGeometrySpecified",
     "ZEBL1",
     {{3, k023, 2.0}},
     [] { return calculationStreamData.GeometrySpecified; },
     2,
     0,
     0,
     ""},
    {"ZeroFinMethodCountsAsOmitted",
     "DARV2",
     {{6, k021, 0.0}},
     [] { return streamLayoutInput.FinCorrelationWord; },
     1,
     0,
     0,
     ""},
    {"CrossflowHasNoDistributorCalcs",
     "WOTH2",
     {{3, k020, 2.0}},
     [] { return calculationOptions.DistributorCalculation; },
     0,
     0,
     0,
     ""},
};

class OptionItems : public fixtures::DeckChecksTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(OptionItems, RecodesAndReports) {
    const OptionCase& c = GetParam();
    // The exchanger lines every simulation requires: an orientation and a width.
    deckStore.DeckExchangerValues(2, 1) = 0.0;
    deckStore.DeckExchangerValues(1, 2) = 1.0;
    deckStore.DeckExchangerValues(1, 5) = 1.0;  // the one crossflow pass's length
    for (const OptionValue& v : c.deck) deckStore.DeckOptionValues(v.item, v.row) = v.value;

    CheckDeckOptionItems(units.pc, FixedText<5>(c.program), status);

    EXPECT_EQ(c.word(), c.expected);
    EXPECT_EQ(status(kRunErrors), c.errors);
    EXPECT_EQ(status(kRunWarnings), c.warnings);
    const std::vector<std::string> lines = Printed();
    // An empty string means the case expects no particular text; otherwise the message must appear
    // exactly once, so a repeated report fails too.
    if (*c.printed != '\0') {
        EXPECT_EQ(Count(lines, c.printed), 1);
    }
    // A case without errors or warnings must print nothing at all, which also proves that a
    // recoding such as 12 to 2 goes unreported.
    if (c.errors + c.warnings == 0) {
        EXPECT_TRUE(lines.empty());
    }
}

// The label becomes part of the test name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(DeckChecks, OptionItems, ::testing::ValuesIn(kOptionCases),
                         [](const auto& info) { return std::string(info.param.label); });

using DeckOptionItems = fixtures::DeckChecksTest;

// The step count is also held as a Real in exchangerBlockData. That copy must receive the cut
// value 125, not the 130 from the deck.
TEST_F(DeckOptionItems, MultiStreamStepsKeepTheirRealCopy) {
    deckStore.DeckExchangerValues(2, 1) = 0.0;
    deckStore.DeckExchangerValues(1, 2) = 1.0;
    deckStore.DeckOptionValues(1, k021) = 130.0;
    CheckDeckOptionItems(units.pc, FixedText<5>("DARV2"), status);
    EXPECT_EQ(exchangerBlockData.CalculationStepsCopy, 125.0);
}

}  // namespace
}  // namespace pf
