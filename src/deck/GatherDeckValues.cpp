// The deck describes a stream's place in the exchanger by its own geometry
// lines and the streams of each kind of layer; the engine holds the layer
// types as element lists. These routines walk the validated lists back into
// the deck's lines.
#include "deck/GatherDeckValues.hpp"

#include <algorithm>

#include "services/values/ValueGiven.hpp"
#include "stores/run/ArrayModelView.hpp"
#include "stores/run/LayerElementTypes.hpp"
#include "stores/run/words/AgeomLayWords.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/PipeworkCodesWords.hpp"
#include "stores/run/words/PipeworkElementInputWords.hpp"
#include "stores/run/words/ThermosiphonCircuitCodesWords.hpp"
#include "stores/run/words/ThermosiphonCircuitTableWords.hpp"

namespace pf {

namespace {

//! Distributor ends of `Idistrib`: the end of an intermediate distributor.
constexpr Int kIntermediateEnd = 4;
//! Flow-direction code of a stream without a flow direction (132.1).
constexpr Int kNoFlowDirection = 4;
constexpr Int kThermosiphonCalculationFlow = 3;
constexpr Int kThermosiphonTypeWithPipework = kCircuitWithPipework;

// The pipework set that a written deck's thermosiphon lines describe.
constexpr Int kDeckPipeworkSet = 1;

//! Pipe element types whose diameter and length are those of a run of pipe
//! (the deck's lines 121 and 122 hold only these).
bool IsPipeItem(Int type) { return type == 1 || type == 2 || type == 8; }

//! Items 4 and 5 of one pipe of the deck's pipework set: the mean internal
//! diameter and the summed length of its pipe items; left not given when it
//! has none.
void SumPipeItems(Int elementCountWord, Int wordOffset, RealArray1<6>& line) {
    const ArrayModel& am = arrayModelView;
    const Int count = std::clamp<Int>(am.PipeworkCodes(elementCountWord, kDeckPipeworkSet), 0,
                                      decltype(ArrayModel::PipeworkElementInput)::Extent2);
    Real diameters = 0.0;
    Real lengths = 0.0;
    Int items = 0;
    for (Int e = 1; e <= count; ++e) {
        const Real type = am.PipeworkElementInput(wordOffset + kPipeElementType, e, kDeckPipeworkSet);
        if (!IsValueGiven(type) || !IsPipeItem(static_cast<Int>(type))) continue;
        diameters += am.PipeworkElementInput(wordOffset + kPipeElementDiameter, e, kDeckPipeworkSet);
        lengths += am.PipeworkElementInput(wordOffset + kPipeElementLength, e, kDeckPipeworkSet);
        ++items;
    }
    if (items == 0) return;
    line(4) = diameters / static_cast<Real>(items);
    line(5) = lengths;
}

bool IsStream(Int s) { return s >= 1 && s <= LayerAndStreamDeckValues::Streams; }

// The stream an element's distributor end serves; 0 when the element names no
// distributor set or the set no stream.
Int StreamOfEnd(Int end, Int set) {
    if (set < 1 || set > ArrayModel::MaxStreams) return 0;
    const Int s = arrayModelView.Idistrib(kIdistribStream, end, set);
    return IsStream(s) ? s : 0;
}

// One stream of a layer type between its two distributor elements.
struct StreamInList {
    Int stream = 0;
    Int distributors = 0;
    Int inlet = 0;          // element of the inlet-side distributor
    Int outlet = 0;         // element of the outlet-side distributor
    Int intermediate = 0;   // element of an intermediate distributor
    Int redistributor = 0;  // element of a redistributor
    Int directionCode = 0;
};

struct GatherWork {
    IntArray1<LayerAndStreamDeckValues::Streams> layerCount{};
    IntArray1<LayerAndStreamDeckValues::Streams> drawOffCode{};
};

void RecordStream(LayerAndStreamDeckValues& v, GatherWork& w, const StreamInList& c, Int t, Int layers, Int firstStream,
                  Int& entry) {
    const ArrayModel& am = arrayModelView;
    const LayerElementListTables& lists = am.LayerElementLists;
    const Int s = c.stream;
    const Int direction = c.inlet > c.outlet ? -1 : 1;

    // A stream with a redistributor is listed twice. The lines hold eleven
    // entries; the deck cannot carry more, so further entries are left out.
    for (Int k = 0; k < (c.redistributor > 0 ? 2 : 1); ++k)
        if (entry <= kLayerTypeDeckEntries) v.layerTypeItems(++entry, t) = static_cast<Real>(s);

    v.line131(1, s) = static_cast<Real>(s);
    if (s != firstStream) v.line131(2, s) = static_cast<Real>(firstStream);

    v.line132(1, s) = c.directionCode == kNoFlowDirection ? 0.0 : static_cast<Real>(direction);
    w.layerCount(s) += layers;
    v.line132(3, s) = am.AgeomLay(kAgeomLayDoubleBanked, t);
    v.line132(6, s) = am.Astream(kAstreamDesignPressure, s);
    // An element list that lacks one end of the stream has nothing to walk.
    if (c.inlet < 1 || c.outlet < 1) return;
    v.line132(4, s) = lists.Layer_ElementDistance(std::min(c.inlet, c.outlet), t);

    // The fin sections from the inlet end: each fin with the plain lengths
    // (and the redistributor) just before it; the element before the outlet
    // closes the last section whatever it is.
    Int pair = 0;
    Real carried = 0.0;
    const Int between = (c.outlet - c.inlet) / direction - 1;
    Int j = c.inlet + direction;
    for (Int i = 1; i <= between; ++i, j += direction) {
        if (j == c.redistributor) v.line131(3, s) = lists.Layer_ElementDistance(direction == 1 ? j - 1 : j, t);
        if (j == c.outlet - direction || (j != c.redistributor && lists.Layer_ElementType(j, t) == kZone)) {
            ++pair;
            v.line133And134(2 * pair - 1, s) = static_cast<Real>(lists.Layer_ElementFin(j, t));
            v.line133And134(2 * pair, s) = lists.Layer_ElementLength(j, t) + carried;
            carried = 0.0;
            if (pair == 6) break;
        } else {
            carried += lists.Layer_ElementLength(j, t);
        }
    }
}

}  // namespace

void SumThermosiphonPipeworkForDeck(RealArray1<6>& line121, RealArray1<6>& line122) {
    SumPipeItems(kPipeworkInletElementCount, 0, line121);
    SumPipeItems(kPipeworkOutletElementCount, kPipeworkOutletOffset, line122);
}

void GatherLayerAndStreamValuesForDeck(LayerAndStreamDeckValues& v) {
    v = LayerAndStreamDeckValues{};
    GatherWork w;
    const ArrayModel& am = arrayModelView;
    const LayerElementListTables& lists = am.LayerElementLists;
    v.mirrorCode = am.IgeomPF(kIgeomPFSymmetry);

    const Int lastType = std::clamp<Int>(am.IgeomPF(kIgeomPFHighestLayerType), 0, LayerAndStreamDeckValues::LayerTypes);
    for (Int t = 1; t <= lastType; ++t) {
        const Int layers = am.IgeomLay(kIgeomLayLayers, t);
        const Int elements = std::clamp<Int>(am.IgeomLay(kIgeomLayElements, t), 0, 50);
        Int entry = 1;
        v.layerTypeItems(1, t) = static_cast<Real>(t + 10);  // the type's letter code: 11 for A
        Int firstStream = 0;
        StreamInList c;
        for (Int e = 1; e <= elements; ++e) {
            const Int code = lists.Layer_ElementType(e, t);
            const Int number = lists.Layer_ElementNo(e, t);
            const bool end = code == kInletDistributor || code == kOutletDistributor;
            const bool intermediate = code == kIntermediateInlet || code == kIntermediateOutlet;
            if (end || intermediate) {
                c.stream = StreamOfEnd(end ? code : kIntermediateEnd, number);
                if (entry == 1) firstStream = c.stream;
                c.directionCode = c.stream > 0 ? am.Istream(kIstreamFlowDirection, c.stream) : 0;
                const bool inletSide = code == kInletDistributor || code == kIntermediateInlet;
                (inletSide ? c.inlet : c.outlet) = e;
                if (intermediate) {
                    if (c.stream > 0) w.drawOffCode(c.stream) = code;
                    c.intermediate = e;
                }
                ++c.distributors;
            } else if (code == kRedistributorA || code == kRedistributorB) {
                c.redistributor = e;
            }
            if (c.stream == 0) continue;
            if (c.distributors == 2) {
                RecordStream(v, w, c, t, layers, firstStream, entry);
                c = StreamInList{};
            } else if (c.distributors == 1 && c.intermediate > 0) {
                v.drawOffLayerCounts(c.stream) += layers;
            }
        }
    }

    const Int streams = std::clamp<Int>(am.Ioption(kIoptionStreamCount), 0, LayerAndStreamDeckValues::Streams);
    for (Int r = 1; r <= streams; ++r) {
        v.line132(2, r) = static_cast<Real>(w.layerCount(r));
        if (w.drawOffCode(r) == kIntermediateInlet) {
            v.line132(2, r) += static_cast<Real>(v.drawOffLayerCounts(r));
            v.drawOffLayerCounts(r) = -v.drawOffLayerCounts(r);
        }
    }
}

void GatherOptionValuesForDeck(ThermosiphonDeckValues& v) {
    v = ThermosiphonDeckValues{};
    const ArrayModel& am = arrayModelView;
    if (am.Ioption(kIoptionThermosiphonStreamCount) == 0) return;
    constexpr Int circuit = 1;
    const Int type = am.ThermosiphonCircuitCodes(kThermosiphonCircuitType, circuit);
    v.stream = am.ThermosiphonCircuitCodes(kThermosiphonCircuitStream, circuit);
    v.columnPressure = am.ThermosiphonCircuitTable(kThermosiphonColumnPressure, circuit);
    v.typeCode = std::min<Int>(type, kThermosiphonTypeWithPipework);
    v.runWordFlag =
        am.ThermosiphonCircuitCodes(kThermosiphonCircuitCalculation, circuit) == kThermosiphonCalculationFlow ? 1 : 2;
    const Real inlet = am.ThermosiphonCircuitTable(kThermosiphonInletHeight, circuit);
    // Submergence, and the return height above the top of the heat-transfer length.
    v.line121(3) = am.ThermosiphonCircuitTable(kThermosiphonLiquidHeight, circuit) - inlet;
    v.line122(3) = am.ThermosiphonCircuitTable(kThermosiphonReturnHeight, circuit) - inlet -
                   am.AgeomPF(kAgeomPFHeatTransferLength);
    if (type == kThermosiphonTypeWithPipework) SumThermosiphonPipeworkForDeck(v.line121, v.line122);
}

}  // namespace pf
