#include "design/handover/EndRegions.hpp"

#include <gtest/gtest.h>

#include "stores/ResetStore.hpp"
#include "stores/design/EndRegionResults.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"

namespace pf {
namespace {

// Two streams from end A whose inlet distributors lie at end 1 over
// [0.2, 0.5] m and [0.3, 0.6] m; stream 1 hot, stream 2 cold.
class EndRegionPairs : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStore(exchangerBlockData);
        ResetStore(distributorGeometry);
        ResetStore(endRegionResults);
        endRegionResults.Tables.EndRegionOverlap.fill(0.0);
        endRegionResults.Tables.EndRegionExposure.fill(0.0);
        endRegionResults.Tables.EndRegionWeight.fill(0.0);
        endRegionResults.Tables.EndRegionEffect.fill(0.0);
        endRegionResults.Tables.EndRegionSum.fill(0.0);
        endRegionResults.Tables.EndRegionMainConductance.fill(0.0);
        endRegionResults.Tables.EndRegionCoefficientRatio.fill(1.0);
        ExchangerBlockData& eb = exchangerBlockData;
        DistributorGeometry& dg = distributorGeometry;
        for (Int s = 1; s <= 2; ++s) {
            eb.FlowDirectionSign(s) = 1;
            dg.DimensionA(s, 1) = 0.3;
            dg.DimensionA(s, 2) = 0.0;  // no distributor at end 2
            dg.DistributorType(s, 1) = 2;
            endRegionResults.Tables.EndRegionMainConductance(s, 1) = 1.0;
        }
        eb.DistanceToHeatTransferFin(1) = 0.5;
        eb.DistanceToHeatTransferFin(2) = 0.6;
        eb.MainFinEnd(1) = 2.5;
        eb.MainFinEnd(2) = 2.6;
        hotCold(1) = 1;
        hotCold(2) = 0;
    }
    DesignStreamInts hotCold{};
};

TEST_F(EndRegionPairs, OverlapsAndExposuresAreTheSharedLengthsOfTheIntervals) {
    // Interval arithmetic: [0.2, 0.5] and [0.3, 0.6] share [0.3, 0.5], 2/3 of
    // each; the first lies nowhere beside the second's main fin (from 0.6),
    // the second over [0.5, 0.6] beside the first's (from 0.5): 1/3.
    ComputeEndRegionOverlaps(2);
    const EndRegionTables& t = endRegionResults.Tables;
    EXPECT_NEAR(t.EndRegionOverlap(1, 2, 1), 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(t.EndRegionOverlap(2, 1, 1), 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(t.EndRegionExposure(1, 2, 1), 0.0, 1e-12);
    EXPECT_NEAR(t.EndRegionExposure(2, 1, 1), 1.0 / 3.0, 1e-12);
    EXPECT_EQ(t.EndRegionOverlap(1, 1, 1), 0.0);
    // No distributor at end 2: nothing there.
    EXPECT_EQ(t.EndRegionOverlap(1, 2, 2), 0.0);
    EXPECT_EQ(t.EndRegionExposure(1, 2, 2), 0.0);
}

TEST_F(EndRegionPairs, AtEndBTheDistributorsLieBeyondTheMainFinEnds) {
    // Streams from end B have their inlet at end 2: [2.5, 2.8] and [2.6, 2.9].
    for (Int s = 1; s <= 2; ++s) {
        exchangerBlockData.FlowDirectionSign(s) = -1;
    }
    ComputeEndRegionOverlaps(2);
    const EndRegionTables& t = endRegionResults.Tables;
    EXPECT_NEAR(t.EndRegionOverlap(1, 2, 2), 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(t.EndRegionExposure(1, 2, 2), 1.0 / 3.0, 1e-12);
    EXPECT_NEAR(t.EndRegionExposure(2, 1, 2), 0.0, 1e-12);
}

TEST_F(EndRegionPairs, WeightsAddThePairFactorsOfTheOverlap) {
    // Both diagonal (code 2, classes 2 and 3): half 1 of stream 1 against
    // stream 2's halves gives factors 1 + 0, half 2 gives 0 + 1.
    ComputeEndRegionOverlaps(2);
    ClassifyEndDistributorPairs(2, hotCold);
    const EndRegionTables& t = endRegionResults.Tables;
    EXPECT_NEAR(t.EndRegionWeight(1, 1, 1), 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(t.EndRegionWeight(1, 1, 2), 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(t.EndRegionWeight(2, 1, 1), 1.0 / 3.0 + 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(t.EndRegionSum(1, 1), 4.0 / 3.0, 1e-12);
    EXPECT_NEAR(t.EndRegionPercent(1), 100.0 * (4.0 / 3.0) / 2.0, 1e-9);
}

TEST_F(EndRegionPairs, APairWithoutTwoClassesContributesOnlyItsExposure) {
    // A full-end distributor has no class for its second half, a no-header end
    // none at all: those pairs weigh the exposure only, whatever an earlier
    // call found.
    ComputeEndRegionOverlaps(2);
    ClassifyEndDistributorPairs(2, hotCold);
    distributorGeometry.DistributorType(2, 1) = 8;
    ClassifyEndDistributorPairs(2, hotCold);
    EXPECT_NEAR(endRegionResults.Tables.EndRegionWeight(1, 1, 1), 0.0, 1e-12);
    distributorGeometry.DistributorType(1, 1) = 1;
    distributorGeometry.DistributorType(2, 1) = 2;
    ClassifyEndDistributorPairs(2, hotCold);
    EXPECT_NEAR(endRegionResults.Tables.EndRegionWeight(2, 1, 2), 1.0 / 3.0 + 2.0 / 3.0 * PairFactor(3, 1), 1e-12);
}

TEST_F(EndRegionPairs, EmptyDenominatorsGiveZero) {
    // Both streams on one side: no other-side conductance; no main fin length.
    hotCold(2) = 1;
    exchangerBlockData.MainFinEnd(1) = exchangerBlockData.DistanceToHeatTransferFin(1);
    ComputeEndRegionOverlaps(2);
    ClassifyEndDistributorPairs(2, hotCold);
    EXPECT_EQ(endRegionResults.Tables.EndRegionWeight(1, 1, 1), 0.0);
    EXPECT_EQ(endRegionResults.Tables.EndRegionPercent(1), 0.0);
}

struct ClassCase {
    Int code;
    Int half1;
    Int half2;
};

TEST(DistributorHalfClass, FollowsTheFoldsAndRules) {
    const ClassCase cases[] = {{1, 1, 0},   {-1, 1, 0}, {2, 2, 3},   {6, 2, 3},    {-2, 4, 5},   {-6, 4, 5},
                               {3, 6, 7},   {-3, 6, 7}, {5, 8, 9},   {7, 8, 9},    {-5, 10, 11}, {-7, 10, 11},
                               {4, 11, 0},  {-4, 9, 0}, {14, 12, 0}, {15, 13, 14}, {17, 13, 14}, {12, 15, 7},
                               {16, 15, 7}, {8, 0, 0},  {9, 0, 0},   {10, 0, 0},   {0, 0, 0},    {-12, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(DistributorHalfClass(1, c.code), c.half1) << c.code;
        EXPECT_EQ(DistributorHalfClass(2, c.code), c.half2) << c.code;
    }
}

TEST(PairFactor, ReadsRowsAndColumnsAndRejectsOtherClasses) {
    EXPECT_EQ(PairFactor(1, 2), 0.167);
    EXPECT_EQ(PairFactor(2, 1), 1.0);
    EXPECT_EQ(PairFactor(15, 8), 0.625);
    EXPECT_EQ(PairFactor(6, 13), 0.252);
    EXPECT_THROW(PairFactor(0, 1), InternalError);
    EXPECT_THROW(PairFactor(1, 16), InternalError);
}

}  // namespace
}  // namespace pf
