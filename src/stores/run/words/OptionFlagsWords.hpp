#pragma once
// Named words of `OptionFlags` and `OptionValues`, the solver and output
// options of the array model, with the codes they hold. Only the words the
// engine reads or writes are named; each comment gives the input item that
// fills the word.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kOptionFlagsSolverMode = 1;            //!< a `kSolver...` code
inline constexpr Int kOptionFlagsGridResolution = 2;        //!< 1 to 4 (025.2)
inline constexpr Int kOptionFlagsMaxIterations = 3;         //!< (025.3)
inline constexpr Int kOptionFlagsConvergenceCriterion = 4;  //!< 1 to 5 (025.4)
inline constexpr Int kOptionFlagsMaxPrelimIterations = 5;   //!< (025.5)
inline constexpr Int kOptionFlagsStepsAcross = 6;           //!< steps across the core, at least 2 (025.6)
inline constexpr Int kOptionFlagsCoefficientUpdate = 7;     //!< 1 to 4 (027.4)
inline constexpr Int kOptionFlagsFewestSidePoints = 8;      //!< fewest grid points over a side's core stretch
inline constexpr Int kOptionFlagsCallingProgram = 11;       //!< 0 none (030.1)
//! Results mode: full results (the simulation result grid is built), or the
//! short design result set for a calling program (030.2).
inline constexpr Int kOptionFlagsResultsMode = 12;
inline constexpr Int kOptionFlagsRecapStorage = 13;           //!< 1 or 2 (030.3)
inline constexpr Int kOptionFlagsGreyOut = 15;                //!< grey-out of unused input, 1 or 2 (030.5)
inline constexpr Int kOptionFlagsPropertyRecalculation = 16;  //!< 1 or 2 (029.1)
inline constexpr Int kOptionFlagsOutputChecked = 17;          //!< set to 1 by the output option checks
inline constexpr Int kOptionFlagsMessageSummary = 18;         //!< repeated messages summarised, 1 or 2 (029.3)

// Solver modes (kOptionFlagsSolverMode).
inline constexpr Int kSolverRating = 1;
inline constexpr Int kSolverMultiLayer = 2;          //!< the layer-by-layer phase requested
inline constexpr Int kSolverLayerByLayerActive = 3;  //!< the layer-by-layer phase running
inline constexpr Int kSolverDesign = 4;

// Grey-out of unused input (kOptionFlagsGreyOut): unused items keep a cleared status.
inline constexpr Int kGreyIfUnused = 1;

// Results modes (kOptionFlagsResultsMode).
inline constexpr Int kResultsFull = 1;
inline constexpr Int kResultsDesignSet = 2;

inline constexpr Int kOptionValuesHeatLoadTolerance = 1;  //!< (026.1)
inline constexpr Int kOptionValuesPressureTolerance = 2;  //!< (026.2)
inline constexpr Int kOptionValuesRelaxation = 3;         //!< (026.3)
inline constexpr Int kOptionValuesStepSize = 4;           //!< (026.4)
inline constexpr Int kOptionValuesThermosiphonStep = 5;   //!< (026.5)

}  // namespace pf
