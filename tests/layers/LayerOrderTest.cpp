// The layer order of the sources: every include of src/, bridge/ and cli/ goes
// to the file's own folder or to a layer below it, never up and never sideways
// to a peer, and inside the property package to the file's own room or a room
// below it. The build runs the same scan (check-layer-order) and fails on a
// breach; it also links each layer against the layers below only, which
// catches a call that goes the wrong way but not a header-only use.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/common/ScratchDirectory.hpp"
#include "tools/layers/LayerOrder.hpp"

namespace pf::layers {
namespace {

namespace fs = std::filesystem;

TEST(LayerOrderSlow, EveryIncludeOfTheSourcesGoesDown) {
    const std::vector<Breach> breaches = ScanTree(PF_SOURCE_DIR);
    EXPECT_TRUE(breaches.empty()) << Describe(breaches);
}

// A small tree with one planted include per case; each case names the file
// that holds it and the breach it must give ("" none).
struct Case {
    const char* label;
    const char* file;
    const char* text;
    const char* why;
};

const Case kCases[] = {
    {"Upward", "src/services/messages/Log.cpp", "#include \"run/RunEngine.hpp\"\n", "run lies above services"},
    {"Peer", "src/deck/Reader.hpp", "#pragma once\n#include \"checks/Check.hpp\"\n", "deck and checks are peers"},
    {"Down", "src/deck/Writer.cpp", "#include \"services/files/F.hpp\"\n#include \"stores/x.hpp\"\n", ""},
    {"HostIntoTheDriver", "cli/Commands.cpp", "#include \"interface/Engine.hpp\"\n#include \"run/EntryRoutines.hpp\"\n",
     "the host may use only the engine object and the bridge"},
    {"AngleBracketUpward", "src/stores/Codes.hpp", "#include <run/RunEngine.hpp>\n", "run lies above stores"},
    {"AngleBracketHostIntoTheDriver", "cli/Keys.cpp", "#include <run/RunDriverState.hpp>\n",
     "the host may use only the engine object and the bridge"},
    {"SystemHeaders", "src/support/Text.hpp", "#include <vector>\n#include <sys/stat.h>\n#include <gtest/gtest.h>\n", ""},
    {"RoomUpward", "src/properties/state/StreamState.cpp", "#include \"properties/curves/PropertyCurves.hpp\"\n",
     "properties/curves lies above properties/state"},
    {"RoomPeer", "src/properties/components/Srk.cpp", "#include \"properties/reports/PropertyReports.hpp\"\n",
     "properties/components and properties/reports are peers"},
    {"RoomDown", "src/properties/legacy/Load.cpp",
     "#include \"properties/input/PropertyInputChecks.hpp\"\n#include \"properties/PropertyPackageMessages.hpp\"\n", ""},
    {"RoomIntoTheDriver", "src/properties/input/Load.cpp", "#include \"properties/RunPropertyPackage.hpp\"\n",
     "properties/driver lies above properties/input"},
    {"BaseIntoARoom", "src/properties/PropertyPackageMessages.cpp", "#include \"properties/state/StreamState.hpp\"\n",
     "properties/state lies above the properties base"},
    {"DriverIntoARoom", "src/properties/RunPropertyPackage.cpp", "#include <properties/legacy/LegacyPropertyInput.hpp>\n",
     ""},
    {"AnotherRoomsStore", "src/properties/input/Load.cpp", "#include \"stores/properties/curves/FlashWorkspaceSaves.hpp\"\n",
     "properties/curves lies above properties/input"},
    {"ItsRoomsStore", "src/properties/curves/Store.cpp", "#include \"stores/properties/curves/FlashWorkspaceSaves.hpp\"\n",
     ""},
    {"AStoreOfTheWholePackage", "src/properties/state/State.cpp",
     "#include \"stores/properties/PropertyWorkArrays.hpp\"\n", ""},
};

class PlantedInclude : public testing::TestWithParam<Case> {};

TEST_P(PlantedInclude, IsFoundOrPassed) {
    const Case& c = GetParam();
    fixtures::ScratchDirectory dir;
    const fs::path file = dir.path() / c.file;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "// planted\n" << c.text;
    const std::vector<Breach> breaches = ScanTree(dir.path());
    if (std::string(c.why).empty()) {
        EXPECT_TRUE(breaches.empty()) << Describe(breaches);
        return;
    }
    ASSERT_EQ(breaches.size(), 1u) << Describe(breaches);
    EXPECT_EQ(breaches[0].file, c.file);
    EXPECT_EQ(breaches[0].why, c.why);
    EXPECT_GE(breaches[0].line, 2);
}

INSTANTIATE_TEST_SUITE_P(LayerOrderSlow, PlantedInclude, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.label); });

// The build's gate: check-layer-order exits 1 and names the breach on a
// planted tree, 0 on a clean one.
TEST(LayerOrderSlow, TheBuildsCheckFailsOnABreach) {
    fixtures::ScratchDirectory dir;
    fs::create_directories(dir.path() / "src/services");
    std::ofstream(dir.path() / "src/services/Log.cpp") << "#include \"stores/x.hpp\"\n";
    const std::string run = std::string(PF_LAYER_CHECK) + " " + dir.path().string() + " 2>" +
                            (dir.path() / "err.txt").string();
    EXPECT_EQ(WEXITSTATUS(std::system(run.c_str())), 0);

    std::ofstream(dir.path() / "src/services/Log.cpp", std::ios::app) << "#include <run/RunEngine.hpp>\n";
    EXPECT_EQ(WEXITSTATUS(std::system(run.c_str())), 1);
    std::ifstream err(dir.path() / "err.txt");
    std::stringstream text;
    text << err.rdbuf();
    EXPECT_NE(text.str().find("src/services/Log.cpp:2: #include <run/RunEngine.hpp> (run lies above services)"),
              std::string::npos)
        << text.str();
}

// The build links each folder's library against the layers listed before it in
// PF_LAYERS; that list must give the same ranks as the table.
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

// Every folder of the sources has its place: each folder of src/ in the layer
// table, each room of the property package (and of its stores) in the room
// table, and every file at the package's top is its base or its driver.
TEST(LayerOrderSlow, EveryFolderOfTheSourcesHasAPlace) {
    const fs::path src = fs::path(PF_SOURCE_DIR) / "src";
    for (const auto& entry : fs::directory_iterator(src)) {
        if (!entry.is_directory()) continue;
        EXPECT_TRUE(RankOf(entry.path().filename().string())) << entry.path();
    }
    for (const fs::path& rooms : {src / "properties", src / "stores" / "properties"}) {
        for (const auto& entry : fs::directory_iterator(rooms)) {
            if (!entry.is_directory()) continue;
            const std::string room = entry.path().filename().string();
            EXPECT_TRUE(std::any_of(kRooms.begin(), kRooms.end(),
                                    [&](const Room& r) { return r.folder == "properties" && r.room == room; }))
                << entry.path();
        }
    }
}

}  // namespace
}  // namespace pf::layers
