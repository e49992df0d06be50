// The two-stream design case as an input deck (examples/two-stream-design.dat)
// and as host keys (examples/two-stream-design.keys): the deck holds the keys'
// case, `pfhx run` of it designs the exchanger that `pfhx execute` of the keys
// designs, and the outputs of both are held as golden files in
// tests/cli/golden/: the listings "L", "T" and "V" of the run byte by byte
// (run dates masked), its results file "F" number by number to the digits it
// prints, and the keys execute returns with a relative tolerance.
//
// To write the golden files after a deliberate change (a design that returns
// more keys, a changed report), run
//   PF_REGENERATE_LISTINGS=1 build-test/tests/pf_tests_cli --gtest_filter='DesignDeckEndToEndSlow.*'
// and review them with git diff.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "tests/cli/PfhxCommand.hpp"
#include "tests/cli/ResultKeyValue.hpp"
#include "tests/common/GoldenListing.hpp"
#include "tests/common/GoldenNumbers.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::Pfhx;
using fixtures::Result;
using fixtures::ResultKeyValue;
using pf::fixtures::KeyLinesOf;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::TextLines;
using pf::fixtures::WholeNumber;
using pf::fixtures::WriteWholeFile;

const std::string kExamples = std::string(PF_SOURCE_DIR) + "/examples/";
const std::string kGolden = std::string(PF_SOURCE_DIR) + "/tests/cli/golden/";

// The report files `pfhx run` writes beside "two-stream-design.dat": the last
// letter of the name replaced by the report's letter; the trace listing's
// "...daT" would name the deck itself (names are compared without case), so it
// gets its letter appended instead.
struct Report {
    const char* letter;
    const char* file;
};
constexpr Report kListings[] = {
    {"L", "two-stream-design.daL"}, {"T", "two-stream-design.datT"}, {"V", "two-stream-design.daV"}};
constexpr Report kResultsFile{"F", "two-stream-design.daF"};

//! A listing with its run-variable text masked: the run date and time
//! ("15-DEC-2026 08:43") that a deck's control lines may print.
std::string Masked(const std::string& listing) {
    static const std::regex date(R"(\d\d-[A-Z]{3}-\d{4} \d\d:\d\d)");
    return std::regex_replace(listing, date, "DD-MON-YYYY HH:MM");
}

//! The outputs of one `pfhx run` of the deck and one `pfhx execute` of the
//! keys, made once for the suite.
class DesignDeckEndToEndSlow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<ScratchDirectory>();
        const std::string deck = *dir_ / "two-stream-design.dat";
        WriteWholeFile(deck, ReadWholeFile(kExamples + "two-stream-design.dat"));
        run_ = std::make_unique<Result>(Pfhx({"run", deck}));
        const std::string written = *dir_ / "returned.keys";
        execute_ = std::make_unique<Result>(Pfhx({"execute", kExamples + "two-stream-design.keys", "-o", written}));
        returned_ = std::make_unique<std::string>(ReadWholeFile(written));
    }
    static void TearDownTestSuite() {
        returned_.reset();
        execute_.reset();
        run_.reset();
        dir_.reset();
    }
    static std::string ReportText(const char* file) { return ReadWholeFile(*dir_ / file); }

    static inline std::unique_ptr<ScratchDirectory> dir_;
    static inline std::unique_ptr<Result> run_;
    static inline std::unique_ptr<Result> execute_;
    static inline std::unique_ptr<std::string> returned_;
};

//! The index of the first line at or after `from` that holds `part`.
std::size_t Find(const std::vector<std::string>& lines, const std::string& part, std::size_t from) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].find(part) != std::string::npos) return i;
    return lines.size();
}

//! Checks that the landmarks stand in `listing` in the order given.
void ExpectInOrder(const std::string& listing, const std::vector<std::string>& landmarks) {
    const std::vector<std::string> lines = TextLines(listing);
    std::size_t at = 0;
    for (const std::string& landmark : landmarks) {
        const std::size_t found = Find(lines, landmark, at);
        ASSERT_LT(found, lines.size()) << "'" << landmark << "' is missing or out of order";
        at = found + 1;
    }
}

//! The numbers that follow `label` on the first line that holds it.
std::vector<double> NumbersAfter(const std::string& listing, const std::string& label) {
    std::vector<double> numbers;
    for (const std::string& line : TextLines(listing)) {
        const std::size_t at = line.find(label);
        if (at == std::string::npos) continue;
        for (const std::string& token : pf::fixtures::Tokens(line.substr(at + label.size())))
            if (const auto v = WholeNumber(token)) numbers.push_back(*v);
        break;
    }
    return numbers;
}

// The deck holds the case of the key file: every key the key file gives comes
// out of the deck's import with the same value, within the precision of the
// unit table's six-digit factors (3600 kg/h is 1.0000008 kg/s through the
// factor 0.000277778).
TEST_F(DesignDeckEndToEndSlow, TheDeckImportsToTheKeysOfTheKeyFile) {
    // The import writes its listings beside the deck: it reads a copy of its own.
    ScratchDirectory own;
    const std::string deck = own / "two-stream-design.dat";
    WriteWholeFile(deck, ReadWholeFile(kExamples + "two-stream-design.dat"));
    const std::string imported = own / "imported.keys";
    const Result r = Pfhx({"import", deck, "-o", imported});
    ASSERT_EQ(r.status, kExitCompleted) << r.err;
    const auto fromDeck = KeyLinesOf(ReadWholeFile(imported));
    const auto given = KeyLinesOf(ReadWholeFile(kExamples + "two-stream-design.keys"));
    ASSERT_GT(given.size(), 200u);
    for (const auto& [key, value] : given) {
        const auto got = fromDeck.find(key);
        ASSERT_NE(got, fromDeck.end()) << key << " is not imported from the deck";
        const double want = std::stod(value.first);
        EXPECT_NEAR(std::stod(got->second.first), want, 1e-6 * std::max(1.0, std::fabs(want))) << key;
    }
}

// `pfhx run` of the deck sizes the exchanger that `pfhx execute` of the keys
// sizes: the listing's dimension box (whole mm) and the results file's main
// exchanger block (six digits) against the returned keys.
TEST_F(DesignDeckEndToEndSlow, TheDeckRunDesignsTheSameExchangerAsTheKeys) {
    ASSERT_EQ(run_->status, kExitCompleted) << run_->err;
    ASSERT_EQ(execute_->status, kExitCompleted) << execute_->err;
    const std::string listing = ReportText(kListings[0].file);
    const auto key = [&](const char* name) { return ResultKeyValue(*returned_, name); };
    const struct {
        const char* label;
        double mm;
    } box[] = {{"EXCHANGER DIMENSIONS (mm)  LENGTH =", 1000.0 * key("Exch_CoreLength")},
               {"STACK HEIGHT =", 1000.0 * key("Exch_StackHeight")},
               {"LAYER WIDTH =", 1000.0 * key("Exch_CoreWidth")}};
    for (const auto& b : box) {
        const std::vector<double> printed = NumbersAfter(listing, b.label);
        ASSERT_FALSE(printed.empty()) << b.label;
        EXPECT_NEAR(printed[0], b.mm, 0.5) << b.label;
    }
    EXPECT_EQ(NumbersAfter(listing, "LAYERS/EXCHANGER  =").at(0), key("Exch_NumLayers"));
    EXPECT_EQ(NumbersAfter(listing, "EXCHANGERS IN //  =").at(0), key("Exch_NumParallel"));

    // The main exchanger block of the results file: its third row holds the
    // exchangers in parallel, the core width, the effective width and the
    // stack height.
    const std::vector<std::string> results = TextLines(ReportText(kResultsFile.file));
    const std::size_t block = Find(results, "%%GEOX", 0);
    ASSERT_LT(block + 3, results.size());
    const std::vector<std::string> row = pf::fixtures::Tokens(results[block + 3]);
    ASSERT_EQ(row.size(), 6u) << results[block + 3];
    const double sizes[] = {key("Exch_NumParallel"), key("Exch_CoreWidth"), key("Exch_EffectiveWidth"),
                            key("Exch_StackHeight")};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(std::stod(row[i]), sizes[i], 1e-5 * sizes[i]) << i;
}

// The trace listing holds the whole design trace in step order, then the
// profiles report and the chart; the printer listing the design report, the
// profiles and the chart.
TEST_F(DesignDeckEndToEndSlow, TheListingsMatchTheirGoldenFiles) {
    ASSERT_EQ(run_->status, kExitCompleted) << run_->err;
    const std::string trace = ReportText(kListings[1].file);
    ExpectInOrder(trace, {" **TRACE ------------- D E S I G N   T R A C E   I N I T I A T E D",
                          " **PROC ----------------- P R O C E S S   C O N D I T I O N S",
                          "  1 HOT       3600.    1.000          -60.0",
                          " *** SET COMPOSITE HOT AND COLD STREAMS",
                          " *** CHECK IF REDISTRIBUTION IS POSSIBLE",
                          " **COMPOS -------- C O M P O S I T E   H E A T   L O A D   C U R V E S",
                          " *** BASIC DESIGN PARAMETERS",
                          " *** SET FIN HEIGHTS",
                          " *** SELECT FIN TYPES : SET FIN DIMENSIONS",
                          " *** SET HEADER DIAMETERS",
                          " *** SET DISTRIBUTOR TYPES",
                          " *** MAIN DESIGN ITERATION",
                          " ITERATION NO.  1",
                          " ITERATION NO.  2",
                          " MESSAGE 10: DESIGN COMPLETED: ONE EXCHANGER:",
                          " *** DESIGN SAVED AS DESIGN NUMBER  1",
                          " *** STOP DESIGN CALCULATIONS",
                          " **TPPROF-- T E M P E R A T U R E   A N D   P R E S S U R E   P R O F I L E S",
                          " EXCHANGER       HOT    COLD    TEMP.  (MAIN FIN, DISTRIBUTORS AND NOZZLES)",
                          "        mm     deg K   deg K   deg K      mbar    mbar",
                          "       0.0  END  A  OF EXCHANGER  1",
                          "  STREAM  1  INLET            (STR 1)",
                          "  STREAM  2  INLET                    (STR 2)",
                          "  END  B  OF EXCHANGER  1",
                          "  *** PRESSURE DROPS ARE FRICTION LOSSES ONLY",
                          " ***DESIGN ----- R E S U L T S   O F   D E S I G N   C A L C U L A T I O N",
                          " ***STREAM LAYOUT",
                          "                 *" + std::string(50, '1'),
                          "        END A    " + std::string(50, '2') + "*    END B",
                          " *** RUN  1  SUCCESSFULLY  COMPLETED"});
    const std::string printer = ReportText(kListings[0].file);
    ExpectInOrder(printer,
                  {"     START ZEBL  B1DESIG", " **INPUT-O - - - - - - - O P T S   D A T A",
                   " **INPUT-P - - - - - - - - - - - P R O C   D A T A",
                   " **TPPROF-- T E M P E R A T U R E   A N D   P R E S S U R E   P R O F I L E S",
                   " ***DESIGN ----- R E S U L T S   O F   D E S I G N   C A L C U L A T I O N",
                   " * EXCHANGER DIMENSIONS (mm)", " ***STREAM LAYOUT", " *** RUN  1  SUCCESSFULLY  COMPLETED"});
    for (const Report& report : kListings) {
        SCOPED_TRACE(report.letter);
        pf::fixtures::CompareWithGoldenListing(kGolden + "two-stream-design-run-" + report.letter + ".txt",
                                               Masked(ReportText(report.file)));
    }
}

TEST_F(DesignDeckEndToEndSlow, TheResultsFileMatchesItsGoldenFileDigitByDigit) {
    ASSERT_EQ(run_->status, kExitCompleted) << run_->err;
    pf::fixtures::CompareWithGoldenNumbers(kGolden + "two-stream-design-run-F.txt",
                                           Masked(ReportText(kResultsFile.file)));
}

// The keys execute returns, compared with a relative tolerance: the sanitizer
// build and the Release build may round a last bit differently.
TEST_F(DesignDeckEndToEndSlow, TheReturnedKeysMatchTheirGoldenFile) {
    ASSERT_EQ(execute_->status, kExitCompleted) << execute_->err;
    pf::fixtures::CompareWithGoldenKeys(kGolden + "two-stream-design-execute.keys", *returned_, 1e-6);
}

// A deck holding the design run twice designs the same exchanger twice:
// whatever the first run leaves in the engine's stores (among them the
// distributor fin the design chose, which a second run once took for input
// and then missed the data of) is no input of the second. The design results
// of the two runs agree line by line, but for the run number and the
// temperature row, which the first run of a deck prints in kelvin.
TEST(DesignDeckTwiceSlow, TwoIdenticalRunsGiveTheSameDesign) {
    ScratchDirectory dir;
    const std::string once = ReadWholeFile(kExamples + "two-stream-design.dat");
    const std::size_t start = once.find("\nSTART ") + 1;
    const std::size_t end = once.find("\nEXEC\n") + 6;
    ASSERT_LT(start, end);
    const std::string deck = dir / "twice.dat";
    WriteWholeFile(deck, once.substr(0, end) + once.substr(start, end - start) + "FINISH\n");
    const Result run = Pfhx({"run", deck});
    ASSERT_EQ(run.status, kExitCompleted) << run.err;

    const std::vector<std::string> lines = TextLines(ReadWholeFile(dir / "twice.daL"));
    std::vector<std::vector<std::string>> designs;
    for (std::size_t at = Find(lines, "R E S U L T S   O F   D E S I G N", 0); at < lines.size();
         at = Find(lines, "R E S U L T S   O F   D E S I G N", at + 1)) {
        std::vector<std::string>& design = designs.emplace_back();
        for (std::size_t i = at; i < lines.size() && lines[i].find(" SUCCESSFULLY  COMPLETED") == std::string::npos;
             ++i)
            if (lines[i].rfind(" TEMPERATURE ", 0) != 0 && lines[i].find(" RUN ") == std::string::npos)
                design.push_back(lines[i]);
    }
    ASSERT_EQ(designs.size(), 2u);
    EXPECT_GT(designs[0].size(), 50u);
    EXPECT_EQ(designs[0], designs[1]);
}

}  // namespace
}  // namespace pfhx
