#pragma once
// The solver loop of the simulation: the phases of iterations over the
// network model, each iteration's steps, the announcement of each phase, the
// iteration status and progress lines to the host, the user stop, the
// overall heat balance, the iteration history and the temperature envelopes
// that keep hot and cold point temperatures from crossing.

#include <string>
#include <string_view>

#include "simulation/paths/SectorCellSplit.hpp"
#include "simulation/paths/SectorLayerReplication.hpp"
#include "simulation/solver/SolverTrace.hpp"
#include "simulation/steps/CoupledWallSolve.hpp"
#include "simulation/steps/HeatBalanceConvergence.hpp"
#include "simulation/steps/LayerFlowRedistribution.hpp"
#include "simulation/steps/LoadLevelStep.hpp"
#include "simulation/steps/PointCoefficients.hpp"
#include "simulation/steps/SideEnthalpies.hpp"
#include "simulation/steps/SideLoadScaling.hpp"
#include "simulation/steps/SideMarch.hpp"
#include "simulation/steps/SidePressureProfile.hpp"
#include "simulation/steps/SolverPhases.hpp"
#include "simulation/steps/WallTemperatures.hpp"
#include "stores/services/RunStatus.hpp"
#include "stores/simulation/NetworkModel.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Iterations a phase runs at most when its end flag never ends it.
inline constexpr Int kMaxPhaseIterations = 100000;
//! A progress line goes to the host at every this many iterations of a phase.
inline constexpr Int kProgressInterval = 5;
//! Rows of the iteration history.
inline constexpr Int kHistoryRows = decltype(SimulationResults::IterationHistory)::Extent2;
//! Below this magnitude [W] a class of sides (hot or cold) counts as empty in
//! the heat-balance percentage, which is then halved.
inline constexpr Real kLeastClassLoad = 0.1;
//! The clamp keeps a point this far inside its envelope [K].
inline constexpr Real kClampMargin = 0.001;
//! Below this iteration number the clamp holds a point to its wall
//! temperature rather than to the envelopes.
inline constexpr Int kWallClampIterations = 200;
//! A point whose side's heat up to it lies within this share of the side's
//! load bound stands past the bound (the march gives it no more heat).
inline constexpr Real kPastBoundShare = 1.0e-9;
//! The envelope values that mean "no point seen" [K].
inline constexpr Real kEnvelopeEmptyLow = 0.0;
inline constexpr Real kEnvelopeEmptyHigh = 10000.0;
//! The share of a stream's length beyond which the clamp blends its limit
//! towards the stream's outlet temperature.
inline constexpr Real kEndBlendStart = 0.95;

//! Words of the heat-balance sums.
inline constexpr Int kBalanceHot = 1;
inline constexpr Int kBalanceCold = 2;
inline constexpr Int kBalanceError = 3;
using HeatBalanceSums = RealArray1<3>;

//! The solver steps the loop calls, so that tests can script
//! convergence, phases and stops; each defaults to the built step.
struct SolverStepCalls {
    decltype(&SplitSectorsIntoCells) splitSectorsIntoCells = &SplitSectorsIntoCells;
    decltype(&ReplicateSectorsPerLayer) replicateSectorsPerLayer = &ReplicateSectorsPerLayer;
    decltype(&EvaluateSectorCoefficients) evaluateSectorCoefficients = &EvaluateSectorCoefficients;
    decltype(&ComputeWallElementConductances) computeWallElementConductances = &ComputeWallElementConductances;
    decltype(&ComputeStreamHeaderLosses) computeStreamHeaderLosses = &ComputeStreamHeaderLosses;
    decltype(&SolveWallTemperatures) solveWallTemperatures = &SolveWallTemperatures;
    decltype(&CoupleSideFluxes) coupleSideFluxes = &CoupleSideFluxes;
    decltype(&CopySideValueToSectors) copySideValueToSectors = &CopySideValueToSectors;
    decltype(&MarchSideStates) marchSideStates = &MarchSideStates;
    decltype(&ScaleSideWorkingDuty) scaleSideWorkingDuty = &ScaleSideWorkingDuty;
    decltype(&ComputeLevelTargets) computeLevelTargets = &ComputeLevelTargets;
    decltype(&EvaluateHeatBalanceConvergence) evaluateHeatBalanceConvergence = &EvaluateHeatBalanceConvergence;
    decltype(&AdjustSideHeatLoadScaling) adjustSideHeatLoadScaling = &AdjustSideHeatLoadScaling;
    decltype(&UpdateSideEnthalpies) updateSideEnthalpies = &UpdateSideEnthalpies;
    decltype(&ComputeSidePressureProfile) computeSidePressureProfile = &ComputeSidePressureProfile;
    decltype(&AdjustSideFlowForPressureLimits) adjustSideFlowForPressureLimits = &AdjustSideFlowForPressureLimits;
    decltype(&ScaleSideStateVectors) scaleSideStateVectors = &ScaleSideStateVectors;
    decltype(&UpdateSidePointValues) updateSidePointValues = &UpdateSidePointValues;
    decltype(&RedistributeSideLayerFlows) redistributeSideLayerFlows = &RedistributeSideLayerFlows;
    decltype(&RedistributeThermosiphonLayerFlows) redistributeThermosiphonLayerFlows =
        &RedistributeThermosiphonLayerFlows;
    decltype(&IterateThermosiphonFlows) iterateThermosiphonFlows = &IterateThermosiphonFlows;
    decltype(&AdvanceSolverPhase) advanceSolverPhase = &AdvanceSolverPhase;
    decltype(&ReportSolverOutcome) reportSolverOutcome = &ReportSolverOutcome;
};

//! Runs the solver phases over the model from the preliminary phase until the
//! phase step ends the solve or the host asks to stop (warning 413); the
//! outcome is reported either way. The log is cut back at each iteration to
//! the messages it held when the solver started.
void RunNetworkSolver(SolverControlBlock& control, SideTable& sides, PathTable& paths, SectorTable& sectors,
                      PointTable& points, NodeTable& nodes, RunStatus& status);
//! The same with the given steps.
void RunNetworkSolverWith(const SolverStepCalls& calls, SolverControlBlock& control, SideTable& sides, PathTable& paths,
                          SectorTable& sectors, PointTable& points, NodeTable& nodes, RunStatus& status);

//! Sets `stopFlag` to 1 when the host has asked to stop; never clears it.
void PollUserStop(Int& stopFlag);

//! The loads of the active hot sides and of the active cold sides, and their
//! sum less the heat leak [W]; `errorPercent` the error over the mean of the
//! two magnitudes, halved when either class is below kLeastClassLoad, and 0
//! when both are 0 (no exchange, nothing unbalanced).
void ComputeHeatBalance(const SolverControlBlock& control, const SideTable& sides, HeatBalanceSums& sums,
                        Real& errorPercent);

//! The highest and lowest hot and cold temperatures at each axial station
//! (`AxialTemperatureEnvelope` words 2 to 5), the highest hot made monotone
//! along the hot flow and the lowest cold along the cold flow.
void BuildTemperatureEnvelopes(const SolverControlBlock& control, const PointTable& points);

//! Outlet pressures changing by less than this (relative) an iteration,
//! four iterations running on every side: the held stretch's level rests
//! within a few millikelvins.
inline constexpr Real kFreshClampSettled = 1.0e-6;

//! Sets `FreshClamp` (a `FreshClampMode`) before the clamp of an iteration. Held so and with no
//! condensation or boiling front among the points (none at its bubble or dew
//! point or between: the steam of a condenser with much excess area
//! condenses within its first step), the clamp reads the profiles as they
//! stand, from the hold's start up to the wall clamp's switch at
//! kWallClampIterations; a front that appears, or outlet pressures settled
//! within kFreshClampSettled, end that for the rest of the hold. Not so
//! held: off.
void NoteFreshClamp(SolverControlBlock& control, const SideTable& sides, const PointTable& points);

//! Raises a hot point below both the coldest temperature at its station of
//! the cold streams and of the other hot streams (or its wall temperature
//! early in a phase, where a point of the other class stands at its
//! station) and the point before it along its sector (the sector's
//! inlet end point for its first), and lowers a cold point above both the
//! hottest of the hot streams and of the other cold streams and the point
//! before it, counting each correction in its stream's `Istream` word
//! kIstreamClampBalance; in the preliminary phase a stream whose outlet lies
//! past the envelope has its last 5 % blended towards its outlet
//! temperature. A stream of no length has no such blending. The wall
//! temperature bounds no point once the control block's `BrakesReleased` is
//! set. With `FreshClamp` on (`NoteFreshClamp`) the envelopes are built
//! afresh from the points as they stand, and the wall bounds no point.
//! Returns the points held to their wall temperatures.
Int ClampPointTemperatures(const SolverControlBlock& control, const SideTable& sides, SectorTable& sectors,
                           PointTable& points, Int phase);

//! How the clamp of an iteration reads the profiles: onto the profiles as
//! they stand (`FreshClamp` on), every point across the other class to its
//! wall temperature (the phase's first kWallClampIterations iterations
//! before the brakes are released, outside the layer-by-layer phase), the
//! points past a held side's bound to their walls (two sides held away from
//! an end pinch), and otherwise onto the envelopes of the iteration's start.
struct ClampReading {
    bool freshProfiles = false;
    bool toWalls = false;
    bool pastBoundToWalls = false;
};

//! The clamp's reading for the iteration as the control block stands.
ClampReading ClampReadingOf(const SolverControlBlock& control, const SideTable& sides);

//! The reading in words, for the solver trace.
std::string_view ClampWords(const ClampReading& reading);

//! `ClampPointTemperatures` with its reading given.
Int ClampPointTemperaturesWith(const ClampReading& reading, const SolverControlBlock& control, const SideTable& sides,
                               SectorTable& sectors, PointTable& points, Int phase);

//! The 65-character progress line of an iteration: its number, the
//! convergence measure x 100 and the heat-balance error [%].
std::string SolverProgressLine(Int iteration, Real convergencePercent, Real errorPercent);

//! The row of the iteration history that iteration `iteration` fills with
//! `interval` iterations a row; 0 for none (no interval, not a multiple,
//! beyond the history's rows).
Int IterationHistoryRow(Int iteration, Int interval);

}  // namespace pf
