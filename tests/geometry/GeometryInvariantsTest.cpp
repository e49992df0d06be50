// The side layout and the axial position lists over the shipped example decks
// and over generated layouts, held to the invariants every grid must keep.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "geometry/GeometryPreprocessing.hpp"
#include "stores/run/ArrayModel.hpp"
#include "tests/geometry/CheckedExampleDeck.hpp"
#include "tests/geometry/GridInvariants.hpp"
#include "tests/geometry/LayoutFixture.hpp"

namespace pf {
namespace {

using fixtures::ListElement;

// The example decks, imported and checked as the run driver does. Checks that
// this build does not have yet stop a run before its geometry (error 9), so
// the geometry steps run here directly on what the built checks left.
class ExampleDeckGeometry : public fixtures::CheckedExampleDeck, public ::testing::WithParamInterface<const char*> {};

TEST_P(ExampleDeckGeometry, KeepsTheInvariants) {
    Int programCode = 0;
    ImportAndCheck(GetParam(), programCode);
    if (HasFatalFailure()) return;

    RunStatus status{};
    PrepareSideLayout(status);
    ASSERT_EQ(status(kRunErrors), 0);
    BuildAxialPositionLists(status);
    ASSERT_EQ(status(kRunErrors), 0);
    EXPECT_GE(arrayModel.Ioption(kIoptionSideCount), arrayModel.Ioption(kIoptionStreamCount));
    fixtures::ExpectGridInvariants(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Decks, ExampleDeckGeometry,
                         ::testing::Values("examples/two-stream-rating.deck", "examples/multi-stream-rating.dat"));

// Generated layouts: one to four streams, each in a layer type of its own,
// from either end, with zones of random lengths (hardway zones, zones split
// over several passes, a redistributor now and then), distributors of random
// lengths and every grid resolution.
class GeneratedLayouts : public fixtures::LayoutFixture {};

TEST_F(GeneratedLayouts, KeepTheInvariants) {
    std::mt19937 random(20261214);
    auto uniform = [&](Real lo, Real hi) { return std::uniform_real_distribution<Real>(lo, hi)(random); };
    auto pick = [&](Int lo, Int hi) { return std::uniform_int_distribution<Int>(lo, hi)(random); };
    for (Int layout = 1; layout <= 300; ++layout) {
        SetUp();
        ArrayModel& am = arrayModel;
        am.OptionFlags(kOptionFlagsGridResolution) = pick(1, 4);
        am.OptionFlags(kOptionFlagsStepsAcross) = pick(1, 6);
        const Int streams = pick(1, 4);
        for (Int k = 1; k <= streams; ++k) {
            const bool fromA = pick(0, 1) == 1;
            Stream(k, k % 2 == 1 ? kHotStream : kColdStream, fromA ? kFlowFromEndA : kFlowFromEndB, pick(0, 1) * 2 + 2);
            std::vector<ListElement> list{{fromA ? kInletDistributor : kOutletDistributor, k, uniform(0.01, 0.4)}};
            const Int zones = pick(1, 8);
            for (Int z = 1; z <= zones; ++z) {
                const Int kind = pick(1, 10);
                if (kind == 1 && z > 1 && z < zones) {
                    list.push_back({fromA ? kRedistributorA : kRedistributorB, 1, uniform(0.002, 0.05)});
                    am.IgeomPF(kIgeomPFIntermediateHeaders) = 1;
                    am.Idistrib(kIdistribRedistributorHeader, kRedistributorEnd, 1) = 1;
                    am.Ioption(kIoptionStreamCount) = 4;  // the redistributor header follows the four streams' own
                }
                if (kind == 2) {
                    list.push_back({kRepeatedZone, 1, uniform(0.05, 1.0)});
                    list.push_back({kPassCount, pick(1, 6), 0.0});
                } else {
                    list.push_back({kind == 3 ? kHardwayZone : kZone, 1, uniform(0.0005, 1.2)});
                }
            }
            list.push_back({fromA ? kOutletDistributor : kInletDistributor, k, uniform(0.01, 0.4)});
            List(k, pick(1, 40), list);
        }
        // A redistributor belongs to stream 1 only.
        if (am.IgeomPF(kIgeomPFIntermediateHeaders) == 1) {
            for (Int k = 2; k <= 4; ++k)
                for (Int e = 1; e <= 50; ++e)
                    if (am.LayerElementLists.Layer_ElementType(e, k) == kRedistributorA ||
                        am.LayerElementLists.Layer_ElementType(e, k) == kRedistributorB)
                        am.LayerElementLists.Layer_ElementType(e, k) = kZone;
            for (Int k = streams + 1; k <= 4; ++k) Stream(k, kColdStream, kFlowFromEndA);
        }

        PrepareSideLayout(status);
        ASSERT_EQ(status(kRunErrors), 0) << "layout " << layout;
        BuildAxialPositionLists(status);
        if (Logged(msg::GridCapacityExceeded) > 0) continue;  // the capacity tests cover these
        ASSERT_EQ(status(kRunErrors), 0) << "layout " << layout;
        fixtures::ExpectGridInvariants("layout " + std::to_string(layout));
        if (HasFatalFailure() || HasFailure()) return;
    }
}

}  // namespace
}  // namespace pf
