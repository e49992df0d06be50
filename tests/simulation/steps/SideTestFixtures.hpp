#pragma once
// Helpers of the side march and enthalpy walk tests: side 1 of stream 1 with
// one path of sectors, unit scales and the averaged march, on fresh tables.

#include "simulation/steps/SectorMarch.hpp"
#include "tests/simulation/paths/PathTestFixtures.hpp"

namespace pf::fixtures {

//! The path tables reset and side 1 staged: its first path 1, a path of
//! sectors; heat and area scales 1; the averaged march; its inlet vector
//! (1, 2, ..., 6).
inline SideRecord& StageSideWithOnePath() {
    ResetPathTables();
    NetworkModel& m = networkModel();
    SideRecord& side = m.Sides(1);
    InitSideRecord(side);
    side.Iside = side.Istream = 1;
    side.Ifirst = 1;
    side.Qscale = side.AreaScale = 1.0;
    side.MarchMode = kMarchAveraged;
    for (Int i = 1; i <= StateVector::Extent1; ++i) side.InletVector(i) = static_cast<Real>(i);
    PathRecord& path = m.Paths(1);
    path.Ipath = path.Iside = 1;
    path.KnetPath = kPathOfSectors;
    return side;
}

//! The tables and side 1 back to their fresh state.
inline void ClearStagedSide() {
    ResetPathTables();
    InitSideRecord(networkModel().Sides(1));
}

}  // namespace pf::fixtures
