// The metal cross-sections of the exchanger block.
#include <gtest/gtest.h>

#include <string>

#include "geometry/GeometryPreprocessing.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/FinDimensionTableWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"

namespace pf {
namespace {

// Hand-made block data for the cross-section tests. The expected figures in FinMetal and
// kSheetMetal are worked from the numbers set here, so a change to one side needs the same change
// to the other.
class BlockGeometryTest : public ::testing::Test {
protected:
    // 101 layers, tp = 1.2 mm, We = 0.9 m, tc = 6 mm, W = 1.0 m, H = 0.8 m, b = 15 mm.
    void SetUp() override {
        ClearArrayModel();
        ArrayModel& am = arrayModel;
        am.IgeomPF(kIgeomPFLayers) = 101;
        am.AgeomPF(kAgeomPFPartingSheetThickness) = 0.0012;
        am.AgeomPF(kAgeomPFEffectiveWidth) = 0.9;
        am.AgeomPF(kAgeomPFCapSheetThickness) = 0.006;
        am.AgeomPF(kAgeomPFCoreWidth) = 1.0;
        am.AgeomPF(kAgeomPFStackHeight) = 0.8;
        am.AgeomPF(kAgeomPFSideBarWidth) = 0.015;
        am.IgeomPF(kIgeomPFExchangersInParallel) = 3;
        // Layer type 1: 60 layers of fin slot 2 (its first zone's fin); layer
        // type 2: 41 layers of slot 4 (its first empty zone's fin only);
        // layer type 3: layers without fins.
        am.IgeomPF(kIgeomPFHighestLayerType) = 3;
        // Types 1 and 2 add up to the block's 101 layers. Type 1 names slot 4 as well, but
        // FinMetal counts its 60 layers with slot 2 alone, so the first zone's fin must win over
        // the empty zone's. The 5 layers of type 3 add no fin metal.
        am.IgeomLay(kIgeomLayLayers, 1) = 60;
        am.IgeomLay(kIgeomLayFirstZoneFin, 1) = 2;
        am.IgeomLay(kIgeomLayFirstEmptyZoneFin, 1) = 4;
        am.IgeomLay(kIgeomLayLayers, 2) = 41;
        am.IgeomLay(kIgeomLayFirstEmptyZoneFin, 2) = 4;
        am.IgeomLay(kIgeomLayLayers, 3) = 5;
        Fin(2, 0.005, 0.0002, 700.0, 2.0);
        Fin(4, 0.008, 0.0003, 500.0, 1.5);
    }
    static void Fin(Int f, Real h, Real t, Real n, Real p) {
        arrayModel.FinDimensionTable(kFinHeight, f) = h;
        arrayModel.FinDimensionTable(kFinThickness, f) = t;
        arrayModel.FinDimensionTable(kFinFrequency, f) = n;
        arrayModel.FinDimensionTable(kFinPrimaryPerimeter, f) = p;
    }
    // Per layer the metal is h n t for the fin legs plus t p / 2, times the effective width. Slot
    // 2 gives 60 x 0.0009 x 0.9 = 0.0486, slot 4 gives 41 x 0.001425 x 0.9 = 0.0525825, together
    // 0.1011825 m2.
    static Real FinMetal() {
        return 60.0 * (0.005 * 700.0 * 0.0002 + 0.5 * 0.0002 * 2.0) * 0.9 +
               41.0 * (0.008 * 500.0 * 0.0003 + 0.5 * 0.0003 * 1.5) * 0.9;
    }
};

// 100 parting sheets between 101 layers give 100 x 0.0012 x 0.9 = 0.108; two cap sheets give 2 x
// 0.006 x 1.0 = 0.012; two side bars between the caps give 2 x 0.015 x (0.8 - 0.012) = 0.02364.
constexpr Real kSheetMetal = 0.14364;  // 0.108 + 0.012 + 0.02364 [m2]

struct ConductionCase {
    std::string label;
    Int option;
    bool fins;     // the fins conduct too
    bool written;  // the conduction cross-section is written
};

class ConductionOptions : public BlockGeometryTest, public ::testing::WithParamInterface<ConductionCase> {};

TEST_P(ConductionOptions, CrossSections) {
    const ConductionCase& c = GetParam();
    arrayModel.Ioption(kIoptionLongitudinalConduction) = c.option;
    PrepareBlockGeometry();
    EXPECT_NEAR(arrayModel.AgeomPF(kAgeomPFSheetMetalCrossSection), kSheetMetal, 1.0e-12);
    EXPECT_NEAR(arrayModel.AgeomPF(kAgeomPFFinMetalCrossSection), FinMetal(), 1.0e-12);
    // Only the conduction section counts the three exchangers in parallel; the two metal sections
    // above are for one. Sheets alone give 3 x 0.14364 = 0.43092, sheets with fins 0.7344675.
    // Options 3 and 0 must leave the word not given.
    const Real conducting = c.written ? 3.0 * (kSheetMetal + (c.fins ? FinMetal() : 0.0)) : NotGivenReal;
    EXPECT_NEAR(arrayModel.AgeomPF(kAgeomPFConductionCrossSection), conducting, 1.0e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConductionOptions,
                         ::testing::Values(ConductionCase{"SheetsOnly", 1, false, true},
                                           ConductionCase{"SheetsAndFins", 2, true, true},
                                           ConductionCase{"None", 3, false, false},
                                           ConductionCase{"NotSet", 0, false, false}),
                         [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace pf
