// The two-stream start estimate and the two-stream mean temperature difference.
#include "simulation/network/TwoStreamStart.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "properties/state/StreamState.hpp"
#include "simulation/flow/FlowStateEvaluation.hpp"
#include "simulation/paths/MarchRules.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/run/words/IstreamWords.hpp"

namespace pf {

namespace {

//! The smallest temperature step or difference divided by [K].
constexpr Real kLeastDifference_K = 0.001;
//! A side whose flow carries its load change is limited only at this many
//! times the mean duty.
constexpr Real kUnlimitedDutyFactor = 1000.0;
//! Each interval of a crossed stretch adds this to the sum of reciprocal
//! differences of the mean-difference estimate [1/K].
constexpr Real kCrossedIntervalPenalty = 500.0;
//! The least share of the profiles' duty taken as the duty without a cross.
constexpr Real kLeastUncrossedShare = 2.0 / static_cast<Real>(kTwoStreamProfileSteps);

using Profile = std::array<FlowState, kTwoStreamProfileSteps + 1>;
using ProfileTemperatures = std::array<Real, kTwoStreamProfileSteps + 1>;

//! The duty a side's limit allows at its scale factor: none for a factor 0.
Real ScaledLimit(Real limit, Real factor) {
    return factor > 0.0 ? std::abs(limit / factor) : std::numeric_limits<Real>::infinity();
}

//! The side's duty limit at the other side's inlet temperature (`limitState`
//! takes that temperature and is completed), or the sign-carrying unlimited
//! duty when the side's flow carries its load change.
Real SideDutyLimit(const SideRecord& side, const SideRecord& other, Real unlimited, FlowState& limitState) {
    limitState = side.OutletState;
    if (side.KsimulQ == kLoadChangeByFlow) return unlimited;
    limitState.Temperature = other.InletState.Temperature;
    EvaluateFlowState(side.Istream, kStateGivenTemperature, limitState);
    return side.InletState.MassFlow * (limitState.SpecificEnthalpy - side.InletState.SpecificEnthalpy);
}

//! `state` at the side's inlet enthalpy plus `duty` per unit inlet flow.
void SetStateAtDuty(const SideRecord& side, Real duty, FlowState& state) {
    state.SpecificEnthalpy = side.InletState.SpecificEnthalpy + duty / side.InletState.MassFlow;
    EvaluateFlowState(side.Istream, kStateGivenEnthalpy, state);
}

//! The profile of `stream` from `first` (index 0) to `last` and its temperatures.
void BuildProfile(Int stream, const FlowState& first, const FlowState& last, Profile& states,
                  ProfileTemperatures& temperatures) {
    states[0] = first;
    states[kTwoStreamProfileSteps] = last;
    InterpolateStateProfile(stream, kTwoStreamProfileSteps, states, temperatures);
}

//! The position and temperature of the phase boundary a profile crosses
//! between states a and b at positions i and i + 1: where the two states'
//! lines of temperature against enthalpy meet, when their regions differ,
//! one of them lies in or at the edge of the two-phase region, and the
//! lines meet within the step (a step across the whole two-phase region has
//! two boundaries, which its end states' lines do not give).
struct BoundaryPoint {
    Real x = 0.0;
    Real T = 0.0;
};

bool BoundaryBetween(const FlowState& a, const FlowState& b, Int i, BoundaryPoint& point) {
    const auto singlePhase = [](Int code) {
        return code == kRegionSubcooledLiquid || code == kRegionSuperheatedVapour;
    };
    if (a.RegionCode == b.RegionCode || a.RegionCode == 0 || b.RegionCode == 0 ||
        (singlePhase(a.RegionCode) && singlePhase(b.RegionCode)))
        return false;
    const Real rise = b.SpecificEnthalpy - a.SpecificEnthalpy;
    const Real s1 = a.TemperatureEnthalpySlope;
    const Real s2 = b.TemperatureEnthalpySlope;
    if (rise == 0.0 || !std::isfinite(s1) || !std::isfinite(s2) || std::abs(s1 - s2) < kParallelSlopes) return false;
    const Real hX = ((a.SpecificEnthalpy * s1 - b.SpecificEnthalpy * s2) - (a.Temperature - b.Temperature)) / (s1 - s2);
    const Real share = (hX - a.SpecificEnthalpy) / rise;
    if (!(share >= 0.0 && share <= 1.0)) return false;
    point.x = static_cast<Real>(i) + share;
    point.T = a.Temperature + s1 * (hX - a.SpecificEnthalpy);
    return true;
}

//! The largest share of the profiles' duty the two sides exchange without a
//! cross (1 or more when they do not cross). Both profiles run along the duty
//! from the cold end (position 0) to the hot end (position n). A cold point
//! at position x and temperature T takes the duty to it, x, and leaves the
//! hot the duty from its inlet down to T, n less the hot position at T; a hot
//! point at x and T leaves n - x and the cold duty up to T. The least of
//! these over both profiles' states, and over the phase boundaries between
//! them, where a profile's slope changes (a boiling side's bubble point, a
//! condensing side's dew point), is the duty without a cross: the pinch of
//! two profiles linear between those points.
Real UncrossedShare(const Profile& cold, const ProfileTemperatures& tC, const Profile& hot,
                    const ProfileTemperatures& tH) {
    constexpr Int n = kTwoStreamProfileSteps;
    Real least = static_cast<Real>(n);
    // The hot position is the first at which the hot reaches T (the cold end
    // of a stretch at T), the cold position the last at which the cold
    // stands at T (the hot end of such a stretch).
    const auto coldPoint = [&](Real x, Real T) {
        const Real below = std::nextafter(T, -std::numeric_limits<Real>::infinity());
        least = std::min(least, static_cast<Real>(n) + x - LocateTemperatureInProfile(n, tH, below));
    };
    const auto hotPoint = [&](Real x, Real T) {
        least = std::min(least, static_cast<Real>(n) - x + LocateTemperatureInProfile(n, tC, T));
    };
    BoundaryPoint point;
    for (Int i = 0; i <= n; ++i) {
        const std::size_t j = static_cast<std::size_t>(i);
        coldPoint(static_cast<Real>(i), tC[j]);
        hotPoint(static_cast<Real>(i), tH[j]);
        if (i == n) continue;
        if (BoundaryBetween(cold[j], cold[j + 1], i, point)) coldPoint(point.x, point.T);
        if (BoundaryBetween(hot[j], hot[j + 1], i, point)) hotPoint(point.x, point.T);
    }
    return least / static_cast<Real>(n);
}

}  // namespace

void StartTwoStreamExchanger(const SolverControlBlock& control, SideRecord& hotSide, SideRecord& coldSide) {
    const SideRecord& H = hotSide;
    const SideRecord& C = coldSide;
    const Real QH = H.HeatLoad;
    const Real QC = C.HeatLoad;

    // Two checked streams share the mean of their duties in proportion.
    const Real Qm = 0.5 * (std::abs(QH) + QC);
    Real fH = 1.0;
    Real fC = 1.0;
    const bool checked = H.KsimulQ == kLoadChangeChecking && C.KsimulQ == kLoadChangeChecking && Qm > 0.0;
    if (checked) {
        fH = std::abs(QH) / Qm;
        fC = QC / Qm;
    }
    hotSide.Qscale = fH;
    coldSide.Qscale = fC;
    // The heat leak reaches the sides besides the duty they exchange: the
    // cold side takes the hot side's duty and the leak (the hot side gives
    // the cold its duty less the leak where the leak is negative), whichever
    // side's limit holds the duty. Two checked sides carry it in their
    // scale factors already.
    const Real leak = checked ? 0.0 : control.HeatLeak;

    // Each side's limit: cooled to the cold inlet, heated to the hot inlet;
    // the cold limit holds the hot side's duty at that limit less the leak.
    FlowState XH;
    FlowState XC;
    const Real QmaxH = SideDutyLimit(H, C, -kUnlimitedDutyFactor * Qm, XH);
    const Real QmaxC = SideDutyLimit(C, H, kUnlimitedDutyFactor * Qm, XC);
    Real Qlim = std::min(ScaledLimit(std::max(QmaxC - leak, 0.0), fC), ScaledLimit(QmaxH, fH));

    Real dutyH = QmaxH;
    if (H.KsimulQ == kLoadChangeByFlow) {
        dutyH = -Qlim * fH;
    } else if (std::abs(QmaxH) > Qlim) {
        dutyH = -Qlim * fH;
        SetStateAtDuty(H, dutyH, XH);
    }
    if (C.KsimulQ != kLoadChangeByFlow && QmaxC > Qlim + leak) SetStateAtDuty(C, -dutyH * fC + leak, XC);

    // Profiles along the duty, index 0 at the cold end of the exchanger.
    Profile hot;
    Profile cold;
    ProfileTemperatures tH{};
    ProfileTemperatures tC{};
    BuildProfile(H.Istream, XH, H.InletState, hot, tH);
    BuildProfile(C.Istream, C.InletState, XC, cold, tC);

    // The largest duty without a cross, as a share of the profiles' duty:
    // each point of one profile (its states and the phase boundaries between
    // them) against the position at which the other profile reaches its
    // temperature; never below two steps of the profiles, so that crossed
    // profiles still leave a load to start from.
    const Real share = UncrossedShare(cold, tC, hot, tH);
    if (share < 1.0) Qlim *= std::max(share, kLeastUncrossedShare);

    hotSide.MaxLoadEstimate = -Qlim * fH;
    coldSide.MaxLoadEstimate = Qlim * fC + leak;
    hotSide.MaxLoad = hotSide.MaxLoadEstimate;
    coldSide.MaxLoad = coldSide.MaxLoadEstimate;
}

void InterpolateStateProfile(Int stream, Int n, std::span<FlowState> states, std::span<Real> temperatures) {
    const std::size_t size = static_cast<std::size_t>(n) + 1;
    if (n < 1 || states.size() < size || temperatures.size() < size)
        throw InternalError("InterpolateStateProfile", n,
                            static_cast<Int>(std::min(states.size(), temperatures.size())));
    const FlowState& first = states[0];
    const FlowState& last = states[static_cast<std::size_t>(n)];
    const Real dh = (last.SpecificEnthalpy - first.SpecificEnthalpy) / static_cast<Real>(n);
    const Real dp = (last.Pressure - first.Pressure) / static_cast<Real>(n);
    temperatures[0] = first.Temperature;
    temperatures[static_cast<std::size_t>(n)] = last.Temperature;
    for (Int i = 1; i < n; ++i) {
        FlowState& state = states[static_cast<std::size_t>(i)];
        state = first;
        state.Pressure = first.Pressure + static_cast<Real>(i) * dp;
        state.SpecificEnthalpy = first.SpecificEnthalpy + static_cast<Real>(i) * dh;
        EvaluateFlowState(stream, kStateGivenEnthalpy, state);
        temperatures[static_cast<std::size_t>(i)] = state.Temperature;
    }
}

Real LocateTemperatureInProfile(Int n, std::span<const Real> temperatures, Real T) {
    const auto t = [&](Int i) { return temperatures[static_cast<std::size_t>(i)]; };
    for (Int i = 1; i <= n; ++i)
        if (t(i) > T)
            return static_cast<Real>(i - 1) + (T - t(i - 1)) / std::max(kLeastDifference_K, std::abs(t(i) - t(i - 1)));
    return static_cast<Real>(n);
}

Real TemperatureAtProfilePosition(Int n, std::span<const Real> temperatures, Real x) {
    const auto t = [&](Int i) { return temperatures[static_cast<std::size_t>(i)]; };
    if (x >= 0.0 && x < static_cast<Real>(n)) {
        const Int k = static_cast<Int>(x);
        return t(k) + (x - static_cast<Real>(k)) * std::abs(t(k + 1) - t(k));
    }
    return t(0) + (x - static_cast<Real>(n)) * std::abs(t(n) - t(0));
}

void EstimateTwoStreamMeanDifference(Int order, const SideRecord& hotSide, const SideRecord& coldSide, Int& steps,
                                     Real& meanDifference, Real& ua) {
    constexpr Int n = kTwoStreamProfileSteps;
    constexpr Int kHotOutletFirst = 1;
    Profile hot;
    Profile cold;
    ProfileTemperatures tH{};
    ProfileTemperatures tC{};
    if (order == kHotOutletFirst)
        BuildProfile(hotSide.Istream, hotSide.OutletState, hotSide.InletState, hot, tH);
    else
        BuildProfile(hotSide.Istream, hotSide.InletState, hotSide.OutletState, hot, tH);
    BuildProfile(coldSide.Istream, coldSide.InletState, coldSide.OutletState, cold, tC);

    // Moves of the first hot temperature across the profiles: its position
    // on the cold profile, then the hot temperature at that position.
    steps = 0;
    Real T = tH[0];
    while (T < tC[n] && steps < n) {
        T = TemperatureAtProfilePosition(n, tH, LocateTemperatureInProfile(n, tC, T));
        ++steps;
    }

    // The mean reciprocal hot-minus-cold difference of each interval; an
    // interval that changes sign takes the differences' weighted mean and a
    // penalty. Differences under 1 mK count as 1 mK.
    Real sum = 0.0;
    for (Int i = 1; i <= n; ++i) {
        const Real d0 = tH[static_cast<std::size_t>(i - 1)] - tC[static_cast<std::size_t>(i - 1)];
        const Real d1 = tH[static_cast<std::size_t>(i)] - tC[static_cast<std::size_t>(i)];
        const Real a0 = std::max(kLeastDifference_K, std::abs(d0));
        const Real a1 = std::max(kLeastDifference_K, std::abs(d1));
        if (d1 > kLeastDifference_K && d0 > kLeastDifference_K) {
            sum += 0.5 / d1 + 0.5 / d0;
        } else if (d1 < kLeastDifference_K && d0 < -kLeastDifference_K) {
            sum += 0.5 / a1 + 0.5 / a0;
        } else {
            const Real span = std::abs(d1) + std::abs(d0);
            const Real r = span > 0.0 ? std::abs(d1) / span : 0.5;
            sum += 0.5 * (r / a1 + (1.0 - r) / a0) + kCrossedIntervalPenalty;
        }
    }
    meanDifference = static_cast<Real>(n) / sum;
    ua = 0.5 * (coldSide.HeatLoad - hotSide.HeatLoad) / meanDifference;
}

}  // namespace pf
