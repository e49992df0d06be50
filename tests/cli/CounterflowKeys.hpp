#pragma once
// Host keys of an authored counterflow core of constant-cp streams: each
// stream in four layers of its own layer type, 0.5 m effective width, one
// plain fin (height 5 mm, thickness 0.2 mm, 600 fins/m) over a zone of the
// given length, distributors without length or header (direct type), no heat
// leak, no axial wall conduction, aluminium of 200 W/(m K). Every stream is a
// vapour of constant cp 1000 J/(kg K) (h = 1000 (T - 300) J/kg) and constant
// transport properties at 5 bar, with a given film coefficient of
// 100 W/(m2 K); a hot stream enters at end A, a cold one at end B. The run is
// a calling program's with the short result set and a heat-load tolerance of
// 1e-8. Used by the end-to-end rating tests and the solver benchmark.

#include <sstream>
#include <string>
#include <vector>

namespace pfhx::fixtures {

struct CounterflowStream {
    bool hot;
    double inletTemperature;  //!< [K]
    double flow;              //!< [kg/s]
};

//! `gridResolution` 1 to 4 asks for about 25, 50, 100 or 200 axial intervals
//! over the core (the grid's step is twice the core length over 50 x 2^(r-1)).
inline std::string CounterflowKeys(const std::vector<CounterflowStream>& streams, double zoneLength,
                                   int gridResolution) {
    const int n = static_cast<int>(streams.size());
    std::ostringstream k;
    k.precision(17);
    k << "CallingProgram = 1\nCalc_FullOutput = 2\nCalc_Mode = 1\nCalc_HeatLeak = 0\nCalc_LongCond = 3\n"
         "Calc_Distributors = 2\nCalc_AreaFactor = 1\nConv_ToleranceQ = 1e-8\n"
      << "Conv_GridResolution = " << gridResolution << "\nExch_NumStreams = " << n << "\nExch_NumLayerTypes = " << n
      << "\nExch_NumParallel = 1\nExch_NumXpasses = 0\nExch_Orientation = 1\nExch_Type = 1\nExch_Metal = 1\n"
         "Exch_ThConA = 200\nExch_ThConB = 200\nExch_EffectiveWidth = 0.5\nExch_PartingSheetThickness = 0.001\n"
         "Exch_SideBarWidth = 0.015\nExch_CapSheetThickness = 0.005\n"
      << "Exch_CoreLength = " << zoneLength + 0.03 << "\n"
      << "Fin_Type[1] = 1\nFin_Height[1] = 0.005\nFin_Thickness[1] = 0.0002\nFin_Frequency[1] = 600\n";
    for (int s = 1; s <= n; ++s) {
        const CounterflowStream& st = streams[static_cast<std::size_t>(s - 1)];
        k << "StrSpec_StreamType[" << s << "] = " << (st.hot ? 1 : 2) << "\nStrSpec_FlowDirection[" << s
          << "] = " << (st.hot ? 1 : 2) << "\nStrm_FlowRate[" << s << "] = " << st.flow
          << "\nStrm_InletTemperature[" << s << "] = " << st.inletTemperature << "\nStrm_InletPressure[" << s
          << "] = 500000\nStrm_MaxPressureLoss[" << s
          << "] = 20000\nStrSpec_DesignPressure[" << s << "] = 1000000\nLayer_NumLayers[" << s
          << "] = 4\nStrDesign_NumLayers[" << s << "] = 4\nLayer_NumStreams[" << s
          << "] = 1\nLayer_FracDoubleBanked[" << s << "] = 0\nStrDesign_MainFin[" << s
          << "] = 1\nStrCalc_VaporHeatTrCoeff[" << s << "] = 100\nDistIn_Type[" << s << "] = 8\nDistOut_Type[" << s
          << "] = 8\nDistIn_HeaderLocation[" << s << "] = 1\nDistOut_HeaderLocation[" << s << "] = 2\n";
        // From end A: end bar, the distributor met first (the inlet one of a
        // hot stream), the zone, the other distributor, end bar.
        const int base = (s - 1) * 50;
        const int types[5] = {4, st.hot ? 1 : 2, 3, st.hot ? 2 : 1, 4};
        const int numbers[5] = {0, s, 1, s, 0};
        const double lengths[5] = {0.015, 0.0, zoneLength, 0.0, 0.015};
        for (int i = 0; i < 5; ++i) {
            k << "Layer_ElementType[" << base + i + 1 << "] = " << types[i] << "\n";
            if (numbers[i] != 0) k << "Layer_ElementNo[" << base + i + 1 << "] = " << numbers[i] << "\n";
            k << "Layer_ElementLength[" << base + i + 1 << "] = " << lengths[i] << "\n";
        }
        // 24 curve points, 250 K to 480 K.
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
        k << key << "[streams] = " << n << "\n" << key << "[per set] = 24\n";
    k << "PressureReference[per set] = 5\n";
    return k.str();
}

}  // namespace pfhx::fixtures
