#pragma once
// The layer order of the engine's sources, read from the sources themselves:
// every include of src/, bridge/ and cli/ goes to the file's own folder or to
// a layer below it, never up and never sideways to a peer; inside a folder
// divided into rooms (the services, the property package, the simulation, the
// design), every include goes to the file's own room or to a room below it. A
// store of stores/<owner>/ ranks with its owner: it is included only from the
// owner's rank and above (stores of other owners included), but for the read
// views and write headers of the writer table and the shared stores, each
// named with the folders below it that read it and why. Angle-bracket includes of the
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
inline constexpr std::array<Room, 34> kRooms{{
    // The services: the not-given rule and its kin at the bottom, then the
    // units and the report primitives, the messages, and the input items and
    // the files, which log and print messages.
    {"services", "values", 0},
    {"services", "units", 1},
    {"services", "reports", 1},
    {"services", "messages", 2},
    {"services", "items", 3},
    {"services", "files", 3},
    // The streams: the set-up and end conditions at the base, the heat-load
    // and composite curves above them.
    {"streams", "", 0},
    {"streams", "curves", 1},
    // The correlations: the fin data and the correlations at the base; the
    // local thermal-hydraulics of a fin passage and the header, distributor
    // and nozzle losses above them, apart from each other.
    {"correlations", "", 0},
    {"correlations", "passages", 1},
    {"correlations", "headers", 1},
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

// The stores that folders below their owner read, each with the folders that
// may and why; `path` names a header, or with a closing slash a room of
// headers. Every other store of stores/<owner>/ is included only from the
// owner's rank and above (a read view or a write header of kStoreWriters aside).
struct SharedStore {
    std::string_view path;     //!< include path of the header, or of its room ending in '/'
    std::string_view folders;  //!< the folders below the owner that include it, separated by blanks
    std::string_view why;
};
inline constexpr std::array<SharedStore, 14> kSharedStores{{
    {"stores/run/words/", "services properties streams correlations geometry simulation design deck checks",
     "the words of the array model's labelled arrays: every folder that reads the model through its view names the "
     "words it reads"},
    {"stores/run/LayerElementTypes.hpp", "geometry simulation design deck checks",
     "the element type codes of the layer element lists, one table for the checks that read the lists, the geometry "
     "and the simulation that lay them out, the design's hand-over that writes them and the deck writer"},
    {"stores/run/ProgramCodes.hpp", "services geometry design deck checks",
     "the program codes with their letters and titles: the listings' headers, the geometry, the design, the deck and "
     "the checks ask which program runs"},
    {"stores/run/ProgramControlBlock.hpp", "services design",
     "the page control and the program identification read the program's words; the design's steps and results file "
     "read and set the result and report units of the program control block"},
    {"stores/run/RunDriverState.hpp", "geometry design deck",
     "the driver's print control, status and deck limits: the distributor preparation and the design print through "
     "its print control, the deck reader holds a deck to the driver's runs"},
    {"stores/interface/ExchangeArea.hpp", "services simulation deck checks run",
     "the host's input item store: the item check reads and writes it, the unit files take the host's paths and the "
     "stop request is its atomic word (the solver loop watches it), the fin slot items, the deck import and the checks "
     "fill and read its groups and texts, the run driver clears it"},
    {"stores/interface/EngineNameArea.hpp", "services run",
     "the engine library's own name: the unit files and the run driver find the data files beside it"},
    {"stores/deck/DeckStore.hpp", "services design",
     "the deck's job name and title: the unit files size the work file's header by them and the design trace heads "
     "its listing with them"},
    {"stores/deck/InputCatalogue.hpp", "services properties",
     "the catalogue of the input items: the item check and the message texts name items by it, the property value "
     "check prints its labels"},
    {"stores/deck/DeckReaderState.hpp", "design",
     "the warnings the deck reader saved for the run: the design driver and its results file carry them"},
    {"stores/design/DesignStatusWords.hpp", "services",
     "the design status words that the printed program messages mark (the marks column of the message table)"},
    {"stores/design/StreamLayoutInput.hpp", "correlations",
     "the fin correlation word of the stream layout input, which chooses the correlations' set"},
    {"stores/simulation/ReportPointWords.hpp", "geometry", "the geometry numbers the report points of the results"},
    {"stores/simulation/ResultPointTableWords.hpp", "streams geometry",
     "the axial grid writes the result points' positions and the composite curve build a design run's temperature "
     "profile into them"},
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
