// The summary of the solution that pfhx prints after each run of `run` and of
// `execute`. For every shipped rating and design, each value it prints agrees
// with the result key it names (to the digits printed), a value is marked "(in
// error)" exactly where its key carries status 6, its labels are the
// summary's, and its outcome line is the run's own (message 446 and its
// iterations). A rating stopped during its solve and one that ends
// unconverged say so, with their values marked; a run without a solution
// says why, once per run of a deck.

#include <gtest/gtest.h>
#include <signal.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bridge/HostBridge.hpp"
#include "cli/Commands.hpp"
#include "cli/KeyFile.hpp"
#include "cli/SolutionSummary.hpp"
#include "interface/ROruzaVuvAdozud.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/cli/SignalAtLine.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::Count;
using fixtures::Has;
using fixtures::Pfhx;
using fixtures::Result;
using fixtures::SignalAtLine;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

const std::string kExamples = std::string(PF_SOURCE_DIR) + "/examples/";
constexpr double kKelvinAtZeroCelsius = 273.15;

//! Every result key the engine hands over now, as a written key file.
std::string AllResultKeys(ROruzaVuvAdozud& engine) {
    pfbridge::ScalarMap scalars(true);
    pfbridge::ArrayMap arrays(true);
    engine.TransferResults(&scalars, &arrays);
    std::ostringstream text;
    WriteKeys(text, scalars, arrays);
    return text.str();
}

//! The result keys the stores hold after a run that ended the deck at once
//! (a stopped run): TransferResults reads what the last run left, and a new
//! engine object clears only the host's input.
std::string ResultKeysOfAStoppedRun() {
    ROruzaVuvAdozud engine;
    return AllResultKeys(engine);
}

//! A deck's batch run as `pfhx run` makes it, with the summary pfhx prints at
//! the end of each run (from what the run's progress lines and messages told
//! the host, and the result keys it asks for) and every result key of the same
//! run, both taken in the batch run's call at the end of the run: the next
//! run of the deck, or its end, resets the stores.
struct DeckRun {
    std::string listing;  //!< the message listing: "446  The solution ..."
    std::string summary;
    std::string keys;
};

DeckRun RunDeckAsPfhxDoes(const std::string& deck) {
    DeckRun run;
    RunSeen seen;
    pfbridge::Monitor monitor;
    monitor.progress = [&seen](std::string_view code, std::string_view text) { seen.Progress(code, text); };
    monitor.listingLine = [&run](std::int32_t number, std::string_view text) {
        run.listing += std::to_string(number) + ' ' + std::string(text) + '\n';
    };
    monitor.messageRecord = [&seen](std::int32_t number, std::int32_t, std::string_view record) {
        seen.MessageRecord(number, record);
    };
    pfbridge::MonitorLink::Install(std::move(monitor));
    {
        ROruzaVuvAdozud engine;
        engine.RunBatch(deck.c_str(), [&] {
            std::ostringstream summary;
            PrintSolutionOfRun(summary, engine, "run 1 of the deck", seen);
            run.summary += summary.str();
            run.keys = AllResultKeys(engine);
        });
    }
    pfbridge::MonitorLink::Install(pfbridge::Monitor{});
    pf::numberedUnits.CloseAll();
    return run;
}

//! A result key's value and status in a written key file.
struct Key {
    double value = std::nan("");
    int status = -1;
};

Key KeyOf(const std::string& keys, const std::string& key) {
    const std::regex line("(^|\n)" + std::regex_replace(key, std::regex(R"([\[\]])"), R"(\$&)") +
                          R"( = (\S+)  # source \d+ status (\d+)\n)");
    std::smatch m;
    if (!std::regex_search(keys, m, line)) return {};
    return {std::stod(m[2].str()), std::stoi(m[3].str())};
}

//! The least value of an array result key in a written key file, with the
//! status 6 where any of its elements carries it.
Key LeastOf(const std::string& keys, const std::string& key) {
    Key least;
    const std::regex element(key + R"(\[\d+\] = (\S+)  # source \d+ status (\d+))");
    std::istringstream lines(keys);
    std::smatch m;
    for (std::string line; std::getline(lines, line);) {
        if (!std::regex_match(line, m, element)) continue;
        const double value = std::stod(m[1].str());
        if (std::isnan(least.value) || value < least.value) least.value = value;
        if (least.status != 6) least.status = std::stoi(m[2].str());
    }
    return least;
}

//! The summary's block: its heading and the indented lines after it.
std::string SummaryOf(const std::string& out) {
    std::size_t at = out.rfind("-- Solution of ");
    if (at == std::string::npos) at = out.rfind("-- No solution from ");
    if (at == std::string::npos) return "";
    std::size_t end = out.find('\n', at);
    while (end != std::string::npos && out.compare(end + 1, 3, "   ") == 0) end = out.find('\n', end + 1);
    return out.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
}

//! The summary line that starts with `head` ("   Stream 2:"), "" when none.
std::string LineOf(const std::string& summary, const std::string& head) {
    for (std::size_t at = 0; at < summary.size();) {
        const std::size_t end = summary.find('\n', at);
        const std::string line = summary.substr(at, end - at);
        if (line.starts_with(head)) return line;
        at = end == std::string::npos ? summary.size() : end + 1;
    }
    return "";
}

//! "label V unit" in `line` agrees with the key: V is the key's value times
//! `scale` plus `offset` to half a unit of its last printed digit, and "(in
//! error)" follows exactly when the key carries status 6.
void ExpectLabelled(const std::string& line, const std::string& label, const std::string& unit, const Key& key,
                    double scale = 1.0, double offset = 0.0) {
    SCOPED_TRACE(line);
    std::smatch m;
    const std::regex value("(^|[ (:;,])" + label + R"( (-?\d+)\.(\d+) )" + unit + R"(( \(in error\))?(?=[,;. ]|$))");
    ASSERT_TRUE(std::regex_search(line, m, value)) << label;
    ASSERT_FALSE(std::isnan(key.value)) << label << ": the result keys do not hold it";
    const double printed = std::stod(m[2].str() + "." + m[3].str());
    const double halfDigit = 0.5 * std::pow(10.0, -static_cast<double>(m[3].length()));
    EXPECT_NEAR(printed, key.value * scale + offset, halfDigit * 1.0001) << label;
    EXPECT_EQ(m[4].matched, key.status == 6) << label << ": key status " << key.status;
}

//! The end of a stream's line against its result keys: where the keys give
//! the share of its allowed drop, ", P % of the A kPa allowed" with P and A
//! as the keys give them, marked " (in error)" exactly when it or the drop
//! it is a share of went back in error, and " (over its allowance)" exactly
//! when P is above 100; where they do not, no share.
void ExpectShareOfAllowance(const std::string& line, const Key& percent, const Key& allowed, const Key& drop) {
    SCOPED_TRACE(line);
    std::smatch m;
    const bool shown = std::regex_search(
        line, m,
        std::regex(R"(, (\d+\.\d+) % of the (\d+\.\d+) kPa allowed( \(in error\))?( \(over its allowance\))?$)"));
    ASSERT_EQ(shown, !std::isnan(percent.value));
    if (!shown) return;
    EXPECT_NEAR(std::stod(m[1].str()), percent.value, 0.05 * 1.0001);
    EXPECT_NEAR(std::stod(m[2].str()), allowed.value * 1e-3, 0.005 * 1.0001);
    EXPECT_EQ(m[3].matched, percent.status == 6 || drop.status == 6);
    EXPECT_EQ(m[4].matched, percent.value > 100.0);
}

//! The exchanger's UA, mean temperature difference and closest approach
//! (the least difference of the mean hot and cold temperatures at the
//! result points) on `line` against the result keys.
void ExpectExchangerMeasures(const std::string& line, const std::string& keys) {
    ExpectLabelled(line, "UA", "kW/K", KeyOf(keys, "ExchCalc_UAvalue"), 1e-3);
    ExpectLabelled(line, "mean temperature difference", "K", KeyOf(keys, "ExchCalc_MeanTemperatureDifference"));
    ExpectLabelled(line, "closest approach", "K", LeastOf(keys, "Point_MeanTemperatureDifference"));
}

//! The streams' lines of a rating's summary against its result keys.
void ExpectRatingStreams(const std::string& summary, const std::string& keys) {
    const int streams = static_cast<int>(KeyOf(keys, "Exch_NumStreams").value);
    ASSERT_GE(streams, 2);
    for (int s = 1; s <= streams; ++s) {
        const std::string i = "[" + std::to_string(s) + "]";
        const std::string line = LineOf(summary, "   Stream " + std::to_string(s) + ":");
        ASSERT_FALSE(line.empty()) << "stream " << s << " in\n" << summary;
        ExpectLabelled(line, "heat load", "kW", KeyOf(keys, "Strm_HeatLoad" + i), 1e-3);
        ExpectLabelled(line, "outlet temperature", "deg C", KeyOf(keys, "Strm_OutletTemperature" + i), 1.0,
                       -kKelvinAtZeroCelsius);
        ExpectLabelled(line, "outlet pressure", "kPa", KeyOf(keys, "Strm_OutletPressure" + i), 1e-3);
        ExpectLabelled(line, "frictional pressure drop", "kPa", KeyOf(keys, "Strm_PressureDrop" + i), 1e-3);
        ExpectShareOfAllowance(line, KeyOf(keys, "Strm_PercentAllowedDP" + i), KeyOf(keys, "Strm_MaxPressureLoss" + i),
                               KeyOf(keys, "Strm_PressureDrop" + i));
    }
    ExpectLabelled(LineOf(summary, "   Exchanger:"), "duty", "kW", KeyOf(keys, "ExchCalc_HeatLoad"), 1e-3);
    ExpectExchangerMeasures(LineOf(summary, "   Exchanger:"), keys);
}

//! A design's summary against its result keys.
void ExpectDesign(const std::string& summary, const std::string& keys) {
    const std::string core = LineOf(summary, "   Core:");
    ExpectLabelled(core, "length", "m", KeyOf(keys, "Exch_CoreLength"));
    ExpectLabelled(core, "width", "m", KeyOf(keys, "Exch_CoreWidth"));
    ExpectLabelled(core, "stack height", "m", KeyOf(keys, "Exch_StackHeight"));
    ExpectLabelled(core, "duty", "kW", KeyOf(keys, "ExchCalc_HeatLoad"), 1e-3);
    ExpectExchangerMeasures(core, keys);
    EXPECT_TRUE(Has(core, ", " + std::to_string(static_cast<int>(KeyOf(keys, "Exch_NumLayers").value)) + " layers;"))
        << core;
    const int streams = static_cast<int>(KeyOf(keys, "Exch_NumStreams").value);
    ASSERT_GE(streams, 2);
    for (int s = 1; s <= streams; ++s) {
        const std::string i = "[" + std::to_string(s) + "]";
        const std::string line = LineOf(summary, "   Stream " + std::to_string(s) + ":");
        ExpectLabelled(line, "frictional pressure drop", "kPa", KeyOf(keys, "Strm_PressureDrop" + i), 1e-3);
        ExpectShareOfAllowance(line, KeyOf(keys, "Strm_PercentAllowedDP" + i), KeyOf(keys, "Strm_MaxPressureLoss" + i),
                               KeyOf(keys, "Strm_PressureDrop" + i));
    }
}

//! The iterations message `number` of the run's listing names ("446  The
//! solution converged in 60 iterations.").
std::optional<int> IterationsOfMessage(const std::string& out, int number) {
    std::smatch m;
    if (!std::regex_search(out, m,
                           std::regex("\n" + std::to_string(number) + R"(  The solution[^\n]* (\d+) iterations)")))
        return std::nullopt;
    return std::stoi(m[1].str());
}

struct ShippedCase {
    const char* label;
    const char* command;  //!< "run" a deck, "execute" a key file
    const char* file;     //!< of examples/
    bool design;
    const char* over;  //!< the streams whose drops are over their allowances ("23": streams 2 and 3)
};

const ShippedCase kShipped[] = {
    {"two_stream_rating_deck", "run", "two-stream-rating.deck", false, ""},
    {"multi_stream_rating_deck", "run", "multi-stream-rating.dat", false, "23"},
    {"steam_condenser_deck", "run", "steam-condenser.dat", false, ""},
    {"steam_condenser_keys", "execute", "steam-condenser.keys", false, ""},
    {"two_stream_design_deck", "run", "two-stream-design.dat", true, ""},
    {"two_stream_design_keys", "execute", "two-stream-design.keys", true, ""},
    {"three_stream_design_keys", "execute", "three-stream-design.keys", true, ""},
};

void PrintTo(const ShippedCase& c, std::ostream* os) { *os << c.label; }

class SolutionSummaryShippedSlow : public ::testing::TestWithParam<ShippedCase> {};

TEST_P(SolutionSummaryShippedSlow, AgreesWithTheResultKeysOfItsRun) {
    const ShippedCase& c = GetParam();
    ScratchDirectory dir;
    const bool run = std::string(c.command) == "run";
    std::string out;
    std::string keys;
    std::string summary;
    if (run) {
        // A deck's reports go beside it: a copy, not the source tree's.
        const std::string deck = dir / c.file;
        WriteWholeFile(deck, ReadWholeFile(kExamples + c.file));
        const DeckRun r = RunDeckAsPfhxDoes(deck);
        out = r.listing;
        keys = r.keys;
        summary = r.summary;
    } else {
        const Result r = Pfhx({c.command, kExamples + c.file, "-o", dir / "results.keys"});
        ASSERT_EQ(r.status, kExitCompleted) << r.err;
        out = r.out;
        keys = ReadWholeFile(dir / "results.keys");
        summary = SummaryOf(r.out);
        // It comes last, after the run's messages.
        EXPECT_TRUE(r.out.ends_with(summary)) << r.out;
    }
    EXPECT_TRUE(summary.starts_with(std::string("-- Solution of the ") + (c.design ? "design" : "rating") +
                                    (run ? " (run 1 of the deck)" : "") + ", from its result keys:\n"))
        << out << summary;
    // It says what the 860 lines of the listing are.
    EXPECT_TRUE(Has(summary,
                    "   (message 860 gives each stream's ends as completed from the input, before the "
                    "calculation)\n"))
        << summary;
    EXPECT_FALSE(Has(summary, "not handed back")) << summary;
    // A design gives the claim of its pass and its status, as standard error
    // does; a rating that succeeds gives no status.
    if (c.design) {
        EXPECT_TRUE(Has(summary,
                        "\n   The design says: Design completed: 1 exchangers in parallel, 1 in series; "
                        "pressure drops OK, but design may not be optimum; design saved as Design number "
                        "1.\n"))
            << summary;
        EXPECT_TRUE(summary.ends_with("   The run's status: Run completed with results warnings.\n")) << summary;
    } else {
        EXPECT_FALSE(Has(summary, "The run's status")) << summary;
    }
    // Each stream's drop against its allowance, marked where it is over.
    for (int s = 1; s <= static_cast<int>(KeyOf(keys, "Exch_NumStreams").value); ++s) {
        const std::string line = LineOf(summary, "   Stream " + std::to_string(s) + ":");
        EXPECT_TRUE(Has(line, " kPa allowed")) << line;
        EXPECT_EQ(Has(line, "(over its allowance)"), Has(c.over, std::to_string(s))) << line;
    }
    if (c.design) {
        ExpectDesign(summary, keys);
        return;
    }
    ExpectRatingStreams(summary, keys);
    const std::optional<int> iterations = IterationsOfMessage(out, 446);
    ASSERT_TRUE(iterations) << out;
    // How it converged, in the engine's words: each shipped rating settles.
    EXPECT_TRUE(Has(LineOf(summary, "   Exchanger:"),
                    "; the solution converged in " + std::to_string(*iterations) + " iterations (message 446): "))
        << summary;
    EXPECT_TRUE(LineOf(summary, "   Exchanger:").ends_with(" settled.")) << summary;
}

INSTANTIATE_TEST_SUITE_P(Examples, SolutionSummaryShippedSlow, ::testing::ValuesIn(kShipped),
                         [](const auto& info) { return std::string(info.param.label); });

// What decides a two-phase or off-design rating, word for word: the outlet
// vapour fraction of a stream two-phase at an end, the rated duty as a share
// of the duty the input's ends specify, and the pressure floor a stream is
// held at (message 453). The shipped condenser leaves all liquid; with ten
// times the steam it leaves at 79 % vapour, held at its floor; the main job's
// gases stay single-phase. (Converged to a heat-load tolerance of 1e-7 the
// condenser's steam leaves at 123.310 kPa, within 1e-4 of the default
// tolerance's answer. Ten times the steam is held at its maximum duty, the
// water heated to the saturation temperature where the steam reaches its dew
// point: 269.26 kW from the deck's tables by hand, 269.24 on the engine's
// profiles.)
struct PhaseAndDutyCase {
    const char* label;
    const char* command;  //!< "run" a deck, "execute" a key file, of examples/
    const char* file;
    const char* extra;    //!< key lines laid over the key file
    const char* stream1;  //!< what stream 1's line says from its outlet pressure to its drop
    bool phaseOf2;        //!< stream 2's line gives an outlet vapour fraction
    const char* duty;     //!< the exchanger line's duty and its share
};

const PhaseAndDutyCase kPhaseAndDuty[] = {
    {"ten_times_the_steam", "execute", "steam-condenser.keys", "Strm_FlowRate[1] = 0.555556\n",
     "outlet pressure 75.99 kPa (held at its pressure floor, message 453), outlet vapour fraction 0.794, "
     "frictional pressure drop",
     false, "duty 269.24 kW, 114.9 % of the 234.24 kW specified, UA "},
    {"shipped_condenser", "execute", "steam-condenser.keys", "",
     "outlet pressure 123.30 kPa, outlet vapour fraction 0.000, frictional pressure drop", false,
     "duty 145.16 kW, 112.7 % of the 128.84 kW specified, UA "},
    {"main_job", "run", "two-stream-rating.deck", "", "outlet pressure 993.07 kPa, frictional pressure drop", false,
     "duty 298.31 kW, 108.8 % of the 274.30 kW specified, UA "},
};

void PrintTo(const PhaseAndDutyCase& c, std::ostream* os) { *os << c.label; }

class SolutionSummaryPhaseAndDutySlow : public ::testing::TestWithParam<PhaseAndDutyCase> {};

TEST_P(SolutionSummaryPhaseAndDutySlow, SaysTheOutletPhaseTheShareOfTheSpecifiedDutyAndTheFloor) {
    const PhaseAndDutyCase& c = GetParam();
    ScratchDirectory dir;
    const std::string input = dir / c.file;
    WriteWholeFile(input, ReadWholeFile(kExamples + c.file) + c.extra);
    // The keys of `execute` go to a file, so that the summary stands alone on
    // standard output, as after `run`.
    std::vector<std::string> args{c.command, input};
    if (std::string(c.command) == "execute") args.insert(args.end(), {"-o", dir / "results.keys"});
    const Result r = Pfhx(args);
    ASSERT_EQ(r.status, kExitCompleted) << r.err;
    const std::string summary = SummaryOf(r.out);
    const std::string line1 = LineOf(summary, "   Stream 1:");
    const std::string line2 = LineOf(summary, "   Stream 2:");
    EXPECT_TRUE(Has(line1, ", " + std::string(c.stream1) + " ")) << summary;
    EXPECT_EQ(Has(line2, "vapour fraction"), c.phaseOf2) << summary;
    EXPECT_FALSE(Has(line2, "pressure floor")) << summary;
    EXPECT_TRUE(Has(LineOf(summary, "   Exchanger:"), c.duty)) << summary;
}

INSTANTIATE_TEST_SUITE_P(Ratings, SolutionSummaryPhaseAndDutySlow, ::testing::ValuesIn(kPhaseAndDuty),
                         [](const auto& info) { return std::string(info.param.label); });

// The steam condenser's deck stopped by SIGTERM at its solver's tenth
// iteration: the run ends with one final status, the stop's, and its summary
// gives the values of the last iteration, each in error, and says where the
// solve stopped.
TEST(SolutionSummarySlow, ARunStoppedDuringItsSolveSaysSoOnce) {
    ScratchDirectory dir;
    const std::string deck = dir / "steam-condenser.dat";
    WriteWholeFile(deck, ReadWholeFile(kExamples + "steam-condenser.dat"));
    SignalAtLine buffer("iteration    10  convergence", 1, SIGTERM);
    std::ostream err(&buffer);
    std::ostringstream out;
    const int status = RunCommand({"run", deck}, out, err);
    pf::numberedUnits.CloseAll();
    ASSERT_TRUE(buffer.raised) << buffer.text;
    EXPECT_EQ(status, kExitErrors);
    EXPECT_EQ(Count(buffer.text, "VY9 "), 1) << buffer.text;
    EXPECT_TRUE(Has(buffer.text, "VY9 -- Run stopped at the user's request")) << buffer.text;

    const std::string keys = ResultKeysOfAStoppedRun();
    const std::string summary = SummaryOf(out.str());
    ASSERT_TRUE(summary.starts_with("-- Solution of the rating (run 1 of the deck)")) << out.str();
    ExpectRatingStreams(summary, keys);
    EXPECT_EQ(KeyOf(keys, "Strm_HeatLoad[1]").status, 6);  // the marks above are there
    std::smatch m;
    const std::string exchanger = LineOf(summary, "   Exchanger:");
    ASSERT_TRUE(std::regex_search(exchanger, m,
                                  std::regex(R"(; the solve was stopped at the user's request after (\d+) iterations )"
                                             R"(\(message 413\): the values are those of its last iteration\.$)")))
        << summary;
    EXPECT_GE(std::stoi(m[1].str()), 10);
    EXPECT_TRUE(summary.ends_with("   The run's status: Run stopped at the user's request.\n")) << summary;
}

// The steam condenser's keys with the solver's iterations cut to 5 in its
// preliminary phase and 8 after: the solve ends unconverged, the summary says
// so with the outcome message of the run and marks the values the keys carry
// in error.
TEST(SolutionSummarySlow, AnUnconvergedRatingMarksItsValuesInError) {
    ScratchDirectory dir;
    const std::string input = dir / "short.keys";
    WriteWholeFile(input, ReadWholeFile(kExamples + "steam-condenser.keys") +
                              "Conv_MaxPrelimIterations = 5\nConv_MaxIterations = 8\n");
    const Result r = Pfhx({"execute", input, "-o", dir / "results.keys"});
    ASSERT_NE(r.status, kExitUsage) << r.err;
    const std::string keys = ReadWholeFile(dir / "results.keys");
    const std::string summary = SummaryOf(r.out);
    ASSERT_TRUE(summary.starts_with("-- Solution of the rating, from its result keys:")) << r.out;
    ExpectRatingStreams(summary, keys);
    EXPECT_EQ(KeyOf(keys, "ExchCalc_HeatLoad").status, 6);

    int outcome = 0;
    for (int number = 441; number <= 444 && outcome == 0; ++number)
        if (IterationsOfMessage(r.out, number)) outcome = number;
    ASSERT_NE(outcome, 0) << r.out;
    const std::string exchanger = LineOf(summary, "   Exchanger:");
    // The share of a duty in error is in error too.
    EXPECT_TRUE(Has(exchanger, " kW specified (in error), UA ")) << exchanger;
    EXPECT_TRUE(Has(exchanger, " " + std::to_string(*IterationsOfMessage(r.out, outcome)) + " iterations (message " +
                                   std::to_string(outcome) + "): its values are in error ("))
        << summary;
    // Which test gave the verdict, with the measures of message 445.
    EXPECT_TRUE(Has(exchanger, outcome == 441 ? "(judged by the trend of its iterations, whatever the size of its "
                                                "measures: convergence measure "
                                              : "(graded by the larger of its convergence and slope measures: "
                                                "convergence measure "))
        << exchanger;
    EXPECT_TRUE(Has(exchanger, " % against a tolerance of 0.0100 %, slope measure ")) << exchanger;
    // And which test held it, from the engine's verdict.
    EXPECT_TRUE(Has(exchanger, "decided by ")) << exchanger;
}

// The share of its allowance that a stream's drop takes, as the engine gives
// it: with the allowance, marked only above 100 %; the allowance alone where
// no share came back; nothing where neither did.
TEST(SolutionSummary, GivesEachDropAsAShareOfItsAllowanceMarkedWhenOver) {
    const struct {
        const char* percent;  // Strm_PercentAllowedDP ("": not handed back)
        const char* allowed;  // Strm_MaxPressureLoss [Pa]
        const char* ends;     // the end of the stream's line
    } cases[] = {
        {"57.1258", "20000", "drop 11.43 kPa, 57.1 % of the 20.00 kPa allowed\n"},
        {"202.63", "10000", "drop 11.43 kPa, 202.6 % of the 10.00 kPa allowed (over its allowance)\n"},
        {"100", "11430", "drop 11.43 kPa, 100.0 % of the 11.43 kPa allowed\n"},
        {"100.04", "11425", "drop 11.43 kPa, 100.0 % of the 11.43 kPa allowed (over its allowance)\n"},
        {"2.1224", "20000", "drop 11.43 kPa, 2.12 % of the 20.00 kPa allowed\n"},
        {"150", "", "drop 11.43 kPa, 150.0 % of its allowed drop (over its allowance)\n"},
        {"", "20000", "drop 11.43 kPa, 20.00 kPa allowed\n"},
        {"", "", "drop 11.43 kPa\n"},
    };
    for (const bool design : {false, true})
        for (const auto& c : cases) {
            pfbridge::ScalarMap scalars;
            pfbridge::ArrayMap arrays;
            scalars.Set("Calc_Mode", design ? "4" : "1");
            scalars.Set("Exch_NumStreams", "1");
            scalars.Set("ExchCalc_HeatLoad", "1000");
            arrays.Set("Strm_HeatLoad", 1, "1000");
            arrays.Set("Strm_PressureDrop", 1, "11430");
            if (*c.percent != '\0') arrays.Set("Strm_PercentAllowedDP", 1, c.percent);
            if (*c.allowed != '\0') arrays.Set("Strm_MaxPressureLoss", 1, c.allowed);
            std::ostringstream out;
            PrintSolutionSummary(out, "", scalars, arrays, RunSeen{});
            const std::string line = LineOf(out.str(), "   Stream 1:") + "\n";
            EXPECT_TRUE(line.ends_with(c.ends)) << (design ? "design: " : "rating: ") << line;
        }
}

// A stream's outlet vapour fraction is given where the stream is two-phase
// at either end or its ends lie in different phases (the engine's flow
// states take a fraction below 1e-5 as all liquid, above 0.99999 as all
// vapour), marked where it went back in error; a stream of one phase
// throughout, or without fractions, has none.
TEST(SolutionSummary, GivesTheOutletVapourFractionOfAStreamThatIsTwoPhaseOrChangesPhase) {
    const struct {
        const char* in;
        const char* out;
        std::int16_t status;  // of the outlet fraction
        const char* says;     // after the outlet pressure ("": no fraction)
    } cases[] = {
        {"1", "1", 0, ""},
        {"0", "0", 0, ""},
        {"0.999995", "1", 0, ""},
        {"0.000005", "0", 0, ""},
        {"", "0.5", 0, ""},
        {"0.8223", "0.794", 0, ", outlet vapour fraction 0.794,"},
        {"0.8223", "0", 0, ", outlet vapour fraction 0.000,"},
        {"0", "0.25", 0, ", outlet vapour fraction 0.250,"},
        {"1", "0", 0, ", outlet vapour fraction 0.000,"},
        {"0", "1", 0, ", outlet vapour fraction 1.000,"},
        {"0.5", "0.00012", 6, ", outlet vapour fraction 0.000120 (in error),"},
    };
    for (const auto& c : cases) {
        pfbridge::ScalarMap scalars;
        pfbridge::ArrayMap arrays;
        scalars.Set("Calc_Mode", "1");
        scalars.Set("Exch_NumStreams", "1");
        arrays.Set("Strm_HeatLoad", 1, "1000");
        arrays.Set("Strm_OutletPressure", 1, "100000");
        if (*c.in != '\0') arrays.Set("Strm_InletMassQuality", 1, c.in);
        arrays.Set("Strm_OutletMassQuality", 1, c.out);
        arrays.Array("Strm_OutletMassQuality").elements[0].status = c.status;
        std::ostringstream out;
        PrintSolutionSummary(out, "", scalars, arrays, RunSeen{});
        const std::string line = LineOf(out.str(), "   Stream 1:");
        SCOPED_TRACE(std::string(c.in) + " to " + c.out);
        if (*c.says == '\0')
            EXPECT_FALSE(Has(line, "vapour fraction")) << line;
        else
            EXPECT_TRUE(Has(line, "outlet pressure 100.00 kPa" + std::string(c.says))) << line;
    }
}

// The design's claim is what it said of its last sizing pass, with the review
// of the designs it kept, up to its output step; a rating's words say none.
TEST(SolutionSummary, ADesignGivesTheClaimOfItsLastPassAndItsStatus) {
    RunSeen seen;
    for (const auto& [code, text] : std::vector<std::pair<const char*, const char*>>{
             {"VY5", "-- main heat transfer calculation begun"},
             {"VY1", " Design completed:    2 exchangers in parallel,  1 in series"},
             {"VY1", "  failure: pressure drops high and/or area too low"},
             {"VY1", "  design not saved: need more in parallel"},
             {"VY1", "  stream  1 stops the pass"},
             {"VY1", " Design completed:    3 exchangers in parallel,  1 in series"},
             {"VY1", "  pressure drop targets achieved"},
             {"VY1", "  design saved as Design number   1"},
             {"VY1", "   Design 1,   3 parallel cores, is OK"},
             {"VY6", "-- output generation started"},
             {"VY1", "-- generating output data"},
             {"VY9", "-- Run completed with results warnings  "},
         })
        seen.Progress(code, text);
    pfbridge::ScalarMap scalars;
    pfbridge::ArrayMap arrays;
    scalars.Set("Calc_Mode", "4");
    scalars.Set("Exch_NumStreams", "1");
    scalars.Set("ExchCalc_HeatLoad", "1000");
    std::ostringstream out;
    PrintSolutionSummary(out, "", scalars, arrays, seen);
    EXPECT_TRUE(out.str().ends_with(
        "   The design says: Design completed: 3 exchangers in parallel, 1 in series; pressure drop targets "
        "achieved; design saved as Design number 1; Design 1, 3 parallel cores, is OK.\n"
        "   The run's status: Run completed with results warnings.\n"))
        << out.str();
}

// Where the design kept several designs, its words are those of the pass
// whose core it handed back, then its review: the design it reverts to, else
// the one listed with the cores in parallel handed back. Before, the last
// pass's "length is 3.0 times maximum" stood beside design 1's core.
TEST(SolutionSummary, ADesignGivesTheWordsOfThePassItHandedBack) {
    const std::vector<std::pair<const char*, const char*>> passes = {
        {"VY1", " Design completed:    1 exchangers in parallel,  1 in series"},
        {"VY1", "  length is  1.6 times maximum, depth is   0.4 times maximum"},
        {"VY1", "  design saved as Design number   1"},
        {"VY1", " Design completed:    2 exchangers in parallel,  1 in series"},
        {"VY1", "  length is  3.0 times maximum, depth is   0.2 times maximum"},
        {"VY1", "  design saved as Design number   2"},
        {"VY1", "*** Design Review ***"}};
    const std::string first =
        "Design completed: 1 exchangers in parallel, 1 in series; length is 1.6 times maximum, "
        "depth is 0.4 times maximum; design saved as Design number 1; *** Design Review ***; ";
    const std::string second =
        "Design completed: 2 exchangers in parallel, 1 in series; length is 3.0 times maximum, "
        "depth is 0.2 times maximum; design saved as Design number 2; *** Design Review ***; ";
    struct Case {
        std::vector<const char*> review;
        const char* parallel;
        std::string says;
    };
    for (const Case& c :
         {Case{{"   Design 1,  1 parallel cores, is oversize", "   Design 2,  2 parallel cores, is oversize",
                "*** revert to Design 1, since no good design found"},
               "1",
               first + "Design 1, 1 parallel cores, is oversize; Design 2, 2 parallel cores, is oversize; *** revert "
                       "to Design 1, since no good design found"},
          Case{{"   Design 1,  1 parallel cores, is OK", "   Design 2,  2 parallel cores, is OK"},
               "1",
               first + "Design 1, 1 parallel cores, is OK; Design 2, 2 parallel cores, is OK"},
          Case{{"   Design 1,  1 parallel cores, is OK", "   Design 2,  2 parallel cores, is OK"},
               "2",
               second + "Design 1, 1 parallel cores, is OK; Design 2, 2 parallel cores, is OK"}}) {
        RunSeen seen;
        for (const auto& [code, text] : passes) seen.Progress(code, text);
        for (const char* text : c.review) seen.Progress("VY1", text);
        seen.Progress("VY6", "-- output generation started");
        pfbridge::ScalarMap scalars;
        pfbridge::ArrayMap arrays;
        scalars.Set("Calc_Mode", "4");
        scalars.Set("Exch_NumStreams", "1");
        scalars.Set("ExchCalc_HeatLoad", "1000");
        scalars.Set("Exch_NumParallel", c.parallel);
        std::ostringstream out;
        PrintSolutionSummary(out, "", scalars, arrays, seen);
        EXPECT_TRUE(Has(out.str(), "   The design says: " + c.says + ".\n")) << out.str();
    }
}

// A solve that met its tolerance (446) but whose result's loads do not
// balance (414, possible at a heat-load tolerance above 1e-2) says so, and
// that its values are in error; without 414 it says it converged.
TEST(SolutionSummary, AConvergedSolveWithItsBalanceOpenSaysItsValuesAreInError) {
    for (const bool open : {true, false}) {
        pfbridge::ScalarMap scalars;
        pfbridge::ArrayMap arrays;
        scalars.Set("Calc_Mode", "1");
        scalars.Set("Exch_NumStreams", "2");
        scalars.Set("ExchCalc_HeatLoad", "1000");
        for (const std::int32_t s : {1, 2}) {
            arrays.Set("Strm_HeatLoad", s, s == 1 ? "-1100" : "900");
            arrays.Set("Strm_OutletTemperature", s, "300");
            arrays.Set("Strm_OutletPressure", s, "100000");
            arrays.Set("Strm_PressureDrop", s, "1000");
        }
        RunSeen seen;
        // A host message record: four reals of 17 characters, then the iteration.
        seen.MessageRecord(pf::msg::SolutionConverged.number, std::string(68, ' ') + "    42");
        if (open) seen.MessageRecord(pf::msg::ResultHeatBalanceOut.number, "");
        std::ostringstream out;
        PrintSolutionSummary(out, "", scalars, arrays, seen);
        const std::string said = open ? "the solution converged in 42 iterations (message 446), but its heat balance "
                                        "is open (message 414): its values are in error.\n"
                                      : "the solution converged in 42 iterations (message 446).\n";
        EXPECT_TRUE(Has(out.str(), said)) << out.str();
    }
}

// The verdict line names the test that decided the solve, from the engine's
// verdict: how a converged solve settled (held at its maximum loads or free
// after a released hold, by what); which test held an unconverged one, with
// its figures in percent (iterations whole) after the grading of message
// 445, a drifting outlet pressure naming message 451 as the listing does.
TEST(SolutionSummary, TheVerdictLineNamesTheDecidingTest) {
    using pf::SolveHold;
    using pf::SolveReason;
    struct Case {
        const char* label;
        std::int32_t outcome;
        pf::SolveVerdict verdict;
        const char* said;  //!< the end of the exchanger's line
    };
    const Case cases[] = {
        {"held condenser",
         446,
         {SolveReason::SettledLoadsDutiesPressures, 1.8e-6, 1.0e-4, 1, SolveHold::Held},
         "converged in 139 iterations (message 446): held at the maximum loads, loads, duties and outlet pressures "
         "settled.\n"},
        {"released",
         446,
         {SolveReason::SettledLoadsDuties, 1.0e-6, 1.0e-4, 2, SolveHold::Released},
         "converged in 139 iterations (message 446): its hold released, loads and duties settled.\n"},
        {"water boiler",
         442,
         {SolveReason::PressureStillDrifts, 1.23e-4, 1.0e-4, 1, SolveHold::Held},
         "graded by the larger of its convergence and slope measures: convergence measure 0.000 % against a "
         "tolerance of 0.0100 %, slope measure 0.000 %); held at the maximum loads, decided by an outlet "
         "pressure still drifting: stream 1's outlet pressure change to come 0.0123 % against a tolerance of 0.0100 % "
         "(message 451).\n"},
        {"slope at the limit",
         443,
         {SolveReason::SlopeNotMet, 0.025, 1.0e-4, 0, SolveHold::Free},
         "; decided by its slope test: slope of the loads 2.500 % against a tolerance of 0.0100 %.\n"},
        {"stall",
         441,
         {SolveReason::Stalled, 0.003, 1.0e-4, 0, SolveHold::Free},
         "whatever the size of its measures: convergence measure 0.000 % against a tolerance of 0.0100 %, slope "
         "measure 0.000 %); decided by a stall, its convergence measure flat outside its tolerance: convergence "
         "measure 0.300 % against a tolerance of 0.0100 %.\n"},
        {"front",
         442,
         {SolveReason::FrontMayStillMove, 10.0, 20.0, 0, SolveHold::Held},
         "; held at the maximum loads, decided by its outlet pressures' latest jump: iterations since it 10 against "
         "a longest interval between jumps of 20.\n"},
    };
    for (const Case& c : cases) {
        pfbridge::ScalarMap scalars;
        pfbridge::ArrayMap arrays;
        scalars.Set("Calc_Mode", "1");
        scalars.Set("ExchCalc_HeatLoad", "1000");
        arrays.Set("Strm_HeatLoad", 1, "1000");
        RunSeen seen;
        seen.MessageRecord(c.outcome, std::string(68, ' ') + (c.outcome == 446 ? "   139" : "   500"));
        // Message 445: the measure 0, the tolerance 0.01 %, the slope 0 (four reals of 17 characters).
        if (c.outcome != 446)
            seen.MessageRecord(pf::msg::ConvergenceMeasures.number, "0.0              0.01             0.0");
        seen.verdict = c.verdict;
        std::ostringstream out;
        PrintSolutionSummary(out, "", scalars, arrays, seen);
        EXPECT_TRUE(out.str().ends_with(c.said)) << c.label << "\n" << out.str();
    }
}

// Runs that leave no solution: a key file whose input the checks refuse, and
// each run of a deck of two runs refused by theirs.
TEST(SolutionSummary, ARunWithoutASolutionSaysWhyOncePerRun) {
    const Result check = Pfhx({"execute", kExamples + "two-stream-check.keys"});
    EXPECT_EQ(check.status, kExitErrors);
    EXPECT_TRUE(Has(check.out, "-- No solution from the rating: its input has errors (see its messages).\n"))
        << check.out;

    ScratchDirectory dir;
    const std::string deck = dir / "two.dat";
    const std::string run = "START DARV  B1SIMUL\n001 OPTS\n010 1\nEXEC\n";
    WriteWholeFile(deck, run + run + "FINISH\n");
    const Result r = Pfhx({"run", deck});
    EXPECT_EQ(r.status, kExitErrors);
    EXPECT_EQ(Count(r.out, "-- No solution from "), 2) << r.out;
    for (const char* which : {"(run 1 of the deck): its input has errors", "(run 2 of the deck): its input has errors"})
        EXPECT_TRUE(Has(r.out, which)) << r.out;
}

}  // namespace
}  // namespace pfhx
