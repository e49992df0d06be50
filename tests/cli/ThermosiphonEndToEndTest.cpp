// A thermosiphon reboiler from its key file to its result keys through
// `pfhx execute`: a checking calculation of water boiling in a circuit of its
// own pipes, its start, end-of-run check and circuit results; the same keys
// rated as a simulation with the gas flow free and held; five reboilers of
// tools/thermosiphon-survey with the circulated flow found by the flow
// iteration; and the reboiler turned into a kettle.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>

#include "tests/cli/PfhxCommand.hpp"
#include "tests/cli/ResultKeyValue.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::Has;
using fixtures::Pfhx;
using fixtures::Replaced;
using fixtures::Result;
using fixtures::ResultKeyValue;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

TEST(ThermosiphonEndToEndSlow, CheckedCircuitReportsItsPipesAndItsImbalance) {
    ScratchDirectory dir;
    const std::string input = dir / "reboiler.keys";
    const std::string output = dir / "written.keys";
    WriteWholeFile(input, ReadWholeFile(std::string(PF_SOURCE_DIR) + "/tests/cli/decks/thermosiphon-reboiler.keys"));
    const Result r = Pfhx({"execute", input, "-o", output});
    ASSERT_EQ(r.status, kExitCompleted) << r.err << r.out;
    EXPECT_TRUE(Has(r.err, "Stop:  converged")) << r.err;
    const std::string keys = ReadWholeFile(output);
    auto value = [&](const std::string& key) { return ResultKeyValue(keys, key); };

    // One flow through the circuit and the exchanger.
    EXPECT_DOUBLE_EQ(value("TSstream_FlowRate[1]"), 1.0);
    EXPECT_DOUBLE_EQ(value("Strm_FlowRate[2]"), 1.0);

    // The inlet static head is the column of saturated liquid water (958.373
    // kg/m3 at 101325 Pa, IAPWS-IF97) from the liquid surface at 3 m down to
    // the exchanger inlet at 0.1 m: 958.373 x 9.81 x 2.9 = 27264.75 Pa.
    const double head = value("TSstream_InletHead[1]");
    EXPECT_NEAR(head, 27264.75, 0.01);
    // The water enters the exchanger at the column pressure plus that head
    // less the inlet pipe's losses.
    EXPECT_NEAR(value("Strm_InletPressure[2]"), 101325.0 + head - value("TSstream_DPinletFric[1]"), 1.0e-6);

    // The inlet pipe starts with the column's sharp-edged entrance, half a
    // velocity head of 1 kg/s in a pipe of 0.08 m: G = 198.94 kg/(m2 s),
    // 0.5 G^2 / rho = 20.648 Pa (Crane TP-410, K = 0.5).
    EXPECT_NEAR(value("PipeIn_EntryDp[1]"), -0.5 * 20.648, 0.005);
    // The outlet pipe ends with its exit into the column (row 4, type 7).
    EXPECT_EQ(value("PipeOut_ElementType[4]"), 7.0);
    EXPECT_LT(value("PipeOut_EntryDp[4]"), 0.0);
    EXPECT_GT(value("PipeOut_VoidFraction[1]"), 0.0);

    // The pressure ratio is the loop's losses over its static head; checked,
    // not corrected, the loop loses only two thirds of its head at this flow,
    // so the balance check warns (481) with the head as its second value.
    const double losses = value("TSstream_DPinletFric[1]") + value("TSstream_DPexchangerFric[1]") +
                          value("TSstream_DPexchangerGrav[1]") + value("TSstream_DPoutletTotal[1]");
    EXPECT_NEAR(value("TSstream_DPratio[1]") * head, losses, 1.0);
    EXPECT_LT(value("TSstream_DPratio[1]"), 0.99);
    EXPECT_TRUE(Has(r.out, "message 481")) << r.out;
    EXPECT_TRUE(Has(r.out, "message 472")) << r.out;  // the start's pressure-drop value
    // A checked circuit reports no extra height.
    EXPECT_TRUE(std::isnan(value("TSstream_TotalHeight[1]")));
}

// The same reboiler rated as a simulation (`Calc_Mode` 1) with the gas flow
// held (`StrSpec_SimulationType[1]` 3; against a thermosiphon stream the hot
// stream's flow is otherwise the free variable). The core is several times
// larger than the 5 % duty needs, so the gas leaves close to the boiling
// water: the rating must find that duty, not the checking calculation's.
TEST(ThermosiphonEndToEndSlow, SimulationWithTheGasFlowHeldConvergesToTheHeatBalance) {
    ScratchDirectory dir;
    const std::string input = dir / "reboiler.keys";
    const std::string output = dir / "written.keys";
    const std::string deck = ReadWholeFile(std::string(PF_SOURCE_DIR) + "/tests/cli/decks/thermosiphon-reboiler.keys");
    WriteWholeFile(input, Replaced(deck, "Calc_Mode = 3", "Calc_Mode = 1") + "StrSpec_SimulationType[1] = 3\n");
    ASSERT_FALSE(HasFailure());
    const Result r = Pfhx({"execute", input, "-o", output});
    ASSERT_EQ(r.status, kExitCompleted) << r.err << r.out;
    EXPECT_TRUE(Has(r.err, "Stop:  converged")) << r.err;
    EXPECT_TRUE(Has(r.out, "message 446")) << r.out;  // converged
    EXPECT_FALSE(Has(r.out, "message 444")) << r.out;
    EXPECT_FALSE(Has(r.out, "message 414")) << r.out;  // heat balance open
    const std::string keys = ReadWholeFile(output);
    auto value = [&](const std::string& key) { return ResultKeyValue(keys, key); };

    // The solve's heat-load tolerance (Conv_ToleranceQ, 1e-4 by default).
    constexpr double tolerance = 1.0e-4;
    EXPECT_DOUBLE_EQ(value("Strm_FlowRate[1]"), 3.0);
    EXPECT_DOUBLE_EQ(value("Strm_FlowRate[2]"), 1.0);

    // The gas of constant cp 1100 J/(kg K) (its curve rises 11000 J/kg per
    // 10 K) gives up 3 kg/s x 1100 x (450 K - its outlet temperature).
    const double gasOut = value("Strm_OutletTemperature[1]");
    const double gasDuty = 3.0 * 1100.0 * (450.0 - gasOut);
    const double hot = value("Strm_HeatLoad[1]");
    const double cold = value("Strm_HeatLoad[2]");
    EXPECT_NEAR(-hot, gasDuty, tolerance * gasDuty);
    EXPECT_NEAR(hot + cold, 0.0, tolerance * cold);

    // The water enters as saturated liquid and leaves partly vaporised at
    // 373.1243 K; its quality is its enthalpy rise (its load over 1 kg/s) over
    // the latent heat of the deck's curve at 101325 Pa (IAPWS-IF97):
    // 2675531 - 418991 = 2256540 J/kg.
    EXPECT_NEAR(value("Strm_OutletTemperature[2]"), 373.1243, 1.0e-3);
    EXPECT_NEAR(value("Strm_OutletMassQuality[2]"), cold / (1.0 * 2256540.0), 1.0e-3);

    // The gas cannot be cooled below the boiling water: the duty stays under
    // 3 x 1100 x (450 - 373.1243) = 253690 W, and the core, some nine times
    // the area the checking calculation's 112827 W needs, brings it within
    // 1 % of that bound.
    EXPECT_GT(gasOut, 373.1243);
    EXPECT_LT(-hot, 253690.0);
    EXPECT_GT(-hot, 0.99 * 253690.0);
}

// The same reboiler rated as a simulation with the gas flow free (the
// default against a thermosiphon stream): the gas flow carries the gas's
// load change, so the solve finds the flow at which the gas gives what the
// boiling water takes, within the default limit of 500 iterations.
TEST(ThermosiphonEndToEndSlow, SimulationWithTheGasFlowFreeConvergesToTheHeatBalance) {
    ScratchDirectory dir;
    const std::string input = dir / "reboiler.keys";
    const std::string output = dir / "written.keys";
    const std::string deck = ReadWholeFile(std::string(PF_SOURCE_DIR) + "/tests/cli/decks/thermosiphon-reboiler.keys");
    WriteWholeFile(input, Replaced(deck, "Calc_Mode = 3", "Calc_Mode = 1"));
    ASSERT_FALSE(HasFailure());
    const Result r = Pfhx({"execute", input, "-o", output});
    ASSERT_EQ(r.status, kExitCompleted) << r.err << r.out;
    EXPECT_TRUE(Has(r.out, "message 446")) << r.out;  // converged
    for (const char* stalled : {"message 441", "message 442", "message 443", "message 444", "message 414"})
        EXPECT_FALSE(Has(r.out, stalled)) << stalled;
    const std::string keys = ReadWholeFile(output);
    auto value = [&](const std::string& key) { return ResultKeyValue(keys, key); };

    constexpr double tolerance = 1.0e-4;  // the default heat-load tolerance, as above
    const double gasFlow = value("Strm_FlowRate[1]");
    EXPECT_NE(gasFlow, 3.0);  // free, not the given flow
    EXPECT_DOUBLE_EQ(value("Strm_FlowRate[2]"), 1.0);
    const double gasOut = value("Strm_OutletTemperature[1]");
    const double hot = value("Strm_HeatLoad[1]");
    const double cold = value("Strm_HeatLoad[2]");
    EXPECT_NEAR(-hot, gasFlow * 1100.0 * (450.0 - gasOut), tolerance * cold);
    EXPECT_NEAR(hot + cold, 0.0, tolerance * cold);
    // The water's quality is its enthalpy rise over the latent heat (as above).
    EXPECT_NEAR(value("Strm_OutletTemperature[2]"), 373.1243, 1.0e-3);
    EXPECT_NEAR(value("Strm_OutletMassQuality[2]"), cold / (1.0 * 2256540.0), 1.0e-3);
    EXPECT_GT(gasOut, 373.1243);
    EXPECT_LT(gasOut, 450.0);
}

std::string ReboilerKeys() {
    return ReadWholeFile(std::string(PF_SOURCE_DIR) + "/tests/cli/decks/thermosiphon-reboiler.keys");
}

//! A real written so that it reads back the same.
std::string Exact(double v) {
    std::ostringstream out;
    out << std::setprecision(17) << v;
    return out.str();
}

//! Every number of a written key file is finite and below 1e30 in size: a
//! failed run's values do not overflow either.
void ExpectNoOverflow(const std::string& keys) {
    std::istringstream in(keys);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t at = line.find(" = ");
        if (at == std::string::npos || line[0] == '#') continue;
        const std::string value = line.substr(at + 3, line.find(' ', at + 3) - at - 3);
        if (value.empty() || value[0] == '"') continue;
        const double v = std::stod(value);
        EXPECT_TRUE(std::isfinite(v) && std::abs(v) < 1.0e30) << line;
    }
}

// The reboiler with its circulated flow iterated (`TSspec_Calc` 3), five of
// the survey's cases: the repository's reboiler with its gas flow free (the
// default against a thermosiphon stream) and held, its pipes at 0.75 times
// their diameters, no pipework, 2 m of liquid head with the gas free. Each
// converges with its loads balanced, its loop's losses within 1e-6 of its
// static head, and a plain rating at the flow found (the circuit checked,
// not iterated, the same load asked of the water) gives its duty within
// 1e-3.
struct FlowIterationCase {
    const char* label;
    const char* keys;  //!< laid over the reboiler's
};

void PrintTo(const FlowIterationCase& c, std::ostream* os) { *os << c.label; }

const FlowIterationCase kFlowIterationCases[] = {
    {"RepositoryReboilerGasFree", ""},
    {"RepositoryReboilerGasHeld", "StrSpec_SimulationType[1] = 3\n"},
    {"NarrowPipesGasHeld",
     "StrSpec_SimulationType[1] = 3\nPipeIn_ID[1] = 0.06\nPipeIn_ID[2] = 0.06\nPipeIn_ID[3] = 0.06\n"
     "PipeOut_ID[1] = 0.075\nPipeOut_ID[2] = 0.075\nPipeOut_ID[3] = 0.075\n"},
    {"NoPipeworkGasHeld", "StrSpec_SimulationType[1] = 3\nTSspec_Type[1] = 1\n"},
    {"TwoMetresOfHeadGasFree", "TSspec_LiquidHeight[1] = 2\n"},
};

class FlowIterationEndToEndSlow : public ::testing::TestWithParam<FlowIterationCase> {};

TEST_P(FlowIterationEndToEndSlow, FindsTheCirculationAPlainRatingConfirms) {
    const FlowIterationCase& c = GetParam();
    ScratchDirectory dir;
    const std::string keys =
        Replaced(ReboilerKeys(), "Calc_Mode = 3", "Calc_Mode = 1") + "TSspec_Calc[1] = 3\n" + c.keys;
    ASSERT_FALSE(HasFailure());
    auto run = [&](const std::string& name, const std::string& text, std::string& out) {
        WriteWholeFile(dir / (name + ".keys"), text);
        const Result r = Pfhx({"execute", dir / (name + ".keys"), "-o", dir / (name + ".out")});
        out = ReadWholeFile(dir / (name + ".out"));
        return r;
    };
    std::string found;
    const Result r = run("iterated", keys, found);
    ASSERT_EQ(r.status, kExitCompleted) << r.err << r.out;
    EXPECT_TRUE(Has(r.out, "message 446")) << r.out;
    for (const char* stalled :
         {"message 441", "message 442", "message 443", "message 444", "message 414", "message 475", "message 481"})
        EXPECT_FALSE(Has(r.out, stalled)) << stalled;
    ExpectNoOverflow(found);
    auto value = [&](const std::string& key) { return ResultKeyValue(found, key); };
    const double hot = value("Strm_HeatLoad[1]");
    const double cold = value("Strm_HeatLoad[2]");
    EXPECT_NEAR(hot + cold, 0.0, 1.0e-4 * cold);
    EXPECT_NEAR(value("TSstream_DPratio[1]"), 1.0, 1.0e-6);
    const double flow = value("TSstream_FlowRate[1]");
    EXPECT_DOUBLE_EQ(value("Strm_FlowRate[2]"), flow);
    EXPECT_NE(flow, 1.0);  // found, not the flow given

    // The plain rating asks the water for the same load at the flow found
    // (the deck asks 5 % of 1 kg/s to be vaporised).
    std::string plain;
    const Result p = run("plain",
                         keys + "TSspec_Calc[1] = 1\nStrm_FlowRate[2] = " + Exact(flow) +
                             "\nStrm_OutletMassQuality[2] = " + Exact(0.05 / flow) + "\n",
                         plain);
    ASSERT_EQ(p.status, kExitCompleted) << p.err << p.out;
    EXPECT_TRUE(Has(p.out, "message 446")) << p.out;
    EXPECT_NEAR(ResultKeyValue(plain, "Strm_HeatLoad[2]") / cold, 1.0, 1.0e-3);
}

INSTANTIATE_TEST_SUITE_P(Reboilers, FlowIterationEndToEndSlow, ::testing::ValuesIn(kFlowIterationCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The reboiler with a core of 4 m and its gas held balances only where the
// water leaves the exchanger at its dew point or beyond. Plain ratings of it
// at given flows (the circuit checked, not iterated) put its loop's losses at
// 0.16 of its static head at 0.08 kg/s, 0.97 at 0.1120 (the water leaving
// 0.3 K past its dew point), 1.013 at 0.1122, 1.066 at 0.1124 and, the
// water leaving partly liquid, 1.073 at 0.1126 (quality 0.998), 1.14 at 0.13
// and 1.31 at 0.5 kg/s: the balance lies at about 0.1121 kg/s with the water
// just past its dew point, where the losses climb some twenty times faster
// with the flow than the flow's step assumes, and the flow iteration swings
// about it (qualities 0.975 to 1) for its 500 iterations. The run ends with
// error 477, which says so, in place of a grade that reads the values as
// near an answer (442), the warning of dry-out (475) with it, and no value
// overflows.
TEST(ThermosiphonEndToEndSlow, FlowUnsettledAtDryOutEndsWithAMessageThatSaysSo) {
    ScratchDirectory dir;
    std::string keys = Replaced(ReboilerKeys(), "Calc_Mode = 3", "Calc_Mode = 1");
    keys = Replaced(keys, "Exch_CoreLength = 2.03", "Exch_CoreLength = 4.03");
    keys = Replaced(keys, "Layer_ElementLength[3] = 2.0", "Layer_ElementLength[3] = 4.0");
    keys = Replaced(keys, "Layer_ElementLength[53] = 2.0", "Layer_ElementLength[53] = 4.0");
    keys += "TSspec_Calc[1] = 3\nStrSpec_SimulationType[1] = 3\n";
    ASSERT_FALSE(HasFailure());
    WriteWholeFile(dir / "dry.keys", keys);
    const Result r = Pfhx({"execute", dir / "dry.keys", "-o", dir / "dry.out"});
    EXPECT_EQ(r.status, kExitErrors) << r.err << r.out;
    EXPECT_TRUE(Has(r.out, "message 477")) << r.out;
    EXPECT_TRUE(Has(r.out, "message 475")) << r.out;
    EXPECT_TRUE(Has(r.out, "swings about a balance at the edge of dry-out")) << r.out;
    for (const char* grade : {"message 441", "message 442", "message 443", "message 446"})
        EXPECT_FALSE(Has(r.out, grade)) << grade;
    const std::string out = ReadWholeFile(dir / "dry.out");
    ExpectNoOverflow(out);
    // Where it ended: near the balance, the water at the edge of dry-out.
    EXPECT_NEAR(ResultKeyValue(out, "TSstream_FlowRate[1]"), 0.1121, 0.002);
    EXPECT_GT(ResultKeyValue(out, "TSstream_OutletQuality[1]"), 0.95);
}

// The reboiler's core in a kettle (`Exch_Type` 4: the water boils in the
// shell, its circuit the kettle's own, its flow iterated) with the gas flow
// held: the rating converges, then the entrainment of the vapour leaving the
// liquid surface is given, and the kettle's diameter (2.5 core widths when
// not given) goes back with it. Two steps across the core keep the test
// quick (the same loads as the default steps within 1e-9).
TEST(ThermosiphonEndToEndSlow, KettleRatingConvergesBeforeItsEntrainmentIsGiven) {
    ScratchDirectory dir;
    std::istringstream in(ReboilerKeys());
    std::string keys;
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("TSspec_", 0) != 0 && line.rfind("PipeIn_", 0) != 0 && line.rfind("PipeOut_", 0) != 0)
            keys += line + "\n";
    keys = Replaced(keys, "Calc_Mode = 3", "Calc_Mode = 1");
    keys = Replaced(keys, "Exch_Type = 1", "Exch_Type = 4");
    keys = Replaced(keys, "Exch_Orientation = 1", "Exch_Orientation = 3");
    keys = Replaced(keys, "Exch_NumXpasses = 0", "Exch_NumXpasses = 1");
    keys = Replaced(keys, "StrSpec_FlowDirection[2] = 2", "StrSpec_FlowDirection[2] = 3");
    keys += "Strm_LiquidHeadPressure[2] = 101325\nStrSpec_SimulationType[1] = 3\nConv_NumXsteps = 2\n";
    ASSERT_FALSE(HasFailure());
    WriteWholeFile(dir / "kettle.keys", keys);
    const Result r = Pfhx({"execute", dir / "kettle.keys", "-o", dir / "kettle.out"});
    ASSERT_EQ(r.status, kExitCompleted) << r.err << r.out;
    EXPECT_TRUE(Has(r.out, "message 446")) << r.out;
    EXPECT_FALSE(Has(r.out, "message 414")) << r.out;
    EXPECT_FALSE(Has(r.out, "message 483")) << r.out;
    const std::string out = ReadWholeFile(dir / "kettle.out");
    const double hot = ResultKeyValue(out, "Strm_HeatLoad[1]");
    const double cold = ResultKeyValue(out, "Strm_HeatLoad[2]");
    EXPECT_NEAR(hot + cold, 0.0, 1.0e-4 * cold);
    const double entrainment = ResultKeyValue(out, "TSstream_TotalHeight[1]");
    EXPECT_GT(entrainment, 0.0);
    EXPECT_LT(entrainment, 0.05);  // the permitted maximum by default: no 482
    EXPECT_FALSE(Has(r.out, "message 482")) << r.out;
    EXPECT_NEAR(ResultKeyValue(out, "PFkettle_IntDiameter"), 2.5 * ResultKeyValue(out, "Exch_CoreWidth"), 1.0e-12);
}

}  // namespace
}  // namespace pfhx
