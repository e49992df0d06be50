#pragma once
// The core sizing pass of the design: one walk along the composite curves for
// the candidate design in hand, giving the length each interval needs, the
// exchanger's length, wall-temperature and pressure profiles, the stretch of
// sections in which a stream cannot pass its own load, the length inserted for
// intermediate distributors, each stream's results and the redistribution
// points of the next pass. It logs no message: where a load, conductance,
// length or enthalpy change is too small it falls back to neutral values.

#include "design/DesignArrays.hpp"
#include "stores/Capacities.hpp"
#include "stores/Codes.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! (stream, column) end losses of a stream: column 1 at its inlet end, 2 at
//! its outlet end (pressure changes, negative for a loss) [Pa].
using StreamEndLossTable = RealArray2<kStreamCapacity, 6>;
//! (stream, column) gravitational pressure changes; the pass writes column 3,
//! along the core [Pa].
using StreamGravityLossTable = RealArray2<kStreamCapacity, 3>;
//! Columns of the end-loss and gravity tables the pass reads and writes.
inline constexpr Int kEndLossInlet = 1;
inline constexpr Int kEndLossOutlet = 2;
//! Columns of the end-loss table beyond the two end losses: the inlet and
//! outlet nozzle losses and the inlet and outlet end losses used (with the
//! distributor's gravity where the stream's pressure drop counts it).
inline constexpr Int kEndLossInletNozzle = 3;
inline constexpr Int kEndLossOutletNozzle = 4;
inline constexpr Int kEndLossInletUsed = 5;
inline constexpr Int kEndLossOutletUsed = 6;
inline constexpr Int kGravityAlongCore = 3;

//! The flow design factor followed by the area design factor.
using DesignFactors = RealArray1<2>;
inline constexpr Int kFlowDesignFactor = 1;
inline constexpr Int kAreaDesignFactor = 2;

//! `ResistanceBasis` values: the composite length of each interval; the
//! length its most demanding stream needs; the larger of the composite length
//! and what the hot streams need.
inline constexpr Int kResistanceComposite = 1;
inline constexpr Int kResistanceDemandingStream = 2;
inline constexpr Int kResistanceHotStreams = 3;

//! `EndPositionCode` of a stream end next to an inserted intermediate distributor.
inline constexpr Int kEndAtIntermediateDistributor = 3;

//! One local evaluation the pass asks for: stream, fin slot (negative for
//! flow across its fins), 1 for a hot stream, flow per unit width and layer
//! [kg/(s m)], the flow's inclination, the width [m], the stream's double
//! banked fraction, the parting-sheet thickness [m], the wall-to-fluid
//! temperature difference [K] (not given for a hot stream), pressure [Pa],
//! temperature [K], specific enthalpy [J/kg] and quality. The evaluator
//! leaves its results in `localCoefficientBlock`, per unit length.
struct LocalEvaluationCall {
    Int stream = 0;
    Int finSlot = 0;
    Int hotCold = 0;
    Real flowPerWidth = 0.0;
    Real orientation = 0.0;
    Real width = 0.0;
    Real doubleBankedFraction = 0.0;
    Real sheetThickness = 0.0;
    Real wallExcess = 0.0;
    Real pressure = 0.0;
    Real temperature = 0.0;
    Real enthalpy = 0.0;
    Real quality = 0.0;
};
using LocalEvaluator = void (*)(LocalEvaluationCall& call);

//! The engine's local evaluation: `ComputeLocalThermalHydraulics` in the
//! design's mode (state from pressure and enthalpy, no outside component)
//! over a unit length.
void EvaluateDesignPassage(LocalEvaluationCall& call);

//! The stream data a core sizing pass reads: each stream's composite side,
//! flow [kg/s], inlet pressure [Pa], end losses and allowed pressure drop
//! [Pa], and the flow and area design factors.
struct CoreSizingStreams {
    const DesignStreamInts& hotColdFlag;
    const DesignStreamReals& massFlow;
    const DesignStreamReals& inletPressure;
    const StreamEndLossTable& endLosses;
    const DesignStreamReals& allowedDrop;
    const DesignFactors& factors;
};

//! Where a core sizing pass writes, besides the stores: the design case it
//! sizes (read; above 6 it sizes case 1 and writes that back), the stream end
//! position codes (an end next to an inserted intermediate distributor
//! marked), 1 in `profileChanged` when a redistribution point moved, and each
//! stream's core pressure drop, gravity loss along the core, mean fin
//! efficiency, mean temperature difference and area margin, and the overall
//! area margin. A view: its members refer to the caller's words.
struct CoreSizingResults {
    Int& caseNumber;
    DesignStreamEnds& endPositionCode;
    Int& profileChanged;
    DesignStreamReals& corePressureDrop;
    StreamGravityLossTable& gravityLosses;
    DesignStreamReals& meanFinEfficiency;
    DesignStreamReals& meanDeltaT;
    DesignStreamReals& areaMargin;
    Real& overallAreaMargin;
};

//! One sizing pass of design case `out.caseNumber` within the effective
//! length available [m]. Reads the composite curves, sections, zones, block,
//! stream codes, stream data and distributor geometry; writes the three
//! profiles of the composite curves, the block's effective length and main
//! fins, the inserted lengths, the step arrays and `out`, and places each
//! redistribution for the next iteration (`ApplyPlacedRedistributions`).
void SizeAlongExchanger(const CoreSizingStreams& in, Real availableEffectiveLength, CoreSizingResults out);

//! Takes up the redistributions the latest pass placed (each redistributed
//! stream's point, its code, suspended or not, and its redistributor's
//! lengths and widths) at the start of the design iteration after it: the
//! pass that sized a core and every step until the next iteration, the case
//! saved from it and its hand-over among them, work with the redistributions
//! the core was sized with. Nothing when none wait.
void ApplyPlacedRedistributions();

//! The same pass with the local evaluations made by `evaluate`.
void SizeAlongExchangerWith(LocalEvaluator evaluate, const CoreSizingStreams& in, Real availableEffectiveLength,
                            CoreSizingResults out);

//! Per design section the intermediate distributor that needs the most room
//! where a stream starts at the section's end: the stream, the section from
//! which its length may reach back, and its length [m]. Nothing with a single
//! section.
void FindSectionDistributorLengths(const DesignStreamInts& streamDirection, const DesignStreamInts& firstPoint,
                                   const DesignStreamInts& layerPredecessor, Int streamCount, Real sideBarWidth,
                                   const RealArray1<kCompositePointCapacity>& lengthProfile,
                                   IntArray1<2 * kStreamCapacity>& distributorStream,
                                   IntArray1<2 * kStreamCapacity>& distributorFrom,
                                   RealArray1<2 * kStreamCapacity>& distributorLength);

//! The pressure [Pa] stream s is evaluated at toward point `evaluationPoint`:
//! on a new case falling with the stream's enthalpy from its pressure where
//! it enters the main fin (its inlet pressure plus the inlet nozzle and end
//! changes) to that less the allowed drop left after both ends' nozzle and
//! end losses; on later passes the pressure where it enters the main fin less
//! the previous pass's profile, at least a tenth of the inlet pressure.
Real DesignLocalPressure(Int s, Int evaluationPoint, Int newCase, const DesignStreamReals& inletPressure,
                         const StreamEndLossTable& endLosses, const DesignStreamReals& allowedDrop);

//! The pressure [Pa] at which stream s leaves its main fin on the latest core
//! sizing's profile (`DesignLocalPressure` at its outlet point); not given for
//! a stream off the curves or before any sizing.
Real MainFinOutletPressure(Int s, const DesignStreamReals& inletPressure, const StreamEndLossTable& endLosses,
                           const DesignStreamReals& allowedDrop);

//! The local evaluation of stream s over points k to p2 at `pressure`, its
//! layers `layers` and the hot or cold composite mean temperature.
LocalEvaluationCall DesignEvaluationCall(Int s, Int k, Int p2, Int hotCold, Real flowFactor,
                                         const DesignStreamReals& massFlow, Real layers, Real pressure, Real hotMean_K,
                                         Real coldMean_K, Real wallExcess);

//! Whether stream s has a redistributor to build: it is redistributed (its
//! redistribution not suspended) and its redistributor has a length.
bool HasRedistributor(Int s);

//! The composite point at which the redistributor of stream s joins the
//! core (its length lies in the interval that ends there), 0 for a stream
//! without one.
Int RedistributorPointOf(Int s);

//! The stream whose layers stream s shares through its redistribution
//! partner: the partner's own partner when both are redistributed in the same
//! sense (the partner's own redistribution suspended or not), else 0. The
//! sizing counts that stream's layers for s and the hand-over puts s into its
//! layer type, from the redistribution codes and partners given.
Int PartnerOfPartner(const DesignStreamInts& code, const DesignStreamInts& partner, Int s);

//! The layers stream s gains from its redistribution partner where it shares
//! them: the partner's, plus the partner's partner's when both are
//! redistributed in the same sense; 0 without a partner in the stream range.
Real PartnerLayers(Int s);

//! The layers of stream s in interval k: its own, plus its redistribution
//! partner's where it shares them there, plus the partner's partner's when
//! both share in the same sense.
Real IntervalLayers(Int k, Int s);

}  // namespace pf
