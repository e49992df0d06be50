// The fins of the distributor ends and the layer element lists: fin numbers to
// fin slots, hardway use, fin heights along a list, layer heights and the stack
// height (104.6).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "checks/InputChecks.hpp"
#include "stores/Codes.hpp"
#include "stores/ResetStore.hpp"
#include "stores/correlations/FinRecords.hpp"
#include "stores/run/LayerElementTypes.hpp"
#include "stores/run/words/AgeomLayWords.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/DistribWords.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/FinDimensionTableWords.hpp"
#include "stores/run/words/GenericLayerTableWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "tests/common/InputItemFixture.hpp"

namespace pf {
namespace {

class LayerFinConsistencyTest : public InputItemFixture {
protected:
    //! A rating run: parting sheets 1 mm, cap sheets 5 mm, layer structure 1.
    void SetUp() override {
        InputItemFixture::SetUp();
        ArrayModel& am = arrayModel;
        am.Ioption(kIoptionCalculationMode) = kCalculationModeMultiStream;
        am.Ioption(kIoptionLayerStructure) = 1;
        am.AgeomPF(kAgeomPFPartingSheetThickness) = 0.001;
        am.AgeomPF(kAgeomPFCapSheetThickness) = 0.005;
    }
    //! Fin slot f: a corrugated fin of this height, or generic layers of this
    //! layer height and wall thickness.
    static void Fin(Int f, Real height) { arrayModel.FinDimensionTable(kFinHeight, f) = height; }
    static void GenericLayer(Int f, Real layerHeight, Real wall) {
        arrayModel.FinCodeTable(kFinCodeInternals, f) = kFirstGenericInternals;
        arrayModel.GenericLayerTable(kGenericLayerHeight, f) = layerHeight;
        arrayModel.GenericLayerTable(kGenericWallThickness, f) = wall;
    }
    //! Layer type lt of `layers` layers whose list is inlet, the zones with
    //! these fin numbers, outlet; its first zone fin is the first zone's.
    static void LayerType(Int lt, Int layers, const std::vector<Int>& zoneFins, Int zoneType = kZone) {
        ArrayModel& am = arrayModel;
        am.Ioption(kIoptionLayerTypeCount) = std::max(am.Ioption(kIoptionLayerTypeCount), lt);
        am.IgeomLay(kIgeomLayLayers, lt) = layers;
        am.IgeomLay(kIgeomLayFirstZoneFin, lt) = zoneFins.front();
        Int k = 1;
        am.LayerElementLists.Layer_ElementType(k++, lt) = kInletDistributor;
        for (Int fin : zoneFins) {
            am.LayerElementLists.Layer_ElementType(k, lt) = zoneType;
            am.LayerElementLists.Layer_ElementFin(k++, lt) = fin;
        }
        am.LayerElementLists.Layer_ElementType(k, lt) = kOutletDistributor;
        am.IgeomLay(kIgeomLayElements, lt) = k;
    }
    //! Runs the check.
    void Run() { CheckStreamLayerConsistency(status); }
};

// Stack height = 2 cap sheets - parting sheet + sum of layers x (fin height +
// parting sheet): 10 layers of 6 mm fins and 12 of 9 mm give 0.199 m.
struct StackCase {
    std::string label;
    Real given;  // 104.6, NotGivenReal for none
    Real stack;  // AgeomPF 3 after the check
    Int itemStatus;
};

class StackHeightTest : public LayerFinConsistencyTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(StackHeightTest, AGivenStackMustAgreeWithTheLayers) {
    const StackCase& c = GetParam();
    Fin(1, 0.006);
    Fin(2, 0.009);
    LayerType(1, 10, {1});
    LayerType(2, 12, {2});
    if (c.given != NotGivenReal) Give(104, 6, 1, c.given);
    Run();
    EXPECT_NEAR(arrayModel.AgeomLay(kAgeomLayLayerHeight, 1), 0.006, 1e-15);
    EXPECT_NEAR(arrayModel.AgeomLay(kAgeomLayLayerHeight, 2), 0.009, 1e-15);
    EXPECT_NEAR(arrayModel.AgeomPF(kAgeomPFStackHeight), c.stack, 1e-12);
    EXPECT_EQ(StatusOf(104, 6, 1), c.itemStatus);
}

INSTANTIATE_TEST_SUITE_P(Stacks, StackHeightTest,
                         ::testing::ValuesIn(std::vector<StackCase>{
                             {"OmittedTakesTheLayers", NotGivenReal, 0.199, kItemStatusRealDefault},
                             {"WithinAMillimetreAccepted", 0.2, 0.2, kItemStatusAccepted},
                             {"FurtherOffWarned", 0.201, 0.201, kItemStatusOutsideExpected},
                         }),
                         [](const auto& info) { return info.param.label; });

TEST_F(LayerFinConsistencyTest, GenericLayersCountTheirLayerHeightAsThePitch) {
    GenericLayer(1, 0.008, 0.0005);
    LayerType(1, 5, {1});
    Run();
    EXPECT_NEAR(arrayModel.AgeomLay(kAgeomLayLayerHeight, 1), 0.008, 1e-15);
    // 2 x 0.005 - 0.001 + 5 x 0.008 = 0.049: below 0.05 m no reference.
    EXPECT_NEAR(arrayModel.AgeomPF(kAgeomPFStackHeight), 0.049, 1e-12);
    EXPECT_EQ(StatusOf(104, 6, 1), kItemStatusOmitted);
}

struct HeightCase {
    std::string label;
    Int layerStructure;
    Real second;  // fin height of the second zone [m]
    Int fins175;
    Int pitches180;
};

class FinHeightTest : public LayerFinConsistencyTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(FinHeightTest, ComparesTheFinsAlongTheList) {
    const HeightCase& c = GetParam();
    arrayModel.Ioption(kIoptionLayerStructure) = c.layerStructure;
    Fin(1, 0.00635);
    Fin(2, c.second);
    LayerType(1, 4, {1, 2});
    Run();
    EXPECT_EQ(Logged(msg::FinHeightsDiffer), c.fins175);
    EXPECT_EQ(Logged(msg::LayerPitchesDiffer), c.pitches180);
    // The first message is at the second zone; the outlet, without a fin of
    // its own, takes the first zone fin and changes back.
    if (c.fins175 + c.pitches180 > 0) {
        EXPECT_EQ(messageLog.integerParameters(1, 1), 1);
        EXPECT_EQ(messageLog.integerParameters(2, 1), 2);
        EXPECT_EQ(messageLog.integerParameters(3, 1), 1);
        const Real extra = c.pitches180 > 0 ? 0.001 : 0.0;
        EXPECT_NEAR(messageLog.realParameters(1, 1), 0.00635 + extra, 1e-12);
        EXPECT_NEAR(messageLog.realParameters(2, 1), c.second + extra, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, FinHeightTest,
                         ::testing::ValuesIn(std::vector<HeightCase>{
                             {"DifferentHeights", 1, 0.0095, 2, 0},
                             {"WithinAMillimetrePass", 1, 0.0072, 0, 0},
                             {"PitchesComparedWithoutPartingSheets", 2, 0.0095, 0, 2},
                             {"PitchesComparedInLayerStructureThree", 3, 0.0095, 0, 2},
                         }),
                         [](const auto& info) { return info.param.label; });

TEST_F(LayerFinConsistencyTest, FinNumbersBecomeSlotsAndHardwayUseIsMarked) {
    ArrayModel& am = arrayModel;
    am.Ioption(kIoptionFinTypeCount) = 4;
    am.FinCodeTable(kFinCodeNumber, 4) = 150;
    for (Int f = 1; f <= 4; ++f) Fin(f, 0.006);
    // A hardway zone of fin 150, and an element without a fin taking the first zone fin.
    LayerType(1, 3, {150, 0}, kHardwayZone);
    // Distributor set 1: a hardway-pad inlet with pad 1 fin 2, and a redistributor with pads.
    am.IgeomPF(kIgeomPFDistributorSets) = 1;
    am.Idistrib(kIdistribType, kInletEndOfSet, 1) = kHardwayPadDistributor;
    am.Idistrib(kIdistribPad1Fin, kInletEndOfSet, 1) = 2;
    am.Idistrib(kIdistribPad2Fin, kInletEndOfSet, 1) = 150;
    am.Idistrib(kIdistribType, kRedistributorEnd, 1) = 1;
    am.Idistrib(kIdistribPad1Fin, kRedistributorEnd, 1) = 3;
    am.Idistrib(kIdistribPad3Fin, kRedistributorEnd, 1) = 150;
    Run();
    EXPECT_EQ(am.IgeomLay(kIgeomLayFirstZoneFin, 1), 4);
    EXPECT_EQ(am.LayerElementLists.Layer_ElementFin(2, 1), 4);
    EXPECT_EQ(am.LayerElementLists.Layer_ElementFin(3, 1), 4);
    EXPECT_EQ(am.Idistrib(kIdistribPad1Slot, kInletEndOfSet, 1), 2);
    EXPECT_EQ(am.Idistrib(kIdistribPad2Slot, kInletEndOfSet, 1), 4);
    EXPECT_EQ(am.Idistrib(kIdistribPad3Slot, kInletEndOfSet, 1), 0);  // only at the redistributor
    EXPECT_EQ(am.Idistrib(kIdistribPad1Slot, kRedistributorEnd, 1), 3);
    EXPECT_EQ(am.Idistrib(kIdistribPad3Slot, kRedistributorEnd, 1), 4);
    EXPECT_EQ(am.FinCodeTable(kFinCodeUsedHardway, 2), 1);  // pad 1 of the hardway-pad end
    EXPECT_EQ(am.FinCodeTable(kFinCodeUsedHardway, 3), 0);  // pad 1 of an ordinary end
    EXPECT_EQ(am.FinCodeTable(kFinCodeUsedHardway, 4), 1);  // the hardway zone's fin
    EXPECT_EQ(Logged(msg::GenericFinUsedHardway), 0);
}

TEST_F(LayerFinConsistencyTest, GenericLayersUsedHardwayAreRefused) {
    arrayModel.Ioption(kIoptionFinTypeCount) = 2;
    Fin(1, 0.006);
    GenericLayer(2, 0.008, 0.0005);
    LayerType(1, 3, {1, 2}, kHardwayZone);
    Run();
    ASSERT_EQ(Logged(msg::GenericFinUsedHardway), 1);
    EXPECT_EQ(messageLog.integerParameters(1, messageLog.entryCount), 2);
    EXPECT_GE(status(kRunErrors), 1);
}

TEST_F(LayerFinConsistencyTest, EveryFinSlotGetsItsFinRecord) {
    ResetStore(finRecords);
    ArrayModel& am = arrayModel;
    am.Ioption(kIoptionFinTypeCount) = 2;
    am.IgeomPF(kIgeomPFMetal) = 3;
    Fin(1, 0.00635);
    am.FinCodeTable(kFinCodeType, 1) = 1;
    am.FinDimensionTable(kFinThickness, 1) = 0.0002;
    am.FinDimensionTable(kFinFrequency, 1) = 700;
    GenericLayer(2, 0.008, 0.0005);
    LayerType(1, 3, {1, 2});
    Run();
    // Channels 1.2286 mm x 6.15 mm: Dh = 2 s h / (s + h).
    EXPECT_NEAR(am.FinDimensionTable(kFinHydraulicDiameter, 1), 0.0020480154888673765, 1e-15);
    EXPECT_EQ(finRecords.records(1).metalCode, 3);
    EXPECT_EQ(finRecords.records(2).layerInternalsCode, kFirstGenericInternals);
    EXPECT_NEAR(finRecords.records(2).height, 0.0075, 1e-15);  // layer height less wall
}

TEST_F(LayerFinConsistencyTest, ADesignRunSlotsThePadsOnly) {
    ArrayModel& am = arrayModel;
    am.Ioption(kIoptionCalculationMode) = kCalculationModeDesign;
    am.FinCodeTable(kFinCodeNumber, 5) = 300;
    am.IgeomPF(kIgeomPFDistributorSets) = 1;
    am.Idistrib(kIdistribType, kOutletEndOfSet, 1) = 2;
    am.Idistrib(kIdistribPad1Fin, kOutletEndOfSet, 1) = 300;
    Fin(1, 0.006);
    LayerType(1, 3, {1});
    CheckStreamLayerConsistency(status);
    EXPECT_EQ(am.Idistrib(kIdistribPad1Slot, kOutletEndOfSet, 1), 5);
    EXPECT_EQ(am.AgeomPF(kAgeomPFStackHeight), NotGivenReal);
    EXPECT_EQ(am.AgeomLay(kAgeomLayLayerHeight, 1), NotGivenReal);
    EXPECT_EQ(StatusOf(104, 6, 1), kItemStatusNotExamined);
}

}  // namespace
}  // namespace pf
