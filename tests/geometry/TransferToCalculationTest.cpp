// The transfer of the checked input into the calculation stores: its recodes,
// conversions and derived values, on array models staged directly.
#include "geometry/TransferToCalculation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/GeometryPreprocessing.hpp"
#include "stores/ResetStore.hpp"
#include "stores/geometry/CalculationOptions.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DesignStreamCodes.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/DistributorWork.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/ProgramCodes.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/DistribWords.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/FinDimensionTableWords.hpp"
#include "stores/run/words/FinPerformanceCurveWords.hpp"
#include "stores/run/words/GenericLayerTableWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomStrWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/StreamDesignPresetCodesWords.hpp"
#include "stores/run/words/StreamDesignPresetValuesWords.hpp"
#include "stores/run/words/ThermosiphonCircuitCodesWords.hpp"
#include "stores/streams/CompositeCurves.hpp"
#include "tests/geometry/CheckedExampleDeck.hpp"

namespace pf {
namespace {

// Common pattern of the tests: stage words of the global array model, call one transfer function,
// then read the calculation stores it fills. Resetting before and after a test keeps values from
// leaking in from, or out to, other tests in the same process.
class TransferTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }
    static void ResetAll() {
        ClearArrayModel();
        fixtures::ResetCalculationStores();
        ResetStore(compositeCurves);
    }
    // Sets the count alone; the words of the streams stay as cleared until a test stages them.
    static void Streams(Int n) { arrayModel.Ioption(kIoptionStreamCount) = n; }
    static void Design() { arrayModel.Ioption(kIoptionCalculationMode) = kCalculationModeDesign; }
};

// ---------------------------------------------------------------------------
// Recode tables.

TEST_F(TransferTest, HeatBalanceMethodsTwoAndFiveBecomeThree) {
    // One stream per method code, so a single transfer covers the table: 2 and 5 are folded into
    // 3, while 1, 3 and 4 pass unchanged.
    const std::vector<Int> input{1, 2, 3, 4, 5}, expected{1, 3, 3, 4, 3};
    Streams(5);
    for (Int s = 1; s <= 5; ++s) arrayModel.Istream(kIstreamHeatBalance, s) = input[s - 1];
    // Mode 1 is the full transfer; mode 2, used in StreamProcessData below, refreshes just part of
    // the values and would not suit a first call.
    TransferStreamProcessData(1);
    for (Int s = 1; s <= 5; ++s) EXPECT_EQ(calculationStreamData.HeatBalanceMethod(s), expected[s - 1]) << s;
}

// The count follows from parallel / perUnit x nozzles, with zero standing for a value that was not
// given.
struct NozzleCase {
    std::string label;
    Int parallel, perUnit, nozzles;
    Int count;
};

class NozzleCounts : public TransferTest, public ::testing::WithParamInterface<NozzleCase> {};

// Runs the same numbers through the ends from inlet to redistributor, which relies on the end
// constants being consecutive.
TEST_P(NozzleCounts, UnitsTimesNozzlesPerUnit) {
    const NozzleCase& c = GetParam();
    arrayModel.IgeomPF(kIgeomPFDistributorSets) = 1;
    arrayModel.IgeomPF(kIgeomPFExchangersInParallel) = c.parallel;
    arrayModel.IgeomPF(kIgeomPFExchangersPerUnit) = c.perUnit;
    for (Int e = kInletEndOfSet; e <= kRedistributorEnd; ++e)
        arrayModel.Idistrib(kIdistribNozzlesPerUnit, e, 1) = c.nozzles;
    // Redistributor results are filed under the stream number, not under the set number. Naming
    // stream 1 here makes the redistributor's count land in row 1, where the loop below looks for
    // it.
    arrayModel.Idistrib(kIdistribStream, kRedistributorEnd, 1) = 1;
    TransferDistributorItems(kProgramMultiStream);
    for (Int e = kInletEndOfSet; e <= kRedistributorEnd; ++e)
        EXPECT_EQ(distributorGeometry.NozzleCount(1, e), c.count) << e;
}

// TwoUnits: 4 / 2 = 2 units x 3 nozzles = 6. Half a unit: 0.5 x 3 = 1.5, giving 2; the rounding is
// applied to the product, since rounding the units up to 1 first would give 3. With perUnit zero
// the division is avoided and the nozzles of one unit are taken, whatever the number in parallel.
INSTANTIATE_TEST_SUITE_P(Cases, NozzleCounts,
                         ::testing::Values(NozzleCase{"TwoUnits", 4, 2, 3, 6},
                                           NozzleCase{"HalfAUnitRoundsAway", 1, 2, 3, 2},
                                           // Exchangers per unit not given: one unit per nozzle set.
                                           NozzleCase{"PerUnitNotGiven", 3, 0, 3, 3},
                                           NozzleCase{"NeitherGiven", 0, 0, 2, 2}),
                         [](const auto& info) { return info.param.label; });

struct OrientationCase {
    std::string label;
    Int code;
    Real factor;
};

class OrientationFactors : public TransferTest, public ::testing::WithParamInterface<OrientationCase> {};

// The block and the distributors hold their own copy of the factor, and separate transfers fill
// them. Checking both against the same case keeps the two recodes in step.
TEST_P(OrientationFactors, OfTheBlockAndTheDistributors) {
    arrayModel.IgeomPF(kIgeomPFOrientation) = GetParam().code;
    TransferExchangerBlockData();
    TransferDistributorItems(kProgramMultiStream);
    EXPECT_EQ(exchangerBlockData.OrientationFactor, GetParam().factor);
    EXPECT_EQ(distributorGeometry.DistributorOrientationFactor, GetParam().factor);
}

// Codes 1 to 4 map to 1, -1, 0 and 10. Code 5 is outside the table and writes nothing, so the
// not-given marker from the reset stays visible.
INSTANTIATE_TEST_SUITE_P(Cases, OrientationFactors,
                         ::testing::Values(OrientationCase{"Upward", 1, 1.0}, OrientationCase{"Downward", 2, -1.0},
                                           OrientationCase{"Horizontal", 3, 0.0}, OrientationCase{"Four", 4, 10.0},
                                           OrientationCase{"UnknownKeepsReset", 5, NotGivenReal}),
                         [](const auto& info) { return info.param.label; });

// One stream per direction code, with expected results 1, -1, unchanged and 0.
TEST_F(TransferTest, FlowDirectionSigns) {
    Streams(4);
    const std::vector<Int> codes{kFlowFromEndA, kFlowFromEndB, kFlowAcross, kFlowNoExchange}, signs{1, -1, 0, 0};
    for (Int s = 1; s <= 4; ++s) arrayModel.Istream(kIstreamFlowDirection, s) = codes[s - 1];
    // The preset 7 can be neither a sign nor a reset value, so it separates "left alone" from "set
    // to 0": code 3 must keep the 7, while code 4 must overwrite it.
    exchangerBlockData.FlowDirectionSign(3) = 7;  // code 3 leaves the sign as it was
    exchangerBlockData.FlowDirectionSign(4) = 7;
    TransferExchangerBlockData();
    const std::vector<Int> expected{1, -1, 7, 0};
    for (Int s = 1; s <= 4; ++s) EXPECT_EQ(exchangerBlockData.FlowDirectionSign(s), expected[s - 1]) << s;
    EXPECT_EQ(exchangerBlockData.NumberOfStreams, 4);
}

// The control options by program and calculation type.
struct ControlCase {
    // The first row of numbers is staged, the second is expected. deckRunType is a run type
    // already present in the store before the transfer; 0 means none.
    std::string label;
    Int programCode, calculationMode, deckRunType;
    Int runType, iterations, arraysFlag;
};

class ControlOptions : public TransferTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ControlOptions, ByProgramAndCalculationType) {
    const ControlCase& c = GetParam();
    Streams(3);
    arrayModel.Ioption(kIoptionProgramCode) = c.programCode;
    arrayModel.Ioption(kIoptionCalculationMode) = c.calculationMode;
    // The design step count is staged for each program, but just the design takes it over; the
    // others are expected to get 100 steps.
    arrayModel.Ioption(kIoptionDesignSteps) = 80;
    // Options 3 and 2 are staged here so that the zeros expected below for conduction and
    // distributor calculation prove that the transfer does not pass them on.
    arrayModel.Ioption(kIoptionLongitudinalConduction) = 3;
    arrayModel.Ioption(kIoptionDistributorOption) = 2;
    arrayModel.Ioption(kIoptionDebugOption) = kDebugOutputOn;
    calculationOptions.RunType = c.deckRunType;
    // An output of the transfer: it starts at 0 and must come back holding the code staged in the
    // options.
    Int programCode = 0;
    TransferControlOptions(programCode);
    const CalculationOptions& co = calculationOptions;
    EXPECT_EQ(programCode, c.programCode);
    EXPECT_EQ(co.RunType, c.runType);
    EXPECT_EQ(co.NumberOfIterations, c.iterations);
    EXPECT_EQ(co.NumberOfCalculationSteps, c.programCode == kProgramDesign ? 80 : 100);
    EXPECT_EQ(co.OutputFlags(2), c.arraysFlag);
    EXPECT_EQ(co.OutputFlags(5), 0);
    EXPECT_EQ(co.ConvergenceParameter, 0.03);
    EXPECT_EQ(co.LongitudinalConduction, 0);
    EXPECT_EQ(co.DistributorCalculation, 0);
    EXPECT_EQ(co.PropertyOutputMode, 2);
    EXPECT_EQ(co.ThermosiphonCalculationCode, 11);
    // For the three streams, entry 3 of each of the three tables holds 3. Entry 4 lies past the
    // stream count and must stay 0.
    for (Int t = 1; t <= 3; ++t) EXPECT_EQ(co.StreamIndexTables(3, t), 3);
    EXPECT_EQ(co.StreamIndexTables(4, 1), 0);
    EXPECT_EQ(calculationStreamData.DesignOutputOptions(3), 2);
}

// Iterations depend on the program: 50, 500, 100 and 50 for codes 1 to 4. The run type becomes 1
// for the design and 2 otherwise, unless the deck already gave one: the last case starts with 5
// and keeps it. The output flag is 0 for the design alone.
INSTANTIATE_TEST_SUITE_P(Cases, ControlOptions,
                         ::testing::Values(ControlCase{"MultiStream", 1, 1, 0, 2, 50, 1},
                                           ControlCase{"MultiLayer", 2, 2, 0, 2, 500, 1},
                                           ControlCase{"Crossflow", 3, 1, 0, 2, 100, 1},
                                           ControlCase{"Design", 4, 4, 0, 1, 50, 0},
                                           ControlCase{"DeckRunTypeKept", 1, 1, 5, 5, 50, 1}),
                         [](const auto& info) { return info.param.label; });

// Only the type is recoded, from 3 to 2; the calculation code 3 passes unchanged, in place of the
// 11 that ControlOptions expects with no thermosiphon staged. Two thermosiphon streams are enough
// to set the flag for several.
TEST_F(TransferTest, ThermosiphonTypeThreeIsCalculatedAsTypeTwo) {
    arrayModel.Ioption(kIoptionThermosiphonStreamCount) = 2;
    arrayModel.ThermosiphonCircuitCodes(kThermosiphonCircuitType, 1) = 3;
    arrayModel.ThermosiphonCircuitCodes(kThermosiphonCircuitCalculation, 1) = 3;
    Int programCode = 0;
    TransferControlOptions(programCode);
    EXPECT_EQ(calculationOptions.ThermosiphonOption, 2);
    EXPECT_EQ(calculationOptions.ThermosiphonCalculationCode, 3);
    EXPECT_EQ(calculationOptions.MultipleThermosiphonFlag, 1);
}

// ---------------------------------------------------------------------------
// Fin type data.

TEST_F(TransferTest, LogTablesAreTheLogarithmsOfTheGivenPoints) {
    // The tables hold natural logarithms. A point that was not given must keep its marker rather
    // than get the logarithm of the marker, which would look like data to a later interpolation.
    ArrayModel& am = arrayModel;
    am.IgeomPF(kIgeomPFLastFinSlot) = 2;
    for (Int f = 1; f <= 2; ++f) {
        am.FinCodeTable(kFinCodePoints, f) = 16;
        for (Int p = 1; p <= 16; ++p) {
            if (p == 7) continue;  // point 7 not given
            // Reynolds and Colburn values depend on both point and slot, so swapped indices or a
            // wrong column would show up.
            am.FinPerformanceCurves(kFinCurveReynolds, p, f) = 100.0 * p * f;
            am.FinPerformanceCurves(kFinCurveFriction, p, f) = 0.5 / p;
            am.FinPerformanceCurves(kFinCurveColburn, p, f) = 0.02 / (p + f);
        }
    }
    TransferFinTypeData();
    const FinTypeData& ft = finTypeData;
    for (Int f = 1; f <= 2; ++f) {
        for (Int p = 1; p <= 16; ++p) {
            if (p == 7) {
                EXPECT_EQ(ft.LogReynoldsNumbers(p, f), NotGivenReal);
                EXPECT_EQ(ft.LogFrictionFactors(p, f), NotGivenReal);
                EXPECT_EQ(ft.LogColburnFactors(p, f), NotGivenReal);
                continue;
            }
            // Exact comparison is possible because the expected value repeats the staged
            // expression and takes the same std::log of it.
            EXPECT_EQ(ft.LogReynoldsNumbers(p, f), std::log(100.0 * p * f));
            EXPECT_EQ(ft.LogFrictionFactors(p, f), std::log(0.5 / p));
            EXPECT_EQ(ft.LogColburnFactors(p, f), std::log(0.02 / (p + f)));
        }
        // Points are numbered through over the slots, 16 to a slot: slot 1 covers 1 to 16 and slot
        // 2 covers 17 to 32.
        EXPECT_EQ(ft.FirstPerformancePoint(f), 16 * (f - 1) + 1);
        EXPECT_EQ(ft.LastPerformancePoint(f), 16 * f);
    }
    // Slots past the last one in use are not touched.
    EXPECT_EQ(ft.FirstPerformancePoint(3), 0);
}

// The internals code selects the source table: 1 reads the fin dimension table, 2 the generic
// layer table. Both feed the same calculation arrays, so a slot must not pick up words of the
// other table.
TEST_F(TransferTest, PlainFinsAndGenericLayersTakeTheirOwnColumns) {
    ArrayModel& am = arrayModel;
    am.IgeomPF(kIgeomPFLastFinSlot) = 2;
    am.Ioption(kIoptionBankNoWarn) = 1;
    // Slot 1 a serrated fin, slot 2 a generic layer.
    am.FinCodeTable(kFinCodeInternals, 1) = 1;
    am.FinCodeTable(kFinCodeType, 1) = kFinTypeSerrated;
    am.FinCodeTable(kFinCodeNumber, 1) = 1;
    // Each word holds its own number times 0.001, or times 0.01 in the generic table. A result
    // therefore reveals the table and the word it came from.
    for (Int w = 1; w <= 12; ++w) am.FinDimensionTable(w, 1) = 0.001 * w;
    am.FinCodeTable(kFinCodeInternals, 2) = 2;
    // A fin type is staged for the generic layer on purpose: the transfer must drop it, and the
    // type expected for slot 2 is 0.
    am.FinCodeTable(kFinCodeType, 2) = kFinTypeSerrated;
    am.FinCodeTable(kFinCodeNumber, 2) = 1234;
    for (Int w = 1; w <= 14; ++w) am.GenericLayerTable(w, 2) = 0.01 * w;
    // The Prandtl correction is read from the fin dimension table even for a generic layer, the
    // one exception to the choice of table in this test.
    am.FinDimensionTable(kFinPrandtlCorrection, 2) = 0.9;
    TransferFinTypeData();
    const FinTypeData& ft = finTypeData;
    EXPECT_EQ(ft.FinSlotCount, 2);
    EXPECT_EQ(calculationStreamData.FinDataOption, 0);
    auto plain = [](Int w) { return 0.001 * static_cast<Real>(w); };
    auto generic = [](Int w) { return 0.01 * static_cast<Real>(w); };
    EXPECT_EQ(ft.FinHeight(1), plain(kFinHeight));
    EXPECT_EQ(ft.FinPorosity(1), plain(kFinPorosity));
    EXPECT_EQ(ft.HydraulicDiameter(1), plain(kFinHydraulicDiameter));
    EXPECT_EQ(ft.FlowAreaPerWidth(1), plain(kFinFlowAreaPerWidth));
    EXPECT_EQ(ft.SecondaryPerimeterPerWidth(1), plain(kFinSecondaryPerimeter));
    EXPECT_EQ(ft.FinType(1), kFinTypeSerrated);
    EXPECT_EQ(ft.FinHeight(2), generic(kGenericLayerHeight));
    EXPECT_EQ(ft.FinThickness(2), generic(kGenericSecAreaThickness));
    EXPECT_EQ(ft.FinFrequency(2), generic(kGenericSubchannels));
    EXPECT_EQ(ft.HydraulicDiameter(2), generic(kGenericSubchannelHDiam));
    EXPECT_EQ(ft.FlowAreaPerWidth(2), generic(kGenericFlowArea));
    EXPECT_EQ(ft.PrimaryPerimeterPerWidth(2), generic(kGenericPrimaryPerimeter));
    // The generic layer supplies no porosity, so the marker has to survive instead of a value from
    // the fin table.
    EXPECT_EQ(ft.FinPorosity(2), NotGivenReal);
    EXPECT_EQ(ft.FinType(2), 0);
    EXPECT_EQ(calculationStreamData.FinCodeNumber(2), 1234);
    EXPECT_EQ(calculationStreamData.FinPrandtlCorrection(2), 0.9);
    EXPECT_EQ(ft.LastPerformancePoint(2), ft.FirstPerformancePoint(2));  // no points: one
}

// ---------------------------------------------------------------------------
// Block, distributors and design presets.

TEST_F(TransferTest, BlockCrossSectionsLeaveOutTheSideBars) {
    // The side bars on both sides are taken out of the sheet cross section: 0.14364 - 2 x 0.8 x
    // 0.015 = 0.11964. The fin cross section is copied as given.
    ArrayModel& am = arrayModel;
    am.AgeomPF(kAgeomPFStackHeight) = 0.8;
    am.AgeomPF(kAgeomPFSideBarWidth) = 0.015;
    am.AgeomPF(kAgeomPFSheetMetalCrossSection) = 0.14364;
    am.AgeomPF(kAgeomPFFinMetalCrossSection) = 0.05;
    am.AgeomPF(kAgeomPFCapSheetThickness) = 0.006;
    am.IgeomPF(kIgeomPFExchangersPerUnit) = 2;
    am.IgeomPF(kIgeomPFExchangersInParallel) = 4;
    TransferExchangerBlockData();
    const ExchangerBlockData& eb = exchangerBlockData;
    // A small tolerance is used because the order of the multiplications in the transfer may
    // change the last digit; the values copied directly are compared exactly.
    EXPECT_NEAR(eb.SheetCrossSection, 0.14364 - 2 * 0.8 * 0.015, 1e-15);
    EXPECT_EQ(eb.FinCrossSection, 0.05);
    EXPECT_EQ(eb.StackHeight, 0.8);
    EXPECT_EQ(eb.NumberOfExchangers, 4.0);
    EXPECT_EQ(eb.EffectiveLength, 0.0);
    EXPECT_EQ(distributorWork.CapSheetThickness, 0.006);
    EXPECT_EQ(distributorWork.ExchangersPerUnit, 2.0);

    // A design sizes the block itself.
    ResetStore(exchangerBlockData);
    // The array model still holds the cross sections from above and just the mode changes. The
    // markers expected below thus show that the design branch leaves these fields alone, not that
    // input was lacking.
    Design();
    TransferExchangerBlockData();
    EXPECT_EQ(exchangerBlockData.SheetCrossSection, NotGivenReal);
    EXPECT_EQ(exchangerBlockData.EffectiveLength, NotGivenReal);
}

// presets are the words as staged, in the order seen from end A; slots is the order expected after
// the transfer.
struct MainFinCase {
    std::string label;
    Int direction;
    std::vector<Int> presets;  // main fin numbers 1 to 6, 0 none
    std::vector<Int> slots;    // slots in the stream's row
};

class MainFins : public TransferTest, public ::testing::WithParamInterface<MainFinCase> {};

// For a stream from end B the list is turned round so that it follows the flow. This is checked
// for odd, even and single lengths, since a swap in place could go wrong at the middle element.
TEST_P(MainFins, ReversedForStreamsFromEndB) {
    const MainFinCase& c = GetParam();
    Design();
    Streams(1);
    arrayModel.Istream(kIstreamFlowDirection, 1) = c.direction;
    for (std::size_t k = 0; k < c.presets.size(); ++k)
        arrayModel.StreamDesignPresetCodes(static_cast<Int>(k) + 1, 1) = c.presets[k];
    arrayModel.StreamDesignPresetCodes(kDesignLayers, 1) = 12;
    TransferExchangerBlockData();
    const Int count = static_cast<Int>(c.slots.size());
    EXPECT_EQ(exchangerBlockData.MainFinCount(1), std::max<Int>(count, 1));
    // The count is also written back into the array model, so both places have to agree for code
    // that reads either of them.
    EXPECT_EQ(arrayModel.IgeomStr(kIgeomStrMainFins, 1), std::max<Int>(count, 1));
    for (Int k = 1; k <= count; ++k) EXPECT_EQ(exchangerBlockData.MainFinSlots(1, k), c.slots[k - 1]) << k;
    EXPECT_EQ(exchangerBlockData.LayersPerStream(1), 12.0);
}

// In the gap case 1, 2, 0, 4 the list ends at the 0, fin 4 is dropped, and the remaining 1, 2 are
// reversed to 2, 1. The reversal must therefore use the shortened length, not the full six words.
INSTANTIATE_TEST_SUITE_P(Cases, MainFins,
                         ::testing::Values(MainFinCase{"FiveFromEndB", kFlowFromEndB, {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}},
                                           MainFinCase{
                                               "SixFromEndB", kFlowFromEndB, {1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}},
                                           MainFinCase{"FourFromEndA", kFlowFromEndA, {4, 3, 2, 1}, {4, 3, 2, 1}},
                                           MainFinCase{"OneFromEndB", kFlowFromEndB, {3}, {3}},
                                           // The list stops at the first fin with no slot.
                                           MainFinCase{"GapEndsTheList", kFlowFromEndB, {1, 2, 0, 4}, {2, 1}}),
                         [](const auto& info) { return info.param.label; });

// Inlet and outlet data are filed under the record number, redistributor and intermediate data
// under the stream number. The two records use streams 5, 6 and 7 so that the two kinds of index
// cannot be confused.
TEST_F(TransferTest, DistributorEndsOfARecord) {
    ArrayModel& am = arrayModel;
    am.IgeomPF(kIgeomPFDistributorSets) = 2;
    am.AgeomPF(kAgeomPFEffectiveWidth) = 0.9;
    // Record 1: inlet type 8 on the right-hand side, outlet without a type,
    // no redistributor stream (the intermediate end is then not read either).
    am.Idistrib(kIdistribType, kInletEndOfSet, 1) = 8;
    am.Idistrib(kIdistribHeaderLocation, kInletEndOfSet, 1) = 2;
    am.Distrib(kDistribLengthA, kInletEndOfSet, 1) = 0.25;
    am.Distrib(kDistribNozzleDiameter, kOutletEndOfSet, 1) = 0.1;
    am.Idistrib(kIdistribPad1Fin, kInletEndOfSet, 1) = 3;
    am.Idistrib(kIdistribPad2Fin, kOutletEndOfSet, 1) = 4;
    am.Idistrib(kIdistribStream, kIntermediateEnd, 1) = 5;
    // Record 2: inlet type 7, outlet without a type, header at the end; a
    // redistributor of stream 6 and an intermediate distributor of stream 7.
    am.Idistrib(kIdistribType, kInletEndOfSet, 2) = 7;
    am.Idistrib(kIdistribHeaderLocation, kInletEndOfSet, 2) = 4;
    am.Idistrib(kIdistribStream, kRedistributorEnd, 2) = 6;
    am.Idistrib(kIdistribType, kRedistributorEnd, 2) = 5;
    am.Distrib(kDistribLengthB, kRedistributorEnd, 2) = 0.4;
    am.Idistrib(kIdistribPad1Fin, kRedistributorEnd, 2) = 2;
    am.Idistrib(kIdistribPad3Slot, kRedistributorEnd, 2) = 9;
    am.Idistrib(kIdistribStream, kIntermediateEnd, 2) = 7;
    am.Idistrib(kIdistribPad2Fin, kIntermediateEnd, 2) = 1;
    TransferDistributorItems(kProgramMultiStream);

    const DistributorGeometry& dg = distributorGeometry;
    EXPECT_EQ(dg.DistributorEffectiveWidth, 0.9);
    // The header location is folded into the type: type 8 at location 2 becomes -8, and in record
    // 2 type 7 at location 4 becomes 7 + 10 = 17.
    EXPECT_EQ(dg.DistributorType(1, kInletEndOfSet), -8);
    // The outlet inherits the type as staged, before the sign for the inlet's header location is
    // applied, hence 8 and not -8.
    EXPECT_EQ(dg.DistributorType(1, kOutletEndOfSet), 8);  // takes the inlet's type 8
    EXPECT_EQ(dg.DimensionA(1, kInletEndOfSet), 0.25);
    EXPECT_EQ(dg.NozzleDiameter(1, kOutletEndOfSet), 0.1);
    EXPECT_EQ(dg.InletPadFin1(1), 3);
    EXPECT_EQ(dg.OutletPadFin2(1), 4);
    // The pad fin number is also written back as a slot in the array model, where no slot had been
    // staged.
    EXPECT_EQ(am.Idistrib(kIdistribPad1Slot, kInletEndOfSet, 1), 3);
    EXPECT_EQ(dg.IntermediateFin1(5), 0);
    EXPECT_EQ(dg.DistributorType(5, kIntermediateEnd), 0);

    EXPECT_EQ(dg.DistributorType(2, kInletEndOfSet), 17);
    EXPECT_EQ(dg.DistributorType(2, kOutletEndOfSet), 0);  // type 7 is not copied
    EXPECT_EQ(dg.DistributorType(6, kRedistributorEnd), 5);
    EXPECT_EQ(dg.DimensionB(6, kRedistributorEnd), 0.4);
    EXPECT_EQ(dg.RedistributorFin1(6), 2);
    // Here no fin number was staged for pad 3, just the slot 9, and that slot is taken over
    // directly.
    EXPECT_EQ(dg.RedistributorFin3(6), 9);
    EXPECT_EQ(dg.IntermediateFin2(7), 1);
}

// The inlet takes the first preset and the outlet the last non-zero one. The 0 between 3 and 5 is
// skipped here, in contrast to the main fin list of the block, which stops at the first 0.
TEST_F(TransferTest, DesignMainFinsOfTheDistributors) {
    Design();
    arrayModel.IgeomPF(kIgeomPFDistributorSets) = 1;
    const std::vector<Int> presets{3, 0, 5, 0, 0, 0};
    for (Int k = 1; k <= 6; ++k) arrayModel.StreamDesignPresetCodes(k, 1) = presets[k - 1];
    TransferDistributorItems(kProgramDesign);
    EXPECT_EQ(distributorGeometry.InletMainFin(1), 3);
    EXPECT_EQ(distributorGeometry.OutletMainFin(1), 5);  // the last preset main fin
}

// Covers the full transfer first and then the partial one on the same stores, so the order of the
// two calls matters.
TEST_F(TransferTest, StreamProcessData) {
    ArrayModel& am = arrayModel;
    Streams(2);
    am.Astream(kAstreamMassFlow, 1) = 1.5;
    am.Astream(kAstreamPresetDeltaT, 1) = 2.0;
    am.Istream(kIstreamCoefficientOption, 1) = 5;
    am.Istream(kIstreamCoefficientOption, 2) = 7;
    // The multipliers are consecutive words; the first plus 2 is the third and must arrive under
    // index 3.
    am.Astream(kAstreamFirstCoefficientMultiplier + 2, 2) = 1.3;
    am.Aoption(kAoptionConductivityB) = 160.0;
    am.Aoption(kAoptionConductivityA) = 170.0;
    TransferStreamProcessData(1);
    const CalculationStreamData& cs = calculationStreamData;
    EXPECT_EQ(cs.MassFlow(1), 1.5);
    EXPECT_EQ(cs.SpecifiedProcessData(1, 1), 1.5);
    // The preset difference changes its sign, 2.0 to -2.0. For stream 2 the marker must not be
    // negated, or later checks for a missing value would no longer recognise it.
    EXPECT_EQ(cs.PresetTemperatureDifference(1), -2.0);
    EXPECT_EQ(cs.PresetTemperatureDifference(2), NotGivenReal);  // not given stays not given
    // Option 5 is stored as method 0, while option 7 of the other stream passes unchanged.
    EXPECT_EQ(cs.HeatTransferMethods(1, 2), 0);
    EXPECT_EQ(cs.HeatTransferMethods(2, 2), 7);
    EXPECT_EQ(cs.HeatTransferMultipliers(2, 3), 1.3);
    EXPECT_EQ(cs.FlowBasisCode(2), 1);
    EXPECT_EQ(cs.ThermalConductivityB, -1.0);  // the conductivities were not given
    EXPECT_EQ(cs.ThermalConductivityA, 170.0);

    // Mode 2 refreshes the flows, states and loads only.
    am.Astream(kAstreamMassFlow, 1) = 2.5;
    am.Astream(kAstreamPresetDeltaT, 1) = 4.0;
    TransferStreamProcessData(2);
    EXPECT_EQ(cs.MassFlow(1), 2.5);
    EXPECT_EQ(cs.SpecifiedProcessData(1, 1), 1.5);
    EXPECT_EQ(cs.PresetTemperatureDifference(1), -2.0);
}

// The nozzle shares are staged in percent and stored as fractions, 10 to 0.1 and 25 to 0.25.
TEST_F(TransferTest, DesignInputAfterTheStreamSetUp) {
    ArrayModel& am = arrayModel;
    Streams(1);
    am.StreamDesignPresetValues(kDesignNozzleShare, 1) = 10.0;
    am.StreamDesignPresetValues(kDesignValueTen, 1) = 25.0;
    am.Idistrib(kIdistribNozzlesPerUnit, kInletEndOfSet, 1) = 2;
    am.Idistrib(kIdistribNozzlesPerUnit, kOutletEndOfSet, 1) = 3;
    am.Ioption(kIoptionResistanceBasis) = 2;
    am.Astream(kAstreamHeatLoad, 1) = 1.0e5;
    Int programCode = kProgramDesign;
    TransferDesignInputToCalculation(programCode);
    const CalculationStreamData& cs = calculationStreamData;
    EXPECT_EQ(cs.HeatLoad(1), 1.0e5);
    EXPECT_DOUBLE_EQ(cs.NozzlePressureDropShare(1), 0.1);
    EXPECT_DOUBLE_EQ(cs.NozzlePressureDropShare2(1), 0.25);
    // The first index is the end, 1 for the inlet and 2 for the outlet; the second is the stream.
    EXPECT_EQ(cs.NozzlesPerUnit(1, 1), 2);
    EXPECT_EQ(cs.NozzlesPerUnit(2, 1), 3);
    EXPECT_EQ(cs.ResistanceBasis, 2);
}

// ---------------------------------------------------------------------------
// The design's main fins along the composite curves.

class DesignStreamCodesTest : public TransferTest {
protected:
    //! Stream 1 over composite points 3 to 7 of a hot curve falling 10 K a point
    //! from 300 K; main fins 11, 12, 13 (slots 11 to 13).
    void SetUp() override {
        // The base set-up has to come first, because it clears the very stores that are filled
        // below.
        TransferTest::SetUp();
        Streams(1);
        arrayModel.Istream(kIstreamFlowDirection, 1) = kFlowFromEndA;
        // The curve runs on beyond the stream's points 3 to 7, where it falls from 290 to 250 K.
        // Entries outside this range let the test see that they are not used.
        for (Int i = 1; i <= 9; ++i) compositeCurves.HotCompositeTemperature(i) = 320.0 - 10.0 * i;
        compositeCurves.StreamFirstPoint(1) = 3;
        compositeCurves.StreamLastPoint(1) = 7;
        for (Int k = 1; k <= 3; ++k) arrayModel.StreamDesignPresetCodes(k, 1) = 10 + k;
        // The number of main fins per stream, handed to SetDesignStreamCodes as its argument. It
        // must match the number of preset codes staged above.
        mainFins(1) = 3;
    }
    //! The temperature at which main fin k takes over [K].
    static void ChangeAt(Int k, Real T) { arrayModel.StreamDesignPresetValues(k, 1) = T; }
    IntArray1<20> mainFins{};
};

// The end of a fin is a fractional point number, interpolated linearly on the curve: 3 + (290 -
// 285) / 10 = 3.5 and 5 + (270 - 262) / 10 = 5.2. The last fin ends one past the last point, at 8.
TEST_F(DesignStreamCodesTest, FinsChangeWhereTheCurveFallsBelowTheirTemperatures) {
    ChangeAt(2, 285.0);  // between points 3 (290) and 4 (280)
    ChangeAt(3, 262.0);  // between points 5 (270) and 6 (260)
    SetDesignStreamCodes(mainFins);
    const DesignStreamCodes& dc = designStreamCodes;
    EXPECT_EQ(dc.MainFinPreset(1), 1);
    EXPECT_NEAR(dc.MainFinEnds(1, 1), 3.5, 1e-12);
    EXPECT_NEAR(dc.MainFinEnds(2, 1), 5.2, 1e-12);
    EXPECT_EQ(dc.MainFinEnds(3, 1), 8.0);
    // A point belongs to the first fin whose end lies beyond it: 3 is below 3.5 and gets slot 11,
    // 4 and 5 are below 5.2 and get 12, 6 and 7 get 13. Points outside the stream's range stay 0.
    const std::vector<Int> slots{0, 0, 11, 12, 12, 13, 13, 0};
    for (Int i = 1; i <= 8; ++i) EXPECT_EQ(dc.PointFinSlots(i, 1), slots[i - 1]) << i;
}

// The curve stops at 250 K, above both change temperatures, so no change point exists and the
// first fin has to cover the full range.
TEST_F(DesignStreamCodesTest, ACurveThatNeverFallsBelowKeepsTheFirstFin) {
    ChangeAt(2, 200.0);
    ChangeAt(3, 100.0);
    arrayModel.StreamDesignPresetCodes(kDesignHardwayFin, 1) = 4;
    arrayModel.StreamDesignPresetValues(kDesignHardwayLength, 1) = 0.3;
    SetDesignStreamCodes(mainFins);
    const DesignStreamCodes& dc = designStreamCodes;
    // Without a change the end is the last point plus one, 7 + 1 = 8. This holds for the six
    // entries, including those past the three fins in use.
    for (Int k = 1; k <= 6; ++k) EXPECT_EQ(dc.MainFinEnds(k, 1), 8.0) << k;
    for (Int i = 3; i <= 7; ++i) EXPECT_EQ(dc.PointFinSlots(i, 1), 11) << i;
    EXPECT_EQ(dc.HardwayFinSlot(1), 4);
    EXPECT_EQ(dc.HardwayFinLength(1), 0.3);
    // Besides copying the hardway fin's slot and length, the call marks slot 4 as used for hardway
    // in the array model's fin table.
    EXPECT_EQ(arrayModel.FinCodeTable(kFinCodeUsedHardway, 4), 1);
}

}  // namespace
}  // namespace pf
