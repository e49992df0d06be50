#pragma once
// The layer order of the engine's sources, read from the sources themselves:
// every include of src/, bridge/ and cli/ goes to the file's own folder or to
// a layer below it, never up and never sideways to a peer; inside a folder
// divided into rooms (the property package, the simulation, the design),
// every include goes to the file's own room or to a room below it. Angle-bracket includes of the
// engine's folders are held to the same order as quoted ones. The build runs
// this scan before it links anything (check-layer-order), and the layer tests
// run it on planted trees.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pf::layers {

// The layers bottom up. Folders of one rank are peers: each may use the ranks
// below it, never a peer. The build's PF_LAYERS list says the same.
struct Layer {
    std::string_view folder;
    int rank;
};
inline constexpr std::array<Layer, 15> kLayers{{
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

// The rooms of the folders divided by road, bottom up, by the same rule as
// the layers. The files at the top of such a folder are its base ("" in the
// table), which every room of the folder may use; a folder without a base in
// the table keeps every file in a room. In properties/ the base holds the
// package messages, the job record and the metal conductivity, and the driver
// files stand above every room. A store in stores/<folder>/<room>/ belongs to
// that room: only the room and the rooms above it may use it.
struct Room {
    std::string_view folder;  //!< the layer folder divided into rooms
    std::string_view room;    //!< the subfolder; "" the base at the folder's top
    int rank;
};
inline constexpr std::string_view kPropertyDriverRoom = "driver";
inline constexpr std::array<Room, 23> kRooms{{
    {"properties", "", 0},
    {"properties", "state", 1},
    {"properties", "components", 2},
    {"properties", "reports", 2},
    {"properties", "equilibrium", 3},
    {"properties", "input", 3},
    {"properties", "curves", 4},
    {"properties", "legacy", 5},
    {"properties", kPropertyDriverRoom, 6},
    // The simulation: the flow-state services and the thermosiphon circuits
    // at the bottom, then the paths, the network model and its start
    // estimates, the solver's steps, the solver loop and the result builders.
    {"simulation", "flow", 0},
    {"simulation", "thermosiphon", 0},
    {"simulation", "paths", 1},
    {"simulation", "network", 2},
    {"simulation", "steps", 3},
    {"simulation", "solver", 4},
    {"simulation", "results", 5},
    // The design: the base (messages, trace, the design arrays), the set-up
    // and the sizing, the hand-over of the chosen exchanger and the results
    // file, the reports, the driver.
    {"design", "", 0},
    {"design", "setup", 1},
    {"design", "sizing", 1},
    {"design", "handover", 2},
    {"design", "resultsfile", 2},
    {"design", "report", 3},
    {"design", "driver", 4},
}};
//! The files at the top of properties/ that form the driver room.
inline constexpr std::array<std::string_view, 2> kPropertyDriverFiles{"RunPropertyPackage.hpp",
                                                                      "RunPropertyPackage.cpp"};

// The command-line host sees the engine object and the host bridge only.
inline constexpr std::array<std::string_view, 3> kHostMayUse{"cli", "interface", "bridge"};

std::optional<int> RankOf(std::string_view folder);

struct Breach {
    std::string file;  //!< relative to the scanned root
    int line = 0;
    std::string include;
    std::string why;
};

//! Every include of root's src/, bridge/ and cli/ that breaks the order.
std::vector<Breach> ScanTree(const std::filesystem::path& root);

//! One line per breach: "file:line: include (why)".
std::string Describe(const std::vector<Breach>& breaches);

}  // namespace pf::layers
