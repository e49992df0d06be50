#pragma once
// The chosen design's results in the records the host reads: the stream
// values and end conditions, the exchanger dimensions and weights, the point
// table, the stream point results along the exchanger, the stream geometry
// and distributor records, the heat-weighted means and the area ratio, and
// the header and nozzle results; filled in the form a rating run fills them.

#include "design/DesignArrays.hpp"
#include "design/DesignRunHeader.hpp"
#include "design/handover/CopyDesignToInputGeometry.hpp"
#include "properties/state/StreamComposition.hpp"
#include "simulation/network/CompositeCurveUA.hpp"
#include "simulation/results/ContinuationResults.hpp"
#include "simulation/results/PressureDropResults.hpp"
#include "simulation/results/StreamPropertyProfiles.hpp"
#include "stores/Capacities.hpp"
#include "stores/design/DesignCaseStore.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! The engine's composition classes: `QueryStreamComposition` in mode 4.
void QueryCompositionClasses(Int n, StreamIntAnswers& classes);
//! The engine's saturation temperature: `ComputeStreamState` in mode 4 or 5.
Real EvaluateSaturationTemperature(Int stream, Int mode, Real pressure);

//! The evaluations the host records take from the property package and the
//! simulation's result routines; the engine's by default.
struct DesignResultEvaluators {
    //! Composition class of streams 1..n (`QueryStreamComposition`, phase indicator).
    void (*compositionClasses)(Int n, StreamIntAnswers& classes) = &QueryCompositionClasses;
    //! Temperature [K] and vapour mass fraction at pressure [Pa] and specific enthalpy [J/kg].
    StateAtEnthalpy state = &EvaluateStateAtEnthalpy;
    //! Dew (kStateAtDewPoint) or bubble (kStateAtBubblePoint) temperature [K] at pressure [Pa].
    Real (*saturation)(Int stream, Int mode, Real pressure) = &EvaluateSaturationTemperature;
    void (*requiredUA)(Int mode) = &ComputeRequiredUAFromCurves;
    void (*profilePoint)(Int index, Int first, Int last, Int stream, Real pressure, Real enthalpy, Real voidFraction,
                         Int& count) = &AddStreamPropertyProfilePoint;
    void (*flowAndPressureDrop)(const StreamPressureTotals& friction, const StreamPressureTotals& gravity,
                                const StreamPressureTotals& acceleration) = &BuildStreamFlowAndPressureDropResults;
    void (*endProperties)() = &StoreStreamEndPropertySets;
    void (*continuation)() = &CopyContinuationResults;
};

//! Fills the host's result records of the chosen design: the stream values
//! and end conditions, the exchanger values, the composite curves and the
//! point table, each stream's point results along the exchanger, its
//! geometry and distributor records, the heat-weighted means and the area
//! ratio, the pressure changes and the header and nozzle results, then the
//! simulation's flow and pressure-drop results, end properties and
//! continuation copies. A stream of flow direction 4 gets only its stream
//! values. Warning 455 is the only message.
void FillDesignResultRecords(const DesignRunHeader& header, RunStatus& status);
void FillDesignResultRecordsWith(const DesignResultEvaluators& evaluators, const DesignRunHeader& header,
                                 RunStatus& status);

//! Velocity [m/s] of `massFlow` [kg/s] at `density` [kg/m3] through
//! `nozzleCount` round nozzles of bore `bore` [m], by continuity:
//! v = m / (rho n pi d^2 / 4). An end without nozzles (no count or no bore)
//! has no flow through a nozzle: velocity 0. Without a positive density the
//! velocity is not given.
void ComputeNozzleVelocity(Real density, Real massFlow, Real bore, Int nozzleCount, Real& velocity);

//! The design limits (`Design_MaxLength` to `Design_MaxDepth`) and, per
//! stream, the process values, the end conditions with the case's pressure
//! drop D (the sum of its series units' end pressures) and the liquid and
//! vapour flows. Logs warning 455 for a stream whose preset design pressure
//! lies below its inlet or outlet pressure.
void FillDesignStreamValues(const DesignCase& dc, RunStatus& status);

//! The `Exch_*` dimensions, end lengths, weights and counts of the case.
void FillDesignExchangerValues(const DesignCase& dc);

//! The distributor records of stream `s`: inlet and outlet, and with
//! redistributed layers also the redistributor and the intermediate
//! distributor: lengths, nozzle bores, types, header locations, header
//! diameters and core openings, and nozzles per unit. An end without a
//! distributor of its own (code 8, or 0) has no header and no opening.
//! Returns the number of records written.
Int FillDesignDistributorRecords(const DesignCase& dc, Int s);

//! Heat-weighted sums of one stream along the exchanger.
struct StreamHeatSums {
    Real heat = 0.0;                 //!< sum of Q [W]
    Real heatOverCoefficient = 0.0;  //!< sum of Q / h [m2 K]
    Real heatTimesEfficiency = 0.0;  //!< sum of Q x fin efficiency [W]
    Real heatTimesDifference = 0.0;  //!< sum of Q x (T - Tw) [W K]
};
using StreamHeatSumSet = Array1<StreamHeatSums, kStreamCapacity>;

//! The heat-weighted means of one stream's sums: `Strm_MeanHTC` (harmonic),
//! `Strm_MeanFinEfficiency` and `Strm_DeltaTmean` (the stream's temperature
//! less the wall's); not given without heat (the coefficient not given
//! without a coefficient either).
struct StreamHeatMeans {
    Real coefficient = NotGivenReal;    //!< [W/(m2 K)]
    Real finEfficiency = NotGivenReal;  //!< [-]
    Real deltaT = NotGivenReal;         //!< [K]
};
StreamHeatMeans MeansOf(const StreamHeatSums& sums);

//! What the result records of stream `s` take from design case `caseNumber`
//! (its walk along the exchanger and its ends' loss items), for any saved
//! case: the design's report prints them as the keys of the chosen case
//! carry them.
struct CaseStreamResults {
    //! `Strm_MeanHTC`, `Strm_MeanFinEfficiency`, `Strm_DeltaTmean`.
    StreamHeatMeans means;
    //! `StrmDp_TotalAcceleration` [Pa].
    Real acceleration = 0.0;
    //! `StrmDp_InletDistributorFriction` and `StrmDp_OutletDistributorFriction`
    //! [Pa, negative for a loss]; not given for an end without a distributor
    //! of its own.
    RealArray1<2> distributorFriction{FillWith, NotGivenReal};
};
CaseStreamResults CaseStreamResultsOf(const DesignResultEvaluators& evaluators, Int caseNumber, Int s);

//! From each stream's sums: `Strm_MeanHTC` (heat-weighted harmonic mean),
//! `Strm_MeanFinEfficiency` and `Strm_DeltaTmean` (heat-weighted means),
//! `Strm_DeltaTmin` and `Strm_LayerHeatLoad`; and `ExchCalc_AreaRatio`, the
//! mean of the hot and the cold side's heat-weighted area margins, not given
//! when either side carries no heat. Streams of flow direction 4 are left out.
void FillDesignStreamMeans(const DesignCase& dc, const StreamHeatSumSet& sums, const DesignStreamReals& minDifference);

//! The header and nozzle results of both ends of every stream that takes
//! part in the exchange: the nozzle pressure change and velocity-head change
//! from the case's loss items; the density at the nozzle, from the velocity
//! the sizing kept for the case's nozzles; the velocity over the working
//! nozzles (`ComputeNozzleVelocity`); and the case's loss items of each end
//! turned into the summaries of the sector-mean table (none for an end of
//! type 8 or 9).
void FillDesignEndNozzleResults(Int caseNumber);

}  // namespace pf
