// Header, nozzle and end-length sizing of a design pass.

#include <gtest/gtest.h>

#include "correlations/headers/HeaderHydraulics.hpp"
#include "design/sizing/SizeAlongExchanger.hpp"
#include "design/sizing/SizeStreamNozzles.hpp"
#include "services/messages/MessageTable.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/ResetStore.hpp"
#include "stores/design/DesignCaseStore.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/design/NozzleSizingWork.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/DistributorWork.hpp"
#include "stores/services/MessageLog.hpp"

namespace pf {
namespace {

// Drives SizeStreamNozzles on small made-up streams and checks the header sizes, nozzle counts,
// end lengths and extra layers it leaves behind. The fixture holds the routine's arguments, while
// the rest of the data passes through global stores that are reset around each fixture test. A
// test describes its streams with Stream(), overrides single values, calls Run() and reads the
// results from the fixture arrays or the stores. Overrides have to come after Stream(), which
// writes defaults over them, and before Run(). NozzleStep and WarnNozzlesOverTheirAllowance are
// also called directly, without Run().
constexpr Int kEndTypeCode = 2;   // end distributor, header on the end face
constexpr Int kSideTypeCode = 5;  // side entry
// Doubles the nozzle count step: where the end type gets 2 nozzles, this one gets 4.
constexpr Int kTwinEndCode = 12;
constexpr Real kSmallBore = 0.03;  // far below any header here

// GoogleTest builds a new fixture object for each test, so the members start from their
// initialisers every time. The stores are global and would carry values from one test to the next,
// which is why Clear() runs both before and after.
class SizeStreamNozzlesTest : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    // Resets the stores only, not the fixture members. A test that loops over cases and calls this
    // must set again any member that Run() has written, such as headerDiameter.
    static void Clear() {
        ResetStore(distributorGeometry);
        ResetStore(designStreamArrays);
        ResetStore(nozzleSizingWork);
        // These two stores have only the named members reset; a test that writes another member of
        // them must add it here.
        ResetMembers(calculationStreamData, &CalculationStreamData::NozzlesPerUnit,
                     &CalculationStreamData::NozzlePressureDropShare);
        ResetMembers(distributorWork, &DistributorWork::ExchangersPerUnit);
    }

    //! Stream s from end A to end B with the same distributor code at both
    //! ends, reaching both, with a basic header of `basic` m.
    void Stream(Int s, Int code, Real basic) {
        // Run() passes this as the number of streams, so the highest s used sets the count and
        // streams may be described in any order.
        streams = std::max(streams, s);
        // With direction 1 the inlet lies at end A and the outlet at end B, which is why the tests
        // pair kEndA with kDistributorInlet; -1 swaps them.
        direction(s) = 1;
        for (Int m = 1; m <= 2; ++m) {
            distributorGeometry.DistributorType(s, m) = code;
            distributorGeometry.NozzleDiameter(s, m) = kSmallBore;
            basicHeader(s, m) = basic;
            endPosition(s, m) = 1;
        }
        maxHeader(s) = 1.0;
        // The nozzles' allowed share of the pressure drop, 10 %. The warning in the last test
        // reads it back from the store.
        calculationStreamData.NozzlePressureDropShare(s) = 0.1;
    }
    void Run() {
        const NozzleSizingInput in{.streamDirection = direction,
                                   .distributorLengthGiven = lengthGiven,
                                   .portWidthGiven = portGiven,
                                   .nozzleBoreGiven = boreGiven,
                                   .endPositionCode = endPosition,
                                   .endSlots = slots,
                                   .parallelCount = P,
                                   .effectiveWidth = W,
                                   .sideBarWidth = b,
                                   .streamLayers = layers,
                                   .basicHeaderDiameter = basicHeader,
                                   .maxHeaderDiameter = maxHeader,
                                   .headerFraction = fraction,
                                   .pressureDropFractions = dpFractions};
        // The second braced group takes the results, and headerDiameter is also an input: left at
        // zero it means a first call that starts from the basic size, while a value above zero is
        // adapted from the previous pass.
        SizeStreamNozzles(streams, in,
                          {.headerDiameter = headerDiameter,
                           .headerSpaceEstimate = spaceEstimate,
                           .endLength = endLength,
                           .headerReduced = reduced,
                           .nozzleSelectionState = selection,
                           .nozzleCountCopy = countCopy});
    }
    Real H(Int s, Int m) const { return distributorGeometry.DimensionB(s, m); }

    Int streams = 0;
    DesignStreamInts direction{};
    StreamPositionInts lengthGiven{};
    StreamPositionInts portGiven{};
    StreamPositionInts boreGiven{};
    DesignStreamEnds endPosition{};
    // Indexed by slot and end, holding the number of the stream that sits there; 0 is an empty
    // slot. A stream without a slot takes no part in the fit into the width.
    EndSlotTable slots{};
    Real P = 1.0;
    Real W = 1.0;
    Real b = 0.01;
    DesignStreamReals layers{};
    StreamPositionReals basicHeader{};
    DesignStreamReals maxHeader{};
    StreamPositionReals fraction{};
    PressureDropFractionTable dpFractions{};
    StreamPositionReals headerDiameter{};
    Real spaceEstimate = 0.0;
    RealArray1<2> endLength{};
    IntArray1<2> reduced{};
    IntArray1<2> selection{};
    StreamPositionInts countCopy{};
};

// Both streams start from the same basic size of 0.3 with headerDiameter still zero. The step is 4
// / 2 = 2 nozzles, and the resulting header of 0.15 lies above the lower limit of 0.1 * W, so no
// clamp hides the division.
TEST_F(SizeStreamNozzlesTest, FirstCallStartsFromTheBasicSizeAndTheStep) {
    P = 4.0;
    distributorWork.ExchangersPerUnit = 2.0;
    Stream(1, kEndTypeCode, 0.3);
    Stream(2, kTwinEndCode, 0.3);
    Run();
    EXPECT_DOUBLE_EQ(H(1, kDistributorInlet), 0.3 / 2.0);
    EXPECT_DOUBLE_EQ(headerDiameter(1, kDistributorInlet), 0.15);
    EXPECT_EQ(distributorGeometry.NozzleCount(1, kDistributorInlet), 2);
    EXPECT_EQ(distributorGeometry.NozzleCount(2, kDistributorOutlet), 4);  // a twin doubles the step
    EXPECT_EQ(countCopy(2, kDistributorOutlet), 4);
}

TEST(NozzleStep, WholeGroupsOfAtLeastOneNozzle) {
    struct Case {
        Real parallel;
        Real divisor;
        Int expected;
    };
    // Both numbers are rounded before a whole-number division, and the result is held at 1 or
    // more. So 8.4 and 0.6 become 8 / 1 = 8, not the 14 of the plain quotient, and 3 / 2 drops its
    // remainder to give 1.
    const Case cases[] = {{4.0, 2.0, 2},
                          {3.0, 2.0, 1},
                          {1.0, 4.0, 1},
                          {8.4, 0.6, 8},
                          // divisor not given: it rounds to 0 and is held at 1
                          {4.0, NotGivenReal, 4},
                          {4.0, 0.0, 4},
                          {0.0, 1.0, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(NozzleStep(c.parallel, c.divisor), c.expected) << c.parallel << " / " << c.divisor;
}

TEST_F(SizeStreamNozzlesTest, HeaderAdaptsToTheShareItsEndTook) {
    struct Case {
        const char* label;
        Int endCode;
        Real f;
        Real expected;  // with HD 0.2, basic 0.15 and a previous size of 0.33
    };
    // Growth and shrinkage start from the last diameter of 0.2: 0.2 * 1.2 = 0.24 and 0.2 * 1.05 =
    // 0.21. The small share gives back 15 % of the distance to the basic size, 0.2 - 0.15 * 0.05 =
    // 0.1925. Beside an intermediate distributor other rules hold: 0.3 takes the stored HeaderSize
    // of 0.33, and 0.1 gives 0.95 * 0.2 = 0.19.
    const Case cases[] = {
        {"large share grows by 1.2", 1, 0.5, 0.24},
        {"share 0.22 grows by 1.05", 1, 0.22, 0.21},
        {"share 0.17 keeps", 1, 0.17, 0.2},
        {"small share returns 15 %", 1, 0.05, 0.2 - 0.15 * (0.2 - 0.15)},
        {"beside an intermediate 0.3 keeps the last", kEndAtIntermediateDistributor, 0.3, 0.33},
        {"beside an intermediate 0.1 shrinks", kEndAtIntermediateDistributor, 0.1, 0.95 * 0.2},
    };
    for (const Case& c : cases) {
        Clear();
        Stream(1, kEndTypeCode, 0.15);
        endPosition(1, kEndA) = c.endCode;
        // Set for each case, because the previous Run() wrote its own result here and Clear() does
        // not touch it. A nonzero value also keeps the run from counting as a first call.
        headerDiameter(1, kDistributorInlet) = 0.2;
        headerDiameter(1, kDistributorOutlet) = 0.2;
        fraction(1, kDistributorInlet) = c.f;
        nozzleSizingWork.HeaderSize(1, kEndA) = 0.33;
        Run();
        EXPECT_NEAR(H(1, kDistributorInlet), c.expected, 1e-12) << c.label;
    }
}

TEST_F(SizeStreamNozzlesTest, HeaderClampedBetweenATenthOfTheWidthAndItsLimits) {
    // A basic size of 0.05 is lifted to a tenth of the width, 0.1; the second stream's 0.9 is cut
    // to its own limit of 0.5.
    Stream(1, kEndTypeCode, 0.05);
    Stream(2, kEndTypeCode, 0.9);
    maxHeader(2) = 0.5;
    Run();
    EXPECT_DOUBLE_EQ(H(1, kDistributorInlet), 0.1 * W);
    EXPECT_DOUBLE_EQ(H(2, kDistributorInlet), 0.5);
}

TEST_F(SizeStreamNozzlesTest, EndFaceHeadersFittedIntoTheWidth) {
    for (Int s = 1; s <= 3; ++s) {
        Stream(s, kEndTypeCode, 0.4);
        // Only end A gets slots, so end B serves as the control: its headers keep 0.4 and its
        // reduced flag stays 0.
        slots(s, kEndA) = s;
    }
    Run();
    // Each header needs its 0.4 plus a bar of 0.01, so three need 1.23 against a width of 1. All
    // are scaled by the same 1 / 1.23, to about 0.325.
    const Real q = 1.0 / 1.23;
    for (Int s = 1; s <= 3; ++s) EXPECT_NEAR(H(s, kDistributorInlet), 0.4 * q, 1e-12) << s;
    EXPECT_EQ(reduced(kEndA), 1);
    EXPECT_EQ(reduced(kEndB), 0);
    EXPECT_DOUBLE_EQ(H(1, kDistributorOutlet), 0.4);
    EXPECT_NEAR(spaceEstimate, 1.23, 1e-12);
    // With no distributor length given, the end is 0.35 of the width.
    EXPECT_DOUBLE_EQ(endLength(kEndA), 0.35 * W);
    EXPECT_DOUBLE_EQ(distributorGeometry.EndZoneWorking(kEndA), 0.35 * W + b);
}

TEST_F(SizeStreamNozzlesTest, SideDistributorStackedBehindSetsTheEndLength) {
    Stream(1, kSideTypeCode, 0.3);
    Stream(2, kSideTypeCode, 0.25);
    // Side distributors go in slots 4 and 6, where the end-face tests fill theirs from slot 1.
    // Stacked one behind the other, their lengths add up along the exchanger with one bar between
    // them: 0.3 + 0.25 + 0.01 = 0.56.
    slots(4, kEndA) = 1;
    slots(6, kEndA) = 2;
    Run();
    EXPECT_NEAR(endLength(kEndA), 0.3 + 0.25 + 0.01, 1e-12);
    // Stream 1 is left with the part of the end beyond its own length, 0.56 - 0.3 = 0.26, which is
    // the other header plus the bar. Stream 2 has no such part.
    EXPECT_NEAR(distributorGeometry.NonEffectiveMainFin(1, kDistributorInlet), 0.56 - 0.3, 1e-12);
    EXPECT_DOUBLE_EQ(distributorGeometry.NonEffectiveMainFin(2, kDistributorInlet), 0.0);
    // A side distributor is as long as its header and its port as wide.
    EXPECT_DOUBLE_EQ(distributorGeometry.DimensionA(2, kDistributorInlet), 0.25);
    EXPECT_DOUBLE_EQ(distributorGeometry.DimensionB(2, kDistributorInlet), 0.25);
}

TEST_F(SizeStreamNozzlesTest, ExtraLayersOfARedistributedStream) {
    struct Case {
        const char* label;
        Int code;
        Int dir;
        Int partnerCode;
        Real expected;
    };
    // The size comes from the partner's 12 layers, and the sign from the code and the flow
    // direction together: turning either one round flips it. When the partner redistributes in the
    // same way, its own partner's 5 layers are added, giving -(12 + 5) = -17. A negated code marks
    // a suspended redistribution.
    const Case cases[] = {{"before, from A", kRedistributedBefore, 1, 0, -12.0},
                          {"after, from A", kRedistributedAfter, 1, 0, 12.0},
                          {"after, from B", kRedistributedAfter, -1, 0, -12.0},
                          {"partner shares alike", kRedistributedBefore, 1, kRedistributedBefore, -17.0},
                          // A suspended redistribution shares no layers, and
                          // no earlier pass's extra layers stay.
                          {"suspended before", -kRedistributedBefore, 1, 0, 0.0},
                          {"suspended after", -kRedistributedAfter, -1, 0, 0.0}};
    for (const Case& c : cases) {
        Clear();
        Stream(1, kEndTypeCode, 0.2);
        Stream(2, kEndTypeCode, 0.2);
        Stream(3, kEndTypeCode, 0.2);
        direction(1) = c.dir;
        layers(2) = 12.0;
        layers(3) = 5.0;
        designStreamArrays.RedistributionCode(1) = c.code;
        designStreamArrays.RedistributionPartner(1) = 2;
        designStreamArrays.RedistributionCode(2) = c.partnerCode;
        designStreamArrays.RedistributionPartner(2) = 3;
        // A leftover that no case expects, so a run that failed to write ExtraLayers would show
        // up, above all in the suspended cases that expect 0.
        distributorGeometry.ExtraLayers(1) = 99.0;
        Run();
        EXPECT_DOUBLE_EQ(distributorGeometry.ExtraLayers(1), c.expected) << c.label;
    }
}

TEST_F(SizeStreamNozzlesTest, NoHeaderEndSizesNothing) {
    Stream(1, kDistributorNoHeader, 0.4);
    Stream(2, kEndTypeCode, 0.4);
    slots(1, kEndA) = 1;
    slots(2, kEndA) = 2;
    // An arbitrary count that must survive the run, showing that an end without a header is passed
    // over and not set to some default.
    distributorGeometry.NozzleCount(1, kDistributorInlet) = 7;
    Run();
    EXPECT_EQ(distributorGeometry.NozzleCount(1, kDistributorInlet), 7);
    EXPECT_DOUBLE_EQ(distributorGeometry.DimensionB(1, kDistributorInlet), NotGivenReal);
    // This is the check that tells the two apart: counting stream 1 as well would give 0.82, which
    // still fits the width of 1 and would leave the reduced flag at 0 either way.
    EXPECT_NEAR(spaceEstimate, 0.4 + 0.01, 1e-12);  // stream 2 alone
    EXPECT_EQ(reduced(kEndA), 0);
}

// The width fit narrows the end-face ports of an end together and re-checks
// their bores with the counts kept: a port narrowed from 45.75 to 45.1 mm
// takes no bore above 40.6 mm, and the 41.14 mm bore its first sizing kept
// steps down to the next standard bore, 26.64 mm (the loss of its nozzle 5.7
// times as large). The design handed back warns of each stream end whose
// free bore leaves its nozzles more than twice their share of the allowed
// drop (10 % here), where the count rules would add nozzles; not of a share
// within twice it, a bore given, or the largest bore (the count rules alone
// hold it).
TEST_F(SizeStreamNozzlesTest, AWidthFitStepsABoreDownAndTheDesignWarnsOfIt) {
    // Two ports of 0.04575 with a bar of 0.005 each need 0.1015, just over this width, so the fit
    // scales them by about 0.985, to 0.0451.
    W = 0.1;
    b = 0.005;
    for (Int s = 1; s <= 2; ++s) {
        Stream(s, kEndTypeCode, 0.04575);
        slots(s, kEndA) = s;
        distributorGeometry.NozzleCount(s, kDistributorInlet) = 1;
        distributorGeometry.NozzleCount(s, kDistributorOutlet) = 1;
        distributorGeometry.NozzleDiameter(s, kDistributorInlet) = 0.04114;
        headerDiameter(s, kDistributorInlet) = 0.04575;
        headerDiameter(s, kDistributorOutlet) = 0.04575;
        fraction(s, kDistributorInlet) = 0.17;  // keeps its size
        // Below the allowed 0.1, so the loss itself asks for no change. Times the 5.7 of the
        // smaller bore it becomes about 0.42, the share given to the chosen design further down.
        dpFractions(s, kInletNozzleShare) = 0.0743;
    }
    Run();
    EXPECT_EQ(reduced(kEndA), 1);
    EXPECT_NEAR(H(1, kDistributorInlet), 0.04575 * 0.1 / (2.0 * (0.04575 + 0.005)), 1e-12);
    EXPECT_DOUBLE_EQ(distributorGeometry.NozzleDiameter(1, kDistributorInlet), 0.02664);
    EXPECT_EQ(distributorGeometry.NozzleCount(1, kDistributorInlet), 1);

    RunStatus status{};
    // The message log is global and not part of Clear(), so it is emptied here for the entry count
    // to be exact, and again at the end for later tests.
    ClearMessageLog(status);
    DesignCase chosen;
    chosen.NozzleDiameter(1, kDistributorInlet) = 0.02664;
    chosen.NozzleDiameter(1, kDistributorOutlet) = 0.02664;
    chosen.NozzleDiameter(2, kDistributorInlet) = 0.02664;
    chosen.NozzleDiameter(2, kDistributorOutlet) = kStandardNozzleBores.back();
    for (Int s = 1; s <= 2; ++s)
        for (Int m = 1; m <= 2; ++m) chosen.NozzleCount(s, m) = 1;
    // The limit is twice 0.1. Only this end passes it with a free bore below the largest: 0.19
    // stays under 0.2, the inlet of stream 2 has its bore given, and its outlet already has the
    // largest standard bore.
    chosen.PressureDropFractions(1, kInletNozzleShare) = 0.42;
    chosen.PressureDropFractions(1, kOutletNozzleShare) = 0.19;
    chosen.PressureDropFractions(2, kInletNozzleShare) = 0.5;
    chosen.PressureDropFractions(2, kOutletNozzleShare) = 0.5;
    // The warning takes this flag from the store, whereas Run() passes the fixture's boreGiven.
    designStreamArrays.NozzleBoreGiven(2, kDistributorInlet) = 1;
    // The 3 comes back as the first integer of the message, followed by the stream and its
    // position.
    WarnNozzlesOverTheirAllowance(2, 3, chosen, status);
    ASSERT_EQ(messageLog.entryCount, 1);
    EXPECT_EQ(messageLog.numbers(1), msg::DesignNozzlesOverAllowance.number);
    EXPECT_EQ(messageLog.integerParameters(1, 1), 3);
    EXPECT_EQ(messageLog.integerParameters(2, 1), 1);
    EXPECT_EQ(messageLog.integerParameters(3, 1), kDistributorInlet);
    // Shares are reported in percent, bores in metres. The last value is the next standard bore
    // above the chosen 0.02664.
    EXPECT_DOUBLE_EQ(messageLog.realParameters(1, 1), 42.0);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(2, 1), 10.0);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(3, 1), 0.02664);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(4, 1), 0.04114);
    ClearMessageLog(status);
}

}  // namespace
}  // namespace pf
