#pragma once
// The distributor flow geometry and the end losses of the design in hand: the
// diagonals, angles, part widths and region flow areas of every stream's
// distributors from their types and dimensions, and per stream the header,
// distributor and nozzle losses at its inlet and outlet end, kept item by item
// in the design's loss item table and handed to the sizing pass; and the loss
// across a redistributed stream's redistribution.

#include "design/DesignArrays.hpp"
#include "design/sizing/SizeAlongExchanger.hpp"
#include "stores/correlations/LossItemTable.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! The distributor geometry of every stream with the design's block (width,
//! orientation, exchangers in parallel, layers) and each stream's extra layers
//! or drawn-off fraction; warnings 22 and 27 are printed on `pc` only when
//! messageFlag is 1 (the design iteration passes 0).
void ComputeDistributorEndLengths(PrintControl& pc, Int messageFlag, RunStatus& status);

//! The header loss of one stream end, as `ComputeHeaderFlowAndLoss` gives it.
using HeaderLossEvaluator = void (*)(Int stream, Int endCode, Real streamFlow, Real pressure, Real temperature,
                                     Real quality, Real& totalChange, Real& frictionChange, LossItemTable& table);

//! Per stream with a flow direction the losses at its inlet end (at its inlet
//! pressure) and its outlet end (at its pressure there on the latest core
//! sizing's profile, the inlet pressure less the allowed drop before any), at
//! the hot or cold composite temperature and the stream's quality there:
//! end losses (with the friction across the end bar of a distributor fed
//! through the end face that lies against it, as the rating's profile runs
//! from the core's end), nozzle losses and the end losses used into
//! `endLosses`, the distributor's gravity at each end into columns 1 and 2 of
//! `gravityLosses`, the fifteen items of each end into the current slot of
//! the loss item table. An end of code 8 is not evaluated and gets zeros; one
//! of code 9 keeps its nozzle items only, its end loss not given and its end
//! loss used 0.
void ComputeHeaderNozzleLosses(Int streamCount, const DesignStreamInts& streamDirection,
                               const DesignStreamInts& hotCold, const DesignStreamReals& massFlow,
                               const DesignStreamReals& inletPressure, const DesignStreamReals& allowedDrop,
                               StreamEndLossTable& endLosses, StreamGravityLossTable& gravityLosses);

//! The same with each end's losses from `evaluate`.
void ComputeHeaderNozzleLossesWith(HeaderLossEvaluator evaluate, Int streamCount,
                                   const DesignStreamInts& streamDirection, const DesignStreamInts& hotCold,
                                   const DesignStreamReals& massFlow, const DesignStreamReals& inletPressure,
                                   const DesignStreamReals& allowedDrop, StreamEndLossTable& endLosses,
                                   StreamGravityLossTable& gravityLosses);

//! The loss items of one distributor location, as `ComputeHeaderPressureLoss`
//! gives them.
using RedistributorLossEvaluator = void (*)(Int mode, Int stream, Int propertyStream, Int location, Real flow,
                                            Real branchFlow, Real pressure, Real temperature, Real quality,
                                            Real& totalChange, Real& frictionChange, LossItemTable& table);

//! Per stream the pressure change [Pa] (negative a loss) across its
//! redistribution into `redistributorLoss`: for a redistributed stream whose
//! redistributor has a length, the loss items of its redistributor and of its
//! intermediate distributor from `evaluate` (the two as the returned design
//! gives them to a rating), at the stream's state at its redistribution point
//! on the latest pressure profile; 0 for every other stream. The flow that
//! stays in the stream's own layers takes the redistributor's friction over
//! the half of it before the branch joins (or leaves), the whole flow over
//! the other half; the branch's share of the flow (the partner's layers over
//! all the layers it flows in) takes the intermediate distributor's friction
//! and the acceleration out of (or into) the main fin there, as the rating's
//! pressure profile has them. The distributor geometry is left as it was;
//! the distributor work area (its pad regions and intermediate flow factor)
//! is not restored and keeps what the last set-up computed.
void ComputeRedistributorLossesWith(RedistributorLossEvaluator evaluate, PrintControl& pc, RunStatus& status,
                                    Int streamCount, const DesignStreamInts& hotCold, const DesignStreamReals& massFlow,
                                    const DesignStreamReals& inletPressure, const StreamEndLossTable& endLosses,
                                    const DesignStreamReals& allowedDrop, DesignStreamReals& redistributorLoss);

//! The same with `ComputeHeaderPressureLoss`.
void ComputeRedistributorLosses(PrintControl& pc, RunStatus& status, Int streamCount, const DesignStreamInts& hotCold,
                                const DesignStreamReals& massFlow, const DesignStreamReals& inletPressure,
                                const StreamEndLossTable& endLosses, const DesignStreamReals& allowedDrop,
                                DesignStreamReals& redistributorLoss);

}  // namespace pf
