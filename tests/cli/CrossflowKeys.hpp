#pragma once
// Host keys of a single-pass crossflow core built from the counterflow core
// of CounterflowKeys: the hot stream (stream 1) along the core length as
// before; the cold stream (stream 2) across the width in one crossflow pass
// over the same zone, between a crossflow inlet and a crossflow outlet. The
// core is the crossflow exchanger type with one crossflow pass and the given
// number of steps across the core (at least 2).

#include <sstream>
#include <string>

#include "tests/cli/CounterflowKeys.hpp"
#include "tests/cli/PfhxCommand.hpp"

namespace pfhx::fixtures {

//! The crossflow core of the streams `hot` (along the core) and `cold`
//! (across it) with the counterflow core's options; `stepsAcross` 0 leaves
//! the steps across the core to the engine's default.
inline std::string CrossflowKeys(const CounterflowStream& hot, const CounterflowStream& cold, double zoneLength,
                                 const CounterflowOptions& options, int stepsAcross) {
    std::string k = CounterflowKeys({hot, cold}, zoneLength, options);
    const auto swap = [&k](const std::string& from, const std::string& to) { k = Replaced(k, from, to); };
    swap("Exch_Type = 1\n", "Exch_Type = 3\n");
    swap("Exch_NumXpasses = 0\n", "Exch_NumXpasses = 1\n");
    swap("StrSpec_FlowDirection[2] = 2\n", "StrSpec_FlowDirection[2] = 3\n");
    // The cold layer type's elements 52 to 54: crossflow inlet, pass, outlet.
    swap("Layer_ElementType[52] = 2\n", "Layer_ElementType[52] = 11\n");
    swap("Layer_ElementType[53] = 3\n", "Layer_ElementType[53] = 13\n");
    swap("Layer_ElementType[54] = 1\n", "Layer_ElementType[54] = 12\n");
    return stepsAcross > 0 ? k + "Conv_NumXsteps = " + std::to_string(stepsAcross) + "\n" : k;
}

//! Two gases, from 400 K and 300 K.
inline std::string CrossflowKeys(double hotFlow, double coldFlow, double zoneLength, const CounterflowOptions& options,
                                 int stepsAcross) {
    return CrossflowKeys({true, 400.0, hotFlow}, {false, 300.0, coldFlow}, zoneLength, options, stepsAcross);
}

inline std::string CrossflowKeys(double hotFlow, double coldFlow, double zoneLength, int gridResolution,
                                 int stepsAcross) {
    return CrossflowKeys(hotFlow, coldFlow, zoneLength, CounterflowOptions{gridResolution}, stepsAcross);
}

//! The crossflow core with the cold stream in `passes` crossflow passes of
//! equal length over the zone, turning between them: entering at the pass
//! by end A (the hot inlet) when `coCurrent`, else at the pass by end B.
inline std::string MultiPassCrossflowKeys(const CounterflowStream& hot, const CounterflowStream& cold,
                                          double zoneLength, const CounterflowOptions& options, int passes,
                                          bool coCurrent) {
    std::string k = CrossflowKeys(hot, cold, zoneLength, options, 0);
    k = Replaced(k, "Exch_NumXpasses = 1\n", "Exch_NumXpasses = " + std::to_string(passes) + "\n");
    // The cold layer type's elements from 51: end bar, the crossflow inlet
    // (11) or outlet (12) by end A, the passes, the other one, end bar.
    const std::size_t from = k.find("Layer_ElementType[51] = ");
    const std::string lastLine = "Layer_ElementLength[55] = ";
    const std::size_t last = k.find(lastLine);
    if (from == std::string::npos || last == std::string::npos) return k;
    const std::size_t to = k.find('\n', last) + 1;
    std::ostringstream e;
    e.precision(17);
    const auto element = [&e](int i, int type, int number, double length) {
        e << "Layer_ElementType[" << i << "] = " << type << "\n";
        if (number != 0) e << "Layer_ElementNo[" << i << "] = " << number << "\n";
        e << "Layer_ElementLength[" << i << "] = " << length << "\n";
    };
    element(51, 4, 0, 0.015);
    element(52, coCurrent ? 11 : 12, 2, 0.0);
    for (int p = 0; p < passes; ++p) element(53 + p, 13, 1, zoneLength / passes);
    element(53 + passes, coCurrent ? 12 : 11, 2, 0.0);
    element(54 + passes, 4, 0, 0.015);
    return k.replace(from, to - from, e.str());
}

//! Two gases, from 400 K and 300 K.
inline std::string MultiPassCrossflowKeys(double hotFlow, double coldFlow, double zoneLength,
                                          const CounterflowOptions& options, int passes, bool coCurrent) {
    return MultiPassCrossflowKeys({true, 400.0, hotFlow}, {false, 300.0, coldFlow}, zoneLength, options, passes,
                                  coCurrent);
}

}  // namespace pfhx::fixtures
