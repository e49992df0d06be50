// The relative layer flows of line 117 and the layer flow totals (215.6).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/InputChecks.hpp"
#include "stores/Codes.hpp"
#include "stores/interface/ExchangeArea.hpp"
#include "stores/run/words/AgeomLayWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/LayerFlowWords.hpp"
#include "tests/common/InputItemFixture.hpp"

namespace pf {
namespace {

constexpr Int kLayerFlowsRequested = 1;

// Starts from a run that asks for layer flows. A test describes its streams, layer types and
// pattern with the helpers, which write separate words and may come in either order, then gives
// rows and calls CheckLayerFlowLines.
class LayerFlowLinesTest : public InputItemFixture {
protected:
    void SetUp() override {
        // The base set-up goes first, so the request is written on top of whatever state it
        // leaves.
        InputItemFixture::SetUp();
        arrayModel.Ioption(kIoptionFlowDistribution) = kLayerFlowsRequested;
    }
    //! Streams 1..n asking for layer flows.
    static void Streams(Int n) {
        arrayModel.Ioption(kIoptionStreamCount) = n;
        // The specification is set per stream, so streams above n keep what they had and do not
        // ask for layer flows through this helper.
        for (Int s = 1; s <= n; ++s) arrayModel.Istream(kIstreamFlowSpecification, s) = kFlowSpecLayerFlows;
    }
    //! The stacking pattern by layer type; layer type lt has the given layer
    //! height and holds the inlets of `inlets`.
    static void Pattern(const std::vector<Int>& sequence) {
        ArrayModel& am = arrayModel;
        // The pattern length is overwritten here, but the layer counts below are added to, so a
        // second call in one test would count the layers of both patterns.
        am.IgeomPF(kIgeomPFPatternLayers) = static_cast<Int>(sequence.size());
        for (std::size_t j = 0; j < sequence.size(); ++j) {
            const Int lt = sequence[j];
            // The vector counts from 0 and the stored sequence from 1, hence the shift.
            am.LayerTypeSequence(static_cast<Int>(j) + 1) = lt;
            am.IgeomLay(kIgeomLayPatternLayers, lt) += 1;
            am.IgeomPF(kIgeomPFHighestLayerType) = std::max(am.IgeomPF(kIgeomPFHighestLayerType), lt);
        }
    }
    static void LayerType(Int lt, Real height, const std::vector<Int>& inlets) {
        arrayModel.AgeomLay(kAgeomLayLayerHeight, lt) = height;
        // Marks are only added, never cleared; one layer type can hold the inlets of several
        // streams, as in the test with three.
        for (Int s : inlets) arrayModel.LayerTypeStreams(s, lt) = 1;
    }
    //! Item 117.item of row `row` as the host gives it.
    static void GiveRow(Int row, Int item, Real value) { StoreItemValue(kInputGroupLayerFlows, item, row, 1, value); }
    // Item 1 of a row names the stream and items 2 to 11 hold ten layers, so layer 23 of a stream
    // starting at row 1 is row 3, item 4.
    static Int RowStatus(Int row, Int item) { return GetItemStatus(kInputGroupLayerFlows, item, row, 1); }
    static Real Flow(Int i) {  // relative flow of the first stream's layer i
        // The table has no place for the stream name, so its first index runs 1 to 10: layer 23 is
        // entry 3 of row 3. This holds only for a stream whose rows begin at row 1.
        return arrayModel.LayerFlowTable((i - 1) % 10 + 1, (i - 1) / 10 + 1);
    }
    //! Layer types 1 (6 mm) and 2 (9 mm) alternating over 23 layers, both
    //! holding the inlet of stream 1.
    static void TwentyThreeLayers() {
        Streams(1);
        LayerType(1, 0.006, {1});
        LayerType(2, 0.009, {1});
        std::vector<Int> sequence;
        // Odd layers are type 1, giving 12 layers of 6 mm and 11 of 9 mm, a summed height of 0.171
        // m.
        for (Int j = 1; j <= 23; ++j) sequence.push_back(j % 2 == 1 ? 1 : 2);
        Pattern(sequence);
    }
    static Real HeightOfLayer(Int i) { return i % 2 == 1 ? 0.006 : 0.009; }
};

TEST_F(LayerFlowLinesTest, OmittedFlowsShareTheTotalByLayerHeight) {
    TwentyThreeLayers();
    CheckLayerFlowLines(status);
    EXPECT_EQ(arrayModel.StreamLayerFlowCodes(kLayerFlowFirstRow, 1), 1);
    // Ten layers go in a row, so 23 layers take rows 1 to 3, the last one partly filled.
    EXPECT_EQ(arrayModel.StreamLayerFlowCodes(kLayerFlowLastRow, 1), 3);
    EXPECT_EQ(arrayModel.StreamLayerFlowCodes(kLayerFlowLayers, 1), 23);
    // With 215.6 omitted the total defaults to the number of layers, which makes the mean relative
    // flow 1.
    EXPECT_EQ(arrayModel.Astream(kAstreamLayerFlowTotal, 1), 23);
    EXPECT_EQ(StatusOf(215, 6, 1), kItemStatusRealDefault);
    const Real heights = 12 * 0.006 + 11 * 0.009;
    Real sum = 0.0;
    for (Int i = 1; i <= 23; ++i) {
        // A 6 mm layer gets 23 x 0.006 / 0.171 = 0.807 and a 9 mm layer 1.211.
        EXPECT_NEAR(Flow(i), 23 * HeightOfLayer(i) / heights, 1e-12) << i;
        sum += Flow(i);
    }
    EXPECT_NEAR(sum, 23.0, 1e-9);
    EXPECT_EQ(RowStatus(3, 1), kItemStatusIntegerDefault);  // the row names the stream
    EXPECT_EQ(RowStatus(3, 4), kItemStatusRealDefault);     // layer 23
    EXPECT_EQ(RowStatus(3, 5), kItemStatusNotExamined);     // no layer 24
    EXPECT_EQ(status(kRunErrors), 0);
}

TEST_F(LayerFlowLinesTest, GivenFlowsLeaveTheRestToTheOmittedOnes) {
    TwentyThreeLayers();
    // Items 2 and 3 of row 1 are layers 1 and 2; item 1, the stream name, stays omitted and takes
    // its default.
    GiveRow(1, 2, 1.2);
    GiveRow(1, 3, 0.9);
    CheckLayerFlowLines(status);
    EXPECT_EQ(Flow(1), 1.2);
    EXPECT_EQ(Flow(2), 0.9);
    const Real heights = 11 * 0.006 + 10 * 0.009;  // layers 3 to 23
    Real sum = 0.0;
    for (Int i = 3; i <= 23; ++i) {
        // The default total of 23 less 1.2 and 0.9 leaves 20.9, shared over the remaining 0.156 m
        // of layer height.
        EXPECT_NEAR(Flow(i), 20.9 * HeightOfLayer(i) / heights, 1e-12) << i;
        sum += Flow(i);
    }
    EXPECT_NEAR(sum, 20.9, 1e-9);
}

TEST_F(LayerFlowLinesTest, LayersAfterTheGivenFlowsPassTheTotalMayOnlyTakeZero) {
    TwentyThreeLayers();
    GiveRow(1, 1, 1);
    // Item numbers are one ahead of the place in the row because of the stream name: layer 14
    // lands in row 2, item 5.
    for (Int i = 1; i <= 14; ++i) GiveRow((i - 1) / 10 + 1, (i - 1) % 10 + 2, 1.5);  // 21 by layer 14
    GiveRow(2, 6, 1.5);                                                              // layer 15: 22.5 < 23
    GiveRow(2, 7, 1.0);                                                              // layer 16: 23.5 passes the total
    GiveRow(2, 8, 1.0);                                                              // layer 17
    GiveRow(2, 9, 0.0);                                                              // layer 18: 0 is allowed
    CheckLayerFlowLines(status);
    EXPECT_EQ(RowStatus(2, 6), kItemStatusAccepted);
    // The layer that would carry the sum past 23 is itself refused, not just those after it.
    EXPECT_EQ(RowStatus(2, 7), kItemStatusOutsidePermitted);
    EXPECT_EQ(RowStatus(2, 8), kItemStatusOutsidePermitted);
    EXPECT_EQ(RowStatus(2, 9), kItemStatusAccepted);
    EXPECT_EQ(RowStatus(3, 2), kItemStatusRealDefault);  // layer 21, omitted
    // Layers 16 and 17 account for the two messages; the zero in layer 18 and the omitted layers
    // add none.
    EXPECT_EQ(Logged(msg::ItemOutsidePermittedRange, 117), 2);
}

TEST_F(LayerFlowLinesTest, ARowNamingAnotherStreamIsAnErrorAndItsFirstLayerIsPassedOver) {
    TwentyThreeLayers();
    // Row 2 belongs to stream 1, as its layers 11 to 20, so naming stream 5 there contradicts the
    // allotment.
    GiveRow(2, 1, 5);
    CheckLayerFlowLines(status);
    EXPECT_EQ(RowStatus(2, 1), kItemStatusOutsidePermitted);
    EXPECT_EQ(RowStatus(2, 2), kItemStatusNotExamined);  // layer 11
    // Checking resumes within the same row: only the layer next to the wrong name is skipped.
    EXPECT_EQ(RowStatus(2, 3), kItemStatusRealDefault);  // layer 12
    EXPECT_EQ(status(kRunErrors), 1);
}

TEST_F(LayerFlowLinesTest, WithoutTheDistributionRequestedNothingIsLookedAt) {
    TwentyThreeLayers();
    arrayModel.Ioption(kIoptionFlowDistribution) = 2;
    CheckLayerFlowLines(status);
    EXPECT_EQ(StatusOf(215, 6, 1), kItemStatusNotExamined);
    EXPECT_EQ(RowStatus(1, 1), kItemStatusNotExamined);
    // The row codes stay 0 too, so no rows were allotted to the stream.
    EXPECT_EQ(arrayModel.StreamLayerFlowCodes(kLayerFlowFirstRow, 1), 0);
}

TEST_F(LayerFlowLinesTest, RowsStopAtTheFiftyEightTheTableHolds) {
    // Three streams in one layer type of 250 layers: 25 rows each, 75 in all.
    Streams(3);
    LayerType(1, 0.006, {1, 2, 3});
    Pattern(std::vector<Int>(250, 1));
    CheckLayerFlowLines(status);
    EXPECT_EQ(arrayModel.StreamLayerFlowCodes(kLayerFlowLastRow, 2), 50);
    // Streams 1 and 2 fill rows 1 to 50. Stream 3 would need rows 51 to 75 and gets none, rather
    // than the eight that are left.
    EXPECT_EQ(arrayModel.StreamLayerFlowCodes(kLayerFlowFirstRow, 3), 0);
    ASSERT_EQ(Logged(msg::TooManyLayerFlowRows), 1);
    // The message carries the stream, the last row it would have needed (25 + 25 + 25) and the
    // table's limit.
    EXPECT_EQ(messageLog.integerParameters(1, 1), 3);
    EXPECT_EQ(messageLog.integerParameters(2, 1), 75);
    EXPECT_EQ(messageLog.integerParameters(3, 1), kLayerFlowRows);
    EXPECT_EQ(RowStatus(51, 1), kItemStatusNotExamined);
    EXPECT_EQ(arrayModel.Astream(kAstreamLayerFlowTotal, 3), 250);  // its total is still checked
    EXPECT_EQ(status(kRunErrors), 1);
}

}  // namespace
}  // namespace pf
