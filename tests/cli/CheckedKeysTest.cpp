// The keys `check` writes are the case it checked: read back and executed
// they give the result keys of the keys it read, to the last digit. The
// engine's defaults and derived values go back as comment lines, for it to
// supply again, rather than as values of the user's that it would take as
// given (a derived conductance of a few digits, the fins' Reynolds numbers).
// Every shipped key file, and the keys an import of every shipped deck gives.

#include <gtest/gtest.h>

#include <string>

#include "tests/cli/PfhxCommand.hpp"
#include "tests/common/DeckImportFixture.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::Has;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::SourceFile;
using pf::fixtures::WriteWholeFile;

struct ShippedCase {
    const char* label;
    const char* file;  //!< under examples/
    bool deck;         //!< a deck, imported first (else a key file)
};

const ShippedCase kShipped[] = {
    {"steam_condenser_keys", "steam-condenser.keys", false},
    {"three_stream_design_keys", "three-stream-design.keys", false},
    {"two_stream_check_keys", "two-stream-check.keys", false},
    {"two_stream_design_keys", "two-stream-design.keys", false},
    {"multi_stream_rating_deck", "multi-stream-rating.dat", true},
    {"steam_condenser_deck", "steam-condenser.dat", true},
    {"two_stream_design_deck", "two-stream-design.dat", true},
    {"two_stream_rating_deck", "two-stream-rating.deck", true},
};

void PrintTo(const ShippedCase& c, std::ostream* os) { *os << c.label; }

class CheckedKeysSlow : public ::testing::TestWithParam<ShippedCase> {};

TEST_P(CheckedKeysSlow, ExecuteAsTheKeysTheCheckRead) {
    const ShippedCase& c = GetParam();
    ScratchDirectory dir;
    const fixtures::TemporaryDirectoryAt tmp(dir.path().string());
    const std::string read = dir / "read.keys";
    if (c.deck) {
        const std::string deck =
            dir / (std::string("case") + std::string(c.file).substr(std::string(c.file).rfind('.')));
        WriteWholeFile(deck, SourceFile(std::string("examples/") + c.file));
        ASSERT_EQ(fixtures::Pfhx({"import", deck, "-o", read}).status, kExitCompleted);
    } else {
        WriteWholeFile(read, SourceFile(std::string("examples/") + c.file));
    }
    const fixtures::Result check = fixtures::Pfhx({"check", read, "-o", dir / "checked.keys"});
    const std::string checked = ReadWholeFile(dir / "checked.keys");
    ASSERT_TRUE(Has(checked, "  # source 1 status ")) << check.err;
    // Nothing but the user's values is written as a key line.
    EXPECT_FALSE(Has(checked, "\n" + std::string("Exch_ThConA = "))) << checked;

    const fixtures::Result fromRead = fixtures::Pfhx({"execute", read, "-o", dir / "results-of-read.keys"});
    const fixtures::Result fromChecked = fixtures::Pfhx({"execute", dir / "checked.keys", "-o", dir / "results.keys"});
    EXPECT_EQ(fromChecked.status, fromRead.status) << fromChecked.err;
    const std::string expected = ReadWholeFile(dir / "results-of-read.keys");
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(ReadWholeFile(dir / "results.keys"), expected);
}

INSTANTIATE_TEST_SUITE_P(Shipped, CheckedKeysSlow, ::testing::ValuesIn(kShipped),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pfhx
