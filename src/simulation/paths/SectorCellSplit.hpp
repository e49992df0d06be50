#pragma once
// The re-division of the sectors into cells across the width (or along the
// length) of the core, at the start of the solver's stream-by-stream phase
// when the steps across the core are two or more, and the scaling of a
// sector's and a point's areas and flows that the refinements share.

#include "stores/simulation/NetworkModel.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! The working words of `IgeomSide` that number a geometry side's refined
//! sectors: the first of them, how many, and the one its flow enters.
inline constexpr Int kIgeomSideFirstCell = 20;
inline constexpr Int kIgeomSideCellCount = 21;
inline constexpr Int kIgeomSideEntryCell = 22;

//! Flow orientation codes above this (`IgeomSide` item 11) flow across the
//! width: 3 from the first width position to the last, 4 the other way.
inline constexpr Int kAlongLengthLastCode = 2;
inline constexpr Int kAcrossForward = 3;
inline constexpr Int kAcrossBackward = 4;
//! A cross-flow code turns over between passes: this less 3 is 4, less 4 is 3.
inline constexpr Int kTurnedCode = kAcrossForward + kAcrossBackward;

//! The nearest points of a strip, one per width position.
using StripSourcePoints = IntArray1<50>;

//! Splits every geometry side into cell sectors, appending the new sectors
//! and points behind the existing ones and re-pointing the paths to them; at
//! the model's sector or point capacity the model stays unchanged (only the
//! numbering words of `IgeomSide` are written).
void SplitSectorsIntoCells(SolverControlBlock& control, PathTable& paths, SectorTable& sectors, PointTable& points);

//! nearest := for each width position 1..nW, the point of sector `side`
//! (its `Ipoint1`..`Ipoint2`) nearest the place where pass `passIndex` of
//! `passes` crosses that width position; a later point wins only when
//! strictly nearer. The rest of the list is 0.
void LocateStripSourcePoints(Int side, Int passIndex, Int direction, Int passes, StripSourcePoints& nearest,
                             const SolverControlBlock& control, const SectorTable& sectors, const PointTable& points);

//! Multiplies the sector's area-type values (areas, flow shares, inlet
//! junction share, heat load, its end points' area per length) by
//! `areaFactor` and its mass flows (its four states and its end points') by
//! `flowFactor`. The outlet junction share is not scaled.
void ScaleSectorRecord(Real areaFactor, Real flowFactor, SectorRecord& sector);

//! Multiplies the point's area per length by `areaFactor` and its mass flow
//! by `flowFactor`.
void ScalePointRecord(Real areaFactor, Real flowFactor, PointRecord& point);

//! Point `copy` becomes a copy of point `source` placed in sector `sector`:
//! its own number, no other-side point, and `source` as the point it came from.
PointRecord& CopyPointRecord(Int source, Int copy, Int sector, PointTable& points);

}  // namespace pf
