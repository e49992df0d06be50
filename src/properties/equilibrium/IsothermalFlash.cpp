// The isothermal flash by Newton steps on the Rachford-Rice balance.
#include "properties/equilibrium/IsothermalFlash.hpp"

#include <cmath>

namespace pf {

namespace {

constexpr Real kLowestPressure_Pa = 100.0;
constexpr Real kHighestPressure_Pa = 1.0e8;
constexpr Real kLowestTemperature_K = 5.0;
constexpr Real kHighestTemperature_K = 1000.0;
constexpr Real kStartVapourFraction = 0.5;
constexpr Int kMostSteps = 20;
//! From this VLE method code on the K-values depend on the phase compositions.
constexpr Int kCompositionDependentMethod = 3;
//! The feed fractions must sum to within this of 1.
constexpr Real kFeedSumTolerance = 0.01;
//! Converged when the Newton step is at most kStepTolerance (a tenth of V
//! below V = 0.01), or the balance itself below kBalanceTolerance.
constexpr Real kStepTolerance = 0.001;
constexpr Real kSmallVapourFraction = 0.01;
constexpr Real kSmallStepShare = 0.1;
constexpr Real kBalanceTolerance = 0.001;

}  // namespace

void FlashAtTemperatureAndPressure(Int first, Int last, Int method, Real T_K, Real P_Pa, const ComponentReals& z,
                                   ComponentReals& x, ComponentReals& y, Real& vapourFraction, ComponentReals& K,
                                   Int& code, KValueRoutine kValues) {
    if (P_Pa < kLowestPressure_Pa || P_Pa > kHighestPressure_Pa || T_K < kLowestTemperature_K ||
        T_K > kHighestTemperature_K) {
        code = kFlashStateOutOfRange;
        return;
    }
    Real& V = vapourFraction;
    if (V > 1.0 || V < 0.0) V = kStartVapourFraction;
    code = kFlashConverged;

    RootIndicators roots{};
    for (Int step = 1; step <= kMostSteps; ++step) {
        if (step == 1 || method >= kCompositionDependentMethod) {
            Int status = 0;
            kValues(first, last, method, T_K, P_Pa, x, y, K, roots, status);
            if (status > 0) {
                code = status + kFlashKValueFailure;
                return;
            }
            code = status;
        }

        // The phase compositions at V, their sums and dg/dV = sum (x - y)^2/z.
        Real Sx = 0.0, Sy = 0.0, Q = 0.0, Sz = 0.0;
        for (Int i = first; i <= last; ++i) {
            x(i) = z(i) / ((K(i) - 1.0) * V + 1.0);
            y(i) = K(i) * x(i);
            Sx += x(i);
            Sy += y(i);
            Sz += z(i);
            if (z(i) > 0.0) Q += (x(i) - y(i)) * (x(i) - y(i)) / z(i);
        }
        if (step == 1 && std::abs(Sz - 1.0) > kFeedSumTolerance) {
            code += kFlashFeedNotNormalised;
            return;
        }
        const Real g = Sx - Sy;
        for (Int i = first; i <= last; ++i) {
            x(i) /= Sx;
            y(i) /= Sy;
        }

        const Real tolerance = V < kSmallVapourFraction ? kSmallStepShare * V : kStepTolerance;
        if (std::abs(g) <= tolerance * std::abs(Q) || std::abs(g) < kBalanceTolerance) return;

        // A Newton step, kept inside 0 to 1 by halving the way to the bound.
        const Real next = V - g / Q;
        if (next < 0.0)
            V = V / 2.0;
        else if (next > 1.0)
            V = (V + 1.0) / 2.0;
        else
            V = next;
    }
    code += kFlashNotConverged;
}

}  // namespace pf
