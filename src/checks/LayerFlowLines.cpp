// The relative layer flows of the streams whose flow specification asks for
// them (215.6 and line 117), when the layer flow distribution is requested.
// Each such stream gets the rows of line 117 its layers need, ten layers to a
// row, in stream order; its layers are the pattern layers whose layer type
// holds its inlet. An omitted total is the stream's number of layers; omitted
// relative flows share what the given ones leave of the total, in proportion
// to their layer heights. Once the given flows pass the total, every later
// layer of the stream may only take 0.
#include <algorithm>

#include "checks/InputChecks.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/Codes.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomLayWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/LayerFlowWords.hpp"

namespace pf {

namespace {

constexpr Int kInletEndOnly = 1;  // LayerTypeStreams: the type holds the stream's inlet
constexpr Int kBothEnds = 3;
constexpr Int kNoLimit = 1000;  // beyond every layer place of line 117

constexpr ItemBounds kRelativeFlow = Quantity(kKindDimensionless, Permitted{0, 10}, Expected{0.5, 2});
constexpr ItemBounds kOnlyZero = Quantity(kKindDimensionless, Permitted{0, 0}, Expected{0, 0});

bool HoldsInlet(Int s, Int lt) {
    const Int ends = arrayModel.LayerTypeStreams(s, lt);
    return ends == kInletEndOnly || ends == kBothEnds;
}

ItemAddress LayerFlowItem(Int item, Int row) { return {kInputGroupLayerFlows, 117, item, row}; }

//! The layers of stream s in pattern order: visit(i, lt) for its i-th layer,
//! of layer type lt, up to its `layers` counted layers.
template <typename Visit>
void ForEachStreamLayer(Int s, Int layers, Visit visit) {
    const ArrayModel& am = arrayModel;
    const Int patternLayers = std::clamp<Int>(am.IgeomPF(kIgeomPFPatternLayers), 0, 360);
    Int i = 0;
    for (Int j = 1; j <= patternLayers && i < layers; ++j) {
        const Int lt = am.LayerTypeSequence(j);
        if (lt < 1 || lt > ArrayModel::MaxLayerTypes || !HoldsInlet(s, lt)) continue;
        visit(++i, lt);
    }
}

//! One stream's rows: two passes over its layers, the first finding what the
//! given flows leave of the total, the second checking every place for good.
void CheckStreamRows(Int s, Int firstRow, Int layers, Real weight, RunStatus& status) {
    ArrayModel& am = arrayModel;
    const Real total = am.Astream(kAstreamLayerFlowTotal, s);
    Int limit = kNoLimit;
    Real scale = weight > 0.0 ? total / weight : 0.0;
    auto heightOf = [&](Int lt) { return am.AgeomLay(kAgeomLayLayerHeight, lt); };
    auto place = [&](Int i) { return (i - 1) % kLayerFlowPlacesPerRow + 1; };
    auto row = [&](Int i) { return firstRow + (i - 1) / kLayerFlowPlacesPerRow; };

    // Pass 1: classification only.
    Int omitted = 0;
    Real omittedWeight = 0.0;
    Real givenSum = 0.0;
    ForEachStreamLayer(s, layers, [&](Int i, Int lt) {
        Real& flow = am.LayerFlowTable(place(i), row(i));
        flow = scale * heightOf(lt);
        CheckInputItem(LayerFlowItem(place(i) + 1, row(i)), ItemRule::Screen, kRelativeFlow, flow, status);
        if (status(kRunLastCheck) == kCheckNotGiven) {
            omitted += 1;
            omittedWeight += heightOf(lt);
        } else if (status(kRunLastCheck) != kCheckError) {
            givenSum += flow;
            if (givenSum > total && limit == kNoLimit) limit = i;
        }
    });
    if (omitted > 0 && omittedWeight > 0.0) scale = (total - givenSum) / omittedWeight;

    // Pass 2: every row names the stream; every place checked for good.
    ForEachStreamLayer(s, layers, [&](Int i, Int lt) {
        if (place(i) == 1) {
            Int named = s;
            const Real stream = static_cast<Real>(s);
            CheckInputItem(LayerFlowItem(1, row(i)), ItemRule::IntegerDefault,
                           Quantity(kKindDimensionless, Permitted{stream, stream}, Expected{stream, stream}), named,
                           status);
            if (status(kRunLastCheck) == kCheckError) return;
        }
        Real& flow = am.LayerFlowTable(place(i), row(i));
        flow = scale * heightOf(lt);
        CheckInputItem(LayerFlowItem(place(i) + 1, row(i)), ItemRule::RealDefault,
                       i < limit ? kRelativeFlow : kOnlyZero, flow, status);
    });
}

}  // namespace

void CheckLayerFlowLines(RunStatus& status) {
    ArrayModel& am = arrayModel;
    if (am.Ioption(kIoptionFlowDistribution) != kFlowDistributionOn) return;
    const Int streams = std::clamp<Int>(am.Ioption(kIoptionStreamCount), 0, ArrayModel::MaxStreams);
    const Int lastType = std::clamp<Int>(am.IgeomPF(kIgeomPFHighestLayerType), 0, ArrayModel::MaxLayerTypes);

    // Rows to the streams in stream order, as long as line 117 has them: a
    // stream whose rows do not fit, and every stream after it, has its
    // relative flows refused with error 174.
    IntArray1<ArrayModel::MaxStreams> firstRow{};
    IntArray1<ArrayModel::MaxStreams> layers{};
    RealArray1<ArrayModel::MaxStreams> weight{};
    Int rows = 0;
    bool full = false;
    for (Int s = 1; s <= streams; ++s) {
        if (am.Istream(kIstreamFlowSpecification, s) != kFlowSpecLayerFlows) continue;
        for (Int lt = 1; lt <= lastType; ++lt) {
            if (!HoldsInlet(s, lt)) continue;
            const Int count = am.IgeomLay(kIgeomLayPatternLayers, lt);
            layers(s) += count;
            weight(s) += static_cast<Real>(count) * am.AgeomLay(kAgeomLayLayerHeight, lt);
        }
        if (layers(s) > 0) {
            const Int needed = (layers(s) + kLayerFlowPlacesPerRow - 1) / kLayerFlowPlacesPerRow;
            if (!full && rows + needed <= kLayerFlowRows) {
                firstRow(s) = rows + 1;
                rows += needed;
                am.StreamLayerFlowCodes(kLayerFlowFirstRow, s) = firstRow(s);
                am.StreamLayerFlowCodes(kLayerFlowLastRow, s) = rows;
                am.StreamLayerFlowCodes(kLayerFlowLayers, s) = layers(s);
            } else {
                full = true;
                RecordMessage(msg::TooManyLayerFlowRows, status, s, rows + needed, kLayerFlowRows);
            }
        }
        Real& total = am.Astream(kAstreamLayerFlowTotal, s);
        total = static_cast<Real>(layers(s));
        CheckInputItem({kInputGroupStreamProcess, 215, 6, s}, ItemRule::RealDefault,
                       Quantity(kKindDimensionless, Permitted{0, 1e10}, Expected{0, 1e5}), total, status);
    }

    for (Int s = 1; s <= streams; ++s)
        if (firstRow(s) != 0) CheckStreamRows(s, firstRow(s), layers(s), weight(s), status);
}

}  // namespace pf
