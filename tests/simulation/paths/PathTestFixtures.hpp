#pragma once
// Helpers of the path tests: the network model's path, sector and node tables
// back to their fresh state (the points the tests use too), and a sector of
// one pass with its end points and points along it.

#include "stores/run/ArrayModel.hpp"
#include "stores/simulation/NetworkModel.hpp"

namespace pf::fixtures {

//! The network tables the path routines write, and the first `points`
//! points, reset; the array model cleared.
inline void ResetPathTables(Int points = 200) {
    NetworkModel& m = networkModel();
    // The records the fixtures stage are made first, so a step that makes the
    // records it numbers finds them made and does not freshen them again.
    MakeNetworkRecords(ArrayModel::MaxSides, points);
    InitSolverControlBlock(m.Control);
    for (Int k = 1; k <= NetworkModel::MaxPaths; ++k) InitPathRecord(m.Paths(k));
    for (Int k = 1; k <= ArrayModel::MaxSides; ++k) InitSectorRecord(m.Sectors(k));
    for (Int k = 1; k <= points; ++k) InitPointRecord(m.Points(k));
    for (Int k = 1; k <= NetworkModel::MaxNodes; ++k) InitNodeRecord(m.Nodes(k));
    ClearArrayModel();
}

//! Sector `s` of stream `stream` from location zIn to zOut [m from end A]
//! with the inlet end point at path coordinate zPathIn, and points
//! first..last spaced evenly between its ends (their path coordinates from
//! that of the inlet end point).
inline SectorRecord& StageSector(Int s, Int stream, Real zIn, Real zOut, Real zPathIn, Int first, Int last) {
    NetworkModel& m = networkModel();
    SectorRecord& sector = m.Sectors(s);
    sector.Isector = s;
    sector.Istream = stream;
    sector.Ipoint1 = first;
    sector.Ipoint2 = last;
    sector.Z_farEndHT = zOut;
    sector.InletHT.Z_locatn = zIn;
    sector.InletHT.Z_path = zPathIn;
    sector.OutletHT.Z_locatn = zOut;
    sector.OutletHT.Z_path = zPathIn + (zOut > zIn ? zOut - zIn : zIn - zOut);
    const Int n = last - first + 2;  // intervals between the end points
    for (Int i = first; i <= last; ++i) {
        PointRecord& point = m.Points(i);
        const Real f = static_cast<Real>(i - first + 1) / static_cast<Real>(n);
        point.Ipoint = i;
        point.Isector = s;
        point.Z_locatn = zIn + f * (zOut - zIn);
        point.Z_path = zPathIn + f * (sector.OutletHT.Z_path - zPathIn);
    }
    return sector;
}

}  // namespace pf::fixtures
