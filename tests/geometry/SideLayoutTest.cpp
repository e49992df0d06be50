#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "geometry/GeometryPreprocessing.hpp"
#include "geometry/SideLayout.hpp"
#include "stores/geometry/SideLayoutScratch.hpp"
#include "stores/run/words/AgeomHeaderWords.hpp"
#include "stores/run/words/AgeomSideWords.hpp"
#include "stores/run/words/IgeomHeaderWords.hpp"
#include "stores/run/words/IgeomStrWords.hpp"
#include "tests/geometry/LayoutFixture.hpp"

namespace pf {
namespace {

using fixtures::ListElement;
using fixtures::PlainList;

class SideLayoutTest : public fixtures::LayoutFixture {};

// ---------------------------------------------------------------------------
// Sides of one stream's list: directions, redistributor chains and the checks.

struct SideExpect {
    Int inlet, outlet, inKind, outKind, upstream, downstream;
};
struct SideCase {
    std::string label;
    Int flowCode;
    std::vector<ListElement> list;
    bool redistributorHeader;  // the redistributor names additional header 1
    std::vector<SideExpect> sides;
    std::map<Int, Int> messages;  // number -> times logged
};

const std::vector<SideCase> kSideCases = {
    {"AlongTheList", kFlowFromEndA, PlainList(1, {1.0}), false, {{1, 3, 1, 1, 0, 0}}, {}},
    {"AgainstTheList",
     kFlowFromEndB,
     {{kOutletDistributor, 1, 0.1}, {kZone, 1, 1.0}, {kInletDistributor, 1, 0.1}},
     false,
     {{3, 1, 1, 1, 0, 0}},
     {}},
    // The side runs from end B but the stream from end A: the walk stops
    // before any header is registered.
    {"AgainstTheFlowDirection",
     kFlowFromEndA,
     {{kOutletDistributor, 1, 0.1}, {kZone, 1, 1.0}, {kInletDistributor, 1, 0.1}},
     false,
     {},
     {{212, 1}, {207, 2}}},
    {"RedistributorChainAlongTheList",
     kFlowFromEndA,
     {{kInletDistributor, 1, 0.1},
      {kZone, 1, 0.5},
      {kRedistributorA, 1, 0.1},
      {kZone, 1, 0.5},
      {kOutletDistributor, 1, 0.1}},
     true,
     {{1, 3, 1, 3, 0, 2}, {3, 5, 2, 1, 1, 0}},
     {}},
    // Against the list the stream enters at entry 5: the second side feeds the first.
    {"RedistributorChainAgainstTheList",
     kFlowFromEndB,
     {{kOutletDistributor, 1, 0.1},
      {kZone, 1, 0.5},
      {kRedistributorB, 1, 0.1},
      {kZone, 1, 0.5},
      {kInletDistributor, 1, 0.1}},
     true,
     {{3, 1, 3, 1, 2, 0}, {5, 3, 1, 2, 0, 1}},
     {}},
    {"SideWithoutZone",
     kFlowFromEndA,
     {{kInletDistributor, 1, 0.1}, {kOutletDistributor, 1, 0.1}},
     false,
     {{1, 2, 1, 1, 0, 0}},
     {{214, 1}}},
    // The list ends with the side open: it never gets its stream.
    {"ListEndsInSide",
     kFlowFromEndA,
     {{kInletDistributor, 1, 0.1}, {kZone, 1, 1.0}},
     false,
     {},
     {{205, 1}, {210, 1}, {207, 2}}},
    // A side that ends at an inlet element; its second inlet header lies apart
    // from the first and the outlet header is never used.
    {"EndsAtAnInlet",
     kFlowFromEndA,
     {{kInletDistributor, 1, 0.1}, {kZone, 1, 1.0}, {kInletDistributor, 1, 0.1}},
     false,
     {{1, 3, 1, 0, 0, 0}},
     {{204, 1}, {218, 1}, {207, 1}}},
};

class SideCases : public SideLayoutTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(SideCases, SidesLinksAndMessages) {
    const SideCase& c = GetParam();
    Stream(1, kHotStream, c.flowCode);
    List(1, 10, c.list);
    if (c.redistributorHeader) {
        arrayModel.IgeomPF(kIgeomPFIntermediateHeaders) = 1;
        arrayModel.Idistrib(kIdistribRedistributorHeader, kRedistributorEnd, 1) = 1;
    }
    PrepareSideLayout(status);

    for (std::size_t i = 0; i < c.sides.size(); ++i) {
        const Int s = static_cast<Int>(i) + 1;
        const SideExpect& e = c.sides[i];
        EXPECT_EQ(Side(kIgeomSideInletElement, s), e.inlet) << "side " << s;
        EXPECT_EQ(Side(kIgeomSideOutletElement, s), e.outlet) << "side " << s;
        EXPECT_EQ(Side(kIgeomSideInletKind, s), e.inKind) << "side " << s;
        EXPECT_EQ(Side(kIgeomSideOutletKind, s), e.outKind) << "side " << s;
        EXPECT_EQ(Side(kIgeomSideUpstream, s), e.upstream) << "side " << s;
        EXPECT_EQ(Side(kIgeomSideDownstream, s), e.downstream) << "side " << s;
        EXPECT_EQ(Side(kIgeomSideStream, s), 1) << "side " << s;
    }
    if (!c.sides.empty()) {
        EXPECT_EQ(arrayModel.Ioption(kIoptionSideCount), static_cast<Int>(c.sides.size()));
        EXPECT_EQ(arrayModel.IgeomLay(kIgeomLayBeginningSides, 1), 1);  // a chain begins once
    }
    Int total = 0;
    for (const auto& [number, times] : c.messages) {
        Int n = 0;
        for (Int p = 1; p <= messageLog.entryCount; ++p) n += messageLog.numbers(p) == number ? 1 : 0;
        EXPECT_EQ(n, times) << "message " << number;
        total += times;
    }
    EXPECT_EQ(messageLog.entryCount, total);
}

INSTANTIATE_TEST_SUITE_P(Lists, SideCases, ::testing::ValuesIn(kSideCases),
                         [](const auto& info) { return info.param.label; });

// One side with end distributors (type code 2): point headers at the near edge
// in the A half and the far edge in the B half; reference positions at the
// outer edges; the stream's values.
TEST_F(SideLayoutTest, EndDistributorsGivePointHeadersAndOuterReferences) {
    Stream(1, kHotStream, kFlowFromEndA, 2);
    List(1, 10, PlainList(1, {1.0}, 0.25));
    PrepareSideLayout(status);
    const ArrayModel& am = arrayModel;

    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(Side(kIgeomSideInletHeader, 1), 1);
    EXPECT_EQ(Side(kIgeomSideOutletHeader, 1), 2);
    EXPECT_EQ(am.IgeomHeader(kIgeomHeaderOtherEnd, 1), 2);
    EXPECT_EQ(am.IgeomStr(kIgeomStrInletSide, 1), 1);
    EXPECT_EQ(am.IgeomStr(kIgeomStrOutletSide, 1), 1);
    EXPECT_EQ(am.Istream(kIstreamSideDirection, 1), kSideAlongList);
    EXPECT_EQ(am.AgeomHeader(kAgeomHeaderStart, 1), 0.0);
    EXPECT_EQ(am.AgeomHeader(kAgeomHeaderEnd, 1), 0.0);
    EXPECT_NEAR(am.AgeomHeader(kAgeomHeaderStart, 2), 1.5, 1e-12);
    EXPECT_NEAR(am.AgeomHeader(kAgeomHeaderEnd, 2), 1.5, 1e-12);
    EXPECT_EQ(am.AgeomSide(kAgeomSideInletReference, 1), 0.0);
    EXPECT_NEAR(am.AgeomSide(kAgeomSideOutletReference, 1), 1.5, 1e-12);
    EXPECT_NEAR(am.AgeomSide(kAgeomSideInletInnerEdge, 1), 0.25, 1e-12);
    EXPECT_NEAR(am.AgeomSide(kAgeomSideOutletInnerEdge, 1), 1.25, 1e-12);
    EXPECT_EQ(Side(kIgeomSideGravitySign, 1), -1);
    // A hot stream alone: the other extent takes the hot one's; the end
    // lengths and the heat-transfer length make up the core.
    EXPECT_NEAR(am.AgeomPF(kAgeomPFOtherCoreStart), 0.25, 1e-12);
    EXPECT_NEAR(am.AgeomPF(kAgeomPFOtherCoreEnd), 1.25, 1e-12);
    EXPECT_NEAR(am.AgeomPF(kAgeomPFLengthEndA), 0.25, 1e-12);
    EXPECT_NEAR(am.AgeomPF(kAgeomPFLengthEndB), 0.25, 1e-12);
    EXPECT_NEAR(am.AgeomPF(kAgeomPFHeatTransferLength), 1.0, 1e-12);
}

// The same layout read against the list by a stream from end B: the inlet is
// the later entry and its outer edge is its far edge.
TEST_F(SideLayoutTest, AgainstTheListTheInletOuterEdgeIsTheFarEdge) {
    Stream(1, kColdStream, kFlowFromEndB);
    List(1, 10, {{kOutletDistributor, 1, 0.25}, {kZone, 1, 1.0}, {kInletDistributor, 1, 0.25}});
    PrepareSideLayout(status);
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_NEAR(arrayModel.AgeomSide(kAgeomSideInletOuterEdge, 1), 1.5, 1e-12);
    EXPECT_NEAR(arrayModel.AgeomSide(kAgeomSideInletReference, 1), 1.375, 1e-12);
    EXPECT_NEAR(arrayModel.AgeomSide(kAgeomSideOutletOuterEdge, 1), 0.0, 1e-12);
    EXPECT_EQ(Side(kIgeomSideInletLocation, 1), 2);
    EXPECT_EQ(Side(kIgeomSideGravitySign, 1), 1);
}

// Sides between additional headers on a two-stream unit: the location code
// carried along the layer type turns over after an odd number of passes.
struct PassCase {
    std::string label;
    Int passes;
    Int outletLocation;
};
class AdditionalHeaderPasses : public SideLayoutTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(AdditionalHeaderPasses, OutletLocationFollowsThePassCount) {
    const PassCase& c = GetParam();
    ArrayModel& am = arrayModel;
    am.IgeomPF(kIgeomPFExchangerType) = kTwoStreamUnit;
    Stream(1, kHotStream, kFlowFromEndA);
    am.IgeomPF(kIgeomPFIntermediateHeaders) = 2;
    am.AdditionalHeaderStreams(1) = 1;
    am.AdditionalHeaderStreams(2) = 1;
    std::vector<ListElement> list{{kSectionEndA, 1, 0.0}};
    for (Int p = 1; p <= c.passes; ++p) list.push_back({kCrossflowPass, 1, 0.5});
    list.push_back({kSectionEndB, 2, 0.0});
    List(1, 10, list);
    PrepareSideLayout(status);

    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(Side(kIgeomSideInletHeader, 1), 3);
    EXPECT_EQ(Side(kIgeomSideOutletHeader, 1), 4);
    EXPECT_EQ(am.IgeomHeader(kIgeomHeaderLocation, 3), 1);
    EXPECT_EQ(am.IgeomHeader(kIgeomHeaderLocation, 4), c.outletLocation);
    EXPECT_EQ(Side(kIgeomSideInletLocation, 1), 3);  // location 1 plus 2
    EXPECT_EQ(Side(kIgeomSideHeaderFedPasses, 1), c.passes);
    EXPECT_EQ(am.IgeomStr(kIgeomStrHeaderFedPasses, 1), c.passes);
    EXPECT_EQ(am.IgeomStr(kIgeomStrAdditionalHeaders, 1), 2);
    EXPECT_EQ(Logged(msg::HeaderUnused), 2);  // the stream's own headers 1 and 2
}

INSTANTIATE_TEST_SUITE_P(Passes, AdditionalHeaderPasses,
                         ::testing::Values(PassCase{"OddPasses", 3, 2}, PassCase{"EvenPasses", 2, 1}),
                         [](const auto& info) { return info.param.label; });

// Three streams per layer type, the same layout in every type: the 51st side
// is refused, the count stays at the capacity and nothing is written past it.
TEST_F(SideLayoutTest, TheFiftyFirstSideIsRefused) {
    std::vector<ListElement> list;
    for (Int k = 1; k <= 3; ++k) {
        Stream(k, kHotStream, kFlowFromEndA);
        for (const ListElement& e : PlainList(k, {0.3})) list.push_back(e);
    }
    for (Int L = 1; L <= 18; ++L) List(L, 1, list);
    PrepareSideLayout(status);

    EXPECT_EQ(Logged(msg::GeometrySetUpFailed), 1);
    EXPECT_EQ(arrayModel.Ioption(kIoptionSideCount), 50);
    EXPECT_EQ(arrayModel.IgeomLay(kIgeomLayBeginningSides, 17), 2);
    EXPECT_EQ(arrayModel.IgeomLay(kIgeomLayBeginningSides, 18), 0);
    EXPECT_EQ(Side(kIgeomSideStream, 50), 2);
    EXPECT_EQ(status(kRunErrors), 1);
}

// Ten layer types of two sides each: the layer-path estimate is the pattern
// layers times the sides, plus the sides and one; the layout keeps it in its
// scratch word.
struct EstimateCase {
    std::string label;
    Int patternLayers;
    Int estimate;
    bool switchedOff;
};
class LayerPathEstimate : public SideLayoutTest, public ::testing::WithParamInterface<EstimateCase> {};

TEST_P(LayerPathEstimate, AboveAThousandSwitchesLayerByLayerOff) {
    const EstimateCase& c = GetParam();
    arrayModel.OptionFlags(kOptionFlagsSolverMode) = kSolverMultiLayer;
    Stream(1, kHotStream, kFlowFromEndA);
    Stream(2, kColdStream, kFlowFromEndA);
    std::vector<ListElement> list = PlainList(1, {0.5});
    for (const ListElement& e : PlainList(2, {0.5})) list.push_back(e);
    for (Int L = 1; L <= 10; ++L) List(L, c.patternLayers, list);
    PrepareSideLayout(status);

    EXPECT_EQ(Logged(msg::LayerPathEstimateTooLarge), c.switchedOff ? 1 : 0);
    EXPECT_EQ(arrayModel.OptionFlags(kOptionFlagsSolverMode), c.switchedOff ? kSolverRating : kSolverMultiLayer);
    if (c.switchedOff) {
        EXPECT_EQ(messageLog.integerParameters(2, messageLog.entryCount), c.estimate);
    }
    // The layout keeps its estimate in its scratch word, which the clear empties.
    EXPECT_EQ(sideLayoutScratch.layerPathEstimate, c.estimate);
    ClearSideLayoutScratch();
    EXPECT_EQ(sideLayoutScratch.layerPathEstimate, 0);
}

INSTANTIATE_TEST_SUITE_P(Estimates, LayerPathEstimate,
                         ::testing::Values(EstimateCase{"Fifty", 50, 1021, true},
                                           EstimateCase{"FortyNine", 49, 1001, true},
                                           EstimateCase{"FortyEight", 48, 981, false}),
                         [](const auto& info) { return info.param.label; });

// A header already registered: by another stream it is an error; a section
// end header met again further along is extended.
TEST_F(SideLayoutTest, ARegisteredHeaderIsCheckedOrExtended) {
    ArrayModel& am = arrayModel;
    Stream(1, kHotStream, kFlowFromEndA);
    Stream(2, kColdStream, kFlowFromEndA);
    List(1, 1, PlainList(1, {1.0}));
    am.IgeomHeader(kIgeomHeaderStream, 1) = 2;
    Int location = 1;
    Int header = 0;
    RegisterSideEndHeader(1, 1, 1, 1, 0.0, 0.1, location, header, status);
    EXPECT_EQ(header, 1);
    EXPECT_EQ(Logged(msg::HeaderOwnedByOtherStream), 1);

    am.IgeomPF(kIgeomPFIntermediateHeaders) = 1;
    am.AdditionalHeaderStreams(1) = 1;
    List(2, 1, {{kSectionEndA, 1, 0.2}, {kCrossflowPass, 1, 0.5}, {kSectionEndA, 1, 0.2}});
    location = 1;
    RegisterSideEndHeader(1, 1, 1, 2, 0.0, 0.2, location, header, status);
    RegisterSideEndHeader(1, 2, 3, 2, 0.7, 0.9, location, header, status);
    EXPECT_EQ(header, 5);
    EXPECT_NEAR(am.AgeomHeader(kAgeomHeaderEnd, 5), 0.9, 1e-12);
    EXPECT_NEAR(am.AgeomHeader(kAgeomHeaderLength, 5), 0.9, 1e-12);
    EXPECT_EQ(messageLog.entryCount, 1);
    EXPECT_EQ(FindMatchingHeader(1, 1, 0.5, 0.6, 5), 5);
    EXPECT_EQ(FindMatchingHeader(1, 2, 0.5, 0.6, 5), 0);
}

// Two header-fed sides entering one stream at different places.
TEST_F(SideLayoutTest, HeaderFedInletsApartAreAnError) {
    Stream(1, kHotStream, kFlowFromEndA);
    List(1, 1, {{kCrossflowInlet, 1, 0.0}, {kZone, 1, 1.0}, {kCrossflowOutlet, 1, 0.0}});
    List(2, 1, {{kPlainElement, 0, 0.1}, {kCrossflowInlet, 1, 0.0}, {kZone, 1, 0.9}, {kCrossflowOutlet, 1, 0.0}});
    PrepareSideLayout(status);
    EXPECT_EQ(Logged(msg::HeaderFedInletsApart), 1);
}

}  // namespace
}  // namespace pf
