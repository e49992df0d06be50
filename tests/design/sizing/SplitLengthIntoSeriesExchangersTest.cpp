// The division of the effective length among exchangers in series on small
// hand-made profiles of 1 m intervals: the one-unit fit, the joint search with
// its preferences (fewer two-phase streams, then fewer streams, then nearer
// the window's middle, a tie keeping the first interval), the removal of an
// inserted distributor length at a joint with its trace line, and the units
// each stream passes through.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/sizing/SplitLengthIntoSeriesExchangers.hpp"
#include "stores/ResetStore.hpp"
#include "stores/design/SeriesExchangerEnds.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/streams/CompositeCurves.hpp"
#include "tests/common/ReportUnitsFixture.hpp"

namespace pf {
namespace {

using fixtures::ReportUnits;

class SeriesSplit : public ::testing::Test {
protected:
    //! A profile of `points` points 1 m apart from 0, and streams spanning
    //! the given (first, last) points, all flowing from end A.
    void SetUp() override {
        ResetStore(compositeCurves);
        ResetStore(exchangerBlockData);
        ResetStore(seriesExchangerEnds);
    }
    void Profile(Int points, std::vector<std::pair<Int, Int>> streams) {
        CompositeCurves& cc = compositeCurves;
        cc.CompositePointCount = points;
        for (Int c = 1; c <= points; ++c) cc.LengthProfile(c) = static_cast<Real>(c - 1);
        for (Int c = 1; c < points; ++c) {
            cc.IntervalStreamCount(c) = 2;
            cc.IntervalTwoPhaseCount(c) = 0;
        }
        exchangerBlockData.EffectiveLength = static_cast<Real>(points - 1);
        exchangerBlockData.SideBarWidth = 0.0;
        exchangerBlockData.NumberOfStreams = static_cast<Int>(streams.size());
        for (Int s = 1; s <= exchangerBlockData.NumberOfStreams; ++s) {
            exchangerBlockData.FlowDirectionSign(s) = 1;
            cc.StreamFirstPoint(s) = streams[static_cast<std::size_t>(s - 1)].first;
            cc.StreamLastPoint(s) = streams[static_cast<std::size_t>(s - 1)].second;
        }
    }
    void Split(Int n, Real EA, Real EB, Real M, Int traceUnit = 0) {
        RealArray1<2> ends{};
        ends(1) = EA;
        ends(2) = EB;
        SplitLengthIntoSeriesExchangers(traceUnit, n, ends, M, streamSeriesCount, fit);
    }
    IntArray1<kStreamCapacity> streamSeriesCount{};
    Int fit = -1;
};

TEST_F(SeriesSplit, OneUnitTakesTheWholeLengthAndChecksItAgainstTheMaximum) {
    // 3.0 + 0.2 + 0.2 + 2 x 0.01 = 3.42 m against 3.3 m and 3.5 m.
    struct Case {
        Real maximum;
        Int fit;
    };
    for (const Case k : {Case{3.3, 0}, Case{3.5, 1}}) {
        Profile(4, {{1, 4}, {2, 3}});
        exchangerBlockData.SideBarWidth = 0.01;
        Split(1, 0.2, 0.2, k.maximum);
        EXPECT_EQ(fit, k.fit) << k.maximum;
        const SeriesExchangerEnds& se = seriesExchangerEnds;
        EXPECT_EQ(se.SeriesUnitCount, 1);
        EXPECT_EQ(se.SeriesUnitEndPoint(1), 4);
        EXPECT_DOUBLE_EQ(se.SeriesUnitEndLength(1), 3.0);
        for (Int s = 1; s <= 2; ++s) {
            EXPECT_EQ(se.FirstSeriesUnit(s), 1);
            EXPECT_EQ(se.LastSeriesUnit(s), 1);
            EXPECT_EQ(streamSeriesCount(s), 1);
        }
    }
}

// Two units over 0 to 4 m with end zones 0.1 m and a maximum of 3.2 m: each
// unit may hold 3.0 m, so the joint's window is 1.0 to 3.0 m with its middle
// at 2.0 m; intervals 2 (1 to 2 m) and 3 (2 to 3 m) both touch the middle,
// intervals 1 and 4 lie 1 m from it.
struct JointCase {
    const char* label;
    std::vector<Int> twoPhase;  // per interval 1 to 4
    std::vector<Int> streams;
    Int endPoint;
    Real endLength;
    std::string trace;
    Real EB = 0.1;
    Real maximum = 3.2;
};

class SeriesJoint : public SeriesSplit, public ::testing::WithParamInterface<JointCase> {};

TEST_P(SeriesJoint, PlacesTheJointByTwoPhaseStreamsThenStreamsThenDistance) {
    const JointCase& k = GetParam();
    ReportUnits units;
    Profile(5, {{1, 5}});
    for (Int c = 1; c <= 4; ++c) {
        compositeCurves.IntervalTwoPhaseCount(c) = k.twoPhase[static_cast<std::size_t>(c - 1)];
        compositeCurves.IntervalStreamCount(c) = k.streams[static_cast<std::size_t>(c - 1)];
    }
    Split(2, 0.1, k.EB, k.maximum, ReportUnits::kColumns);
    const SeriesExchangerEnds& se = seriesExchangerEnds;
    EXPECT_EQ(se.SeriesUnitEndPoint(1), k.endPoint);
    EXPECT_NEAR(se.SeriesUnitEndLength(1), k.endLength, 1e-12);
    EXPECT_EQ(se.SeriesUnitEndPoint(2), 5);
    EXPECT_DOUBLE_EQ(se.SeriesUnitEndLength(2), 4.0);
    EXPECT_EQ(fit, 1);
    EXPECT_EQ(se.FirstSeriesUnit(1), 1);
    EXPECT_EQ(se.LastSeriesUnit(1), 2);
    EXPECT_EQ(streamSeriesCount(1), 2);
    EXPECT_EQ(units.Lines(ReportUnits::kColumns), std::vector<std::string>{k.trace});
}

const JointCase kJointCases[] = {
    {"TieKeepsTheFirst",
     {0, 0, 0, 0},
     {2, 2, 2, 2},
     2,
     2.0,
     "  END OF EXCH. 1 IN STEP  2:  2000.MM FROM START OF EFFECTIVE LENGTH"},
    {"AvoidsTwoPhaseEvenFarther",
     {1, 1, 1, 0},
     {2, 2, 2, 2},
     4,
     3.0,
     "  END OF EXCH. 1 IN STEP  4:  3000.MM FROM START OF EFFECTIVE LENGTH"},
    {"ThenFewerStreams",
     {1, 1, 1, 1},
     {3, 3, 2, 3},
     3,
     2.0,
     "  END OF EXCH. 1 IN STEP  3:  2000.MM FROM START OF EFFECTIVE LENGTH"},
    {"ThenNearerTheMiddle",
     {0, 0, 0, 0},
     {2, 3, 2, 2},
     3,
     2.0,
     "  END OF EXCH. 1 IN STEP  3:  2000.MM FROM START OF EFFECTIVE LENGTH"},
    // End B's zone of 0.3 m and a maximum of 3.3 m: the window 1.2 to 3.0 m
    // has its middle at 2.1 m, inside interval 3.
    {"MiddleInsideAnInterval",
     {0, 0, 0, 0},
     {2, 2, 2, 2},
     3,
     2.1,
     "  END OF EXCH. 1 IN STEP  3:  2100.MM FROM START OF EFFECTIVE LENGTH",
     0.3,
     3.3},
};
INSTANTIATE_TEST_SUITE_P(Cases, SeriesJoint, ::testing::ValuesIn(kJointCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SeriesSplit, TheSearchStopsAfterTheFirstIntervalBeyondTheWindow) {
    // 0 to 5 m, window 2.0 to 3.0 m: interval 4 (3 to 4 m) is the last one
    // looked at, so interval 5, the only one free of two-phase streams, is
    // never taken.
    Profile(6, {{1, 6}});
    for (Int c = 1; c <= 4; ++c) compositeCurves.IntervalTwoPhaseCount(c) = 1;
    Split(2, 0.1, 0.1, 3.2);
    EXPECT_EQ(seriesExchangerEnds.SeriesUnitEndPoint(1), 3);
    EXPECT_NEAR(seriesExchangerEnds.SeriesUnitEndLength(1), 2.5, 1e-12);
}

TEST_F(SeriesSplit, AJointOnAnInsertedLengthEndsTheUnitEarlyAndRemovesIt) {
    ReportUnits units;
    Profile(5, {{1, 5}, {4, 5}});
    // Only interval 3 (2 to 3 m) is free of two-phase streams; 0.15 m was
    // inserted in it for an intermediate distributor.
    for (const Int c : {1, 2, 4}) compositeCurves.IntervalTwoPhaseCount(c) = 1;
    seriesExchangerEnds.InsertedLength(4) = 0.15;
    Split(2, 0.1, 0.1, 3.2, ReportUnits::kColumns);
    const SeriesExchangerEnds& se = seriesExchangerEnds;
    EXPECT_EQ(se.SeriesUnitEndPoint(1), 3);
    EXPECT_NEAR(se.SeriesUnitEndLength(1), 2.85, 1e-12);
    const Real expected[] = {0.0, 1.0, 2.0, 2.85, 3.85};
    for (Int c = 1; c <= 5; ++c) EXPECT_NEAR(compositeCurves.LengthProfile(c), expected[c - 1], 1e-12) << c;
    EXPECT_NEAR(exchangerBlockData.EffectiveLength, 3.85, 1e-12);
    EXPECT_EQ(se.InsertedLength(4), 0.0);
    EXPECT_NEAR(se.SeriesUnitEndLength(2), 3.85, 1e-12);
    // The second stream starts beyond the joint.
    EXPECT_EQ(se.FirstSeriesUnit(2), 2);
    EXPECT_EQ(se.LastSeriesUnit(2), 2);
    EXPECT_EQ(units.Lines(ReportUnits::kColumns),
              std::vector<std::string>{"  END OF EXCH. 1 IN STEP  3:  2850.MM FROM START EFF.LEN. ( 150.MM REMOVED)"});
}

TEST_F(SeriesSplit, ThreeUnitsPlaceEachStreamInTheUnitsItCrosses) {
    // 0 to 6 m, each unit allowed 2.0 m: the joints fall at 2 m and 4 m.
    Profile(7, {{4, 5}, {1, 7}, {1, 3}});
    Split(3, 0.1, 0.1, 2.2);
    const SeriesExchangerEnds& se = seriesExchangerEnds;
    EXPECT_EQ(se.SeriesUnitEndPoint(1), 2);
    EXPECT_EQ(se.SeriesUnitEndPoint(2), 4);
    EXPECT_EQ(se.SeriesUnitEndPoint(3), 7);
    EXPECT_NEAR(se.SeriesUnitEndLength(1), 2.0, 1e-12);
    EXPECT_NEAR(se.SeriesUnitEndLength(2), 4.0, 1e-12);
    EXPECT_EQ(fit, 1);
    struct Expected {
        Int first, last, count;
    };
    const Expected e[] = {{2, 2, 1}, {1, 3, 3}, {1, 1, 1}};
    for (Int s = 1; s <= 3; ++s) {
        EXPECT_EQ(se.FirstSeriesUnit(s), e[s - 1].first) << s;
        EXPECT_EQ(se.LastSeriesUnit(s), e[s - 1].last) << s;
        EXPECT_EQ(streamSeriesCount(s), e[s - 1].count) << s;
    }
    // A maximum 0.1 m shorter leaves every unit too long.
    Profile(7, {{4, 5}, {1, 7}, {1, 3}});
    Split(3, 0.1, 0.1, 2.1);
    EXPECT_EQ(fit, 0);
}

}  // namespace
}  // namespace pf
