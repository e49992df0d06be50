// Edits of a path's sector chain, its points and coordinates.
#include "simulation/paths/PathChainEdits.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "simulation/paths/PathPositions.hpp"
#include "simulation/paths/PathSectors.hpp"
#include "simulation/paths/SectorCellSplit.hpp"

namespace pf {

namespace {

//! A shift of the path coordinates up to this leaves the points alone [m].
constexpr Real kLeastPointShift_m = 1.0e-4;
//! The largest outlet coordinate of a path without sectors [m].
constexpr Real kNoOutletCoordinate_m = -1.0e6;

//! Calls visit(point) for each point of the sector's range, number 0 skipped.
template <typename Visit>
void ForEachSectorPoint(const SectorRecord& sector, PointTable& points, Visit visit) {
    // Starting at 1 lets a sector without points, whose range is 0 to 0, visit nothing.
    for (Int i = std::max<Int>(sector.Ipoint1, 1); i <= sector.Ipoint2; ++i) visit(points(i));
}

}  // namespace

void CreateSectorPoints(Int mode, SectorRecord& sector, Int pass, Int first, Int last, Int from, Int to, Real zStart,
                        Real zEnd, PointTable& points) {
    // At least 1, so that a single point (first equal to last) divides by 1 and not by 0; that
    // point then takes source `from` and, if evenly spaced, location zStart.
    const Int intervals = std::max<Int>(1, last - first);
    // Integer division drops the remainder, so the last source can fall short of `to`: points 5 to
    // 9 with sources 20 to 30 give step 10 / 4 = 2 and sources 20, 22, 24, 26, 28. With fewer
    // source steps than intervals the step is 0 and all the points share source `from`. A `to`
    // below `from` gives a negative step.
    const Int sourceStep = (to - from) / intervals;
    for (Int i = first; i <= last; ++i) {
        PointRecord& point = points(i);
        const Int source = from + (i - first) * sourceStep;
        point.Ipoint = i;
        point.Isector = sector.Isector;
        point.Iother = source;
        point.InextOther = 0;
        point.Info(kPointInfoFlowDirection) = sector.Info(kSectorInfoFlowDirection);
        point.AreaL = sector.AreaL;
        if (mode == kPointsEvenlySpaced) {
            point.Z_locatn = zStart + (zEnd - zStart) * static_cast<Real>(i - first) / static_cast<Real>(intervals);
        } else {
            point.Z_locatn = points(source).Z_locatn;
            // Where several new points share one source, the source ends up linked to the last of
            // them.
            if (mode == kPointsLinkedToSources) points(source).Iother = i;
        }
        // A copy made afresh for each point, so that a change the call makes to it cannot carry
        // over to the next point.
        Int pointPass = pass;
        LocatePositionOnPath(kPathFromLocation, sector, pointPass, point);
    }
    sector.InletHT.Info(kPointInfoFlowDirection) = sector.Info(kSectorInfoFlowDirection);
    sector.OutletHT.Info(kPointInfoFlowDirection) = sector.Info(kSectorInfoFlowDirection);
}

void InsertSectorsIntoPathChain(Int step, PathRecord& path, Int start, SectorTable& sectors) {
    if (step != 0) {
        Int inserted = start;
        WalkSectorChain(path.Ifirst, sectors, [&](Int s) {
            SectorRecord& sector = sectors(s);
            // A positive link leads on in series, so this sector does not end a branch and gets
            // nothing behind it.
            if (sector.InextSector > 0) return;
            SectorRecord& added = sectors(inserted);
            // The added sector must take the link before it is overwritten two lines below. With
            // sector 3 linked to -7 and 40 inserted, 3 links to 40 and 40 to -7, so the parallel
            // branch at 7 stays attached.
            added.InextSector = sector.InextSector;
            added.Ipath = path.Ipath;
            sector.InextSector = inserted;
            // One number is used up per branch end, so the caller must have a sector record ready
            // at start, start + step and so on for as many ends as the chain has.
            inserted += step;
        });
        return;
    }
    Int end = 0;
    // Keeps the last sector the walk visits; it stays 0 for a path without sectors.
    WalkSectorChain(path.Ifirst, sectors, [&](Int s) { end = s; });
    if (end == 0)
        path.Ifirst = start;
    else
        sectors(end).InextSector = start;
    // Walks from `start` and not from the path's head, as the sectors before it already belong to
    // the path.
    WalkSectorChain(start, sectors, [&](Int s) { sectors(s).Ipath = path.Ipath; });
}

namespace {

//! One side of a cross-flow pair: its first sector, its sub-sector count and
//! their fractions (normalised), and where its sub-sectors and points go.
struct CrossflowSide {
    Int path = 0;
    Int sector = 0;
    Int count = 0;
    CrossflowFractions fractions{};
    Int firstSector = 0;  //!< number of its first sub-sector
    Int firstPoint = 0;   //!< number of the first point of its first sub-sector's run
};

// Gathers what the split needs of one side and checks it before anything is written. A side
// without a path returns with sector 0, which the caller takes as nothing to do; its fractions are
// not looked at. The first sector and point numbers are filled in by the caller once both counts
// are known.
CrossflowSide DescribeCrossflowSide(Int side, const CrossflowFractions& given, const SideTable& sides,
                                    const PathTable& paths) {
    CrossflowSide c;
    const SideRecord& record = sides(side);
    if (record.Ifirst < 1) return c;
    c.path = record.Ifirst;
    c.sector = paths(c.path).Ifirst;
    // Rounds to the nearest whole number, so 2.6 gives 3 sub-sectors and 0.4 gives 0, raised to 1.
    c.count = std::max<Int>(1, std::llround(record.Model(kSideModelCrossflowSubSectors)));
    if (c.count > kCrossflowSubSectorCapacity)
        throw InternalError("BuildCrossflowSectorPair", c.count, kCrossflowSubSectorCapacity);
    Real sum = 0.0;
    for (Int i = 1; i <= c.count; ++i) {
        // Written as a negated comparison so that a NaN fails it too. A fraction of 0 passes and
        // gives a sub-sector without a share.
        if (!(given(i) >= 0.0))
            throw InternalError("BuildCrossflowSectorPair",
                                "side " + std::to_string(side) + " has a negative fraction");
        sum += given(i);
    }
    // Catches all fractions 0 and a sum that overflows, either of which would spoil the division
    // below.
    if (!(sum > 0.0) || !std::isfinite(sum))
        throw InternalError("BuildCrossflowSectorPair",
                            "the fractions of side " + std::to_string(side) + " share nothing");
    for (Int i = 1; i <= c.count; ++i) c.fractions(i) = given(i) / sum;
    return c;
}

//! The middle of stretch i of fractions f laid over `length`, from its start.
Real MiddleOfStretch(const CrossflowFractions& f, Int i, Real length) {
    // With fractions 0.25 and 0.75 over a length of 2, the middles lie at 0.25 and (0.25 + 0.375)
    // * 2 = 1.25.
    Real before = 0.0;
    for (Int k = 1; k < i; ++k) before += f(k);
    return (before + 0.5 * f(i)) * length;
}

//! The point of the sector nearest location z; 0 when it has none (a later
//! point wins only when strictly nearer).
Int NearestSectorPoint(const SectorRecord& sector, Real z, const PointTable& points) {
    Int nearest = 0;
    Real distance = 0.0;
    for (Int i = std::max<Int>(sector.Ipoint1, 1); i <= sector.Ipoint2; ++i) {
        const Real d = std::abs(points(i).Z_locatn - z);
        if (nearest == 0 || d < distance) {
            nearest = i;
            distance = d;
        }
    }
    return nearest;
}

//! Splits the side's first sector into its sub-sectors with their point runs,
//! one point where each sub-sector crosses each stretch of the other side.
void SplitCrossflowSide(const CrossflowSide& own, const CrossflowSide& other, PathTable& paths, SectorTable& sectors,
                        PointTable& points) {
    // Taken as a copy: all sub-sectors start from these same undivided values. The sector's own
    // record is not written here; it leaves the chain only when the path's head is moved at the
    // end.
    const SectorRecord whole = sectors(own.sector);
    const Real a = whole.InletHT.Z_locatn;
    const Real b = whole.Z_farEndHT;
    const Real length = std::abs(b - a);
    const Real span = whole.CellSpan;
    for (Int i = 1; i <= own.count; ++i) {
        const Int c = own.firstSector + i - 1;
        const Real f = own.fractions(i);
        SectorRecord& sub = sectors(c);
        sub = whole;
        sub.Isector = c;
        sub.InletHT.Isector = sub.OutletHT.Isector = c;
        ScaleSectorRecord(f, f, sub);
        sub.CellPosition = i;
        // Set from the undivided span after the scaling, so the result is f * span whatever the
        // scaling does to this field.
        sub.CellSpan = f * span;
        sub.CellLocation = MiddleOfStretch(own.fractions, i, span);
        // With first sub-sector 11 and three of them, 11 links to -12, 12 to -13, and 13 takes
        // over the undivided sector's link, which keeps the rest of the chain attached.
        sub.InextSector = i < own.count ? -(c + 1) : whole.InextSector;
        // Runs lie back to back, one point per sub-sector of the other side: from point 101 with 4
        // facing sub-sectors, the first run is 101 to 104 and the second 105 to 108.
        sub.Ipoint1 = own.firstPoint + (i - 1) * other.count;
        sub.Ipoint2 = sub.Ipoint1 + other.count - 1;
        for (Int m = 1; m <= other.count; ++m) {
            const Int q = sub.Ipoint1 + m - 1;
            const Real d = MiddleOfStretch(other.fractions, m, length);
            // The location follows the sector's direction, while the path coordinate set below
            // grows with d either way: from 4 to 0 with d = 1, the location is 3 and the path
            // coordinate the inlet's plus 1.
            const Real z = b < a ? a - d : a + d;
            const Int source = NearestSectorPoint(whole, z, points);
            PointRecord& point = points(q);
            if (source != 0) {
                CopyPointRecord(source, q, c, points);
            } else {
                // A sector without points lends its inlet end record instead. That record carries
                // an end's numbers and links, so the point's number, sector and facing link are
                // set anew.
                point = whole.InletHT;
                point.Ipoint = q;
                point.Isector = c;
                point.Iother = 0;
            }
            // Position and scaling come after the copy, which would otherwise put back the
            // source's place and undivided values.
            point.Z_locatn = z;
            point.Z_path = whole.InletHT.Z_path + d;
            ScalePointRecord(f, f, point);
        }
    }
    paths(own.path).Ifirst = own.firstSector;
}

}  // namespace

void BuildCrossflowSectorPair(Int sideA, Int sideB, const CrossflowFractions& fractionsA,
                              const CrossflowFractions& fractionsB, SolverControlBlock& control, SideTable& sides,
                              PathTable& paths, SectorTable& sectors, PointTable& points) {
    if (sideA == sideB) throw InternalError("BuildCrossflowSectorPair", "a side cannot face itself");
    CrossflowSide A = DescribeCrossflowSide(sideA, fractionsA, sides, paths);
    CrossflowSide B = DescribeCrossflowSide(sideB, fractionsB, sides, paths);
    if (A.sector < 1 || B.sector < 1) return;
    const Int newSectors = A.count + B.count;
    // Every crossing of two sub-sectors has one point on each side: 2 by 3 sub-sectors need 5
    // sectors and 2 * 2 * 3 = 12 points.
    const Int newPoints = 2 * A.count * B.count;
    // Both capacities are checked before the first write, so a pair that does not fit leaves the
    // network as it was.
    if (control.SectorCount + newSectors > NetworkModel::MaxSectors) return;
    if (control.PointCount + newPoints > NetworkModel::MaxPoints) return;
    MakeNetworkRecords(control.SectorCount + newSectors, control.PointCount + newPoints);

    A.firstSector = control.SectorCount + 1;
    B.firstSector = A.firstSector + A.count;
    A.firstPoint = control.PointCount + 1;
    B.firstPoint = A.firstPoint + A.count * B.count;
    SplitCrossflowSide(A, B, paths, sectors, points);
    SplitCrossflowSide(B, A, paths, sectors, points);
    // Where A's sub-sector i crosses B's sub-sector m: A's point m, B's point i.
    for (Int i = 1; i <= A.count; ++i)
        for (Int m = 1; m <= B.count; ++m) {
            // The two runs are laid out the other way round from each other, hence the swapped
            // indices. With 2 by 3 sub-sectors after 100 points, A's points start at 101 and B's
            // at 107; i = 2, m = 3 pairs point 106 with point 112. The links are set after both
            // splits, which write these point records.
            const Int pa = A.firstPoint + (i - 1) * B.count + m - 1;
            const Int pb = B.firstPoint + (m - 1) * A.count + i - 1;
            points(pa).Iother = pb;
            points(pb).IotherBack = pa;
        }
    control.SectorCount += newSectors;
    control.PointCount += newPoints;
}

void SplitPathByPasses(const IntArray1<kLayerTypeCapacity>& passOrder, Int parent, Int& path, Int& last,
                       SolverControlBlock& control, PathTable& paths, SectorTable& sectors) {
    const Int passes = control.LayerTypeCount;
    // Set first, so that the early returns below hand back a path that was not split.
    last = path;
    if (passes < 1) return;
    if (passes > kLayerTypeCapacity) throw InternalError("SplitPathByPasses", passes, kLayerTypeCapacity);
    // One path fewer than passes is needed, as the first pass keeps the given path.
    if (control.PathCount + passes - 1 > NetworkModel::MaxPaths) return;
    IntArray1<kLayerTypeCapacity> seen{};
    for (Int k = 1; k <= passes; ++k) {
        // The sign only marks a branch. The magnitudes must be a permutation of 1 to `passes`; a
        // repeated pass would leave another without a path.
        const Int q = std::abs(passOrder(k));
        if (q < 1 || q > passes || seen(q) != 0)
            throw InternalError("SplitPathByPasses", "pass order entry " + std::to_string(k) + " is no new pass");
        seen(q) = 1;
    }

    // One path per pass, in the pass order; the first keeps the path.
    const PathRecord whole = paths(path);
    // Two ways to find a pass's path: by its place in the order, for linking the paths, and by
    // pass number, for sorting the sectors. Order 2, -1, 3 on path 5 with 8 paths gives entries 5,
    // 9, 10, so pass 2 has path 5, pass 1 path 9 and pass 3 path 10.
    IntArray1<kLayerTypeCapacity> pathOfEntry{};
    IntArray1<kLayerTypeCapacity> pathOfPass{};
    Int branches = 0;
    for (Int k = 1; k <= passes; ++k) {
        Int number = path;
        if (k > 1) {
            number = ++control.PathCount;
            paths(number) = whole;
            paths(number).Ipath = number;
        }
        paths(number).Ifirst = 0;
        pathOfEntry(k) = number;
        pathOfPass(std::abs(passOrder(k))) = number;
        // The first entry opens a branch whatever its sign; the order 2, -1, 3 has two.
        if (k == 1 || passOrder(k) < 0) ++branches;
    }
    for (Int k = 1; k <= passes; ++k) {
        PathRecord& passPath = paths(pathOfEntry(k));
        // Divided by branches and not by passes, since passes in series carry the same flow. For
        // 2, -1, 3 each path gets half, and the links run 5 to -9, 9 to 10, and 10 to the former
        // next path.
        passPath.FlowFrac = whole.FlowFrac / static_cast<Real>(branches);
        if (k == passes)
            passPath.InextPath = whole.InextPath;
        else
            passPath.InextPath = passOrder(k + 1) < 0 ? -pathOfEntry(k + 1) : pathOfEntry(k + 1);
    }

    // Each sector to its pass's path. Within a pass a sector keeps the link
    // it came by from the sector before it; one that follows a sector of
    // another pass starts a parallel branch at the end of its pass's chain.
    IntArray1<kLayerTypeCapacity> lastOfPass{};
    Int previous = 0, linkIn = 0;
    WalkSectorChain(whole.Ifirst, sectors, [&](Int s) {
        SectorRecord& sector = sectors(s);
        const Int q = sector.Info(kSectorInfoXpassNumber);
        if (q < 1 || q > passes)
            throw InternalError("SplitPathByPasses", "sector " + std::to_string(s) + " has no pass of the order");
        PathRecord& passPath = paths(pathOfPass(q));
        sector.Ipath = passPath.Ipath;
        const Int end = lastOfPass(q);
        if (end == 0)
            passPath.Ifirst = s;
        else
            sectors(end).InextSector = end == previous ? linkIn : -s;
        // The outgoing link is saved for the next sector before it is cleared. Clearing ends the
        // pass's chain here until a later sector of the pass is joined, and so cuts links into
        // other passes.
        linkIn = sector.InextSector;
        sector.InextSector = 0;
        lastOfPass(q) = s;
        previous = s;
    });

    // Areas, and flow shares whose branch ends add up to the pass's share.
    for (Int k = 1; k <= passes; ++k) {
        PathRecord& passPath = paths(pathOfEntry(k));
        SumSectorChainArea(passPath, passPath.AreaHT, sectors);
        Real ends = 0.0;
        WalkSectorChain(passPath.Ifirst, sectors, [&](Int s) {
            // A link of 0 or below marks the end of a branch; sectors followed in series are left
            // out, as their flow would count twice.
            if (sectors(s).InextSector <= 0) ends += sectors(s).FlowFrac;
        });
        // Branch ends of 0.4 and 0.4 in a path with share 0.5 give the factor 0.625 and become
        // 0.25 each. A pass without sectors or without flow has no sum to divide by and is left
        // unscaled.
        if (ends > 0.0) ScalePathFlowShares(passPath.FlowFrac / ends, passPath, sectors);
    }

    if (parent > 0) {
        PathRecord& up = paths(parent);
        // The `Ifirst` of a path of branches holds a path number, not a sector number.
        if (up.KnetPath == kPathOfBranches)
            up.Ifirst = path;
        else
            up.InextPath = path;
    }
    last = pathOfEntry(passes);
}

void ScalePathFlowShares(Real factor, const PathRecord& path, SectorTable& sectors) {
    WalkSectorChain(path.Ifirst, sectors, [&](Int s) {
        sectors(s).FlowFrac *= factor;
        sectors(s).FlowFracBase *= factor;
    });
}

void ShiftPathCoordinates(Real& value, const PathRecord& path, SectorTable& sectors, PointTable& points) {
    Real largest = kNoOutletCoordinate_m;
    if (path.Ifirst > 0) {
        // Worked out once before the walk, which moves the very inlet it is measured from.
        const Real shift = value - sectors(path.Ifirst).InletHT.Z_path;
        WalkSectorChain(path.Ifirst, sectors, [&](Int s) {
            SectorRecord& sector = sectors(s);
            sector.InletHT.Z_path += shift;
            sector.OutletHT.Z_path += shift;
            if (std::abs(shift) > kLeastPointShift_m)
                ForEachSectorPoint(sector, points, [&](PointRecord& point) { point.Z_path += shift; });
            // Parallel branches can end at different coordinates, so the last sector visited need
            // not reach furthest. With value 5, a first inlet at 2 and outlets at 4 and 6, the
            // shift is 3 and 9 is returned.
            largest = std::max(largest, sector.OutletHT.Z_path);
        });
    }
    value = largest;
}

void CopyInfoToPathPoints(const IntArray1<10>& values, Int from, Int to, const PathRecord& path, SectorTable& sectors,
                          PointTable& points) {
    // Shared by end points and points. `from` and `to` must lie within words 1 to 10; a `from`
    // above `to` copies nothing.
    const auto copy = [&](PointRecord& point) {
        for (Int w = from; w <= to; ++w) point.Info(w) = values(w);
    };
    WalkSectorChain(path.Ifirst, sectors, [&](Int s) {
        SectorRecord& sector = sectors(s);
        copy(sector.InletHT);
        copy(sector.OutletHT);
        ForEachSectorPoint(sector, points, copy);
    });
}

}  // namespace pf
