#include "properties/input/NormaliseComposition.hpp"

#include <source_location>

#include "services/values/ValueGiven.hpp"
#include "support/IndexError.hpp"

namespace pf {

namespace {

//! An amount at or below this is no amount at all.
constexpr Real kSmallestAmount = 1.0e-10;
//! A molecular weight below this cannot be used [kg/kmol].
constexpr Real kLowestMolecularWeight = 1.0;

}  // namespace

void NormaliseComposition(Int basis, Int n, std::span<const Real> amounts, std::span<const Real> molecularWeights,
                          std::span<Real> massFractions, std::span<Real> moleFractions, Int& weightFault) {
    for (const std::size_t size : {amounts.size(), molecularWeights.size(), massFractions.size(), moleFractions.size()})
        if (n > static_cast<Int>(size)) ThrowIndexError(n, static_cast<Int>(size), std::source_location::current());
    auto x = [&](Int i) { return amounts[static_cast<std::size_t>(i - 1)]; };
    auto M = [&](Int i) { return molecularWeights[static_cast<std::size_t>(i - 1)]; };
    auto w = [&](Int i) -> Real& { return massFractions[static_cast<std::size_t>(i - 1)]; };
    auto z = [&](Int i) -> Real& { return moleFractions[static_cast<std::size_t>(i - 1)]; };

    weightFault = 0;
    bool anyAmount = false;
    for (Int i = 1; i <= n; ++i) {
        w(i) = NotGivenReal;
        z(i) = NotGivenReal;
        if (M(i) < kLowestMolecularWeight && n > 1) weightFault = 1;
        if (x(i) > kSmallestAmount) anyAmount = true;
    }
    if (!anyAmount) {
        for (Int i = 1; i <= n; ++i) {
            w(i) = x(i);
            z(i) = x(i);
        }
        return;
    }

    Real sumW = 0.0;
    Real sumZ = 0.0;
    for (Int i = 1; i <= n; ++i) {
        if (IsValueGiven(x(i)) == 0) continue;
        const Real weight = M(i) < kLowestMolecularWeight ? 1.0 : M(i);
        if (basis == kMassBasis) {
            w(i) = x(i);
            z(i) = x(i) / weight;
        } else {
            w(i) = x(i) * weight;
            z(i) = x(i);
        }
        sumW += w(i);
        sumZ += z(i);
    }
    if (sumW == 0.0 || sumZ == 0.0) {
        // Nothing to normalise by: the fractions are not given, never a division by zero.
        for (Int i = 1; i <= n; ++i) {
            w(i) = NotGivenReal;
            z(i) = NotGivenReal;
        }
        return;
    }
    // Every entry, given or not: one left out of the sums ends as the
    // not-given marker divided by the sum.
    for (Int i = 1; i <= n; ++i) {
        w(i) /= sumW;
        z(i) /= sumZ;
    }
}

}  // namespace pf
