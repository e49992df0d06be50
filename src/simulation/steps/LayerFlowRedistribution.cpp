// The layer flow redistribution among the parallel sectors of a side.
#include "simulation/steps/LayerFlowRedistribution.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "simulation/paths/ChainSteps.hpp"
#include "simulation/steps/SideLoadScaling.hpp"
#include "stores/PhaseCodes.hpp"

namespace pf {

namespace {

// A sector's flow is balanced by the square root of its pressure-change
// ratio, the ratio held within these bounds.
constexpr Real kLeastPressureRatio = 0.1;
constexpr Real kLargestPressureRatio = 10.0;

// Accumulators of the sector groups: group 0 (chain ends without a junction)
// and one per slot of the path's junction list.
constexpr Int kJunctionSlots = 5;
constexpr Int kNoGroup = -1;

// The starting values of the smallest and largest gravity change.
constexpr Real kGravityScanStart = 1e20;

// Estimates of a gravity-limited thermosiphon layer from its outlet state:
// twice its flow with a subcooled outlet, 0.9 of it with a superheated one,
// and never below this share of its part of the side flow.
constexpr Real kSubcooledEstimate = 2.0;
constexpr Real kSuperheatedEstimate = 0.9;
constexpr Real kLeastLayerShare = 0.001;
// The cap of the enthalpy stretch: 1.011 / (x + 0.001) keeps the outlet
// below slightly superheated.
constexpr Real kStretchCapNumerator = 1.011;
constexpr Real kRedistributionCapOffset = 0.001;

// The group of a sector of the first path: the slot of its outlet junction,
// 0 when it ends a chain without one, else none.
Int SectorGroup(const SectorRecord& sector, const PathRecord& path) {
    Int slot = kNoGroup;
    FindJunctionSlot(sector.InodeOut, path, slot);
    if (slot > 0) return slot;
    if (sector.InextSector < 1 && sector.InodeOut == 0) return 0;
    return kNoGroup;
}

}  // namespace

Real LayerBalanceFactor(Real numerator, Real denominator) {
    Real ratio = numerator / denominator;
    if (std::isnan(ratio)) ratio = 1.0;
    return std::sqrt(std::max(kLeastPressureRatio, std::min(kLargestPressureRatio, ratio)));
}

Real GravityLimitedLayerFlow(const SectorRecord& sector, Real sideFlow) {
    const Real m = sector.StartInletState.MassFlow;
    const FlowState& out = sector.OutletState;
    Real estimate = m;
    if (out.RegionCode == kRegionSubcooledLiquid) {
        estimate = kSubcooledEstimate * m;
    } else if (out.RegionCode == kRegionSuperheatedVapour) {
        estimate = kSuperheatedEstimate * m;
    } else {
        const Real q = sector.HeatLoad;
        estimate = m * std::abs(q / (q + m * (1.0 - out.VapourFraction) / out.TwoPhaseTerm));
    }
    const Real floor = kLeastLayerShare * sideFlow * sector.FlowFrac;
    return std::isfinite(estimate) ? std::max(estimate, floor) : floor;
}

Real StepThermosiphonLayerFlow(bool apply, Real stretchCap, SideRecord& side, SectorRecord& sector,
                               PointTable& points) {
    const Real m = sector.InletState.MassFlow;
    if (!apply) return m;
    const Real next = (1.0 - kThermosiphonFlowStep) * m + kThermosiphonFlowStep * sector.BalancedFlow;
    if (side.LayerStateMode > 0 && m != 0.0) {
        const Real ratio = next / m;
        side.ScaleValue = std::min(1.0 / ratio, stretchCap);
        ScaleSectorStates(side, sector, points);
    }
    sector.InletState.MassFlow = next;
    CopySectorValueToPoints(sector, points);
    return next;
}

void FindJunctionSlot(Int junction, const PathRecord& path, Int& slot) {
    slot = -1;
    if (junction == 0) return;
    for (Int i = 1; i <= kJunctionSlots; ++i) {
        if (path.NodeList(i) == junction) {
            slot = i;
            return;
        }
    }
}

void CopySectorValueToPoints(SectorRecord& sector, PointTable& points) {
    const Real flow = sector.InletState.MassFlow;
    sector.StartInletState.MassFlow = flow;
    sector.InletHT.PointFlowState.MassFlow = flow;
    for (Int i = sector.Ipoint1; i <= sector.Ipoint2; ++i)
        if (i != 0) points(i).PointFlowState.MassFlow = flow;
    sector.OutletHT.PointFlowState.MassFlow = flow;
    sector.OutletState.MassFlow = flow;
    sector.StartOutletState.MassFlow = flow;
}

void RedistributeSideLayerFlows(SideRecord& side, PathTable& paths, SectorTable& sectors, PointTable& points,
                                NodeTable&) {
    if (side.Ifirst == 0) return;
    const PathRecord& path = paths(side.Ifirst);
    const Real inletLoss = side.PressureDropScale * path.InletHeaderTerms(1);
    const bool apply = side.LayerFlowMode == kLayerFlowsApplied;

    // Each pass walks the chain by the magnitude of its links, at most once
    // round the sector table.
    auto walk = [&](Int first, auto visit) {
        ChainSteps steps("RedistributeSideLayerFlows", NetworkModel::MaxSectors);
        for (Int s = first; s > 0;) {
            steps.Take();
            const Int link = sectors(s).InextSector;
            if (!visit(s)) return;
            s = std::abs(link);
        }
    };

    // Group flows and flow-weighted pressure changes; the gravity range.
    RealArray1<kJunctionSlots + 1> flowSum{};  // group k at index k + 1
    RealArray1<kJunctionSlots + 1> dpSum{};
    RealArray1<kJunctionSlots + 1> balancedSum{};
    Real gmin = kGravityScanStart;
    Real gmax = -kGravityScanStart;
    walk(path.Ifirst, [&](Int s) {
        const SectorRecord& sector = sectors(s);
        gmin = std::min(gmin, sector.CumGravityLoss);
        gmax = std::max(gmax, sector.CumGravityLoss);
        const Int k = SectorGroup(sector, path);
        if (k != kNoGroup) {
            const Real m = sector.StartInletState.MassFlow;
            flowSum(k + 1) += m;
            dpSum(k + 1) += m * (sector.CumFrictionLoss + sector.CumGravityLoss);
        }
        return true;
    });
    const Real reference = (std::abs(gmin) < std::abs(gmax) ? gmin : gmax) + inletLoss;

    // The balanced flow of each grouped sector.
    walk(path.Ifirst, [&](Int s) {
        SectorRecord& sector = sectors(s);
        const Int k = SectorGroup(sector, path);
        if (k == kNoGroup) return true;
        const Real m = sector.StartInletState.MassFlow;
        if (flowSum(k + 1) == 0.0) {
            sector.BalancedFlow = m;
        } else {
            const Real dp = sector.CumFrictionLoss + sector.CumGravityLoss;
            const Real groupMean = dpSum(k + 1) / flowSum(k + 1);
            sector.BalancedFlow = m / LayerBalanceFactor(dp - reference, groupMean - reference);
        }
        balancedSum(k + 1) += sector.BalancedFlow;
        return true;
    });

    // Normalise each group to its total flow, apply, and give the sectors in
    // series before a grouped sector the same flow.
    Int pending = 0;
    walk(path.Ifirst, [&](Int s) {
        SectorRecord& sector = sectors(s);
        const Int k = SectorGroup(sector, path);
        if (k == kNoGroup) {
            if (pending == 0) pending = s;
            return true;
        }
        if (balancedSum(k + 1) != 0.0) sector.BalancedFlow *= flowSum(k + 1) / balancedSum(k + 1);
        if (apply) {
            const Real flow = sector.InletState.MassFlow;
            sector.InletState.MassFlow = (1.0 - side.FlowRelaxation) * flow + side.FlowRelaxation * sector.BalancedFlow;
            CopySectorValueToPoints(sector, points);
        }
        ChainSteps steps("RedistributeSideLayerFlows", NetworkModel::MaxSectors);
        for (Int q = pending; q > 0 && q != s; q = std::abs(sectors(q).InextSector)) {
            steps.Take();
            SectorRecord& before = sectors(q);
            before.BalancedFlow = sector.BalancedFlow;
            if (apply) {
                before.InletState.MassFlow = sector.InletState.MassFlow;
                CopySectorValueToPoints(before, points);
            }
        }
        pending = 0;
        return true;
    });
}

void RedistributeThermosiphonLayerFlows(Int, const SolverControlBlock&, SideRecord& side, PathTable& paths,
                                        SectorTable& sectors, PointTable& points) {
    if (side.Ifirst == 0) return;
    const PathRecord& path = paths(side.Ifirst);
    const Real available = side.InletState.Pressure - side.OutTargetState.Pressure;
    const Real sideFlow = side.InletState.MassFlow;
    const bool apply = side.LayerFlowMode == kLayerFlowsApplied;

    // The parallel sectors, walked by the magnitude of their links.
    auto walk = [&](auto visit) {
        ChainSteps steps("RedistributeThermosiphonLayerFlows", NetworkModel::MaxSectors);
        for (Int s = path.Ifirst; s > 0;) {
            steps.Take();
            const Int link = sectors(s).InextSector;
            visit(sectors(s));
            s = std::abs(link);
        }
    };
    auto drive = [&](const SectorRecord& sector) {
        return -sector.CumFrictionLoss + std::min(available, -sector.CumGravityLoss);
    };

    Real flowSum = 0.0;
    Real driveSum = 0.0;
    Real gmin = kGravityScanStart;
    walk([&](SectorRecord& sector) {
        const Real m = sector.StartInletState.MassFlow;
        flowSum += m;
        driveSum += m * drive(sector);
        gmin = std::min(gmin, -sector.CumGravityLoss);
    });
    const Real meanDrive = driveSum / flowSum;

    Real balancedSum = 0.0;
    walk([&](SectorRecord& sector) {
        const Real m = sector.StartInletState.MassFlow;
        if (-sector.CumGravityLoss > available) {
            sector.BalancedFlow = GravityLimitedLayerFlow(sector, sideFlow);
        } else if (flowSum == 0.0) {
            sector.BalancedFlow = m;
        } else {
            sector.BalancedFlow = m / LayerBalanceFactor(drive(sector) - gmin, meanDrive - gmin);
        }
        balancedSum += sector.BalancedFlow;
    });

    side.ScalingMode = kScaleEnthalpyRise;
    const Real normalise = balancedSum != 0.0 ? sideFlow / balancedSum : 1.0;
    Real loadSum = 0.0;
    walk([&](SectorRecord& sector) {
        sector.BalancedFlow *= normalise;
        const Real cap = kStretchCapNumerator / (sector.OutletState.VapourFraction + kRedistributionCapOffset);
        const Real next = StepThermosiphonLayerFlow(apply, cap, side, sector, points);
        loadSum += next * (sector.OutletState.SpecificEnthalpy - sector.InletState.SpecificEnthalpy);
    });
    if (side.LayerFlowMode % 2 != 0) side.HeatLoad = loadSum;
}

}  // namespace pf
