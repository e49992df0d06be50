// The bubble and dew temperature searches at one pressure: secant steps on
// ln S against 1/T, S the sum that is 1 at the point sought, with the slope
// from a second evaluation 1 K higher.
#include <algorithm>
#include <cmath>

#include "properties/equilibrium/BubbleDewTemperatures.hpp"
#include "stores/PhaseCodes.hpp"

namespace pf {

namespace {

constexpr Real kLowestPressure_Pa = 100.0;
constexpr Real kHighestPressure_Pa = 1.0e8;
//! A start outside this range is replaced by kStartTemperature_K.
constexpr Real kStartRangeLow_K = 5.0;
constexpr Real kStartRangeHigh_K = 1000.0;
constexpr Real kStartTemperature_K = 400.0;
constexpr Int kMostIterations = 20;
constexpr Int kMostCompositionPasses = 5;
//! Converged within this of ln S = 0 (and, for the bubble point, a last step below 1 K).
constexpr Real kLogSumTolerance = 0.001;
constexpr Real kLastStepTolerance_K = 1.0;
//! The bubble point repeats its composition pass while ln S moves this much.
constexpr Real kCompositionChange = 0.01;
//! The secant's second temperature lies this far above the first.
constexpr Real kSecantDifference_K = 1.0;
//! The step ratio T_old/T_new without a slope, its bounds, and the fixed
//! ratios that turn a step of the wrong direction in the first iterations.
constexpr Real kFlatStepRatio = 1.001;
constexpr Real kFlatLogDifference = 1.0e-20;
constexpr Real kSmallestStepRatio = 0.8;
constexpr Real kLargestStepRatio = 1.2;
constexpr Real kHeatingRatio = 0.9;
constexpr Real kCoolingRatio = 1.1;
constexpr Int kLastGuidedIteration = 4;
//! Wrong-kind volume roots are answered by a temperature change up to here.
constexpr Int kLastRootCorrection = 5;
constexpr Real kVapourRootCooling = 0.9;
constexpr Real kLiquidRootHeating = 1.1;
//! A bubble term above this, or a dew sum below that, ends the search.
constexpr Real kLargestBubbleTerm = 1.0e10;
constexpr Real kSmallestDewSum = 1.0e-9;
//! The given phase's fractions must sum to within this of 1.
constexpr Real kFeedSumTolerance = 0.01;
//! The dew search converges when its tolerance has been met this often.
constexpr Int kDewConvergedCount = 2;

bool PressureOutOfRange(Real P_Pa) { return P_Pa < kLowestPressure_Pa || P_Pa > kHighestPressure_Pa; }

Real StartTemperature(Real T_K) {
    return T_K < kStartRangeLow_K || T_K > kStartRangeHigh_K ? kStartTemperature_K : T_K;
}

bool SumOutOfRange(Int first, Int last, const ComponentReals& v) {
    Real sum = 0.0;
    for (Int i = first; i <= last; ++i) sum += v(i);
    return std::abs(sum - 1.0) > kFeedSumTolerance;
}

//! T_old/T_new of a Newton step on ln S against 1/T through ln S at T and
//! lnS1 at T + 1 K, held within its bounds.
Real StepRatio(Real T_K, Real lnS, Real lnS1) {
    const Real difference = lnS1 - lnS;
    const Real r = std::abs(difference) <= kFlatLogDifference ? kFlatStepRatio
                                                              : 1.0 + lnS / (difference * (T_K + kSecantDifference_K));
    return std::clamp(r, kSmallestStepRatio, kLargestStepRatio);
}

}  // namespace

void ComputeBubbleTemperature(Int first, Int last, Int vleMethod, Real& T_K, Real P_Pa, const ComponentReals& x,
                              ComponentReals& y, ComponentReals& K, Int& code, KValueRoutine kValues) {
    code = kSaturationConverged;
    if (PressureOutOfRange(P_Pa)) {
        code = kSaturationOutOfRange;
        return;
    }
    T_K = StartTemperature(T_K);
    Real previousT_K = T_K;
    ComponentReals w{}, K1{};
    RootIndicators roots{};
    for (Int iteration = 1; iteration <= kMostIterations; ++iteration) {
        Real lnS = 0.0, S = 0.0, previousLnS = 0.0;
        bool rootsCorrected = false;
        for (Int pass = 1; pass <= kMostCompositionPasses; ++pass) {
            Int status = 0;
            kValues(first, last, vleMethod, T_K, P_Pa, x, y, K, roots, status);
            if (status > 0) {
                code = status + kSaturationKValueFailure;
                return;
            }
            code = status;
            // A phase on the wrong kind of volume root: move the temperature
            // away from it before trusting the K-values.
            if (iteration <= kLastRootCorrection &&
                (roots(kLiquidPhase) != kSrkLiquidLikeRoot || roots(kVapourPhase) != kSrkVapourLikeRoot)) {
                previousT_K = T_K;
                if (roots(kLiquidPhase) == kSrkVapourLikeRoot) T_K *= kVapourRootCooling;
                if (roots(kVapourPhase) == kSrkLiquidLikeRoot) T_K *= kLiquidRootHeating;
                rootsCorrected = true;
                break;
            }
            S = 0.0;
            for (Int i = first; i <= last; ++i) {
                w(i) = K(i) * x(i);
                if (w(i) > kLargestBubbleTerm) {
                    code = kSaturationTermTooLarge;
                    return;
                }
                S += w(i);
            }
            if (iteration == 1 && SumOutOfRange(first, last, x)) {
                code += kSaturationOutOfRange;
                return;
            }
            lnS = std::log(S);
            if (iteration > 1 && std::abs(lnS) <= kLogSumTolerance &&
                std::abs(T_K - previousT_K) < kLastStepTolerance_K) {
                // The first vapour in equilibrium with x at the temperature found.
                for (Int i = first; i <= last; ++i) y(i) = w(i) / S;
                return;
            }
            if (std::abs(lnS - previousLnS) < kCompositionChange || pass == kMostCompositionPasses) break;
            for (Int i = first; i <= last; ++i) y(i) = w(i) / S;
            previousLnS = lnS;
        }
        if (rootsCorrected) continue;

        Int status = 0;
        kValues(first, last, vleMethod, T_K + kSecantDifference_K, P_Pa, x, y, K1, roots, status);
        if (status > 0) {
            code = status + kSaturationKValueFailure;
            return;
        }
        Real S1 = 0.0;
        for (Int i = first; i <= last; ++i) {
            S1 += K1(i) * x(i);
            y(i) = w(i) / S;
        }
        Real r = StepRatio(T_K, lnS, std::log(S1));
        if (iteration <= kLastGuidedIteration && r > 1.0 && lnS < 0.0) r = kHeatingRatio;
        previousT_K = T_K;
        T_K /= r;
    }
    code += kSaturationNotConverged;
    T_K = previousT_K;
}

void ComputeDewTemperature(Int first, Int last, Int vleMethod, Real& T_K, Real P_Pa, ComponentReals& x,
                           const ComponentReals& y, ComponentReals& K, Int& code, KValueRoutine kValues) {
    code = kSaturationConverged;
    if (PressureOutOfRange(P_Pa)) {
        code = kSaturationOutOfRange;
        return;
    }
    T_K = StartTemperature(T_K);
    Real previousT_K = T_K;
    Int timesMet = 0;
    ComponentReals K1{};
    RootIndicators roots{};
    for (Int iteration = 1; iteration <= kMostIterations; ++iteration) {
        Int status = 0;
        kValues(first, last, vleMethod, T_K, P_Pa, x, y, K, roots, status);
        if (status > 0) {
            code = status + kSaturationKValueFailure;
            return;
        }
        code = status;
        Real S = 0.0;
        for (Int i = first; i <= last; ++i) S += y(i) / K(i);
        if (S < kSmallestDewSum) {
            code = kSaturationTermTooLarge;
            return;
        }
        if (iteration == 1 && SumOutOfRange(first, last, y)) {
            code += kSaturationOutOfRange;
            return;
        }
        const Real lnS = std::log(S);
        if (std::abs(lnS) <= kLogSumTolerance && ++timesMet == kDewConvergedCount) {
            for (Int i = first; i <= last; ++i) x(i) = y(i) / K(i) / S;
            return;
        }

        kValues(first, last, vleMethod, T_K + kSecantDifference_K, P_Pa, x, y, K1, roots, status);
        if (status > 0) {
            code = status + kSaturationKValueFailure;
            return;
        }
        Real S1 = 0.0;
        for (Int i = first; i <= last; ++i) {
            S1 += y(i) / K1(i);
            x(i) = y(i) / K(i) / S;
        }
        Real r = StepRatio(T_K, lnS, std::log(S1));
        if (iteration <= kLastGuidedIteration) {
            if (r < 1.0 && lnS < 0.0) r = kCoolingRatio;
            if (r > 1.0 && lnS > 0.0) r = kHeatingRatio;
        }
        previousT_K = T_K;
        T_K /= r;
    }
    code += kSaturationNotConverged;
    T_K = previousT_K;
}

}  // namespace pf
