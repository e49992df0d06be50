// The pressure profile of a side and the header nozzle losses.
#include "simulation/steps/SidePressureProfile.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "correlations/headers/HeaderHydraulics.hpp"
#include "services/values/ValueGiven.hpp"
#include "simulation/flow/FlowStateEvaluation.hpp"
#include "simulation/flow/MixStreamStates.hpp"
#include "simulation/paths/ChainSteps.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/DistribWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/simulation/SimulationResults.hpp"

namespace pf {

namespace {

// A step may take the pressure down to this share of its starting value
// before gravity.
constexpr Real kPressureFloorShare = 0.5;

void ClearParts(DpPartSet& parts) {
    for (Int k = 1; k <= DpPartSet::Extent1; ++k) parts(k) = 0.0;
}

// Running flow-weighted sums over the chain ends of a path or the branches of
// a collector: parts of every chain weighted by its flow, pressures at its
// ends. Without any flow each end counts with weight 1, so that the mean
// stays finite.
struct WeightedEnds {
    Real pressure = 0.0;
    DpPartSet parts{};
    Real weight = 0.0;
    Real plainPressure = 0.0;
    DpPartSet plainParts{};
    Int count = 0;
    // Parts and ends are added separately: a path in series adds its parts without ending the
    // chain, so the weight and the count must not grow with it.
    void AddParts(const DpPartSet& q, Real w) {
        for (Int k = 1; k <= DpPartSet::Extent1; ++k) {
            parts(k) += q(k) * w;
            plainParts(k) += q(k);
        }
    }
    void AddEnd(Real p, Real w) {
        pressure += p * w;
        plainPressure += p;
        weight += w;
        ++count;
    }
    // The mean pressure at the ends, and the mean parts added to `into`.
    Real Mean(DpPartSet& into) const {
        const bool weighted = weight > 0.0;
        // Ends at 9 with flow 3 and at 8 with flow 1 give 35 / 4 = 8.75; without flow they give
        // 8.5. With no end at all, the divisor 1 gives zeros instead of an undefined value.
        const Real divisor = weighted ? weight : static_cast<Real>(std::max<Int>(count, 1));
        for (Int k = 1; k <= DpPartSet::Extent1; ++k) into(k) += (weighted ? parts(k) : plainParts(k)) / divisor;
        return (weighted ? pressure : plainPressure) / divisor;
    }
};

}  // namespace

// Adds its changes to `parts` without clearing it, so the caller clears the parts once and lets
// the steps of a chain sum up. The terms are signed changes at unit scale, negative for a drop.
void ApplyPressureStep(const DpPartSet& terms, Real scale, Real reference, Real& pressure, DpPartSet& parts,
                       Real& minimum) {
    Real d1 = terms(kDpPartFriction) * scale;
    const Real d2 = terms(kDpPartGravity) * scale;
    Real d4 = terms(kDpPartAcceleration) * scale;
    // The floor is the lower of the two, so a reference above half the pressure does not tighten
    // it: a pressure of 10 with a reference of 8 has its floor at 5.
    const Real floor = std::min(reference, kPressureFloorShare * pressure);
    // Only a drop is cut: a pressure already at or below its floor (not
    // positive) takes a step without friction or acceleration unchanged.
    if (d1 + d4 < 0.0 && pressure + d1 + d4 < floor) {
        // Friction and acceleration are cut by the same factor so that together they end at the
        // floor. From 10 to a floor of 1, changes of -12 and -3 are cut by 9 / 15 = 0.6 to -7.2
        // and -1.8. Gravity is added uncut afterwards.
        const Real cut = (floor - pressure) / (d1 + d4);
        d1 *= cut;
        d4 *= cut;
    }
    minimum = std::min(minimum, pressure);
    pressure += d1 + d2 + d4;
    // The cut changes are recorded, not the full terms, so the parts still add up to the pressure
    // change.
    parts(kDpPartFriction) += d1;
    parts(kDpPartGravity) += d2;
    parts(kDpPartAcceleration) += d4;
    minimum = std::min(minimum, pressure);
}

// Gives the part of the inlet end loss that falls on one step. With a length of 2, a loss of -10
// and points at 0, 0.5, 1.5 and 3 from the inlet, the steps take -2.5, -5 and, for the remaining
// quarter, -2.5, so the whole loss is used once.
Real SpreadInletEndLoss(const SectorRecord& sector, const PointRecord& previous, const PointRecord& next) {
    const Real length = sector.InletSpreadLength;
    const Real a = std::abs(previous.Z_locatn - sector.Z_locIn);
    const Real b = std::abs(next.Z_locatn - sector.Z_locIn);
    if (length < kSpreadLengthThreshold || a > length) return 0.0;
    const Real loss = sector.InletEndTerms(kSectorEndLoss);
    if (b >= length) return loss * (length - a) / length;
    return loss * (next.Z_path - previous.Z_path) / length;
}

void StepPointPressure(const SectorRecord& sector, Real scale, const PointRecord& previous, PointRecord& next,
                       Real& minimum) {
    const Real dz = next.Z_path - previous.Z_path;
    const Real spread =
        sector.InletSpreadLength > kSpreadLengthThreshold ? SpreadInletEndLoss(sector, previous, next) : 0.0;
    // The gradients are averaged over the two points, and the spread loss joins before the
    // scaling, so the side's scale acts on it as on the rest of the friction.
    Real dF = ((next.DpGradFriction + previous.DpGradFriction) / 2.0 * dz + spread) * scale;
    const Real dG = (next.DpGradGravity + previous.DpGradGravity) / 2.0 * dz * scale;
    Real dA = (previous.AccelerationTerm - next.AccelerationTerm) * scale;
    const Real p = previous.PointFlowState.Pressure;
    const Real half = kPressureFloorShare * p;
    // Whenever this holds, dF + dA is negative, so the division is defined. From 10, changes of -8
    // and -1 would leave 1; the factor 5 / 9 brings them to -5 in all.
    if (p + dF + dA < half && half > 0.0) {
        const Real cut = (half - p) / (dF + dA);
        dF *= cut;
        dA *= cut;
    }
    next.PointFlowState.Pressure = p + dF + dG + dA;
    // Each point carries the parts summed from the sector start, so it takes over those of the
    // point before.
    next.DpParts = previous.DpParts;
    next.DpParts(kDpPartFriction) += dF;
    next.DpParts(kDpPartGravity) += dG;
    next.DpParts(kDpPartAcceleration) += dA;
    minimum = std::min(minimum, next.PointFlowState.Pressure);
}

void ComputeSectorPressureProfile(SideRecord& side, SectorRecord& sector, PointTable& points) {
    const Real scale = side.PressureDropScale;
    Real& minimum = side.StepMinPressure;
    // The march starts at the sector's inlet location, behind its inlet end point.
    PointRecord y = sector.InletHT;
    // The caller has already taken this pressure and the sector's parts through the inlet end
    // terms; the march continues both from there.
    y.PointFlowState = sector.InletState;
    y.DpParts = sector.SectorDpParts;
    // The start keeps the gradients and the acceleration term of the inlet end point, so the step
    // to that point has constant gradients and no acceleration change.
    y.Z_path -= std::abs(y.Z_locatn - sector.Z_locIn);
    y.Z_locatn = sector.Z_locIn;

    StepPointPressure(sector, scale, y, sector.InletHT, minimum);
    y = sector.InletHT;
    for (Int i = sector.Ipoint1; i <= sector.Ipoint2; ++i) {
        if (i == 0) continue;
        PointRecord& point = points(i);
        StepPointPressure(sector, scale, y, point, minimum);
        y = point;
    }
    StepPointPressure(sector, scale, y, sector.OutletHT, minimum);
    y = sector.OutletHT;
    // ...and ends at its outlet location, beyond its outlet end point.
    PointRecord end = sector.OutletHT;
    end.Z_path += std::abs(end.Z_locatn - sector.Z_locOut);
    end.Z_locatn = sector.Z_locOut;
    StepPointPressure(sector, scale, y, end, minimum);

    sector.OutletState.Pressure = end.PointFlowState.Pressure;
    sector.SectorDpParts = end.DpParts;
}

// The caller sets the path's inlet pressure and resets the nodes. Sectors are walked in chain
// order, each handing its outlet pressure to the next one or into a junction, while `running`
// holds the parts since the start of the chain.
void ComputePathPressureProfile(SideRecord& side, PathRecord& path, SectorTable& sectors, PointTable& points,
                                NodeTable& nodes) {
    const Real scale = side.PressureDropScale;
    const Real reference = side.MinPressure;
    Real& minimum = side.StepMinPressure;

    Real afterHeader = path.InletState.Pressure;
    DpPartSet inletParts{};
    ApplyPressureStep(path.InletHeaderTerms, scale, reference, afterHeader, inletParts, minimum);
    path.PressureAfterInletHeader = afterHeader;

    DpPartSet running{};
    WeightedEnds ends;
    ChainSteps steps("ComputePathPressureProfile", NetworkModel::MaxSectors);
    Int s = path.Ifirst;
    if (s != 0) {
        SectorRecord& first = sectors(std::abs(s));
        first.StartInletState.Pressure = afterHeader;
        ClearParts(first.SectorDpParts);
    }
    Int previousLink = 0;
    while (s != 0) {
        steps.Take();
        SectorRecord& sector = sectors(std::abs(s));

        if (sector.InodeIn > 0) {
            const NodeRecord& node = nodes(sector.InodeIn);
            const Real share = sector.FlFracNodeIn;
            if (previousLink < 1) {
                // A chain that starts at a node has no flow arriving from a sector before it, so
                // it takes the node's pressure and parts whole.
                sector.StartInletState.Pressure = node.NodeFlowState.Pressure;
                running = node.NodeDpParts;
            } else {
                // The flow joining at the node and the chain's own flow
                // meet at their flow-weighted mean pressure, with the parts
                // weighted alike: the sector's flow is the two together, so
                // that the chain arriving carries the rest of it. Weighted by
                // the sector's whole flow against the node's, a low-pressure
                // gas redistributed out of its partner's layers left its
                // outlet pressure 1.6 kPa above its inlet pressure less its
                // drop parts.
                const Real inflow = sector.InletState.MassFlow;
                // A share of 0.5 of a node flow of 4 in a sector flow of 10 gives r = 0.2, so a
                // chain pressure of 9 and a node pressure of 8 meet at 8.8. Without inflow the
                // chain's own pressure stays.
                const Real r = inflow > 0.0 ? std::clamp(share * node.NodeFlowState.MassFlow / inflow, 0.0, 1.0) : 0.0;
                for (Int k = 1; k <= DpPartSet::Extent1; ++k)
                    running(k) = (1.0 - r) * running(k) + r * node.NodeDpParts(k);
                sector.StartInletState.Pressure =
                    (1.0 - r) * sector.StartInletState.Pressure + r * node.NodeFlowState.Pressure;
            }
        }

        sector.InletState.Pressure = sector.StartInletState.Pressure;
        DpPartSet inletEnd = sector.InletEndTerms;
        // A spread end loss is charged step by step along the points, so it is taken out here to
        // keep it from counting twice.
        if (sector.InletSpreadLength > kSpreadLengthThreshold) inletEnd(kSectorEndLoss) = 0.0;
        ApplyPressureStep(inletEnd, scale, reference, sector.InletState.Pressure, sector.SectorDpParts, minimum);

        ComputeSectorPressureProfile(side, sector, points);

        Real outletPressure = sector.OutletState.Pressure;
        ApplyPressureStep(sector.OutletEndTerms, scale, reference, outletPressure, sector.SectorDpParts, minimum);

        for (Int k = 1; k <= DpPartSet::Extent1; ++k) running(k) += sector.SectorDpParts(k);
        // `running` leaves out the inlet header, which joins the path's parts only after the walk,
        // so its scaled term is added for the cumulative values.
        sector.CumFrictionLoss = running(kDpPartFriction) + scale * path.InletHeaderTerms(kDpPartFriction);
        sector.CumGravityLoss = running(kDpPartGravity) + scale * path.InletHeaderTerms(kDpPartGravity);
        sector.StartOutletState.Pressure = outletPressure;

        const Int next = sector.InextSector;
        if (sector.InodeOut > 0) {
            NodeRecord& node = nodes(sector.InodeOut);
            const Real share = sector.FlFracNodeOut;
            // The node's flow is read before the mixing below overwrites it, and an unset one
            // counts as zero, so the first chain to arrive sets the node's parts alone. A joining
            // flow of 3 on an old one of 1 gives r = 0.25.
            const Real oldFlow = IsValueGiven(node.NodeFlowState.MassFlow) ? node.NodeFlowState.MassFlow : 0.0;
            const Real joining = share * sector.StartOutletState.MassFlow + oldFlow;
            const Real r = joining > 0.0 ? oldFlow / joining : 0.0;
            for (Int k = 1; k <= DpPartSet::Extent1; ++k)
                node.NodeDpParts(k) = (1.0 - r) * running(k) + r * node.NodeDpParts(k);
            MixStreamStates(kMixScaledSecond, side.Istream, node.NodeFlowState, sector.StartOutletState, share,
                            node.NodeFlowState);
        } else if (next < 1) {
            // A chain that leaves into a junction does not count as a path end, since its flow
            // goes on in the sectors fed from that junction.
            ends.AddParts(running, sector.StartOutletState.MassFlow);
            ends.AddEnd(outletPressure, sector.StartOutletState.MassFlow);
        }

        if (next < 1) {
            ClearParts(running);
            if (next < 0) {
                SectorRecord& branch = sectors(-next);
                branch.StartInletState.Pressure = afterHeader;
                ClearParts(branch.SectorDpParts);
            }
        } else {
            SectorRecord& following = sectors(next);
            following.StartInletState.Pressure = outletPressure;
            ClearParts(following.SectorDpParts);
        }
        previousLink = next;
        s = next;
    }

    // The parts are built up in the order of the flow: inlet header, mean over the chain ends,
    // outlet header. MeanOutletPressure is therefore the pressure before the outlet header.
    path.PathDpParts = inletParts;
    path.MeanOutletPressure = ends.Mean(path.PathDpParts);
    path.OutletState.Pressure = path.MeanOutletPressure;
    ApplyPressureStep(path.OutletHeaderTerms, scale, reference, path.OutletState.Pressure, path.PathDpParts, minimum);
}

void ComputeSidePressureProfile(SideRecord& side, PathTable& paths, SectorTable& sectors, PointTable& points,
                                NodeTable& nodes) {
    // Node flows and parts build up during the walk, so those of this side are cleared first; a
    // leftover flow would weigh in as if it had joined.
    for (Int k = 1; k <= NetworkModel::MaxNodes; ++k) {
        NodeRecord& node = nodes(k);
        if (node.NodeSide != side.Iside) continue;
        InitFlowState(node.NodeFlowState);
        ClearParts(node.NodeDpParts);
    }
    const Real scale = side.PressureDropScale;
    const Real reference = side.MinPressure;
    side.StepMinPressure = kMinPressureStart;
    Real& minimum = side.StepMinPressure;

    PathRecord& f = paths(side.Ifirst);
    f.InletState.Pressure = side.InletState.Pressure;
    ClearParts(f.PathDpParts);
    if (f.KnetPath == kPathOfSectors) {
        ComputePathPressureProfile(side, f, sectors, points, nodes);
    } else {
        Real afterHeader = f.InletState.Pressure;
        DpPartSet inletParts{};
        ApplyPressureStep(f.InletHeaderTerms, scale, reference, afterHeader, inletParts, minimum);
        f.PressureAfterInletHeader = afterHeader;
        WeightedEnds ends;
        ChainSteps steps("ComputeSidePressureProfile", NetworkModel::MaxPaths);
        Int q = f.Ifirst;
        if (q != 0) paths(std::abs(q)).InletState.Pressure = afterHeader;
        while (q != 0) {
            steps.Take();
            PathRecord& branch = paths(std::abs(q));
            ComputePathPressureProfile(side, branch, sectors, points, nodes);
            const Real w = branch.OutletState.MassFlow;
            const Int next = branch.InextPath;
            // Every path's parts count with its flow; a path in series passes
            // its outlet pressure on, the last of a branch ends it.
            ends.AddParts(branch.PathDpParts, w);
            if (next < 1)
                ends.AddEnd(branch.OutletState.Pressure, w);
            else
                paths(next).InletState.Pressure = branch.OutletState.Pressure;
            if (next < 0) paths(-next).InletState.Pressure = afterHeader;
            q = next;
        }
        // The collector's own inlet header counts in its parts, so that the
        // parts add up to the pressure change of the side.
        f.PathDpParts = inletParts;
        f.MeanOutletPressure = ends.Mean(f.PathDpParts);
        f.OutletState.Pressure = f.MeanOutletPressure;
        ApplyPressureStep(f.OutletHeaderTerms, scale, reference, f.OutletState.Pressure, f.PathDpParts, minimum);
    }

    side.SideDpParts = f.PathDpParts;
    // The old outlet pressure has to be read before it is replaced: 10 before and 9.9 now give a
    // ConvergenceP of 0.01.
    const Real previous = side.OutletState.Pressure;
    const Real outlet = f.OutletState.Pressure;
    // Without an earlier outlet pressure the change counts as whole.
    side.ConvergenceP = IsValueGiven(previous) && previous != 0.0 ? 1.0 - outlet / previous : 1.0;
    side.OutletState.Pressure = outlet;
}

// Stores each nozzle pressure change as the friction term of the path's header at unit scale; the
// pressure profile then applies it times the side's scale.
void ComputeStreamHeaderLosses(const SideTable& sides, PathTable& paths) {
    const ArrayModel& am = arrayModel;
    // The number s indexes stream, distributor set, path and side alike, so the count is held to
    // the smallest of these tables.
    const Int streams = std::clamp<Int>(am.Ioption(kIoptionStreamCount), 0,
                                        std::min({ArrayModel::MaxStreams, ArrayModel::MaxDistributorSets,
                                                  NetworkModel::MaxPaths, NetworkModel::MaxSides}));
    const Int perUnit = am.IgeomPF(kIgeomPFExchangersPerUnit);
    // Whole division: 4 exchangers in parallel at 2 per unit give 2 units. A per-unit count that
    // is not positive gives no units and so no nozzles.
    const Int units = perUnit > 0 ? am.IgeomPF(kIgeomPFExchangersInParallel) / perUnit : 0;
    RealArray3<4, 2, 20>& results = simulationResults().StreamLossTables.HeaderNozzleResults;
    for (Int s = 1; s <= streams; ++s) {
        if (am.Istream(kIstreamFlowDirection, s) == kFlowNoExchange) continue;
        PathRecord& path = paths(s);
        for (const Int end : {kInletEndOfSet, kOutletEndOfSet}) {
            FlowState state = end == kInletEndOfSet ? path.InletState : path.OutletState;
            Real flow = 0.0;
            LocalStreamState work{};
            UpdateFlowStateFromStream(kWorkThenFlowState, s, sides(s).MinPressure, state, flow, work);
            const Real density = state.Density;
            const Int nozzles = units * am.Idistrib(kIdistribNozzlesPerUnit, end, s);
            const Real bore = am.Distrib(kDistribNozzleDiameter, end, s);
            const NozzleLoss nozzle = ComputeNozzleLossCoefficients(s, end, nozzles, bore, state.MassFlow, density);
            if (IsValueGiven(bore)) {
                results(kNozzleResultLoss, end, s) = nozzle.pressureChange;
                results(kNozzleResultVelocityHead, end, s) = nozzle.velocityHeadChange;
                results(kNozzleResultVelocity, end, s) = nozzle.velocity;
            }
            results(kNozzleResultDensity, end, s) = density;
            (end == kInletEndOfSet ? path.InletHeaderTerms : path.OutletHeaderTerms)(kDpPartFriction) =
                nozzle.pressureChange;
        }
    }
}

}  // namespace pf
