/*
 * Tests the checks of the thermosiphon circuits and of their pipework. The fixtures write the
 * words that earlier steps would leave, the tests add given items, and CheckThermosiphonLines or
 * CheckPipeworkLines is then run on them. The pipework tests do not run the circuit check first;
 * their SetUp writes the circuit type and the number of pipework sets directly. Outcomes are read
 * from the status of an item, the circuit and pipework words and the number of errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/InputChecks.hpp"
#include "stores/Codes.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/PipeworkCodesWords.hpp"
#include "stores/run/words/PipeworkElementInputWords.hpp"
#include "stores/run/words/ThermosiphonCircuitCodesWords.hpp"
#include "stores/run/words/ThermosiphonCircuitTableWords.hpp"
#include "tests/common/InputItemFixture.hpp"

namespace pf {
namespace {

using Item = InputItemFixture::GivenItem;

class ThermosiphonLinesTest : public InputItemFixture {
protected:
    //! A rating run: a hot stream 1 and a thermosiphon stream 2 with one
    //! circuit, whose liquid head pressure is not given.
    void SetUp() override {
        // The base fixture is set up first; the words below are written on top of what it leaves.
        InputItemFixture::SetUp();
        ArrayModel& am = arrayModel;
        am.Ioption(kIoptionStreamCount) = 2;
        am.Ioption(kIoptionThermosiphonStreamCount) = 1;
        am.Istream(kIstreamType, 1) = kHotStream;
        am.Istream(kIstreamType, 2) = kThermosiphonStream;
        am.ThermosiphonCircuitCodes(kThermosiphonCircuitStream, 1) = 2;
    }
    static Real Table(Int word, Int circuit = 1) { return arrayModel.ThermosiphonCircuitTable(word, circuit); }
};

// --- Types, heights and head losses -------------------------------------------

struct TypeCase {
    const char* label;
    // Each entry holds line, item and value, in that order.
    std::vector<Item> given;  //!< circuit 1, besides the column pressure and heights
    Int type;
    Real returnHeight;  //!< [m]
    Int returnStatus;   //!< of 124.4
    Real lossIn;
    Real lossOut;
    Int pipeworkSets;  //!< Ioption 5
};

void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.label; }

const TypeCase kTypeCases[] = {
    {"Type1ReturnsAtTheLiquidHeightWithoutLosses", {{125, 3, 1}}, 1, 3.0, kItemStatusNotExamined, 0.0, 0.0, 0},
    {"Type2IsTheDefaultAndHasPipework", {{124, 4, 4.0}}, 2, 4.0, kItemStatusAccepted, NotGivenReal, NotGivenReal, 1},
    {"Type3HeadLossDefaults", {{125, 3, 3}, {124, 4, 4.0}}, 3, 4.0, kItemStatusAccepted, 0.25, 0.1, 0},
    {"Type3GivenHeadLosses",
     {{125, 3, 3}, {124, 4, 4.0}, {125, 1, 5}, {125, 2, 2}},
     3,
     4.0,
     kItemStatusAccepted,
     5,
     2,
     0},
    {"Type4ReturnsAtTheLiquidHeight",
     {{125, 3, 4}, {124, 4, 9.0}},
     4,
     3.0,
     kItemStatusNotExamined,
     NotGivenReal,
     NotGivenReal,
     0},
};

class CircuitTypeTest : public ThermosiphonLinesTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(CircuitTypeTest, SetsReturnHeightHeadLossesAndPipeworkCount) {
    const TypeCase& c = GetParam();
    Give({{124, 5, 2.0e5}, {124, 2, 3.0}, {124, 3, 0.5}});
    Give(c.given);
    CheckThermosiphonLines(status);
    EXPECT_EQ(arrayModel.ThermosiphonCircuitCodes(kThermosiphonCircuitType, 1), c.type);
    EXPECT_EQ(arrayModel.ThermosiphonCircuitCodes(kThermosiphonCircuitCalculation, 1), 1);
    EXPECT_DOUBLE_EQ(Table(kThermosiphonLiquidHeight), 3.0);
    EXPECT_DOUBLE_EQ(Table(kThermosiphonInletHeight), 0.5);
    EXPECT_DOUBLE_EQ(Table(kThermosiphonReturnHeight), c.returnHeight);
    EXPECT_EQ(StatusOf(124, 4, 1), c.returnStatus);
    // Compared exactly, because for types 2 and 4 the expected value is the not-given marker.
    EXPECT_EQ(Table(kThermosiphonHeadLossIn), c.lossIn);
    EXPECT_EQ(Table(kThermosiphonHeadLossOut), c.lossOut);
    EXPECT_EQ(arrayModel.Ioption(kIoptionPipeworkCount), c.pipeworkSets);
    // The derived count is also written back as the value of item 24.5, so the item and the word
    // agree.
    EXPECT_EQ(ValueOf(24, 5, 0), c.pipeworkSets);
    EXPECT_EQ(status(kRunErrors), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CircuitTypeTest, ::testing::ValuesIn(kTypeCases),
                         [](const auto& info) { return std::string(info.param.label); });

struct HeightCase {
    const char* label;
    std::vector<Item> given;
    Int liquidStatus;  //!< of 124.2
    Int inletStatus;   //!< of 124.3
    Int returnStatus;  //!< of 124.4
};

void PrintTo(const HeightCase& c, std::ostream* os) { *os << c.label; }

// Some rows test the margins. With the liquid at 3.0 m an inlet at 2.95 m is refused, so 0.05 m
// below the surface is not enough, and a return at 0.55 m is refused above an inlet at 0.5 m. A
// return at 2.0 m is under the surface but well above the inlet and merely warns. At 24 m it is
// refused as too high.
const HeightCase kHeightCases[] = {
    {"InOrder", {{124, 2, 3.0}, {124, 3, 0.5}, {124, 4, 4.0}}, 4, 4, 4},
    {"InletBelowTheFootWarns", {{124, 2, 3.0}, {124, 3, -0.5}, {124, 4, 4.0}}, 4, 5, 4},
    {"InletAtTheLiquidSurfaceRefused", {{124, 2, 3.0}, {124, 3, 2.95}, {124, 4, 4.0}}, 4, 6, 4},
    {"ReturnBelowTheLiquidSurfaceWarns", {{124, 2, 3.0}, {124, 3, 0.5}, {124, 4, 2.0}}, 4, 4, 5},
    {"ReturnAtTheInletRefused", {{124, 2, 3.0}, {124, 3, 0.5}, {124, 4, 0.55}}, 4, 4, 6},
    {"ReturnFarAboveRefused", {{124, 2, 3.0}, {124, 3, 0.5}, {124, 4, 24.0}}, 4, 4, 6},
    // A refused liquid height bounds neither: they are judged on their own.
    {"LiquidRefusedLeavesTheOthersAccepted", {{124, 2, 0.1}, {124, 3, 0.5}, {124, 4, 4.0}}, 6, 4, 4},
    {"LiquidOmittedLeavesTheOthersAccepted", {{124, 3, 0.5}, {124, 4, 4.0}}, 9, 4, 4},
    {"NoneGivenAllRequired", {}, 9, 9, 9},
};

class HeightTest : public ThermosiphonLinesTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(HeightTest, HoldsInletBelowLiquidBelowReturn) {
    const HeightCase& c = GetParam();
    // Given because this stream has no liquid head pressure, which makes the column pressure a
    // required item.
    Give(124, 5, 1, 2.0e5);
    Give(c.given);
    CheckThermosiphonLines(status);
    EXPECT_EQ(StatusOf(124, 2, 1), c.liquidStatus);
    EXPECT_EQ(StatusOf(124, 3, 1), c.inletStatus);
    EXPECT_EQ(StatusOf(124, 4, 1), c.returnStatus);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeightTest, ::testing::ValuesIn(kHeightCases),
                         [](const auto& info) { return std::string(info.param.label); });

// --- Column pressure ---------------------------------------------------------

struct PressureCase {
    const char* label;
    Real liquidHead;  //!< Astream 18 of the stream [Pa]
    Real given;       //!< 124.5 [Pa]
    Real pressure;    //!< Athsiph 4 [Pa]
    Int itemStatus;
};

void PrintTo(const PressureCase& c, std::ostream* os) { *os << c.label; }

// With a liquid head of 2.0e5 Pa a given pressure may differ by a tiny part: 0.9e-5 of it, 1.8 Pa,
// is accepted and the given value kept, while 5e-5, 10 Pa, is refused and the liquid head used.
// Without a liquid head the item is required, and a low 500 Pa is kept with a warning.
const PressureCase kPressureCases[] = {
    {"LiquidHeadIsTheDefault", 2.0e5, NotGivenReal, 2.0e5, kItemStatusRealDefault},
    {"WithinTheBandAccepted", 2.0e5, 2.0e5 * (1 + 0.9e-5), 2.0e5 * (1 + 0.9e-5), kItemStatusAccepted},
    {"BelowTheBandRefused", 2.0e5, 2.0e5 * (1 - 5e-5), 2.0e5, kItemStatusOutsidePermitted},
    {"AboveTheBandRefused", 2.0e5, 2.0e5 * (1 + 5e-5), 2.0e5, kItemStatusOutsidePermitted},
    {"WithoutLiquidHeadRequired", NotGivenReal, NotGivenReal, NotGivenReal, kItemStatusRequiredButOmitted},
    {"WithoutLiquidHeadGiven", NotGivenReal, 5.0e5, 5.0e5, kItemStatusAccepted},
    {"WithoutLiquidHeadLowWarns", NotGivenReal, 500, 500, kItemStatusOutsideExpected},
};

class ColumnPressureTest : public ThermosiphonLinesTest, public ::testing::WithParamInterface<PressureCase> {};

TEST_P(ColumnPressureTest, IsTheLiquidHeadPressureWhenThatIsGiven) {
    const PressureCase& c = GetParam();
    arrayModel.Astream(kAstreamLiquidHead, 2) = c.liquidHead;
    // All heights are given and valid, so an error counted below can come from the column pressure
    // alone.
    Give({{124, 2, 3.0}, {124, 3, 0.5}, {124, 4, 4.0}});
    if (c.given != NotGivenReal) Give(124, 5, 1, c.given);
    CheckThermosiphonLines(status);
    EXPECT_DOUBLE_EQ(Table(kThermosiphonColumnPressure), c.pressure);
    EXPECT_EQ(StatusOf(124, 5, 1), c.itemStatus);
    // Status 5, outside the expected range, is a warning and must not raise the error count.
    const bool error = c.itemStatus == kItemStatusOutsidePermitted || c.itemStatus == kItemStatusRequiredButOmitted;
    EXPECT_EQ(status(kRunErrors), error ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColumnPressureTest, ::testing::ValuesIn(kPressureCases),
                         [](const auto& info) { return std::string(info.param.label); });

// --- Circuits and streams ----------------------------------------------------

TEST_F(ThermosiphonLinesTest, HotStreamNamedForACircuitIsRefusedAndTheCircuitChecked) {
    arrayModel.Istream(kIstreamType, 2) = kHotStream;
    // Item 124.6 names stream 2, which has just been made hot, and is refused. The circuit is
    // still checked, as the accepted liquid height shows, and the refusal is the one error
    // counted.
    Give({{124, 6, 2}, {124, 5, 2.0e5}, {124, 2, 3.0}, {124, 3, 0.5}, {124, 4, 4.0}});
    CheckThermosiphonLines(status);
    EXPECT_EQ(StatusOf(124, 6, 1), kItemStatusOutsidePermitted);
    EXPECT_EQ(Logged(msg::ItemCodeNotAllowed, 124, 6), 1);
    EXPECT_EQ(status(kRunErrors), 1);
    EXPECT_EQ(StatusOf(124, 2, 1), kItemStatusAccepted);
}

TEST_F(ThermosiphonLinesTest, CountsOnlyTheCircuitsHeldAndSkipsThoseWithoutAStream) {
    ArrayModel& am = arrayModel;
    am.Ioption(kIoptionStreamCount) = 4;
    am.Ioption(kIoptionThermosiphonStreamCount) = 5;  // refused earlier: more circuits than held
    // Circuit 2 has no stream and is passed over, while circuits 1 and 3 belong to streams 2 and
    // 4. Those two are given the required items. A check of any other circuit would find them
    // missing and raise the error count. Both are of the default type 2, which makes two pipework
    // sets.
    am.ThermosiphonCircuitCodes(kThermosiphonCircuitStream, 2) = 0;
    am.ThermosiphonCircuitCodes(kThermosiphonCircuitStream, 3) = 4;
    am.Istream(kIstreamType, 4) = kThermosiphonStream;
    for (Int circuit : {1, 3}) {
        Give(124, 5, circuit, 2.0e5);
        Give(124, 2, circuit, 3.0);
        Give(124, 3, circuit, 0.5);
        Give(124, 4, circuit, 4.0);
    }
    CheckThermosiphonLines(status);
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(StatusOf(125, 3, 2), kItemStatusNotExamined);
    EXPECT_EQ(arrayModel.Ioption(kIoptionPipeworkCount), 2);
}

TEST_F(ThermosiphonLinesTest, GivenPipeworkCountBeyondTwelveRefused) {
    Give({{124, 5, 2.0e5}, {124, 2, 3.0}, {124, 3, 0.5}, {124, 4, 4.0}});
    // The refused 13 is replaced by the count derived from the circuits, which is 1 here, and not
    // by the limit of 12.
    Give(24, 5, 0, 13);
    CheckThermosiphonLines(status);
    EXPECT_EQ(StatusOf(24, 5, 0), kItemStatusOutsidePermitted);
    EXPECT_EQ(arrayModel.Ioption(kIoptionPipeworkCount), 1);
}

// --- Pipework ----------------------------------------------------------------

class PipeworkLinesTest : public ThermosiphonLinesTest {
protected:
    //! Circuit 1 of stream 2 has pipework: pipework set 1.
    void SetUp() override {
        ThermosiphonLinesTest::SetUp();
        // The default type would be 2 as well, but the check that fills it in is not run in these
        // tests.
        arrayModel.ThermosiphonCircuitCodes(kThermosiphonCircuitType, 1) = 2;
        arrayModel.Ioption(kIoptionPipeworkCount) = 1;
    }
    //! Pipe element P of line 721 (inlet) or 722 (outlet) of set 1 as given;
    //! NotGivenReal where omitted.
    static void GiveElement(Int line, Int P, std::vector<Real> values) {
        // An element takes six consecutive items of its line, so value k, counted from 0, of
        // element P goes to item 6 * (P - 1) + k + 1: the length of element 2 (k = 2) is item 9. A
        // short list leaves the remaining items omitted, while a 0 in the list is given as a
        // value.
        for (std::size_t k = 0; k < values.size(); ++k)
            if (values[k] != NotGivenReal) Give(line, 6 * (P - 1) + static_cast<Int>(k) + 1, 1, values[k]);
    }
    static Real Element(Int word, Int P) { return arrayModel.PipeworkElementInput(word, P, 1); }
};

constexpr Real kOmit = NotGivenReal;

TEST_F(PipeworkLinesTest, ListEndsAtTheFirstZeroType) {
    GiveElement(721, 1, {1, 0.1, 2.0});
    GiveElement(721, 2, {2, kOmit, 60.0});
    GiveElement(721, 3, {0, 0.1, 2.0});
    CheckPipeworkLines(status);
    EXPECT_EQ(status(kRunErrors), 0);
    // Item 720.1 is omitted, so the set takes stream 2 from the circuit, and the stream's own word
    // points back to set 1.
    EXPECT_EQ(arrayModel.PipeworkCodes(kPipeworkStream, 1), 2);
    EXPECT_EQ(arrayModel.PipeworkCodes(kPipeworkKind, 1), kThermosiphonPipework);
    EXPECT_EQ(StatusOf(720, 1, 1), kItemStatusIntegerDefault);
    EXPECT_EQ(arrayModel.Istream(kIstreamPipeworkSet, 2), 1);
    EXPECT_EQ(arrayModel.PipeworkCodes(kPipeworkInletElementCount, 1), 2);
    EXPECT_EQ(arrayModel.PipeworkCodes(kPipeworkOutletElementCount, 1), 0);
    EXPECT_EQ(Element(kPipeElementType, 2), 2.0);
    // The second element's diameter is the first's; a long pipe may be 60 m.
    EXPECT_DOUBLE_EQ(Element(kPipeElementDiameter, 2), 0.1);
    EXPECT_EQ(StatusOf(721, 8, 1), kItemStatusRealDefault);
    EXPECT_DOUBLE_EQ(Element(kPipeElementLength, 2), 60.0);
    // Nothing after the third element's type is looked at.
    EXPECT_EQ(StatusOf(721, 13, 1), kItemStatusIntegerDefault);  // a 0 type counts as omitted
    EXPECT_EQ(ValueOf(721, 13, 1), 0.0);
    EXPECT_EQ(StatusOf(721, 14, 1), kItemStatusNotExamined);
    // The zero that ends the list stays in the item but is not stored as an element type, so the
    // word still reads as not given.
    EXPECT_EQ(Element(kPipeElementType, 3), NotGivenReal);
}

TEST_F(PipeworkLinesTest, NumberInParallelCarriesOnAtLeastOne) {
    GiveElement(722, 1, {1, 0.1, 2.0, kOmit, kOmit, 3});
    GiveElement(722, 2, {1, kOmit, 2.0});
    // A given 0 is accepted and stored as it is, but it is not carried on: element 4 omits the
    // number and gets max(0, 1) = 1. Element 2 shows the plain case, taking over the 3 of element
    // 1.
    GiveElement(722, 3, {1, kOmit, 2.0, kOmit, kOmit, 0});
    GiveElement(722, 4, {5, kOmit});
    CheckPipeworkLines(status);
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(arrayModel.PipeworkCodes(kPipeworkOutletElementCount, 1), 4);
    // Inlet and outlet elements share one table; the outlet words lie this far behind the inlet
    // words of the same element.
    const Int o = kPipeworkOutletOffset;
    EXPECT_EQ(Element(o + kPipeElementInParallel, 1), 3.0);
    EXPECT_EQ(Element(o + kPipeElementInParallel, 2), 3.0);
    EXPECT_EQ(Element(o + kPipeElementInParallel, 3), 0.0);
    EXPECT_EQ(Element(o + kPipeElementInParallel, 4), 1.0);
    EXPECT_EQ(Element(o + kPipeElementInSeries, 4), 1.0);
    // Only a type-5 element has velocity heads, 0 unless given; it has no length.
    EXPECT_EQ(Element(o + kPipeElementVelocityHeads, 4), 0.0);
    EXPECT_EQ(Element(o + kPipeElementVelocityHeads, 1), NotGivenReal);
    // Item 21 is 6 * 3 + 3, the length of element 4.
    EXPECT_EQ(StatusOf(722, 21, 1), kItemStatusNotExamined);
    EXPECT_EQ(Element(kPipeElementType, 1), NotGivenReal);  // the inlet words stay empty
}

struct ElementCase {
    const char* label;
    std::vector<Real> element;  //!< items 1 to 6 of inlet element 1
    Int item;                   //!< the item looked at
    Int itemStatus;
    Int count;  //!< inlet elements accepted
};

void PrintTo(const ElementCase& c, std::ostream* os) { *os << c.label; }

// A bad diameter, length or number in series leaves the element in the list, so the count stays 1
// and the error is reported beside it. A type of 9 ends the list at once, as a zero type does, but
// with an error, and the count is 0. The 60 m refused here for type 1 is accepted for type 2 in
// the list test above.
const ElementCase kElementCases[] = {
    {"FirstDiameterRequired", {1, kOmit, 2.0}, 2, kItemStatusRequiredButOmitted, 1},
    {"ShortLengthTooLongRefused", {1, 0.1, 60.0}, 3, kItemStatusOutsidePermitted, 1},
    {"ArcRadiusBelowTheDiameterWarns", {3, 0.1, 0.05}, 3, kItemStatusOutsideExpected, 1},
    {"TypeBeyondEightEndsTheList", {9, 0.1, 2.0}, 1, kItemStatusOutsidePermitted, 0},
    {"SeriesBelowATenthRefused", {1, 0.1, 2.0, kOmit, 0.05}, 5, kItemStatusOutsidePermitted, 1},
};

class PipeElementTest : public PipeworkLinesTest, public ::testing::WithParamInterface<ElementCase> {};

TEST_P(PipeElementTest, JudgesTheElementItems) {
    const ElementCase& c = GetParam();
    GiveElement(721, 1, c.element);
    CheckPipeworkLines(status);
    EXPECT_EQ(StatusOf(721, c.item, 1), c.itemStatus);
    EXPECT_EQ(arrayModel.PipeworkCodes(kPipeworkInletElementCount, 1), c.count);
    const bool error = c.itemStatus == kItemStatusOutsidePermitted || c.itemStatus == kItemStatusRequiredButOmitted;
    EXPECT_EQ(status(kRunErrors), error ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PipeElementTest, ::testing::ValuesIn(kElementCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Each element repeats the line's six items; a refused item's message is
// described as its own place among them (the second element's length, item
// 9, as the length of item 3), not as the line's item 1.
TEST_F(PipeworkLinesTest, ElementMessagesDescribeTheirOwnItems) {
    GiveElement(721, 1, {1, 0.1, 2.0});
    GiveElement(721, 2, {1, 0.1, 0.0});
    GiveElement(722, 1, {1, 0.1, 2.0, kOmit, 0.05});
    CheckPipeworkLines(status);
    EXPECT_EQ(status(kRunErrors), 2);
    // Looks for the first message about the given line and item and returns the catalogue text its
    // fourth integer parameter points to. The fallback text makes a missing message visible in the
    // failure output.
    auto described = [](Int line, Int item) {
        for (Int p = 1; p <= messageLog.entryCount; ++p)
            if (messageLog.integerParameters(1, p) == line && messageLog.integerParameters(2, p) == item)
                return std::string(inputCatalogue.entries(messageLog.integerParameters(4, p)).view());
        return std::string("(no message)");
    };
    // Calling rfind with position 0 tests the beginning of the text, so what follows the
    // description does not matter.
    EXPECT_EQ(described(721, 9).rfind("In-pipe length", 0), 0u) << described(721, 9);
    EXPECT_EQ(described(722, 5).rfind("Outlet pipe:Num.in series", 0), 0u) << described(722, 5);
}

TEST_F(PipeworkLinesTest, WrongStreamNumberChecksNoPipe) {
    Give(720, 1, 1, 1);
    GiveElement(721, 1, {1, 0.1, 2.0});
    CheckPipeworkLines(status);
    EXPECT_EQ(StatusOf(720, 1, 1), kItemStatusOutsidePermitted);
    EXPECT_EQ(status(kRunErrors), 1);
    EXPECT_EQ(StatusOf(721, 1, 1), kItemStatusNotExamined);
    EXPECT_EQ(arrayModel.Istream(kIstreamPipeworkSet, 2), 0);
    EXPECT_EQ(arrayModel.PipeworkCodes(kPipeworkInletElementCount, 1), 0);
}

TEST_F(PipeworkLinesTest, CircuitWithoutAStreamGetsNoSet) {
    // The first circuit has no stream; the second, of stream 2, takes set 1.
    ArrayModel& am = arrayModel;
    // Circuit 1 keeps the type 2 from SetUp, so the missing stream is the one reason it gets no
    // set. Sets are numbered over the circuits that have one, so the set number can differ from
    // the circuit number: circuit 2 has set 1 here.
    am.Ioption(kIoptionThermosiphonStreamCount) = 2;
    am.ThermosiphonCircuitCodes(kThermosiphonCircuitStream, 1) = 0;
    am.ThermosiphonCircuitCodes(kThermosiphonCircuitStream, 2) = 2;
    am.ThermosiphonCircuitCodes(kThermosiphonCircuitType, 2) = 2;
    GiveElement(721, 1, {1, 0.1, 2.0});
    CheckPipeworkLines(status);
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(am.PipeworkCodes(kPipeworkStream, 1), 2);
    EXPECT_EQ(am.PipeworkCodes(kPipeworkStream, 2), 0);
    EXPECT_EQ(am.Istream(kIstreamPipeworkSet, 2), 1);
    EXPECT_EQ(am.PipeworkCodes(kPipeworkInletElementCount, 1), 1);
}

}  // namespace
}  // namespace pf
