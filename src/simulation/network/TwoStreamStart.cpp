// The two-stream start estimate and the two-stream mean temperature difference.
#include "simulation/network/TwoStreamStart.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "properties/state/StreamState.hpp"
#include "simulation/flow/FlowStateEvaluation.hpp"
#include "stores/run/words/IstreamWords.hpp"

namespace pf {

namespace {

//! A hot-minus-cold difference below minus this is a temperature cross [K].
constexpr Real kCrossTolerance_K = 0.001;
//! The smallest temperature step or difference divided by [K].
constexpr Real kLeastDifference_K = 0.001;
//! A side whose flow carries its load change is limited only at this many
//! times the mean duty.
constexpr Real kUnlimitedDutyFactor = 1000.0;
//! Each interval of a crossed stretch adds this to the sum of reciprocal
//! differences of the mean-difference estimate [1/K].
constexpr Real kCrossedIntervalPenalty = 500.0;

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

}  // namespace

void StartTwoStreamExchanger(const SolverControlBlock& /*control*/, SideRecord& hotSide, SideRecord& coldSide) {
    const SideRecord& H = hotSide;
    const SideRecord& C = coldSide;
    const Real QH = H.HeatLoad;
    const Real QC = C.HeatLoad;

    // Two checked streams share the mean of their duties in proportion.
    const Real Qm = 0.5 * (std::abs(QH) + QC);
    Real fH = 1.0;
    Real fC = 1.0;
    if (H.KsimulQ == kLoadChangeChecking && C.KsimulQ == kLoadChangeChecking && Qm > 0.0) {
        fH = std::abs(QH) / Qm;
        fC = QC / Qm;
    }
    hotSide.Qscale = fH;
    coldSide.Qscale = fC;

    // Each side's limit: cooled to the cold inlet, heated to the hot inlet.
    FlowState XH;
    FlowState XC;
    const Real QmaxH = SideDutyLimit(H, C, -kUnlimitedDutyFactor * Qm, XH);
    const Real QmaxC = SideDutyLimit(C, H, kUnlimitedDutyFactor * Qm, XC);
    Real Qlim = std::min(ScaledLimit(QmaxC, fC), ScaledLimit(QmaxH, fH));

    Real dutyH = QmaxH;
    if (H.KsimulQ == kLoadChangeByFlow) {
        dutyH = -Qlim * fH;
    } else if (std::abs(QmaxH) > Qlim) {
        dutyH = -Qlim * fH;
        SetStateAtDuty(H, dutyH, XH);
    }
    if (C.KsimulQ != kLoadChangeByFlow && QmaxC > Qlim) SetStateAtDuty(C, -dutyH * fC, XC);

    // Profiles along the duty, index 0 at the cold end of the exchanger.
    Profile hot;
    Profile cold;
    ProfileTemperatures tH{};
    ProfileTemperatures tC{};
    BuildProfile(H.Istream, XH, H.InletState, hot, tH);
    BuildProfile(C.Istream, C.InletState, XC, cold, tC);
    const Real dQ = Qlim / static_cast<Real>(kTwoStreamProfileSteps);

    // Cross removal: while the hot profile falls below the cold one, shift it
    // one step of duty against the cold profile and drop the last index.
    Int n = kTwoStreamProfileSteps;
    bool crossed = true;
    Real d = 0.0;
    Real e = 0.0;
    while (crossed && n > 2) {
        crossed = false;
        for (Int j = 0; j <= n; ++j) {
            d = tH[static_cast<std::size_t>(j)] - tC[static_cast<std::size_t>(j)];
            if (d < -kCrossTolerance_K) {
                crossed = true;
                e = -d;
            }
        }
        if (crossed) {
            for (Int j = 1; j <= n; ++j) tH[static_cast<std::size_t>(j - 1)] = tH[static_cast<std::size_t>(j)];
            --n;
        }
    }
    // The uncrossed duty ends where the difference passes zero between the
    // last clear index and the first crossed one (d >= -1 mK < e there).
    if (n < kTwoStreamProfileSteps) {
        const Real r = crossed ? 0.0 : d / (d + e);
        Qlim = dQ * (static_cast<Real>(n) + r);
    }

    hotSide.MaxLoadEstimate = -Qlim * fH;
    coldSide.MaxLoadEstimate = Qlim * fC;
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
