#include "design/sizing/DistributorEndLosses.hpp"

#include <algorithm>
#include <cmath>

#include "correlations/headers/HeaderHydraulics.hpp"
#include "geometry/ComputeDistributorGeometry.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"
#include "stores/design/DesignControl.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/design/HeaderNozzleLossTable.hpp"
#include "stores/design/SizingPassWork.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/streams/CompositeCurves.hpp"

namespace pf {

namespace {

constexpr Int kDistributorPositions = 4;
constexpr Int kHot = 1;
// The main-fin flow positions at the inlet and the outlet end of the core.
constexpr Int kInletMainFinPosition = 3;
constexpr Int kOutletMainFinPosition = 4;
// The table's ends.
constexpr Int kTableInlet = 1;
constexpr Int kTableOutlet = 2;

//! The columns one stream end fills.
struct EndColumns {
    Int position;  // distributor end position and table end
    Int endLoss;
    Int nozzleLoss;
    Int endLossUsed;
    Int gravity;
};
constexpr EndColumns kInletColumns{kDistributorInlet, kEndLossInlet, kEndLossInletNozzle, kEndLossInletUsed,
                                   kEndLossInlet};
constexpr EndColumns kOutletColumns{kDistributorOutlet, kEndLossOutlet, kEndLossOutletNozzle, kEndLossOutletUsed,
                                    kEndLossOutlet};

//! The state a stream's header or distributor losses are evaluated at: the
//! hot or cold composite temperature at a point, by the stream's kind, and
//! the stream's quality there.
struct PointState {
    Real temperature;
    Real quality;
};

PointState StreamStateAt(Int s, Int point, Int hotCold) {
    const CompositeCurves& cc = compositeCurves;
    const Real temperature = hotCold == kHot ? cc.HotCompositeTemperature(point) : cc.ColdCompositeTemperature(point);
    return {temperature, cc.StreamQuality(point, s)};
}

//! A length below this is no distributor length to spread its friction over
//! [m], as the rating takes it.
constexpr Real kShortestDistributorZone = 0.001;
//! A branch share below this is taken at it, where a loss is spread over it.
constexpr Real kSmallestBranchShare = 1.0e-3;

//! The length between the end bar and the distributor of stream s at its end
//! position e (1 inlet, 2 outlet), as the latest core sizing lays the stream
//! out: the exchanger end's length less the distributor and the main fin
//! beyond the effective length, plus the effective length the stream leaves
//! free at that end.
Real GapToEndBar(Int s, Int e) {
    const CompositeCurves& cc = compositeCurves;
    const DistributorGeometry& g = distributorGeometry;
    const auto value = [](Real x) { return IsValueGiven(x) ? x : 0.0; };
    const bool atEndA = (exchangerBlockData.FlowDirectionSign(s) > 0) == (e == kDistributorInlet);
    const Int points = std::clamp<Int>(cc.CompositePointCount, 1, CompositeCurves::MaxPoints);
    const Real free = atEndA ? value(cc.LengthProfile(cc.StreamFirstPoint(s)))
                             : value(cc.LengthProfile(points)) - value(cc.LengthProfile(cc.StreamLastPoint(s)));
    const Real endLength = value(designControl.EndLength(atEndA ? 1 : 2));
    return free + endLength - value(g.DimensionA(s, e)) - value(g.NonEffectiveMainFin(s, e));
}

//! The friction the rating takes between the end of the core and a
//! distributor of its own that lets the flow through the core's end face (the
//! full end) and lies against the end bar: the distributor's friction
//! `friction` per unit of its length over the end bar's width; 0 for any
//! other end.
Real EndBarFriction(Int s, Int e, Int code, Real friction) {
    Int type = std::abs(code);
    if (type > kDistributorTwinOffset) type -= kDistributorTwinOffset;
    const bool pads = type >= kDistributorFullEndType && type <= kDistributorCrossFinType;
    if (!pads || DistributorKeepsItsEnd(type) || std::fabs(GapToEndBar(s, e)) > kDistributorAtEndBar_m) return 0.0;
    const Real length = IsValueGiven(distributorGeometry.DimensionA(s, e)) ? distributorGeometry.DimensionA(s, e) : 0.0;
    return friction * exchangerBlockData.SideBarWidth / std::max(length, kShortestDistributorZone);
}

//! The nozzle items of an end.
constexpr Int kNozzleItems[] = {kLossNozzlePressureChange, kLossNozzleVelocityHeadChange, kLossNozzleVelocity};

//! The losses of one stream end, each part at the pressure the rating's
//! profile meets it with: at an inlet, the nozzle at the header's pressure
//! `pressure` and the distributor at its header end, beyond the nozzle, the
//! end bar and the acceleration into the main fin; at an outlet whose main
//! fin leaves at `pressure` (`fromMainFin`), the distributor at its header
//! end, beyond its own friction, and the nozzle beyond the end bar and the
//! acceleration out of the main fin; an outlet known only by its header's
//! pressure (before any core sizing), all at that.
void EvaluateEnd(HeaderLossEvaluator evaluate, Int s, const EndColumns& col, Int point, Int hotCold, Real flow,
                 Real pressure, bool fromMainFin, StreamEndLossTable& endLosses, StreamGravityLossTable& gravityLosses,
                 LossItemTable& block) {
    HeaderNozzleLossTable::EndItems& table = headerNozzleLossTable.Current;
    const Int code = distributorGeometry.DistributorType(s, col.position);
    if (code == kDistributorNoHeader) return;
    const PointState state = StreamStateAt(s, point, hotCold);
    const Int L = col.position;
    const auto frictionAt = [&](Real p, LossItemTable& items) {
        Real total = 0.0;
        Real friction = 0.0;
        evaluate(s, L, flow, p, state.temperature, state.quality, total, friction, items);
        return friction;
    };
    // The pressure change across the end bar and into (or out of) the main fin.
    const auto endChange = [&](Real friction) {
        return block(L, kLossAcceleration) + EndBarFriction(s, L, code, friction);
    };
    Real friction = frictionAt(pressure, block);
    LossItemTable nozzle = block;
    if (L == kDistributorInlet) {
        friction = frictionAt(pressure + block(L, kLossNozzlePressureChange) + endChange(friction), block);
    } else if (fromMainFin) {
        const Real header = pressure + friction;
        friction = frictionAt(header, block);
        frictionAt(header + endChange(friction) + block(L, kLossNozzlePressureChange), nozzle);
    }
    for (const Int item : kNozzleItems) block(L, item) = nozzle(L, item);
    // The end loss the sizing takes off the allowed drop is the static
    // pressure change between the header and the main fin without gravity:
    // the friction and the acceleration into (or out of) the main fin, and
    // the friction across the end bar of a distributor fed through the end
    // face, as the rating's pressure profile has them at the distributor's end.
    endLosses(s, col.endLoss) = friction + block(L, kLossAcceleration) + EndBarFriction(s, L, code, friction);
    for (const Int item : kNozzleItems) table(s, col.position, item) = block(L, item);
    endLosses(s, col.nozzleLoss) = block(L, kLossNozzlePressureChange);
    if (code == kDistributorNozzlesOnly) {
        endLosses(s, col.endLoss) = NotGivenReal;
        return;
    }
    for (Int item = 1; item <= LossItemTableShape::Items; ++item) table(s, col.position, item) = block(L, item);
    const Real gravity = 0.5 * (block(L, kLossGravityPath1) + block(L, kLossGravityPath2));
    gravityLosses(s, col.gravity) = gravity;
    endLosses(s, col.endLossUsed) =
        endLosses(s, col.endLoss) + (calculationStreamData.GravityHeadFlag(s) == 1 ? gravity : 0.0);
}

//! A rating steps a stream's pressure down across a distributor zone by the
//! loss it evaluates at the zone's end point, and no step takes the pressure
//! below this share of its value before it.
constexpr Real kRatingStepFloorShare = 0.5;
//! The pressure at the end of an intermediate distributor the branch leaves
//! through is found to this share of the point's pressure, in at most this
//! many steps.
constexpr Real kEndPressureTolerance = 1.0e-7;
constexpr Int kMostEndPressureSteps = 200;

//! The friction of the intermediate distributor of a redistributed stream at
//! the pressure a rating evaluates it at, from the branch's pressure
//! `pressure` where it meets the distributor. Where the branch enters the
//! partner's layers through it, the rating takes it there; where the branch
//! leaves them through it (`leaving`), at the end of its zone, beyond its own
//! friction: the friction F is that at the pressure pressure + F. A
//! low-pressure gas through a narrow distributor of its partner loses
//! several times more there than at the branch's own pressure. Where no
//! pressure above the rating's step floor balances (the friction at p taking
//! the branch below p), the branch cannot pass its share of the flow: its
//! loss is then taken as the whole pressure over the branch's share, so that
//! the stream's drop counts every pascal it has and the sizing widens it.
template <typename FrictionAt>
Real IntermediateFrictionAt(FrictionAt frictionAt, Real pressure, bool leaving, Real branch) {
    Real friction = frictionAt(pressure);
    if (!leaving || !(pressure > 0.0)) return friction;
    for (Int step = 0; step < kMostEndPressureSteps; ++step) {
        const Real end = pressure + friction;
        if (end < kRatingStepFloorShare * pressure) return -pressure / std::max(branch, kSmallestBranchShare);
        const Real next = frictionAt(end);
        const bool settled = std::fabs(next - friction) <= kEndPressureTolerance * pressure;
        friction = next;
        if (settled) break;
    }
    return friction;
}

//! The pressure change across the redistribution of stream s (see
//! `ComputeRedistributorLossesWith`), with the distributor geometry set up
//! for its redistributor and intermediate distributor.
Real RedistributionChange(RedistributorLossEvaluator evaluate, Int s, Int hotCold, Real flow, Real pressure) {
    DistributorGeometry& g = distributorGeometry;
    const PointState state = StreamStateAt(s, designStreamArrays.RedistributionPoint(s), hotCold);
    // The branch's share: the partner's layers over all the layers the
    // stream flows in on the shared side of its point.
    const Real own = exchangerBlockData.LayersPerStream(s);
    const Real extra = IsValueGiven(g.ExtraLayers(s)) ? g.ExtraLayers(s) : 0.0;
    const Real shared = std::fabs(extra);
    const Real branch = own + shared > 0.0 ? shared / (own + shared) : 0.0;

    // The redistributor passes the flow that stays in the stream's own
    // layers, its header branch the rest.
    LossItemTable block{FillWith, 0.0};
    Real total = 0.0;
    Real friction = 0.0;
    evaluate(kHeaderLossSummaries, s, s, kDistributorRedistributor, (1.0 - branch) * flow, branch * flow, pressure,
             state.temperature, state.quality, total, friction, block);
    const Real through = block(kDistributorRedistributor, kLossMeanFriction);
    // The intermediate distributor passes the branch's flow; the main fin
    // beside it is the partner's layers only, where the stream's main-fin
    // area on the shared side of the point spans its own layers too. The
    // branch shares the partner's layers before the point (extra layers
    // below 0) and leaves them through it, or enters them through it.
    const bool leaving = extra < 0.0;
    const Int sharedSide = leaving ? kInletMainFinPosition : kOutletMainFinPosition;
    g.FlowPositionArea(s, sharedSide) *= branch;
    const auto frictionAt = [&](Real p) {
        evaluate(kHeaderLossSummaries, s, s, kDistributorIntermediate, branch * flow, 0.0, p, state.temperature,
                 state.quality, total, friction, block);
        return block(kDistributorIntermediate, kLossMeanFriction);
    };
    // Entering the partner's layers, the branch has passed the first half
    // of the redistributor with the whole flow before it.
    const Real branchStart = leaving ? pressure : pressure + 0.5 * through;
    const Real intermediateFriction = IntermediateFrictionAt(frictionAt, branchStart, leaving, branch);
    const Real intermediate = intermediateFriction + block(kDistributorIntermediate, kLossAcceleration);
    return (1.0 - 0.5 * branch) * through + branch * intermediate;
}

//! The pressure of stream s at its redistribution point before the change
//! across its redistribution: the latest sizing's profile, without that
//! change where the profile took it at or before the point (where the stream
//! shares its partner's layers before its point, the profile steps down at
//! the point itself). Evaluated after it, a low-pressure gas met its
//! redistribution at a pressure lower by the change itself.
Real PressureBeforeRedistribution(Int s, Int point, const DesignStreamReals& inletPressure,
                                  const StreamEndLossTable& endLosses, const DesignStreamReals& allowedDrop) {
    const SizingPassWork& w = sizingPassWork;
    const Real pressure = DesignLocalPressure(s, point, 0, inletPressure, endLosses, allowedDrop);
    const Int step = w.RedistributionStepPoint(s);
    const bool fromA = exchangerBlockData.FlowDirectionSign(s) > 0;
    const bool taken = step != 0 && (fromA ? step <= point : step >= point);
    return taken ? pressure - w.RedistributionStep(s) : pressure;
}

}  // namespace

void ComputeRedistributorLosses(PrintControl& pc, RunStatus& status, Int streamCount, const DesignStreamInts& hotCold,
                                const DesignStreamReals& massFlow, const DesignStreamReals& inletPressure,
                                const StreamEndLossTable& endLosses, const DesignStreamReals& allowedDrop,
                                DesignStreamReals& redistributorLoss) {
    ComputeRedistributorLossesWith(ComputeHeaderPressureLoss, pc, status, streamCount, hotCold, massFlow, inletPressure,
                                   endLosses, allowedDrop, redistributorLoss);
}

void ComputeRedistributorLossesWith(RedistributorLossEvaluator evaluate, PrintControl& pc, RunStatus& status,
                                    Int streamCount, const DesignStreamInts& hotCold, const DesignStreamReals& massFlow,
                                    const DesignStreamReals& inletPressure, const StreamEndLossTable& endLosses,
                                    const DesignStreamReals& allowedDrop, DesignStreamReals& redistributorLoss) {
    const DesignStreamArrays& ds = designStreamArrays;
    const CompositeCurves& cc = compositeCurves;
    DistributorGeometry& g = distributorGeometry;
    const Int count = std::clamp<Int>(streamCount, 0, kStreamCapacity);
    for (Int s = 1; s <= kStreamCapacity; ++s) redistributorLoss(s) = 0.0;
    for (Int s = 1; s <= count; ++s) {
        if (!HasRedistributor(s)) continue;
        const Int point = ds.RedistributionPoint(s);
        if (point < cc.StreamFirstPoint(s) || point > cc.StreamLastPoint(s) || cc.StreamFirstPoint(s) < 1) continue;
        // The sizing's own geometry has no redistribution ends: they are set
        // up as the returned design gives them to a rating (the redistributor
        // of the diagonal form, the intermediate distributor of the side-length
        // form, every pad on the stream's distributor fin), evaluated, and
        // taken away again.
        const DistributorGeometry kept = g;
        const Int padFin = g.InletPadFin1(s);
        g.DistributorType(s, kDistributorRedistributor) = kRedistributorEndType;
        g.DistributorType(s, kDistributorIntermediate) = kIntermediateRecordType;
        g.RedistributorFin1(s) = padFin;
        g.RedistributorFin2(s) = padFin;
        g.RedistributorFin3(s) = padFin;
        g.IntermediateFin1(s) = padFin;
        g.IntermediateFin2(s) = padFin;
        const Int mainFin = exchangerBlockData.MainFinSlots(s, 1);
        if (g.InletMainFin(s) == 0) g.InletMainFin(s) = mainFin;
        if (g.OutletMainFin(s) == 0) g.OutletMainFin(s) = mainFin;
        ComputeAllDistributorGeometryWith(pc, 0, g.ExtraLayers, status);
        const Real pressure = PressureBeforeRedistribution(s, point, inletPressure, endLosses, allowedDrop);
        redistributorLoss(s) = RedistributionChange(evaluate, s, hotCold(s), massFlow(s), pressure);
        g = kept;
    }
}

void ComputeDistributorEndLengths(PrintControl& pc, Int messageFlag, RunStatus& status) {
    DistributorGeometry& g = distributorGeometry;
    const ExchangerBlockData& block = exchangerBlockData;
    const Int count = std::clamp<Int>(block.NumberOfStreams, 0, kStreamCapacity);
    for (Int s = 1; s <= count; ++s) {
        for (Int e = 1; e <= kDistributorPositions; ++e)
            if (g.DistributorType(s, e) != 0) g.StreamSign(s) = block.FlowDirectionSign(s);
    }
    ComputeAllDistributorGeometryWith(pc, messageFlag, g.ExtraLayers, status);
}

void ComputeHeaderNozzleLosses(Int streamCount, const DesignStreamInts& streamDirection,
                               const DesignStreamInts& hotCold, const DesignStreamReals& massFlow,
                               const DesignStreamReals& inletPressure, const DesignStreamReals& allowedDrop,
                               StreamEndLossTable& endLosses, StreamGravityLossTable& gravityLosses) {
    ComputeHeaderNozzleLossesWith(ComputeHeaderFlowAndLoss, streamCount, streamDirection, hotCold, massFlow,
                                  inletPressure, allowedDrop, endLosses, gravityLosses);
}

void ComputeHeaderNozzleLossesWith(HeaderLossEvaluator evaluate, Int streamCount,
                                   const DesignStreamInts& streamDirection, const DesignStreamInts& hotCold,
                                   const DesignStreamReals& massFlow, const DesignStreamReals& inletPressure,
                                   const DesignStreamReals& allowedDrop, StreamEndLossTable& endLosses,
                                   StreamGravityLossTable& gravityLosses) {
    const CompositeCurves& cc = compositeCurves;
    HeaderNozzleLossTable::EndItems& table = headerNozzleLossTable.Current;
    const Int count = std::clamp<Int>(streamCount, 0, kStreamCapacity);
    for (Int s = 1; s <= count; ++s) {
        gravityLosses(s, kEndLossInlet) = 0.0;
        gravityLosses(s, kEndLossOutlet) = 0.0;
        const Int direction = streamDirection(s);
        if (direction == 0) continue;
        // Every column starts at 0, so that an end not evaluated keeps
        // nothing of an earlier iteration or run.
        for (Int column = 1; column <= StreamEndLossTable::Extent2; ++column) endLosses(s, column) = 0.0;
        LossItemTable block{FillWith, NotGivenReal};
        for (const Int end : {kTableInlet, kTableOutlet})
            for (Int item = 1; item <= LossItemTableShape::Items; ++item) table(s, end, item) = NotGivenReal;
        const Int first = cc.StreamFirstPoint(s);
        const Int last = cc.StreamLastPoint(s);
        if (first < 1 || last < 1) continue;  // not on the composite curves
        const Int inletPoint = direction > 0 ? first : last;
        const Int outletPoint = direction > 0 ? last : first;
        EvaluateEnd(evaluate, s, kInletColumns, inletPoint, hotCold(s), massFlow(s), inletPressure(s), false, endLosses,
                    gravityLosses, block);
        // The outlet end from the stream's pressure where it leaves the main
        // fin on the latest core sizing; before the first, at its inlet
        // pressure less its allowed drop.
        const bool sized = IsValueGiven(cc.StreamPressureProfile(outletPoint, s));
        const Real outletPressure = sized
                                        ? DesignLocalPressure(s, outletPoint, 0, inletPressure, endLosses, allowedDrop)
                                        : inletPressure(s) - allowedDrop(s);
        EvaluateEnd(evaluate, s, kOutletColumns, outletPoint, hotCold(s), massFlow(s), outletPressure, sized, endLosses,
                    gravityLosses, block);
    }
}

}  // namespace pf
