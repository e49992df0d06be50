#pragma once
// Saving the design in hand as a candidate design case (sizes, the length
// breakdown of every stream, areas, hold-up, metal weights, pressure profiles,
// velocities and flow groups), and putting a saved case's geometry back into
// the working stores.

#include "design/DesignArrays.hpp"
#include "design/sizing/ComputeCaseFlowGroups.hpp"
#include "design/sizing/SizeAlongExchanger.hpp"
#include "stores/design/DesignCaseStore.hpp"
#include "support/Types.hpp"

namespace pf {

//! The pass's values a case keeps per stream: the six end-loss columns over
//! the allowed drop.
using PressureDropFractionTable = RealArray2<kStreamCapacity, kPressureDropColumns>;

//! caseNumber N from 1 to 6 saves the design in hand as case N, with the
//! pass's outcome and per-stream results, and its velocities and flow groups
//! at `flowDesignFactor`; it sets the working `CaseWeight` to the empty weight.
//! -N restores case N's geometry into the working stores and gives per stream
//! its layers x width x exchangers in parallel in `streamTotalWidth`; a restore
//! leaves the series count, nozzle counts, profiles of pressure and wall
//! temperature, and every result alone. Any other case number is an internal
//! fault.
void SaveOrRestoreDesignCase(Int outcomeCode, Int caseNumber, Real flowDesignFactor,
                             const StreamEndLossTable& endLosses, const StreamGravityLossTable& gravityLosses,
                             const DesignStreamReals& meanFinEfficiency, const DesignStreamReals& meanDeltaT,
                             const DesignStreamReals& fractionOfMaxDp,
                             const PressureDropFractionTable& pressureDropFractions,
                             const DesignStreamReals& areaMargin, Real overallAreaMargin,
                             const DesignStreamReals& heatLoad, DesignStreamReals& streamTotalWidth);

//! The same with the phase properties of the flow groups from `evaluate`.
void SaveOrRestoreDesignCaseWith(PhasePropertyEvaluator evaluate, Int outcomeCode, Int caseNumber,
                                 Real flowDesignFactor, const StreamEndLossTable& endLosses,
                                 const StreamGravityLossTable& gravityLosses,
                                 const DesignStreamReals& meanFinEfficiency, const DesignStreamReals& meanDeltaT,
                                 const DesignStreamReals& fractionOfMaxDp,
                                 const PressureDropFractionTable& pressureDropFractions,
                                 const DesignStreamReals& areaMargin, Real overallAreaMargin,
                                 const DesignStreamReals& heatLoad, DesignStreamReals& streamTotalWidth);

}  // namespace pf
