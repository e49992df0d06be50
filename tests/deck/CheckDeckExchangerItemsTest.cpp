/*
 * Runs the check of the deck's exchanger section on small decks and looks at the values it keeps,
 * the errors and warnings it counts and the lines it prints. Each test writes items into deckStore
 * by item and row, calls CheckDeckExchangerItems with a program code and then reads the run stores
 * the check has filled. Items the program requires have to be given first, or their own errors
 * would enter the counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deck/DeckChecks.hpp"
#include "tests/deck/DeckChecksFixture.hpp"

namespace pf {
namespace {

// Rows of the exchanger section: lines 102 to 105, line 106 twice.
constexpr Int k102 = 1;
constexpr Int k103 = 2;
constexpr Int k105 = 4;
constexpr Int k106 = 5;

using DeckExchangerItems = fixtures::DeckChecksTest;

//! The items a simulation requires: an orientation and an effective width.
void GiveRequiredItems() {
    deckStore.DeckExchangerValues(2, k102) = 0.0;
    deckStore.DeckExchangerValues(1, k103) = 1.0;
}

// A refused value leaves NotGivenReal in kept, while a value that only draws a warning stays as
// given.
struct OrientationCase {
    const char* label;
    Real value;
    Real kept;
    Int errors, warnings;
};

// Two ranges are accepted, a lower one that holds 0 and 1 and an upper one that holds 10. The
// value 5 falls in the gap between them and is an error; -1 lies below the lower range but is only
// a warning.
const OrientationCase kOrientationCases[] = {
    {"TenInTheUpperRange", 10.0, 10.0, 0, 0},
    {"FiveBetweenTheRanges", 5.0, NotGivenReal, 1, 0},
    {"MinusOneBelowExpected", -1.0, -1.0, 0, 1},
    {"ZeroAccepted", 0.0, 0.0, 0, 0},
    {"OneAccepted", 1.0, 1.0, 0, 0},
};

class Orientation : public fixtures::DeckChecksTest, public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(Orientation, TakesTheRangeOfItsValue) {
    const OrientationCase& c = GetParam();
    GiveRequiredItems();
    // This has to follow GiveRequiredItems, which writes 0 into the same item.
    deckStore.DeckExchangerValues(2, k102) = c.value;
    CheckDeckExchangerItems(units.pc, FixedText<5>("DARV2"), status);
    EXPECT_EQ(exchangerBlockData.OrientationFactor, c.kept);
    EXPECT_EQ(status(kRunErrors), c.errors);
    EXPECT_EQ(status(kRunWarnings), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(DeckChecks, Orientation, ::testing::ValuesIn(kOrientationCases),
                         [](const auto& info) { return std::string(info.param.label); });

// No required items are given, and still no error is counted: without a geometry the number of
// exchangers and the width stay not given, and the -5 is never judged. The maximum length is still
// taken over.
TEST_F(DeckExchangerItems, DesignWithoutGeometryChecksOnlyMetalAndLimits) {
    calculationStreamData.GeometrySpecified = 0;
    deckStore.DeckExchangerValues(1, k102) = -5.0;  // would be refused
    deckStore.DeckExchangerValues(4, k103) = 5.0;   // maximum length
    CheckDeckExchangerItems(units.pc, FixedText<5>("ZEBL1"), status);
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(calculationStreamData.MaximumDimensions(1), 5.0);
    EXPECT_EQ(exchangerBlockData.NumberOfExchangers, NotGivenReal);
    EXPECT_EQ(exchangerBlockData.EffectiveWidth, NotGivenReal);
    EXPECT_EQ(calculationStreamData.DepthWidthRatio, 1.1);
}

TEST_F(DeckExchangerItems, ConductivitiesOfTheTwoEnds) {
    GiveRequiredItems();
    exchangerBlockData.FinMetalCode = 1;  // the option check's preset
    CheckDeckExchangerItems(units.pc, FixedText<5>("DARV2"), status);
    // Neither given: end A holds the metal code, negated; end B stays not given.
    EXPECT_EQ(calculationStreamData.ThermalConductivityA, -1.0);
    EXPECT_EQ(calculationStreamData.ThermalConductivityB, NotGivenReal);

    // The second call works on the same deck with only this item added, so the change at end B
    // comes from it alone.
    deckStore.DeckExchangerValues(3, k105) = 200.0;
    CheckDeckExchangerItems(units.pc, FixedText<5>("DARV2"), status);
    EXPECT_EQ(calculationStreamData.ThermalConductivityB, 200.0);
}

// Both programs take option 2 and arrive at calculation code 13, but only WOTH2 warns about it.
// The same items are given to both, so the difference comes from the program code.
TEST_F(DeckExchangerItems, CrossflowThermosiphonOptionTwoIsUnexpected) {
    for (const char* program : {"WOTH2", "DARV2"}) {
        GiveRequiredItems();
        deckStore.DeckExchangerValues(1, k106) = 1.0;  // the pass length
        deckStore.DeckExchangerValues(4, k102) = 2.0;
        // The circuit's required pipe items.
        deckStore.DeckCircuitValues(3, 1, 1) = 1.0;
        deckStore.DeckCircuitValues(4, 1, 1) = 0.1;
        deckStore.DeckCircuitValues(4, 1, 2) = 0.1;
        // A fresh status keeps the WOTH2 warning out of the DARV2 count, which must be 0.
        status = RunStatus{};
        CheckDeckExchangerItems(units.pc, FixedText<5>(program), status);
        const bool crossflow = std::string(program) == "WOTH2";
        EXPECT_EQ(calculationOptions.ThermosiphonOption, 2) << program;
        EXPECT_EQ(status(kRunWarnings), crossflow ? 1 : 0) << program;
        EXPECT_EQ(status(kRunErrors), 0) << program;
        EXPECT_EQ(calculationOptions.ThermosiphonCalculationCode, 13) << program;
        EXPECT_EQ(streamLayoutInput.deckLayout.PipeDiameter(2), 0.1) << program;
    }
}

TEST_F(DeckExchangerItems, CrossflowPassLengthsInAlternateOrder) {
    GiveRequiredItems();
    deckStore.DeckExchangerValues(3, k102) = 8.0;
    CheckDeckExchangerItems(units.pc, FixedText<5>("WOTH2"), status);
    std::vector<Int> items;
    // The item number is cut from two fixed columns of the printed line, and stoi skips a leading
    // blank. A change to the message layout breaks this test even if the order is still right.
    for (const std::string& line : Printed())
        if (line.find("Line 106 item") != std::string::npos) items.push_back(std::stoi(line.substr(31, 2)));
    EXPECT_EQ(items, (std::vector<Int>{1, 7, 2, 8, 3, 4, 5, 6}));
    EXPECT_EQ(status(kRunErrors), 8);
}

TEST_F(DeckExchangerItems, LayerFlowFractionsNumberOnPerStream) {
    GiveRequiredItems();
    // Item 1 of a record is the stream number and the items after it are the fractions of
    // successive layers.
    auto record = [](Int j, std::vector<Real> values) {
        for (std::size_t i = 0; i < values.size(); ++i)
            deckStore.DeckLayerFractionValues(static_cast<Int>(i) + 1, j) = values[i];
    };
    record(1, {3.0, 0.11, 0.12, 0.13, 0.14, 0.15});
    // Directly follows a record of the same stream, so it goes on after that record's five layers:
    // 0.16 lands in layer 6 and 0.17 in layer 7.
    record(2, {3.0, 0.16, 0.17});
    record(3, {4.0, 0.41});
    record(4, {0.0, 0.5});  // stream 0: omitted, passed over
    record(5, {3.0, 0.31});
    CheckDeckExchangerItems(units.pc, FixedText<5>("TAVU2"), status);
    const auto& f = legacyOptionItems.LayerFlowFractions;
    EXPECT_EQ(f(3, 1), 0.31);  // a later record of stream 3 starts at layer 1 again
    // Record 5 holds a single fraction and replaces only layer 1, so the 0.15 of record 1 is still
    // in layer 5.
    EXPECT_EQ(f(3, 5), 0.15);
    EXPECT_EQ(f(3, 6), 0.16);
    EXPECT_EQ(f(3, 7), 0.17);
    EXPECT_EQ(f(4, 1), 0.41);
    EXPECT_EQ(calculationStreamData.LayerFlowFlags(3), 1);
    EXPECT_EQ(calculationStreamData.LayerFlowFlags(4), 1);
    EXPECT_EQ(status(kRunErrors), 1);
    EXPECT_EQ(Count(Printed(), " Input value omitted"), 1);
}

// With option 1 the crossflow program accepts this circuit without any message. One kettle nozzle
// is counted although the test gives only the kettle diameter.
TEST_F(DeckExchangerItems, KettleOfACrossflowThermosiphon) {
    GiveRequiredItems();
    deckStore.DeckExchangerValues(1, k106) = 1.0;
    deckStore.DeckExchangerValues(4, k102) = 1.0;
    deckStore.DeckCircuitValues(3, 1, 1) = 1.0;
    deckStore.DeckCircuitValues(5, 1, 1) = 4.0;  // option-1 inlet length, expected up to 5 m
    deckStore.DeckCircuitValues(1, 2, 1) = 1.0;  // line 123: kettle diameter
    CheckDeckExchangerItems(units.pc, FixedText<5>("WOTH2"), status);
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(status(kRunWarnings), 0);
    EXPECT_EQ(streamLayoutInput.deckLayout.OptionOneLength(1), 4.0);
    EXPECT_EQ(metalTemperatureArrays().first.kettleValues(1), 1.0);
    EXPECT_EQ(metalTemperatureArrays().first.kettleNozzleCount, 1);
}

}  // namespace
}  // namespace pf
