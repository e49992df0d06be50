#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/InputChecks.hpp"
#include "checks/LayerElements.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AgeomStrWords.hpp"
#include "stores/run/words/DistribWords.hpp"
#include "stores/run/words/DrawOffTableWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomStrWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "tests/common/InputItemFixture.hpp"

namespace pf {
namespace {

using Item = InputItemFixture::GivenItem;

constexpr Real kLength = 2.0;  // core length [m]
constexpr Real kWidth = 1.0;   // effective width [m]

class DistributorLinesTest : public InputItemFixture {
protected:
    //! A rating run of a standard core 2 m long and 1 m wide: a hot and a
    //! cold stream, one distributor set each.
    void SetUp() override {
        InputItemFixture::SetUp();
        ArrayModel& am = arrayModel;
        am.Ioption(kIoptionStreamCount) = 2;
        am.Ioption(kIoptionCalculationMode) = kCalculationModeMultiStream;
        am.IgeomPF(kIgeomPFExchangerType) = kStandardCore;
        am.IgeomPF(kIgeomPFDistributorSets) = 2;
        am.IgeomPF(kIgeomPFExchangersInParallel) = 1;
        am.IgeomPF(kIgeomPFExchangersPerUnit) = 1;
        am.AgeomPF(kAgeomPFCoreLength) = kLength;
        am.AgeomPF(kAgeomPFEffectiveWidth) = kWidth;
        am.Istream(kIstreamType, 1) = kHotStream;
        am.Istream(kIstreamType, 2) = kColdStream;
    }
    //! Gives the inlet and outlet ends of a set type, header location, pad fin
    //! and length A, so that nothing of them is missing.
    static void GiveEnds(Int set, Real type, Real location, Real lengthA) {
        for (Int J = 1; J <= 2; ++J) {
            Give(140 + J, 1, set, type);
            Give(145, J, set, location);
            Give(140 + J, 2, set, 1);
            Give(140 + J, 4, set, lengthA);
        }
    }
    //! Both sets' inlet and outlet ends given, and a redistributor of stream 1
    //! at its one intermediate header; with a draw-off, stream 1 has draw-off 1.
    static void GiveRedistributorOfStream1(bool drawOff) {
        ArrayModel& am = arrayModel;
        GiveEnds(1, 4, 1, 0.25);
        GiveEnds(2, 4, 1, 0.25);
        am.IgeomStr(kIgeomStrIntermediateHeaders, 1) = 1;
        am.IgeomStr(kIgeomStrFirstHeader, 1) = 1;
        am.IgeomStr(kIgeomStrLastHeader, 1) = 1;
        am.Idistrib(kIdistribStream, kRedistributorEnd, 1) = 1;
        if (drawOff) {
            am.Istream(kIstreamDrawOffCount, 1) = 1;
            am.Istream(kIstreamFirstDrawOff, 1) = 1;
            am.Ioption(kIoptionDrawOffCount) = 1;
        }
    }
    static Real D(Int word, Int end, Int set = 1) { return arrayModel.Distrib(word, end, set); }
    static Int I(Int word, Int end, Int set = 1) { return arrayModel.Idistrib(word, end, set); }
};

// --- Required items: rating against design ------------------------------------

TEST_F(DistributorLinesTest, RatingWithoutInputReportsTheInletAndOutletItemsMissing) {
    CheckDistributorLines(status);
    for (Int set = 1; set <= 2; ++set) {
        // The stream of a set is its own number.
        EXPECT_EQ(I(kIdistribStream, kInletEndOfSet, set), set);
        EXPECT_EQ(ValueOf(146, 3, set), set);
        EXPECT_EQ(StatusOf(146, 3, set), kItemStatusIntegerDefault);
        for (Int J = 1; J <= 2; ++J) {
            SCOPED_TRACE("set " + std::to_string(set) + " end " + std::to_string(J));
            EXPECT_EQ(StatusOf(140 + J, 1, set), kItemStatusRequiredButOmitted);  // type
            EXPECT_EQ(StatusOf(145, J, set), kItemStatusRequiredButOmitted);      // header location
            EXPECT_EQ(StatusOf(140 + J, 2, set), kItemStatusRequiredButOmitted);  // pad fin 1
            EXPECT_EQ(StatusOf(140 + J, 4, set), kItemStatusRequiredButOmitted);  // length A
            EXPECT_EQ(D(kDistribHeaderDiameter, J, set), NotGivenReal);           // no opening, no header
        }
    }
    EXPECT_EQ(status(kRunErrors), 16);
    EXPECT_EQ(Logged(msg::ItemRequiredButOmitted, 141, 1), 2);
}

TEST_F(DistributorLinesTest, DesignWithoutInputMissesNothing) {
    arrayModel.Ioption(kIoptionCalculationMode) = kCalculationModeDesign;
    CheckDistributorLines(status);
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(StatusOf(141, 1, 1), kItemStatusOmitted);
    EXPECT_EQ(StatusOf(142, 4, 2), kItemStatusOmitted);
    EXPECT_EQ(D(kDistribHeaderDiameter, kInletEndOfSet), NotGivenReal);
}

TEST_F(DistributorLinesTest, GivenGeometryLeavesTheDistributorsAlone) {
    for (Int use : {1, 4}) {
        SetUp();
        arrayModel.Ioption(kIoptionCalculationMode) = kCalculationModeDesign;
        arrayModel.Ioption(kIoptionDesignUseGeometry) = use;
        Give(141, 1, 1, 5);
        CheckDistributorLines(status);
        EXPECT_EQ(StatusOf(141, 1, 1), kItemStatusNotExamined);
        EXPECT_EQ(StatusOf(146, 3, 1), kItemStatusNotExamined);
        EXPECT_EQ(I(kIdistribType, kInletEndOfSet), 0);
        EXPECT_EQ(I(kIdistribStream, kInletEndOfSet), 0);
    }
}

// --- One inlet end: types, lengths, opening and header ------------------------

struct InletCase {
    const char* label;
    std::vector<Item> given;  //!< set 1
    Real lengthB;             //!< Distrib 2 [m]
    Int lengthBStatus;        //!< of 141.5
    Real opening;             //!< Distrib 9 [m]
    Int nozzles;              //!< Idistrib 7
    Int errors;
};

void PrintTo(const InletCase& c, std::ostream* os) { *os << c.label; }

const InletCase kInletCases[] = {
    // Length B of type 5 defaults to length A and may not exceed it.
    {"Type5LengthBFromLengthA", {{141, 1, 5}, {145, 1, 1}, {141, 4, 0.3}}, 0.3, kItemStatusRealDefault, 0.3, 1, 0},
    {"Type5LengthBShorter",
     {{141, 1, 5}, {145, 1, 1}, {141, 4, 0.3}, {141, 5, 0.2}},
     0.2,
     kItemStatusAccepted,
     0.2,
     1,
     0},
    {"Type5LengthBLongerThanARefused",
     {{141, 1, 5}, {145, 1, 1}, {141, 4, 0.3}, {141, 5, 0.35}},
     0.3,
     kItemStatusOutsidePermitted,
     0.3,
     1,
     1},
    // Length B of type 2 runs across the width: the opening.
    {"Type2AcrossTheWidth",
     {{141, 1, 2}, {145, 1, 1}, {141, 4, 0.3}, {141, 5, 0.6}},
     0.6,
     kItemStatusAccepted,
     0.6,
     1,
     0},
    // Headers on both sides halve the width length B may take and double the
    // nozzles expected.
    {"Type2BothSidesHalfWidth",
     {{141, 1, 2}, {145, 1, 4}, {141, 4, 0.3}, {141, 5, 0.4}},
     0.4,
     kItemStatusAccepted,
     0.4,
     2,
     0},
    {"Type2BothSidesTooWideRefused",
     {{141, 1, 2}, {145, 1, 4}, {141, 4, 0.3}, {141, 5, 0.6}},
     NotGivenReal,
     kItemStatusOutsidePermitted,
     NotGivenReal,
     2,
     1},
    // Type 1 opens over the effective width, its header centred by default.
    {"Type1OpensOverTheWidth", {{141, 1, 1}, {141, 4, 0.3}}, NotGivenReal, kItemStatusNotExamined, kWidth, 1, 0},
    // Type 4: length A is the opening.
    {"Type4LengthAIsTheOpening",
     {{141, 1, 4}, {145, 1, 2}, {141, 4, 0.25}},
     NotGivenReal,
     kItemStatusNotExamined,
     0.25,
     1,
     0},
};

class InletEndTest : public DistributorLinesTest, public ::testing::WithParamInterface<InletCase> {};

TEST_P(InletEndTest, DerivesOpeningAndHeaderDiameter) {
    const InletCase& c = GetParam();
    arrayModel.IgeomPF(kIgeomPFDistributorSets) = 1;
    arrayModel.Ioption(kIoptionStreamCount) = 1;
    Give({{141, 2, 1}, {141, 3, 1}, {142, 1, 4}, {142, 2, 1}, {142, 4, 0.2}, {145, 2, 1}});
    Give(c.given);
    CheckDistributorLines(status);
    EXPECT_EQ(D(kDistribLengthB, kInletEndOfSet), c.lengthB);
    EXPECT_EQ(StatusOf(141, 5, 1), c.lengthBStatus);
    EXPECT_DOUBLE_EQ(D(kDistribOpening, kInletEndOfSet), c.opening);
    if (IsValueGiven(c.opening))
        EXPECT_DOUBLE_EQ(D(kDistribHeaderDiameter, kInletEndOfSet), c.opening + 0.03);
    else
        EXPECT_EQ(D(kDistribHeaderDiameter, kInletEndOfSet), NotGivenReal);
    EXPECT_EQ(I(kIdistribNozzlesPerUnit, kInletEndOfSet), c.nozzles);
    EXPECT_DOUBLE_EQ(D(kDistribFlowFraction, kInletEndOfSet), 1.0);
    EXPECT_EQ(status(kRunErrors), c.errors);
}

INSTANTIATE_TEST_SUITE_P(Cases, InletEndTest, ::testing::ValuesIn(kInletCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(DistributorLinesTest, NozzleExpectedNoWiderThanTheHeader) {
    GiveEnds(1, 4, 1, 0.25);
    GiveEnds(2, 4, 1, 0.25);
    Give(141, 6, 1, 0.2);  // within the header of 0.28 m
    Give(142, 6, 1, 0.3);  // wider than the header: a warning
    Give(141, 6, 2, 4.0);  // beyond 1.5 x the core length: refused
    CheckDistributorLines(status);
    EXPECT_EQ(StatusOf(141, 6, 1), kItemStatusAccepted);
    EXPECT_EQ(StatusOf(142, 6, 1), kItemStatusOutsideExpected);
    EXPECT_EQ(StatusOf(141, 6, 2), kItemStatusOutsidePermitted);
    EXPECT_EQ(status(kRunErrors), 1);
    EXPECT_EQ(status(kRunWarnings), 1);
}

TEST_F(DistributorLinesTest, DirectInletOfAStreamWithoutSectionsEndsAfterItsType) {
    GiveEnds(1, 8, 1, 0.25);
    CheckDistributorLines(status);
    EXPECT_EQ(I(kIdistribType, kInletEndOfSet), 8);
    EXPECT_EQ(StatusOf(145, 1, 1), kItemStatusNotExamined);
    EXPECT_EQ(StatusOf(141, 4, 1), kItemStatusNotExamined);
    EXPECT_EQ(D(kDistribHeaderDiameter, kInletEndOfSet), NotGivenReal);
}

// --- Twin headers ----------------------------------------------------------

struct TwinCase {
    const char* label;
    Int passes;          //!< IgeomStr 5 of the stream
    Int firstLocation;   //!< given for the first twin header end
    Int secondLocation;  //!< the second end's location
    Int secondStatus;
};

void PrintTo(const TwinCase& c, std::ostream* os) { *os << c.label; }

const TwinCase kTwinCases[] = {
    {"EvenPassesSameSide", 2, 1, 1, kItemStatusIntegerDefault},
    {"EvenPassesSameSideB", 4, 2, 2, kItemStatusIntegerDefault},
    {"OddPassesOtherSide", 1, 1, 2, kItemStatusIntegerDefault},
    {"OddPassesOtherSideB", 3, 2, 1, kItemStatusIntegerDefault},
    {"NoPassesSecondRequired", 0, 1, 0, kItemStatusRequiredButOmitted},
};

class TwinHeaderTest : public DistributorLinesTest, public ::testing::WithParamInterface<TwinCase> {};

TEST_P(TwinHeaderTest, SecondHeaderAlternatesWithThePasses) {
    const TwinCase& c = GetParam();
    ArrayModel& am = arrayModel;
    am.IgeomPF(kIgeomPFExchangerType) = kCrossflowUnit;
    am.Ioption(kIoptionStreamCount) = 1;
    am.IgeomPF(kIgeomPFDistributorSets) = 1;
    am.Istream(kIstreamCrossflowKind, 1) = 1;
    am.IgeomStr(kIgeomStrPasses, 1) = c.passes;
    am.AgeomStr(kAgeomStrLastZoneLength, 1) = 0.4;
    am.Idistrib(kIdistribElementType, kInletEndOfSet, 1) = kCrossflowInlet;
    am.Idistrib(kIdistribElementType, kOutletEndOfSet, 1) = kCrossflowOutlet;
    Give(145, 1, 1, c.firstLocation);
    CheckDistributorLines(status);
    EXPECT_EQ(I(kIdistribType, kInletEndOfSet), 9);  // a crossflow end takes its zone
    EXPECT_EQ(I(kIdistribHeaderLocation, kInletEndOfSet), c.firstLocation);
    EXPECT_EQ(I(kIdistribHeaderLocation, kOutletEndOfSet), c.secondLocation);
    EXPECT_EQ(StatusOf(145, 2, 1), c.secondStatus);
    // Length A of the last zone is the opening.
    EXPECT_DOUBLE_EQ(D(kDistribLengthA, kOutletEndOfSet), 0.4);
    EXPECT_DOUBLE_EQ(D(kDistribHeaderDiameter, kOutletEndOfSet), 0.43);
}

INSTANTIATE_TEST_SUITE_P(Cases, TwinHeaderTest, ::testing::ValuesIn(kTwinCases),
                         [](const auto& info) { return std::string(info.param.label); });

// --- Further sets of a stream -----------------------------------------------

TEST_F(DistributorLinesTest, FurtherSetStartsFromTheStreamsOwnSet) {
    ArrayModel& am = arrayModel;
    am.IgeomPF(kIgeomPFDistributorSets) = 4;
    GiveEnds(1, 4, 1, 0.25);
    GiveEnds(2, 5, 2, 0.3);
    Give(141, 3, 2, 7);  // pad fin 2 of the inlet of stream 2
    Give(142, 3, 2, 7);
    // Set 3: the inlet of a second distributor design of stream 2.
    am.Idistrib(kIdistribElementType, kInletEndOfSet, 3) = kInletDistributor;
    am.Idistrib(kIdistribStream, kInletEndOfSet, 3) = 2;
    CheckDistributorLines(status);
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(I(kIdistribType, kInletEndOfSet, 3), 5);
    EXPECT_EQ(StatusOf(141, 1, 3), kItemStatusIntegerDefault);
    EXPECT_EQ(I(kIdistribHeaderLocation, kInletEndOfSet, 3), 2);
    EXPECT_EQ(StatusOf(145, 1, 3), kItemStatusNotExamined);  // not asked of a further set
    EXPECT_EQ(I(kIdistribPad1Fin, kInletEndOfSet, 3), 1);
    EXPECT_DOUBLE_EQ(D(kDistribLengthA, kInletEndOfSet, 3), 0.3);
    EXPECT_DOUBLE_EQ(D(kDistribHeaderDiameter, kInletEndOfSet, 3), 0.33);
    EXPECT_EQ(StatusOf(141, 6, 3), kItemStatusNotExamined);  // nor its nozzles
    // Set 4: no layer element refers to it; nothing is checked or written.
    EXPECT_EQ(StatusOf(146, 3, 4), kItemStatusNotExamined);
    EXPECT_EQ(StatusOf(141, 1, 4), kItemStatusNotExamined);
    EXPECT_EQ(I(kIdistribStream, kInletEndOfSet, 4), 0);
    EXPECT_EQ(D(kDistribFlowFraction, kInletEndOfSet, 4), NotGivenReal);
}

// --- Redistributor and intermediate distributor ------------------------------

TEST_F(DistributorLinesTest, RedistributorWithItsOwnHeaderNamesTheDrawOff) {
    GiveRedistributorOfStream1(true);
    arrayModel.Idistrib(kIdistribElementType, kRedistributorEnd, 1) = kRedistributorA;
    Give({{145, 3, 1}, {143, 1, 1}, {143, 4, 0.2}});
    Give(225, 1, 1, 1);  // draw-off 1 names stream 1
    CheckDistributorLines(status);
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(I(kIdistribType, kRedistributorEnd), 7);  // the type of a stream with draw-offs
    EXPECT_DOUBLE_EQ(D(kDistribLengthB, kRedistributorEnd), 0.2);
    EXPECT_DOUBLE_EQ(D(kDistribHeaderDiameter, kRedistributorEnd), 0.23);
    EXPECT_EQ(I(kIdistribHeaderType, kRedistributorEnd), 2);
    EXPECT_EQ(I(kIdistribDrawOff, kRedistributorEnd), 1);
    EXPECT_EQ(StatusOf(146, 5, 1), kItemStatusIntegerDefault);
    EXPECT_EQ(StatusOf(225, 1, 1), kItemStatusAccepted);
    EXPECT_EQ(StatusOf(146, 2, 1), kItemStatusOmitted);  // its nozzle is asked for
    EXPECT_EQ(I(kIdistribRedistributorHeader, kRedistributorEnd), 1);
    // The intermediate end takes the stream, header type and draw-off.
    EXPECT_EQ(I(kIdistribStream, kIntermediateEnd), 1);
    EXPECT_EQ(I(kIdistribType, kIntermediateEnd), 8);
    EXPECT_EQ(I(kIdistribHeaderType, kIntermediateEnd), 2);
    EXPECT_EQ(I(kIdistribDrawOff, kIntermediateEnd), 1);
    EXPECT_DOUBLE_EQ(D(kDistribFlowFraction, kRedistributorEnd), 0.5);
}

TEST_F(DistributorLinesTest, DrawOffNamingAnotherStreamIsRefused) {
    GiveRedistributorOfStream1(true);
    Give({{145, 3, 1}, {143, 1, 1}, {143, 4, 0.2}});
    Give(225, 1, 1, 2);
    CheckDistributorLines(status);
    EXPECT_EQ(StatusOf(225, 1, 1), kItemStatusOutsidePermitted);
    EXPECT_EQ(Logged(msg::ItemCodeNotAllowed, 225, 1), 1);
    EXPECT_EQ(status(kRunErrors), 1);
}

TEST_F(DistributorLinesTest, RedistributorAndIntermediateShareTheLargerHeader) {
    GiveRedistributorOfStream1(false);
    // A type-2 redistributor, length B 0.4 m of the 1 m width, and a type-5
    // intermediate distributor 0.5 m long.
    Give({{143, 6, 2}, {145, 3, 1}, {143, 1, 1}, {143, 2, 1}, {143, 3, 1}, {143, 4, 0.2}, {143, 5, 0.4}});
    Give({{144, 1, 5}, {144, 2, 1}, {144, 3, 1}, {144, 4, 0.5}});
    CheckDistributorLines(status);
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_DOUBLE_EQ(D(kDistribOpening, kRedistributorEnd), 0.2);
    EXPECT_DOUBLE_EQ(D(kDistribOpening, kIntermediateEnd), 0.5);
    EXPECT_DOUBLE_EQ(D(kDistribHeaderDiameter, kRedistributorEnd), 0.53);
    EXPECT_DOUBLE_EQ(D(kDistribHeaderDiameter, kIntermediateEnd), 0.53);
    // The redistributor passes the part of the width length B leaves.
    EXPECT_DOUBLE_EQ(D(kDistribFlowFraction, kRedistributorEnd), 0.6);
}

TEST_F(DistributorLinesTest, RedistributorWithoutAWidthKeepsItsHalf) {
    arrayModel.AgeomPF(kAgeomPFEffectiveWidth) = NotGivenReal;
    GiveRedistributorOfStream1(false);
    Give({{143, 6, 2}, {145, 3, 1}, {143, 1, 1}, {143, 4, 0.2}, {143, 5, 0.4}});
    CheckDistributorLines(status);
    EXPECT_DOUBLE_EQ(D(kDistribLengthB, kRedistributorEnd), 0.4);
    EXPECT_DOUBLE_EQ(D(kDistribFlowFraction, kRedistributorEnd), 0.5);
}

// --- Counts and stream numbers beyond the array model --------------------------

TEST_F(DistributorLinesTest, SetCountBeyondTheArraysLooksAtTheSetsHeld) {
    ArrayModel& am = arrayModel;
    am.IgeomPF(kIgeomPFDistributorSets) = 25;
    GiveEnds(1, 4, 1, 0.25);
    GiveEnds(2, 4, 1, 0.25);
    // The last set held: a further inlet of stream 2.
    am.Idistrib(kIdistribElementType, kInletEndOfSet, 20) = kInletDistributor;
    am.Idistrib(kIdistribStream, kInletEndOfSet, 20) = 2;
    CheckDistributorLines(status);
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(I(kIdistribType, kInletEndOfSet, 20), 4);
}

}  // namespace
}  // namespace pf
