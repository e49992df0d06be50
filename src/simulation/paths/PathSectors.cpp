// The sectors of a path from its chains of geometry sides, the junctions it
// meets, and its heat-transfer area.
#include "simulation/paths/PathSectors.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "stores/Codes.hpp"
#include "stores/geometry/GridCounts.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomLayWords.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AgeomSideWords.hpp"
#include "stores/run/words/AxialListWords.hpp"
#include "stores/run/words/DistribWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomHeaderWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomSideWords.hpp"

namespace pf {

namespace {

//! The codes a sector is built with (`Npass`, `Kmatch`, `KsecOther`,
//! `KresOther`); the topology build sets the matching codes of every side's
//! sectors afterwards.
constexpr Int kBuiltPasses = 1;
constexpr Int kBuiltMatch = 1;
constexpr Int kBuiltSecondaryOther = -1;
constexpr Int kBuiltResistanceOther = 2;

//! An end of a kind above this one meets the junction of its header; one of
//! this kind takes no flow from its header.
constexpr Int kEndWithoutJunction = kSideEndRedistributorA;

//! The end position z [m from end A], moved to the core end whose side bar it
//! lies at, unless the stream's distributor at that end keeps its end.
Real AtCoreEnd(Real z, Int distributorType, Real coreLength, Real sideBar) {
    if (DistributorKeepsItsEnd(distributorType)) return z;
    if (std::abs(z - sideBar) <= kDistributorAtEndBar_m) return 0.0;
    if (std::abs(z - (coreLength - sideBar)) <= kDistributorAtEndBar_m) return coreLength;
    return z;
}

//! The junction of header h: an additional header's number among the
//! additional headers.
Int JunctionOf(Int header) { return arrayModel.IgeomHeader(kIgeomHeaderAdditionalNumber, header); }

}  // namespace

void BuildPathSectors(PathRecord& path, Int& side, SectorTable& sectors, NodeTable& nodes) {
    const ArrayModel& am = arrayModel;
    const Int first = side;
    const Int stream = am.IgeomSide(kIgeomSideStream, first);
    const Int layerType = am.IgeomSide(kIgeomSideLayerType, first);
    const Int direction = am.IgeomSide(kIgeomSideGravitySign, first);
    const Int crossflowPass = am.IgeomSide(kIgeomSideFirstPass, first);
    const Int axialPositions = gridCounts.words(kGridAxialPoints);

    // Heat-transfer area per unit length (both faces of every layer of the
    // type in every exchanger) and the cross-section of the layers.
    const Real width = am.AgeomPF(kAgeomPFEffectiveWidth);
    const Real layers = static_cast<Real>(am.IgeomLay(kIgeomLayLayers, layerType));
    const Real parallel = static_cast<Real>(am.IgeomPF(kIgeomPFExchangersInParallel));
    const Real areaPerLength = 2.0 * width * layers * parallel;
    const Real flowArea = width * am.AgeomLay(kAgeomLayLayerHeight, layerType) * layers * parallel;
    const Int layerGroup = std::max<Int>(am.IgeomLay(kIgeomLayGroup, layerType), 1);

    const Real coreLength = am.AgeomPF(kAgeomPFCoreLength);
    const Real sideBar = am.AgeomPF(kAgeomPFSideBarWidth);
    const Int inletType = am.Idistrib(kIdistribType, kInletEndOfSet, stream);
    const Int outletType = am.Idistrib(kIdistribType, kOutletEndOfSet, stream);

    Int previous = 0;
    for (Int s = first; s != 0; s = am.IgeomSide(kIgeomSideDownstream, s)) {
        SectorRecord& sector = sectors(s);
        if (sector.Isector != 0)
            throw InternalError("BuildPathSectors",
                                "geometry side " + std::to_string(s) + " is reached by a second chain");
        InitSectorRecord(sector);
        const Int inletPoint = am.SideGridRecords(kSideGridInletReferencePoint, s);
        const Int outletPoint = am.SideGridRecords(kSideGridOutletReferencePoint, s);
        const Real zInletPoint = am.AxialGridPositions(inletPoint);
        const Real zOutletPoint = am.AxialGridPositions(outletPoint);

        // The points of the side's row of the layer type, ascending whichever
        // way the side runs.
        sector.Ipoint1 = layerType * axialPositions + std::min(inletPoint, outletPoint);
        sector.Ipoint2 = layerType * axialPositions + std::max(inletPoint, outletPoint);
        sector.Istream = stream;
        sector.Isector = s;
        sector.InextSector = am.IgeomSide(kIgeomSideDownstream, s);
        sector.Ipath = stream;  // paths are numbered by stream
        sector.Iadjacent = previous;
        sector.Info(kSectorInfoFlowDirection) = direction;
        sector.Info(kSectorInfoInletAxialIndex) = inletPoint;
        sector.Info(kSectorInfoOutletAxialIndex) = outletPoint;
        sector.Info(kSectorInfoLayerGroup) = layerGroup;
        sector.Info(kSectorInfoLayerType) = layerType;
        sector.Info(kSectorInfoFirstStation) = am.SideGridRecords(kSideGridInletInnerPoint, s);
        sector.Info(kSectorInfoLastStation) = am.SideGridRecords(kSideGridOutletInnerPoint, s);
        sector.Info(kSectorInfoGeomSide) = s;
        sector.Info(kSectorInfoXpassNumber) = crossflowPass;
        sector.Npass = kBuiltPasses;
        sector.Kmatch = kBuiltMatch;
        sector.KsecOther = kBuiltSecondaryOther;
        sector.KresOther = kBuiltResistanceOther;
        sector.KTwall = kWallTermAHalved;

        sector.AreaL = areaPerLength;
        sector.AreaHT = sector.AreaHTBase = areaPerLength * std::abs(zInletPoint - zOutletPoint);
        sector.FlowArea = flowArea;
        sector.Z_locIn = AtCoreEnd(am.AxialBoundaries(am.SideGridRecords(kSideGridInletReferenceBoundary, s)),
                                   inletType, coreLength, sideBar);
        sector.Z_locOut = AtCoreEnd(am.AxialBoundaries(am.SideGridRecords(kSideGridOutletReferenceBoundary, s)),
                                    outletType, coreLength, sideBar);
        sector.Z_farEnd = sector.Z_locOut;
        sector.Z_farEndHT = zOutletPoint;
        sector.CellSpan = width;
        // Its share of the side flow is its share of the weight that begins
        // at its inlet header; at its inlet junction it takes its fraction of
        // the stream's flow, at its outlet junction its outlet share.
        sector.FlowFrac = sector.FlowFracBase = am.AgeomSide(kAgeomSideHeaderShare, s);

        if (am.IgeomSide(kIgeomSideInletKind, s) > kEndWithoutJunction) {
            sector.InodeIn = JunctionOf(am.IgeomSide(kIgeomSideInletHeader, s));
            sector.FlFracNodeIn = am.AgeomSide(kAgeomSideFlowFraction, s);
            RegisterPathNode(sector.InodeIn, stream, path, nodes);
        }
        if (am.IgeomSide(kIgeomSideOutletKind, s) > kEndWithoutJunction) {
            sector.InodeOut = JunctionOf(am.IgeomSide(kIgeomSideOutletHeader, s));
            sector.FlFracNodeOut = am.AgeomSide(kAgeomSideOutletShare, s);
            RegisterPathNode(sector.InodeOut, stream, path, nodes);
        }
        previous = s;
        side = s;
    }
}

void RegisterPathNode(Int node, Int stream, PathRecord& path, NodeTable& nodes) {
    NodeRecord& junction = nodes(node);
    if (junction.Inode == 0) {
        ++path.NodeCount;
        if (path.NodeCount <= decltype(path.NodeList)::Extent1) path.NodeList(path.NodeCount) = node;
    }
    junction.Inode = node;
    junction.NodeSide = stream;
}

void SumPathSectorTotals(Int pathNumber, const SectorTable& sectors, PathTable& paths) {
    PathRecord& path = paths(pathNumber);
    if (path.KnetPath == kPathOfSectors) {
        SumSectorChainArea(path, path.AreaHT, sectors);
        return;
    }
    path.AreaHT = 0.0;
    for (Int q = path.Ifirst; q > 0; q = std::abs(paths(q).InextPath)) {
        PathRecord& branch = paths(q);
        SumSectorChainArea(branch, branch.AreaHT, sectors);
        path.AreaHT += branch.AreaHT;
    }
}

void SumSectorChainArea(const PathRecord& path, Real& total, const SectorTable& sectors) {
    Real sum = 0.0;
    WalkSectorChain(path.Ifirst, sectors, [&](Int s) { sum += sectors(s).AreaHT; });
    total = sum;
}

}  // namespace pf
