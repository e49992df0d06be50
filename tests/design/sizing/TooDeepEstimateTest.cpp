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
    PassBlockSize block{
        .seriesCount = 1, .unitLength = 4.0, .stackHeight = c.depthRatio * 0.8, .parallelCount = c.parallel};
    block.sizeLimits(kSizeLimitLength) = 5.0;
    block.sizeLimits(kSizeLimitWidth) = 1.5;
    block.sizeLimits(kSizeLimitStackHeight) = 0.8;
    PrintControl pc{};
    HostTextCapture host;
    DesignIterationState st;
    st.NextCaseNumber = 1;
    st.EndLossState = c.endLossState;
    st.SeriesLengthsFit = 1;
    st.DesignOutcome = kOutcomeConverged;
    st.LayerWidth = 1.0;
    st.SeriesAvoidanceMode = kSeriesAvoidanceOff;
    st.ExploreSeriesFlag = 0;
    st.CaseSaveStatus = st.DesignSearchDone = st.NextParallelCount = st.NextSeriesCount = -9;
    ConcludeDesignPass(pc, 0, block, st);
    const Int status = st.CaseSaveStatus, done = st.DesignSearchDone, nextParallel = st.NextParallelCount,
              nextSeries = st.NextSeriesCount;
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
