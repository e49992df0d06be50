// The march of a side's state vector and the side point updates.
#include "simulation/steps/SideMarch.hpp"

#include <algorithm>
#include <cstdlib>

#include "simulation/flow/StateVectorOperations.hpp"
#include "simulation/paths/ChainSteps.hpp"
#include "simulation/steps/SectorMarch.hpp"

namespace pf {

namespace {

// A working duty larger than the specified one is brought back to this share of it.
constexpr Real kWorkingDutyShare = 0.999;

// The area-ratio statistics of a chain.
struct RatioBounds {
    // Starting high for the minimum and at zero for the maximum lets the first usual ratio set
    // both; a chain without members keeps the start values, with the minimum above the maximum.
    Real min = kAreaRatioMinStart;
    Real max = kAreaRatioMaxStart;
    void Take(Real ratio) {
        min = std::min(min, ratio);
        max = std::max(max, ratio);
    }
};

}  // namespace

Real AreaRatioOfChange(const StateVector& in, const StateVector& out) {
    const Real effective = out(kVectorEffectiveArea) - in(kVectorEffectiveArea);
    if (effective == 0.0) return 1.0;
    // An area growing by 30 while the effective area grows by 20 gives 1.5.
    return (out(kVectorArea) - in(kVectorArea)) / effective;
}

void MarchSideStates(SideRecord& side, PathTable& paths, SectorTable& sectors, PointTable& points, NodeTable& nodes,
                     StackStepShares& shares) {
    // The sectors add their outflow to the junction vectors, so these are reset before the march;
    // otherwise the sums of the last march would remain. Nodes of other sides keep theirs.
    for (Int k = 1; k <= NetworkModel::MaxNodes; ++k)
        if (nodes(k).NodeSide == side.Iside) InitSixUnsetReals(nodes(k).NodeVector);

    PathRecord& f = paths(side.Ifirst);
    f.InletVector = side.InletVector;
    Real heldBack = 0.0;
    if (f.KnetPath == kPathOfSectors) {
        heldBack = MarchPathStates(side, f, sectors, points, nodes, shares);
    } else {
        // The outlet starts as the inlet and takes the change over each branch, which holds for
        // series and parallel alike: from an inlet of 5, changes of 30 and 20 give 55.
        f.OutletVector = f.InletVector;
        RatioBounds bounds;
        ChainSteps steps("MarchSideStates", NetworkModel::MaxPaths);
        // The first branch starts at the side inlet, as every parallel one does.
        Int q = f.Ifirst;
        if (q > 0) paths(q).InletVector = f.InletVector;
        while (q > 0) {
            steps.Take();
            PathRecord& branch = paths(q);
            heldBack += MarchPathStates(side, branch, sectors, points, nodes, shares);
            bounds.Take(branch.AreaRatio);
            const Int next = branch.InextPath;
            AddSixVectorChange(branch.InletVector, branch.OutletVector, f.OutletVector);
            if (next > 0) paths(next).InletVector = branch.OutletVector;
            q = std::abs(next);
            if (next < 0) paths(q).InletVector = f.InletVector;
        }
        f.AreaRatioMin = bounds.min;
        f.AreaRatioMax = bounds.max;
        // The ratio comes from the summed areas, not from the mean of the branch ratios, so large
        // branches count for more.
        f.AreaRatio = AreaRatioOfChange(f.InletVector, f.OutletVector);
    }
    side.OutletVector = f.OutletVector;
    side.AreaRatioMin = f.AreaRatioMin;
    side.AreaRatio = f.AreaRatio;
    side.AreaRatioMax = f.AreaRatioMax;
    // The march sums in units of Qscale; the product turns the sum into heat.
    side.HeldBackHeat = side.Qscale * heldBack;
}

Real MarchPathStates(const SideRecord& side, PathRecord& path, SectorTable& sectors, PointTable& points,
                     NodeTable& nodes, StackStepShares& shares) {
    Real heldBack = 0.0;
    RatioBounds bounds;
    ChainSteps steps("MarchPathStates", NetworkModel::MaxSectors);
    path.OutletVector = path.InletVector;
    Int s = path.Ifirst;
    if (s > 0) sectors(s).InletHT.PointVector = path.InletVector;
    while (s > 0) {
        steps.Take();
        SectorRecord& sector = sectors(s);
        StateVector& in = sector.InletHT.PointVector;
        const StateVector& out = sector.OutletHT.PointVector;
        // `in` is a reference, so the junction's share changes the sector's inlet vector itself
        // before its points are marched. The junction holds what the sectors marched so far have
        // put in, so the sectors feeding it have to come earlier in the walk.
        if (sector.InodeIn > 0)
            BlendSixVectors(kBlendAddScaled, in, nodes(sector.InodeIn).NodeVector, sector.FlFracNodeIn, in);
        heldBack += MarchSectorPoints(side, path, sector, points, shares);
        if (sector.InodeOut > 0) {
            StateVector& junction = nodes(sector.InodeOut).NodeVector;
            BlendSixVectors(kBlendAddScaled, junction, out, sector.FlFracNodeOut, junction);
        }
        bounds.Take(AreaRatioOfChange(in, out));
        const Int next = sector.InextSector;
        AddSixVectorChange(in, out, path.OutletVector);
        if (next > 0) {
            StateVector& following = sectors(next).InletHT.PointVector;
            // With 0.3 of the outlet gone to the junction, 0.7 of the vector starts the next
            // sector. The path's sum is unaffected, as it is made of the changes over the sectors.
            if (sector.InodeOut < 1)
                following = out;
            else
                BlendSixVectors(kBlendScaledSecond, out, out, 1.0 - sector.FlFracNodeOut, following);
        }
        s = std::abs(next);
        if (next < 0) sectors(s).InletHT.PointVector = path.InletVector;
    }
    path.AreaRatioMin = bounds.min;
    path.AreaRatioMax = bounds.max;
    path.AreaRatio = AreaRatioOfChange(path.InletVector, path.OutletVector);
    return heldBack;
}

void CopySideValueToSectors(const SolverControlBlock& control, const SideRecord& side, SectorTable& sectors) {
    // The match is by stream number, not by the path chain, so a sector of the stream takes the
    // scale whether or not the side's paths reach it.
    for (Int s = 1; s <= control.SectorCount; ++s)
        if (sectors(s).Istream == side.Istream) sectors(s).SectorAreaScale = side.AreaScale;
}

void UpdateSidePointValues(Int mode, const SideRecord& side, const PathTable& paths, SectorTable& sectors,
                           PointTable& points) {
    const PathRecord& f = paths(side.Ifirst);
    if (f.KnetPath == kPathOfSectors) {
        UpdatePathPointValues(mode, side, f, sectors, points);
        return;
    }
    ChainSteps steps("UpdateSidePointValues", NetworkModel::MaxPaths);
    for (Int q = f.Ifirst; q > 0; q = std::abs(paths(q).InextPath)) {
        steps.Take();
        UpdatePathPointValues(mode, side, paths(q), sectors, points);
    }
}

void UpdatePathPointValues(Int mode, const SideRecord&, const PathRecord& path, SectorTable& sectors,
                           PointTable& points) {
    ChainSteps steps("UpdatePathPointValues", NetworkModel::MaxSectors);
    for (Int s = path.Ifirst; s > 0; s = std::abs(sectors(s).InextSector)) {
        steps.Take();
        UpdateSectorPointValues(mode, sectors(s), points);
    }
}

namespace {

// The group means of one sector's points.
void SetGroupMeanTemperatures(const SectorRecord& sector, PointTable& points) {
    Int group = 0;  // the group being gathered; 0 none
    Int first = 0, last = 0, count = 0;
    Real length = 0.0, integral = 0.0;  // [m], [K m]
    Real zPrevious = 0.0, tPrevious = 0.0;
    // Closes the group gathered so far. A single point keeps its temperature, and a run of zero
    // length is left alone to avoid dividing by it.
    const auto close = [&] {
        if (count > 1 && length != 0.0) {
            for (Int j = first; j <= last; ++j)
                if (j != 0) points(j).PointFlowState.Temperature = integral / length;
        }
        group = 0;
        count = 0;
    };
    for (Int i = sector.Ipoint1; i <= sector.Ipoint2; ++i) {
        if (i == 0) continue;
        const PointRecord& p = points(i);
        // A change of group, also to no group, closes the run before the new point is taken in.
        // The means are written to earlier points only, so the temperatures still to be read are
        // the original ones.
        if (count > 0 && p.MixGroup != group) close();
        if (p.MixGroup <= 0) continue;
        const Real T = p.PointFlowState.Temperature;
        if (count == 0) {
            group = p.MixGroup;
            first = i;
            length = integral = 0.0;
        } else {
            const Real dz = p.Z_path - zPrevious;
            length += dz;
            // Temperatures of 300, 310 and 330 at 0, 1 and 3 m give 305 + 640 = 945 K m over 3 m,
            // so each point of the run takes 315 K.
            integral += 0.5 * (T + tPrevious) * dz;
        }
        last = i;
        ++count;
        zPrevious = p.Z_path;
        tPrevious = T;
    }
    close();
}

Real FlowTimesEnthalpy(const PointRecord& p) { return p.PointFlowState.MassFlow * p.PointFlowState.SpecificEnthalpy; }

// The step heats of one sector's points and end points.
void SetStepHeats(SectorRecord& sector, PointTable& points) {
    PointRecord* previous = &sector.InletHT;
    previous->StepHeatIn = 0.0;
    const auto step = [&](PointRecord& p) {
        const Real d = FlowTimesEnthalpy(p) - FlowTimesEnthalpy(*previous);
        p.StepHeatIn = d;
        // The difference is stored on both sides of its step, so the StepHeatIn values add up to
        // the change of m h over the whole sector.
        previous->StepHeatOut = d;
        previous = &p;
    };
    for (Int i = sector.Ipoint1; i <= sector.Ipoint2; ++i)
        if (i != 0) step(points(i));
    step(sector.OutletHT);
    sector.OutletHT.StepHeatOut = 0.0;
}

}  // namespace

void UpdateSectorPointValues(Int mode, SectorRecord& sector, PointTable& points) {
    if (mode == kPointGroupMeans) SetGroupMeanTemperatures(sector, points);
    if (mode == kPointStepHeats) SetStepHeats(sector, points);
}

void ScaleSideWorkingDuty(Int mode, SideRecord& side, Real factor) {
    // The factor passed in is replaced here and is never below 1: a load of 120 on a duty of 100
    // gives 1.2, a load of 80 gives 1, and a zero duty gives 1.
    if (mode == kScaleDutyToHeatLoad) factor = side.MaxLoad != 0.0 ? std::max(1.0, side.HeatLoad / side.MaxLoad) : 1.0;
    side.MaxLoad *= factor;
    // Magnitudes are compared, so duties of either sign work, and the result takes the sign of the
    // estimate: 120 against 110 becomes 109.89.
    if (std::abs(side.MaxLoadEstimate) < std::abs(side.MaxLoad))
        side.MaxLoad = kWorkingDutyShare * side.MaxLoadEstimate;
}

}  // namespace pf
