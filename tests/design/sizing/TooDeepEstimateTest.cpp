// The exchangers in parallel the next pass takes when a converged pass is too
// deep: worked by hand from the rule, at depth ratios where truncation parts
// the estimate from its neighbours.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "design/sizing/ApplyLayerCountRules.hpp"
#include "design/sizing/ConcludeDesignPass.hpp"
#include "stores/ResetStore.hpp"
#include "stores/design/DesignIterationState.hpp"
#include "tests/design/sizing/HostTextCapture.hpp"

namespace pf::sizing {
namespace {

// One more exchanger in parallel, and, when the end losses are settled, half
// way toward the estimate e = (whole part of n H / Hmax) + 1 (as many as
// would bring the stack within the maximum height): (e + n + 1) / 2,
// truncated. The pass is the first of the search (no limit below 40), 4 m
// long of 5 m allowed, converged.
struct DepthCase {
    const char* label;
    Real parallel;     //!< n
    Real depthRatio;   //!< H / Hmax
    Int endLossState;  //!< 0: settled
    Int next;
};

void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.label; }

class TooDeep : public ::testing::TestWithParam<DepthCase> {
protected:
    void SetUp() override { ResetStore(passConclusionState); }
    void TearDown() override { ResetStore(passConclusionState); }
};

TEST_P(TooDeep, EstimatesTheExchangersInParallel) {
    const DepthCase& c = GetParam();
    DesignSizeLimits limits;
    limits(kSizeLimitLength) = 5.0;
    limits(kSizeLimitWidth) = 1.5;
    limits(kSizeLimitStackHeight) = 0.8;
    PrintControl pc{};
    HostTextCapture host;
    IntArray1<2> nozzles{};
    Int mode = kSeriesAvoidanceOff, explore = 0, status = -9, done = -9, nextParallel = -9, nextSeries = -9;
    ConcludeDesignPass(pc, 0, 1, c.endLossState, 1, nozzles, kOutcomeConverged, 0, 3, 1, limits, 4.0, 1.0,
                       c.depthRatio * 0.8, c.parallel, mode, explore, status, done, nextParallel, nextSeries);
    EXPECT_EQ(nextParallel, c.next);
    EXPECT_EQ(nextSeries, 1);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(status, kCaseOversize);  // the first case of the search is kept
}

INSTANTIATE_TEST_SUITE_P(ConcludeDesignPass, TooDeep,
                         ::testing::Values(
                             // e = 3 + 1 = 4: (4 + 2) / 2 = 3.
                             DepthCase{"threeAndAHalfDeep", 1.0, 3.5, 0, 3},
                             // e = 2 + 1 = 3: (3 + 2) / 2 = 2, the same as without the estimate.
                             DepthCase{"twoAndAHalfDeep", 1.0, 2.5, 0, 2},
                             // n = 2, e = 4 + 1 = 5 (2 x 2.25 = 4.5): (5 + 3) / 2 = 4.
                             DepthCase{"twoInParallelTwoAndAQuarterDeep", 2.0, 2.25, 0, 4},
                             // n = 3, e = 13 + 1 = 14 (3 x 4.5 = 13.5): (14 + 4) / 2 = 9.
                             DepthCase{"threeInParallelFourAndAHalfDeep", 3.0, 4.5, 0, 9},
                             // End losses still moving: one more only.
                             DepthCase{"endLossesUnsettled", 1.0, 3.5, 1, 2}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pf::sizing
