#include "simulation/network/InitialiseNetworkModel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "stores/PhaseCodes.hpp"
#include "stores/ResetStore.hpp"
#include "stores/geometry/GridCounts.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomStrWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"
#include "stores/run/words/ThermosiphonCircuitCodesWords.hpp"
#include "stores/simulation/CellGrid.hpp"
#include "tests/common/StoreResetCheck.hpp"
#include "tests/common/StreamStateFixtures.hpp"

namespace pf {
namespace {

class InitialiseNetworkModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearArrayModel();
        fixtures::BuildStreamStateFixtures();
        ArrayModel& am = arrayModel;
        am.Ioption(kIoptionStreamCount) = 2;
        am.Ioption(kIoptionCalculationMode) = kCalculationModeMultiStream;
        am.OptionFlags(kOptionFlagsMaxIterations) = 500;
        am.OptionFlags(kOptionFlagsMaxPrelimIterations) = 100;
        for (Int s = 1; s <= 2; ++s) am.Istream(kIstreamType, s) = s == 1 ? kHotStream : kColdStream;
    }
    void TearDown() override {
        ClearArrayModel();
        ResetStore(propertyWorkArrays());
    }
    static const SolverControlBlock& Block() { return networkModel().Control; }
    static const SideRecord& Side(Int k) { return networkModel().Sides(k); }

    RunStatus status{};
};

// The whole store is reset, record by record: every record beyond what the
// control block and the two sides fill holds its fresh values, end points and
// nested states included, and the words the owners write before use are left
// as an earlier run left them (dirty here); so is the cell grid. Of the
// sector and point tables that is every record made so far, and the records
// the run numbers are made: a sector or point first made gets its fresh
// values, kept words included.
TEST_F(InitialiseNetworkModelTest, ResetsEveryRecordAndLeavesTheKeptWords) {
    NetworkModel& m = networkModel();
    arrayModel.Ioption(kIoptionSideCount) = 3;
    arrayModel.IgeomPF(kIgeomPFHighestLayerType) = 1;
    gridCounts.words(kGridAxialPoints) = 4;
    InitialiseNetworkModel(0, status);
    const NetworkRecordsMade made = MadeNetworkRecords();
    ASSERT_GE(made.Sectors, 3);
    ASSERT_GE(made.Points, 8);

    fixtures::DirtyEveryByte(m.Control);
    fixtures::DirtyEveryByte(m.Sides);
    fixtures::DirtyEveryByte(m.Reserved);
    fixtures::DirtyEveryByte(m.Paths);
    fixtures::DirtyEveryByte(m.Nodes);
    // A run of more sectors and points than any before (as far as the
    // capacities leave room, after the other cases of the process); the
    // records it makes are dirty too (as memory no run has numbered may be).
    const Int sectors = std::min<Int>(made.Sectors + 2, NetworkModel::MaxSectors);
    const Int n = std::min<Int>(made.Points, NetworkModel::MaxPoints / 2);
    for (Int k = 1; k <= sectors; ++k) fixtures::DirtyEveryByte(m.Sectors(k));
    for (Int k = 1; k <= 2 * n; ++k) fixtures::DirtyEveryByte(m.Points(k));
    fixtures::DirtyEveryByte(cellGrid());
    arrayModel.Ioption(kIoptionSideCount) = sectors;
    gridCounts.words(kGridAxialPoints) = n;
    InitialiseNetworkModel(0, status);
    EXPECT_EQ(MadeNetworkRecords().Sectors, sectors);
    EXPECT_EQ(MadeNetworkRecords().Points, std::max(made.Points, 2 * n));

    using S = SectorRecord;
    for (Int k = 3; k <= NetworkModel::MaxSides; ++k)
        ASSERT_TRUE(fixtures::IsFreshExcept(m.Sides(k), &SideRecord::Word23, &SideRecord::DpLimit)) << "side " << k;
    for (Int k = 1; k <= NetworkModel::MaxReservedRecords; ++k) ASSERT_TRUE(fixtures::IsFreshExcept(m.Reserved(k)));
    for (Int k = 1; k <= NetworkModel::MaxPaths; ++k) ASSERT_TRUE(fixtures::IsFreshExcept(m.Paths(k))) << "path " << k;
    for (Int k = 1; k <= made.Sectors; ++k)
        ASSERT_TRUE(fixtures::IsFreshExcept(m.Sectors(k), &S::Words29to31, &S::AreaHTBase, &S::FlowArea))
            << "sector " << k;
    for (Int k = made.Sectors + 1; k <= sectors; ++k)
        ASSERT_TRUE(fixtures::IsFreshExcept(m.Sectors(k))) << "sector " << k << " first made";
    for (Int k = 1; k <= 2 * n; ++k) ASSERT_TRUE(fixtures::IsFreshExcept(m.Points(k))) << "point " << k;
    for (Int k = 1; k <= NetworkModel::MaxNodes; ++k) ASSERT_TRUE(fixtures::IsFreshExcept(m.Nodes(k)));
    EXPECT_TRUE(fixtures::IsFreshExcept(cellGrid()));

    // The control block's kept words stay; the two sides keep theirs.
    EXPECT_EQ(m.Control.Words30to36(1), static_cast<Int>(0x5A5A5A5A5A5A5A5A));
    for (Int k = 1; k <= 2; ++k) EXPECT_EQ(m.Sides(k).Word23, static_cast<Int>(0x5A5A5A5A5A5A5A5A));
}

// The control block from the validated input, each word from its own source.
TEST_F(InitialiseNetworkModelTest, FillsTheControlBlockFromTheInput) {
    ArrayModel& am = arrayModel;
    am.Ioption(kIoptionSideCount) = 7;
    am.Ioption(kIoptionDrawOffCount) = 1;
    am.Ioption(kIoptionDistributorOption) = 2;
    am.Ioption(kIoptionLongitudinalConduction) = 3;
    am.IgeomPF(kIgeomPFHighestLayerType) = 4;
    am.IgeomPF(kIgeomPFPatternLayers) = 12;
    am.IgeomPF(kIgeomPFSymmetry) = 2;
    am.IgeomPF(kIgeomPFLayerGroups) = 3;
    am.OptionFlags(kOptionFlagsSolverMode) = kSolverRating;
    am.OptionFlags(kOptionFlagsGridResolution) = 2;
    am.OptionFlags(kOptionFlagsConvergenceCriterion) = 5;
    am.OptionFlags(kOptionFlagsCoefficientUpdate) = 3;
    am.OptionFlags(kOptionFlagsStepsAcross) = 6;
    for (Int k = 1; k <= 5; ++k) am.OptionValues(kOptionValuesHeatLoadTolerance + k - 1) = 0.001 * static_cast<Real>(k);
    am.Aoption(kAoptionHeatLeak) = 250.0;
    gridCounts.words(kGridAxialPoints) = 101;
    InitialiseNetworkModel(0, status);

    const SolverControlBlock& b = Block();
    EXPECT_EQ(b.LayerByLayerWord, kSolverRating);
    EXPECT_EQ(b.RunWord, kRunWordRating);
    EXPECT_EQ(b.Criterion, 5);
    EXPECT_EQ(b.GridResolution, 2);
    EXPECT_EQ(b.PathCount, 2);
    EXPECT_EQ(b.SideCount, 2);
    EXPECT_EQ(b.SectorCount, 7);
    EXPECT_EQ(b.AxialPositionCount, 101);
    EXPECT_EQ(b.LayerTypeCount, 4);
    EXPECT_EQ(b.PointCount, 5 * 101);  // the grid row of no layer type and one row per layer type
    EXPECT_EQ(b.PatternLayerCount, 12);
    EXPECT_EQ(b.SymmetryCode, 2);
    EXPECT_EQ(b.DrawOffCount, 1);
    EXPECT_EQ(b.CalcMode, kCalculationModeMultiStream);
    EXPECT_EQ(b.DistributorOption, 2);
    EXPECT_EQ(b.LongitudinalConduction, 3);
    EXPECT_EQ(b.CoefficientUpdate, 3);
    EXPECT_EQ(b.WidthPositionCount, 6);
    EXPECT_EQ(b.LayerGroupCount, 3);
    EXPECT_EQ(b.CellsPerLayerGroup, 0);
    EXPECT_DOUBLE_EQ(b.ToleranceQ, 0.001);
    EXPECT_DOUBLE_EQ(b.StepThSiph, 0.005);
    EXPECT_EQ(b.HeatLeak, 250.0);
    EXPECT_EQ(b.StartWallTerm, NotGivenReal);
    EXPECT_EQ(b.ThermosiphonOption, kThermosiphonNone);

    // At least one step across and one layer group; a design run's run word.
    am.OptionFlags(kOptionFlagsStepsAcross) = 0;
    am.IgeomPF(kIgeomPFLayerGroups) = 0;
    am.Ioption(kIoptionCalculationMode) = kCalculationModeDesign;
    InitialiseNetworkModel(0, status);
    EXPECT_EQ(Block().WidthPositionCount, 1);
    EXPECT_EQ(Block().LayerGroupCount, 1);
    EXPECT_EQ(Block().RunWord, kRunWordDesign);
}

// One row of the iteration history every ceil(limit / 5000) iterations.
TEST_F(InitialiseNetworkModelTest, HistoryIntervalCoversTheIterationLimit) {
    const struct {
        Int limit;
        Int interval;
    } cases[] = {{5000, 1}, {5001, 2}, {0, 0}, {1, 1}, {10000, 2}, {10001, 3}};
    for (const auto& c : cases) {
        arrayModel.OptionFlags(kOptionFlagsMaxIterations) = c.limit;
        InitialiseNetworkModel(0, status);
        EXPECT_EQ(Block().HistoryInterval, c.interval) << "limit " << c.limit;
    }
}

// Calculation modes 1 and 2 begin with the preliminary phase and its limit;
// a checking calculation and a design use the main limit.
TEST_F(InitialiseNetworkModelTest, FirstPhaseLimitByCalculationMode) {
    const struct {
        Int mode;
        Int limit;
    } cases[] = {{kCalculationModeMultiStream, 100},
                 {kCalculationModeMultiLayer, 100},
                 {kCalculationModeChecking, 500},
                 {kCalculationModeDesign, 500}};
    for (const auto& c : cases) {
        arrayModel.Ioption(kIoptionCalculationMode) = c.mode;
        InitialiseNetworkModel(0, status);
        EXPECT_EQ(Block().IterationLimit, c.limit) << "mode " << c.mode;
    }
}

// The thermosiphon word: no circuit, circuits, and a circuit whose calculation
// option asks for the thermosiphon iteration phase.
TEST_F(InitialiseNetworkModelTest, ThermosiphonWordFromTheCircuits) {
    const struct {
        Int circuits;
        Int firstOption;
        Int secondOption;
        Int word;
    } cases[] = {{0, 0, 0, kThermosiphonNone},
                 {1, 1, 0, kThermosiphonCircuits},
                 {2, 1, 2, kThermosiphonIterationFollows},
                 {1, 1, 2, kThermosiphonCircuits}};  // the second circuit is not the run's
    for (const auto& c : cases) {
        ArrayModel& am = arrayModel;
        am.Ioption(kIoptionThermosiphonStreamCount) = c.circuits;
        am.ThermosiphonCircuitCodes(kThermosiphonCircuitCalculation, 1) = c.firstOption;
        am.ThermosiphonCircuitCodes(kThermosiphonCircuitCalculation, 2) = c.secondOption;
        InitialiseNetworkModel(0, status);
        EXPECT_EQ(Block().ThermosiphonOption, c.word) << c.circuits << " circuits";
    }
}

// The trace flag is the argument: tracing off, and a level other than 0 and 1
// stored unchanged.
TEST_F(InitialiseNetworkModelTest, TraceFlagIsTheDebugLevelGiven) {
    for (Int level : {0, 1, 3}) {
        InitialiseNetworkModel(level, status);
        EXPECT_EQ(Block().TraceFlag, level);
    }
}

// Each side from its stream: codes, limits, set-up scales and the phase
// indicator of its property data.
TEST_F(InitialiseNetworkModelTest, SetsUpEachSideFromItsStream) {
    ArrayModel& am = arrayModel;
    am.Istream(kIstreamSimulationType, 2) = kLoadChangeByFlow;
    am.Istream(kIstreamPressureCalculation, 2) = 4;
    am.Istream(kIstreamFlowBalance, 2) = 1;
    am.Istream(kIstreamGravityDp, 2) = 2;
    am.Astream(kAstreamAllowedPressureLoss, 2) = 30000.0;
    am.Astream(kAstreamMinimumPressure, 2) = 80000.0;
    propertyWorkArrays().SetPhaseIndicator(propertyWorkArrays().StreamLevelRange(1, 2)) = kTwoPhase;
    InitialiseNetworkModel(0, status);

    const SideRecord& s = Side(2);
    EXPECT_EQ(s.Iside, 2);
    EXPECT_EQ(s.Istream, 2);
    EXPECT_EQ(s.PropertyStream, 2);
    EXPECT_EQ(s.Ifirst, 0);
    EXPECT_EQ(s.Kind, kColdStream);
    EXPECT_EQ(s.KsimulQ, kLoadChangeByFlow);
    EXPECT_EQ(s.KsimulP, 4);
    EXPECT_EQ(s.LayerFlowMode, 1);
    EXPECT_EQ(s.LayerStateMode, 1);
    EXPECT_EQ(s.GravityDpCode, 2);
    EXPECT_EQ(s.Kfixed, 1);
    EXPECT_EQ(s.Kphase, kTwoPhase);
    EXPECT_EQ(s.DpMax, 30000.0);
    EXPECT_EQ(s.MinPressure, 80000.0);
    EXPECT_EQ(s.Qscale, 1.0);
    EXPECT_EQ(s.MinAreaRatio, 0.1);
    EXPECT_EQ(s.FlowRelaxation, 0.1);
    EXPECT_EQ(s.AreaScale, 1.0);
    EXPECT_EQ(s.PressureDropScale, 1.0);
    EXPECT_EQ(s.LoadCorrection, 1.0);
    EXPECT_EQ(s.Word141, 1.0);
    // The process data wait for the start stage.
    EXPECT_EQ(s.InletState, FlowState{});
    EXPECT_EQ(s.HeatLoad, NotGivenReal);
    EXPECT_EQ(s.MaxLoad, NotGivenReal);

    // A checking calculation gives every side the checking code.
    am.Ioption(kIoptionCalculationMode) = kCalculationModeChecking;
    InitialiseNetworkModel(0, status);
    EXPECT_EQ(Side(2).KsimulQ, kLoadChangeChecking);
}

// The alternative element code: the stream's passes when positive and
// different from those of its header-fed sides.
TEST_F(InitialiseNetworkModelTest, AlternativeElementCodeOnlyForDifferingPasses) {
    const struct {
        Int passes;
        Int headerFed;
        Int code;
    } cases[] = {{3, 1, 3}, {3, 3, 0}, {0, 1, 0}, {-2, 1, 0}};
    for (const auto& c : cases) {
        arrayModel.IgeomStr(kIgeomStrPasses, 1) = c.passes;
        arrayModel.IgeomStr(kIgeomStrHeaderFedPasses, 1) = c.headerFed;
        InitialiseNetworkModel(0, status);
        EXPECT_EQ(Side(1).MixLink, c.code) << c.passes << " and " << c.headerFed;
    }
}

}  // namespace
}  // namespace pf
