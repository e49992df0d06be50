// The links of the network model from the preprocessed geometry.
#include "simulation/network/NetworkTopology.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "geometry/AxialPositionLists.hpp"
#include "services/values/ValueGiven.hpp"
#include "simulation/paths/PathSectors.hpp"
#include "stores/geometry/GridCounts.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/LayerElementTypes.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/AxialListWords.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/FinDimensionTableWords.hpp"
#include "stores/run/words/GenericLayerTableWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomSideWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"
#include "stores/simulation/CellGrid.hpp"

namespace pf {

namespace {

//! A layer element shorter than this at either end of a side's element range
//! is left out of the range [m].
constexpr Real kNegligibleEndElement_m = 1.0e-4;
//! The element search steps over elements shorter than this, and moves on
//! once a station lies this far beyond the element's end [m]: the grid's
//! stations lie on whole millimetres. A short heat-transfer zone is laid
//! exactly: the search never steps over it, and moves on at its edges once
//! a station lies beyond them by more than kExactEdge_m.
constexpr Real kElementSearchTolerance_m = 4.99e-4;
constexpr Real kExactEdge_m = 1.0e-9;
//! The farthest an end station lies from its side's boundary where the grid
//! straddles the boundary (its straddling points, rounded to the
//! millimetre, lie 1 mm from it, or half a short zone's step) [m].
constexpr Real kBoundaryStraddle_m = 0.002;
//! The test of a short element at the far end of the range is made twice, so
//! that two short elements there are both left out.
constexpr Int kShortEndElementTests = 2;
//! Elements per layer type's element list.
constexpr Int kElementsPerList = decltype(LayerElementListTables::Layer_ElementLength)::Extent1;
//! The channel boundary band is half the channel pitch times this ratio, the
//! pitch over the effective width, at most kLargestBandRatio.
constexpr Real kLargestBandRatio = 0.5;

// The codes every side's sectors start the solver with: not matched with a
// sector of another stream, the resistance taken from the other side.
constexpr Int kStartMatch = 0;
constexpr Int kStartSecondaryOther = 0;
constexpr Int kStartResistanceOther = 2;

// The geometry-side ends that start a path's chains, in the order the passes
// take them: first a side fed by a stream distributor or header whose outlet
// ends at a junction, then any side fed by a stream end, then the sides fed
// by an intermediate distributor or additional header.
constexpr Int kChainPasses = 3;

bool StartsChainInPass(Int pass, Int inletKind, Int outletKind) {
    switch (pass) {
        case 1: return inletKind == kSideEndStream && outletKind >= kSideEndRedistributorB;
        case 2: return inletKind == kSideEndStream;
        default: return inletKind == kSideEndIntermediate;
    }
}

//! The stream takes part in the network.
bool StreamTakesPart(Int stream) {
    return stream > 0 && arrayModel.Istream(kIstreamFlowDirection, stream) != kFlowNoExchange;
}

//! What SetGridPoint writes into a point.
struct GridPointValues {
    Int number = 0;         //!< the point's own number, 0 for a sector's end point
    Int sector = 0;         //!< 0 for a grid-row point
    Int flowDirection = 0;  //!< the sector's Info(1)
    Int station = 0;
    Int element = 0;
    Int fin = 0;
    Int layerType = 0;
    Int streamType = 0;
    Int channelMark = 0;
    Real areaPerLength = NotGivenReal;
    Real position = NotGivenReal;
    Real inletPosition = NotGivenReal;
};

void SetGridPoint(PointRecord& point, const GridPointValues& v) {
    point.Ipoint = v.number;
    point.InextOther = 0;
    point.Isector = v.sector;
    point.Info(kPointInfoFlowDirection) = v.flowDirection;
    point.Info(kPointInfoAxialIndex) = v.station;
    point.Info(kPointInfoElementPosition) = v.element;
    point.Info(kPointInfoFinSlot) = v.fin;
    point.Info(kPointInfoLayerType) = v.layerType;
    point.Info(kPointInfoStreamKind) = v.streamType;
    point.Info(kPointInfoWidthIndex) = 1;
    point.MixGroup = v.channelMark;
    point.AreaL = v.areaPerLength;
    point.Z_locatn = v.position;
    if (v.sector > 0) point.Z_path = std::abs(v.position - v.inletPosition);
}

Real ElementLength(Int element, Int layerType) {
    return arrayModel.LayerElementLists.Layer_ElementLength(element, layerType);
}
Real ElementFarEnd(Int element, Int layerType) {
    return arrayModel.LayerElementLists.Layer_ElementDistance(element, layerType);
}
Int ElementFin(Int element, Int layerType) { return arrayModel.LayerElementLists.Layer_ElementFin(element, layerType); }

//! How far beyond the edge between elements a and b a station may lie and
//! still belong to the element before it [m].
Real EdgeTolerance(Int a, Int b, Int layerType) {
    return IsShortHeatZone(a, layerType) || IsShortHeatZone(b, layerType) ? kExactEdge_m : kElementSearchTolerance_m;
}

//! Whether the element search steps over the element whatever the station.
bool SteppedOver(Int element, Int layerType) {
    return ElementLength(element, layerType) < kElementSearchTolerance_m && !IsShortHeatZone(element, layerType);
}

//! Where a sector's end points lie [m from end A].
struct SectorEndPositions {
    Real inlet = 0.0;
    Real outlet = 0.0;
};

//! The end points of geometry side j, whose end stations lie at zIn and
//! zOut: at the boundaries of its ends. A side that begins or ends inside
//! the core (a stream set in from an end, or leaving before it, a
//! redistribution) has its end station a step of the grid's straddle
//! inside its span, the boundary between that station and the one outside;
//! a stream that runs on across the boundary passes heat over the half of
//! its step across it that lies within the side's span, and so must the
//! side, from its end point at the boundary. At the core's ends the
//! boundaries are the stations themselves. A side across the core keeps
//! its stations: its strips are laid out along the width.
SectorEndPositions SectorEnds(Int j, Int flowDirection, Real zIn, Real zOut) {
    if (flowDirection != kFlowFromEndA && flowDirection != kFlowFromEndB) return {zIn, zOut};
    const ArrayModel& am = arrayModel;
    const auto boundary = [&](Int word, Real station) {
        const Int b = am.SideGridRecords(word, j);
        if (b < 1 || b > gridCounts.words(kGridAxialBoundaries)) return station;
        const Real z = am.AxialBoundaries(b);
        return std::abs(z - station) <= kBoundaryStraddle_m ? z : station;
    };
    return {boundary(kSideGridInletReferenceBoundary, zIn), boundary(kSideGridOutletReferenceBoundary, zOut)};
}

//! The points and end points of the sector of geometry side j.
void BuildOneSectorPoints(Int j, SectorRecord& sector, PointTable& points, StationMarks& marks) {
    const ArrayModel& am = arrayModel;
    const Int n = gridCounts.words(kGridAxialPoints);
    const Int stream = sector.Istream;
    const Int layerType = am.IgeomSide(kIgeomSideLayerType, j);
    const Int flowDirection = am.Istream(kIstreamFlowDirection, stream);
    // The sector's stations in flow order: its points cover the stations from
    // its inlet position to its outlet position.
    const Int e1 = sector.Info(kSectorInfoInletAxialIndex);
    const Int e2 = sector.Info(kSectorInfoOutletAxialIndex);
    const Int step = e2 >= e1 ? 1 : -1;
    const SectorEndPositions ends = SectorEnds(j, flowDirection, am.AxialGridPositions(e1), am.AxialGridPositions(e2));

    Int lo = std::min(am.IgeomSide(kIgeomSideInletElement, j), am.IgeomSide(kIgeomSideOutletElement, j));
    Int hi = std::max(am.IgeomSide(kIgeomSideInletElement, j), am.IgeomSide(kIgeomSideOutletElement, j));
    if (ElementLength(lo, layerType) < kNegligibleEndElement_m) lo = std::min(lo + 1, hi);
    for (Int t = 0; t < kShortEndElementTests; ++t)
        if (ElementLength(hi, layerType) < kNegligibleEndElement_m) hi = std::max(hi - 1, lo);

    for (Int i = 1; i <= n; ++i) marks(i) = 0;
    Int c = am.IgeomSide(kIgeomSideInletElement, j);

    GridPointValues v;
    v.sector = sector.Isector;
    v.flowDirection = sector.Info(kSectorInfoFlowDirection);
    v.layerType = layerType;
    v.streamType = am.Istream(kIstreamType, stream);
    v.areaPerLength = sector.AreaL;
    v.inletPosition = ends.inlet;

    Int station = e1;
    for (Int pt = sector.Ipoint1; pt <= sector.Ipoint2; ++pt, station += step) {
        const Real z = am.AxialGridPositions(station);
        // The element of the station: step over short elements and those the
        // walk has passed, never leaving the side's range.
        for (Int before = -1; before != c;) {
            before = c;
            const Real len = ElementLength(c, layerType);
            const Real zFar = ElementFarEnd(c, layerType);
            const bool over = SteppedOver(c, layerType);
            if (e1 < e2 && (over || z > zFar + EdgeTolerance(c, c + 1, layerType)))
                c = std::min(c + 1, hi);
            else if (e2 < e1 && (over || z < zFar - len - EdgeTolerance(c - 1, c, layerType)))
                c = std::max(c - 1, lo);
            if (c != before && flowDirection <= kFlowFromEndB)
                MarkDistributorChannels(c, layerType, flowDirection, marks);
        }
        v.number = pt;
        v.station = station;
        v.element = c;
        v.fin = ElementFin(c, layerType);
        v.channelMark = marks(station);
        v.position = z;
        SetGridPoint(points(pt), v);

        // The end points: no number, no station, no channel.
        GridPointValues end = v;
        end.number = 0;
        end.station = 0;
        end.channelMark = 0;
        if (pt == sector.Ipoint1) {
            end.position = ends.inlet;
            SetGridPoint(sector.InletHT, end);
        }
        if (pt == sector.Ipoint2) {
            end.position = ends.outlet;
            SetGridPoint(sector.OutletHT, end);
        }
    }
}

//! Links grid point pt to the previous row's point of its station
//! (`previousAt`: the previous row's first point at each station, 0 none).
void LinkLayerPoints(Int pt, PointTable& points, const StationMarks& previousAt) {
    PointRecord& point = points(pt);
    const Int below = previousAt(point.Info(kPointInfoAxialIndex));
    if (below > 0) {
        point.IotherBack = below;
        points(below).Iother = pt;
    }
}

//! The points of the grid row of layer type lt that no sector covers, and the
//! links of the row's points to the previous row's points of equal station
//! (`previousAt`: the previous row's first point at each station, 0 none).
void BuildGridRow(Int lt, PointTable& points, const StationMarks& previousAt, bool linked) {
    const ArrayModel& am = arrayModel;
    const Int n = gridCounts.words(kGridAxialPoints);
    const Int layers = lt == 0 ? 1 : am.IgeomLay(kIgeomLayLayers, lt);
    Real area = am.AgeomPF(kAgeomPFEffectiveWidth) * 2.0 * static_cast<Real>(layers) *
                static_cast<Real>(am.IgeomPF(kIgeomPFExchangersInParallel));
    // Row 0 lies between no layers: it carries an area only in the
    // multi-layer mode.
    if (lt == 0 && am.Ioption(kIoptionCalculationMode) != kCalculationModeMultiLayer) area = 0.0;

    Int e = 0;
    Real zNext = 0.0;
    Int fin = lt == 0 ? 0 : ElementFin(1, lt);
    for (Int i = 1; i <= n; ++i) {
        const Int pt = lt * n + i;
        const Real z = am.AxialGridPositions(i);
        if (lt > 0 && z > zNext) {
            e = std::min(e + 1, kElementsPerList);
            zNext = ElementFarEnd(e, lt);
            fin = ElementFin(e, lt);
        }
        PointRecord& point = points(pt);
        if (point.Ipoint == 0) {
            GridPointValues v;
            v.number = pt;
            v.station = i;
            v.element = e;
            v.fin = fin;
            v.layerType = lt;
            v.areaPerLength = area;
            v.position = z;
            SetGridPoint(point, v);
        }
        if (lt > 0 && linked) LinkLayerPoints(pt, points, previousAt);
    }
}

//! Every sector of the side's stream starts unmatched, with the resistance of
//! the other side and the wall terms halved.
void SetSideSectorModelCodes(const SideRecord& side, Int sectorCount, SectorTable& sectors) {
    if (side.Istream == 0) return;
    for (Int s = 1; s <= sectorCount; ++s) {
        SectorRecord& sector = sectors(s);
        if (sector.Isector == 0 || sector.Istream != side.Istream) continue;
        sector.Kmatch = kStartMatch;
        sector.KsecOther = kStartSecondaryOther;
        sector.KresOther = kStartResistanceOther;
        sector.KTwall = kWallTermAHalved;
    }
}

//! Each given value of the point template into every point of the side's
//! sectors and into their end points.
void ApplyPointTemplateToSide(const PointRecord& start, const SideRecord& side, Int sectorCount, SectorTable& sectors,
                              PointTable& points) {
    if (side.Istream == 0) return;
    const auto apply = [&start](PointRecord& point) {
        const auto copy = [](Real from, Real& to) {
            if (DiffersFromNotGiven(from)) to = from;
        };
        copy(start.DpGradFriction, point.DpGradFriction);
        copy(start.DpGradGravity, point.DpGradGravity);
        copy(start.DpGradAcceleration, point.DpGradAcceleration);
        copy(start.HTC_stream, point.HTC_stream);
        copy(start.Word37, point.Word37);
        copy(start.HeatLeakShare, point.HeatLeakShare);
    };
    for (Int s = 1; s <= sectorCount; ++s) {
        SectorRecord& sector = sectors(s);
        if (sector.Isector == 0 || sector.Istream != side.Istream || sector.Ipoint1 == 0) continue;
        for (Int pt = sector.Ipoint1; pt <= sector.Ipoint2; ++pt) apply(points(pt));
        apply(sector.InletHT);
        apply(sector.OutletHT);
    }
}

}  // namespace

void BuildNetworkPaths(SideTable& sides, PathTable& paths, SectorTable& sectors, NodeTable& nodes) {
    const ArrayModel& am = arrayModel;
    const Int streams = am.Ioption(kIoptionStreamCount);
    const Int geometrySides = am.Ioption(kIoptionSideCount);
    for (Int s = 1; s <= streams; ++s) {
        const Int flowDirection = am.Istream(kIstreamFlowDirection, s);
        if (flowDirection == kFlowNoExchange) continue;
        const Int p = s;
        PathRecord& path = paths(p);
        sides(s).Ifirst = p;
        path.Ipath = p;
        path.Iside = s;
        path.InextPath = 0;
        path.PathDirection = flowDirection;
        path.KnetPath = kPathOfSectors;
        path.FlowFrac = 1.0;

        Int previousLast = 0;
        for (Int pass = 1; pass <= kChainPasses; ++pass) {
            for (Int j = 1; j <= geometrySides; ++j) {
                if (am.IgeomSide(kIgeomSideStream, j) != s || sectors(j).Isector != 0) continue;
                const Int inletKind = am.IgeomSide(kIgeomSideInletKind, j);
                if (inletKind == kSideEndRedistributorA) continue;
                if (!StartsChainInPass(pass, inletKind, am.IgeomSide(kIgeomSideOutletKind, j))) continue;
                Int last = j;
                BuildPathSectors(path, last, sectors, nodes);
                if (previousLast == 0) {
                    path.Ifirst = j;
                } else {
                    sectors(previousLast).InextSector = -j;  // a parallel chain from the path inlet
                }
                previousLast = last;
            }
        }
        SumPathSectorTotals(p, sectors, paths);
        sides(s).AreaHT = path.AreaHT;
    }
}

void MarkDistributorChannels(Int element, Int layerType, Int flowDirection, StationMarks& marks) {
    const ArrayModel& am = arrayModel;
    const Int type = am.LayerElementLists.Layer_ElementType(element, layerType);
    if (type != kCrossflowPass && type != kRepeatedZone) return;
    Int channels = 1;
    const Int number = am.LayerElementLists.Layer_ElementNo(element, layerType);
    if (type == kRepeatedZone && number >= 2) channels = number;
    const Real length = ElementLength(element, layerType);
    if (!(length > 0.0)) return;  // a channel of no length holds no station
    const Real zEnd = ElementFarEnd(element, layerType);
    const Real zStart = zEnd - length;
    const Real pitch = length / static_cast<Real>(channels);
    const Real ratio = std::min(kLargestBandRatio, pitch / am.AgeomPF(kAgeomPFEffectiveWidth));
    const Real band = 0.5 * ratio * pitch;

    const Int n = gridCounts.words(kGridAxialPoints);
    for (Int i = 1; i <= n; ++i) {
        const Real z = am.AxialGridPositions(i);
        if (z < zStart || z > zEnd) continue;
        // A station at the element's far end belongs to its last channel.
        const Int k = std::min(static_cast<Int>((z - zStart) / pitch), channels - 1);
        const Real rest = (z - zStart) - static_cast<Real>(k) * pitch;
        Int mark = flowDirection == kFlowFromEndB ? channels - k : k + 1;
        if (k > 0 && rest < band) mark = -mark;
        if (k < channels - 1 && rest > pitch - band) mark = -mark;
        marks(i) = mark;
    }
}

void BuildSectorPoints(SectorTable& sectors, PointTable& points) {
    const ArrayModel& am = arrayModel;
    StationMarks marks;
    const Int geometrySides = am.Ioption(kIoptionSideCount);
    for (Int j = 1; j <= geometrySides; ++j) {
        SectorRecord& sector = sectors(j);
        // A side of no taken chain has no sector and no points.
        if (sector.Isector == 0 || !StreamTakesPart(sector.Istream)) continue;
        BuildOneSectorPoints(j, sector, points, marks);
    }

    // The grid rows, each linked by station to the row processed before it.
    const Int n = gridCounts.words(kGridAxialPoints);
    const Int layerTypes = am.IgeomPF(kIgeomPFHighestLayerType);
    StationMarks previousAt;  // the previous row's first point at each station
    bool linked = false;
    for (Int lt = 0; lt <= layerTypes; ++lt) {
        if (lt > 0 && am.IgeomLay(kIgeomLayElements, lt) == 0) continue;
        BuildGridRow(lt, points, previousAt, linked);
        for (Int i = 1; i <= n; ++i) previousAt(i) = 0;
        for (Int pt = lt * n + n; pt > lt * n; --pt) {
            const Int station = points(pt).Info(kPointInfoAxialIndex);
            if (station >= 1 && station <= n) previousAt(station) = pt;
        }
        linked = true;
    }
    for (Int pt = 1; pt <= n; ++pt) points(pt).InextOther = points(pt).Iother;
}

void ComputeEmptyLayerFinConduction(const SolverControlBlock& block, PointTable& points) {
    const ArrayModel& am = arrayModel;
    const Int n = block.AxialPositionCount;
    const Real z0 = am.AxialGridPositions(1);
    const Real span = am.AxialGridPositions(n) - z0;
    // The metal conductivity at end A and at end B [W/(m K)].
    const Real kEndA = am.Aoption(kAoptionConductivityB);
    const Real kEndB = am.Aoption(kAoptionConductivityA);
    for (Int pt = n + 1; pt <= block.PointCount; ++pt) {
        PointRecord& point = points(pt);
        if (point.Isector != 0) continue;
        point.HTC_secondary = 0.0;
        const Int station = point.Info(kPointInfoAxialIndex);
        const Int fin = point.Info(kPointInfoFinSlot);
        if (station == 0 || fin == 0) continue;
        const Real f = span != 0.0 ? (am.AxialGridPositions(station) - z0) / span : 0.0;
        const Real k = (1.0 - f) * kEndA + f * kEndB;

        Real height = am.FinDimensionTable(kFinHeight, fin);
        Real thickness = am.FinDimensionTable(kFinThickness, fin);
        Real frequency = am.FinDimensionTable(kFinFrequency, fin);
        const Int internals = am.FinCodeTable(kFinCodeInternals, fin);
        bool conducts = internals != kSecondGenericInternals;
        if (internals == kFirstGenericInternals) {
            height = am.GenericLayerTable(kGenericLayerHeight, fin);
            thickness = am.GenericLayerTable(kGenericSecAreaThickness, fin);
            frequency = am.GenericLayerTable(kGenericSubchannels, fin);
            conducts = am.GenericLayerCodes(kGenericFinEnds, fin) != kGenericFinEndsNotConducting;
        }
        // The fins of an empty layer conduct from both sheets towards the
        // layer's middle: half the fin metal's conductance across the height.
        if (conducts && height > 0.0) point.HTC_secondary = 0.5 * k * frequency * thickness / height;
    }
    gridCounts.words(kGridAxialPoints) = n;
}

void BuildCellGrid(const SolverControlBlock& block, const SideTable& sides, SectorTable& sectors, PointTable& points) {
    const ArrayModel& am = arrayModel;
    const Int sideCount = block.SideCount;
    const Int sectorCount = std::min<Int>(block.SectorCount, NetworkModel::MaxSectors);

    for (Int k = 1; k <= sideCount; ++k) SetSideSectorModelCodes(sides(k), sectorCount, sectors);

    const Int w = std::max<Int>(am.OptionFlags(kOptionFlagsStepsAcross), 1);
    const Int n = block.AxialPositionCount;
    const Int g = am.IgeomPF(kIgeomPFLayerGroups);
    CellGrid& cells = cellGrid();
    const Int count = w * n * std::max<Int>(g, 0);
    if (count > CellGrid::MaxCells)
        throw InternalError("BuildCellGrid", std::to_string(w) + " x " + std::to_string(n) + " x " + std::to_string(g) +
                                                 " cells exceed the " + std::to_string(CellGrid::MaxCells) +
                                                 " of the cell grid");
    cells.CellCount = count;
    for (Int group = 1; group <= g; ++group) {
        for (Int across = 1; across <= w; ++across) {
            const Real y = am.WidthPositions(across);
            const Real halfToNextWidth = across < w ? 0.5 * (am.WidthPositions(across + 1) - y) : 0.0;
            const Real halfToPreviousWidth = across > 1 ? 0.5 * (y - am.WidthPositions(across - 1)) : 0.0;
            for (Int i = 1; i <= n; ++i) {
                const Int cell = ((group - 1) * n + (i - 1)) * w + across;
                const Real z = am.AxialGridPositions(i);
                cells.Reals(kCellAxialPosition, cell) = z;
                cells.Reals(kCellWidthPosition, cell) = y;
                cells.Reals(kCellHalfToPrevious, cell) = i > 1 ? 0.5 * (z - am.AxialGridPositions(i - 1)) : 0.0;
                cells.Reals(kCellHalfToNext, cell) = i < n ? 0.5 * (am.AxialGridPositions(i + 1) - z) : 0.0;
                cells.Reals(kCellHalfToPreviousWidth, cell) = halfToPreviousWidth;
                cells.Reals(kCellHalfToNextWidth, cell) = halfToNextWidth;
            }
        }
    }

    // The point template: no pressure gradients, no heat-leak share and the
    // start coefficient; each of its given values goes to every point of a
    // side and to its sectors' end points.
    PointRecord start;
    InitPointRecord(start);
    start.DpGradFriction = start.DpGradGravity = start.DpGradAcceleration = 0.0;
    start.HTC_stream = kStartHeatTransferCoefficient;
    start.Word37 = 0.0;
    start.HeatLeakShare = 0.0;
    for (Int k = 1; k <= sideCount; ++k) ApplyPointTemplateToSide(start, sides(k), sectorCount, sectors, points);
}

void PrepareNetworkBuild(SolverControlBlock&, SideTable&, RunStatus&) {}

void BuildNetworkTopology(RunStatus& status) {
    NetworkModel& m = networkModel();
    PrepareNetworkBuild(m.Control, m.Sides, status);
    BuildNetworkPaths(m.Sides, m.Paths, m.Sectors, m.Nodes);
    BuildSectorPoints(m.Sectors, m.Points);
    ComputeEmptyLayerFinConduction(m.Control, m.Points);
    m.Control.BuiltFlag = 1;
    m.Control.DutyControlWord = 1;
    BuildCellGrid(m.Control, m.Sides, m.Sectors, m.Points);
}

}  // namespace pf
