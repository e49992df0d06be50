#pragma once
// Named words of `Ioption`, the integer run options and counts of the array
// model, with the codes they hold. Only the words the engine reads or writes
// are named; each comment gives the input item that fills the word.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kIoptionStreamCount = 1;              //!< streams, 1 to 20 (024.1)
inline constexpr Int kIoptionFinTypeCount = 2;             //!< fin types, the fin slots of the run (024.2)
inline constexpr Int kIoptionLayerTypeCount = 3;           //!< layer types, 1 to 21 (024.3)
inline constexpr Int kIoptionThermosiphonStreamCount = 4;  //!< thermosiphon streams, 0 to 3 (024.4)
inline constexpr Int kIoptionPipeworkCount = 5;            //!< pipework entries, at most 12 (024.5)
inline constexpr Int kIoptionSideCount = 6;                //!< stream sides of the element lists, at most 50
inline constexpr Int kIoptionHeaderCount = 7;              //!< headers: two per stream and the additional ones
inline constexpr Int kIoptionDrawOffCount = 8;             //!< draw-off records that name a parent
//! The `ProgramCode` the option checks derive from the exchanger type and the
//! calculation mode; the transfer into the calculation makes it the run's.
inline constexpr Int kIoptionProgramCode = 9;
inline constexpr Int kIoptionCalculationMode = 10;         //!< 1 to 4 (010.6)
inline constexpr Int kIoptionLongitudinalConduction = 12;  //!< 1 to 3 (020.2)
inline constexpr Int kNoLongitudinalConduction = 3;        //!< kIoptionLongitudinalConduction: no axial wall conduction
inline constexpr Int kIoptionDistributorOption = 13;       //!< distributor heat transfer, 1 or 2 (020.3)
inline constexpr Int kDistributorHeatTransferOn = 1;       //!< kIoptionDistributorOption: distributors transfer heat
inline constexpr Int kIoptionFlowDistribution = 16;        //!< 1 or 2 (020.6)
inline constexpr Int kFlowDistributionOn = 1;              //!< kIoptionFlowDistribution: layer flows calculated
inline constexpr Int kIoptionFinCorrelations = 18;         //!< 1 or 2 (021.6)
inline constexpr Int kIoptionMetalTemperatureOutput = 19;  //!< point-plot density code 1 to 5 (011.4)
inline constexpr Int kIoptionFinSlotsInUse = 20;           //!< fin slots the fin numbers of the input fill
inline constexpr Int kIoptionDesignUseGeometry = 21;       //!< use of the given geometry 1 to 4 (023.3)
inline constexpr Int kIoptionDesignGravityDp = 22;         //!< gravity pressure change 1 to 3 (023.4)
inline constexpr Int kIoptionDesignBankingPriority = 23;   //!< 1 or 2 (023.5)
inline constexpr Int kIoptionResistanceBasis = 25;         //!< 1 to 3 (027.1)
inline constexpr Int kIoptionDesignChecked = 26;           //!< set to 1 by the design option checks
inline constexpr Int kIoptionConductivityGiven = 27;       //!< 1: the metal conductivities were given
inline constexpr Int kIoptionDesignSteps = 28;             //!< design steps along the core, 25 to 200 (021.1)
inline constexpr Int kIoptionSplitPointCount = 30;         //!< load split points, 0 to 6 (027.3)
//! Load split point k, k = 1 to 6, at word kIoptionFirstSplitPoint + k - 1:
//! the result point it was snapped to (that point's distance from end A in
//! `Aoption` at the same word).
inline constexpr Int kIoptionFirstSplitPoint = 31;
//! The words kIoptionFirstSplitPoint .. + kMaxSplitPoints - 1 hold the split points.
inline constexpr Int kMaxSplitPoints = 6;
//! 1 when the fin data bank carries a "NO WARN" line: its fin data are not
//! judged against the fin correlations.
inline constexpr Int kIoptionBankNoWarn = 40;
//! Rows across the width on which the simulation results are reported
//! (`NreportedPointsXFlow`), set by the result grid.
inline constexpr Int kIoptionReportedRows = 37;
inline constexpr Int kIoptionDebugOption = 41;     //!< debug output level 1 to 3 (027.5)
inline constexpr Int kIoptionOutputFile = 42;      //!< output file of the run (027.6)
inline constexpr Int kIoptionRunChecked = 43;      //!< set to 1 by the option checks of every run
inline constexpr Int kIoptionLayerStructure = 44;  //!< 1 to 3; 2 no parting sheets (025.1)
inline constexpr Int kIoptionDisplayGrid = 45;     //!< grid of the displayed results 0 to 4 (030.6)

// Calculation modes (kIoptionCalculationMode).
inline constexpr Int kCalculationModeMultiStream = 1;
inline constexpr Int kCalculationModeMultiLayer = 2;
//! A checking calculation: the solver stops after its preliminary phase.
inline constexpr Int kCalculationModeChecking = 3;
inline constexpr Int kCalculationModeDesign = 4;

// Layer structures (kIoptionLayerStructure).
inline constexpr Int kLayersBetweenPartingSheets = 1;  //!< fin layers between shared parting sheets
inline constexpr Int kLayersWithoutPartingSheets = 2;  //!< generic layers with walls of their own
//! Fin layers and generic layers mixed, each fin layer with a parting sheet of its own.
inline constexpr Int kLayersWithOwnSheets = 3;

// Debug output levels (kIoptionDebugOption): 1 switches the diagnostic output
// (the array model dump, the run summary, the listing on the report units) on.
inline constexpr Int kDebugOutputOn = 1;
inline constexpr Int kDebugOutputOff = 2;

// Output files (kIoptionOutputFile).
inline constexpr Int kOutputFileGeneratedDeck = 1;  //!< write the input as a generated deck
inline constexpr Int kOutputFileNone = 2;
inline constexpr Int kOutputFileProcessStream = 3;  //!< write the process-stream file

}  // namespace pf
