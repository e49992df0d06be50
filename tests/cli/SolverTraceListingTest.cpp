// The solver trace of a batch run (debug level 1, the default of `pfhx run`)
// on its printer listing, held as golden listings (PF_REGENERATE_LISTINGS=1
// writes tests/cli/golden/ anew): a two-stream and a three-stream rating of
// constant-cp streams, from the network tables after the start estimates to
// the point table after the solver's outcome.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/PfhxCommand.hpp"
#include "tests/common/GoldenListing.hpp"
#include "tests/common/GoldenNumbers.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::Pfhx;
using fixtures::Result;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::TextLines;
using pf::fixtures::WriteWholeFile;

//! The trace part of a printer listing: from the blank line before the path
//! table to the blank record that ends the last point table.
std::vector<std::string> TracePart(const std::vector<std::string>& lines) {
    std::size_t first = lines.size();
    std::size_t last = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (first == lines.size() && lines[i] == " *** Paths ***" && i > 0) first = i - 1;
        if (lines[i].rfind(" HTC_stream", 0) == 0) last = i + 1;
    }
    if (first >= lines.size() || last >= lines.size() || last < first) return {};
    return {lines.begin() + static_cast<std::ptrdiff_t>(first), lines.begin() + static_cast<std::ptrdiff_t>(last) + 1};
}

//! The index of the first line at or after `from` that begins with `head`.
std::size_t Find(const std::vector<std::string>& lines, const std::string& head, std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].rfind(head, 0) == 0) return i;
    return lines.size();
}

class SolverTraceListingSlow : public ::testing::TestWithParam<const char*> {};

TEST_P(SolverTraceListingSlow, TheTraceOfAConstantCpRating) {
    const std::string name = GetParam();
    ScratchDirectory dir;
    const std::string deck = dir / (name + ".dat");
    WriteWholeFile(deck, ReadWholeFile(std::string(PF_SOURCE_DIR) + "/tests/cli/decks/" + name + ".dat"));
    const Result r = Pfhx({"run", deck});
    // The run converges.
    EXPECT_TRUE(fixtures::Has(r.err, "Stop:  converged")) << r.err;
    const std::vector<std::string> trace = TracePart(TextLines(ReadWholeFile(deck.substr(0, deck.size() - 1) + "L")));
    ASSERT_FALSE(trace.empty());

    // The order of the trace: the network tables and the start profiles, the
    // sampled rows, then the first banner; the point table after the last
    // iteration lines.
    const std::size_t sectors = Find(trace, " *** Sectors ***");
    const std::size_t profile = Find(trace, " Pth/Sec/Points    *** Side 1 Stream 1 Temperatures (K)");
    const std::size_t positions = Find(trace, "   ", profile);
    const std::size_t banner = Find(trace, " ********** Iteration");
    EXPECT_LT(sectors, profile);
    EXPECT_LT(profile, banner);
    EXPECT_NE(trace[banner - 3].find(" Z= "), std::string::npos) << trace[banner - 3];
    EXPECT_LT(positions, banner);
    std::size_t lastIteration = 0;
    for (std::size_t i = 0; i < trace.size(); ++i)
        if (trace[i].rfind(" *** Iteration", 0) == 0) lastIteration = i;
    EXPECT_LT(lastIteration, Find(trace, " *** Points ***", lastIteration));

    std::string listing;
    for (const std::string& line : trace) listing += line + "\n";
    pf::fixtures::CompareWithGoldenListing(std::string(PF_SOURCE_DIR) + "/tests/cli/golden/trace-" + name + ".txt",
                                           listing);
}

INSTANTIATE_TEST_SUITE_P(Decks, SolverTraceListingSlow,
                         ::testing::Values("constant-cp-two-stream", "constant-cp-three-stream"), [](const auto& info) {
                             std::string label = info.param;
                             for (char& c : label)
                                 if (c == '-') c = '_';
                             return label;
                         });

}  // namespace
}  // namespace pfhx
