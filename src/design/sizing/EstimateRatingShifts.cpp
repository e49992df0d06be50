#include "design/sizing/EstimateRatingShifts.hpp"

#include <algorithm>
#include <cmath>

#include "design/sizing/SizeAlongExchanger.hpp"
#include "geometry/AxialPositionLists.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/design/DesignControl.hpp"
#include "stores/design/RatingShiftWork.hpp"
#include "stores/design/SeriesExchangerEnds.hpp"
#include "stores/design/SizingPassWork.hpp"
#include "stores/geometry/DistributorGeometryView.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/streams/CompositeCurves.hpp"
#include "streams/curves/CompositeCurveBuild.hpp"

namespace pf {

namespace {

//! An enthalpy change below this carries no temperature slope [J/kg].
constexpr Real kFlatEnthalpy = 1.0e-6;
//! A length of main fin shorter than this makes no zone of the grid [m].
constexpr Real kNoZone = 1.0e-6;

bool TakesPart(const RatingShiftGrid& g, Int s) {
    return g.directionSign(s) != 0 && g.firstPoint(s) >= 1 && g.firstPoint(s) < g.lastPoint(s) &&
           g.lastPoint(s) <= g.points && g.massFlow(s) > 0.0;
}

bool PresentIn(const RatingShiftGrid& g, Int s, Int i) { return g.firstPoint(s) <= i && i < g.lastPoint(s); }

}  // namespace

RatingShifts EstimateRatingShifts(const RatingShiftGrid& g) {
    RatingShifts out;
    const Int streams = std::clamp<Int>(g.streams, 0, kStreamCapacity);
    const Int points = std::clamp<Int>(g.points, 0, kShiftGridPoints);
    // The streams taking part, numbered 1..n among the unknowns of each point.
    IntArray1<kStreamCapacity> place{};
    Int n = 0;
    for (Int s = 1; s <= streams; ++s)
        if (TakesPart(g, s)) place(s) = ++n;
    if (n == 0 || points < 2) return out;
    const auto unknown = [n, &place](Int i, Int s) { return (i - 1) * n + place(s); };
    auto& system = ratingShiftWork.System;
    if (!StartBandedSystem(system, points * n, 2 * n - 1)) return out;

    for (Int s = 1; s <= streams; ++s) {
        if (place(s) == 0) continue;
        const Int inlet = g.directionSign(s) > 0 ? g.firstPoint(s) : g.lastPoint(s);
        // Where the stream is absent, and at its inlet, its change is 0.
        for (Int i = 1; i <= points; ++i)
            if (i < g.firstPoint(s) || i > g.lastPoint(s) || i == inlet) system.At(unknown(i, s), unknown(i, s)) += 1.0;
    }
    for (Int i = 1; i < points; ++i) {
        Real all = 0.0;
        for (Int s = 1; s <= streams; ++s)
            if (place(s) != 0 && PresentIn(g, s, i)) all += g.conductance(i, s);
        for (Int s = 1; s <= streams; ++s) {
            if (place(s) == 0 || !PresentIn(g, s, i)) continue;
            const Real sign = g.directionSign(s) > 0 ? 1.0 : -1.0;
            // Each stream's equation stands at the point it flows into.
            const Int row = unknown(sign > 0.0 ? i + 1 : i, s);
            const Real M = g.massFlow(s);
            const Real G = g.conductance(i, s);
            const Real own = 0.5 * G * g.slope(i, s);
            system.At(row, unknown(i + 1, s)) += sign * M + own;
            system.At(row, unknown(i, s)) += -sign * M + own;
            if (all > 0.0) {
                for (Int j = 1; j <= streams; ++j) {
                    if (place(j) == 0 || !PresentIn(g, j, i)) continue;
                    const Real wall = -G * 0.5 * g.conductance(i, j) * g.slope(i, j) / all;
                    system.At(row, unknown(i, j)) += wall;
                    system.At(row, unknown(i + 1, j)) += wall;
                }
            }
            system.Rhs(row) += g.excess(i, s);
        }
    }
    if (!SolveBandedSystem(system)) return out;

    for (Int s = 1; s <= streams; ++s) {
        if (place(s) == 0) continue;
        const bool fromFirst = g.directionSign(s) > 0;
        const Int outlet = fromFirst ? g.lastPoint(s) : g.firstPoint(s);
        const Real dH = system.Rhs(unknown(outlet, s));
        out.outletShift(s) = g.slope(fromFirst ? outlet - 1 : outlet, s) * dH;
        out.dutyShift(s) = std::fabs(g.designChange(s)) > kFlatEnthalpy ? dH / g.designChange(s) : 0.0;
    }
    out.estimated = true;
    return out;
}

namespace {

//! The lengths of main fin beyond the effective length at one end of the
//! core, longest first, each once, and per stream how many of them its own
//! reaches (0 for a stream without any there).
struct EndZone {
    RealArray1<kStreamCapacity> reach{};
    Int count = 0;
    IntArray1<kStreamCapacity> covered{};
};

EndZone EndZoneOf(const DesignStreamReals& length, Int streams) {
    EndZone z;
    for (Int s = 1; s <= streams; ++s) {
        if (!(length(s) > kNoZone)) continue;
        bool known = false;
        for (Int k = 1; k <= z.count; ++k) known = known || length(s) == z.reach(k);
        if (!known) z.reach(++z.count) = length(s);
    }
    std::sort(z.reach.data(), z.reach.data() + z.count, [](Real a, Real b) { return a > b; });
    for (Int s = 1; s <= streams; ++s)
        for (Int k = 1; k <= z.count; ++k)
            if (length(s) >= z.reach(k)) ++z.covered(s);
    return z;
}

//! The grid of a sized core: its composite points, with a zone before a
//! point where the core holds a length inserted for a distributor or a
//! redistributor, and the end zones before the first and after the last.
struct CoreGrid {
    //! Per composite point the grid point where the interval before it ends,
    //! and the one where the interval after it starts (further on by the zone
    //! of a length inserted there).
    IntArray1<kCompositePointCapacity> arrive{};
    IntArray1<kCompositePointCapacity> leave{};
    Int points = 0;
};

//! The rating's axial grid is built from positions of the core: each
//! stream's main-fin edges and its distributors' middles (and a
//! redistributor's), each straddled by two grid points `kGridOffset` from
//! it, a grid point within `kHeldEdgeStraddle` of a fin edge taken as on it.
//! A fin edge closer than `kLeastHeldEdgeGap` to a distributor's middle
//! takes the middle's place. A side stream whose main-fin edge takes the
//! place of a middle inside its main fin, far enough in that both
//! straddling points lie in the main fin, keeps no grid point outside its
//! edge: the rating passes heat over the stretch from the outer one out to
//! the next point, the stream's conductance falling from the main fin's to
//! none, half that stretch surface the sizing does not count. Seen on a side
//! liquid whose edge lay 2.35 mm outside another liquid's distributor
//! middle: its rating gained 1.3 K over the 51 mm out to its own
//! distributor's middle. (Two fin edges that close meet halfway, each within
//! a millimetre of its place: the heat the grid adds or takes there is left
//! to the estimate's error.) The grid's step is twice the core's length over
//! its segments at the resolution a standard core takes unless given (the
//! input checks' preset); a stretch between two positions of more than half
//! a step gets a point halfway along its first step.
constexpr Int kStandardCoreGridResolution = 2;

//! What a position of the grid is: a stream's fin edge (the stream's
//! number), a distributor's or redistributor's middle, a redistributor's
//! edge or a distributor's outer edge.
constexpr Int kDistributorMiddle = 0;
constexpr Int kRedistributorEdge = -1;
constexpr Int kOuterEdge = -2;
//! Positions of the grid inside a core: at most an edge, a distributor's
//! middle and its outer edge at each end of each stream, and a
//! redistributor's middle and edges at each point.
constexpr Int kGridPositionCapacity = 6 * kStreamCapacity + 3 * kCompositePointCapacity;

struct GridPositions {
    RealArray1<kGridPositionCapacity> at{};
    IntArray1<kGridPositionCapacity> kind{};
    Int count = 0;
    void add(Real position, Int what) {
        if (count >= kGridPositionCapacity) return;
        at(++count) = position;
        kind(count) = what;
    }
};

//! Whether the rating keeps the outer edge of a distributor (position i)
//! as a place of its grid: the far edges of zone elements merge with other
//! positions within `kMergeFree` or a share of the grid's step.
bool OuterEdgeKept(const GridPositions& grid, Int i, Real step) {
    const Real apart = std::max(kMergeFree, kFarEdgeMergeStepShare * step);
    for (Int j = 1; j <= grid.count; ++j)
        if (grid.kind(j) != kOuterEdge && std::fabs(grid.at(j) - grid.at(i)) < apart) return false;
    return true;
}

//! The main fin the rating's grid adds beyond the fin edge `edge` of a
//! stream [m] (see `kGridOffset`). `outward` is -1 where the core goes on
//! towards end A beyond the edge, +1 towards end B; `middle` is the
//! stream's own distributor middle there, the farthest its stretch reaches;
//! `step` the rating grid's step.
Real GridRampBeyond(const GridPositions& grid, Real edge, Real outward, Real middle, Real step) {
    // The place the edge takes: the nearest distributor middle.
    Real place = edge;
    Real nearest = kLeastHeldEdgeGap;
    for (Int i = 1; i <= grid.count; ++i) {
        const Real gap = std::fabs(grid.at(i) - edge);
        if (grid.kind(i) == kDistributorMiddle && gap < nearest) {
            nearest = gap;
            place = grid.at(i);
        }
    }
    if (!((place - edge) * outward < -(kGridOffset + kHeldEdgeStraddle))) return 0.0;
    // The next position out, and the grid's first step towards it from the
    // outer straddling point.
    Real next = std::fabs(middle - place);
    for (Int i = 1; i <= grid.count; ++i) {
        const Real beyond = (grid.at(i) - place) * outward;
        if (beyond >= kLeastHeldEdgeGap && (grid.kind(i) != kOuterEdge || OuterEdgeKept(grid, i, step)))
            next = std::min(next, beyond);
    }
    const Real width = next - 2.0 * kGridOffset;
    if (!(width > 0.0) || !(step > 0.0)) return 0.0;
    Real first = width / (std::floor(width / step) + 1.0);
    if (first > 0.5 * step) first *= 0.5;
    return 0.5 * first;
}

//! Per stream, the main fin the rating's grid adds beyond its edge at its
//! first and at its last composite point [m] (see `kGridOffset`).
struct GridRamps {
    DesignStreamReals atFirst{};
    DesignStreamReals atLast{};
};

//! The grid ramps of the streams of the latest sizing pass (`sign` non-zero
//! for a stream on the composite curves): at each end inside the core, with
//! its distributor there.
GridRamps RatingGridRamps(Int streams, Int npts, const DesignStreamInts& sign) {
    const CompositeCurves& cc = compositeCurves;
    const auto& Z = cc.LengthProfile;
    const auto& inserted = seriesExchangerEnds.InsertedLength;
    const auto point = [&](Int s, bool atFirst) { return atFirst ? cc.StreamFirstPoint(s) : cc.StreamLastPoint(s); };
    const auto inner = [&](Int s, bool atFirst) {
        return sign(s) != 0 && (atFirst ? cc.StreamFirstPoint(s) > 1 : cc.StreamLastPoint(s) < npts);
    };
    const auto distributor = [&](Int s, bool atFirst) {
        const bool inlet = (sign(s) > 0) == atFirst;
        const Real length = distributorGeometryView.DimensionA(s, inlet ? kDistributorInlet : kDistributorOutlet);
        return IsValueGiven(length) && length > 0.0 ? length : 0.0;
    };
    GridPositions positions;
    for (Int s = 1; s <= streams; ++s) {
        for (const bool atFirst : {true, false}) {
            if (!inner(s, atFirst)) continue;
            const Real edge = Z(point(s, atFirst));
            const Real outward = atFirst ? -1.0 : 1.0;
            positions.add(edge, s);
            positions.add(edge + 0.5 * outward * distributor(s, atFirst), kDistributorMiddle);
            positions.add(edge + outward * distributor(s, atFirst), kOuterEdge);
        }
    }
    for (Int k = 2; k < npts; ++k) {
        if (!(inserted(k) > kNoZone)) continue;
        positions.add(Z(k), kRedistributorEdge);
        positions.add(Z(k) - 0.5 * inserted(k), kDistributorMiddle);
        positions.add(Z(k) - inserted(k), kRedistributorEdge);
    }
    // The core's length, with its ends beyond the heat-transfer length.
    Real coreLength = Z(npts);
    for (const Int end : {1, 2})
        if (IsValueGiven(designControl.EndLength(end))) coreLength += designControl.EndLength(end);
    const Real step = 2.0 * coreLength / static_cast<Real>(GridSegmentsAt(kStandardCoreGridResolution));
    GridRamps ramps;
    for (Int s = 1; s <= streams; ++s) {
        for (const bool atFirst : {true, false}) {
            const Real length = distributor(s, atFirst);
            if (!inner(s, atFirst) || !(length > 0.0)) continue;
            const Real edge = Z(point(s, atFirst));
            const Real outward = atFirst ? -1.0 : 1.0;
            (atFirst ? ramps.atFirst : ramps.atLast)(s) =
                GridRampBeyond(positions, edge, outward, edge + 0.5 * outward * length, step);
        }
    }
    return ramps;
}

}  // namespace

RatingShifts EstimateSizedCoreShifts(const DesignStreamInts& hotColdFlag, const DesignStreamReals& massFlow,
                                     Real flowDesignFactor, Real areaDesignFactor) {
    const CompositeCurves& cc = compositeCurves;
    const ExchangerBlockData& eb = exchangerBlockData;
    const SizingPassWork& w = sizingPassWork;
    const auto& Z = cc.LengthProfile;
    const auto& inserted = seriesExchangerEnds.InsertedLength;
    RatingShiftWork& work = ratingShiftWork;
    const Int streams = std::clamp<Int>(eb.NumberOfStreams, 0, kStreamCapacity);
    const Int npts = std::clamp<Int>(cc.CompositePointCount, 0, kCompositePointCapacity);
    const Real area = areaDesignFactor > 0.0 ? areaDesignFactor : 1.0;
    const auto onCurves = [&](Int s) {
        return hotColdFlag(s) != kCompositeAbsent && eb.FlowDirectionSign(s) != 0 && cc.StreamFirstPoint(s) >= 1 &&
               cc.StreamFirstPoint(s) < cc.StreamLastPoint(s) && cc.StreamLastPoint(s) <= npts;
    };
    const auto temperature = [&](Int s, Int k) {
        return hotColdFlag(s) == kCompositeHotSide ? cc.HotCompositeTemperature(k) : cc.ColdCompositeTemperature(k);
    };
    const auto slope = [&](Int s, Int k) {
        const Real dH = cc.StreamEnthalpy(k + 1, s) - cc.StreamEnthalpy(k, s);
        return std::fabs(dH) > kFlatEnthalpy ? (temperature(s, k + 1) - temperature(s, k)) / dH : 0.0;
    };
    const auto insertedAt = [&](Int k) { return k > 1 && k < npts && inserted(k) > kNoZone ? inserted(k) : 0.0; };

    // The main fin beyond the effective length of each stream reaching an end.
    DesignStreamReals beyondA{};
    DesignStreamReals beyondB{};
    for (Int s = 1; s <= streams; ++s) {
        if (!onCurves(s)) continue;
        const bool fromA = eb.FlowDirectionSign(s) > 0;
        const Real atA = distributorGeometryView.NonEffectiveMainFin(s, fromA ? kDistributorInlet : kDistributorOutlet);
        const Real atB = distributorGeometryView.NonEffectiveMainFin(s, fromA ? kDistributorOutlet : kDistributorInlet);
        if (cc.StreamFirstPoint(s) == 1 && IsValueGiven(atA)) beyondA(s) = atA;
        if (cc.StreamLastPoint(s) == npts && IsValueGiven(atB)) beyondB(s) = atB;
    }
    const EndZone zoneA = EndZoneOf(beyondA, streams);
    const EndZone zoneB = EndZoneOf(beyondB, streams);

    CoreGrid grid;
    grid.points = zoneA.count;
    for (Int k = 1; k <= npts; ++k) {
        grid.arrive(k) = ++grid.points;
        if (insertedAt(k) > 0.0) ++grid.points;
        grid.leave(k) = grid.points;
    }
    const Int afterLast = grid.points;
    grid.points += zoneB.count;
    RatingShifts none;
    if (npts < 2 || grid.points > kShiftGridPoints) return none;

    DesignStreamInts sign{};
    DesignStreamInts first{};
    DesignStreamInts last{};
    DesignStreamReals flow{};
    DesignStreamReals change{};
    // The tables are cleared as far as the grid reaches: the estimate reads
    // no further.
    for (Int s = 1; s <= streams; ++s) {
        for (Int i = 1; i <= grid.points; ++i) {
            work.Conductance(i, s) = 0.0;
            work.Slope(i, s) = 0.0;
            work.Excess(i, s) = 0.0;
        }
    }
    for (Int s = 1; s <= streams; ++s) {
        if (!onCurves(s)) continue;
        sign(s) = eb.FlowDirectionSign(s) > 0 ? 1 : -1;
        first(s) = grid.leave(cc.StreamFirstPoint(s)) - zoneA.covered(s);
        last(s) = grid.arrive(cc.StreamLastPoint(s)) + zoneB.covered(s);
        flow(s) = flowDesignFactor * massFlow(s);
        const Int in = sign(s) > 0 ? cc.StreamFirstPoint(s) : cc.StreamLastPoint(s);
        const Int out = sign(s) > 0 ? cc.StreamLastPoint(s) : cc.StreamFirstPoint(s);
        change(s) = cc.StreamEnthalpy(out, s) - cc.StreamEnthalpy(in, s);
    }

    const GridRamps ramps = RatingGridRamps(streams, npts, sign);

    // The composite intervals, over the main fin the core gives them (less
    // the lengths inserted, less what wall conduction takes): each stream's
    // surface at the design's difference to the wall, the interval's
    // log-mean difference shared by the two sides' conductances, against its
    // design load.
    for (Int k = 1; k < npts; ++k) {
        const Int i = grid.leave(k);
        const Real conduction = std::max(w.IntervalConductionFactor(k), 1.0);
        const Real length = std::max(0.0, Z(k + 1) - Z(k) - insertedAt(k + 1)) / conduction / area;
        Real hot = 0.0;
        Real cold = 0.0;
        for (Int s = 1; s <= streams; ++s) {
            if (!onCurves(s) || k < cc.StreamFirstPoint(s) || k >= cc.StreamLastPoint(s)) continue;
            work.Conductance(i, s) = w.IntervalConductance(k, s) * length;
            work.Slope(i, s) = slope(s, k);
            (hotColdFlag(s) == kCompositeHotSide ? hot : cold) += work.Conductance(i, s);
        }
        const Real lmtd = IsValueGiven(cc.IntervalLmtd(k)) ? cc.IntervalLmtd(k) : 0.0;
        for (Int s = 1; s <= streams; ++s) {
            if (!onCurves(s) || k < cc.StreamFirstPoint(s) || k >= cc.StreamLastPoint(s)) continue;
            const bool isHot = hotColdFlag(s) == kCompositeHotSide;
            const Real toWall = hot + cold > 0.0 ? lmtd * (isHot ? cold : hot) / (hot + cold) : 0.0;
            const Real passed = (isHot ? -1.0 : 1.0) * work.Conductance(i, s) * toWall;
            work.Excess(i, s) = passed - sign(s) * flow(s) * (cc.StreamEnthalpy(k + 1, s) - cc.StreamEnthalpy(k, s));
        }
        // The stretch the rating's grid adds beyond a side stream's edge
        // passes heat at the state of the edge (the grid point there): from
        // the wall of the interval, that is from the other side's streams in
        // proportion to their conductances.
        for (Int s = 1; s <= streams; ++s) {
            if (!onCurves(s) || k < cc.StreamFirstPoint(s) || k >= cc.StreamLastPoint(s)) continue;
            Real ramp = k == cc.StreamFirstPoint(s) ? ramps.atFirst(s) : 0.0;
            if (k + 1 == cc.StreamLastPoint(s)) ramp += ramps.atLast(s);
            const bool isHot = hotColdFlag(s) == kCompositeHotSide;
            const Real other = isHot ? cold : hot;
            if (!(ramp > 0.0) || !(other > 0.0)) continue;
            const Real heat = w.IntervalConductance(k, s) * ramp / area * lmtd * other / (hot + cold);
            work.Excess(i, s) += isHot ? -heat : heat;
            for (Int t = 1; t <= streams; ++t) {
                if (!onCurves(t) || k < cc.StreamFirstPoint(t) || k >= cc.StreamLastPoint(t)) continue;
                if ((hotColdFlag(t) == kCompositeHotSide) == isHot) continue;
                work.Excess(i, t) += (isHot ? heat : -heat) * work.Conductance(i, t) / other;
            }
        }
    }

    // A zone of main fin that the design gives no load: each stream there at
    // the state of composite point k, with the conductance per length of its
    // composite interval `near`, passing heat to the wall of the streams
    // beside it, where the design counts none.
    // `share(s)` is the share of the zone's length over which stream s has
    // main fin.
    const auto zone = [&](Int i, Real length, Int k, Int near, auto share) {
        Real all = 0.0;
        Real weighted = 0.0;
        for (Int s = 1; s <= streams; ++s) {
            if (!onCurves(s) || first(s) > i || last(s) <= i) continue;
            work.Slope(i, s) = slope(s, near);
            work.Conductance(i, s) = w.IntervalConductance(near, s) * share(s) * length / area;
            all += work.Conductance(i, s);
            weighted += work.Conductance(i, s) * temperature(s, k);
        }
        if (!(all > 0.0)) return;
        for (Int s = 1; s <= streams; ++s)
            if (onCurves(s) && first(s) <= i && last(s) > i)
                work.Excess(i, s) = work.Conductance(i, s) * (weighted / all - temperature(s, k));
    };
    const auto whole = [](Int) { return 1.0; };
    // The end zones: a stream's fin reaches the zone interval j places from
    // the composite points when it covers j or more of the zone's lengths.
    for (Int j = 1; j <= zoneA.count; ++j) {
        const Real inner = j < zoneA.count ? zoneA.reach(j + 1) : 0.0;
        zone(j, zoneA.reach(j) - inner, 1, 1, whole);
    }
    for (Int j = 1; j <= zoneB.count; ++j) {
        const Int r = zoneB.count + 1 - j;
        const Real inner = r < zoneB.count ? zoneB.reach(r + 1) : 0.0;
        zone(afterLast + j - 1, zoneB.reach(r) - inner, npts, npts - 1, whole);
    }
    // The inserted lengths: the streams passing through beside the
    // distributor. The redistributors of one point lie side by side, the
    // longest setting the length: a stream whose own redistributor lies
    // there has main fin only where a longer one reaches on.
    for (Int k = 2; k < npts; ++k) {
        const Real length = insertedAt(k);
        if (!(length > 0.0)) continue;
        zone(grid.arrive(k), length, k, k - 1, [k, length](Int s) {
            if (RedistributorPointOf(s) != k) return 1.0;
            const Real own = distributorGeometryView.DimensionA(s, kDistributorRedistributor);
            return std::clamp(1.0 - own / length, 0.0, 1.0);
        });
    }

    return EstimateRatingShifts({.streams = streams,
                                 .points = grid.points,
                                 .directionSign = sign,
                                 .firstPoint = first,
                                 .lastPoint = last,
                                 .massFlow = flow,
                                 .conductance = work.Conductance,
                                 .slope = work.Slope,
                                 .excess = work.Excess,
                                 .designChange = change});
}

}  // namespace pf
