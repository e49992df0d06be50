#pragma once
// The ratings the solver once stopped on unconverged or reported as
// converged with their heat balance open, as host keys at the engine's
// default limits and heat-load tolerance (1e-4), with each stream's
// reference load: crossflow at small capacity ratios, co-current two-pass
// crossflow, counterflow close approaches of a gas, a liquid and a vapour
// of rising cp, six streams with two small liquids of opposite class, the
// multi-layer program on a pinched core, and six gases, one hot gas cooled
// by another below every cold one; and the stiff point profiles the coupled
// march settles: liquid and gas counterflow at NTU 100 to 160 and Cr 0.8 to
// 0.95, and five streams with two small stiff liquids; two streams, one set
// in from an end; liquids whose cp varies; liquids on a wall that conducts
// along the core; and a stream boiling at its outlet.
// Used by the solver's end-to-end convergence tests and the network solver
// benchmark.

#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/CounterflowKeys.hpp"
#include "tests/cli/CrossflowKeys.hpp"
#include "tests/cli/LayerByLayerKeys.hpp"

namespace pfhx::fixtures::solver_convergence {

// The references are printed by tools/solver-reference-values, each from a
// model of its own (the script tells them): Mason's series for single-pass
// crossflow with both streams unmixed, a strip-keeping cell march for the
// two-pass core, the effectiveness-NTU closed form for counterflow, an RK4
// integration of the counterflow equations for the vapours of rising cp, and
// the exact common-wall model (eigenmodes) for the six streams and the six
// gases, the exact layer-stack model (matrix exponential) for the
// multi-layer core, the sectioned common-wall model for a stream set in
// from an end, an RK4 integration on the curves as the engine reads them
// for the liquids whose cp varies, a linear model of the streams and a
// conducting wall for axial conduction, and the counterflow enthalpy
// balance's UA integral for a boiling outlet. The cores are those of CounterflowKeys (UA 746.48 W/K
// per metre of zone for two streams at h = 100 W/(m2 K)); hot streams
// enter at 400 K and cold ones at 300 K unless told otherwise.

//! The engine's own heat-load tolerance and iteration limit at the given
//! grid resolution.
inline CounterflowOptions Defaults(int gridResolution) {
    CounterflowOptions options;
    options.gridResolution = gridResolution;
    options.toleranceQ.clear();
    return options;
}

struct ReferenceCase {
    const char* label;
    std::string (*keys)();
    std::vector<double> loads;  //!< [W] each stream's reference load (hot ones negative)
    double tolerance;           //!< of each load, relative to the duty
    friend void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.label; }
};

// Single-pass crossflow over a 1 m zone at the default steps across, the
// Cmin stream at UA / NTU / 1000 kg/s: Mason's effectiveness 0.9954174254
// (NTU 8, Cr 0.15), 0.9999045370 (NTU 16, Cr 0.15), 0.9999636167 (NTU 30,
// Cr 0.3), duty = eps x Cmin x 100 K.
inline std::string Ntu8Cr015HotMin() { return CrossflowKeys(0.09331007285, 0.6220671524, 1.0, Defaults(3), 0); }
inline std::string Ntu8Cr015ColdMin() { return CrossflowKeys(0.6220671524, 0.09331007285, 1.0, Defaults(3), 0); }
inline std::string Ntu16Cr015HotMin() { return CrossflowKeys(0.04665503643, 0.3110335762, 1.0, Defaults(3), 0); }
inline std::string Ntu16Cr015ColdMin() { return CrossflowKeys(0.3110335762, 0.04665503643, 1.0, Defaults(3), 0); }
inline std::string Ntu30Cr03HotMin() { return CrossflowKeys(0.02488268609, 0.08294228698, 1.0, Defaults(3), 0); }
// Two passes over a 1 m zone, the cold stream entering at the pass by the
// hot inlet, Cr 0.5 with the hot stream the Cmin one: the cell march's
// effectiveness 0.6356904360 (NTU 2) and 0.6213220983 (NTU 4).
inline std::string TwoPassCoCurrentNtu2() {
    return MultiPassCrossflowKeys(0.3732402914, 0.7464805828, 1.0, Defaults(3), 2, true);
}
inline std::string TwoPassCoCurrentNtu4() {
    return MultiPassCrossflowKeys(0.1866201457, 0.3732402914, 1.0, Defaults(3), 2, true);
}
// Counterflow: gas at NTU 80.0003 (zone 10.717 m), Cr 0.95, the hot stream
// the Cmin one, eps 0.9990680168; liquid (cp 4200) from 380 K and 293.15 K
// at NTU 119.9997 (zone 20.255 m), Cr 1, eps 0.9917355178; the vapours of
// rising cp at 0.1 kg/s each way over 12.86 m (NTU 80 at the mean cp);
// liquid at NTU 2.9978 (zone 0.506 m), Cr 0.05, the hot stream the Cmin one,
// eps 0.9447713483, whose loads turn and stand still for a few iterations
// while the point profile still drifts.
inline std::string GasNtu80Cr095() {
    return CounterflowKeys({{true, 400.0, 0.1}, {false, 300.0, 0.1052631579}}, 10.717, Defaults(2));
}
inline std::string LiquidNtu120Cr1() {
    return CounterflowKeys({{true, 380.0, 0.03, ModelFluid::Liquid}, {false, 293.15, 0.03, ModelFluid::Liquid}}, 20.255,
                           Defaults(2));
}
inline std::string LiquidNtu3Cr005() {
    return CounterflowKeys({{true, 380.0, 0.03, ModelFluid::Liquid}, {false, 293.15, 0.6, ModelFluid::Liquid}}, 0.506,
                           Defaults(2));
}
inline std::string RisingCpNtu80Cr1() {
    return CounterflowKeys(
        {{true, 400.0, 0.1, ModelFluid::RisingCpVapour}, {false, 300.0, 0.1, ModelFluid::RisingCpVapour}}, 12.86,
        Defaults(2));
}
// Six streams over 3.6 m: hot gases at 470 K (0.5 kg/s) and 440 K (0.4
// kg/s), a small hot liquid at 360 K (0.07 kg/s), cold gases at 280 K
// (0.6 kg/s) and 310 K (0.5 kg/s), and a small cold liquid entering at 400 K
// (0.05 kg/s), hotter than the hot liquid: it is warmed, then cooled. The
// liquids' film coefficients are given [W/(m2 K)].
inline std::string SixStreams(double hotLiquidFilm, double coldLiquidFilm, int gridResolution) {
    return CounterflowKeys({{true, 470.0, 0.5},
                            {true, 440.0, 0.4},
                            {true, 360.0, 0.07, ModelFluid::Liquid, 0.0, hotLiquidFilm},
                            {false, 280.0, 0.6},
                            {false, 310.0, 0.5},
                            {false, 400.0, 0.05, ModelFluid::Liquid, 0.0, coldLiquidFilm}},
                           3.6, Defaults(gridResolution));
}
// The liquids at h 400 and 300.
inline std::string SixStreamsTwoSmallLiquids() { return SixStreams(400.0, 300.0, 3); }
// Stiffer small liquids (the hot one at h 1000, the cold one at h 700): the
// two liquids' films hold four fifths of the wall's, some 170 transfer units
// over the zone, and the cold liquid gives back about all it takes in on the
// way (its load some 220 W).
inline std::string SixStreamsTwoStiffLiquids() { return SixStreams(1000.0, 700.0, 2); }

// Close approaches of counterflow (constant cp, grid 2): liquids from
// 380 K and 293.15 K, the Cmin stream at 0.03 kg/s, and a gas from 400 K
// and 300 K, the Cmin stream at 0.1 kg/s; each zone the NTU's length
// rounded to the millimetre. Liquid NTU 99.99878 (16.879 m) at Cr 0.8, the
// hot stream the Cmin one, eps 0.9999999996; NTU 160.0016 (27.007 m) at Cr
// 0.8, the cold stream the Cmin one, eps 1.0000000000; NTU 119.9997 (20.255
// m) at Cr 0.85 (hot Cmin, eps 0.9999999977) and 0.9 (cold Cmin, eps
// 0.9999993856); NTU 160.0016 at Cr 0.95 (hot Cmin, eps 0.9999832229); gas
// NTU 99.99854 (13.396 m) at Cr 0.9 (hot Cmin, eps 0.9999954592). The
// stream of Cmin leaves within e^-10 or less of the other's inlet.
inline CounterflowStream Liquid(bool hot, double flow) { return {hot, hot ? 380.0 : 293.15, flow, ModelFluid::Liquid}; }
inline std::string LiquidNtu100Cr08() {
    return CounterflowKeys({Liquid(true, 0.03), Liquid(false, 0.0375)}, 16.879, Defaults(2));
}
inline std::string LiquidNtu160Cr08() {
    return CounterflowKeys({Liquid(true, 0.0375), Liquid(false, 0.03)}, 27.007, Defaults(2));
}
inline std::string LiquidNtu120Cr085() {
    return CounterflowKeys({Liquid(true, 0.03), Liquid(false, 0.03529411765)}, 20.255, Defaults(2));
}
inline std::string LiquidNtu120Cr09() {
    return CounterflowKeys({Liquid(true, 0.03333333333), Liquid(false, 0.03)}, 20.255, Defaults(2));
}
inline std::string LiquidNtu160Cr095() {
    return CounterflowKeys({Liquid(true, 0.03), Liquid(false, 0.03157894737)}, 27.007, Defaults(2));
}
inline std::string GasNtu100Cr09() {
    return CounterflowKeys({{true, 400.0, 0.1}, {false, 300.0, 0.1111111111}}, 13.396, Defaults(2));
}
// Five streams over 3.3 m, 0.55 m wide, grid 2: gases in four layers at
// h 100 (hot 470 K 0.5 kg/s; cold 280 K 0.6 kg/s and 310 K 0.5 kg/s), and
// two small liquids in two layers each: a hot one at 360 K (0.04 kg/s,
// h 1500) and a cold one entering at 400 K (0.03 kg/s, h 1200), hotter than
// the hot liquid, which it heats before the gases cool it: the liquids'
// films hold most of the wall's.
inline std::string FiveStreamsTwoStiffLiquids() {
    CounterflowOptions options = Defaults(2);
    options.width = 0.55;
    return CounterflowKeys({{true, 470.0, 0.5},
                            {true, 360.0, 0.04, ModelFluid::Liquid, 0.0, 1500.0, 2},
                            {false, 280.0, 0.6},
                            {false, 310.0, 0.5},
                            {false, 400.0, 0.03, ModelFluid::Liquid, 0.0, 1200.0, 2}},
                           3.3, options);
}
// The multi-layer program (the layer-by-layer phase after the stream-by-
// stream one) on nine layers, the Cmin stream (0.1 kg/s) in five of them,
// the outer ones among them, against 0.145 kg/s in four, over 2.8 m: NTU
// 23.2 by the two streams' conductances, Cr 0.69, the Cmin stream leaving
// 0.025 K from the other inlet. Either stream as Cmin: the hot stream's
// layers are A and the cold one's B, stacked "ABABABABA" or "BABABABAB".
inline std::string MultiLayerPinched(bool hotIsCmin, const CounterflowOptions& options) {
    CounterflowStream hot{true, 400.0, hotIsCmin ? 0.1 : 0.145};
    CounterflowStream cold{false, 300.0, hotIsCmin ? 0.145 : 0.1};
    hot.layers = hotIsCmin ? 5 : 4;
    cold.layers = hotIsCmin ? 4 : 5;
    return WithLayerByLayer(CounterflowKeys({hot, cold}, 2.8, options), hotIsCmin ? "ABABABABA" : "BABABABAB");
}
//! The heat-load tolerance 1e-8 at the engine's iteration limit.
inline CounterflowOptions Tight(int gridResolution) {
    CounterflowOptions options = Defaults(gridResolution);
    options.toleranceQ = "1e-8";
    return options;
}
inline std::string MultiLayerPinchedHotMin() { return MultiLayerPinched(true, Defaults(2)); }
inline std::string MultiLayerPinchedColdMin() { return MultiLayerPinched(false, Defaults(2)); }
inline std::string MultiLayerPinchedHotMinAt1e8() { return MultiLayerPinched(true, Tight(2)); }
inline std::string MultiLayerPinchedColdMinAt1e8() { return MultiLayerPinched(false, Tight(2)); }

// Six gases over 3.6 m: hot at 440 K (0.8 kg/s), 420 K (0.5 kg/s, h 300)
// and 380 K (0.25 kg/s); cold at 280 K (0.35 kg/s), 330 K (0.2 kg/s, h 150)
// and 410 K (0.4 kg/s, h 300). The cold streams leave by the hot inlets near
// 420 K; there the colder hot gas draws the common wall down and cools the
// 420 K hot gas below every cold stream, and further on that hot gas is
// warmed again.
inline std::string SixGases(const CounterflowOptions& options) {
    return CounterflowKeys({{true, 440.0, 0.8},
                            {true, 420.0, 0.5, ModelFluid::Vapour, 0.0, 300.0},
                            {true, 380.0, 0.25},
                            {false, 280.0, 0.35},
                            {false, 330.0, 0.2, ModelFluid::Vapour, 0.0, 150.0},
                            {false, 410.0, 0.4, ModelFluid::Vapour, 0.0, 300.0}},
                           3.6, options);
}
inline std::string SixGasesOneCooledBelowTheColdOnes() { return SixGases(Defaults(2)); }
//! [W] Their loads by the common-wall model.
inline const std::vector<double> kSixGasLoads{-44550.12506, -25027.33293, -2052.107759,
                                              49590.89569,  18010.81818,  4027.85187};

inline const ReferenceCase kReferenceCases[] = {
    {"CrossflowNtu8Cr015HotMin", Ntu8Cr015HotMin, {-9288.247248, 9288.247248}, 2.0e-4},
    {"CrossflowNtu8Cr015ColdMin", Ntu8Cr015ColdMin, {-9288.247248, 9288.247248}, 2.0e-4},
    {"CrossflowNtu16Cr015HotMin", Ntu16Cr015HotMin, {-4665.05826, 4665.05826}, 2.0e-4},
    {"CrossflowNtu16Cr015ColdMin", Ntu16Cr015ColdMin, {-4665.05826, 4665.05826}, 2.0e-4},
    {"CrossflowNtu30Cr03HotMin", Ntu30Cr03HotMin, {-2488.178078, 2488.178078}, 2.0e-4},
    {"TwoPassCoCurrentNtu2", TwoPassCoCurrentNtu2, {-23726.52836, 23726.52836}, 2.0e-4},
    {"TwoPassCoCurrentNtu4", TwoPassCoCurrentNtu4, {-11595.12205, 11595.12205}, 2.0e-4},
    {"CounterflowGasNtu80Cr095", GasNtu80Cr095, {-9990.680168, 9990.680168}, 1.0e-4},
    {"CounterflowLiquidNtu120Cr1", LiquidNtu120Cr1, {-10852.66094, 10852.66094}, 1.0e-4},
    {"CounterflowRisingCpNtu80Cr1", RisingCpNtu80Cr1, {-11850.49292, 11850.49292}, 1.0e-4},
    {"CounterflowLiquidNtu3Cr005", LiquidNtu3Cr005, {-10338.727342, 10338.727342}, 1.0e-4},
    {"SixStreamsTwoSmallLiquids",
     SixStreamsTwoSmallLiquids,
     {-72937.90885, -46622.88535, -8875.045666, 76812.82229, 49893.41941, 1729.598165},
     1.0e-4},
    {"SixStreamsTwoStiffLiquids",
     SixStreamsTwoStiffLiquids,
     {-74133.23465, -47616.29239, -6401.107704, 77710.1409, 50662.89945, -222.4056098},
     1.0e-4},
    {"MultiLayerPinchedHotMin", MultiLayerPinchedHotMin, {-9997.487563, 9997.487563}, 1.0e-4},
    {"MultiLayerPinchedColdMin", MultiLayerPinchedColdMin, {-9997.487563, 9997.487563}, 1.0e-4},
    {"MultiLayerPinchedHotMinAt1e8", MultiLayerPinchedHotMinAt1e8, {-9997.487563, 9997.487563}, 1.0e-4},
    {"MultiLayerPinchedColdMinAt1e8", MultiLayerPinchedColdMinAt1e8, {-9997.487563, 9997.487563}, 1.0e-4},
    {"SixGasesOneCooledBelowTheColdOnes", SixGasesOneCooledBelowTheColdOnes, kSixGasLoads, 1.0e-4},
};

//! The close approaches and the many-stream core whose stiff point profiles
//! the coupled march settles: each converges at the default limits and
//! stays converged at the tightest heat-load tolerance, 1e-8.
inline const ReferenceCase kStiffProfileCases[] = {
    {"CounterflowLiquidNtu100Cr08", LiquidNtu100Cr08, {-10943.1, 10943.1}, 1.0e-4},
    {"CounterflowLiquidNtu160Cr08", LiquidNtu160Cr08, {-10943.1, 10943.1}, 1.0e-4},
    {"CounterflowLiquidNtu120Cr085", LiquidNtu120Cr085, {-10943.09997, 10943.09997}, 1.0e-4},
    {"CounterflowLiquidNtu120Cr09", LiquidNtu120Cr09, {-10943.09328, 10943.09328}, 1.0e-4},
    {"CounterflowLiquidNtu160Cr095", LiquidNtu160Cr095, {-10942.91641, 10942.91641}, 1.0e-4},
    {"CounterflowGasNtu100Cr09", GasNtu100Cr09, {-9999.954592, 9999.954592}, 1.0e-4},
    {"FiveStreamsTwoStiffLiquids",
     FiveStreamsTwoStiffLiquids,
     {-82489.39849, -4588.378266, 55799.86859, 33266.3696, -1988.461433},
     1.0e-4},
};

// Two streams of constant cp, one set in from end A: its layers begin with
// an empty zone, so that it enters or leaves inside the core (grid 2, each
// stream in four layers at h 100, liquids from 380 K and 293.15 K, gases
// from 400 K and 300 K). Either stream as Cmin, pinched (NTU 45 to 89 over
// the stretch the two share) or not (NTU 1.8 to 15), a short empty zone (50
// mm) or a long one (1.2 m). The references are the sectioned common-wall
// model (the effectiveness-NTU duty of the shared stretch). The hot gas set
// in by 50 mm as the Cmin stream, pinched, once crawled at 0.022 % and ended
// unconverged: the wall clamp of the first iterations held the cold outlet's
// points in the empty zone at the cold stream's own temperature.
inline CounterflowStream SetIn(CounterflowStream stream, double emptyLength) {
    stream.emptyLength = emptyLength;
    return stream;
}
inline CounterflowStream Gas(bool hot, double flow) { return {hot, hot ? 400.0 : 300.0, flow}; }
inline std::string LiquidColdSetInPinched() {
    return CounterflowKeys({Liquid(true, 0.03), SetIn(Liquid(false, 0.0375), 0.05)}, 10.0, Defaults(2));
}
inline std::string LiquidColdSetInColdMin() {
    return CounterflowKeys({Liquid(true, 0.0375), SetIn(Liquid(false, 0.03), 1.2)}, 1.5, Defaults(2));
}
inline std::string LiquidHotSetInPinched() {
    return CounterflowKeys({SetIn(Liquid(true, 0.03), 1.2), Liquid(false, 0.0375)}, 11.2, Defaults(2));
}
inline std::string GasHotSetInColdMinPinched() {
    return CounterflowKeys({SetIn(Gas(true, 0.125), 0.05), Gas(false, 0.1)}, 12.0, Defaults(2));
}
inline std::string GasHotSetInHotMin() {
    return CounterflowKeys({SetIn(Gas(true, 0.1), 1.2), Gas(false, 0.125)}, 2.0, Defaults(2));
}
inline std::string GasHotSetInHotMinPinched() {
    return CounterflowKeys({SetIn(Gas(true, 0.1), 0.05), Gas(false, 0.125)}, 6.05, Defaults(2));
}
inline std::string GasColdSetInColdMin() {
    return CounterflowKeys({Gas(true, 0.125), SetIn(Gas(false, 0.1), 0.05)}, 2.0, Defaults(2));
}

//! Ratings that once ended without an answer though sound: each converges
//! at the default limits and again at the tightest heat-load tolerance,
//! 1e-8, within 5,000 iterations.
inline const ReferenceCase kStreamSetInCases[] = {
    {"LiquidColdSetInPinched", LiquidColdSetInPinched, {-10943.0834, 10943.0834}, 1.0e-4},
    {"LiquidColdSetInColdMin", LiquidColdSetInColdMin, {-7451.624648, 7451.624648}, 1.0e-4},
    {"LiquidHotSetInPinched", LiquidHotSetInPinched, {-10943.08436, 10943.08436}, 1.0e-4},
    {"GasHotSetInColdMinPinched", GasHotSetInColdMinPinched, {-9999.999964, 9999.999964}, 1.0e-4},
    {"GasHotSetInHotMin", GasHotSetInHotMin, {-9200.471293, 9200.471293}, 1.0e-4},
    {"GasHotSetInHotMinPinched", GasHotSetInHotMinPinched, {-9999.742507, 9999.742507}, 1.0e-4},
    {"GasColdSetInColdMin", GasColdSetInColdMin, {-9886.235684, 9886.235684}, 1.0e-4},
};

// Liquids whose cp varies, in counterflow against the constant-cp liquid
// (grid 2, h 100 each, from 380 K and 293.15 K): a hot liquid of cp 3000 +
// 25 (T - 300) J/(kg K) at 0.03 kg/s against 0.031 kg/s, Cr 0.9 by the mean
// cp over the span of the inlets, NTU 38 and 200; and a cold liquid of cp
// 4200 with a Gaussian bump of 30 % and 50 % at 320 K, 14 K wide, at 0.03
// kg/s against 0.0362 and 0.038 kg/s, Cr 0.9 and NTU 200 by the mean cp.
// The references are an RK4 integration of the counterflow equations on
// the curves as the engine reads them.
inline CounterflowStream VaryingCpLiquid(bool hot, double flow, fixtures::LiquidCp cp) {
    CounterflowStream stream = Liquid(hot, flow);
    stream.fluid = ModelFluid::VaryingCpLiquid;
    stream.cp = cp;
    return stream;
}
inline constexpr fixtures::LiquidCp kSlopedCp{3000.0, 25.0};
inline std::string SlopedCpLiquid(double zone) {
    return CounterflowKeys({VaryingCpLiquid(true, 0.03, kSlopedCp), Liquid(false, 0.031)}, zone, Defaults(2));
}
inline std::string SlopedCpLiquidNtu38() { return SlopedCpLiquid(5.98); }
inline std::string SlopedCpLiquidNtu200() { return SlopedCpLiquid(31.47); }
inline std::string CpBump30Ntu200() {
    return CounterflowKeys({Liquid(true, 0.0362), VaryingCpLiquid(false, 0.03, {4200.0, 0.0, 0.3, 320.0, 14.0})}, 36.65,
                           Defaults(2));
}
inline std::string CpBump50Ntu200() {
    return CounterflowKeys({Liquid(true, 0.038), VaryingCpLiquid(false, 0.03, {4200.0, 0.0, 0.5, 320.0, 14.0})}, 38.55,
                           Defaults(2));
}

inline const ReferenceCase kVaryingCpCases[] = {
    {"SlopedCpLiquidNtu38", SlopedCpLiquidNtu38, {-10198.89066, 10198.89066}, 1.0e-4},
    {"SlopedCpLiquidNtu200", SlopedCpLiquidNtu200, {-10198.89105, 10198.89105}, 1.0e-4},
    {"CpBump30Ntu200", CpBump30Ntu200, {-11877.9366, 11877.9366}, 1.0e-4},
    {"CpBump50Ntu200", CpBump50Ntu200, {-12501.16099, 12501.16099}, 1.0e-4},
};

// Crossflow and multi-pass crossflow of liquids whose cp varies, over a 1 m
// zone at grid 3 (h 100 each, from 380 K and 293.15 K, the hot liquid along
// the core, the cold one across it), NTU and Cr by the base cp 4200 J/(kg K):
// a single pass, a 60 % peak on the cold liquid, the Cmax one (NTU 38, Cr
// 0.74), whose strips by the cold inlet the clamp once held off that inlet's
// temperature in a limit cycle; two co-current passes, a cp falling 30 %
// over the span on the hot liquid, Cmin (NTU 25.6, Cr 0.22), and a 20 % peak
// on the cold, Cmax (NTU 22.2, Cr 0.58), whose second pass gives back more
// than half the heat the first took and which swung under the level step;
// and three counter-ordered passes at Cr 0.975 (NTU 45, a 10 % peak on the
// cold), whose turns bring strips back a few per cent hotter than the hot
// liquid and which needs the level step. The references are a strip-keeping
// cell march of its own in the enthalpies on the curves as the engine reads
// them; the multi-pass cores stand up to 1e-3 from it (the pass turns of
// the axial grid, docs/MODEL.md).
inline std::string CrossflowPeakOnCmaxNtu38() {
    return CrossflowKeys(Liquid(true, 0.004677196634),
                         VaryingCpLiquid(false, 0.006320535992, {4200.0, 0.0, 0.6, 348.2, 14.0}), 1.0, Defaults(3), 0);
}
inline std::string TwoPassCoCurrentSlopeNtu26() {
    return MultiPassCrossflowKeys(VaryingCpLiquid(true, 0.006942713754, {4200.0, -14.318181818181818}),
                                  Liquid(false, 0.03127348538), 1.0, Defaults(3), 2, true);
}
inline std::string TwoPassCoCurrentPeakNtu22() {
    return MultiPassCrossflowKeys(Liquid(true, 0.008006012257),
                                  VaryingCpLiquid(false, 0.01375603481, {4200.0, 0.0, 0.2, 349.9, 14.0}), 1.0,
                                  Defaults(3), 2, true);
}
inline std::string ThreePassCounterPeakNtu45() {
    return MultiPassCrossflowKeys(Liquid(true, 0.003932156462),
                                  VaryingCpLiquid(false, 0.004032980987, {4200.0, 0.0, 0.1, 342.5, 10.0}), 1.0,
                                  Defaults(3), 3, false);
}

inline const ReferenceCase kCrossflowVaryingCpCases[] = {
    {"CrossflowPeakOnCmaxNtu38", CrossflowPeakOnCmaxNtu38, {-1683.896342, 1683.896342}, 5.0e-4},
    {"TwoPassCoCurrentSlopeNtu26", TwoPassCoCurrentSlopeNtu26, {-967.1229769, 967.1229769}, 1.5e-3},
    {"TwoPassCoCurrentPeakNtu22", TwoPassCoCurrentPeakNtu22, {-893.16086, 893.16086}, 5.0e-4},
    {"ThreePassCounterPeakNtu45", ThreePassCounterPeakNtu45, {-1364.537339, 1364.537339}, 1.0e-3},
};
//! The single pass whose clamp cycled, at the tightest tolerance too.
inline const ReferenceCase kCrossflowClampCases[] = {
    {"CrossflowPeakOnCmaxNtu38", CrossflowPeakOnCmaxNtu38, {-1683.896342, 1683.896342}, 5.0e-4},
};

// Liquid counterflow at close approach (the cores of the stiff profiles)
// with axial conduction along the parting sheets, cap sheets and side bars
// (`Calc_LongCond` 1): NTU 100 at Cr 0.95 and NTU 120 at Cr 0.9. The
// references are the linear model of the two liquids and the conducting
// wall, adiabatic at its ends, by matrix exponential.
inline CounterflowOptions WithWallConduction(CounterflowOptions options) {
    options.wallConduction = true;
    return options;
}
inline std::string ConductingLiquidNtu100Cr095() {
    return CounterflowKeys({Liquid(true, 0.03), Liquid(false, 0.03157894737)}, 16.879, WithWallConduction(Defaults(2)));
}
inline std::string ConductingLiquidNtu120Cr09() {
    return CounterflowKeys({Liquid(true, 0.03333333333), Liquid(false, 0.03)}, 20.255, WithWallConduction(Defaults(2)));
}

inline const ReferenceCase kWallConductionCases[] = {
    {"ConductingLiquidNtu100Cr095", ConductingLiquidNtu100Cr095, {-10937.45087, 10937.45087}, 1.0e-4},
    {"ConductingLiquidNtu120Cr09", ConductingLiquidNtu120Cr09, {-10943.08253, 10943.08253}, 1.0e-4},
};

// A cold stream boiling at its outlet against a liquid (grid 2, h 100, the
// fixture's condensing fluid heated from 293.15 K, the liquid from 380 K),
// NTU 100: the liquid the Cmin stream, pinched at the cold inlet, with the
// cold stream just past its bubble point at its outlet; and the cold stream
// the Cmin one in its liquid stretch, pinched against the liquid at its
// bubble point, boiling from there to its outlet. The references are the
// counterflow enthalpy balance, the duty whose UA integral the core holds.
inline CounterflowStream Boiling(double flow) { return {false, 293.15, flow, ModelFluid::Condensing}; }
inline std::string BoilingOutletLiquidPinched() {
    return CounterflowKeys({Liquid(true, 0.03), Boiling(0.0318)}, 16.88, Defaults(2));
}
inline std::string BoilingOutletPinchedAtItsBubblePoint() {
    return CounterflowKeys({Liquid(true, 0.04), Boiling(0.035)}, 19.7, Defaults(2));
}

inline const ReferenceCase kBoilingOutletCases[] = {
    {"BoilingOutletLiquidPinched", BoilingOutletLiquidPinched, {-10940.94534, 10940.94534}, 1.0e-4},
    {"BoilingOutletPinchedAtItsBubblePoint", BoilingOutletPinchedAtItsBubblePoint, {-12911.40162, 12911.40162}, 1.0e-4},
};

// Condensers and boilers on a wall that conducts along the core
// (`Calc_LongCond` 1, grid 3, h 100 in every phase): a hot mixture of 10 K
// glide (330-340 K, latent 200 kJ/kg, liquid cp 3950, vapour cp 2000) from
// 360 K at 0.03 kg/s, condensing to an outlet inside its glide against a
// liquid of cp 3950 entering at 332 K (0.25 kg/s), at zones of 0.5, 1.5 and
// 10 m (1, 3 and 20 times the first core's UA); a 50 K glide (310-360 K)
// from 380 K against the liquid from 320 K, 0.5, 1.5 and 7.5 m (at 7.5 m
// pinched: the hot cooled to the liquid's inlet, 6,000 W; once its
// marches exchanged 6,017 W, the coupled march missing the shift the march
// gives a step across the dew point, and it ended 441); a 5 K glide
// (335-340 K) cooled by a gas from 300 K (0.6 kg/s), 0.5 m; the 10 K glide
// at 0.01 kg/s condensed through to a subcooled liquid by the liquid of cp
// 4200 from 300 K (0.2 kg/s), 0.5 and 1.5 m; the 50 K glide at 0.005 kg/s
// condensed through by the gas from 280 K (1 kg/s), 0.5 m; a near-pure
// fluid (350-350.5 K, latent 300 kJ/kg, liquid cp 4000, vapour cp 1800)
// boiled from 320 K (0.02 kg/s) by the gas from 420 K (0.5 kg/s), 0.5 and
// 10 m; and the 10 K glide boiled from 300 K (0.02 kg/s) by the liquid from
// 370 K (0.1 kg/s), 0.5 and 1.5 m. Once the hot and cold duties parted by
// 0.02-0.3 % while each side's march met its load, and each ended 441. The
// references are the conducting-wall model in enthalpy form of
// tools/solver-reference-values: the streams' enthalpies and the wall's
// temperature along the zone on the curves straight between their points,
// the wall adiabatic at its ends, by a box scheme on 1,500 and 3,000
// intervals extrapolated.
inline constexpr Glide kGlide10{330.0, 340.0};
inline constexpr Glide kGlide50{310.0, 360.0, 2.0e5, 3950.0, 2000.0, 260.0, 400.0};
inline constexpr Glide kGlide5{335.0, 340.0, 2.0e5, 3950.0, 2000.0, 275.0, 400.0};
inline constexpr Glide kNearlyPure{350.0, 350.5, 3.0e5, 4000.0, 1800.0, 290.0, 420.0};
inline CounterflowStream Mixture(bool hot, double inlet, double flow, const Glide& glide) {
    CounterflowStream stream{hot, inlet, flow, ModelFluid::GlidingMixture};
    stream.glide = glide;
    return stream;
}
inline CounterflowStream LiquidOfCp3950(double inlet, double flow) {
    CounterflowStream stream = VaryingCpLiquid(false, flow, {3950.0});
    stream.inletTemperature = inlet;
    return stream;
}
inline std::string Conducting(const std::vector<CounterflowStream>& streams, double zone) {
    return CounterflowKeys(streams, zone, WithWallConduction(Defaults(3)));
}
inline std::string Partial10K(double zone) {
    return Conducting({Mixture(true, 360.0, 0.03, kGlide10), LiquidOfCp3950(332.0, 0.25)}, zone);
}
inline std::string Partial50K(double zone) {
    return Conducting({Mixture(true, 380.0, 0.03, kGlide50), {false, 320.0, 0.25, ModelFluid::Liquid}}, zone);
}
inline std::string Full10K(double zone) {
    return Conducting({Mixture(true, 360.0, 0.01, kGlide10), {false, 300.0, 0.2, ModelFluid::Liquid}}, zone);
}
inline std::string Boiler10K(double zone) {
    return Conducting({{true, 370.0, 0.1, ModelFluid::Liquid}, Mixture(false, 300.0, 0.02, kGlide10)}, zone);
}
inline std::string NearlyPureBoiler(double zone) {
    return Conducting({{true, 420.0, 0.5}, Mixture(false, 320.0, 0.02, kNearlyPure)}, zone);
}
inline std::string Partial10KAt1x() { return Partial10K(0.5); }
// The same condenser at 1 times its UA on 2 + 2 layers 0.3 m wide (a zone
// of 1.667 m), as once reported cycling around the tolerance (442 at 500
// and 5,000 iterations).
inline std::string Partial10KNarrowAt1x() {
    CounterflowStream hot = Mixture(true, 360.0, 0.03, kGlide10);
    CounterflowStream cold = LiquidOfCp3950(332.0, 0.25);
    hot.layers = cold.layers = 2;
    CounterflowOptions options = WithWallConduction(Defaults(3));
    options.width = 0.3;
    return CounterflowKeys({hot, cold}, 1.667, options);
}
inline std::string Partial10KAt3x() { return Partial10K(1.5); }
inline std::string Partial10KAt20x() { return Partial10K(10.0); }
inline std::string Partial50KAt1x() { return Partial50K(0.5); }
inline std::string Partial50KAt3x() { return Partial50K(1.5); }
inline std::string Partial50KAt15x() { return Partial50K(7.5); }
inline std::string Partial5KByGas() {
    return Conducting({Mixture(true, 360.0, 0.01, kGlide5), {false, 300.0, 0.6}}, 0.5);
}
inline std::string Full10KAt1x() { return Full10K(0.5); }
inline std::string Full10KAt3x() { return Full10K(1.5); }
inline std::string Full50KByGas() {
    return Conducting({Mixture(true, 380.0, 0.005, kGlide50), {false, 280.0, 1.0}}, 0.5);
}
inline std::string NearlyPureBoilerAt1x() { return NearlyPureBoiler(0.5); }
inline std::string NearlyPureBoilerAt20x() { return NearlyPureBoiler(10.0); }
inline std::string Boiler10KAt1x() { return Boiler10K(0.5); }
inline std::string Boiler10KAt3x() { return Boiler10K(1.5); }
// A short core: the gas (0.9 kg/s from 360 K) heating the near-pure fluid
// entering as liquid at 280 K (0.08 kg/s, its curve from 270 K), 0.6 m wide,
// a zone of 87 mm: grid 3 steps it by 1 and 2 mm, its last step 1 mm. The
// end element's conduction row was taken over 1 mm where the march weighs
// its films over 0.5 mm, and the loads settled 1.1e-3 apart (441).
inline std::string ShortCoreGasHeatedLiquid() {
    Glide fluid = kNearlyPure;
    fluid.lowest = 270.0;
    CounterflowOptions options = WithWallConduction(Defaults(3));
    options.width = 0.6;
    return CounterflowKeys({{true, 360.0, 0.9}, Mixture(false, 280.0, 0.08, fluid)}, 0.087, options);
}

inline const ReferenceCase kTwoPhaseConductionCases[] = {
    {"Partial10KAt1x", Partial10KAt1x, {-2815.286761, 2815.286761}, 1.0e-4},
    {"Partial10KNarrowAt1x", Partial10KNarrowAt1x, {-2841.957271, 2841.957271}, 1.0e-4},
    {"Partial10KAt3x", Partial10KAt3x, {-4573.603575, 4573.603575}, 1.0e-4},
    {"Partial10KAt20x", Partial10KAt20x, {-5984.112609, 5984.112609}, 1.0e-4},
    {"Partial50KAt1x", Partial50KAt1x, {-5637.417472, 5637.417472}, 1.0e-4},
    {"Partial50KAt3x", Partial50KAt3x, {-5998.265552, 5998.265552}, 1.0e-4},
    {"Partial50KAt15x", Partial50KAt15x, {-6000.0, 6000.0}, 1.0e-4},
    {"Partial5KByGas", Partial5KByGas, {-3778.435323, 3778.435323}, 1.0e-4},
    {"Full10KAt1x", Full10KAt1x, {-3581.803842, 3581.803842}, 1.0e-4},
    {"Full10KAt3x", Full10KAt3x, {-3584.999998, 3584.999998}, 1.0e-4},
    {"Full50KByGas", Full50KByGas, {-1792.461717, 1792.461717}, 1.0e-4},
    {"NearlyPureBoilerAt1x", NearlyPureBoilerAt1x, {-10880.05499, 10880.05499}, 1.0e-4},
    {"NearlyPureBoilerAt20x", NearlyPureBoilerAt20x, {-10902.0, 10902.0}, 1.0e-4},
    {"Boiler10KAt1x", Boiler10KAt1x, {-7513.897066, 7513.897066}, 1.0e-4},
    {"Boiler10KAt3x", Boiler10KAt3x, {-7569.999898, 7569.999898}, 1.0e-4},
    {"ShortCoreGasHeatedLiquid", ShortCoreGasHeatedLiquid, {-5322.448675, 5322.448675}, 1.0e-4},
};

// Partial condensers limited by their coolant (2 + 2 layers, 0.3 m wide,
// every film 150 W/(m2 K)): a vapour entering at 365 K (0.01 kg/s) cooled
// in counterflow by a gas or a liquid from 300 K that can not take its whole
// condensation, so that the most the streams can exchange brings the coolant
// to the vapour's dew point, a pinch inside the core. A pure vapour (liquid
// cp 4200 to 350 K, a 0.2 K glide, latent 400 kJ/kg, vapour cp 2000) against
// the gas (0.0692835 kg/s, capacity 69.3 W/K) over a zone of 0.8 m, grid 2,
// and against the liquid (0.018 kg/s) over 0.8575 m, grid 3; a 5 K-glide
// vapour (345-350 K, latent 300 kJ/kg) against the liquid (0.012 kg/s) over
// 1.1154 m, grid 2, with conduction along the wall. Each ended "converged"
// at the most the streams can exchange (3,774.03, 4,091.12 and 2,820 W),
// 4.1, 4.2 and 1.1 % above its answer, the finish of a hold at a pinch
// inside leaving out whether the core's area bears the held duty. The
// references (tools/solver-reference-values, from the curves as the keys
// give them): the exact counterflow of the curves straight between their
// points (`piecewise_counterflow`) and the conducting-wall model in
// enthalpy form (`two_phase_conduction`); tools/partial-condenser-survey
// rates 120 such cores.
inline CounterflowStream CondensingVapour(const Glide& glide) {
    CounterflowStream stream = Mixture(true, 365.0, 0.01, glide);
    stream.layers = 2;
    stream.filmCoefficient = 150.0;
    return stream;
}
inline CounterflowStream Coolant(double flow, ModelFluid fluid) {
    CounterflowStream stream{false, 300.0, flow, fluid};
    stream.layers = 2;
    stream.filmCoefficient = 150.0;
    return stream;
}
inline std::string PartialCondenser(const Glide& glide, const CounterflowStream& coolant, double zone, int grid,
                                    bool conduction) {
    CounterflowOptions options = Defaults(grid);
    options.wallConduction = conduction;
    options.width = 0.3;
    return CounterflowKeys({CondensingVapour(glide), coolant}, zone, options);
}
inline constexpr Glide kPureVapour{350.0, 350.2, 4.0e5, 4200.0, 2000.0, 290.0, 400.0};
inline constexpr Glide kGlide5Vapour{345.0, 350.0, 3.0e5, 4200.0, 2000.0, 290.0, 400.0};
inline std::string PureVapourByGas() {
    return PartialCondenser(kPureVapour, Coolant(0.0692835, ModelFluid::Vapour), 0.8, 2, false);
}
inline std::string PureVapourByLiquid() {
    return PartialCondenser(kPureVapour, Coolant(0.018, ModelFluid::Liquid), 0.8575, 3, false);
}
inline std::string Glide5ByLiquidConducting() {
    return PartialCondenser(kGlide5Vapour, Coolant(0.012, ModelFluid::Liquid), 1.1154, 2, true);
}

inline const ReferenceCase kPartialCondenserCases[] = {
    {"PureVapourByGas", PureVapourByGas, {-3623.5539, 3623.5539}, 1.0e-3},
    {"PureVapourByLiquid", PureVapourByLiquid, {-3927.2275, 3927.2275}, 1.0e-3},
    {"Glide5ByLiquidConducting", Glide5ByLiquidConducting, {-2790.3277, 2790.3277}, 1.0e-3},
};

}  // namespace pfhx::fixtures::solver_convergence
