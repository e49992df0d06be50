// Tests of the warning on a condensing front a hold leaves among the
// profile points, over a hand-built side of one path and one sector.
#include "simulation/steps/HeldCondensingFront.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "services/messages/RecordMessage.hpp"
#include "simulation/steps/ConvergenceVerdict.hpp"
#include "stores/services/MessageLog.hpp"
#include "tests/simulation/paths/PathTestFixtures.hpp"

namespace pf {
namespace {

class HeldCondensingFront : public ::testing::Test {
protected:
    void SetUp() override { fixtures::ResetPathTables(); }
    void TearDown() override { fixtures::ResetPathTables(); }

    //! Side 1 (stream 1) of one path and one sector over 0.5 m, entering at
    //! `inlet` (0 or 0.5 m from end A), its four points 0.1 m apart taking
    //! `qualities` from its inlet on; vapour in, liquid out, a gravity head.
    SideRecord& StageCondenser(Real inlet, const std::vector<Real>& qualities) {
        NetworkModel& m = networkModel();
        fixtures::StageSector(1, 1, inlet, 0.5 - inlet, 0.0, 1, 4);
        for (Int i = 1; i <= 4; ++i) {
            const Int point = inlet == 0.0 ? i : 5 - i;  // the point i steps from the inlet
            m.Points(point).PointFlowState.VapourFraction = qualities[static_cast<std::size_t>(i - 1)];
        }
        m.Paths(1).KnetPath = kPathOfSectors;
        m.Paths(1).Ifirst = 1;
        SideRecord& side = m.Sides(1);
        side.Iside = side.Istream = side.Ifirst = 1;
        side.InletState.VapourFraction = 1.0;
        side.OutletState.VapourFraction = 0.0;
        side.OutletState.Pressure = 1.087e5;
        side.SideDpParts(kDpPartGravity) = 7400.0;
        return side;
    }
    bool FrontAmongThePoints(const SideRecord& side) {
        NetworkModel& m = networkModel();
        return CondensingFrontAmongThePoints(side, m.Paths, m.Sectors, m.Points, 1);
    }
};

// The steam condenser on its band of flow ratios, held at its maximum
// loads, condenses barely over most of its core and then within a step:
// the front stands past the first point, among the points, and where it
// stands the duty does not say (its outlet pressure 102-114 kPa on grids 2
// to 4 at 1.44/0.80 times its flows). As shipped, the steam condenses
// within its first step: the front stands between the first two points,
// whose places the grid does not move. A stream that leaves with vapour,
// or whose pressure takes no gravity head, has no such front; the hot
// stream entering at end B is read from its own inlet.
TEST_F(HeldCondensingFront, StandsAmongThePointsPastTheFirstStep) {
    struct Case {
        const char* label;
        std::vector<Real> qualities;  //!< from the inlet on
        Real inlet = 0.0;
        Real outletQuality = 0.0;
        Real gravity = 7400.0;  //!< [Pa]
        bool among = false;
    };
    for (const Case& c : {Case{"past the first step", {0.99, 0.53, 0.0, 0.0}, 0.0, 0.0, 7400.0, true},
                          Case{"within the first step", {1.0, 0.0, 0.0, 0.0}},
                          Case{"entering at end B", {0.99, 0.53, 0.0, 0.0}, 0.5, 0.0, 7400.0, true},
                          Case{"leaving with vapour", {0.99, 0.53, 0.3, 0.2}, 0.0, 0.2},
                          Case{"without a gravity head", {0.99, 0.53, 0.0, 0.0}, 0.0, 0.0, 0.0}}) {
        fixtures::ResetPathTables();
        SideRecord& side = StageCondenser(c.inlet, c.qualities);
        side.OutletState.VapourFraction = c.outletQuality;
        side.SideDpParts(kDpPartGravity) = c.gravity;
        EXPECT_EQ(FrontAmongThePoints(side), c.among) << c.label;
    }
}

// Warning 458 names the stream and its outlet pressure where the solve
// ended converged with the sides held at their maximum loads; a run not
// held, or not converged (its own messages say so), has none.
TEST_F(HeldCondensingFront, AConvergedHoldWarnsThatTheOutletPressureHangsOnTheGrid) {
    for (const bool held : {true, false}) {
        for (const Int verdict : {kIterationConverged, kIterationNotConverged}) {
            fixtures::ResetPathTables();
            StageCondenser(0.0, {0.99, 0.53, 0.0, 0.0});
            NetworkModel& m = networkModel();
            SolverControlBlock& control = m.Control;
            control.SideCount = control.SectorCount = 1;
            control.RunWord = kRunWordPhaseTwo;
            control.HistorySelector = held ? HistoryChoice::HeldAtMaximumLoads : HistoryChoice::Default;
            control.IterationStatus = verdict;
            RunStatus status;
            ClearMessageLog(status);
            NoteHeldCondensingFronts(control, m.Sides, m.Paths, m.Sectors, m.Points, status);
            const bool warned = held && verdict == kIterationConverged;
            ASSERT_EQ(messageLog.entryCount, warned ? 1 : 0) << held << " " << verdict;
            if (!warned) continue;
            EXPECT_EQ(messageLog.numbers(1), 458);
            EXPECT_EQ(messageLog.integerParameters(1, 1), 1);
            EXPECT_DOUBLE_EQ(messageLog.realParameters(1, 1), 1.087e5);
        }
    }
}

}  // namespace
}  // namespace pf
