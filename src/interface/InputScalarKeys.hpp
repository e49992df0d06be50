#pragma once
// The 79 scalar input keys: calculation options, convergence and design
// controls, exchanger-level data. Each key is bound to one input item of the
// option lines 010-030 (group 1) or the exchanger lines 102-123 (group 2), a
// double value with its item status. No two keys share an item.

#include <array>

#include "bridge/HostBridge.hpp"
#include "interface/InputKeyLayout.hpp"
#include "support/Types.hpp"

namespace pf {

struct InputScalarKeyRow {
    const char* key;  //!< the host's key text, byte for byte
    Int line;         //!< deck line
    Int item;         //!< item on the line, 1-6
};

//! The key table by deck line.
inline constexpr std::array<InputScalarKeyRow, 79> InputScalarKeys{{
    {"Calc_Mode", 10, 6},
    {"Calc_OutputMetalTemperatures", 11, 4},
    {"Design_TraceOutput", 12, 3},
    {"Calc_LongCond", 20, 2},
    {"Calc_Distributors", 20, 3},
    {"Calc_PressureDependence", 20, 5},
    {"Calc_FlowDistribution", 20, 6},
    {"Design_NumSteps", 21, 1},
    {"Calc_EstFracMaxLoad", 21, 4},
    {"TSspec_CondensingAdjust", 21, 5},
    {"Calc_FinCorrelations", 21, 6},
    {"Calc_HeatLeak", 22, 1},
    {"Calc_HeatLeakUniformity", 22, 2},
    {"Calc_AreaFactor", 22, 4},
    {"Design_FlowScaling", 23, 1},
    {"Design_AreaScaling", 23, 2},
    {"Design_UseGeometry", 23, 3},
    {"Design_GravityDp", 23, 4},
    {"Design_BankingPriority", 23, 5},
    {"Exch_NumStreams", 24, 1},
    {"Exch_NumFinTypes", 24, 2},
    {"Exch_NumLayerTypes", 24, 3},
    {"Exch_NumThSiphStreams", 24, 4},
    {"Exch_NumPipeworkTypes", 24, 5},
    {"Exch_NumDistributorTypes", 24, 6},
    {"Exch_LayerStructure", 25, 1},
    {"Conv_GridResolution", 25, 2},
    {"Conv_MaxIterations", 25, 3},
    {"Conv_Criterion", 25, 4},
    {"Conv_MaxPrelimIterations", 25, 5},
    {"Conv_NumXsteps", 25, 6},
    {"Conv_ToleranceQ", 26, 1},
    {"Conv_ToleranceP", 26, 2},
    {"Conv_Relaxation", 26, 3},
    {"Conv_StepSize", 26, 4},
    {"Conv_StepThSiph", 26, 5},
    {"Design_ResistanceBasis", 27, 1},
    {"Design_LongCondMethod", 27, 2},
    {"Calc_NumLoadSplitPoints", 27, 3},
    {"Conv_UpdateCoeffs", 27, 4},
    {"Calc_Debug", 27, 5},
    {"Calc_VYIoutput", 27, 6},
    {"Calc_PropRecalc", 29, 1},
    {"Calc_UseComposition", 29, 2},
    {"OutputRepMess", 29, 3},
    {"CallingProgram", 30, 1},
    {"Calc_FullOutput", 30, 2},
    {"Calc_RecapStorage", 30, 3},
    {"Calc_ReferenceNumber", 30, 4},
    {"Calc_GreyIfUnused", 30, 5},
    {"DisplayResultGridResolution", 30, 6},
    {"Exch_NumParallel", 102, 1},
    {"Exch_Orientation", 102, 2},
    {"Exch_NumXpasses", 102, 3},
    {"Design_XsectionRatio", 102, 5},
    {"Exch_NumPerUnit", 102, 6},
    {"Exch_EffectiveWidth", 103, 1},
    {"Exch_PartingSheetThickness", 103, 2},
    {"Exch_SideBarWidth", 103, 3},
    {"Design_MaxLength", 103, 4},
    {"Design_MaxWidth", 103, 5},
    {"Design_MaxDepth", 103, 6},
    {"Exch_CapSheetThickness", 104, 3},
    {"Exch_CoreLength", 104, 4},
    {"Exch_CoreWidth", 104, 5},
    {"Exch_StackHeight", 104, 6},
    {"Exch_Metal", 105, 1},
    {"Exch_ThConB", 105, 3},
    {"Exch_ThConA", 105, 4},
    {"Exch_Type", 105, 5},
    {"Exch_MirrorPattern", 105, 6},
    {"Exch_NumLayerGroups", 107, 1},
    {"MCHE_BasicType", 108, 1},
    {"MCHE_NumShells", 108, 2},
    {"PFkettle_IntDiameter", 123, 1},
    {"PFkettle_ExchHeight", 123, 2},
    {"PFkettle_NumNozzles", 123, 3},
    {"PFkettle_MaxEntrainment", 123, 4},
    {"PFkettle_LiquidHeight", 123, 5},
}};

//! Rows of InputScalarKeys in walk order.
inline constexpr auto InputScalarKeyWalkOrder = KeyWalkOrder(InputScalarKeys);

//! Moves every scalar input key between the host's scalar map and the input
//! item store: the value, then (on export) its status. direction: true host to
//! engine, false engine to host; force as for every exchange primitive.
void ExchangeInputScalars(pfbridge::ScalarMap* map, bool direction, bool force);

}  // namespace pf
