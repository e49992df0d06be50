// The march of one sector, step by step, adding to the running state vector.
#include "simulation/steps/SectorMarch.hpp"

#include <algorithm>
#include <cmath>

#include "properties/state/StreamState.hpp"
#include "services/values/ValueGiven.hpp"
#include "simulation/flow/FlowStateEvaluation.hpp"
#include "simulation/paths/MarchRules.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/IoptionWords.hpp"

namespace pf {

namespace {

// A step's heat flux at or below kNegligibleFlux_W_m2 counts as none; while
// the side is held at its maximum load, so does a flux at or below this share
// of the side's mean flux.
constexpr Real kNegligibleHeldFluxShare = 1.0e-4;
// The effective area of a step is at most this many times its area.
constexpr Real kEffectiveAreaLimit = 100.0;
// The wall gradient divides by a step length of at least this [m].
constexpr Real kLeastGradientLength_m = 0.001;
// A step shorter than this is always averaged [m].
constexpr Real kShortestIntegratedStep_m = 0.0001;
// The bisection for the length to a phase boundary takes this many trials.
constexpr Int kPhaseBoundaryTrials = 10;

// IntegrateExponentialProfile: a slope below this means the temperature does
// not follow the enthalpy; an exchange U A L below this is negligible [W/K];
// an exponent k L above this means the fluid follows the wall; the two-phase
// form divides by a flow of at least this [kg/s].
constexpr Real kLeastFollowingSlope = 1e-6;
constexpr Real kNegligibleExchange_W_K = 0.001;
constexpr Real kLargestExponent = 20.0;
constexpr Real kLeastTwoPhaseFlow_kg_s = 0.0001;

bool IntegratedMode(Int mode) { return mode >= kMarchIntegrated; }

// The step between two points: its length, mean area per length and the
// wall-temperature gradient along it.
struct Step {
    Real dz = 0.0;  // [m]
    Real Am = 0.0;  // [m2/m]
    Real g = 0.0;   // [K/m]
};

Step StepBetween(const PointRecord& w, const PointRecord& p) {
    Step s;
    s.dz = p.Z_path - w.Z_path;
    s.Am = 0.5 * (p.AreaL + w.AreaL);
    s.g = (p.WallTemperature - w.WallTemperature) / std::max(s.dz, kLeastGradientLength_m);
    return s;
}

// A stream-to-wall difference below which an end's conductance is not taken.
constexpr Real kSmallestWallDifference_K = 1.0e-6;

// The end fluxes weighted by the share of the first end (their mean unless
// the step crosses a phase boundary), also where the flux changes sign within
// the step, so that the steps of all sides between two wall elements exchange
// what the wall passes between them; an end record without flux gives way to
// the other end's flux.
Real AveragedFlux(const PointRecord& w, const PointRecord& p, Real firstEndShare) {
    const Real q0 = w.HeatFlux;
    const Real q1 = p.HeatFlux;
    if (EndRecordGivesWay(w)) return q1;
    if (EndRecordGivesWay(p)) return q0;
    return firstEndShare * q0 + (1.0 - firstEndShare) * q1;
}

// The rank of a phase region from liquid up to vapour: -1 subcooled liquid,
// 1 superheated vapour, 0 two-phase or on a saturation line.
Int PhaseRank(Int code) { return code == kRegionSubcooledLiquid ? -1 : code == kRegionSuperheatedVapour ? 1 : 0; }

// A stream changes phase region along a step when one end is single phase
// and the other two-phase, or one liquid and the other vapour; an end on a
// saturation line is at the boundary already, and 0 is a region not set.
bool ChangesPhaseRegion(Int a, Int b) {
    const auto saturated = [](Int code) { return code == kRegionSaturatedLiquid || code == kRegionSaturatedVapour; };
    if (a == 0 || b == 0 || saturated(a) || saturated(b)) return false;
    return PhaseRank(a) != PhaseRank(b);
}

// Whether a step that changes phase region crosses one boundary: an end
// two-phase. A step from vapour to liquid crosses both in one.
bool CrossesOneBoundary(Int a, Int b) { return a == kRegionTwoPhase || b == kRegionTwoPhase; }

// Whether the stream of a step that crosses one phase boundary boils along
// it: its phase region rises (liquid to two-phase to vapour) in its flow's
// direction, the direction of rising path position. The states say it, not
// the end fluxes, whose sign at a pinch is noise.
bool Boils(const PointRecord& a, const PointRecord& b) {
    const bool downstreamB = b.Z_path > a.Z_path;
    const bool risesToB = PhaseRank(b.PointFlowState.RegionCode) > PhaseRank(a.PointFlowState.RegionCode);
    return downstreamB == risesToB;
}

// The integrated form over a step of length dz >= kShortestIntegratedStep_m:
// the enthalpy change, with `state` completed from its end temperature in
// kMarchIntegratedState.
Real IntegratedEnthalpyChange(const SideRecord& side, const PointRecord& w, const PointRecord& p, const Step& s,
                              FlowState& state) {
    const FlowState& a = w.PointFlowState;
    const Real m = a.MassFlow;
    const Real T0 = a.Temperature;
    const Real c0 = a.TemperatureEnthalpySlope;
    const Real U0 = w.HTC_stream;
    const Real Tw0 = w.WallTemperature;
    Real T = 0.0, dh = 0.0;

    // The length to the phase boundary, where the step crosses one.
    Real l = 0.5 * s.dz;
    if (state.RegionCode != a.RegionCode) {
        Real hX = 0.0;
        IntersectLinearProfiles(a, state, hX);
        const bool rising = state.SpecificEnthalpy > a.SpecificEnthalpy;
        Real lower = 0.0, upper = s.dz;
        for (Int trial = 1; trial <= kPhaseBoundaryTrials; ++trial) {
            IntegrateExponentialProfile(T0, c0, m, U0, s.Am, Tw0, s.g, l, T, dh);
            const Real h = a.SpecificEnthalpy + dh;
            const bool passed = rising ? h > hX : h < hX;
            (passed ? upper : lower) = l;
            l = 0.5 * (lower + upper);
        }
    }

    Real T1 = 0.0, dh1 = 0.0, T2 = 0.0, dh2 = 0.0;
    IntegrateExponentialProfile(T0, c0, m, U0, s.Am, Tw0, s.g, l, T1, dh1);
    IntegrateExponentialProfile(T1, state.TemperatureEnthalpySlope, m, p.HTC_stream, s.Am, Tw0 + l * s.g, s.g, s.dz - l,
                                T2, dh2);
    if (side.MarchMode == kMarchIntegratedState) {
        state.Temperature = T2;
        EvaluateFlowState(side.Istream, kStateGivenTemperature, state);
        return state.SpecificEnthalpy - a.SpecificEnthalpy;
    }
    return dh1 + dh2;
}

// The flux at or below which a step counts its whole area as effective: a
// fixed 1 mW/m2, and a small share of the side's mean flux at its target
// load. Where the side is pinched (held at its maximum load, or left there
// free, or a stream of a multi-layer core at another's inlet temperature)
// its steps exchange next to nothing, and the ratio of their state change
// to their flux, noise, would otherwise make the side's area ratio, which
// then swings by percents on loads settled within 1e-6.
Real NegligibleFlux(const SideRecord& side) {
    if (!(side.AreaHT > 0.0) || !DiffersFromNotGiven(side.QLoadTarget)) return kNegligibleFlux_W_m2;
    return std::max(kNegligibleFlux_W_m2, kNegligibleHeldFluxShare * std::abs(side.QLoadTarget / side.AreaHT));
}

// The heat of a step, held so that the heat exchanged from the side inlet to
// the step's end stays within the side's load bound while one is in force:
// per unit of the flow marched, the bound per unit of the side's inlet flow.
// Heat against the bound's direction is never held.
Real BoundedStepHeat(const SideRecord& side, Real m, Real heatBefore, Real heat) {
    if (!DiffersFromNotGiven(side.LoadBound) || side.LoadBound == 0.0 || !(side.InletState.MassFlow > 0.0)) return heat;
    const Real limit = side.LoadBound / side.Qscale * (m / side.InletState.MassFlow);
    const Real room = limit - (heatBefore - side.InletVector(kVectorHeat));
    return limit > 0.0 ? std::min(heat, std::max(room, 0.0)) : std::max(heat, std::min(room, 0.0));
}

// The weighing of a step whose stream crosses a phase boundary, from the end
// fluxes alone or with each end's conductance (flux over its difference to
// the wall) carried to the boundary: the form of a condensing step, of a step
// from vapour to liquid in one and of ends without wall temperatures or film
// coefficients.
// The boundary's enthalpy hX lies r of the step's rise from a.
Real EndFluxWeighing(const PointRecord& a, const PointRecord& b, Real hX, Real r) {
    const FlowState& sa = a.PointFlowState;
    const FlowState& sb = b.PointFlowState;
    const Real qa = a.HeatFlux;
    const Real qb = b.HeatFlux;
    if (!(qa * qb > 0.0)) return kTrapezoidShare;
    // A pinched end, its stream at the wall, has a negligible flux whose sign
    // is the noise of a zero difference: weighed, it would take the step's
    // mean flux to itself for one sign of the noise and leave the mean for the
    // other. It gives the mean, as an end flux of the other sign does; a step
    // from vapour to liquid in one keeps the weighing.
    const bool pinchedEnd = std::min(std::abs(qa), std::abs(qb)) <= kNegligibleFlux_W_m2;
    if (pinchedEnd && CrossesOneBoundary(sa.RegionCode, sb.RegionCode)) return kTrapezoidShare;
    const Real held = r * qb / ((1.0 - r) * qa + r * qb);
    // Each end's conductance (flux over its difference to the wall) carried to
    // the boundary, where the stream stands at the temperature of its end
    // lines' meeting and the wall at the step's linear share.
    if (!DiffersFromNotGiven(a.WallTemperature) || !DiffersFromNotGiven(b.WallTemperature)) return held;
    const Real dTa = sa.Temperature - a.WallTemperature;
    const Real dTb = sb.Temperature - b.WallTemperature;
    if (!(std::abs(dTa) >= kSmallestWallDifference_K) || !(std::abs(dTb) >= kSmallestWallDifference_K)) return held;
    const Real tX = sa.Temperature + sa.TemperatureEnthalpySlope * (hX - sa.SpecificEnthalpy);
    const Real dTx = tX - ((1.0 - r) * a.WallTemperature + r * b.WallTemperature);
    const Real qXa = qa / dTa * dTx;
    const Real qXb = qb / dTb * dTx;
    if (!(qXa * qa > 0.0) || !(qXb * qb > 0.0)) return held;
    // The mean flux of the step, each part's flux linear from its end to the
    // boundary, the parts' lengths as their heat over their mean flux; the
    // share is the weight of q(a) that gives it.
    const Real meanA = 0.5 * (qa + qXa);
    const Real meanB = 0.5 * (qXb + qb);
    const Real mean = 1.0 / (r / meanA + (1.0 - r) / meanB);
    return std::clamp((mean - qb) / (qa - qb), 0.0, 1.0);
}

// The bisection for the boundary's position along a step takes this many
// trials (to 1e-12 of the step).
constexpr Int kBoundaryPositionTrials = 40;
// The floor of each part's mean flux where the boundary's position is
// solved for, as a share of the larger end flux: a part that takes no heat
// (its wall at the boundary's temperature) would otherwise put the boundary
// at the step's end and take the whole step's heat to nothing. Measured over
// the water boilers of 400-1600 kg/h: 0.05 and 0.1 leave the 1200 kg/h one
// without a checked fixed point at 1e-8; 0.2, 0.25 and 0.3 converge the same
// 14 of 16, and the smallest keeps a step nearest its exact march.
constexpr Real kPartFluxFloorShare = 0.2;

// The mean flux [W/m2] of a boiling step (heat into the stream) that
// crosses one phase boundary, split where the stream reaches it. Along the
// step the wall runs linear from Tw(a) to Tw(b); the part of each end's
// region runs from its end to the boundary, its flux linear from its end's
// flux to its film coefficient times the wall's difference to the boundary
// temperature tX there, and counts only as heat into the stream (a part whose
// wall stands below the boundary's temperature passes nothing). The boundary
// stands at the position xi (share of the step from a) where a's part holds
// the share r of the step's heat that reaching the boundary takes (r from the
// end enthalpies). The heat so moves smoothly with the end states: as the
// boundary nears an end, as an end's stream comes to its wall (its flux only
// shortens its part) and as the wall there passes the stream's temperature.
Real SplitStepMeanFlux(const PointRecord& a, const PointRecord& b, Real r, Real tX, Real filmA, Real filmB) {
    const Real qa = a.HeatFlux;
    const Real qb = b.HeatFlux;
    const Real floor = kPartFluxFloorShare * std::max(std::abs(qa), std::abs(qb));
    Real partA = 0.0;
    Real partB = 0.0;
    const auto parts = [&](Real xi) {
        const Real wall = a.WallTemperature + xi * (b.WallTemperature - a.WallTemperature);
        partA = std::max(0.5 * xi * (qa + filmA * (wall - tX)), 0.0);
        partB = std::max(0.5 * (1.0 - xi) * (filmB * (wall - tX) + qb), 0.0);
    };
    Real lower = 0.0;
    Real upper = 1.0;
    for (Int trial = 1; trial <= kBoundaryPositionTrials; ++trial) {
        const Real xi = 0.5 * (lower + upper);
        parts(xi);
        // Past the boundary when a's part holds more than its share.
        const bool past = (1.0 - r) * (partA + floor * xi) - r * (partB + floor * (1.0 - xi)) > 0.0;
        (past ? upper : lower) = xi;
    }
    parts(0.5 * (lower + upper));
    return partA + partB;
}

}  // namespace

Real PhaseBoundaryShare(const PointRecord& a, const PointRecord& b) {
    const FlowState& sa = a.PointFlowState;
    const FlowState& sb = b.PointFlowState;
    const Real qa = a.HeatFlux;
    const Real qb = b.HeatFlux;
    const Real rise = sb.SpecificEnthalpy - sa.SpecificEnthalpy;
    if (!ChangesPhaseRegion(sa.RegionCode, sb.RegionCode) || rise == 0.0) return kTrapezoidShare;
    // Equal end fluxes give the same mean whatever the share.
    if (std::abs(qa - qb) <= kNegligibleFlux_W_m2) return kTrapezoidShare;
    Real hX = 0.0;
    IntersectLinearProfiles(sa, sb, hX);
    const Real r = std::clamp((hX - sa.SpecificEnthalpy) / rise, 0.0, 1.0);
    const bool walls = DiffersFromNotGiven(a.WallTemperature) && DiffersFromNotGiven(b.WallTemperature) &&
                       DiffersFromNotGiven(a.HTC_stream) && DiffersFromNotGiven(b.HTC_stream);
    if (!walls || !CrossesOneBoundary(sa.RegionCode, sb.RegionCode)) return EndFluxWeighing(a, b, hX, r);
    // A condensing front keeps the end-flux weighing: split, it cost the
    // condensers four runs at their end pinch and moved their outlet pressure.
    if (!Boils(a, b)) return EndFluxWeighing(a, b, hX, r);
    // The boundary's temperature on the two-phase end's line.
    const bool twoPhaseA = sa.RegionCode == kRegionTwoPhase;
    const FlowState& wet = twoPhaseA ? sa : sb;
    const Real tX = wet.Temperature + wet.TemperatureEnthalpySlope * (hX - wet.SpecificEnthalpy);
    // Each part takes its end's film coefficient to the boundary, but at a dew
    // point the two-phase part takes the vapour's: the two-phase coefficient
    // blends into the vapour's above quality 0.9, so a step's heat does not
    // drop as its two-phase end passes the dew point.
    Real filmA = a.HTC_stream;
    Real filmB = b.HTC_stream;
    const bool dewPoint = sa.RegionCode == kRegionSuperheatedVapour || sb.RegionCode == kRegionSuperheatedVapour;
    if (dewPoint) (twoPhaseA ? filmA : filmB) = twoPhaseA ? filmB : filmA;
    const Real mean = SplitStepMeanFlux(a, b, r, tX, filmA, filmB);
    return std::clamp((mean - qb) / (qa - qb), 0.0, 1.0);
}

namespace {

bool InPointTable(Int n) { return n >= 1 && n <= NetworkModel::MaxPoints; }

// The stations of the step's two grid points, or 0 for both when the step
// is not between two stations of the stacks.
struct StationPair {
    Int a = 0;
    Int b = 0;
};

StationPair StationsOfStep(const PointTable& points, Int first, Int second) {
    if (!InPointTable(first) || !InPointTable(second)) return {};
    const Int a = points(first).Info(kPointInfoAxialIndex);
    const Int b = points(second).Info(kPointInfoAxialIndex);
    if (a < 1 || b < 1 || a == b) return {};
    return {a, b};
}

// The mean share of the streams of the stacks at stations a and b.
Real StationStepShare(const PointTable& points, Int a, Int b) {
    Real sum = 0.0;
    Int crossings = 0;
    Int walked = 0;
    // The stack of a station runs from its head, the point numbered by the
    // station, through the layer types' points, each numbered by its layer
    // type's row plus the station.
    for (Int q = points(a).Iother; InPointTable(q) && ++walked <= NetworkModel::MaxPoints; q = points(q).Iother) {
        const Int r = q + (b - a);
        if (!InPointTable(r)) continue;
        const PointRecord& pa = points(q);
        const PointRecord& pb = points(r);
        if (pa.Isector <= 0 || pb.Isector <= 0 || pb.Info(kPointInfoAxialIndex) != b ||
            pb.Info(kPointInfoLayerType) != pa.Info(kPointInfoLayerType))
            continue;
        const Real share = PhaseBoundaryShare(pa, pb);
        if (share == kTrapezoidShare) continue;
        sum += share;
        ++crossings;
    }
    return crossings > 0 ? sum / static_cast<Real>(crossings) : kTrapezoidShare;
}

}  // namespace

Real StackStepShare(const PointTable& points, Int first, Int second) {
    const StationPair s = StationsOfStep(points, first, second);
    return s.a > 0 ? StationStepShare(points, s.a, s.b) : kTrapezoidShare;
}

namespace {

bool WithAxialConduction() { return arrayModel.Ioption(kIoptionLongitudinalConduction) != kNoLongitudinalConduction; }

}  // namespace

Real ConductedExcess(const PointTable& points, Int a) {
    Real heat = 0.0;
    Real films = 0.0;
    Int walked = 0;
    for (Int q = points(a).Iother; InPointTable(q) && ++walked <= NetworkModel::MaxPoints; q = points(q).Iother) {
        const PointRecord& point = points(q);
        if (point.Isector <= 0) continue;
        heat += point.AreaL * point.HeatFlux;
        films += point.HTC_stream * point.AreaL;
    }
    return films > 0.0 ? heat / films : 0.0;
}

const StackStepShares::Slot* StackStepShares::SlotOf(Int first, Int second) {
    const StationPair s = StationsOfStep(points_, first, second);
    if (s.a < 1) return nullptr;
    Slot& slot = slots_[static_cast<std::size_t>(s.a % Slots)];
    if (slot.from != s.a || slot.to != s.b) {
        slot = {s.a, s.b, StationStepShare(points_, s.a, s.b)};
        if (slot.share != kTrapezoidShare && WithAxialConduction()) {
            slot.excessFrom_K = ConductedExcess(points_, s.a);
            slot.excessTo_K = ConductedExcess(points_, s.b);
        }
    }
    return &slot;
}

Real StackStepShares::Share(Int first, Int second) {
    const Slot* slot = SlotOf(first, second);
    return slot != nullptr ? slot->share : kTrapezoidShare;
}

Real StackStepShares::ConductionShift(Int first, Int second, const PointRecord& w, const PointRecord& p) {
    const Slot* slot = SlotOf(first, second);
    if (slot == nullptr || slot->share == kTrapezoidShare) return 0.0;
    return -(slot->share - kTrapezoidShare) * (w.HTC_stream * slot->excessFrom_K - p.HTC_stream * slot->excessTo_K);
}

namespace {

// One step of the march from W to P: P's state vector from W's; the state at
// P the step ends in. `heldBack` takes the heat the side's load bound held
// back from the step (a magnitude, in the units of the state vector's heat).
FlowState AddStepExchange(const SideRecord& side, const PointRecord& w, PointRecord& p, Real firstEndShare,
                          Real fluxShift, Real& heldBack) {
    const Real m = w.PointFlowState.MassFlow;
    const Step s = StepBetween(w, p);
    const Real dA = s.dz * s.Am;

    FlowState state;
    Real qf = 0.0;
    ComputeSectorOutletState(side, w, p, state, qf, firstEndShare, fluxShift);
    const Real dAq = s.dz * side.AreaScale * s.Am;
    const Real q = m * (state.SpecificEnthalpy - w.PointFlowState.SpecificEnthalpy) / side.Qscale;
    // A step held within the side's load bound exchanges at the flux its held
    // heat gives, for its effective area too.
    const Real heat = BoundedStepHeat(side, m, w.PointVector(kVectorHeat), qf * dAq);
    heldBack += std::abs(qf * dAq - heat);
    if (heat != qf * dAq) qf = dAq != 0.0 ? heat / dAq : 0.0;

    Real x = dA;
    if (std::abs(qf) > NegligibleFlux(side)) {
        const Real ratio = q / qf;
        x = ratio < 0.0 ? dA : std::min(std::abs(ratio), kEffectiveAreaLimit * dA);
    }

    const Real meanShare = 0.5 * (p.HeatLeakShare + w.HeatLeakShare);
    const Real meanDifference =
        0.5 * ((p.WallTemperature - state.Temperature) + (w.WallTemperature - w.PointFlowState.Temperature));
    const Real meanWall = 0.5 * (p.WallTemperature + w.WallTemperature);
    StateVector& v = p.PointVector;
    const StateVector& v0 = w.PointVector;
    v(kVectorArea) = v0(kVectorArea) + dA;
    v(kVectorEffectiveArea) = v0(kVectorEffectiveArea) + x;
    v(kVectorHeat) = v0(kVectorHeat) + heat;
    v(kVectorHeatLeakShare) = v0(kVectorHeatLeakShare) + meanShare * dAq;
    v(kVectorTemperatureDifference) = v0(kVectorTemperatureDifference) + meanDifference * dAq;
    v(kVectorWallTemperature) = v0(kVectorWallTemperature) + meanWall * dAq;
    return state;
}

}  // namespace

Real MarchSectorPoints(const SideRecord& side, const PathRecord&, SectorRecord& sector, PointTable& points,
                       StackStepShares& shares) {
    Real heldBack = 0.0;
    // Each step starts from the record it ended at, read in place: a copy of
    // it only where the march carries its own end state on.
    const bool carried = side.MarchMode == kMarchIntegratedState;
    PointRecord work;
    const PointRecord* previous = &sector.InletHT;
    const auto step = [&](PointRecord& next, Real share, Real shift) {
        const FlowState state = AddStepExchange(side, *previous, next, share, shift, heldBack);
        previous = &next;
        if (!carried) return;
        work = next;
        work.PointFlowState = state;
        previous = &work;
    };
    for (Int i = sector.Ipoint1; i <= sector.Ipoint2; ++i) {
        if (i == 0) continue;
        const bool stacked = previous->Ipoint > 0;
        step(points(i), stacked ? shares.Share(previous->Ipoint, i) : kTrapezoidShare,
             stacked ? shares.ConductionShift(previous->Ipoint, i, *previous, points(i)) : 0.0);
    }
    step(sector.OutletHT, kTrapezoidShare, 0.0);
    return heldBack;
}

void ComputeSectorHeatExchange(const SideRecord& side, PointRecord& previous, PointRecord& next, Real firstEndShare) {
    Real heldBack = 0.0;
    const FlowState state = AddStepExchange(side, previous, next, firstEndShare, 0.0, heldBack);
    previous = next;
    if (side.MarchMode == kMarchIntegratedState) previous.PointFlowState = state;
}

void ComputeSectorOutletState(const SideRecord& side, const PointRecord& previous, const PointRecord& next,
                              FlowState& state, Real& flux, Real firstEndShare, Real fluxShift) {
    const PointRecord& w = previous;
    const PointRecord& p = next;
    const FlowState& a = w.PointFlowState;
    const Step s = StepBetween(w, p);
    state = p.PointFlowState;

    if (side.MarchMode == kMarchIntegratedState) {
        Real T = 0.0, dh = 0.0;
        IntegrateExponentialProfile(a.Temperature, a.TemperatureEnthalpySlope, a.MassFlow, w.HTC_stream, s.Am,
                                    w.WallTemperature, s.g, s.dz, T, dh);
        state.Temperature = T;
        EvaluateFlowState(side.Istream, kStateGivenTemperature, state);
    }

    if (!IntegratedMode(side.MarchMode) || std::abs(s.dz) < kShortestIntegratedStep_m) {
        flux = AveragedFlux(w, p, firstEndShare) + fluxShift;
        return;
    }
    const Real dh = IntegratedEnthalpyChange(side, w, p, s, state);
    // A step without area has no flux (rather than 0/0).
    const Real area = s.dz * s.Am;
    flux = area != 0.0 ? a.MassFlow * dh / area : 0.0;
}

void IntegrateExponentialProfile(Real T0, Real c, Real m, Real U, Real A, Real Tw0, Real g, Real L, Real& T, Real& dh) {
    const Real UA = U * A;
    if (c >= kLeastFollowingSlope) {
        if (UA * L < kNegligibleExchange_W_K) {
            T = T0;
            dh = 0.0;
            return;
        }
        if (UA * c * L <= kLargestExponent * m) {
            const Real k = UA * c / m;  // [1/m]
            const Real Ta = Tw0 - g / k;
            T = Ta + (T0 - Ta) * std::exp(-k * L) + g * L;
        } else {
            const Real Ta = Tw0 - g * m / (UA * c);
            T = Ta + g * L;
        }
        dh = (T - T0) / c;
        return;
    }
    const Real qw = U * (Tw0 + 0.5 * g * L - T0);  // [W/m2]
    dh = qw * A * L / std::max(m, kLeastTwoPhaseFlow_kg_s);
    T = T0 + dh * c;
}

void IntersectLinearProfiles(const FlowState& state1, const FlowState& state2, Real& hX) {
    const Real h1 = state1.SpecificEnthalpy, T1 = state1.Temperature, s1 = state1.TemperatureEnthalpySlope;
    const Real h2 = state2.SpecificEnthalpy, T2 = state2.Temperature, s2 = state2.TemperatureEnthalpySlope;
    if (std::abs(s1 - s2) < kParallelSlopes) {
        hX = 0.5 * (h1 + h2);
        return;
    }
    hX = ((h1 * s1 - h2 * s2) - (T1 - T2)) / (s1 - s2);
    hX = std::clamp(hX, std::min(h1, h2), std::max(h1, h2));
}

}  // namespace pf
