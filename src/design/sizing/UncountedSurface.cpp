#include "design/sizing/UncountedSurface.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "design/sizing/SizeAlongExchanger.hpp"
#include "services/messages/MessageTable.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/design/DesignCaseStore.hpp"
#include "stores/design/DesignSections.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/design/SizingPassWork.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/streams/CompositeCurves.hpp"

namespace pf {

namespace {

//! Lengths below this count as none [m].
constexpr Real kNoLength = 1.0e-6;
//! `FlowDirectionSign` of a stream from end A.
constexpr Int kFromEndA = 1;

Int StreamCount() { return std::clamp<Int>(exchangerBlockData.NumberOfStreams, 0, kStreamCapacity); }

bool InRange(Int s) { return s >= 1 && s <= kStreamCapacity; }

//! Each stream's conductance per length [W/(K m)] in a stretch of the core,
//! 0 for a stream without main fin there.
using StretchConductances = DesignStreamReals;

//! What a pass leaves uncounted: per stream the length of its main fin and
//! that length's surface (length times conductance per length, [W/K]).
struct Uncounted {
    DesignStreamReals length{};
    DesignStreamReals surface{};
};

//! A stretch of `length` [m] without heat in the pass: where the main fins
//! of both sides lie in it, each stream's main fin there is uncounted.
void AddStretch(const DesignStreamInts& hotColdFlag, const StretchConductances& g, Real length, Uncounted& u) {
    if (!(length > kNoLength)) return;
    bool hot = false;
    bool cold = false;
    for (Int s = 1; s <= StreamCount(); ++s) {
        if (!(g(s) > 0.0)) continue;
        if (hotColdFlag(s) == kHotStream)
            hot = true;
        else
            cold = true;
    }
    if (!hot || !cold) return;
    for (Int s = 1; s <= StreamCount(); ++s) {
        if (!(g(s) > 0.0)) continue;
        u.length(s) += length;
        u.surface(s) += length * g(s);
    }
}

//! The conductances of the streams with main fin in interval k, less those
//! of the streams `without` (which hold a distributor there; 0 for none).
StretchConductances BesideInterval(Int k, std::initializer_list<Int> without) {
    StretchConductances g{};
    if (k < 1 || k >= kCompositePointCapacity) return g;
    for (Int s = 1; s <= StreamCount(); ++s) g(s) = sizingPassWork.IntervalConductance(k, s);
    for (const Int s : without)
        if (InRange(s)) g(s) = 0.0;
    return g;
}

//! Beside each redistributor: it lies in the interval ending at the point
//! its length joins, where the stream and the layers it shares hold its
//! redistributor and intermediate distributor.
void AddRedistributors(const DesignStreamInts& hotColdFlag, Uncounted& u) {
    const DesignStreamArrays& ds = designStreamArrays;
    const Int npts = compositeCurves.CompositePointCount;
    for (Int s = 1; s <= StreamCount(); ++s) {
        const Int k = RedistributorPointOf(s) - 1;
        if (k < 1 || k >= npts) continue;
        const Int p = ds.RedistributionPartner(s);
        const Int pp = PartnerOfPartner(ds.RedistributionCode, ds.RedistributionPartner, s);
        AddStretch(hotColdFlag, BesideInterval(k, {s, p, pp}),
                   distributorGeometry.DimensionA(s, kDistributorRedistributor), u);
    }
}

//! The no-heat length added for the distributors of the stream that starts
//! at a section's end: the part beyond the section's own length, before the
//! section's last point, beside the interval that ends there; the starting
//! stream and the stream whose layers it follows hold their distributors in
//! it. Returns that length at each point.
RealArray1<kCompositePointCapacity> AddDistributorRoom(const DesignStreamInts& hotColdFlag, Uncounted& u) {
    const SizingPassWork& w = sizingPassWork;
    const DesignSections& sec = designSections;
    const Int npts = compositeCurves.CompositePointCount;
    const Int sections = std::clamp<Int>(sec.SectionCount, 0, SizingPassWork::MaxSections - 1);
    RealArray1<kCompositePointCapacity> room{};
    for (Int n = 1; n <= sections; ++n) {
        if (!(w.SectionExtraLength(n) > kNoLength) || n + 1 > DesignSections::MaxBoundaries) continue;
        const Int point = sec.SectionBoundary(n + 1);
        if (point < 2 || point > npts) continue;
        room(point) += w.SectionExtraLength(n);
        const Int i = w.SectionDistributorStream(n);
        const Int q = InRange(i) ? designStreamArrays.LayerPredecessor(i) : 0;
        AddStretch(hotColdFlag, BesideInterval(point - 1, {i, q}), w.SectionExtraLength(n), u);
    }
    return room;
}

//! The main fin beyond the effective length at each end of the core: a
//! stream whose distributor is shorter than the end's longest has the rest
//! of the end as main fin. Stretch by stretch outward from the effective
//! length, the streams whose main fin reaches that far, each at the
//! conductance of its interval at that end.
void AddEnds(const DesignStreamInts& hotColdFlag, Uncounted& u) {
    const DistributorGeometry& dg = distributorGeometry;
    const ExchangerBlockData& eb = exchangerBlockData;
    const Int npts = std::clamp<Int>(compositeCurves.CompositePointCount, 0, CompositeCurves::MaxPoints);
    if (npts < 2) return;
    for (const bool endA : {true, false}) {
        const Int k = endA ? 1 : npts - 1;
        DesignStreamReals beyond{};
        for (Int s = 1; s <= StreamCount(); ++s) {
            if (!(sizingPassWork.IntervalConductance(k, s) > 0.0)) continue;
            const bool inletHere = (eb.FlowDirectionSign(s) == kFromEndA) == endA;
            const Real d = dg.NonEffectiveMainFin(s, inletHere ? kDistributorInlet : kDistributorOutlet);
            beyond(s) = IsValueGiven(d) ? std::max(d, 0.0) : 0.0;
        }
        Real from = 0.0;
        for (;;) {
            Real to = 0.0;
            for (Int s = 1; s <= StreamCount(); ++s)
                if (beyond(s) > from + kNoLength && (to == 0.0 || beyond(s) < to)) to = beyond(s);
            if (to == 0.0) break;
            StretchConductances g{};
            for (Int s = 1; s <= StreamCount(); ++s)
                if (beyond(s) > from + kNoLength) g(s) = sizingPassWork.IntervalConductance(k, s);
            AddStretch(hotColdFlag, g, to - from, u);
            from = to;
        }
    }
}

//! Whether stream s of saved case dc has more uncounted surface than allowed.
bool StreamOfCaseNotBorneOut(const DesignCase& dc, Int s) {
    const Real share = dc.UncountedShare(s);
    return IsValueGiven(share) && share > kMostUncountedShare;
}

}  // namespace

void FindUncountedSurface(const DesignStreamInts& hotColdFlag,
                          const RealArray1<kCompositePointCapacity>& redistributorLength) {
    SizingPassWork& w = sizingPassWork;
    const auto& Z = compositeCurves.LengthProfile;
    const Int npts = std::clamp<Int>(compositeCurves.CompositePointCount, 0, CompositeCurves::MaxPoints);
    Uncounted u;
    AddRedistributors(hotColdFlag, u);
    const RealArray1<kCompositePointCapacity> room = AddDistributorRoom(hotColdFlag, u);
    AddEnds(hotColdFlag, u);
    for (Int s = 1; s <= kStreamCapacity; ++s) {
        // The surface the pass counts: each interval's length less what it
        // added there without heat.
        Real counted = 0.0;
        for (Int k = 1; k < npts; ++k) {
            const Real heated = Z(k + 1) - Z(k) - redistributorLength(k + 1) - room(k + 1);
            counted += w.IntervalConductance(k, s) * std::max(heated, 0.0);
        }
        w.UncountedLength(s) = u.length(s);
        w.UncountedShare(s) = u.surface(s) > 0.0 ? (counted > 0.0 ? u.surface(s) / counted : 1.0 / kNoLength) : 0.0;
    }
}

Int StreamNotBorneOut() {
    const SizingPassWork& w = sizingPassWork;
    Int worst = 0;
    for (Int s = 1; s <= StreamCount(); ++s) {
        if (!(w.UncountedShare(s) > kMostUncountedShare)) continue;
        if (worst == 0 || w.UncountedShare(s) > w.UncountedShare(worst)) worst = s;
    }
    return worst;
}

bool CaseNotBorneOut(Int caseNumber) {
    if (caseNumber < 1 || caseNumber > kDesignCaseCapacity) return false;
    const DesignCase& dc = designCaseStore.Cases(caseNumber);
    for (Int s = 1; s <= StreamCount(); ++s)
        if (StreamOfCaseNotBorneOut(dc, s)) return true;
    return false;
}

void WarnSurfaceNotCounted(Int chosen, RunStatus& status) {
    if (chosen < 1 || chosen > kDesignCaseCapacity) return;
    const DesignCase& dc = designCaseStore.Cases(chosen);
    for (Int s = 1; s <= StreamCount(); ++s)
        if (StreamOfCaseNotBorneOut(dc, s))
            RecordMessage(msg::SurfaceNotCountedInDesign, status, chosen, s, 0, 0, dc.UncountedLength(s),
                          dc.UncountedShare(s), 0.0, 0.0);
}

}  // namespace pf
