// The bubble and dew points of a stream's feed at a data-set pressure: start
// estimates from the components' vapour-pressure curves, and the walk in
// pressure from the previous level (or from the estimates) to the set's.
#include <algorithm>
#include <cmath>
#include <utility>

#include "properties/components/EvaluateVapourPressure.hpp"
#include "properties/equilibrium/BubbleDewTemperatures.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

namespace {

//! The workspace already holds the answer within this relative pressure.
constexpr Real kSamePressure = 1.0e-4;
constexpr Real kPressureGuard_Pa = 1.0e-10;
//! A working pressure above this is a previous level of the stream.
constexpr Real kPreviousLevelPressure_Pa = 1.0;
//! A fresh walk starts at the lower of these.
constexpr Real kFreshStartPressure_Pa = 1.0e5;
constexpr Real kFreshStartShare = 0.9;
//! The most the pressure changes in one step of the walk.
constexpr Real kLargestPressureStep_Pa = 5.0e5;
//! The slopes of a fresh start come from estimates at 1.1 times the pressure.
constexpr Real kFreshStartPressureRatio = 1.1;
constexpr Real kLogSlopePressureRatio = 0.09531017980432493;  // ln 1.1
//! A bubble temperature below this at a continued level: the feed has no bubble point.
constexpr Real kNoBubbleTemperature_K = 1.0;

//! The estimate's search range and the start of the lowest and highest saturation temperature.
constexpr Real kFarEndStep_K = 1.0;
constexpr Real kLowestSearchStart_K = 1.0e6;
//! A feed fraction counts when 1e5 times it is above NotGivenReal (1e-25).
constexpr Real kCountedFractionFactor = 1.0e5;
//! ln K' beyond 20 grows only logarithmically.
constexpr Real kLogKBound = 20.0;
constexpr Real kUnsaturableKValue = 1.0e20;
//! With components that do not condense, the bubble end is where 99 % of the
//! condensing material has condensed.
constexpr Real kCondensedShare = 0.99;

struct Estimate {
    ComponentReals dewLiquid{}, bubbleLiquid{}, bubbleVapour{};
    Real dewT_K = 0.0, bubbleT_K = 0.0, vapourFraction = 0.0;
    Int unsaturable = 0;
};

Estimate EstimateAt(Int first, Int last, Real P_Pa, const ComponentReals& z) {
    Estimate e;
    EstimateSaturationStart(first, last, P_Pa, z, e.dewLiquid, e.bubbleLiquid, e.bubbleVapour, e.dewT_K, e.bubbleT_K,
                            e.vapourFraction, e.unsaturable);
    return e;
}

//! B/ln(s), or 0 when the line gives no finite temperature (ln s = 0).
Real LineTemperature(Real B, Real logSum) { return logSum == 0.0 ? 0.0 : B / logSum; }

}  // namespace

void EstimateSaturationStart(Int first, Int last, Real pressure_Pa, const ComponentReals& z, ComponentReals& dewLiquid,
                             ComponentReals& bubbleLiquid, ComponentReals& bubbleVapour, Real& dewT_K, Real& bubbleT_K,
                             Real& vapourFraction, Int& unsaturableCount) {
    unsaturableCount = 0;
    ComponentReals Tsat{};
    Real Tmin = kLowestSearchStart_K, Tmax = 0.0;
    for (Int i = first; i <= last; ++i) {
        Real p = pressure_Pa;
        EvaluateVapourPressure(i, kSaturationTemperatureAtPressure, Tsat(i), p);
        if (Tsat(i) < kLowestSaturationTemperature_K) {
            if (z(i) * kCountedFractionFactor > NotGivenReal) ++unsaturableCount;
            continue;
        }
        Tmin = std::min(Tmin, Tsat(i));
        Tmax = std::max(Tmax, Tsat(i));
    }
    if (first == last) {
        dewT_K = bubbleT_K = Tsat(first);
        vapourFraction = 0.0;
        dewLiquid(first) = bubbleLiquid(first) = bubbleVapour(first) = 1.0;
        return;
    }
    auto saturable = [&](Int i) { return Tsat(i) >= kLowestSaturationTemperature_K; };

    // One slope B of ln p against 1/T for all: each component's from its
    // saturation point and a second point beyond the far end of the range.
    Real sumZB = 0.0, Zs = 0.0;
    for (Int i = first; i <= last; ++i) {
        if (!saturable(i)) continue;
        Real T2 = Tsat(i) - Tmin >= Tmax - Tsat(i) ? Tmin - kFarEndStep_K : Tmax + kFarEndStep_K;
        Real P2 = 0.0;
        EvaluateVapourPressure(i, kVapourPressureAtTemperature, T2, P2);
        sumZB += z(i) * std::log(pressure_Pa / P2) / (1.0 / T2 - 1.0 / Tsat(i));
        Zs += z(i);
    }
    // No condensing material in the feed: no saturation at all.
    if (!(Zs > 0.0)) {
        dewT_K = bubbleT_K = vapourFraction = 1.0;
        return;
    }
    const Real B = sumZB / Zs;

    // K_i(T) = K'_i exp(-B/T); the sums over the condensing components.
    ComponentReals Kp{};
    Real S1 = 0.0, S2 = 0.0;
    for (Int i = first; i <= last; ++i) {
        Kp(i) = kUnsaturableKValue;
        if (!saturable(i)) continue;
        Real a = B / Tsat(i);
        if (a > kLogKBound) a = kLogKBound + std::log(a - (kLogKBound - 1.0));
        Kp(i) = std::exp(a);
        S1 += z(i) / Kp(i);
        S2 += z(i) * Kp(i);
    }

    // exp(-B/T) at each estimate follows from its sum itself: at the dew point
    // exp(-B/Td) = S1, at the bubble end S2 exp(-B/Tb) = f (1 - v). Taking
    // these keeps the compositions finite when a line gives no temperature.
    dewT_K = LineTemperature(-B, std::log(S1));
    const Real Ed = S1;
    for (Int i = first; i <= last; ++i) dewLiquid(i) = z(i) / (Ed * Kp(i));
    if (unsaturableCount == 0) {
        vapourFraction = 0.0;
        bubbleT_K = LineTemperature(B, std::log(S2));
        const Real Eb = 1.0 / S2;
        for (Int i = first; i <= last; ++i) {
            bubbleLiquid(i) = z(i);
            bubbleVapour(i) = Eb * Kp(i) * z(i);
        }
        return;
    }
    const Real v = 1.0 - kCondensedShare * Zs;
    const Real f = (1.0 - kCondensedShare) * Zs / v;
    vapourFraction = v;
    bubbleT_K = LineTemperature(B, std::log(S2 / (f * (1.0 - v))));
    const Real Eb = f * (1.0 - v) / S2;
    Real sumLiquid = 0.0, sumVapour = 0.0;
    for (Int i = first; i <= last; ++i) {
        if (saturable(i)) {
            bubbleLiquid(i) = z(i) / (1.0 - v * (1.0 - Eb * Kp(i)));
            bubbleVapour(i) = Eb * Kp(i) * bubbleLiquid(i);
        } else {
            bubbleLiquid(i) = 0.0;
            bubbleVapour(i) = z(i) / v;
        }
        sumLiquid += bubbleLiquid(i);
        sumVapour += bubbleVapour(i);
    }
    for (Int i = first; i <= last; ++i) {
        bubbleLiquid(i) /= sumLiquid;
        bubbleVapour(i) /= sumVapour;
    }
}

void ComputeDewBubblePointsAtPressure(Int first, Int last, Int mode, Int vleMethod, Real pressure_Pa,
                                      const ComponentReals& z, SaturationCodes& codes, KValueRoutine kValues) {
    PropertyWorkArrays::FlashWorkspace& f = propertyWorkArrays().Flash;
    Real& Pw = f.WorkingPressure;
    const Real p = pressure_Pa;
    codes.fill(kSaturationConverged);
    if (std::abs(p / (Pw + kPressureGuard_Pa) - 1.0) < kSamePressure) return;

    const bool wantBubble = mode != kDewPointOnly;
    const bool wantDew = mode != kBubblePointOnly;
    bool continued = Pw > kPreviousLevelPressure_Pa;
    if (!continued) {
        f.NoSaturationCount = 0;
        Pw = std::min(kFreshStartPressure_Pa, kFreshStartShare * p);
    }
    const Int steps = static_cast<Int>(std::trunc(std::abs(p - Pw) / kLargestPressureStep_Pa)) + 2;
    const Real step_Pa = (p - Pw) / static_cast<Real>(steps - 1);
    const bool single = first == last;
    if (single) Pw = p;

    Real gap_K = 0.0;
    if (!continued || single) {
        const Estimate above = EstimateAt(first, last, kFreshStartPressureRatio * Pw, z);
        const Estimate at = EstimateAt(first, last, Pw, z);
        f.NoSaturationCount = at.unsaturable;
        if (wantBubble) {
            f.BubbleTemperature = f.BubbleTemperatureFound = at.bubbleT_K;
            f.FirstPointVapourFraction = at.vapourFraction;
            f.BubbleSlope = (above.bubbleT_K - at.bubbleT_K) / kLogSlopePressureRatio;
            f.BubbleVapourComposition = at.bubbleVapour;
        }
        if (wantDew) {
            f.DewTemperature = at.dewT_K;
            f.DewSlope = (above.dewT_K - at.dewT_K) / kLogSlopePressureRatio;
            f.DewLiquidComposition = at.dewLiquid;
        }
        if (mode == kBubbleAndDewPoints) {
            gap_K = std::abs(at.dewT_K - at.bubbleT_K);
            // Both lines rise with pressure: a falling estimate takes the other's slope.
            if (f.BubbleSlope < 0.0 && f.DewSlope > 0.0)
                f.BubbleSlope = f.DewSlope;
            else if (f.DewSlope < 0.0 && f.BubbleSlope > 0.0)
                f.DewSlope = f.BubbleSlope;
        }
        if (single) return;
    } else {
        if (f.BubbleTemperature < kNoBubbleTemperature_K) f.NoSaturationCount = 1;
        if (mode == kBubbleAndDewPoints) gap_K = std::abs(f.DewTemperature - f.BubbleTemperature);
    }
    ComponentReals bubbleVapour = f.BubbleVapourComposition;
    ComponentReals dewLiquid = f.DewLiquidComposition;
    ComponentReals K{};

    const bool skipFirst = continued;
    for (Int k = 1; k <= steps; ++k) {
        if (k == 1 && skipFirst) continue;
        Pw = p - static_cast<Real>(steps - k) * step_Pa;
        const Real logStep = continued ? std::log(Pw / (Pw - step_Pa)) : 0.0;
        if (wantBubble && f.NoSaturationCount == 0) {
            const Real old_K = f.BubbleTemperature;
            const Real extrapolated_K = continued ? old_K + f.BubbleSlope * logStep : old_K;
            f.BubbleTemperatureFound = extrapolated_K;
            Real T = extrapolated_K;
            ComputeBubbleTemperature(first, last, vleMethod, T, Pw, z, bubbleVapour, K, codes(kBubbleCode), kValues);
            if (codes(kBubbleCode) == kSaturationConverged) {
                if (continued) f.BubbleSlope = (T - old_K) / logStep;
                f.BubbleTemperature = f.BubbleTemperatureFound = T;
                f.BubbleVapourComposition = bubbleVapour;
            } else {
                f.BubbleTemperature = extrapolated_K;
                bubbleVapour = f.BubbleVapourComposition;
            }
        }
        if (wantDew) {
            const Real old_K = f.DewTemperature;
            const Real extrapolated_K = continued ? old_K + f.DewSlope * logStep : old_K;
            Real T = extrapolated_K;
            ComputeDewTemperature(first, last, vleMethod, T, Pw, dewLiquid, z, K, codes(kDewCode), kValues);
            if (codes(kDewCode) == kSaturationConverged) {
                if (continued) f.DewSlope = (T - old_K) / logStep;
                f.DewTemperature = T;
                f.DewLiquidComposition = dewLiquid;
            } else {
                f.DewTemperature = extrapolated_K;
                dewLiquid = f.DewLiquidComposition;
            }
        }
        continued = true;
    }

    // Crossed lines: put them back in order, moving the failed one by the last gap.
    if (wantDew && f.DewTemperature <= f.BubbleTemperature) {
        const bool bubbleFailed = codes(kBubbleCode) != kSaturationConverged;
        const bool dewFailed = codes(kDewCode) != kSaturationConverged;
        if (bubbleFailed == dewFailed) {
            std::swap(f.BubbleTemperature, f.DewTemperature);
        } else if (bubbleFailed) {
            f.BubbleTemperature = f.DewTemperature - gap_K;
            codes(kBubbleCode) += kSaturationLineMoved;
        } else {
            f.DewTemperature = f.BubbleTemperature + gap_K;
            codes(kDewCode) += kSaturationLineMoved;
        }
        f.BubbleTemperatureFound = f.BubbleTemperature;
    }
}

}  // namespace pf
