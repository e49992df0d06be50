/*
 * Checks how one entry of the message log becomes eight texts, the four integers in positions 1 to
 * 4 and the four reals in 5 to 8, and how FormatItemReference arranges such texts in one line. A
 * test writes entry 1 of the global log, lets FormatMessageParameters fill the fixture's lengths
 * and texts, and then compares these or passes them on. The formatting therefore has to run before
 * an item reference is built, which takes its value and bounds from those texts.
 */
#include "services/messages/FormatMessageParameters.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "stores/ResetStore.hpp"
#include "stores/deck/InputCatalogue.hpp"
#include "stores/services/MessageLog.hpp"

namespace pf {
namespace {

class FormatMessageParametersTest : public ::testing::Test {
protected:
    void SetUp() override { ResetStore(messageLog); }
    void TearDown() override {
        ResetStore(messageLog);
        // Some tests store descriptions in the global catalogue, so it is emptied here as well;
        // otherwise they would still be there for later tests.
        ResetStore(inputCatalogue);
    }
    //! Entry 1 of the log with the given integers, reals and kinds.
    void Entry(std::array<Int, 4> ints, std::array<Real, 4> reals, std::array<Int, 4> kinds) {
        messageLog.entryCount = 1;
        messageLog.numbers(1) = 1;
        // The std::arrays count from 0 and the log's parameters from 1, so ints[0] becomes integer
        // parameter 1 of entry 1.
        for (std::size_t k = 0; k < 4; ++k) {
            messageLog.integerParameters(static_cast<Int>(k) + 1, 1) = ints[k];
            messageLog.realParameters(static_cast<Int>(k) + 1, 1) = reals[k];
            messageLog.parameterKinds(static_cast<Int>(k) + 1, 1) = kinds[k];
        }
    }
    // Builds the 1-based integers an item reference takes: Ints(204, 1, 12, 331) stands for item
    // 204.1, set 12, described by catalogue entry 331.
    static IntArray1<4> Ints(Int a, Int b, Int c, Int d) {
        IntArray1<4> v;
        v(1) = a;
        v(2) = b;
        v(3) = c;
        v(4) = d;
        return v;
    }
    // Cuts text k at its significant length; sub takes the first and last column, both counted
    // from 1 and both included.
    std::string Text(Int k) const { return std::string(texts(k).sub(1, lengths(k))); }

    ParameterLengths lengths{};
    ParameterTexts texts{};
};

struct RealCase {
    const char* label;
    Real value;
    Int kind;
    Int unitSystem;
    const char* expected;
};

// Reals converted into the listing's unit system and labelled (label mode 1).
// Factors and labels: the units-of-measure tables (SI user units: bar, deg C,
// kg/h, centipoise; British: deg F; metric-technical prints temperatures in deg C).
constexpr RealCase kRealCases[] = {
    {"pressure in bar", 2.5e5, 8, 1, "2.50 bar"},
    {"temperature in deg C", 300.0, 1, 1, "26.85 deg C"},
    {"zero without a kind", 0.0, 0, 1, "0.0"},
    {"whole number", 1000.0, -2, 1, "1000"},
    {"half, trailing zeros cut", 0.5, 0, 1, "0.50"},
    {"not given shows zero", NotGivenReal, 0, 1, "0.0"},
    {"negative", -12.5, 0, 1, "-12.50"},
    {"small number", 5.0e-5, 0, 1, "0.000050"},
    {"large number", 123456.7, 0, 1, "123457."},
    {"exponent form", 2.5e8, 0, 1, "0.2500E+09"},
    {"temperature difference", 5.0, 2, 1, "5.0 deg C"},
    {"mass flow in kg/h", 1.0, 11, 1, "3600.0 kg/h"},
    {"full field, label without leading blanks", 0.0123456, 5, 1, "12.346 centipoise"},
    {"unit system 0 is SI user units", 2.5e5, 8, 0, "2.50 bar"},
    {"British temperature", 300.0, 1, 2, "80.33 deg F"},
    {"metric-technical temperature", 300.0, 1, 3, "26.85 deg C"},
    {"metric-technical pressure", 98066.5, 8, 3, "1.0 kgf/cm2"},
    {"absolute temperature", 300.0, 1, 4, "300.0 deg K"},
    {"layer letter", 11.0, -1, 1, "A"},
    {"layer letter out of range", 45.0, -1, 1, "?"},
    {"whole number too large", 1.0e30, -2, 1, "**********"},
};

TEST_F(FormatMessageParametersTest, RealsAreConvertedAndLabelled) {
    for (const auto& c : kRealCases) {
        Entry({0, 0, 0, 0}, {c.value, NotGivenReal, NotGivenReal, NotGivenReal}, {c.kind, 0, 0, 0});
        FormatMessageParameters(kLabelEveryReal, 1, c.unitSystem, lengths, texts);
        EXPECT_EQ(Text(5), c.expected) << c.label;
        // The texts are reused from case to case, so this catches characters left by a longer
        // predecessor: "2.50 bar" is written right after "12.346 centipoise".
        EXPECT_EQ(texts(5).trimmed(), c.expected) << c.label << ": blank after the significant length";
    }
}

TEST_F(FormatMessageParametersTest, IntegersAreWholeNumbersWithoutBlanks) {
    // The last integer has eleven digits and the field ten places, hence ten asterisks. The empty
    // braces set the reals and kinds to zero; their texts are not looked at.
    Entry({23, -5, 0, 12345678901}, {}, {});
    FormatMessageParameters(kLabelEveryReal, 1, 1, lengths, texts);
    EXPECT_EQ(Text(1), "23");
    EXPECT_EQ(Text(2), "-5");
    EXPECT_EQ(Text(3), "0");
    EXPECT_EQ(Text(4), "**********");  // wider than its field
}

TEST_F(FormatMessageParametersTest, LabelModeTwoLabelsOnlyTheFirstRealOfEachKind) {
    // Three temperatures share kind 1, so only the first carries its label. The others are still
    // converted: 250 - 273.15 = -23.15. The pressure is the first of kind 8 and keeps "bar".
    Entry({0, 0, 0, 0}, {350.0, 250.0, 300.0, 2.0e5}, {1, 1, 1, 8});
    FormatMessageParameters(kLabelFirstOfKind, 1, 1, lengths, texts);
    EXPECT_EQ(Text(5), "76.85 deg C");
    EXPECT_EQ(Text(6), "-23.15");
    EXPECT_EQ(Text(7), "26.85");
    EXPECT_EQ(Text(8), "2.0 bar");
    // Formatting the same entry again brings the label back with the same value, so the first call
    // must not have converted the logged reals in place.
    FormatMessageParameters(kLabelEveryReal, 1, 1, lengths, texts);
    EXPECT_EQ(Text(6), "-23.15 deg C");
}

TEST_F(FormatMessageParametersTest, ItemReferenceWithBounds) {
    inputCatalogue.entries(45) = "Use geometry in Design";
    Entry({23, 3, 0, 45}, {350.0, 250.0, 300.0, NotGivenReal}, {1, 1, 1, 0});
    FormatMessageParameters(kLabelFirstOfKind, 1, 1, lengths, texts);
    ItemReferenceLine line;
    Int length = 0;
    FormatItemReference(kReferenceWithBounds, Ints(23, 3, 0, 45), lengths, texts, line, length);
    // Number, description, value and bounds start in columns 1, 14, 40 and 60. The bounds have no
    // unit because label mode 2 used it up on the value, which is of the same kind. Set 0 is not
    // printed.
    const std::string expected = "#023.3       Use geometry in Design    76.85 deg C         (-23.15 / 26.85)";
    EXPECT_EQ(line.trimmed(), expected);
    EXPECT_EQ(length, static_cast<Int>(expected.size()));
}

TEST_F(FormatMessageParametersTest, ItemReferenceWithSetAndLongBounds) {
    inputCatalogue.entries(331) = "Str.  Inlet temperature";
    Entry({204, 1, 12, 331}, {-5.0e9, -1.23456e9, 5.0e6, NotGivenReal}, {0, 0, 0, 0});
    FormatMessageParameters(kLabelFirstOfKind, 1, 1, lengths, texts);
    ItemReferenceLine line;
    Int length = 0;
    FormatItemReference(kReferenceWithBounds, Ints(204, 1, 12, 331), lengths, texts, line, length);
    // A set other than 0 stands in parentheses from column 9.
    EXPECT_EQ(line.sub(1, 13), "#204.1  (12) ");
    EXPECT_EQ(line.sub(14, 38), "Str.  Inlet temperature  ");
    // Bounds of 18 characters together: a bare "/"; the closing parenthesis
    // takes column 80.
    EXPECT_EQ(line.sub(60, 80), "(-.1235E+10/5000000.)");
    EXPECT_EQ(length, 79);
}

TEST_F(FormatMessageParametersTest, BracketedReferenceAndPropertyItems) {
    Entry({312, 3, 2, 39}, {3500.0, NotGivenReal, NotGivenReal, NotGivenReal}, {3, 3, 0, 0});
    FormatMessageParameters(kLabelFirstOfKind, 1, 1, lengths, texts);
    ItemReferenceLine line;
    Int length = 0;
    FormatItemReference(kReferenceBracketed, Ints(312, 3, 2, 39), lengths, texts, line, length);
    EXPECT_EQ(line.sub(1, 13), "#312.3  (2)  ");
    // The property item label, with the stream number in its fifth character.
    EXPECT_EQ(line.sub(14, 38), "Str.2 Liq.density        ");
    EXPECT_EQ(line.sub(40, 59), "3500.0 kg/m3        ");
    // The second real was not given and shows as 0.0, without a unit since the first real of kind
    // 3 already has it.
    EXPECT_EQ(line.sub(60, 64), "[0.0]");
    EXPECT_EQ(length, 65);

    // An entry outside the catalogue leaves the description blank.
    FormatItemReference(kReferenceBracketed, Ints(102, 1, 0, 0), lengths, texts, line, length);
    // Only the description is compared, because the texts still hold the values formatted for the
    // reference before.
    EXPECT_EQ(line.sub(14, 38), std::string(25, ' '));
}

}  // namespace
}  // namespace pf
