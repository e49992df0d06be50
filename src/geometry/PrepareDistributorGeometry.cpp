// The distributor geometry of a simulation run, after the transfer into the
// calculation stores. Four passes:
//  1. per distributor record and end, the pad fin data from the fin tables and
//     the main fins on either side of the end's element in its element list;
//  2. the pad regions of every laid-out end (ComputeDistributorGeometry), and
//     from them the pad lengths, widths, areas and the heat-transfer share;
//  3. over the layer pattern, the stacked layer height, the layer count and
//     the flow areas of the pads and of the adjacent main fin of every end;
//  4. each end's share of the layers of its stream end.
// Every record number, layer type, entry, fin slot and stream read from the
// array model is checked before it indexes; an end with a bad one is skipped.
#include <algorithm>

#include "geometry/ComputeDistributorGeometry.hpp"
#include "geometry/GeometryPreprocessing.hpp"
#include "services/values/FindFinSlot.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/DistributorWork.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/LayerElementTypes.hpp"
#include "stores/run/RunDriverState.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/DistribWords.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/FinDimensionTableWords.hpp"
#include "stores/run/words/GenericLayerTableWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"

namespace pf {

namespace {

constexpr Int kRecords = 20;  // distributor records: the columns of Distrib and Idistrib
constexpr Int kEnds = 4;
constexpr Int kElements = 50;    // entries of a layer type's element list
constexpr Int kThirdRegion = 5;  // the work-area column of a redistributor's third pad region
//! Distributor types from here on (no distributor of its own, length from the
//! zones) have no pad regions.
constexpr Int kFirstTypeWithoutPads = 8;
//! A stream end whose distributors stack up to less than this has no shares [m].
constexpr Real kLeastEndHeight = 0.001;
constexpr Real kWholeArea = 100.0;  // [%]
// How ComputeDistributorGeometry is asked here: its warnings printed, flow
// areas unscaled, unit scale and base flow factors.
constexpr Int kPrintWarnings = 1;
constexpr Int kUnscaledFlowAreas = 2;

//! The routine's own working data for one run.
struct PreparationWork {
    //! (region 1 or 2, end, record): the open flow area of one layer of each
    //! pad, across the pad's flow, as the header losses take it [m2]; 0
    //! where the pad has no fin of its own.
    RealArray3<2, kEnds, kRecords> padFlowAreas{};
    //! (region 1 or 2, end, record): the pad widths across the pad's flow
    //! [m]; 0 for an end that got no pad regions.
    RealArray3<2, kEnds, kRecords> padWidths{};
    //! (end, stream): stacked height of the layers of all the distributor
    //! elements of the stream end [m].
    RealArray2<kEnds, ArrayModel::MaxStreams> EndLayerHeights{};
};

bool InRange(Int v, Int last) { return v >= 1 && v <= last; }
bool IsStream(Int s) { return InRange(s, ArrayModel::MaxStreams); }
bool IsFinSlot(Int f) { return InRange(f, ArrayModel::MaxFinSlots); }

Int Direction(Int s) { return IsStream(s) ? arrayModel.Istream(kIstreamFlowDirection, s) : 0; }

//! The stream sign of a flow direction code: +1 from end A, -1 from end B, 0 otherwise.
Int SignOf(Int direction) {
    if (direction == kFlowFromEndA) return 1;
    if (direction == kFlowFromEndB) return -1;
    return 0;
}

Int TypeAt(Int i, Int L) { return arrayModel.LayerElementLists.Layer_ElementType(i, L); }
Int NumberAt(Int i, Int L) { return arrayModel.LayerElementLists.Layer_ElementNo(i, L); }
Real LengthAt(Int i, Int L) { return arrayModel.LayerElementLists.Layer_ElementLength(i, L); }

bool IsGenericLayer(Int f) { return arrayModel.FinCodeTable(kFinCodeInternals, f) >= kFirstGenericInternals; }
Real LayerHeight(Int f) {
    const ArrayModel& am = arrayModel;
    return IsGenericLayer(f) ? am.GenericLayerTable(kGenericLayerHeight, f) : am.FinDimensionTable(kFinHeight, f);
}
Real Blockage(Int f) {
    const ArrayModel& am = arrayModel;
    return IsGenericLayer(f) ? am.GenericLayerTable(kGenericBlockageFraction, f)
                             : am.FinDimensionTable(kFinBlockageFraction, f);
}

//! The end a distributor element of this type stands for (0: not a distributor element).
Int EndOfElement(Int type) {
    switch (type) {
        case kInletDistributor:
        case kCrossflowInlet: return kInletEndOfSet;
        case kOutletDistributor:
        case kCrossflowOutlet: return kOutletEndOfSet;
        case kRedistributorA:
        case kRedistributorB: return kRedistributorEnd;
        case kIntermediateOutlet: return kIntermediateEnd;
        default: return 0;
    }
}

//! Where an end's element sits: its layer type and entry, both checked.
struct Placement {
    Int L = 0;
    Int i = 0;
    bool valid = false;
};
Placement PlacementOf(Int e, Int t) {
    const Int L = arrayModel.Idistrib(kIdistribFirstLayerType, e, t);
    const Int i = arrayModel.Idistrib(kIdistribFirstElement, e, t);
    return {L, i, InRange(L, ArrayModel::MaxLayerTypes) && InRange(i, kElements)};
}

//! Division by an element's number (a pass count), only when it counts two or more.
Real PerPass(Real length, Int count) { return count >= 2 ? length / static_cast<Real>(count) : length; }

//! The pad fin of end e: its codes and dimensions, and the pad surface of one
//! layer, half the fin perimeter per unit width over both faces of A x We.
void TakePadFinData(Int t, Int e, Real We) {
    ArrayModel& am = arrayModel;
    const Int f = am.Idistrib(kIdistribPad1Slot, e, t);
    if (!IsFinSlot(f)) return;
    am.Idistrib(kIdistribLayerInternals, e, t) = am.FinCodeTable(kFinCodeInternals, f);
    am.Idistrib(kIdistribPadFinType, e, t) = am.FinCodeTable(kFinCodeType, f);
    am.Distrib(kDistribPadFinHeight, e, t) = am.FinDimensionTable(kFinHeight, f);
    am.Distrib(kDistribPadFinThickness, e, t) = am.FinDimensionTable(kFinThickness, f);
    am.Distrib(kDistribPadFinFrequency, e, t) = am.FinDimensionTable(kFinFrequency, f);
    Real perimeter = 0.0;
    if (IsGenericLayer(f)) {
        perimeter = am.GenericLayerTable(kGenericSurface, f);
        const Real subchannels = am.GenericLayerTable(kGenericSubchannels, f);
        am.Distrib(kDistribLayerHeight, e, t) = am.GenericLayerTable(kGenericLayerHeight, f);
        am.Distrib(kDistribSubchannels, e, t) = subchannels;
        am.Distrib(kDistribSubchannelDiameter, e, t) = am.GenericLayerTable(kGenericSubchannelHDiam, f);
        if (subchannels > 0.0)
            am.Distrib(kDistribSubchannelFlowArea, e, t) = am.GenericLayerTable(kGenericFlowArea, f) / subchannels;
    } else {
        perimeter = am.FinDimensionTable(kFinPrimaryPerimeter, f) + am.FinDimensionTable(kFinSecondaryPerimeter, f);
    }
    am.Distrib(kDistribSurfaceArea, e, t) = 0.5 * perimeter * (2.0 * am.Distrib(kDistribLengthA, e, t) * We);
}

//! The main fin beside end e's element, when items 19 and 20 do not name one yet.
void TakeMainFin(Int t, Int e, Int slot, Int elementType) {
    ArrayModel& am = arrayModel;
    if (am.Idistrib(kIdistribMainFinSlot, e, t) == 0) am.Idistrib(kIdistribMainFinSlot, e, t) = slot;
    if (am.Idistrib(kIdistribMainFinElement, e, t) == 0) am.Idistrib(kIdistribMainFinElement, e, t) = elementType;
}

//! The main fins on either side of end e's element: the fin zone (or the zone
//! of a pass counter) before it and the fin zone after it. The main fin of a
//! stream's inlet lies downstream of the inlet element, that of its outlet
//! upstream of the outlet element. A redistributor element gives its stream
//! its sense.
void FindMainFins(Int t, Int e, Int d) {
    ArrayModel& am = arrayModel;
    DistributorGeometry& g = distributorGeometry;
    const Int s = am.Idistrib(kIdistribStream, e, t);
    const Placement at = PlacementOf(e, t);
    if (at.L == 0 || at.i == 0 || am.Idistrib(kIdistribType, e, t) == 0 || s == 0 || !at.valid) return;
    const Int L = at.L;
    const Int i = at.i;

    // The entry before; entry 1 has none.
    const Int before = i > 1 ? TypeAt(i - 1, L) : 0;
    if (before == kZone || before == kHardwayZone || before == kCrossflowPass || before == kPassCount) {
        const Int finEntry = before == kPassCount ? i - 2 : i - 1;
        if (finEntry >= 1) {
            const Int slot = FindFinSlot(NumberAt(finEntry, L));
            if (d == kFlowFromEndB && e == kInletEndOfSet) g.InletMainFin(t) = slot;
            if (d == kFlowFromEndA && e == kOutletEndOfSet) g.OutletMainFin(t) = slot;
            TakeMainFin(t, e, slot, before);
        }
    }

    // The entry after; entry 50 has none.
    const Int after = i < kElements ? TypeAt(i + 1, L) : 0;
    if (after == kZone || after == kHardwayZone || after == kCrossflowPass || after == kRepeatedZone) {
        const Int slot = FindFinSlot(NumberAt(i + 1, L));
        if (d == kFlowFromEndA && e == kInletEndOfSet) g.InletMainFin(t) = slot;
        if (d == kFlowFromEndB && e == kOutletEndOfSet) g.OutletMainFin(t) = slot;
        TakeMainFin(t, e, slot, after);
    }

    if (e == kRedistributorEnd && IsStream(s)) {
        const Int own = TypeAt(i, L);
        if (own == kRedistributorA) g.RedistributorSense(s) = 1.0;
        if (own == kRedistributorB) g.RedistributorSense(s) = -1.0;
    }
}

//! The pad regions of record t's ends, and what the record keeps of them.
void LayOutPads(Int t, Real We, PreparationWork& w, RunStatus& status) {
    ArrayModel& am = arrayModel;
    const DistributorWork& work = distributorWork;
    Real endFlowFactor = 0.0;
    for (Int e = 1; e <= kEnds; ++e) {
        const Int type = am.Idistrib(kIdistribType, e, t);
        const Int s = am.Idistrib(kIdistribStream, e, t);
        const Placement at = PlacementOf(e, t);
        if (at.L == 0 || at.i == 0 || type == 0 || type >= kFirstTypeWithoutPads || s == 0) continue;
        if (!at.valid || !IsStream(s)) continue;

        ComputeDistributorGeometry(runDriverState.printControl, kPrintWarnings, kUnscaledFlowAreas, t, e,
                                   SignOf(Direction(s)), 1.0, 1.0, endFlowFactor, status);
        for (Int j = 1; j <= 2; ++j) {
            w.padWidths(j, e, t) = work.PadMeanWidth(j, e);
            w.padFlowAreas(j, e, t) = distributorGeometry.FlowPositionArea(t, DistributorFlowPosition(e, j));
        }

        // At an outlet, intermediate outlet or second-kind redistributor element
        // the region on the element's own side is region 2.
        const Int own = TypeAt(at.i, at.L);
        const Int k = (own == kOutletDistributor || own == kIntermediateOutlet || own == kRedistributorB) ? 2 : 1;
        am.Distrib(kDistribOwnPadLength, e, t) = work.PadLength(k, e);
        am.Distrib(kDistribOtherPadLength, e, t) = work.PadLength(3 - k, e);
        am.Distrib(kDistribPadWidthSum, e, t) = work.PadMeanWidth(1, e) + work.PadMeanWidth(2, e);
        am.Distrib(kDistribPadAreaBothSides, e, t) = 2.0 * (work.PadArea(1, e) + work.PadArea(2, e));
        if (e == kRedistributorEnd) {
            am.Distrib(kDistribThirdRegion, kInletEndOfSet, t) = work.PadLength(1, kThirdRegion);
            am.Distrib(kDistribThirdRegion, kRedistributorEnd, t) = work.PadMeanWidth(1, kThirdRegion);
            am.Distrib(kDistribThirdRegion, kIntermediateEnd, t) = 2.0 * work.PadArea(1, kThirdRegion);
        }

        // The heat-transfer share of the distributor area (both faces of A x We).
        Real& percent = am.Distrib(kDistribPercentAreaHT, e, t);
        percent = 0.0;
        if (am.Ioption(kIoptionDistributorOption) == kDistributorHeatTransferOn) {
            const Real faces = 2.0 * am.Distrib(kDistribLengthA, e, t) * We;
            if (e == kRedistributorEnd) {
                percent = kWholeArea;
            } else if (faces > 0.0) {
                percent = kWholeArea * am.Distrib(kDistribPadAreaBothSides, e, t) / faces;
            }
        }
    }
}

//! The length of main fin beside the distributor element at entry i: the zone
//! after it (one pass of a repeated zone), else the zone before it (one pass
//! of the zone a pass counter follows), else the effective width.
Real MainFinLength(Int i, Int L, Real We) {
    const Int after = i < kElements ? TypeAt(i + 1, L) : 0;
    if (after == kCrossflowPass) return LengthAt(i + 1, L);
    if (after == kRepeatedZone)
        return i + 2 <= kElements ? PerPass(LengthAt(i + 1, L), NumberAt(i + 2, L)) : LengthAt(i + 1, L);
    const Int before = i > 1 ? TypeAt(i - 1, L) : 0;
    if (before == kCrossflowPass) return LengthAt(i - 1, L);
    if (before == kPassCount && i > 2) return PerPass(LengthAt(i - 2, L), NumberAt(i - 1, L));
    return We;
}

//! The distributor element at entry i of layer type L with its n layers.
void StackElement(Int L, Int i, Int n, Real We, PreparationWork& w) {
    ArrayModel& am = arrayModel;
    const Int e = EndOfElement(TypeAt(i, L));
    const Int t = NumberAt(i, L);
    if (e == 0 || !InRange(t, kRecords) || am.Idistrib(kIdistribType, e, t) == 0) return;

    am.Idistrib(kIdistribLayers, e, t) += n;
    // A missing pad fin 1 is stood in for by the adjacent main fin, a missing
    // pad fin 2 by pad fin 1.
    Int f1 = am.Idistrib(kIdistribPad1Slot, e, t);
    if (f1 == 0) f1 = am.Idistrib(kIdistribMainFinSlot, e, t);
    Int f2 = am.Idistrib(kIdistribPad2Slot, e, t);
    if (f2 == 0) f2 = f1;
    if (!IsFinSlot(f1)) return;

    const Real h = static_cast<Real>(n) * LayerHeight(f1);
    am.Distrib(kDistribStackedHeight, e, t) += h;
    const Int s = am.Idistrib(kIdistribStream, e, t);
    if (!IsStream(s)) return;
    w.EndLayerHeights(e, s) += h;
    am.Distrib(kDistribLayerShare, e, t) = 1.0;
    // The pads' flow areas: across each pad's flow, as its header losses take
    // them; a pad without a fin of its own takes its stand-in's open fraction.
    const auto padArea = [&](Int j, Int f) {
        const Real layer = w.padFlowAreas(j, e, t);
        return layer > 0.0 ? static_cast<Real>(n) * layer : w.padWidths(j, e, t) * h * (1.0 - Blockage(f));
    };
    am.Distrib(kDistribPad1FlowArea, e, t) += padArea(1, f1);
    if (IsFinSlot(f2)) am.Distrib(kDistribPad2FlowArea, e, t) += padArea(2, f2);

    const Int f = am.Idistrib(kIdistribMainFinSlot, e, t);
    if (IsFinSlot(f)) am.Distrib(kDistribMainFinFlowArea, e, t) += MainFinLength(i, L, We) * h * (1.0 - Blockage(f));
}

//! End e's share of its stream end: its stacked height over the stream end's.
//! A redistributor or intermediate element belongs to the inlet or the outlet
//! end of its stream by its type.
void ShareOfEnd(Int t, Int e, const PreparationWork& w) {
    ArrayModel& am = arrayModel;
    const Int s = am.Idistrib(kIdistribStream, e, t);
    const Placement at = PlacementOf(e, t);
    if (s == 0 || at.L == 0 || at.i == 0 || !at.valid || !IsStream(s)) return;
    Real P = 0.0;
    if (e == kInletEndOfSet || e == kOutletEndOfSet) {
        P = w.EndLayerHeights(e, s);
    } else {
        const Int own = TypeAt(at.i, at.L);
        if (own == kRedistributorA || own == kIntermediateOutlet) P = w.EndLayerHeights(kInletEndOfSet, s);
        if (own == kRedistributorB || own == kIntermediateInlet) P = w.EndLayerHeights(kOutletEndOfSet, s);
    }
    if (P > kLeastEndHeight) am.Distrib(kDistribLayerShare, e, t) = am.Distrib(kDistribStackedHeight, e, t) / P;
}

}  // namespace

void PrepareDistributorGeometry(RunStatus& status) {
    ArrayModel& am = arrayModel;
    PreparationWork w;
    const Real We = am.AgeomPF(kAgeomPFEffectiveWidth);
    const Int records = std::min<Int>(am.IgeomPF(kIgeomPFDistributorSets), kRecords);

    // Passes 1 and 2, record by record.
    for (Int t = 1; t <= records; ++t) {
        const Int s = am.Idistrib(kIdistribStream, kInletEndOfSet, t);
        if (!IsStream(s)) continue;
        const Int d = Direction(s);
        for (Int e = 1; e <= kEnds; ++e) {
            TakePadFinData(t, e, We);
            if (d != kFlowNoExchange) FindMainFins(t, e, d);
        }
        if (d != kFlowNoExchange) LayOutPads(t, We, w, status);
    }

    // Pass 3: the layer pattern.
    const Int layerTypes = std::min<Int>(am.Ioption(kIoptionLayerTypeCount), ArrayModel::MaxLayerTypes);
    for (Int L = 1; L <= layerTypes; ++L) {
        const Int n = am.IgeomLay(kIgeomLayLayers, L);
        const Int entries = std::min<Int>(am.IgeomLay(kIgeomLayElements, L), kElements);
        for (Int i = 1; i <= entries; ++i) StackElement(L, i, n, We, w);
    }

    // Pass 4: the layer shares.
    for (Int t = 1; t <= records; ++t) {
        const Int s = am.Idistrib(kIdistribStream, kInletEndOfSet, t);
        if (!IsStream(s) || Direction(s) == kFlowNoExchange) continue;
        for (Int e = 1; e <= kEnds; ++e) ShareOfEnd(t, e, w);
    }
}

}  // namespace pf
