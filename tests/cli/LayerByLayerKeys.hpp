#pragma once
// Turns a rating's host keys into the same rating with the layer-by-layer
// phase: calculation mode 2 and the given layer pattern.

#include <string>

namespace pfhx::fixtures {

inline std::string WithLayerByLayer(std::string keys, const std::string& pattern) {
    const std::string mode = "Calc_Mode = 1\n";
    const auto at = keys.find(mode);
    if (at != std::string::npos) keys.replace(at, mode.size(), "Calc_Mode = 2\n");
    return keys + "Exch_LayerPattern[1] = \"" + pattern + "\"\n";
}

}  // namespace pfhx::fixtures
