#include "design/sizing/DistributorEndLosses.hpp"

#include <algorithm>

#include "correlations/headers/HeaderHydraulics.hpp"
#include "geometry/ComputeDistributorGeometry.hpp"
#include "stores/Capacities.hpp"
#include "stores/design/HeaderNozzleLossTable.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/streams/CompositeCurves.hpp"

namespace pf {

namespace {

constexpr Int kDistributorPositions = 4;
constexpr Int kHot = 1;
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

void EvaluateEnd(HeaderLossEvaluator evaluate, Int s, const EndColumns& col, Int point, Int hotCold, Real flow,
                 Real pressure, StreamEndLossTable& endLosses, StreamGravityLossTable& gravityLosses,
                 LossItemTable& block) {
    const CompositeCurves& cc = compositeCurves;
    HeaderNozzleLossTable::EndItems& table = headerNozzleLossTable.Current;
    const Int code = distributorGeometry.DistributorType(s, col.position);
    if (code == kDistributorNoHeader) return;
    const Real temperature = hotCold == kHot ? cc.HotCompositeTemperature(point) : cc.ColdCompositeTemperature(point);
    const Real quality = cc.StreamQuality(point, s);
    Real total = 0.0;
    Real friction = 0.0;
    evaluate(s, col.position, flow, pressure, temperature, quality, total, friction, block);
    const Int L = col.position;
    // The end loss the sizing takes off the allowed drop is the static
    // pressure change between the header and the main fin without gravity:
    // the friction and the acceleration into (or out of) the main fin, as
    // the rating's pressure profile has it at the distributor's end.
    endLosses(s, col.endLoss) = friction + block(L, kLossAcceleration);
    for (const Int item : {kLossNozzlePressureChange, kLossNozzleVelocityHeadChange, kLossNozzleVelocity})
        table(s, col.position, item) = block(L, item);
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

}  // namespace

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
        EvaluateEnd(evaluate, s, kInletColumns, inletPoint, hotCold(s), massFlow(s), inletPressure(s), endLosses,
                    gravityLosses, block);
        EvaluateEnd(evaluate, s, kOutletColumns, outletPoint, hotCold(s), massFlow(s),
                    inletPressure(s) - allowedDrop(s), endLosses, gravityLosses, block);
    }
}

}  // namespace pf
