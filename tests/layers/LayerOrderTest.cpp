// The layer order of the sources: every include of src/, bridge/ and cli/ goes
// to the file's own folder or to a layer below it, never up and never sideways
// to a peer. The build enforces the same order at link time; this scan also
// catches what the linker cannot see (a header-only use, an inline function).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/common/ScratchDirectory.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;

// The layers bottom up. Folders of one rank are peers: each may use the ranks
// below it, never a peer. The build's PF_LAYERS list must say the same.
struct Layer {
    std::string_view folder;
    int rank;
};
constexpr std::array<Layer, 15> kLayers{{
    {"support", 0},
    {"stores", 1},
    {"platform", 2},
    {"bridge", 3},
    {"services", 4},
    {"properties", 5},
    {"streams", 6},
    {"correlations", 6},
    {"geometry", 6},
    {"simulation", 7},
    {"design", 8},
    {"deck", 9},
    {"checks", 9},
    {"run", 10},
    {"interface", 11},
}};

// The command-line host sees the engine object and the host bridge only.
constexpr std::array<std::string_view, 3> kHostMayUse{"cli", "interface", "bridge"};

std::optional<int> RankOf(std::string_view folder) {
    for (const Layer& layer : kLayers)
        if (layer.folder == folder) return layer.rank;
    return std::nullopt;
}

struct Breach {
    std::string file;  // relative to the scanned root
    int line = 0;
    std::string include;
    std::string why;
};

// The folder a source file belongs to: src/<folder>/..., bridge/..., cli/...
std::string FolderOf(const fs::path& relative) {
    auto it = relative.begin();
    const std::string top = it->string();
    if (top == "src" && ++it != relative.end()) return it->string();
    return top;
}

std::vector<Breach> ScanTree(const fs::path& root) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"/]+)/[^"]*")re");
    std::vector<Breach> breaches;
    for (const char* top : {"src", "bridge", "cli"}) {
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
            const fs::path relative = fs::relative(entry.path(), root);
            const std::string from = FolderOf(relative);
            std::ifstream in(entry.path());
            std::string text;
            for (int number = 1; std::getline(in, text); ++number) {
                std::smatch m;
                if (!std::regex_search(text, m, include)) continue;
                const std::string to = m[1].str();
                if (to == from || to == "tests") continue;
                auto breach = [&](std::string why) {
                    breaches.push_back({relative.generic_string(), number, m[0].str(), std::move(why)});
                };
                if (from == "cli") {
                    if (std::find(kHostMayUse.begin(), kHostMayUse.end(), to) == kHostMayUse.end())
                        breach("the host may use only the engine object and the bridge");
                    continue;
                }
                const auto fromRank = RankOf(from);
                const auto toRank = RankOf(to);
                if (!fromRank) {
                    breach("folder " + from + " has no place in the layer table");
                } else if (!toRank) {
                    breach("folder " + to + " has no place in the layer table");
                } else if (*toRank == *fromRank) {
                    breach(from + " and " + to + " are peers");
                } else if (*toRank > *fromRank) {
                    breach(to + " lies above " + from);
                }
            }
        }
    }
    return breaches;
}

std::string Describe(const std::vector<Breach>& breaches) {
    std::ostringstream out;
    for (const Breach& b : breaches) out << b.file << ":" << b.line << ": " << b.include << " (" << b.why << ")\n";
    return out.str();
}

TEST(LayerOrderSlow, EveryIncludeOfTheSourcesGoesDown) {
    const std::vector<Breach> breaches = ScanTree(PF_SOURCE_DIR);
    EXPECT_TRUE(breaches.empty()) << Describe(breaches);
}

// The scan itself: a small tree with one include of each kind.
TEST(LayerOrderSlow, FindsAnUpwardAPeerAndAHostInclude) {
    fixtures::ScratchDirectory dir;
    const fs::path root = dir.path();
    auto write = [&](const std::string& relative, const std::string& text) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    };
    write("src/services/messages/Log.cpp",
          "#include \"services/messages/Log.hpp\"\n#include \"stores/x.hpp\"\n#include <vector>\n"
          "#include \"run/RunEngine.hpp\"\n");
    write("src/deck/Reader.hpp", "#pragma once\n#include \"checks/Check.hpp\"\n#include \"services/files/F.hpp\"\n");
    write("src/stores/deck/DeckStore.hpp", "#include \"support/Types.hpp\"\n");
    write("cli/Commands.cpp", "#include \"interface/Engine.hpp\"\n#include \"run/EntryRoutines.hpp\"\n");

    const std::vector<Breach> breaches = ScanTree(root);
    ASSERT_EQ(breaches.size(), 3u) << Describe(breaches);
    std::vector<std::string> found;
    for (const Breach& b : breaches) found.push_back(b.file + ":" + std::to_string(b.line) + " " + b.why);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found[0], "cli/Commands.cpp:2 the host may use only the engine object and the bridge");
    EXPECT_EQ(found[1], "src/deck/Reader.hpp:2 deck and checks are peers");
    EXPECT_EQ(found[2], "src/services/messages/Log.cpp:4 run lies above services");
}

// The build links each folder's library against the layers listed before it in
// PF_LAYERS; that list must give the same ranks as the table above.
TEST(LayerOrderSlow, TheBuildListsTheSameLayers) {
    std::ifstream in(fs::path(PF_SOURCE_DIR) / "CMakeLists.txt");
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string text = whole.str();
    const auto start = text.find("set(PF_LAYERS");
    ASSERT_NE(start, std::string::npos);
    const auto end = text.find(')', start);
    std::istringstream lines(text.substr(start, end - start));
    static const std::regex quoted("\"([^\"]+)\"");
    std::string line;
    int rank = 0;
    std::size_t listed = 0;
    while (std::getline(lines, line)) {
        std::smatch m;
        if (!std::regex_search(line, m, quoted)) continue;
        std::istringstream folders(m[1].str());
        std::string folder;
        while (folders >> folder) {
            ++listed;
            EXPECT_EQ(RankOf(folder), rank) << folder;
        }
        ++rank;
    }
    EXPECT_EQ(listed, kLayers.size());
}

// Every folder of src/ has its place in the table.
TEST(LayerOrderSlow, EveryFolderOfTheSourcesHasARank) {
    for (const auto& entry : fs::directory_iterator(fs::path(PF_SOURCE_DIR) / "src")) {
        if (!entry.is_directory()) continue;
        EXPECT_TRUE(RankOf(entry.path().filename().string())) << entry.path();
    }
}

}  // namespace
}  // namespace pf
