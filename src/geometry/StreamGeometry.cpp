// The stream geometry of a simulation run. From the sides and headers of the
// side layout and the axial grid it derives how each header splits the flow of
// its stream, each side's flow shares and fraction of its stream's flow, each
// stream's layers, lengths along the exchanger, grid points, main fin and
// draw-off sums, and the heat-transfer surfaces of the sides and streams.
#include "geometry/StreamGeometry.hpp"

#include <algorithm>
#include <cmath>

#include "geometry/GeometryPreprocessing.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/LayerElementTypes.hpp"
#include "stores/run/words/AgeomHeaderWords.hpp"
#include "stores/run/words/AgeomLayWords.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AgeomSideWords.hpp"
#include "stores/run/words/AgeomStrWords.hpp"
#include "stores/run/words/AxialListWords.hpp"
#include "stores/run/words/DistribWords.hpp"
#include "stores/run/words/DrawOffTableWords.hpp"
#include "stores/run/words/DrawOffValuesWords.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/FinDimensionTableWords.hpp"
#include "stores/run/words/GenericLayerTableWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomHeaderWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomSideWords.hpp"
#include "stores/run/words/IgeomStrWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/LayerElementGeometryWords.hpp"

namespace pf {

namespace {

constexpr Int kElements = 50;          // entries of a layer type's element list
constexpr Int kDrawOffRecords = 20;    // columns of the draw-off tables
constexpr Int kAxialBoundaries = 120;  // entries of the axial boundary list
// Redistributor type codes: one whose flow fraction is given (and checked
// here), one whose fraction is computed here.
constexpr Int kRedistributorFractionGiven = 2;
constexpr Int kRedistributorFractionComputed = 7;
constexpr Real kLeastSplitDenominator = 0.001;  // weight below which a split is undefined
constexpr Real kSplitTolerance = 0.01;          // a given redistributor fraction may differ by this
constexpr Real kNoArrivingFlow = 0.001;         // stand-in share of a header nothing arrives at

bool IsStream(Int s) { return s >= 1 && s <= ArrayModel::MaxStreams; }
bool IsHeader(Int h) { return h >= 1 && h <= ArrayModel::MaxHeaders; }
bool IsLayerType(Int k) { return k >= 1 && k <= ArrayModel::MaxLayerTypes; }
bool IsElement(Int e) { return e >= 1 && e <= kElements; }
bool IsFinSlot(Int f) { return f >= 1 && f <= ArrayModel::MaxFinSlots; }
bool IsDrawOff(Int d) { return d >= 1 && d <= kDrawOffRecords; }

// The side end kinds in three groups: an end fed or emptied whole (a stream
// distributor or header, an intermediate distributor, an additional header),
// an end that takes its share of a header's flow, and (kind 2) an end that
// takes no flow from its header. Other kinds belong to no group.
bool FedWhole(Int kind) { return kind == kSideEndStream || kind == kSideEndIntermediate; }
bool TakesShare(Int kind) { return kind == kSideEndRedistributorB || kind == kSideEndShared; }

//! Nearest whole number, halves away from zero.
Int RoundHalfAway(Real x) { return static_cast<Int>(std::round(x)); }

//! The share of a header's flow an end of this kind takes; a kind of no group
//! leaves the share as it is.
void ShareOfKind(Int kind, Real split, Real& share) {
    if (FedWhole(kind))
        share = 1.0;
    else if (TakesShare(kind))
        share = split;
    else if (kind == kSideEndRedistributorA)
        share = 0.0;
}

//! Layers of layer type k, and the weight of one side in it (its layers times
//! the per-layer weight of the type).
Int LayersOf(Int k) { return IsLayerType(k) ? arrayModel.IgeomLay(kIgeomLayLayers, k) : 0; }
Real WeightOf(Int k) {
    if (!IsLayerType(k)) return 0.0;
    return static_cast<Real>(arrayModel.IgeomLay(kIgeomLayLayers, k)) * arrayModel.AgeomLay(kAgeomLayLayerHeight, k);
}

//! The weights of the sides at each header (see AgeomHeaderWords.hpp).
struct HeaderSums {
    RealArray1<ArrayModel::MaxHeaders> endingWhole{}, beginningWhole{}, endingShare{}, beginningShare{};
};

void SumSidesIntoHeaders(Int sideCount, HeaderSums& sums) {
    ArrayModel& am = arrayModel;
    for (Int s = 1; s <= sideCount; ++s) {
        const Int t = am.IgeomSide(kIgeomSideStream, s);
        const Int k = am.IgeomSide(kIgeomSideLayerType, s);
        const Real w = WeightOf(k);
        const Int nL = LayersOf(k);
        const Int ki = am.IgeomSide(kIgeomSideInletKind, s);
        const Int ko = am.IgeomSide(kIgeomSideOutletKind, s);
        const Int hi = am.IgeomSide(kIgeomSideInletHeader, s);
        const Int ho = am.IgeomSide(kIgeomSideOutletHeader, s);
        if (IsStream(t)) {
            am.IgeomStr(kIgeomStrMainInletHeader, t) = 2 * t - 1;
            am.IgeomStr(kIgeomStrMainOutletHeader, t) = 2 * t;
        }
        if (IsHeader(ho)) {
            if (FedWhole(ko)) sums.endingWhole(ho) += w;
            if (TakesShare(ko)) sums.endingShare(ho) += w;
            if (ko != kSideEndRedistributorA) am.AgeomHeader(kAgeomHeaderLayersEnding, ho) += static_cast<Real>(nL);
        }
        if (IsHeader(hi)) {
            if (FedWhole(ki)) sums.beginningWhole(hi) += w;
            if (TakesShare(ki)) sums.beginningShare(hi) += w;
            if (ki != kSideEndRedistributorA) am.AgeomHeader(kAgeomHeaderLayersBeginning, hi) += static_cast<Real>(nL);
        }
        if (!IsStream(t)) continue;
        if (hi == am.IgeomStr(kIgeomStrMainInletHeader, t)) {
            am.IgeomStr(kIgeomStrInletLayers, t) += nL;
            am.AgeomStr(kAgeomStrInletWeight, t) += w;
        }
        if (ho == am.IgeomStr(kIgeomStrMainOutletHeader, t)) {
            am.IgeomStr(kIgeomStrOutletLayers, t) += nL;
            am.AgeomStr(kAgeomStrOutletWeight, t) += w;
        }
    }
}

//! The split fraction of each header, the shares of its stream's sides there,
//! its weights, and the check (or setting) of its redistributor's fraction.
void SplitHeaders(Int n, Int sideCount, Int headerCount, const HeaderSums& sums, RunStatus& status) {
    ArrayModel& am = arrayModel;
    for (Int h = 1; h <= headerCount; ++h) {
        const Int t = am.IgeomHeader(kIgeomHeaderStream, h);
        if (!IsStream(t)) continue;
        const Real S1 = sums.endingWhole(h), S2 = sums.beginningWhole(h);
        const Real S3 = sums.endingShare(h), S4 = sums.beginningShare(h);
        const Int d = am.IgeomHeader(kIgeomHeaderDrawOff, h);
        const Real y =
            IsDrawOff(d) ? am.DrawOffValues(kDrawOffFraction, d) * am.AgeomStr(kAgeomStrInletWeight, t) : 0.0;

        Real f = 1.0;
        if (h > 2 * n) {
            Real D = 0.0;
            if (S2 + y > S1) {
                D = S2 + S3;
                f = (S2 - S1 + y) / D;
            } else {
                D = S1 - y + S4;
                f = (S1 - y - S2) / D;
            }
            if (D <= kLeastSplitDenominator) {
                f = 0.0;
                RecordMessage(msg::GeometrySetUpFailed, status, 0, t);
            }
        }

        for (Int s = 1; s <= sideCount; ++s) {
            if (am.IgeomSide(kIgeomSideStream, s) != t) continue;
            if (am.IgeomSide(kIgeomSideInletHeader, s) == h) {
                ShareOfKind(am.IgeomSide(kIgeomSideInletKind, s), f, am.AgeomSide(kAgeomSideInletShare, s));
            } else if (am.IgeomSide(kIgeomSideOutletHeader, s) == h) {
                ShareOfKind(am.IgeomSide(kIgeomSideOutletKind, s), f, am.AgeomSide(kAgeomSideOutletShare, s));
            }
        }

        am.AgeomHeader(kAgeomHeaderWeightArriving, h) = S1 + f * S3;
        am.AgeomHeader(kAgeomHeaderWeightLeaving, h) = S2 + S4;
        am.AgeomHeader(kAgeomHeaderWeightEndingAll, h) = S1 + S4 + S3;
        am.AgeomHeader(kAgeomHeaderWeightBeginningAll, h) = S2 + S4 + S3;

        if (h <= 2 * n) continue;
        for (Int r = 1; r <= n; ++r) {
            if (am.Idistrib(kIdistribStream, kRedistributorEnd, r) != t) continue;
            const Int code = am.Idistrib(kIdistribType, kRedistributorEnd, r);
            Real& fraction = am.Distrib(kDistribFlowFraction, kRedistributorEnd, r);
            if (code == kRedistributorFractionGiven) {
                if (std::abs(fraction - f) > kSplitTolerance)
                    RecordMessage(msg::RedistributorFractionDiffers, status, t,
                                  RoundHalfAway(am.AgeomHeader(kAgeomHeaderLayersEnding, h)),
                                  RoundHalfAway(am.AgeomHeader(kAgeomHeaderLayersBeginning, h)), 0, fraction, f);
            } else if (code == kRedistributorFractionComputed) {
                fraction = f;
            }
        }
    }
}

//! Lengths of a stream that takes no part in the exchange, from the reference
//! positions and inner edges of its inlet and outlet sides.
void LengthsFromSidePositions(Int s, Int fi, Int fo, Real L) {
    ArrayModel& am = arrayModel;
    const Real R[] = {am.AgeomSide(kAgeomSideInletReference, fi), am.AgeomSide(kAgeomSideInletReference, fo),
                      am.AgeomSide(kAgeomSideOutletReference, fi), am.AgeomSide(kAgeomSideOutletReference, fo)};
    const Real E[] = {am.AgeomSide(kAgeomSideInletInnerEdge, fi), am.AgeomSide(kAgeomSideInletInnerEdge, fo),
                      am.AgeomSide(kAgeomSideOutletInnerEdge, fi), am.AgeomSide(kAgeomSideOutletInnerEdge, fo)};
    const Real rMin = *std::min_element(std::begin(R), std::end(R));
    const Real rMax = *std::max_element(std::begin(R), std::end(R));
    const Real eMin = *std::min_element(std::begin(E), std::end(E));
    const Real eMax = *std::max_element(std::begin(E), std::end(E));
    am.AgeomStr(kAgeomStrLengthBefore, s) = rMin;
    am.AgeomStr(kAgeomStrLengthDistA, s) = eMin - rMin;
    am.AgeomStr(kAgeomStrLengthMainFin, s) = eMax - eMin;
    am.AgeomStr(kAgeomStrLengthDistB, s) = rMax - eMax;
    am.AgeomStr(kAgeomStrLengthAfter, s) = L - rMax;
}

//! Grid records and lengths of a stream from the axial boundaries nearest its ends.
void LengthsFromAxialGrid(Int s, Int fi, Int fo, Real L) {
    ArrayModel& am = arrayModel;
    for (Int i = 1; i <= 8; ++i)
        am.IgeomStr(kIgeomStrFirstGridRecord + i - 1, s) = am.SideGridRecords(i, i % 2 == 1 ? fi : fo);
    const Int b1 = am.SideGridRecords(kSideGridInletReferenceBoundary, fi);
    const Int b2 = am.SideGridRecords(kSideGridOutletReferenceBoundary, fo);
    const Int b3 = am.SideGridRecords(kSideGridInletInnerBoundary, fi);
    const Int b4 = am.SideGridRecords(kSideGridOutletInnerBoundary, fo);
    for (Int b : {b1, b2, b3, b4})
        if (b < 1 || b > kAxialBoundaries) return;  // no grid at its ends: the lengths keep their reset
    auto P = [&](Int b) { return am.AxialBoundaries(b); };
    am.AgeomStr(kAgeomStrLengthBefore, s) = P(std::min(b1, b2));
    am.AgeomStr(kAgeomStrLengthDistA, s) = P(std::min(b3, b4)) - P(std::min(b1, b2));
    am.AgeomStr(kAgeomStrLengthMainFin, s) = P(std::max(b3, b4)) - P(std::min(b3, b4));
    am.AgeomStr(kAgeomStrLengthDistB, s) = P(std::max(b1, b2)) - P(std::max(b3, b4));
    am.AgeomStr(kAgeomStrLengthAfter, s) = L - P(std::max(b1, b2));
    const Int pIn = am.IgeomStr(kIgeomStrFirstGridRecord + kSideGridInletReferencePoint - 1, s);
    const Int pOut = am.IgeomStr(kIgeomStrFirstGridRecord + kSideGridOutletReferencePoint - 1, s);
    if (pIn >= 1 && pIn <= ArrayModel::MaxAxialPoints && pOut >= 1 && pOut <= ArrayModel::MaxAxialPoints)
        am.AgeomStr(kAgeomStrReferenceDistance, s) = std::abs(am.AxialGridPositions(pIn) - am.AxialGridPositions(pOut));
}

//! The main fin of a stream: the fin of the first zone of its inlet side.
void TakeMainFin(Int s, Int fi) {
    ArrayModel& am = arrayModel;
    const auto& lists = am.LayerElementLists;
    const Int k = am.IgeomSide(kIgeomSideLayerType, fi);
    const Int a = am.IgeomSide(kIgeomSideFirstZone, fi);
    const Int b = am.IgeomSide(kIgeomSideLastZone, fi);
    if (!IsLayerType(k) || !IsElement(a) || !IsElement(b)) return;
    const Int f = lists.Layer_ElementFin(a, k);
    am.IgeomStr(kIgeomStrMainFinSlot, s) = f;
    for (Int e = std::min(a, b); e <= std::max(a, b); ++e)
        if (lists.Layer_ElementType(e, k) == kZone) am.IgeomStr(kIgeomStrMainFins, s) += 1;
    // A zone without a fin slot leaves the stream's fin items at their reset.
    if (!IsFinSlot(f)) return;
    am.IgeomStr(kIgeomStrFinCodeNumber, s) = am.FinCodeTable(kFinCodeNumber, f);
    const Int internals = am.FinCodeTable(kFinCodeInternals, f);
    am.IgeomStr(kIgeomStrLayerInternals, s) = internals;
    if (internals >= kFirstGenericInternals) {
        const Real subchannels = am.GenericLayerTable(kGenericSubchannels, f);
        am.AgeomStr(kAgeomStrLayerHeight, s) = am.GenericLayerTable(kGenericLayerHeight, f);
        am.AgeomStr(kAgeomStrSubchannels, s) = subchannels;
        am.AgeomStr(kAgeomStrSubchannelHDiam, s) = am.GenericLayerTable(kGenericSubchannelHDiam, f);
        if (subchannels > 0.0 && IsValueGiven(subchannels))
            am.AgeomStr(kAgeomStrFlowAreaSub, s) = am.GenericLayerTable(kGenericFlowArea, f) / subchannels;
    } else {
        am.IgeomStr(kIgeomStrFinType, s) = am.FinCodeTable(kFinCodeType, f);
        am.AgeomStr(kAgeomStrFinHeight, s) = am.FinDimensionTable(kFinHeight, f);
        am.AgeomStr(kAgeomStrFinThickness, s) = am.FinDimensionTable(kFinThickness, f);
        am.AgeomStr(kAgeomStrFinFrequency, s) = am.FinDimensionTable(kFinFrequency, f);
    }
}

void PrepareStreams(Int n, Int drawOffCount, Real L, RunStatus& status) {
    ArrayModel& am = arrayModel;
    for (Int s = 1; s <= n; ++s) {
        const Int fi = am.IgeomStr(kIgeomStrInletSide, s);
        const Int fo = am.IgeomStr(kIgeomStrOutletSide, s);
        const Int code = am.Istream(kIstreamFlowDirection, s);
        if (fi == 0 && fo == 0 && code == kFlowNoExchange) continue;
        if (fi < 1 || fi > ArrayModel::MaxSides || fo < 1 || fo > ArrayModel::MaxSides) {
            RecordMessage(msg::StreamSideMissing, status, s);
            continue;
        }
        const Int inLayers = am.IgeomStr(kIgeomStrInletLayers, s);
        const Int outLayers = am.IgeomStr(kIgeomStrOutletLayers, s);
        am.IgeomStr(kIgeomStrLayers, s) = std::max(inLayers, outLayers);
        am.IgeomStr(kIgeomStrRedistributed, s) = std::max(inLayers, outLayers) - std::min(inLayers, outLayers);

        if (code == kFlowNoExchange)
            LengthsFromSidePositions(s, fi, fo, L);
        else
            LengthsFromAxialGrid(s, fi, fo, L);

        TakeMainFin(s, fi);

        Real drawnOff = 0.0;
        for (Int d = 1; d <= drawOffCount; ++d) {
            if (am.DrawOffTable(kDrawOffParent, d) != s) continue;
            am.DrawOffValues(kDrawOffEarlierFractions, d) = drawnOff;
            drawnOff += am.DrawOffValues(kDrawOffFraction, d);
        }
        if (code == kFlowAcross) RecordMessage(msg::NoGravityPressureChange, status, s);
    }
}

//! Each side's share of the weight at its inlet header and its fraction of its stream's flow.
void SideFractions(Int n, Int sideCount, RunStatus& status) {
    ArrayModel& am = arrayModel;
    for (Int s = 1; s <= sideCount; ++s) {
        const Int t = am.IgeomSide(kIgeomSideStream, s);
        const Int k = am.IgeomSide(kIgeomSideLayerType, s);
        const Int hi = am.IgeomSide(kIgeomSideInletHeader, s);
        if (!IsHeader(hi)) continue;
        const Int d = am.IgeomHeader(kIgeomHeaderDrawOff, hi);
        const Real y = IsDrawOff(d) ? am.DrawOffValues(kDrawOffFraction, d) : 0.0;
        const Real u = IsDrawOff(d) ? am.DrawOffValues(kDrawOffEarlierFractions, d) : 0.0;

        // A header at which nothing of weight begins gives its sides no share.
        const Real beginning = am.AgeomHeader(kAgeomHeaderWeightBeginningAll, hi);
        am.AgeomSide(kAgeomSideHeaderShare, s) =
            beginning > 0.0 ? (1.0 - u - y) * am.AgeomSide(kAgeomSideAllLayers, s) / beginning : 0.0;

        // The share of the stream's flow that reaches an additional header.
        // When nothing arrives there (no layers, or no weight that brings
        // flow) the share is undefined: error, and a small stand-in share.
        Real v = 1.0;
        if (hi > 2 * n) {
            const Real ending = am.AgeomHeader(kAgeomHeaderWeightEndingAll, hi);
            const Real arriving = (1.0 - u) * am.AgeomHeader(kAgeomHeaderWeightArriving, hi);
            if (RoundHalfAway(am.AgeomHeader(kAgeomHeaderLayersEnding, hi)) < 1 || ending <= 0.0 || arriving <= 0.0) {
                v = kNoArrivingFlow;
                RecordMessage(msg::IntermediateHeaderWithoutLayers, status, t, k);
            } else {
                v = arriving / ending;
            }
        }
        am.AgeomSide(kAgeomSideFlowFraction, s) =
            am.AgeomSide(kAgeomSideInletShare, s) * am.AgeomSide(kAgeomSideHeaderShare, s) / v;
    }
}

//! The first stream of each group (hot, other) with a found direction sets the
//! group's; a later stream found the other way is noted.
void CheckDirectionGroups(Int n, RunStatus& status) {
    const ArrayModel& am = arrayModel;
    Int group[2] = {0, 0};
    for (Int s = 1; s <= n; ++s) {
        if (am.Istream(kIstreamFlowDirection, s) == kFlowNoExchange) continue;
        Int& slot = group[am.Istream(kIstreamType, s) == kHotStream ? 0 : 1];
        const Int found = am.Istream(kIstreamSideDirection, s);
        if (slot == 0)
            slot = found;
        else if (slot != found)
            RecordMessage(msg::StreamDirectionDiffers, status, s);
    }
}

//! The class of an element type for the surfaces: 1 zones, 2 ends, 3
//! redistributors and intermediate elements, 0 none.
Int SurfaceClass(Int type) {
    switch (type) {
        case kZone:
        case kHardwayZone:
        case kCrossflowPass:
        case kRepeatedZone: return 1;
        case kInletDistributor:
        case kOutletDistributor:
        case kCrossflowInlet:
        case kCrossflowOutlet: return 2;
        case kRedistributorA:
        case kRedistributorB:
        case kPlainElement:
        case kIntermediateInlet:
        case kIntermediateOutlet: return 3;
        default: return 0;
    }
}

}  // namespace

void PrepareStreamGeometry(RunStatus& status) {
    const ArrayModel& am = arrayModel;
    const Int n = std::clamp<Int>(am.Ioption(kIoptionStreamCount), 0, ArrayModel::MaxStreams);
    const Int sideCount = std::clamp<Int>(am.Ioption(kIoptionSideCount), 0, ArrayModel::MaxSides);
    const Int headerCount = std::clamp<Int>(am.Ioption(kIoptionHeaderCount), 0, ArrayModel::MaxHeaders);
    const Int drawOffCount = std::clamp<Int>(am.Ioption(kIoptionDrawOffCount), 0, kDrawOffRecords);
    const Real L = am.AgeomPF(kAgeomPFCoreLength);

    HeaderSums sums;
    SumSidesIntoHeaders(sideCount, sums);
    SplitHeaders(n, sideCount, headerCount, sums, status);
    PrepareStreams(n, drawOffCount, L, status);
    SideFractions(n, sideCount, status);
    CheckDirectionGroups(n, status);
    ComputeSideSurfaces();
}

void ComputeSideSurfaces() {
    ArrayModel& am = arrayModel;
    const auto& lists = am.LayerElementLists;
    const Int n = std::clamp<Int>(am.Ioption(kIoptionStreamCount), 0, ArrayModel::MaxStreams);
    const Int sideCount = std::clamp<Int>(am.Ioption(kIoptionSideCount), 0, ArrayModel::MaxSides);
    const Real We = am.AgeomPF(kAgeomPFEffectiveWidth);
    const Real np = static_cast<Real>(am.IgeomPF(kIgeomPFExchangersInParallel));

    for (Int s = 1; s <= n; ++s)
        for (Int word : {kAgeomStrZoneSurface, kAgeomStrEndSurface, kAgeomStrRedistributorSurface})
            am.AgeomStr(word, s) = 0.0;

    bool hasSide[ArrayModel::MaxStreams + 1] = {};
    for (Int r = 1; r <= sideCount; ++r) {
        const Int t = am.IgeomSide(kIgeomSideStream, r);
        const Int k = am.IgeomSide(kIgeomSideLayerType, r);
        if (!IsLayerType(k)) continue;
        const Real nL = static_cast<Real>(LayersOf(k));
        Real T[4] = {0.0, NotGivenReal, NotGivenReal, NotGivenReal};
        Real P[4] = {0.0, NotGivenReal, NotGivenReal, NotGivenReal};
        Real Q[4] = {0.0, NotGivenReal, NotGivenReal, NotGivenReal};
        const Int e1 = am.IgeomSide(kIgeomSideInletElement, r);
        const Int e2 = am.IgeomSide(kIgeomSideOutletElement, r);
        for (Int e = std::max<Int>(std::min(e1, e2), 1); e <= std::min<Int>(std::max(e1, e2), kElements); ++e) {
            const Int c = SurfaceClass(lists.Layer_ElementType(e, k));
            const Real A = We * lists.Layer_ElementLength(e, k);  // plan area of the element
            am.LayerElementGeometry(kElementPlanAreas, e, k) = A + A;
            const Int f = lists.Layer_ElementFin(e, k);
            if (!IsFinSlot(f)) continue;
            const bool generic = am.FinCodeTable(kFinCodeInternals, f) >= kFirstGenericInternals;
            const Real p1 = generic ? am.GenericLayerTable(kGenericPrimaryPerimeter, f)
                                    : am.FinDimensionTable(kFinPrimaryPerimeter, f);
            const Real p2 = generic ? am.GenericLayerTable(kGenericSecondaryPerimeter, f)
                                    : am.FinDimensionTable(kFinSecondaryPerimeter, f);
            const Real K1 = p1 * A, K2 = p2 * A;
            am.LayerElementGeometry(kElementPrimarySurface, e, k) = K1;
            am.LayerElementGeometry(kElementSecondarySurface, e, k) = K2;
            if (c > 0) {
                T[c] += nL * (K1 + K2);
                P[c] += nL * K1;
                Q[c] += nL * K2;
            }
        }
        am.AgeomSide(kAgeomSideZoneSurface, r) = T[1];
        am.AgeomSide(kAgeomSideEndSurface, r) = T[2];
        am.AgeomSide(kAgeomSideRedistributorSurface, r) = T[3];
        am.AgeomSide(kAgeomSidePrimarySurface, r) = P[1];
        am.AgeomSide(kAgeomSideSecondarySurface, r) = Q[1];
        if (!IsStream(t)) continue;
        hasSide[t] = true;
        am.AgeomStr(kAgeomStrZoneSurface, t) += T[1];
        am.AgeomStr(kAgeomStrEndSurface, t) += T[2];
        am.AgeomStr(kAgeomStrRedistributorSurface, t) += T[3];
        am.AgeomStr(kAgeomStrPrimarySurface, t) += P[1];
        am.AgeomStr(kAgeomStrSecondarySurface, t) += Q[1];
        am.AgeomStr(kAgeomStrSurfaceArea, t) = am.AgeomStr(kAgeomStrZoneSurface, t) * np;
    }
    for (Int t = 1; t <= ArrayModel::MaxStreams; ++t) {
        if (!hasSide[t]) continue;
        am.AgeomStr(kAgeomStrPrimarySurface, t) *= np;
        am.AgeomStr(kAgeomStrSecondarySurface, t) *= np;
    }
}

}  // namespace pf
