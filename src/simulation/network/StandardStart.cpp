// The standard start estimate: enthalpy spreading and interval balancing.
#include "simulation/network/StandardStart.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "properties/state/StreamState.hpp"
#include "simulation/flow/FlowStateEvaluation.hpp"
#include "simulation/network/PathStartStates.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"

namespace pf {

namespace {

//! Passes of the interval balancing.
constexpr Int kBalancePasses = 5;
//! An interval load or side duty of no more than this counts as none [W].
constexpr Real kLeastLoad_W = 0.1;
//! The weights of a step along a sector: outside its heat-transfer stretch,
//! across one end of it, inside it.
constexpr Real kOutsideStretch = 0.0;
constexpr Real kAcrossStretchEnd = 0.5;
constexpr Real kInsideStretch = 1.0;

//! The weight of the step between stations t and tp in the stretch lo..hi.
Real StretchWeight(Int t, Int tp, Int lo, Int hi) {
    const Int a = std::min(t, tp);
    const Int b = std::max(t, tp);
    if (b < lo || a > hi) return kOutsideStretch;
    if (a >= lo && b <= hi) return kInsideStretch;
    return kAcrossStretchEnd;
}

//! The working tables of the balancing: per side a scale row, its reference
//! and latest duty; per interval the hot and cold totals and the two factors.
struct BalanceWork {
    Array1<IntervalRow, NetworkModel::MaxSides> Scale;
    RealArray1<NetworkModel::MaxSides> ReferenceDuty{};
    RealArray1<NetworkModel::MaxSides> Duty{};
    IntervalRow Loads{};
    IntervalRow HotTotal{};
    IntervalRow ColdTotal{};
    IntervalRow HotFactor{};
    IntervalRow ColdFactor{};
};

}  // namespace

void SpreadSectorEnthalpyChange(const SolverControlBlock& control, SectorTable& sectors, PointTable& points) {
    if (control.DistributorOption == kDistributorHeatTransferOn) return;
    const Int sectorCount = std::clamp<Int>(control.SectorCount, 0, SectorTable::Extent1);
    for (Int k = 1; k <= sectorCount; ++k) {
        SectorRecord& sector = sectors(k);
        if (sector.Ipoint1 == 0 || sector.Ipoint2 == 0) continue;
        const Int lo = std::min(sector.Info(kSectorInfoFirstStation), sector.Info(kSectorInfoLastStation));
        const Int hi = std::max(sector.Info(kSectorInfoFirstStation), sector.Info(kSectorInfoLastStation));
        const Real h1 = sector.InletState.SpecificEnthalpy;
        const Real dh = sector.OutletState.SpecificEnthalpy - h1;

        // The weighted length to each point (the inlet end point's Z_path is
        // 0) and to the outlet end point.
        const auto walk = [&](auto&& atPoint) {
            Real S = 0.0;
            Real z = sector.InletHT.Z_path;
            Int t = 0;
            Real w = kOutsideStretch;
            for (Int p = sector.Ipoint1; p <= sector.Ipoint2; ++p) {
                PointRecord& point = points(p);
                const Int tp = point.Info(kPointInfoAxialIndex);
                w = StretchWeight(t, tp, lo, hi);
                S += w * (point.Z_path - z);
                atPoint(point, S);
                z = point.Z_path;
                t = tp;
            }
            return S + w * (sector.OutletHT.Z_path - z);
        };
        const Real T = walk([](PointRecord&, Real) {});
        if (!(T > 0.0)) continue;  // no weighted length: the linear states stay
        walk([&](PointRecord& point, Real S) {
            point.PointFlowState.SpecificEnthalpy = h1 + dh * S / T;
            EvaluateFlowState(sector.Istream, kStateGivenEnthalpy, point.PointFlowState);
        });
    }
}

void BalanceIntervalHeatLoads(const SolverControlBlock& control, const SideTable& sides, const PathTable& paths,
                              SectorTable& sectors, PointTable& points, NodeTable& nodes) {
    const Int K = control.AxialPositionCount - 1;
    if (K < 1) return;
    if (K > kIntervalCapacity) throw InternalError("BalanceIntervalHeatLoads", K, kIntervalCapacity);
    const Int sideCount = std::clamp<Int>(control.SideCount, 0, NetworkModel::MaxSides);
    // About 0.6 MB of working tables, taken once per call.
    const auto work = std::make_unique<BalanceWork>();
    BalanceWork& wk = *work;

    const auto measure = [&](Int s, Real& duty, bool accumulate) {
        const SideRecord& side = sides(s);
        WalkSideIntervalLoads(kMeasureIntervalLoads, wk.Scale(s), side, paths(side.Ifirst), sectors, points, nodes,
                              wk.Loads, duty);
        if (!accumulate) return;
        IntervalRow& total = side.Kind == kHotStream ? wk.HotTotal : wk.ColdTotal;
        for (Int k = 1; k <= K; ++k) total(k) += wk.Loads(k);
    };

    for (Int pass = 1; pass <= kBalancePasses; ++pass) {
        for (Int k = 1; k <= K; ++k) wk.HotTotal(k) = wk.ColdTotal(k) = 0.0;
        for (Int s = 1; s <= sideCount; ++s) {
            wk.Duty(s) = 0.0;
            for (Int k = 1; k <= K; ++k) wk.Scale(s)(k) = 1.0;
        }

        // The loads as they stand; the first pass fixes each side's duty.
        for (Int s = 1; s <= sideCount; ++s) {
            if (sides(s).Ifirst == 0) continue;
            measure(s, wk.Duty(s), true);
            if (pass == 1) wk.ReferenceDuty(s) = wk.Duty(s);
        }

        // Each interval's hot and cold loads brought to their mean; where only
        // one kind carries heat, that kind gives it up there.
        for (Int k = 1; k <= K; ++k) {
            const Real H = std::abs(wk.HotTotal(k));
            const Real C = std::abs(wk.ColdTotal(k));
            Real rh = 1.0;
            Real rc = 1.0;
            if (H > kLeastLoad_W && C > kLeastLoad_W) {
                const Real mean = 0.5 * (H + C);
                rh = mean / H;
                rc = mean / C;
            } else if (H > kLeastLoad_W) {
                rh = 0.0;
            } else if (C > kLeastLoad_W) {
                rc = 0.0;
            }
            wk.HotFactor(k) = rh;
            wk.ColdFactor(k) = rc;
        }

        // Each side rescaled to its reference duty, then its states rewritten.
        for (Int s = 1; s <= sideCount; ++s) {
            const SideRecord& side = sides(s);
            if (side.Ifirst == 0) continue;
            IntervalRow& scale = wk.Scale(s);
            const IntervalRow& factor = side.Kind == kHotStream ? wk.HotFactor : wk.ColdFactor;
            for (Int k = 1; k <= K; ++k) scale(k) *= factor(k);
            Real duty = 0.0;
            measure(s, duty, false);
            // A side left without load by the factors keeps its own profile.
            const Real renormalise = std::abs(duty) > kLeastLoad_W ? wk.ReferenceDuty(s) / duty : 0.0;
            for (Int k = 1; k <= K; ++k) scale(k) = renormalise != 0.0 ? scale(k) * renormalise : 1.0;
            WalkSideIntervalLoads(kApplyIntervalLoads, scale, side, paths(side.Ifirst), sectors, points, nodes,
                                  wk.Loads, wk.Duty(s));
        }
    }
}

void WalkSideIntervalLoads(Int mode, const IntervalRow& scale, const SideRecord& side, const PathRecord& path,
                           SectorTable& sectors, PointTable& points, NodeTable& nodes, IntervalRow& intervalLoads,
                           Real& sideLoad) {
    for (Int k = 1; k <= kIntervalCapacity; ++k) intervalLoads(k) = 0.0;
    sideLoad = 0.0;
    if (mode == kApplyIntervalLoads) {
        FeedPathSectors(side, path, sectors, nodes, FirstStartCopy::Keep, [&](SectorRecord& sector) {
            SectorIntervalLoads(kApplyIntervalLoads, scale, sector, points, intervalLoads, sideLoad);
        });
        return;
    }
    Int link = path.Ifirst;
    for (Int walked = 1; link != 0; ++walked) {
        if (walked > SectorTable::Extent1) throw InternalError("WalkSideIntervalLoads", walked, SectorTable::Extent1);
        SectorRecord& sector = sectors(link > 0 ? link : -link);
        SectorIntervalLoads(kMeasureIntervalLoads, scale, sector, points, intervalLoads, sideLoad);
        link = sector.InextSector;
    }
}

void SectorIntervalLoads(Int mode, const IntervalRow& scale, SectorRecord& sector, PointTable& points,
                         IntervalRow& intervalLoads, Real& sideLoad) {
    if (sector.Ipoint1 == 0 || sector.Ipoint2 == 0) return;
    const bool apply = mode == kApplyIntervalLoads;
    const Real m = sector.InletState.MassFlow;
    const Int t1 = points(sector.Ipoint1).Info(kPointInfoAxialIndex);
    const Int t2 = points(sector.Ipoint2).Info(kPointInfoAxialIndex);
    const Int direction = t1 < t2 ? 1 : -1;
    Int k = t1 < t2 ? t1 : t1 - 1;
    if (apply) sector.InletHT.PointFlowState = sector.InletState;

    Real previous = sector.InletState.SpecificEnthalpy;
    Real running = previous;
    const auto step = [&](FlowState& state) {
        // A sector on one station still books its steps in a real interval.
        const Int interval = std::clamp<Int>(k, 1, kIntervalCapacity);
        const Real held = state.SpecificEnthalpy;
        const Real dh = scale(interval) * (held - previous);
        previous = held;
        intervalLoads(interval) += m * dh;
        sideLoad += m * dh;
        if (!apply) return;
        running += dh;
        state.SpecificEnthalpy = running;
        EvaluateFlowState(sector.Istream, kStateGivenEnthalpy, state);
    };
    for (Int p = sector.Ipoint1; p <= sector.Ipoint2; ++p) {
        if (p >= sector.Ipoint1 + 2) k += direction;
        step(points(p).PointFlowState);
    }
    step(sector.OutletHT.PointFlowState);
    if (!apply) return;
    sector.OutletState.SpecificEnthalpy = running;
    EvaluateFlowState(sector.Istream, kStateGivenEnthalpy, sector.OutletState);
    sector.HeatLoad = m * (sector.OutletState.SpecificEnthalpy - sector.InletState.SpecificEnthalpy);
}

}  // namespace pf
