// The results file: the framing of its rows, the order of its blocks with the
// stage gates, and the control, title, fin and geometry blocks of a small
// two-stream design read back from the file.
#include "design/resultsfile/WriteResultsFile.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "design/resultsfile/ResultsFileBlocks.hpp"
#include "design/resultsfile/ResultsFraming.hpp"
#include "stores/Codes.hpp"
#include "stores/ResetStore.hpp"
#include "stores/correlations/LocalCoefficientBlock.hpp"
#include "stores/deck/DeckReaderState.hpp"
#include "stores/deck/DeckStore.hpp"
#include "stores/design/DesignCaseStore.hpp"
#include "stores/design/DesignGeometryRecords.hpp"
#include "stores/design/DesignStatusWords.hpp"
#include "stores/design/EndRegionResults.hpp"
#include "stores/design/LayerPatternCodes.hpp"
#include "stores/design/StreamLayoutInput.hpp"
#include "stores/design/StreamPathResults.hpp"
#include "stores/geometry/CalculationOptions.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/ProgramCodes.hpp"
#include "stores/run/ProgramControlBlock.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "tests/common/ScratchDirectory.hpp"
#include "tests/design/resultsfile/ResultsFileReader.hpp"

namespace pf {
namespace {

using fixtures::ResultsBlock;
using fixtures::ResultsUnit;
constexpr Int kUnit = fixtures::kResultsUnit;
constexpr Real kFill = 1e-20;

// ---- Framing -------------------------------------------------------------

TEST(ResultsFraming, RowsOfSixGeneralFieldsAfterOneBlank) {
    ResultsUnit unit;
    ResultsBlockWriter w(kUnit);
    const Real first[] = {66.0, 9.1, 2016.0, 0.05, 1e-20, -0.5};
    for (Int k = 1; k <= 6; ++k) w(k) = first[k - 1];
    w.WriteRow();
    w(1) = -0.05;
    w(2) = 0.0;
    w(3) = IntegerToRealOrUnset(0);
    w(4) = IntegerToRealOrUnset(7);
    w.WriteRow();  // places 5 and 6 not assigned: fill, not the previous row's values
    const std::vector<std::string> lines = unit.Lines();
    ASSERT_EQ(lines.size(), 2u);
    // G12.6: fixed form in the first 8 columns and four blanks from 0.1 up to
    // 1e6, exponent form otherwise; a negative value drops the leading zero.
    const std::string b4 = "    ";
    EXPECT_EQ(lines[0], "  66.0000" + b4 + "  9.10000" + b4 + "  2016.00" + b4 + " 0.500000E-01" + " 0.100000E-19" +
                            " -.500000" + b4);
    EXPECT_EQ(lines[1], " -.500000E-01" + std::string("  0.00000") + b4 + " 0.100000E-19" + "  7.00000" + b4 +
                            " 0.100000E-19" + " 0.100000E-19");
}

TEST(ResultsFraming, TagCommentTextAndEndLines) {
    ResultsUnit unit;
    ResultsBlockWriter w(kUnit);
    w.Tag("FINS Fin", 3);
    w.Tag("GEOS Stream", 12);
    w.Comment(" Crossflow distance ");
    w.Text(std::string("AB\0C", 4));
    w.End("GEOS");
    EXPECT_EQ(unit.Lines(), (std::vector<std::string>{" %%FINS Fin 3", " %%GEOS Stream12", " %* Crossflow distance ",
                                                      " AB C", " %%END GEOS"}));
}

// ---- A small design --------------------------------------------------------

// Two streams over a block of L = 0.1 + 2.0 + 0.12 = 2.22 m: stream 1 from end
// A, stream 2 from end B with a redistributor; two fin slots, the first a plain
// fin of 6.35 mm, 0.203 mm, 787 fins/m with 5 performance points, the second
// with one point; four sections.
class SmallDesignFile : public ::testing::Test {
protected:
    static constexpr Real kL = 2.22;

    //! Every store the file reads or its local evaluations write, reset.
    static void ResetStores() {
        ClearArrayModel();
        ResetStore(programControlBlock);
        ResetStore(calculationOptions);
        ResetStore(calculationStreamData);
        ResetStore(deckStore);
        ResetStore(deckReaderState);
        ResetStore(designStatusWords);
        ResetStore(finTypeData);
        ResetStore(exchangerBlockData);
        ResetStore(distributorGeometry);
        ResetStore(endRegionResults);
        ResetStore(designGeometryRecords);
        ResetStore(streamLayoutInput);
        ResetStore(streamPathResults);
        ResetStore(designCaseStore);
        ResetStore(layerPatternCodes);
        ResetStore(propertyWorkArrays());
        ResetStore(localCoefficientBlock);
        ResetStore(localCoefficientRaw);
    }
    void TearDown() override { ResetStores(); }

    void SetUp() override {
        ResetStores();
        IntArray1<ProgramControlBlock::Words>& pcb = programControlBlock.words;
        pcb(kPcbVersionMajor) = 9;
        pcb(kPcbVersionMinor) = 10;
        pcb(kPcbVersionDay) = 22;
        pcb(kPcbVersionMonth) = 7;
        pcb(kPcbVersionYear) = 2016;
        pcb(kPcbProgramCode) = kProgramDesign;
        calculationOptions.RunType = 1;
        designStatusWords.words(kDesignOutcomeWord) = 1;
        designStatusWords.words(kDesignNotConvergedWord) = 1;
        designStatusWords.words(kDesignChosenCaseWord) = 3;
        status(kRunErrors) = 0;
        status(kRunWarnings) = 2;

        FinTypeData& ft = finTypeData;
        ft.FinSlotCount = 2;
        for (Int f = 1; f <= 2; ++f) {
            ft.FinType(f) = kFinTypePlain;
            ft.FinHeight(f) = 0.00635;
            ft.FinThickness(f) = 0.000203;
            ft.FinFrequency(f) = 787.0;
            // The point numbers run along all the slots' curves of 16 points.
            ft.FirstPerformancePoint(f) = 16 * (f - 1) + 1;
        }
        ft.LastPerformancePoint(1) = 5;
        ft.LastPerformancePoint(2) = 17;
        for (Int k = 1; k <= 5; ++k) {
            ft.LogReynoldsNumbers(k, 1) = std::log(100.0 * k);
            ft.LogFrictionFactors(k, 1) = std::log(0.1 / k);
            ft.LogColburnFactors(k, 1) = std::log(0.01 / k);
        }
        ft.LogReynoldsNumbers(3, 1) = kFill;  // a point whose Reynolds number is not given
        ft.LogReynoldsNumbers(1, 2) = std::log(500.0);
        calculationStreamData.FinCodeNumber(1) = 41;

        ExchangerBlockData& eb = exchangerBlockData;
        DistributorGeometry& dg = distributorGeometry;
        eb.NumberOfStreams = 2;
        eb.OrientationFactor = 10.0;
        eb.EffectiveLength = 2.0;
        eb.DistributorStartOfEffectiveLength(1) = 0.1;
        dg.EndZoneWorking(1) = 0.1;
        dg.EndZoneWorking(2) = 0.12;
        eb.FlowDirectionSign(1) = 1;
        eb.FlowDirectionSign(2) = -1;
        eb.DistanceToHeatTransferFin(1) = 0.35;
        eb.MainFinEnd(1) = 2.0;
        eb.DistanceToHeatTransferFin(2) = 0.3;
        eb.MainFinEnd(2) = 1.9;
        dg.DimensionA(1, kDistributorInlet) = 0.25;
        dg.DimensionA(1, kDistributorOutlet) = 0.2;
        dg.DimensionA(2, kDistributorInlet) = 0.2;
        dg.DimensionA(2, kDistributorOutlet) = 0.18;
        eb.MainFinCount(1) = 6;
        eb.MainFinCount(2) = 2;
        for (Int j = 1; j <= 6; ++j) {
            eb.MainFinSlots(1, j) = 1;
            ft.FinLength(1, j) = 0.1 * j;
        }
        eb.MainFinSlots(2, 1) = 1;
        eb.MainFinSlots(2, 2) = 1;
        ft.FinLength(2, 1) = 0.7;
        ft.FinLength(2, 2) = 0.9;
        dg.InletPadFin1(2) = 2;  // slot 2 used by stream 2 in a pad only
        dg.DistributorType(1, kDistributorInlet) = -5;
        dg.DistributorType(1, kDistributorOutlet) = 14;
        dg.DistributorType(2, kDistributorInlet) = 1;
        dg.DistributorType(2, kDistributorRedistributor) = 13;
        dg.DistributorType(2, kDistributorIntermediate) = -3;
        dg.RedistributionStep(2, 1) = 30;
        dg.RedistributionStep(2, 2) = 29;
        dg.ExtraLayers(2) = -4.0;
        dg.RedistributorFin3(2) = 1;

        EndRegionResults& er = endRegionResults;
        er.SectionCountCopy = 4;
        const Int boundaries[] = {1, 20, 50, 80};
        for (Int i = 1; i <= 4; ++i) {
            er.SectionFlags(i) = 1;
            designGeometryRecords.SectionBoundaryCopy(i) = boundaries[i - 1];
        }
        designGeometryRecords.DesignGeometryFlag = 1;
        designGeometryRecords.ProfileStreamRange(1, 1) = 1;
        designGeometryRecords.ProfileStreamRange(1, 2) = 3;
        designGeometryRecords.ProfileStreamRange(2, 1) = 2;
        designGeometryRecords.ProfileStreamRange(2, 2) = 3;
        presets(2) = 1;
        hotCold(1) = 1;
    }

    std::vector<ResultsBlock> Write(Int stage, Int program) {
        ResultsUnit unit;
        WriteResultsFile(kUnit, stage, program, presets, hotCold, finTypeData.FinSlotCount, status);
        return unit.Blocks();
    }

    static std::vector<std::string> Tags(const std::vector<ResultsBlock>& blocks) {
        std::vector<std::string> tags;
        for (const ResultsBlock& b : blocks) tags.push_back(b.tag);
        return tags;
    }

    RunStatus status{};
    DesignStreamInts presets{};
    DesignStreamInts hotCold{};
};

TEST_F(SmallDesignFile, EveryBlockCountsItsNumbersAndEndsWithItsTag) {
    const std::vector<ResultsBlock> blocks = Write(1, kProgramDesign);
    ASSERT_EQ(Tags(blocks), (std::vector<std::string>{"CONT", "TITL", "FINS", "FINS", "GEOX", "GEOC", "GEOS", "GEOS"}));
    for (const ResultsBlock& b : blocks) {
        EXPECT_EQ(b.endLine, " %%END " + b.tag);
        if (b.tag == "TITL") continue;
        ASSERT_FALSE(b.rows.empty()) << b.tagLine;
        EXPECT_EQ(b.rows[0][0], static_cast<Real>(6 * b.rows.size())) << b.tagLine;
    }
    EXPECT_EQ(blocks[0].tagLine, " %%CONT");
    EXPECT_EQ(blocks[2].tagLine, " %%FINS Fin 1");
    EXPECT_EQ(blocks[4].tagLine, " %%GEOX Main exchanger data");
    EXPECT_EQ(blocks[5].tagLine, " %%GEOC Exchanger calculations data");
    EXPECT_EQ(blocks[7].tagLine, " %%GEOS Stream 2");
    // The sizes: 66; 30 + 6 x 3 point rows and 30 + 6 x 1; 36; 6 + 6 x 2; 60 and 84.
    const Real sizes[] = {66, 0, 48, 36, 36, 18, 60, 84};
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (blocks[i].tag != "TITL") EXPECT_EQ(blocks[i].rows[0][0], sizes[i]) << blocks[i].tagLine;
}

TEST_F(SmallDesignFile, StageGatesEndTheFileAfterTheirBlocks) {
    // Program 3 adds the crossflow layout after the stream blocks.
    EXPECT_EQ(Tags(Write(1, kProgramCrossflow)).back(), "GEOP");
    // The layer pattern of a design run is empty: stage 2 ends with the
    // stream blocks; stage 3 with the property data (no data set here);
    // stage 4 writes the profiles, the summaries and the saved cases (none).
    EXPECT_EQ(Tags(Write(2, kProgramDesign)).back(), "GEOS");
    const std::vector<std::string> properties = Tags(Write(3, kProgramDesign));
    ASSERT_EQ(properties.size(), 11u);
    EXPECT_EQ(std::vector<std::string>(properties.begin() + 8, properties.end()),
              (std::vector<std::string>{"PROC", "PROC", "CONP"}));
    const std::vector<std::string> all = Tags(Write(4, kProgramDesign));
    EXPECT_EQ(std::vector<std::string>(all.begin() + 11, all.end()),
              (std::vector<std::string>{"RES1", "RES1", "RES2"}));
    calculationOptions.ThermosiphonOption = 2;
    EXPECT_EQ(Tags(Write(4, kProgramDesign)).back(), "RES3");
}

TEST_F(SmallDesignFile, ControlBlock) {
    const std::vector<Real> n = Write(1, kProgramDesign)[0].Numbers();
    ASSERT_EQ(n.size(), 66u);
    const std::vector<Real> row1(n.begin(), n.begin() + 6);
    EXPECT_EQ(row1, (std::vector<Real>{66, 24, 9.1, 22, 7, 2016}));
    EXPECT_EQ(n[6], 1.0);   // run class
    EXPECT_EQ(n[7], 2.0);   // streams
    EXPECT_EQ(n[8], 2.0);   // fin slots
    EXPECT_EQ(n[10], 1.0);  // design-status flag
    EXPECT_EQ(n[11], kFill);
    EXPECT_EQ(n[18], 0.0);  // errors
    EXPECT_EQ(n[19], 2.0);  // warnings
    EXPECT_EQ(n[20], 2.0);  // outcome plus the not-converged word
    EXPECT_EQ(n[21], 3.0);  // chosen case
    // Row 8 is fill for the design; row 9 starts with the step count.
    for (int k = 42; k < 48; ++k) EXPECT_EQ(n[k], kFill) << k;
}

TEST_F(SmallDesignFile, TitleLinesBlankWithoutADeckAndAsStoredWithOne) {
    const ResultsBlock blank = Write(1, kProgramDesign)[1];
    ASSERT_EQ(blank.otherLines.size(), 5u);
    EXPECT_EQ(blank.otherLines[0], std::string(59, ' '));
    EXPECT_EQ(blank.otherLines[1], std::string(11, ' '));
    EXPECT_EQ(blank.otherLines[4], std::string(69, ' '));
    EXPECT_TRUE(blank.rows.empty());

    deckStore.DeckTitle.assign("STEAM CONDENSER");
    deckStore.DeckJobName.assign("JOB 7");
    deckStore.DeckTextLines(2).assign("CLIENT");
    const ResultsBlock titled = Write(1, kProgramDesign)[1];
    ASSERT_EQ(titled.otherLines.size(), 5u);
    EXPECT_EQ(titled.otherLines[0], " STEAM CONDENSER" + std::string(58 - 15, ' '));
    EXPECT_EQ(titled.otherLines[1], " JOB 7     ");
    EXPECT_EQ(titled.otherLines[3], " CLIENT" + std::string(62, ' '));
}

TEST_F(SmallDesignFile, FinBlocks) {
    const std::vector<ResultsBlock> blocks = Write(1, kProgramDesign);
    const std::vector<Real> n = blocks[2].Numbers();
    ASSERT_EQ(n.size(), 48u);
    EXPECT_EQ((std::vector<Real>(n.begin(), n.begin() + 6)), (std::vector<Real>{48, 1, 41, 5, kFinTypePlain, kFill}));
    // Hand check of the plain fin: (h - t)/(1/F - t) and ((1/F - t)/h + 1) F t,
    // printed to six digits.
    EXPECT_NEAR(n[12], 5.7575, 5e-4);
    EXPECT_NEAR(n[13], 0.18662, 5e-6);
    // Usage: streams 1 and 2 in their fin positions.
    EXPECT_EQ((std::vector<Real>(n.begin() + 18, n.begin() + 21)), (std::vector<Real>{1, 2, kFill}));
    // Points 1 and 2, 3 and 4, then 5 and three fills; Re of point 3 not given.
    EXPECT_NEAR(n[30], 100.0, 1e-3);
    EXPECT_NEAR(n[34], 0.05, 1e-7);
    EXPECT_EQ(n[36], kFill);
    EXPECT_NEAR(n[39], 400.0, 1e-3);
    EXPECT_NEAR(n[42], 500.0, 1e-3);
    EXPECT_EQ((std::vector<Real>(n.begin() + 45, n.end())), (std::vector<Real>{kFill, kFill, kFill}));
    ASSERT_EQ(blocks[2].otherLines.size(), 1u);
    EXPECT_EQ(blocks[2].otherLines[0], " %*    Re            f           Cj           Re            f           Cj");
    // A slot with one point still has one point row; stream 2 uses it in a pad.
    const std::vector<Real> one = blocks[3].Numbers();
    ASSERT_EQ(one.size(), 36u);
    EXPECT_EQ(one[3], 1.0);
    EXPECT_EQ(one[2], 0.0);  // no fin number
    EXPECT_EQ(one[18], 2.0);
    EXPECT_EQ(one[19], kFill);
    EXPECT_NEAR(one[30], 500.0, 1e-3);
}

TEST_F(SmallDesignFile, ExchangerAndSectionsBlocks) {
    const std::vector<ResultsBlock> blocks = Write(1, kProgramDesign);
    const std::vector<Real> x = blocks[4].Numbers();
    ASSERT_EQ(x.size(), 36u);
    // Orientation 10 (vertical code of an inclination of 0): a = 0, b = sqrt(1.0001).
    EXPECT_EQ(x[6], 0.0);
    EXPECT_NEAR(x[7], 1.00005, 5e-6);
    EXPECT_EQ(x[21], 2.0);
    EXPECT_EQ(x[22], 0.1);
    EXPECT_EQ(x[23], 0.12);
    const std::vector<Real> c = blocks[5].Numbers();
    EXPECT_EQ(c, (std::vector<Real>{18, 4, 1, 1, kFill, kFill, 1, 1, 20, 1, 50, 1, 80, 1, kFill, kFill, kFill, kFill}));
}

TEST_F(SmallDesignFile, StreamBlocks) {
    const std::vector<ResultsBlock> blocks = Write(1, kProgramDesign);
    const std::vector<Real> s1 = blocks[6].Numbers();
    const std::vector<Real> s2 = blocks[7].Numbers();
    ASSERT_EQ(s1.size(), 60u);
    ASSERT_EQ(s2.size(), 84u);
    // The five lengths add up to the block length in both directions; stream 2
    // meets its outlet distributor first.
    for (const std::vector<Real>* n : {&s1, &s2}) {
        Real sum = 0.0;
        for (int k = 18; k < 23; ++k) sum += (*n)[static_cast<std::size_t>(k)];
        EXPECT_NEAR(sum, kL, 1e-5);
    }
    EXPECT_NEAR(s1[18], 0.1, 1e-6);
    EXPECT_NEAR(s1[19], 0.25, 1e-6);
    EXPECT_NEAR(s2[18], 0.12, 1e-6);
    EXPECT_NEAR(s2[19], 0.18, 1e-6);
    EXPECT_NEAR(s2[20], 1.6, 1e-6);
    // Six fin positions fill their rows; two leave four fills.
    EXPECT_NEAR(s1[29], 0.6, 1e-6);
    EXPECT_EQ(s2[26], kFill);
    EXPECT_EQ(s2[35], kFill);
    // Redistribution pair in order, fill without redistribution.
    EXPECT_EQ(s1[8], kFill);
    EXPECT_EQ(s2[8], 29.0);
    EXPECT_EQ(s2[9], 30.0);
    EXPECT_EQ(s2[15], 1.0);  // layer-set preset
    EXPECT_EQ(s1[16], 1.0);  // hot
    // End codes: -5 gives type 5 at header position 2, 14 type 4 at 3, 1 type 1 without one.
    EXPECT_EQ(s1[36], 5.0);
    EXPECT_EQ(s1[37], 2.0);
    EXPECT_EQ(s1[48], 4.0);
    EXPECT_EQ(s1[49], 3.0);
    EXPECT_EQ(s2[36], 1.0);
    EXPECT_EQ(s2[37], 0.0);
    EXPECT_EQ(s2[38], 2.0);  // pad fin slot
    // Redistributor part: 4 extra layers (not a fraction), at L - main-fin end - first position.
    EXPECT_EQ((std::vector<Real>(s2.begin() + 60, s2.begin() + 66)),
              (std::vector<Real>{1, kFill, -4, s2[60 + 3], 1, 0}));
    EXPECT_NEAR(s2[63], kL - 1.9 - 0.7, 1e-6);
    // Twin redistributor 13: type 3 has no type written, header position 3 kept;
    // the intermediate -3 likewise with header position 2.
    EXPECT_EQ(s2[66], 0.0);
    EXPECT_EQ(s2[67], 3.0);
    EXPECT_EQ(s2[78], 0.0);
    EXPECT_EQ(s2[79], 2.0);
    EXPECT_EQ(blocks[7].otherLines, (std::vector<std::string>{" %*", " %*"}));
}

// ---- The crossflow layout ---------------------------------------------------

TEST(CrossflowPositionBlock, StreamsPassesAndGridDistances) {
    ResetStore(streamLayoutInput);
    struct ResetAfter {
        ~ResetAfter() { ResetStore(streamLayoutInput); }
    } resetAfter;
    StreamLayoutInput::DeckLayout& layout = streamLayoutInput.deckLayout;
    layout.CrossflowPassCount = 2;
    layout.PassLength(1) = 0.5;
    layout.PassLength(2) = 0.6;
    layout.InletPass(3) = 1;
    layout.VelocityHeadLoss(3, 10) = 1.5;
    layout.InterPassMixing(3, 1) = 2;
    DesignStreamInts directions{};
    directions(1) = 1;
    directions(3) = -1;
    ResultsUnit unit;
    WriteCrossflowPositionBlocks(kUnit, directions, 0.9);
    const std::vector<std::string> lines = unit.Lines();
    const std::vector<ResultsBlock> blocks = fixtures::ReadResultsBlocks(lines);
    ASSERT_EQ(blocks.size(), 1u);
    const std::vector<Real> n = blocks[0].Numbers();
    // 38 points in 7 rows: 18 + 2 x 30 + 42.
    ASSERT_EQ(n.size(), 120u);
    EXPECT_EQ((std::vector<Real>(n.begin(), n.begin() + 6)), (std::vector<Real>{120, 30, 2, 42, kFill, kFill}));
    EXPECT_EQ(n[6], 0.5);
    EXPECT_EQ(n[17], kFill);
    EXPECT_EQ(blocks[0].otherLines,
              (std::vector<std::string>{"  %* Stream   1", "  %* Stream   3", " %* Crossflow distance "}));
    // Stream 3: its words, ten reals then ten integers.
    EXPECT_EQ(n[48], 3.0);
    EXPECT_EQ(n[50], 1.0);
    EXPECT_EQ(n[63], 1.5);
    EXPECT_EQ(n[66], 2.0);
    // Grid: 0, then 0.05 per point; point 20 (the second pass) repeats point 19.
    const std::size_t d = 78;
    EXPECT_EQ(n[d], 0.0);
    EXPECT_NEAR(n[d + 18], 0.9, 1e-6);
    EXPECT_NEAR(n[d + 19], 0.9, 1e-6);
    EXPECT_NEAR(n[d + 20], 0.95, 1e-6);
    EXPECT_NEAR(n[d + 37], 1.8, 1e-6);
    EXPECT_EQ(n[d + 38], kFill);
}

}  // namespace
}  // namespace pf
