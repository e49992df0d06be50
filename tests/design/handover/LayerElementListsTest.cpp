// The list operations on a layer type's element list: a stream's four
// elements appended, elements shifted both ways, and the 50-element limit
// that leaves out what does not fit with warning 371.
#include "design/handover/LayerElementLists.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "services/messages/RecordMessage.hpp"
#include "stores/run/AgeomPFWords.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/FinCodeTableWords.hpp"
#include "stores/run/IdistribWords.hpp"
#include "stores/run/IgeomStrWords.hpp"
#include "stores/run/IstreamWords.hpp"
#include "stores/run/LayerElementTypes.hpp"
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
