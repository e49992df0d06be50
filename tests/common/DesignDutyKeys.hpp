#pragma once
// Host keys of an authored design duty that can be sized by hand: streams of
// a liquid with cp 1000 J/(kg K) and constant transport properties, the odd
// ones hot (400 to 340 K at 1 kg/s, flowing from end A), the even ones cold
// (300 to 330 K at 2 kg/s, from end B), all at 5 bar with 20 kPa allowed; one
// plain fin with flat j and f; horizontal (no gravity); design factors 1; no
// size presets; 200 composite points. Each stream's property curve is one set
// of seven points from 270 to 420 K.

#include <cmath>
#include <sstream>
#include <string>

#include "support/Types.hpp"

namespace pf::fixtures {

struct DesignDuty {
    static constexpr Real cp = 1000.0;         //!< [J/(kg K)]
    static constexpr Real density = 800.0;     //!< [kg/m3]
    static constexpr Real viscosity = 2.0e-4;  //!< [Pa s]: Pr = 2
    static constexpr Real conductivity = 0.1;  //!< [W/(m K)]
    static constexpr Real colburnJ = 0.005;
    static constexpr Real fanning = 0.02;
    static constexpr Real finHeight = 0.00635;      //!< [m]
    static constexpr Real finThickness = 0.0002;    //!< [m]
    static constexpr Real sheetThickness = 0.0005;  //!< [m] parting sheets
    static constexpr Int aluminium = 1;             //!< the metal code of the block
    static constexpr Real hotFlow = 1.0;            //!< [kg/s]
    static constexpr Real coldFlow = 2.0;           //!< [kg/s]
};

inline std::string DesignDutyKeys(int streams) {
    using D = DesignDuty;
    std::ostringstream k;
    k << "Calc_Mode = 4\nCalc_VYIoutput = 2\nCalc_AreaFactor = 1\nCalc_HeatLeak = 0\nDesign_NumSteps = 200\n"
         "Design_AreaScaling = 1\nDesign_FlowScaling = 1\n"
         "Exch_CapSheetThickness = 0.005\nExch_Metal = "
      << D::aluminium << "\nExch_NumStreams = " << streams
      << "\nExch_Orientation = 3\nExch_PartingSheetThickness = " << D::sheetThickness
      << "\nExch_SideBarWidth = 0.015\nExch_Type = 1\n"
         "Design_MaxLength = 6\nDesign_MaxWidth = 1.2\nDesign_MaxDepth = 1.5\n"
         "Fin_Type[1] = 1\nFin_Frequency[1] = 591\nFin_Height[1] = "
      << D::finHeight << "\nFin_Thickness[1] = " << D::finThickness << "\nFin_Porosity[1] = 0\n";
    // Reynolds numbers 100 to 10000.
    for (int i = 1; i <= 16; ++i)
        k << "Fin_ReynoldsNo[" << i << "] = " << 100.0 * std::pow(100.0, (i - 1) / 15.0) << "\nFin_ColburnJ[" << i
          << "] = " << D::colburnJ << "\nFin_FrictionFactor[" << i << "] = " << D::fanning << "\n";
    k << "PressureReference[per set] = 5\nTemperature[streams] = " << streams << "\nTemperature[per set] = 24\n";
    for (int s = 1; s <= streams; ++s) {
        const bool hot = s % 2 == 1;
        k << "StrDesign_MainFin[" << s << "] = 1\nStrSpec_DesignPressure[" << s << "] = 1000000\n"
          << "StrSpec_FlowDirection[" << s << "] = " << (hot ? 1 : 2) << "\nStrm_FlowRate[" << s
          << "] = " << (hot ? D::hotFlow : D::coldFlow) << "\nStrm_InletMassQuality[" << s
          << "] = 0\nStrm_OutletMassQuality[" << s << "] = 0\nStrm_InletPressure[" << s
          << "] = 500000\nStrm_MaxPressureLoss[" << s << "] = 20000\nStrm_InletTemperature[" << s
          << "] = " << (hot ? 400.0 : 300.0) << "\nStrm_OutletTemperature[" << s << "] = " << (hot ? 340.0 : 330.0)
          << "\nNumberOfCurves[" << s << "] = 1\nPressureReference[" << (s - 1) * 5 + 1 << "] = 500000\n";
        // Curve 1 of stream s starts at element (s - 1) x 5 x 24 + 1.
        for (int p = 0; p < 7; ++p) {
            const int n = (s - 1) * 5 * 24 + 1 + p;
            const Real T = 270.0 + 25.0 * p;
            k << "Temperature[" << n << "] = " << T << "\nSpecificEnthalpy[" << n << "] = " << D::cp * T
              << "\nVaporMassFraction[" << n << "] = 0\nLiquidDensity[" << n << "] = " << D::density
              << "\nLiquidSpecificHeat[" << n << "] = " << D::cp << "\nLiquidViscosity[" << n << "] = " << D::viscosity
              << "\nLiquidThermalConductivity[" << n << "] = " << D::conductivity << "\nLiquidSurfaceTension[" << n
              << "] = 0.02\n";
        }
    }
    return k.str();
}

}  // namespace pf::fixtures
