#pragma once
// Turns a rating's host keys into the same rating with the layer-by-layer
// phase: calculation mode 2 and the given layer pattern.

#include <string>

#include "tests/cli/PfhxCommand.hpp"

namespace pfhx::fixtures {

inline std::string WithLayerByLayer(const std::string& keys, const std::string& pattern) {
    return Replaced(keys, "Calc_Mode = 1\n", "Calc_Mode = 2\n") + "Exch_LayerPattern[1] = \"" + pattern + "\"\n";
}

}  // namespace pfhx::fixtures
