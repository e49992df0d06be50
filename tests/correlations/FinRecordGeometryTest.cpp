#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "correlations/FinData.hpp"
#include "correlations/FinRecordGeometry.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/ResetStore.hpp"
#include "stores/correlations/FinRecords.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/FinDimensionTableWords.hpp"
#include "stores/run/words/GenericLayerTableWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "tests/common/InputItemFixture.hpp"

namespace pf {
namespace {

constexpr Real kTight = 1.0e-12;  // relative: sums and products of a few terms

void ExpectNear(Real got, Real want, const std::string& what) {
    EXPECT_NEAR(got, want, kTight * std::fabs(want) + 1.0e-18) << what;
}

//! Every real word of a record is finite: no division by zero got in.
void ExpectFinite(const FinRecord& r) {
    for (Real w : {r.height, r.thickness, r.frequency, r.porosity, r.serrationLength, r.prandtlCorrectionWeight,
                   r.primaryPerimeter, r.secondaryPerimeter, r.channelAspectRatio, r.blockageFraction, r.freeFlowArea,
                   r.hydraulicDiameter, r.clearHeight, r.holeDiameter, r.hardwayPerimeterRatio, r.hardwayFreeFlowArea,
                   r.hardwayHydraulicDiameter, r.holesPerLength})
        EXPECT_TRUE(std::isfinite(w));
}

// ---- Corrugated fins ------------------------------------------------------------

// The fin of every case: H = 6.35 mm, t = 0.2 mm, n = 700 per m. Its channels
// are rectangles of width s = 1/n - t = 1.2285714 mm and height h = H - t =
// 6.15 mm, so (4 A / P of one rectangle) Dh = 2 s h / (s + h) = 2.0480155e-3 m,
// the free-flow area per unit width is n s h = 5.289e-3 m, the secondary
// perimeter 2 h n = 8.61, the primary 2 (1 - n t) = 1.72, the blockage
// (h n t + t) / H = 0.16708661 and the aspect ratio h / s = 5.0058140.
struct CorrugatedCase {
    const char* label;
    Int unitCode;
    Int typeCode;
    Real height, thickness, frequency, porosity, serrationLength;
    Int expectedType;
    Real primary, secondary, blockage, aspect, flowArea, hydraulicDiameter;
    // Hardway words 20 to 24 (NotGivenReal where the type has none).
    Real holeDiameter, hwPerimeterRatio, hwFlowArea, hwHydraulicDiameter, holesPerLength;
    Real porosityWord, serrationWord;
};

const CorrugatedCase kCorrugated[] = {
    {"PlainSI",
     0,
     kFinTypePlain,
     0.00635,
     0.0002,
     700,
     NotGivenReal,
     NotGivenReal,
     kFinTypePlain,
     1.72,
     8.61,
     0.16708661417322837,
     5.0058139534883725,
     0.005289,
     0.0020480154888673765,
     NotGivenReal,
     NotGivenReal,
     NotGivenReal,
     NotGivenReal,
     NotGivenReal,
     NotGivenReal,
     NotGivenReal},
    {"PlainInMillimetres",
     1,
     kFinTypePlain,
     6.35,
     0.2,
     700,
     NotGivenReal,
     NotGivenReal,
     kFinTypePlain,
     1.72,
     8.61,
     0.16708661417322837,
     5.0058139534883725,
     0.005289,
     0.0020480154888673765,
     NotGivenReal,
     NotGivenReal,
     NotGivenReal,
     NotGivenReal,
     NotGivenReal,
     NotGivenReal,
     NotGivenReal},
    // 0.25 in, 0.008 in, 17.78 fins per inch: H = 6.35 mm, t = 0.2032 mm,
    // n = 699.9986 per m; the same formulas with these values.
    {"PlainInInches",
     2,
     kFinTypePlain,
     0.25,
     0.008,
     17.78,
     NotGivenReal,
     NotGivenReal,
     kFinTypePlain,
     1.71552056896,
     8.60550278896,
     0.16968804462336,
     5.016263252487211,
     0.005272480916641664,
     0.002043394626210488,
     NotGivenReal,
     NotGivenReal,
     NotGivenReal,
     NotGivenReal,
     NotGivenReal,
     NotGivenReal,
     NotGivenReal},
    // Perforated, porosity not given: 0.05. Secondary 8.61 x 0.95; holes of
    // 2.5 mm: 0.05 h / (pi d^2 / 4) = 62.643 per m; the hole pitch
    // d sqrt(pi / 8 / 0.05) gives pi p = 22.0 mm > 2 h, so the perimeter
    // (2 h + pi d) / 2 = 10.077 mm, its ratio to h 1.6385346, the flow area
    // s x 10.077 mm x 62.643 = 7.7554e-4 m and the diameter 2 s (pi = 3.14159).
    {"PerforatedTakesFivePercentPorosity",
     0,
     kFinTypePerforated,
     0.00635,
     0.0002,
     700,
     NotGivenReal,
     NotGivenReal,
     kFinTypePerforated,
     1.72,
     8.179499999999999,
     0.16708661417322837,
     5.0058139534883725,
     0.005289,
     0.0020480154888673765,
     0.0025,
     1.6385345528455282,
     0.0007755444947121862,
     0.002457142857142857,
     62.64343851361891,
     0.05,
     NotGivenReal},
    // Serrated, 3 mm strips: offset gap g = 0.5/n - t = 0.51429 mm; 2 g / s =
    // 0.8372093; g h / Ls = 1.0542857e-3 m; 2 g h / (g + h) = 9.4919614e-4 m.
    {"SerratedSI",
     0,
     kFinTypeSerrated,
     0.00635,
     0.0002,
     700,
     NotGivenReal,
     0.003,
     kFinTypeSerrated,
     1.72,
     8.61,
     0.16708661417322837,
     5.0058139534883725,
     0.005289,
     0.0020480154888673765,
     NotGivenReal,
     0.8372093023255814,
     0.0010542857142857144,
     0.0009491961414790997,
     333.3333333333333,
     NotGivenReal,
     0.003},
    // Type 0 with a porosity of 0.02 and 3 mm strips (mm units): the strips win.
    {"TypeFromDimensionsSerrationWins",
     1,
     kFinTypeGenericLayer,
     6.35,
     0.2,
     700,
     0.02,
     3.0,
     kFinTypeSerrated,
     1.72,
     8.61 * 0.98,
     0.16708661417322837,
     5.0058139534883725,
     0.005289,
     0.0020480154888673765,
     NotGivenReal,
     0.8372093023255814,
     0.0010542857142857144,
     0.0009491961414790997,
     333.3333333333333,
     0.02,
     0.003},
    // Frequency 0: h = H, width 1 m, aspect ratio H, no secondary surface;
    // Dh = 4 (2 x 0.005 / 2) / 2 = 0.01 m, twice the height, as between plates.
    {"ZeroFrequencyIsOneChannel",
     0,
     kFinTypePlain,
     0.005,
     0.0002,
     0,
     NotGivenReal,
     NotGivenReal,
     kFinTypePlain,
     2.0,
     0.0,
     0.04,
     0.005,
     0.005,
     0.01,
     NotGivenReal,
     NotGivenReal,
     NotGivenReal,
     NotGivenReal,
     NotGivenReal,
     NotGivenReal,
     NotGivenReal},
    // n t = 1.2 is held to 0.99: P1 = 0.02; width 1e-5 m; aspect 0.003 / 1e-5.
    {"MetalFractionHeldBelowOne",
     0,
     kFinTypePlain,
     0.005,
     0.002,
     600,
     NotGivenReal,
     NotGivenReal,
     kFinTypePlain,
     0.020000000000000018,
     3.6,
     0.9940000000000001,
     300.0,
     3.0000000000000028e-05,
     3.314917127071826e-05,
     NotGivenReal,
     NotGivenReal,
     NotGivenReal,
     NotGivenReal,
     NotGivenReal,
     NotGivenReal,
     NotGivenReal},
};

class CorrugatedFins : public ::testing::TestWithParam<CorrugatedCase> {};

TEST_P(CorrugatedFins, RecordMatchesTheHandComputedGeometry) {
    const CorrugatedCase& c = GetParam();
    FinRecord r{};
    DeriveFinRecordGeometry(c.unitCode, c.typeCode, 7, c.height, c.thickness, c.frequency, c.porosity,
                            c.serrationLength, 123, r);
    EXPECT_EQ(r.finTypeCode, c.expectedType);
    EXPECT_EQ(r.layerInternalsCode, 1);
    EXPECT_EQ(r.metalCode, 7);
    EXPECT_EQ(r.finCodeNumber, 123);
    EXPECT_EQ(r.hardwayDataFlag, 0);
    EXPECT_EQ(r.prandtlCorrectionWeight, 1.0);
    ExpectNear(r.primaryPerimeter, c.primary, "P1");
    ExpectNear(r.secondaryPerimeter, c.secondary, "P2");
    ExpectNear(r.blockageFraction, c.blockage, "blockage");
    ExpectNear(r.channelAspectRatio, c.aspect, "aspect ratio");
    ExpectNear(r.freeFlowArea, c.flowArea, "flow area");
    ExpectNear(r.hydraulicDiameter, c.hydraulicDiameter, "Dh");
    ExpectNear(r.holeDiameter, c.holeDiameter, "hole diameter");
    ExpectNear(r.hardwayPerimeterRatio, c.hwPerimeterRatio, "hardway perimeter ratio");
    ExpectNear(r.hardwayFreeFlowArea, c.hwFlowArea, "hardway flow area");
    ExpectNear(r.hardwayHydraulicDiameter, c.hwHydraulicDiameter, "hardway Dh");
    ExpectNear(r.holesPerLength, c.holesPerLength, "holes per length");
    ExpectNear(r.porosity, c.porosityWord, "porosity");
    ExpectNear(r.serrationLength, c.serrationWord, "serration length");
    ExpectFinite(r);
}

INSTANTIATE_TEST_SUITE_P(Cases, CorrugatedFins, ::testing::ValuesIn(kCorrugated),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(CorrugatedFin, GivenPorosityOfFivePercentIsKeptAsGiven) {
    FinRecord r{};
    DeriveFinRecordGeometry(0, kFinTypePerforated, 0, 0.005, 0.0002, 600, 0.05, NotGivenReal, 0, r);
    EXPECT_EQ(r.porosity, 0.05);
    DeriveFinRecordGeometry(0, kFinTypePerforated, 0, 0.005, 0.0002, 600, 0.1, NotGivenReal, 0, r);
    EXPECT_EQ(r.porosity, 0.1);
}

TEST(CorrugatedFin, SerrationLengthNotGivenInMillimetresTakesTheDefault) {
    // The marker is not scaled into a tiny given length.
    FinRecord r{};
    DeriveFinRecordGeometry(1, kFinTypeSerrated, 0, 6.35, 0.2, 700, NotGivenReal, NotGivenReal, 0, r);
    EXPECT_EQ(r.serrationLength, 0.003);
    ExpectNear(r.holesPerLength, 333.3333333333333, "holes per length");
}

TEST(CorrugatedFin, MissingOrZeroDimensionsLeaveWordsNotGivenNeverInfinite) {
    struct Case {
        const char* label;
        Int type;
        Real height, thickness, frequency, porosity, serration;
    };
    const Case cases[] = {
        {"NothingGiven", kFinTypePlain, NotGivenReal, NotGivenReal, NotGivenReal, NotGivenReal, NotGivenReal},
        {"NoThickness", kFinTypePlain, 0.005, NotGivenReal, 600, NotGivenReal, NotGivenReal},
        {"ZeroHeight", kFinTypePlain, 0.0, 0.0, 0.0, NotGivenReal, NotGivenReal},
        {"SerratedZeroFrequency", kFinTypeSerrated, 0.005, 0.0002, 0.0, NotGivenReal, 0.003},
        {"SerratedZeroStrip", kFinTypeSerrated, 0.005, 0.0002, 600, NotGivenReal, 0.0},
        {"PerforatedZeroPorosity", kFinTypePerforated, 0.005, 0.0002, 600, 0.0, NotGivenReal},
        {"ZeroThickness", kFinTypeSerrated, 0.005, 0.0, 600, NotGivenReal, 0.003},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FinRecord r{};
        DeriveFinRecordGeometry(0, c.type, 0, c.height, c.thickness, c.frequency, c.porosity, c.serration, 0, r);
        ExpectFinite(r);
    }
    FinRecord r{};
    DeriveFinRecordGeometry(0, kFinTypePlain, 0, NotGivenReal, NotGivenReal, NotGivenReal, NotGivenReal, NotGivenReal,
                            0, r);
    for (Real w : {r.primaryPerimeter, r.blockageFraction, r.channelAspectRatio, r.hydraulicDiameter, r.clearHeight})
        EXPECT_FALSE(IsValueGiven(w));
    DeriveFinRecordGeometry(0, kFinTypePlain, 0, 0.0, 0.0, 0.0, NotGivenReal, NotGivenReal, 0, r);
    EXPECT_FALSE(IsValueGiven(r.blockageFraction));  // (h e + t) / H with H = 0
    DeriveFinRecordGeometry(0, kFinTypeSerrated, 0, 0.005, 0.0002, 0.0, NotGivenReal, 0.003, 0, r);
    EXPECT_FALSE(IsValueGiven(r.hardwayPerimeterRatio));  // the offset gap 0.5 / n
    DeriveFinRecordGeometry(0, kFinTypePerforated, 0, 0.005, 0.0002, 600, 0.0, NotGivenReal, 0, r);
    // No holes: the passage is the whole flank, (2 h + pi d) / 2.
    ExpectNear(r.hardwayPerimeterRatio, (2 * 0.0048 + 3.14159 * 0.0025) / 2 / 0.0048, "perimeter ratio");
    EXPECT_EQ(r.holesPerLength, 0.0);
}

// ---- Fin records of the slots ------------------------------------------------------

class FinSlotRecords : public InputItemFixture {
protected:
    void SetUp() override {
        InputItemFixture::SetUp();
        ResetStore(finRecords);
        arrayModel.IgeomPF(kIgeomPFMetal) = 2;
    }
    //! Slot 3 holds the 6.35 mm fin of the cases above, of the given type.
    static void CorrugatedSlot(Int type) {
        ArrayModel& am = arrayModel;
        am.FinCodeTable(kFinCodeType, 3) = type;
        am.FinCodeTable(kFinCodeNumber, 3) = 1200;
        am.FinCodeTable(kFinCodeInternals, 3) = 1;
        am.FinCodeTable(kFinCodeHardway, 3) = 1;
        am.FinDimensionTable(kFinHeight, 3) = 0.00635;
        am.FinDimensionTable(kFinThickness, 3) = 0.0002;
        am.FinDimensionTable(kFinFrequency, 3) = 700;
        // As the fin check leaves them: a porosity for a perforated fin, a strip length for a serrated one.
        am.FinDimensionTable(kFinPorosity, 3) = type == kFinTypePerforated ? 0.05 : NotGivenReal;
        am.FinDimensionTable(kFinSerrationLength, 3) = type == kFinTypeSerrated ? 0.003 : NotGivenReal;
        am.FinDimensionTable(kFinPrandtlCorrection, 3) = 0.7;
    }
};

TEST_F(FinSlotRecords, CorrugatedFinWritesItsDerivedValuesBeside) {
    CorrugatedSlot(kFinTypePlain);
    Int slot = 3;
    SetFinRecordFromFinInput(slot);
    const FinRecord& r = finRecords.records(3);
    EXPECT_EQ(r.metalCode, 2);
    EXPECT_EQ(r.finCodeNumber, 1200);
    EXPECT_EQ(r.hardwayDataFlag, 1);
    EXPECT_EQ(r.prandtlCorrectionWeight, 0.7);
    const ArrayModel& am = arrayModel;
    ExpectNear(am.FinDimensionTable(kFinChannelAspectRatio, 3), 5.0058139534883725, "aspect");
    ExpectNear(am.FinDimensionTable(kFinBlockageFraction, 3), 0.16708661417322837, "blockage");
    ExpectNear(am.FinDimensionTable(kFinHydraulicDiameter, 3), 0.0020480154888673765, "Dh");
    ExpectNear(am.FinDimensionTable(kFinFlowAreaPerWidth, 3), 0.005289, "flow area");
    ExpectNear(am.FinDimensionTable(kFinPrimaryPerimeter, 3), 1.72, "P1");
    ExpectNear(am.FinDimensionTable(kFinSecondaryPerimeter, 3), 8.61, "P2");
    // Not used hardway: no hardway values.
    EXPECT_FALSE(IsValueGiven(am.FinDimensionTable(kFinHardwayHydraulicDiameter, 3)));
}

TEST_F(FinSlotRecords, FinUsedHardwayGetsItsHardwayValues) {
    struct Case {
        const char* label;
        Int type;
        Real diameter;
        Real area;
    };
    // Perforated: the hole diameter and (H - t) x porosity = 0.00615 x 0.05;
    // serrated: the hardway words 23 and 22 of the serrated case above.
    const Case cases[] = {{"Perforated", kFinTypePerforated, 0.0025, 0.0003075},
                          {"Serrated", kFinTypeSerrated, 0.0009491961414790997, 0.0010542857142857144},
                          {"PlainHasNone", kFinTypePlain, NotGivenReal, NotGivenReal}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CorrugatedSlot(c.type);
        arrayModel.FinCodeTable(kFinCodeUsedHardway, 3) = 1;
        arrayModel.FinDimensionTable(kFinHardwayHydraulicDiameter, 3) = NotGivenReal;
        arrayModel.FinDimensionTable(kFinHardwayFlowAreaPerWidth, 3) = NotGivenReal;
        Int slot = 3;
        SetFinRecordFromFinInput(slot);
        ExpectNear(arrayModel.FinDimensionTable(kFinHardwayHydraulicDiameter, 3), c.diameter, "hardway Dh");
        ExpectNear(arrayModel.FinDimensionTable(kFinHardwayFlowAreaPerWidth, 3), c.area, "hardway area");
    }
}

TEST_F(FinSlotRecords, UnusedSlotGetsANotGivenGeometryNotGarbage) {
    Int slot = 5;
    SetFinRecordFromFinInput(slot);
    EXPECT_FALSE(IsValueGiven(arrayModel.FinDimensionTable(kFinBlockageFraction, 5)));
    EXPECT_FALSE(IsValueGiven(arrayModel.FinDimensionTable(kFinChannelAspectRatio, 5)));
    ExpectFinite(finRecords.records(5));
}

// A generic layer: height 8 mm with a 1 mm wall (H = 7 mm), flow area 5 mm,
// 500 subchannels per m of 4 mm hydraulic diameter. Blockage (7 - 5) / 7; the
// channel width 1/500 m less the secondary thickness.
struct GenericCase {
    const char* label;
    Int internals;
    Int performanceCode;
    Int expectedType;
    Real primary, secondary, aspect, porosity, serrationLength;
};

const GenericCase kGeneric[] = {
    // Plain channels: the whole surface (2.0) is primary; width 2 mm, aspect 3.5.
    {"PlainChannelsOwnTable", 3, 1, kFinTypeGenericLayer, 2.0, 0.0, 3.5, NotGivenReal, NotGivenReal},
    {"PlainChannelsAsPlainFin", 3, 2, kFinTypePlain, 2.0, 0.0, 3.5, NotGivenReal, NotGivenReal},
    {"PlainChannelsAsPerforated", 3, 3, kFinTypePerforated, 2.0, 0.0, 3.5, 0.05, NotGivenReal},
    {"PlainChannelsAsSerrated", 3, 4, kFinTypeSerrated, 2.0, 0.0, 3.5, NotGivenReal, 0.003},
    {"PlainChannelsAsLongStrips", 3, 5, kFinTypeSerrated, 2.0, 0.0, 3.5, NotGivenReal, 0.015},
    // With fins: surface 2.0 of which 0.8 secondary; width 2 - 0.2 mm, aspect 7 / 1.8.
    {"WithSecondarySurface", 2, 2, kFinTypePlain, 0.4, 1.6, 3.888888888888889, NotGivenReal, NotGivenReal},
};

class GenericLayers : public FinSlotRecords, public ::testing::WithParamInterface<GenericCase> {};

TEST_P(GenericLayers, RecordFromTheGivenValues) {
    const GenericCase& c = GetParam();
    ArrayModel& am = arrayModel;
    am.FinCodeTable(kFinCodeInternals, 4) = c.internals;
    am.FinCodeTable(kFinCodeNumber, 4) = 4;
    am.GenericLayerCodes(kGenericPerformanceData, 4) = c.performanceCode;
    am.GenericLayerTable(kGenericLayerHeight, 4) = 0.008;
    am.GenericLayerTable(kGenericWallThickness, 4) = 0.001;
    am.GenericLayerTable(kGenericFlowArea, 4) = 0.005;
    am.GenericLayerTable(kGenericSurface, 4) = 2.0;
    am.GenericLayerTable(kGenericSubchannels, 4) = 500;
    am.GenericLayerTable(kGenericSubchannelHDiam, 4) = 0.004;
    am.GenericLayerTable(kGenericFlowPathLength, 4) = 1.5;
    am.GenericLayerTable(kGenericFracAreaFins, 4) = 0.8;
    am.GenericLayerTable(kGenericSecAreaThickness, 4) = 0.0002;
    am.GenericLayerTable(kGenericSecAreaLength, 4) = 0.006;
    am.FinDimensionTable(kFinPrandtlCorrection, 4) = 0.4;
    Int slot = 4;
    SetFinRecordFromGenericInput(slot);
    const FinRecord& r = finRecords.records(4);
    EXPECT_EQ(r.finTypeCode, c.expectedType);
    EXPECT_EQ(r.layerInternalsCode, c.internals);
    EXPECT_EQ(r.metalCode, 2);
    EXPECT_EQ(r.finCodeNumber, 4);
    EXPECT_EQ(r.prandtlCorrectionWeight, 0.4);
    ExpectNear(r.height, 0.007, "height");
    ExpectNear(r.freeFlowArea, 0.005, "flow area");
    ExpectNear(r.hydraulicDiameter, 0.004, "Dh");
    ExpectNear(r.frequency, 500, "subchannels");
    ExpectNear(r.flowPathLengthFactor, 1.5, "path length");
    ExpectNear(r.blockageFraction, 2.0 / 7.0, "blockage");
    ExpectNear(r.primaryPerimeter, c.primary, "P1");
    ExpectNear(r.secondaryPerimeter, c.secondary, "P2");
    ExpectNear(r.channelAspectRatio, c.aspect, "aspect");
    ExpectNear(r.porosity, c.porosity, "porosity");
    ExpectNear(r.serrationLength, c.serrationLength, "serration length");
    ExpectNear(am.GenericLayerTable(kGenericChannelAspectRatio, 4), c.aspect, "aspect written back");
    ExpectNear(am.GenericLayerTable(kGenericBlockageFraction, 4), 2.0 / 7.0, "blockage written back");
    ExpectNear(am.GenericLayerTable(kGenericPrimaryPerimeter, 4), c.primary, "P1 written back");
    ExpectNear(am.GenericLayerTable(kGenericSecondaryPerimeter, 4), c.secondary, "P2 written back");
    ExpectFinite(r);
}

INSTANTIATE_TEST_SUITE_P(Cases, GenericLayers, ::testing::ValuesIn(kGeneric),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(FinSlotRecords, GenericLayerWithoutItsValuesStaysNotGiven) {
    arrayModel.FinCodeTable(kFinCodeInternals, 2) = 3;
    Int slot = 2;
    SetFinRecordFromGenericInput(slot);
    const FinRecord& r = finRecords.records(2);
    EXPECT_EQ(r.finTypeCode, kFinTypeGenericLayer);  // no accepted performance-data code
    EXPECT_FALSE(IsValueGiven(r.blockageFraction));
    EXPECT_FALSE(IsValueGiven(r.channelAspectRatio));
    ExpectFinite(r);
}

// ---- Completion routines ----------------------------------------------------------

constexpr Real NG = NotGivenReal;

struct CompletionCase {
    const char* label;
    bool sum;
    Int split, count, adjust;
    std::vector<Real> in;
    Int status;
    std::vector<Real> out;
};

const CompletionCase kCompletions[] = {
    // Products: x1 = x2 x3 x4 x5 x6.
    {"ProductFillsTheLeftValue", false, 1, 6, 0, {NG, 0.0002, 0.006, 500, 1, 1}, 0, {0.0006, 0.0002, 0.006, 500, 1, 1}},
    // x1 x2 = x3 x4 x5 x6: 3 x 4 = x3 x 2 gives x3 = 6.
    {"ProductFillsARightValue", false, 2, 6, 0, {3, 4, NG, 2, 1, 1}, 0, {3, 4, 6, 2, 1, 1}},
    {"ProductConsistentUnchanged", false, 1, 6, 1, {6.05, 2, 3, 1, 1, 1}, 2, {6.05, 2, 3, 1, 1, 1}},
    // 6 against 5: R = 5/6; x1 is on the left, so it is multiplied by R.
    {"ProductAdjustsLeft", false, 1, 6, 1, {6, 5, 1, 1, 1, 1}, 1, {5, 5, 1, 1, 1, 1}},
    // x2 on the right is divided by R = 5/6: 5 x 6/5 = 6.
    {"ProductAdjustsRight", false, 1, 6, 2, {6, 5, 1, 1, 1, 1}, 1, {6, 6, 1, 1, 1, 1}},
    {"ProductInconsistentNoAdjustIndex", false, 1, 6, 0, {6, 5, 1, 1, 1, 1}, 1, {6, 5, 1, 1, 1, 1}},
    {"ProductTwoOmittedUnchanged", false, 1, 6, 0, {NG, 0.0, 3, 1, 1, 1}, 2, {NG, 0.0, 3, 1, 1, 1}},
    // Sums: wall + flow area + secondary area = layer height.
    {"SumFillsTheWall", true, 3, 4, 0, {NG, 0.005, 0.0006, 0.008, 9, 9}, 0, {0.0024, 0.005, 0.0006, 0.008, 9, 9}},
    {"SumFillsTheRightValue", true, 2, 3, 0, {0.001, 0.005, NG, 9, 9, 9}, 0, {0.001, 0.005, 0.006, 9, 9, 9}},
    {"SumMayComeOutNegative", true, 2, 3, 0, {NG, 0.009, 0.008, 9, 9, 9}, 0, {-0.001, 0.009, 0.008, 9, 9, 9}},
    {"SumTwoOmittedUnchanged", true, 2, 3, 0, {NG, NG, 0.008, 9, 9, 9}, 2, {NG, NG, 0.008, 9, 9, 9}},
    {"SumWithinToleranceUnchanged",
     true,
     2,
     3,
     1,
     {0.003, 0.005, 0.008005, 9, 9, 9},
     2,
     {0.003, 0.005, 0.008005, 9, 9, 9}},
    // D = 0.008 - 0.009 = -0.001: a left value grows by D, a right one shrinks by it.
    {"SumAdjustsLeft", true, 2, 3, 1, {0.004, 0.005, 0.008, 9, 9, 9}, 1, {0.003, 0.005, 0.008, 9, 9, 9}},
    {"SumAdjustsRight", true, 2, 3, 3, {0.004, 0.005, 0.008, 9, 9, 9}, 1, {0.004, 0.005, 0.009, 9, 9, 9}},
    // An adjusted value never falls below 1.1e-6.
    {"SumAdjustedValueKeptPositive",
     true,
     2,
     3,
     1,
     {0.0005, 0.009, 0.008, 9, 9, 9},
     1,
     {1.1e-6, 0.009, 0.008, 9, 9, 9}},
};

class Completions : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(Completions, FillOrAdjustOneValue) {
    const CompletionCase& c = GetParam();
    std::vector<Real> x = c.in;
    Int status = -7;
    if (c.sum)
        CompleteFinGeometrySum(c.split, c.count, c.adjust, x[0], x[1], x[2], x[3], x[4], x[5], status);
    else
        CompleteFinGeometry(c.split, c.adjust, x[0], x[1], x[2], x[3], x[4], x[5], status);
    EXPECT_EQ(status, c.status);
    for (std::size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(x[i], c.out[i], 1.0e-12) << "x" << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Cases, Completions, ::testing::ValuesIn(kCompletions),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(Completion, ImpossibleSplitIsAnInternalError) {
    Real a = 1, b = 1, c = 1, d = 1, e = 1, f = 1;
    Int status = 0;
    EXPECT_THROW(CompleteFinGeometry(6, 0, a, b, c, d, e, f, status), InternalError);
    EXPECT_THROW(CompleteFinGeometrySum(3, 3, 0, a, b, c, d, e, f, status), InternalError);
    EXPECT_THROW(CompleteFinGeometrySum(1, 7, 0, a, b, c, d, e, f, status), InternalError);
}

}  // namespace
}  // namespace pf
