// The design sections and zones: their boundaries, each stream's first and
// last piece, the zones' loads and mean temperature differences (against the
// analytic LMTD of two constant-cp streams) and the trace.

#include "design/setup/DesignSectionsAndZones.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "design/setup/CheckStreamRedistribution.hpp"
#include "stores/ResetStore.hpp"
#include "stores/design/DesignSections.hpp"
#include "stores/design/DesignZones.hpp"
#include "stores/geometry/DesignStreamCodes.hpp"
#include "stores/streams/CompositeCurves.hpp"
#include "tests/common/ReportUnitsFixture.hpp"
#include "tests/design/setup/LinearCompositeCurves.hpp"

namespace pf {
namespace {

using fixtures::Composites;
using fixtures::CurveStream;
using fixtures::ReportUnits;
using Lines = std::vector<std::string>;
using Ints = std::vector<Int>;

template <Int N>
Ints Leading(const IntArray1<N>& a, Int count) {
    Ints r;
    for (Int k = 1; k <= count; ++k) r.push_back(a(k));
    return r;
}

Lines RunSections(Int streamCount) {
    ReportUnits units;
    const CompositeCurves& cc = compositeCurves;
    DetermineSections(ReportUnits::kColumns, cc.StreamFirstPoint, cc.StreamLastPoint, cc.CompositePointCount,
                      streamCount);
    return units.Lines(ReportUnits::kColumns);
}

Lines RunZones(Int streamCount) {
    ReportUnits units;
    const DesignStreamArrays& ds = designStreamArrays;
    DetermineZones(ReportUnits::kColumns, ds.RedistributionCode, ds.RedistributionPoint, streamCount);
    return units.Lines(ReportUnits::kColumns);
}

TEST(DesignSections, AStartSharedByTwoStreamsIsOneBoundary) {
    fixtures::FillLinearCurves(Composites{}, {{1, 11}, {4, 11}, {4, 8}});
    const Lines trace = RunSections(3);
    const DesignSections& ds = designSections;
    EXPECT_EQ(ds.SectionCount, 3);
    EXPECT_EQ(Leading(ds.SectionBoundary, 5), (Ints{1, 4, 8, 11, 0}));
    EXPECT_EQ(Leading(ds.StreamFirstSection, 3), (Ints{1, 2, 2}));
    EXPECT_EQ(Leading(ds.StreamLastSection, 3), (Ints{3, 3, 2}));
    const Lines expected{"", " *** THIS EXCHANGER HAS  3 SECTIONS BETWEEN POINTS   1   4   8  11",
                         " STREAM  1 IS IN SECTIONS  1 TO  3", " STREAM  2 IS IN SECTIONS  2 TO  3",
                         " STREAM  3 IS IN SECTIONS  2 TO  2"};
    EXPECT_EQ(trace, expected);
}

TEST(DesignSections, OneSectionIsOneLine) {
    fixtures::FillLinearCurves(Composites{}, {{1, 11}, {1, 11}});
    EXPECT_EQ(RunSections(2), (Lines{"", " *** THIS EXCHANGER HAS ONLY ONE SECTION"}));
    EXPECT_EQ(designSections.SectionCount, 1);
}

// Twenty streams with ends of their own: 40 boundaries, 10 on the first line
// and 25 on the next, in I4 fields.
TEST(DesignSections, TheTraceListsTenThenTwentyFiveBoundariesPerLine) {
    std::vector<CurveStream> streams;
    for (Int j = 1; j <= 20; ++j) streams.push_back({j, 100 + j});
    fixtures::FillLinearCurves(Composites{.points = 121}, streams);
    const Lines trace = RunSections(20);
    EXPECT_EQ(designSections.SectionCount, 39);
    ASSERT_EQ(trace.size(), 1u + 3u + 20u);
    EXPECT_EQ(trace[1], " *** THIS EXCHANGER HAS 39 SECTIONS BETWEEN POINTS   1   2   3   4   5   6   7   8   9  10");
    EXPECT_EQ(trace[2],
              "       11  12  13  14  15  16  17  18  19  20 101 102 103 104 105 106 107 108 109 110 111 112 113 114 "
              "115");
    EXPECT_EQ(trace[3], "      116 117 118 119 120");
    EXPECT_EQ(trace[4], " STREAM  1 IS IN SECTIONS  1 TO 20");
    EXPECT_EQ(trace[23], " STREAM 20 IS IN SECTIONS 20 TO 39");
}

class DesignZonesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetStore(designStreamCodes); }
    void TearDown() override { ResetStore(designStreamCodes); }
};

// Stream 1 spans every point; streams 2 and 3 start and end at point 2, one
// after the boundary at point 1: no zone of a single interval at a stream's
// end. Stream 4 starts at point 6.
TEST_F(DesignZonesTest, StreamEndsOpenNoZoneOfOneInterval) {
    fixtures::FillLinearCurves(Composites{}, {{1, 11}, {2, 11}, {1, 2}, {6, 11}});
    const Lines trace = RunZones(4);
    const DesignZones& dz = designZones;
    EXPECT_EQ(dz.ZoneCount, 2);
    EXPECT_EQ(Leading(dz.ZoneBoundary, 4), (Ints{1, 6, 11, 0}));
    // First point at L or L + 1, last at U or U + 1; a later zone overwrites.
    EXPECT_EQ(Leading(dz.FirstZone, 4), (Ints{1, 1, 1, 2}));
    EXPECT_EQ(Leading(dz.LastZone, 4), (Ints{2, 2, 0, 2}));
    const Lines expected{"",
                         " *** THIS EXCHANGER HAS  2 ZONES BETWEEN POINTS  1  6 11",
                         " STREAM  1 IS IN ZONES  1 TO  2",
                         " STREAM  2 IS IN ZONES  1 TO  2",
                         " STREAM  3 IS IN ZONES  1 TO  0",
                         " STREAM  4 IS IN ZONES  2 TO  2"};
    EXPECT_EQ(trace, expected);
}

// Each rule on one stream that spans the eleven points.
TEST_F(DesignZonesTest, SaturationRedistributionAndAFinChangeAreBoundaries) {
    const auto fill = [] { fixtures::FillLinearCurves(Composites{}, {{1, 11}}); };
    const auto boundaries = [] { return Leading(designZones.ZoneBoundary, designZones.ZoneCount + 1); };

    fill();
    compositeCurves.StreamQuality(4, 1) = 0.0;  // saturated liquid reached from two-phase
    compositeCurves.StreamQuality(5, 1) = 0.0;  // and kept: no boundary
    RunZones(1);
    EXPECT_EQ(boundaries(), (Ints{1, 4, 11})) << "saturated liquid";

    fill();
    compositeCurves.StreamQuality(6, 1) = 1.0;  // saturated vapour, left at point 8
    compositeCurves.StreamQuality(7, 1) = 1.0;
    RunZones(1);
    EXPECT_EQ(boundaries(), (Ints{1, 7, 11})) << "saturated vapour";

    fill();
    for (Int i = 1; i <= 11; ++i) designStreamCodes.PointFinSlots(i, 1) = i <= 8 ? 2 : 5;
    RunZones(1);
    EXPECT_EQ(boundaries(), (Ints{1, 8, 11})) << "main fin change";
    ResetStore(designStreamCodes);

    fill();
    designStreamArrays.RedistributionCode(1) = kRedistributedAfter;
    designStreamArrays.RedistributionPoint(1) = 2;
    RunZones(1);
    EXPECT_EQ(boundaries(), (Ints{1, 2, 11})) << "redistribution point";
}

// Hot 400 to 340 K at 1000 W/K against cold 300 to 330 K at 2000 W/K, in
// counterflow: end differences 70 K and 40 K, LMTD = 30 / ln(70/40) =
// 53.60821 K (log-mean temperature difference, e.g. Incropera, Fundamentals of
// Heat and Mass Transfer, eq. 11.15). The straight composites make every
// interval's LMTD exact, so one zone gives it at any point count.
TEST_F(DesignZonesTest, OneZoneHasTheLogMeanDifferenceAtAnyPointCount) {
    for (const Int points : {2, 11, 201}) {
        fixtures::FillLinearCurves(Composites{.points = points}, {{1, points}, {1, points}});
        const Lines trace = RunZones(2);
        EXPECT_EQ(designZones.ZoneCount, 1) << points;
        EXPECT_NEAR(designZones.ZoneLoad(1), 6.0e4, 1e-6) << points;
        EXPECT_NEAR(designZones.ZoneMeanTemperatureDifference(1), 53.6082088, 1e-6) << points;
        EXPECT_EQ(trace, (Lines{"", " *** THIS EXCHANGER HAS ONLY ONE ZONE"}));
    }
}

// The separating interval of two neighbours at a pinch: no load and no
// temperature difference. It adds nothing to its zone's sums, so the zone's
// mean is that of its other intervals instead of 0/0.
TEST_F(DesignZonesTest, AnIntervalWithoutLoadAddsNothing) {
    fixtures::FillLinearCurves(Composites{}, {{1, 11}, {1, 4}, {5, 11}});
    CompositeCurves& cc = compositeCurves;
    cc.IntervalLoad(4) = 0.0;
    cc.IntervalLmtd(4) = 0.0;
    RunZones(3);
    const DesignZones& dz = designZones;
    ASSERT_EQ(Leading(dz.ZoneBoundary, dz.ZoneCount + 1), (Ints{1, 4, 11}));
    Real q = 0.0, ua = 0.0;
    for (Int i = 5; i <= 10; ++i) {
        q += cc.IntervalLoad(i);
        ua += cc.IntervalLoad(i) / cc.IntervalLmtd(i);
    }
    EXPECT_DOUBLE_EQ(dz.ZoneLoad(2), q);
    EXPECT_DOUBLE_EQ(dz.ZoneMeanTemperatureDifference(2), q / ua);
}

// A zone whose intervals carry no load takes the LMTD of its last interval.
TEST_F(DesignZonesTest, AZoneWithoutLoadTakesItsLastLmtd) {
    fixtures::FillLinearCurves(Composites{}, {{1, 11}, {1, 4}, {5, 11}});
    CompositeCurves& cc = compositeCurves;
    cc.IntervalLoad(4) = 0.0;
    cc.IntervalLmtd(4) = 0.0;
    cc.IntervalLoad(5) = 0.0;
    cc.IntervalLmtd(5) = 7.5;
    designStreamArrays.RedistributionCode(1) = kRedistributedBefore;
    designStreamArrays.RedistributionPoint(1) = 6;
    RunZones(3);
    const DesignZones& dz = designZones;
    ASSERT_EQ(Leading(dz.ZoneBoundary, dz.ZoneCount + 1), (Ints{1, 4, 6, 11}));
    EXPECT_EQ(dz.ZoneLoad(2), 0.0);
    EXPECT_EQ(dz.ZoneMeanTemperatureDifference(2), 7.5);
}

TEST_F(DesignZonesTest, ClearsWhatAnEarlierRunLeft) {
    fixtures::FillLinearCurves(Composites{}, {{1, 11}});
    designZones.ZoneBoundary.fill(7);
    designZones.ZoneLoad.fill(7.0);
    designZones.FirstZone.fill(7);
    RunZones(1);
    EXPECT_EQ(designZones.ZoneBoundary(3), 0);
    EXPECT_EQ(designZones.ZoneLoad(2), 0.0);
    EXPECT_EQ(designZones.FirstZone(2), 0);
}

}  // namespace
}  // namespace pf
