#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/InputChecks.hpp"
#include "checks/LayerElements.hpp"
#include "stores/run/words/AgeomLayWords.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "tests/common/InputItemFixture.hpp"

namespace pf {
namespace {

constexpr Real kSideBar = 0.016;  // the first end bar's default length [m]

//! One element of a list as given: type, number, length, distance, stream
//! (NotGivenReal where omitted).
struct Element {
    Real type = NotGivenReal;
    Real number = NotGivenReal;
    Real length = NotGivenReal;
    Real distance = NotGivenReal;
    Real stream = NotGivenReal;
};
constexpr Real kOmit = NotGivenReal;

class LayerElementLinesTest : public InputItemFixture {
protected:
    //! A rating run of a standard core without a layer pattern: one hot and
    //! one cold stream, two distributor sets.
    void SetUp() override {
        InputItemFixture::SetUp();
        ArrayModel& am = arrayModel;
        am.Ioption(kIoptionStreamCount) = 2;      // streams
        am.Ioption(kIoptionLayerTypeCount) = 1;   // layer types
        am.Ioption(kIoptionCalculationMode) = 1;  // calculation mode
        am.IgeomPF(kIgeomPFExchangerType) = 1;    // standard core
        am.IgeomPF(kIgeomPFDistributorSets) = 2;  // distributor sets
        am.IgeomPF(kIgeomPFLayerGroups) = 1;      // layer groups
        am.AgeomPF(kAgeomPFSideBarWidth) = kSideBar;
        am.Istream(kIstreamType, 1) = 1;  // hot
        am.Istream(kIstreamType, 2) = 2;  // cold
    }
    static void GiveList(Int lt, Real layers, const std::vector<Element>& list) {
        Give(150, 1, lt, layers);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Int base = 6 * static_cast<Int>(i);
            const Element& e = list[i];
            const Real values[] = {e.type, e.number, e.length, e.distance, e.stream};
            for (Int place = 1; place <= 5; ++place)
                if (values[place - 1] != kOmit) Give(151, base + place, lt, values[place - 1]);
        }
    }
    static Int TypeOf(Int k, Int lt = 1) { return arrayModel.LayerElementLists.Layer_ElementType(k, lt); }
    static Real LengthOf(Int k, Int lt = 1) { return arrayModel.LayerElementLists.Layer_ElementLength(k, lt); }
    static Real DistanceOf(Int k, Int lt = 1) { return arrayModel.LayerElementLists.Layer_ElementDistance(k, lt); }
    static Int ElementStatus(Int k, Int place, Int lt = 1) { return StatusOf(151, 6 * (k - 1) + place, lt); }
};

// A stream on a standard core with every type omitted: the list is built
// from the expected types alone, and its lengths add up to its last distance.
TEST_F(LayerElementLinesTest, OmittedTypesFollowTheExpectedSuccession) {
    GiveList(1, 10, {{}, {kOmit, 1, 0.1}, {kOmit, 1, 1.0}, {kOmit, kOmit, 0.1}, {}, {}});
    CheckLayerElementLines(status);

    const Int expected[] = {kEndBar, kInletDistributor, kZone, kOutletDistributor, kEndBar, kEndOfList};
    for (Int k = 1; k <= 6; ++k) EXPECT_EQ(TypeOf(k), expected[k - 1]) << "element " << k;
    EXPECT_EQ(arrayModel.IgeomLay(kIgeomLayElements, 1), 6);  // the list ends at its end element
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(arrayModel.LayerElementLists.Layer_ElementNo(4, 1), 1);  // the closing end carries the opening's set
    EXPECT_EQ(arrayModel.LayerElementLists.Layer_StreamNo(3, 1), 1);
    EXPECT_EQ(arrayModel.LayerTypeStreams(1, 1), 3);  // both ends of stream 1
    EXPECT_DOUBLE_EQ(LengthOf(1), kSideBar);

    Real sum = 0;
    for (Int k = 1; k <= 5; ++k) sum += LengthOf(k);
    EXPECT_NEAR(DistanceOf(6), sum, 1e-12);
    EXPECT_NEAR(arrayModel.AgeomPF(kAgeomPFCoreLength), sum, 1e-12);  // the core length from the complete list
    EXPECT_EQ(arrayModel.IgeomLay(kIgeomLayKind, 1), 1);              // zones carry the hot stream only
}

// --- Grammar ------------------------------------------------------------------

struct GrammarCase {
    const char* label;
    Real streams;  //!< 150.3
    std::vector<Element> list;
    Int element;     //!< the element looked at
    Int type;        //!< its type after the check
    Int typeStatus;  //!< ItemStatus of its type item
};

void PrintTo(const GrammarCase& c, std::ostream* os) { *os << c.label; }

const GrammarCase kGrammarCases[] = {
    {"ClosingWithTheSameGroupKeepsTheGivenType",
     1,
     {{4}, {1, 1, 0.1}, {3, 1, 1.0}, {1, 1, 0.1}, {4}, {16}},
     4,
     kInletDistributor,
     6},
    {"ClosingWithTheOtherCrossflowKindKeepsTheGivenType",
     1,
     {{4}, {1, 1, 0.1}, {3, 1, 1.0}, {12, 1}, {4}, {16}},
     4,
     kCrossflowOutlet,
     6},
    {"EmptyZoneAfterAZoneIsRefused",
     1,
     {{4}, {1, 1, 0.1}, {3, 1, 0.5}, {17, 1, 0.5}, {2, 1, 0.1}, {4}, {16}},
     4,
     kEmptyZone,
     6},
    {"ZoneAfterAnEndBarIsRefusedAndKept", 1, {{4}, {3, 1, 0.5}}, 2, kZone, 6},
    {"NoStreamsEmptyZoneTakenWhenOmitted", 0, {{}, {kOmit, 1, 1.0}, {}, {}}, 2, kEmptyZone, 3},
    {"NoStreamsEndBarAfterTheEmptyZone", 0, {{}, {kOmit, 1, 1.0}, {}, {}}, 3, kEndBar, 3},
    {"NoStreamsEndOfListFourth", 0, {{}, {kOmit, 1, 1.0}, {}, {}}, 4, kEndOfList, 3},
    {"NoStreamsOtherTypeIsRefused", 0, {{}, {3, 1, 1.0}, {}, {}}, 2, kEmptyZone, 6},
};

class GrammarTest : public LayerElementLinesTest, public ::testing::WithParamInterface<GrammarCase> {};

TEST_P(GrammarTest, TypesFollowTheAllowedSuccessions) {
    const GrammarCase& c = GetParam();
    Give(150, 3, 1, c.streams);
    GiveList(1, 10, c.list);
    CheckLayerElementLines(status);
    EXPECT_EQ(TypeOf(c.element), c.type);
    EXPECT_EQ(ElementStatus(c.element, 1), c.typeStatus);
}

INSTANTIATE_TEST_SUITE_P(Cases, GrammarTest, ::testing::ValuesIn(kGrammarCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(LayerElementLinesTest, ListWithoutStreamsEndsAtItsFourthElement) {
    Give(150, 3, 1, 0);
    GiveList(1, 10, {{}, {kOmit, 1, 1.0}, {}, {}, {4}, {16}});
    CheckLayerElementLines(status);
    EXPECT_EQ(arrayModel.IgeomLay(kIgeomLayElements, 1), 4);
    EXPECT_EQ(arrayModel.IgeomLay(kIgeomLayFirstEmptyZoneFin, 1), 1);  // the empty zone's fin
    EXPECT_EQ(ElementStatus(2, 2), 4);
}

TEST_F(LayerElementLinesTest, OpeningNumberTakesTheStreamItemAndTheClosingEndMustCarryIt) {
    arrayModel.Ioption(kIoptionStreamCount) = 3;
    arrayModel.IgeomPF(kIgeomPFDistributorSets) = 3;
    GiveList(1, 10, {{4}, {1, kOmit, 0.1, kOmit, 3}, {3, 1, 1.0}, {2, 2, 0.1}, {4}, {16}});
    CheckLayerElementLines(status);
    EXPECT_EQ(arrayModel.LayerElementLists.Layer_ElementNo(2, 1), 3);
    EXPECT_EQ(ElementStatus(4, 2), 6);  // 2 where 3 opened the section
}

// An opening distributor whose number is no distributor set: the end is not
// looked at, and nothing outside the 20 sets is written.
TEST_F(LayerElementLinesTest, OpeningNumberOutsideTheSetsSkipsTheDistributorEnd) {
    arrayModel.IgeomPF(kIgeomPFDistributorSets) = 20;
    GiveList(1, 10, {{4}, {1, kOmit, 0.1, kOmit, 45}, {3, 1, 1.0}, {2, kOmit, 0.1}, {4}, {16}});
    ASSERT_NO_THROW(CheckLayerElementLines(status));
    EXPECT_EQ(arrayModel.LayerElementLists.Layer_ElementNo(2, 1), 45);
    for (Int set = 1; set <= 20; ++set) EXPECT_EQ(arrayModel.Idistrib(kIdistribElementType, 1, set), 0) << set;
    EXPECT_GT(status(kRunErrors), 0);  // the stream item 45 is no stream
}

// --- Lengths and distances ----------------------------------------------------

struct LengthCase {
    const char* label;
    Real zoneLength;    //!< given length of the zone (element 3), or omitted
    Real zoneDistance;  //!< given distance of the zone, or omitted
    Real heldLength;    //!< the zone's length after the check
    Int lengthStatus;
};

void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.label; }

// Before the zone the list has run 0.016 + 0.1 = 0.116 m.
const LengthCase kLengthCases[] = {
    {"LengthFromTheDistances", kOmit, 1.116, 1.0, 2},
    {"GivenLengthAgrees", 1.0, 1.116, 1.0, 4},
    {"GivenLengthOffBeyondTheToleranceWarns", 1.0002, 1.116, 1.0002, 5},
    {"GivenLengthOffBeyondTwoMillimetresIsAnError", 1.002, 1.116, 1.0, 6},
    {"DistanceShortOfTheRunningDistanceNeedsTheLength", kOmit, 0.05, NotGivenReal, 9},
    {"LengthAloneIsAccepted", 0.8, kOmit, 0.8, 4},
};

class LengthTest : public LayerElementLinesTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(LengthTest, LengthAndDistanceAgreeWithinTheTolerance) {
    const LengthCase& c = GetParam();
    Give(150, 3, 1, 1);
    GiveList(1, 10, {{4}, {1, 1, 0.1}, {3, 1, c.zoneLength, c.zoneDistance}, {2, 1, 0.1}, {4}, {16}});
    CheckLayerElementLines(status);
    EXPECT_EQ(ElementStatus(3, 3), c.lengthStatus);
    if (c.heldLength == NotGivenReal)
        EXPECT_EQ(LengthOf(3), NotGivenReal);
    else
        EXPECT_NEAR(LengthOf(3), c.heldLength, 1e-12);
    EXPECT_GE(LengthOf(3) == NotGivenReal ? 0.0 : LengthOf(3), 0.0);  // never a negative length
}

INSTANTIATE_TEST_SUITE_P(Cases, LengthTest, ::testing::ValuesIn(kLengthCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(LayerElementLinesTest, ElementPastTheCoreLengthIsAnError) {
    arrayModel.AgeomPF(kAgeomPFCoreLength) = 1.0;
    GiveList(1, 10, {{4}, {1, 1, 0.1}, {3, 1, 1.0}, {2, 1, 0.1}, {4}, {16}});
    CheckLayerElementLines(status);
    EXPECT_EQ(ElementStatus(3, 3), 6);  // 0.116 + 1.0 passes 1.0 + 1 mm
}

TEST_F(LayerElementLinesTest, EndOfListTakesTheRestOfTheCoreLength) {
    arrayModel.AgeomPF(kAgeomPFCoreLength) = 1.5;
    GiveList(1, 10, {{4}, {1, 1, 0.1}, {3, 1, 1.0}, {2, 1, 0.1}, {4}, {16}});
    CheckLayerElementLines(status);
    EXPECT_NEAR(LengthOf(6), 1.5 - (2 * kSideBar + 1.2), 1e-12);
    EXPECT_NEAR(DistanceOf(6), 1.5, 1e-12);
    EXPECT_EQ(Logged(msg::LongEndElement), 1);  // above 10 mm
}

TEST_F(LayerElementLinesTest, AcceptedEndBarBecomesTheDefaultOfLaterEndBars) {
    arrayModel.Ioption(kIoptionLayerTypeCount) = 2;
    GiveList(1, 10, {{4, kOmit, 0.02}, {1, 1, 0.1}, {3, 1, 1.0}, {2, 1, 0.1}, {4}, {16}});
    GiveList(2, 10, {{4}, {1, 2, 0.1}, {3, 1, 1.0}, {2, 2, 0.1}, {4}, {16}});
    CheckLayerElementLines(status);
    EXPECT_DOUBLE_EQ(LengthOf(5, 1), 0.02);
    EXPECT_DOUBLE_EQ(LengthOf(1, 2), 0.02);
}

// --- Core length and double banking --------------------------------------------

TEST_F(LayerElementLinesTest, CoreLengthIsTheMeanOfTheCompleteListsAndTheirSpreadIsReported) {
    arrayModel.Ioption(kIoptionLayerTypeCount) = 2;
    // Totals 2.000 m and 2.010 m (end bars 0.016 each).
    GiveList(1, 10, {{4}, {1, 1, 0.1}, {3, 1, 1.768}, {2, 1, 0.1}, {4}, {16}});
    GiveList(2, 6, {{4}, {1, 2, 0.1}, {3, 1, 1.778}, {2, 2, 0.1}, {4}, {16}});
    CheckLayerElementLines(status);
    EXPECT_NEAR(arrayModel.AgeomPF(kAgeomPFCoreLength), 2.005, 1e-9);
    EXPECT_EQ(Logged(msg::CoreLengthsDiffer), 1);
    // Without a pattern: 10 hot layers, 6 cold ones.
    EXPECT_NEAR(arrayModel.AgeomLay(kAgeomLayDoubleBanked, 1), 4.0 / 6.0, 1e-12);
    EXPECT_DOUBLE_EQ(arrayModel.AgeomLay(kAgeomLayDoubleBanked, 2), 0.0);
    EXPECT_EQ(arrayModel.IgeomPF(kIgeomPFLayers), 16);
    EXPECT_EQ(arrayModel.IgeomPF(kIgeomPFHighestLayerType), 2);
}

TEST_F(LayerElementLinesTest, PatternOfAlternatingKindsBanksOnlyItsOuterLayers) {
    arrayModel.Ioption(kIoptionLayerTypeCount) = 2;
    arrayModel.IgeomPF(kIgeomPFPatternLayers) = 4;  // pattern layers
    arrayModel.IgeomPF(kIgeomPFSymmetry) = 1;       // symmetry: none
    for (Int j = 1; j <= 4; ++j) arrayModel.LayerTypeSequence(j) = j % 2 == 1 ? 1 : 2;
    arrayModel.IgeomLay(kIgeomLayPatternLayers, 1) = 2;
    arrayModel.IgeomLay(kIgeomLayPatternLayers, 2) = 2;
    GiveList(1, kOmit, {{4}, {1, 1, 0.1}, {3, 1, 1.0}, {2, 1, 0.1}, {4}, {16}});
    GiveList(2, kOmit, {{4}, {1, 2, 0.1}, {3, 1, 1.0}, {2, 2, 0.1}, {4}, {16}});
    CheckLayerElementLines(status);
    EXPECT_DOUBLE_EQ(arrayModel.AgeomLay(kAgeomLayDoubleBanked, 1), 0.5);
    EXPECT_DOUBLE_EQ(arrayModel.AgeomLay(kAgeomLayDoubleBanked, 2), 0.5);
    EXPECT_EQ(StatusOf(150, 2, 1), 2);
}

}  // namespace
}  // namespace pf
