// The warning on a condensing front a hold leaves among the profile points.
#include "simulation/steps/HeldCondensingFront.hpp"

#include <cmath>

#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "simulation/steps/ConvergenceVerdict.hpp"

namespace pf {

namespace {

//! The side's inlet end [m from end A]: the inlet end of its first sector,
//! the first of its first path or of that path's first branch.
Real InletLocation(const SideRecord& side, const PathTable& paths, const SectorTable& sectors) {
    const PathRecord& first = paths(side.Ifirst);
    const Int path = first.KnetPath == kPathOfSectors ? side.Ifirst : first.Ifirst;
    return sectors(paths(path).Ifirst).InletHT.Z_locatn;
}

}  // namespace

bool CondensingFrontAmongThePoints(const SideRecord& side, const PathTable& paths, const SectorTable& sectors,
                                   const PointTable& points, Int sectorCount) {
    if (side.Ifirst == 0 || !(side.InletState.VapourFraction > 0.0) || side.OutletState.VapourFraction != 0.0 ||
        side.SideDpParts(kDpPartGravity) == 0.0)
        return false;
    const Real inlet = InletLocation(side, paths, sectors);
    // The distance from the inlet of the side's first point, and of the
    // furthest point that holds vapour.
    Real first = -1.0;
    Real furthestVapour = -1.0;
    for (Int s = 1; s <= sectorCount; ++s) {
        const SectorRecord& sector = sectors(s);
        if (sector.Istream != side.Istream) continue;
        for (Int i = sector.Ipoint1; i <= sector.Ipoint2; ++i) {
            if (i == 0) continue;
            const PointRecord& point = points(i);
            const Real distance = std::abs(point.Z_locatn - inlet);
            if (first < 0.0 || distance < first) first = distance;
            const Real x = point.PointFlowState.VapourFraction;
            if (DiffersFromNotGiven(x) && x > 0.0 && distance > furthestVapour) furthestVapour = distance;
        }
    }
    return first >= 0.0 && furthestVapour > first;
}

void NoteHeldCondensingFronts(const SolverControlBlock& control, const SideTable& sides, const PathTable& paths,
                              const SectorTable& sectors, const PointTable& points, RunStatus& status) {
    if (control.IterationStatus != kIterationConverged || !SidesHeldAtMaximumLoads(control)) return;
    for (Int k = 1; k <= control.SideCount; ++k) {
        const SideRecord& side = sides(k);
        if (CondensingFrontAmongThePoints(side, paths, sectors, points, control.SectorCount))
            RecordMessage(msg::HeldFrontOutletPressure, status, side.Istream, 0, 0, 0, side.OutletState.Pressure);
    }
}

}  // namespace pf
