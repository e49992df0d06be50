// The main fin a sizing pass counts no heat in but a rating of its core does:
// beside a redistributor, beside the room an intermediate distributor needs
// beyond its section, and beyond the effective length at the core's ends;
// counted only where main fin of both sides lies, for the streams whose main
// fin is there, and judged against the surface the pass counts.
#include "design/sizing/UncountedSurface.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/design/sizing/SizingFixture.hpp"

namespace pf::sizing {
namespace {

// The fixture's pair (hot 1 from end A, cold 2 from end B, each one layer of
// 1000 W/(K m)) is 2.2384631517 m long on its composite (the LMTD/UA length
// of SizeAlongExchangerTest).
constexpr Real kLength_m = 2.2384631517416906;

// Stream 3 (cold, from end B) shares the layers of stream 4 (cold, from
// point 13 on) before its point, and its redistributor of 0.05 m joins the
// core there. The cold stream 2 runs either over the whole core or only from
// point 26 on, so that beside the redistributor lies main fin of the hot
// stream 1 only. A first pass settles the point, the second lays the
// redistributor.
TEST(UncountedSurface, BesideARedistributorOnlyWhereMainFinOfBothSidesLies) {
    constexpr Real kOwnLength = 0.05;  // [m]
    for (const bool coldBeside : {true, false}) {
        const auto prepare = [coldBeside](Int point) {
            std::vector<Stream> streams = HotAndCold();
            if (!coldBeside) streams[1].first = 26;
            streams.push_back(Stream{.direction = -1, .hot = 0});
            streams.push_back(Stream{.first = 13, .direction = -1, .hot = 0});
            PassArguments a = PreparePass(Curves{}, streams);
            DesignStreamArrays& ds = designStreamArrays;
            ds.RedistributionCode(3) = kRedistributedBefore;
            ds.RedistributionPartner(3) = 4;
            ds.RedistributionPoint(3) = point;
            for (const Int e : {kDistributorInlet, kDistributorOutlet}) {
                distributorGeometry.DimensionA(4, e) = 0.0;
                distributorGeometry.DimensionA(3, e) = kOwnLength;
            }
            return a;
        };
        const std::string label = coldBeside ? "cold beside" : "hot only beside";
        prepare(13).Run();
        PassArguments a = prepare(designStreamArrays.RedistributionPoint(3));
        a.Run();
        a.Run();
        ASSERT_EQ(distributorGeometry.DimensionA(3, kDistributorRedistributor), kOwnLength) << label;
        const SizingPassWork& w = sizingPassWork;
        // The redistributed stream and its partner hold the redistributor and
        // the intermediate distributor there: nothing of theirs is uncounted.
        for (const Int s : {3, 4}) {
            EXPECT_EQ(w.UncountedLength(s), 0.0) << label << " stream " << s;
            EXPECT_EQ(w.UncountedShare(s), 0.0) << label << " stream " << s;
        }
        if (!coldBeside) {
            for (const Int s : {1, 2}) EXPECT_EQ(w.UncountedLength(s), 0.0) << label << " stream " << s;
            EXPECT_EQ(StreamNotBorneOut(), 0) << label;
            continue;
        }
        // Streams 1 and 2 run over the whole core, the redistributor's length
        // in it: their surface there against the rest, each at one conductance.
        const Real L = exchangerBlockData.EffectiveLength;
        for (const Int s : {1, 2}) {
            EXPECT_DOUBLE_EQ(w.UncountedLength(s), kOwnLength) << label << " stream " << s;
            EXPECT_NEAR(w.UncountedShare(s), kOwnLength / (L - kOwnLength), 1e-12) << label << " stream " << s;
        }
        EXPECT_EQ(StreamNotBorneOut(), 0) << label;  // a few per cent of their surface
    }
}

// Stream 3 follows stream 2 in its layers from point 26, past their
// distributors of 0.2 + 1.5 m: that room reaches beyond the first section,
// and the part beyond it joins the core without heat. A cold stream 4 running
// over the whole core has main fin beside it, as the hot stream 1 has; the
// streams whose distributors fill it have none.
TEST(UncountedSurface, BesideTheRoomOfAnIntermediateDistributor) {
    std::vector<Stream> streams = HotAndCold();
    streams[1].last = 26;
    streams.push_back(Stream{.first = 26, .direction = -1, .hot = 0, .flow_kg_s = 2.0});
    streams.push_back(Stream{.direction = -1, .hot = 0, .flow_kg_s = 2.0, .loadShare = 0.5});
    PassArguments a = PreparePass(Curves{}, streams);
    DesignSections& sec = designSections;
    sec.SectionCount = 2;
    sec.SectionBoundary(2) = 26;
    sec.SectionBoundary(3) = 51;
    for (const Int s : {1, 4}) sec.StreamLastSection(s) = 2;
    sec.StreamFirstSection(3) = 2;
    sec.StreamLastSection(3) = 2;
    designStreamArrays.LayerPredecessor(3) = 2;
    for (Int s = 1; s <= 4; ++s)
        for (Int e = 1; e <= 2; ++e) distributorGeometry.DimensionA(s, e) = 0.0;
    distributorGeometry.DimensionA(3, kDistributorOutlet) = 1.5;
    distributorGeometry.DimensionA(2, kDistributorInlet) = 0.2;
    a.Run();
    const SizingPassWork& w = sizingPassWork;
    const Real extra = w.SectionExtraLength(1);
    ASSERT_GT(extra, 0.1);
    for (const Int s : {1, 4}) {
        EXPECT_DOUBLE_EQ(w.UncountedLength(s), extra) << s;
        EXPECT_GT(w.UncountedShare(s), kMostUncountedShare) << s;
    }
    for (const Int s : {2, 3}) EXPECT_EQ(w.UncountedLength(s), 0.0) << s;
    EXPECT_GT(StreamNotBorneOut(), 0);
}

// Main fin beyond the effective length at the ends: the hot stream 1 enters
// at end A and leaves at end B, the cold stream 2 the other way round. Only
// where both reach beyond the effective length at one end does a rating pass
// heat there, over the shorter of the two. Each stream's share is that length
// over the composite length (one conductance throughout); above 5 % the core
// does not bear the pass out.
TEST(UncountedSurface, BeyondTheEffectiveLengthWhereBothSidesReachAtOneEnd) {
    const struct Case {
        const char* label;
        Real hotInlet, hotOutlet, coldInlet, coldOutlet;  // non-effective main fin [m]
        Real uncounted;                                   // [m]
        bool notBorneOut;
    } cases[] = {
        {"both at end A", 0.3, 0.0, 0.0, 0.2, 0.2, true},
        {"each at its own end", 0.3, 0.0, 0.2, 0.0, 0.0, false},
        {"both at both ends", 0.05, 0.04, 0.03, 0.06, 0.05 + 0.03, false},
        {"just within 5 %", 0.11, 0.0, 0.0, 0.3, 0.11, false},
        {"just beyond 5 %", 0.113, 0.0, 0.0, 0.3, 0.113, true},
    };
    for (const Case& c : cases) {
        PassArguments a = PreparePass(Curves{}, HotAndCold());
        DistributorGeometry& dg = distributorGeometry;
        dg.NonEffectiveMainFin(1, kDistributorInlet) = c.hotInlet;
        dg.NonEffectiveMainFin(1, kDistributorOutlet) = c.hotOutlet;
        dg.NonEffectiveMainFin(2, kDistributorInlet) = c.coldInlet;
        dg.NonEffectiveMainFin(2, kDistributorOutlet) = c.coldOutlet;
        a.Run();
        ASSERT_NEAR(exchangerBlockData.EffectiveLength, kLength_m, 1e-9) << c.label;
        for (const Int s : {1, 2}) {
            EXPECT_NEAR(sizingPassWork.UncountedLength(s), c.uncounted, 1e-12) << c.label << " stream " << s;
            EXPECT_NEAR(sizingPassWork.UncountedShare(s), c.uncounted / kLength_m, 1e-9) << c.label << " stream " << s;
        }
        EXPECT_EQ(StreamNotBorneOut() != 0, c.notBorneOut) << c.label;
    }
}

}  // namespace
}  // namespace pf::sizing
