// Time of the network solver (the solver phases of `SolveNetwork`, from the
// first phase's announcement to "-- generating output data") on the
// counterflow core of the end-to-end rating tests: two constant-cp streams
// (hot 1 kg/s at 400 K, cold 2 kg/s at 300 K, NTU 2) at grid resolutions 1
// to 4 (about 25 to 200 intervals: the grid has no finer resolution), and
// ten such streams (five hot, five cold) at resolution 3 (about 100
// intervals), and the generated ten-stream rating of 100 layers that
// tools/benchmark-runs times, with the multi-stream and the multi-layer
// program. Then the two-stream core with the layer-by-layer phase (stack
// "ABABABAB") and a single-pass crossflow core (hot 1 kg/s along the length,
// cold 1 kg/s across the width) at 2 and 4 steps across the core, each at
// grid resolutions 2 to 4 (about 50 to 200 intervals), with the growth of
// the solver's time per doubling of the intervals. Last the hard ratings: the
// high-effectiveness counterflow of liquids and gases, condensers of 5 and 20
// times the area their duty needs, the steam-condenser example, the
// thermosiphon reboiler as a simulation with its gas flow free and held, and
// four streams at a heat-load tolerance of 1e-8, over the whole zone and with
// one stream leaving inside the core (the cores of the end-to-end tests). Each
// case runs as a host's run on an engine object; printed: the solver's time,
// its iterations over all phases, the time per iteration and per iteration
// and point, and how the last phase stopped. Last the ratings of the
// solver's end-to-end convergence tests (crossflow at small capacity
// ratios, co-current two-pass crossflow, close-approach counterflow, six
// streams with two small liquids, and the stiff point profiles of liquid
// and gas close approaches at NTU 100 to 160 and of a five-stream core, a
// stream set in from an end, liquids whose cp varies, axial wall conduction
// and a stream boiling at its outlet) at the engine's default limits. Under each
// case its figures before the accelerated load update, as measured then.
// Built and run by tools/benchmark-network-solver; a figure to read, not a
// test.
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/HostBridge.hpp"
#include "cli/KeyFile.hpp"
#include "interface/ROruzaVuvAdozud.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "stores/simulation/NetworkModel.hpp"
#include "tests/cli/CounterflowKeys.hpp"
#include "tests/cli/CrossflowKeys.hpp"
#include "tests/cli/LayerByLayerKeys.hpp"
#include "tests/cli/SolverConvergenceCases.hpp"
#include "tools/benchmark/TenStreamRating.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using pfhx::fixtures::CounterflowStream;

struct Timing {
    Clock::time_point start{};
    Clock::time_point end{};
    long iterations = 0;
    bool started = false;
    std::string stop;  //!< how the last phase stopped
};

// Sums the iteration numbers of the phases' end lines (" * iteration nnnnnn Stop:").
void Observe(Timing& t, std::string_view text) {
    if (!t.started && text.rfind("++ ", 0) == 0 && text.find("initialise from composite") == std::string_view::npos) {
        t.start = Clock::now();
        t.started = true;
    }
    if (text.rfind("-- generating output data", 0) == 0) t.end = Clock::now();
    if (text.rfind(" * iteration", 0) == 0 && text.substr(19, 5) == "Stop:") {
        t.iterations += std::stol(std::string(text.substr(12, 6)));
        t.stop = std::string(text.substr(24));
        t.stop.erase(0, t.stop.find_first_not_of(' '));
        t.stop.erase(t.stop.find_last_not_of(' ') + 1);
    }
}

//! A case's figures before the accelerated load update and the stop test on
//! the change still to come: the relaxation as chosen, stopping on the last
//! change, measured once with this program on the engine of that time
//! (Release build, one core of the development machine; the times are of
//! that machine, the iterations of the engine).
struct Before {
    const char* label;
    int gridResolution;
    long iterations;
    double ms;
    const char* stop;
};

const Before kBefore[] = {
    {"two streams", 1, 311, 20.4, "converged"},
    {"two streams", 2, 311, 34.8, "converged"},
    {"two streams", 3, 311, 64.3, "converged"},
    {"two streams", 4, 311, 122.2, "converged"},
    {"ten streams (5 hot, 5 cold)", 3, 433, 443.8, "converged"},
    {"two streams, layer by layer", 2, 508, 74.4, "converged"},
    {"two streams, layer by layer", 3, 508, 150.7, "converged"},
    {"two streams, layer by layer", 4, 508, 271.6, "converged"},
    {"crossflow, 2 steps across", 2, 329, 20.2, "converged"},
    {"crossflow, 2 steps across", 3, 334, 27.6, "converged"},
    {"crossflow, 2 steps across", 4, 334, 37.2, "converged"},
    {"crossflow, 4 steps across", 2, 410, 35.9, "converged"},
    {"crossflow, 4 steps across", 3, 412, 48.9, "converged"},
    {"crossflow, 4 steps across", 4, 411, 65.9, "converged"},
    {"liquid NTU 10 Cr 0.1", 2, 268, 27.5, "converged"},
    {"liquid NTU 20 Cr 0.1", 2, 323, 33.3, "converged"},
    {"liquid NTU 50 Cr 0.5", 2, 369, 39.1, "converged"},
    {"gas NTU 20 Cr 0.1", 2, 347, 37.8, "converged"},
    {"gas NTU 50 Cr 0.5", 2, 369, 40.9, "converged"},
    {"condenser, 5 x its UA", 3, 371, 73.9, "converged"},
    {"condenser, 20 x its UA", 3, 353, 72.5, "converged"},
    {"steam-condenser example", 2, 263, 33.0, "converged"},
    {"reboiler, gas flow free", 2, 188, 25.7, "converged"},
    {"reboiler, gas flow held", 2, 158, 21.1, "converged"},
    {"four streams", 2, 328, 68.4, "converged"},
    {"four streams, one ends in", 2, 328, 66.2, "converged"},
    {"CrossflowNtu8Cr015HotMin", 3, 211, 127.6, "converged"},
    {"CrossflowNtu8Cr015ColdMin", 3, 210, 132.9, "converged"},
    {"CrossflowNtu16Cr015HotMin", 3, 262, 163.6, "converged"},
    {"CrossflowNtu16Cr015ColdMin", 3, 261, 181.0, "converged"},
    {"CrossflowNtu30Cr03HotMin", 3, 409, 212.4, "converged"},
    {"TwoPassCoCurrentNtu2", 3, 369, 190.4, "near converged"},
    {"TwoPassCoCurrentNtu4", 3, 418, 231.8, "not converging"},
    {"CounterflowGasNtu80Cr095", 2, 506, 54.5, "converging"},
    {"CounterflowLiquidNtu120Cr1", 2, 506, 53.2, "converging"},
    {"CounterflowRisingCpNtu80Cr1", 2, 20, 2.2, "converged"},
    {"SixStreamsTwoSmallLiquids", 3, 185, 108.9, "converged"},
    // Measured later on the same engine, on a day the machine ran the
    // ten-stream 100-layer case in 624.0 ms against its 448.2 above: the
    // 235.4 ms measured are taken to that machine's day (x 0.718).
    {"SixStreamsTwoStiffLiquids", 2, 511, 169.1, "diverging"},
    // The multi-layer core pinched, measured on the engine whose hold at the
    // maximum loads took a flat measure for progress with its balance open
    // (the main line of 58e2310), on a day the machine ran the ten-stream
    // 100-layer multi-layer case in 781.8 ms.
    {"MultiLayerPinchedHotMin", 2, 610, 119.7, "near converged"},
    {"MultiLayerPinchedColdMin", 2, 603, 117.7, "near converged"},
    {"MultiLayerPinchedHotMinAt1e8", 2, 747, 126.3, "converged"},
    {"MultiLayerPinchedColdMinAt1e8", 2, 726, 113.2, "converged"},
};

//! The figures before of a case; nullptr for a case that had none.
const Before* BeforeOf(std::string_view label, int gridResolution) {
    for (const Before& b : kBefore)
        if (label == b.label && gridResolution == b.gridResolution) return &b;
    return nullptr;
}

//! The solver's time of a case and its intervals; 0 ms when it did not
//! reach the solver.
struct CaseTime {
    double ms = 0.0;
    long intervals = 0;
};

CaseTime RunKeys(const char* label, const std::string& dir, const std::string& keys, int gridResolution) {
    const std::string path = dir + "/case.keys";
    std::ofstream(path) << keys;
    pfbridge::ScalarMap scalars(true);
    pfbridge::ArrayMap arrays(true);
    if (pfhx::ReadKeyFile(path, scalars, arrays).refused != 0) {
        std::printf("%s: keys refused\n", label);
        return {};
    }
    Timing t;
    pfbridge::Monitor monitor;
    monitor.progress = [&t](std::string_view, std::string_view text) { Observe(t, text); };
    pfbridge::MonitorLink::Install(std::move(monitor));
    {
        ROruzaVuvAdozud engine;
        engine.TransferData(&scalars, &arrays);
        engine.CheckData(&scalars, &arrays);
        engine.Execute();
        pf::numberedUnits.CloseAll();
    }
    pfbridge::MonitorLink::Install(pfbridge::Monitor{});
    if (!t.started || t.iterations == 0) {
        std::printf("%s: the run did not reach the solver\n", label);
        return {};
    }
    const long points = static_cast<long>(pf::networkModel().Control.PointCount);
    const long positions = static_cast<long>(pf::networkModel().Control.AxialPositionCount);
    const double ms = std::chrono::duration<double, std::milli>(t.end - t.start).count();
    const double perIteration = t.iterations > 0 ? ms / static_cast<double>(t.iterations) : 0.0;
    const double perPoint = points > 0 ? 1.0e6 * perIteration / static_cast<double>(points) : 0.0;
    std::printf(
        "%-27s grid %d, %4ld intervals: %8.1f ms %6ld iterations %8.3f ms/iteration "
        "%7.1f ns/(iteration point) (%ld points) %s\n",
        label, gridResolution, positions - 1, ms, t.iterations, perIteration, perPoint, points, t.stop.c_str());
    if (const Before* b = BeforeOf(label, gridResolution))
        std::printf("%-27s before: %8.1f ms %6ld iterations %s\n", "", b->ms, b->iterations, b->stop);
    return {ms, positions - 1};
}

void RunCase(const char* label, const std::string& dir, const std::vector<CounterflowStream>& streams,
             double zoneLength, int gridResolution) {
    RunKeys(label, dir, pfhx::fixtures::CounterflowKeys(streams, zoneLength, gridResolution), gridResolution);
}

//! The two-stream counterflow core with the layer-by-layer phase.
std::string LayerByLayerKeys(int gridResolution) {
    return pfhx::fixtures::WithLayerByLayer(
        pfhx::fixtures::CounterflowKeys({{true, 400.0, 1.0}, {false, 300.0, 2.0}}, 2.679239147037595, gridResolution),
        "ABABABAB");
}

//! Runs one series at grid resolutions 2 to 4 and prints the growth of the
//! solver's time per doubling of the intervals: (t2 / t1)^(ln 2 / ln(n2 / n1)),
//! since a crossflow core's intervals grow by less than a factor 2 a level.
template <typename MakeKeys>
void RunSeries(const char* label, const std::string& dir, MakeKeys makeKeys) {
    CaseTime previous;
    for (const int resolution : {2, 3, 4}) {
        const CaseTime now = RunKeys(label, dir, makeKeys(resolution), resolution);
        if (previous.ms > 0.0 && now.ms > 0.0 && now.intervals > previous.intervals) {
            const double growth = std::pow(
                now.ms / previous.ms,
                std::log(2.0) / std::log(static_cast<double>(now.intervals) / static_cast<double>(previous.intervals)));
            std::printf("%-27s growth per doubling of the intervals: x%.2f\n", "", growth);
        }
        previous = now;
    }
}

//! A two-stream counterflow rating of constant-cp streams at the given NTU
//! and Cr, Cmin on the hot or the cold side, 50 intervals, a heat-load
//! tolerance of 1e-5.
void RunCounterflowRating(const char* label, const std::string& dir, bool liquid, bool hotIsCmin, double ntu,
                          double cr) {
    using pfhx::fixtures::ModelFluid;
    const double cp = liquid ? 4200.0 : 1000.0;
    const double minFlow = liquid ? 0.03 : 0.1;
    const double uaPerMetre = pfhx::fixtures::counterflow::kUAPerMetreAt100;
    const double zone = std::round(ntu * minFlow * cp / uaPerMetre * 1000.0) / 1000.0;
    const ModelFluid fluid = liquid ? ModelFluid::Liquid : ModelFluid::Vapour;
    const double hotFlow = hotIsCmin ? minFlow : minFlow / cr;
    const double coldFlow = hotIsCmin ? minFlow / cr : minFlow;
    pfhx::fixtures::CounterflowOptions options;
    options.gridResolution = 2;
    options.toleranceQ = "1e-5";
    RunKeys(label, dir,
            pfhx::fixtures::CounterflowKeys(
                {{true, liquid ? 380.0 : 400.0, hotFlow, fluid}, {false, liquid ? 293.15 : 300.0, coldFlow, fluid}},
                zone, options),
            options.gridResolution);
}

//! The condensing model fluid, 0.03 kg/s of vapour at 380 K, against a
//! liquid, 0.6 kg/s at 293.15 K, film coefficients 500 W/(m2 K), 100
//! intervals: a zone of 0.286 m is what the duty needs.
void RunCondenser(const char* label, const std::string& dir, double zoneLength) {
    using pfhx::fixtures::ModelFluid;
    pfhx::fixtures::CounterflowOptions options;
    options.toleranceQ = "1e-5";
    options.filmCoefficient = 500.0;
    RunKeys(label, dir,
            pfhx::fixtures::CounterflowKeys(
                {{true, 380.0, 0.03, ModelFluid::Condensing}, {false, 293.15, 0.6, ModelFluid::Liquid}}, zoneLength,
                options),
            options.gridResolution);
}

//! Four streams over a 3 m zone at a heat-load tolerance of 1e-8; the last
//! cold stream after an empty zone of the given length.
void RunFourStreams(const char* label, const std::string& dir, double emptyLength) {
    using pfhx::fixtures::ModelFluid;
    pfhx::fixtures::CounterflowOptions options;
    options.gridResolution = 2;
    RunKeys(label, dir,
            pfhx::fixtures::CounterflowKeys({{true, 470.0, 0.5},
                                             {true, 400.0, 0.12, ModelFluid::Liquid},
                                             {false, 300.0, 0.6},
                                             {false, 320.0, 0.5, ModelFluid::Vapour, emptyLength}},
                                            3.0, options),
            options.gridResolution);
}

std::string SourceFile(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

//! The grid resolution a key file asks for (its `Conv_GridResolution`, 2 by
//! default on a counterflow core), for the printed line.
int GridResolutionOf(const std::string& keys) {
    const std::string key = "Conv_GridResolution = ";
    const std::size_t at = keys.find(key);
    return at == std::string::npos ? 2 : std::atoi(keys.c_str() + at + key.size());
}

//! The thermosiphon reboiler of the end-to-end tests as a simulation, with
//! the gas flow free or held.
void RunReboiler(const char* label, const std::string& dir, bool gasFlowHeld) {
    std::string keys = SourceFile("tests/cli/decks/thermosiphon-reboiler.keys");
    const std::size_t mode = keys.find("Calc_Mode = 3");
    if (mode == std::string::npos) {
        std::printf("%s: the reboiler keys have no calculation mode 3\n", label);
        return;
    }
    keys.replace(mode, 13, "Calc_Mode = 1");
    if (gasFlowHeld) keys += "\nStrSpec_SimulationType[1] = 3\n";
    RunKeys(label, dir, keys, GridResolutionOf(keys));
}

//! The ratings of the solver's end-to-end convergence tests, at the
//! engine's default limits and tolerance.
void RunConvergenceCases(const std::string& dir) {
    const auto run = [&dir](const auto& table) {
        for (const auto& c : table) {
            const std::string keys = c.keys();
            RunKeys(c.label, dir, keys, GridResolutionOf(keys));
        }
    };
    namespace sc = pfhx::fixtures::solver_convergence;
    run(sc::kReferenceCases);
    run(sc::kStiffProfileCases);
    run(sc::kStreamSetInCases);
    run(sc::kVaryingCpCases);
    run(sc::kWallConductionCases);
    run(sc::kBoilingOutletCases);
}

void RunHardRatings(const std::string& dir) {
    RunCounterflowRating("liquid NTU 10 Cr 0.1", dir, true, true, 10.0, 0.1);
    RunCounterflowRating("liquid NTU 20 Cr 0.1", dir, true, true, 20.0, 0.1);
    RunCounterflowRating("liquid NTU 50 Cr 0.5", dir, true, false, 50.0, 0.5);
    RunCounterflowRating("gas NTU 20 Cr 0.1", dir, false, true, 20.0, 0.1);
    RunCounterflowRating("gas NTU 50 Cr 0.5", dir, false, false, 50.0, 0.5);
    RunCondenser("condenser, 5 x its UA", dir, 1.430);
    RunCondenser("condenser, 20 x its UA", dir, 5.721);
    const std::string steam = SourceFile("examples/steam-condenser.keys");
    RunKeys("steam-condenser example", dir, steam, GridResolutionOf(steam));
    RunReboiler("reboiler, gas flow free", dir, false);
    RunReboiler("reboiler, gas flow held", dir, true);
    RunFourStreams("four streams", dir, 0.0);
    RunFourStreams("four streams, one ends in", dir, 1.0);
}

}  // namespace

int main() {
    char pattern[] = "/tmp/pf-network-solver-benchmark-XXXXXX";
    const char* dir = ::mkdtemp(pattern);
    if (dir == nullptr) return 1;
    ::setenv("TMPDIR", dir, 1);

    // NTU 2 at Cr 0.5: the zone length of the end-to-end tests.
    const std::vector<CounterflowStream> two{{true, 400.0, 1.0}, {false, 300.0, 2.0}};
    for (const int resolution : {1, 2, 3, 4}) RunCase("two streams", dir, two, 2.679239147037595, resolution);

    RunCase("ten streams (5 hot, 5 cold)", dir, pfhx::benchmark::TenStreams(), pfhx::benchmark::kTenStreamZoneLength,
            pfhx::benchmark::kTenStreamGridResolution);
    // The generated ten-stream rating of tools/benchmark-runs (100 layers).
    for (const bool multiLayer : {false, true})
        RunKeys(multiLayer ? "ten streams, 100 layers, multi-layer" : "ten streams, 100 layers, multi-stream", dir,
                pfhx::benchmark::TenStreamRatingKeys(multiLayer), pfhx::benchmark::kTenStreamGridResolution);

    RunSeries("two streams, layer by layer", dir, LayerByLayerKeys);
    for (const int steps : {2, 4}) {
        const std::string label = "crossflow, " + std::to_string(steps) + " steps across";
        RunSeries(label.c_str(), dir,
                  [steps](int resolution) { return pfhx::fixtures::CrossflowKeys(1.0, 1.0, 1.0, resolution, steps); });
    }

    RunHardRatings(dir);
    RunConvergenceCases(dir);

    // The keys and the engine's private temporary directory go with the folder.
    std::filesystem::remove_all(dir);
    return 0;
}
