/*
 * Runs CheckExchangerLines over a table of small inputs, one test per row. The test body writes
 * the exchanger type and calculation mode straight into arrayModel and hands the remaining items
 * to the fixture, all before the single call, because the check reads them from that shared state.
 * It then compares the counts and codes left in IgeomPF, the status of selected items, and the
 * run's error and warning totals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/InputChecks.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "tests/common/InputItemFixture.hpp"

namespace pf {
namespace {

using Item = InputItemFixture::GivenItem;

struct StatusAt {
    Int line;
    Int item;
    // In the rows below, 3 goes with an omitted item that took a default, 4 with a given one
    // accepted, 5 with a warning, 6 with a refusal, 9 with a required item left out and 0 with an
    // item that does not apply.
    Int status;  //!< its ItemStatus
};

// Rows fill this by position, so a field inserted among the Int members shifts the later values
// without a type error.
struct Case {
    const char* label;
    Int exchangerType;
    Int mode;
    std::vector<Item> given;
    Int parallel;     //!< IgeomPF 2
    Int orientation;  //!< IgeomPF 3
    Int passes;       //!< IgeomPF 4
    Int perUnit;      //!< IgeomPF 5
    Int groups;       //!< IgeomPF 21
    // Only the items listed are compared; a finding on another item shows up only through the
    // totals below.
    std::vector<StatusAt> statuses;
    Int errors;
    Int warnings;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }

// A refused value is replaced, a doubtful one kept: 15 crossflow passes stay 15 with a warning,
// while 25 become 0 with an error.
const Case kCases[] = {
    {"StandardCoreDefaults",
     1,
     1,
     {},
     1,
     1,
     0,
     1,
     1,
     {{102, 1, 3}, {102, 2, 3}, {102, 3, 0}, {102, 6, 3}, {107, 1, 0}},
     0,
     0},
    {"StandardCoreIgnoresPasses", 1, 1, {{102, 3, 5}}, 1, 1, 0, 1, 1, {{102, 3, 0}}, 0, 0},
    {"ManyInParallelIsAWarning", 1, 1, {{102, 1, 30}}, 30, 1, 0, 1, 1, {{102, 1, 5}}, 0, 1},
    {"PerUnitAboveParallelIsAnError", 1, 1, {{102, 1, 2}, {102, 6, 3}}, 2, 1, 0, 1, 1, {{102, 6, 6}}, 1, 0},
    {"PerUnitWithinParallel", 1, 1, {{102, 1, 4}, {102, 6, 2}}, 4, 1, 0, 2, 1, {{102, 6, 4}}, 0, 0},
    {"CrossflowNeedsPasses", 3, 1, {}, 1, 1, 0, 1, 1, {{102, 3, 9}}, 1, 0},
    {"CrossflowFifteenPassesWarns", 3, 1, {{102, 3, 15}}, 1, 1, 15, 1, 1, {{102, 3, 5}}, 0, 1},
    {"CrossflowTwentyFivePassesRefused", 3, 1, {{102, 3, 25}}, 1, 1, 0, 1, 1, {{102, 3, 6}}, 1, 0},
    {"KettleStandsInOrientation3", 4, 1, {}, 1, 3, 1, 1, 1, {{102, 2, 3}, {102, 3, 3}}, 0, 0},
    {"KettleRefusesOrientation1", 4, 1, {{102, 2, 1}}, 1, 3, 1, 1, 1, {{102, 2, 6}}, 1, 0},
    {"TwoStreamUnitOnePassOnly", 2, 1, {{102, 3, 2}}, 1, 1, 1, 1, 1, {{102, 3, 6}, {107, 1, 3}}, 1, 0},
    {"TwoStreamUnitLayerGroups", 2, 1, {{107, 1, 3}}, 1, 1, 1, 1, 3, {{107, 1, 4}}, 0, 0},
    {"TwoStreamUnitSixLayerGroupsRefused", 2, 1, {{107, 1, 6}}, 1, 1, 1, 1, 1, {{107, 1, 6}}, 1, 0},
    // A design without a number in parallel leaves it not given (0), for the
    // sizing to search; one given is held.
    {"DesignLeavesParallelOpen", 1, 4, {}, 0, 1, 0, 1, 1, {{102, 1, 1}, {102, 6, 3}}, 0, 0},
    {"DesignHoldsAGivenParallelCount", 1, 4, {{102, 1, 3}}, 3, 1, 0, 1, 1, {{102, 1, 4}}, 0, 0},
};

class ExchangerLinesTest : public InputItemFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(ExchangerLinesTest, HoldsTheCountsAndCodes) {
    const Case& c = GetParam();
    arrayModel.IgeomPF(kIgeomPFExchangerType) = c.exchangerType;
    arrayModel.Ioption(kIoptionCalculationMode) = c.mode;
    Give(c.given);

    CheckExchangerLines(status);

    EXPECT_EQ(arrayModel.IgeomPF(kIgeomPFExchangersInParallel), c.parallel);
    EXPECT_EQ(arrayModel.IgeomPF(kIgeomPFOrientation), c.orientation);
    EXPECT_EQ(arrayModel.IgeomPF(kIgeomPFCrossflowPasses), c.passes);
    EXPECT_EQ(arrayModel.IgeomPF(kIgeomPFExchangersPerUnit), c.perUnit);
    EXPECT_EQ(arrayModel.IgeomPF(kIgeomPFLayerGroups), c.groups);
    for (const StatusAt& s : c.statuses) EXPECT_EQ(StatusOf(s.line, s.item, 1), s.status) << s.line << "." << s.item;
    EXPECT_EQ(status(kRunErrors), c.errors);
    EXPECT_EQ(status(kRunWarnings), c.warnings);
}

// Labels become test names, so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, ExchangerLinesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pf
