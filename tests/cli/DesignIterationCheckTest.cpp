// The design iteration with the engine's own steps, on a two-stream duty that
// can be sized by hand: hot 400 to 340 K at 1 kg/s against cold 300 to 330 K
// at 2 kg/s, both liquids of cp 1000 J/(kg K) and constant transport
// properties, one plain fin with flat j and f, horizontal (no gravity), no
// size presets. The run goes through the host keys in process, so that the
// design's stores can be read once it stops at the first report not built.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Commands.hpp"
#include "properties/MetalConductivity.hpp"
#include "stores/design/DesignIterationState.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using pf::Int;
using pf::Real;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

constexpr Real kCp = 1000.0;          // J/(kg K)
constexpr Real kDensity = 800.0;      // kg/m3
constexpr Real kViscosity = 2.0e-4;   // Pa s
constexpr Real kConductivity = 0.1;   // W/(m K)
constexpr Real kColburn = 0.005;
constexpr Real kFanning = 0.02;
constexpr Real kFinHeight = 0.00635;  // m
constexpr Real kFinThickness = 0.0002;
constexpr Int kAluminium = 1;
constexpr Real kSheetThickness = 0.0005;  // m, parting sheets

//! The host keys of the duty.
std::string DutyKeys() {
    std::ostringstream k;
    k << "Calc_Mode = 4\nCalc_VYIoutput = 2\nCalc_AreaFactor = 1\nCalc_HeatLeak = 0\nDesign_NumSteps = 200\n"
         "Design_AreaScaling = 1\nDesign_FlowScaling = 1\n"
         "Exch_CapSheetThickness = 0.005\nExch_Metal = 1\nExch_NumStreams = 2\nExch_Orientation = 3\n"
         "Exch_PartingSheetThickness = "
      << kSheetThickness << "\nExch_SideBarWidth = 0.015\nExch_Type = 1\n"
         "Design_MaxLength = 6\nDesign_MaxWidth = 1.2\nDesign_MaxDepth = 1.5\n"
         "Fin_Type[1] = 1\nFin_Frequency[1] = 591\nFin_Height[1] = "
      << kFinHeight << "\nFin_Thickness[1] = " << kFinThickness << "\nFin_Porosity[1] = 0\n";
    for (int i = 1; i <= 16; ++i) {
        const Real re = 100.0 * std::pow(100.0, (i - 1) / 15.0);
        k << "Fin_ReynoldsNo[" << i << "] = " << re << "\nFin_ColburnJ[" << i << "] = " << kColburn
          << "\nFin_FrictionFactor[" << i << "] = " << kFanning << "\n";
    }
    const Real inlet[] = {400.0, 300.0}, outlet[] = {340.0, 330.0}, flow[] = {1.0, 2.0};
    for (int s = 1; s <= 2; ++s) {
        k << "StrDesign_MainFin[" << s << "] = 1\nStrSpec_DesignPressure[" << s << "] = 1000000\n"
          << "StrSpec_FlowDirection[" << s << "] = " << s << "\nStrm_FlowRate[" << s << "] = " << flow[s - 1]
          << "\nStrm_InletMassQuality[" << s << "] = 0\nStrm_OutletMassQuality[" << s << "] = 0\n"
          << "Strm_InletPressure[" << s << "] = 500000\nStrm_MaxPressureLoss[" << s << "] = 20000\n"
          << "Strm_InletTemperature[" << s << "] = " << inlet[s - 1] << "\nStrm_OutletTemperature[" << s
          << "] = " << outlet[s - 1] << "\nNumberOfCurves[" << s << "] = 1\n";
    }
    k << "PressureReference[per set] = 5\nPressureReference[1] = 500000\nPressureReference[6] = 500000\n"
         "Temperature[streams] = 2\nTemperature[per set] = 24\n";
    // Each stream's curve at its pressure: first element 1 and 121.
    const int first[] = {1, 121};
    for (int s = 0; s < 2; ++s) {
        for (int p = 0; p < 7; ++p) {
            const int n = first[s] + p;
            const Real T = 270.0 + 25.0 * p;
            k << "Temperature[" << n << "] = " << T << "\nSpecificEnthalpy[" << n << "] = " << kCp * T
              << "\nVaporMassFraction[" << n << "] = 0\nLiquidDensity[" << n << "] = " << kDensity
              << "\nLiquidSpecificHeat[" << n << "] = " << kCp << "\nLiquidViscosity[" << n << "] = " << kViscosity
              << "\nLiquidThermalConductivity[" << n << "] = " << kConductivity << "\nLiquidSurfaceTension[" << n
              << "] = 0.02\n";
        }
    }
    return k.str();
}

TEST(DesignIterationSlow, TheTwoStreamDutyIsSizedAsTheLogMeanRelationGives) {
    ScratchDirectory dir;
    const std::string file = dir / "duty.keys";
    WriteWholeFile(file, DutyKeys());
    std::ostringstream out, err;
    RunCommand({"execute", file}, out, err);
    // The run stops at the first report not built, after the iteration.
    ASSERT_NE(err.str().find("WriteTemperaturePressureProfiles is not available"), std::string::npos) << err.str();

    const pf::DesignIterationState& st = pf::designIterationState;
    const pf::ExchangerBlockData& eb = pf::exchangerBlockData;
    EXPECT_EQ(st.CaseStatus(1), 4);
    for (Int s = 1; s <= 2; ++s) {
        EXPECT_LE(st.FractionOfMaxDp(s), 1.0) << s;
        EXPECT_GT(st.StreamAreaMargin(s), 0.999) << s;
    }

    // Q = 60 kW; LMTD = (70 - 40)/ln(70/40) = 53.6082 K; UA = 1119.23 W/K.
    constexpr Real Q = 60000.0;
    const Real lmtd = 30.0 / std::log(70.0 / 40.0);
    EXPECT_NEAR(Q / lmtd, 1119.23, 0.01);

    // Conductance per layer and metre from the fin's geometry, by hand
    // (Pr = 2, so that j stays within the fin's table):
    // h = j G cp Pr^(-2/3) (Colburn analogy), eta = tanh(m l)/(m l) with
    // m = sqrt(2 h/(k t)) and l half the clear height (Kays and London,
    // Compact Heat Exchangers, ch. 2), K = h (P1 + eta P2) W. The layer counts
    // double-bank a share f of one stream's layers: half of their primary
    // perimeter then works through the fins (P1 (1 - f/2), P2 + f P1/2), at
    // the efficiency the engine reports for that stream; the other stream's
    // efficiency is checked against the formula.
    const pf::FinTypeData& fin = pf::finTypeData;
    const Real P1 = fin.PrimaryPerimeterPerWidth(1);
    const Real P2 = fin.SecondaryPerimeterPerWidth(1);
    const Real A = fin.FlowAreaPerWidth(1);
    const Real W = eb.EffectiveWidth;
    const Real parallel = eb.NumberOfExchangers;
    const Real Pr = kCp * kViscosity / kConductivity;
    const Real flow[] = {1.0, 2.0};
    const Real meanT[] = {370.0, 315.0};
    Real resistance = 0.0;
    Real G[2] = {};
    int unbanked = 0;
    for (int s = 0; s < 2; ++s) {
        const Real N = eb.LayersPerStream(s + 1) * parallel;
        G[s] = flow[s] / (N * W * A);
        const Real h = kColburn * G[s] * kCp * std::pow(Pr, -2.0 / 3.0);
        const Real kf = pf::GetMetalConductivity(kAluminium, meanT[s]);
        const Real ml = std::sqrt(2.0 * h / (kf * kFinThickness)) * (kFinHeight - kFinThickness) / 2.0;
        Real eta = std::tanh(ml) / ml;
        const Real f = eb.DoubleBanking(s + 1);
        if (f > 0.0) {
            eta = st.StreamMeanFinEfficiency(s + 1);
        } else {
            ++unbanked;
            EXPECT_NEAR(st.StreamMeanFinEfficiency(s + 1) / eta, 1.0, 0.005) << s + 1;
        }
        const Real K = h * (P1 * (1.0 - f / 2.0) + eta * (P2 + f * P1 / 2.0)) * W;
        // Conduction through the parting sheets: half of each of the layer's
        // two sheets, over 2 W of sheet per metre.
        const Real wall = kSheetThickness / (4.0 * kf * W);
        resistance += 1.0 / (N * K) + wall / N;
    }
    EXPECT_EQ(unbanked, 1);
    const Real length = Q * resistance / lmtd;
    EXPECT_NEAR(eb.EffectiveLength / length, 1.0, 0.005) << eb.EffectiveLength << " " << length;

    // The core drop with gravity off: 4 f (L/Dh) G^2/(2 rho) over the whole
    // main-fin length.
    const Real Dh = fin.HydraulicDiameter(1);
    for (Int s = 1; s <= 2; ++s) {
        const Real L = eb.EffectiveLength + pf::distributorGeometry.NonEffectiveMainFin(s, 1) +
                       pf::distributorGeometry.NonEffectiveMainFin(s, 2);
        const Real g = G[s - 1];
        const Real drop = 4.0 * kFanning * (L / Dh) * g * g / (2.0 * kDensity);
        EXPECT_NEAR(std::fabs(st.CorePressureDrop(s)) / drop, 1.0, 0.005) << s;
    }
}

}  // namespace
}  // namespace pfhx
