// Whole runs through the property stage: the property package enters (its
// banner on the property report), loads and checks the property lines of the
// example decks without an item message, prepares every curve and ends
// successfully; the run then solves its network and ends as each example does
// (its results or an unconverged solve). A curve
// made to fall ends the package with ERROR P18 instead. The main job, the
// batch run of the two-stream example, is among them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/HostBridge.hpp"
#include "cli/Commands.hpp"
#include "cli/KeyFile.hpp"
#include "interface/ROruzaVuvAdozud.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/common/GoldenListing.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

constexpr const char* kBanner = " *** QOLM Physical Property Package ENTERED: - INTERFACE TO ";
constexpr const char* kNotAvailable = " is not available in this build";
constexpr const char* kOneError = "VY9 -- Run completed:   1 errors";
constexpr const char* kNoPropertyData = "ERROR P10";
constexpr const char* kFatalBanner = " TERMINATED BECAUSE OF FATAL ERRORS";
constexpr const char* kPackageSucceeded = " *** QOLM Physical Property Package SUCCESSFULLY TERMINATED";
// The status line of a run that completes without errors or warnings.
constexpr const char* kCompletedCleanly = "VY9 -- Run successfully completed";
constexpr const char* kTraceTitle = " *** Paths ***";

using fixtures::Count;
using fixtures::Has;
using fixtures::Pfhx;
using fixtures::Result;

//! The listing's message records of the property input checks: the item
//! messages (1 to 4, 7) and those of the loaders (801, 802, 803, 805, 808).
const std::vector<std::string> kLoadingMessages = {"message 1 ",   "message 2 ",   "message 3 ",   "message 4 ",
                                                   "message 7 ",   "message 801 ", "message 802 ", "message 803 ",
                                                   "message 805 ", "message 808 "};

//! The property input loads without a message of its checks, and the run ends
//! with `statusLine`, every step it takes built (no message 9); a run with
//! errors exits with 1.
void ExpectLoadedAndEnded(const Result& r, const char* statusLine) {
    const bool errors = Has(statusLine, "errors");
    EXPECT_EQ(r.status, errors ? kExitErrors : kExitCompleted) << r.err;
    EXPECT_EQ(Count(r.err, kNotAvailable), 0) << r.err;
    EXPECT_TRUE(Has(r.err, "VY1 -- processing properties data")) << r.err;
    EXPECT_TRUE(Has(r.err, statusLine)) << r.err;
    EXPECT_EQ(Count(r.out, "message 9 "), 0) << r.out;
    for (const std::string& message : kLoadingMessages) EXPECT_FALSE(Has(r.out, message)) << message << r.out;
    EXPECT_FALSE(Has(r.out + r.err, kNoPropertyData));
}

// ---------------------------------------------------------------------------
// The batch run of each example deck: the banner on its property report, the
// property lines loaded, the solver trace and the run's end on its listing, no
// ERROR P10 (the decks give their streams property lines).

struct DeckCase {
    const char* deck;         //!< the file of examples/
    const char* statusLine;   //!< the run's status line
    const char* closingLine;  //!< the listing's last line of the run
};

void PrintTo(const DeckCase& c, std::ostream* os) { *os << c.deck; }

class DeckRunPropertyStageSlow : public ::testing::TestWithParam<DeckCase> {};

TEST_P(DeckRunPropertyStageSlow, PassesThePropertyStageAndTracesItsSolve) {
    const DeckCase& c = GetParam();
    ScratchDirectory dir;
    const std::string name = c.deck;
    const std::string deck = dir / name;
    WriteWholeFile(deck, ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/" + name));
    const Result r = Pfhx({"run", deck});
    ExpectLoadedAndEnded(r, c.statusLine);

    const std::string stem = deck.substr(0, deck.size() - 1);
    const std::string report = ReadWholeFile(stem + "P");
    EXPECT_EQ(Count(report, kBanner), 1) << report;
    EXPECT_EQ(Count(report, kPackageSucceeded), 1) << report;
    // The listing carries the solver trace and closes the run.
    const std::string listing = ReadWholeFile(stem + "L");
    EXPECT_EQ(Count(listing, kTraceTitle), 1) << listing;
    EXPECT_TRUE(Has(listing, c.closingLine)) << listing;
    EXPECT_TRUE(Has(listing, " *** NO PROPERTIES PACKAGE ERRORS OR WARNINGS")) << listing;
    // The 80-column listing: the deck's name with its last letter replaced, or
    // extended where that would name the deck itself (a ".dat" deck).
    const std::string columns = std::filesystem::exists(stem + "T") ? stem + "T" : deck + "T";
    for (const std::string& file : {stem + "L", stem + "P", stem + "V", stem + "E", columns})
        EXPECT_FALSE(Has(ReadWholeFile(file), kNoPropertyData)) << file;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, DeckRunPropertyStageSlow,
    ::testing::Values(DeckCase{"two-stream-rating.deck", kCompletedCleanly, " *** RUN  1  SUCCESSFULLY COMPLETED"},
                      // Its solve ends with a layer-by-layer phase.
                      DeckCase{"multi-stream-rating.dat", kCompletedCleanly, " *** RUN  1  SUCCESSFULLY COMPLETED"},
                      DeckCase{"steam-condenser.dat", kCompletedCleanly, " *** RUN  1  SUCCESSFULLY COMPLETED"}),
    [](const auto& info) {
        std::string label = info.param.deck;
        label = label.substr(0, label.find('.'));
        for (char& c : label)
            if (c == '-') c = '_';
        return label;
    });

// The property report of the steam condenser, held as a golden listing
// (PF_REGENERATE_LISTINGS=1 writes tests/cli/golden/ anew): its condensing
// curve at 99.97 deg C (373.12 K) with an effective latent heat of 2256.54
// kJ/kg, against 373.124 K and 2256.47 kJ/kg of IAPWS-95 at 101.325 kPa.
TEST(DeckRunPropertyStageSlow, TheSteamCondenserPropertyReport) {
    ScratchDirectory dir;
    const std::string deck = dir / "steam-condenser.dat";
    WriteWholeFile(deck, ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/steam-condenser.dat"));
    const Result r = Pfhx({"run", deck});
    EXPECT_EQ(r.status, kExitCompleted);
    const std::string report = ReadWholeFile(deck.substr(0, deck.size() - 1) + "P");
    const std::string condensing = "            99.97     418.99     0.0000    2256.54  |";
    EXPECT_TRUE(Has(report, condensing)) << report;
    const std::string golden = std::string(PF_SOURCE_DIR) + "/tests/cli/golden/steam-condenser-property-report.txt";
    pf::fixtures::CompareWithGoldenListing(golden, report);
}

// The steam condenser with the enthalpy of its second curve point below the
// first's: ERROR P18 (message 802, recorded for the host rather than printed)
// for stream 1, set 1, the package's banner for fatal errors, and that one
// counted error ends the run.
TEST(DeckRunPropertyStageSlow, AFallingCurveIsErrorP18AndEndsThePackage) {
    ScratchDirectory dir;
    const std::string deck = dir / "falling.dat";
    std::string text = ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/steam-condenser.dat");
    const std::string rising = "322 334.992 376.993 ";
    ASSERT_TRUE(Has(text, rising));
    text.replace(text.find(rising), rising.size(), "322 334.992 330.000 ");
    WriteWholeFile(deck, text);
    const Result r = Pfhx({"run", deck});
    EXPECT_EQ(r.status, kExitErrors);
    EXPECT_EQ(Count(r.out, "message 802 "), 1) << r.out;
    EXPECT_EQ(Count(r.err, kNotAvailable), 0) << r.err;
    EXPECT_TRUE(Has(r.err, kOneError)) << r.err;
    const std::string report = ReadWholeFile(deck.substr(0, deck.size() - 1) + "P");
    EXPECT_TRUE(Has(report, kFatalBanner)) << report;
}

// ---------------------------------------------------------------------------
// `pfhx execute` on host keys that carry property curves, with the set
// structure of their curve keys: the shipped steam-condenser keys, and the keys
// `pfhx import` writes for the two-stream example. Both streams' curves load
// without an item message, and the run goes on to its results (the condenser's
// solve ends unconverged, the two-stream rating completes). A host's run keeps its diagnostic output off unless the
// keys ask for it (Calc_Debug = 1); without it the property package reports on its scratch unit only, and its report is
// not written. The reports of a host's run lie in the private temporary directory and go when the engine object does,
// so the property report is read from a run of the keys with the diagnostic output on, on an engine object in pfhx's
// order of calls, before the object is deleted.

//! The progress lines and the property report of a host's run of the keys
//! with the diagnostic output on; the private temporary directory lies in `dir`.
std::pair<std::string, std::string> HostRunWithPropertyReport(const ScratchDirectory& dir, const std::string& keys) {
    const std::string debugKeys = dir / "debug.keys";
    WriteWholeFile(debugKeys, ReadWholeFile(keys) + "Calc_Debug = 1\n");
    pfbridge::ScalarMap scalars(true);
    pfbridge::ArrayMap arrays(true);
    EXPECT_EQ(ReadKeyFile(debugKeys, scalars, arrays).refused, 0u);
    std::string progress, report;
    pfbridge::Monitor monitor;
    monitor.progress = [&progress](std::string_view code, std::string_view text) {
        progress += std::string(code) + " " + std::string(text) + "\n";
    };
    pfbridge::MonitorLink::Install(std::move(monitor));
    ROruzaVuvAdozud engine;
    engine.TransferData(&scalars, &arrays);
    engine.CheckData(&scalars, &arrays);
    engine.Execute();
    pfbridge::MonitorLink::Install(pfbridge::Monitor{});
    pf::numberedUnits.CloseAll();
    const auto privateDirectory = dir.path() / ("tirlo-" + std::to_string(::geteuid()));
    for (const auto& entry : std::filesystem::directory_iterator(privateDirectory)) {
        const std::string file = entry.path().filename().string();
        if (file.rfind("FNAME", 0) == 0 && file.ends_with(".VYP")) report = ReadWholeFile(entry.path().string());
    }
    return {progress, report};
}

//! What a report holds after the last line that starts with `line`: "" when
//! nothing but its closing rule and blank lines follow; the whole report when
//! it has no such line.
std::string AfterLastLine(const std::string& report, const std::string& line) {
    const std::size_t at = report.rfind("\n" + line);
    if (at == std::string::npos) return report;
    const std::size_t next = report.find('\n', at + 1);
    const std::string rest = next == std::string::npos ? "" : report.substr(next + 1);
    return rest.find_first_not_of(" =\r\n") == std::string::npos ? "" : rest;
}

struct KeysCase {
    const char* label;
    const char* example;     //!< the file of examples/ the keys come from
    bool imported;           //!< a deck whose keys `pfhx import` writes; else a key file copied
    const char* statusLine;  //!< the run's status line
    friend void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.label; }
};

class ExecutePropertyStageSlow : public ::testing::TestWithParam<KeysCase> {};

TEST_P(ExecutePropertyStageSlow, HostCurvesPassThePropertyStageAndRunToTheirResults) {
    const KeysCase& c = GetParam();
    ScratchDirectory dir;
    fixtures::TemporaryDirectoryAt tmp(dir.path().string());
    const std::string source = dir / c.example;
    WriteWholeFile(source, ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/" + c.example));
    std::string keys = source;
    if (c.imported) {
        keys = dir / "imported.keys";
        ASSERT_EQ(Pfhx({"import", source, "-o", keys}).status, kExitCompleted);
        EXPECT_TRUE(Has(ReadWholeFile(keys), "Temperature[per set] = 24\n"));
    }

    const Result r = Pfhx({"execute", keys, "-o", dir / "written.keys"});
    ExpectLoadedAndEnded(r, c.statusLine);

    const auto [progress, report] = HostRunWithPropertyReport(dir, keys);
    // With its debug output on for the property report, that run traces its
    // solver and ends as the run without it does.
    EXPECT_EQ(Count(progress, kNotAvailable), 0) << progress;
    EXPECT_TRUE(Has(progress, c.statusLine)) << progress;
    EXPECT_EQ(Count(report, kBanner + std::string("DARV2")), 1) << report;
    EXPECT_EQ(AfterLastLine(report, kPackageSucceeded), "") << report;
    EXPECT_FALSE(Has(report, kNoPropertyData)) << report;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ExecutePropertyStageSlow,
    ::testing::Values(KeysCase{"steam_condenser_keys", "steam-condenser.keys", false, kCompletedCleanly},
                      KeysCase{"two_stream_rating_imported", "two-stream-rating.deck", true, kCompletedCleanly}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pfhx
