#pragma once
// The hot and cold composite heat-load curves of a run and the heat balance of
// its streams, built in two passes. The first turns every present stream into
// its outlet state, its heat-load curve and its points on its side's list (end,
// bubble and dew temperatures, sorted, with each stream's enthalpy and quality
// there and the side's cumulative load), drops near-duplicate points and splits
// wide steps. The second, which needs both sides' lists complete, puts them on
// one axis of cumulative heat-load fraction, adds points where the axis is
// coarse and drops those that crowd it, checks for a temperature cross and
// computes the interval quantities into the `CompositeCurves` store.

#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "stores/streams/CompositeCurves.hpp"
#include "stores/streams/CurveState.hpp"
#include "streams/curves/HeatLoadCurves.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! `StreamSide` of a stream on the composite curves.
inline constexpr Int kCompositeHotSide = 1;
inline constexpr Int kCompositeColdSide = 0;
inline constexpr Int kCompositeAbsent = -1;

//! The direction of a stream that is on the curves without a direction
//! along the exchanger (any value but 0, 1 and -1): its side runs
//! counter-current to the other's.
inline constexpr Int kCompositeUndirected = 2;

//! `CurveStepCode` of a stream: the step mode of its heat-load curve, or 3 for
//! temperature steps (returned as 1); a code other than 1 as passed lets the
//! single stream of a side set that side's composite temperatures.
inline constexpr Int kStepCodeTemperature = kCurveTemperatureSteps;
inline constexpr Int kStepCodeEnthalpy = kCurveEnthalpySteps;
inline constexpr Int kStepCodeTemperatureAsThree = 3;

//! `PointKind` of a point of one side.
inline constexpr Int kPointInterpolated = 0;  //!< the side's values interpolated there
inline constexpr Int kPointStreamEnd = 1;     //!< a stream end, bubble or dew temperature of the side
inline constexpr Int kPointSplit = -1;        //!< a split of a wide temperature step of the side

//! The smallest mass flow [kg/s] of a stream on the curves: a stream of less
//! is left out, as an absent stream.
inline constexpr Real kLeastCompositeFlow = 1e-10;

using StreamInts = IntArray1<CompositeCurves::MaxStreams>;
using StreamReals = RealArray1<CompositeCurves::MaxStreams>;
using PointReals = RealArray1<CompositeCurves::MaxPoints>;
//! Per stream: 1 when its range reaches the first (column 1) or the last
//! (column 2) composite point.
using StreamEndFlags = IntArray2<CompositeCurves::MaxStreams, 2>;

//! Builds the composite curves of streams 1..streamCount (at most 20) into the
//! `CompositeCurves` store. Per stream: direction 0 absent, 1 or -1 its flow
//! direction, other present without a direction; mass flow [kg/s] (a stream of
//! 1e-10 kg/s or less counts as absent); inlet enthalpy [J/kg]; heat load [W],
//! negative or zero for a hot stream; inlet pressure and pressure drop [Pa];
//! the step code, returned with 3 made 1 and 2 where the stream's temperature
//! changes by less than 1 K. Returns each stream's side and whether its range
//! reaches the first (column 1) and the last (column 2) composite point. A
//! temperature cross is logged and printed as ERROR 15 (message 325) once;
//! calculation mode 4 (design) then also writes the curves into the result
//! point table. Issues no other message.
void BuildHeatBalanceAndCompositeCurves(PrintControl& pc, Int requestedPoints, Int streamCount,
                                        const StreamInts& direction, const StreamReals& flow,
                                        const StreamReals& inletEnthalpy, const StreamReals& load,
                                        const StreamReals& inletPressure, const StreamReals& pressureDrop,
                                        Int calculationMode, StreamInts& stepCode, StreamInts& streamSide,
                                        StreamEndFlags& atCurveEnd, RunStatus& status);

//! Writes the composite curves into the result point table as a temperature
//! profile along a length proportional to the duty: each taking-part stream's
//! composite temperature over its range (its side's column) and the distance
//! from end A of every point (the load fraction times the core length, or
//! 10 m in a design run).
void WriteCompositeCurveProfile();

// The stages and steps of the build, for its tests.

//! One side's list of points while the curves are built; its temperatures are
//! the side's column of the `CompositeCurves` store.
struct CompositeSideList {
    Int count = 0;
    //! 1: the side's streams run towards rising point numbers (their inlets at
    //! the list's low end); -1 the opposite; 0 not set yet.
    Int orientation = 0;
    //! The sign of the small enthalpy steps (k x 0.001 J/kg at point k) that keep
    //! each stream's enthalpies strictly monotone along the list.
    Int enthalpyOffsetSign = 0;
    //! The side's only stream when its data are moved along ln p (its
    //! temperatures are then evaluated from its enthalpies); 0 none; -1 no
    //! stream seen yet.
    Int singleStream = -1;
    IntArray1<CompositeCurves::MaxPoints> kind{};  //!< `PointKind`
    PointReals load{};                             //!< signed cumulative heat load [W]
};

//! The arguments and the working storage of one build.
struct CompositeBuildWork {
    Int streamCount = 0;
    Int requestedPoints = 0;
    // The arguments per stream (see BuildHeatBalanceAndCompositeCurves).
    StreamInts direction{};
    StreamReals flow{};
    StreamReals inletEnthalpy{};
    StreamReals load{};
    StreamReals inletPressure{};
    StreamReals pressureDrop{};
    StreamInts stepCode{};
    // What the build finds per stream.
    StreamInts side{};
    StreamInts stepCodeAsPassed{};
    StreamInts pressureDependence{};
    StreamReals outletEnthalpy{};  //!< [J/kg]
    StreamReals outletPressure{};  //!< [Pa]
    Array1<CurveState, CompositeCurves::MaxStreams> inlet{};
    Array1<CurveState, CompositeCurves::MaxStreams> outlet{};
    CompositeSideList hot;
    CompositeSideList cold;
    //! The step of load fraction the spacing pass left.
    Real spacingStep = 0.0;
};

//! The first pass: the side lists of work's streams (arguments set).
void BuildCompositeSideLists(CompositeBuildWork& work);

//! The second pass: the composite curves from the side lists.
void MergeCompositeSideLists(PrintControl& pc, Int calculationMode, CompositeBuildWork& work,
                             StreamEndFlags& atCurveEnd, RunStatus& status);

//! Merges each point of a side list into its predecessor when the two lie
//! within 0.005 K and 1e-4 of the side's total load of each other.
void RemoveDuplicateCompositePoints(const StreamInts& streamSide, Int streamCount, CompositeSideList& hot,
                                    CompositeSideList& cold);

//! Adds points where the merged curves' load-fraction axis is coarse: in each
//! pass every interval of at least the step (0.05 at first) gets a point one
//! step on, at most halfway; the step shrinks by 0.8 a pass, and the passes
//! end after ten, at work's requested points, or at once at 200 points.
void SpaceCompositePoints(CompositeBuildWork& work);

//! Drops the points of the merged curves that crowd the load-fraction axis.
void ThinCompositePoints(CompositeBuildWork& work);

//! The interval quantities of the merged curves (loads, LMTDs, stream and
//! two-phase stream counts, mean temperatures) and each stream's end flags;
//! `lmtd`, when positive, stands for every interval's LMTD (curves of one side).
void ComputeCompositeIntervals(const CompositeBuildWork& work, Real lmtd, StreamEndFlags& atCurveEnd);

//! Fills point k of one side (kind 0 cold, 1 hot: streams take part by their
//! enthalpy range; 10 cold, 11 hot: by their point range) at fraction f
//! between points a and b, then moves the side's temperature and the stream
//! enthalpies to the heat-capacity-weighted mean of the streams' own
//! temperatures there. `temperature` is the side's composite column.
void UpdateCompositePointIndices(Int kind, const StreamInts& streamSide, Int streamCount, Int k, Int a, Int b,
                                 const StreamReals& flow, const StreamReals& inletEnthalpy,
                                 const StreamReals& outletEnthalpy, Real f, PointReals& temperature);

//! Sorts keys(1..count), descending when mode < 0, and rearranges the points
//! of the sides |mode| chooses (0 both, 1 hot, 2 cold) with them, and values
//! too when |mode| > 0.
void SortCompositePoints(Int mode, const StreamInts& streamSide, Int streamCount, Int count, PointReals& values,
                         PointReals& keys);

}  // namespace pf
