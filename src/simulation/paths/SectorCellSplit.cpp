// The re-division of the geometry sides' sectors into cells, and the
// scaling of a sector's and a point's areas and flows.
#include "simulation/paths/SectorCellSplit.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "simulation/paths/ChainSteps.hpp"
#include "stores/geometry/GridCounts.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/LayerElementTypes.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AgeomSideWords.hpp"
#include "stores/run/words/AxialListWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomSideWords.hpp"
#include "stores/run/words/IgeomStrWords.hpp"
#include "stores/simulation/CellGrid.hpp"

namespace pf {

namespace {

// With this exchanger orientation a cross-flow strip's flow direction is
// signed (+1 from the first width position, -1 from the last); otherwise 0.
constexpr Int kSignedCrossflowOrientation = 3;

// The per-layer-type base rows of the cross-flow passes.
constexpr Int kBaseRows = 30;

// The running minimum of the axial indexes starts here.
constexpr Int kAxialScanStart = 10000;

// The grid's width positions, shares and cells.
struct WidthGrid {
    Int nW = 0;
    Real sideBar = 0.0;    // Wb [m]
    Real effective = 0.0;  // We [m]
    // f(w): the width between the midpoints around position w over We.
    Real Share(Int w) const {
        const ArrayModel& am = arrayModel;
        // The outer cells reach to the side bars instead of to a midpoint, so the shares of
        // positions 1 to nW add up to 1. With Wb 0.1, We 1.0 and positions 0.1, 0.6 and 1.1 the
        // bounds are 0.1, 0.35, 0.85 and 1.1, and the shares 0.25, 0.5 and 0.25. The two end cases
        // also keep positions 0 and nW + 1 from being read.
        auto mid = [&](Int i) {
            if (i <= 0) return sideBar;
            if (i >= nW) return sideBar + effective;
            return 0.5 * (am.WidthPositions(i) + am.WidthPositions(i + 1));
        };
        return (mid(w) - mid(w - 1)) / effective;
    }
};

bool IsAcross(Int code) { return code > kAlongLengthLastCode; }

}  // namespace

// Scales in place, so a second call on the same record compounds the factors. The flow fractions
// and the heat load follow the area factor; the flow factor reaches only the mass flows of the six
// stored states, whose other properties do not depend on the size of the share.
void ScaleSectorRecord(Real areaFactor, Real flowFactor, SectorRecord& sector) {
    for (Real* value :
         {&sector.AreaHT, &sector.AreaL, &sector.AreaHTBase, &sector.FlowArea, &sector.FlowFracBase, &sector.FlowFrac,
          &sector.FlFracNodeIn, &sector.HeatLoad, &sector.InletHT.AreaL, &sector.OutletHT.AreaL})
        *value *= areaFactor;
    for (FlowState* state : {&sector.InletState, &sector.OutletState, &sector.StartInletState, &sector.StartOutletState,
                             &sector.InletHT.PointFlowState, &sector.OutletHT.PointFlowState})
        state->MassFlow *= flowFactor;
}

void ScalePointRecord(Real areaFactor, Real flowFactor, PointRecord& point) {
    point.AreaL *= areaFactor;
    point.PointFlowState.MassFlow *= flowFactor;
}

// The whole record is copied first and its identity overwritten afterwards; the other order would
// bring the source's numbers back. `InextOther` keeps the source point's number, and `Iother` is
// cleared because LinkLayerTypePoints sets the links between layer types later. A nonzero `Ipoint`
// also marks the slot as filled for that method.
PointRecord& CopyPointRecord(Int source, Int copy, Int sector, PointTable& points) {
    PointRecord& point = points(copy);
    point = points(source);
    point.Isector = sector;
    point.Ipoint = copy;
    point.Iother = 0;
    point.InextOther = source;
    return point;
}

// Maps a strip's width positions onto the length of the uncut side: the passes already completed
// plus the fraction of the present one give the fraction t of the way from inlet to outlet
// reference. It reads the side's own sector and points, so these must still hold their values from
// before the split.
void LocateStripSourcePoints(Int side, Int passIndex, Int direction, Int passes, StripSourcePoints& nearest,
                             const SolverControlBlock& control, const SectorTable& sectors, const PointTable& points) {
    const ArrayModel& am = arrayModel;
    const Real wb = am.AgeomPF(kAgeomPFSideBarWidth);
    const Real we = am.AgeomPF(kAgeomPFEffectiveWidth);
    const Real zIn = am.AgeomSide(kAgeomSideInletReference, side);
    const Real zOut = am.AgeomSide(kAgeomSideOutletReference, side);
    const SectorRecord& sector = sectors(side);
    nearest = StripSourcePoints{};
    const Int nW = std::min<Int>(control.WidthPositionCount, StripSourcePoints::Extent1);
    for (Int w = 1; w <= nW; ++w) {
        Real across = (am.WidthPositions(w) - wb) / we;
        if (direction == kAcrossBackward) across = 1.0 - across;
        // In pass 2 of 2, a quarter of the way across, t is (0.25 + 1) / 2 = 0.625; between
        // references 0 and 4 m the target is 2.5 m. The divisor is held at 1 or more, so a pass
        // count of 0 does not divide by zero.
        const Real t = (across + static_cast<Real>(passIndex - 1)) / static_cast<Real>(std::max<Int>(passes, 1));
        const Real target = zIn + t * (zOut - zIn);
        Real best = 0.0;
        for (Int q = sector.Ipoint1; q <= sector.Ipoint2; ++q) {
            const Real distance = std::abs(target - points(q).Z_locatn);
            // A stored 0 means that no point has been taken yet, so the first point is accepted at
            // whatever distance. On equal distances the lower point number stays, and an empty
            // point range leaves 0.
            if (nearest(w) == 0 || distance < best) {
                nearest(w) = q;
                best = distance;
            }
        }
    }
}

namespace {

//! The number of side s's first cell.
Int FirstCellOf(Int s) { return arrayModel.IgeomSide(kIgeomSideFirstCell, s); }

//! The cell side s's flow enters: its first cell, or its last when a
//! multi-pass cross-flow side is entered from the far end.
Int EntryCellOf(Int s) { return arrayModel.IgeomSide(kIgeomSideEntryCell, s); }

//! Numbers the cells of each geometry side after the sectors in use, those of
//! one side following those of the one before. Returns the sector count with
//! the cells.
Int NumberSideCells(const SolverControlBlock& control) {
    ArrayModel& am = arrayModel;
    Int count = control.SectorCount;
    const Int geometrySides = std::min<Int>(control.SectorCount, ArrayModel::MaxSides);
    for (Int s = 1; s <= geometrySides; ++s) {
        const Int a = am.SideGridRecords(kSideGridInletReferencePoint, s);
        const Int b = am.SideGridRecords(kSideGridOutletReferencePoint, s);
        const bool across = IsAcross(am.IgeomSide(kIgeomSideInletLocation, s));
        // A side running across the width gets one cell per axial position it covers, ends
        // included; one running along the length gets one cell per width position.
        const Int n = across ? std::abs(a - b) + 1 : control.WidthPositionCount;
        // Cell numbers ascend with axial position even when the flow comes from the far end, so
        // only the entry cell differs. With 4 sectors in use and 5 cells on side 1, its cells are
        // 5 to 9, entered at 5 or, if reversed, at 9; side 2 starts at 10.
        const bool rev = across && am.IgeomSide(kIgeomSideHeaderFedPasses, s) > 1 && b < a;
        am.IgeomSide(kIgeomSideFirstCell, s) = count + 1;
        am.IgeomSide(kIgeomSideCellCount, s) = n;
        am.IgeomSide(kIgeomSideEntryCell, s) = rev ? count + n : count + 1;
        count += n;
    }
    return count;
}

//! How the cells of one side chain on.
struct SideChain {
    Int link = 0;  // the side's next sector: in series (> 0), the head of the next group (< 0) or none
    Int head = 0;  // the first side of the side's group
    Int n = 0;     // the side's cells
    Int passes = 0;
    Int perPass = 0;
    bool even = false;  // an even number of passes
    bool rev = false;   // entered from the last cell
    Int exitIndex = 0;  // the cell the side leaves from
    Int row0 = 0;       // the side's first pass row
};

//! The sector after cell c, the j-th of its side, in row `row`: in series
//! into the same cell of the next side; at the end of the group on to the
//! next cell's chain, or through the passes of a multi-pass side.
Int NextSectorOfCell(const SideChain& chain, Int j, Int c, Int row, Int& passCount) {
    // The sign of the result carries meaning: a positive number continues the same strand in
    // series, a negative one starts a parallel strand at that cell, and 0 ends the chain.
    // `passCount` is the caller's counter of cells within the present pass and is advanced here
    // only for a multi-pass side without a series link.
    const Int link = chain.link;
    const Int head = chain.head;
    const Int n = chain.n;
    const Int passes = chain.passes;
    const Int perPass = chain.perPass;
    const bool even = chain.even;
    const Int row0 = chain.row0;
    Int next = 0;
    if (link > 0) {
        next = FirstCellOf(link) + j - 1;
    } else if (j == chain.exitIndex) {
        next = link == 0 ? 0 : -EntryCellOf(-link);
        if (passes > 1 && ++passCount == perPass) {
            next = 0;
            passCount = 0;
        }
    } else {
        // The strand that begins at the head side's cell j ends here, so the next one begins at
        // the head's cell j + 1. If the head's cells start at 11, cell j = 1 of the group's last
        // side gives -12.
        next = -(FirstCellOf(head) + j);
        if (passes > 1) {
            ++passCount;
            if (!chain.rev) {
                // The turn into the next pass mirrors the cell about the pass boundary. With 3
                // cells a pass, cells 1, 2 and 3 go on to 6, 5 and 4.
                next = c + 2 * (perPass - passCount) + 1;
                if (row - row0 + 1 == passes) {
                    // In the last pass the strand is finished and the next begins one cell further
                    // along the first pass. An odd number of passes returns to the same place in
                    // the pass, so place k is followed by k + 1.
                    next = -(FirstCellOf(head) + passCount);
                    // An even number of passes ends mirrored. With 2 passes of 3 cells numbered
                    // from 1, cell 6 ends the strand begun at cell 1 and gives -2, and cell 5
                    // gives -3; cell 4 is the exit cell and is handled above.
                    if (even) next = -(FirstCellOf(head) + perPass - passCount + 1);
                }
            } else {
                // Entered from the last cell, the strand runs down the numbers with the same
                // mirroring: cells 4, 5 and 6 go on to 3, 2 and 1. The lowest row is then the last
                // pass, and the next strand starts one cell lower in the highest row.
                next = c - (2 * passCount - 1);
                if (row == row0) {
                    next = -(FirstCellOf(head) + n - perPass + passCount - 2);
                    if (even) next = -(FirstCellOf(head) + n - passCount - 1);
                }
            }
            if (passCount == perPass) passCount = 0;
        }
    }
    return next;
}

//! The fields of a cross-flow cell at axial position kAx: its areas over the
//! width ratio r, its flow direction, its pass rows and its ends across the
//! width.
void SetCrossflowCell(SectorRecord& cell, const WidthGrid& grid, Real coreWidth, Real r, Int dir, Int kAx, Int row,
                      Int rowInLayerType, Int rowOut) {
    const ArrayModel& am = arrayModel;
    const Real we = grid.effective;
    const Real wb = grid.sideBar;
    // The record arrives scaled by span over reference length; dividing by r, effective width over
    // reference length, leaves span over effective width, as the flow now crosses the width. For
    // 20 m2 per metre, reference 4 m, span 0.5 m and width 1 m, 20 becomes 2.5 and then 10.
    // `AreaHT` stays untouched and agrees with 10 times the 1 m crossed.
    cell.AreaL /= r;
    cell.FlowArea /= r;
    Int direction = 0;
    if (am.IgeomPF(kIgeomPFOrientation) == kSignedCrossflowOrientation) direction = dir == kAcrossForward ? 1 : -1;
    cell.Info(kSectorInfoFlowDirection) = direction;
    cell.Info(kSectorInfoInletAxialIndex) = kAx;
    cell.Info(kSectorInfoOutletAxialIndex) = kAx;
    cell.Info(kSectorInfoFirstStation) = kAx;
    cell.Info(kSectorInfoLastStation) = kAx;
    cell.Info(kSectorInfoXpassNumber) = row;
    cell.Info(kSectorInfoXpassInLayerType) = rowInLayerType;
    // Path coordinates count whole widths, so successive passes join without a gap: with an
    // effective width of 1 m, row 3 runs from 2 to 3 m. The locations, in contrast, turn round
    // with the direction of the pass.
    cell.InletHT.Z_path = we * static_cast<Real>(rowOut - 1);
    cell.OutletHT.Z_path = we * static_cast<Real>(rowOut);
    if (dir == kAcrossForward) {
        cell.InletHT.Z_locatn = wb;
        cell.OutletHT.Z_locatn = wb + we;
        cell.Z_locIn = 0.0;
        cell.Z_locOut = coreWidth;
    } else {
        cell.InletHT.Z_locatn = wb + we;
        cell.OutletHT.Z_locatn = wb;
        cell.Z_locIn = coreWidth;
        cell.Z_locOut = 0.0;
    }
    cell.Z_farEnd = cell.Z_locOut;
    cell.Z_farEndHT = cell.OutletHT.Z_locatn;
    // The end points take the cell's value after the division by r; the earlier scaling of the
    // record gave them the share alone.
    cell.InletHT.AreaL = cell.AreaL;
    cell.OutletHT.AreaL = cell.AreaL;
}

//! Where a cross-flow cell stands: its side, its place in the side's passes
//! and its share of the side.
struct CrossflowPlace {
    Int side = 0;
    Int passIndex = 0;
    Int passes = 0;
    Int dir = 0;
    Int kAx = 0;
    Int element = 0;
    Real share = 0.0;
    Real r = 1.0;  // the width ratio of the cell's areas
};

//! The points of a cross-flow cell, firstPoint on, one a width position:
//! copies of the side's nearest points along the strip, with the cell's
//! share. In a multi-pass side the cell takes its end states from them, and
//! only the first and last passes keep the side's nodes.
void CopyCrossflowCellPoints(SectorRecord& cell, const CrossflowPlace& place, Int firstPoint,
                             const SolverControlBlock& control, const SectorTable& sectors, PointTable& points) {
    const ArrayModel& am = arrayModel;
    const Int nW = control.WidthPositionCount;
    const Int lastPoint = firstPoint + nW - 1;
    const Int c = cell.Isector;
    StripSourcePoints nearest{};
    LocateStripSourcePoints(place.side, place.passIndex, place.dir, place.passes, nearest, control, sectors, points);
    Real previousLocation = cell.InletHT.Z_locatn;
    Real pathLength = cell.InletHT.Z_path;
    for (Int m = 1; m <= nW; ++m) {
        // Points are stored in flow order while `nearest` is indexed by width position, so a
        // backward strip reads it from the top. With 3 positions, its points 1, 2 and 3 stand at
        // positions 3, 2 and 1.
        const Int w = place.dir == kAcrossBackward ? nW + 1 - m : m;
        const Int q = firstPoint + m - 1;
        PointRecord& point = CopyPointRecord(nearest(w), q, c, points);
        point.Z_locatn = am.WidthPositions(w);
        // The path length adds the distance from the point before, starting at the cell's inlet
        // end, and so rises in both directions. The caller must therefore have set the inlet end's
        // location and path coordinate by now.
        pathLength += std::abs(point.Z_locatn - previousLocation);
        previousLocation = point.Z_locatn;
        point.Z_path = pathLength;
        point.Info(kPointInfoFlowDirection) = cell.Info(kSectorInfoFlowDirection);
        point.Info(kPointInfoAxialIndex) = place.kAx;
        point.Info(kPointInfoElementPosition) = place.element;
        point.Info(kPointInfoWidthIndex) = w;
        ScalePointRecord(place.share / place.r, place.share, point);
    }
    if (place.passes > 1) {
        // These points have already been scaled, so their mass flow is the cell's own and the heat
        // load needs no further share. The side's end states would not fit here, since one pass
        // covers only part of the side's change.
        const FlowState& in = points(firstPoint).PointFlowState;
        const FlowState& out = points(lastPoint).PointFlowState;
        cell.StartInletState = cell.InletState = cell.InletHT.PointFlowState = in;
        cell.OutletHT.PointFlowState = cell.OutletState = cell.StartOutletState = out;
        cell.HeatLoad = in.MassFlow * (out.SpecificEnthalpy - in.SpecificEnthalpy);
        if (place.passIndex != 1) {
            cell.InodeIn = 0;
            cell.FlFracNodeIn = 0.0;
        }
        if (place.passIndex != place.passes) {
            cell.InodeOut = 0;
            cell.FlFracNodeOut = 0.0;
        }
    }
}

//! Every cell of every layer type gets a point (the positions no side
//! covers from the layer type's own points, with the width share of the
//! area); the first layer type of each group names the cell's point in
//! the cell grid, and each later type of the group is linked to it.
void LinkLayerTypePoints(const WidthGrid& grid, Int nAx, Int nL, PointTable& points) {
    const ArrayModel& am = arrayModel;
    const Int nW = grid.nW;
    const Int block = nW * nAx;
    // Slots in a type's block do not follow one common order: lengthwise sides store whole axial
    // runs per width position, cross-flow sides whole widths per axial position. This table
    // therefore finds points by their axial and width indexes.
    std::vector<Int> firstOf(static_cast<std::size_t>(std::max<Int>(nL, 0) * block), 0);
    auto firstIndex = [&](Int t, Int k, Int w) {
        return static_cast<std::size_t>((t - 1) * block + (k - 1) * nW + (w - 1));
    };
    CellGrid& cells = cellGrid();
    // The blocks follow nAx * (nL + 1) older points. They coincide with the ranges
    // SplitSectorsIntoCells filled when the point count before the split equals that number and
    // the points per layer type equal nW * nAx.
    Int q = nAx * (nL + 1);
    for (Int t = 1; t <= nL; ++t) {
        for (Int k = 1; k <= nAx; ++k) {
            for (Int w = 1; w <= nW; ++w) {
                PointRecord& point = points(++q);
                if (point.Ipoint != 0) continue;
                point = points(t * nAx + k);
                point.Ipoint = q;
                point.Iother = 0;
                point.InextOther = t * nAx + k;
                point.Info(kPointInfoWidthIndex) = w;
                point.AreaL *= grid.Share(w);
            }
        }
        // The first point of the type's block at each cell.
        const Int blockStart = nAx * (nL + 1) + (t - 1) * block;
        // Going down the block lets the lowest-numbered point win where several carry the same
        // indexes. Points whose indexes fall outside the grid are passed over.
        for (Int i = blockStart + block; i > blockStart; --i) {
            const Int k = points(i).Info(kPointInfoAxialIndex);
            const Int w = points(i).Info(kPointInfoWidthIndex);
            if (k >= 1 && k <= nAx && w >= 1 && w <= nW) firstOf[firstIndex(t, k, w)] = i;
        }
        const Int group = am.IgeomLay(kIgeomLayGroup, t);
        Int earlier = 0;
        // The search stops at the nearest earlier type of the group, so the links form a chain:
        // types 1, 3 and 5 of one group are joined 1 to 3 and 3 to 5, not all to type 1.
        for (Int u = t - 1; u >= 1 && earlier == 0; --u)
            if (am.IgeomLay(kIgeomLayGroup, u) == group) earlier = u;
        for (Int k = 1; k <= nAx; ++k) {
            for (Int w = 1; w <= nW; ++w) {
                const Int r = firstOf[firstIndex(t, k, w)];
                if (r == 0) continue;
                if (earlier == 0) {
                    // Width varies fastest, then axial position, then group. With 10 axial and 3
                    // width positions, group 2, axial position 4 and width position 2 give (10 +
                    // 3) * 3 + 2 = 41.
                    cells.Integers(kCellFirstPoint, ((group - 1) * nAx + k - 1) * nW + w) = r;
                } else if (const Int below = firstOf[firstIndex(earlier, k, w)]; below != 0) {
                    points(r).IotherBack = below;
                    points(below).Iother = r;
                }
            }
        }
    }
}

}  // namespace

void SplitSectorsIntoCells(SolverControlBlock& control, PathTable& paths, SectorTable& sectors, PointTable& points) {
    ArrayModel& am = arrayModel;
    if (control.CellsPerLayerGroup > 0) return;  // split once
    const WidthGrid grid{control.WidthPositionCount, am.AgeomPF(kAgeomPFSideBarWidth),
                         am.AgeomPF(kAgeomPFEffectiveWidth)};
    const Int nW = grid.nW;
    const Int nAx = control.AxialPositionCount;
    const Int nL = am.IgeomPF(kIgeomPFHighestLayerType);
    const Int perLayerType = gridCounts.words(kGridPointsInAll);
    const Real we = grid.effective;
    const Real wc = am.AgeomPF(kAgeomPFCoreWidth);
    auto inletIndex = [&](Int s) { return am.SideGridRecords(kSideGridInletReferencePoint, s); };
    auto outletIndex = [&](Int s) { return am.SideGridRecords(kSideGridOutletReferencePoint, s); };
    auto passesOf = [&](Int s) { return am.IgeomSide(kIgeomSideHeaderFedPasses, s); };

    const Int count = NumberSideCells(control);
    if (count > NetworkModel::MaxSectors) return;
    // Row 0 of nAx points comes first, then one row per layer type, then one block per type for
    // the cells. For nAx 10, nL 2 and 30 points a type that is 20 + 10 + 60 = 90. Beyond either
    // limit the method returns with `CellsPerLayerGroup` unset, though the sides already carry
    // their cell numbers.
    const Int newPointCount = nAx * nL + nAx + perLayerType * nL;
    if (newPointCount > NetworkModel::MaxPoints) return;
    const Int oldPointCount = control.PointCount;
    control.PointCount = newPointCount;
    MakeNetworkRecords(count, std::max(oldPointCount, newPointCount));

    IntArray1<kBaseRows> baseRow{};
    Int runMin = kAxialScanStart;
    Int runMax = 0;
    Int previousType = 0;
    Int previousRowMax = 0;
    for (Int p = 1; p <= control.PathCount; ++p) {
        PathRecord& path = paths(p);
        const Int start = path.Ifirst;
        if (start == 0) continue;
        path.Ifirst = EntryCellOf(start);
        Int head = start;
        if (p == 1) {
            previousType = sectors(start).Info(kSectorInfoLayerType);
            previousRowMax = 0;
        }
        // The highest row of the path before becomes the base of its last layer type, from which
        // rows within the type are counted. If that path ended at row 4, row 5 of the same type is
        // its row 1.
        if (previousType >= 1 && previousType <= kBaseRows) baseRow(previousType) = previousRowMax;
        Int rowMax = 0;
        Int lastType = previousType;

        ChainSteps steps("SplitSectorsIntoCells", NetworkModel::MaxSectors);
        for (Int s = start; s > 0;) {
            steps.Take();
            const SectorRecord& side = sectors(s);
            const Int a = inletIndex(s);
            const Int b = outletIndex(s);
            const Int lo = std::min(a, b);
            const Int hi = std::max(a, b);
            runMin = std::min(runMin, lo);
            runMax = std::max(runMax, hi);
            const Int nA = hi - lo + 1;
            const Int t = am.IgeomSide(kIgeomSideLayerType, s);
            lastType = t;
            // Each axial position takes nW slots of the type's block, so sides covering separate
            // axial ranges fill separate slots. With 3 width positions, a side starting at axial
            // position 3 begins after 6 slots.
            const Int offset = (lo - 1) * nW + (t - 1) * perLayerType + oldPointCount;
            const Int first = FirstCellOf(s);
            const Int n = am.IgeomSide(kIgeomSideCellCount, s);
            const bool rev = EntryCellOf(s) != first;
            const Int code = am.IgeomSide(kIgeomSideInletLocation, s);
            const bool across = IsAcross(code);
            const bool revAx = across && b < a;
            const Int row0 = am.IgeomSide(kIgeomSideFirstPass, s);
            Int row = row0;
            const Int passes = passesOf(s);
            const Int perPass = n / std::max<Int>(1, passes);
            const bool even = passes % 2 == 0;
            Int passCount = 0;
            Int previousElement = 0;
            Int elementCounter = 0;
            Int dir = code;
            Int exitIndex = n;
            if (passes > 1) {
                // The loop below walks cells by ascending number, whichever way the flow goes. The
                // exit is the cell where the last strand ends, and a side entered from the far end
                // with an even number of passes starts the walk in its last pass, which runs
                // opposite to the first.
                if (!rev) {
                    if (even) exitIndex = n - perPass + 1;
                } else {
                    exitIndex = 1;
                    if (even) {
                        exitIndex = perPass;
                        dir = kTurnedCode - code;
                    }
                }
            }
            const Real zIn = am.AgeomSide(kAgeomSideInletReference, s);
            const Real zOut = am.AgeomSide(kAgeomSideOutletReference, s);
            const Real span = std::abs(zOut - zIn);
            Real previousBoundary = std::min(zIn, zOut);
            Int kAx = lo - 1;
            Int cursor = side.Ipoint1 - 1;
            const Int link = side.InextSector;
            const Int stream = side.Istream;
            const SideChain chain{link, head, n, passes, perPass, even, rev, exitIndex, row0};

            for (Int j = 1; j <= n; ++j) {
                const Int c = first + j - 1;
                // A fresh copy of the side for each cell keeps the shares from compounding. The
                // side's own record is never written, because cell numbers lie above the side
                // numbers.
                SectorRecord cell = side;
                Real share = 0.0;
                Real cellSpan = 0.0;
                Real reference = span;
                Int element = 0;
                if (!across) {
                    share = grid.Share(j);
                    cellSpan = share * we;
                    cell.CellPosition = j;
                    cell.CellLocation = am.WidthPositions(j);
                } else {
                    ++kAx;
                    ++cursor;
                    element = points(cursor).Info(kPointInfoElementPosition);
                    // A pass begins at a new layer element or once the previous pass has its full
                    // number of cells. `passCount` comes from the NextSectorOfCell call for the
                    // cell before, so that call has to stay after this test.
                    if (j > 1 && (element != previousElement || (perPass < n && passCount == 0))) {
                        ++row;
                        dir = kTurnedCode - dir;
                        elementCounter = 0;
                    }
                    const Real upper = j == n ? std::max(zIn, zOut)
                                              : 0.5 * (am.AxialGridPositions(kAx) + am.AxialGridPositions(kAx + 1));
                    cellSpan = upper - previousBoundary;
                    previousBoundary = upper;
                    if (passes > 1) {
                        // In a multi-pass side the whole flow goes through one pass after another,
                        // so the share refers to the length of a single pass and not to that of
                        // the side.
                        const auto& lists = am.LayerElementLists;
                        reference = lists.Layer_ElementLength(element, t);
                        if (lists.Layer_ElementType(element, t) == kRepeatedZone) {
                            reference /= static_cast<Real>(lists.Layer_ElementNo(element + 1, t));
                            const Int interval = am.AxialGridPointRecords(kGridPointInterval, kAx);
                            const Int nI = am.AxialBoundaryRecords(kBoundaryPointsPerPass, interval);
                            if (nI > 1) {
                                // The first and last points of a pass stand for half an interval.
                                // A zone of 1.2 m repeated 4 times has passes of 0.3 m; 4 points
                                // give spans of 0.05, 0.1, 0.1 and 0.05 m, which add up to the
                                // pass.
                                cellSpan = reference / static_cast<Real>(nI - 1);
                                if (elementCounter == 0 || elementCounter == nI - 1) cellSpan *= 0.5;
                            }
                        }
                    }
                    share = cellSpan / reference;
                    ++elementCounter;
                    cell.CellPosition = elementCounter;
                    cell.CellLocation = am.AxialGridPositions(kAx);
                    previousElement = element;
                }
                // A side running down the axis has its rows counted from the other end for the
                // path coordinate: of 6 passes, row 2 becomes 5.
                const Int rowOut = revAx ? am.IgeomStr(kIgeomStrPasses, stream) - row + 1 : row;
                cell.Isector = c;
                cell.InletHT.Isector = c;
                cell.OutletHT.Isector = c;
                cell.CellSpan = cellSpan;
                ScaleSectorRecord(share, share, cell);
                Real r = 1.0;
                if (across) {
                    r = we / reference;
                    SetCrossflowCell(cell, grid, wc, r, dir, kAx, row,
                                     row - (t >= 1 && t <= kBaseRows ? baseRow(t) : 0), rowOut);
                }

                // The cell's points.
                Int firstPoint = 0;
                Int lastPoint = 0;
                // Rows ascend with the cell number, passes with the flow. Entered from the far
                // end, a side of 4 passes has its first row as pass 4 and its last as pass 1.
                const Int passIndex = rev ? passes - (row - row0) : row - row0 + 1;
                if (!across) {
                    firstPoint = offset + (j - 1) * nA + 1;
                    lastPoint = offset + (j - 1) * nA + nA;
                    for (Int i = 1; i <= nA; ++i) {
                        const Int q = firstPoint + i - 1;
                        PointRecord& point = CopyPointRecord(side.Ipoint1 + i - 1, q, c, points);
                        point.Info(kPointInfoWidthIndex) = j;
                        ScalePointRecord(share, share, point);
                    }
                } else {
                    firstPoint = offset + (j - 1) * nW + 1;
                    lastPoint = offset + (j - 1) * nW + nW;
                    const CrossflowPlace place{s, passIndex, passes, dir, kAx, element, share, r};
                    CopyCrossflowCellPoints(cell, place, firstPoint, control, sectors, points);
                }
                cell.Ipoint1 = firstPoint;
                cell.Ipoint2 = lastPoint;
                // The end points take over the indexes of the cell's outermost points, so this
                // must follow the copying above.
                cell.InletHT.Info = points(firstPoint).Info;
                cell.OutletHT.Info = points(lastPoint).Info;
                control.SectorCount += 1;

                cell.InextSector = NextSectorOfCell(chain, j, c, row, passCount);
                sectors(c) = cell;
            }
            rowMax = std::max(rowMax, row);
            // The head changes only after this side's cells are linked, since they still start
            // their next strands in the old group.
            if (link < 0) head = -link;
            s = std::abs(link);
        }
        // The range runs on over the paths and is not reset: after a path over 5 to 20, one over
        // 10 to 30 stores 5 to 30.
        path.FirstAxialSeen = runMin;
        path.LastAxialSeen = runMax;
        previousType = lastType;
        previousRowMax = rowMax;
    }

    // This has to wait until all paths are done, because slots without a point number are taken as
    // not covered by a side.
    LinkLayerTypePoints(grid, nAx, nL, points);
    // A positive value here makes a later call return at once, so it is set only after the split
    // is complete.
    control.CellsPerLayerGroup = nAx * nW;
}

}  // namespace pf
