#include "simulation/network/SectorWallTerms.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace pf {
namespace {

//! Sectors 1 to 6 in use: five of stream 2, one for each wall code 1 to 5,
//! and sector 6 of stream 2 with an unknown code; sector 7 (stream 1) and
//! sector 8 (stream 2, beyond the count in use) take no part.
struct WallTermFixture {
    SolverControlBlock control;
    SideRecord side;
    std::unique_ptr<SectorTable> sectors = std::make_unique<SectorTable>();

    WallTermFixture() {
        control.SectorCount = 7;
        side.Istream = 2;
        for (Int j = 1; j <= 8; ++j) {
            SectorRecord& s = (*sectors)(j);
            s.Istream = j == 7 ? 1 : 2;
            s.KTwall = j <= 5 ? j : kWallTermAHalved;
        }
        (*sectors)(6).KTwall = 9;
        (*sectors)(6).WallShareIn = (*sectors)(6).WallShareOut = -1.0;
    }
    SectorRecord& Sector(Int j) { return (*sectors)(j); }
};

// Terms B = 1, C = 10, A = 100 (passed in the order B, C, A) shared by each
// wall code between the sector's inlet and outlet.
TEST(SectorWallTermsTest, SharesFollowTheWallCode) {
    WallTermFixture f;
    SetSectorWallTerms(f.control, f.side, 1.0, 10.0, 100.0, *f.sectors);
    const struct {
        Int sector;
        Real in;
        Real out;
    } cases[] = {{1, 0.0, 111.0},  {2, 1.0, 110.0}, {3, 51.0, 60.0},
                 {4, 101.0, 10.0}, {5, 111.0, 0.0}, {6, -1.0, -1.0}};  // an unknown code keeps its shares
    for (const auto& c : cases) {
        const SectorRecord& s = f.Sector(c.sector);
        EXPECT_EQ(s.WallTermA, 100.0) << "sector " << c.sector;
        EXPECT_EQ(s.WallTermB, 1.0) << "sector " << c.sector;
        EXPECT_EQ(s.WallTermC, 10.0) << "sector " << c.sector;
        EXPECT_EQ(s.WallShareIn, c.in) << "sector " << c.sector;
        EXPECT_EQ(s.WallShareOut, c.out) << "sector " << c.sector;
    }
    for (Int j : {7, 8}) {
        EXPECT_EQ(f.Sector(j).WallTermA, NotGivenReal) << "sector " << j;
        EXPECT_EQ(f.Sector(j).WallShareIn, NotGivenReal) << "sector " << j;
    }
}

// The preset: no wall term total, the control block's start term as term A,
// and with the code the topology build gives both shares half of it.
TEST(SectorWallTermsTest, PresetHalvesTheStartTermBetweenTheEnds) {
    WallTermFixture f;
    f.control.StartWallTerm = 8.0;
    f.side.WallTermTotal = 5.0;
    PresetSectorWallTerms(kPresetWallTerms, f.control, f.side, *f.sectors);
    EXPECT_EQ(f.side.WallTermTotal, 0.0);
    const SectorRecord& s = f.Sector(3);
    EXPECT_EQ(s.WallTermA, 8.0);
    EXPECT_EQ(s.WallTermB, 0.0);
    EXPECT_EQ(s.WallTermC, 0.0);
    EXPECT_EQ(s.WallShareIn, 4.0);
    EXPECT_EQ(s.WallShareOut, 4.0);

    WallTermFixture other;
    other.side.WallTermTotal = 5.0;
    PresetSectorWallTerms(2, other.control, other.side, *other.sectors);
    EXPECT_EQ(other.side.WallTermTotal, 5.0);
    EXPECT_EQ(other.Sector(3).WallTermA, NotGivenReal);
}

}  // namespace
}  // namespace pf
