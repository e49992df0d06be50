#pragma once
// Host keys of a single-pass crossflow core built from the counterflow core
// of CounterflowKeys: the hot stream (stream 1) along the core length as
// before; the cold stream (stream 2) across the width in one crossflow pass
// over the same zone, between a crossflow inlet and a crossflow outlet. The
// core is the crossflow exchanger type with one crossflow pass and the given
// number of steps across the core (at least 2).

#include <string>

#include "tests/cli/CounterflowKeys.hpp"
#include "tests/cli/PfhxCommand.hpp"

namespace pfhx::fixtures {

inline std::string CrossflowKeys(double hotFlow, double coldFlow, double zoneLength, int gridResolution,
                                 int stepsAcross) {
    std::string k = CounterflowKeys({{true, 400.0, hotFlow}, {false, 300.0, coldFlow}}, zoneLength, gridResolution);
    const auto swap = [&k](const std::string& from, const std::string& to) { k = Replaced(k, from, to); };
    swap("Exch_Type = 1\n", "Exch_Type = 3\n");
    swap("Exch_NumXpasses = 0\n", "Exch_NumXpasses = 1\n");
    swap("StrSpec_FlowDirection[2] = 2\n", "StrSpec_FlowDirection[2] = 3\n");
    // The cold layer type's elements 52 to 54: crossflow inlet, pass, outlet.
    swap("Layer_ElementType[52] = 2\n", "Layer_ElementType[52] = 11\n");
    swap("Layer_ElementType[53] = 3\n", "Layer_ElementType[53] = 13\n");
    swap("Layer_ElementType[54] = 1\n", "Layer_ElementType[54] = 12\n");
    return k + "Conv_NumXsteps = " + std::to_string(stepsAcross) + "\n";
}

}  // namespace pfhx::fixtures
