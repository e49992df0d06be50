// The stream geometry: header splits, side shares and fractions, stream
// lengths and fins, draw-off sums, direction groups and side surfaces, on
// sides and headers staged directly in the array model.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/GeometryPreprocessing.hpp"
#include "stores/run/words/AgeomHeaderWords.hpp"
#include "stores/run/words/AgeomLayWords.hpp"
#include "stores/run/words/AgeomSideWords.hpp"
#include "stores/run/words/AgeomStrWords.hpp"
#include "stores/run/words/DrawOffTableWords.hpp"
#include "stores/run/words/DrawOffValuesWords.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/FinDimensionTableWords.hpp"
#include "stores/run/words/IgeomHeaderWords.hpp"
#include "stores/run/words/IgeomStrWords.hpp"
#include "stores/run/words/LayerElementGeometryWords.hpp"
#include "tests/geometry/LayoutFixture.hpp"

namespace pf {
namespace {

constexpr Real kTolerance = 1.0e-12;

//! One staged side: stream, layer type, inlet and outlet kind and header.
struct StagedSide {
    Int stream, layerType, inKind, outKind, inHeader, outHeader;
};

class StreamGeometryTest : public fixtures::LayoutFixture {
protected:
    //! Layer type k of `layers` layers, each of weight `perLayer`.
    static void LayerType(Int k, Int layers, Real perLayer) {
        arrayModel.IgeomLay(kIgeomLayLayers, k) = layers;
        arrayModel.AgeomLay(kAgeomLayLayerHeight, k) = perLayer;
    }
    //! The sides in order; the headers of their streams; each stream's first
    //! side at its main inlet and outlet header.
    static void Sides(const std::vector<StagedSide>& sides, Int headerCount) {
        ArrayModel& am = arrayModel;
        am.Ioption(kIoptionSideCount) = static_cast<Int>(sides.size());
        am.Ioption(kIoptionHeaderCount) = headerCount;
        Int s = 0;
        for (const StagedSide& d : sides) {
            ++s;
            am.IgeomSide(kIgeomSideStream, s) = d.stream;
            am.IgeomSide(kIgeomSideLayerType, s) = d.layerType;
            am.IgeomSide(kIgeomSideInletKind, s) = d.inKind;
            am.IgeomSide(kIgeomSideOutletKind, s) = d.outKind;
            am.IgeomSide(kIgeomSideInletHeader, s) = d.inHeader;
            am.IgeomSide(kIgeomSideOutletHeader, s) = d.outHeader;
            am.AgeomSide(kAgeomSideAllLayers, s) = static_cast<Real>(am.IgeomLay(kIgeomLayLayers, d.layerType)) *
                                                   am.AgeomLay(kAgeomLayLayerHeight, d.layerType);
            for (Int h : {d.inHeader, d.outHeader})
                if (h > 0) am.IgeomHeader(kIgeomHeaderStream, h) = d.stream;
            if (d.inHeader == 2 * d.stream - 1 && am.IgeomStr(kIgeomStrInletSide, d.stream) == 0)
                am.IgeomStr(kIgeomStrInletSide, d.stream) = s;
            if (d.outHeader == 2 * d.stream && am.IgeomStr(kIgeomStrOutletSide, d.stream) == 0)
                am.IgeomStr(kIgeomStrOutletSide, d.stream) = s;
        }
    }
    static Real SideValue(Int word, Int s) { return arrayModel.AgeomSide(word, s); }
    //! Stream 1 through additional header 3 (after its own 1 and 2): weight 3
    //! arrives whole, weight 1 leaves whole and weight 1 takes its share.
    static void StageSplitHeader() {
        Stream(1, kHotStream, kFlowFromEndA);
        LayerType(1, 3, 1.0);
        LayerType(2, 1, 1.0);
        LayerType(3, 1, 1.0);
        Sides({{1, 1, kSideEndStream, kSideEndIntermediate, 1, 3},
               {1, 2, kSideEndIntermediate, kSideEndStream, 3, 2},
               {1, 3, kSideEndRedistributorB, kSideEndStream, 3, 2}},
              3);
    }
};

TEST_F(StreamGeometryTest, AdditionalHeaderSplitsBySidesArrivingAndLeaving) {
    StageSplitHeader();
    PrepareStreamGeometry(status);

    // S1 = 3, S2 = 1, S3 = 0, S4 = 1: f = (3 - 1) / (3 + 1).
    EXPECT_NEAR(SideValue(kAgeomSideInletShare, 2), 1.0, kTolerance);
    EXPECT_NEAR(SideValue(kAgeomSideInletShare, 3), 0.5, kTolerance);
    EXPECT_NEAR(SideValue(kAgeomSideOutletShare, 1), 1.0, kTolerance);
    EXPECT_NEAR(arrayModel.AgeomHeader(kAgeomHeaderWeightArriving, 3), 3.0, kTolerance);
    EXPECT_NEAR(arrayModel.AgeomHeader(kAgeomHeaderWeightEndingAll, 3), 4.0, kTolerance);
    EXPECT_NEAR(arrayModel.AgeomHeader(kAgeomHeaderWeightBeginningAll, 3), 2.0, kTolerance);
    EXPECT_EQ(arrayModel.AgeomHeader(kAgeomHeaderLayersEnding, 3), 3.0);
    EXPECT_EQ(arrayModel.AgeomHeader(kAgeomHeaderLayersBeginning, 3), 2.0);
    // The whole stream passes its main inlet; the two sides after the
    // additional header carry all of it between them.
    EXPECT_NEAR(SideValue(kAgeomSideFlowFraction, 1), 1.0, kTolerance);
    EXPECT_NEAR(SideValue(kAgeomSideFlowFraction, 2) + SideValue(kAgeomSideFlowFraction, 3), 1.0, kTolerance);
    EXPECT_EQ(status(kRunErrors), 0);
    // Stream layers: 3 in at its inlet, 2 out at its outlet.
    EXPECT_EQ(arrayModel.IgeomStr(kIgeomStrLayers, 1), 3);
    EXPECT_EQ(arrayModel.IgeomStr(kIgeomStrRedistributed, 1), 1);
}

// The shares of the sides leaving each inlet header sum to the flow left after
// the draw-offs taken there.
struct InletCase {
    std::string label;
    std::vector<Int> layers;  // per layer type (one side each) of stream 1
    Real drawOff;             // fraction drawn off at the inlet header, 0 none
};

class InletHeaderShares : public StreamGeometryTest, public ::testing::WithParamInterface<InletCase> {};

TEST_P(InletHeaderShares, SumToTheFlowLeftAfterDrawOffs) {
    const InletCase& c = GetParam();
    Stream(1, kHotStream, kFlowFromEndA);
    std::vector<StagedSide> sides;
    Int k = 0;
    for (Int layers : c.layers) {
        ++k;
        LayerType(k, layers, 0.0065 * static_cast<Real>(k));
        sides.push_back({1, k, kSideEndStream, kSideEndStream, 1, 2});
    }
    Sides(sides, 2);
    if (c.drawOff > 0.0) {
        arrayModel.Ioption(kIoptionDrawOffCount) = 1;
        arrayModel.DrawOffTable(kDrawOffParent, 1) = 1;
        arrayModel.DrawOffValues(kDrawOffFraction, 1) = c.drawOff;
        arrayModel.IgeomHeader(kIgeomHeaderDrawOff, 1) = 1;
    }
    PrepareStreamGeometry(status);
    Real sum = 0.0;
    for (Int s = 1; s <= k; ++s) sum += SideValue(kAgeomSideHeaderShare, s);
    EXPECT_NEAR(sum, 1.0 - c.drawOff, 1.0e-12);
    EXPECT_EQ(status(kRunErrors), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, InletHeaderShares,
                         ::testing::Values(InletCase{"OneSide", {10}, 0.0},
                                           InletCase{"ThreeLayerTypes", {10, 7, 3}, 0.0},
                                           InletCase{"DrawOffAtTheInlet", {10, 4}, 0.25}),
                         [](const auto& info) { return info.param.label; });

// A redistributor of type 2 is checked against the computed split; one of
// type 7 takes it.
struct RedistributorCase {
    std::string label;
    Int type;
    Real fraction;
    Real after;    // its fraction afterwards
    Int warnings;  // 213 logged
};

class RedistributorFractions : public StreamGeometryTest, public ::testing::WithParamInterface<RedistributorCase> {};

TEST_P(RedistributorFractions, CheckedOrSet) {
    const RedistributorCase& c = GetParam();
    StageSplitHeader();
    arrayModel.Idistrib(kIdistribStream, kRedistributorEnd, 1) = 1;
    arrayModel.Idistrib(kIdistribType, kRedistributorEnd, 1) = c.type;
    arrayModel.Distrib(kDistribFlowFraction, kRedistributorEnd, 1) = c.fraction;
    PrepareStreamGeometry(status);
    EXPECT_NEAR(arrayModel.Distrib(kDistribFlowFraction, kRedistributorEnd, 1), c.after, 1.0e-12);
    EXPECT_EQ(Logged(msg::RedistributorFractionDiffers), c.warnings);
    if (c.warnings > 0) {
        EXPECT_EQ(messageLog.integerParameters(1, 1), 1);  // stream
        EXPECT_EQ(messageLog.integerParameters(2, 1), 3);  // layers arriving
        EXPECT_EQ(messageLog.integerParameters(3, 1), 2);  // layers leaving
        EXPECT_NEAR(messageLog.realParameters(2, 1), 0.5, 1.0e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RedistributorFractions,
                         ::testing::Values(RedistributorCase{"GivenWithinTolerance", 2, 0.509, 0.509, 0},
                                           RedistributorCase{"GivenApart", 2, 0.6, 0.6, 1},
                                           RedistributorCase{"Computed", 7, 0.9, 0.5, 0},
                                           RedistributorCase{"OtherType", 5, 0.9, 0.9, 0}),
                         [](const auto& info) { return info.param.label; });

// Additional headers whose split or arriving flow is undefined: the errors,
// and finite shares in their place.
struct UndefinedCase {
    std::string label;
    std::vector<StagedSide> sides;
    Int splitErrors;    // 210
    Int arrivalErrors;  // 224
};

class UndefinedHeaders : public StreamGeometryTest, public ::testing::WithParamInterface<UndefinedCase> {};

TEST_P(UndefinedHeaders, AreErrorsWithFiniteShares) {
    const UndefinedCase& c = GetParam();
    Stream(1, kHotStream, kFlowFromEndA);
    LayerType(1, 2, 1.0);
    LayerType(2, 2, 1.0);
    Sides(c.sides, 3);
    PrepareStreamGeometry(status);
    EXPECT_EQ(Logged(msg::GeometrySetUpFailed), c.splitErrors);
    EXPECT_EQ(Logged(msg::IntermediateHeaderWithoutLayers), c.arrivalErrors);
    for (Int s = 1; s <= 2; ++s) EXPECT_TRUE(std::isfinite(SideValue(kAgeomSideFlowFraction, s))) << s;
    EXPECT_EQ(status(kRunErrors), c.splitErrors + c.arrivalErrors);
}

INSTANTIATE_TEST_SUITE_P(Cases, UndefinedHeaders,
                         ::testing::Values(
                             // Side 2 begins whole at header 3, where no side ends.
                             UndefinedCase{"NoLayersArrive",
                                           {{1, 1, kSideEndStream, kSideEndStream, 1, 2},
                                            {1, 2, kSideEndIntermediate, kSideEndStream, 3, 2}},
                                           0,
                                           1},
                             // Only a share-taking side ends at header 3 and nothing begins there
                             // with flow: no split (f = 0), and so nothing arrives for side 2.
                             UndefinedCase{"NoWeightToSplit",
                                           {{1, 1, kSideEndStream, kSideEndRedistributorB, 1, 3},
                                            {1, 2, kSideEndRedistributorA, kSideEndStream, 3, 2}},
                                           1,
                                           1}),
                         [](const auto& info) { return info.param.label; });

// Streams with sides missing: code 4 without sides passes silently; any
// stream with one side only is error 211 and gets no stream values.
struct MissingSideCase {
    std::string label;
    Int flowCode;
    bool inletSide, outletSide;
    Int errors;
};

class MissingSides : public StreamGeometryTest, public ::testing::WithParamInterface<MissingSideCase> {};

TEST_P(MissingSides, ErrorOrNothing) {
    const MissingSideCase& c = GetParam();
    Stream(1, kHotStream, c.flowCode);
    LayerType(1, 4, 1.0);
    Sides({{1, 1, kSideEndStream, kSideEndStream, 1, 2}}, 2);
    if (!c.inletSide) arrayModel.IgeomStr(kIgeomStrInletSide, 1) = 0;
    if (!c.outletSide) arrayModel.IgeomStr(kIgeomStrOutletSide, 1) = 0;
    PrepareStreamGeometry(status);
    EXPECT_EQ(Logged(msg::StreamSideMissing), c.errors);
    EXPECT_EQ(arrayModel.IgeomStr(kIgeomStrLayers, 1), 0);
    EXPECT_EQ(arrayModel.AgeomStr(kAgeomStrLengthBefore, 1), NotGivenReal);
}

INSTANTIATE_TEST_SUITE_P(Cases, MissingSides,
                         ::testing::Values(MissingSideCase{"NoExchangeWithoutSides", kFlowNoExchange, false, false, 0},
                                           MissingSideCase{"NoExchangeWithInletOnly", kFlowNoExchange, true, false, 1},
                                           MissingSideCase{"FromEndAWithOutletOnly", kFlowFromEndA, false, true, 1},
                                           MissingSideCase{"FromEndAWithoutSides", kFlowFromEndA, false, false, 1}),
                         [](const auto& info) { return info.param.label; });

TEST_F(StreamGeometryTest, NoExchangeStreamLengthsFromItsSidePositions) {
    Stream(1, kHotStream, kFlowNoExchange);
    LayerType(1, 4, 1.0);
    Sides({{1, 1, kSideEndStream, kSideEndStream, 1, 2}}, 2);
    arrayModel.AgeomPF(kAgeomPFCoreLength) = 3.0;
    arrayModel.AgeomSide(kAgeomSideInletReference, 1) = 0.2;
    arrayModel.AgeomSide(kAgeomSideOutletReference, 1) = 2.7;
    arrayModel.AgeomSide(kAgeomSideInletInnerEdge, 1) = 0.5;
    arrayModel.AgeomSide(kAgeomSideOutletInnerEdge, 1) = 2.4;
    PrepareStreamGeometry(status);
    const std::vector<Real> expected{0.2, 0.3, 1.9, 0.3, 0.3};
    for (Int i = 0; i < 5; ++i) EXPECT_NEAR(arrayModel.AgeomStr(kAgeomStrLengthBefore + i, 1), expected[i], 1.0e-12);
    EXPECT_EQ(status(kRunErrors), 0);
}

TEST_F(StreamGeometryTest, DrawOffRecordsSumTheEarlierFractionsOfTheirStream) {
    Stream(1, kHotStream, kFlowFromEndA);
    Stream(2, kColdStream, kFlowFromEndB);
    LayerType(1, 4, 1.0);
    LayerType(2, 4, 1.0);
    Sides({{1, 1, kSideEndStream, kSideEndStream, 1, 2}, {2, 2, kSideEndStream, kSideEndStream, 3, 4}}, 4);
    ArrayModel& am = arrayModel;
    am.Ioption(kIoptionDrawOffCount) = 5;
    const Int parents[] = {2, 1, 2, 2, 1};
    const Real fractions[] = {0.3, 0.1, 0.05, 0.05, 0.2};
    for (Int d = 1; d <= 5; ++d) {
        am.DrawOffTable(kDrawOffParent, d) = parents[d - 1];
        am.DrawOffValues(kDrawOffFraction, d) = fractions[d - 1];
    }
    PrepareStreamGeometry(status);
    EXPECT_EQ(am.DrawOffValues(kDrawOffEarlierFractions, 2), 0.0);
    EXPECT_NEAR(am.DrawOffValues(kDrawOffEarlierFractions, 5), 0.1, 1.0e-12);
    EXPECT_EQ(am.DrawOffValues(kDrawOffEarlierFractions, 1), 0.0);
    EXPECT_NEAR(am.DrawOffValues(kDrawOffEarlierFractions, 4), 0.35, 1.0e-12);
}

TEST_F(StreamGeometryTest, StreamFoundAgainstItsGroupIsNoted) {
    for (Int s : {1, 2, 3}) Stream(s, s == 2 ? kColdStream : kHotStream, s == 1 ? kFlowFromEndA : kFlowAcross);
    arrayModel.Istream(kIstreamSideDirection, 1) = kSideAlongList;
    arrayModel.Istream(kIstreamSideDirection, 2) = kSideAgainstList;
    arrayModel.Istream(kIstreamSideDirection, 3) = kSideAgainstList;
    for (Int s : {1, 2, 3}) LayerType(s, 2, 1.0);
    Sides({{1, 1, kSideEndStream, kSideEndStream, 1, 2},
           {2, 2, kSideEndStream, kSideEndStream, 3, 4},
           {3, 3, kSideEndStream, kSideEndStream, 5, 6}},
          6);
    PrepareStreamGeometry(status);
    EXPECT_EQ(Logged(msg::StreamDirectionDiffers), 1);
    EXPECT_EQ(messageLog.numbers(messageLog.entryCount), msg::StreamDirectionDiffers.number);
    EXPECT_EQ(messageLog.integerParameters(1, messageLog.entryCount), 3);
    EXPECT_EQ(Logged(msg::NoGravityPressureChange), 2);  // streams 2 and 3 flow across
}

// Surfaces: per element the plan areas and fin surfaces; per side and stream
// the zone, end and redistributor sums; the primary and secondary surfaces of
// all exchangers in parallel, whatever the number of sides.
struct SurfaceCase {
    std::string label;
    Int parallel;
    Int sides;
};

class SideSurfaces : public StreamGeometryTest, public ::testing::WithParamInterface<SurfaceCase> {};

TEST_P(SideSurfaces, SumOverElementsSidesAndExchangers) {
    const SurfaceCase& c = GetParam();
    ArrayModel& am = arrayModel;
    Stream(1, kHotStream, kFlowFromEndA);
    am.IgeomPF(kIgeomPFExchangersInParallel) = c.parallel;
    am.AgeomPF(kAgeomPFEffectiveWidth) = 0.5;
    am.FinDimensionTable(kFinPrimaryPerimeter, 1) = 2.0;
    am.FinDimensionTable(kFinSecondaryPerimeter, 1) = 8.0;
    am.FinCodeTable(kFinCodeInternals, 1) = 1;
    std::vector<StagedSide> sides;
    for (Int k = 1; k <= c.sides; ++k) {
        List(k, 10, {{kInletDistributor, 1, 0.2}, {kZone, 1, 1.0}, {kEndBar, 0, 0.1}, {kOutletDistributor, 1, 0.2}});
        for (Int e : {1, 2}) am.LayerElementLists.Layer_ElementFin(e, k) = 1;
        sides.push_back({1, k, kSideEndStream, kSideEndStream, 1, 2});
    }
    Sides(sides, 2);
    for (Int s = 1; s <= c.sides; ++s) {
        am.IgeomSide(kIgeomSideInletElement, s) = 1;
        am.IgeomSide(kIgeomSideOutletElement, s) = 4;
        am.IgeomSide(kIgeomSideFirstZone, s) = 2;
        am.IgeomSide(kIgeomSideLastZone, s) = 2;
    }
    PrepareStreamGeometry(status);

    // Zone: A = 0.5 m2, K1 = 1, K2 = 4; inlet distributor: A = 0.1, K1 = 0.2, K2 = 0.8.
    EXPECT_NEAR(am.LayerElementGeometry(kElementPlanAreas, 2, 1), 1.0, 1e-12);
    EXPECT_NEAR(am.LayerElementGeometry(kElementPrimarySurface, 2, 1), 1.0, 1e-12);
    EXPECT_NEAR(am.LayerElementGeometry(kElementSecondarySurface, 1, 1), 0.8, 1e-12);
    EXPECT_NEAR(am.LayerElementGeometry(kElementPlanAreas, 3, 1), 0.1, 1e-12);  // the end bar: no fin
    EXPECT_EQ(am.LayerElementGeometry(kElementPrimarySurface, 3, 1), NotGivenReal);
    EXPECT_NEAR(SideValue(kAgeomSideZoneSurface, 1), 50.0, 1e-9);
    EXPECT_NEAR(SideValue(kAgeomSideEndSurface, 1), 10.0, 1e-9);
    EXPECT_NEAR(SideValue(kAgeomSidePrimarySurface, 1), 10.0, 1e-9);
    const Real count = static_cast<Real>(c.sides), np = static_cast<Real>(c.parallel);
    EXPECT_NEAR(am.AgeomStr(kAgeomStrZoneSurface, 1), 50.0 * count, 1e-9);
    EXPECT_NEAR(am.AgeomStr(kAgeomStrSurfaceArea, 1), 50.0 * count * np, 1e-9);
    EXPECT_NEAR(am.AgeomStr(kAgeomStrPrimarySurface, 1), 10.0 * count * np, 1e-9);
    EXPECT_NEAR(am.AgeomStr(kAgeomStrSecondarySurface, 1), 40.0 * count * np, 1e-9);
    EXPECT_NEAR(am.AgeomStr(kAgeomStrRedistributorSurface, 1), 0.0, 1e-12);
    // The stream's main fin: the fin of its inlet side's first zone.
    EXPECT_EQ(am.IgeomStr(kIgeomStrMainFinSlot, 1), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, SideSurfaces,
                         ::testing::Values(SurfaceCase{"OneExchangerOneSide", 1, 1},
                                           SurfaceCase{"TwoExchangersOneSide", 2, 1},
                                           SurfaceCase{"TwoExchangersThreeSides", 2, 3}),
                         [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace pf
