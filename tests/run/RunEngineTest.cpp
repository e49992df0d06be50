/*
 * Drives the engine object and the run driver behind it with a recording host, and pins what that
 * host receives: coded monitor lines, listing lines, message numbers and returned values.
 * RecordingHost links its callbacks when built and unlinks them when destroyed; in between, cases
 * clear what the preparation sent and compare what the run itself sends. The engine works through
 * shared stores, so the fixture resets the exchange area and driver state before a case and points
 * TMPDIR at a scratch directory. Runs that must not inherit a stop request begin with
 * TransferData, which clears it. The last cases feed whole decks through RunBatchMode and count
 * the status lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "bridge/HostBridge.hpp"
#include "interface/ROruzaVuvAdozud.hpp"
#include "run/EntryRoutines.hpp"
#include "stores/ResetStore.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/interface/EngineNameArea.hpp"
#include "stores/interface/ExchangeArea.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/ProgramControlBlock.hpp"
#include "stores/run/RunDriverState.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "stores/simulation/RRexchangerWords.hpp"
#include "stores/simulation/RRstreamWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "tests/common/DeckImportFixture.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pf {
namespace {

// A host that records what the engine tells it.
class RecordingHost {
public:
    // The three callbacks capture this, so the object has to stay where it was built for as long
    // as the monitor is installed. A copy would not receive anything; the callbacks would go on
    // filling the first object.
    RecordingHost() {
        pfbridge::Monitor m;
        // The views are copied into one string, since the text behind them need not outlive the
        // call. Code and text are joined by a bar, so a line with code VY1 starts with "VY1|".
        m.progress = [this](std::string_view code, std::string_view text) {
            progress.push_back(std::string(code) + "|" + std::string(text));
        };
        m.listingLine = [this](std::int32_t n, std::string_view text) {
            listing.push_back(std::to_string(n) + "|" + std::string(text));
        };
        // Keeps the message number alone; the second argument and the text are dropped, so cases
        // can compare plain lists such as {196}.
        m.messageRecord = [this](std::int32_t n, std::int32_t, std::string_view) { records.push_back(n); };
        pfbridge::MonitorLink::Install(std::move(m));
    }
    // An empty monitor replaces the callbacks before the vectors go away; otherwise a later engine
    // message would write into a destroyed object. Two hosts must not overlap, because the end of
    // either one unlinks both.
    ~RecordingHost() { pfbridge::MonitorLink::Install(pfbridge::Monitor{}); }

    //! The monitor lines with a code (title lines and not-built notices left out).
    std::vector<std::string> Coded() const {
        // Reading p[0] is valid even for an empty code and text, since the stored entry still
        // holds the bar. The filter looks for a leading blank, so an entry with an empty code
        // would start with the bar and count as coded.
        std::vector<std::string> out;
        for (const auto& p : progress)
            if (p[0] != ' ') out.push_back(p);
        return out;
    }
    // Matches the fragment anywhere in a stored line, including the number and bar in front of the
    // text.
    bool Listed(const std::string& fragment) const {
        for (const auto& l : listing)
            if (l.find(fragment) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> progress, listing;
    std::vector<std::int32_t> records;
};

// Expected lines go through the same 40-character field as the engine's text, so trailing blanks
// take part in the comparison: "-- Run completed:   1 errors" has 28 characters and gets 12 blanks
// behind it.
std::string Line(const char* code, const std::string& text) {
    return std::string(code) + "|" + FixedText<40>(text).str();
}

class RunEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // No stop request, input or driver words left over from another case.
        ResetExchangeArea();
        ResetStore(runDriverState);
        // The old value is copied before setenv runs, because setenv may invalidate the pointer
        // that getenv returned. The separate flag tells an unset variable from an empty one, which
        // TearDown has to restore differently.
        const char* old = std::getenv("TMPDIR");
        oldTmp_ = old ? old : "";
        hadTmp_ = old != nullptr;
        ::setenv("TMPDIR", dir_.path().c_str(), 1);
    }
    // Runs before dir_ is destroyed, so units still open on files in the scratch directory are
    // closed while that directory object exists.
    void TearDown() override {
        if (hadTmp_)
            ::setenv("TMPDIR", oldTmp_.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        numberedUnits.CloseAll();
    }
    fixtures::ScratchDirectory dir_;
    std::string oldTmp_;
    bool hadTmp_ = false;
};

TEST_F(RunEngineTest, AnExecuteRunWhoseChecksFailSendsTheInputErrorPath) {
    RecordingHost host;
    ROruzaVuvAdozud engine;
    // Null maps bring no input. That is what makes the checks fail later, and the transfer also
    // clears any stop request that would end the run at its first stage.
    engine.TransferData(nullptr, nullptr);
    host.progress.clear();
    engine.Execute();
    const auto coded = host.Coded();
    // Has to stop the case on failure: the indexed reads below would run past the end of a shorter
    // list. The later test for exactly five then rules out extra lines.
    ASSERT_GE(coded.size(), 5u);
    EXPECT_EQ(coded[0], Line("VY0", "== Runtime Status Report"));
    EXPECT_EQ(coded[1], Line("VY1", "-- processing user input data"));
    EXPECT_EQ(coded[2], Line("VY1", "-- checking user input data"));
    EXPECT_EQ(coded[3], Line("VY2", "-- error(s) in input data"));
    // The checks count the missing input as errors: the status names how many.
    EXPECT_EQ(coded[4].substr(0, 21), "VY9|-- Run completed:");
    EXPECT_EQ(coded.size(), 5u);
    // The error count is still in the driver state after the run has ended, so a caller can read
    // it once Execute returns.
    EXPECT_GT(runDriverState.status(kRunErrors), 0);
    // The title lines come first, with a blank code.
    EXPECT_EQ(host.progress[0], " |" + FixedText<40>("Tirlo ZazurOvu with QOLM methods").str());
}

// The same empty input as in the execute case, but the check run breaks off after the third line:
// no VY2 error line, no VY9 status line and no message record.
TEST_F(RunEngineTest, ACheckRunEndsAfterTheChecksWithoutStatusOrListing) {
    RecordingHost host;
    ROruzaVuvAdozud engine;
    engine.TransferData(nullptr, nullptr);
    host.progress.clear();
    host.records.clear();
    engine.CheckData(nullptr, nullptr);
    const auto coded = host.Coded();
    ASSERT_EQ(coded.size(), 3u);
    EXPECT_EQ(coded[0], Line("VY0", "== Runtime Status Report"));
    EXPECT_EQ(coded[1], Line("VY1", "-- processing user input data"));
    EXPECT_EQ(coded[2], Line("VY1", "-- checking user input data"));
    EXPECT_TRUE(host.records.empty());
}

TEST_F(RunEngineTest, HostRunsNameTheProgramFromTheCheckedProgramCode) {
    runDriverState.programName = "ZEBL1";  // as an earlier design import left it
    ROruzaVuvAdozud engine;
    // No TransferData call comes first, so the check run by itself has to replace the old name.
    // Without that, a host run would carry the name of the earlier import.
    engine.CheckData(nullptr, nullptr);
    EXPECT_EQ(runDriverState.programName, FixedText<5>("DARV2"));
}

TEST_F(RunEngineTest, TheStatusTextCountsErrorsAndResultsWarnings) {
    // The count is set right-justified in three places: 5 becomes "  5", 999 just fits and 1000
    // turns into "***". Errors outrank warnings, as the case with 999 and 3 shows. Without errors
    // the warnings are compared with the count saved before the property stage: 4 against 3
    // reports results warnings, 3 against 3 reports success.
    struct Case {
        const char* label;
        Int errors, warnings, savedWarnings;
        const char* text;
    } cases[] = {
        {"five errors", 5, 0, 0, "-- Run completed:   5 errors"},
        {"999 errors", 999, 3, 0, "-- Run completed: 999 errors"},
        {"over 999", 1000, 0, 0, "-- Run completed: *** errors"},
        {"results warnings", 0, 4, 3, "-- Run completed with results warnings"},
        {"warnings before the property stage only", 0, 3, 3, "-- Run successfully completed"},
        {"clean", 0, 0, 0, "-- Run successfully completed"},
    };
    for (const auto& c : cases) {
        RunStatus st{};
        st(kRunErrors) = c.errors;
        st(kRunWarnings) = c.warnings;
        EXPECT_EQ(BuildRunStatusText(st, c.savedWarnings), FixedText<40>(c.text)) << c.label;
    }
}

TEST_F(RunEngineTest, TheEndOfARunSendsTheErrorLineOfItsStage) {
    // The stage reached picks the line sent ahead of the status: VY2 for the input checks, VY4 for
    // the preliminary calculations, and no extra line once the stage is kRunStageReturned. The
    // status line with the count follows in all three.
    struct Case {
        Int stage;
        std::vector<std::string> lines;
    } cases[] = {
        {kRunStageInputChecks, {Line("VY2", "-- error(s) in input data"), Line("VY9", "-- Run completed:   1 errors")}},
        {kRunStagePreliminary,
         {Line("VY4", "-- error(s) in preliminary calculations"), Line("VY9", "-- Run completed:   1 errors")}},
        {kRunStageReturned, {Line("VY9", "-- Run completed:   1 errors")}},
    };
    for (const auto& c : cases) {
        // A new host for each pass starts with empty vectors, so the lines of one stage cannot
        // appear in the comparison of the next.
        RecordingHost host;
        runDriverState.runStage = c.stage;
        runDriverState.dumpLevel = 0;
        runDriverState.status.fill(0);
        runDriverState.status(kRunErrors) = 1;
        EndRun(kRunModeExecute);
        EXPECT_EQ(host.Coded(), c.lines) << "stage " << c.stage;
    }
}

TEST_F(RunEngineTest, StopStaysInForceUntilTheNextTransfer) {
    RecordingHost host;
    ROruzaVuvAdozud engine;
    engine.TransferData(nullptr, nullptr);
    engine.Stop(0);
    // Only the progress lines are cleared here. The records are not, so the later comparison with
    // {196} also shows that neither the transfer nor Stop recorded a message.
    host.progress.clear();
    engine.Execute();
    // The run ends at its first stage boundary and says so: no checks, no
    // input-error line, the stop status and message 196.
    EXPECT_EQ(host.Coded(), (std::vector<std::string>{Line("VY0", "== Runtime Status Report"),
                                                      Line("VY1", "-- processing user input data"),
                                                      Line("VY9", "-- Run stopped at the user's request")}));
    EXPECT_EQ(host.records, std::vector<std::int32_t>{196});
    EXPECT_EQ(exchangeArea.stopRequest.load(), 1);
    // A second Execute without a transfer in between must leave the request at 1. If a run cleared
    // it on its way out, the next run would go ahead although the host had asked for a stop.
    engine.Execute();
    EXPECT_EQ(exchangeArea.stopRequest.load(), 1);
    engine.TransferData(nullptr, nullptr);
    EXPECT_EQ(exchangeArea.stopRequest.load(), 0);
}

TEST_F(RunEngineTest, TransferResultsChoosesTheShortDesignSetOnlyInResultsModeTwo) {
    ROruzaVuvAdozud engine;
    ClearArrayModel();
    // The three values are chosen to tell the two sets apart: one scalar belongs to both, one to
    // the full set alone, and the stream value shows that arrays travel in either mode.
    simulationResults().RRexchanger(kRRexchangerMeanTemperatureDifference) = 12.5;  // in both sets
    simulationResults().RRexchanger(kRRexchangerHeatLoad) = 3.0e6;                  // in the full set only
    simulationResults().RRstream(kRRstreamFlowRate, 4) = 2.0;
    // Counts entries with a non-empty key, so an entry stored under an empty name does not change
    // the totals.
    const auto held = [](const auto& values) {
        std::size_t n = 0;
        for (const auto& entry : values) n += entry.first.empty() ? 0 : 1;
        return n;
    };
    {
        pfbridge::ScalarMap scalars(true);
        pfbridge::ArrayMap arrays(true);
        arrayModel.OptionFlags(kOptionFlagsResultsMode) = kResultsDesignSet;
        EXPECT_TRUE(engine.TransferResults(&scalars, &arrays));
        EXPECT_EQ(held(scalars.Values()), 3u);  // the keys the short set asked for
        EXPECT_EQ(held(arrays.Values()), 16u);
        EXPECT_EQ(scalars.Find("ExchCalc_MeanTemperatureDifference")->text, "12.5");
        EXPECT_EQ(scalars.Find("ExchCalc_HeatLoad"), nullptr);
        // The store counts streams from 1 and the host array counts elements from 0, so stream 4
        // is found at element 3.
        EXPECT_EQ(arrays.Find("Strm_FlowRate")->elements.at(3).text, "2");
    }
    // Modes 0 and 1 must give the same full set; only the design mode shortens it.
    for (const Int mode : {Int{0}, Int{1}}) {
        pfbridge::ScalarMap scalars(true);
        pfbridge::ArrayMap arrays(true);
        arrayModel.OptionFlags(kOptionFlagsResultsMode) = mode;
        EXPECT_TRUE(engine.TransferResults(&scalars, &arrays));
        EXPECT_EQ(held(scalars.Values()), 66u);
        EXPECT_EQ(held(arrays.Values()), 493u);
        EXPECT_EQ(scalars.Find("ExchCalc_MeanTemperatureDifference")->text, "12.5");
        // Parsed back before comparing, so the case does not depend on how a value as large as
        // 3.0e6 is written as text.
        EXPECT_EQ(pfbridge::ParseSI(scalars.Find("ExchCalc_HeatLoad")->text), 3.0e6);
        EXPECT_EQ(arrays.Find("Strm_FlowRate")->elements.at(3).text, "2");
    }
    {
        RecordingHost host;
        EXPECT_TRUE(engine.TransferResults(nullptr, nullptr));  // nothing to do
        EXPECT_TRUE(host.listing.empty());
    }
    // SetUp makes no call for the array model, so the case clears it on leaving, as the results
    // mode and the stored values are shared with later cases.
    ClearArrayModel();
}

TEST_F(RunEngineTest, TheEngineObjectBuildsItsNames) {
    ROruzaVuvAdozud engine;
    // The default name is built from TMPDIR and the effective user id, which keeps users of one
    // machine apart. The fixture has to set TMPDIR before the engine is created for this to match.
    const std::string expected = dir_.path().string() + "/tirlo-" + std::to_string(::geteuid()) + "/FNAME.VYI";
    EXPECT_EQ(engine.DefaultInputName(), expected);
    EXPECT_EQ(engineNameArea.defaultName.trimmed(), expected);
    // The engine directory is where the engine library lies.
    EXPECT_EQ(engine.EngineDirectoryName(), std::string(PF_ENGINE_DIR));
    EXPECT_EQ(engine.GetResultValue("anything"), 1.0);
    EXPECT_EQ(engine.EngineFunction(3, nullptr), nullptr);
    EXPECT_STREQ(engine.ThermoInit(), "");
    // Compares addresses, not text: ThermoInit hands out the same pointer on repeated calls, so a
    // caller must not free it.
    EXPECT_EQ(engine.ThermoInit(), engine.ThermoInit());
    // Here the ownership is the other way round: each call returns a block of its own that the
    // caller releases with free. Both blocks are held at once, so different addresses prove that
    // they are separate.
    char* a = engine.GetErrorMsg();
    char* b = engine.GetErrorMsg();
    EXPECT_STREQ(a, "");
    EXPECT_NE(a, b);
    std::free(a);
    std::free(b);
}

TEST_F(RunEngineTest, ATooLongDeckNameIsRefusedAndNothingImported) {
    RecordingHost host;
    ROruzaVuvAdozud engine;
    // 300 characters exceed the limit of 255. The refusal has to come before the import name is
    // touched, which the earlier name set below makes visible.
    const std::string name(300, 'a');
    engineNameArea.importName = "previous.dat";
    engine.ImportQEB(name.c_str(), nullptr, nullptr);
    EXPECT_TRUE(host.Listed("longer than 255 characters"));
    EXPECT_EQ(engineNameArea.importName.trimmed(), "previous.dat");
    EXPECT_TRUE(host.Coded().empty());  // no run was started
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

TEST_F(RunEngineTest, TransferDataBringsTheHostsCurvesIntoThePropertyInputStore) {
    ROruzaVuvAdozud engine;
    RecordingHost host;
    pfbridge::ScalarMap scalars;
    pfbridge::ArrayMap arrays;
    // One stream with two temperature points and one reference pressure is the smallest curve set
    // used here. The sizes are set before the values, and values are passed as text under
    // positions counted from 1.
    pfbridge::HostArray& temperatures = arrays.Array("Temperature");
    temperatures.streams = 1;
    temperatures.sizePerSet = 2;
    arrays.Array("PressureReference").sizePerSet = 1;
    arrays.Set("Temperature", 1, "250.0");
    arrays.Set("Temperature", 2, "260.0");
    arrays.Set("PressureReference", 1, "200000");
    arrays.Set("NumberOfCurves", 1, "1");
    engine.TransferData(&scalars, &arrays);
    EXPECT_FALSE(host.Listed("not available"));
    EXPECT_EQ(propertyInputStore().StreamDataSetCount, 1);
    // The pressure given as the text "200000" has arrived as a number in the store.
    EXPECT_EQ(propertyInputStore().StreamDataSetRows(1, 2, 1), 200000.0);
}

TEST_F(RunEngineTest, AnImportRunSendsItsTitleLinesAndOneProgressLine) {
    RecordingHost host;
    ROruzaVuvAdozud engine;
    pfbridge::ScalarMap scalars(true);
    pfbridge::ArrayMap arrays(true);
    host.progress.clear();
    // The import writes its listings beside the deck: import a copy.
    const std::string deck = dir_ / "two-stream-rating.deck";
    // Without its property lines, whose unit conversion this build does not have.
    fixtures::WriteWholeFile(deck,
                             fixtures::WithoutPropertyLines(fixtures::SourceFile("examples/two-stream-rating.deck")));
    engine.ImportQEB(deck.c_str(), &scalars, &arrays);
    // An import stops after these two lines: no checking line and no VY9 status follow, unlike an
    // execute run.
    EXPECT_EQ(host.Coded(), (std::vector<std::string>{Line("VY0", "== Runtime Status Report"),
                                                      Line("VY1", "-- processing user input data")}));
    EXPECT_EQ(scalars.Find("Exch_NumStreams")->text, "2");
    EXPECT_EQ(scalars.Find("Exch_NumStreams")->source, 2);  // supplied by the engine
    numberedUnits.CloseAll();
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

// Whole decks of fifty runs and more.
class RunEngineSlow : public RunEngineTest {};

// A deck holds at most fifty runs, START lines without EXEC counted: the
// maximum-runs line is written, and error 79 counts the runs dropped, when a
// run is dropped, not for a deck of fifty runs exactly. A deck that ends before any complete run is an error (message
// 195), never a silent end without a status line.
TEST_F(RunEngineSlow, ABatchRunStopsAtTheMaximumRunsPerDeck) {
    // A complete run ends with EXEC. The second text lacks it, so repeating that text opens runs
    // that take up places without completing.
    const std::string run = "START DARV  B1SIMUL\n001 OPTS\n010 1\nEXEC\n";
    const std::string open = "START DARV  B1SIMUL\n010 1\n";
    auto times = [](const std::string& text, int n) {
        std::string all;
        for (int i = 0; i < n; ++i) all += text;
        return all;
    };
    struct Case {
        const char* label;
        std::string deck;
        // One VY9 line per complete run kept, plus one when the deck itself fails. 53 runs give 50
        // + 1 = 51. 49 runs and five open STARTs give 49 + 1 = 50, as the fiftieth place goes to a
        // START without EXEC. 60 open STARTs give 0 + 1 = 1.
        int statusLines;
        bool noRun;    //!< message 195 and its host line
        bool dropped;  //!< a run was dropped: the maximum-runs line
    } cases[] = {
        // The runs dropped fail the deck (error 79) with a status line of their own.
        {"53 complete runs", times(run, 53) + "FINISH\n", 51, false, true},
        {"50 complete runs", times(run, 50) + "FINISH\n", 50, false, false},
        {"50 complete runs without FINISH", times(run, 50), 50, false, false},
        {"49 runs, then START lines without EXEC", times(run, 49) + times(open, 5) + "EXEC\n", 50, false, true},
        {"60 START lines and one EXEC", times(open, 60) + "EXEC\nFINISH\n", 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string name = dir_ / "many.dat";
        fixtures::WriteWholeFile(name, c.deck);

        RecordingHost host;
        ROruzaVuvAdozud engine;
        engineNameArea.importName = name;
        RunBatchMode();
        // Closes the listing before it is read back below, and frees the names, since the next
        // pass writes the same deck file again.
        numberedUnits.CloseAll();

        int statusLines = 0;
        for (const auto& line : host.Coded())
            if (line.rfind("VY9|", 0) == 0) ++statusLines;
        EXPECT_EQ(statusLines, c.statusLines);
        // The printed listing takes the deck's name with its last letter replaced by L, so
        // many.dat gives many.daL.
        const std::string printed = fixtures::ReadWholeFile(dir_ / "many.daL");
        EXPECT_EQ(printed.find(" *** MAXIMUM OF 50 RUNS ALLOWED") != std::string::npos, c.dropped);
        // The line has a blank code, so Coded() would leave it out and the raw progress list is
        // searched instead. It is longer than 40 characters and arrives uncut.
        const std::string limitLine = " |*** MAXIMUM OF 50 RUNS ALLOWED: no further run of the deck is read";
        EXPECT_EQ(std::count(host.progress.begin(), host.progress.end(), limitLine), c.dropped ? 1 : 0);
        EXPECT_EQ(std::count(host.records.begin(), host.records.end(), 195), c.noRun ? 1 : 0);
        // One record covers the whole deck however many runs were dropped: three runs too many and
        // ten STARTs too many both give a single 79.
        EXPECT_EQ(std::count(host.records.begin(), host.records.end(), 79), c.dropped ? 1 : 0);
    }
}

}  // namespace
}  // namespace pf
