#pragma once
// The 224 array input keys: everything the host gives per stream, distributor
// type, fin, layer type, layer, pipework entry, thermosiphon circuit or
// coil-wound shell, and the five text keys. Each numeric element is bound to
// one input item (a double value with its item status); the text keys fill the
// text areas of the exchange area.

#include <array>

#include "bridge/HostBridge.hpp"
#include "interface/InputKeyLayout.hpp"
#include "support/Types.hpp"

namespace pf {

//! How a key's host elements map onto the store.
enum class ArrayKeyLayout {
    //! Host element n is item `item` of `line` in set n (all sets of the group).
    PerSet,
    //! Host elements 1-6 are items 1-6 of `line` (one set): line 028.
    WholeLine,
    //! Host element k is item 117.1 of layer k (layers 1-58, one call).
    LayerFirstItem,
    //! Host elements 11(k-1)+2 .. 11k are items 117.2-117.11 of layer k (one
    //! call per layer; element 11(k-1)+1 is not bound).
    LayerItemsFrom2,
    //! Host elements 11(k-1)+1 .. 11k are items 117.1-117.11 of layer k (one
    //! call per layer).
    LayerItemsFrom1,
    //! A line of more than six items per set (151, 710, 721, 722): entry j of
    //! set n is host element M(n-1)+j and item 6(j-1)+c of the line, c being
    //! `item` (one call per set); M is the line's slot count.
    LongLine,
    //! Host element n is text n of a text area (`item` names the area).
    Text,
};

//! The text areas of the text keys.
inline constexpr Int kTextLayerPattern = 1;  //!< InputLayerPattern, 8 x 60
inline constexpr Int kTextStreamNames = 2;   //!< InputStreamNames, 20 x 40
inline constexpr Int kTextFinNames = 3;      //!< InputFinNames, 20 x 40
inline constexpr Int kTextHostPaths = 4;     //!< HostFilePaths, 8 x 360
inline constexpr Int kTextTitleLines = 5;    //!< InputTitleLines, 4 x 68

struct InputArrayKeyRow {
    const char* key;  //!< the host's key text, byte for byte
    ArrayKeyLayout layout;
    Int line;  //!< deck line (0 for a text key)
    Int item;  //!< item 1-6 on the line; the column c of a long line; the text area
};

namespace detail {
using L = ArrayKeyLayout;
}

//! The key table by deck line.
inline constexpr std::array<InputArrayKeyRow, 224> InputArrayKeys{{
    {"Calc_SplitDistanceFromA", detail::L::WholeLine, 28, 1},
    // Line 117: per layer; item 117.1 is bound to two keys, items 2-11 too.
    {"Calc_LayerFlowStream", detail::L::LayerFirstItem, 117, 1},
    {"Calc_RelativeLayerFlow", detail::L::LayerItemsFrom2, 117, 2},
    {"Calc_RelativeLayerFlowS", detail::L::LayerItemsFrom1, 117, 1},
    // Thermosiphon circuits 1-3.
    {"TSspec_Calc", detail::L::PerSet, 124, 1},
    {"TSspec_LiquidHeight", detail::L::PerSet, 124, 2},
    {"TSspec_InletHeight", detail::L::PerSet, 124, 3},
    {"TSspec_ReturnHeight", detail::L::PerSet, 124, 4},
    {"TSspec_Column pressure", detail::L::PerSet, 124, 5},
    {"TSspec_Stream", detail::L::PerSet, 124, 6},
    {"TSspec_HeadLossIn", detail::L::PerSet, 125, 1},
    {"TSspec_HeadLossOut", detail::L::PerSet, 125, 2},
    {"TSspec_Type", detail::L::PerSet, 125, 3},
    // Streams 1-20: the design items of each stream.
    {"StrDesign_SameLayerAs", detail::L::PerSet, 131, 2},
    {"StrDesign_HardwayFin", detail::L::PerSet, 131, 5},
    {"StrDesign_HardwayFinLength", detail::L::PerSet, 131, 6},
    {"StrSpec_FlowDirection", detail::L::PerSet, 132, 1},
    {"StrDesign_NumLayers", detail::L::PerSet, 132, 2},
    {"StrSpec_DesignPressure", detail::L::PerSet, 132, 6},
    {"StrDesign_MainFin", detail::L::PerSet, 133, 1},
    {"StrDesign_MainFin2", detail::L::PerSet, 133, 3},
    {"StrDesign_MainFin3", detail::L::PerSet, 133, 5},
    {"StrDesign_MainFin4", detail::L::PerSet, 134, 1},
    {"StrDesign_MainFin5", detail::L::PerSet, 134, 3},
    {"StrDesign_MainFin6", detail::L::PerSet, 134, 5},
    // Distributor types 1-20.
    {"DistIn_Type", detail::L::PerSet, 141, 1},
    {"DistIn_FinNoPad1", detail::L::PerSet, 141, 2},
    {"DistIn_FinNoPad2", detail::L::PerSet, 141, 3},
    {"DistIn_LengthA", detail::L::PerSet, 141, 4},
    {"DistIn_LengthB", detail::L::PerSet, 141, 5},
    {"DistIn_NozzleIntDiameter", detail::L::PerSet, 141, 6},
    {"DistOut_Type", detail::L::PerSet, 142, 1},
    {"DistOut_FinNoPad1", detail::L::PerSet, 142, 2},
    {"DistOut_FinNoPad2", detail::L::PerSet, 142, 3},
    {"DistOut_LengthA", detail::L::PerSet, 142, 4},
    {"DistOut_LengthB", detail::L::PerSet, 142, 5},
    {"DistOut_NozzleIntDiameter", detail::L::PerSet, 142, 6},
    {"Redist_FinNoPad1", detail::L::PerSet, 143, 1},
    {"Redist_FinNoPad2", detail::L::PerSet, 143, 2},
    {"Redist_FinNoPad3", detail::L::PerSet, 143, 3},
    {"Redist_LengthA", detail::L::PerSet, 143, 4},
    {"Redist_LengthB", detail::L::PerSet, 143, 5},
    {"Redist_Type", detail::L::PerSet, 143, 6},
    {"DistInt_Type", detail::L::PerSet, 144, 1},
    {"DistInt_FinNoPad1", detail::L::PerSet, 144, 2},
    {"DistInt_FinNoPad2", detail::L::PerSet, 144, 3},
    {"DistInt_LengthA", detail::L::PerSet, 144, 4},
    {"DistInt_LengthB", detail::L::PerSet, 144, 5},
    {"Redist_FlowFraction", detail::L::PerSet, 144, 6},
    {"DistIn_HeaderLocation", detail::L::PerSet, 145, 1},
    {"DistOut_HeaderLocation", detail::L::PerSet, 145, 2},
    {"Redist_HeaderLocation", detail::L::PerSet, 145, 3},
    {"DistIn_NumNozzlesPerUnit", detail::L::PerSet, 145, 4},
    {"DistOut_NumNozzlesPerUnit", detail::L::PerSet, 145, 5},
    {"Redist_NumNozzlesPerUnit", detail::L::PerSet, 145, 6},
    {"Redist_StreamNo", detail::L::PerSet, 146, 1},
    {"Redist_NozzleIntDiameter", detail::L::PerSet, 146, 2},
    {"DistIn_StreamNo", detail::L::PerSet, 146, 3},
    {"ReDist_HeaderType", detail::L::PerSet, 146, 4},
    {"ReDist_DrawOffNum", detail::L::PerSet, 146, 5},
    {"ReDist_HeaderNo", detail::L::PerSet, 146, 6},
    {"DistInAlt_Type", detail::L::PerSet, 147, 1},
    {"DistInAlt_FinNoPad1", detail::L::PerSet, 147, 2},
    {"DistInAlt_FinNoPad2", detail::L::PerSet, 147, 3},
    {"DistInAlt_LengthA", detail::L::PerSet, 147, 4},
    {"DistInAlt_LengthB", detail::L::PerSet, 147, 5},
    // Bound to 147.1 beside DistInAlt_Type and walked before it, so that an
    // import holding both keeps the type; item 147.6 has no key.
    {"DistInAlt_StreamNo", detail::L::PerSet, 147, 1},
    {"DistOutAlt_Type", detail::L::PerSet, 148, 1},
    {"DistOutAlt_FinNoPad1", detail::L::PerSet, 148, 2},
    {"DistOutAlt_FinNoPad2", detail::L::PerSet, 148, 3},
    {"DistOutAlt_LengthA", detail::L::PerSet, 148, 4},
    {"DistOutAlt_LengthB", detail::L::PerSet, 148, 5},
    // Layer types 1-21.
    {"Layer_NumLayers", detail::L::PerSet, 150, 1},
    {"Layer_FracDoubleBanked", detail::L::PerSet, 150, 2},
    {"Layer_NumStreams", detail::L::PerSet, 150, 3},
    {"Layer_LayerGroupNo", detail::L::PerSet, 150, 4},
    // Layer types 1-21 x elements 1-50 (item 151.6 of every element has no key).
    {"Layer_ElementType", detail::L::LongLine, 151, 1},
    {"Layer_ElementNo", detail::L::LongLine, 151, 2},
    {"Layer_ElementLength", detail::L::LongLine, 151, 3},
    {"Layer_ElementDistance", detail::L::LongLine, 151, 4},
    {"Layer_StreamNo", detail::L::LongLine, 151, 5},
    // Coil-wound shells 1-3.
    {"MCHE_ShellsideStream", detail::L::PerSet, 181, 1},
    {"MCHE_TubeMaterial", detail::L::PerSet, 181, 2},
    {"MCHE_TubecountType", detail::L::PerSet, 181, 3},
    {"MCHE_ShellDiameterInt", detail::L::PerSet, 182, 1},
    {"MCHE_CoilHeightEst", detail::L::PerSet, 182, 2},
    {"MCHE_TubeOD", detail::L::PerSet, 182, 3},
    {"MCHE_TubeLengthHT", detail::L::PerSet, 182, 4},
    {"MCHE_NumStartsTotal", detail::L::PerSet, 182, 5},
    {"MCHE_SurfaceAreaHT", detail::L::PerSet, 183, 1},
    {"MCHE_NumLayers", detail::L::PerSet, 183, 2},
    {"MCHE_NumStartsInner", detail::L::PerSet, 183, 3},
    {"MCHE_NumStartsOuter", detail::L::PerSet, 183, 4},
    {"MCHE_TubesInLayer", detail::L::PerSet, 183, 5},
    {"MCHE_WindingAngle", detail::L::PerSet, 184, 1},
    {"MCHE_CoilHeight", detail::L::PerSet, 184, 2},
    {"MCHE_CoilOD", detail::L::PerSet, 184, 3},
    {"MCHE_MandrelOD", detail::L::PerSet, 184, 4},
    {"MCHE_AxialPitch", detail::L::PerSet, 184, 5},
    {"MCHE_TubeGap", detail::L::PerSet, 185, 1},
    {"MCHE_RadialPitch", detail::L::PerSet, 185, 2},
    {"MCHE_ShellLength", detail::L::PerSet, 186, 1},
    {"MCHE_TubeLengthShell", detail::L::PerSet, 186, 2},
    // Streams 1-20: coil-wound data.
    {"MCHEstrm_AreaTotal", detail::L::PerSet, 190, 1},
    {"MCHEstrm_NumTubeSheets", detail::L::PerSet, 190, 2},
    {"MCHEstrm_TubecountShell1", detail::L::PerSet, 191, 1},
    {"MCHEstrm_TubecountShell2", detail::L::PerSet, 191, 2},
    {"MCHEstrm_AreaHTShell1", detail::L::PerSet, 192, 1},
    {"MCHEstrm_AreaHTShell2", detail::L::PerSet, 192, 2},
    {"MCHEstrm_NumTubesShell1", detail::L::PerSet, 193, 1},
    {"MCHEstrm_NumTubesShell2", detail::L::PerSet, 193, 2},
    {"MCHEstrm_TubeWallShell1", detail::L::PerSet, 194, 1},
    {"MCHEstrm_TubeWallShell2", detail::L::PerSet, 194, 2},
    {"MCHEstrm_VolumeInShell1", detail::L::PerSet, 195, 1},
    {"MCHEstrm_VolumeInShell2", detail::L::PerSet, 195, 2},
    {"MCHEstrm_TubeMassShell1", detail::L::PerSet, 196, 1},
    {"MCHEstrm_TubeMassShell2", detail::L::PerSet, 196, 2},
    // Streams 1-20: process data.
    {"Strm_FlowRate", detail::L::PerSet, 202, 2},
    {"Strm_InletMassQuality", detail::L::PerSet, 202, 3},
    {"Strm_OutletMassQuality", detail::L::PerSet, 202, 4},
    {"Strm_InletTemperature", detail::L::PerSet, 204, 1},
    {"Strm_OutletTemperature", detail::L::PerSet, 204, 2},
    {"Strm_InletPressure", detail::L::PerSet, 204, 3},
    {"Strm_MaxPressureLoss", detail::L::PerSet, 204, 4},
    {"Strm_FoulingResistance", detail::L::PerSet, 204, 5},
    {"Strm_OutletPressure", detail::L::PerSet, 204, 6},
    {"Strm_HeatLoad", detail::L::PerSet, 205, 1},
    {"Strm_ReviseForHeatBalance", detail::L::PerSet, 205, 2},
    {"StrSpec_StreamType", detail::L::PerSet, 205, 3},
    {"StrCalc_MinimumPressure", detail::L::PerSet, 205, 4},
    {"StrCalc_SolutionMethod", detail::L::PerSet, 205, 5},
    {"StrCalc_DPwithGravity", detail::L::PerSet, 205, 6},
    {"StrCalc_LiquidHeatTrCoeff", detail::L::PerSet, 206, 1},
    {"StrCalc_TwoPhaseHeatTrCoeff", detail::L::PerSet, 206, 2},
    {"StrCalc_VaporHeatTrCoeff", detail::L::PerSet, 206, 3},
    {"StrCalc_LiquidHTCMultiplier", detail::L::PerSet, 206, 4},
    {"StrCalc_TwoPhaseHTCMultiplier", detail::L::PerSet, 206, 5},
    {"StrCalc_VaporHTCMultiplier", detail::L::PerSet, 206, 6},
    {"StrDesign_PercentMaxDpInNozzle", detail::L::PerSet, 207, 2},
    {"StrCalc_PressureDropMultiplier", detail::L::PerSet, 207, 5},
    {"Strm_PressureLoss", detail::L::PerSet, 207, 6},
    {"TemperatureLow", detail::L::PerSet, 208, 1},
    {"TemperatureHigh", detail::L::PerSet, 208, 2},
    {"Strm_LiquidHeadPressure", detail::L::PerSet, 208, 3},
    {"Strm_FractionMaxLoad", detail::L::PerSet, 208, 4},
    {"Strm_InletSpEnthalpy", detail::L::PerSet, 212, 1},
    {"Strm_OutletSpEnthalpy", detail::L::PerSet, 212, 2},
    {"Strm_FlowRateMultiplier", detail::L::PerSet, 212, 3},
    {"StrCalc_XpassMixing", detail::L::PerSet, 215, 1},
    {"StrCalc_XpassVelHeads", detail::L::PerSet, 215, 2},
    {"StrSpec_FlowExcessLayer1", detail::L::PerSet, 215, 3},
    {"StrSpec_FlowExcessLayerN", detail::L::PerSet, 215, 4},
    {"StrCalc_UApressureVariation", detail::L::PerSet, 215, 5},
    {"StrSpec_LayerFlowTotal", detail::L::PerSet, 215, 6},
    {"StrSpec_SimulationType", detail::L::PerSet, 217, 5},
    {"NumberOfCurves", detail::L::PerSet, 218, 2},
    {"NumberOfPointsOnCurve", detail::L::PerSet, 218, 3},
    {"StrSpec_PressureCalc", detail::L::PerSet, 219, 1},
    {"StrCalc_PrecalcArrays", detail::L::PerSet, 219, 2},
    {"StrCalc_PresetDeltaT", detail::L::PerSet, 219, 3},
    {"StrCalc_HTCoption", detail::L::PerSet, 219, 4},
    {"StrSpec_FlowSpec", detail::L::PerSet, 219, 5},
    {"StrSpec_FlowBalance", detail::L::PerSet, 219, 6},
    {"StrDesign_Redistribution", detail::L::PerSet, 222, 1},
    {"StrCalc_NumVelHeadsInletNozzle", detail::L::PerSet, 222, 3},
    {"StrCalc_NumVelHeadsOutletNozzle", detail::L::PerSet, 222, 4},
    {"StrDesign_TchangeFin2", detail::L::PerSet, 222, 5},
    {"StrDesign_TchangeFin3", detail::L::PerSet, 222, 6},
    {"StrDesign_TchangeFin4", detail::L::PerSet, 223, 1},
    {"StrDesign_TchangeFin5", detail::L::PerSet, 223, 2},
    {"StrDesign_TchangeFin6", detail::L::PerSet, 223, 3},
    {"StrCalc_HTCCalc", detail::L::PerSet, 224, 1},
    {"StrCalc_FricDPCalc", detail::L::PerSet, 224, 2},
    {"Strm_DrawOffStream", detail::L::PerSet, 225, 1},
    {"Strm_DrawOffFraction", detail::L::PerSet, 225, 2},
    {"Strm_DrawOffPressure", detail::L::PerSet, 225, 3},
    {"Strm_DrawOffTemperature", detail::L::PerSet, 225, 4},
    {"Strm_DrawOffSpEnthalpy", detail::L::PerSet, 225, 5},
    {"Strm_DrawOffQuality", detail::L::PerSet, 225, 6},
    // Fin types 1-20.
    {"Fin_Type", detail::L::PerSet, 702, 2},
    {"Fin_PrCorrection", detail::L::PerSet, 702, 3},
    {"Fin_CodeNo", detail::L::PerSet, 702, 4},
    {"Fin_Used", detail::L::PerSet, 702, 5},
    {"Fin_HardwayReFCJ", detail::L::PerSet, 702, 6},
    {"Fin_Height", detail::L::PerSet, 703, 1},
    {"Fin_Thickness", detail::L::PerSet, 703, 2},
    {"Fin_Frequency", detail::L::PerSet, 703, 3},
    {"Fin_Porosity", detail::L::PerSet, 703, 4},
    {"Fin_SerrationLength", detail::L::PerSet, 703, 5},
    {"Fin_LayerInternals", detail::L::PerSet, 703, 6},
    {"Generic_LayerHeight", detail::L::PerSet, 704, 1},
    {"Generic_HTSurface", detail::L::PerSet, 704, 2},
    {"Generic_FlowArea", detail::L::PerSet, 704, 3},
    {"Generic_Subchannels", detail::L::PerSet, 704, 4},
    {"Generic_SubchannelHDiam", detail::L::PerSet, 704, 5},
    {"Generic_WallThickness", detail::L::PerSet, 704, 6},
    {"Generic_FlowPathLength", detail::L::PerSet, 705, 1},
    {"Generic_FracAreaFins", detail::L::PerSet, 705, 2},
    {"Generic_SecAreaThickness", detail::L::PerSet, 705, 3},
    {"Generic_SecAreaLength", detail::L::PerSet, 705, 4},
    {"Generic_FinEnds", detail::L::PerSet, 705, 5},
    {"Generic_PerformanceData", detail::L::PerSet, 705, 6},
    // Fin types 1-20 x performance points 1-16.
    {"Fin_ReynoldsNo", detail::L::LongLine, 710, 1},
    {"Fin_FrictionFactor", detail::L::LongLine, 710, 2},
    {"Fin_ColburnJ", detail::L::LongLine, 710, 3},
    // Pipework entries 1-12.
    {"Pipework_ForNumber", detail::L::PerSet, 720, 1},
    {"Pipework_ForType", detail::L::PerSet, 720, 2},
    // Pipework entries 1-12 x inlet and outlet pipe elements 1-10.
    {"PipeIn_Type", detail::L::LongLine, 721, 1},
    {"PipeIn_ID", detail::L::LongLine, 721, 2},
    {"PipeIn_Length", detail::L::LongLine, 721, 3},
    {"PipeIn_VelHeadLoss", detail::L::LongLine, 721, 4},
    {"PipeIn_NumSeries", detail::L::LongLine, 721, 5},
    {"PipeIn_NumParallel", detail::L::LongLine, 721, 6},
    {"PipeOut_Type", detail::L::LongLine, 722, 1},
    {"PipeOut_ID", detail::L::LongLine, 722, 2},
    {"PipeOut_Length", detail::L::LongLine, 722, 3},
    {"PipeOut_VelHeadLoss", detail::L::LongLine, 722, 4},
    {"PipeOut_NumSeries", detail::L::LongLine, 722, 5},
    {"PipeOut_NumParallel", detail::L::LongLine, 722, 6},
    // Texts.
    {"Exch_LayerPattern", detail::L::Text, 0, kTextLayerPattern},
    {"Strm_Name", detail::L::Text, 0, kTextStreamNames},
    {"Fin_Name", detail::L::Text, 0, kTextFinNames},
    {"PFFileName", detail::L::Text, 0, kTextHostPaths},
    {"Calc_Title", detail::L::Text, 0, kTextTitleLines},
}};

//! Rows of InputArrayKeys in walk order.
inline constexpr auto InputArrayKeyWalkOrder = KeyWalkOrder(InputArrayKeys);

//! The number of host elements a key is bound over (host elements 1 to this);
//! for `Calc_RelativeLayerFlow` element 11(k-1)+1 of each layer is not bound.
Int InputArrayKeyElementCount(const InputArrayKeyRow& row);

//! Moves every array input key between the host's array map and the input item
//! store and its text areas: per key all its value calls, then (on export) all
//! its status calls. direction: true host to engine, false engine to host; force
//! as for every exchange primitive.
void ExchangeInputArrays(pfbridge::ArrayMap* map, bool direction, bool force);

}  // namespace pf
