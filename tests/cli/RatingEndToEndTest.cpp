// A rating from a key file to its result keys through `pfhx execute`, against
// the effectiveness-NTU relations of a counterflow exchanger, and the shipped
// two-stream example run to convergence.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/PfhxCommand.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::Has;
using fixtures::Pfhx;
using fixtures::Result;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

//! The value of result key `key` in a written key file, NaN when absent.
double ResultValue(const std::string& keys, const std::string& key) {
    std::istringstream in(keys);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + " = ", 0) == 0) return std::stod(line.substr(key.size() + 3));
    return std::nan("");
}

// A counterflow core of two streams, four layers each of 0.5 m effective width,
// one plain fin (height 5 mm, thickness 0.2 mm, 600 fins/m) over a zone of the
// given length, distributors without length or header (direct type), no heat
// leak, no axial wall conduction, 100 intervals, aluminium of 200 W/(m K). Both
// streams are a vapour of constant cp 1000 J/(kg K) and constant transport
// properties at 5 bar, with a given film coefficient of 100 W/(m2 K), so that
// each stream's conductance per metre is fixed: hot 1 kg/s at 400 K from end A,
// cold at 300 K from end B.
std::string CounterflowKeys(double coldFlow, double zoneLength) {
    std::ostringstream k;
    k.precision(17);
    k << "CallingProgram = 1\nCalc_FullOutput = 2\nCalc_Mode = 1\nCalc_HeatLeak = 0\nCalc_LongCond = 3\n"
         "Calc_Distributors = 2\nCalc_AreaFactor = 1\nDesign_NumSteps = 100\nConv_ToleranceQ = 1e-8\n"
         "Exch_NumStreams = 2\nExch_NumLayerTypes = 2\nExch_NumParallel = 1\nExch_NumXpasses = 0\n"
         "Exch_Orientation = 1\nExch_Type = 1\nExch_Metal = 1\nExch_ThConA = 200\nExch_ThConB = 200\n"
         "Exch_EffectiveWidth = 0.5\nExch_PartingSheetThickness = 0.001\nExch_SideBarWidth = 0.015\n"
         "Exch_CapSheetThickness = 0.005\n"
      << "Exch_CoreLength = " << zoneLength + 0.03 << "\n"
      << "Fin_Type[1] = 1\nFin_Height[1] = 0.005\nFin_Thickness[1] = 0.0002\nFin_Frequency[1] = 600\n";
    const struct {
        int type, direction;
        double inletT, flow;
    } streams[2] = {{1, 1, 400.0, 1.0}, {2, 2, 300.0, coldFlow}};
    for (int s = 1; s <= 2; ++s) {
        const auto& st = streams[s - 1];
        k << "StrSpec_StreamType[" << s << "] = " << st.type << "\nStrSpec_FlowDirection[" << s
          << "] = " << st.direction << "\nStrm_FlowRate[" << s << "] = " << st.flow << "\nStrm_InletTemperature["
          << s << "] = " << st.inletT << "\nStrm_InletPressure[" << s << "] = 500000\nStrm_InletMassQuality[" << s
          << "] = 1\nStrm_MaxPressureLoss[" << s << "] = 20000\nStrSpec_DesignPressure[" << s
          << "] = 1000000\nLayer_NumLayers[" << s << "] = 4\nStrDesign_NumLayers[" << s
          << "] = 4\nLayer_NumStreams[" << s << "] = 1\nLayer_FracDoubleBanked[" << s << "] = 0\nStrDesign_MainFin["
          << s << "] = 1\nStrCalc_VaporHeatTrCoeff[" << s << "] = 100\nDistIn_Type[" << s << "] = 8\nDistOut_Type["
          << s << "] = 8\nDistIn_HeaderLocation[" << s << "] = 1\nDistOut_HeaderLocation[" << s << "] = 2\n";
        // End bar, the distributor the stream enters by, the zone, the one it leaves by, end bar.
        const int base = (s - 1) * 50;
        const int first = s == 1 ? 1 : 2;
        const int last = s == 1 ? 2 : 1;
        const int types[5] = {4, first, 3, last, 4};
        const int numbers[5] = {0, s, 1, s, 0};
        const double lengths[5] = {0.015, 0.0, zoneLength, 0.0, 0.015};
        for (int i = 0; i < 5; ++i) {
            k << "Layer_ElementType[" << base + i + 1 << "] = " << types[i] << "\n";
            if (numbers[i] != 0) k << "Layer_ElementNo[" << base + i + 1 << "] = " << numbers[i] << "\n";
            k << "Layer_ElementLength[" << base + i + 1 << "] = " << lengths[i] << "\n";
        }
        // 24 curve points, 250 K to 480 K, h = 1000 (T - 300) J/kg.
        for (int i = 1; i <= 24; ++i) {
            const int e = (s - 1) * 120 + i;
            const double T = 240.0 + 10.0 * i;
            k << "Temperature[" << e << "] = " << T << "\nSpecificEnthalpy[" << e << "] = " << 1000.0 * (T - 300.0)
              << "\nVaporMassFraction[" << e << "] = 1\nVaporDensity[" << e << "] = 5\nVaporSpecificHeat[" << e
              << "] = 1000\nVaporViscosity[" << e << "] = 2e-05\nVaporThermalConductivity[" << e << "] = 0.03\n";
        }
        k << "PressureReference[" << (s - 1) * 5 + 1 << "] = 500000\nNumberOfCurves[" << s << "] = 1\n";
    }
    for (const char* key : {"Temperature", "SpecificEnthalpy", "VaporMassFraction", "VaporDensity",
                            "VaporSpecificHeat", "VaporViscosity", "VaporThermalConductivity"})
        k << key << "[streams] = 2\n" << key << "[per set] = 24\n";
    k << "PressureReference[per set] = 5\n";
    return k.str();
}

// The reference: with a given film coefficient h each stream's conductance per
// metre of zone is K = (P1 U1 + eta P2 h) x width x layers (a fin passage's
// primary surface through the wall, its secondary surface through the fin),
// with P1 = 2 (1 - n t) = 1.76 and P2 = 2 (H - t) n = 5.76 per unit width,
// U1 = 1 / (0.5 (tb + t) / k + 1 / h), fin efficiency eta = tanh(mL) / mL,
// mL = sqrt(h / (2 k t)) (H - t) (Kays and London, Compact Heat Exchangers,
// straight fin of uniform section): K = 746.52 W/(K m) for both streams. Then
// UA = L / (1/Kh + 1/Kc) and NTU = UA / Cmin with Cmin = 1000 W/K, so the zone
// length of each case gives its NTU. The effectiveness of a counterflow
// exchanger is (1 - e^(-NTU(1-Cr))) / (1 - Cr e^(-NTU(1-Cr))), NTU / (1 + NTU)
// at Cr = 1 (Incropera and DeWitt, Fundamentals of Heat and Mass Transfer,
// table 11.3); duty = eps Cmin (400 - 300) K.
struct NtuCase {
    const char* label;
    double coldFlow;     //!< [kg/s]: Cr = 1 / coldFlow
    double zoneLength;   //!< [m]: NTU x 1000 x 2 / 746.52
    double duty;         //!< [W]
    double hotOutlet;    //!< [K]
    double coldOutlet;   //!< [K]
    friend void PrintTo(const NtuCase& c, std::ostream* os) { *os << c.label; }
};

const NtuCase kNtuCases[] = {
    {"Cr05Ntu2", 2.0, 2.679239147037595, 77460.03, 322.540, 338.730},
    {"Cr1Ntu2", 1.0, 2.679239147037595, 66666.67, 333.333, 366.667},
    {"Cr09Ntu5", 1.0 / 0.9, 6.698097867593987, 86643.89, 313.356, 377.980},
};

class EffectivenessNtuSlow : public ::testing::TestWithParam<NtuCase> {};

TEST_P(EffectivenessNtuSlow, CounterflowRatingMatchesTheAnalyticDuty) {
    const NtuCase& c = GetParam();
    ScratchDirectory dir;
    const std::string input = dir / "counterflow.keys";
    const std::string output = dir / "written.keys";
    WriteWholeFile(input, CounterflowKeys(c.coldFlow, c.zoneLength));
    const Result r = Pfhx({"execute", input, "-o", output});
    ASSERT_EQ(r.status, kExitCompleted) << r.err << r.out;
    EXPECT_TRUE(Has(r.err, "Stop:  converged")) << r.err;
    const std::string keys = ReadWholeFile(output);
    const double hotLoad = ResultValue(keys, "Strm_HeatLoad[1]");
    const double coldLoad = ResultValue(keys, "Strm_HeatLoad[2]");
    EXPECT_NEAR(-hotLoad, c.duty, 0.005 * c.duty);
    EXPECT_NEAR(coldLoad, c.duty, 0.005 * c.duty);
    EXPECT_NEAR(hotLoad + coldLoad, 0.0, 1.0e-8 * c.duty);  // the heat-load tolerance
    EXPECT_NEAR(ResultValue(keys, "Strm_OutletTemperature[1]"), c.hotOutlet, 0.5);
    EXPECT_NEAR(ResultValue(keys, "Strm_OutletTemperature[2]"), c.coldOutlet, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Cases, EffectivenessNtuSlow, ::testing::ValuesIn(kNtuCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The shipped two-stream example, imported and run by a calling program with
// the short result set, converges and returns both loads, balanced within
// the default heat-load tolerance (1e-4).
TEST(ShippedExampleSlow, TwoStreamRatingConvergesToBalancedLoads) {
    ScratchDirectory dir;
    const std::string deck = dir / "two-stream-rating.dat";
    WriteWholeFile(deck, ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/two-stream-rating.dat"));
    const std::string imported = dir / "imported.keys";
    ASSERT_EQ(Pfhx({"import", deck, "-o", imported}).status, kExitCompleted);
    const std::string input = dir / "rating.keys";
    WriteWholeFile(input, ReadWholeFile(imported) + "CallingProgram = 1\nCalc_FullOutput = 2\n");
    const std::string output = dir / "written.keys";
    const Result r = Pfhx({"execute", input, "-o", output});
    ASSERT_EQ(r.status, kExitCompleted) << r.err << r.out;
    EXPECT_TRUE(Has(r.err, "Stop:  converged")) << r.err;
    const std::string keys = ReadWholeFile(output);
    const double hotLoad = ResultValue(keys, "Strm_HeatLoad[1]");
    const double coldLoad = ResultValue(keys, "Strm_HeatLoad[2]");
    EXPECT_LT(hotLoad, 0.0);
    EXPECT_GT(coldLoad, 0.0);
    EXPECT_NEAR(hotLoad + coldLoad, 0.0, 1.0e-4 * coldLoad);
}

}  // namespace
}  // namespace pfhx
