// The results-file blocks after the geometry, each written from small
// hand-filled stores and read back: process and property blocks, profile
// blocks with the station split, stream summaries, the thermosiphon block and
// the alternative designs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "design/resultsfile/ProfileBlocks.hpp"
#include "design/resultsfile/ResultsFileBlocks.hpp"
#include "properties/state/StreamState.hpp"
#include "stores/ResetStore.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/design/DesignCaseStore.hpp"
#include "stores/design/DesignGeometryRecords.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/design/EndRegionResults.hpp"
#include "stores/design/LayerPatternCodes.hpp"
#include "stores/design/StreamPathResults.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/run/ProgramCodes.hpp"
#include "stores/streams/CompositeCurves.hpp"
#include "tests/correlations/passages/LocalPassageFixture.hpp"
#include "tests/design/resultsfile/ResultsFileReader.hpp"

namespace pf {
namespace {

using fixtures::ResultsBlock;
using fixtures::ResultsUnit;
constexpr Int kUnit = fixtures::kResultsUnit;
// The number the blocks carry where they have no value. It is compared exactly, which works
// because the text read back converts to the same double as this literal.
constexpr Real kFill = 1e-20;

// Copies the matching blocks in file order, so an index into the result follows the order of
// writing.
std::vector<ResultsBlock> WithTag(const std::vector<ResultsBlock>& blocks, const std::string& tag) {
    std::vector<ResultsBlock> found;
    for (const ResultsBlock& b : blocks)
        if (b.tag == tag) found.push_back(b);
    return found;
}

// True for an empty row too, so callers that rely on it check the number of rows first or index a
// row that must exist.
bool AllFill(const std::vector<Real>& row) {
    for (Real v : row)
        if (v != kFill) return false;
    return true;
}

// ---- Layer pattern ---------------------------------------------------------

TEST(LayerPatternBlock, NothingWithoutLayersElseSixLinesOfSixtyCodes) {
    ResetStore(layerPatternCodes);
    {
        // The inner scope closes this unit before the same unit number is opened again for the
        // filled pattern.
        ResultsUnit unit;
        WriteLayerPatternBlock(kUnit);
        EXPECT_TRUE(unit.Lines().empty());
    }
    layerPatternCodes.LayerCodeCount = 62;
    // The codes run 1 to 21 and start again: code 10 prints as A, 20 as K and 21 as 0. Layer 22 is
    // therefore a 1 again, and layers 61 and 62 hold codes 19 and 20, the J and K that begin the
    // second line.
    for (Int k = 1; k <= 62; ++k) layerPatternCodes.LayerCodes(k) = (k - 1) % 21 + 1;
    ResultsUnit unit;
    WriteLayerPatternBlock(kUnit);
    const std::vector<std::string> lines = unit.Lines();
    // Six pattern lines between the tag and the end line, however few layers there are: 62 codes
    // fill one line and two places of the next, and the rest is blank.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], " %%LAYP");
    EXPECT_EQ(lines[1], " 123456789ABCDEFGHIJK0123456789ABCDEFGHIJK0123456789ABCDEFGHI");
    EXPECT_EQ(lines[2], " JK" + std::string(58, ' '));
    EXPECT_EQ(lines[6], " " + std::string(60, ' '));
    EXPECT_EQ(lines[7], " %%END LAYP");
    ResetStore(layerPatternCodes);
}

// ---- Process and property blocks -----------------------------------------

// Stream 4 of the passage fixture: the binary with constant liquid and vapour
// tables (liquid density 1000 kg/m3) on its sets 5 and 6 at 1 and 2 MPa.
class PropertyBlocks : public fixtures::LocalPassage {
protected:
    static constexpr Int s = fixtures::kPassageStream;
    void SetUp() override {
        LocalPassage::SetUp();
        ResetStore(propertyInputStore());
        CalculationStreamData& cs = calculationStreamData;
        // Chosen for easy outlet figures: the pressure becomes 1.0e6 - 2.0e4 = 9.8e5 Pa and the
        // enthalpy 1.0e5 + 3.0e5 / 2.0 = 2.5e5 J/kg.
        cs.InletPressure(s) = 1.0e6;
        cs.AllowedPressureDrop(s) = 2.0e4;
        cs.InletTemperature(s) = 200.0;
        cs.OutletTemperature(s) = 290.0;
        cs.InletEnthalpy(s) = 1.0e5;
        cs.MassFlow(s) = 2.0;
        cs.HeatLoad(s) = 3.0e5;
        cs.PresetTemperatureDifference(s) = 4.0;
    }
    void TearDown() override {
        ResetStore(propertyInputStore());
        LocalPassage::TearDown();
    }
    // Writes with whatever the stores hold at the time of the call, so a test can change a store
    // and call it again to compare the blocks.
    static std::vector<ResultsBlock> Write() {
        ResultsUnit unit;
        WritePropertyBlocks(kUnit, 24);
        return unit.Blocks();
    }
    //! The blocks of `tag` for data set `set`.
    static ResultsBlock OfSet(const std::vector<ResultsBlock>& blocks, const std::string& tag, Int set) {
        // The fourth number of a block's first row is its data set, which tells apart the blocks
        // of one stream that has several sets.
        for (const ResultsBlock& b : WithTag(blocks, tag))
            if (b.rows[0][3] == Real(set)) return b;
        // ADD_FAILURE is used because a fatal assertion needs a function returning void, and this
        // one returns a block.
        ADD_FAILURE() << tag << " of set " << set << " missing";
        return {};
    }
};

TEST_F(PropertyBlocks, ProcessRowsFourToSevenFollowTheEndQualities) {
    struct Case {
        Real x1, x2;
        bool inletLiquid, inletVapour, outletLiquid, outletVapour;
    };
    // A quality of 0 gives liquid properties alone, 1 gives vapour alone, and a value between them
    // gives both. The third case has both ends between, so all four property rows are filled.
    for (const Case c : {Case{0.0, 1.0, true, false, false, true}, Case{1.0, 0.0, false, true, true, false},
                         Case{0.5, 0.3, true, true, true, true}}) {
        calculationStreamData.InletQuality(s) = c.x1;
        calculationStreamData.OutletQuality(s) = c.x2;
        ResultsUnit unit;
        WriteProcessBlocks(kUnit, s);
        const std::vector<ResultsBlock> blocks = unit.Blocks();
        ASSERT_EQ(blocks.size(), 4u);
        // The blocks run from stream 1 up to the stream passed, one each, so index 3 is stream 4.
        // The other three are present too, though nothing was filled in for them here.
        const ResultsBlock& b = blocks[3];
        EXPECT_EQ(b.tagLine, " %%PROC");
        ASSERT_EQ(b.rows.size(), 9u);
        // The size counts numbers, not rows: 9 rows of 6 make 54.
        EXPECT_EQ(b.rows[0][0], 54.0);
        EXPECT_EQ(b.rows[0][1], 4.0);
        const bool given[] = {c.inletLiquid, c.inletVapour, c.outletLiquid, c.outletVapour};
        // Row r of this loop is printed row 4 + r, in the order inlet liquid, inlet vapour, outlet
        // liquid, outlet vapour. A row counts as given as soon as one of its numbers differs from
        // the fill.
        for (int r = 0; r < 4; ++r) EXPECT_EQ(!AllFill(b.rows[3 + r]), given[r]) << "x1 " << c.x1 << " row " << 4 + r;
        if (c.inletLiquid) {
            EXPECT_NEAR(b.rows[3][0], 1000.0, 1e-3);  // the table's liquid density
            EXPECT_NEAR(b.rows[3][4], 0.015, 1e-8);   // its surface tension
        }
        if (c.inletVapour) EXPECT_EQ(b.rows[4][4], kFill);  // no vapour surface tension
        // p2 = p1 - allowed drop, h2 = h1 + Q / m, and the preset difference negated.
        EXPECT_NEAR(b.rows[2][0], 9.8e5, 1e-6);
        EXPECT_NEAR(b.rows[2][2], 2.5e5, 1e-6);
        EXPECT_NEAR(b.rows[8][5], -4.0, 1e-12);
    }
}

TEST_F(PropertyBlocks, AStreamWithoutFlowHasNoOutletEnthalpy) {
    // The outlet enthalpy needs heat load over mass flow. With no flow that quotient does not
    // exist, and the place must hold the fill rather than an infinity.
    calculationStreamData.MassFlow(s) = 0.0;
    ResultsUnit unit;
    WriteProcessBlocks(kUnit, s);
    EXPECT_EQ(unit.Blocks()[3].rows[2][2], kFill);
}

TEST_F(PropertyBlocks, PropertyBlockCountsItsTablesAndGivesTheirOffsets) {
    PropertyWorkArrays& w = propertyWorkArrays();
    const Int nL = w.LiquidPointCount(5), nV = w.VapourPointCount(5), nX = w.Curves(5).LevelPointCount;
    // With an empty table two of the offsets below would coincide and a mix-up between them would
    // go unnoticed.
    ASSERT_GT(nL * nV * nX, 0);
    ResultsBlock b = OfSet(Write(), "PROP", 5);
    EXPECT_EQ(b.tagLine.substr(0, 17), " %%PROP Stream  4");
    // Seven fixed rows make 42 numbers, and each point of the liquid, vapour and two-phase tables
    // adds a row of 6.
    EXPECT_EQ(b.rows[0][0], Real(42 + 6 * (nL + nV + nX)));
    EXPECT_EQ(b.rows[0][0], Real(6 * b.rows.size()));
    // Each table is described by three numbers: where it starts, counted from 1, how many numbers
    // a point has, and how many points there are. The liquid table follows the 42 fixed numbers at
    // 43, and each later table starts where the one before it ends.
    EXPECT_EQ(b.rows[1], (std::vector<Real>{43, 6, Real(nL), Real(43 + 6 * nL), 6, Real(nV)}));
    EXPECT_EQ(std::vector<Real>(b.rows[2].begin(), b.rows[2].begin() + 3),
              (std::vector<Real>{Real(43 + 6 * nL + 6 * nV), 6, Real(nX)}));
    ASSERT_EQ(b.otherLines.size(), 3u);
    EXPECT_EQ(b.otherLines[0].substr(0, 9), " %* Liq/T");
    // The liquid table starts at number 43: row 8.
    EXPECT_NEAR(b.rows[7][1], 1000.0, 1e-9);

    // Without the tables: 42 + 6 nX numbers and only the two-phase comment.
    w.LiquidPointCount(5) = 0;
    w.VapourPointCount(5) = 0;
    b = OfSet(Write(), "PROP", 5);
    EXPECT_EQ(b.rows[0][0], Real(42 + 6 * nX));
    EXPECT_EQ(b.rows[0][0], Real(6 * b.rows.size()));
    ASSERT_EQ(b.otherLines.size(), 1u);
    EXPECT_EQ(b.otherLines[0], " %* 2-ph/T           h            x    Latent heat    dT/dh        dx/dh");
}

TEST_F(PropertyBlocks, PropertyBlockCarriesTheSetsNonNewtonianInput) {
    // A power-law liquid of two exponents on set 5 (line 305: shear rate
    // 500 1/s, exponents 0.8 and 0.6); set 6 has none.
    PropertyInputStore& in = propertyInputStore();
    in.Line305Code(5) = 2;
    in.Line305Values(kLine305ShearRate, 5) = 500.0;
    in.Line305Values(kLine305FirstExponent, 5) = 0.8;
    in.Line305Values(kLine305SecondExponent, 5) = 0.6;
    const std::vector<ResultsBlock> blocks = Write();
    const ResultsBlock b = OfSet(blocks, "PROP", 5);
    ASSERT_GE(b.rows.size(), 7u);
    // The sixth number of the first row repeats the input code, so a reader can tell from 0 that
    // the values in the sixth row are fill.
    EXPECT_EQ(b.rows[0][5], 2.0);
    EXPECT_EQ(b.rows[5], (std::vector<Real>{kFill, 500.0, 0.8, 0.6, kFill, kFill}));
    const ResultsBlock newtonian = OfSet(blocks, "PROP", 6);
    ASSERT_GE(newtonian.rows.size(), 7u);
    EXPECT_EQ(newtonian.rows[0][5], 0.0);
    EXPECT_TRUE(AllFill(newtonian.rows[5]));
}

TEST_F(PropertyBlocks, EnthalpyGridHoldsEveryCurvePointInOrderAndKeepsItsLastPoint) {
    PropertyWorkArrays& w = propertyWorkArrays();
    const PropertyWorkArrays::ThxCurve& c = w.Curves(5);
    const Int nX = c.LevelPointCount;
    for (const Int phase : {kTwoPhase, kLiquidOnly}) {
        w.SetPhaseIndicator(5) = phase;
        const ResultsBlock b = OfSet(Write(), "STHX", 5);
        // Two rows come first, then 20 rows each for the 120 temperatures and 120 enthalpies, and
        // 20 more for the qualities when the set is two-phase: 62 rows make 372 numbers, 42 rows
        // make 252.
        const Real size = phase == kTwoPhase ? 372 : 252;
        EXPECT_EQ(b.rows[0][0], size);
        EXPECT_EQ(b.rows[0][0], Real(6 * b.rows.size()));
        EXPECT_EQ(b.otherLines.size(), phase == kTwoPhase ? 3u : 2u);
        // Rows 23 to 42 hold the enthalpies H(1) to H(120).
        std::vector<Real> H;
        for (std::size_t r = 22; r < 42; ++r) H.insert(H.end(), b.rows[r].begin(), b.rows[r].end());
        ASSERT_EQ(H.size(), 120u);
        std::size_t at = 0;
        // The position moves only forward and steps past each match, so two curve points cannot
        // share a grid place and their order must hold. The search stops at index 119, so a point
        // found just in the 120th place fails. The tolerance is relative, which for an enthalpy of
        // 0 demands an exact 0.
        for (Int m = 1; m <= nX; ++m) {
            const Real h = c.SpecificEnthalpy(m);
            while (at < 119 && std::abs(H[at] - h) > 1e-6 * std::abs(h)) ++at;
            ASSERT_LT(at, 119u) << "curve point " << m << " not on the grid after the previous one";
            ++at;
        }
        // The last place is kept for a point beyond the curve, 5 % of its enthalpy span above the
        // top.
        const Real span = c.SpecificEnthalpy(nX) - c.SpecificEnthalpy(1);
        EXPECT_NEAR(H[119], c.SpecificEnthalpy(nX) + 0.05 * span, 1e-6 * std::abs(span));
    }
    // A data set without curve points has no enthalpy grid.
    w.Curves(5).LevelPointCount = 0;
    // Set 5 keeps its property block and loses its grid, so the count of grids falls below the
    // count of property blocks.
    EXPECT_TRUE(WithTag(Write(), "STHX").size() < WithTag(Write(), "PROP").size());
}

TEST_F(PropertyBlocks, ACurveCrowdedAtItsTopEndLeavesTheLastGridPoint) {
    // Twelve points within 11 J/kg below 1e6 J/kg: each takes the grid point
    // after the previous one's, up to the 119th, never the 120th.
    PropertyWorkArrays::ThxCurve& c = propertyWorkArrays().Curves(5);
    c.LevelPointCount = 20;
    // Zero indices leave the curve without a bubble or dew point, so the grid has no such points
    // to place besides the twenty of the curve.
    c.LevelBubbleIndex = 0;
    c.LevelDewIndex = 0;
    for (Int j = 1; j <= 20; ++j) {
        // Points 1 to 8 lie 1.0e5 J/kg apart from 0 to 7.0e5, and points 9 to 20 lie 1 J/kg apart
        // from 999989 to 1.0e6. The 120 grid places are thousands of J/kg apart on average, so the
        // last twelve points compete for the same few places.
        c.SpecificEnthalpy(j) = j <= 8 ? 1.0e5 * (j - 1) : 1.0e6 - (20 - j);
        c.Temperature(j) = 200.0 + j;
        c.Quality(j) = 0.0;
    }
    const ResultsBlock b = OfSet(Write(), "STHX", 5);
    std::vector<Real> H;
    for (std::size_t r = 22; r < 42; ++r) H.insert(H.end(), b.rows[r].begin(), b.rows[r].end());
    ASSERT_EQ(H.size(), 120u);
    // The span is 1.0e6 J/kg, so the reserved last place must still hold 1.05e6 although the
    // points below it are crowded.
    EXPECT_NEAR(H[119], 1.0e6 + 0.05e6, 1.0);
    EXPECT_NEAR(H[118], 1.0e6, 1e-6);  // the last curve point, in the last place it may take
}

TEST_F(PropertyBlocks, WaterAtOneAtmosphereCondensesAtItsSaturationTemperatureAcrossTheGrid) {
    // Water at 101325 Pa, as the condensing steam of the steam-condenser
    // example: IAPWS-IF97 gives a saturation temperature of 373.124 K.
    propertyWorkArrays().SetPhaseIndicator(1) = kTwoPhase;
    const ResultsBlock b = OfSet(Write(), "STHX", 1);
    ASSERT_EQ(b.rows.size(), 62u);
    Int twoPhase = 0;
    for (Int k = 0; k < 120; ++k) {
        // The grid is printed six to a row: point k, counted from 0, stands in row k / 6 and
        // column k % 6 of its section. Temperatures start at row index 2 and qualities at index
        // 42, so k = 7 is read from rows 3 and 43, column 1.
        const Real T = b.rows[2 + k / 6][k % 6];
        const Real x = b.rows[42 + k / 6][k % 6];
        // Points outside the two-phase range, or on its edge, may lie away from the saturation
        // temperature and are left out of the comparison.
        if (x <= 1e-5 || x >= 0.99999) continue;
        ++twoPhase;
        EXPECT_NEAR(T, 373.124, 0.005) << "grid point " << k + 1 << " x " << x;
    }
    // Without this lower bound the loop could skip each point and the test would pass having
    // compared nothing.
    EXPECT_GT(twoPhase, 50);
}

TEST_F(PropertyBlocks, FractionBlockOfFourComponentsAndComponentNames) {
    PropertyWorkArrays& w = propertyWorkArrays();
    w.StreamFirstComponent(s) = 1;
    w.StreamLastComponent(s) = 4;
    w.SetComponentCount(5) = 4;
    PropertyWorkArrays::ThxCurve& c = w.Curves(5);
    // Points 2 to 6 form the two-phase range, five of the eight curve points. The others carry
    // compositions too, which must stay out of the block.
    c.BubbleIndex = 2;
    c.DewIndex = 6;
    c.PointCount = 8;
    for (Int j = 1; j <= 8; ++j)
        for (Int k = 1; k <= 4; ++k) {
            // The liquid value depends on the component and the vapour value on the point, so a
            // swapped index shows: component 4 at point 2 gives the pair 0.4 and 0.02.
            c.LiquidComposition(j, k) = 0.1 * k;
            c.VapourComposition(j, k) = 0.01 * j;
        }
    propertyInputStore().ComponentDataSetNames(2) = "NITROGEN";
    const std::vector<ResultsBlock> blocks = Write();
    ResultsBlock b = OfSet(blocks, "FRAC", 5);
    EXPECT_EQ(b.tagLine, " %%FRAC Stream  4");
    // A printed row takes three liquid and vapour pairs, so four components need two rows for each
    // of the five points. That gives 2 + 4 + 5 + 10 = 21 rows, or 126 numbers.
    EXPECT_EQ(b.rows[0][0], 126.0);  // 12 + 6 x 4 + 6 x 5 + 6 x 5 x 2
    EXPECT_EQ(b.rows[0][0], Real(6 * b.rows.size()));
    EXPECT_EQ(std::vector<Real>(b.rows[1].begin(), b.rows[1].begin() + 4), (std::vector<Real>{1, 4, 2, 6}));
    EXPECT_EQ(b.otherLines[2], " %* Phase compositions, x1,y1; x2,y2; etc. for  4 components,  at  5 T points");
    // Slot 2's second row: the fourth component's pair, then two fill pairs.
    EXPECT_EQ(b.rows[12], (std::vector<Real>{0.4, 0.02, kFill, kFill, kFill, kFill}));
    const std::vector<ResultsBlock> names = WithTag(blocks, "CNAM");
    ASSERT_EQ(names.size(), 1u);
    ASSERT_EQ(names[0].otherLines.size(), 20u);
    // Names are padded to 20 characters and stand at the place of their component, so the name of
    // component 2 is at index 1.
    EXPECT_EQ(names[0].otherLines[1], " NITROGEN" + std::string(12, ' '));

    // Without a two-phase range the block ends after the component rows.
    c.BubbleIndex = 0;
    c.DewIndex = 0;
    b = OfSet(Write(), "FRAC", 5);
    // The two leading rows and one row for each of the four components remain: 12 + 24 = 36.
    EXPECT_EQ(b.rows[0][0], 36.0);
    EXPECT_EQ(b.rows.size(), 6u);
    EXPECT_EQ(b.otherLines.size(), 1u);
}

TEST_F(PropertyBlocks, StreamNamesOfTheFirstDataSet) {
    EXPECT_EQ(GetStreamName(19), std::string(40, ' '));  // a stream without data sets
    SetStreamName(s, "Binary");
    // Names come back padded to 40 characters. They are stored as the title of the stream's first
    // data set, here set 5, so a stream without a set has no place to keep one.
    EXPECT_EQ(GetStreamName(s), "Binary" + std::string(34, ' '));
    EXPECT_EQ(propertyInputStore().StreamDataSetTitles(5).trimmed(), "Binary");
    SetStreamName(19, "lost");  // no data set: nothing stored
    EXPECT_EQ(GetStreamName(19), std::string(40, ' '));
}

// ---- Profile blocks --------------------------------------------------------

//! A local evaluation whose gradients are linear in the position:
//! friction a + b z, gravity c + d z; constant head and efficiency.
constexpr Real kA = -120.0, kB = 35.0, kC = 15.0, kD = -4.0;
// Reads the position of the point from the store instead of taking it as an argument, so the
// fixture must fill the positions before a block is written.
ProfilePointValues LinearGradients(Int, Int p, Real, Real, Real&, Real&, Real&) {
    const Real z = streamPathResults.ProfilePosition(p);
    return {800.0, 0.9, kA + kB * z, kC + kD * z, 50.0, 0.0};
}

//! End gradients set by the test for a stream of one point.
ProfilePointValues gEndValues{};
// The evaluator's arguments have no room for test figures, so they come from gEndValues, which a
// test must set before it writes the blocks.
ProfilePointValues EndValues(Int, Int, Real, Real, Real&, Real&, Real&) { return gEndValues; }

// Three streams: 1 from end A over points 2 to 6 (unevenly spaced), 2 absent,
// 3 from end B on point 4 alone.
class ProfileFile : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStore(exchangerBlockData);
        ResetStore(streamPathResults);
        ResetStore(designGeometryRecords);
        exchangerBlockData.NumberOfStreams = 3;
        // Stream 2 gets no direction, and that is what marks it as absent. Column 1 of the range
        // is the first profile point of a stream and column 2 the last, whichever end the stream
        // enters from.
        exchangerBlockData.FlowDirectionSign(1) = 1;
        exchangerBlockData.FlowDirectionSign(3) = -1;
        range(1, 1) = 2;
        range(1, 2) = 6;
        range(3, 1) = 4;
        range(3, 2) = 4;
        // The steps differ from each other, so an integral that assumed equal spacing would miss
        // the exact value.
        const Real z[] = {0.0, 0.1, 0.25, 0.7, 1.3, 2.05, 2.2};
        StreamPathResults& path = streamPathResults;
        for (Int p = 1; p <= 7; ++p) path.ProfilePosition(p) = z[p - 1];
        for (Int s : {1, 3}) {
            path.ReferencePressure(s) = 1.0e6;
            for (Int k = 1; k <= kPathStations; ++k) path.StationPressure(s, k) = -100.0 * (k - 1);
            for (Int p = 1; p <= 7; ++p) path.ProfilePressure(s, p) = -10.0 * p;
        }
        massFlow.fill(2.0);
    }
    void TearDown() override {
        ResetStore(exchangerBlockData);
        ResetStore(streamPathResults);
        ResetStore(designGeometryRecords);
    }
    // Takes the evaluator as an argument, so the block layout and the integrals can be tested with
    // known gradients and no property tables.
    std::vector<ResultsBlock> Write(ProfilePointEvaluator evaluate) {
        ResultsUnit unit;
        WriteProfileBlocksWith(evaluate, kUnit, kProgramDesign, range, step, extra, massFlow, sixth);
        return unit.Blocks();
    }
    IntArray2<kStreamCapacity, 2> range{};
    IntArray2<kStreamCapacity, 2> step{};
    RealArray1<kStreamCapacity> extra{FillWith, 0.0};
    RealArray1<kStreamCapacity> massFlow{FillWith, 0.0};
    RealArray1<kStreamCapacity> sixth{FillWith, 0.0};
};

TEST_F(ProfileFile, ABlockPerPresentStreamSizedByItsPoints) {
    const std::vector<ResultsBlock> b = Write(&LinearGradients);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].tagLine, " %%RES1 Stream 1");
    EXPECT_EQ(b[1].tagLine, " %%RES1 Stream 3");
    // Three leading rows and two rows for each point: one point gives 5 rows or 30 numbers, and
    // stream 1 with points 2 to 6 has 13 rows or 78 numbers. The next three numbers are the stream
    // and its first and last points.
    EXPECT_EQ(b[0].rows[0], (std::vector<Real>{30 + 12 * 4, 1, 2, 6, 0, 0}));
    EXPECT_EQ(b[1].rows[0][0], 30.0);
    for (const ResultsBlock& r : b) {
        EXPECT_EQ(r.rows[0][0], Real(6 * r.rows.size()));
        EXPECT_EQ(r.rows[1][5], 0.0);    // the unfilled slot of the inlet row
        EXPECT_EQ(r.rows[2][5], kFill);  // and the outlet row's fill
    }
    // Point rows: position, the change since the inlet, the wall temperature.
    EXPECT_EQ(b[0].rows[3][0], 0.1);
    // Stream 1 enters at point 2, whose stored pressure is -10 x 2 = -20 Pa.
    EXPECT_NEAR(b[0].rows[3][1], -20.0, 1e-9);
    // One point: both fractions from it, integrals 0.
    EXPECT_EQ(b[1].rows.size(), 5u);
}

TEST_F(ProfileFile, TrapezoidIntegralIsExactForGradientsLinearInPosition) {
    // With the stations' core change ten times the computed one the scale is
    // held at 1.1, so stations 4 to 5 show 1.1 times each integral.
    const Real z0 = 0.1, z1 = 2.05;
    // The exact integral of a + b z from 0.1 to 2.05 m, here about -160.63 Pa for friction and
    // 20.87 Pa for gravity. The trapezoid rule reproduces it on any spacing, so only rounding may
    // remain.
    const Real friction = kA * (z1 - z0) + 0.5 * kB * (z1 * z1 - z0 * z0);
    const Real gravity = kC * (z1 - z0) + 0.5 * kD * (z1 * z1 - z0 * z0);
    StreamPathResults& path = streamPathResults;
    // Set before the write, which compares this change with its own integrals. The head is
    // constant along the stream, so no acceleration term disturbs the ratio of 10.
    path.StationPressure(1, kStationLastCorePoint) =
        path.StationPressure(1, kStationFirstCorePoint) + 10.0 * (friction + gravity);
    Write(&LinearGradients);
    const Real dF = path.StationFrictionPressure(1, 5) - path.StationFrictionPressure(1, 4);
    const Real dG = path.StationGravityPressure(1, 5) - path.StationGravityPressure(1, 4);
    EXPECT_NEAR(dF, 1.1 * friction, 1e-12 * std::abs(friction));
    EXPECT_NEAR(dG, 1.1 * gravity, 1e-12 * std::abs(gravity));
}

TEST_F(ProfileFile, OutletFlowLessTheDrawOffOnly) {
    struct Case {
        Int step;
        Real extra;
        Real outletFlow;
    };
    // The outlet flow is 2.0 x (1 - 0.25) = 1.5 kg/s, and the sign of the fraction does not
    // matter. A fraction of 2.0 would leave a negative flow, and a step code of 0 means no
    // draw-off, so both keep the full 2.0.
    for (const Case c : {Case{4, 0.25, 1.5}, Case{4, -0.25, 1.5}, Case{4, 2.0, 2.0}, Case{0, 0.25, 2.0}}) {
        step(1, 1) = c.step;
        extra(1) = c.extra;
        EXPECT_EQ(Write(&LinearGradients)[0].rows[2][4], c.outletFlow) << c.step << " " << c.extra;
    }
}

TEST_F(ProfileFile, EndFractionsAgainstATotalGradientOfAtLeastOnePascalPerMetre) {
    struct Case {
        Real friction, gravity, fraction;
    };
    // The friction share is its size over that of the total gradient, which is held at 1 Pa/m or
    // more. Totals of 0.7 and -0.7 are thus raised to 1, giving 0.4 and 0.5, while the third case
    // divides 300 by 400. This keeps the share finite when the total nears 0.
    for (const Case c : {Case{0.4, 0.3, 0.4}, Case{-0.5, -0.2, 0.5}, Case{-300.0, -100.0, 0.75}}) {
        gEndValues = {1.0, 1.0, c.friction, c.gravity, 0.0, 0.0};
        Write(&EndValues);
        // Stream 3 flows from end B: its core entry is its last point, here its only one.
        const StreamPathResults& path = streamPathResults;
        // The fixture's stations fall by 100 Pa each, so the change from station 3 to 4 is -100 Pa
        // and a share of 0.4 must show as -40 Pa of friction.
        const Real entryChange =
            path.StationPressure(3, kStationFirstCorePoint) - path.StationPressure(3, kStationInletDistributorEnd);
        EXPECT_NEAR(path.StationFrictionPressure(3, 4) - path.StationFrictionPressure(3, 3), entryChange * c.fraction,
                    1e-9)
            << c.friction << " " << c.gravity;
    }
}

// ---- Station split ---------------------------------------------------------

class StationSplit : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStore(streamPathResults);
        // Stations 1 to 8: 0, -100, -250, -300, -1300, -1350, -1500, -1600 Pa.
        const Real P[] = {0.0, -100.0, -250.0, -300.0, -1300.0, -1350.0, -1500.0, -1600.0};
        for (Int k = 1; k <= kPathStations; ++k) streamPathResults.StationPressure(1, k) = P[k - 1];
        streamPathResults.EndRegionPressureParts.fill(0.0);
        streamPathResults.EndRegionGravityParts.fill(0.0);
    }
    void TearDown() override { ResetStore(streamPathResults); }
    IntArray1<kStreamCapacity> directions{};
    // F and G read the friction and gravity parts of stream 1, the stream these tests split.
    Real F(Int k) const { return streamPathResults.StationFrictionPressure(1, k); }
    Real G(Int k) const { return streamPathResults.StationGravityPressure(1, k); }
};

TEST_F(StationSplit, DynamicHeadTermsFollowTheDirection) {
    struct Case {
        Int direction;
        Real terms[3];
    };
    // The heads are 30 Pa at the first point and 20 Pa at the last. From end A the stream enters
    // at the first: minus 30 at the entry, 30 - 20 = 10 over the core, 20 at the exit. From end B
    // the two heads change places, and direction 0 gives no terms.
    for (const Case c : {Case{1, {-30.0, 10.0, 20.0}}, Case{-1, {-20.0, -10.0, 30.0}}, Case{0, {0.0, 0.0, 0.0}}}) {
        directions(1) = c.direction;
        SplitStationPressureChanges(1, directions, -900.0, -100.0, 30.0, 20.0, 0.8, 0.6);
        for (Int k = 1; k <= 3; ++k) EXPECT_EQ(streamPathResults.DynamicHeadTerms(1, k), c.terms[k - 1]) << c.direction;
    }
}

TEST_F(StationSplit, StationsFromTheIntegralsTheFractionsAndTheEndRegions) {
    directions(1) = -1;
    streamPathResults.EndRegionPressureParts(1, kEndRoleInlet, 2) = -40.0;  // A1 = -80
    streamPathResults.EndRegionGravityParts(1, kEndRoleInlet, 1) = -8.0;    // B1 = -8
    // Core change at the stations -1000, computed -900 - 100 + (20 - 30) = -1010: k = 0.990099.
    SplitStationPressureChanges(1, directions, -900.0, -100.0, 30.0, 20.0, 0.8, 0.6);
    const Real k = 1000.0 / 1010.0;
    EXPECT_EQ(F(1), 0.0);
    EXPECT_EQ(F(2), -100.0);
    // In numbers, -100 - 18 + 20 = -98 Pa for friction, and -2 Pa for gravity in the check that
    // follows.
    EXPECT_NEAR(F(3), -100.0 + 0.25 * (-80.0 + 8.0) + 20.0, 1e-9);  // minus the entry term -20
    EXPECT_NEAR(G(3), 0.0 + 0.25 * -8.0, 1e-9);
    EXPECT_NEAR(F(4) - F(3), -50.0 * 0.6, 1e-9);  // from end B the entry fraction is the last point's
    EXPECT_NEAR(G(4) - G(3), -50.0 * 0.4, 1e-9);
    EXPECT_NEAR(F(5) - F(4), -900.0 * k, 1e-9);
    EXPECT_NEAR(G(5) - G(4), -100.0 * k, 1e-9);
    // The stream leaves at its first point, so the exit side takes the other fraction, 0.8, and
    // friction gets -40 of the -50 Pa.
    EXPECT_NEAR(F(6) - F(5), -50.0 * 0.8, 1e-9);
    EXPECT_NEAR(F(7) - F(6), -30.0, 1e-9);  // minus the exit term 30
    EXPECT_NEAR(F(8) - F(7), -100.0, 1e-9);
    // The last section is friction alone, so gravity must not change between stations 7 and 8.
    EXPECT_EQ(G(8), G(7));
}

TEST_F(StationSplit, SmallEndDifferencesCarryNoHeadAndTheScaleIsBounded) {
    directions(1) = 1;
    streamPathResults.StationPressure(1, 3) = -100.05;  // |P3 - P2| < 0.1 Pa
    streamPathResults.StationPressure(1, 7) = -1350.0;  // |P7 - P6| = 0
    struct Case {
        Real friction, scale;
    };
    // Stations' core change -1000; computed = friction + 0 + (30 - 20).
    for (const Case c :
         {Case{-2010.0, 0.9}, Case{-460.0, 1.1}, Case{-1010.0, 1.0}, Case{-11.5, 1.1}, Case{-10.5, 1.0}}) {
        SplitStationPressureChanges(1, directions, c.friction, 0.0, 30.0, 20.0, 1.0, 1.0);
        EXPECT_EQ(streamPathResults.DynamicHeadTerms(1, 1), 0.0);
        EXPECT_EQ(streamPathResults.DynamicHeadTerms(1, 3), 0.0);
        EXPECT_NEAR(F(5) - F(4), c.friction * c.scale, 1e-9) << c.friction;
    }
}

// ---- Local thermal-hydraulics along a profile ------------------------------

// Stream 4 of the passage fixture as liquid at 200 K and 1 MPa along 1.2 m of
// a horizontal exchanger, 10 layers of 0.5 m: 0.05 kg/(s m) per layer width.
class ProfileFriction : public fixtures::LocalPassage {
protected:
    static constexpr Int s = fixtures::kPassageStream;
    void SetUp() override {
        LocalPassage::SetUp();
        ResetStore(exchangerBlockData);
        ResetStore(streamPathResults);
        ResetStore(designGeometryRecords);
        ResetStore(designStreamArrays);
        ExchangerBlockData& eb = exchangerBlockData;
        eb.NumberOfStreams = s;
        eb.FlowDirectionSign(s) = 1;
        eb.EffectiveWidth = 0.5;
        eb.NumberOfExchangers = 1.0;
        eb.LayersPerStream(s) = 10.0;
        eb.MainFinSlots(s, 1) = fixtures::kPassageFin;
        eb.DoubleBanking(s) = 0.0;
        eb.PartingSheetThickness = 1.0e-3;
        eb.OrientationFactor = 0.0;
        calculationStreamData.DesignFlowScaling = 1.0;
        calculationStreamData.MassFlow(s) = 0.25;
        Real T = 200.0, h = 0.0, x = 0.0, dTdh = 0.0;
        Int status = 0;
        // Finds the enthalpy and quality that belong to 200 K at 1 MPa, so the points filled below
        // describe one consistent liquid state.
        ComputeStreamState(s, 1, kStateGivenTemperature, 1.0e6, T, h, x, dTdh, status);
        StreamPathResults& path = streamPathResults;
        path.ReferencePressure(s) = 1.0e6;
        for (Int p = 1; p <= 5; ++p) {
            path.ProfilePosition(p) = 0.3 * (p - 1);
            // Profile pressures are differences from the reference pressure, so 0 leaves each
            // point at 1 MPa.
            path.ProfilePressure(s, p) = 0.0;
            path.ProfileTemperature(s, p) = T;
            path.ProfileEnthalpy(s, p) = h;
            path.ProfileQuality(s, p) = 0.0;
            path.ProfileWallTemperature(p) = T + 5.0;
        }
        range(s, 1) = 1;
        range(s, 2) = 5;
        // The block writer gets the range as an argument, but the point evaluations do not, so the
        // store holds a copy.
        designGeometryRecords.ProfileStreamRange = range;
    }
    void TearDown() override {
        ResetStore(exchangerBlockData);
        ResetStore(streamPathResults);
        ResetStore(designGeometryRecords);
        LocalPassage::TearDown();
    }
    IntArray2<kStreamCapacity, 2> range{};
};

TEST_F(ProfileFriction, FrictionIntegralOfAConstantPropertyLiquid) {
    // -4 f (L / Dh) G^2 / (2 rho) over the effective length, f = 0.02 of the
    // fin's table, rho = 1000 kg/m3 of the liquid table.
    const Real G = 0.05 / Fin().freeFlowArea;
    const Real expected = -4.0 * fixtures::kTableFriction * (1.2 / Fin().hydraulicDiameter) * G * G / (2.0 * 1000.0);
    // The stations' core change ten times the expected holds the scale at 1.1.
    StreamPathResults& path = streamPathResults;
    path.StationPressure(s, kStationFirstCorePoint) = 0.0;
    path.StationPressure(s, kStationLastCorePoint) = 10.0 * expected;
    const IntArray2<kStreamCapacity, 2> none{};
    const RealArray1<kStreamCapacity> zero{FillWith, 0.0};
    ResultsUnit unit;
    WriteProfileBlocks(kUnit, kProgramDesign, range, none, zero, calculationStreamData.MassFlow, zero);
    const std::vector<ResultsBlock> blocks = unit.Blocks();
    ASSERT_EQ(blocks.size(), 1u);
    // Dividing by 1.1 takes the bounded scale out again and leaves the bare integral for
    // comparison with the closed formula.
    const Real integral = (path.StationFrictionPressure(s, 5) - path.StationFrictionPressure(s, 4)) / 1.1;
    EXPECT_NEAR(integral, expected, 0.005 * std::abs(expected));
    // After three leading rows each point has two, so row index 8 is the second row of the third
    // point. With a density of 1000 kg/m3 the head G^2 / (2 rho) becomes G^2 / 2000.
    EXPECT_NEAR(blocks[0].rows[8][4], G * G / 2000.0, 0.005 * G * G / 2000.0);  // the dynamic head
}

TEST_F(ProfileFriction, PointEvaluationOutsideTheDesignIsTheDirectOneOrFillOutOfRange) {
    StreamPathResults& path = streamPathResults;
    Real T = path.ProfileTemperature(s, 3), h = path.ProfileEnthalpy(s, 3), x = 0.0;
    const ProfilePointValues direct = EvaluateProfilePointDirect(s, 3, 5.0, 1.0e6, T, h, x);
    ProfilePointValues v{};
    Int status = -1;
    // The point is passed as -3 and the result must equal the direct evaluation at point 3, so the
    // sign does not change which point is meant.
    EvaluateLocalResultsAtPoint(14, s, -3, -1, 5.0, 1.0e6, T, h, x, v, status);
    EXPECT_EQ(status, kPointEvaluated);
    EXPECT_EQ(v.frictionGradient, direct.frictionGradient);
    EXPECT_EQ(v.coefficient, direct.coefficient);
    // A stream number one past the capacity must be refused through the status, with fill in the
    // values rather than those left by the call before.
    EvaluateLocalResultsAtPoint(1, kStreamCapacity + 1, 3, -1, 5.0, 1.0e6, T, h, x, v, status);
    EXPECT_EQ(status, kPointEvaluationOutside);
    EXPECT_EQ(v.coefficient, kFill);
}

// ---- Stream summary and thermosiphon ---------------------------------------

TEST(StreamSummaryBlocks, EveryStreamWithOneEndLineAfterTheLast) {
    ResetStore(designGeometryRecords);
    ResetStore(endRegionResults);
    designGeometryRecords.StreamEndRegionValues(2, kErvInletGravity) = -12.0;
    designGeometryRecords.StreamEndRegionValues(2, kErvInletEndLoss) = 300.0;
    designGeometryRecords.StreamEndRegionValues(2, kErvInletEndLossCopy) = 300.0;
    ResultsUnit unit;
    WriteStreamSummaryBlocks(kUnit, 3);
    const std::vector<std::string> lines = unit.Lines();
    const std::vector<ResultsBlock> blocks = fixtures::ReadResultsBlocks(lines);
    // The reader closes a block at its end line. There is one end line for all streams, so three
    // streams come back as one block, and the tags of streams 2 and 3 are found among its other
    // lines.
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].tagLine, " %%RES2 Stream 1");
    EXPECT_EQ(blocks[0].endLine, " %%END RES2");
    EXPECT_EQ(lines.back(), " %%END RES2");
    ASSERT_EQ(blocks[0].rows.size(), 36u);  // three sections of 12 rows
    for (Int s = 0; s < 3; ++s) {
        // Each stream's section opens with its own size, 12 rows x 6 = 72, and its number, so it
        // can be read without the sections before it.
        const std::vector<Real>& d = blocks[0].rows[12 * s];
        EXPECT_EQ(d, (std::vector<Real>{72, Real(s + 1), 0, kFill, kFill, kFill}));
    }
    EXPECT_EQ(blocks[0].otherLines[1], " %%RES2 Stream 2");
    // Stream 2's first end-region row: value 8 of row 1 is column 9 + 35 = 44.
    EXPECT_EQ(blocks[0].rows[12 + 9][1], -12.0);
    // Both columns were filled with 300, since their mean is printed: leaving one at 0 would give
    // 150.
    EXPECT_EQ(blocks[0].rows[12 + 5][4], 300.0);  // the mean of columns 54 and 59
    EXPECT_TRUE(AllFill(std::vector<Real>(blocks[0].rows[12 + 7].begin(), blocks[0].rows[12 + 7].end())));
    ResultsUnit none;
    WriteStreamSummaryBlocks(kUnit, 0);
    // The end line comes after the loop over the streams, so it is written even when there are
    // none.
    EXPECT_EQ(none.Lines(), (std::vector<std::string>{" %%END RES2"}));
}

TEST(ThermosiphonBlock, NoIterationsInThisBuild) {
    ResetStore(endRegionResults);
    ResultsUnit unit;
    WriteThermosiphonBlock(kUnit, 2, -5, 14, 1.0, 2.5e5);
    const std::vector<ResultsBlock> b = unit.Blocks();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].tagLine, " %%RES3 Thermosiphon results");
    ASSERT_EQ(b[0].rows.size(), 3u);
    // The block has 3 rows of 6, hence the size of 18. The arguments 2, -5 and 14 follow in the
    // order of the call, and 1.0 and 2.5e5 go to the next row.
    EXPECT_EQ(b[0].rows[0], (std::vector<Real>{18, 18, 0, 2, -5, 14}));
    EXPECT_EQ(b[0].rows[1], (std::vector<Real>{kFill, 1.0, 2.5e5, kFill, kFill, kFill}));
    EXPECT_EQ(b[0].rows[2], (std::vector<Real>{0, 0, kFill, kFill, kFill, kFill}));
    EXPECT_TRUE(b[0].otherLines.empty());
}

// ---- Alternative designs ---------------------------------------------------

class AlternativeDesigns : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStore(designCaseStore);
        ResetStore(compositeCurves);
        ResetStore(calculationStreamData);
        ResetStore(finTypeData);
        compositeCurves.CompositePointCount = 7;
        // Each case of 5.0 by 1.0 by 1.0 m fits within these limits, so its size flag is 1 until a
        // test lengthens a unit.
        calculationStreamData.MaximumDimensions(1) = 6.0;
        calculationStreamData.MaximumDimensions(2) = 1.2;
        calculationStreamData.MaximumDimensions(3) = 1.5;
        for (Int c = 1; c <= 3; ++c) {
            DesignCase& dc = designCaseStore.Cases(c);
            dc.SeriesCount = 1;
            dc.SeriesUnitLength(1) = 5.0;
            dc.SeriesUnitLength(2) = 0.0;
            dc.SeriesUnitLength(3) = 0.0;
            dc.LayerWidth = 1.0;
            dc.StackHeight = 1.0;
            dc.OutcomeCode = 2;
        }
        directions.fill(1);
    }
    void TearDown() override {
        ResetStore(designCaseStore);
        ResetStore(compositeCurves);
        ResetStore(calculationStreamData);
        ResetStore(finTypeData);
    }
    std::vector<ResultsBlock> Write(Int n) {
        ResultsUnit unit;
        WriteAlternativeDesignBlocks(kUnit, n, types, directions, loads, drops);
        return unit.Blocks();
    }
    IntArray2<kStreamCapacity, 4> types{};
    IntArray1<kStreamCapacity> directions{};
    RealArray1<kStreamCapacity> loads{FillWith, 1000.0};
    RealArray1<kStreamCapacity> drops{FillWith, 2.0e4};
};

TEST_F(AlternativeDesigns, NoBlockWithoutASavedCase) { EXPECT_TRUE(Write(4).empty()); }

TEST_F(AlternativeDesigns, EveryGeometryBlockBeforeAnyPerformanceBlockSizedByStreamsAndSections) {
    designCaseStore.LastSavedCase = 3;
    struct Case {
        Int n, sections;
    };
    // The stream counts lie where the number of sections changes: 4 streams still fit in one, the
    // fifth opens a second, and 11 need a third. Each section lists the 7 composite points, a row
    // of 6 numbers for each.
    for (const Case c : {Case{4, 1}, Case{5, 2}, Case{11, 3}}) {
        const std::vector<ResultsBlock> b = Write(c.n);
        ASSERT_EQ(b.size(), 6u);
        for (Int k = 0; k < 6; ++k) {
            EXPECT_EQ(b[k].tag, k < 3 ? "ALTD" : "ALTP");
            // The second number of the first row is the case, which counts 1 to 3 among the
            // geometry blocks and again among the performance blocks.
            EXPECT_EQ(b[k].rows[0][1], Real(k % 3 + 1));
            EXPECT_EQ(b[k].rows[0][0], Real(6 * b[k].rows.size())) << b[k].tag << " n " << c.n;
        }
        // For 4 streams the geometry block has 144 numbers in 24 rows, and the performance block
        // 96 + 12 + 42 = 150 in 25 rows.
        EXPECT_EQ(b[0].rows[0][0], Real(30 * c.n + 24));
        EXPECT_EQ(b[3].rows[0][0], Real(24 * c.n + 12 + 6 * c.sections * 7));
        EXPECT_EQ(b[3].otherLines.size(), static_cast<std::size_t>(c.n + c.sections));
    }
}

TEST_F(AlternativeDesigns, RedistributionRowsMeanCoefficientAndSizeFlag) {
    designCaseStore.LastSavedCase = 1;
    DesignCase& dc = designCaseStore.Cases(1);
    // Point p lies at 0.5 p metres, so distances between points can be read off directly: point 3
    // is at 1.5 m and point 7 at 3.5 m.
    for (Int p = 1; p <= 7; ++p) dc.LengthProfile(p) = 0.5 * p;
    // Stream 2 covers points 2 to 7 and runs from end B, so its inlet is point 7 and distances are
    // measured from there.
    compositeCurves.StreamFirstPoint(2) = 2;
    compositeCurves.StreamLastPoint(2) = 7;
    directions(2) = -1;
    // Stream 1 not redistributed; stream 2 code 2 from end B, point 3,
    // partner 1, redistributor type 12; stream 3 code 1, type -4.
    dc.RedistributionCode(2) = 2;
    dc.RedistributionPoint(2) = 3;
    dc.RedistributionPartner(2) = 1;
    dc.RedistributedLayers(2) = 6.0;
    types(2, 4) = 12;
    dc.RedistributionCode(3) = 1;
    dc.RedistributionPoint(3) = 5;
    dc.RedistributionPartner(3) = 1;
    // The type number is split into two printed numbers: 12 gives 2 and 3, and -4 gives 4 and 2,
    // so a negative type must print as its absolute value.
    types(3, 4) = -4;
    // The mean coefficient: Q / (eta0 A dT) with eta0 = 1 - (Ps/(Pp+Ps))(1 - eta)
    // = 1 - 0.8 x 0.2 = 0.84: 1000 / (0.84 x 10 x 5) = 23.8095 W/(m2 K).
    finTypeData.PrimaryPerimeterPerWidth(2) = 2.0;
    finTypeData.SecondaryPerimeterPerWidth(2) = 8.0;
    // Ties the case to the perimeters above through fin slot 2. The share of secondary surface is
    // 8 / (2 + 8) = 0.8.
    dc.MainFinSlot(1) = 2;
    dc.StreamMeanFinEfficiency(1) = 0.8;
    dc.StreamMeanDeltaT(1) = 5.0;
    dc.StreamSurfaceArea(1) = 10.0;
    std::vector<ResultsBlock> b = Write(3);
    ASSERT_EQ(b.size(), 2u);
    const ResultsBlock& d = b[0];
    // Stream 1: distance and partner fill; its second-section row all fill.
    EXPECT_EQ(d.rows[6][4], kFill);
    EXPECT_EQ(d.rows[6][5], kFill);
    EXPECT_TRUE(AllFill(d.rows[16]));
    // Stream 2: layers negated (code 2 from end B), distance from its inlet
    // point 7: |1.5 - 3.5| = 2.0; type 12 is t = 2, k = 3.
    EXPECT_EQ(d.rows[10][2], -6.0);
    EXPECT_EQ(d.rows[10][4], 2.0);
    EXPECT_EQ(d.rows[10][5], 1.0);
    EXPECT_EQ(d.rows[17][4], 2.0);
    EXPECT_EQ(d.rows[17][5], 3.0);
    EXPECT_EQ(d.rows[18][4], 4.0);
    EXPECT_EQ(d.rows[18][5], 2.0);
    const ResultsBlock& p = b[1];
    EXPECT_NEAR(p.rows[5][1], 1000.0 / (0.84 * 10.0 * 5.0), 5e-5);  // six printed digits
    EXPECT_EQ(p.rows[1][2], 1.0);
    // A second exchanger in series longer than the limit: size flag 0.
    dc.SeriesUnitLength(2) = 6.5;
    // The first unit of 5.0 m still fits and the second of 6.5 m exceeds the 6.0 m limit, so the
    // flag must take in units after the first.
    EXPECT_EQ(Write(3)[1].rows[1][2], 0.0);
}

}  // namespace
}  // namespace pf
