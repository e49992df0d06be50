// The pressure-drop breakdown of the simulation results.
#include "simulation/results/PressureDropResults.hpp"

#include <cmath>

#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/DistribWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/simulation/DistributorEndWork.hpp"
#include "stores/simulation/RRpressureWords.hpp"
#include "stores/simulation/RRstreamWords.hpp"
#include "stores/simulation/SimulationResults.hpp"

namespace pf {

namespace {

//! A maldistribution risk is reported when the friction along either the
//! left- or the right-hand distributor path exceeds the friction without
//! nozzles by more than this factor.
constexpr Real kMaldistributionFactor = 1.1;
//! A distributor's second pad region counts only with an area [m2] and a
//! length B [m] above this.
constexpr Real kLeastSecondRegion = 1.0e-6;

bool TakesPartInExchange(Int stream) { return arrayModel.Istream(kIstreamFlowDirection, stream) != kFlowNoExchange; }

//! `value` / `divisor`, or not given when the divisor is zero or not given:
//! a share of nothing is no number the host could show.
Real ShareOf(Real value, Real divisor) {
    return (IsValueGiven(divisor) && divisor != 0.0) ? value / divisor : NotGivenReal;
}

//! `slot` of `RRstream` column `stream` := flow / area when the area is
//! positive; returns whether it was written.
bool StoreMassFlux(Int slot, Int stream, Real flow, Real area) {
    // The comparison is negated so that a NaN area is turned away along with zero and negative
    // ones. On false the slot keeps its former value, and callers use the result to skip the
    // velocity head that would be built on this flux.
    if (!IsValueGiven(area) || !(area > 0.0)) return false;
    simulationResults().RRstream(slot, stream) = flow / area;
    return true;
}

//! `slot` of `RRstream` column `stream` := G^2 / rho, the velocity head of
//! mass flux G, when rho is a positive density.
void StoreVelocityHead(Int slot, Int stream, Real G, Real rho) {
    // Since G = rho v, this equals rho v^2 without the factor one half, which makes it comparable
    // with the nozzle slots: G = 20 and rho = 4 give 400 / 4 = 100, the same as 4 * 5^2. Without a
    // positive density the slot stays as it was.
    if (IsValueGiven(rho) && rho > 0.0) simulationResults().RRstream(slot, stream) = G * G / rho;
}

//! The nozzle velocity v and density rho of `end` of `stream`, when both are
//! given, into rho v, rho v^2 and v.
void StoreNozzle(Int stream, Int end, Int fluxSlot, Int headSlot, Int velocitySlot) {
    const auto& N = simulationResults().StreamLossTables.HeaderNozzleResults;
    const Real v = N(kNozzleResultVelocity, end, stream);
    const Real rho = N(kNozzleResultDensity, end, stream);
    // One missing value leaves all three slots untouched, so a nozzle never shows a velocity
    // without its flux and head.
    if (!IsValueGiven(v) || !IsValueGiven(rho)) return;
    auto& RR = simulationResults().RRstream;
    RR(fluxSlot, stream) = rho * v;
    RR(headSlot, stream) = rho * v * v;
    RR(velocitySlot, stream) = v;
}

}  // namespace

// Evaluates both ends of each sector in the range, gathers their loss items weighted by mass flow,
// and turns the sums into means once the loop is through. The sums are local and start at zero, so
// a repeated call does not add to an earlier one.
void BuildStreamLossTables(const SolverControlBlock& control, SectorTable& sectors,
                           const PointCorrelationCalls& calls) {
    LossSums lossSums{};
    FlowSums flowSums{};
    for (Int i = FirstSectorOfRange(control); i <= control.SectorCount; ++i) {
        SectorRecord& sector = sectors(i);
        // The end terms are cleared once per sector, not between its two evaluations, so whatever
        // the inlet evaluation leaves in them is still there for the outlet one.
        distributorEndWork.DistributorEndTerms = {};
        if (sector.Istream == 0) continue;
        // AccumulatePointLosses takes the loss items from the shared distributorEndWork, not from
        // an argument. Each accumulation therefore has to follow the evaluation of its own end
        // directly; evaluating both ends first would lose that pairing.
        EvaluatePointCoefficients(control, sector, sector.InletHT, calls);
        AccumulatePointLosses(sector.InletHT, sector, lossSums, flowSums);
        EvaluatePointCoefficients(control, sector, sector.OutletHT, calls);
        AccumulatePointLosses(sector.OutletHT, sector, lossSums, flowSums);
    }
    AverageLossTables(lossSums, flowSums);
}

// Finds the distributor location from the element that the point lies in, then adds each loss item
// times the point's mass flow to that location's row, and the flow itself to the matching divisor.
// AverageLossTables later divides the one by the other.
void AccumulatePointLosses(const PointRecord& endRecord, const SectorRecord& sector, LossSums& lossSums,
                           FlowSums& flowSums) {
    const LayerElementListTables& lists = arrayModel.LayerElementLists;
    const Int j = endRecord.Info(kPointInfoElementPosition);
    const Int layerType = sector.Info(kSectorInfoLayerType);
    const Int location = DistributorLocationOf(lists.Layer_ElementType(j, layerType));
    // A point outside the distributors adds neither loss nor flow, so it cannot dilute a mean.
    if (location == kNoDistributorLocation) return;
    // The row index has two meanings: the stream number at inlet and outlet distributors, the
    // element number at the other locations. Readers of the means must follow the same split,
    // which is why the results below index redistributor and intermediate means by distributor
    // set.
    const Int row = (location == kInletDistributorLocation || location == kOutletDistributorLocation)
                        ? lists.Layer_StreamNo(j, layerType)
                        : lists.Layer_ElementNo(j, layerType);
    const Real w = endRecord.PointFlowState.MassFlow;
    const auto& items = distributorEndWork.LocationLossItems;
    const bool redistributor = location == kRedistributorLocation;
    for (Int i = 1; i <= LossItemTableShape::Items; ++i) {
        // An item that is not given is left out of the sum while the flow still counts below, so
        // it weighs as zero: two points of flow 2, one with an item of 100 and one without,
        // average to 200 / 4 = 50.
        if (IsValueGiven(items(i, location))) lossSums(i, location, row) += items(i, location) * w;
        if (redistributor && IsValueGiven(items(i, kHeaderBranchLocation)))
            lossSums(i, kHeaderBranchLocation, row) += items(i, kHeaderBranchLocation) * w;
    }
    flowSums(location, row) += w;
    // The header branch has no element of its own here; its items come with the redistributor's
    // point and need the same flow as divisor, or their means could not be formed.
    if (redistributor) flowSums(kHeaderBranchLocation, row) += w;
}

// Forms flow-weighted means: a loss of 200 at flow 1 and one of 100 at flow 3 give 500 / 4 = 125,
// not the plain average of 150.
void AverageLossTables(const LossSums& lossSums, const FlowSums& flowSums) {
    auto& M = simulationResults().StreamLossTables.SectorLossMeans;
    for (Int row = 1; row <= kStreamCapacity; ++row)
        for (Int location = 1; location <= LossItemTableShape::Locations; ++location) {
            const Real flow = flowSums(location, row);
            // Skips rows that no point reached, which also avoids a division by zero. Their
            // entries in the table are not written, nor are those of items whose sum is zero; they
            // keep what they held before the call.
            if (!(flow > 0.0)) continue;
            for (Int i = 1; i <= LossItemTableShape::Items; ++i)
                if (std::abs(lossSums(i, location, row)) > 0.0) M(i, location, row) = lossSums(i, location, row) / flow;
        }
}

// Splits each stream's totals into nozzle, distributor, redistributor and main fin parts, then
// reports the redistribution by distributor set, and last the mass fluxes. SectorLossMeans and
// HeaderNozzleResults must be filled beforehand, and the means enter the sums without a test for
// being given.
void BuildStreamFlowAndPressureDropResults(const StreamPressureTotals& totalFriction,
                                           const StreamPressureTotals& totalGravity,
                                           const StreamPressureTotals& totalAcceleration) {
    const ArrayModel& am = arrayModel;
    SimulationResults& sr = simulationResults();
    const auto& M = sr.StreamLossTables.SectorLossMeans;
    const auto& N = sr.StreamLossTables.HeaderNozzleResults;
    auto& RP = sr.RRpressure;
    constexpr Int in = kInletDistributorLocation, out = kOutletDistributorLocation;
    constexpr Int redistributor = kRedistributorLocation, intermediate = kIntermediateDistributorLocation;
    const Int sets = am.IgeomPF(kIgeomPFDistributorSets);

    for (Int s = 1; s <= am.Ioption(kIoptionStreamCount); ++s) {
        if (!TakesPartInExchange(s)) continue;
        const Real Ft = totalFriction(s), Fg = totalGravity(s), Fa = totalAcceleration(s);
        // The redistributors of the stream, among all distributor sets.
        Real Rf = 0.0, Rg = 0.0;
        // Kept apart from the sums because a redistributor with zero loss still gets its slots
        // written, whereas a stream without one leaves them untouched.
        bool hasRedistributor = false;
        for (Int c = 1; c <= sets; ++c) {
            // A stream may own several sets, and their losses add up. The means are read at row c
            // here, while the inlet and outlet means below are read at row s.
            if (am.Idistrib(kIdistribStream, kRedistributorEnd, c) != s) continue;
            hasRedistributor = true;
            Rf += M(kLossMeanFriction, redistributor, c);
            Rg += M(kLossMeanGravity, redistributor, c);
        }
        const Real nozzleIn = N(kNozzleResultLoss, kInletNozzleEnd, s);
        const Real nozzleOut = N(kNozzleResultLoss, kOutletNozzleEnd, s);
        // The main fin takes what the nozzles, distributors and
        // redistributors leave of the stream's totals.
        const Real F = Ft - M(kLossMeanFriction, in, s) - M(kLossMeanFriction, out, s) - nozzleIn - nozzleOut - Rf;
        // The nozzles have a single loss figure, which the friction balance above already takes in
        // full, so the gravity balance has no nozzle term.
        const Real G = Fg - M(kLossMeanGravity, in, s) - M(kLossMeanGravity, out, s) - Rg;

        RP(kRRpressureInletNozzle, s) = nozzleIn;
        RP(kRRpressureInletDistributorFriction, s) = M(kLossMeanFriction, in, s);
        RP(kRRpressureInletDistributorGravity, s) = M(kLossMeanGravity, in, s);
        RP(kRRpressureMainFinFriction, s) = F;
        RP(kRRpressureMainFinGravity, s) = G;
        RP(kRRpressureOutletDistributorFriction, s) = M(kLossMeanFriction, out, s);
        RP(kRRpressureOutletDistributorGravity, s) = M(kLossMeanGravity, out, s);
        RP(kRRpressureOutletNozzle, s) = nozzleOut;
        if (hasRedistributor) {
            RP(kRRpressureRedistributorFriction, s) = Rf;
            RP(kRRpressureRedistributorGravity, s) = Rg;
        }

        // The friction along the left- and right-hand path of each
        // distributor: its own pad items, and the entry, turn and transition
        // it shares with the other path, less the acceleration term.
        Real LH[3] = {0.0, 0.0, 0.0}, RH[3] = {0.0, 0.0, 0.0};
        // LH and RH are indexed by the location code itself, so the inlet and outlet codes must be
        // different and lie within 0 to 2.
        for (Int L : {in, out}) {
            const Real common = M(kLossEntry, L, s) + M(kLossFirstTurn, L, s) + M(kLossSecondTransition, L, s) -
                                M(kLossAcceleration, L, s);
            LH[L] = M(kLossPad1FrictionPath1, L, s) + M(kLossPad2FrictionPath1, L, s) + common;
            RH[L] = M(kLossPad1FrictionPath2, L, s) + M(kLossPad2FrictionPath2, L, s) + common;
        }

        // Percentages of the total friction; none of a zero total.
        const Real f = ShareOf(kPercent, Ft);
        // The factor is formed once and applied to each part: for a total of 2000 it is 0.05, and
        // a main fin part of 1400 becomes 70 percent. Because the total keeps its sign, parts of
        // the same sign as a negative total still come out positive.
        if (IsValueGiven(f)) {
            RP(kRRpressurePcInletFrictionLH, s) = f * LH[in];
            RP(kRRpressurePcInletFrictionRH, s) = f * RH[in];
            RP(kRRpressurePcInletFriction, s) = f * M(kLossMeanFriction, in, s);
            RP(kRRpressurePcMainFinFriction, s) = f * F;
            RP(kRRpressurePcOutletFrictionLH, s) = f * LH[out];
            RP(kRRpressurePcOutletFrictionRH, s) = f * RH[out];
            RP(kRRpressurePcOutletFriction, s) = f * M(kLossMeanFriction, out, s);
            if (hasRedistributor) RP(kRRpressurePcRedistributionFriction, s) = f * Rf;
            RP(kRRpressurePcInletNozzle, s) = f * nozzleIn;
            RP(kRRpressurePcOutletNozzle, s) = f * nozzleOut;
        }

        // Nozzles are absent from the three sums below, so the side paths compare with the mean on
        // equal terms. As F is a remainder, withoutNozzles equals Ft less both nozzle losses.
        const Real core = F + Rf;
        const Real lhTotal = core + LH[in] + LH[out];
        const Real rhTotal = core + RH[in] + RH[out];
        const Real withoutNozzles = core + M(kLossMeanFriction, in, s) + M(kLossMeanFriction, out, s);
        RP(kRRpressureTotalFriction, s) = Ft;
        RP(kRRpressureTotalGravity, s) = Fg;
        RP(kRRpressureTotalAcceleration, s) = Fa;
        RP(kRRpressureTotalFrictionLH, s) = lhTotal;
        RP(kRRpressureTotalFrictionRH, s) = rhTotal;
        RP(kRRpressureTotalFrictionExclNozzle, s) = withoutNozzles;
        // Absolute values make the test work for either sign of loss. With 1000 excluding nozzles
        // the limit is 1100, so a left-hand total of 1150 reports the risk even if the right-hand
        // one is 900.
        const Real limit = kMaldistributionFactor * std::abs(withoutNozzles);
        RP(kRRpressureMaldistributionRisk, s) =
            (std::abs(lhTotal) > limit || std::abs(rhTotal) > limit) ? kMaldistributionRisk : kNoMaldistributionRisk;
    }

    // The redistributors and intermediate distributors, by distributor set.
    for (Int c = 1; c <= sets; ++c) {
        // From here on the column of RRpressure is the distributor set c, whereas the stream loop
        // above wrote its slots by stream s.
        const Int s = am.Idistrib(kIdistribStream, kRedistributorEnd, c);
        const Int type = am.Idistrib(kIdistribType, kRedistributorEnd, c);
        if (s == 0 || type == 0 || type == kDirectType) continue;
        if (am.Istream(kIstreamFlowDirection, s) >= kFlowAcross) continue;
        Real T = M(kLossMeanFriction, redistributor, c);
        Real U = M(kLossMeanGravity, redistributor, c);
        const Int intermediateType = am.Idistrib(kIdistribType, kIntermediateEnd, c);
        // With an intermediate distributor the fraction r goes through the header branch and the
        // intermediate pads in series, the rest straight through. For r = 0.3, a through loss of
        // 100, an intermediate loss of 200 and a branch loss of 50, T is 0.7 * 100 + 0.3 * 250 =
        // 145.
        if (intermediateType != 0 && intermediateType != kDirectType) {
            const Real r = am.Distrib(kDistribFlowFraction, kRedistributorEnd, c);
            T = (1.0 - r) * T +
                r * (M(kLossMeanFriction, intermediate, c) + M(kLossMeanFriction, kHeaderBranchLocation, c));
            U = (1.0 - r) * U +
                r * (M(kLossMeanGravity, intermediate, c) + M(kLossMeanGravity, kHeaderBranchLocation, c));
        }
        // These slots take the unblended means; the blended T and U go into the redistribution
        // total and its percentage.
        RP(kRRpressureRedistributorThruFriction, c) = M(kLossMeanFriction, redistributor, c);
        RP(kRRpressureRedistributorInOutFriction, c) = M(kLossMeanFriction, kHeaderBranchLocation, c);
        RP(kRRpressureIntermediateFriction, c) = M(kLossMeanFriction, intermediate, c);
        RP(kRRpressureRedistributorThruGravity, c) = M(kLossMeanGravity, redistributor, c);
        RP(kRRpressureRedistributorInOutGravity, c) = M(kLossMeanGravity, kHeaderBranchLocation, c);
        RP(kRRpressureIntermediateGravity, c) = M(kLossMeanGravity, intermediate, c);
        RP(kRRpressureRedistribution, c) = T + U;
        const Real S = totalFriction(s) + totalGravity(s);
        // The strict comparison also guards the division, since no magnitude is below that of a
        // zero S. A redistribution loss as large as the total or larger gets no percentage.
        if (std::abs(T + U) < std::abs(S)) RP(kRRpressurePcRedistribution, c) = kPercent * (T + U) / S;
        RP(kRRpressureTotalForRedistribution, c) = S;
    }

    BuildNozzleAndDistributorMassFluxes();
}

// Walks the distributor sets but writes to the column of the stream at the set's inlet end, so a
// later set with the same stream writes over the values of an earlier one.
void BuildNozzleAndDistributorMassFluxes() {
    const ArrayModel& am = arrayModel;
    const auto& N = simulationResults().StreamLossTables.HeaderNozzleResults;
    auto& RR = simulationResults().RRstream;
    for (Int d = 1; d <= am.IgeomPF(kIgeomPFDistributorSets); ++d) {
        const Int s = am.Idistrib(kIdistribStream, kInletEndOfSet, d);
        // The zero test has to come first, because the stream number is then used as a table
        // index.
        if (s == 0 || !TakesPartInExchange(s)) continue;
        StoreNozzle(s, kInletNozzleEnd, kRRstreamMassFluxInletNozzle, kRRstreamInletNozzleRhoVSq,
                    kRRstreamInletNozzleVelocity);
        StoreNozzle(s, kOutletNozzleEnd, kRRstreamMassFluxOutletNozzle, kRRstreamOutletNozzleRhoVSq,
                    kRRstreamOutletNozzleVelocity);

        // The flows of one exchanger: the outlet less what is drawn off.
        const Real Fi = am.Astream(kAstreamMassFlow, s) / static_cast<Real>(am.IgeomPF(kIgeomPFExchangersInParallel));
        // A stream flow of 40 over 4 parallel exchangers gives Fi = 10, and with a drawn-off
        // fraction of 0.2 the outlet side carries Fo = 8.
        const Real Fo = Fi * (1.0 - am.Astream(kAstreamDrawnOff, s));
        // The distributor velocity heads use the nozzle density of their own end. If it is not
        // given, the mass fluxes are still stored and just the heads are left out.
        const Real rhoIn = N(kNozzleResultDensity, kInletNozzleEnd, s);
        const Real rhoOut = N(kNozzleResultDensity, kOutletNozzleEnd, s);
        auto area = [&](Int word, Int end) { return am.Distrib(word, end, d); };
        // The full-end and side-length types have no second pad region: their
        // flow passes one pad only, whatever length B the end was given.
        auto hasSecondRegion = [&](Int end) {
            const Int type = am.Idistrib(kIdistribType, end, d);
            return type != kDistributorFullEndType && type != kDistributorSideLengthType &&
                   area(kDistribPad2FlowArea, end) > kLeastSecondRegion &&
                   am.Distrib(kDistribLengthB, end, d) > kLeastSecondRegion;
        };

        const Int inletType = am.Idistrib(kIdistribType, kInletEndOfSet, d);
        // Types from 1 to below kDirectType have pads to report. A direct type has none but still
        // feeds the main fin, hence the wider test for the main fin flux; type 0 gets neither.
        if (inletType >= 1 && inletType < kDirectType) {
            // StoreMassFlux must succeed first, because the velocity head reads the flux back from
            // the slot it has just written.
            if (StoreMassFlux(kRRstreamMassFluxInletDistrib1, s, Fi, area(kDistribPad1FlowArea, kInletEndOfSet)))
                StoreVelocityHead(kRRstreamRhoVSqInletDistrib1, s, RR(kRRstreamMassFluxInletDistrib1, s), rhoIn);
            if (hasSecondRegion(kInletEndOfSet) &&
                StoreMassFlux(kRRstreamMassFluxInletDistrib2, s, Fi, area(kDistribPad2FlowArea, kInletEndOfSet)))
                StoreVelocityHead(kRRstreamRhoVSqInletDistrib2, s, RR(kRRstreamMassFluxInletDistrib2, s), rhoIn);
        }
        if (inletType >= 1)
            StoreMassFlux(kRRstreamMassFluxInletMainFin, s, Fi, area(kDistribMainFinFlowArea, kInletEndOfSet));

        const Int outletType = am.Idistrib(kIdistribType, kOutletEndOfSet, d);
        if (outletType >= 1)
            StoreMassFlux(kRRstreamMassFluxOutletMainFin, s, Fo, area(kDistribMainFinFlowArea, kOutletEndOfSet));
        // Mirrors the inlet side with the reduced flow Fo and the outlet nozzle density; the pads
        // are again tested apart from the main fin, so a direct outlet keeps its main fin flux.
        if (outletType >= 1 && outletType < kDirectType) {
            if (StoreMassFlux(kRRstreamMassFluxOutletDistrib1, s, Fo, area(kDistribPad1FlowArea, kOutletEndOfSet)))
                StoreVelocityHead(kRRstreamRhoVSqOutletDistrib1, s, RR(kRRstreamMassFluxOutletDistrib1, s), rhoOut);
            if (hasSecondRegion(kOutletEndOfSet) &&
                StoreMassFlux(kRRstreamMassFluxOutletDistrib2, s, Fo, area(kDistribPad2FlowArea, kOutletEndOfSet)))
                StoreVelocityHead(kRRstreamRhoVSqOutletDistrib2, s, RR(kRRstreamMassFluxOutletDistrib2, s), rhoOut);
        }
    }
}

}  // namespace pf
