// The axial position lists of a simulation run. The boundaries along the core
// length are gathered in three rounds, each sorted and merged with its own
// tolerance: the sides' reference positions, their inner edges, the edges of
// their zones. Between the boundaries an axial grid is laid within the run's
// point budget (the step grows until the grid fits), each interior boundary
// straddled by two grid points; then the width positions across the core and,
// per side, the boundaries and grid points at its ends. The grid is laid in
// whole millimetres, except around a short heat-transfer zone: the merges and
// the rounding would move or lose the places where its heat transfer starts
// and ends, so its edges are put back exactly and it gets steps of its own,
// each edge straddled by points half a step away, so that the steps across
// an edge pass heat over the zone's own length. Two fin edges of different
// layer types closer than the grid's straddling points allow are kept apart
// the same way, each at its exact place, rather than merged: merged, one
// layer type's fin would start or end at the other's edge, and the step
// across it would pass heat over millimetres of fin the core does not have.
#include "geometry/AxialPositionLists.hpp"

#include <algorithm>
#include <cmath>

#include "geometry/GeometryPreprocessing.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/SortWithIndex.hpp"
#include "stores/Capacities.hpp"
#include "stores/geometry/GridCounts.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/LayerElementTypes.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AgeomSideWords.hpp"
#include "stores/run/words/AxialListWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomSideWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"

namespace pf {

namespace {

constexpr Int kMaxBoundaries = 120;
//! Boundaries at least this share of the tolerance apart stay apart.
constexpr Real kApartShare = 0.99999;
constexpr Int kMaxGridPoints = ArrayModel::MaxAxialPoints;
constexpr Int kMaxWidthPositions = 50;
constexpr Int kMaxCells = kCellCapacity;               // grid points x layer groups x steps across
constexpr Int kMaxPassPositions = 2001;                // crossflow passes x 3 x width positions
constexpr Int kNetworkPoints = kNetworkPointCapacity;  // point budget of the whole network
constexpr Int kFewestPointsUnset = 1000;
constexpr Int kAttempts = 100;
constexpr Real kStepGrowth = 1.1;
constexpr Real kMillimetre = 0.001;       // [m]
constexpr Real kMergeInnerEdges = 0.002;  // [m]
//! Grid points are stored to the millimetre: no two points of the grid are
//! placed closer than this, so that the rounded grid stays strictly ascending [m].
constexpr Real kLeastPointSpacing = 0.0015;
//! Boundaries closer than this leave no room for the two straddling points
//! and a spacing between them; they are merged [m].
constexpr Real kLeastBoundaryGap = 2 * kGridOffset + kLeastPointSpacing;
constexpr Int kNoSidePoints = 10000;
//! Positions closer than this are one [m].
constexpr Real kSamePosition_m = 1.0e-9;

//! A working list of boundaries: positions, kinds and the marks of the
//! reference positions at stream ends.
struct BoundaryList {
    AxialWorkPositions positions{FillWith, 0.0};
    AxialWorkCodes kinds{};
    AxialWorkCodes marks{};
    AxialWorkCodes map{};
    Int count = 0;
};

Real ToMillimetre(Real x) { return std::round(x / kMillimetre) * kMillimetre; }

//! Counts one more entry of a working list: false, with the cut flag, when
//! the list is full.
bool TakeEntry(Int& count, Int& cut) {
    if (count >= kAxialWorkEntries) {
        cut = 1;
        return false;
    }
    ++count;
    return true;
}

void Append(BoundaryList& list, Real position, Int kind, Int mark, Int& cut) {
    if (!TakeEntry(list.count, cut)) return;
    list.positions(list.count) = position;
    list.kinds(list.count) = kind;
    list.marks(list.count) = mark;
}

//! Sorts the list ascending; kinds and marks move with their positions.
void SortList(BoundaryList& list) {
    if (list.count < 2) return;
    AxialWorkCodes index{};
    Int changed = 0;
    SortWithIndex(std::span<Real>(&list.positions(1), static_cast<std::size_t>(kAxialWorkEntries)), 1, 1, list.count,
                  std::span<Int>(&index(1), static_cast<std::size_t>(kAxialWorkEntries)), changed);
    const AxialWorkCodes kinds = list.kinds;
    const AxialWorkCodes marks = list.marks;
    for (Int i = 1; i <= list.count; ++i) {
        list.kinds(index(i)) = kinds(i);
        list.marks(index(i)) = marks(i);
    }
}

//! The boundary nearest x; ties keep the lower index.
Int NearestBoundary(Real x, Int count) {
    const ArrayModel& am = arrayModel;
    Int best = 1;
    Real distance = std::abs(am.AxialBoundaries(1) - x);
    for (Int i = 2; i <= count; ++i) {
        const Real d = std::abs(am.AxialBoundaries(i) - x);
        if (d < distance) {
            distance = d;
            best = i;
        }
    }
    return best;
}

bool TakesPart(Int side) {
    const ArrayModel& am = arrayModel;
    const Int k = am.IgeomSide(kIgeomSideStream, side);
    return !(k >= 1 && k <= ArrayModel::MaxStreams && am.Istream(kIstreamFlowDirection, k) == kFlowNoExchange);
}

//! The zone elements of side s: its layer type (0 where the side takes no
//! part or its layer type is not one of the core's) and the elements of its
//! layer type's list it runs over, none (first above last) where its zones
//! are not set.
struct SideZoneElements {
    Int layerType = 0;
    Int first = 1;
    Int last = 0;
};

SideZoneElements ZoneElementsOf(Int s) {
    const ArrayModel& am = arrayModel;
    SideZoneElements r;
    const Int L = am.IgeomSide(kIgeomSideLayerType, s);
    if (!TakesPart(s) || L < 1 || L > ArrayModel::MaxLayerTypes) return r;
    r.layerType = L;
    const Int z1 = am.IgeomSide(kIgeomSideFirstZone, s);
    const Int z2 = am.IgeomSide(kIgeomSideLastZone, s);
    if (std::min(z1, z2) < 1) return r;
    r.first = std::min(z1, z2);
    r.last = std::min(kLayerElementCapacity, std::max(z1, z2));
    return r;
}

//! The edges of the sides that take part at their exact places: the
//! reference positions, the inner edges and the edges of the zone elements,
//! each once per layer type; fin edges bound a heat-transfer zone.
struct SideEdges {
    AxialWorkPositions positions{FillWith, 0.0};
    AxialWorkCodes layerTypes{};
    AxialWorkCodes finEdges{};
    Int count = 0;

    void Add(Real position, Int layerType, bool finEdge, Int& cut) {
        for (Int i = 1; i <= count; ++i)
            if (layerTypes(i) == layerType && std::abs(positions(i) - position) <= kSamePosition_m) {
                finEdges(i) = std::max<Int>(finEdges(i), finEdge ? 1 : 0);
                return;
            }
        if (!TakeEntry(count, cut)) return;
        positions(count) = position;
        layerTypes(count) = layerType;
        finEdges(count) = finEdge ? 1 : 0;
    }
};

//! The side edges a boundary of the rounded list stands for: those that round
//! to its place, at one exact place (`place`, else `single` false).
struct EdgesAtBoundary {
    Real place = 0.0;
    bool any = false;
    bool single = true;
    bool fin = false;
};

EdgesAtBoundary EdgesAt(const SideEdges& edges, Real boundary) {
    EdgesAtBoundary at;
    const Real rounded = ToMillimetre(boundary);
    for (Int i = 1; i <= edges.count; ++i) {
        if (std::abs(ToMillimetre(edges.positions(i)) - rounded) > kSamePosition_m) continue;
        if (at.any && std::abs(edges.positions(i) - at.place) > kSamePosition_m) at.single = false;
        at.place = edges.positions(i);
        at.any = true;
        at.fin = at.fin || edges.finEdges(i) == 1;
    }
    return at;
}

//! Whether any layer type has an edge at both rounded boundaries a and b.
bool LayerTypeAtBoth(const SideEdges& edges, Real a, Real b) {
    const auto at = [&](Int i, Real boundary) {
        return std::abs(ToMillimetre(edges.positions(i)) - ToMillimetre(boundary)) <= kSamePosition_m;
    };
    for (Int i = 1; i <= edges.count; ++i) {
        if (!at(i, a)) continue;
        for (Int k = 1; k <= edges.count; ++k)
            if (edges.layerTypes(k) == edges.layerTypes(i) && at(k, b)) return true;
    }
    return false;
}

//! The edges of the sides that take part.
void CollectSideEdges(Int sides, SideEdges& edges, Int& cut) {
    const ArrayModel& am = arrayModel;
    const auto& lists = am.LayerElementLists;
    for (Int s = 1; s <= sides; ++s) {
        const SideZoneElements z = ZoneElementsOf(s);
        const Int L = z.layerType;
        if (L == 0) continue;
        for (const Int word :
             {kAgeomSideInletReference, kAgeomSideOutletReference, kAgeomSideInletInnerEdge, kAgeomSideOutletInnerEdge})
            edges.Add(am.AgeomSide(word, s), L, false, cut);
        for (Int e = z.first; e <= z.last; ++e) {
            const Int type = lists.Layer_ElementType(e, L);
            const bool zone = type == kZone || type == kHardwayZone || type == kRepeatedZone;
            const Real farEdge = lists.Layer_ElementDistance(e, L);
            edges.Add(farEdge - lists.Layer_ElementLength(e, L), L, zone, cut);
            edges.Add(farEdge, L, zone, cut);
        }
    }
}

//! Whether the interior neighbours j and j + 1, too close for the grid's
//! straddling points, are fin edges to hold apart at their exact places:
//! each stands for side edges at one exact place, at least one is a fin edge,
//! no layer type has an edge at both (one layer type's close edges merge as
//! before), and their exact places leave room for points the element search
//! tells apart.
bool HoldApart(const SideEdges& edges, const BoundaryList& list, Int j) {
    if (j <= 1 || j + 1 >= list.count) return false;
    const EdgesAtBoundary lo = EdgesAt(edges, list.positions(j));
    const EdgesAtBoundary hi = EdgesAt(edges, list.positions(j + 1));
    return lo.any && hi.any && lo.single && hi.single && (lo.fin || hi.fin) &&
           hi.place - lo.place >= kLeastHeldEdgeGap - kSamePosition_m &&
           !LayerTypeAtBoth(edges, list.positions(j), list.positions(j + 1));
}

//! Merges neighbours that leave too little room for the grid's straddling
//! points, unless they are close fin edges of different layer types: those
//! are put back at their exact places and marked held (mark 1). The
//! outermost boundaries keep their places (the grid ends there); a held
//! boundary keeps its place; elsewhere the higher kind survives, on equal
//! kinds the upper one, as in RemoveBoundary.
void MergeBoundariesTooCloseForGrid(const SideEdges& edges, BoundaryList& list) {
    Int& count = list.count;
    auto& positions = list.positions;
    auto& kinds = list.kinds;
    auto& marks = list.marks;
    Int j = 1;
    while (j < count) {
        if (ToMillimetre(positions(j + 1)) - ToMillimetre(positions(j)) >= kLeastBoundaryGap - 1.0e-9) {
            ++j;
            continue;
        }
        if (HoldApart(edges, list, j)) {
            positions(j) = EdgesAt(edges, positions(j)).place;
            positions(j + 1) = EdgesAt(edges, positions(j + 1)).place;
            marks(j) = 1;
            marks(j + 1) = 1;
            ++j;
            continue;
        }
        const Int kind = std::max(kinds(j), kinds(j + 1));
        Real keep = kinds(j) > kinds(j + 1) ? positions(j) : positions(j + 1);
        Int mark = 0;
        if (marks(j) == 1) {
            keep = positions(j);
            mark = 1;
        }
        if (j == 1) keep = positions(1);
        if (j + 1 == count && j != 1) {
            keep = positions(count);
            mark = 0;
        }
        positions(j) = keep;
        kinds(j) = kind;
        marks(j) = mark;
        for (Int i = j + 1; i < count; ++i) {
            positions(i) = positions(i + 1);
            kinds(i) = kinds(i + 1);
            marks(i) = marks(i + 1);
        }
        --count;
    }
}

//! The grid being laid: its count, the cut flag every capacity test shares,
//! and per point whether it keeps its exact place (1) or is rounded to the
//! millimetre (0).
struct Grid {
    Int count = 0;
    Int& cut;
    IntArray1<kMaxGridPoints> exact{};
};

//! The short heat-transfer zones of the sides: the near and far edge of each [m].
struct ShortZones {
    AxialWorkPositions nearEdges{FillWith, 0.0};
    AxialWorkPositions farEdges{FillWith, 0.0};
    Int count = 0;

    //! Whether z lies strictly inside one of the zones.
    bool Inside(Real z) const {
        for (Int i = 1; i <= count; ++i)
            if (z > nearEdges(i) && z < farEdges(i)) return true;
        return false;
    }
};

//! How the grid resolves the short zones and the close fin edges: the
//! boundaries held at their exact places (a short zone's edge, a close fin
//! edge), and the intervals inside a short zone (1, else 0).
struct ShortZoneGrid {
    IntArray1<kMaxBoundaries> held{};
    IntArray1<kMaxBoundaries> inside{};
};

//! Inserts a grid point midway after grid point i; points above move up.
void InsertAxialMidpoint(Grid& grid, Int i) {
    ArrayModel& am = arrayModel;
    if (grid.count >= kMaxGridPoints) {
        grid.cut = 1;
        return;
    }
    ++grid.count;
    for (Int p = grid.count; p >= i + 2; --p) {
        am.AxialGridPositions(p) = am.AxialGridPositions(p - 1);
        grid.exact(p) = grid.exact(p - 1);
        for (Int r = kGridPointBoundary; r <= kGridPointSection; ++r)
            am.AxialGridPointRecords(r, p) = am.AxialGridPointRecords(r, p - 1);
    }
    am.AxialGridPositions(i + 1) = 0.5 * (am.AxialGridPositions(i) + am.AxialGridPositions(i + 2));
    grid.exact(i + 1) = 0;
    am.AxialGridPointRecords(kGridPointBoundary, i + 1) = 0;
    am.AxialGridPointRecords(kGridPointInterval, i + 1) = am.AxialGridPointRecords(kGridPointInterval, i + 2);
    am.AxialGridPointRecords(kGridPointSection, i + 1) = am.AxialGridPointRecords(kGridPointSection, i + 2);
}

//! Places one grid point; false when the grid is full.
bool PlacePoint(Grid& grid, Real position, Int boundary, Int interval, Int section, bool exact) {
    ArrayModel& am = arrayModel;
    if (grid.count >= kMaxGridPoints) {
        grid.cut = 1;
        return false;
    }
    ++grid.count;
    am.AxialGridPositions(grid.count) = position;
    grid.exact(grid.count) = exact ? 1 : 0;
    am.AxialGridPointRecords(kGridPointBoundary, grid.count) = boundary;
    am.AxialGridPointRecords(kGridPointInterval, grid.count) = interval;
    am.AxialGridPointRecords(kGridPointSection, grid.count) = section;
    return true;
}

//! The steps of the interval from boundary k to k + 1 inside a short zone.
Int ShortZoneSteps(Int k, Real step) {
    const Real length = arrayModel.AxialBoundaries(k + 1) - arrayModel.AxialBoundaries(k);
    return std::max<Int>(kShortZoneSteps, static_cast<Int>(std::ceil(length / step)));
}

//! Whether the points straddling boundary k keep their exact places: it is
//! held at its exact place or borders an interval inside a short zone.
bool StraddledExactly(Int k, Int boundaries, const ShortZoneGrid& zones) {
    return zones.held(k) == 1 || (k > 1 && zones.inside(k - 1) == 1) || (k < boundaries && zones.inside(k) == 1);
}

//! How far from interior boundary k the two points that straddle it lie [m]:
//! kGridOffset, or within half a step of an interval inside a short zone,
//! so that the step across the boundary passes heat over the zone's part of
//! it only; a held boundary also within a quarter of either interval. The
//! first and the last boundary carry a point of their own.
Real BoundaryOffset(Int k, Int boundaries, Real step, const ShortZoneGrid& zones) {
    const ArrayModel& am = arrayModel;
    if (k <= 1 || k >= boundaries) return 0.0;
    Real offset = kGridOffset;
    for (const Int j : {k - 1, k}) {
        const Real length = am.AxialBoundaries(j + 1) - am.AxialBoundaries(j);
        if (zones.inside(j) == 1) offset = std::min(offset, 0.5 * length / static_cast<Real>(ShortZoneSteps(j, step)));
        if (zones.held(k) == 1) offset = std::min(offset, 0.25 * length);
    }
    return offset;
}

//! Lays the axial grid over the boundaries with the target step.
void LayGrid(Grid& grid, Int boundaries, Real step, Int refinedFirst, Int refinedLast, bool standardCore,
             const ShortZoneGrid& zones) {
    ArrayModel& am = arrayModel;
    for (Int p = 1; p <= grid.count; ++p) {
        am.AxialGridPositions(p) = NotGivenReal;
        grid.exact(p) = 0;
        for (Int r = kGridPointBoundary; r <= kGridPointSection; ++r) am.AxialGridPointRecords(r, p) = 0;
    }
    grid.count = 0;
    Int section = 0;
    const Int intervals = boundaries - 1;
    for (Int k = 1; k <= intervals; ++k) {
        if (am.AxialBoundaryRecords(kBoundaryKind, k) == kBoundaryStreamEnd) ++section;
        const Real lo = am.AxialBoundaries(k);
        const Real hi = am.AxialBoundaries(k + 1);
        const Real offsetLo = BoundaryOffset(k, boundaries, step, zones);
        const Real width = hi - lo - (offsetLo + BoundaryOffset(k + 1, boundaries, step, zones));
        const Int perPass = am.AxialBoundaryRecords(kBoundaryPointsPerPass, k);
        const bool inside = zones.inside(k) == 1 && perPass <= 1;
        Int points = static_cast<Int>(width / step) + 2;
        if (k < refinedFirst || k > refinedLast) points = 2;
        if (perPass > 1) points = perPass;
        // No two points closer than the grid's resolution, except inside a
        // short zone, whose points keep their exact places.
        points = std::max<Int>(2, std::min<Int>(points, static_cast<Int>(width / kLeastPointSpacing) + 1));
        if (inside) points = ShortZoneSteps(k, step);
        const Real subStep = width / static_cast<Real>(points - 1);
        const bool exactFirst = inside || StraddledExactly(k, boundaries, zones);
        const bool exactLast = inside || StraddledExactly(k + 1, boundaries, zones);

        const Int firstIndex = grid.count + 1;
        bool placed = k == 1 ? PlacePoint(grid, lo, 1, 1, 1, exactFirst)
                             : PlacePoint(grid, lo + offsetLo, k, k, section, exactFirst);
        if (!placed) break;
        am.AxialBoundaryRecords(kBoundaryGridPoint, k) = grid.count;
        const Real start = am.AxialGridPositions(grid.count);
        for (Int p = 2; p <= points && placed; ++p)
            placed = PlacePoint(grid, start + static_cast<Real>(p - 1) * subStep, 0, k, section,
                                p == points ? exactLast : inside);
        if (!placed) break;
        am.AxialGridPointRecords(kGridPointBoundary, grid.count) = k + 1;

        // A standard core's coarse interval gets a point after its first point
        // and one before its last.
        if (!inside && standardCore && subStep > 0.5 * step && 0.5 * subStep >= kLeastPointSpacing) {
            InsertAxialMidpoint(grid, firstIndex);
            if (points > 2) InsertAxialMidpoint(grid, grid.count - 1);
        }
    }
    if (boundaries >= 1) am.AxialBoundaryRecords(kBoundaryGridPoint, boundaries) = grid.count;
}

//! The short heat-transfer zones of the sides that take part, each once.
void CollectShortZones(Int sides, ShortZones& zones, Int& cut) {
    const ArrayModel& am = arrayModel;
    const auto& lists = am.LayerElementLists;
    for (Int s = 1; s <= sides; ++s) {
        const SideZoneElements z = ZoneElementsOf(s);
        const Int L = z.layerType;
        for (Int e = z.first; e <= z.last; ++e) {
            if (!IsShortHeatZone(e, L)) continue;
            const Real farEdge = lists.Layer_ElementDistance(e, L);
            const Real nearEdge = farEdge - lists.Layer_ElementLength(e, L);
            bool known = false;
            for (Int i = 1; i <= zones.count && !known; ++i)
                known = std::abs(zones.nearEdges(i) - nearEdge) <= kSamePosition_m &&
                        std::abs(zones.farEdges(i) - farEdge) <= kSamePosition_m;
            if (known) continue;
            if (!TakeEntry(zones.count, cut)) return;
            zones.nearEdges(zones.count) = nearEdge;
            zones.farEdges(zones.count) = farEdge;
        }
    }
}

//! Puts the edges of the short zones into the merged list at their exact
//! places, marked held (mark 1): the list's boundaries too close to an edge
//! for the points that straddle it (one rounded from it, one it was merged
//! into) go, each passing its kind to the nearest edge; the others keep
//! their marks. Held boundaries never merge with one another.
void HoldShortZoneEdges(const ShortZones& zones, BoundaryList& list, Int& cut) {
    if (zones.count == 0) return;
    BoundaryList all;
    for (Int i = 1; i <= zones.count; ++i)
        for (const Real edge : {zones.nearEdges(i), zones.farEdges(i)}) {
            bool known = false;
            for (Int j = 1; j <= all.count && !known; ++j) known = std::abs(all.positions(j) - edge) <= kSamePosition_m;
            if (!known) Append(all, edge, kBoundaryZoneEdge, 1, cut);
        }
    const Int edges = all.count;
    for (Int i = 1; i <= list.count; ++i) {
        Int nearest = 1;
        for (Int j = 2; j <= edges; ++j)
            if (std::abs(all.positions(j) - list.positions(i)) < std::abs(all.positions(nearest) - list.positions(i)))
                nearest = j;
        if (std::abs(all.positions(nearest) - list.positions(i)) < kLeastBoundaryGap - 1.0e-9)
            all.kinds(nearest) = std::max(all.kinds(nearest), list.kinds(i));
        else
            Append(all, list.positions(i), list.kinds(i), list.marks(i), cut);
    }
    SortList(all);
    list = all;
}

}  // namespace

bool IsShortHeatZone(Int e, Int L) {
    const auto& lists = arrayModel.LayerElementLists;
    if (e < 1 || e > decltype(lists.Layer_ElementType)::Extent1 || L < 1 || L > ArrayModel::MaxLayerTypes) return false;
    const Int type = lists.Layer_ElementType(e, L);
    const Real length = lists.Layer_ElementLength(e, L);
    return (type == kZone || type == kHardwayZone) && length >= kLeastResolvedLength_m && length < kShortZoneLength_m;
}

void ClampCount(Int& count, Int maximum, Int& cutFlag) {
    if (count <= maximum) return;
    count = maximum;
    cutFlag = 1;
}

void RemoveBoundary(Int index, Real filler, Int& count, AxialWorkCodes& kinds, AxialWorkPositions& positions) {
    const Int j = index;
    if (j < 1 || j + 1 > count) return;
    const bool close = std::abs(positions(j + 1) - positions(j)) <= kMillimetre;
    if (!close && kinds(j) >= 1 && kinds(j + 1) >= 1) return;
    if (kinds(j) == 0 && kinds(j + 1) == 0) {
        positions(j) = 0.5 * (positions(j) + positions(j + 1));
    } else if (kinds(j) <= kinds(j + 1)) {
        positions(j) = positions(j + 1);
        kinds(j) = kinds(j + 1);
    }
    for (Int i = j + 1; i < count; ++i) {
        positions(i) = positions(i + 1);
        kinds(i) = kinds(i + 1);
    }
    positions(count) = filler;
    kinds(count) = 0;
    --count;
}

void MergeCloseBoundaries(Real tolerance, Real filler, Int& count, AxialWorkCodes& kinds, AxialWorkPositions& positions,
                          AxialWorkCodes& indexMap) {
    const Int c = count;
    Int j = 1;
    Int i = 1;
    for (; i <= c - 1; ++i) {
        indexMap(i) = j;
        if (j >= count) break;
        if (std::abs(positions(j + 1) - positions(j)) >= kApartShare * tolerance) {
            ++j;
            continue;
        }
        const Int before = count;
        RemoveBoundary(j, filler, count, kinds, positions);
        if (count == before) ++j;
    }
    // Entries past a stop map to the last survivor.
    for (Int r = i + 1; r <= c - 1; ++r) indexMap(r) = j;
    if (c >= 1) indexMap(c) = j;
}

void BuildAxialPositionLists(RunStatus& status) {
    ArrayModel& am = arrayModel;
    Int cut = 0;
    am.OptionFlags(kOptionFlagsFewestSidePoints) = kFewestPointsUnset;

    const Int exchangerType = am.IgeomPF(kIgeomPFExchangerType);
    const Int passes = am.IgeomPF(kIgeomPFCrossflowPasses);
    const Int patternLayers = am.IgeomPF(kIgeomPFPatternLayers);
    const Int highestType = am.IgeomPF(kIgeomPFHighestLayerType);
    // The option checks give at least one layer group and one step across.
    const Int groups = std::max<Int>(1, am.IgeomPF(kIgeomPFLayerGroups));
    const Int stepsAcross = am.OptionFlags(kOptionFlagsStepsAcross);
    const Int across = std::max<Int>(1, stepsAcross);
    const Real length = am.AgeomPF(kAgeomPFCoreLength);
    Int& layerByLayer = am.OptionFlags(kOptionFlagsSolverMode);
    const Int resolution = std::clamp<Int>(am.OptionFlags(kOptionFlagsGridResolution), 1, 4);
    const Int sides = std::min<Int>(am.Ioption(kIoptionSideCount), ArrayModel::MaxSides);

    // Budget and target step.
    Int limit = kNetworkPoints / (highestType + 1 + (layerByLayer != kSolverRating ? patternLayers : 0));
    Int segments = GridSegmentsAt(resolution);
    Real step = 2 * length / static_cast<Real>(segments);
    Int perPassLimit = 0;
    if (exchangerType > kStandardCore) {
        limit = std::min({limit, kMaxCells / (groups * across), kMaxGridPoints / (13 * groups)});
        Real aspect = 1.0;
        const Real width = am.AgeomPF(kAgeomPFEffectiveWidth);
        if (exchangerType == kCrossflowUnit && width > 0) aspect = std::max(1.0, std::sqrt(length / width));
        const Int n = std::llround(2 * std::sqrt(aspect * static_cast<Real>(segments)));
        segments = std::max<Int>(1, std::min(std::max(n, stepsAcross), limit));
        step = length / static_cast<Real>(segments);
        perPassLimit = passes > 0 ? limit / passes : 0;
    }

    // First list: the sides' reference positions; those at stream ends are marked.
    BoundaryList list;
    for (Int s = 1; s <= sides; ++s) {
        if (!TakesPart(s)) continue;
        Append(list, am.AgeomSide(kAgeomSideInletReference, s), 0,
               am.IgeomSide(kIgeomSideInletKind, s) == kSideEndStream ? 1 : 0, cut);
        Append(list, am.AgeomSide(kAgeomSideOutletReference, s), 0,
               am.IgeomSide(kIgeomSideOutletKind, s) == kSideEndStream ? 1 : 0, cut);
    }
    SortList(list);
    if (list.count >= 1) {
        list.kinds(1) = 1;
        list.kinds(list.count) = 1;
    }
    const Int sortedCount = list.count;
    MergeCloseBoundaries(kMergeFree, length, list.count, list.kinds, list.positions, list.map);
    for (Int i = 1; i <= list.count; ++i) list.kinds(i) = 1;
    for (Int i = 1; i <= sortedCount; ++i)
        if (list.marks(i) == 1) list.kinds(list.map(i)) = 2;

    // Second list: the inner edges join the reference positions.
    list.marks.fill(0);
    for (Int s = 1; s <= sides; ++s) {
        if (!TakesPart(s)) continue;
        Append(list, am.AgeomSide(kAgeomSideInletInnerEdge, s), 0, 0, cut);
        Append(list, am.AgeomSide(kAgeomSideOutletInnerEdge, s), 0, 0, cut);
    }
    SortList(list);
    MergeCloseBoundaries(kMergeInnerEdges, length, list.count, list.kinds, list.positions, list.map);
    for (Int i = 1; i <= list.count; ++i) list.kinds(i) += 2;

    // Third list: the far edges of every side's zone elements, with the
    // subdivision points of zones repeated over several passes.
    const auto& lists = am.LayerElementLists;
    for (Int s = 1; s <= sides; ++s) {
        const SideZoneElements z = ZoneElementsOf(s);
        const Int L = z.layerType;
        auto typeAt = [&](Int e) { return e >= 1 && e <= kLayerElementCapacity ? lists.Layer_ElementType(e, L) : 0; };
        for (Int e = z.first; e <= z.last; ++e) {
            const Real farEdge = lists.Layer_ElementDistance(e, L);
            const bool hardway =
                typeAt(e - 1) == kHardwayZone || typeAt(e) == kHardwayZone || typeAt(e + 1) == kHardwayZone;
            Append(list, farEdge, hardway ? 1 : 0, 0, cut);
            if (typeAt(e) != kRepeatedZone) continue;
            Int m = e + 1 <= kLayerElementCapacity ? lists.Layer_ElementNo(e + 1, L) : 1;
            if (m < 2) m = 1;
            const Real nearEdge =
                e > 1 ? lists.Layer_ElementDistance(e - 1, L) : farEdge - lists.Layer_ElementLength(e, L);
            for (Int i = 1; i <= m - 1; ++i)
                Append(list, nearEdge + static_cast<Real>(i) * (farEdge - nearEdge) / static_cast<Real>(m), 0, 0, cut);
        }
    }
    SortList(list);
    MergeCloseBoundaries(std::max(kMergeFree, kFarEdgeMergeStepShare * step), length, list.count, list.kinds,
                         list.positions, list.map);
    for (Int i = 1; i <= list.count; ++i) {
        list.positions(i) = ToMillimetre(list.positions(i));
        list.kinds(i) += 1;
    }
    // Close fin edges are held apart in a standard core only: the grids of
    // the other units count a side's boundaries as its passes.
    SideEdges sideEdges;
    if (exchangerType == kStandardCore) CollectSideEdges(sides, sideEdges, cut);
    list.marks.fill(0);
    MergeBoundariesTooCloseForGrid(sideEdges, list);
    ShortZones shortZones;
    CollectShortZones(sides, shortZones, cut);
    HoldShortZoneEdges(shortZones, list, cut);
    Int boundaries = list.count;
    ClampCount(boundaries, kMaxBoundaries, cut);
    ShortZoneGrid zoneGrid;
    for (Int i = 1; i <= boundaries; ++i) {
        am.AxialBoundaries(i) = list.positions(i);
        am.AxialBoundaryRecords(kBoundaryKind, i) = list.kinds(i);
        zoneGrid.held(i) = list.marks(i) == 1 ? 1 : 0;
        if (i < boundaries && shortZones.Inside(0.5 * (list.positions(i) + list.positions(i + 1))))
            zoneGrid.inside(i) = 1;
    }
    gridCounts.words(kGridAxialBoundaries) = boundaries;

    // Budget check: every interval takes at least two points.
    Real stepBefore = step;
    if (2 * (boundaries - 1) <= limit) {
        step = std::max(step, length / static_cast<Real>(limit));
        stepBefore = step;
    } else {
        if (layerByLayer > kSolverRating) {
            layerByLayer = kSolverRating;
            limit = kNetworkPoints / (highestType + 1);
            RecordMessage(msg::LayerByLayerOffForGrid, status, highestType, patternLayers, limit, 2 * boundaries);
        }
        if (2 * (boundaries - 1) > limit) {
            RecordMessage(msg::GridPointLimitExceeded, status, highestType, patternLayers, limit, 2 * boundaries);
            return;
        }
    }
    if (boundaries < 1) return;

    // The boundaries nearest the core extents, and the refined range.
    am.IgeomPF(kIgeomPFHotCoreStartBoundary) = NearestBoundary(am.AgeomPF(kAgeomPFHotCoreStart), boundaries);
    am.IgeomPF(kIgeomPFHotCoreEndBoundary) = NearestBoundary(am.AgeomPF(kAgeomPFHotCoreEnd), boundaries);
    am.IgeomPF(kIgeomPFOtherCoreStartBoundary) = NearestBoundary(am.AgeomPF(kAgeomPFOtherCoreStart), boundaries);
    am.IgeomPF(kIgeomPFOtherCoreEndBoundary) = NearestBoundary(am.AgeomPF(kAgeomPFOtherCoreEnd), boundaries);
    Int refinedFirst = 1;
    Int refinedLast = boundaries;
    constexpr Int kConductionOverCore = 3;
    if (am.Ioption(kIoptionLongitudinalConduction) == kConductionOverCore) {
        const Int a1 = am.IgeomPF(kIgeomPFHotCoreStartBoundary), a2 = am.IgeomPF(kIgeomPFHotCoreEndBoundary);
        const Int b1 = am.IgeomPF(kIgeomPFOtherCoreStartBoundary), b2 = am.IgeomPF(kIgeomPFOtherCoreEndBoundary);
        const bool wholeSpan = am.Ioption(kIoptionDistributorOption) == 1;
        refinedFirst = wholeSpan ? std::min(a1, b1) : std::max(a1, b1);
        refinedLast = wholeSpan ? std::max(a2, b2) : std::min(a2, b2);
    }

    // Per side: its boundaries, and the points per pass of a side of several passes.
    for (Int s = 1; s <= sides; ++s) {
        if (!TakesPart(s)) continue;
        const Int i1 = NearestBoundary(am.AgeomSide(kAgeomSideInletReference, s), boundaries);
        const Int i2 = NearestBoundary(am.AgeomSide(kAgeomSideOutletReference, s), boundaries);
        const Int i3 = NearestBoundary(am.AgeomSide(kAgeomSideInletInnerEdge, s), boundaries);
        const Int i4 = NearestBoundary(am.AgeomSide(kAgeomSideOutletInnerEdge, s), boundaries);
        am.SideGridRecords(kSideGridInletReferenceBoundary, s) = i1;
        am.SideGridRecords(kSideGridOutletReferenceBoundary, s) = i2;
        am.SideGridRecords(kSideGridInletInnerBoundary, s) = i3;
        am.SideGridRecords(kSideGridOutletInnerBoundary, s) = i4;
        const Int sidePasses = am.IgeomSide(kIgeomSideHeaderFedPasses, s);
        if (sidePasses <= 1) continue;
        const Int lo = std::min(i3, i4);
        const Int hi = std::max(i3, i4);
        const Real span =
            std::abs(am.AgeomSide(kAgeomSideOutletInnerEdge, s) - am.AgeomSide(kAgeomSideInletInnerEdge, s));
        const Int p = static_cast<Int>(span / step) + 2;
        const Int q = p / sidePasses + 1;
        Int perPass = 2 * (q / 2) + 1;
        if (perPassLimit > 0) perPass = std::min(perPass, perPassLimit);
        if (perPass < 4) perPass = 3;
        Int largest = 0;
        Int smallest = kNoSidePoints;
        for (Int k = lo; k <= hi - 1; ++k) {
            largest = std::max(largest, am.AxialBoundaryRecords(kBoundaryPointsPerPass, k));
            smallest = std::min(smallest, am.AxialBoundaryRecords(kBoundaryPointsPerPass, k));
        }
        Int used = largest;
        if (largest == 0) {
            used = perPass;
            for (Int k = lo; k <= hi - 1; ++k) am.AxialBoundaryRecords(kBoundaryPointsPerPass, k) = used;
        } else if (largest != smallest) {
            for (Int k = lo; k <= hi - 1; ++k) am.AxialBoundaryRecords(kBoundaryPointsPerPass, k) = used;
            // Earlier sides of several passes over overlapping intervals take the same value.
            for (Int s2 = 1; s2 < s; ++s2) {
                if (!TakesPart(s2) || am.IgeomSide(kIgeomSideHeaderFedPasses, s2) <= 1) continue;
                const Int lo2 = std::min(am.SideGridRecords(kSideGridInletInnerBoundary, s2),
                                         am.SideGridRecords(kSideGridOutletInnerBoundary, s2));
                const Int hi2 = std::max(am.SideGridRecords(kSideGridInletInnerBoundary, s2),
                                         am.SideGridRecords(kSideGridOutletInnerBoundary, s2));
                if (!(lo2 < hi && lo < hi2)) continue;
                for (Int k = lo2; k <= hi2 - 1; ++k) am.AxialBoundaryRecords(kBoundaryPointsPerPass, k) = used;
                am.SideGridRecords(kSideGridCorePoints, s2) = used;
            }
        }
        am.SideGridRecords(kSideGridCorePoints, s) = used;
        Int& fewest = am.OptionFlags(kOptionFlagsFewestSidePoints);
        fewest = std::min(fewest, used);
        if (hi - lo != sidePasses)
            RecordMessage(msg::CrossflowBoundariesMismatch, status, am.IgeomSide(kIgeomSideStream, s),
                          am.IgeomSide(kIgeomSideLayerType, s));
    }

    // The axial grid: the step grows until the grid fits the point limit.
    Grid grid{0, cut, {}};
    for (Int attempt = 1; attempt <= kAttempts; ++attempt) {
        LayGrid(grid, boundaries, step, refinedFirst, refinedLast, exchangerType == kStandardCore, zoneGrid);
        if (grid.count < limit) break;
        if (attempt < kAttempts) step *= kStepGrowth;
    }
    if (step > stepBefore)
        RecordMessage(msg::GridStepEnlarged, status, highestType, patternLayers, limit, 0, stepBefore, step);
    for (Int p = 1; p <= grid.count; ++p)
        if (grid.exact(p) == 0) am.AxialGridPositions(p) = ToMillimetre(am.AxialGridPositions(p));

    // Per side: the grid points at its boundaries, each inside the side's span.
    for (Int s = 1; s <= sides; ++s) {
        if (!TakesPart(s)) continue;
        Int pts[4];
        for (Int r = 0; r < 4; ++r) {
            const Int boundary = am.SideGridRecords(kSideGridInletReferenceBoundary + r, s);
            pts[r] = am.AxialBoundaryRecords(kBoundaryGridPoint, boundary);
        }
        auto lower = [&](Int& point) {
            if (point != 1 && point != grid.count) point -= 1;
        };
        if (pts[0] < pts[1]) {
            lower(pts[1]);
            lower(pts[3]);
        } else {
            lower(pts[0]);
            lower(pts[2]);
        }
        for (Int r = 0; r < 4; ++r) am.SideGridRecords(kSideGridInletReferencePoint + r, s) = pts[r];
        Int& corePoints = am.SideGridRecords(kSideGridCorePoints, s);
        if (corePoints == 0) {
            corePoints = std::abs(pts[3] - pts[2]) + 1;
            Int& fewest = am.OptionFlags(kOptionFlagsFewestSidePoints);
            fewest = std::min(fewest, corePoints);
        }
        const auto boundaryAt = [&](Int word) { return am.AxialBoundaries(am.SideGridRecords(word, s)); };
        am.AgeomSide(kAgeomSideInletStretch, s) =
            std::abs(boundaryAt(kSideGridInletReferenceBoundary) - boundaryAt(kSideGridInletInnerBoundary));
        am.AgeomSide(kAgeomSideOutletStretch, s) =
            std::abs(boundaryAt(kSideGridOutletReferenceBoundary) - boundaryAt(kSideGridOutletInnerBoundary));
    }

    // Width positions across the core.
    Int widths = stepsAcross >= 2 ? stepsAcross : 1;
    ClampCount(widths, kMaxWidthPositions, cut);
    const Real sideBar = am.AgeomPF(kAgeomPFSideBarWidth);
    const Real effective = am.AgeomPF(kAgeomPFEffectiveWidth);
    if (widths == 1) {
        am.WidthPositions(1) = sideBar + 0.5 * effective;
    } else {
        for (Int i = 1; i <= widths; ++i)
            am.WidthPositions(i) = sideBar + static_cast<Real>(i - 1) * effective / static_cast<Real>(widths - 1);
    }
    gridCounts.words(kGridWidthPositions) = widths;
    gridCounts.words(kGridAxialPoints) = grid.count;
    gridCounts.words(kGridPointsInAll) = widths * grid.count;

    // The cells of the network and the positions of the crossflow passes.
    Int cells = grid.count * groups * across;
    ClampCount(cells, kMaxCells, cut);
    Int passPositions = passes * 3 * widths;
    ClampCount(passPositions, kMaxPassPositions, cut);
    if (cut == 1) RecordMessage(msg::GridCapacityExceeded, status);
}

}  // namespace pf
