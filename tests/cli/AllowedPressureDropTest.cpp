// The allowed pressure drop of a design, from a host's keys and from a deck:
// a drop of zero, or one the inlet pressure cannot give, is refused the same
// way on both roads (status 6 on `Strm_MaxPressureLoss`, message 122 on item
// 204.4 in a deck's run, the error counted), and the drop the example gives
// is taken on both.
// The two-stream design example, stream 1 at 5 bar: its drop of 0.2 bar
// replaced.

#include <gtest/gtest.h>

#include <string>

#include "cli/Commands.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::Has;
using fixtures::Pfhx;
using fixtures::Replaced;
using fixtures::Result;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

const std::string kExamples = std::string(PF_SOURCE_DIR) + "/examples/";

//! The message record of an input check on item 204.4 of stream 1.
bool Refuses2044(const std::string& out) {
    for (std::size_t at = out.find("message 122 "); at != std::string::npos; at = out.find("message 122 ", at + 1)) {
        const std::string record = out.substr(at, out.find('\n', at) - at);
        if (Has(record, "   204;     4;     1;")) return true;
    }
    return false;
}

TEST(AllowedPressureDrop, ZeroOrMoreThanTheInletPressureIsRefusedFromKeysAndFromADeck) {
    const struct {
        const char* pascal;  // the host's value [Pa]
        const char* bar;     // the deck's value [bar]
        bool refused;
    } cases[] = {{"0", "0", true}, {"600000", "6", true}, {"499000", "4.99", true}, {"20000", "0.2", false}};
    ScratchDirectory dir;
    for (const auto& c : cases) {
        const std::string keys = dir / "design.keys";
        WriteWholeFile(keys,
                       Replaced(ReadWholeFile(kExamples + "two-stream-design.keys"), "Strm_MaxPressureLoss[1] = 20000",
                                std::string("Strm_MaxPressureLoss[1] = ") + c.pascal));
        const Result checked = Pfhx({"check", keys, "-o", dir / "checked.keys"});
        EXPECT_EQ(checked.status, c.refused ? kExitErrors : kExitCompleted) << c.pascal << checked.err;
        EXPECT_EQ(Has(checked.err, "Strm_MaxPressureLoss[1] = " + std::string(c.pascal) + " (status 6, in error)"),
                  c.refused)
            << c.pascal << checked.err;

        // The deck's run stops at the same check; its import hands the value
        // on as given, for the host's own check to refuse.
        const std::string deck = dir / "design.dat";
        WriteWholeFile(deck, Replaced(ReadWholeFile(kExamples + "two-stream-design.dat"), "204 126.85 66.85 5 0.2",
                                      std::string("204 126.85 66.85 5 ") + c.bar));
        if (c.refused) {
            const Result run = Pfhx({"run", deck});
            EXPECT_EQ(run.status, kExitErrors) << c.bar;
            EXPECT_TRUE(Refuses2044(run.out)) << c.bar;
        }
        const std::string imported = dir / "imported.keys";
        ASSERT_EQ(Pfhx({"import", deck, "-o", imported}).status, kExitCompleted) << c.bar;
        const Result reimported = Pfhx({"check", imported, "-o", dir / "rechecked.keys"});
        EXPECT_EQ(reimported.status, c.refused ? kExitErrors : kExitCompleted) << c.bar << reimported.err;
        EXPECT_EQ(Has(reimported.err, "Strm_MaxPressureLoss[1] = "), c.refused) << c.bar << reimported.err;
    }
}

}  // namespace
}  // namespace pfhx
