#pragma once
// Host keys of an authored counterflow core of constant-cp streams: each
// stream in four layers (or as many as told) of its own layer type, 0.5 m
// effective width (or the options' width), one plain fin (height 5 mm,
// thickness 0.2 mm, 600 fins/m) over a zone of the given length,
// distributors without length or header
// (direct type) unless given a length (then type 2, pads of the fin, 0.1 m
// port, carrying no heat), no heat leak, no axial wall conduction unless
// asked, aluminium of 200 W/(m K). Every stream has constant transport properties at 5 bar
// and a given film coefficient, by default 100 W/(m2 K) (or one of its own),
// in each of its phases; a hot stream enters at end A, a cold one at end B.
// A stream is one of four model fluids:
// - a vapour of constant cp 1000 J/(kg K), h = 1000 (T - 300) J/kg;
// - a vapour whose cp rises with its temperature, cp = 1000 + 4 (T - 300)
//   J/(kg K), h = 1000 (T - 300) + 2 (T - 300)^2 J/kg at the curve's points
//   and linear between them (the engine interpolates the curve so);
// - a liquid of constant cp 4200 J/(kg K), h = 4200 (T - 300) J/kg;
// - a condensing pure fluid of 0.1 K glide (bubble point 373.12 K, dew point
//   373.22 K): a liquid of cp 4200 J/(kg K) as above below the bubble point,
//   a latent heat of 2256.5 kJ/kg spread evenly over the glide, a vapour of
//   cp 2000 J/(kg K) above the dew point; a hot stream of it enters as a
//   saturated or superheated vapour (quality 1), a cold one as a liquid
//   (quality 0);
// - a mixture condensing over a glide (its `Glide`): a liquid of constant
//   cp below the bubble point, the latent heat spread evenly over the glide
//   (the vapour fraction rising linearly from 0 to 1), a vapour of constant
//   cp above the dew point; h = cp_liquid (T - 300) J/kg in the liquid. Its
//   curve has five liquid points from its lowest temperature up to the
//   bubble point, five points over the glide from the bubble to the dew
//   point, and five vapour points up to its highest temperature, equally
//   spaced in each region; a hot stream of it enters as a vapour (quality
//   1), a cold one as a liquid (quality 0);
// - a liquid whose cp varies with its temperature (its `LiquidCp`): a base
//   cp, a slope and a Gaussian bump, cp = c0 + a (T - 300) + b c0
//   exp(-((T - Tb) / w)^2) J/(kg K), h its integral from 300 K, given at 24
//   points from 285 K to 388.5 K (4.5 K apart) with cp itself as the liquid
//   specific heat there.
// The run is a calling program's with the short result set and a heat-load
// tolerance of 1e-8 unless told otherwise. Used by the end-to-end rating
// tests and the solver benchmark.

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace pfhx::fixtures {

enum class ModelFluid { Vapour, Liquid, Condensing, RisingCpVapour, VaryingCpLiquid, GlidingMixture };

//! The cp of a liquid whose cp varies: c0 + a (T - 300) + b c0 exp(-((T - Tb) / w)^2).
struct LiquidCp {
    double base = 4200.0;  //!< c0 [J/(kg K)]
    double slope = 0.0;    //!< a [J/(kg K2)]
    double bump = 0.0;     //!< b, a share of c0
    double centre = 0.0;   //!< Tb [K]
    double width = 1.0;    //!< w [K]
};

//! A mixture condensing over a glide.
struct Glide {
    double bubble = 330.0;     //!< [K]
    double dew = 340.0;        //!< [K]
    double latent = 2.0e5;     //!< [J/kg]
    double liquidCp = 3950.0;  //!< [J/(kg K)]
    double vapourCp = 2000.0;  //!< [J/(kg K)]
    double lowest = 270.0;     //!< [K] the curve's first point
    double highest = 400.0;    //!< [K] its last point
};

struct CounterflowStream {
    bool hot;
    double inletTemperature;  //!< [K]
    double flow;              //!< [kg/s]
    ModelFluid fluid = ModelFluid::Vapour;
    //! [m] An empty zone (the fin, no flow) of this length at end A before
    //! the stream's own zone, which is shorter by as much: the stream begins
    //! or ends inside the core.
    double emptyLength = 0.0;
    //! [W/(m2 K)] Its own film coefficient; 0 takes the options' one.
    double filmCoefficient = 0.0;
    int layers = 4;  //!< its layers in the stack
    LiquidCp cp{};   //!< of a liquid whose cp varies
    Glide glide{};   //!< of a mixture condensing over a glide
};

struct CounterflowOptions {
    //! 1 to 4 asks for about 25, 50, 100 or 200 axial intervals over the core
    //! (the grid's step is twice the core length over 50 x 2^(r-1)).
    int gridResolution = 3;
    //! The heat-load tolerance as written; none (the engine's default) when empty.
    std::string toleranceQ = "1e-8";
    double filmCoefficient = 100.0;  //!< [W/(m2 K)]
    double width = 0.5;              //!< [m] the effective width
    //! [m] Each stream's distributors (type 2) this long at both ends of the
    //! zone, the element lists then giving every element's far edge; 0: direct.
    double distributorLength = 0.0;
    //! Axial conduction along the parting sheets, cap sheets and side bars
    //! (`Calc_LongCond` 1); none by default.
    bool wallConduction = false;
};

namespace counterflow {

// The UA per metre of zone of a two-stream core with every film coefficient
// 100 W/(m2 K). The conductance per metre of each stream at a film
// coefficient h: K = (P1 U1 + eta P2 h) x width x layers, with P1 = 1.76 and
// P2 = 5.76 per unit width, U1 = 1 / (0.5 (tb + t) / k + 1 / h),
// eta = tanh(mL) / mL, mL = sqrt(h / (2 k t)) (H - t) (Kays and London,
// Compact Heat Exchangers, straight fin of uniform section; the derivation is
// told in tests/cli/RatingEndToEndTest.cpp). Both streams have the same K,
// so UA per metre is K / 2.
inline constexpr double kUAPerMetreAt100 = 746.4805828219471;  // [W/(K m)], K = 1492.961166 at h = 100 W/(m2 K)

// The condensing fluid's bubble and dew points [K] and latent heat [J/kg].
inline constexpr double kBubblePoint = 373.12;
inline constexpr double kDewPoint = 373.22;
inline constexpr double kLatentHeat = 2.2565e6;

struct CurvePoint {
    double temperature, enthalpy, quality;
};

//! The cp [J/(kg K)] and the enthalpy from 300 K [J/kg] of a liquid whose cp
//! varies, at T [K].
inline double VaryingCp(const LiquidCp& c, double T) {
    const double x = (T - c.centre) / c.width;
    return c.base + c.slope * (T - 300.0) + c.bump * c.base * std::exp(-x * x);
}
inline double VaryingCpEnthalpy(const LiquidCp& c, double T) {
    const double u = T - 300.0;
    const double bump = 0.5 * std::sqrt(std::acos(-1.0)) * c.bump * c.base * c.width *
                        (std::erf((T - c.centre) / c.width) - std::erf((300.0 - c.centre) / c.width));
    return c.base * u + 0.5 * c.slope * u * u + bump;
}

//! The points of a stream's property curve (at most 24).
inline std::vector<CurvePoint> CurveOf(ModelFluid fluid, const LiquidCp& cp = {}, const Glide& glide = {}) {
    std::vector<CurvePoint> points;
    switch (fluid) {
        case ModelFluid::GlidingMixture: {
            const Glide& g = glide;
            for (int i = 0; i < 5; ++i) {
                const double T = g.lowest + (g.bubble - g.lowest) * i / 5.0;
                points.push_back({T, g.liquidCp * (T - 300.0), 0.0});
            }
            const double bubble = g.liquidCp * (g.bubble - 300.0);
            for (int i = 0; i <= 4; ++i)
                points.push_back({g.bubble + (g.dew - g.bubble) * i / 4.0, bubble + g.latent * i / 4.0, i / 4.0});
            for (int i = 1; i <= 5; ++i) {
                const double T = g.dew + (g.highest - g.dew) * i / 5.0;
                points.push_back({T, bubble + g.latent + g.vapourCp * (T - g.dew), 1.0});
            }
            break;
        }
        case ModelFluid::VaryingCpLiquid:
            for (int i = 0; i < 24; ++i) {
                const double T = 285.0 + 4.5 * i;
                points.push_back({T, VaryingCpEnthalpy(cp, T), 0.0});
            }
            break;
        case ModelFluid::Vapour:
        case ModelFluid::Liquid: {
            // 24 points, 250 K to 480 K.
            const double cp = fluid == ModelFluid::Liquid ? 4200.0 : 1000.0;
            const double quality = fluid == ModelFluid::Liquid ? 0.0 : 1.0;
            for (int i = 1; i <= 24; ++i) {
                const double T = 240.0 + 10.0 * i;
                points.push_back({T, cp * (T - 300.0), quality});
            }
            break;
        }
        case ModelFluid::RisingCpVapour:
            for (int i = 1; i <= 24; ++i) {
                const double T = 240.0 + 10.0 * i;
                points.push_back({T, 1000.0 * (T - 300.0) + 2.0 * (T - 300.0) * (T - 300.0), 1.0});
            }
            break;
        case ModelFluid::Condensing: {
            // The phase boundaries are points of the curve, so that it is
            // exact between its points.
            const double bubble = 4200.0 * (kBubblePoint - 300.0);
            const double dew = bubble + kLatentHeat;
            for (const double T : {280.0, 300.0, 320.0, 340.0, 360.0}) points.push_back({T, 4200.0 * (T - 300.0), 0.0});
            points.push_back({kBubblePoint, bubble, 0.0});
            points.push_back({kDewPoint, dew, 1.0});
            for (const double T : {380.0, 390.0, 400.0}) points.push_back({T, dew + 2000.0 * (T - kDewPoint), 1.0});
            break;
        }
    }
    return points;
}

}  // namespace counterflow

inline std::string CounterflowKeys(const std::vector<CounterflowStream>& streams, double zoneLength,
                                   const CounterflowOptions& options) {
    const int n = static_cast<int>(streams.size());
    bool anyLiquid = false;
    bool anyVapour = false;
    for (const CounterflowStream& st : streams) {
        const bool liquid = st.fluid == ModelFluid::Liquid || st.fluid == ModelFluid::VaryingCpLiquid;
        anyLiquid = anyLiquid || liquid || st.fluid == ModelFluid::Condensing || st.fluid == ModelFluid::GlidingMixture;
        anyVapour = anyVapour || !liquid;
    }
    std::ostringstream k;
    k.precision(17);
    k << "CallingProgram = 1\nCalc_FullOutput = 2\nCalc_Mode = 1\nCalc_HeatLeak = 0\nCalc_LongCond = "
      << (options.wallConduction ? 1 : 3) << "\nCalc_Distributors = 2\nCalc_AreaFactor = 1\n";
    if (!options.toleranceQ.empty()) k << "Conv_ToleranceQ = " << options.toleranceQ << "\n";
    k << "Conv_GridResolution = " << options.gridResolution << "\nExch_NumStreams = " << n
      << "\nExch_NumLayerTypes = " << n
      << "\nExch_NumParallel = 1\nExch_NumXpasses = 0\nExch_Orientation = 1\nExch_Type = 1\nExch_Metal = 1\n"
         "Exch_ThConA = 200\nExch_ThConB = 200\nExch_EffectiveWidth = "
      << options.width
      << "\nExch_PartingSheetThickness = 0.001\n"
         "Exch_SideBarWidth = 0.015\nExch_CapSheetThickness = 0.005\n"
      << "Exch_CoreLength = " << zoneLength + 0.03 + 2.0 * options.distributorLength << "\n"
      << "Fin_Type[1] = 1\nFin_Height[1] = 0.005\nFin_Thickness[1] = 0.0002\nFin_Frequency[1] = 600\n";
    for (int s = 1; s <= n; ++s) {
        const CounterflowStream& st = streams[static_cast<std::size_t>(s - 1)];
        const bool liquid = st.fluid == ModelFluid::Liquid || st.fluid == ModelFluid::VaryingCpLiquid;
        const bool gliding = st.fluid == ModelFluid::GlidingMixture;
        const bool condensing = st.fluid == ModelFluid::Condensing || gliding;
        const bool risingCp = st.fluid == ModelFluid::RisingCpVapour;
        const double film = st.filmCoefficient > 0.0 ? st.filmCoefficient : options.filmCoefficient;
        k << "StrSpec_StreamType[" << s << "] = " << (st.hot ? 1 : 2) << "\nStrSpec_FlowDirection[" << s
          << "] = " << (st.hot ? 1 : 2) << "\nStrm_FlowRate[" << s << "] = " << st.flow << "\nStrm_InletTemperature["
          << s << "] = " << st.inletTemperature << "\nStrm_InletPressure[" << s << "] = 500000\nStrm_MaxPressureLoss["
          << s << "] = 20000\nStrSpec_DesignPressure[" << s << "] = 1000000\nLayer_NumLayers[" << s
          << "] = " << st.layers << "\nStrDesign_NumLayers[" << s << "] = " << st.layers << "\nLayer_NumStreams[" << s
          << "] = 1\nLayer_FracDoubleBanked[" << s << "] = 0\nStrDesign_MainFin[" << s << "] = 1\n";
        if (liquid || condensing) k << "StrCalc_LiquidHeatTrCoeff[" << s << "] = " << film << "\n";
        if (condensing)
            k << "StrCalc_TwoPhaseHeatTrCoeff[" << s << "] = " << film << "\nStrm_InletMassQuality[" << s
              << "] = " << (st.hot ? 1 : 0) << "\n";
        if (!liquid) k << "StrCalc_VaporHeatTrCoeff[" << s << "] = " << film << "\n";
        const double d = options.distributorLength;
        k << "DistIn_Type[" << s << "] = " << (d > 0.0 ? 2 : 8) << "\nDistOut_Type[" << s << "] = " << (d > 0.0 ? 2 : 8)
          << "\nDistIn_HeaderLocation[" << s << "] = 1\nDistOut_HeaderLocation[" << s << "] = 2\n";
        if (d > 0.0)
            for (const char* end : {"DistIn_", "DistOut_"})
                k << end << "FinNoPad1[" << s << "] = 1\n"
                  << end << "LengthA[" << s << "] = " << d << "\n"
                  << end << "LengthB[" << s << "] = 0.1\n";
        // From end A: end bar, the empty zone if any, the distributor met
        // first (the inlet one of a hot stream), the zone, the other
        // distributor, end bar.
        struct Element {
            int type, number;
            double length;
        };
        std::vector<Element> elements{{4, 0, 0.015}};
        if (st.emptyLength > 0.0) elements.push_back({17, 1, st.emptyLength});
        elements.insert(
            elements.end(),
            {{st.hot ? 1 : 2, s, d}, {3, 1, zoneLength - st.emptyLength}, {st.hot ? 2 : 1, s, d}, {4, 0, 0.015}});
        double farEdge = 0.0;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const std::size_t e = static_cast<std::size_t>(s - 1) * 50 + i + 1;
            farEdge += elements[i].length;
            k << "Layer_ElementType[" << e << "] = " << elements[i].type << "\n";
            if (elements[i].number != 0) k << "Layer_ElementNo[" << e << "] = " << elements[i].number << "\n";
            k << "Layer_ElementLength[" << e << "] = " << elements[i].length << "\n";
            // A zone under 5 mm is taken from its far edge only.
            if (d > 0.0) k << "Layer_ElementDistance[" << e << "] = " << farEdge << "\n";
        }
        const std::vector<counterflow::CurvePoint> curve = counterflow::CurveOf(st.fluid, st.cp, st.glide);
        for (std::size_t i = 0; i < curve.size(); ++i) {
            const std::size_t e = static_cast<std::size_t>(s - 1) * 120 + i + 1;
            k << "Temperature[" << e << "] = " << curve[i].temperature << "\nSpecificEnthalpy[" << e
              << "] = " << curve[i].enthalpy << "\nVaporMassFraction[" << e << "] = " << curve[i].quality << "\n";
            const double liquidCp = st.fluid == ModelFluid::VaryingCpLiquid
                                        ? counterflow::VaryingCp(st.cp, curve[i].temperature)
                                    : gliding ? st.glide.liquidCp
                                              : 4200.0;
            if (liquid || condensing)
                k << "LiquidDensity[" << e << "] = 1000\nLiquidSpecificHeat[" << e << "] = " << liquidCp
                  << "\nLiquidViscosity[" << e << "] = 0.0005\nLiquidThermalConductivity[" << e
                  << "] = 0.6\nLiquidSurfaceTension[" << e << "] = 0.06\n";
            if (!liquid) {
                const double cp = gliding      ? st.glide.vapourCp
                                  : condensing ? 2000.0
                                  : risingCp   ? 1000.0 + 4.0 * (curve[i].temperature - 300.0)
                                               : 1000.0;
                k << "VaporDensity[" << e << "] = 5\nVaporSpecificHeat[" << e << "] = " << cp << "\nVaporViscosity["
                  << e << "] = 2e-05\nVaporThermalConductivity[" << e << "] = 0.03\n";
            }
        }
        k << "PressureReference[" << (s - 1) * 5 + 1 << "] = 500000\nNumberOfCurves[" << s << "] = 1\n";
    }
    std::vector<const char*> families{"Temperature", "SpecificEnthalpy", "VaporMassFraction"};
    if (anyLiquid)
        for (const char* key : {"LiquidDensity", "LiquidSpecificHeat", "LiquidViscosity", "LiquidThermalConductivity",
                                "LiquidSurfaceTension"})
            families.push_back(key);
    if (anyVapour)
        for (const char* key : {"VaporDensity", "VaporSpecificHeat", "VaporViscosity", "VaporThermalConductivity"})
            families.push_back(key);
    for (const char* key : families) k << key << "[streams] = " << n << "\n" << key << "[per set] = 24\n";
    k << "PressureReference[per set] = 5\n";
    return k.str();
}

inline std::string CounterflowKeys(const std::vector<CounterflowStream>& streams, double zoneLength,
                                   int gridResolution) {
    return CounterflowKeys(streams, zoneLength, CounterflowOptions{gridResolution});
}

}  // namespace pfhx::fixtures
