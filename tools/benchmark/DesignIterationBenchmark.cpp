// Time of the design's sizing iteration with the engine's own steps, on the
// authored duties of tests/common/DesignDutyKeys.hpp with 2, 4, 8, 12 and 20
// liquid streams of constant cp (half hot), 200 composite points. Each duty is run once
// through the host keys in process, which sets up the design and sizes it;
// the iteration is then timed alone, repeated on the stores the run left,
// with its core sizing counted and each local evaluation counted. Built and
// run by tools/benchmark-design-iteration.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/Commands.hpp"
#include "design/sizing/RunDesignIteration.hpp"
#include "design/sizing/SizeAlongExchanger.hpp"
#include "stores/design/DesignIterationState.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/services/RunStatus.hpp"
#include "tests/common/DesignDutyKeys.hpp"

namespace {

constexpr int kRepeats = 3;

long long sizingPasses = 0;
long long localEvaluations = 0;
long long iterations = 0;

void CountedEvaluation(pf::LocalEvaluationCall& call) {
    ++localEvaluations;
    pf::EvaluateDesignPassage(call);
}

//! The engine's core sizing, counted, with its local evaluations counted.
void CountedCore(pf::DesignIterationCall& c) {
    ++sizingPasses;
    pf::SizeDesignCoreWith(CountedEvaluation, c);
}

void CountedRules(pf::DesignIterationCall& c) {
    ++iterations;
    pf::BuiltDesignIterationSteps().layerCountRules(c);
}

}  // namespace

int main() {
    // A private scratch directory for the key files.
    std::string pattern = (std::filesystem::temp_directory_path() / "pf-design-benchmark-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path dir = pattern;
    pf::DesignIterationSteps steps = pf::BuiltDesignIterationSteps();
    steps.sizeCore = CountedCore;
    steps.layerCountRules = CountedRules;

    std::printf("%8s %14s %7s %11s %14s %18s %16s\n", "streams", "ms per case", "passes", "iterations", "sizing passes",
                "local evaluations", "ms per sizing");
    for (const int streams : {2, 4, 8, 12, 20}) {
        const std::string file = (dir / ("duty" + std::to_string(streams) + ".keys")).string();
        std::ofstream(file) << pf::fixtures::DesignDutyKeys(streams);
        std::ostringstream out, err;
        pfhx::RunCommand({"execute", file}, out, err);

        const pf::CalculationStreamData& cs = pf::calculationStreamData;
        pf::PrintControl pc{};
        pf::RunStatus status{};
        pf::DesignRunHeader header;
        sizingPasses = localEvaluations = iterations = 0;
        long long passes = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int r = 0; r < kRepeats; ++r) {
            pf::RunDesignIterationWith(steps, pc, 0, cs.AllowedPressureDrop, cs.InletPressure, cs.MassFlow, header,
                                       status);
            passes += pf::designIterationState.PassCount;
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("%8d %14.2f %7.1f %11.1f %14.1f %18.0f %16.3f\n", streams, ms / kRepeats,
                    static_cast<double>(passes) / kRepeats, static_cast<double>(iterations) / kRepeats,
                    static_cast<double>(sizingPasses) / kRepeats, static_cast<double>(localEvaluations) / kRepeats,
                    sizingPasses > 0 ? ms / static_cast<double>(sizingPasses) : 0.0);
    }
    std::filesystem::remove_all(dir);
    return 0;
}
