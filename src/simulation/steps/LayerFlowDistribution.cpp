// The distribution of a side's flow along its paths, the relaxation of its
// layer shares and the thermosiphon redistribution with a corrected total.
#include "simulation/steps/LayerFlowDistribution.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "simulation/paths/ChainSteps.hpp"
#include "simulation/steps/LayerFlowRedistribution.hpp"
#include "simulation/steps/SideLoadScaling.hpp"

namespace pf {

namespace {

//! Calls visit(s) for each sector of the chain from `first`, following the
//! links by their magnitude, at most once round the sector table.
template <typename Visit>
void WalkChain(const char* routine, Int first, const SectorTable& sectors, Visit visit) {
    ChainSteps steps(routine, NetworkModel::MaxSectors);
    for (Int s = first; s > 0;) {
        steps.Take();
        const Int link = sectors(s).InextSector;
        visit(s);
        s = std::abs(link);
    }
}

//! The junction's gathered flow [kg/s].
Real& Gathered(NodeTable& nodes, Int junction) { return nodes(junction).NodeFlowState.MassFlow; }

// The thermosiphon variants: the root that corrects the total is held within
// these bounds.
constexpr Real kLeastTotalRoot = 0.8;
constexpr Real kLargestTotalRoot = 1.2;
//! The weight 1 / x of a layer's friction takes its smoothed form below this
//! outlet vapour fraction: 1 / (0.2 (0.1 - x) + 0.1), 10 at 0.1 as 1 / x is.
constexpr Real kSmoothedBelowQuality = 0.1;
constexpr Real kSmoothingSlope = 0.2;
//! The enthalpy stretch of a layer is at most 1 / (0.99 x + 0.01).
constexpr Real kStretchCapSlope = 0.99;
constexpr Real kStretchCapOffset = 0.01;
//! The starting value of the least gravity head.
constexpr Real kGravityScanStart = 1e20;

Real FrictionWeight(Real x) {
    if (x < kSmoothedBelowQuality) return 1.0 / (kSmoothingSlope * (kSmoothedBelowQuality - x) + kSmoothedBelowQuality);
    return 1.0 / x;
}

//! The body the two variants share.
void RedistributeThermosiphonWithTotal(const char* routine, const SolverControlBlock& control, SideRecord& side,
                                       PathTable& paths, SectorTable& sectors, PointTable& points) {
    if (side.Ifirst == 0) return;
    const Int first = paths(side.Ifirst).Ifirst;
    const Real available = side.InletState.Pressure - side.OutTargetState.Pressure;
    const Real oldTotal = side.InletState.MassFlow;
    const bool apply = side.LayerFlowMode == kLayerFlowsApplied;
    const auto each = [&](auto visit) { WalkChain(routine, first, sectors, [&](Int s) { visit(sectors(s)); }); };

    // Each layer's friction weighted by 1 / x against the flow-weighted mean weight.
    Real flowSum = 0.0;
    Real weightSum = 0.0;
    each([&](const SectorRecord& sector) {
        const Real m = sector.StartInletState.MassFlow;
        flowSum += m;
        weightSum += m * FrictionWeight(sector.OutletState.VapourFraction);
    });
    const Real meanWeight = flowSum != 0.0 && weightSum != 0.0 ? weightSum / flowSum : 1.0;
    const auto drive = [&](const SectorRecord& sector) {
        const Real friction = -sector.CumFrictionLoss * FrictionWeight(sector.OutletState.VapourFraction) / meanWeight;
        return friction + std::min(available, -sector.CumGravityLoss);
    };

    Real driveSum = 0.0;
    Real gmin = kGravityScanStart;
    each([&](const SectorRecord& sector) {
        driveSum += sector.StartInletState.MassFlow * drive(sector);
        gmin = std::min(gmin, -sector.CumGravityLoss);
    });
    const Real meanDrive = driveSum / flowSum;

    // The corrected total, its change held to the side's thermosiphon step.
    Real root = std::sqrt((meanDrive - gmin) / (available - gmin));
    root = std::isfinite(root) ? std::clamp(root, kLeastTotalRoot, kLargestTotalRoot) : 1.0;
    const Real largestChange = std::abs(control.StepThSiph * oldTotal) / kThermosiphonFlowStep;
    const Real newTotal = oldTotal + std::clamp(oldTotal / root - oldTotal, -largestChange, largestChange);

    Real balancedSum = 0.0;
    each([&](SectorRecord& sector) {
        const Real m = sector.StartInletState.MassFlow;
        if (-sector.CumGravityLoss > available)
            sector.BalancedFlow = GravityLimitedLayerFlow(sector, oldTotal);
        else if (flowSum == 0.0)
            sector.BalancedFlow = m;
        else
            sector.BalancedFlow = m / LayerBalanceFactor(drive(sector) - gmin, meanDrive - gmin);
        balancedSum += sector.BalancedFlow;
    });

    side.ScalingMode = kScaleEnthalpyRise;
    const Real normalise = balancedSum != 0.0 ? newTotal / balancedSum : 1.0;
    Real total = 0.0;
    each([&](SectorRecord& sector) {
        sector.BalancedFlow *= normalise;
        const Real cap = 1.0 / (kStretchCapSlope * sector.OutletState.VapourFraction + kStretchCapOffset);
        total += StepThermosiphonLayerFlow(apply, cap, side, sector, points);
    });
    side.InletState.MassFlow = side.OutletState.MassFlow = total;
    if (oldTotal != 0.0) side.HeatLoad *= total / oldTotal;
}

}  // namespace

void DistributeSideFlow(SideRecord& side, PathTable& paths, SectorTable& sectors, PointTable& points,
                        NodeTable& nodes) {
    if (side.Ifirst == 0) return;
    PathRecord& head = paths(side.Ifirst);
    head.InletState.MassFlow = side.InletState.MassFlow;
    if (head.KnetPath == kPathOfSectors) {
        DistributePathFlow(side, head, sectors, points, nodes);
        return;
    }
    ChainSteps steps("DistributeSideFlow", NetworkModel::MaxPaths);
    Int previous = 0;
    for (Int q = head.Ifirst; q > 0;) {
        steps.Take();
        PathRecord& branch = paths(q);
        const bool inSeries = previous != 0 && paths(previous).InextPath == q;
        branch.InletState.MassFlow =
            inSeries ? paths(previous).OutletState.MassFlow : head.InletState.MassFlow * branch.FlowFrac;
        DistributePathFlow(side, branch, sectors, points, nodes);
        previous = q;
        q = std::abs(branch.InextPath);
    }
}

void DistributePathFlow(SideRecord&, PathRecord& path, SectorTable& sectors, PointTable& points, NodeTable& nodes) {
    const Real inletFlow = path.InletState.MassFlow;
    WalkChain("DistributePathFlow", path.Ifirst, sectors, [&](Int s) {
        const SectorRecord& sector = sectors(s);
        if (sector.InodeIn != 0) Gathered(nodes, sector.InodeIn) = 0.0;
        if (sector.InodeOut != 0) Gathered(nodes, sector.InodeOut) = 0.0;
    });
    Int previous = 0;
    WalkChain("DistributePathFlow", path.Ifirst, sectors, [&](Int s) {
        SectorRecord& sector = sectors(s);
        const bool inSeries = previous != 0 && sectors(previous).InextSector == s;
        Real flow = inSeries ? sectors(previous).OutletState.MassFlow : inletFlow * sector.FlowFrac;
        if (sector.InodeIn != 0) flow += sector.FlFracNodeIn * Gathered(nodes, sector.InodeIn);
        sector.InletState.MassFlow = flow;
        CopySectorValueToPoints(sector, points);
        if (sector.InodeOut != 0) {
            const Real leaving = sector.FlFracNodeOut * flow;
            sector.OutletState.MassFlow = flow - leaving;
            Gathered(nodes, sector.InodeOut) += leaving;
        }
        previous = s;
    });
    path.OutletState.MassFlow = inletFlow;
}

void RelaxSideLayerShares(const SideRecord& side, PathTable& paths, SectorTable& sectors, PointTable& points,
                          NodeTable& nodes) {
    if (side.Ifirst == 0) return;
    PathRecord& path = paths(side.Ifirst);
    const Real pathFlow = path.InletState.MassFlow;
    const Real relaxation = side.FlowRelaxation;
    // A sector's new flow, from its walk inlet flow and balanced flow, which
    // the relaxation leaves as they are.
    const auto relaxed = [&](const SectorRecord& sector) {
        return (1.0 - relaxation) * sector.StartInletState.MassFlow + relaxation * sector.BalancedFlow;
    };
    Real loadSum = 0.0;
    Int previous = 0;
    WalkChain("RelaxSideLayerShares", path.Ifirst, sectors, [&](Int s) {
        SectorRecord& sector = sectors(s);
        const Real old = sector.StartInletState.MassFlow;
        const Real next = relaxed(sector);
        sector.FlowFrac = next / pathFlow;
        if (old != 0.0) sector.HeatLoad *= next / old;
        if (sector.InodeIn != 0) sector.FlFracNodeIn = next / Gathered(nodes, sector.InodeIn);
        // The sector walked before this one feeds it when its link is in series.
        if (previous != 0 && sectors(previous).InextSector == s) {
            const Real feeding = relaxed(sectors(previous));
            sectors(previous).FlFracNodeOut = (feeding - next) / feeding;
        }
        loadSum += sector.HeatLoad;
        previous = s;
    });
    if (loadSum == 0.0) return;
    SideRecord stretch = side;
    stretch.ScalingMode = kScaleEnthalpyRise;
    stretch.ScaleValue = path.PathHeatLoad / loadSum;
    stretch.InletState.SpecificEnthalpy = path.InletState.SpecificEnthalpy;
    ScalePathStates(stretch, path, sectors, points);
}

void RedistributeThermosiphonFlowsA(const SolverControlBlock& control, SideRecord& side, PathTable& paths,
                                    SectorTable& sectors, PointTable& points) {
    RedistributeThermosiphonWithTotal("RedistributeThermosiphonFlowsA", control, side, paths, sectors, points);
}

void RedistributeThermosiphonFlowsB(const SolverControlBlock& control, SideRecord& side, PathTable& paths,
                                    SectorTable& sectors, PointTable& points) {
    RedistributeThermosiphonWithTotal("RedistributeThermosiphonFlowsB", control, side, paths, sectors, points);
}

}  // namespace pf
