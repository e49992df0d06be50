// The layer order of the sources: every include of src/, bridge/ and cli/ goes
// to the file's own folder or to a layer below it, never up and never sideways
// to a peer, and inside the property package, the simulation and the design to
// the file's own room or a room below it. The build runs the same scan
// (check-layer-order) and fails on a breach; it also links each layer against
// the layers below only, which catches a call that goes the wrong way but not
// a header-only use.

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

// An empty list is the pass. The planted cases further down run this same ScanTree on scratch
// trees, which shows that an empty result here comes from a scan able to find breaches and not
// from one that finds nothing.
TEST(LayerOrderSlow, EveryIncludeOfTheSourcesGoesDown) {
    const std::vector<Breach> breaches = ScanTree(PF_SOURCE_DIR);
    EXPECT_TRUE(breaches.empty()) << Describe(breaches);
}

// A small tree with one planted include per case; each case names the file
// that holds it and the breach it must give ("" none).
struct Case {
    // Becomes the last part of the test's name, so it must be unique within the table and hold
    // only letters, digits and underscores, as googletest requires of parameter names.
    const char* label;
    // Path below the scratch root, with forward slashes. Its folders decide the layer and room the
    // planted file belongs to, and the same text is compared with the file name in the breach.
    const char* file;
    // Whole lines written after a leading comment line. It may hold several includes, but a case
    // that expects a breach must plant exactly one faulty include among them.
    const char* text;
    // Compared in full with the breach's reason, not as a part of it, so a change to the wording
    // in the scan has to be made here too.
    const char* why;
};

// A case may mix good and bad includes to show that the good ones stay silent. HostIntoTheDriver
// plants interface/Engine.hpp, which passes, and run/EntryRoutines.hpp, which gives the one breach
// expected. Cases with an empty reason list several includes that must all pass. The included
// headers are never created in the scratch tree, so the verdict has to come from the paths alone.
// A new rule needs a case on each side: one that breaks it and one that comes close but is
// allowed.
const Case kCases[] = {
    {"Upward", "src/services/messages/Log.cpp", "#include \"run/RunEngine.hpp\"\n", "run lies above services"},
    {"Peer", "src/deck/Reader.hpp", "#pragma once\n#include \"checks/Check.hpp\"\n", "deck and checks are peers"},
    {"Down", "src/deck/Writer.cpp", "#include \"services/files/F.hpp\"\n#include \"stores/x.hpp\"\n", ""},
    {"HostIntoTheDriver", "cli/Commands.cpp", "#include \"interface/Engine.hpp\"\n#include \"run/EntryRoutines.hpp\"\n",
     "the host may use only the engine object and the bridge"},
    {"AngleBracketUpward", "src/stores/Codes.hpp", "#include <run/RunEngine.hpp>\n", "run lies above stores"},
    {"AngleBracketHostIntoTheDriver", "cli/Keys.cpp", "#include <run/RunDriverState.hpp>\n",
     "the host may use only the engine object and the bridge"},
    {"SystemHeaders", "src/support/Text.hpp", "#include <vector>\n#include <sys/stat.h>\n#include <gtest/gtest.h>\n",
     ""},
    {"RoomUpward", "src/properties/state/StreamState.cpp", "#include \"properties/curves/PropertyCurves.hpp\"\n",
     "properties/curves lies above properties/state"},
    {"RoomPeer", "src/properties/components/Srk.cpp", "#include \"properties/reports/PropertyReports.hpp\"\n",
     "properties/components and properties/reports are peers"},
    {"RoomDown", "src/properties/legacy/Load.cpp",
     "#include \"properties/input/PropertyInputChecks.hpp\"\n#include \"properties/PropertyPackageMessages.hpp\"\n",
     ""},
    {"RoomIntoTheDriver", "src/properties/input/Load.cpp", "#include \"properties/RunPropertyPackage.hpp\"\n",
     "properties/driver lies above properties/input"},
    {"BaseIntoARoom", "src/properties/PropertyPackageMessages.cpp", "#include \"properties/state/StreamState.hpp\"\n",
     "properties/state lies above the properties base"},
    {"DriverIntoARoom", "src/properties/RunPropertyPackage.cpp",
     "#include <properties/legacy/LegacyPropertyInput.hpp>\n", ""},
    {"AnotherRoomsStore", "src/properties/input/Load.cpp",
     "#include \"stores/properties/curves/FlashWorkspaceSaves.hpp\"\n",
     "properties/curves lies above properties/input"},
    {"ItsRoomsStore", "src/properties/curves/Store.cpp",
     "#include \"stores/properties/curves/FlashWorkspaceSaves.hpp\"\n", ""},
    {"AStoreOfTheWholePackage", "src/properties/state/State.cpp",
     "#include \"stores/properties/PropertyWorkArrays.hpp\"\n", ""},
    {"SimulationRoomUpward", "src/simulation/steps/SideMarch.cpp", "#include \"simulation/solver/SolverLoop.hpp\"\n",
     "simulation/solver lies above simulation/steps"},
    {"SimulationLowestRoomsArePeers", "src/simulation/flow/MixStreamStates.cpp",
     "#include \"simulation/thermosiphon/ThermosiphonCircuits.hpp\"\n",
     "simulation/flow and simulation/thermosiphon are peers"},
    {"SimulationPathsBelowTheNetwork", "src/simulation/paths/PathSectors.cpp",
     "#include \"simulation/network/NetworkTopology.hpp\"\n", "simulation/network lies above simulation/paths"},
    {"SimulationRoomDown", "src/simulation/results/Grid.cpp",
     "#include \"simulation/solver/NetworkSolver.hpp\"\n#include \"simulation/paths/ChainSteps.hpp\"\n"
     "#include \"simulation/flow/FlowStateEvaluation.hpp\"\n",
     ""},
    {"SimulationFileOutsideTheRooms", "src/simulation/Loose.cpp", "#include \"simulation/flow/MixStreamStates.hpp\"\n",
     "room the simulation base has no place in the room table"},
    {"DesignRoomUpward", "src/design/setup/SetFinHeights.cpp", "#include \"design/driver/DesignSteps.hpp\"\n",
     "design/driver lies above design/setup"},
    {"DesignRoomPeer", "src/design/resultsfile/FinBlocks.cpp", "#include <design/handover/EndRegions.hpp>\n",
     "design/resultsfile and design/handover are peers"},
    {"DesignBaseIntoARoom", "src/design/IssueDesignMessage.cpp", "#include \"design/sizing/LayerCounts.hpp\"\n",
     "design/sizing lies above the design base"},
    {"DesignRoomDown", "src/design/report/WriteDesignResults.cpp",
     "#include \"design/resultsfile/ResultsRows.hpp\"\n#include \"design/setup/FinPositions.hpp\"\n"
     "#include \"design/DesignArrays.hpp\"\n",
     ""},
    {"ServicesRoomUpward", "src/services/reports/PageControl.cpp", "#include \"services/messages/HostMonitor.hpp\"\n",
     "services/messages lies above services/reports"},
    {"ServicesRoomPeer", "src/services/items/CheckInputItem.cpp", "#include \"services/files/UnitFiles.hpp\"\n",
     "services/items and services/files are peers"},
    {"ServicesRoomDown", "src/services/files/UnitFiles.cpp",
     "#include \"services/messages/RecordMessage.hpp\"\n#include \"services/reports/PageControl.hpp\"\n"
     "#include \"services/units/ConvertUnits.hpp\"\n#include \"services/values/ValueGiven.hpp\"\n",
     ""},
    {"StreamsBaseIntoTheCurves", "src/streams/SetUpStreams.cpp", "#include \"streams/curves/CompositeCurves.hpp\"\n",
     "streams/curves lies above the streams base"},
    {"StreamsCurvesDown", "src/streams/curves/CompositeCurves.cpp",
     "#include \"streams/IssueHeatBalanceMessage.hpp\"\n", ""},
    {"CorrelationsRoomPeer", "src/correlations/headers/HeaderPressureLoss.cpp",
     "#include \"correlations/passages/PassageThermalHydraulics.hpp\"\n",
     "correlations/headers and correlations/passages are peers"},
    {"CorrelationsBaseIntoARoom", "src/correlations/PipeFlow.cpp",
     "#include \"correlations/headers/HeaderPressureLoss.hpp\"\n",
     "correlations/headers lies above the correlations base"},
    {"CorrelationsRoomDown", "src/correlations/passages/Passage.cpp",
     "#include \"correlations/FinPerformance.hpp\"\n#include \"correlations/PipeFlow.hpp\"\n", ""},
    {"StoreBelowItsOwner", "src/services/messages/Print.cpp", "#include \"stores/design/DesignCaseStore.hpp\"\n",
     "stores/design belongs to design, above services"},
    {"StoreIncludingAStoreAboveItsOwner", "src/stores/correlations/Work.hpp",
     "#include \"stores/run/ProgramControlBlock.hpp\"\n", "stores/run belongs to run, above stores/correlations"},
    {"SharedStoreToItsReaders", "src/services/messages/Print.cpp",
     "#include \"stores/design/DesignStatusWords.hpp\"\n#include <stores/run/words/IstreamWords.hpp>\n", ""},
    {"SharedStoreToAnotherFolder", "src/properties/Messages.cpp", "#include \"stores/design/DesignStatusWords.hpp\"\n",
     "stores/design belongs to design, above properties"},
    {"StoreFromItsOwnersRankAndAbove", "src/interface/Keys.cpp",
     "#include \"stores/deck/DeckStore.hpp\"\n#include \"stores/run/RunDriverState.hpp\"\n"
     "#include \"stores/checks/X.hpp\"\n",
     ""},
    {"StoreOfAnOwnerBelow", "src/stores/run/RunDriverState.hpp", "#include \"stores/services/RunStatus.hpp\"\n", ""},
    {"NewWriterOfAStore", "src/deck/GatherDeckValues.cpp", "#include \"stores/run/ArrayModel.hpp\"\n",
     "deck may not write stores/run/ArrayModel.hpp; it reads stores/run/ArrayModelView.hpp"},
    {"NewWriterInAngleBrackets", "src/services/reports/Dump.cpp",
     "#include <stores/simulation/SimulationResults.hpp>\n",
     "services may not write stores/simulation/SimulationResults.hpp; it reads "
     "stores/simulation/SimulationResultsView.hpp"},
    {"ListedWriterAndReaders", "src/geometry/ReportPoints.cpp",
     "#include \"stores/run/ArrayModel.hpp\"\n#include \"stores/simulation/SimulationResults.hpp\"\n", ""},
    {"AReaderOfAStore", "src/deck/GatherDeckValues.cpp",
     "#include \"stores/run/ArrayModelView.hpp\"\n#include \"stores/simulation/SimulationResultsView.hpp\"\n", ""},
    {"TheStoresOwnFolder", "src/stores/run/ArrayModel.cpp", "#include \"stores/run/ArrayModel.hpp\"\n", ""},
    {"CorrelationsWritingTheDistributors", "src/correlations/headers/HeaderPressureLoss.cpp",
     "#include \"stores/geometry/DistributorGeometry.hpp\"\n",
     "correlations may not write stores/geometry/DistributorGeometry.hpp; it reads "
     "stores/geometry/DistributorGeometryView.hpp"},
    {"SimulationWritingTheBlock", "src/simulation/network/NetworkTopology.cpp",
     "#include \"stores/geometry/ExchangerBlockData.hpp\"\n",
     "simulation may not write stores/geometry/ExchangerBlockData.hpp; it reads "
     "stores/geometry/ExchangerBlockDataView.hpp"},
    {"CorrelationsWritingTheStreamData", "src/correlations/passages/LocalThermalHydraulics.cpp",
     "#include <stores/geometry/CalculationStreamData.hpp>\n",
     "correlations may not write stores/geometry/CalculationStreamData.hpp; it reads "
     "stores/geometry/CalculationStreamDataView.hpp"},
    {"ListedWritersOfTheCalculationInput", "src/design/setup/SetBasicDesignParameters.cpp",
     "#include \"stores/geometry/CalculationStreamData.hpp\"\n#include \"stores/geometry/DistributorGeometry.hpp\"\n"
     "#include \"stores/geometry/ExchangerBlockData.hpp\"\n",
     ""},
    {"ReadersOfTheCalculationInput", "src/correlations/headers/NozzleLosses.cpp",
     "#include \"stores/geometry/CalculationStreamDataView.hpp\"\n"
     "#include \"stores/geometry/DistributorGeometryView.hpp\"\n"
     "#include \"stores/geometry/ExchangerBlockDataView.hpp\"\n",
     ""},
};

// Carries no state of its own; each case builds its tree in a fresh scratch directory, so no case
// sees a file planted by another.
class PlantedInclude : public testing::TestWithParam<Case> {};

// Writes the one planted file, scans the scratch root as if it were the source root, and compares
// the outcome with the case's reason.
TEST_P(PlantedInclude, IsFoundOrPassed) {
    const Case& c = GetParam();
    fixtures::ScratchDirectory dir;
    const fs::path file = dir.path() / c.file;
    // An output stream does not create folders, so without this the file would not be written and
    // the cases that expect no breach would pass on an empty tree.
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "// planted\n" << c.text;
    const std::vector<Breach> breaches = ScanTree(dir.path());
    // The conversion to std::string compares the characters; comparing the bare pointer with a
    // literal would not.
    if (std::string(c.why).empty()) {
        EXPECT_TRUE(breaches.empty()) << Describe(breaches);
        return;
    }
    // ASSERT and not EXPECT: it ends the test here when the count is wrong, so the indexing below
    // never reaches into an empty list.
    ASSERT_EQ(breaches.size(), 1u) << Describe(breaches);
    EXPECT_EQ(breaches[0].file, c.file);
    EXPECT_EQ(breaches[0].why, c.why);
    EXPECT_GE(breaches[0].line, 2);
}

// The lambda names each test after its label in place of a running index, giving for example
// LayerOrderSlow/PlantedInclude.IsFoundOrPassed/Upward. The prefix lets one filter on
// LayerOrderSlow select these together with the plain tests.
INSTANTIATE_TEST_SUITE_P(LayerOrderSlow, PlantedInclude, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.label); });

// The build's gate: check-layer-order exits 0 on a clean tree, and 1 naming
// the breach once one upward include is planted in it: between layers, and
// between the rooms of the simulation and of the design.
struct GateCase {
    // Test name suffix, under the same uniqueness and character rules as the label of Case.
    const char* label;
    const char* file;
    const char* clean;
    // Appended after the clean line for the second run.
    const char* planted;
    // Looked for within the program's error output, in the form file:line: include (reason). The
    // include appears as it was written, with its quotes or angle brackets.
    const char* report;
};

const GateCase kGateCases[] = {
    {"BetweenLayers", "src/services/Log.cpp", "#include \"stores/x.hpp\"\n", "#include <run/RunEngine.hpp>\n",
     "src/services/Log.cpp:2: #include <run/RunEngine.hpp> (run lies above services)"},
    {"SimulationRooms", "src/simulation/network/NetworkTopology.cpp", "#include \"simulation/paths/PathSectors.hpp\"\n",
     "#include \"simulation/steps/SideMarch.hpp\"\n",
     "src/simulation/network/NetworkTopology.cpp:2: #include \"simulation/steps/SideMarch.hpp\" "
     "(simulation/steps lies above simulation/network)"},
    {"DesignRooms", "src/design/setup/SetFinHeights.cpp", "#include \"design/DesignArrays.hpp\"\n",
     "#include \"design/handover/EndRegions.hpp\"\n",
     "src/design/setup/SetFinHeights.cpp:2: #include \"design/handover/EndRegions.hpp\" "
     "(design/handover lies above design/setup)"},
    {"StoreWriters", "src/properties/input/Load.cpp", "#include \"stores/run/ArrayModelView.hpp\"\n",
     "#include \"stores/run/ArrayModel.hpp\"\n",
     "src/properties/input/Load.cpp:2: #include \"stores/run/ArrayModel.hpp\" (properties may not write "
     "stores/run/ArrayModel.hpp; it reads stores/run/ArrayModelView.hpp)"},
    {"ServicesRooms", "src/services/reports/WriteRecords.cpp", "#include \"services/values/ValueGiven.hpp\"\n",
     "#include \"services/items/CheckInputItem.hpp\"\n",
     "src/services/reports/WriteRecords.cpp:2: #include \"services/items/CheckInputItem.hpp\" "
     "(services/items lies above services/reports)"},
    {"StoreOwners", "src/streams/StreamSetUp.cpp", "#include \"stores/streams/HeatLoadCurve.hpp\"\n",
     "#include \"stores/design/DesignCaseStore.hpp\"\n",
     "src/streams/StreamSetUp.cpp:2: #include \"stores/design/DesignCaseStore.hpp\" "
     "(stores/design belongs to design, above streams)"},
};

// Stateless like PlantedInclude, but its test runs the built checker as a separate process, which
// also covers the exit code and the printed text.
class TheBuildsCheck : public testing::TestWithParam<GateCase> {};

// Runs the same command twice on one tree, before and after the breach is added. The first run
// shows that the failure of the second is due to the planted line and not to the tree or the
// command.
TEST_P(TheBuildsCheck, FailsOnAPlantedBreach) {
    const GateCase& c = GetParam();
    fixtures::ScratchDirectory dir;
    const fs::path file = dir.path() / c.file;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << c.clean;
    // The program gets the scratch root as its argument. Its error output goes to err.txt at the
    // top of that root, beside the source folders and not inside one. The shell empties err.txt at
    // each run, so the text read later comes from the second run alone.
    const std::string run =
        std::string(PF_LAYER_CHECK) + " " + dir.path().string() + " 2>" + (dir.path() / "err.txt").string();
    // std::system returns a wait status, not the exit code itself; WEXITSTATUS takes the code out
    // of it. A checker that cannot be started fails here as well, since the shell then gives a
    // nonzero code.
    EXPECT_EQ(WEXITSTATUS(std::system(run.c_str())), 0);

    std::ofstream(file, std::ios::app) << c.planted;
    EXPECT_EQ(WEXITSTATUS(std::system(run.c_str())), 1);
    std::ifstream err(dir.path() / "err.txt");
    std::stringstream text;
    text << err.rdbuf();
    // A substring search, so other text around the report does not matter; the whole output is
    // shown when the report is missing.
    EXPECT_NE(text.str().find(c.report), std::string::npos) << text.str();
}

// Yields names such as LayerOrderSlow/TheBuildsCheck.FailsOnAPlantedBreach/StoreWriters.
INSTANTIATE_TEST_SUITE_P(LayerOrderSlow, TheBuildsCheck, testing::ValuesIn(kGateCases),
                         [](const testing::TestParamInfo<GateCase>& info) { return std::string(info.param.label); });

// The build links each folder's library against the layers listed before it in
// PF_LAYERS; that list must give the same ranks as the table.
TEST(LayerOrderSlow, TheBuildListsTheSameLayers) {
    // No separate check that the file opened is needed: a failed read leaves the text empty, and
    // the search for PF_LAYERS then fails the test.
    std::ifstream in(fs::path(PF_SOURCE_DIR) / "CMakeLists.txt");
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string text = whole.str();
    const auto start = text.find("set(PF_LAYERS");
    ASSERT_NE(start, std::string::npos);
    // The list ends at the first closing parenthesis after its start, so neither an entry nor a
    // comment inside the list may contain one.
    const auto end = text.find(')', start);
    std::istringstream lines(text.substr(start, end - start));
    // Captures the text between two quotes. The search below takes the first match on a line, so
    // the list must keep one quoted entry per line.
    static const std::regex quoted("\"([^\"]+)\"");
    std::string line;
    // Ranks count from 0 at the first quoted entry, the lowest layer.
    int rank = 0;
    std::size_t listed = 0;
    while (std::getline(lines, line)) {
        std::smatch m;
        // Lines without a quoted entry, such as a bare opening line, are passed over without using
        // up a rank.
        if (!std::regex_search(line, m, quoted)) continue;
        // One entry may name several folders separated by blanks. They are peers and must share a
        // rank, as deck and checks do in the cases above.
        std::istringstream folders(m[1].str());
        std::string folder;
        while (folders >> folder) {
            ++listed;
            // RankOf gives an optional. For a folder the table does not know it is empty, which
            // equals no number, so such a folder fails here too.
            EXPECT_EQ(RankOf(folder), rank) << folder;
        }
        // Raised once per entry and not once per folder, which is what keeps peers on the same
        // rank.
        ++rank;
    }
    // The loop finds folders that the build lists and the table lacks or ranks differently. This
    // count finds the opposite case, a folder of the table that the build leaves out.
    EXPECT_EQ(listed, kLayers.size());
}

// Every folder of the sources has its place: each folder of src/ in the layer
// table; in each folder divided into rooms (and in its stores) each subfolder
// in the room table, and each file at the folder's top in its base or, in the
// property package, its driver.
TEST(LayerOrderSlow, EveryFolderOfTheSourcesHasAPlace) {
    const fs::path src = fs::path(PF_SOURCE_DIR) / "src";
    for (const auto& entry : fs::directory_iterator(src)) {
        if (!entry.is_directory()) continue;
        // Tests whether the optional holds a value, not the value itself, so the lowest layer with
        // rank 0 counts as placed.
        EXPECT_TRUE(RankOf(entry.path().filename().string())) << entry.path();
    }
    // Looks for the exact pair of folder and room. An empty room name stands for the folder's
    // base, the files that lie directly in it.
    auto listed = [](std::string_view folder, std::string_view room) {
        return std::any_of(kRooms.begin(), kRooms.end(),
                           [&](const Room& r) { return r.folder == folder && r.room == room; });
    };
    // A store's subfolder is named after the folder that owns it.
    for (const auto& entry : fs::directory_iterator(src / "stores"))
        if (entry.is_directory()) EXPECT_TRUE(RankOf(entry.path().filename().string())) << entry.path();
    // Every folder with subfolders is divided into rooms (stores/ is divided
    // by owner instead).
    std::vector<std::string> divided;
    // Collects the folders to check from the disk and not from the table, so a folder that gains
    // its first subfolder is caught even though the table has no rows for it.
    for (const auto& entry : fs::directory_iterator(src)) {
        const std::string folder = entry.path().filename().string();
        if (!entry.is_directory() || folder == "stores") continue;
        for (const auto& inner : fs::directory_iterator(entry.path()))
            if (inner.is_directory()) {
                divided.push_back(folder);
                // One subfolder is enough; going on would enter the folder once for each of them.
                break;
            }
    }
    for (const std::string& folder : divided) {
        EXPECT_TRUE(std::any_of(kRooms.begin(), kRooms.end(), [&](const Room& r) { return r.folder == folder; }))
            << folder << " has subfolders but no room order";
        // The rooms of a folder apply to its stores as well: src/stores/properties/curves needs
        // the room curves of properties, just as src/properties/curves does.
        for (const fs::path& rooms : {src / folder, src / "stores" / folder}) {
            // A divided folder need not have any stores, and iterating over a missing directory
            // would throw.
            if (!fs::exists(rooms)) continue;
            for (const auto& entry : fs::directory_iterator(rooms)) {
                const std::string name = entry.path().filename().string();
                if (entry.is_directory()) {
                    EXPECT_TRUE(listed(folder, name)) << entry.path();
                } else if (rooms == src / folder) {
                    // Files directly in src/properties fall into two groups: those named in
                    // kPropertyDriverFiles rank as the driver, above the rooms, and the others
                    // belong to the base. The cases above show the difference:
                    // RunPropertyPackage.cpp may include a room, PropertyPackageMessages.cpp may
                    // not.
                    const bool driver = folder == "properties" &&
                                        std::find(kPropertyDriverFiles.begin(), kPropertyDriverFiles.end(), name) !=
                                            kPropertyDriverFiles.end();
                    // A folder without a base row in the table may hold no loose files;
                    // src/simulation/Loose.cpp in the cases above is such a file. Files directly
                    // in a store folder are not checked here, since they serve the whole folder
                    // and not one room.
                    EXPECT_TRUE(driver || listed(folder, "")) << entry.path();
                }
            }
        }
    }
}

// Each store split for its writers has both headers, and names as writers
// only folders of the layer table.
TEST(LayerOrderSlow, EveryStoreWriterListNamesRealHeadersAndFolders) {
    const fs::path src = fs::path(PF_SOURCE_DIR) / "src";
    // Both header paths are relative to src. A header that is renamed or moved without its row
    // fails here, where otherwise the rule would go on guarding a path that no include names.
    for (const StoreWriters& w : kStoreWriters) {
        EXPECT_TRUE(fs::exists(src / w.writeHeader)) << w.writeHeader;
        EXPECT_TRUE(fs::exists(src / w.readView)) << w.readView;
        // The writers stand in one string separated by blanks, and extraction splits them.
        std::istringstream folders{std::string(w.folders)};
        std::string folder;
        while (folders >> folder) EXPECT_TRUE(RankOf(folder)) << w.writeHeader << ": " << folder;
        // Each row must also fill in its exceptions text; an empty one fails.
        EXPECT_FALSE(w.exceptions.empty()) << w.writeHeader;
    }
}

// Each shared store names a real header or room, and readers that lie below
// its owner (a reader at or above the owner needs no entry), with the reason.
TEST(LayerOrderSlow, EverySharedStoreNamesRealHeadersAndReadersBelowItsOwner) {
    const fs::path src = fs::path(PF_SOURCE_DIR) / "src";
    for (const SharedStore& s : kSharedStores) {
        EXPECT_TRUE(fs::exists(src / s.path)) << s.path;
        const std::string path(s.path);
        // Position of the second slash, which ends the owner's name. In
        // stores/design/DesignStatusWords.hpp the slashes are at 6 and 13, so the next line takes
        // 13 - 6 - 1 = 6 characters from position 7: design. A path without a second slash gives
        // npos, and substr then stops at the end of the path.
        const std::size_t slash = path.find('/', path.find('/') + 1);
        const auto ownerRank = RankOf(path.substr(path.find('/') + 1, slash - path.find('/') - 1));
        // Must stop the test, because the loop below dereferences the rank.
        ASSERT_TRUE(ownerRank) << s.path;
        std::istringstream folders{std::string(s.folders)};
        std::string folder;
        while (folders >> folder) {
            const auto rank = RankOf(folder);
            // The check for a value comes first, so an unknown folder fails without its empty rank
            // being read. The comparison is strict: a folder of the owner's own rank fails as well
            // as one above it.
            EXPECT_TRUE(rank && *rank < *ownerRank) << s.path << ": " << folder;
        }
        EXPECT_FALSE(s.why.empty()) << s.path;
    }
}

}  // namespace
}  // namespace pf::layers
