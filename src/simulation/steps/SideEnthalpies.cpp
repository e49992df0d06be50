// The enthalpy walks of a side over its paths, sectors and points.
#include "simulation/steps/SideEnthalpies.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "simulation/flow/MixStreamStates.hpp"
#include "simulation/paths/ChainSteps.hpp"
#include "simulation/paths/PathPositions.hpp"
#include "simulation/steps/SolverFloors.hpp"
#include "stores/run/words/IstreamWords.hpp"

namespace pf {

namespace {

// A path whose outlet flow differs from its inlet flow by more than this
// takes its outlet enthalpy from its branch ends [kg/s].
constexpr Real kBranchFlowDifference_kg_s = 0.001;
// Chain ends within this distance of the path's outlet location enter its
// mean outlet enthalpy [m].
constexpr Real kOutletReach_m = 0.05;

// A zero or negative flow also comes out as the floor, so quotients over it stay finite. The walk
// floors flows only where they divide; heat sums multiply by the flow as it stands.
Real Flow(Real m) { return std::max(m, kLeastMassFlow_kg_s); }

// The sector values the point enthalpies are set from.
struct SectorBasis {
    Real hb = 0.0;  // enthalpy at the sector inlet, after its inlet end [J/kg]
    Real h0 = 0.0;  // the inlet end point's enthalpy before the walk [J/kg]
    Real Q0 = 0.0;  // the heat exchanged up to the inlet end point [W]
    Real F = 0.0;   // the reference flow of the sector [kg/s]
};

// The point's enthalpy from the heat exchanged up to it, relaxed against the
// rise it has; the side's load variance takes the relative mismatch.
void UpdatePointEnthalpy(SideRecord& side, const SectorBasis& b, PointRecord& point) {
    // A reference into the point, so the assignment below changes the record itself; `a` and `d`
    // have to be worked out first because both describe the state before the update.
    Real& h = point.PointFlowState.SpecificEnthalpy;
    // The rise the marched heat implies. `Qscale` takes the state vector's scaled heat back to W
    // before the division by the flow.
    const Real a = side.Qscale * (point.PointVector(kVectorHeat) - b.Q0) / b.F;
    const Real d = h - b.h0;
    // With both relax factors 0.5 and a load correction of 1, a present rise of 1000 J/kg and an
    // implied rise of 1400 J/kg give hb + 500 + 700, a new rise of 1200 J/kg.
    h = b.hb + (1.0 - side.RelaxFactor1) * d + side.RelaxFactor * a * side.LoadCorrection;
    // The mismatch relative to the side's specific load; a side without load
    // has no relative measure.
    const Real load = std::abs(side.HeatLoad / Flow(side.InletState.MassFlow));
    // Taken from the rises before relaxation: 1000 against 1400 J/kg at a specific load of 10000
    // J/kg is 0.04. The maximum is only ever raised here, so it gathers over all points of the
    // walk.
    if (load != 0.0) side.MaxVarianceQ = std::max(side.MaxVarianceQ, std::abs(a - d) / load);
}

}  // namespace

// Only the tree walk changes enthalpies, the heat load and the load variance; the other branch
// moves points and leaves those values alone.
void UpdateSideEnthalpies(SideRecord& side, PathTable& paths, SectorTable& sectors, PointTable& points,
                          NodeTable& nodes) {
    if (side.Kfixed == kSideBuiltFromStream)
        UpdateSideEnthalpyTree(side, paths, sectors, points, nodes);
    else
        RepositionSidePoints(side, paths, sectors, points);
}

void UpdateSideEnthalpyTree(SideRecord& side, PathTable& paths, SectorTable& sectors, PointTable& points,
                            NodeTable& nodes) {
    // The path walk mixes sector outflows into these states one after another, so what an earlier
    // walk left in them would otherwise enter the new mixtures.
    for (Int k = 1; k <= NetworkModel::MaxNodes; ++k)
        if (nodes(k).NodeSide == side.Iside) InitFlowState(nodes(k).NodeFlowState);

    const Real hInlet = side.InletState.SpecificEnthalpy;
    PathRecord& f = paths(side.Ifirst);
    f.InletState.SpecificEnthalpy = hInlet;
    if (f.KnetPath == kPathOfSectors) {
        UpdatePathEnthalpies(side, f, sectors, points, nodes);
    } else {
        const RealArray1<4>& Ef = f.PathEnergyTerms;
        f.PathHeatLoad = 0.0;
        ChainSteps steps("UpdateSideEnthalpyTree", NetworkModel::MaxPaths);
        // In a collector `Ifirst` and the links number paths, whereas in a path of sectors they
        // number sectors.
        Int q = f.Ifirst;
        if (q > 0) paths(q).InletState.SpecificEnthalpy = hInlet;
        while (q > 0) {
            steps.Take();
            PathRecord& branch = paths(q);
            UpdatePathEnthalpies(side, branch, sectors, points, nodes);
            f.PathHeatLoad += branch.PathHeatLoad;
            const Int n = branch.InextPath;
            // The size of a link is the next path's number and its sign tells how that path is
            // fed: positive in series from this branch, negative from the side inlet. Zero ends
            // the chain.
            q = std::abs(n);
            if (n > 0) {
                PathRecord& following = paths(q);
                // The following inlet must be set before the loop comes round to walk that path.
                // An outlet at 500000 J/kg with energy terms of 10 there and 30 at the next inlet
                // gives 499980 J/kg.
                following.InletState.SpecificEnthalpy =
                    branch.OutletState.SpecificEnthalpy -
                    (following.PathEnergyTerms(kEnergyTermInlet) - branch.PathEnergyTerms(kEnergyTermOutlet));
            } else if (n < 0) {
                paths(q).InletState.SpecificEnthalpy = hInlet;
            }
        }
        f.OutletState.SpecificEnthalpy = f.InletState.SpecificEnthalpy + f.PathHeatLoad / Flow(f.InletState.MassFlow) -
                                         (Ef(kEnergyTermOutlet) - Ef(kEnergyTermInlet));
    }
    side.OutletState.SpecificEnthalpy = f.OutletState.SpecificEnthalpy;
    // Written only after the walk, so the mismatch in `UpdatePointEnthalpy` is measured against
    // the load of the walk before.
    side.HeatLoad = f.PathHeatLoad;
}

// The path's inlet enthalpy must be set beforehand. Sectors are taken in chain order because each
// one may need the outlet of its predecessor or a junction that earlier sectors have fed.
void UpdatePathEnthalpies(SideRecord& side, PathRecord& path, SectorTable& sectors, PointTable& points,
                          NodeTable& nodes) {
    const RealArray1<4>& E = path.PathEnergyTerms;
    const Real h0 = path.InletState.SpecificEnthalpy - (E(kEnergyTermAfterInletEnd) - E(kEnergyTermInlet));
    path.StartInletState.SpecificEnthalpy = h0;
    // The walk inlet of a sector that starts at the path inlet.
    const auto startFromInlet = [&](SectorRecord& sector) {
        sector.StartInletState.SpecificEnthalpy =
            h0 - (sector.SectorEnergyTerms(kEnergyTermInlet) - E(kEnergyTermAfterInletEnd));
    };
    path.PathHeatLoad = 0.0;
    Int s = path.Ifirst;
    if (s > 0) startFromInlet(sectors(s));
    // Zero for the first sector, which has no predecessor in series to mix with its junction.
    Int previousLink = 0;
    ChainSteps steps("UpdatePathEnthalpies", NetworkModel::MaxSectors);
    while (s > 0) {
        steps.Take();
        SectorRecord& sector = sectors(s);
        const RealArray1<4>& e = sector.SectorEnergyTerms;
        if (sector.InodeIn > 0) {
            const FlowState& junction = nodes(sector.InodeIn).NodeFlowState;
            // After a positive link the stream from the sector before is mixed with the junction;
            // otherwise the junction's state alone replaces the inlet enthalpy set from the path
            // inlet.
            FlowState inlet = junction;
            if (previousLink > 0)
                MixStreamStates(kMixScaledSecond, side.Istream, sector.StartInletState, junction, sector.FlFracNodeIn,
                                inlet);
            sector.StartInletState.SpecificEnthalpy = inlet.SpecificEnthalpy;
        }
        UpdateSectorEnthalpies(side, path, sector, points);
        if (sector.InodeOut > 0) {
            // The junction is both an input and the result of the mixing, so each sector that ends
            // here adds to what earlier ones left.
            FlowState& junction = nodes(sector.InodeOut).NodeFlowState;
            MixStreamStates(kMixScaledSecond, side.Istream, junction, sector.StartOutletState, sector.FlFracNodeOut,
                            junction);
        }
        // The energy terms are added back because the walk took them off the enthalpies. At 2
        // kg/s, an enthalpy rise of 1000 J/kg and a term rise of 5 J/kg give 2010 W.
        path.PathHeatLoad += sector.InletState.MassFlow *
                             (sector.StartOutletState.SpecificEnthalpy - sector.StartInletState.SpecificEnthalpy +
                              e(kEnergyTermOutlet) - e(kEnergyTermInlet));
        const Int n = sector.InextSector;
        s = std::abs(n);
        if (n > 0) {
            SectorRecord& following = sectors(s);
            following.StartInletState.SpecificEnthalpy =
                sector.StartOutletState.SpecificEnthalpy -
                (following.SectorEnergyTerms(kEnergyTermInlet) - e(kEnergyTermOutlet));
        } else if (n < 0) {
            startFromInlet(sectors(s));
        }
        // The signed link is kept, since the next pass must know whether its sector was reached in
        // series.
        previousLink = n;
    }

    if (std::abs(path.StartOutletState.MassFlow - path.StartInletState.MassFlow) > kBranchFlowDifference_kg_s) {
        MeanBranchOutletEnthalpy(path, sectors, nodes);
    } else {
        path.StartOutletState.SpecificEnthalpy = h0 + path.PathHeatLoad / Flow(path.InletState.MassFlow) -
                                                 (E(kEnergyTermBeforeOutletEnd) - E(kEnergyTermAfterInletEnd));
    }
    path.OutletState.SpecificEnthalpy =
        path.StartOutletState.SpecificEnthalpy + (E(kEnergyTermOutlet) - E(kEnergyTermBeforeOutletEnd));
}

void UpdateSectorEnthalpies(SideRecord& side, const PathRecord&, SectorRecord& sector, PointTable& points) {
    const RealArray1<4>& e = sector.SectorEnergyTerms;
    const Real m = sector.InletState.MassFlow;
    SectorBasis b;
    // The sector's flow scaled by the side's `SideFlow` over its inlet flow: 0.5 kg/s in a side
    // with an inlet flow of 2 and a `SideFlow` of 4 gives 1 kg/s.
    b.F = Flow(m * side.SideFlow / Flow(side.InletState.MassFlow));
    b.hb = sector.StartInletState.SpecificEnthalpy - (e(kEnergyTermAfterInletEnd) - e(kEnergyTermInlet));
    sector.InletState.SpecificEnthalpy = b.hb;
    // This and the heat below are read before the inlet end point is updated; read later, `h0`
    // would hold the new enthalpy and the present rises of the other points would be wrong.
    b.h0 = sector.InletHT.PointFlowState.SpecificEnthalpy;
    b.Q0 = sector.InletHT.PointVector(kVectorHeat);

    // Both rises are zero at this point, so it lands exactly on `hb`.
    UpdatePointEnthalpy(side, b, sector.InletHT);
    // Point number 0 stands for no point, so a range of 0 to 0 leaves just the two end points.
    for (Int i = sector.Ipoint1; i <= sector.Ipoint2; ++i)
        if (i != 0) UpdatePointEnthalpy(side, b, points(i));
    UpdatePointEnthalpy(side, b, sector.OutletHT);

    sector.OutletState.SpecificEnthalpy =
        sector.OutletHT.PointFlowState.SpecificEnthalpy - e(kEnergyTermBeforeOutletEnd);
    sector.StartOutletState.SpecificEnthalpy =
        sector.OutletState.SpecificEnthalpy - (e(kEnergyTermOutlet) - e(kEnergyTermBeforeOutletEnd));
    sector.HeatLoad = m * (sector.OutletState.SpecificEnthalpy - b.hb + e(kEnergyTermOutlet) - e(kEnergyTermInlet));
}

void MeanBranchOutletEnthalpy(PathRecord& path, const SectorTable& sectors, const NodeTable&) {
    if (path.Ifirst <= 0) return;
    // Starts from a real sector location, which also stands when the direction is neither of the
    // two tested below.
    Real zOutlet = sectors(path.Ifirst).Z_locOut;
    {
        ChainSteps steps("MeanBranchOutletEnthalpy", NetworkModel::MaxSectors);
        for (Int s = path.Ifirst; s > 0; s = std::abs(sectors(s).InextSector)) {
            steps.Take();
            const Real z = sectors(s).Z_locOut;
            // A path from end A ends at the largest location from end A.
            if (path.PathDirection == kFlowFromEndA) zOutlet = std::max(zOutlet, z);
            if (path.PathDirection == kFlowFromEndB) zOutlet = std::min(zOutlet, z);
        }
    }
    Real weighted = 0.0, weights = 0.0;
    ChainSteps steps("MeanBranchOutletEnthalpy", NetworkModel::MaxSectors);
    // A second pass, because the outlet location is known only once every sector has been seen.
    for (Int s = path.Ifirst; s > 0; s = std::abs(sectors(s).InextSector)) {
        steps.Take();
        const SectorRecord& sector = sectors(s);
        // A positive link means the stream goes on in series, so its sector is no chain end. With
        // the outlet at 6.00 m, an end at 5.97 m counts and one at 5.90 m does not.
        if (sector.InextSector > 0 || std::abs(sector.Z_locOut - zOutlet) >= kOutletReach_m) continue;
        // Shares of 0.25 at 400000 J/kg and 0.75 at 420000 J/kg give 415000 J/kg; dividing by the
        // summed shares means they need not add up to 1.
        weighted += sector.StartOutletState.SpecificEnthalpy * sector.FlowFrac;
        weights += sector.FlowFrac;
    }
    // No chain end with a share: the outlet enthalpy stays as it was.
    if (weights != 0.0) path.StartOutletState.SpecificEnthalpy = weighted / weights;
}

void RepositionSidePoints(const SideRecord& side, const PathTable& paths, SectorTable& sectors, PointTable& points) {
    const PathRecord& f = paths(side.Ifirst);
    if (f.KnetPath == kPathOfSectors) {
        RepositionPathPoints(side, f, sectors, points);
        return;
    }
    ChainSteps steps("RepositionSidePoints", NetworkModel::MaxPaths);
    for (Int q = f.Ifirst; q > 0; q = std::abs(paths(q).InextPath)) {
        steps.Take();
        RepositionPathPoints(side, paths(q), sectors, points);
    }
}

void RepositionPathPoints(const SideRecord& side, const PathRecord& path, SectorTable& sectors, PointTable& points) {
    ChainSteps steps("RepositionPathPoints", NetworkModel::MaxSectors);
    // Made negative so that the first sector passes the test below; a path without sectors gives 0
    // and the loop does not run.
    Int link = -path.Ifirst;  // the first sector starts at the path inlet
    for (Int s = path.Ifirst; s > 0; s = std::abs(link)) {
        steps.Take();
        // Sectors reached by a positive link are stepped over but still followed: the chain 7, 8,
        // -9 re-places the points of 7 and 9 and leaves those of 8.
        if (link < 0) RepositionSectorPoints(side, path, sectors(s), points);
        link = sectors(s).InextSector;
    }
}

void RepositionSectorPoints(const SideRecord&, const PathRecord&, SectorRecord& sector, PointTable& points) {
    const PointRecord& in = sector.InletHT;
    const PointRecord& out = sector.OutletHT;
    const Real effective = out.PointVector(kVectorEffectiveArea) - in.PointVector(kVectorEffectiveArea);
    // Without a change of effective area the points keep their places.
    if (effective == 0.0) return;
    // End points at 2 m and 6 m with 8 m2 of effective area between them give 0.5 m/m2, so a point
    // 3 m2 past the inlet end moves to 3.5 m. The end points themselves stay put.
    const Real slope = (out.Z_path - in.Z_path) / effective;  // [m/m2]
    for (Int i = sector.Ipoint1; i <= sector.Ipoint2; ++i) {
        if (i == 0) continue;
        PointRecord& p = points(i);
        p.Z_path = in.Z_path + slope * (p.PointVector(kVectorEffectiveArea) - in.PointVector(kVectorEffectiveArea));
        Int pass = 0;
        // Has to follow the new `Z_path`, from which the point's location is found.
        LocatePositionOnPath(kLocationFromPath, sector, pass, p);
    }
}

}  // namespace pf
