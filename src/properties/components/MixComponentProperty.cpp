// The mixing rules that combine component values into a mixture value.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "properties/components/ComponentProperties.hpp"

namespace pf {

namespace {

//! Sums below this count as none where a rule divides by them.
constexpr Real kLeastSum = 1e-6;
//! Weights at or below this leave a component out of the reciprocal rule;
//! values at or below kLeastLogValue out of the logarithmic one.
constexpr Real kLeastWeight = 1e-6;
constexpr Real kLeastLogValue = 1e-10;
//! The least Sutherland constant of the gas conductivity rule [K], and its
//! multiple of the boiling temperature.
constexpr Real kLeastSutherland_K = 79.0;
constexpr Real kSutherlandPerBoilingPoint = 1.5;

//! sum_i v_i w_i / sum_j A_ij w_j over the components with a weight, A_ii = 1.
template <class Pair>
Real PairRule(Int first, Int last, const ComponentValues& v, const ComponentValues& w, Pair A) {
    Real result = 0.0;
    for (Int i = first; i <= last; ++i) {
        if (w(i) == 0.0) continue;
        Real denominator = 0.0;
        for (Int j = first; j <= last; ++j)
            if (w(j) != 0.0) denominator += (i == j ? 1.0 : A(i, j)) * w(j);
        result += v(i) * w(i) / denominator;
    }
    return result;
}

}  // namespace

void MixComponentProperty(Int first, Int last, const ComponentValues& values, const ComponentValues& values2,
                          const ComponentValues& values3, const ComponentValues& x,
                          const ComponentValues& molecularWeight, Int rule, Real T_K, Real& result) {
    const Int kind = std::abs(rule);
    const bool positive = rule > 0;
    const ComponentValues& v = values;
    const ComponentValues& M = molecularWeight;
    // Weights: by mass (positive) or mole for the mean, reciprocal and
    // pairwise rules; by mole (positive) or mole per unit mass for the others.
    const bool massRule = kind == kMixMean || kind == kMixReciprocal || kind == kMixPairwise;
    ComponentValues w{FillWith, 0.0};
    Real sumW = 0.0;
    for (Int k = first; k <= last; ++k) {
        if (massRule)
            w(k) = positive ? x(k) * M(k) : x(k);
        else
            w(k) = positive ? x(k) : x(k) / M(k);
        sumW += w(k);
    }
    result = 0.0;
    switch (kind) {
        case kMixMean: {
            for (Int k = first; k <= last; ++k) result += w(k) * v(k);
            if (positive && sumW != 0.0) result /= sumW;
            return;
        }
        case kMixReciprocal: {
            Real S = 0.0;
            for (Int k = first; k <= last; ++k)
                if (w(k) > kLeastWeight) S += w(k) / v(k);
            if (positive) S /= sumW;
            result = 1.0 / S;
            return;
        }
        case kMixLogarithmic: {
            Real L = 0.0;
            for (Int k = first; k <= last; ++k)
                if (v(k) > kLeastLogValue) L += w(k) * std::log(v(k));
            if (!positive && sumW > kLeastSum) L /= sumW;
            result = std::exp(L);
            return;
        }
        case kMixQuarterPower: {
            Real Q = 0.0, S = 0.0;
            for (Int k = first; k <= last; ++k) {
                Q += w(k) * std::pow(v(k), 0.25) / values2(k);
                S += w(k) / values2(k);
            }
            if (S > kLeastSum) Q /= S;
            result = std::pow(Q, 4);
            return;
        }
        case kMixPairwise: {
            // The smallest value is combined with the largest, the pair's weight
            // kept on the smallest, until one value is left.
            ComponentValues u = v;
            result = v(first);
            for (Int step = 1; step <= last - first; ++step) {
                Int a = 0, b = 0;
                for (Int k = first; k <= last; ++k) {
                    if (u(k) < 0.0) continue;
                    if (a == 0 || u(k) <= u(a)) a = k;
                    if (b == 0 || u(k) >= u(b)) b = k;
                }
                if (a == 0) break;
                const Real f = w(a) / (w(b) + w(a) + kDivideGuard);
                u(a) = u(b) * (1.0 - f) + u(a) * f - (u(b) - u(a)) * f * (1.0 - std::sqrt(f));
                result = u(a);
                w(a) += w(b);
                u(b) = -1.0;
            }
            return;
        }
        case kMixGasConductivity: {
            // Lindsay and Bromley, with Sutherland constants from the boiling points.
            ComponentValues S{FillWith, 0.0}, phi{FillWith, 0.0};
            for (Int k = first; k <= last; ++k) {
                S(k) = std::max(kSutherlandPerBoilingPoint * values3(k), kLeastSutherland_K);
                phi(k) = std::sqrt(values2(k) * (T_K + S(k)) / std::pow(M(k), 0.75));
            }
            result = PairRule(first, last, v, w, [&](Int i, Int j) {
                const Real q = 1.0 + phi(i) / phi(j);
                return 0.25 * q * q * (T_K + std::sqrt(S(i) * S(j))) / (T_K + S(i));
            });
            return;
        }
        case kMixGasViscosity: {
            // Wilke.
            ComponentValues phi{FillWith, 0.0};
            for (Int k = first; k <= last; ++k) phi(k) = std::sqrt(v(k) / std::sqrt(M(k)));
            result = PairRule(first, last, v, w, [&](Int i, Int j) {
                const Real q = 1.0 + phi(i) / phi(j);
                return q * q / std::sqrt(8.0 * (M(i) / M(j) + 1.0));
            });
            return;
        }
        default: {  // kMixLinear and any other rule
            for (Int k = first; k <= last; ++k) result += w(k) * v(k);
            if (!positive && sumW > kLeastSum) result /= sumW;
            return;
        }
    }
}

}  // namespace pf
