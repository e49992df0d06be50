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
#include <utility>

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

//! One run of the test's process, in order: `example`, checked against the
//! same case in a fresh process where `compare` says so.
struct Step {
    const char* example;
    bool compare;
    const char* after;  //!< what the comparison shows: the case it follows
};

TEST(RunsInOneProcessSlow, ASmallerCaseAfterALargerGivesWhatAFreshProcessGives) {
    // The network model's records are made and reset by a rating's solver:
    // the multi-layer example numbers many more of them than the two-stream
    // one. The designs run after ratings, and after a larger design; each
    // smaller case is checked against the same case in a fresh process (the
    // two-stream design's fresh run serves both of its checks). The larger
    // rating, the costliest run, runs once.
    const Step steps[] = {
        {"multi-stream-rating.dat", false, ""},
        {"two-stream-rating.deck", true, "a larger rating"},
        {"two-stream-design.keys", true, "ratings"},
        {"three-stream-design.keys", false, ""},
        {"two-stream-design.keys", true, "a larger design"},
    };
    ScratchDirectory dir;
    //! The fresh process's exit status and keys, by example.
    std::map<std::string, std::pair<int, std::map<std::string, std::string>>> fresh;
    int n = 0;
    for (const Step& step : steps) {
        const std::string name = "case" + std::to_string(++n);
        const std::string keys = InputKeys(dir, step.example, name);
        const std::string written = dir / (name + "-out.keys");
        const int status = Pfhx({"execute", keys, "-o", written}).status;
        EXPECT_NE(status, kExitUsage) << step.example;
        if (!step.compare) continue;
        SCOPED_TRACE(std::string(step.example) + " after " + step.after);
        if (!fresh.contains(step.example)) {
            const std::string file = dir / (name + "-fresh.keys");
            const auto ran = RunShell(std::string(PF_PFHX) + " execute " + keys + " -o " + file);
            fresh[step.example] = {ran.status, KeyLines(ReadWholeFile(file))};
        }
        EXPECT_EQ(status, fresh[step.example].first);
        const auto got = KeyLines(ReadWholeFile(written));
        const auto& want = fresh[step.example].second;
        ASSERT_GT(want.size(), 100u) << "the fresh run wrote too few keys to compare";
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
