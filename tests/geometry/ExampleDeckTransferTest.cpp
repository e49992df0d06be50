// The geometry stage of the shipped example decks, from the stream geometry
// to the transfer into the calculation stores, over what the built input
// checks leave. The checks this build does not have yet stop a run of the
// decks before its geometry (error 9), so the steps run here directly, as the
// run driver calls them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/GeometryPreprocessing.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AgeomSideWords.hpp"
#include "stores/run/words/AgeomStrWords.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IgeomStrWords.hpp"
#include "stores/simulation/ReportPointWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "tests/geometry/CheckedExampleDeck.hpp"
#include "tests/geometry/LayoutFixture.hpp"

namespace pf {
namespace {

struct ExampleCase {
    std::string label;
    const char* deck;
    Int streams;
    Int programCode;
    Real effectiveWidth;     // [m]
    Real firstMassFlow;      // [kg/s]
    std::vector<Int> signs;  // flow direction signs of the streams
    Real finHeight;          // of fin slot 1 [m]
};

class ExampleDeckTransfer : public fixtures::CheckedExampleDeck, public ::testing::WithParamInterface<ExampleCase> {
protected:
    void SetUp() override {
        fixtures::CheckedExampleDeck::SetUp();
        fixtures::ResetCalculationStores();
    }
    void TearDown() override {
        fixtures::ResetCalculationStores();
        fixtures::CheckedExampleDeck::TearDown();
    }
};

TEST_P(ExampleDeckTransfer, FillsTheCalculationStores) {
    const ExampleCase& c = GetParam();
    Int programCode = 0;
    ImportAndCheck(c.deck, programCode);
    if (HasFatalFailure()) return;

    RunStatus status{};
    PrepareSideLayout(status);
    BuildAxialPositionLists(status);
    PrepareStreamGeometry(status);
    ASSERT_EQ(status(kRunErrors), 0);
    SelectReportPoints();
    PrepareBlockGeometry();
    TransferInputToCalculation(programCode);
    EXPECT_EQ(programCode, c.programCode);

    const ArrayModel& am = arrayModel;
    // Every stream enters whole: the sides leaving its inlet header share all
    // of its weight there, and carry all of its flow. The per-layer weights
    // come from the layer fin checks, which stop at the fin records this build
    // does not have yet: only the streams whose sides have them are held to it.
    Int held = 0;
    for (Int s = 1; s <= c.streams; ++s) {
        Real shares = 0.0, fractions = 0.0;
        bool weighed = true;
        for (Int side = 1; side <= am.Ioption(kIoptionSideCount); ++side) {
            if (am.IgeomSide(kIgeomSideInletHeader, side) != 2 * s - 1) continue;
            weighed = weighed && IsValueGiven(am.AgeomSide(kAgeomSideAllLayers, side));
            shares += am.AgeomSide(kAgeomSideHeaderShare, side);
            fractions += am.AgeomSide(kAgeomSideFlowFraction, side);
        }
        EXPECT_GT(am.IgeomStr(kIgeomStrLayers, s), 0) << s;
        EXPECT_GT(am.AgeomStr(kAgeomStrLengthMainFin, s), 0.0) << s;
        if (!weighed) continue;
        ++held;
        EXPECT_NEAR(shares, 1.0, 1e-12) << s;
        EXPECT_NEAR(fractions, 1.0, 1e-12) << s;
    }
    EXPECT_GE(held, 1);

    const CalculationOptions& co = calculationOptions;
    EXPECT_EQ(co.ConvergenceParameter, 0.03);
    EXPECT_EQ(co.RunType, kRunTypeSimulation);
    EXPECT_EQ(co.NumberOfIterations, c.programCode == kProgramMultiLayer ? 500 : 50);
    EXPECT_EQ(co.StreamIndexTables(c.streams, 1), c.streams);

    const ExchangerBlockData& eb = exchangerBlockData;
    EXPECT_EQ(eb.NumberOfStreams, c.streams);
    EXPECT_NEAR(eb.EffectiveWidth, c.effectiveWidth, 1e-12);
    EXPECT_EQ(eb.NumberOfExchangers, 1.0);
    EXPECT_EQ(eb.OrientationFactor, 1.0);
    for (Int s = 1; s <= c.streams; ++s) EXPECT_EQ(eb.FlowDirectionSign(s), c.signs[s - 1]) << s;
    // The sheets and cap sheets, without the side bars.
    const Real W = am.AgeomPF(kAgeomPFCoreWidth), tc = am.AgeomPF(kAgeomPFCapSheetThickness);
    const Real sheets = static_cast<Real>(am.IgeomPF(kIgeomPFLayers) - 1) * am.AgeomPF(kAgeomPFPartingSheetThickness) *
                            c.effectiveWidth +
                        2.0 * tc * W - 4.0 * tc * am.AgeomPF(kAgeomPFSideBarWidth);
    EXPECT_NEAR(eb.SheetCrossSection, sheets, 1e-12);
    EXPECT_GT(eb.SheetCrossSection, 0.0);

    const CalculationStreamData& cs = calculationStreamData;
    EXPECT_NEAR(cs.MassFlow(1), c.firstMassFlow, 1e-5 * c.firstMassFlow);  // kg/h converted to six figures
    EXPECT_EQ(cs.SpecifiedProcessData(1, 1), cs.MassFlow(1));
    EXPECT_EQ(cs.PressureDependenceFlag, 1);
    for (Int s = 1; s <= c.streams; ++s) {
        EXPECT_EQ(cs.InletTemperature(s), am.ApThx(kEndTemperature, kInletEnd, s)) << s;
        EXPECT_EQ(cs.FlowBasisCode(s), 1) << s;
    }

    EXPECT_GE(finTypeData.FinSlotCount, 1);
    EXPECT_NEAR(finTypeData.FinHeight(1), c.finHeight, 1e-12);
    EXPECT_EQ(distributorGeometry.DistributorEffectiveWidth, eb.EffectiveWidth);
    EXPECT_EQ(distributorGeometry.NozzleCount(1, kInletEndOfSet),
              am.Idistrib(kIdistribNozzlesPerUnit, kInletEndOfSet, 1));

    if (am.Ioption(kIoptionCalculationMode) == kCalculationModeMultiLayer) {
        EXPECT_EQ(simulationResults().ReportPointCounts(kReportCountWallPlots),
                  std::min<Int>(am.IgeomPF(kIgeomPFPatternLayers) + 1, kMaxWallPlots));
        EXPECT_GE(simulationResults().ReportPointCounts(kReportCountReportPoints), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Decks, ExampleDeckTransfer,
                         ::testing::Values(ExampleCase{"TwoStream",
                                                       "examples/two-stream-rating.deck",
                                                       2,
                                                       kProgramMultiStream,
                                                       0.6,
                                                       5000.0 / 3600.0,
                                                       {1, -1},
                                                       0.00635},
                                           ExampleCase{"MultiStream",
                                                       "examples/multi-stream-rating.dat",
                                                       3,
                                                       kProgramMultiLayer,
                                                       0.9,
                                                       12000.0 / 3600.0,
                                                       {1, -1, -1},
                                                       0.0065}),
                         [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace pf
