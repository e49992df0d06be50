#pragma once
// The host keys of the ten-stream rating the benchmarks time: the counterflow
// core of the end-to-end rating tests with ten constant-cp streams (five hot
// at 400 K down to 380 K, five cold at 300 K up to 320 K, 1 kg/s each), ten
// layers per stream (100 layers), about 100 intervals (grid resolution 3),
// and the film coefficients worked out from the fin instead of given. With
// `multiLayer` the run takes the multi-layer program (the layer-by-layer
// phase, the ten layer types in turn down the stack), otherwise the
// multi-stream program.
#include <string>
#include <vector>

#include "tests/cli/CounterflowKeys.hpp"
#include "tests/cli/LayerByLayerKeys.hpp"
#include "tests/cli/PfhxCommand.hpp"

namespace pfhx::benchmark {

//! The grid resolution of the ten-stream rating.
inline constexpr int kTenStreamGridResolution = 3;

//! The zone length of the ten-stream core [m].
inline constexpr double kTenStreamZoneLength = 3.0;

//! The ten streams: five hot at 400 K down to 380 K, five cold at 300 K up to
//! 320 K, 1 kg/s each.
inline std::vector<pfhx::fixtures::CounterflowStream> TenStreams() {
    constexpr int kHalf = 5;
    std::vector<pfhx::fixtures::CounterflowStream> streams;
    for (int i = 0; i < kHalf; ++i) streams.push_back({true, 400.0 - 5.0 * i, 1.0});
    for (int i = 0; i < kHalf; ++i) streams.push_back({false, 300.0 + 5.0 * i, 1.0});
    return streams;
}

inline std::string TenStreamRatingKeys(bool multiLayer) {
    using pfhx::fixtures::Replaced;
    constexpr int kStreams = 10;
    constexpr int kLayersPerStream = 10;
    std::string keys = pfhx::fixtures::CounterflowKeys(TenStreams(), kTenStreamZoneLength, kTenStreamGridResolution);
    std::string pattern;
    for (int s = 1; s <= kStreams; ++s) {
        const std::string index = "[" + std::to_string(s) + "] = ";
        const std::string layers = std::to_string(kLayersPerStream);
        keys = Replaced(keys, "Layer_NumLayers" + index + "4\n", "Layer_NumLayers" + index + layers + "\n");
        keys = Replaced(keys, "StrDesign_NumLayers" + index + "4\n", "StrDesign_NumLayers" + index + layers + "\n");
        keys = Replaced(keys, "StrCalc_VaporHeatTrCoeff" + index + "100\n", "");
        pattern += static_cast<char>('A' + s - 1);
    }
    // The stack: the ten layer types in turn, ten times over.
    const std::string stack = "(" + pattern + "*" + std::to_string(kLayersPerStream) + ")";
    if (multiLayer) keys = pfhx::fixtures::WithLayerByLayer(keys, stack);
    return keys;
}

}  // namespace pfhx::benchmark
