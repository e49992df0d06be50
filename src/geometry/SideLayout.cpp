// The side layout of a simulation run. Each layer type's element list is walked
// from end A to end B; every stretch between two end elements (or between an
// end element and a redistributor, where the stream goes on as a further side)
// becomes a side with its stream, end elements, end kinds, headers, passes and
// end positions. The headers the sides begin and end at are registered with
// their owner and span, the per-stream and exchanger-wide values follow from
// the sides, and the layout is checked on the way.
#include "geometry/SideLayout.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "geometry/GeometryPreprocessing.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"
#include "stores/geometry/SideLayoutScratch.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/LayerElementTypes.hpp"
#include "stores/run/words/AgeomHeaderWords.hpp"
#include "stores/run/words/AgeomLayWords.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AgeomSideWords.hpp"
#include "stores/run/words/DistribWords.hpp"
#include "stores/run/words/DrawOffTableWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomHeaderWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomSideWords.hpp"
#include "stores/run/words/IgeomStrWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"

namespace pf {

namespace {

// WalkLayerType cuts a list at this many entries, so a larger element count in IgeomLay never
// reads past the list.
constexpr Int kElements = 50;                              // entries of a layer type's element list
constexpr Int kDistributorSets = kDistributorSetCapacity;  // columns of the distributor records
constexpr Int kDrawOffRecords = 20;
constexpr Int kLayerPathLimit = 1000;  // layer paths the layer-by-layer calculation takes
constexpr Real kSameHeader = 0.05;     // a header met again within this is the same [m]
constexpr Real kSameInlet = 0.001;     // header-fed inlets of a stream agree within this [m]
// SetCoreExtents starts its minimum searches at 100 and tests the result against 99, so a group of
// streams without sides is recognised by its minimum still standing at the start value. Both
// constants must stay above every real core length, and the second below the first.
constexpr Real kNoExtent = 100.0;      // start of a least-extent search [m]
constexpr Real kExtentFound = 99.0;    // a least extent below this was found [m]

bool In(Int v, std::initializer_list<Int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }
bool IsStream(Int s) { return s >= 1 && s <= ArrayModel::MaxStreams; }
bool IsSet(Int c) { return c >= 1 && c <= kDistributorSets; }

bool IsEndElement(Int t) {
    return In(t, {kInletDistributor, kOutletDistributor, kIntermediateInlet, kIntermediateOutlet, kCrossflowInlet,
                  kCrossflowOutlet, kSectionEndA, kSectionEndB});
}
bool IsRedistributor(Int t) { return t == kRedistributorA || t == kRedistributorB; }
// The end kinds a redistributor of type t gives the side that flows into it
// and the side that flows out of it, in either direction.
Int KindFlowingIn(Int t) { return t == kRedistributorA ? kSideEndRedistributorB : kSideEndRedistributorA; }
// Mirror of KindFlowingIn: a type A redistributor gives the side leaving it the A kind and the
// side entering it the B kind, and a type B one the reverse.
Int KindFlowingOut(Int t) { return t == kRedistributorA ? kSideEndRedistributorA : kSideEndRedistributorB; }
// End distributors whose reference position is the element's outer edge.
bool IsEndDistributorCode(Int code) { return code >= 1 && code <= 3; }

//! The walk of one layer type's element list: what the open side has met so far.
struct ListWalk {
    // The fields have different lifetimes. Zones, passes, codes and headerFed are cleared after
    // every completed side. Stream, direction and chainedSide outlast a redistributor and are
    // cleared only when an end element closes the side. The remaining counters, previousSide,
    // previousStream and headerLocation run through the whole layer type.
    Int L = 0;
    bool open = false;
    Int stream = 0;
    Int first = 0, second = 0;
    Int heldSecond = 0;  // a redistributor met before any side opened
    Int passes = 0, passIndex = 0, streamPasses = 0;
    Int previousSide = 0, previousStream = 0, chainedSide = 0;
    Int inKind = kSideEndNone, outKind = kSideEndNone;
    Int direction = 0;
    Int inCode = 0, outCode = 0;  // distributor type codes of the ends
    Int headerFed = 0;
    Int headerLocation = 1;
    Int firstZone = 0, lastZone = 0;
    Int began = 0;
};

struct Edges {
    Real nearEdge = 0, middle = 0, farEdge = 0;
};

Edges EdgesOf(Int e, Int L) {
    const auto& lists = arrayModel.LayerElementLists;
    const Real farEdge = lists.Layer_ElementDistance(e, L);
    const Real length = lists.Layer_ElementLength(e, L);
    return {farEdge - length, farEdge - 0.5 * length, farEdge};
}

Int TypeOf(Int e, Int L) { return arrayModel.LayerElementLists.Layer_ElementType(e, L); }

//! The side counter grows by one; false (with error 210) past the last side.
bool TakeSide(Int& sideCount, const ListWalk& w, RunStatus& status) {
    ++sideCount;
    if (sideCount <= ArrayModel::MaxSides) return true;
    RecordMessage(msg::GeometrySetUpFailed, status, w.L, w.stream, sideCount);
    return false;
}

//! What an element of the list tells the open side (stream, codes, zones, passes).
void ReadElement(ListWalk& w, Int E, Int T, Int N) {
    // Called for each element before the walk decides whether a side opens or closes, so the
    // closing element still contributes its stream, code and header-fed mark to the side it
    // closes.
    ArrayModel& am = arrayModel;
    auto takeStream = [&](Int s) {
        // The first valid stream number wins; later elements of the same side cannot change it.
        if (w.stream == 0 && IsStream(s)) w.stream = s;
    };
    switch (T) {
        case kInletDistributor:
        case kOutletDistributor: {
            const Int end = T == kInletDistributor ? kInletEndOfSet : kOutletEndOfSet;
            if (IsSet(N)) takeStream(am.Idistrib(kIdistribStream, end, N));
            // The type code is read from the column of the side's stream, not from column N, so
            // the stream has to be taken first. Without a stream the code stays 0 and the end's
            // reference position becomes the element's middle.
            if (w.stream > 0 && w.stream <= kDistributorSets) {
                Int& code = T == kInletDistributor ? w.inCode : w.outCode;
                code = am.Idistrib(kIdistribType, end, w.stream);
            }
            break;
        }
        case kIntermediateInlet:
        case kIntermediateOutlet:
            if (IsSet(N)) takeStream(am.Idistrib(kIdistribStream, kIntermediateEnd, N));
            break;
        case kCrossflowInlet:
        case kCrossflowOutlet:
            takeStream(N);
            w.headerFed = 1;
            break;
        case kSectionEndA:
        case kSectionEndB:
            if (N >= 1 && N <= ArrayModel::MaxHeaders) takeStream(am.AdditionalHeaderStreams(N));
            w.headerFed = 1;
            break;
        case kZone:
        case kHardwayZone:
        case kCrossflowPass:
        case kRepeatedZone:
            // Only the first zone met sets firstZone while each one moves lastZone, so both are in
            // list order. CompleteSide swaps them for a side that flows against the list.
            if (w.firstZone == 0) w.firstZone = E;
            w.lastZone = E;
            if (T == kCrossflowPass) w.passes += 1;
            break;
        // This element carries a number of passes in N, whereas a crossflow pass element counts as
        // one: two crossflow passes and a pass count of 3 make 5.
        case kPassCount: w.passes += N; break;
        default: break;
    }
}

// Each type sets only the end it belongs to, so the call for the opening element and the call for
// the closing one together fill both kinds.
void SetEndKinds(ListWalk& w, Int T) {
    if (T == kInletDistributor || T == kCrossflowInlet) w.inKind = kSideEndStream;
    if (T == kOutletDistributor || T == kCrossflowOutlet) w.outKind = kSideEndStream;
    if (T == kIntermediateInlet || T == kSectionEndA) w.inKind = kSideEndIntermediate;
    if (T == kIntermediateOutlet || T == kSectionEndB) w.outKind = kSideEndIntermediate;
}

//! Completes side s of the walk from its two elements. Returns false when the
//! walk of the layer type stops (error 212).
bool CompleteSide(ListWalk& w, Int s, RunStatus& status) {
    // The order of the steps matters: the flow direction is checked before any header is
    // registered, both headers are registered before they are paired, and the element order is
    // turned into inlet and outlet before positions and links are written. Only the flow direction
    // conflict returns false; the other errors are recorded and the side is still completed.
    ArrayModel& am = arrayModel;
    const Int L = w.L;
    const Int k = w.stream;
    const Int b = w.first;
    const Int e = w.second;
    am.IgeomSide(kIgeomSideStream, s) = k;
    am.IgeomSide(kIgeomSideLayerType, s) = L;

    if (k > 0) {
        const Int code = am.Istream(kIstreamFlowDirection, k);
        // Only a clear contradiction stops the walk. A stream whose code names neither end passes
        // in both directions, and so does a side without a stream.
        if ((w.direction == kSideAlongList && code == kFlowFromEndB) ||
            (w.direction == kSideAgainstList && code == kFlowFromEndA)) {
            RecordMessage(msg::SideAgainstFlowDirection, status, k, L);
            return false;
        }
    }

    am.IgeomSide(kIgeomSideInletKind, s) = w.inKind;
    am.IgeomSide(kIgeomSideOutletKind, s) = w.outKind;
    am.IgeomSide(kIgeomSideHeaderFed, s) = w.headerFed;
    am.IgeomSide(kIgeomSidePasses, s) = w.passes;
    // Passes are numbered from 1 through the layer type: sides of 3 and 2 passes begin at pass 1
    // and pass 4.
    am.IgeomSide(kIgeomSideFirstPass, s) = w.passIndex + 1;
    w.passIndex += w.passes;
    if (k != w.previousStream) w.streamPasses = 0;
    // The running sum lets a stream that comes back in the next side of the same layer type count
    // its passes together. Sides of 2 and 3 passes closed by end elements give 5, and the stream
    // keeps the greatest sum over the layer types.
    w.streamPasses += w.passes;
    const bool headerFedUnit = am.IgeomPF(kIgeomPFExchangerType) > kStandardCore && w.headerFed == 1;
    if (headerFedUnit) am.IgeomSide(kIgeomSideHeaderFedPasses, s) = w.passes;
    if (k > 0) {
        Int& most = am.IgeomStr(kIgeomStrPasses, k);
        most = std::max(most, w.streamPasses);
        if (headerFedUnit) {
            Int& mostFed = am.IgeomStr(kIgeomStrHeaderFedPasses, k);
            mostFed = std::max(mostFed, w.streamPasses);
        }
    }

    const Edges eb = EdgesOf(b, L);
    const Edges ee = EdgesOf(e, L);

    // The location code carried along the layer type turns over after an odd
    // number of passes: the stream leaves on the other side of the core.
    Int hb = 0;
    Int he = 0;
    // The location is passed by reference and may be replaced by the one in the distributor
    // record. The first element must therefore be registered before the turn-over, and the second
    // after it. The subtraction from 3 swaps 1 and 2, so a side entering at location 1 with 3
    // passes leaves at 2.
    RegisterSideEndHeader(k, s, b, L, eb.nearEdge, eb.farEdge, w.headerLocation, hb, status);
    if (w.passes % 2 != 0) w.headerLocation = 3 - w.headerLocation;
    RegisterSideEndHeader(k, s, e, L, ee.nearEdge, ee.farEdge, w.headerLocation, he, status);

    const bool along = w.direction == kSideAlongList;
    const Int inHeader = along ? hb : he;
    const Int outHeader = along ? he : hb;
    // Pairs the headers of a side. The first side entering through a header stores the header it
    // leaves by, and any later side entering there must leave by the same one, otherwise the error
    // is recorded and the stored pair is kept.
    if (inHeader == 0) {
        RecordMessage(msg::SideInletHeaderMissing, status, k, L);
    } else if (am.IgeomHeader(kIgeomHeaderOtherEnd, inHeader) == 0) {
        am.IgeomHeader(kIgeomHeaderOtherEnd, inHeader) = outHeader;
    } else if (am.IgeomHeader(kIgeomHeaderOtherEnd, inHeader) != outHeader) {
        RecordMessage(msg::SideInletHeaderMissing, status, k, L);
    }

    // The inlet end is the list's first element along the list, its second
    // against it; outer edges lie away from the core.
    const Int inEl = along ? b : e;
    const Int outEl = along ? e : b;
    // Along the list the inlet lies toward end A, so its near edge is the outer one; against the
    // list it is the far edge. An inlet element from 5.7 to 6.0 of a side flowing against the list
    // has outer edge 6.0 and inner edge 5.7.
    const Edges& in = along ? eb : ee;
    const Edges& out = along ? ee : eb;
    const Real inOuter = along ? in.nearEdge : in.farEdge;
    const Real inInner = along ? in.farEdge : in.nearEdge;
    const Real outInner = along ? out.nearEdge : out.farEdge;
    const Real outOuter = along ? out.farEdge : out.nearEdge;
    am.IgeomSide(kIgeomSideInletElement, s) = inEl;
    am.IgeomSide(kIgeomSideOutletElement, s) = outEl;
    am.IgeomSide(kIgeomSideFirstZone, s) = along ? w.firstZone : w.lastZone;
    am.IgeomSide(kIgeomSideLastZone, s) = along ? w.lastZone : w.firstZone;
    am.IgeomSide(kIgeomSideInletHeader, s) = inHeader;
    am.IgeomSide(kIgeomSideOutletHeader, s) = outHeader;
    Int location = along ? kSideAlongList : kSideAgainstList;
    // A crossflow or section inlet stores its header's location shifted by 2 instead of the list
    // direction, so location 1 becomes 3 and 2 becomes 4. The header must be registered by now,
    // since its location is read back here.
    if (In(TypeOf(inEl, L), {kCrossflowInlet, kSectionEndA}) && inHeader >= 1)
        location = am.IgeomHeader(kIgeomHeaderLocation, inHeader) + 2;
    am.IgeomSide(kIgeomSideInletLocation, s) = location;
    am.AgeomSide(kAgeomSideInletOuterEdge, s) = inOuter;
    am.AgeomSide(kAgeomSideInletMiddle, s) = in.middle;
    am.AgeomSide(kAgeomSideInletInnerEdge, s) = inInner;
    am.AgeomSide(kAgeomSideOutletInnerEdge, s) = outInner;
    am.AgeomSide(kAgeomSideOutletMiddle, s) = out.middle;
    am.AgeomSide(kAgeomSideOutletOuterEdge, s) = outOuter;
    am.AgeomSide(kAgeomSideInletReference, s) = IsEndDistributorCode(w.inCode) ? inOuter : in.middle;
    am.AgeomSide(kAgeomSideOutletReference, s) = IsEndDistributorCode(w.outCode) ? outOuter : out.middle;

    // Links along a redistributor chain and to the previous independent side.
    const Int c = w.chainedSide;
    // The chained side c precedes s in the list. Along the list the stream runs from c into s, so
    // c is upstream; against the list it runs from s into c and the two roles change places.
    if (c > 0) {
        am.IgeomSide(kIgeomSideUpstream, along ? s : c) = along ? c : s;
        am.IgeomSide(kIgeomSideDownstream, along ? c : s) = along ? s : c;
    }
    // The link is always stored on the side whose stream runs toward the other one in list order:
    // on the earlier side along the list, on the later side against it.
    if (w.previousSide > 0) {
        if (along)
            am.IgeomSide(kIgeomSideNeighbour, w.previousSide) = s;
        else
            am.IgeomSide(kIgeomSideNeighbour, s) = w.previousSide;
    }

    const Int inType = TypeOf(inEl, L);
    const Int outType = TypeOf(outEl, L);
    if (k > 0) {
        // Only an empty entry is filled, so the stream keeps the first side in walking order that
        // begins at its own inlet, and likewise for its outlet below.
        if (In(inType, {kInletDistributor, kCrossflowInlet}) && am.IgeomStr(kIgeomStrInletSide, k) == 0)
            am.IgeomStr(kIgeomStrInletSide, k) = s;
        if (In(outType, {kOutletDistributor, kCrossflowOutlet}) && am.IgeomStr(kIgeomStrOutletSide, k) == 0)
            am.IgeomStr(kIgeomStrOutletSide, k) = s;
    }
    // Catches a side whose two ends are of the same sort. A list opened by an inlet distributor
    // and closed by another one runs along the list, which puts an inlet element at the outlet
    // end.
    if (In(outType, {kInletDistributor, kCrossflowInlet}) || In(inType, {kOutletDistributor, kCrossflowOutlet}))
        RecordMessage(msg::SideDirectionWrong, status, k, L);
    if (k > 0) {
        // The stream's first side fixes its direction for the whole exchanger, and sides in later
        // layer types are compared with it. Unlike the flow direction conflict above, a difference
        // here does not stop the walk.
        Int& direction = am.Istream(kIstreamSideDirection, k);
        if (direction == 0)
            direction = w.direction;
        else if (direction != w.direction)
            RecordMessage(msg::SideDirectionWrong, status, k, L);
    }
    if (w.firstZone == 0) RecordMessage(msg::SideWithoutZone, status, k, L);
    return true;
}

//! Walks the element list of layer type L into sides; the walk stops at a
//! 51st side or a side against its stream's flow direction.
void WalkLayerType(Int L, Int& sideCount, Int& estimate, RunStatus& status) {
    ArrayModel& am = arrayModel;
    // A fresh walk for each layer type: pass numbers, header location and side links do not carry
    // over, while sideCount and estimate run on through all of them.
    ListWalk w;
    w.L = L;
    Int s = 0;
    const Int n = std::min<Int>(am.IgeomLay(kIgeomLayElements, L), kElements);
    for (Int E = 1; E <= n; ++E) {
        const Int T = TypeOf(E, L);
        const Int N = am.LayerElementLists.Layer_ElementNo(E, L);
        ReadElement(w, E, T, N);
        const bool redistributor = IsRedistributor(T);
        if (IsEndElement(T)) {
            if (!w.open) {
                // The side number is taken when the side opens, but its records are written only
                // when CompleteSide runs. A side that is never closed therefore still uses up a
                // number.
                if (!TakeSide(sideCount, w, status)) break;
                s = sideCount;
                w.open = true;
                w.first = E;
                w.began += 1;
                w.direction = In(T, {kOutletDistributor, kCrossflowOutlet, kIntermediateOutlet, kSectionEndB})
                                  ? kSideAgainstList
                                  : kSideAlongList;
                // A redistributor met before any side was open serves as the second element. The
                // side is then complete at once, with this end element as its first.
                if (w.heldSecond > 0) {
                    w.second = w.heldSecond;
                    w.heldSecond = 0;
                }
            } else {
                w.second = E;
            }
            SetEndKinds(w, T);
        } else if (redistributor) {
            if (w.open)
                w.second = E;
            else
                w.heldSecond = E;
            // Along the list the open side flows into the redistributor, which sets its outlet
            // kind. Against the list the stream comes out of the redistributor into the side,
            // which sets its inlet kind.
            if (w.direction == kSideAlongList) w.outKind = KindFlowingIn(T);
            if (w.direction == kSideAgainstList) w.inKind = KindFlowingOut(T);
        } else if (E == n && w.open && w.second == 0) {
            RecordMessage(msg::LayerListEndsInSide, status, L);
        }

        if (!w.open || w.second == 0) continue;
        if (!CompleteSide(w, s, status)) break;
        // The redistributor is the second element of the finished side and the first of the next
        // one. Stream and direction stay as they are, and began does not grow, so a list of inlet,
        // zone, redistributor, zone and outlet gives two sides but only one beginning.
        if (redistributor) {
            // The stream goes on past the redistributor as a further side.
            w.chainedSide = s;
            if (!TakeSide(sideCount, w, status)) break;
            s = sideCount;
            w.first = E;
            if (w.direction == kSideAlongList) {
                w.inKind = KindFlowingOut(T);
                w.outKind = kSideEndNone;
            } else {
                w.outKind = KindFlowingIn(T);
                w.inKind = kSideEndNone;
            }
        } else {
            // An end element closes the side for good: its number is kept for the neighbour link,
            // and the stream is cleared so that the next side takes its own.
            w.previousSide = s;
            w.previousStream = w.stream;
            w.stream = 0;
            w.open = false;
            w.chainedSide = 0;
            w.inKind = w.outKind = kSideEndNone;
            w.direction = 0;
        }
        // Cleared after either way of finishing. A second element left in place would complete the
        // next side at its very next element.
        w.second = 0;
        w.firstZone = w.lastZone = 0;
        w.inCode = w.outCode = 0;
        w.passes = 0;
        w.headerFed = 0;
    }
    am.IgeomLay(kIgeomLayBeginningSides, L) = w.began;
    // Reached after an early stop too. A layer type with 40 layers in the pattern and 2 beginnings
    // adds 80 layer paths.
    estimate += am.IgeomLay(kIgeomLayPatternLayers, L) * w.began;
}

//! The least and greatest inner edges of the sides of hot streams and of the
//! others, the end lengths and the heat-transfer length.
void SetCoreExtents(Int sides) {
    // Works on the inner edges that CompleteSide stored, so it must follow the walks. Sides
    // without a valid stream are passed over.
    ArrayModel& am = arrayModel;
    Real minA = kNoExtent, maxA = 0.0, minB = kNoExtent, maxB = 0.0;
    for (Int s = 1; s <= sides; ++s) {
        const Int k = am.IgeomSide(kIgeomSideStream, s);
        if (!IsStream(k)) continue;
        const Real a = am.AgeomSide(kAgeomSideInletInnerEdge, s);
        const Real b = am.AgeomSide(kAgeomSideOutletInnerEdge, s);
        const bool hot = am.Istream(kIstreamType, k) == kHotStream;
        Real& lo = hot ? minA : minB;
        Real& hi = hot ? maxA : maxB;
        lo = std::min(lo, std::min(a, b));
        hi = std::max(hi, std::max(a, b));
    }
    // When one group has no sides it takes the extent of the other, so that the comparison of the
    // two below leaves the result unchanged.
    if (minA > kExtentFound) {
        minA = minB;
        maxA = maxB;
    } else if (minB > kExtentFound) {
        minB = minA;
        maxB = maxA;
    }
    am.AgeomPF(kAgeomPFHotCoreStart) = minA;
    am.AgeomPF(kAgeomPFHotCoreEnd) = maxA;
    am.AgeomPF(kAgeomPFOtherCoreStart) = minB;
    am.AgeomPF(kAgeomPFOtherCoreEnd) = maxB;
    const Real length = am.AgeomPF(kAgeomPFCoreLength);
    Real endA = 0.0;
    Real endB = 0.0;
    // Heat is exchanged where both groups are present, so the ends reach to the later start and
    // the earlier finish. With hot sides from 0.3 to 5.7, others from 0.5 to 5.6 and a length of
    // 6.0, the ends are 0.5 and 0.4 and the heat-transfer length 5.1, while the span over both
    // groups is 5.4.
    if (minA < kExtentFound && minB < kExtentFound) {
        endA = std::max(minA, minB);
        endB = length - std::min(maxA, maxB);
    } else {
        endA = std::min(minA, minB);
        endB = length - std::max(maxA, maxB);
    }
    am.AgeomPF(kAgeomPFLengthEndA) = endA;
    am.AgeomPF(kAgeomPFLengthEndB) = endB;
    am.AgeomPF(kAgeomPFHeatTransferLength) = length - endA - endB;
    am.AgeomPF(kAgeomPFCoreSpan) = std::max(maxA, maxB) - std::min(minA, minB);
}

}  // namespace

// Only the pass counts are zeroed here. Owners in the header table, stream directions and the
// streams' inlet and outlet sides count as already set when they are not 0 on entry, so leftovers
// of an earlier layout would be taken for registrations of this one. The header checks, extents
// and per-side values read what the walks wrote and have to come after them.
void PrepareSideLayout(RunStatus& status) {
    ArrayModel& am = arrayModel;
    const Int streams = am.Ioption(kIoptionStreamCount);
    for (Int k = 1; k <= ArrayModel::MaxStreams; ++k) am.IgeomStr(kIgeomStrPasses, k) = 0;
    // Headers past the last slot cannot be formed: an end that needs one is
    // error 215 when it is registered.
    const Int headers = std::min<Int>(2 * streams + am.IgeomPF(kIgeomPFIntermediateHeaders), ArrayModel::MaxHeaders);

    Int sideCount = 0;
    Int estimate = 0;
    const Int layerTypes = std::min<Int>(am.IgeomPF(kIgeomPFHighestLayerType), ArrayModel::MaxLayerTypes);
    for (Int L = 1; L <= layerTypes && sideCount <= ArrayModel::MaxSides; ++L)
        WalkLayerType(L, sideCount, estimate, status);

    const Int sides = std::min<Int>(sideCount, ArrayModel::MaxSides);
    am.Ioption(kIoptionSideCount) = sides;
    am.Ioption(kIoptionHeaderCount) = headers;
    // The sides and one more are added to the layers' beginnings: 990 from the layer types with 9
    // sides make 999 + 1 = 1000, which is still accepted, while 10 sides make 1001 and switch the
    // solver to rating.
    estimate += sides + 1;
    sideLayoutScratch.layerPathEstimate = estimate;
    if (estimate > kLayerPathLimit) {
        am.OptionFlags(kOptionFlagsSolverMode) = kSolverRating;
        RecordMessage(msg::LayerPathEstimateTooLarge, status, am.IgeomPF(kIgeomPFPatternLayers), estimate,
                      kLayerPathLimit);
    }

    for (Int h = 1; h <= headers; ++h) {
        const Int owner = am.IgeomHeader(kIgeomHeaderStream, h);
        if (owner == 0) {
            // Headers 2k - 1 and 2k belong to stream k, so 5 and 6 both give 3. With 4 streams,
            // header 9 would give 5, which is no stream, and is reported with 0.
            const Int stream = (h + 1) / 2;
            RecordMessage(msg::HeaderUnused, status, h, stream > streams ? 0 : stream);
        } else if (h > 2 * streams && am.IgeomHeader(kIgeomHeaderKind, h) > kHeaderOutlet && IsStream(owner)) {
            am.IgeomStr(kIgeomStrAdditionalHeaders, owner) += 1;
        }
    }

    SetCoreExtents(sides);

    const Int orientation = am.IgeomPF(kIgeomPFOrientation);
    for (Int s = 1; s <= sides; ++s) {
        const Int k = am.IgeomSide(kIgeomSideStream, s);
        const Int L = am.IgeomSide(kIgeomSideLayerType, s);
        if (k == 0) {
            RecordMessage(msg::GeometrySetUpFailed, status, L, 0, s);
            break;
        }
        const Int code = am.Istream(kIstreamFlowDirection, k);
        // Flow from end A counts as -1 and from end B as 1; orientation 2 reverses the sign and 3
        // or more removes it. A stream with another flow code has 0 throughout.
        Int sign = code == kFlowFromEndA ? -1 : code == kFlowFromEndB ? 1 : 0;
        if (orientation == 2) sign = -sign;
        if (orientation >= 3) sign = 0;
        am.IgeomSide(kIgeomSideGravitySign, s) = sign;
        // A per-layer value not given stays not given.
        const Real perLayer = am.AgeomLay(kAgeomLayLayerHeight, L);
        am.AgeomSide(kAgeomSideAllLayers, s) =
            IsValueGiven(perLayer) ? perLayer * static_cast<Real>(am.IgeomLay(kIgeomLayLayers, L)) : NotGivenReal;
    }

    // Reads the side count from Ioption, so it must run after that has been stored above.
    CheckSideInletPositions(status);
}

void RegisterSideEndHeader(Int stream, Int side, Int element, Int layerType, Real nearEdge, Real farEdge,
                           Int& headerLocation, Int& header, RunStatus& status) {
    // Works out the end's kind, distributor column, span and header number, then either registers
    // the header or compares the end with what is registered. A mismatch is recorded but the
    // caller still gets the header number, and the first registration stands except for a section
    // header's end.
    ArrayModel& am = arrayModel;
    const Int T = TypeOf(element, layerType);
    const Int N = am.LayerElementLists.Layer_ElementNo(element, layerType);
    const Int streams = am.Ioption(kIoptionStreamCount);
    const Real length = am.AgeomPF(kAgeomPFCoreLength);
    const Int k = stream;
    const Int L = layerType;

    Int kind = 0;
    Int block = 0;
    Int code = 0;
    Int column = 0;
    if (T == kInletDistributor || T == kCrossflowInlet) {
        kind = kHeaderInlet;
        block = kInletEndOfSet;
    } else if (T == kOutletDistributor || T == kCrossflowOutlet) {
        kind = kHeaderOutlet;
        block = kOutletEndOfSet;
    } else if (In(T, {kRedistributorA, kRedistributorB, kIntermediateInlet, kIntermediateOutlet, kSectionEndA,
                      kSectionEndB})) {
        kind = kHeaderIntermediate;
        block = kRedistributorEnd;
    }
    // Additional headers of crossflow section ends have no distributor record.
    constexpr Int kSectionHeaderCode = 9;
    // A number above the stream count names a further distributor set; otherwise the stream's own
    // column is used. With 4 streams and stream 2, N = 6 gives column 6 and N = 2 gives column 2.
    if (In(T, {kInletDistributor, kOutletDistributor, kCrossflowInlet, kCrossflowOutlet}))
        column = N > streams ? N : k;
    else if (In(T, {kRedistributorA, kRedistributorB, kIntermediateInlet, kIntermediateOutlet}))
        column = N;
    if (!IsSet(column)) column = 0;
    // Without a column the location carried by the walk stays in force, which is how section ends
    // get theirs.
    if (column > 0) {
        code = am.Idistrib(kIdistribType, block, column);
        headerLocation = am.Idistrib(kIdistribHeaderLocation, block, column);
    } else if (In(T, {kSectionEndA, kSectionEndB})) {
        code = kSectionHeaderCode;
    }

    // A stream distributor of an end type is a header at one point: the near
    // edge in the A half of the core, the far edge in the B half.
    Real start = nearEdge;
    Real end = farEdge;
    // A code of 0, where no record was found, is treated the same way. The half is judged by the
    // far edge alone: in a core of 6.0, an element from 0.0 to 0.4 is placed at 0.0, and one from
    // 2.8 to 3.2 at 3.2.
    if (code <= 3 && (T == kInletDistributor || T == kOutletDistributor)) {
        start = farEdge > 0.5 * length ? farEdge : nearEdge;
        end = start;
    }

    Int h = 0;
    if (T == kInletDistributor || T == kCrossflowInlet) {
        h = 2 * k - 1;
    } else if (T == kOutletDistributor || T == kCrossflowOutlet) {
        h = 2 * k;
    } else if (In(T, {kRedistributorA, kRedistributorB, kIntermediateInlet, kIntermediateOutlet})) {
        const Int number = column > 0 ? am.Idistrib(kIdistribRedistributorHeader, kRedistributorEnd, column) : 0;
        // Number 0 is sent past the last header on purpose, to reach the error below. Added to 2 *
        // streams it would give the outlet header of the last stream.
        h = number == 0 ? ArrayModel::MaxHeaders + 1 : number + 2 * streams;
    } else if (T == kSectionEndA || T == kSectionEndB) {
        h = N + 2 * streams;
    }
    if (h < 1 || h > ArrayModel::MaxHeaders) {
        RecordMessage(msg::HeaderNumberNotFormed, status, k, L);
        // Nothing is registered on this path. The caller gets the last header or 0, and
        // CompleteSide reports 0 at an inlet as a missing header.
        header = h > ArrayModel::MaxHeaders ? ArrayModel::MaxHeaders : 0;
        return;
    }
    header = h;

    const Int owner = am.IgeomHeader(kIgeomHeaderStream, h);
    if (owner != 0) {
        Real& regStart = am.AgeomHeader(kAgeomHeaderStart, h);
        Real& regEnd = am.AgeomHeader(kAgeomHeaderEnd, h);
        if (owner != k) {
            RecordMessage(msg::HeaderOwnedByOtherStream, status, h, k, owner);
        } else if (am.IgeomHeader(kIgeomHeaderLocation, h) != headerLocation ||
                   am.IgeomHeader(kIgeomHeaderKind, h) != kind) {
            RecordMessage(msg::HeaderKindDiffers, status, k, L);
        } else if (std::abs(start - regStart) <= kSameHeader && std::abs(end - regEnd) <= kSameHeader) {
            // The same header met from its other side.
        } else {
            // Spans that only touch count as overlapping: 1.0 to 1.5 meets 1.5 to 2.0.
            const bool overlap = start <= regEnd && regStart <= end;
            if ((kind == kHeaderInlet || kind == kHeaderOutlet) && !overlap && code <= 7) {
                RecordMessage(msg::HeaderApart, status, k, L, 0, 0, start, end, regStart, regEnd);
            } else if (T == kSectionEndA || T == kSectionEndB) {
                // A section header may reach over several sections, so its registered end moves
                // while its start stays: 1.0 to 1.5 followed by 1.5 to 2.0 becomes 1.0 to 2.0 with
                // length 1.0.
                regEnd = end;
                am.AgeomHeader(kAgeomHeaderLength, h) = end - regStart;
            } else {
                RecordMessage(msg::HeaderPositionDiffers, status, k, L, 0, 0, start, end, regStart, regEnd);
            }
        }
        return;
    }

    // A nonzero owner marks the header as registered, so everything from here on is written only
    // when the header is first met.
    am.IgeomHeader(kIgeomHeaderStream, h) = k;
    am.IgeomHeader(kIgeomHeaderLocation, h) = headerLocation;
    am.IgeomHeader(kIgeomHeaderKind, h) = kind;
    if (In(T, {kInletDistributor, kRedistributorB, kIntermediateInlet, kCrossflowInlet, kSectionEndA})) {
        Int& first = am.IgeomHeader(kIgeomHeaderFirstSideBeginning, h);
        if (first == 0) first = side;
    } else {
        Int& first = am.IgeomHeader(kIgeomHeaderFirstSideEnding, h);
        if (first == 0) first = side;
    }
    // Positive only for headers beyond the streams' own: with 4 streams, header 10 has number 2
    // and header 8 has 0.
    am.IgeomHeader(kIgeomHeaderAdditionalNumber, h) = h - 2 * streams;
    am.IgeomHeader(kIgeomHeaderDistributorEnd, h) = block;
    am.IgeomHeader(kIgeomHeaderDistributorSet, h) = column;
    const Int drawOff = column > 0 ? am.Idistrib(kIdistribDrawOff, block, column) : 0;
    am.IgeomHeader(kIgeomHeaderDrawOff, h) = drawOff;
    if (drawOff >= 1 && drawOff <= kDrawOffRecords) {
        am.DrawOffTable(kDrawOffDistributorSet, drawOff) = column;
        am.DrawOffTable(kDrawOffHeader, drawOff) = h;
    }
    am.AgeomHeader(kAgeomHeaderStart, h) = start;
    am.AgeomHeader(kAgeomHeaderEnd, h) = end;
    // An end distributor registered at a single point has no extent between start and end, so its
    // length comes from the distributor record; other headers use the element's extent.
    am.AgeomHeader(kAgeomHeaderLength, h) =
        code <= 3 && column > 0 ? am.Distrib(kDistribLengthB, block, column) : farEdge - nearEdge;
}

void CheckSideInletPositions(RunStatus& status) {
    ArrayModel& am = arrayModel;
    // NotGivenReal marks a stream whose inlet has not been met yet.
    RealArray1<ArrayModel::MaxStreams> reference{FillWith, NotGivenReal};
    const Int sides = std::min<Int>(am.Ioption(kIoptionSideCount), ArrayModel::MaxSides);
    for (Int s = 1; s <= sides; ++s) {
        const Int k = am.IgeomSide(kIgeomSideStream, s);
        if (am.IgeomSide(kIgeomSideInletKind, s) != kSideEndStream || !IsStream(k)) continue;
        // The stream's first side sets the reference whether it is header-fed or not, and only
        // header-fed sides are compared with it. Against 0.300, an inlet at 0.3005 agrees and one
        // at 0.302 is reported.
        const Real inlet = am.AgeomSide(kAgeomSideInletReference, s);
        if (!IsValueGiven(reference(k)))
            reference(k) = inlet;
        else if (am.IgeomSide(kIgeomSideHeaderFed, s) == 1 && std::abs(reference(k) - inlet) > kSameInlet)
            RecordMessage(msg::HeaderFedInletsApart, status, k);
    }
}

// Returns the lowest-numbered header of the stream at this location whose span meets the given
// one, or 0 if there is none. Gaps up to kReach still match: a header ending at 1.5 matches a span
// starting at 1.509 but not one starting at 1.52.
Int FindMatchingHeader(Int stream, Int headerLocation, Real start, Real end, Int headerCount) {
    const ArrayModel& am = arrayModel;
    constexpr Real kReach = 0.01;  // [m]
    const Int last = std::min<Int>(headerCount, ArrayModel::MaxHeaders);
    for (Int h = 1; h <= last; ++h) {
        if (am.IgeomHeader(kIgeomHeaderStream, h) != stream) continue;
        if (am.IgeomHeader(kIgeomHeaderLocation, h) != headerLocation) continue;
        const Real from = am.AgeomHeader(kAgeomHeaderStart, h);
        const Real to = am.AgeomHeader(kAgeomHeaderEnd, h);
        if (from <= end + kReach && start - kReach <= to) return h;
    }
    return 0;
}

void ClearSideLayoutScratch() { sideLayoutScratch.layerPathEstimate = 0; }

}  // namespace pf
