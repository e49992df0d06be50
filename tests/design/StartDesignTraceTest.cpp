// The start of the design trace for each action, in the first and a later run
// of a deck: the unit chosen, the sign of the 80-column unit, and the lines on
// the printer and the 80-column unit (which holds a line from before the
// trace).

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "design/StartDesignTrace.hpp"
#include "services/reports/WriteRecords.hpp"
#include "stores/ResetStore.hpp"
#include "stores/deck/DeckStore.hpp"
#include "tests/common/ReportUnitsFixture.hpp"

namespace pf {
namespace {

using fixtures::ReportUnits;
using Lines = std::vector<std::string>;

// Unit numbers for reading the listings back. They stay valid when a case sets the matching
// control word to zero or a negative number, so the test can also see that a switched-off unit
// received nothing.
constexpr Int kP = ReportUnits::kPrinter;
constexpr Int kC = ReportUnits::kColumns;

// Shows whether the 80-column unit was rewound: the line is gone from the listing after a rewind
// and still comes first without one.
const std::string kEarlier = " A LINE OF THE LISTING BEFORE THE TRACE";
const Lines kStart = {
    "", " **TRACE " + std::string(13, '-') + " D E S I G N   T R A C E   I N I T I A T E D " + std::string(13, '-'),
    ""};

//! The text blank-padded to the width of its field.
std::string Pad(const std::string& text, std::size_t width) { return text + std::string(width - text.size(), ' '); }

// The job name, title and three text lines must match what SetUp puts in the deck store. Each
// title is padded to its field, so the 41 characters of the job's title are followed by 17 blanks
// to fill 58.
Lines Banner(Int run) {
    return {" *** ZEBL1  -  Q.O.L.M. DESIGN PROGRAM FOR PLATE FIN HEAT EXCHANGERS",
            "",
            " BEGINNING OF RUN  " + std::to_string(run),
            "",
            " ** CONDENSER  ** " + Pad("STEAM CONDENSER SIZED FOR THE WINTER CASE", 58),
            "",
            " ** " + Pad("FIRST TITLE LINE", 68),
            "    " + Pad("SECOND TITLE LINE", 68),
            "    " + Pad("THIRD", 68),
            ""};
}

// Lists the parts in the order they are written, so an expected listing reads as earlier line,
// banner, start of trace.
Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

struct TraceCase {
    const char* label;
    Int action;
    Int run;
    Int printerUnit, columnWord;  // `PrintControl` words 1 and 2 before
    // The trace unit left by an earlier design. It matters for actions such as 5 in a later run,
    // which keep it, while action 3 in the first run clears it to 0.
    Int traceBefore;
    // A positive trace is the unit in use and 0 means no trace. A design run with the 80-column
    // unit off hands back that unit's negated number, and nothing is written.
    Int trace, columnWordAfter;
    Lines printer, columns;
};

// Expected after a blank line and ahead of the start lines, when the banner action finds the
// 80-column word at 0 but a printer is available.
const std::string kReverts =
    " **  DESIGN TRACE REVERTS TO LINEPRINTER OUTPUT, "
    "SINCE 80-COLUMN OUTPUT SWICHED OFF";

// In the later-run cases with -kC, turning the trace off, asking for the banner or giving another
// action makes the word positive again; a plain design run leaves it negative.
const TraceCase kCases[] = {
    // A design run traces on the 80-column unit, which is rewound.
    {"DesignRun", kTraceOfDesignRun, 1, kP, kC, 0, kC, kC, {}, kStart},
    {"DesignRunWithTheColumnUnitOff", kTraceOfDesignRun, 2, kP, -kC, kC, -kC, -kC, {}, {kEarlier}},
    {"OffInTheFirstRun", kTraceOff, 1, kP, kC, kC, 0, kC, {}, {kEarlier}},
    {"OffInALaterRunRestoresTheColumnUnit", kTraceOff, 2, kP, -kC, kC, 0, kC, {}, {kEarlier}},
    {"OnThePrinter", kTraceOnPrinter, 1, kP, kC, 0, kP, kC, kStart, {kEarlier}},
    {"BannerRewindsInTheFirstRun", kTraceWithBanner, 1, kP, kC, 0, kC, kC, {}, Join({Banner(1), kStart})},
    {"BannerWithoutPrinterKeepsTheListing",
     kTraceWithBanner,
     1,
     0,
     kC,
     0,
     kC,
     kC,
     {},
     Join({{kEarlier}, Banner(1), kStart})},
    {"BannerInALaterRunKeepsTheListing",
     kTraceWithBanner,
     2,
     kP,
     -kC,
     0,
     kC,
     kC,
     {},
     Join({{kEarlier}, Banner(2), kStart})},
    {"BannerRevertsToThePrinter", kTraceWithBanner, 1, kP, 0, 0, kP, 0, Join({{"", kReverts}, kStart}), {kEarlier}},
    {"NoUnitAtAll", kTraceWithBanner, 1, 0, 0, kC, 0, 0, {}, {kEarlier}},
    {"OtherActionInTheFirstRun", 3, 1, kP, kC, kC, 0, kC, {}, {kEarlier}},
    {"OtherActionInALaterRunKeepsTheUnit", 5, 2, kP, -kC, kC, kC, kC, {}, {kEarlier}},
};

class StartTrace : public ::testing::TestWithParam<TraceCase> {
protected:
    // The banner takes its texts from the global deck store, so they are set before each case and
    // cleared after it.
    void SetUp() override {
        DeckStore& deck = deckStore;
        deck.DeckJobName = "CONDENSER";
        deck.DeckTitle = "STEAM CONDENSER SIZED FOR THE WINTER CASE";
        deck.DeckTextLines(1) = "FIRST TITLE LINE";
        deck.DeckTextLines(2) = "SECOND TITLE LINE";
        deck.DeckTextLines(3) = "THIRD";
    }
    void TearDown() override { ResetStore(deckStore); }
};

TEST_P(StartTrace, ChoosesItsUnitAndWritesItsStart) {
    const TraceCase& c = GetParam();
    ReportUnits units;
    // Written before the trace starts, so that a rewind has something to overwrite.
    WriteLine(kC, kEarlier);
    units.pc(kPcRunNumber) = c.run;
    units.pc(kPcPrinterUnit) = c.printerUnit;
    units.pc(kPcColumnUnit) = c.columnWord;
    // Passed in with its earlier value and changed in place by the call.
    Int trace = c.traceBefore;
    StartDesignTrace(units.pc, c.action, trace);
    EXPECT_EQ(trace, c.trace);
    EXPECT_EQ(units.pc(kPcColumnUnit), c.columnWordAfter);
    EXPECT_EQ(units.Lines(kP), c.printer);
    EXPECT_EQ(units.Lines(kC), c.columns);
}

INSTANTIATE_TEST_SUITE_P(Actions, StartTrace, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pf
