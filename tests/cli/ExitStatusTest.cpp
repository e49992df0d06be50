// pfhx never reports a failure as success: hostile inputs and what each command
// says about them on standard error, in its message records and exit status.

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/Commands.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/cli/SignalAtLine.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

constexpr const char* kNoRun = "the input deck holds no complete run";
constexpr const char* kNoRunRecord = "message 195 ";
constexpr const char* kStopped = "VY9 -- Run stopped at the user's request";
constexpr const char* kStoppedRecord = "message 196 ";

struct Result {
    int status;
    std::string out, err;
    int unitsLeftOpen;  //!< report and work units the command left open
};

Result Pfhx(const std::vector<std::string>& args, std::ostream* err = nullptr) {
    std::ostringstream out, errText;
    const int status = RunCommand(args, out, err != nullptr ? *err : errText);
    int open = 0;
    for (pf::Int unit = 1; unit <= pf::NumberedUnits::MaxUnit; ++unit) open += pf::numberedUnits.IsOpen(unit);
    pf::numberedUnits.CloseAll();
    return {status, out.str(), errText.str(), open};
}

using fixtures::Count;
using fixtures::Has;
using fixtures::SignalAtLine;

std::string Repeat(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

//! A data line whose last number starts in column `column` and so may run on
//! past column 72.
std::string NumberFrom(std::string line, std::size_t column, const std::string& number) {
    line.resize(column - 1, ' ');
    return line + number;
}

const std::string kRun = "START DARV  B1SIMUL\n001 OPTS\n010 1\nEXEC\n";

// ---------------------------------------------------------------------------
// A deck with no complete run is an error of the run and of the import.

struct NoRunCase {
    const char* label;
    std::string deck;
    bool holdsARun;  //!< the control case: a deck with one complete run
};

const NoRunCase kNoRunCases[] = {
    {"empty", "", false},
    {"binary_bytes",
     std::string("\x7f"
                 "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0\x3e\0",
                 20) +
         "\n\x89PNG\r\n\x1a\n\xff\xd8\xff\xe0",
     false},
    {"no_START", "001 OPTS\n010 1\nEXEC\nFINISH\n", false},
    {"no_EXEC", "START DARV  B1SIMUL\n001 OPTS\n010 1\nFINISH\n", false},
    {"cut_off_mid_run", "START DARV  B1SIMUL\n001 OPTS\n010 1 2", false},
    {"lower_case_control_words", "start darv  b1simul\n001 OPTS\n010 1\nexec\nfinish\n", false},
    {"START_lines_beyond_the_runs_of_a_deck", Repeat("START DARV  B1SIMUL\n010 1\n", 60) + "EXEC\n", false},
    {"one_complete_run", kRun + "FINISH\n", true},
};

void PrintTo(const NoRunCase& c, std::ostream* os) { *os << c.label; }

class DeckWithoutRun : public ::testing::TestWithParam<NoRunCase> {};

//! Runs and imports a deck of the text given, each command's result to
//! `expect(command, result)`; neither may leave a unit open.
template <typename Expect>
void RunAndImport(const std::string& text, Expect expect) {
    ScratchDirectory dir;
    const std::string deck = dir / "case.dat";
    WriteWholeFile(deck, text);
    for (const std::string command : {"run", "import"}) {
        SCOPED_TRACE(command);
        const Result r = Pfhx({command, deck});
        expect(command, r);
        EXPECT_EQ(r.unitsLeftOpen, 0);
    }
}

TEST_P(DeckWithoutRun, IsAnErrorOfEveryDeckCommand) {
    const NoRunCase& c = GetParam();
    RunAndImport(c.deck, [&](const std::string& command, const Result& r) {
        EXPECT_EQ(Has(r.err, kNoRun), !c.holdsARun) << r.err;
        EXPECT_EQ(Has(r.out, kNoRunRecord), !c.holdsARun);
        // A deck without a run never exits 0. The control case imports cleanly;
        // its run, of a deck that gives almost no input, fails its input checks.
        const bool clean = c.holdsARun && command == "import";
        EXPECT_EQ(r.status, clean ? kExitCompleted : kExitErrors) << r.err;
    });
}

INSTANTIATE_TEST_SUITE_P(Decks, DeckWithoutRun, ::testing::ValuesIn(kNoRunCases),
                         [](const auto& info) { return std::string(info.param.label); });

// ---------------------------------------------------------------------------
// A misspelt control word is taken for the line its first letter names, with
// warning I2 naming the line itself (a control line has no number: the
// listings say "LINE 0", standard error "LINE WITHOUT A NUMBER") and its line
// in the deck file; the run read with it is made as the deck's words say.
// Header keywords are no control words.

struct ControlWordCase {
    const char* label;
    std::string deck;
    const char* shown;  //!< the line the warning shows; nullptr: no misspelt word
    int fileLine;       //!< its line in the deck file
    bool imported;      //!< the import reads the line (it takes the first run only)
};

const ControlWordCase kControlWordCases[] = {
    {"START_as_STRAT", "STRAT DARV  B1SIMUL\n001 OPTS\n010 1\nEXEC\nFINISH\n", "STRAT DARV  B1SIMUL", 1, true},
    {"EXEC_as_EXCE", "START DARV  B1SIMUL\n001 OPTS\n010 1\nEXCE\nFINISH\n", "EXCE", 4, true},
    {"FINISH_as_FINSH", kRun + "FINSH\n", "FINSH", 5, false},
    {"spelt_right", kRun + "FINISH\n", nullptr, 0, true},
};

void PrintTo(const ControlWordCase& c, std::ostream* os) { *os << c.label; }

class MisspeltControlWord : public ::testing::TestWithParam<ControlWordCase> {};

TEST_P(MisspeltControlWord, NamesItsLineAndMakesTheRun) {
    const ControlWordCase& c = GetParam();
    RunAndImport(c.deck, [&](const std::string& command, const Result& r) {
        const bool read = command == "run" || c.imported;
        EXPECT_EQ(Has(r.err, "** WARNING I2 **  LINE WITHOUT A NUMBER ,"), c.shown != nullptr && read) << r.err;
        if (c.shown != nullptr && read)
            EXPECT_TRUE(Has(
                r.err, "(LINE " + std::to_string(c.fileLine) + " OF THE INPUT FILE): '" + std::string(c.shown) + "'\n"))
                << r.err;
        if (command == "run") EXPECT_TRUE(Has(r.err, "-- checking user input data")) << r.err;
    });
}

INSTANTIATE_TEST_SUITE_P(Decks, MisspeltControlWord, ::testing::ValuesIn(kControlWordCases),
                         [](const auto& info) { return std::string(info.param.label); });

// A value the reader could not take in one run of a deck (error 77) counts
// against that run only: the runs after it are judged on their own lines.
TEST(LostValuesOfADeck, CountAgainstTheirOwnRunOnly) {
    ScratchDirectory dir;
    const std::string deck = dir / "case.dat";
    WriteWholeFile(deck,
                   "START DARV  B1SIMUL\n001 OPTS\n010 1 2X\nEXEC\n"
                   "STRAT DARV  B1SIMUL\n001 OPTS\n010 1\nEXEC\n" +
                       kRun + "FINISH\n");
    const Result r = Pfhx({"run", deck});
    EXPECT_EQ(r.status, kExitErrors);
    // Each run's messages, up to the line that ends its summary.
    std::vector<std::string> runs;
    for (std::size_t at = 0, end; (end = r.out.find("-- No solution from ", at)) != std::string::npos; at = end + 1)
        runs.push_back(r.out.substr(at, end - at));
    ASSERT_EQ(runs.size(), 3u) << r.out;
    for (std::size_t k = 0; k < runs.size(); ++k)
        EXPECT_EQ(Has(runs[k], "message 77 "), k == 0) << "run " << k + 1 << "\n" << runs[k];
}

// ---------------------------------------------------------------------------
// The reader's warnings and the run limit reach standard error as well as the
// listing, each warning about a line with that line's number in the deck file
// (the card number, as 24, may stand on many lines); note 87 ("... without
// warnings") only follows a deck read without one.

struct WarningCase {
    const char* label;
    std::string deck;
    const char* onStandardError;  //!< the line pfhx prints; nullptr: no warning at all
    const char* onListing;        //!< the message line on the listing
    char listing;                 //!< the report letter of that listing: L printer, V auxiliary
    int fileLine;                 //!< the line of the deck file named after the message; 0: none
    bool note87;                  //!< the first run was read without a warning
};

const WarningCase kWarningCases[] = {
    {"unrecognised_line", "START DARV  B1SIMUL\n024 1\nEXEC\nFINISH\n",
     "** WARNING I1 **  LINE  24  NOT RECOGNISED - DATA IGNORED", " ** WARNING I1 **  LINE  24  NOT RECOGNISED -", 'L',
     2, false},
    {"wrong_character", "START DARV  B1SIMUL\n* a comment\n\n010 1 2X\nEXEC\nFINISH\n",
     "** WARNING I2 **  LINE  10 ,  CHARACTER  8  IS INCORRECT :- SOME INPUT DATA MAY BE MIS-INTERPRETED",
     " ** WARNING I2 **  LINE  10 ,  CHARACTER  8  IS INCORRECT :-", 'L', 4, false},
    {"number_crossing_column_72", "START DARV  B1SIMUL\n" + NumberFrom("010 1", 69, "12345678") + "\nEXEC\nFINISH\n",
     "** WARNING I2 **  LINE  10 ,  CHARACTER 73  IS INCORRECT :- SOME INPUT DATA MAY BE MIS-INTERPRETED",
     " ** WARNING I2 **  LINE  10 ,  CHARACTER 73  IS INCORRECT :-", 'L', 2, false},
    {"header_missing", "START DARV  B1SIMUL\n202 1\nEXEC\nFINISH\n",
     "** WARNING I8 **  LINE 202 IGNORED. PRECEDING 201, OR START, LINE IS MISSING",
     " ** WARNING I8 **  LINE 202 IGNORED. PRECEDING 201, OR START, LINE IS MISSING", 'L', 2, false},
    {"end_of_file", kRun, "** WARNING I6 **  END OF FILE - INTERPRETED AS A FINISH LINE",
     // read in a call of the reader of its own, before any START line: on the
     // auxiliary listing only
     " ** WARNING I6 **  END OF FILE - INTERPRETED AS A FINISH LINE", 'V', 0, true},
    {"more_runs_than_a_deck_holds", Repeat(kRun, 51) + "FINISH\n",
     "*** MAXIMUM OF 50 RUNS ALLOWED: no further run of the deck is read", " *** MAXIMUM OF 50 RUNS ALLOWED", 'L', 0,
     true},
    // The deck's own characters in a warning: escaped on standard error, as
    // they are in the deck on the listing (the auxiliary one: the reader's
    // call for the second run prints before any START line).
    {"control_characters_of_the_deck", kRun + "EXEC \x1b[31mX\nFINISH\n",
     "** WARNING I4 **  UNEXPECTED CONTROL LINE  EXEC \\x1b[31m - RESULTS MAY BE UNPREDICTABLE",
     " ** WARNING I4 **  UNEXPECTED CONTROL LINE  EXEC \x1b[31m", 'V', 5, true},
    {"clean_deck", kRun + "FINISH\n", nullptr, nullptr, ' ', 0, true},
};

void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.label; }

class ReaderWarnings : public ::testing::TestWithParam<WarningCase> {};

TEST_P(ReaderWarnings, GoToStandardErrorAndTheListing) {
    const WarningCase& c = GetParam();
    ScratchDirectory dir;
    const std::string deck = dir / "case.dat";
    WriteWholeFile(deck, c.deck);
    const Result r = Pfhx({"run", deck});
    const std::string listing = ReadWholeFile(dir / (std::string("case.da") + c.listing));
    if (c.onStandardError != nullptr) {
        const std::string fileLine = "(LINE " + std::to_string(c.fileLine) + " OF THE INPUT FILE)";
        EXPECT_TRUE(Has(r.err, std::string("  ") + c.onStandardError + (c.fileLine > 0 ? " " + fileLine : "") + "\n"))
            << r.err;
        EXPECT_TRUE(Has(listing, c.onListing)) << listing;
        // On the listing, the line after the message and its second line.
        EXPECT_EQ(Has(listing, "\n" + std::string(19, ' ') + fileLine + "\n"), c.fileLine > 0) << listing;
    } else {
        EXPECT_FALSE(Has(r.err, "WARNING")) << r.err;
    }
    EXPECT_FALSE(Has(r.err, "\x1b")) << r.err;
    // Note 87 says the deck was converted "without warnings": never after a
    // reader warning of its run.
    EXPECT_EQ(Has(r.out, "message 87 "), c.note87);
    EXPECT_EQ(r.status, kExitErrors);  // the checks count the input these decks leave out
}

INSTANTIATE_TEST_SUITE_P(Decks, ReaderWarnings, ::testing::ValuesIn(kWarningCases),
                         [](const auto& info) { return std::string(info.param.label); });

// ---------------------------------------------------------------------------
// A step not in this build is an error of every command, a check and an
// import included, though no status line follows them. Every check is built
// now, and so is every step a shipped example's run takes.

const char* const kAcceptedKeys =
    "Exch_NumStreams = 2\nExch_CoreWidth = 1.0\n"
    "Strm_FlowRate[1] = 2.0\nStrm_InletTemperature[1] = 300\nStrm_OutletTemperature[1] = 350\n"
    "Strm_InletPressure[1] = 500000\nStrSpec_StreamType[1] = 2\n"
    "Strm_FlowRate[2] = 2.0\nStrm_InletTemperature[2] = 380\nStrm_OutletTemperature[2] = 320\n"
    "Strm_InletPressure[2] = 500000\nStrSpec_StreamType[2] = 1\n"
    "Exch_CoreLength = 1.0\nLayer_NumLayers[1] = 0\nLayer_NumLayers[2] = 0\n"
    "DistIn_Type[1] = 8\nDistOut_Type[1] = 8\nDistIn_Type[2] = 8\nDistOut_Type[2] = 8\n";

// The shipped two-stream example passes every check, loads its property lines
// and its batch run iterates to its results without a warning; under a name
// whose 80-column listing would be the deck's own (".daT" against ".dat") the
// run draws message 14 for that listing and still completes.
TEST(CompletedRun, TheShippedExampleEndsWithExitStatusZero) {
    ScratchDirectory dir;
    const std::string deck = dir / "case.deck";
    WriteWholeFile(deck, ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/two-stream-rating.deck"));
    const Result run = Pfhx({"run", deck});
    EXPECT_FALSE(Has(run.err, " is not available in this build")) << run.err;
    EXPECT_FALSE(Has(run.out, "message 801 ")) << run.out;
    EXPECT_TRUE(Has(run.err, "VY9 -- Run successfully completed")) << run.err;
    EXPECT_FALSE(Has(run.out, "message 14 ")) << run.out;
    EXPECT_FALSE(Has(run.out, "message 90 ")) << run.out;
    EXPECT_EQ(run.status, kExitCompleted);

    const std::string clashing = dir / "case.dat";
    WriteWholeFile(clashing, ReadWholeFile(deck));
    const Result renamed = Pfhx({"run", clashing});
    EXPECT_TRUE(Has(renamed.out, "message 14 ")) << renamed.out;
    EXPECT_EQ(renamed.status, kExitCompleted);
}

// A deck that asks for its output in British units (item 010.1 = 2) is told
// that its reports and results stay in SI units (warning 90), and runs.
TEST(OutputUnits, ADeckAskingForBritishUnitsIsToldTheyStaySI) {
    ScratchDirectory dir;
    const std::string deck = dir / "case.deck";
    WriteWholeFile(deck,
                   fixtures::Replaced(ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/two-stream-rating.deck"),
                                      "\n010 1 0\n", "\n010 2 0\n"));
    const Result run = Pfhx({"run", deck});
    EXPECT_TRUE(Has(run.out, "message 90 category 8:")) << run.out;
    EXPECT_EQ(run.status, kExitCompleted) << run.err;
}

// A rating whose solve ends with its values in error (messages 441 to 444:
// not converged; or its heat balance open) fails `run` as it fails an
// execution of the same case: exit 1, the run named on standard error. Each
// case is the shipped steam condenser with one edit. Where the outcome is
// the solver's to find (the loads and the area factor), the case is judged
// by what its summary says: values in error give exit 1, a converged solve
// exit 0. Steam at 15 times its flow cannot pass the core (its unscaled drop,
// 0.90 bar, would take it below its pressure floor, message 453), and its
// loads do not settle at 500 iterations nor at 5,000: that solve must fail
// the command. (At 25 times its flow the solve once ended 442 on a hold
// stuck 0.3 % below its bound; let go, it converges at its maximum.)
enum class Expected { FromTheSummary, InError, Converged };

struct RatingOutcomeCase {
    const char* label;
    const char* from;  //!< the line of the shipped deck to replace
    const char* to;
    Expected expected;
};

const RatingOutcomeCase kRatingOutcomeCases[] = {
    {"area_factor_2", "022 0 0 0 1.0", "022 0 0 0 2.0", Expected::FromTheSummary},
    {"steam_at_30_kg_per_h", "202 1 200 1 0", "202 1 30 1 0", Expected::FromTheSummary},
    {"area_factor_5", "022 0 0 0 1.0", "022 0 0 0 5.0", Expected::FromTheSummary},
    {"steam_the_core_cannot_pass", "202 1 200 1 0", "202 1 3000 1 0", Expected::InError},
    {"as_shipped", "022 0 0 0 1.0", "022 0 0 0 1.0", Expected::Converged},
};

void PrintTo(const RatingOutcomeCase& c, std::ostream* os) { *os << c.label; }

class RatingOutcomeOfARun : public ::testing::TestWithParam<RatingOutcomeCase> {};

TEST_P(RatingOutcomeOfARun, ValuesInErrorExitOne) {
    const RatingOutcomeCase& c = GetParam();
    ScratchDirectory dir;
    const std::string deck = dir / "case.deck";
    WriteWholeFile(deck, fixtures::Replaced(ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/steam-condenser.dat"),
                                            c.from, c.to));
    const Result r = Pfhx({"run", deck});
    const bool inError = Has(r.out, "its values are in error");
    const bool converged = Has(r.out, "(message 446)");
    ASSERT_NE(inError, converged) << r.out;
    EXPECT_EQ(r.status, inError ? kExitErrors : kExitCompleted) << r.err;
    EXPECT_EQ(Has(r.err, "pfhx: run 1 of the deck: results went back in error (status 6)\n"), inError) << r.err;
    if (c.expected == Expected::Converged) EXPECT_TRUE(converged) << r.out;
    if (c.expected == Expected::InError) EXPECT_TRUE(inError) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Decks, RatingOutcomeOfARun, ::testing::ValuesIn(kRatingOutcomeCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Each run of a deck is judged on its own solve: a later converged run does
// not clear an earlier one in error, nor inherit its verdict.
TEST(RatingOutcomeOfARun, EachRunOfADeckIsJudgedOnItsOwnSolve) {
    ScratchDirectory dir;
    const std::string shipped = ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/steam-condenser.dat");
    const std::string unconverged = fixtures::Replaced(shipped, "202 1 200 1 0", "202 1 3000 1 0");
    const std::string deck = dir / "case.deck";
    WriteWholeFile(deck, fixtures::Replaced(unconverged, "FINISH\n", "") + shipped);
    const Result r = Pfhx({"run", deck});
    const std::size_t second = r.out.find("-- Solution of the rating (run 2 of the deck)");
    ASSERT_NE(second, std::string::npos) << r.out;
    EXPECT_TRUE(Has(r.out.substr(0, second), "its values are in error")) << r.out;
    EXPECT_TRUE(Has(r.out.substr(second), "(message 446)")) << r.out;
    EXPECT_TRUE(Has(r.err, "pfhx: run 1 of the deck: results went back in error")) << r.err;
    EXPECT_FALSE(Has(r.err, "pfhx: run 2 of the deck: results went back in error")) << r.err;
    EXPECT_EQ(r.status, kExitErrors) << r.err;
}

// Every check is built: a check of keys they all accept completes.
TEST(CheckCommand, KeysEveryCheckAcceptsCompleteWithoutErrors) {
    ScratchDirectory dir;
    const std::string input = dir / "case.keys";
    WriteWholeFile(input, kAcceptedKeys);
    const Result r = Pfhx({"check", input, "-o", dir / "written.keys"});
    EXPECT_FALSE(Has(r.err, "not available")) << r.err;
    EXPECT_EQ(r.status, kExitCompleted) << r.err;
}

// A deck with stream property lines imports: its property data are converted
// to SI with the rest of the deck.
TEST(DeckImport, ADeckWithStreamPropertyLinesImportsWithoutErrors) {
    ScratchDirectory dir;
    const std::string input = dir / "case.dat";
    WriteWholeFile(input,
                   "START DARV  B1SIMUL\n001 OPTS\n010 1\n301 S      FEED\n302 1 1 1 1\n303 5\n"
                   "321 -60 -30 0\n323 1 1 1\n331 -60 -30 0\n332 6 5 4\nEXEC\nFINISH\n");
    const Result r = Pfhx({"import", input, "-o", dir / "written.keys"});
    EXPECT_FALSE(Has(r.err, "not available")) << r.err;
    EXPECT_EQ(r.status, kExitCompleted) << r.err;
}

// ---------------------------------------------------------------------------
// Ctrl-C, SIGTERM, a hang-up and Ctrl-\ in the middle of a command. The signal
// is raised in the process when pfhx prints a given progress line, so it
// reaches pfhx's own handler at a known point of the run.

//! What pfhx says of a run of a deck that the engine stopped, after the
//! engine's status: nothing of that run was written.
constexpr const char* kDeckRunNotWritten =
    ": the reports of this command were not written; those beside the deck are left as they were)";

struct StopCase {
    const char* label;
    const char* command;
    const char* fileName;
    std::string contents;
    int signal;
    const char* trigger;     //!< the progress line at which the signal comes
    int occurrence;          //!< ... at its n-th appearance
    int completedRuns;       //!< runs that ended before the stop, with their own status line
    const char* notReached;  //!< a progress line that never follows the signal
    //! What pfhx says of the stop after "pfhx: -- Run stopped at the user's
    //! request ", to the end of its line: after the engine's stopped status
    //! when the engine ended a run of a deck for it, alone when no engine run
    //! could see it; nullptr when the engine's status says all.
    std::string pfhxSays = "";
    bool engineSaw = true;
    //! The record that names the stop: 196, or the solver's 413.
    const char* stopRecord = kStoppedRecord;
};

std::string MultiStreamRating() {
    return ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/multi-stream-rating.dat");
}

const StopCase kStopCases[] = {
    {"run_before_the_deck_is_read", "run", "case.dat", kRun + kRun + "FINISH\n", SIGINT,
     "VY1 -- processing user input data", 1, 0, "-- checking user input data",
     std::string("(while the deck's first run was read") + kDeckRunNotWritten},
    {"run_after_a_reader_warning", "run", "case.dat", "START DARV  B1SIMUL\n024 1\n010 1\nEXEC\nFINISH\n", SIGTERM,
     "WARNING I1", 1, 0, "-- checking user input data",
     std::string("(while the deck's first run was read") + kDeckRunNotWritten},
    {"run_between_two_runs_of_a_deck", "run", "case.dat", kRun + kRun + kRun + "FINISH\n", SIGINT,
     "VY9 -- Run completed", 1, 1, "-- checking user input data",
     std::string("(after run 1 of the deck, before another was read") + kDeckRunNotWritten},
    // A hang-up in the solver of a multi-stream rating: the solver stops at
    // its next iteration (message 413), and pfhx names the run it was in.
    {"run_hung_up_in_its_solver", "run", "case.dat", MultiStreamRating(), SIGHUP, "iteration     5  convergence", 1, 0,
     "++ main layer by layer Simulation", std::string("(in run 1 of the deck") + kDeckRunNotWritten, true,
     "message 413 "},
    {"import", "import", "case.dat", kRun + "FINISH\n", SIGTERM, "VY1 -- processing user input data", 1, 0, nullptr},
    {"import_quit", "import", "case.dat", kRun + "FINISH\n", SIGQUIT, "VY1 -- processing user input data", 1, 0,
     nullptr},
    {"check", "check", "case.keys", kAcceptedKeys, SIGINT, "VY1 -- processing user input data", 1, 0,
     "-- checking user input data"},
    {"execute_during_its_check", "execute", "case.keys", kAcceptedKeys, SIGTERM, "VY1 -- processing user input data", 1,
     0, "VY0 == Runtime Status Report"},
    {"execute_during_its_run", "execute", "case.keys", kAcceptedKeys, SIGINT, "VY0 == Runtime Status Report", 2, 0,
     "-- checking user input data"},
    {"execute_hung_up_during_its_run", "execute", "case.keys", kAcceptedKeys, SIGHUP, "VY0 == Runtime Status Report", 2,
     0, "-- checking user input data"},
    // Before the engine runs (while the key file is read) and after its run.
    {"check_while_its_key_file_is_read", "check", "case.keys", std::string(kAcceptedKeys) + "Exch_CoreWidth = 1.2\n",
     SIGTERM, "is given again", 1, 0, "VY0", "(before the engine ran: nothing was run)", false},
    {"execute_after_its_run", "execute", "case.keys", kAcceptedKeys, SIGINT, "VY9 -- Run completed", 1, 1, nullptr,
     "(after the engine's run, before its keys were written)", false},
    {"execute_quit_after_its_run", "execute", "case.keys", kAcceptedKeys, SIGQUIT, "VY9 -- Run completed", 1, 1,
     nullptr, "(after the engine's run, before its keys were written)", false},
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.label; }

class StopBySignal : public ::testing::TestWithParam<StopCase> {};

//! The signals pfhx takes over while a command runs, which it hands back.
constexpr int kTakenSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGXFSZ, SIGPIPE};

TEST_P(StopBySignal, EndsTheRunAtItsNextStageWithItsReportsClosed) {
    const StopCase& c = GetParam();
    ScratchDirectory dir;
    const std::string input = dir / c.fileName;
    WriteWholeFile(input, c.contents);
    std::vector<std::string> args{c.command, input};
    // The key file of an earlier command, which a stopped one keeps whole.
    const std::string earlierKeys = "Calc_AreaFactor = 1.05  # source 1 status 4\n";
    if (std::string(c.command) != "run") {
        WriteWholeFile(dir / "written.keys", earlierKeys);
        args.insert(args.end(), {"-o", dir / "written.keys"});
    }
    std::vector<void (*)(int)> before;
    for (int signal : kTakenSignals) {
        struct sigaction now {};
        sigaction(signal, nullptr, &now);
        before.push_back(now.sa_handler);
    }

    SignalAtLine buffer(c.trigger, c.occurrence, c.signal);
    std::ostream err(&buffer);
    const Result r = Pfhx(args, &err);
    const std::string& printed = buffer.text;

    ASSERT_FALSE(buffer.handlerMissing) << "pfhx did not catch the signal during " << c.command;
    ASSERT_TRUE(buffer.raised) << printed;
    EXPECT_EQ(r.status, kExitErrors);
    EXPECT_EQ(Count(printed, "-- Run stopped at the user's request"),
              (c.engineSaw ? 1 : 0) + (c.pfhxSays.empty() ? 0 : 1))
        << printed;
    EXPECT_EQ(Count(printed, kStopped), c.engineSaw ? 1 : 0) << printed;
    if (!c.pfhxSays.empty()) {
        EXPECT_TRUE(Has(printed, "pfhx: -- Run stopped at the user's request " + c.pfhxSays + "\n")) << printed;
    }
    EXPECT_EQ(Count(printed, "VY9 "), c.completedRuns + (c.engineSaw ? 1 : 0)) << printed;
    EXPECT_EQ(Has(r.out, c.stopRecord), c.engineSaw) << r.out;
    // What follows the signal: the stop line names the stop, not the errors of
    // the stage it ended in, and the run goes no further.
    std::size_t at = 0;
    for (int n = 0; n < c.occurrence; ++n) at = printed.find(c.trigger, n == 0 ? 0 : at + 1);
    const std::string after = printed.substr(printed.find('\n', at) + 1);
    EXPECT_FALSE(Has(after, "VY2 ")) << printed;
    if (c.notReached != nullptr) {
        EXPECT_FALSE(Has(after, c.notReached)) << printed;
    }
    EXPECT_EQ(r.unitsLeftOpen, 0);
    // Nothing the run made is left: no key file replaced, no empty report
    // where there was none, no file a report was written to meanwhile.
    if (std::string(c.command) != "run") {
        EXPECT_EQ(ReadWholeFile(dir / "written.keys"), earlierKeys);
        EXPECT_TRUE(Has(printed, "the run was stopped; no keys were written")) << printed;
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with(".tirlo-")) << entry.path();
        EXPECT_GT(std::filesystem::file_size(entry.path()), 0u) << entry.path();
    }
    // The command hands the signals back as it found them.
    for (std::size_t i = 0; i < std::size(kTakenSignals); ++i) {
        struct sigaction now {};
        sigaction(kTakenSignals[i], nullptr, &now);
        EXPECT_EQ(now.sa_handler, before[i]) << kTakenSignals[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, StopBySignal, ::testing::ValuesIn(kStopCases),
                         [](const auto& info) { return std::string(info.param.label); });

// A stop after the engine's run, before the keys are written (here as the
// import names the listings of its earlier import that it replaced, its
// engine gone): pfhx still catches it, says the stop, writes no keys and
// exits 1.
TEST(StopBySignalReports, AStopAfterTheEnginesRunWritesNoKeys) {
    ScratchDirectory dir;
    const std::string deck = dir / "case.dat";
    WriteWholeFile(deck, kRun + "FINISH\n");
    ASSERT_EQ(Pfhx({"import", deck, "-o", dir / "first.keys"}).status, kExitCompleted);
    const std::string earlierKeys = "Calc_AreaFactor = 1.05  # source 1 status 4\n";
    WriteWholeFile(dir / "written.keys", earlierKeys);

    SignalAtLine buffer("the import replaced the listings of an earlier import", 1, SIGTERM);
    std::ostream err(&buffer);
    const Result r = Pfhx({"import", deck, "-o", dir / "written.keys"}, &err);
    ASSERT_FALSE(buffer.handlerMissing) << "pfhx did not catch the signal after the engine's run";
    ASSERT_TRUE(buffer.raised) << buffer.text;
    EXPECT_EQ(r.status, kExitErrors);
    EXPECT_TRUE(Has(buffer.text,
                    "pfhx: -- Run stopped at the user's request (after the engine's run, before its keys"
                    " were written)"))
        << buffer.text;
    EXPECT_TRUE(Has(buffer.text, "pfhx: the run was stopped; no keys were written")) << buffer.text;
    EXPECT_EQ(ReadWholeFile(dir / "written.keys"), earlierKeys);
}

// The reports of a stopped run are incomplete: the complete reports of the
// run before keep their names, untouched.
TEST(StopBySignalReports, AStoppedRunKeepsThePreviousCompleteReports) {
    ScratchDirectory dir;
    const std::string deck = dir / "case.dat";
    WriteWholeFile(deck, kRun + kRun + kRun + "FINISH\n");
    ASSERT_EQ(Pfhx({"run", deck}).status, kExitErrors);  // each run fails its input checks
    const std::string printer = ReadWholeFile(dir / "case.daL");
    const std::string columns = ReadWholeFile(dir / "case.daT");
    ASSERT_FALSE(printer.empty());

    SignalAtLine buffer("VY9 -- Run completed", 1, SIGINT);
    std::ostream err(&buffer);
    EXPECT_EQ(Pfhx({"run", deck}, &err).status, kExitErrors);
    ASSERT_TRUE(buffer.raised) << buffer.text;
    EXPECT_EQ(ReadWholeFile(dir / "case.daL"), printer);
    EXPECT_EQ(ReadWholeFile(dir / "case.daT"), columns);
}

}  // namespace
}  // namespace pfhx
