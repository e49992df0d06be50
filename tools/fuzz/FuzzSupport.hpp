#pragma once
// What the fuzz targets share: a private scratch directory, writing the input
// to a file, turning an engine's internal fault into a crash the fuzzer keeps
// (the engine object reports it to the host as notice 8 and goes on), ending a
// run at the end of its property stage, and carrying a key file through a whole
// run with its solver's and its design's iterations capped.

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/HostBridge.hpp"
#include "cli/KeyFile.hpp"
#include "interface/ROruzaVuvAdozud.hpp"
#include "stores/design/DesignIterationSetting.hpp"
#include "stores/services/NumberedUnitFiles.hpp"

namespace pffuzz {

//! Engine-object notice of an internal fault.
inline constexpr std::int32_t kNoticeInternalFault = 8;

[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz target: %s\n", what.c_str());
    std::abort();
}

//! A directory of this process under the temporary directory, made once.
inline std::string ScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pf-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) Fail("no scratch directory");
    return pattern;
}

//! The host's file paths of a key file (`PFFileName`: the fin data bank, the
//! case file, the process-stream file, the generated deck) confined to the
//! folder `scratch`: each keeps its own file name only, so that no input makes
//! the engine read, write or sweep a file elsewhere. What a path does (a file
//! that exists, one that does not, a case file's extension) is still fuzzed.
inline void ConfineHostPaths(pfbridge::ArrayMap& arrays, const std::string& scratch) {
    const pfbridge::HostArray* paths = arrays.Find("PFFileName");
    if (paths == nullptr) return;
    const std::vector<pfbridge::HostValue> given = paths->elements;
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (given[i].text.empty()) continue;
        const std::size_t slash = given[i].text.rfind('/');
        const std::string name = slash == std::string::npos ? given[i].text : given[i].text.substr(slash + 1);
        arrays.Set("PFFileName", static_cast<std::int32_t>(i + 1), scratch + "/" + name, given[i].source);
    }
}

inline void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) Fail("cannot write " + path);
}

//! A monitor that stops the process on an internal fault of the engine.
inline pfbridge::Monitor FailingOnInternalFault() {
    pfbridge::Monitor monitor;
    monitor.listingLine = [](std::int32_t number, std::string_view text) {
        if (number == kNoticeInternalFault) Fail(std::string(text));
    };
    return monitor;
}

//! Installs a monitor that stops the process on an internal fault of the engine.
inline void StopOnInternalFault() { pfbridge::MonitorLink::Install(FailingOnInternalFault()); }

//! The progress line with which a run enters the property stage.
inline constexpr std::string_view kPropertyStageProgress = "-- processing properties data";
//! Said once on standard error when the first input reaches the property
//! stage; tools/fuzz/run looks for it in the log of a property target.
inline constexpr std::string_view kPropertyStageReached = "fuzz target: the property stage was reached";

//! The engine a property target runs, asked to stop when its run enters the
//! property stage: the stop is looked at between stages, so the run goes
//! through the whole property package and ends there.
struct PropertyStageRun {
    ROruzaVuvAdozud* engine = nullptr;
    bool reached = false;
};
inline PropertyStageRun propertyStageRun;

//! Installs a monitor that stops the process on an internal fault of the engine
//! and stops a run of `RunThroughPropertyStage` at the end of its property stage.
inline void StopAfterPropertyStage() {
    pfbridge::Monitor monitor = FailingOnInternalFault();
    monitor.progress = [](std::string_view code, std::string_view text) {
        PropertyStageRun& run = propertyStageRun;
        if (code != "VY1" || !text.starts_with(kPropertyStageProgress) || run.engine == nullptr) return;
        run.engine->Stop(0);
        if (!run.reached) std::fprintf(stderr, "%s\n", std::string(kPropertyStageReached).c_str());
        run.reached = true;
    };
    pfbridge::MonitorLink::Install(std::move(monitor));
}

//! Drives a new engine object (`drive(engine)`) with its run stopped at the end
//! of the property stage; every unit is closed afterwards.
template <typename Drive>
void RunThroughPropertyStage(Drive&& drive) {
    {
        ROruzaVuvAdozud engine;
        propertyStageRun.engine = &engine;
        drive(engine);
        propertyStageRun.engine = nullptr;
    }
    pf::numberedUnits.CloseAll();
}

//! A stage a calculation target must get inputs to, told by the progress line
//! with which a run enters it, and what is said once on standard error when
//! the first input gets there (tools/fuzz/run looks for it in the target's log).
struct CalculationStage {
    std::string_view code;
    std::string_view progress;
    std::string_view reached;
};
//! The simulation: its preliminary solver phase.
inline constexpr CalculationStage kSimulationStage{"VY1", "++ preliminary", "fuzz target: the simulation was reached"};
//! The design: its main heat-transfer calculation.
inline constexpr CalculationStage kDesignStage{"VY5", "-- main heat transfer calculation begun",
                                               "fuzz target: the design was reached"};

//! The solver's iteration caps a calculation target puts in place of the key
//! file's: a handful of iterations, so that an input runs in milliseconds and
//! the fuzzer tries many; the paths through the solver and the design are the
//! same, only shorter.
inline constexpr const char* kCappedIterations = "3";
//! The most iterations of one design pass a calculation target allows, in
//! place of the design rules' 25, for the same reason.
inline constexpr pf::Int kCappedDesignIterations = 3;

//! Caps the design's iterations per pass for every run of the process (no key
//! reaches this setting: only a program that drives the engine sets it).
inline void CapDesignIterations() { pf::designIterationSetting.MostIterationsPerPass = kCappedDesignIterations; }

//! Installs a monitor that stops the process on an internal fault of the
//! engine and says once when a run enters `stage`.
inline void WatchForStage(const CalculationStage& stage) {
    static CalculationStage watched;
    static bool reached = false;
    watched = stage;
    pfbridge::Monitor monitor = FailingOnInternalFault();
    monitor.progress = [](std::string_view code, std::string_view text) {
        if (reached || code != watched.code || !text.starts_with(watched.progress)) return;
        std::fprintf(stderr, "%s\n", std::string(watched.reached).c_str());
        reached = true;
    };
    pfbridge::MonitorLink::Install(std::move(monitor));
}

//! Any bytes as a key file, with the solver's iterations capped (and the
//! design's, when the target called `CapDesignIterations`), through the
//! engine object's transfer, check, run and result transfer, as a host calls
//! them; a file the reader refuses goes no further.
inline void ExecuteKeyFile(const std::uint8_t* data, std::size_t size) {
    static const std::string scratch = ScratchDirectory();
    static const std::string path = scratch + "/case.keys";
    WriteFile(path, data, size);
    pfbridge::ScalarMap scalars(true);
    pfbridge::ArrayMap arrays(true);
    if (pfhx::ReadKeyFile(path, scalars, arrays).refused > 0) return;
    ConfineHostPaths(arrays, scratch);
    for (const char* cap : {"Conv_MaxIterations", "Conv_MaxPrelimIterations"}) scalars.Set(cap, kCappedIterations);
    {
        ROruzaVuvAdozud engine;
        pfbridge::ScalarMap results(true);
        pfbridge::ArrayMap resultArrays(true);
        engine.TransferData(&scalars, &arrays);
        engine.CheckData(&scalars, &arrays);
        engine.Execute();
        engine.TransferResults(&results, &resultArrays);
    }
    pf::numberedUnits.CloseAll();
}

}  // namespace pffuzz
