// The width target an inner sizing sets when a stream's end losses pass its
// allowed drop, with exchangers in parallel: worked by hand from the rule.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "design/sizing/ApplyLayerCountRules.hpp"
#include "design/sizing/ConcludeDesignPass.hpp"
#include "design/sizing/DistributorEndLosses.hpp"
#include "design/sizing/LayerCounts.hpp"
#include "design/sizing/RunDesignIteration.hpp"
#include "stores/ResetStore.hpp"
#include "stores/design/DesignControl.hpp"
#include "stores/design/DesignIterationSetting.hpp"
#include "stores/design/DesignIterationState.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"

namespace pf::sizing {
namespace {

constexpr Real kAllowed_Pa = 1.0e4;
constexpr Real kLayers = 10.0;
constexpr Real kWidth_m = 0.5;
constexpr Real kParallel = 3.0;

//! Stream 1's inlet end loss as a fraction of its allowed drop, and the
//! width targets the core sizing found.
Real inletLossShare = 0.0;
std::vector<Real> targetsAtCore;

// One pass of one iteration: ten layers 0.5 m wide in each of three
// exchangers in parallel; the pass converges, is saved and ends the search.
void Combine(DesignIterationCall&) {
    ExchangerBlockData& eb = exchangerBlockData;
    eb.NumberOfExchangers = kParallel;
    eb.EffectiveWidth = kWidth_m;
    eb.StackHeight = 0.5;
    for (Int s = 1; s <= 2; ++s) eb.LayersPerStream(s) = kLayers;
}
void Nothing(DesignIterationCall&) {}
void Losses(DesignIterationCall&) {
    auto& E = designIterationState.StreamEndLosses;
    E.fill(0.0);
    E(1, kEndLossInlet) = -inletLossShare * kAllowed_Pa;
    E(1, kEndLossInletUsed) = -inletLossShare * kAllowed_Pa;
}
void Core(DesignIterationCall&) {
    exchangerBlockData.EffectiveLength = 2.0;
    targetsAtCore.push_back(designIterationState.StreamTotalWidth(1));
}
void Converged(DesignIterationCall&) { designIterationState.DesignOutcome = kOutcomeConverged; }
void EndSearch(DesignIterationCall&) {
    DesignIterationState& st = designIterationState;
    st.CaseSaveStatus = kCaseGood;
    st.DesignSearchDone = 1;
    st.NextParallelCount = static_cast<Int>(kParallel);
    st.NextSeriesCount = 1;
}
void Save(DesignIterationCall&, Int) {}

constexpr DesignIterationSteps kSteps{
    .combineLayers = Combine,
    .sumHeatLoads = Nothing,
    .sizeNozzles = Nothing,
    .distributorLengths = Nothing,
    .endLosses = Losses,
    .sizeCore = Core,
    .splitSeries = Nothing,
    .layerCountRules = Converged,
    .concludePass = EndSearch,
    .saveOrRestore = Save,
};

//! The stores the iteration and its steps use.
void ResetStores() {
    ResetDesignIterationSetting();
    ResetStore(designIterationState);
    ResetStore(designControl);
    ResetStore(designStreamArrays);
    ResetStore(exchangerBlockData);
    ResetStore(calculationStreamData);
}

// End losses above the allowed drop widen the stream's layers by at least
// one layer's worth, (L + 1) / L, by the loss share when that is more, by at
// most 20 %: the target is the total width of all its layers in all the
// exchangers in parallel, L W n f = 10 x 0.5 m x 3 x f = 15 m x f.
struct WideningCase {
    const char* label;
    Real lossShare;
    Real target_m;
};

void PrintTo(const WideningCase& c, std::ostream* os) { *os << c.label; }

class EndLossWidening : public ::testing::TestWithParam<WideningCase> {
protected:
    void SetUp() override { ResetStores(); }
    void TearDown() override { ResetStores(); }
};

TEST_P(EndLossWidening, CountsEveryExchangerInParallel) {
    const WideningCase& c = GetParam();
    ExchangerBlockData& eb = exchangerBlockData;
    eb.NumberOfStreams = 2;
    eb.FlowDirectionSign(1) = 1;
    eb.FlowDirectionSign(2) = -1;
    eb.SideBarWidth = 0.01;
    designControl.HotColdFlag(1) = 1;
    designControl.EndLength.fill(0.1);
    designControl.StreamFinHeight.fill(0.005);
    auto& limits = calculationStreamData.MaximumDimensions;
    limits(kSizeLimitLength) = 5.0;
    limits(kSizeLimitWidth) = 1.5;
    limits(kSizeLimitStackHeight) = 1.0;
    DesignStreamReals allowed{FillWith, kAllowed_Pa}, inlet{FillWith, 1.0e6}, flow{FillWith, 1.0};
    inletLossShare = c.lossShare;
    targetsAtCore.clear();
    PrintControl pc{};
    RunStatus status{};
    DesignRunHeader header;
    RunDesignIterationWith(kSteps, pc, 0, allowed, inlet, flow, header, status);
    ASSERT_EQ(targetsAtCore.size(), 1u);
    EXPECT_NEAR(targetsAtCore.front(), c.target_m, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(RunDesignIteration, EndLossWidening,
                         ::testing::Values(WideningCase{"oneLayerMore", 1.05, 15.0 * 1.1},
                                           WideningCase{"byTheLossShare", 1.15, 15.0 * 1.15},
                                           WideningCase{"atMostTwentyPercent", 1.5, 15.0 * 1.2}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pf::sizing
