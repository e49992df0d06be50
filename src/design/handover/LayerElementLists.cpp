// The layer types of the design and their element lists.
#include "design/handover/LayerElementLists.hpp"

#include <algorithm>
#include <cmath>

#include "design/sizing/SizeAlongExchanger.hpp"
#include "services/messages/MessageTable.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/FindFinSlot.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/LayerElementTypes.hpp"
#include "stores/run/words/AgeomLayWords.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AgeomStrWords.hpp"
#include "stores/run/words/DistribWords.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/FinDimensionTableWords.hpp"
#include "stores/run/words/GenericLayerTableWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomStrWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/simulation/ResultPointTableWords.hpp"
#include "stores/simulation/SimulationResultsView.hpp"

namespace pf {

namespace {

constexpr Int kMax = LayerTypeWork::MaxElements;

//! Copies element `from` of layer type t to element `to` (all lists but the
//! distances, which are summed afterwards).
void CopyElement(Int from, Int to, Int t) {
    LayerElementListTables& l = arrayModel.LayerElementLists;
    l.Layer_ElementType(to, t) = l.Layer_ElementType(from, t);
    l.Layer_ElementNo(to, t) = l.Layer_ElementNo(from, t);
    l.Layer_ElementFin(to, t) = l.Layer_ElementFin(from, t);
    l.Layer_StreamNo(to, t) = l.Layer_StreamNo(from, t);
    l.Layer_ElementLength(to, t) = l.Layer_ElementLength(from, t);
}

void ReportFull(Int t, Int s, RunStatus& status) { RecordMessage(msg::LayerTypeFull, status, t, s); }

}  // namespace

void SetLayerElement(Int i, Int t, Int type, Int number, Int fin, Int stream, Real length) {
    if (i < 1 || i > kMax) return;
    LayerElementListTables& l = arrayModel.LayerElementLists;
    l.Layer_ElementType(i, t) = type;
    l.Layer_ElementNo(i, t) = number;
    l.Layer_ElementFin(i, t) = fin;
    l.Layer_StreamNo(i, t) = stream;
    l.Layer_ElementLength(i, t) = length;
}

void AppendEndElements(Int n, Int s, Int t, Real dA, Real mf, Real dB, LayerTypeWork& work, RunStatus& status) {
    const ArrayModel& am = arrayModel;
    const Int d = am.Istream(kIstreamFlowDirection, s);
    const Int other = 3 - d;
    const Int mainSlot = am.IgeomStr(kIgeomStrMainFinSlot, s);
    const Int mainFin =
        mainSlot >= 1 && mainSlot <= ArrayModel::MaxFinSlots ? am.FinCodeTable(kFinCodeNumber, mainSlot) : 0;
    auto padFin = [&](Int end) { return end >= 1 && end <= 2 ? am.Idistrib(kIdistribPad1Fin, end, s) : 0; };
    const Int count = 4;
    if (n < 1) return;
    if (n + count - 1 > kMax) ReportFull(t, s, status);
    SetLayerElement(n, t, d, s, padFin(d), s, dA);
    SetLayerElement(n + 1, t, kZone, mainFin, mainFin, s, mf);
    SetLayerElement(n + 2, t, other, s, padFin(other), s, dB);
    SetLayerElement(n + 3, t, kEndBar, 0, 0, 0, am.AgeomPF(kAgeomPFSideBarWidth));
    work.elementCount(t) = std::min(work.elementCount(t) + count, kMax);
}

void ShiftLayerElements(Int k, Int n, Int t, Int s, LayerTypeWork& work, RunStatus& status) {
    if (k == 0 || n < 1 || n > kMax) return;
    Int& count = work.elementCount(t);
    if (k > 0) {
        if (count + k > kMax) ReportFull(t, s, status);
        for (Int i = kMax - k; i >= n; --i) CopyElement(i, i + k, t);
        count = std::min(count + k, kMax);
    } else {
        for (Int i = n; i <= kMax; ++i)
            if (i + k >= 1) CopyElement(i, i + k, t);
        count = std::max<Int>(count + k, 0);
    }
}

namespace {

static_assert(kStreamCapacity <= kLayerTypeCapacity, "every stream can open a layer type of its own");

//! Puts stream s into layer type t at place `place` (the later members move
//! up one); a full type refuses it with warning 371.
bool InsertMember(Int s, Int t, Int place, LayerTypeWork& work, RunStatus& status) {
    Int& count = work.memberCount(t);
    if (count >= LayerTypeWork::MaxMembers) {
        RecordMessage(msg::LayerTypeFull, status, t, s);
        return false;
    }
    for (Int k = count; k >= place; --k) work.members(k + 1, t) = work.members(k, t);
    work.members(place, t) = s;
    ++count;
    return true;
}

}  // namespace

void GroupStreamsIntoLayerTypes(const IntArray1<kStreamCapacity>& firstPoint,
                                const IntArray1<kStreamCapacity>& layerSetAllocation,
                                const IntArray1<kStreamCapacity>& redistributionCode,
                                const IntArray1<kStreamCapacity>& redistributionPartner,
                                const RealArray1<kStreamCapacity>& doubleBankedFraction, LayerTypeWork& work,
                                RunStatus& status) {
    ArrayModel& am = arrayModel;
    auto before = [&](Int s) { return am.AgeomStr(kAgeomStrLengthBefore, s); };
    for (Int s = 1; s <= kStreamCapacity; ++s) {
        if (firstPoint(s) == 0) continue;
        const Int g = layerSetAllocation(s);
        const bool heads = g < 1 || g > kStreamCapacity || g == s || work.layerType(g) == 0;
        if (heads) {
            const Int t = ++work.typeCount;
            am.IgeomLay(kIgeomLayLayers, t) = am.IgeomStr(kIgeomStrLayers, s) - am.IgeomStr(kIgeomStrRedistributed, s);
            am.AgeomLay(kAgeomLayDoubleBanked, t) = doubleBankedFraction(s);
            work.members(1, t) = s;
            work.memberCount(t) = 1;
            work.layerType(s) = t;
        } else {
            const Int t = work.layerType(g);
            // Last, then before every member that starts further from end A.
            Int place = work.memberCount(t) + 1;
            while (place > 1 && before(s) < before(work.members(place - 1, t))) --place;
            if (!InsertMember(s, t, place, work, status)) continue;
            work.layerType(s) = t;
        }
        const Int t = work.layerType(s);
        if (work.fillerFinSlot(t) == 0) work.fillerFinSlot(t) = am.Idistrib(kIdistribPad1Slot, 1, s);
        if (work.fillerFinSlot(t) == 0) work.fillerFinSlot(t) = am.IgeomStr(kIgeomStrMainFinSlot, s);
    }
    am.Ioption(kIoptionLayerTypeCount) = work.typeCount;
    am.IgeomPF(kIgeomPFHighestLayerType) = work.typeCount;

    for (Int s = 1; s <= kStreamCapacity; ++s) {
        if (firstPoint(s) == 0 || redistributionCode(s) <= 0) continue;
        const Int r = redistributionPartner(s);
        if (r < 1 || r > kStreamCapacity || work.layerType(r) == 0) continue;
        const Int t = work.layerType(r);
        const Int place = redistributionCode(s) == kRedistributedBefore ? 1 : work.memberCount(t) + 1;
        if (redistributionCode(s) != kRedistributedBefore && redistributionCode(s) != kRedistributedAfter) continue;
        if (InsertMember(s, t, place, work, status)) work.partnerLayerType(s) = t;
    }

    // A stream whose partner is redistributed in the same sense shares the
    // layers of the partner's partner too: the sizing counts them, so it is a
    // member of that layer type as well, placed as in its partner's type. It
    // lies beyond its partner there, which this pass finds already placed.
    for (Int s = 1; s <= kStreamCapacity; ++s) {
        if (firstPoint(s) == 0 || work.partnerLayerType(s) == 0) continue;
        const Int r = PartnerOfPartner(redistributionCode, redistributionPartner, s);
        if (r == 0 || work.layerType(r) == 0) continue;
        const Int t = work.layerType(r);
        if (t == work.layerType(s) || t == work.partnerLayerType(s)) continue;
        const Int place = redistributionCode(s) == kRedistributedBefore ? 1 : work.memberCount(t) + 1;
        if (InsertMember(s, t, place, work, status)) work.furtherPartnerLayerType(s) = t;
    }
}

namespace {

//! Gaps above this become a filler element; smaller ones, and overlaps, join
//! the element before, so that the lengths still add up to the core [m].
constexpr Real kFillerGap = 0.005;
//! The longest cap length of a short element [m]: a quarter inch.
constexpr Real kElementCapLength = 0.00635;
//! An intermediate distributor element is its distributor type plus this.
constexpr Int kIntermediateTypeOffset = kIntermediateInlet - kInletDistributor;

Int FinCodeOfSlot(Int slot) {
    return slot >= 1 && slot <= ArrayModel::MaxFinSlots ? arrayModel.FinCodeTable(kFinCodeNumber, slot) : 0;
}

}  // namespace

void BuildElementLists(const IntArray2<kStreamCapacity, 6>& streamFinSlots,
                       const IntArray1<kStreamCapacity>& redistributionCode,
                       const IntArray1<kStreamCapacity>& redistributionPoint, LayerTypeWork& work, RunStatus& status) {
    ArrayModel& am = arrayModel;
    LayerElementListTables& l = am.LayerElementLists;
    const Real b = am.AgeomPF(kAgeomPFSideBarWidth);
    const Real c = std::min(kElementCapLength, b);
    const Real core = am.AgeomPF(kAgeomPFCoreLength);
    auto length = [&](Int i, Int t) -> Real& { return l.Layer_ElementLength(i, t); };
    auto pointDistance = [&](Int s) {
        const Int p = redistributionPoint(s);
        return p >= 1 && p <= SimulationResults::MaxProfilePoints
                   ? simulationResultsView().ResultPointTable(kResultPointDistanceFromA, p)
                   : 0.0;
    };
    for (Int t = 1; t <= work.typeCount; ++t) {
        SetLayerElement(1, t, kEndBar, 0, 0, 0, b);
        work.elementCount(t) = 1;
        Real position = b;
        Int n = 2;
        const Int members = work.memberCount(t);
        for (Int k = 1; k <= members + 1; ++k) {
            const bool last = k > members;
            const Int s = last ? 0 : work.members(k, t);
            // A full list: each member left out is named.
            if (n > kMax) {
                if (!last) ReportFull(t, s, status);
                continue;
            }
            const bool redistributedHere =
                !last && (work.partnerLayerType(s) == t || work.furtherPartnerLayerType(s) == t);
            const Real x1 = last ? core : am.AgeomStr(kAgeomStrLengthBefore, s);
            Real gap = x1 - position;
            if (redistributedHere && redistributionCode(s) == kRedistributedAfter) gap = pointDistance(s) - position;
            if (gap > kFillerGap) {
                const Int filler = FinCodeOfSlot(work.fillerFinSlot(t));
                SetLayerElement(n, t, kEmptyZone, filler > 0 ? filler : 0, filler > 0 ? filler : 0, 0, gap);
                work.elementCount(t) = n;
                if (last && gap > 2.0 * b) {
                    length(n, t) -= b;
                    if (n + 1 <= kMax) {
                        SetLayerElement(n + 1, t, kEndBar, 0, 0, 0, b);
                        work.elementCount(t) = n + 1;
                    } else {
                        RecordMessage(msg::LayerTypeFull, status, t, s);
                    }
                }
                n = work.elementCount(t) + 1;
            } else if (gap != 0.0) {
                // A small gap joins the element before, however small: the
                // elements of a layer type must add up to the core length. So
                // does an overlap of any size: a design lays a stream that
                // follows another in its layers from where the other's outlet
                // distributor ends, so the bar put after that stream would
                // carry the list past the core length. The bar takes the
                // overlap, and when that leaves it shorter than the cap length
                // the distributor before it gives up the difference.
                length(n - 1, t) += gap;
                if (length(n - 1, t) < c && n > 2) {
                    length(n - 2, t) -= c - length(n - 1, t);
                    length(n - 1, t) = c;
                }
            }
            if (last) break;
            if (n > kMax) {
                ReportFull(t, s, status);
                continue;
            }

            Real dA = am.AgeomStr(kAgeomStrLengthDistA, s);
            Real mf = am.AgeomStr(kAgeomStrLengthMainFin, s);
            Real dB = am.AgeomStr(kAgeomStrLengthDistB, s);
            const Real x2 = x1 + dA;
            const Real x3 = x2 + mf;
            Real end = x3 + dB;
            if (redistributedHere) {
                const Real R = pointDistance(s);
                const Real LR = am.Distrib(kDistribLengthA, kRedistributorEnd, s);
                if (redistributionCode(s) == kRedistributedBefore) {
                    mf = R - x2 - LR;
                    dB = LR;
                    end = x1 + dA + mf + dB;
                } else {
                    dA = LR;
                    mf = x3 - R - LR;
                }
            }
            AppendEndElements(n, s, t, dA, mf, dB, work, status);
            // A short element before the member's first distributor: both
            // sides of it take their mean length when that exceeds the cap.
            if (n > 2 && n <= kMax && length(n - 2, t) < c) {
                const Real mean = 0.5 * (length(n - 2, t) + length(n, t));
                if (mean > c) {
                    length(n - 2, t) = mean;
                    length(n, t) = mean;
                }
            }
            if (redistributedHere) {
                const Int side = redistributionCode(s) == kRedistributedBefore ? n + 2 : n;
                if (side <= kMax) {
                    l.Layer_ElementType(side, t) += kIntermediateTypeOffset;
                    l.Layer_ElementFin(side, t) = am.Idistrib(kIdistribPad1Fin, kIntermediateEnd, s);
                }
                const Int zones = am.IgeomStr(kIgeomStrMainFins, s);
                const Int direction = am.Istream(kIstreamFlowDirection, s);
                const bool towardsPoint = (redistributionCode(s) == kRedistributedBefore && direction != 1) ||
                                          (redistributionCode(s) == kRedistributedAfter && direction == 1);
                if (zones > 1 && zones <= 6 && towardsPoint && n + 1 <= kMax)
                    l.Layer_ElementNo(n + 1, t) = FinCodeOfSlot(streamFinSlots(s, zones));
            } else {
                work.mainFinElement(s) = n + 1;
            }
            n = work.elementCount(t) + 1;
            position = end + b;
        }
        Real distance = 0.0;
        for (Int i = 1; i <= work.elementCount(t); ++i) {
            distance += length(i, t);
            l.Layer_ElementDistance(i, t) = distance;
        }
    }
}

namespace {

//! Fins of one layer type differing in height by more than this are reported [m].
constexpr Real kFinHeightTolerance = 0.001;

bool IsRedistributionElement(Int type) {
    return type == kRedistributorA || type == kRedistributorB || type == kIntermediateInlet ||
           type == kIntermediateOutlet;
}

//! The layer height of a fin slot: its fin height, or its generic layer's height.
Real LayerHeightOfSlot(Int slot) {
    const ArrayModel& am = arrayModel;
    return am.FinCodeTable(kFinCodeInternals, slot) >= kFirstGenericInternals
               ? am.GenericLayerTable(kGenericLayerHeight, slot)
               : am.FinDimensionTable(kFinHeight, slot);
}

}  // namespace

void FinishElementLists(LayerTypeWork& work, RunStatus& status) {
    ArrayModel& am = arrayModel;
    LayerElementListTables& l = am.LayerElementLists;
    const Real c = std::min(kElementCapLength, am.AgeomPF(kAgeomPFSideBarWidth));
    for (Int t = 1; t <= work.typeCount; ++t) {
        const Int count = work.elementCount(t);
        for (Int n = 2; n <= count - 1; ++n) {
            if (l.Layer_ElementType(n, t) != kZone || l.Layer_ElementLength(n, t) > c) continue;
            Int m = 0;
            if (IsRedistributionElement(l.Layer_ElementType(n + 1, t)))
                m = n + 1;
            else if (IsRedistributionElement(l.Layer_ElementType(n - 1, t)))
                m = n - 1;
            if (m == 0) continue;
            const Real before = l.Layer_ElementLength(m, t);
            l.Layer_ElementLength(m, t) += l.Layer_ElementLength(n, t) - c;
            l.Layer_ElementLength(n, t) = c;
            const Int type = l.Layer_ElementType(m, t);
            const Int end = type == kRedistributorA || type == kRedistributorB ? kRedistributorEnd : kIntermediateEnd;
            const Int s = l.Layer_ElementNo(m, t);
            const Int stream = s >= 1 && s <= kStreamCapacity ? am.Idistrib(kIdistribStream, end, s) : 0;
            RecordMessage(msg::MainFinElementLengthened, status, stream, t, 0, 0, c, before,
                          l.Layer_ElementLength(m, t));
        }

        Real distance = 0.0;
        Int lastSlot = 0;
        for (Int i = 1; i <= count; ++i) {
            distance += l.Layer_ElementLength(i, t);
            l.Layer_ElementDistance(i, t) = distance;
            const Int slot = FindFinSlot(l.Layer_ElementFin(i, t));
            if (slot == 0) continue;
            if (lastSlot != 0) {
                const Real h0 = LayerHeightOfSlot(lastSlot);
                const Real h1 = LayerHeightOfSlot(slot);
                if (std::abs(h1 - h0) > kFinHeightTolerance)
                    RecordMessage(msg::FinHeightsDiffer, status, lastSlot, slot, t, 0, h0, h1);
            }
            lastSlot = slot;
        }
        am.IgeomLay(kIgeomLayElements, t) = count;
        am.IgeomLay(kIgeomLayStreams, t) = work.memberCount(t);
    }
}

}  // namespace pf
