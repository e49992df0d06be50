/*
 * Checks how the eight-line text of a stacking pattern is decoded into a sequence of layer types,
 * a symmetry code, layer counts and line statuses. A table of cases drives the main test: the
 * fixture cuts the text into lines, DecodeLayerPattern reads them, and the sequence is turned back
 * into letters for comparison with the case. Further tests cover the default of the symmetry item
 * and the runs in which the pattern is left unread. The run mode, the exchanger type and the
 * number of layer types must be set before decoding, since the outcome depends on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/InputChecks.hpp"
#include "services/messages/MessageTable.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "tests/common/InputItemFixture.hpp"

namespace pf {
namespace {

constexpr Int kLineLength = 60;

//! A pattern text with `text` starting at position `position` (1 to 480) of
//! the eight lines, blanks elsewhere.
std::string At(Int position, const std::string& text, const std::string& before = "") {
    std::string pattern = before;
    // Pads but never cuts: At(361, "C", "AB|") fills up to 360 characters and puts C at 361, while
    // a `before` already longer than position - 1 pushes the text further along.
    if (static_cast<Int>(pattern.size()) < position - 1) pattern.resize(static_cast<std::size_t>(position - 1), ' ');
    return pattern + text;
}

std::string Repeat(const std::string& text, Int times) {
    std::string s;
    // A count of 0 gives an empty string.
    for (Int i = 0; i < times; ++i) s += text;
    return s;
}

// One message a case must log, found by its table row and two integers. The row is held by
// address, so the case refers to the message table itself and not to a copy.
struct Expected {
    const MessageRow* row;
    // What the integers mean depends on the message: for a character out of place i1 is its
    // position from 1 to 480, for an undefined layer type the pair is that type and the highest
    // one allowed, such as 6 and 5.
    Int i1;
    Int i2;
};

// One pattern with its run settings and everything the decoder must leave behind. The fields are
// filled by position in kCases, so a new field or a changed order has to be carried through all
// the rows.
struct Case {
    const char* label;
    // Blanks are skipped and lower case counts as upper case, so " a b  A B" decodes like "ABAB".
    std::string pattern;
    Int mode;                                 //!< calculation mode (Ioption 10)
    // In mode 2 a flow of 1 has a symmetric half written out in full, while 2 keeps the half and
    // its symmetry code.
    Real flow;                                //!< item 020.6, NotGivenReal when omitted
    // A given 4 drops the pattern in mode 1; in mode 2 it is refused with an error and the
    // pattern's own code stands.
    Real mirror;                              //!< item 105.6, NotGivenReal when omitted
    // A type above this limit is an error but is still decoded: "ABF" with 5 types keeps its three
    // layers and counts one of type 6.
    Int layerTypes;                           //!< Exch_NumLayerTypes (Ioption 3)
    // May be longer than `layers` suggests, because a dropped pattern can leave its decoded types
    // behind, as "(**4)" does with JJJJ and 0 layers.
    std::string sequence;                     //!< the layer types as letters ("0" for type 0), up to the last layer
    // 1 stands for no mark, 2 for "|", 3 for "|(" and 4 for no pattern in use. Once a half is
    // mirrored in full the code goes back to 1.
    Int symmetry;                             //!< IgeomPF 7
    // Mirroring about "|" does not repeat the middle layer, so AB gives ABA with 3 layers; "|("
    // doubles it and gives ABBA with 4.
    Int layers;                               //!< IgeomPF 9 (IgeomPF 13 is one more when set)
    // Counting stops at the first type 0 although the sequence goes on: "A0B" has 3 layers but
    // counts just the A.
    std::vector<std::pair<Int, Int>> counts;  //!< (type, layers of it); every other type 0
    // The list must be complete, since the test also compares the number of logged messages with
    // its length.
    std::vector<Expected> messages;
    // Not the number of messages: writing a symmetric pattern in full and a multi-layer run
    // without a pattern are both reported without raising it.
    Int errors;
    const char* lineStatuses;  //!< of the eight pattern lines
    // Differs from `mode` where a multi-layer run has no usable pattern: it is then carried on in
    // mode 1.
    Int modeAfter;
};

// GoogleTest finds this by argument lookup and shows the label when a case fails; otherwise it
// would dump the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }

const Real kNo = NotGivenReal;

// The rows go from plain patterns and groups to symmetry, missing patterns, misplaced characters,
// the later lines and the limit of 360 layers. A repeat count is the total number of copies, so
// "(AB*3)" gives 6 layers, and 0 or 1 leaves the body once. A letter can be a count too: C repeats
// 13 times. The star is layer type 10 outside a group and the repeat mark inside one after the
// body. The limit is passed by one layer in two ways: 180 + 180 + 1 written out, and 181 mirrored
// to 2 x 181 - 1 = 361.
const Case kCases[] = {
    // Plain layers, groups and repeat counts.
    {"ABAB", "ABAB", 1, kNo, kNo, 5, "ABAB", 1, 4, {{1, 2}, {2, 2}}, {}, 0, "44000000", 1},
    {"LowerCaseAndBlanks", " a b  A B", 1, kNo, kNo, 5, "ABAB", 1, 4, {{1, 2}, {2, 2}}, {}, 0, "44000000", 1},
    {"GroupStar", "(AB*3)", 1, kNo, kNo, 5, "ABABAB", 1, 6, {{1, 3}, {2, 3}}, {}, 0, "44000000", 1},
    {"GroupSlash", "(AB/3)", 1, kNo, kNo, 5, "ABABAB", 1, 6, {{1, 3}, {2, 3}}, {}, 0, "44000000", 1},
    {"GroupWithBlanks", "( A B * 3 )", 1, kNo, kNo, 5, "ABABAB", 1, 6, {{1, 3}, {2, 3}}, {}, 0, "44000000", 1},
    {"TwoDigitCount", "(AB*12)", 1, kNo, kNo, 5, Repeat("AB", 12), 1, 24, {{1, 12}, {2, 12}}, {}, 0, "44000000", 1},
    {"CountZeroLeavesTheBodyOnce", "(AB*0)", 1, kNo, kNo, 5, "AB", 1, 2, {{1, 1}, {2, 1}}, {}, 0, "44000000", 1},
    {"CountOneLeavesTheBodyOnce", "(AB*1)", 1, kNo, kNo, 5, "AB", 1, 2, {{1, 1}, {2, 1}}, {}, 0, "44000000", 1},
    {"LetterCountsByItsCode",
     "(AB*C)",
     1,
     kNo,
     kNo,
     5,
     Repeat("AB", 13),
     1,
     26,
     {{1, 13}, {2, 13}},
     {},
     0,
     "44000000",
     1},
    {"StarIsLayerType10", "A*B", 1, kNo, kNo, 10, "AJB", 1, 3, {{1, 1}, {2, 1}, {10, 1}}, {}, 0, "44000000", 1},
    {"AllTwentyOneTypes",
     "ABCDEFGHIJKLMNOPQRSTU",
     1,
     kNo,
     kNo,
     21,
     "ABCDEFGHIJKLMNOPQRSTU",
     1,
     21,
     {{1, 1},  {2, 1},  {3, 1},  {4, 1},  {5, 1},  {6, 1},  {7, 1},  {8, 1},  {9, 1},  {10, 1}, {11, 1},
      {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1}, {18, 1}, {19, 1}, {20, 1}, {21, 1}},
     {},
     0,
     "44000000",
     1},
    {"ZeroEndsTheCountsNotTheLayers", "A0B", 1, kNo, kNo, 5, "A0B", 1, 3, {{1, 1}}, {}, 0, "44000000", 1},
    {"TypeAboveTheLayerTypes",
     "ABF",
     1,
     kNo,
     kNo,
     5,
     "ABF",
     1,
     3,
     {{1, 1}, {2, 1}, {6, 1}},
     {{&msg::PatternLayerTypeUndefined, 6, 5}},
     1,
     "44000000",
     1},

    // Symmetry.
    {"MirrorMarkKeptAsCode2", "AB|", 1, kNo, kNo, 5, "AB", 2, 2, {{1, 1}, {2, 1}}, {}, 0, "44000000", 1},
    {"DoubledMirrorKeptAsCode3", "AB|(", 1, kNo, kNo, 5, "AB", 3, 2, {{1, 1}, {2, 1}}, {}, 0, "44000000", 1},
    {"MultiLayerFullFlowMirrors",
     "AB|",
     2,
     1,
     kNo,
     5,
     "ABA",
     1,
     3,
     {{1, 2}, {2, 1}},
     {{&msg::SymmetricPatternInFull, 0, 0}},
     0,
     "44000000",
     2},
    {"MultiLayerFullFlowMirrorsDoubled",
     "AB|(",
     2,
     1,
     kNo,
     5,
     "ABBA",
     1,
     4,
     {{1, 2}, {2, 2}},
     {{&msg::SymmetricPatternInFull, 0, 0}},
     0,
     "44000000",
     2},
    {"MultiLayerOtherFlowKeepsTheHalf", "AB|", 2, 2, kNo, 5, "AB", 2, 2, {{1, 1}, {2, 1}}, {}, 0, "44000000", 2},
    {"SymmetryGivenAs4DropsThePattern", "AB", 1, kNo, 4, 5, "AB", 4, 0, {}, {}, 0, "44000000", 1},
    {"SymmetryCode4RefusedInMultiLayer",
     "AB",
     2,
     kNo,
     4,
     5,
     "AB",
     1,
     2,
     {{1, 1}, {2, 1}},
     {{&msg::ItemCodeNotAllowed, 105, 6}},
     1,
     "44000000",
     2},

    // No pattern.
    {"OnlyStars", "****", 1, kNo, kNo, 5, "", 4, 0, {}, {}, 0, "40000000", 1},
    {"OnlyStarsInMultiLayer",
     "****",
     2,
     kNo,
     kNo,
     5,
     "",
     4,
     0,
     {},
     {{&msg::MultiLayerWithoutPattern, 0, 0}},
     0,
     "40000000",
     1},
    {"BlankInMultiLayer", "", 2, kNo, kNo, 5, "", 4, 0, {}, {{&msg::MultiLayerWithoutPattern, 0, 0}}, 0, "40000000", 1},
    {"StarsRepeatedAreNoPattern",
     "(**4)",
     2,
     kNo,
     kNo,
     10,
     "JJJJ",
     1,
     0,
     {},
     {{&msg::MultiLayerWithoutPattern, 0, 0}},
     0,
     "44000000",
     1},

    // Characters out of place.
    {"CloseOutsideAGroup",
     "AB)",
     1,
     kNo,
     kNo,
     5,
     "",
     4,
     0,
     {},
     {{&msg::PatternCharacterNotAllowed, 3, 0}},
     1,
     "64000000",
     1},
    {"SlashOutsideAGroup",
     "A/B",
     1,
     kNo,
     kNo,
     5,
     "",
     4,
     0,
     {},
     {{&msg::PatternCharacterNotAllowed, 2, 0}},
     1,
     "64000000",
     1},
    {"QuestionMark", "A?", 1, kNo, kNo, 5, "", 4, 0, {}, {{&msg::PatternCharacterNotAllowed, 2, 0}}, 1, "64000000", 1},
    {"UnclosedGroupIsAnError",
     "(AB*3",
     1,
     kNo,
     kNo,
     5,
     "",
     4,
     0,
     {},
     {{&msg::PatternCharacterNotAllowed, 1, 0}},
     1,
     "64000000",
     1},
    {"GroupWithoutRepeatMark",
     "(AB)",
     1,
     kNo,
     kNo,
     5,
     "",
     4,
     0,
     {},
     {{&msg::PatternCharacterNotAllowed, 4, 0}},
     1,
     "64000000",
     1},
    {"SymmetryMarkInAGroup",
     "(A|*2)",
     1,
     kNo,
     kNo,
     5,
     "",
     4,
     0,
     {},
     {{&msg::PatternCharacterNotAllowed, 3, 0}},
     1,
     "64000000",
     1},
    {"GroupOpeningAGroup",
     "((AB*2)*2)",
     1,
     kNo,
     kNo,
     5,
     "",
     4,
     0,
     {},
     {{&msg::PatternCharacterNotAllowed, 2, 0}},
     1,
     "64000000",
     1},
    {"GroupOpeningWithAMark",
     "(/A*2)",
     1,
     kNo,
     kNo,
     5,
     "",
     4,
     0,
     {},
     {{&msg::PatternCharacterNotAllowed, 2, 0}},
     1,
     "64000000",
     1},
    {"GroupOpeningWithSymmetry",
     "(|A*2)",
     1,
     kNo,
     kNo,
     5,
     "",
     4,
     0,
     {},
     {{&msg::PatternCharacterNotAllowed, 2, 0}},
     1,
     "64000000",
     1},
    {"EmptyGroup", "()", 1, kNo, kNo, 5, "", 4, 0, {}, {{&msg::PatternCharacterNotAllowed, 2, 0}}, 1, "64000000", 1},
    {"BadRepeatCount",
     "(AB*/)",
     1,
     kNo,
     kNo,
     5,
     "",
     4,
     0,
     {},
     {{&msg::PatternCharacterNotAllowed, 5, 0}},
     1,
     "64000000",
     1},
    {"TextAfterTheSymmetryMark",
     "AB|C",
     1,
     kNo,
     kNo,
     5,
     "",
     4,
     0,
     {},
     {{&msg::PatternCharacterNotAllowed, 4, 0}},
     1,
     "64000000",
     1},
    {"TextAfterTheSymmetryMarkOnLine7",
     At(361, "C", "AB|"),
     1,
     kNo,
     kNo,
     5,
     "",
     4,
     0,
     {},
     {{&msg::PatternCharacterNotAllowed, 361, 0}},
     1,
     "64000000",
     1},
    {"LetterVToZ",
     At(121, "W", "AB"),
     1,
     kNo,
     kNo,
     5,
     "",
     4,
     0,
     {},
     {{&msg::PatternLetterNotAllowed, 21, 0}},
     1,
     "40600000",
     1},
    {"LowerCaseLetterVToZ",
     "abz",
     1,
     kNo,
     kNo,
     5,
     "",
     4,
     0,
     {},
     {{&msg::PatternLetterNotAllowed, 21, 0}},
     1,
     "60000000",
     1},

    // The whole eight lines are read.
    {"GroupRunningOntoLine7", At(356, "(AB*2)"), 1, kNo, kNo, 5, "ABAB", 1, 4, {{1, 2}, {2, 2}}, {}, 0, "44444440", 1},
    {"GroupOnLine8", At(421, "(CD*2)"), 1, kNo, kNo, 5, "CDCD", 1, 4, {{3, 2}, {4, 2}}, {}, 0, "44444444", 1},
    {"UnclosedGroupOnLine8",
     At(470, "(CD*2"),
     1,
     kNo,
     kNo,
     5,
     "",
     4,
     0,
     {},
     {{&msg::PatternCharacterNotAllowed, 470, 0}},
     1,
     "44444446",
     1},

    // At most 360 layers.
    {"Layer361",
     "(AB*90)(AB*90)A",
     1,
     kNo,
     kNo,
     5,
     "",
     4,
     0,
     {},
     {{&msg::PatternTooManyLayers, 360, 0}},
     1,
     "44000000",
     1},
    {"Layer361ByMirroring",
     "(AB*90)A|",
     2,
     1,
     kNo,
     5,
     Repeat("AB", 90) + "A",
     1,
     0,
     {},
     {{&msg::SymmetricPatternInFull, 0, 0}, {&msg::PatternTooManyLayers, 360, 0}},
     1,
     "44000000",
     2},
};

// Loads the pattern in the form the decoder reads and turns its results back into strings, so that
// a failing case shows both sequences as readable text.
class LayerPatternTest : public InputItemFixture, public ::testing::WithParamInterface<Case> {
protected:
    static void SetPattern(const std::string& text) {
        for (Int line = 1; line <= ExchangeArea::PatternLines; ++line) {
            const std::size_t from = static_cast<std::size_t>((line - 1) * kLineLength);
            // The length test keeps substr from being called with a start beyond the end, which
            // would throw; lines past the text are set blank. The last piece may be shorter than
            // 60 characters.
            exchangeArea.layerPattern.texts(line) =
                from < text.size() ? std::string_view(text).substr(from, kLineLength) : std::string_view{};
        }
    }
    //! The decoded layer types as letters, "0" for type 0, up to the last layer.
    static std::string Sequence() {
        // The last non-zero entry marks the end, so a 0 between layers shows up in the string but
        // one after the last layer would not.
        Int last = 0;
        for (Int i = 1; i <= 360; ++i)
            if (arrayModel.LayerTypeSequence(i) != 0) last = i;
        std::string s;
        for (Int i = 1; i <= last; ++i) {
            const Int t = arrayModel.LayerTypeSequence(i);
            // The letters cover types 1 to 21, which is the range t must keep to here; type 0 is
            // handled apart because t - 1 would fall before the string.
            s += t == 0 ? '0' : "ABCDEFGHIJKLMNOPQRSTU"[t - 1];
        }
        return s;
    }
    static std::string LineStatuses() {
        std::string s;
        for (Int line = 1; line <= ExchangeArea::PatternLines; ++line)
            s += static_cast<char>('0' + exchangeArea.layerPattern.statuses(line));
        return s;
    }
};

TEST_P(LayerPatternTest, GivesSequenceSymmetryCountsAndLineStatuses) {
    const Case& c = GetParam();
    arrayModel.IgeomPF(kIgeomPFExchangerType) = kStandardCore;
    arrayModel.Ioption(kIoptionCalculationMode) = c.mode;
    arrayModel.Ioption(kIoptionLayerTypeCount) = c.layerTypes;
    // An omitted item is left alone rather than given the marker value, so the decoder meets it in
    // the state the fixture set up.
    if (c.flow != kNo) Give(20, 6, 1, c.flow);
    if (c.mirror != kNo) Give(105, 6, 1, c.mirror);
    SetPattern(c.pattern);

    DecodeLayerPattern(status);

    EXPECT_EQ(Sequence(), c.sequence);
    EXPECT_EQ(arrayModel.IgeomPF(kIgeomPFSymmetry), c.symmetry);
    EXPECT_EQ(arrayModel.IgeomPF(kIgeomPFPatternLayers), c.layers);
    // Layers lie between walls, so n layers have n + 1 of them, but a run without a pattern has
    // none rather than one.
    EXPECT_EQ(arrayModel.IgeomPF(kIgeomPFWalls), c.layers > 0 ? c.layers + 1 : 0);
    Int expectedTotal = 0;
    for (const auto& [type, count] : c.counts) {
        EXPECT_EQ(arrayModel.IgeomLay(kIgeomLayPatternLayers, type), count) << "type " << type;
        expectedTotal += count;
    }
    Int total = 0;
    // Summing over all types catches layers counted under a type the case does not list, which the
    // loop above would miss.
    for (Int t = 1; t <= ArrayModel::MaxLayerTypes; ++t) total += arrayModel.IgeomLay(kIgeomLayPatternLayers, t);
    EXPECT_EQ(total, expectedTotal);
    for (const Expected& m : c.messages) EXPECT_EQ(Logged(*m.row, m.i1, m.i2), 1) << "message " << m.row->number;
    // Together with the check that each expected message occurs once, this rules out any further
    // message.
    EXPECT_EQ(messageLog.entryCount, static_cast<Int>(c.messages.size()));
    EXPECT_EQ(status(kRunErrors), c.errors);
    EXPECT_EQ(LineStatuses(), c.lineStatuses);
    EXPECT_EQ(arrayModel.Ioption(kIoptionCalculationMode), c.modeAfter);
}

// The generator turns the label into the test name, so labels must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Patterns, LayerPatternTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Kept apart from the parameterised fixture because its test sets up one fixed run and has no case
// to read.
class LayerPatternRunTest : public InputItemFixture {};

TEST_F(LayerPatternRunTest, SymmetryItemTakesThePatternsCodeAsDefault) {
    arrayModel.IgeomPF(kIgeomPFExchangerType) = kStandardCore;
    arrayModel.Ioption(kIoptionCalculationMode) = kCalculationModeMultiStream;
    arrayModel.Ioption(kIoptionLayerTypeCount) = 2;
    exchangeArea.layerPattern.texts(1) = "AB|(";
    DecodeLayerPattern(status);
    // The two threes differ in meaning: this is the status of the omitted item, the next is its
    // value, the code 3 that "|(" stands for.
    EXPECT_EQ(StatusOf(105, 6, 1), 3);
    EXPECT_EQ(ValueOf(105, 6, 1), 3.0);
}

// A combination of run mode and exchanger type for which the decoder must not look at the pattern.
struct SkippedCase {
    const char* label;
    Int mode;
    Int exchangerType;
};

class LayerPatternSkipTest : public InputItemFixture, public ::testing::WithParamInterface<SkippedCase> {};

TEST_P(LayerPatternSkipTest, LeavesThePatternUnread) {
    arrayModel.IgeomPF(kIgeomPFExchangerType) = GetParam().exchangerType;
    arrayModel.Ioption(kIoptionCalculationMode) = GetParam().mode;
    // Reading this text would log errors, as W is a letter that is not allowed and the bracket
    // closes no group, so an empty log shows that it was passed over.
    exchangeArea.layerPattern.texts(1) = "ABW)";
    DecodeLayerPattern(status);
    // The symmetry code is still set to 4, so later steps find the run marked as having no pattern
    // even though nothing was read.
    EXPECT_EQ(arrayModel.IgeomPF(kIgeomPFSymmetry), 4);
    EXPECT_EQ(arrayModel.IgeomPF(kIgeomPFPatternLayers), 0);
    EXPECT_EQ(arrayModel.LayerTypeSequence(1), 0);
    // A blank pattern that is read leaves 4 on its first line; 0 here tells a skipped line from an
    // examined one.
    EXPECT_EQ(exchangeArea.layerPattern.statuses(1), 0);
    EXPECT_EQ(messageLog.entryCount, 0);
}

// Each row has one reason to skip: the first its mode 4, the other two their exchanger types 3 and
// 4 in a mode that reads patterns for a standard core.
const SkippedCase kSkipped[] = {{"Design", 4, 1}, {"CrossflowUnit", 1, 3}, {"KettleUnit", 1, 4}};

INSTANTIATE_TEST_SUITE_P(Runs, LayerPatternSkipTest, ::testing::ValuesIn(kSkipped),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pf
