// The layer types of the chosen design built whole: fin zones and a
// distributor-fin insert in the element list, a redistributed stream in two
// layer types with its redistributor, and the section duties of a layer type
// checked against the stream's heat load.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "design/handover/DesignFinRecordsAndLayerTypes.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/Codes.hpp"
#include "stores/ResetStore.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/geometry/DesignStreamCodes.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/GridCounts.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/LayerElementTypes.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AgeomStrWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/DistribWords.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomStrWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/StreamDesignPresetCodesWords.hpp"
#include "stores/run/words/StreamDesignPresetValuesWords.hpp"
#include "stores/services/MessageLog.hpp"
#include "stores/simulation/LayerResultWords.hpp"
#include "stores/simulation/ResultPointTableWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "stores/streams/CompositeCurves.hpp"

namespace pf {
namespace {

constexpr Int kPoints = 5;
constexpr Real kSideBar = 0.008;
constexpr Real kCore = 1.8;
//! The composite points lie 0.3 m apart from 0.3 m to 1.5 m from end A.
constexpr Real kPointDistance[kPoints] = {0.3, 0.6, 0.9, 1.2, 1.5};

struct Element {
    Int type;
    Int number;
    Int stream;
    Real length;
};

class LayerTypes : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStores();
        ClearMessageLog(status);
        ArrayModel& am = arrayModel;
        am.AgeomPF(kAgeomPFSideBarWidth) = kSideBar;
        am.AgeomPF(kAgeomPFCoreLength) = kCore;
        am.IgeomPF(kIgeomPFExchangersInParallel) = 1;
        am.Ioption(kIoptionCalculationMode) = kCalculationModeDesign;
        compositeCurves.CompositePointCount = kPoints;
        gridCounts.words(kGridCompositePoints) = kPoints;
        for (Int p = 1; p <= kPoints; ++p) {
            simulationResults().ResultPointTable(kResultPointDistanceFromA, p) = kPointDistance[p - 1];
            compositeCurves.HotCompositeTemperature(p) = 300.0 - 10.0 * static_cast<Real>(p);
            compositeCurves.ColdCompositeTemperature(p) = 280.0 - 10.0 * static_cast<Real>(p);
            compositeCurves.WallTemperatureProfile(p) = 290.0 - 10.0 * static_cast<Real>(p);
        }
        for (Int f = 1; f <= 4; ++f) am.FinCodeTable(kFinCodeNumber, f) = 700 + f;
    }
    void TearDown() override { ResetStores(); }
    static void ResetStores() {
        ResetStore(arrayModel);
        ResetStore(simulationResults());
        ResetStore(compositeCurves);
        ResetStore(designStreamArrays);
        ResetStore(designStreamCodes);
        ResetStore(exchangerBlockData);
        ResetStore(gridCounts);
    }

    //! Stream s from end A over all points: inlet distributor 0.2 m from x1,
    //! main fin 1.2 m (fin 701, slot 1), outlet distributor 0.15 m.
    void AddStream(Int s, Real x1, Int layers) {
        ArrayModel& am = arrayModel;
        first(s) = 1;
        compositeCurves.StreamFirstPoint(s) = 1;
        compositeCurves.StreamLastPoint(s) = kPoints;
        am.Istream(kIstreamFlowDirection, s) = kFlowFromEndA;
        am.Istream(kIstreamType, s) = kHotStream;
        am.IgeomStr(kIgeomStrLayers, s) = layers;
        am.IgeomStr(kIgeomStrMainFinSlot, s) = 1;
        am.AgeomStr(kAgeomStrLengthBefore, s) = x1;
        am.AgeomStr(kAgeomStrLengthDistA, s) = 0.2;
        am.AgeomStr(kAgeomStrLengthMainFin, s) = 1.2;
        am.AgeomStr(kAgeomStrLengthDistB, s) = 0.15;
        exchangerBlockData.DoubleBanking(s) = 0.0;
    }

    static std::vector<Element> List(Int t) {
        const LayerElementListTables& l = arrayModel.LayerElementLists;
        std::vector<Element> v;
        for (Int i = 1; i <= arrayModel.IgeomLay(kIgeomLayElements, t); ++i)
            v.push_back({l.Layer_ElementType(i, t), l.Layer_ElementNo(i, t), l.Layer_StreamNo(i, t),
                         l.Layer_ElementLength(i, t)});
        return v;
    }
    static void ExpectList(Int t, const std::vector<Element>& expected) {
        const std::vector<Element> got = List(t);
        ASSERT_EQ(got.size(), expected.size()) << "layer type " << t;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].type, expected[i].type) << "type " << t << " element " << i + 1;
            EXPECT_EQ(got[i].number, expected[i].number) << "type " << t << " element " << i + 1;
            EXPECT_EQ(got[i].stream, expected[i].stream) << "type " << t << " element " << i + 1;
            EXPECT_NEAR(got[i].length, expected[i].length, 1e-12) << "type " << t << " element " << i + 1;
        }
        // Conservation: the last element of every type ends at the core length.
        EXPECT_NEAR(arrayModel.LayerElementLists.Layer_ElementDistance(static_cast<Int>(got.size()), t), kCore, 1e-12);
    }

    DesignStreamInts first{};
    DesignStreamInts allocation{};
    RunStatus status{};
};

// Fins 701, 702 and 703 follow one another in stream 1's main fin (0.3 m to
// 1.5 m): 701 gives way at point 2.5 (0.75 m), 702 at point 4 (1.2 m). A
// 0.05 m distributor fin 704 sits between the inlet distributor and the first
// zone.
TEST_F(LayerTypes, ThreeFinZonesGiveThreeMainFinElementsAfterTheDistributorFin) {
    AddStream(1, 0.1, 20);
    ArrayModel& am = arrayModel;
    am.IgeomStr(kIgeomStrMainFins, 1) = 3;
    for (Int z = 1; z <= 3; ++z) am.StreamDesignPresetCodes(kDesignFirstMainFin + z - 1, 1) = 700 + z;
    designStreamCodes.MainFinEnds(1, 1) = 2.5;
    designStreamCodes.MainFinEnds(2, 1) = 4.0;
    am.StreamDesignPresetCodes(kDesignHardwayFin, 1) = 704;
    am.StreamDesignPresetValues(kDesignHardwayLength, 1) = 0.05;
    designStreamCodes.HardwayFinSlot(1) = 4;

    BuildLayerTypeElements(first, allocation, status);

    ASSERT_EQ(am.Ioption(kIoptionLayerTypeCount), 1);
    ExpectList(1, {{kEndBar, 0, 0, kSideBar},
                   {kEmptyZone, 701, 0, 0.092},
                   {kInletDistributor, 1, 1, 0.2},
                   {kHardwayZone, 704, 1, 0.05},
                   {kZone, 701, 1, 0.4},
                   {kZone, 702, 1, 0.45},
                   {kZone, 703, 1, 0.3},
                   {kOutletDistributor, 1, 1, 0.15},
                   {kEndBar, 0, 0, kSideBar},
                   {kEmptyZone, 701, 0, 0.134},
                   {kEndBar, 0, 0, kSideBar}});
    EXPECT_EQ(am.LayerElementLists.Layer_ElementFin(6, 1), 702);
    // The last zone ends where the main fin ends.
    EXPECT_NEAR(am.LayerElementLists.Layer_ElementDistance(7, 1), 1.5, 1e-12);
    EXPECT_EQ(messageLog.entryCount, 0);
}

// A zone whose fin gives way before the first point has no element; the
// others keep theirs, and a lone zone left gives the main fin its fin.
TEST_F(LayerTypes, AZoneEndingBeforeTheFirstPointHasNoElement) {
    AddStream(1, 0.1, 20);
    ArrayModel& am = arrayModel;
    am.IgeomStr(kIgeomStrMainFins, 1) = 3;
    for (Int z = 1; z <= 3; ++z) am.StreamDesignPresetCodes(kDesignFirstMainFin + z - 1, 1) = 700 + z;
    struct Case {
        Real end1, end2;
        std::vector<Element> zones;
    };
    const Case cases[] = {{0.5, 3.0, {{kZone, 702, 1, 0.6}, {kZone, 703, 1, 0.6}}}, {0.5, 0.5, {{kZone, 703, 1, 1.2}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end2);
        designStreamCodes.MainFinEnds(1, 1) = c.end1;
        designStreamCodes.MainFinEnds(2, 1) = c.end2;

        BuildLayerTypeElements(first, allocation, status);

        std::vector<Element> expected = {
            {kEndBar, 0, 0, kSideBar}, {kEmptyZone, 701, 0, 0.092}, {kInletDistributor, 1, 1, 0.2}};
        expected.insert(expected.end(), c.zones.begin(), c.zones.end());
        expected.insert(expected.end(), {{kOutletDistributor, 1, 1, 0.15},
                                         {kEndBar, 0, 0, kSideBar},
                                         {kEmptyZone, 701, 0, 0.134},
                                         {kEndBar, 0, 0, kSideBar}});
        ExpectList(1, expected);
    }
}

// Stream 2 (layers of its own, 0.1 m to 1.65 m) is also in the layers of
// stream 1 up to its redistribution point 3 (0.9 m from end A), through a
// 0.1 m redistributor (fin 11) and an intermediate distributor (fin 12).
// Stream 1 starts at 1.0 m and has a main fin of 0.5 m between distributors
// of 0.1 m.
class RedistributedLayerTypes : public LayerTypes {
protected:
    void SetUp() override {
        LayerTypes::SetUp();
        ArrayModel& am = arrayModel;
        AddStream(1, 1.0, 20);
        am.AgeomStr(kAgeomStrLengthDistA, 1) = 0.1;
        am.AgeomStr(kAgeomStrLengthMainFin, 1) = 0.5;
        am.AgeomStr(kAgeomStrLengthDistB, 1) = 0.1;
        AddStream(2, 0.1, 30);
        am.IgeomStr(kIgeomStrRedistributed, 2) = 10;
        designStreamArrays.RedistributionCode(2) = 1;
        designStreamArrays.RedistributionPartner(2) = 1;
        designStreamArrays.RedistributionPoint(2) = 3;
        am.Distrib(kDistribLengthA, kRedistributorEnd, 2) = 0.1;
        am.Idistrib(kIdistribPad1Fin, kRedistributorEnd, 2) = 11;
        am.Idistrib(kIdistribPad1Fin, kIntermediateEnd, 2) = 12;
    }
};

TEST_F(RedistributedLayerTypes, TheStreamIsInTwoTypesWithAnIntermediateDistributorAndARedistributor) {
    ArrayModel& am = arrayModel;
    BuildLayerTypeElements(first, allocation, status);

    const LayerElementListTables& l = am.LayerElementLists;
    ASSERT_EQ(am.Ioption(kIoptionLayerTypeCount), 2);
    // Stream 1's type: stream 2 first, up to the point, ending in its
    // intermediate distributor at the redistribution side; then stream 1.
    ExpectList(1, {{kEndBar, 0, 0, kSideBar},
                   {kEmptyZone, 701, 0, 0.092},
                   {kInletDistributor, 2, 2, 0.2},
                   {kZone, 701, 2, 0.5},
                   {kIntermediateOutlet, 2, 2, 0.1},
                   {kEndBar, 0, 0, kSideBar},
                   {kEmptyZone, 701, 0, 0.092},
                   {kInletDistributor, 1, 1, 0.1},
                   {kZone, 701, 1, 0.5},
                   {kOutletDistributor, 1, 1, 0.1},
                   {kEndBar, 0, 0, kSideBar},
                   {kEmptyZone, 701, 0, 0.084},
                   {kEndBar, 0, 0, kSideBar}});
    EXPECT_EQ(l.Layer_ElementFin(5, 1), 12);
    // Stream 2's own type: its main fin split at the point by the
    // redistributor, which ends 0.1 m before the point on the redistributed side.
    ExpectList(2, {{kEndBar, 0, 0, kSideBar},
                   {kEmptyZone, 701, 0, 0.092},
                   {kInletDistributor, 2, 2, 0.2},
                   {kZone, 701, 2, 0.5},
                   {kRedistributorB, 2, 2, 0.1},
                   {kZone, 701, 2, 0.6},
                   {kOutletDistributor, 2, 2, 0.15},
                   {kEndBar, 0, 0, kSideBar},
                   {kEmptyZone, 701, 0, 0.134},
                   {kEndBar, 0, 0, kSideBar}});
    EXPECT_EQ(l.Layer_ElementFin(5, 2), 11);
    EXPECT_NEAR(l.Layer_ElementDistance(5, 2), 0.9, 1e-12);
    EXPECT_EQ(am.IgeomLay(kIgeomLayStreams, 1), 2);
    EXPECT_EQ(am.IgeomLay(kIgeomLayLayers, 2), 20);  // 30 layers less the 10 redistributed
    EXPECT_EQ(messageLog.entryCount, 0);
}

// Stream 2 (3 kg/s, enthalpy falling 100 kJ/kg) runs in its 30 layers up to
// point 3 and in its own 20 after it; stream 1 carries nothing. The 10
// redistributed layers are stream 1's type, which takes stream 2's heat per
// layer up to the point. Its whole heat is m dh = 300 kW: 20 layers of its own
// type and 10 of its partner's take it all.
TEST_F(RedistributedLayerTypes, TheHeatOfTheRedistributedStreamIsSharedByItsLayersOfBothTypes) {
    ArrayModel& am = arrayModel;
    am.Astream(kAstreamMassFlow, 1) = 0.0;
    am.Astream(kAstreamMassFlow, 2) = 3.0;
    const Real h[kPoints] = {400.0e3, 380.0e3, 350.0e3, 330.0e3, 300.0e3};
    for (Int p = 1; p <= kPoints; ++p) {
        compositeCurves.StreamEnthalpy(p, 1) = 100.0e3;
        compositeCurves.StreamEnthalpy(p, 2) = h[p - 1];
    }

    BuildLayerTypeElements(first, allocation, status);

    const SimulationResults& sr = simulationResults();
    const Real own = sr.LayerLoadResults(kLayerLoadPerLayer, 2);
    const Real shared = sr.LayerLoadResults(kLayerLoadPerLayer, 1);
    EXPECT_NEAR(shared, 3.0 / 30.0 * (h[2] - h[0]), 1e-9);                            // -5000 W
    EXPECT_NEAR(own, 3.0 / 30.0 * (h[2] - h[0]) + 3.0 / 20.0 * (h[4] - h[2]), 1e-9);  // -12500 W
    EXPECT_NEAR(20.0 * own + 10.0 * shared, -300.0e3, 1e-6);
    // The partner's type holds stream 2 at its points up to the redistribution point.
    EXPECT_EQ(sr.LayerPointResults(kLayerPointStream, 3, 1), 2.0);
}

// Stream 2's main fin holds fins 701, 702 and 703. The redistributor goes
// into the zone that holds the point (0.9 m); a point on the boundary of two
// zones goes to the earlier one, whose rest beside the redistributor is then
// raised to the cap length 6.35 mm (warning 369).
TEST_F(RedistributedLayerTypes, TheRedistributorGoesIntoTheZoneThatHoldsThePoint) {
    ArrayModel& am = arrayModel;
    am.IgeomStr(kIgeomStrMainFins, 2) = 3;
    for (Int z = 1; z <= 3; ++z) am.StreamDesignPresetCodes(kDesignFirstMainFin + z - 1, 2) = 700 + z;
    am.Idistrib(kIdistribStream, kRedistributorEnd, 2) = 2;
    struct Case {
        Real end2;  // where fin 702 gives way: point 4 (1.2 m) or point 3 (0.9 m)
        std::vector<Element> mainFin;
        Int warnings;
    };
    const Case cases[] = {
        {4.0,
         {{kZone, 701, 2, 0.3},
          {kZone, 702, 2, 0.2},
          {kRedistributorB, 2, 2, 0.1},
          {kZone, 702, 2, 0.3},
          {kZone, 703, 2, 0.3}},
         0},
        {3.0,
         {{kZone, 701, 2, 0.3},
          {kZone, 702, 2, 0.2},
          {kRedistributorB, 2, 2, 0.09365},
          {kZone, 702, 2, 0.00635},
          {kZone, 703, 2, 0.6}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end2);
        ClearMessageLog(status);
        designStreamCodes.MainFinEnds(1, 2) = 2.0;  // fin 701 gives way at 0.6 m
        designStreamCodes.MainFinEnds(2, 2) = c.end2;

        BuildLayerTypeElements(first, allocation, status);

        std::vector<Element> expected = {
            {kEndBar, 0, 0, kSideBar}, {kEmptyZone, 701, 0, 0.092}, {kInletDistributor, 2, 2, 0.2}};
        expected.insert(expected.end(), c.mainFin.begin(), c.mainFin.end());
        expected.insert(expected.end(), {{kOutletDistributor, 2, 2, 0.15},
                                         {kEndBar, 0, 0, kSideBar},
                                         {kEmptyZone, 701, 0, 0.134},
                                         {kEndBar, 0, 0, kSideBar}});
        ExpectList(2, expected);
        ASSERT_EQ(messageLog.entryCount, c.warnings);
        if (c.warnings > 0) {
            EXPECT_EQ(messageLog.numbers(1), 369);
            EXPECT_EQ(messageLog.integerParameters(1, 1), 2);
            EXPECT_EQ(messageLog.integerParameters(2, 1), 2);
        }
    }
}

// A distributor fin of 0.05 m (fin 704) before stream 2's main fin moves the
// main fin one place on; the redistributor still splits the main fin, not the
// insert.
TEST_F(RedistributedLayerTypes, TheRedistributorSplitsTheMainFinBehindADistributorFin) {
    ArrayModel& am = arrayModel;
    am.StreamDesignPresetCodes(kDesignHardwayFin, 2) = 704;
    am.StreamDesignPresetValues(kDesignHardwayLength, 2) = 0.05;
    designStreamCodes.HardwayFinSlot(2) = 4;

    BuildLayerTypeElements(first, allocation, status);

    ExpectList(2, {{kEndBar, 0, 0, kSideBar},
                   {kEmptyZone, 701, 0, 0.092},
                   {kInletDistributor, 2, 2, 0.2},
                   {kHardwayZone, 704, 2, 0.05},
                   {kZone, 701, 2, 0.45},
                   {kRedistributorB, 2, 2, 0.1},
                   {kZone, 701, 2, 0.6},
                   {kOutletDistributor, 2, 2, 0.15},
                   {kEndBar, 0, 0, kSideBar},
                   {kEmptyZone, 701, 0, 0.134},
                   {kEndBar, 0, 0, kSideBar}});
}

// A chain of redistributions in one sense: stream 3 (5 layers of its own)
// shares the layers of stream 2 up to point 2 (0.6 m), and stream 2 (10 of
// its own) those of stream 1 (20) up to point 4 (1.2 m). The sizing counts
// stream 3 in stream 1's layers too, before stream 2 starts there: its
// first stretch, up to a 0.05 m intermediate distributor, lies in all three
// layer types, and its heat there is shared by all 35 of its layers.
class ChainedLayerTypes : public LayerTypes {
protected:
    void SetUp() override {
        LayerTypes::SetUp();
        ArrayModel& am = arrayModel;
        DesignStreamArrays& ds = designStreamArrays;
        struct Stream {
            Int s;
            Real x1, distA, mainFin, distB;
            Int layers, redistributed, partner, point;
            Real redistributor;
        };
        const Stream streams[] = {{1, 1.3, 0.1, 0.25, 0.1, 20, 0, 0, 0, 0.0},
                                  {2, 0.7, 0.1, 0.7, 0.15, 30, 20, 1, 4, 0.1},
                                  {3, 0.02, 0.1, 1.35, 0.15, 35, 30, 2, 2, 0.05}};
        for (const Stream& k : streams) {
            AddStream(k.s, k.x1, k.layers);
            am.AgeomStr(kAgeomStrLengthDistA, k.s) = k.distA;
            am.AgeomStr(kAgeomStrLengthMainFin, k.s) = k.mainFin;
            am.AgeomStr(kAgeomStrLengthDistB, k.s) = k.distB;
            am.IgeomStr(kIgeomStrRedistributed, k.s) = k.redistributed;
            if (k.partner == 0) continue;
            ds.RedistributionCode(k.s) = kRedistributedBefore;
            ds.RedistributionPartner(k.s) = k.partner;
            ds.RedistributionPoint(k.s) = k.point;
            am.Distrib(kDistribLengthA, kRedistributorEnd, k.s) = k.redistributor;
        }
    }
};

TEST_F(ChainedLayerTypes, TheStreamHasItsStretchInThePartnersPartnersLayersToo) {
    ArrayModel& am = arrayModel;
    BuildLayerTypeElements(first, allocation, status);

    ASSERT_EQ(am.Ioption(kIoptionLayerTypeCount), 3);
    const std::vector<Element> stream3Shared = {
        {kEndBar, 0, 0, kSideBar},   {kEmptyZone, 701, 0, 0.012},       {kInletDistributor, 3, 3, 0.1},
        {kZone, 701, 3, 0.43},       {kIntermediateOutlet, 3, 3, 0.05}, {kEndBar, 0, 0, kSideBar},
        {kEmptyZone, 701, 0, 0.092},
    };
    // Stream 1's type: stream 3's stretch, stream 2's, then stream 1.
    std::vector<Element> type1 = stream3Shared;
    type1.insert(type1.end(), {{kInletDistributor, 2, 2, 0.1},
                               {kZone, 701, 2, 0.3},
                               {kIntermediateOutlet, 2, 2, 0.1},
                               {kEndBar, 0, 0, kSideBar},
                               {kEmptyZone, 701, 0, 0.092},
                               {kInletDistributor, 1, 1, 0.1},
                               {kZone, 701, 1, 0.25},
                               {kOutletDistributor, 1, 1, 0.1},
                               {kEndBar, 0, 0, kSideBar},
                               {kEmptyZone, 701, 0, 0.034},
                               {kEndBar, 0, 0, kSideBar}});
    ExpectList(1, type1);
    // Stream 2's own type: stream 3's stretch, then stream 2 with its
    // redistributor ending at its point.
    std::vector<Element> type2 = stream3Shared;
    type2.insert(type2.end(), {{kInletDistributor, 2, 2, 0.1},
                               {kZone, 701, 2, 0.3},
                               {kRedistributorB, 2, 2, 0.1},
                               {kZone, 701, 2, 0.3},
                               {kOutletDistributor, 2, 2, 0.15},
                               {kEndBar, 0, 0, kSideBar},
                               {kEmptyZone, 701, 0, 0.134},
                               {kEndBar, 0, 0, kSideBar}});
    ExpectList(2, type2);
    ExpectList(3, {{kEndBar, 0, 0, kSideBar},
                   {kEmptyZone, 701, 0, 0.012},
                   {kInletDistributor, 3, 3, 0.1},
                   {kZone, 701, 3, 0.43},
                   {kRedistributorB, 3, 3, 0.05},
                   {kZone, 701, 3, 0.87},
                   {kOutletDistributor, 3, 3, 0.15},
                   {kEndBar, 0, 0, kSideBar},
                   {kEmptyZone, 701, 0, 0.164},
                   {kEndBar, 0, 0, kSideBar}});
    EXPECT_EQ(am.IgeomLay(kIgeomLayStreams, 1), 3);
    EXPECT_EQ(am.IgeomLay(kIgeomLayStreams, 2), 2);
    // The layers of the types stream 3 runs in add up to the 35 it is counted in.
    EXPECT_EQ(am.IgeomLay(kIgeomLayLayers, 1) + am.IgeomLay(kIgeomLayLayers, 2) + am.IgeomLay(kIgeomLayLayers, 3), 35);
    EXPECT_EQ(messageLog.entryCount, 0);
}

// Stream 3 (3.5 kg/s, enthalpy falling 100 kJ/kg) runs in all 35 of its
// layers up to point 2 and in its own 5 after it; streams 1 and 2 carry
// nothing. Each of the three types takes its heat per layer up to the point,
// and the layers of all three take its whole heat, m dh = 350 kW.
TEST_F(ChainedLayerTypes, TheHeatOfTheStreamIsSharedByItsLayersOfAllThreeTypes) {
    ArrayModel& am = arrayModel;
    am.Astream(kAstreamMassFlow, 1) = 0.0;
    am.Astream(kAstreamMassFlow, 2) = 0.0;
    am.Astream(kAstreamMassFlow, 3) = 3.5;
    const Real h[kPoints] = {400.0e3, 380.0e3, 350.0e3, 330.0e3, 300.0e3};
    for (Int p = 1; p <= kPoints; ++p) {
        compositeCurves.StreamEnthalpy(p, 1) = 100.0e3;
        compositeCurves.StreamEnthalpy(p, 2) = 100.0e3;
        compositeCurves.StreamEnthalpy(p, 3) = h[p - 1];
    }

    BuildLayerTypeElements(first, allocation, status);

    const SimulationResults& sr = simulationResults();
    Real total = 0.0;
    for (Int t = 1; t <= 3; ++t) {
        const Real shared = 3.5 / 35.0 * (h[1] - h[0]);  // -2000 W per layer up to the point
        const Real perLayer = t == 3 ? shared + 3.5 / 5.0 * (h[4] - h[1]) : shared;
        EXPECT_NEAR(sr.LayerLoadResults(kLayerLoadPerLayer, t), perLayer, 1e-9) << "layer type " << t;
        total += sr.LayerLoadResults(kLayerLoadAllLayers, t);
        EXPECT_EQ(sr.LayerPointResults(kLayerPointStream, 2, t), 3.0) << "layer type " << t;
    }
    EXPECT_NEAR(total, -350.0e3, 1e-6);
}

// Streams 1 (main fin 0.12 m to 0.72 m) and 3 (main fin 1.0 m to 1.6 m, with
// a 0.05 m distributor fin at its inlet) share their layers and both flow from
// end B, so their inlets are at the end B side; each main fin has two fins, which give way at
// point 1.5 (0.45 m) and point 4 (1.2 m). Stream 1's extra zone moves
// stream 3's elements on, and stream 3's zones still replace its own main fin.
TEST_F(LayerTypes, ZonesOfTwoStreamsInOneTypeAndADistributorFinAtTheEndBInlet) {
    ArrayModel& am = arrayModel;
    AddStream(1, 0.02, 20);
    AddStream(3, 0.9, 20);
    allocation(1) = 1;
    allocation(3) = 1;
    for (const Int s : {1, 3}) {
        am.Istream(kIstreamFlowDirection, s) = kFlowFromEndB;
        am.AgeomStr(kAgeomStrLengthDistA, s) = 0.1;
        am.AgeomStr(kAgeomStrLengthMainFin, s) = 0.6;
        am.AgeomStr(kAgeomStrLengthDistB, s) = 0.1;
        am.IgeomStr(kIgeomStrMainFins, s) = 2;
    }
    am.StreamDesignPresetCodes(kDesignFirstMainFin, 1) = 701;
    am.StreamDesignPresetCodes(kDesignFirstMainFin + 1, 1) = 702;
    am.StreamDesignPresetCodes(kDesignFirstMainFin, 3) = 702;
    am.StreamDesignPresetCodes(kDesignFirstMainFin + 1, 3) = 703;
    designStreamCodes.MainFinEnds(1, 1) = 1.5;
    designStreamCodes.MainFinEnds(1, 3) = 4.0;
    am.StreamDesignPresetCodes(kDesignHardwayFin, 3) = 704;
    am.StreamDesignPresetValues(kDesignHardwayLength, 3) = 0.05;
    designStreamCodes.HardwayFinSlot(3) = 4;

    BuildLayerTypeElements(first, allocation, status);

    ASSERT_EQ(am.Ioption(kIoptionLayerTypeCount), 1);
    ExpectList(1, {{kEndBar, 0, 0, kSideBar},
                   {kEmptyZone, 701, 0, 0.012},
                   {kOutletDistributor, 1, 1, 0.1},
                   {kZone, 701, 1, 0.33},
                   {kZone, 702, 1, 0.27},
                   {kInletDistributor, 1, 1, 0.1},
                   {kEndBar, 0, 0, kSideBar},
                   {kEmptyZone, 701, 0, 0.072},
                   {kOutletDistributor, 3, 3, 0.1},
                   {kZone, 702, 3, 0.2},
                   {kZone, 703, 3, 0.35},
                   {kHardwayZone, 704, 3, 0.05},
                   {kInletDistributor, 3, 3, 0.1},
                   {kEndBar, 0, 0, kSideBar},
                   {kEmptyZone, 701, 0, 0.084},
                   {kEndBar, 0, 0, kSideBar}});
}

// Streams 2 (main fin 0.12 m to 0.72 m) and 3 (1.0 m to 1.6 m) share their
// layers, and each is also in stream 1's layers up to its redistribution
// point: point 2 (0.6 m) and point 4 (1.2 m), through 0.05 m redistributors.
// The second redistributor is placed on the list as the first has left it.
TEST_F(LayerTypes, TwoRedistributorsInOneLayerType) {
    ArrayModel& am = arrayModel;
    AddStream(1, 0.02, 20);
    const Int points[] = {2, 4};
    for (const Int s : {2, 3}) {
        AddStream(s, s == 2 ? 0.02 : 0.9, 20);
        allocation(s) = 2;
        am.AgeomStr(kAgeomStrLengthDistA, s) = 0.1;
        am.AgeomStr(kAgeomStrLengthMainFin, s) = 0.6;
        am.AgeomStr(kAgeomStrLengthDistB, s) = 0.1;
        am.IgeomStr(kIgeomStrRedistributed, s) = 5;
        designStreamArrays.RedistributionCode(s) = 1;
        designStreamArrays.RedistributionPartner(s) = 1;
        designStreamArrays.RedistributionPoint(s) = points[s - 2];
        am.Distrib(kDistribLengthA, kRedistributorEnd, s) = 0.05;
    }

    BuildLayerTypeElements(first, allocation, status);

    ExpectList(2, {{kEndBar, 0, 0, kSideBar},
                   {kEmptyZone, 701, 0, 0.012},
                   {kInletDistributor, 2, 2, 0.1},
                   {kZone, 701, 2, 0.43},
                   {kRedistributorB, 2, 2, 0.05},
                   {kZone, 701, 2, 0.12},
                   {kOutletDistributor, 2, 2, 0.1},
                   {kEndBar, 0, 0, kSideBar},
                   {kEmptyZone, 701, 0, 0.072},
                   {kInletDistributor, 3, 3, 0.1},
                   {kZone, 701, 3, 0.15},
                   {kRedistributorB, 3, 3, 0.05},
                   {kZone, 701, 3, 0.4},
                   {kOutletDistributor, 3, 3, 0.1},
                   {kEndBar, 0, 0, kSideBar},
                   {kEmptyZone, 701, 0, 0.084},
                   {kEndBar, 0, 0, kSideBar}});
}

// Stream 1 alone in its layers: 2.5 kg/s in 40 layers of each of 2 units,
// its enthalpy falling by 100 kJ/kg along the curves. The heat per layer of
// its layer type over all sections is m dh / (layers x units) =
// 2.5 x 100000 / 80 = 3125 W, released (negative) by a stream from end A.
TEST_F(LayerTypes, SectionDutiesOfAOneStreamTypeAddUpToItsHeatPerLayer) {
    AddStream(1, 0.1, 40);
    ArrayModel& am = arrayModel;
    am.IgeomPF(kIgeomPFExchangersInParallel) = 2;
    am.Astream(kAstreamMassFlow, 1) = 2.5;
    const Real h[kPoints] = {400.0e3, 380.0e3, 350.0e3, 330.0e3, 300.0e3};
    for (Int p = 1; p <= kPoints; ++p) compositeCurves.StreamEnthalpy(p, 1) = h[p - 1];

    BuildLayerTypeElements(first, allocation, status);

    const SimulationResults& sr = simulationResults();
    const Int sections = am.IgeomPF(kIgeomPFLoadSections);
    ASSERT_GE(sections, 2);
    ASSERT_LE(sections, kMaxLoadSections);
    Real sum = 0.0;
    for (Int J = 1; J <= kMaxLoadSections; ++J) sum += sr.LayerLoadResults(J, 1);
    EXPECT_NEAR(sum, -3125.0, 1e-9);
    EXPECT_NEAR(sr.LayerLoadResults(kLayerLoadPerLayer, 1), -3125.0, 1e-9);
    EXPECT_NEAR(sr.LayerLoadResults(kLayerLoadAllLayers, 1), -3125.0 * 40.0, 1e-7);
    // Each section holds the heat between the split points that close it.
    Int from = 1;
    for (Int J = 1; J <= sections; ++J) {
        const Int to = J < sections ? am.Ioption(kIoptionFirstSplitPoint + J - 1) : kPoints;
        EXPECT_NEAR(sr.LayerLoadResults(J, 1), 2.5 / 80.0 * (h[to - 1] - h[from - 1]), 1e-9) << "section " << J;
        from = to;
    }
    // The point values of the type: the stream, the hot composite and the
    // wall's excess over it.
    EXPECT_EQ(sr.LayerPointResults(kLayerPointStream, 3, 1), 1.0);
    EXPECT_EQ(sr.LayerPointResults(kLayerPointTemperature, 3, 1), 270.0);
    EXPECT_EQ(sr.LayerPointResults(kLayerPointMaxTwTs, 3, 1), -10.0);
}

}  // namespace
}  // namespace pf
