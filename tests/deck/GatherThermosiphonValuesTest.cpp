// The thermosiphon lines of a written deck from the validated circuit 1 and
// its pipework: heights relative to the inlet, and for a circuit with its own
// pipework the mean diameter and summed length of the pipe items.
#include <gtest/gtest.h>

#include "deck/GatherDeckValues.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/ResetStore.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/PipeworkCodesWords.hpp"
#include "stores/run/words/PipeworkElementInputWords.hpp"
#include "stores/run/words/ThermosiphonCircuitCodesWords.hpp"
#include "stores/run/words/ThermosiphonCircuitTableWords.hpp"

namespace pf {
namespace {

struct PipeElement {
    Real type;
    Real diameter;
    Real length;
};

class GatherThermosiphonValues : public ::testing::Test {
protected:
    void SetUp() override { ResetStore(arrayModel); }

    static void Circuit(Int type) {
        ArrayModel& am = arrayModel;
        am.Ioption(kIoptionThermosiphonStreamCount) = 1;
        am.ThermosiphonCircuitCodes(kThermosiphonCircuitStream, 1) = 2;
        am.ThermosiphonCircuitCodes(kThermosiphonCircuitType, 1) = type;
        am.ThermosiphonCircuitTable(kThermosiphonLiquidHeight, 1) = 3.0;
        am.ThermosiphonCircuitTable(kThermosiphonInletHeight, 1) = 0.5;
        am.ThermosiphonCircuitTable(kThermosiphonReturnHeight, 1) = 7.0;
        am.AgeomPF(kAgeomPFHeatTransferLength) = 4.0;
    }

    static void Pipe(Int countWord, Int offset, std::initializer_list<PipeElement> elements) {
        ArrayModel& am = arrayModel;
        Int e = 0;
        for (const PipeElement& p : elements) {
            ++e;
            am.PipeworkElementInput(offset + kPipeElementType, e, 1) = p.type;
            am.PipeworkElementInput(offset + kPipeElementDiameter, e, 1) = p.diameter;
            am.PipeworkElementInput(offset + kPipeElementLength, e, 1) = p.length;
        }
        am.PipeworkCodes(countWord, 1) = e;
    }
};

TEST_F(GatherThermosiphonValues, HeightsAreTakenFromTheInletAndTheTopOfTheHeatTransferLength) {
    Circuit(kCircuitWithoutPipeLosses);
    ThermosiphonDeckValues v;
    GatherOptionValuesForDeck(v);
    EXPECT_EQ(v.stream, 2);
    EXPECT_EQ(v.typeCode, 1);
    EXPECT_DOUBLE_EQ(v.line121(3), 2.5);  // submergence 3.0 - 0.5
    EXPECT_DOUBLE_EQ(v.line122(3), 2.5);  // 7.0 - 0.5 - 4.0
    EXPECT_FALSE(IsValueGiven(v.line121(4)));
}

TEST_F(GatherThermosiphonValues, PipeworkGivesTheMeanDiameterAndSummedLengthOfItsPipeItems) {
    Circuit(kCircuitWithPipework);
    // Inlet: two pipe runs and a velocity-head item, which is not a pipe item.
    Pipe(kPipeworkInletElementCount, 0, {{1, 0.1, 2.0}, {5, 0.4, 9.0}, {2, 0.2, 10.0}});
    // Outlet: a bend of type 8 alone.
    Pipe(kPipeworkOutletElementCount, kPipeworkOutletOffset, {{8, 0.3, 1.5}});
    ThermosiphonDeckValues v;
    GatherOptionValuesForDeck(v);
    EXPECT_EQ(v.typeCode, 2);
    EXPECT_DOUBLE_EQ(v.line121(4), 0.15);
    EXPECT_DOUBLE_EQ(v.line121(5), 12.0);
    EXPECT_DOUBLE_EQ(v.line122(4), 0.3);
    EXPECT_DOUBLE_EQ(v.line122(5), 1.5);
}

TEST_F(GatherThermosiphonValues, APipeWithoutPipeItemsLeavesItsItemsNotGiven) {
    Circuit(kCircuitWithPipework);
    Pipe(kPipeworkInletElementCount, 0, {{5, 0.4, 9.0}});
    // An element count beyond the store reads only the elements it holds.
    arrayModel.PipeworkCodes(kPipeworkOutletElementCount, 1) = 99;
    ThermosiphonDeckValues v;
    GatherOptionValuesForDeck(v);
    EXPECT_FALSE(IsValueGiven(v.line121(4)));
    EXPECT_FALSE(IsValueGiven(v.line121(5)));
    EXPECT_FALSE(IsValueGiven(v.line122(4)));
}

}  // namespace
}  // namespace pf
