/*
 * Gives process data blocks to CheckDeckStreamProcessItems and checks the stored stream data, the
 * counts and the printed lines. GiveBlock writes the items a rating run needs, a test then changes
 * or adds items, and Check makes the call. Results are filed by stream number, not by block
 * number. The deck and result stores are shared, so a test that runs the check more than once must
 * reset the run status in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deck/DeckChecks.hpp"
#include "stores/services/UnitTables.hpp"
#include "tests/deck/DeckChecksFixture.hpp"

namespace pf {
namespace {

// Rows of a PROC block: line 202, line 203 (four rows), lines 204 to 207.
constexpr Int k202 = 1;
constexpr Int k203 = 2;
constexpr Int k204 = 6;
constexpr Int k206 = 8;

using DeckStreamProcessItems = fixtures::DeckChecksTest;

//! A block for `stream` with the items a rating requires: flow, inlet
//! temperature and inlet pressure, in SI.
void GiveBlock(Int block, Int stream) {
    auto& v = deckStore.DeckStreamProcessValues;
    v(1, k202, block) = stream;
    v(2, k202, block) = 1.0;
    v(1, k204, block) = 300.0;
    v(3, k204, block) = 1.0e6;
}

// The count argument works both ways. It goes in as -1 for a design run or 0 for a rating, and the
// rating tests read it back as the number of blocks examined.
Int Check(PrintControl& pc, RunStatus& status, bool design = false, Int metal = 1) {
    Int count = design ? -1 : 0;
    CheckDeckStreamProcessItems(pc, count, metal, status);
    return count;
}

struct CompositionCase {
    const char* label;
    std::vector<Real> given;
    std::vector<Real> stored;
};

// Flow rates are divided by their sum: 5, 3 and 2 add up to 10 and give 0.5, 0.3 and 0.2. A single
// flow rate makes the others flow rates too, so 0.5 and 2.0 are divided by 2.5 and give 0.2 and
// 0.8. With nothing given, component 1 takes the whole stream.
const CompositionCase kCompositionCases[] = {
    {"FlowRatesBecomeFractions", {5.0, 3.0, 2.0}, {0.5, 0.3, 0.2}},
    {"FractionsStayAsTheyAre", {0.5, 0.3, 0.2}, {0.5, 0.3, 0.2}},
    {"AFlowRateMakesTheRestFlowRates", {0.5, 2.0}, {0.2, 0.8}},
    {"NoComponentIsComponentOneAlone", {}, {1.0, 0.0}},
};

class Composition : public fixtures::DeckChecksTest, public ::testing::WithParamInterface<CompositionCase> {};

TEST_P(Composition, IsNormalised) {
    const CompositionCase& c = GetParam();
    GiveBlock(1, 1);
    // The vector counts from 0 and the deck items from 1. Components beyond the end of the vector
    // stay not given.
    for (std::size_t v = 0; v < c.given.size(); ++v)
        deckStore.DeckStreamProcessValues(static_cast<Int>(v) + 1, k203, 1) = c.given[v];
    Check(units.pc, status);
    // The fractions come from a division, so they are compared within a few units in the last
    // place and not bit for bit.
    for (std::size_t v = 0; v < c.stored.size(); ++v)
        EXPECT_DOUBLE_EQ(calculationStreamData.ComponentFlows(static_cast<Int>(v) + 1, 1), c.stored[v]) << v + 1;
    EXPECT_EQ(status(kRunErrors), 0);
}

INSTANTIATE_TEST_SUITE_P(DeckChecks, Composition, ::testing::ValuesIn(kCompositionCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The wording depends on what has been read so far. Component 1 is reported as a fraction before
// the 2.0 of component 2 shows that flow rates are meant; from then on even 0.5 is called a flow
// rate.
TEST_F(DeckStreamProcessItems, FractionThenFlowRateNamesTheLaterComponentsFlowRates) {
    GiveBlock(1, 1);
    deckStore.DeckStreamProcessValues(1, k203, 1) = 0.00005;  // a fraction below expected
    deckStore.DeckStreamProcessValues(2, k203, 1) = 2.0;
    deckStore.DeckStreamProcessValues(3, k203, 1) = 0.5;  // a flow rate below expected
    Check(units.pc, status);
    const std::vector<std::string> lines = Printed();
    EXPECT_EQ(Count(lines, "Line 203 item 1 :  COMPONENT FRACTION"), 1);
    EXPECT_EQ(Count(lines, "Line 203 item 3 :  COMPONENT FLOW RATE"), 1);
}

struct DropCase {
    const char* label;
    Real inletPressure;
    Real drop;
    Int errors, warnings;
    const char* printed;
};

// An accepted inlet pressure of 1e6 Pa bounds the drop at 4e5 (expected) and
// 9.9e5 Pa (permitted); without one the bounds are 1.5e5 and 1e6 Pa.
const DropCase kDropCases[] = {
    {"WithinFortyPercent", 1.0e6, 3.9e5, 0, 0, ""},
    {"AboveFortyPercentWarns", 1.0e6, 4.1e5, 0, 1, ") is above expected range ("},
    {"AboveNinetyNinePercentRefused", 1.0e6, 9.95e5, 1, 0, ") is above permitted range ("},
    {"UnexpectedInletPressureGivesFixedBounds", 2.0e7, 9.95e5, 0, 2, ") is above expected range ("},
};

class PressureDrop : public fixtures::DeckChecksTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(PressureDrop, BoundedByTheInletPressure) {
    const DropCase& c = GetParam();
    GiveBlock(1, 1);
    // Replaces the 1.0e6 Pa that GiveBlock has just written, so it has to come after that call.
    deckStore.DeckStreamProcessValues(3, k204, 1) = c.inletPressure;
    deckStore.DeckStreamProcessValues(4, k204, 1) = c.drop;
    Check(units.pc, status);
    EXPECT_EQ(status(kRunErrors), c.errors);
    EXPECT_EQ(status(kRunWarnings), c.warnings);
    // The last case warns twice, once for the inlet pressure of 2.0e7 and once for the drop, as
    // 9.95e5 lies between the fixed bounds 1.5e5 and 1e6. Both warnings can contain the same
    // phrase, so the count is only bounded from below.
    if (*c.printed != '\0') {
        EXPECT_GE(Count(Printed(), c.printed), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(DeckChecks, PressureDrop, ::testing::ValuesIn(kDropCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(DeckStreamProcessItems, BlocksAndTheirStreams) {
    // Blocks for streams 1, 3 and 3: stream 2 has none, stream 3 two.
    GiveBlock(1, 1);
    GiveBlock(2, 3);
    GiveBlock(3, 3);
    deckStore.DeckStreamProcessValues(2, k202, 4) = 1.0;  // block 4 without a stream number: skipped
    // The count is of blocks, not of streams: three blocks describe only two different streams.
    // The highest stream number, 3, is what makes the missing stream 2 an error, while the
    // repeated stream 3 is just a warning.
    const Int count = Check(units.pc, status);
    EXPECT_EQ(count, 3);
    const std::vector<std::string> lines = Printed();
    EXPECT_EQ(Count(lines, " ERROR 11 : NO PROCESS DATA FOUND FOR STREAM  2"), 1);
    EXPECT_EQ(Count(lines, " WARNING 11: REPEATED PROCESS DATA FOUND FOR STREAM  3"), 1);
    EXPECT_EQ(status(kRunErrors), 1);
    EXPECT_EQ(status(kRunWarnings), 1);
}

// Block 1 is examined even without a stream number, unlike the numberless block 4 in the test
// before. The omitted number is printed once, and stream 1 is then reported as having no data.
TEST_F(DeckStreamProcessItems, AnEmptyFirstBlockIsStillExamined) {
    const Int count = Check(units.pc, status);
    EXPECT_EQ(count, 1);
    const std::vector<std::string> lines = Printed();
    EXPECT_EQ(Count(lines, "Line 202 item 1 :  STREAM NUMBER"), 1);
    EXPECT_EQ(Count(lines, " Input value omitted"), 1);
    EXPECT_EQ(Count(lines, " ERROR 11 : NO PROCESS DATA FOUND FOR STREAM  1"), 1);
}

// Flow and inlet temperature are left out on purpose. The single error must be the one for the
// pressure drop, which shows that a design run does not insist on the other two.
TEST_F(DeckStreamProcessItems, DesignRunRequiresThePressureDropInstead) {
    deckStore.DeckStreamProcessValues(1, k202, 1) = 1.0;
    deckStore.DeckStreamProcessValues(3, k204, 1) = 1.0e6;
    Check(units.pc, status, /*design=*/true);
    const std::vector<std::string> lines = Printed();
    EXPECT_EQ(status(kRunErrors), 1);
    EXPECT_EQ(Count(lines, "Line 204 item 4 :  PRESSURE DROP"), 1);
}

// An inlet temperature of 1200 draws a warning with metal code 1 but none with code 2. It is a
// matter of expected range only, so the value is stored in both cases.
TEST_F(DeckStreamProcessItems, MetalCodeAboveOneRaisesTheExpectedTemperature) {
    for (const Int metal : {1, 2}) {
        GiveBlock(1, 1);
        deckStore.DeckStreamProcessValues(1, k204, 1) = 1200.0;
        // The counters add up over calls; without this reset the warning for metal 1 would be
        // counted again for metal 2.
        status = RunStatus{};
        Check(units.pc, status, false, metal);
        EXPECT_EQ(status(kRunWarnings), metal == 1 ? 1 : 0) << metal;
        EXPECT_EQ(calculationStreamData.InletTemperature(1), 1200.0);
    }
}

// A coefficient of -3 selects method 3 and is not stored as a coefficient. The 123 placed
// beforehand would reveal an overwrite.
TEST_F(DeckStreamProcessItems, NegativeCoefficientIsAMethodCode) {
    GiveBlock(1, 1);
    calculationStreamData.LiquidHeatTransferCoefficient(1) = 123.0;
    deckStore.DeckStreamProcessValues(1, k206, 1) = -3.0;
    Check(units.pc, status);
    EXPECT_EQ(calculationStreamData.HeatTransferMethods(1, 1), 3);
    EXPECT_EQ(calculationStreamData.LiquidHeatTransferCoefficient(1), 123.0);
    EXPECT_EQ(calculationStreamData.GivenCoefficientFlag, 1);
    EXPECT_EQ(status(kRunErrors) + status(kRunWarnings), 0);
}

TEST_F(DeckStreamProcessItems, GivenItemsAreKeptAsSpecified) {
    // Block 1 carries stream 2, so the row index 2 below proves that the data is filed by stream.
    GiveBlock(1, 2);
    Check(units.pc, status);
    EXPECT_EQ(calculationStreamData.SpecifiedProcessData(2, 1), 1.0);    // flow
    EXPECT_EQ(calculationStreamData.SpecifiedProcessData(2, 2), 1.0e6);  // inlet pressure
    EXPECT_EQ(calculationStreamData.SpecifiedProcessData(2, 4), 300.0);  // inlet temperature
    EXPECT_EQ(calculationStreamData.SpecifiedProcessData(2, 5), NotGivenReal);
}

// A flow with its own units code is converted apart from the rest of its block: 7200 kg/h / 3600
// gives 2 kg/s. The whole unit table is compared with a copy taken before the call, since a
// changed factor would affect every later conversion.
TEST_F(DeckStreamProcessItems, FlowUnitsCodeConvertsWithoutTouchingTheUnitTable) {
    const UnitTables before = unitTables;
    // Block 1: 7200 kg/h (code 1); block 2: 2 kg/s (code 4); block 3: the
    // block's own units (SI here) when no code is given.
    const Real flows[] = {7200.0, 2.0, 3.0};
    const Real codes[] = {1.0, 4.0, NotGivenReal};
    for (Int b = 1; b <= 3; ++b) {
        GiveBlock(b, b);
        deckStore.DeckStreamProcessValues(2, k202, b) = flows[b - 1];
        deckStore.DeckStreamProcessValues(6, k202, b) = codes[b - 1];
    }
    deckStore.DeckUnitCodes(kProcUnitCode) = kUnitSystemInternalSI;
    Check(units.pc, status);
    // The converted flows allow for rounding in the factors. Block 3 is in SI already and needs no
    // conversion, so it must match exactly.
    EXPECT_NEAR(calculationStreamData.MassFlow(1), 2.0, 1.0e-5);
    EXPECT_NEAR(calculationStreamData.MassFlow(2), 2.0, 1.0e-5);
    EXPECT_EQ(calculationStreamData.MassFlow(3), 3.0);
    for (Int q = 1; q <= UnitTables::Entries; ++q)
        for (Int u = 1; u <= UnitTables::Columns; ++u)
            EXPECT_EQ(unitTables.UnitFactorTable(q, u), before.UnitFactorTable(q, u)) << q << "," << u;
    EXPECT_EQ(status(kRunErrors) + status(kRunWarnings), 0);
    EXPECT_EQ(units.pc(kPcReportUnitSystem), kUnitSystemInternalSI);
}

TEST_F(DeckStreamProcessItems, FlowInItsOwnUnitsIsPrintedInTheBlockUserUnits) {
    // 36,000,000 kg/h is 10,000 kg/s: above the permitted flow, printed in kg/h.
    GiveBlock(1, 1);
    // This is 10,001 kg/s, just 1 kg/s over the permitted flow, so a wrong conversion factor would
    // easily miss the error.
    deckStore.DeckStreamProcessValues(2, k202, 1) = 3.6e7 + 3600.0;
    deckStore.DeckStreamProcessValues(6, k202, 1) = 1.0;
    Check(units.pc, status);
    const std::vector<std::string> lines = Printed();
    EXPECT_EQ(Count(lines, "MASS FLOW RATE      :     kg/h"), 1);
    EXPECT_EQ(status(kRunErrors), 1);
    // A refused flow is not stored, and the stream keeps the not given mark.
    EXPECT_EQ(calculationStreamData.MassFlow(1), NotGivenReal);
}

}  // namespace
}  // namespace pf
