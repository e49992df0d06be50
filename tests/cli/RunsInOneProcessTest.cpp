// Two runs in one process: the stores are reset at the start of each run only
// as far as earlier runs used them, so a smaller case run after a larger one
// must give, key by key, what it gives in a fresh process; and a run writes no
// record of the network model beyond those its steps made.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <sstream>
#include <string>

#include "cli/Commands.hpp"
#include "stores/simulation/NetworkModel.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::Pfhx;
using fixtures::RunShell;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

//! The lines "key = value  # ..." of a written key file, by key.
std::map<std::string, std::string> KeyLines(const std::string& keys) {
    std::map<std::string, std::string> lines;
    std::istringstream in(keys);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t at = line.find(" = ");
        if (at != std::string::npos && line.rfind('#', 0) != 0) lines[line.substr(0, at)] = line;
    }
    return lines;
}

//! The key file the case's input gives: a key file as it is, a deck imported.
std::string InputKeys(const ScratchDirectory& dir, const std::string& example, const std::string& name) {
    const std::string source = std::string(PF_SOURCE_DIR) + "/examples/" + example;
    const std::string keys = dir / (name + ".keys");
    if (example.ends_with(".keys")) {
        WriteWholeFile(keys, ReadWholeFile(source));
    } else {
        const std::string deck = dir / (name + ".dat");
        WriteWholeFile(deck, ReadWholeFile(source));
        EXPECT_EQ(Pfhx({"import", deck, "-o", keys}).status, kExitCompleted) << example;
    }
    return keys;
}

//! True when every byte of the record is zero: memory no step has written.
template <typename Record>
bool NeverWritten(const Record& record) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    return std::all_of(bytes, bytes + sizeof(Record), [](unsigned char b) { return b == 0; });
}

struct Pair {
    const char* label;
    const char* larger;   // run first, in the test's process
    const char* smaller;  // run second, and in a process of its own
};

TEST(RunsInOneProcessSlow, ASmallerCaseAfterALargerGivesWhatAFreshProcessGives) {
    // The network model's records are made and reset by a rating's solver:
    // the multi-layer example numbers many more of them than the two-stream
    // one. The other two pairs run a design after a larger design and after a
    // rating, each checked against the same design in a fresh process.
    const Pair pairs[] = {
        {"ratings", "multi-stream-rating.dat", "two-stream-rating.deck"},
        {"designs", "three-stream-design.keys", "two-stream-design.keys"},
        {"a rating then a design", "multi-stream-rating.dat", "two-stream-design.keys"},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.label);
        ScratchDirectory dir;
        const std::string larger = InputKeys(dir, pair.larger, "larger");
        const std::string smaller = InputKeys(dir, pair.smaller, "smaller");
        const std::string afterLarger = dir / "after-larger.keys";
        const std::string fresh = dir / "fresh.keys";

        const int largerStatus = Pfhx({"execute", larger, "-o", dir / "larger-out.keys"}).status;
        const int status = Pfhx({"execute", smaller, "-o", afterLarger}).status;
        const auto ran = RunShell(std::string(PF_PFHX) + " execute " + smaller + " -o " + fresh);
        EXPECT_NE(largerStatus, kExitUsage);
        EXPECT_EQ(status, ran.status) << ran.said;

        const auto got = KeyLines(ReadWholeFile(afterLarger));
        const auto want = KeyLines(ReadWholeFile(fresh));
        ASSERT_GT(want.size(), 100u) << "the fresh run wrote too few keys to compare: " << ran.said;
        EXPECT_EQ(got.size(), want.size());
        int differing = 0;
        for (const auto& [key, line] : want) {
            const auto it = got.find(key);
            const std::string other = it == got.end() ? "(missing)" : it->second;
            if (other != line && ++differing <= 10) ADD_FAILURE() << "fresh:  " << line << "\nsecond: " << other;
        }
        EXPECT_EQ(differing, 0) << "keys differ after the larger case";
    }

    // The records after those made are as the process loaded them.
    const pf::NetworkModel& m = pf::networkModel();
    const pf::NetworkRecordsMade made = pf::MadeNetworkRecords();
    EXPECT_GT(made.Points, 0);
    for (pf::Int k = made.Sectors + 1; k <= pf::NetworkModel::MaxSectors; ++k)
        ASSERT_TRUE(NeverWritten(m.Sectors(k))) << "sector " << k << " was written but never made";
    for (pf::Int k = made.Points + 1; k <= pf::NetworkModel::MaxPoints; ++k)
        ASSERT_TRUE(NeverWritten(m.Points(k))) << "point " << k << " was written but never made";
}

}  // namespace
}  // namespace pfhx
