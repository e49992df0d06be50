// The list operations on a layer type's element list: a stream's four
// elements appended, elements shifted both ways, and the 50-element limit
// that leaves out what does not fit with warning 371.
#include "design/handover/LayerElementLists.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/sizing/SizeAlongExchanger.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/Codes.hpp"
#include "stores/ResetStore.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/LayerElementTypes.hpp"
#include "stores/run/words/AgeomLayWords.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AgeomStrWords.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/FinDimensionTableWords.hpp"
#include "stores/run/words/GenericLayerTableWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomStrWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/services/MessageLog.hpp"

namespace pf {
namespace {

constexpr Int kT = 2;  // the layer type the tests build
constexpr Int kS = 3;  // stream 3: flows from end B, main fin slot 4 (fin number 704), pad fins 11 and 12

class LayerElementListOps : public ::testing::Test {
protected:
    void SetUp() override {
        ClearArrayModel();
        ClearMessageLog(status);
        ArrayModel& am = arrayModel;
        am.AgeomPF(kAgeomPFSideBarWidth) = 0.008;
        am.Istream(kIstreamFlowDirection, kS) = 2;
        am.IgeomStr(kIgeomStrMainFinSlot, kS) = 4;
        am.FinCodeTable(kFinCodeNumber, 4) = 704;
        am.Idistrib(kIdistribPad1Fin, 1, kS) = 11;
        am.Idistrib(kIdistribPad1Fin, 2, kS) = 12;
    }
    //! A list of `count` elements numbered 1, 2, ... with lengths 0.01 x i.
    void FillList(Int count) {
        LayerElementListTables& l = arrayModel.LayerElementLists;
        for (Int i = 1; i <= count; ++i) {
            l.Layer_ElementType(i, kT) = kZone;
            l.Layer_ElementNo(i, kT) = i;
            l.Layer_ElementLength(i, kT) = 0.01 * static_cast<Real>(i);
        }
        work.elementCount(kT) = count;
    }
    std::vector<Int> Numbers(Int first, Int last) const {
        std::vector<Int> v;
        for (Int i = first; i <= last; ++i) v.push_back(arrayModel.LayerElementLists.Layer_ElementNo(i, kT));
        return v;
    }
    void ExpectFullWarning() const {
        ASSERT_EQ(messageLog.entryCount, 1);
        EXPECT_EQ(messageLog.numbers(1), 371);
        EXPECT_EQ(messageLog.integerParameters(1, 1), kT);
        EXPECT_EQ(messageLog.integerParameters(2, 1), kS);
    }

    LayerTypeWork work{};
    RunStatus status{};
};

TEST_F(LayerElementListOps, AppendGivesDistributorsByFlowDirectionMainFinAndBar) {
    FillList(1);
    AppendEndElements(2, kS, kT, 0.2, 1.5, 0.25, work, status);
    const LayerElementListTables& l = arrayModel.LayerElementLists;
    // From end B: its inlet distributor is the element at end B's side (type 2).
    const Int types[] = {kOutletDistributor, kZone, kInletDistributor, kEndBar};
    const Int fins[] = {12, 704, 11, 0};
    const Int streams[] = {kS, kS, kS, 0};
    const Real lengths[] = {0.2, 1.5, 0.25, 0.008};
    for (Int i = 0; i < 4; ++i) {
        EXPECT_EQ(l.Layer_ElementType(2 + i, kT), types[i]) << i;
        EXPECT_EQ(l.Layer_ElementFin(2 + i, kT), fins[i]) << i;
        EXPECT_EQ(l.Layer_StreamNo(2 + i, kT), streams[i]) << i;
        EXPECT_DOUBLE_EQ(l.Layer_ElementLength(2 + i, kT), lengths[i]) << i;
    }
    EXPECT_EQ(Numbers(2, 4), (std::vector<Int>{kS, 704, kS}));
    EXPECT_EQ(work.elementCount(kT), 5);
    EXPECT_EQ(messageLog.entryCount, 0);
}

TEST_F(LayerElementListOps, AppendStopsAtFiftyElementsWithWarning371) {
    FillList(47);
    AppendEndElements(48, kS, kT, 0.2, 1.5, 0.25, work, status);
    const LayerElementListTables& l = arrayModel.LayerElementLists;
    EXPECT_EQ(l.Layer_ElementType(50, kT), kInletDistributor);
    EXPECT_EQ(work.elementCount(kT), 50);
    ExpectFullWarning();
    EXPECT_EQ(status(kRunWarnings), 1);
}

TEST_F(LayerElementListOps, ShiftMakesRoomAndKeepsTheOldContents) {
    FillList(5);
    ShiftLayerElements(2, 3, kT, kS, work, status);
    EXPECT_EQ(Numbers(1, 7), (std::vector<Int>{1, 2, 3, 4, 3, 4, 5}));
    EXPECT_DOUBLE_EQ(arrayModel.LayerElementLists.Layer_ElementLength(7, kT), 0.05);
    EXPECT_EQ(work.elementCount(kT), 7);
    // Back again: elements from 5 on move two places towards the start.
    ShiftLayerElements(-2, 5, kT, kS, work, status);
    EXPECT_EQ(Numbers(1, 5), (std::vector<Int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(work.elementCount(kT), 5);
    EXPECT_EQ(messageLog.entryCount, 0);
}

TEST_F(LayerElementListOps, ShiftOfAFullListDropsTheLastElementsWithWarning371) {
    FillList(49);
    ShiftLayerElements(2, 10, kT, kS, work, status);
    EXPECT_EQ(Numbers(11, 13), (std::vector<Int>{11, 10, 11}));
    EXPECT_EQ(arrayModel.LayerElementLists.Layer_ElementNo(50, kT), 48);  // 49 pushed out
    EXPECT_EQ(work.elementCount(kT), 50);
    ExpectFullWarning();
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

// Streams 1 to 14 share the layers headed by stream 1, each starting further
// from end A than the one before except stream 3, which starts nearest; stream
// 15 heads a type of its own with streams 16 (redistributed before its point,
// code 1) and 17 (code 2) redistributed into it.
class LayerTypeGrouping : public ::testing::Test {
protected:
    void SetUp() override {
        ClearArrayModel();
        ClearMessageLog(status);
        ArrayModel& am = arrayModel;
        for (Int s = 1; s <= 17; ++s) {
            first(s) = 1;
            allocation(s) = s <= 14 ? 1 : s;
            am.AgeomStr(kAgeomStrLengthBefore, s) = 0.1 * static_cast<Real>(s);
            am.IgeomStr(kIgeomStrLayers, s) = 10 + s;
            am.IgeomStr(kIgeomStrMainFinSlot, s) = s;
            fraction(s) = 0.01 * static_cast<Real>(s);
        }
        am.AgeomStr(kAgeomStrLengthBefore, 3) = 0.05;
        am.IgeomStr(kIgeomStrRedistributed, 15) = 4;
        am.Idistrib(kIdistribPad1Slot, 1, 15) = 9;
        first(18) = 0;
        code(16) = 1;
        code(17) = 2;
        partner(16) = 15;
        partner(17) = 15;
    }
    std::vector<Int> Members(Int t) const {
        std::vector<Int> v;
        for (Int k = 1; k <= work.memberCount(t); ++k) v.push_back(work.members(k, t));
        return v;
    }

    IntArray1<kStreamCapacity> first{}, allocation{}, code{}, partner{};
    RealArray1<kStreamCapacity> fraction{FillWith, 0.0};
    LayerTypeWork work{};
    RunStatus status{};
};

TEST_F(LayerTypeGrouping, MembersByDistanceFromEndAAndRedistributedStreams) {
    GroupStreamsIntoLayerTypes(first, allocation, code, partner, fraction, work, status);
    ASSERT_EQ(work.typeCount, 4);  // streams 1, 15, 16 and 17 head types
    EXPECT_EQ(arrayModel.Ioption(kIoptionLayerTypeCount), 4);
    // Twelve of the fourteen: stream 3 placed first, 13 and 14 refused.
    EXPECT_EQ(Members(1), (std::vector<Int>{3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(work.layerType(13), 0);
    EXPECT_EQ(Members(2), (std::vector<Int>{16, 15, 17}));
    EXPECT_EQ(work.partnerLayerType(16), 2);
    EXPECT_EQ(work.layerType(16), 3);
    EXPECT_EQ(arrayModel.IgeomLay(kIgeomLayLayers, 2), 21);  // 25 layers less the 4 redistributed
    EXPECT_DOUBLE_EQ(arrayModel.AgeomLay(kAgeomLayDoubleBanked, 2), 0.15);
    EXPECT_EQ(work.fillerFinSlot(1), 1);  // no pad slot: the main fin of stream 1
    EXPECT_EQ(work.fillerFinSlot(2), 9);  // the inlet pad slot of stream 15
    // The 13th and 14th members each get warning 371 with the layer type and the stream.
    ASSERT_EQ(messageLog.entryCount, 2);
    EXPECT_EQ(messageLog.numbers(1), 371);
    EXPECT_EQ(messageLog.integerParameters(1, 1), 1);
    EXPECT_EQ(messageLog.integerParameters(2, 1), 13);
    EXPECT_EQ(messageLog.integerParameters(2, 2), 14);
}

// Streams 1, 2 and 3 head layer types 1, 2 and 3 (20, 10 and 5 layers of
// their own); stream 3 is redistributed into stream 2's layers and stream 2
// into stream 1's. Stream 3 joins stream 1's type too exactly where the
// sizing counts stream 1's layers for it (`PartnerLayers`): where stream 2
// is redistributed in the same sense, its redistribution suspended or not.
TEST(LayerTypeChains, AStreamJoinsItsPartnersPartnersTypeWhereTheSizingCountsItsLayers) {
    struct Case {
        const char* label;
        Int code3, code2;
        std::vector<Int> type1;  // the members of stream 1's type, from end A
        Int further;             // stream 3's further partner type
    };
    const Case cases[] = {
        {"both before their points", kRedistributedBefore, kRedistributedBefore, {3, 2, 1}, 1},
        {"both after their points", kRedistributedAfter, kRedistributedAfter, {1, 2, 3}, 1},
        {"in opposite senses", kRedistributedBefore, kRedistributedAfter, {1, 2}, 0},
        {"stream 2's redistribution suspended", kRedistributedBefore, -kRedistributedBefore, {3, 1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ClearArrayModel();
        ResetStore(designStreamArrays);
        ResetStore(exchangerBlockData);
        RunStatus status{};
        ClearMessageLog(status);
        IntArray1<kStreamCapacity> first{}, allocation{}, code{}, partner{};
        RealArray1<kStreamCapacity> fraction{FillWith, 0.0};
        const Int own[] = {20, 10, 5};
        for (Int s = 1; s <= 3; ++s) {
            first(s) = 1;
            allocation(s) = s;
            arrayModel.IgeomStr(kIgeomStrLayers, s) = own[s - 1];
            exchangerBlockData.LayersPerStream(s) = static_cast<Real>(own[s - 1]);
        }
        code(3) = c.code3;
        partner(3) = 2;
        code(2) = c.code2;
        partner(2) = 1;
        designStreamArrays.RedistributionCode = code;
        designStreamArrays.RedistributionPartner = partner;
        LayerTypeWork work{};

        GroupStreamsIntoLayerTypes(first, allocation, code, partner, fraction, work, status);

        std::vector<Int> type1;
        for (Int k = 1; k <= work.memberCount(1); ++k) type1.push_back(work.members(k, 1));
        EXPECT_EQ(type1, c.type1);
        EXPECT_EQ(work.partnerLayerType(3), 2);
        EXPECT_EQ(work.furtherPartnerLayerType(3), c.further);
        Int shared = 0;
        for (Int t = 1; t <= work.typeCount; ++t)
            for (Int k = 1; k <= work.memberCount(t); ++k)
                if (work.members(k, t) == 3 && t != work.layerType(3))
                    shared += arrayModel.IgeomLay(kIgeomLayLayers, t);
        EXPECT_DOUBLE_EQ(static_cast<Real>(shared), PartnerLayers(3));
        EXPECT_EQ(messageLog.entryCount, 0);
    }
    ResetStore(designStreamArrays);
    ResetStore(exchangerBlockData);
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

// One stream from end A in a layer type of its own: 0.2 m inlet distributor,
// 1.4 m main fin, 0.15 m outlet distributor, starting at x1 from end A.
struct SingleStreamCase {
    const char* label;
    Real sideBar;
    Real x1;
    Real core;
    std::vector<Real> lengths;  // expected element lengths from end A
    std::vector<Int> types;
};

const SingleStreamCase kSingleStreamCases[] = {
    // Filler above 5 mm before the stream, and after it a filler with an end bar.
    {"FillersAndEndBar",
     0.008,
     0.1,
     2.0,
     {0.008, 0.092, 0.2, 1.4, 0.15, 0.008, 0.134, 0.008},
     {4, 17, 1, 3, 2, 4, 17, 4}},
    // A filler after the stream no longer than two side bars gets no end bar.
    {"ShortFillerNoEndBar", 0.008, 0.1, 1.872, {0.008, 0.092, 0.2, 1.4, 0.15, 0.008, 0.014}, {4, 17, 1, 3, 2, 4, 17}},
    // Gaps of up to 5 mm join the element before, however small: the
    // lengths add up to the core length.
    {"GapsMerged", 0.008, 0.011, 1.772, {0.011, 0.2, 1.4, 0.15, 0.011}, {4, 1, 3, 2, 4}},
    {"SmallGapsMergedToo", 0.008, 0.0085, 1.7672, {0.0085, 0.2, 1.4, 0.15, 0.0087}, {4, 1, 3, 2, 4}},
    // An overlap below 1 mm is taken by the bar before it.
    {"SmallOverlapTaken", 0.008, 0.0075, 1.7655, {0.0075, 0.2, 1.4, 0.15, 0.008}, {4, 1, 3, 2, 4}},
    // A negative gap leaves the end bar shorter than the cap length c =
    // min(6.35 mm, b): the distributor before it gives up the difference.
    {"CapOfAWideSideBar", 0.01, 0.01, 1.766, {0.01, 0.2, 1.4, 0.14965, 0.00635}, {4, 1, 3, 2, 4}},
    {"CapIsTheSideBar", 0.004, 0.004, 1.756, {0.004, 0.2, 1.4, 0.148, 0.004}, {4, 1, 3, 2, 4}},
};

class SingleStreamType : public ::testing::TestWithParam<SingleStreamCase> {};

TEST_P(SingleStreamType, ElementsFromEndAToTheCoreLength) {
    const SingleStreamCase& c = GetParam();
    ClearArrayModel();
    RunStatus status{};
    ClearMessageLog(status);
    ArrayModel& am = arrayModel;
    am.AgeomPF(kAgeomPFSideBarWidth) = c.sideBar;
    am.AgeomPF(kAgeomPFCoreLength) = c.core;
    am.AgeomStr(kAgeomStrLengthBefore, 1) = c.x1;
    am.AgeomStr(kAgeomStrLengthDistA, 1) = 0.2;
    am.AgeomStr(kAgeomStrLengthMainFin, 1) = 1.4;
    am.AgeomStr(kAgeomStrLengthDistB, 1) = 0.15;
    am.Istream(kIstreamFlowDirection, 1) = 1;
    LayerTypeWork work{};
    IntArray1<kStreamCapacity> first{}, allocation{}, none{};
    RealArray1<kStreamCapacity> fraction{FillWith, 0.0};
    first(1) = 1;
    GroupStreamsIntoLayerTypes(first, allocation, none, none, fraction, work, status);
    BuildElementLists(IntArray2<kStreamCapacity, 6>{}, none, none, work, status);

    const LayerElementListTables& l = am.LayerElementLists;
    ASSERT_EQ(work.elementCount(1), static_cast<Int>(c.lengths.size()));
    for (std::size_t i = 0; i < c.lengths.size(); ++i) {
        const Int e = static_cast<Int>(i) + 1;
        EXPECT_NEAR(l.Layer_ElementLength(e, 1), c.lengths[i], 1e-12) << "element " << e;
        EXPECT_EQ(l.Layer_ElementType(e, 1), c.types[i]) << "element " << e;
    }
    EXPECT_EQ(work.mainFinElement(1), c.types[1] == kEmptyZone ? 4 : 3);
    // Conservation: the last element ends at the core length.
    EXPECT_NEAR(l.Layer_ElementDistance(work.elementCount(1), 1), c.core, 1e-12);
    EXPECT_EQ(messageLog.entryCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SingleStreamType, ::testing::ValuesIn(kSingleStreamCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pf

namespace pf {
namespace {

// Layer type 1: side bar, a 4 mm main fin (fin 704, slot 4) beside the
// intermediate distributor of stream 2 (fin 11, slot 11), a main fin of fin
// 705 (slot 5, a generic layer 9.5 mm high) and an end bar.
TEST(FinishElementLists, ShortMainFinAndFinHeightWarningsCarryTheirParameters) {
    ClearArrayModel();
    RunStatus status{};
    ClearMessageLog(status);
    ArrayModel& am = arrayModel;
    LayerElementListTables& l = am.LayerElementLists;
    am.AgeomPF(kAgeomPFSideBarWidth) = 0.008;
    am.FinCodeTable(kFinCodeNumber, 4) = 704;
    am.FinCodeTable(kFinCodeNumber, 5) = 705;
    am.FinDimensionTable(kFinHeight, 4) = 0.00635;
    am.FinDimensionTable(kFinHeight, 11) = 0.0064;
    am.FinCodeTable(kFinCodeInternals, 5) = kFirstGenericInternals;
    am.FinDimensionTable(kFinHeight, 5) = 0.0064;  // not read: the generic layer's height is
    am.GenericLayerTable(kGenericLayerHeight, 5) = 0.0095;
    am.Idistrib(kIdistribStream, 4, 2) = 7;
    const Int types[] = {kEndBar, kZone, kIntermediateInlet, kZone, kEndBar};
    const Int numbers[] = {0, 704, 2, 705, 0};
    const Int fins[] = {0, 704, 11, 705, 0};
    const Real lengths[] = {0.008, 0.004, 0.1, 1.0, 0.008};
    for (Int i = 1; i <= 5; ++i) {
        l.Layer_ElementType(i, 1) = types[i - 1];
        l.Layer_ElementNo(i, 1) = numbers[i - 1];
        l.Layer_ElementFin(i, 1) = fins[i - 1];
        l.Layer_ElementLength(i, 1) = lengths[i - 1];
    }
    LayerTypeWork work{};
    work.typeCount = 1;
    work.elementCount(1) = 5;
    work.memberCount(1) = 2;
    FinishElementLists(work, status);

    EXPECT_DOUBLE_EQ(l.Layer_ElementLength(2, 1), 0.00635);
    EXPECT_NEAR(l.Layer_ElementLength(3, 1), 0.09765, 1e-12);
    EXPECT_NEAR(l.Layer_ElementDistance(5, 1), 1.12, 1e-12);  // the excess moved, the total kept
    EXPECT_EQ(am.IgeomLay(kIgeomLayElements, 1), 5);
    EXPECT_EQ(am.IgeomLay(kIgeomLayStreams, 1), 2);
    ASSERT_EQ(messageLog.entryCount, 2);
    EXPECT_EQ(messageLog.numbers(1), 369);
    EXPECT_EQ(messageLog.integerParameters(1, 1), 7);
    EXPECT_EQ(messageLog.integerParameters(2, 1), 1);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(1, 1), 0.00635);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(2, 1), 0.1);
    EXPECT_NEAR(messageLog.realParameters(3, 1), 0.09765, 1e-12);
    // 704 and 11 differ by 0.05 mm; 11 and the generic layer of 705 by 3.1 mm.
    EXPECT_EQ(messageLog.numbers(2), 175);
    EXPECT_EQ(messageLog.integerParameters(1, 2), 11);
    EXPECT_EQ(messageLog.integerParameters(2, 2), 5);
    EXPECT_EQ(messageLog.integerParameters(3, 2), 1);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(1, 2), 0.0064);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(2, 2), 0.0095);
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

// Twelve streams one after another in one layer type, each 0.1 m long with a
// 10 mm gap before it: every member takes five elements, so the tenth no
// longer fits whole and the eleventh and twelfth not at all.
TEST(BuildElementLists, AFullListNamesEveryStreamLeftOut) {
    ClearArrayModel();
    RunStatus status{};
    ClearMessageLog(status);
    ArrayModel& am = arrayModel;
    am.AgeomPF(kAgeomPFSideBarWidth) = 0.005;
    am.AgeomPF(kAgeomPFCoreLength) = 2.0;
    IntArray1<kStreamCapacity> first{}, allocation{}, none{};
    RealArray1<kStreamCapacity> fraction{FillWith, 0.0};
    for (Int s = 1; s <= 12; ++s) {
        first(s) = 1;
        allocation(s) = 1;
        am.Istream(kIstreamFlowDirection, s) = 1;
        am.AgeomStr(kAgeomStrLengthBefore, s) = 0.015 + 0.125 * static_cast<Real>(s - 1);
        am.AgeomStr(kAgeomStrLengthDistA, s) = 0.02;
        am.AgeomStr(kAgeomStrLengthMainFin, s) = 0.06;
        am.AgeomStr(kAgeomStrLengthDistB, s) = 0.02;
    }
    LayerTypeWork work{};
    GroupStreamsIntoLayerTypes(first, allocation, none, none, fraction, work, status);
    BuildElementLists(IntArray2<kStreamCapacity, 6>{}, none, none, work, status);
    EXPECT_EQ(work.elementCount(1), 50);
    EXPECT_EQ(am.LayerElementLists.Layer_StreamNo(50, 1),
              10);  // the tenth stream's second distributor; its end bar left out
    ASSERT_EQ(messageLog.entryCount, 3);
    for (Int e = 1; e <= 3; ++e) {
        EXPECT_EQ(messageLog.numbers(e), 371);
        EXPECT_EQ(messageLog.integerParameters(1, e), 1);
        EXPECT_EQ(messageLog.integerParameters(2, e), 9 + e);
    }
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

// Two streams following one another in one layer type, as a design lays them
// out: stream 2 starts where stream 1's outlet distributor ends, and the core
// holds the end bars at the two ends only. The bar between the streams takes
// the cap length, which stream 1's outlet distributor gives up, so the
// list still ends at the core length (a rating of the design checks that).
TEST(BuildElementLists, AStreamStartingAtTheOutletOfTheStreamBeforeKeepsTheListInTheCore) {
    ClearArrayModel();
    RunStatus status{};
    ClearMessageLog(status);
    ArrayModel& am = arrayModel;
    const Real b = 0.015;
    am.AgeomPF(kAgeomPFSideBarWidth) = b;
    am.AgeomPF(kAgeomPFCoreLength) = 2.48;
    const Real x1[] = {b, 1.765};
    const Real parts[2][3] = {{0.2, 1.4, 0.15}, {0.1, 0.5, 0.1}};
    IntArray1<kStreamCapacity> first{}, allocation{}, none{};
    for (Int s = 1; s <= 2; ++s) {
        am.AgeomStr(kAgeomStrLengthBefore, s) = x1[s - 1];
        am.AgeomStr(kAgeomStrLengthDistA, s) = parts[s - 1][0];
        am.AgeomStr(kAgeomStrLengthMainFin, s) = parts[s - 1][1];
        am.AgeomStr(kAgeomStrLengthDistB, s) = parts[s - 1][2];
        am.Istream(kIstreamFlowDirection, s) = 1;
        first(s) = 1;
        allocation(s) = 1;
    }
    LayerTypeWork work{};
    RealArray1<kStreamCapacity> fraction{FillWith, 0.0};
    GroupStreamsIntoLayerTypes(first, allocation, none, none, fraction, work, status);
    BuildElementLists(IntArray2<kStreamCapacity, 6>{}, none, none, work, status);

    ASSERT_EQ(work.typeCount, 1);
    const LayerElementListTables& l = am.LayerElementLists;
    const std::vector<Real> lengths{b, 0.2, 1.4, 0.15 - 0.00635, 0.00635, 0.1, 0.5, 0.1, b};
    const std::vector<Int> types{4, 1, 3, 2, 4, 1, 3, 2, 4};
    ASSERT_EQ(work.elementCount(1), static_cast<Int>(lengths.size()));
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const Int e = static_cast<Int>(i) + 1;
        EXPECT_NEAR(l.Layer_ElementLength(e, 1), lengths[i], 1e-12) << "element " << e;
        EXPECT_EQ(l.Layer_ElementType(e, 1), types[i]) << "element " << e;
    }
    EXPECT_NEAR(l.Layer_ElementDistance(work.elementCount(1), 1), 2.48, 1e-12);
}

}  // namespace
}  // namespace pf
