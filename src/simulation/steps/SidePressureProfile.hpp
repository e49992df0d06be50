#pragma once
// The pressure profile of a side: pressures from the side inlet through the
// nozzle and inlet header, each path's inlet header, each sector's inlet end
// loss, the point gradients (friction, gravity, acceleration), each sector's
// outlet end loss, the junctions, each path's outlet header and the side's
// outlet header. Every change is multiplied by the side's pressure-drop
// scale and carried in four signed parts (the kDpPart... words: friction and
// lumped losses, gravity, carried unchanged, acceleration), summed along the
// way; a drop is negative. No step lowers a pressure below its floor: the
// friction and acceleration parts of the step are cut back in proportion so
// that the step ends at the floor before gravity, which is never cut. Also
// the nozzle losses of every stream's inlet and outlet headers. No message is
// recorded.

#include "stores/simulation/NetworkModel.hpp"
#include "support/Types.hpp"

namespace pf {

//! The side's lowest pressure before its first step [Pa].
inline constexpr Real kMinPressureStart = 1.0e20;
//! A sector whose `InletSpreadLength` is above this spreads its inlet end
//! loss over the points within that length of its inlet [m].
inline constexpr Real kSpreadLengthThreshold = 0.001;

using DpPartSet = RealArray1<4>;

//! One lumped step of terms t (t(1) friction, t(2) gravity, t(4)
//! acceleration; t(3) unused), each times `scale`: friction and acceleration
//! are cut back in proportion where they would take `pressure` below
//! min(`reference`, half of `pressure`); `pressure` and `parts` take the step
//! and `minimum` the lowest of its old value and the pressures before and
//! after the step.
void ApplyPressureStep(const DpPartSet& terms, Real scale, Real reference, Real& pressure, DpPartSet& parts,
                       Real& minimum);

//! The share of `sector`'s inlet end loss that falls on the step from
//! `previous` to `next`: the loss spread evenly over the first
//! `InletSpreadLength` metres from `Z_locIn`; 0 when the step starts beyond
//! that length or the length is below 1 mm.
Real SpreadInletEndLoss(const SectorRecord& sector, const PointRecord& previous, const PointRecord& next);

//! The step from `previous` to `next` of `sector` with the side's scale:
//! `next` takes the pressure after the trapezoidal friction and gravity
//! gradients over the step (with the spread share of the inlet end loss) and
//! the decrease of the acceleration term, never below half of the pressure of
//! `previous` before gravity, and `previous`'s parts plus the step's.
void StepPointPressure(const SectorRecord& sector, Real scale, const PointRecord& previous, PointRecord& next,
                       Real& minimum);

//! The pressures and parts of `sector`'s end records and points, from its
//! `InletState` pressure and its `SectorDpParts` at its inlet location to its
//! outlet location, into its `OutletState` pressure and its `SectorDpParts`.
void ComputeSectorPressureProfile(SideRecord& side, SectorRecord& sector, PointTable& points);

//! The pressures and parts of `path`, a path of sectors, from its
//! `InletState` pressure to its `OutletState` pressure (the flow-weighted
//! mean at its chain ends after its outlet header), through its sectors and
//! junctions.
void ComputePathPressureProfile(SideRecord& side, PathRecord& path, SectorTable& sectors, PointTable& points,
                                NodeTable& nodes);

//! The pressure profile of `side` from its inlet pressure: its junctions
//! reset, its first path (a path of sectors, or a collector whose branches
//! meet at a flow-weighted mean pressure), its `SideDpParts`, its lowest
//! pressure (`StepMinPressure`), its outlet pressure and the relative change
//! of that pressure (`ConvergenceP`; 1 when there was no earlier outlet
//! pressure to compare with).
void ComputeSidePressureProfile(SideRecord& side, PathTable& paths, SectorTable& sectors, PointTable& points,
                                NodeTable& nodes);

//! For every stream that takes part in the exchange, the nozzle loss of its
//! inlet and outlet header, from the flow state of path s at that end
//! refreshed from the stream's property data: the loss becomes the first of
//! the path's header terms, and the loss, velocity head and velocity go to
//! the `HeaderNozzleResults` when the nozzle bore is given; the density
//! always does.
void ComputeStreamHeaderLosses(const SideTable& sides, PathTable& paths);

}  // namespace pf
