#pragma once
// The layer order of the engine's sources, read from the sources themselves:
// every include of src/, bridge/ and cli/ goes to the file's own folder or to
// a layer below it, never up and never sideways to a peer; inside a folder
// divided into rooms (the property package, the simulation, the design),
// every include goes to the file's own room or to a room below it. Angle-bracket includes of the
// engine's folders are held to the same order as quoted ones. The write
// header of a store split into a read view and a write header may be included
// only from the folders listed as its writers. The build runs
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

// The stores that many folders use, each split into a read view and a write
// header: every folder may include the read view, only the folders listed
// here (and stores/, which holds the store) may include the write header.
// A listed folder that writes only a part of the store, or writes it for
// another's sake, carries the reason in `exceptions`.
struct StoreWriters {
    std::string_view writeHeader;  //!< include path of the write header
    std::string_view readView;     //!< include path of the read view
    std::string_view folders;      //!< the folders that may write, separated by blanks
    std::string_view exceptions;   //!< why the writers outside the store's own road write it
};
inline constexpr std::array<StoreWriters, 6> kStoreWriters{{
    {"stores/run/ArrayModel.hpp", "stores/run/ArrayModelView.hpp",
     "geometry checks correlations streams simulation design interface run",
     "the checks and the geometry fill the model from the input; the correlations check the fin input into its "
     "fin tables and complete them; the stream set-up adds the draw-off streams, the flows and the loads; the "
     "simulation keeps its axial envelope, wall elements, report rows and the thermosiphon ends in it; the design's "
     "hand-over writes the chosen exchanger as input; the result keys take its arrays as slots the host's exchange "
     "moves both ways; the run driver's start-up clears it"},
    {"stores/simulation/SimulationResults.hpp", "stores/simulation/SimulationResultsView.hpp",
     "simulation design geometry checks streams interface",
     "the design's hand-over writes the chosen exchanger's results; the geometry numbers the report points; the "
     "checks copy the stream and fin names and the fin bank's name; the composite curve build writes a design run's "
     "temperature profile into the result points; the result keys take its arrays as slots the host's exchange "
     "moves both ways"},
    {"stores/deck/PropertyInputStore.hpp", "stores/deck/PropertyInputStoreView.hpp", "deck properties interface design",
     "the property package's input loader tidies and completes the property input in place; the engine's "
     "initialisation registers its stream data sets for the host's property-curve exchange, which writes them; the "
     "design's results file names a stream's first data set (SetStreamName, which no run calls)"},
    {"stores/geometry/DistributorGeometry.hpp", "stores/geometry/DistributorGeometryView.hpp",
     "geometry deck design run",
     "the stand-alone deck checks fill the distributor types, dimensions, nozzles and pad fins from the deck's "
     "distributor lines; the design's set-up, sizing and hand-over write the distributors of the exchanger it sizes "
     "(types, pad fins, nozzles, dimensions, end zones, flow signs) and save and restore them with a design case; "
     "the input echo gives the distributor fins back after the fin check, and the calculation-input reset clears it"},
    {"stores/geometry/ExchangerBlockData.hpp", "stores/geometry/ExchangerBlockDataView.hpp", "geometry deck design run",
     "the stand-alone deck checks fill the block words (stream count, layers, flow directions, main-fin slots) from "
     "the deck; the design's set-up, sizing and hand-over write the block of the exchanger it sizes (flow "
     "directions, lengths, layers, main-fin surfaces) and save and restore it with a design case; the input echo "
     "sets the stream count and hands the metal code and the main-fin slots to the deck checks, and the "
     "calculation-input reset clears it"},
    {"stores/geometry/CalculationStreamData.hpp", "stores/geometry/CalculationStreamDataView.hpp",
     "geometry deck design run",
     "the stand-alone deck checks fill the process data, options and fin words from the deck; the design's steps "
     "hand its process words to the heat balance, the layer-set allocation and the basic and mechanical sizes, "
     "which write them, and its set-up flags the streams whose design pressure drop counts gravitation; the "
     "calculation-input reset clears it but for the words the transfer rewrites, and the design reset its design "
     "words"},
}};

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
