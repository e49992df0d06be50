/*
 * Checks how CheckInputItem classifies one stored input item and what it leaves behind. A test
 * stores a value, runs the check under a default rule and a set of bounds, then reads back the
 * item's status and value, the real and integer results, the run counts and the message log. The
 * table drives the classification, rounding and default rules, and the fixture tests after it
 * cover addressing, not-a-number, an unknown rule and a full log. All of this goes through global
 * stores, so both fixtures reset them and rebuild the catalogue before each test. The closing test
 * pins the rounding rule by itself.
 */
#include "services/items/CheckInputItem.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "services/items/InputCatalogue.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/Codes.hpp"
#include "stores/ResetStore.hpp"
#include "stores/deck/InputCatalogue.hpp"
#include "stores/interface/ExchangeArea.hpp"
#include "stores/services/MessageLog.hpp"

namespace pf {
namespace {

// Stands for an omitted item in the store, and for the missing value in messages 3 and 7. The
// expectations compare it with EXPECT_EQ, so it has to be a number that equals itself.
constexpr Real NG = NotGivenReal;
// Bounds without a cap on the tolerance: t = 1e-6 (0.1 + 1) = 1.1e-6.
constexpr std::array<Real, 4> kPlain = {0.0, 0.1, 1.0, 10.0};
// The sum takes the two expected bounds, elements 1 and 2 of kPlain, not the permitted ones.
// Change it together with kPlain, or the rows that sit exactly on a limit move off it.
constexpr Real kPlainTolerance = 1.0e-6 * (0.1 + 1.0);
// Bounds whose tolerance 1e-6 (100 + 1e8) is capped to half the lower permitted bound: 0.5.
constexpr std::array<Real, 4> kCapped = {1.0, 100.0, 1.0e8, 1.0e8};

// The bounds of an inlet temperature [K].
constexpr ItemBounds kTemperatureBounds = Quantity(kKindTemperature, Permitted{0.5, 10000}, Expected{50, 1000});

// A preset that the check must leave alone unless it delivers a result.
constexpr Real kRealPreset = -7.0;
constexpr Int kIntPreset = -7;

// One row of the table: first what is stored and passed in, then what must be found afterwards.
// The defaults describe an omitted item that the check leaves untouched, so a row names only what
// differs. Designated initialisers must follow the order of declaration, so a new field has to go
// where the rows can still name it in order.
struct ItemCase {
    const char* label;
    Int group = kInputGroupStreamProcess;  // item 204.1 of stream 2 unless stated
    Int line = 204;
    Int item = 1;
    Int set = 2;
    // Decides how the bounds are read: as real limits, as an integer range or as a list of codes.
    // The message must carry the same number as the kind of its real parameters.
    Int type = kKindTemperature;
    // The Screen rules classify and count an item like the others, but they leave its stored
    // status and value alone and log nothing.
    ItemRule rule = ItemRule::Optional;
    // For quantities and ranges the order is lower permitted, lower expected, upper expected,
    // upper permitted. For code lists the four places hold the codes themselves, and a shorter
    // list repeats a code: {1, 1, 3, 3} allows 1 and 3 but not 2.
    std::array<Real, 4> bounds = kPlain;
    Real stored = NG;
    // A status of 2 or 3 marks the stored value as a default from an earlier check, so the item
    // counts as omitted although a number is present.
    Int storedStatus = kItemStatusNotExamined;
    // The result argument also brings in the default. Under RealDefault, 7.6 on entry is stored as
    // 7.6 with status 2, and the integer result becomes 8.
    Real realIn = kRealPreset;
    // The default for IntegerDefault: 3 on entry is stored as 3.0 with status 3, while the real
    // result keeps its preset.
    Int intIn = kIntPreset;
    // What the check must leave.
    Int status = kItemStatusNotExamined;
    // The stored value is never rounded or clamped to what was checked: a code of 3.6 is checked
    // as 4 but stays 3.6, and 2.0e5 is checked as 100000 but stays 2.0e5. Only a default replaces
    // it.
    Real value = NG;
    // Stays at the preset for rejected items, so a row fails if the check hands out a value it has
    // refused.
    Real realOut = kRealPreset;
    // The accepted real rounded to the nearest integer, so 10.0000011 gives 10 and 0.5000001 gives
    // 1. Large reals such as 123456.7 do not reach the integer result, which then keeps its
    // preset.
    Int intOut = kIntPreset;
    // The last result is 0 for accepted, -1 for outside the expected range, 1 for an error and -2
    // for omitted. An omitted item under a warning rule still gives -2, and only the warning count
    // shows the difference.
    std::array<Int, 3> run = {0, 0, 0};  // errors, last result, warnings
    // Zero demands an empty log. Numbers 2, 3 and 4 are errors, 1 and 7 are warnings.
    Int message = 0;
    Real messageValue = 0.0;
    // The two bounds quoted are the ones that were broken: the expected pair for message 1, the
    // permitted pair for message 2. For message 4 they are the lowest and highest code, or both
    // zero when a list has a gap. Messages about a missing item leave them zero.
    Real bound1 = 0.0;
    Real bound2 = 0.0;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ItemCase. Without it a failure would print the bytes of the struct.
void PrintTo(const ItemCase& c, std::ostream* os) { *os << c.label; }

// The permitted limits are not symmetric. The upper one includes its tolerance: with kPlain, 10 +
// 1.1e-6 is still a warning. The lower one excludes it: with kCapped, 1.0 - 0.5 = 0.5 is an error
// while 0.5000001 is a warning. Both expected limits include theirs, so 0.1 - 1.1e-6 is accepted.
const ItemCase kItemCases[] = {
    // Tolerance at the bounds.
    {.label = "AtUpperPermittedPlusToleranceIsAWarning",
     .stored = 10.0 + kPlainTolerance,
     .status = 5,
     .value = 10.0 + kPlainTolerance,
     .realOut = 10.0 + kPlainTolerance,
     .intOut = 10,
     .run = {0, -1, 1},
     .message = 1,
     .messageValue = 10.0 + kPlainTolerance,
     .bound1 = 0.1,
     .bound2 = 1.0},
    {.label = "AboveUpperPermittedPlusToleranceIsAnError",
     .stored = 10.0 + 2.0 * kPlainTolerance,
     .status = 6,
     .value = 10.0 + 2.0 * kPlainTolerance,
     .run = {1, 1, 0},
     .message = 2,
     .messageValue = 10.0 + 2.0 * kPlainTolerance,
     .bound1 = 0.0,
     .bound2 = 10.0},
    {.label = "AtLowerPermittedMinusToleranceIsAnError",
     .bounds = kCapped,
     .stored = 0.5,
     .status = 6,
     .value = 0.5,
     .run = {1, 1, 0},
     .message = 2,
     .messageValue = 0.5,
     .bound1 = 1.0,
     .bound2 = 1.0e8},
    {.label = "JustAboveLowerPermittedMinusToleranceIsAWarning",
     .bounds = kCapped,
     .stored = 0.5000001,
     .status = 5,
     .value = 0.5000001,
     .realOut = 0.5000001,
     .intOut = 1,
     .run = {0, -1, 1},
     .message = 1,
     .messageValue = 0.5000001,
     .bound1 = 100.0,
     .bound2 = 1.0e8},
    {.label = "AtLowerExpectedMinusToleranceIsAccepted",
     .stored = 0.1 - kPlainTolerance,
     .status = 4,
     .value = 0.1 - kPlainTolerance,
     .realOut = 0.1 - kPlainTolerance,
     .intOut = 0,
     .run = {0, 0, 0}},
    {.label = "AtUpperExpectedPlusToleranceIsAccepted",
     .stored = 1.0 + kPlainTolerance,
     .status = 4,
     .value = 1.0 + kPlainTolerance,
     .realOut = 1.0 + kPlainTolerance,
     .intOut = 1,
     .run = {0, 0, 0}},
    {.label = "CappedToleranceAcceptsHalfAbovePermitted",
     .bounds = kCapped,
     .stored = 1.0e8 + 0.5,
     .status = 4,
     .value = 1.0e8 + 0.5,
     .realOut = 1.0e8 + 0.5,
     .intOut = kIntPreset,
     .run = {0, 0, 0}},
    {.label = "CappedToleranceRejectsMore",
     .bounds = kCapped,
     .stored = 1.0e8 + 0.6,
     .status = 6,
     .value = 1.0e8 + 0.6,
     .run = {1, 1, 0},
     .message = 2,
     .messageValue = 1.0e8 + 0.6,
     .bound1 = 1.0,
     .bound2 = 1.0e8},
    // Rounding of accepted values into the integer result.
    {.label = "RealHalfRoundsAwayFromZero",
     .type = 0,
     .bounds = {-10, -5, 5, 10},
     .stored = 2.5,
     .status = 4,
     .value = 2.5,
     .realOut = 2.5,
     .intOut = 3},
    {.label = "NegativeRealHalfRoundsAwayFromZero",
     .type = 0,
     .bounds = {-10, -5, 5, 10},
     .stored = -2.5,
     .status = 4,
     .value = -2.5,
     .realOut = -2.5,
     .intOut = -3},
    {.label = "LargeRealLeavesIntegerResult",
     .type = 0,
     .bounds = {0, 0, 1e6, 1e6},
     .stored = 123456.7,
     .status = 4,
     .value = 123456.7,
     .realOut = 123456.7,
     .intOut = kIntPreset},
    {.label = "ValueAbove1e15IsOmitted", .stored = 2.0e15, .status = 1, .value = 2.0e15, .run = {0, -2, 0}},
    // Integer codes: ranges and lists (item 024.1 of the option group).
    {.label = "IntegerHalfIsCheckedRoundedAway",
     .group = 1,
     .line = 24,
     .set = 1,
     .type = kIntegerRange,
     .bounds = {1, 1, 5, 5},
     .stored = 2.5,
     .status = 4,
     .value = 2.5,
     .realOut = 3.0,
     .intOut = 3},
    {.label = "NegativeIntegerHalfIsCheckedRoundedAway",
     .group = 1,
     .line = 24,
     .set = 1,
     .type = kIntegerRange,
     .bounds = {-5, -5, 5, 5},
     .stored = -2.5,
     .status = 4,
     .value = -2.5,
     .realOut = -3.0,
     .intOut = -3},
    {.label = "IntegerIsCheckedAsItsNearest",
     .group = 1,
     .line = 24,
     .set = 1,
     .type = kIntegerRange,
     .bounds = {1, 1, 5, 5},
     .stored = 3.6,
     .status = 4,
     .value = 3.6,
     .realOut = 4.0,
     .intOut = 4},
    {.label = "RangeAllowsItsUpperEnd",
     .group = 1,
     .line = 24,
     .set = 1,
     .type = kIntegerRange,
     .bounds = {1, 1, 5, 5},
     .stored = 5.0,
     .status = 4,
     .value = 5.0,
     .realOut = 5.0,
     .intOut = 5},
    // A range of codes travels with the message, for the host's line.
    {.label = "RangeRejectsAboveItsEnd",
     .group = 1,
     .line = 24,
     .set = 1,
     .type = kIntegerRange,
     .bounds = {1, 1, 5, 5},
     .stored = 6.0,
     .status = 6,
     .value = 6.0,
     .run = {1, 1, 0},
     .message = 4,
     .messageValue = 6.0,
     .bound1 = 1.0,
     .bound2 = 5.0},
    {.label = "HugeIntegerIsChecked100000",
     .group = 1,
     .line = 24,
     .set = 1,
     .type = kIntegerRange,
     .bounds = {1, 1, 1e5, 1e5},
     .stored = 2.0e5,
     .status = 4,
     .value = 2.0e5,
     .realOut = 1.0e5,
     .intOut = 100000},
    {.label = "ListAllowsEachListedCode",
     .group = 1,
     .line = 24,
     .set = 1,
     .type = kCodeList,
     .bounds = {3, 3, 4, 5},
     .stored = 5.0,
     .status = 4,
     .value = 5.0,
     .realOut = 5.0,
     .intOut = 5},
    // A list without gaps travels as its lowest and highest code, as a range
    // does, so that the host's line shows the codes allowed ("(1 / 2)"); one
    // with a gap has no two numbers that tell it.
    {.label = "ListWithoutGapsTravelsAsItsEnds",
     .group = 1,
     .line = 24,
     .set = 1,
     .type = kCodeList,
     .bounds = {1, 2, 2, 2},
     .stored = 3.0,
     .status = 6,
     .value = 3.0,
     .run = {1, 1, 0},
     .message = 4,
     .messageValue = 3.0,
     .bound1 = 1.0,
     .bound2 = 2.0},
    {.label = "ListRejectsACodeInsideItsSpan",
     .group = 1,
     .line = 24,
     .set = 1,
     .type = kCodeList,
     .bounds = {1, 1, 3, 3},
     .stored = 2.0,
     .status = 6,
     .value = 2.0,
     .run = {1, 1, 0},
     .message = 4,
     .messageValue = 2.0},
    {.label = "CharacterCodeListRejects",
     .group = 1,
     .line = 24,
     .set = 1,
     .type = kCharacterCodeList,
     .bounds = {1, 2, 4, 4},
     .stored = 3.0,
     .status = 6,
     .value = 3.0,
     .run = {1, 1, 0},
     .message = 4,
     .messageValue = 3.0},
    {.label = "IntegerZeroIsOmittedAndDefaulted",
     .group = 1,
     .line = 24,
     .set = 1,
     .type = kIntegerRange,
     .rule = ItemRule::IntegerDefault,
     .bounds = {1, 1, 5, 5},
     .stored = 0.0,
     .intIn = 2,
     .status = 3,
     .value = 2.0,
     .intOut = 2,
     .run = {0, -2, 0}},
    // Default rules of an omitted item.
    {.label = "RequiredIsAnError",
     .rule = ItemRule::Required,
     .status = 9,
     .run = {1, 1, 0},
     .message = 3,
     .messageValue = NG},
    {.label = "OptionalSuppliesNothing", .rule = ItemRule::Optional, .status = 1, .run = {0, -2, 0}},
    {.label = "RealDefaultIsStored",
     .rule = ItemRule::RealDefault,
     .realIn = 7.6,
     .status = 2,
     .value = 7.6,
     .realOut = 7.6,
     .intOut = 8,
     .run = {0, -2, 0}},
    {.label = "LargeRealDefaultLeavesInteger",
     .rule = ItemRule::RealDefault,
     .realIn = 2.0e5,
     .status = 2,
     .value = 2.0e5,
     .realOut = 2.0e5,
     .intOut = kIntPreset,
     .run = {0, -2, 0}},
    {.label = "IntegerDefaultIsStored",
     .type = kIntegerRange,
     .rule = ItemRule::IntegerDefault,
     .bounds = {1, 1, 5, 5},
     .intIn = 3,
     .status = 3,
     .value = 3.0,
     .intOut = 3,
     .run = {0, -2, 0}},
    {.label = "OptionalWithWarningIsAWarning",
     .rule = ItemRule::OptionalWithWarning,
     .status = 7,
     .run = {0, -2, 1},
     .message = 7,
     .messageValue = NG},
    {.label = "ScreenRequiredCountsTheMissingItemOnly", .rule = ItemRule::ScreenRequired, .run = {1, 1, 0}},
    {.label = "ScreenOmittedChangesOnlyTheResult", .rule = ItemRule::Screen, .run = {0, -2, 0}},
    {.label = "ScreenAbovePermittedIsNotCounted",
     .rule = ItemRule::Screen,
     .stored = 20.0,
     .value = 20.0,
     .run = {0, 1, 0}},
    {.label = "ScreenWarningIsCountedSilently",
     .rule = ItemRule::Screen,
     .stored = 5.0,
     .value = 5.0,
     .realOut = 5.0,
     .intOut = 5,
     .run = {0, -1, 1}},
    {.label = "ScreenRealDefaultAppliesNoDefault",
     .rule = ItemRule::ScreenRealDefault,
     .realIn = 7.6,
     .realOut = 7.6,
     .run = {0, -2, 0}},
    {.label = "ScreenWithWarningCountsTheWarningSilently", .rule = ItemRule::ScreenWithWarning, .run = {0, -2, 1}},
    // A default stored by an earlier check is never taken as given.
    {.label = "StoredRealDefaultIsReplaced",
     .rule = ItemRule::RealDefault,
     .stored = 5.0,
     .storedStatus = 2,
     .realIn = 7.0,
     .status = 2,
     .value = 7.0,
     .realOut = 7.0,
     .intOut = 7,
     .run = {0, -2, 0}},
    {.label = "StoredIntegerDefaultIsReplaced",
     .type = kIntegerRange,
     .rule = ItemRule::IntegerDefault,
     .bounds = {1, 1, 5, 5},
     .stored = 3.0,
     .storedStatus = 3,
     .intIn = 4,
     .status = 3,
     .value = 4.0,
     .intOut = 4,
     .run = {0, -2, 0}},
    {.label = "StoredDefaultOfARequiredItemIsMissing",
     .rule = ItemRule::Required,
     .stored = 5.0,
     .storedStatus = 2,
     .status = 9,
     .value = 5.0,
     .run = {1, 1, 0},
     .message = 3,
     .messageValue = NG},
};

class CheckInputItemTest : public ::testing::TestWithParam<ItemCase> {
protected:
    // The build leaves slots it does not describe as they are, so the catalogue is reset first;
    // otherwise entries changed by an earlier test would survive. The log must start empty because
    // the test reads entry 1.
    void SetUp() override {
        ResetExchangeArea();
        ResetStore(messageLog);
        ResetStore(inputCatalogue);
        BuildInputCatalogue();
    }
};

TEST_P(CheckInputItemTest, LeavesStatusValueResultsCountsAndMessage) {
    const ItemCase& c = GetParam();
    // The table can use only these two lines. A case for another line needs its row added here, or
    // its value would be stored where the check does not look.
    const Int row = c.line == 24 ? 8 : 3;  // 024 is row 8 of the options, 204 row 3 of a stream
    // The store is addressed by group, item, row and set, whereas the check takes group, line,
    // item and set and has to find the row itself.
    StoreItemValue(c.group, c.item, row, c.set, c.stored);
    StoreItemStatus(c.group, c.item, row, c.set, c.storedStatus);
    RunStatus status{};
    // Accepted items must report 0, which a fresh status already holds. Starting from 99 proves
    // that the check writes the result.
    status(kRunLastCheck) = 99;
    Real real = c.realIn;
    Int integer = c.intIn;

    CheckInputItem({c.group, c.line, c.item, c.set}, c.rule,
                   ItemBounds{c.type, c.bounds[0], c.bounds[1], c.bounds[2], c.bounds[3]}, real, integer, status);

    EXPECT_EQ(GetItemStatus(c.group, c.item, row, c.set), c.status);
    EXPECT_EQ(GetItemValue(c.group, c.item, row, c.set), c.value);
    EXPECT_EQ(real, c.realOut);
    EXPECT_EQ(integer, c.intOut);
    EXPECT_EQ(status(kRunErrors), c.run[0]);
    EXPECT_EQ(status(kRunLastCheck), c.run[1]);
    EXPECT_EQ(status(kRunWarnings), c.run[2]);

    if (c.message == 0) {
        // Entry 1 means nothing in an empty log, so the parameter checks below are skipped.
        EXPECT_EQ(messageLog.entryCount, 0);
        return;
    }
    // An assertion that ends the test, since everything below reads entry 1.
    ASSERT_EQ(messageLog.entryCount, 1);
    const bool isError = c.message == 2 || c.message == 3 || c.message == 4;
    EXPECT_EQ(messageLog.numbers(1), c.message);
    EXPECT_EQ(messageLog.severities(1), isError ? 1 : 2);
    EXPECT_EQ(messageLog.errorCount, isError ? 1 : 0);
    EXPECT_EQ(messageLog.warningCount, isError ? 0 : 1);
    EXPECT_EQ(messageLog.integerParameters(1, 1), c.line);
    EXPECT_EQ(messageLog.integerParameters(2, 1), c.item);
    EXPECT_EQ(messageLog.integerParameters(3, 1), c.set);
    EXPECT_EQ(messageLog.integerParameters(4, 1), inputCatalogue.index(c.line) + c.item - 1);
    EXPECT_EQ(messageLog.realParameters(1, 1), c.messageValue);
    EXPECT_EQ(messageLog.realParameters(2, 1), c.bound1);
    EXPECT_EQ(messageLog.realParameters(3, 1), c.bound2);
    for (Int k = 1; k <= 3; ++k) EXPECT_EQ(messageLog.parameterKinds(k, 1), c.type);
}

// The labels become part of the test names, so each must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CheckInputItemTest, ::testing::ValuesIn(kItemCases),
                         [](const auto& info) { return std::string(info.param.label); });

class CheckInputItemAddressingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetExchangeArea();
        ResetStore(messageLog);
        ResetStore(inputCatalogue);
        BuildInputCatalogue();
    }
    // GoogleTest builds a new fixture object for each test, so the counts start at zero and a
    // result of 0.0 can be read as untouched.
    RunStatus status{};
    Real real = 0.0;
    Int integer = 0;
};

TEST_F(CheckInputItemAddressingTest, ItemsPastSixRunOnOverTheFollowingRows) {
    // Item 13 of line 151 is position 1 of the third row of the layer type's block;
    // its message names item 13 with the description of the element type.
    StoreItemValue(11, 1, 3, 2, 25.0);
    // A row holds six items, so item 13 lies (13 - 1) / 6 = 2 rows past the first with remainder
    // 0: row 3, position 1. The value 25 is above the highest code 19, which forces the message
    // examined below.
    CheckInputItem({kInputGroupLayerElements, 151, 13, 2, 1}, ItemRule::Optional, CodeRange(1, 19), real, integer,
                   status);
    EXPECT_EQ(GetItemStatus(11, 1, 3, 2), kItemStatusOutsidePermitted);
    ASSERT_EQ(messageLog.entryCount, 1);
    EXPECT_EQ(messageLog.numbers(1), 4);
    EXPECT_EQ(messageLog.integerParameters(2, 1), 13);
    EXPECT_EQ(messageLog.integerParameters(4, 1), 235);
    EXPECT_EQ(inputCatalogue.entries(235), "Layer element  type");
}

TEST_F(CheckInputItemAddressingTest, LayerFlowRowsAreAddressedByTheirRow) {
    StoreItemValue(7, 11, 58, 1, 0.25);
    // In this group the fourth address field, 58, selects the row and the value sits in set 1.
    // Item 11 stays item 11 here and does not run on into a later row.
    CheckInputItem({kInputGroupLayerFlows, 117, 11, 58}, ItemRule::Optional,
                   Quantity(kKindDimensionless, Permitted{0, 1}, Expected{0, 1}), real, integer, status);
    EXPECT_EQ(real, 0.25);
    EXPECT_EQ(GetItemStatus(7, 11, 58, 1), kItemStatusAccepted);
}

TEST_F(CheckInputItemAddressingTest, GroupZeroIsFoundAndWrittenBack) {
    StoreItemValue(6, 3, 3, 1, 2.0e5);
    // A named variable, because the check replaces the zero group in the caller's address with the
    // one it derives from the line.
    ItemAddress at{.group = 0, .line = 204, .item = 3, .set = 1};
    CheckInputItem(at, ItemRule::Required, Quantity(kKindPressure, Permitted{1, 1e8}, Expected{1000, 1.5e7}), real,
                   integer, status);
    EXPECT_EQ(at.group, kInputGroupStreamProcess);
    EXPECT_EQ(real, 2.0e5);
    EXPECT_EQ(GetItemStatus(6, 3, 3, 1), kItemStatusAccepted);
}

TEST_F(CheckInputItemAddressingTest, NotANumberIsAnError) {
    // Comparisons with not-a-number are false, so a test for too low or too high alone would let
    // it pass. Even an optional item must end as an error, with the real result untouched.
    StoreItemValue(6, 1, 3, 1, std::numeric_limits<Real>::quiet_NaN());
    CheckInputItem({kInputGroupStreamProcess, 204, 1, 1}, ItemRule::Optional, kTemperatureBounds, real, integer,
                   status);
    EXPECT_EQ(GetItemStatus(6, 1, 3, 1), kItemStatusOutsidePermitted);
    EXPECT_EQ(status(kRunErrors), 1);
    EXPECT_EQ(real, 0.0);
}

TEST_F(CheckInputItemAddressingTest, AnUnknownDefaultRuleIsAnInternalError) {
    // A scoped enumeration can hold a number that has no enumerator. The item is left omitted, so
    // the check has to consult the rule.
    const auto noSuchRule = static_cast<ItemRule>(5);
    EXPECT_THROW(
        CheckInputItem({kInputGroupStreamProcess, 204, 1, 1}, noSuchRule, kTemperatureBounds, real, integer, status),
        InternalError);
}

TEST_F(CheckInputItemAddressingTest, ItemMessagesGoThroughTheLogAndAFullLogReplacesEntry499) {
    // These fill the log up to one free entry. They are not errors, so the error count checked
    // below comes from the item checks alone.
    for (Int n = 1; n <= 498; ++n) RecordMessage(msg::AllowedLossNotUsed, status);
    // The same status went through the filling loop, so it is cleared to count only what the item
    // checks add.
    status.fill(0);

    // The 499th message is logged and counted by the log.
    CheckInputItem({kInputGroupStreamProcess, 204, 1, 1}, ItemRule::Required, kTemperatureBounds, real, integer,
                   status);
    EXPECT_EQ(messageLog.entryCount, 499);
    EXPECT_EQ(messageLog.numbers(499), msg::ItemRequiredButOmitted.number);
    EXPECT_EQ(messageLog.errorCount, 1);
    EXPECT_EQ(status(kRunErrors), 1);

    // A further item message replaces entry 499, as any message does; the
    // replaced one stays counted, the item is classified, stored and counted.
    StoreItemValue(6, 2, 3, 1, 20000.0);
    // The value 20000 is above the permitted 10000, so this is a second error with a number
    // different from the first. That shows which of the two messages entry 499 holds.
    CheckInputItem({kInputGroupStreamProcess, 204, 2, 1}, ItemRule::Optional, kTemperatureBounds, real, integer,
                   status);
    EXPECT_EQ(messageLog.entryCount, 499);
    EXPECT_EQ(messageLog.numbers(499), msg::ItemOutsidePermittedRange.number);
    EXPECT_EQ(messageLog.realParameters(1, 499), 20000.0);
    EXPECT_EQ(messageLog.numbers(500), 0);
    // Two errors are counted although only the later one is still in the log.
    EXPECT_EQ(messageLog.errorCount, 2);
    EXPECT_EQ(GetItemStatus(6, 2, 3, 1), kItemStatusOutsidePermitted);
    EXPECT_EQ(status(kRunErrors), 2);
    EXPECT_EQ(status(kRunLastCheck), 1);
}

TEST(NearestInteger, HalvesGoAwayFromZero) {
    EXPECT_EQ(NearestInteger(2.5), 3);
    EXPECT_EQ(NearestInteger(-2.5), -3);
    EXPECT_EQ(NearestInteger(2.4999), 2);
    // Both values lie beyond a signed 64-bit integer, about 9.2e18, where a plain conversion is
    // undefined. They must end at the same limit.
    EXPECT_EQ(NearestInteger(1.0e30), NearestInteger(1.0e19));
    EXPECT_EQ(NearestInteger(std::numeric_limits<Real>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace pf
