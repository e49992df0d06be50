// The isothermal flash: Newton steps on the Rachford-Rice balance (Rachford
// and Rice, J. Petrol. Technol. 4 (1952) 19) at fixed K-values and, where the
// K-values depend on the phase compositions (the SRK equation of state),
// successive substitution of the K-values of the phases found until they no
// longer change (Michelsen and Mollerup, Thermodynamic Models: Fundamentals
// and Computational Aspects, the two-phase flash).
#include "properties/equilibrium/IsothermalFlash.hpp"

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

constexpr Real kLowestPressure_Pa = 100.0;
constexpr Real kHighestPressure_Pa = 1.0e8;
constexpr Real kLowestTemperature_K = 5.0;
constexpr Real kHighestTemperature_K = 1000.0;
constexpr Real kStartVapourFraction = 0.5;
//! Newton steps on the balance at one set of K-values.
constexpr Int kMostSteps = 20;
//! From this VLE method code on the K-values are evaluated at every Newton step.
constexpr Int kEveryStepMethod = 3;
//! The feed fractions must sum to within this of 1.
constexpr Real kFeedSumTolerance = 0.01;
//! K-values that stay fixed over the balance: converged when the Newton step
//! is at most kStepTolerance (a tenth of V below V = 0.01), or the balance
//! itself below kFlashBalanceTolerance.
constexpr Real kStepTolerance = 0.001;
constexpr Real kSmallVapourFraction = 0.01;
constexpr Real kSmallStepShare = 0.1;
constexpr Real kFlashBalanceTolerance = 0.001;
//! K-values substituted from the phases: the balance is closed to this share
//! of its sums, so that the phases carry y_i/x_i = K_i and the feed's
//! material, and the substitution stops when no ln K moves by kLogKTolerance.
constexpr Real kClosedBalance = 1.0e-12;
constexpr Real kLogKTolerance = 1.0e-9;
constexpr Int kMostSubstitutions = 100;

//! The balance g = sum x - sum y at V and its slope dg/dV = Q, with x and y
//! then normalised.
struct Balance {
    Real g = 0.0;
    Real Q = 0.0;
    Real scale = 0.0;  //!< the larger of the two sums
};

//! The phases x and y at V by the K-values, normalised, with their balance.
Balance PhasesAt(Int first, Int last, const ComponentReals& z, const ComponentReals& K, Real V, ComponentReals& x,
                 ComponentReals& y) {
    Real Sx = 0.0, Sy = 0.0, Q = 0.0;
    for (Int i = first; i <= last; ++i) {
        x(i) = z(i) / ((K(i) - 1.0) * V + 1.0);
        y(i) = K(i) * x(i);
        Sx += x(i);
        Sy += y(i);
        if (z(i) > 0.0) Q += (x(i) - y(i)) * (x(i) - y(i)) / z(i);
    }
    for (Int i = first; i <= last; ++i) {
        x(i) /= Sx;
        y(i) /= Sy;
    }
    return {Sx - Sy, Q, std::max(Sx, Sy)};
}

bool FeedSumsToOne(Int first, Int last, const ComponentReals& z) {
    Real Sz = 0.0;
    for (Int i = first; i <= last; ++i) Sz += z(i);
    return std::abs(Sz - 1.0) <= kFeedSumTolerance;
}

//! The Newton step V - g/Q, kept inside 0 to 1 by halving the way to the bound.
Real NextVapourFraction(Real V, const Balance& b) {
    const Real next = V - b.g / b.Q;
    if (next < 0.0) return V / 2.0;
    if (next > 1.0) return (V + 1.0) / 2.0;
    return next;
}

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

    // The K-values at the phases x and y into `into`; false (and the code
    // set) on a failure of positive status.
    RootIndicators roots{};
    auto evaluate = [&](ComponentReals& into) {
        Int status = 0;
        kValues(first, last, method, T_K, P_Pa, x, y, into, roots, status);
        code = status > 0 ? status + kFlashKValueFailure : status;
        return status <= 0;
    };
    if (!evaluate(K)) return;
    if (!FeedSumsToOne(first, last, z)) {
        code += kFlashFeedNotNormalised;
        return;
    }

    const bool substituted = method == kVleSrk;
    auto balanced = [&](const Balance& b) {
        if (substituted) return std::abs(b.g) <= kClosedBalance * b.scale;
        const Real tolerance = V < kSmallVapourFraction ? kSmallStepShare * V : kStepTolerance;
        return std::abs(b.g) <= tolerance * std::abs(b.Q) || std::abs(b.g) < kFlashBalanceTolerance;
    };
    ComponentReals next{};
    for (Int pass = 1; pass <= kMostSubstitutions; ++pass) {
        bool closed = false;
        for (Int step = 1; step <= kMostSteps && !closed; ++step) {
            if (step > 1 && method >= kEveryStepMethod && !evaluate(K)) return;
            const Balance b = PhasesAt(first, last, z, K, V, x, y);
            closed = balanced(b);
            if (!closed) V = NextVapourFraction(V, b);
        }
        // A balance that does not close is a failure, whatever the K-values said.
        if (!closed) {
            code = kFlashNotConverged;
            return;
        }
        if (!substituted) return;

        // The K-values of the phases found: done when none moves.
        if (!evaluate(next)) return;
        Real change = 0.0;
        for (Int i = first; i <= last; ++i) change = std::max(change, std::abs(std::log(next(i) / K(i))));
        if (change < kLogKTolerance) return;
        K = next;
    }
    code = kFlashNotConverged;
}

}  // namespace pf
