#pragma once
// The phase codes of the engine, each named once here: the phase indicator of
// a data set, a component or a stream; the phase of a phase-specific table,
// column or range; the phase a property request asks for; the region of a
// stream state; the phases of a stream's heat-transfer tables.

#include "support/Types.hpp"

namespace pf {

//! Phase indicator: the phases a stream data set's tables hold
//! (`PhaseIndicator`), or that a run component forms in the run's range
//! (`ComponentPhaseIndicator`: vapour only is a non-condensing component).
inline constexpr Int kLiquidOnly = 0;
inline constexpr Int kVapourOnly = 1;
inline constexpr Int kTwoPhase = 2;  //!< liquid and vapour

//! The phase of a phase-specific table, column or range: the phase property
//! tables of a data set, its phase columns (molecular weights, enthalpies,
//! mole fractions), the phase ranges of its points, a phase composition.
inline constexpr Int kLiquidPhase = 1;
inline constexpr Int kVapourPhase = 2;
inline constexpr Int kSecondLiquidPhase = 3;

//! Condensing code of a component of a stream's composition
//! (`ComponentPhaseClass`).
inline constexpr Int kNonCondensingComponent = 1;
inline constexpr Int kCondensingComponent = 2;

//! The phase a stream property request asks for (`EvaluateStreamProperties`);
//! any other code reads as the effective liquid.
inline constexpr Int kPhaseEffectiveLiquid = 1;  //!< the first liquid, mixed with a second one where it forms
inline constexpr Int kPhaseVapour = 2;
inline constexpr Int kPhaseFirstLiquid = 3;   //!< the first liquid alone
inline constexpr Int kPhaseSecondLiquid = 4;  //!< the second liquid where it forms, else the first

//! The vapour fractions that bound the two-phase region: a state at (or
//! below) the first is liquid only, at (or above) the second vapour only;
//! each caller keeps its own side of the bound.
inline constexpr Real kLiquidQualityLimit = 1.0e-5;
inline constexpr Real kVapourQualityLimit = 0.99999;
static_assert(kVapourQualityLimit == 1.0 - kLiquidQualityLimit);

//! Region code of a stream state, as in a flow state.
inline constexpr Int kRegionSubcooledLiquid = 1;  //!< x below kLiquidQualityLimit
inline constexpr Int kRegionSaturatedLiquid = 2;  //!< the bubble point
inline constexpr Int kRegionTwoPhase = 3;
inline constexpr Int kRegionSaturatedVapour = 4;    //!< the dew point
inline constexpr Int kRegionSuperheatedVapour = 5;  //!< x above kVapourQualityLimit

//! The phases of a stream's heat-transfer tables in the calculation stores.
inline constexpr Int kHeatTransferLiquid = 1;
inline constexpr Int kHeatTransferTwoPhase = 2;
inline constexpr Int kHeatTransferVapour = 3;

}  // namespace pf
