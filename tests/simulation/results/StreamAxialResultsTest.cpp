// Tests of the stream axial results on hand-built paths: the outlet state of
// each sector in rows without gaps, the unset values of a path without
// pressure change or a sector without flow area, the 2001-row limit, and the
// reversal of a run of rows.
#include "simulation/results/StreamAxialResults.hpp"

#include <gtest/gtest.h>

#include "stores/geometry/GridCounts.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "stores/simulation/StreamAxialWords.hpp"
#include "tests/simulation/paths/PathTestFixtures.hpp"

namespace pf {
namespace {

Real Row(Int slot, Int row, Int stream = 1) { return simulationResults().StreamAxialResults(slot, row, stream); }

// Path 1 of stream 1 from 2e5 Pa to 1.8e5 Pa, one width position, 10 axial
// positions; sectors 1, 2, 3 in series across positions 1-4, 4-7, 7-10, each
// with flow area 0.01 m2 and outlet pressure falling by 5000 Pa.
class StreamAxial : public ::testing::Test {
protected:
    NetworkModel& m = networkModel();
    void SetUp() override {
        fixtures::ResetPathTables();
        arrayModel.Ioption(kIoptionStreamCount) = 1;
        arrayModel.Istream(kIstreamFlowDirection, 1) = kFlowFromEndA;
        gridCounts.words(kGridAxialPoints) = 10;
        m.Control.PathCount = 1;
        m.Control.WidthPositionCount = 1;
        PathRecord& path = m.Paths(1);
        path.Ifirst = 1;
        path.FirstAxialSeen = 1;
        path.StartInletState.Pressure = 2.0e5;
        path.StartOutletState.Pressure = 1.8e5;
        for (Int i = 1; i <= 3; ++i) Sector(i, i < 3 ? i + 1 : 0, 3 * i - 2, 3 * i + 1);
    }
    void TearDown() override { fixtures::ResetPathTables(); }
    SectorRecord& Sector(Int i, Int next, Int in, Int out) {
        SectorRecord& s = m.Sectors(i);
        s.Isector = i, s.Istream = 1, s.InextSector = next;
        s.Info(kSectorInfoInletAxialIndex) = in;
        s.Info(kSectorInfoOutletAxialIndex) = out;
        s.CellPosition = 1;
        s.CellLocation = 0.1 * i;
        s.FlowArea = 0.01;
        s.BalancedFlow = 1.5;
        s.OutletHT.PointFlowState.MassFlow = 2.0;
        s.OutletHT.PointFlowState.Pressure = 2.0e5 - 5000.0 * i;
        s.OutletHT.PointFlowState.Temperature = 300.0 + i;
        s.OutletHT.PointFlowState.VapourFraction = 0.0;
        return s;
    }
    void Build() { BuildStreamAxialResults(m.Control, m.Paths, m.Sectors); }
};

TEST_F(StreamAxial, SectorsInRowsWithoutGaps) {
    Build();
    for (Int i = 1; i <= 3; ++i) {
        EXPECT_EQ(Row(kAxialSectorNumber, i), static_cast<Real>(i)) << i;
        EXPECT_DOUBLE_EQ(Row(kAxialDistance, i), 0.1 * i);
        EXPECT_DOUBLE_EQ(Row(kAxialMassFlux, i), 200.0);
        EXPECT_DOUBLE_EQ(Row(kAxialMassFluxBalanced, i), 150.0);
        EXPECT_DOUBLE_EQ(Row(kAxialPressureChange, i), -5000.0 * i);
        EXPECT_DOUBLE_EQ(Row(kAxialFractionalPressureChange, i), 0.25 * i);
        EXPECT_EQ(Row(kAxialPointNumber, i), static_cast<Real>(3 * i + 1));
        EXPECT_EQ(Row(kAxialXpassNumber, i), NotGivenReal);  // not a strip
    }
    for (Int r = 4; r <= 10; ++r) EXPECT_EQ(Row(kAxialDistance, r), NotGivenReal) << r;
}

// No pressure change over the path and no flow area: no fractions or fluxes
// rather than infinities.
TEST_F(StreamAxial, ZeroPathPressureChangeAndZeroFlowAreaLeaveUnsetValues) {
    m.Paths(1).StartOutletState.Pressure = 2.0e5;
    m.Sectors(2).FlowArea = 0.0;
    Build();
    for (Int i = 1; i <= 3; ++i) EXPECT_EQ(Row(kAxialFractionalPressureChange, i), NotGivenReal) << i;
    EXPECT_EQ(Row(kAxialMassFlux, 2), NotGivenReal);
    EXPECT_EQ(Row(kAxialMassFluxBalanced, 2), NotGivenReal);
    EXPECT_DOUBLE_EQ(Row(kAxialMassFlux, 3), 200.0);
}

// Strips take their row from their axial index: a strip at index 2001 fills
// the last row; the next one, at 2002, ends the path, and the strip after it
// is never listed.
TEST_F(StreamAxial, PathStopsAtTheLastRow) {
    Sector(1, 2, 2001, 2001).Info(kSectorInfoXpassNumber) = 4;
    Sector(2, 3, 2002, 2002);
    Sector(3, 0, 5, 5);
    Build();
    EXPECT_EQ(Row(kAxialSectorNumber, 1), 1.0);
    EXPECT_EQ(Row(kAxialXpassNumber, 1), 4.0);
    EXPECT_EQ(Row(kAxialSectorNumber, 2), NotGivenReal);
    EXPECT_EQ(Row(kAxialSectorNumber, 2001), NotGivenReal);  // moved to row 1
}

// Strips at axial indices 1, 2 and 4 (a gap at row 3) from the right-hand
// side: the first row stays in row 1 and the gap closes; a strip listed
// against the width counts its points in the last width position.
TEST_F(StreamAxial, StripRowsKeepTheirPlaceAndCloseTheirGaps) {
    m.Control.WidthPositionCount = 2;
    Sector(1, 2, 1, 1);
    Sector(2, 3, 2, 2);
    SectorRecord& last = Sector(3, 0, 4, 4);
    last.Z_locIn = 0.5, last.Z_locOut = 0.2;
    Build();
    const Real sectors[] = {1, 2, 3};
    for (Int r = 1; r <= 3; ++r) EXPECT_EQ(Row(kAxialSectorNumber, r), sectors[r - 1]) << r;
    EXPECT_EQ(Row(kAxialSectorNumber, 4), NotGivenReal);
    EXPECT_EQ(Row(kAxialPointNumber, 3), 10.0 + 4.0);
}

TEST_F(StreamAxial, ReverseResultRowsTurnsARunRound) {
    auto& table = simulationResults().StreamAxialResults;
    for (Int r = 1; r <= 6; ++r) table(kAxialSectorNumber, r, 2) = static_cast<Real>(r);
    ReverseResultRows(2, 5, 2);  // even run
    const Real even[] = {1, 5, 4, 3, 2, 6};
    for (Int r = 1; r <= 6; ++r) EXPECT_EQ(table(kAxialSectorNumber, r, 2), even[r - 1]) << r;
    ReverseResultRows(1, 3, 2);  // odd run: the middle row stays
    const Real odd[] = {4, 5, 1, 3, 2, 6};
    for (Int r = 1; r <= 6; ++r) EXPECT_EQ(table(kAxialSectorNumber, r, 2), odd[r - 1]) << r;
}

// A stream without exchange gets no rows.
TEST_F(StreamAxial, StreamWithoutExchangeGetsNoRows) {
    arrayModel.Istream(kIstreamFlowDirection, 1) = kFlowNoExchange;
    Build();
    EXPECT_EQ(Row(kAxialDistance, 1), NotGivenReal);
}

}  // namespace
}  // namespace pf
