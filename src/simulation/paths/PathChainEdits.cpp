// Edits of a path's sector chain, its points and coordinates.
#include "simulation/paths/PathChainEdits.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "simulation/paths/PathPositions.hpp"
#include "simulation/paths/PathSectors.hpp"

namespace pf {

namespace {

//! A shift of the path coordinates up to this leaves the points alone [m].
constexpr Real kLeastPointShift_m = 1.0e-4;
//! The largest outlet coordinate of a path without sectors [m].
constexpr Real kNoOutletCoordinate_m = -1.0e6;

//! Calls visit(point) for each point of the sector's range, number 0 skipped.
template <typename Visit>
void ForEachSectorPoint(const SectorRecord& sector, PointTable& points, Visit visit) {
    for (Int i = std::max<Int>(sector.Ipoint1, 1); i <= sector.Ipoint2; ++i) visit(points(i));
}

}  // namespace

void CreateSectorPoints(Int mode, SectorRecord& sector, Int pass, Int first, Int last, Int from, Int to,
                        Real zStart, Real zEnd, PointTable& points) {
    const Int intervals = std::max<Int>(1, last - first);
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
            if (mode == kPointsLinkedToSources) points(source).Iother = i;
        }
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
            if (sector.InextSector > 0) return;
            SectorRecord& added = sectors(inserted);
            added.InextSector = sector.InextSector;
            added.Ipath = path.Ipath;
            sector.InextSector = inserted;
            inserted += step;
        });
        return;
    }
    Int end = 0;
    WalkSectorChain(path.Ifirst, sectors, [&](Int s) { end = s; });
    if (end == 0) path.Ifirst = start;
    else sectors(end).InextSector = start;
    WalkSectorChain(start, sectors, [&](Int s) { sectors(s).Ipath = path.Ipath; });
}

void BuildCrossflowSectorPair(Int, Int) { throw NotAvailable("BuildCrossflowSectorPair"); }

void SplitPathByPasses(const IntArray1<kLayerTypeCapacity>& passOrder, Int parent, Int& path, Int& last,
                       SolverControlBlock& control, PathTable& paths, SectorTable& sectors) {
    const Int passes = control.LayerTypeCount;
    last = path;
    if (passes < 1) return;
    if (passes > kLayerTypeCapacity)
        throw InternalError("SplitPathByPasses", passes, kLayerTypeCapacity);
    if (control.PathCount + passes - 1 > NetworkModel::MaxPaths) return;
    IntArray1<kLayerTypeCapacity> seen{};
    for (Int k = 1; k <= passes; ++k) {
        const Int q = std::abs(passOrder(k));
        if (q < 1 || q > passes || seen(q) != 0)
            throw InternalError("SplitPathByPasses", "pass order entry " + std::to_string(k) + " is no new pass");
        seen(q) = 1;
    }

    // One path per pass, in the pass order; the first keeps the path.
    const PathRecord whole = paths(path);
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
        if (k == 1 || passOrder(k) < 0) ++branches;
    }
    for (Int k = 1; k <= passes; ++k) {
        PathRecord& passPath = paths(pathOfEntry(k));
        passPath.FlowFrac = whole.FlowFrac / static_cast<Real>(branches);
        if (k == passes) passPath.InextPath = whole.InextPath;
        else passPath.InextPath = passOrder(k + 1) < 0 ? -pathOfEntry(k + 1) : pathOfEntry(k + 1);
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
        if (end == 0) passPath.Ifirst = s;
        else sectors(end).InextSector = end == previous ? linkIn : -s;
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
            if (sectors(s).InextSector <= 0) ends += sectors(s).FlowFrac;
        });
        if (ends > 0.0) ScalePathFlowShares(passPath.FlowFrac / ends, passPath, sectors);
    }

    if (parent > 0) {
        PathRecord& up = paths(parent);
        if (up.KnetPath == kPathOfBranches) up.Ifirst = path;
        else up.InextPath = path;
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
        const Real shift = value - sectors(path.Ifirst).InletHT.Z_path;
        WalkSectorChain(path.Ifirst, sectors, [&](Int s) {
            SectorRecord& sector = sectors(s);
            sector.InletHT.Z_path += shift;
            sector.OutletHT.Z_path += shift;
            if (std::abs(shift) > kLeastPointShift_m)
                ForEachSectorPoint(sector, points, [&](PointRecord& point) { point.Z_path += shift; });
            largest = std::max(largest, sector.OutletHT.Z_path);
        });
    }
    value = largest;
}

void CopyInfoToPathPoints(const IntArray1<10>& values, Int from, Int to, const PathRecord& path,
                          SectorTable& sectors, PointTable& points) {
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
