// The layer types of the chosen design for the host: the grouped streams and
// their element lists, completed by the fin zones of the main fins, the
// distributor-fin inserts and the redistributors, then the axial grid with its
// split points and the heat load of each layer type in each load section.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "design/handover/DesignFinRecordsAndLayerTypes.hpp"
#include "design/handover/LayerElementLists.hpp"
#include "design/sizing/SizeAlongExchanger.hpp"
#include "geometry/AxialGrid.hpp"
#include "services/values/FindFinSlot.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/geometry/DesignStreamCodes.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/LayerElementTypes.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AgeomStrWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/DistribWords.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomStrWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/StreamDesignPresetCodesWords.hpp"
#include "stores/run/words/StreamDesignPresetValuesWords.hpp"
#include "stores/simulation/LayerResultWords.hpp"
#include "stores/simulation/ResultPointTableWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "stores/streams/CompositeCurves.hpp"

namespace pf {

namespace {

constexpr Int kMax = LayerTypeWork::MaxElements;
//! The axial grid chooses its own number of split points.
constexpr Int kGridChoosesSplitPoints = -1;

//! The distance of composite point p from end A; not given off the table.
Real PointDistance(Int p) {
    return p >= 1 && p <= SimulationResults::MaxProfilePoints
               ? simulationResultsView().ResultPointTable(kResultPointDistanceFromA, p)
               : NotGivenReal;
}

//! The distance from end A of a fractional composite point v (whole part the
//! point, fraction the share of the way to the next); `fallback` where the
//! table holds no distance there.
Real FractionalPointDistance(Real v, Int points, Real fallback) {
    const Int i = static_cast<Int>(std::floor(v));
    if (i < 1 || i >= points) return fallback;
    const Real a = PointDistance(i);
    const Real b = PointDistance(i + 1);
    if (!IsValueGiven(a) || !IsValueGiven(b)) return fallback;
    return a + (v - static_cast<Real>(i)) * (b - a);
}

Real StartOf(Int n, Int t) {
    Real a = 0.0;
    for (Int i = 1; i < n; ++i) a += arrayModel.LayerElementLists.Layer_ElementLength(i, t);
    return a;
}

//! Shifts the elements of layer type t from n on by k places and moves the
//! main-fin element index of every stream whose element moved with them; an
//! element pushed past the end of the list leaves its stream without one.
void ShiftKeepingMainFins(Int k, Int n, Int t, Int s, LayerTypeWork& work, RunStatus& status) {
    ShiftLayerElements(k, n, t, s, work, status);
    for (Int r = 1; r <= kStreamCapacity; ++r) {
        Int& e = work.mainFinElement(r);
        if (work.layerType(r) != t || e < n || e == 0) continue;
        e = e + k <= kMax ? e + k : 0;
    }
}

//! A stream's main fin made of several fins is split into one main-fin
//! element per fin zone. Zone z ends where its fin gives way to the next one
//! on the composite curves (a zone that ends before the first point has no
//! element, and a lone zone left gives the main fin its fin), the last zone
//! at the end of the main fin; no zone runs backwards or past that end. Notes
//! the zone that holds a redistribution point.
void SplitMainFinsIntoZones(const DesignStreamInts& firstPoint, LayerTypeWork& work, RunStatus& status) {
    ArrayModel& am = arrayModel;
    const DesignStreamArrays& da = designStreamArrays;
    const Int points = std::clamp<Int>(compositeCurves.CompositePointCount, 0, CompositeCurves::MaxPoints);
    for (Int s = 1; s <= kStreamCapacity; ++s) {
        const Int zones = std::min<Int>(am.IgeomStr(kIgeomStrMainFins, s), kDesignMainFins);
        const Int t = work.layerType(s);
        const Int n = work.mainFinElement(s);
        if (firstPoint(s) == 0 || zones <= 1 || t == 0 || n == 0) continue;
        const Real x2 = am.AgeomStr(kAgeomStrLengthBefore, s) + am.AgeomStr(kAgeomStrLengthDistA, s);
        const Real x3 = x2 + am.AgeomStr(kAgeomStrLengthMainFin, s);
        const bool redistributed = da.RedistributionCode(s) > 0;
        const Real R = redistributed ? PointDistance(da.RedistributionPoint(s)) : NotGivenReal;

        Real ends[kDesignMainFins] = {};
        Int fins[kDesignMainFins] = {};
        Int written = 0;
        Real start = x2;
        for (Int z = 1; z <= zones; ++z) {
            Real end = x3;
            if (z < zones) {
                const Real v = designStreamCodes.MainFinEnds(z, s);
                if (!IsValueGiven(v) || v < 1.0) continue;
                end = FractionalPointDistance(v, points, x3);
            }
            end = std::clamp(end, start, x3);
            const Int slot = FindFinSlot(am.StreamDesignPresetCodes(kDesignFirstMainFin + z - 1, s));
            fins[written] = slot >= 1 ? am.FinCodeTable(kFinCodeNumber, slot) : 0;
            ends[written] = end;
            // A point on the boundary of two zones goes to the earlier one.
            if (redistributed && IsValueGiven(R) && R > start && R <= end) work.redistributionZone(s) = written;
            ++written;
            start = end;
        }
        if (written > 1) {
            ShiftKeepingMainFins(written - 1, n, t, s, work, status);
            work.mainFinElement(s) = n;
        }
        start = x2;
        for (Int i = 0; i < written; ++i) {
            SetLayerElement(n + i, t, kZone, fins[i], fins[i], s, ends[i] - start);
            start = ends[i];
        }
    }
}

//! A stream with a distributor fin gets it, in every layer type it is in,
//! between its inlet distributor and its first main-fin element on that side;
//! the main-fin element gives up the insert's length.
void InsertDistributorFins(const DesignStreamInts& firstPoint, LayerTypeWork& work, RunStatus& status) {
    ArrayModel& am = arrayModel;
    LayerElementListTables& l = am.LayerElementLists;
    for (Int s = 1; s <= kStreamCapacity; ++s) {
        if (firstPoint(s) == 0 || designStreamCodes.HardwayFinSlot(s) == 0) continue;
        const bool fromA = am.Istream(kIstreamFlowDirection, s) == kFlowFromEndA;
        const Int number = am.StreamDesignPresetCodes(kDesignHardwayFin, s);
        const Real length = am.StreamDesignPresetValues(kDesignHardwayLength, s);
        for (Int t = 1; t <= work.typeCount; ++t) {
            const Int count = work.elementCount(t);
            for (Int i = 1; i <= count; ++i) {
                if (l.Layer_ElementType(i, t) != kZone || l.Layer_StreamNo(i, t) != s) continue;
                const Int inletSide = fromA ? i - 1 : i + 1;
                if (inletSide < 1 || inletSide > count || l.Layer_ElementType(inletSide, t) != kInletDistributor)
                    continue;
                const Int at = fromA ? i : i + 1;
                ShiftKeepingMainFins(1, at, t, s, work, status);
                if (at > kMax) break;
                SetLayerElement(at, t, kHardwayZone, number, number, s, length);
                const Int mainFin = fromA ? i + 1 : i;
                if (mainFin <= kMax) l.Layer_ElementLength(mainFin, t) -= length;
                break;
            }
        }
    }
}

//! A redistributed stream's main fin in its own layer type is split at its
//! redistribution point by a redistributor of the redistributor's length,
//! on the side of the point where the redistributed layers run.
void InsertRedistributors(const DesignStreamInts& firstPoint, LayerTypeWork& work, RunStatus& status) {
    ArrayModel& am = arrayModel;
    LayerElementListTables& l = am.LayerElementLists;
    const DesignStreamArrays& da = designStreamArrays;
    for (Int s = 1; s <= kStreamCapacity; ++s) {
        const Int code = da.RedistributionCode(s);
        const Int t = work.layerType(s);
        if (firstPoint(s) == 0 || code <= 0 || t == 0 || work.mainFinElement(s) == 0) continue;
        const Int n = work.mainFinElement(s) + work.redistributionZone(s);
        if (n > kMax) continue;
        // The distances of the list as it stands: an earlier redistributor
        // of the same layer type has moved the elements after it.
        const Real a = StartOf(n, t);
        const Real e = a + l.Layer_ElementLength(n, t);
        const Real R = PointDistance(da.RedistributionPoint(s));
        const Real LR = am.Distrib(kDistribLengthA, kRedistributorEnd, s);
        const bool fromA = am.Istream(kIstreamFlowDirection, s) == kFlowFromEndA;
        const Int first = work.mainFinElement(s);
        ShiftKeepingMainFins(2, n, t, s, work, status);
        work.mainFinElement(s) = first;
        const Int number = l.Layer_ElementNo(n, t);
        const Int fin = l.Layer_ElementFin(n, t);
        const Int redistributorFin = am.Idistrib(kIdistribPad1Fin, kRedistributorEnd, s);
        Real before = 0.0;
        Real after = 0.0;
        Int type = 0;
        if (code == kRedistributedBefore) {
            before = R - a - LR;
            after = e - R;
            type = fromA ? kRedistributorB : kRedistributorA;
        } else {
            before = R - a;
            after = e - R - LR;
            type = fromA ? kRedistributorA : kRedistributorB;
        }
        l.Layer_ElementLength(n, t) = before;
        SetLayerElement(n + 1, t, type, s, redistributorFin, s, LR);
        SetLayerElement(n + 2, t, kZone, number, fin, s, after);
    }
}

//! The section duties and the point values of the layer types along the
//! composite curves: each present stream's heat per layer and unit between
//! successive points goes to its layer type (and, while redistributed, to its
//! partners'), and the sums are closed at the split points, the last section
//! at the last point. At most `kMaxLoadSections` sections are kept: the last
//! one kept runs to the last point.
void FillSectionDuties(const DesignStreamInts& firstPoint, const LayerTypeWork& work) {
    const ArrayModel& am = arrayModel;
    const CompositeCurves& cc = compositeCurves;
    const DesignStreamArrays& da = designStreamArrays;
    SimulationResults& sr = simulationResults();
    const Int points = std::clamp<Int>(cc.CompositePointCount, 0, CompositeCurves::MaxPoints);
    const Int sections = std::clamp<Int>(am.IgeomPF(kIgeomPFLoadSections), 1, kMaxLoadSections);
    IntArray1<kMaxLoadSections> closes{};
    for (Int J = 1; J < sections; ++J)
        closes(J) = J <= kMaxSplitPoints ? std::min(am.Ioption(kIoptionFirstSplitPoint + J - 1), points) : points;
    closes(sections) = points;

    for (Int t = 1; t <= work.typeCount; ++t)
        for (Int k = 1; k <= kLayerLoadPerLayer; ++k) sr.LayerLoadResults(k, t) = 0.0;

    // Heat per layer and unit per unit of enthalpy change: w1 until the
    // redistribution point, w2 after it.
    const Real units = static_cast<Real>(am.IgeomPF(kIgeomPFExchangersInParallel));
    DesignStreamReals w1{FillWith, 0.0};
    DesignStreamReals w2{FillWith, 0.0};
    for (Int s = 1; s <= kStreamCapacity; ++s) {
        if (firstPoint(s) == 0 || work.layerType(s) == 0) continue;
        const Real flow = am.Astream(kAstreamMassFlow, s);
        const Real all = static_cast<Real>(am.IgeomStr(kIgeomStrLayers, s)) * units;
        const Real own =
            static_cast<Real>(am.IgeomStr(kIgeomStrLayers, s) - am.IgeomStr(kIgeomStrRedistributed, s)) * units;
        w1(s) = all > 0.0 ? flow / all : 0.0;
        w2(s) = w1(s);
        const Real wOwn = own > 0.0 ? flow / own : 0.0;
        if (da.RedistributionCode(s) == kRedistributedBefore)
            w2(s) = wOwn;
        else if (da.RedistributionCode(s) == kRedistributedAfter)
            w1(s) = wOwn;
    }

    RealArray1<kLayerTypeCapacity> sum{FillWith, 0.0};
    Int J = 1;
    for (Int p = 1; p <= points; ++p) {
        for (Int s = 1; s <= kStreamCapacity; ++s) {
            const Int t = work.layerType(s);
            if (firstPoint(s) == 0 || t == 0 || p < cc.StreamFirstPoint(s) || p > cc.StreamLastPoint(s)) continue;
            const Int code = da.RedistributionCode(s);
            const Int R = da.RedistributionPoint(s);
            const bool inPartner = (code == kRedistributedBefore && p <= R) || (code == kRedistributedAfter && p > R);
            const Int t2 = inPartner ? work.partnerLayerType(s) : 0;
            const Int t3 = inPartner ? work.furtherPartnerLayerType(s) : 0;
            const Real T = am.Istream(kIstreamType, s) == kHotStream ? cc.HotCompositeTemperature(p)
                                                                     : cc.ColdCompositeTemperature(p);
            Real q = 0.0;
            if (p > cc.StreamFirstPoint(s)) {
                q = w1(s) * (cc.StreamEnthalpy(p - 1, s) - cc.StreamEnthalpy(p, s));
                if (am.Istream(kIstreamFlowDirection, s) == kFlowFromEndA) q = -q;
            }
            for (const Int u : {t, t2, t3}) {
                if (u == 0) continue;
                sr.LayerPointResults(kLayerPointStream, p, u) = static_cast<Real>(s);
                sr.LayerPointResults(kLayerPointTemperature, p, u) = T;
                sr.LayerPointResults(kLayerPointMaxTwTs, p, u) = cc.WallTemperatureProfile(p) - T;
                sum(u) += q;
            }
            if (p == R) w1(s) = w2(s);
        }
        // A split point at or before this point closes its section here.
        while (J <= sections && p >= closes(J)) {
            for (Int t = 1; t <= work.typeCount; ++t) {
                sr.LayerLoadResults(J, t) = sum(t);
                sr.LayerLoadResults(kLayerLoadAllLayers, t) +=
                    sum(t) * static_cast<Real>(am.IgeomLay(kIgeomLayLayers, t));
                sr.LayerLoadResults(kLayerLoadPerLayer, t) += sum(t);
                sum(t) = 0.0;
            }
            ++J;
        }
    }
}

}  // namespace

void BuildLayerTypeElements(const DesignStreamInts& firstPoint, const DesignStreamInts& layerSetAllocation,
                            RunStatus& status) {
    const DesignStreamArrays& da = designStreamArrays;
    const ExchangerBlockData& eb = exchangerBlockData;
    arrayModel.LayerElementLists = LayerElementListTables{};
    LayerTypeWork work{};
    GroupStreamsIntoLayerTypes(firstPoint, layerSetAllocation, da.RedistributionCode, da.RedistributionPartner,
                               eb.DoubleBanking, work, status);
    BuildElementLists(eb.MainFinSlots, da.RedistributionCode, da.RedistributionPoint, work, status);
    SplitMainFinsIntoZones(firstPoint, work, status);
    InsertDistributorFins(firstPoint, work, status);
    InsertRedistributors(firstPoint, work, status);
    FinishElementLists(work, status);
    Int requested = kGridChoosesSplitPoints;
    BuildAxialGridFromZones(requested);
    SnapSplitPointsToAxialGrid();
    FillSectionDuties(firstPoint, work);
}

}  // namespace pf
