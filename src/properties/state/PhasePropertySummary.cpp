// The phase property summary of a local stream state and the group pair
// average of a component pair matrix.
#include "properties/state/PhasePropertySummary.hpp"

#include <algorithm>

#include "properties/state/StreamPhaseProperties.hpp"

namespace pf {

namespace {

//! The phase tables are read with straight lines.
constexpr Int kStraightLines = 0;
// Request flags for the property call, given in the order of its outputs: density, specific heat,
// viscosity, conductivity, surface tension.
constexpr Int kWanted = 1;
constexpr Int kNotWanted = 0;
//! The temperature step [K] of the density change.
constexpr Real kDensityStep_K = 1.0;

}  // namespace

// With stream below 1 and a phase that is neither liquid nor vapour nothing is copied, so the
// Prandtl number comes from the values out held on entry.
void ExtractPhasePropertySummary(Int phase, const LocalStreamState& state, PhasePropertySummary& out, Int stream) {
    if (stream < 1) {
        const bool liquid = phase == kLiquidPhase;
        if (liquid || phase == kVapourPhase) {
            out(summary::Temperature) = state(lss::Temperature);
            out(summary::Density) = state(liquid ? lss::LiquidDensity : lss::VapourDensity);
            out(summary::SpecificHeat) = state(liquid ? lss::LiquidSpecificHeat : lss::VapourSpecificHeat);
            out(summary::Viscosity) = state(liquid ? lss::LiquidViscosity : lss::VapourViscosity);
            out(summary::Conductivity) = state(liquid ? lss::LiquidConductivity : lss::VapourConductivity);
            out(summary::DensityChangePerKelvin) =
                state(liquid ? lss::LiquidDensityChangePerKelvin : lss::VapourDensityChangePerKelvin);
        }
    } else {
        const Real p = state(lss::Pressure);
        const Real T = out(summary::Temperature);
        Real surfaceTension = 0.0;
        Int status = 0;
        EvaluateStreamProperties(stream, kStraightLines, phase, T, p, kWanted, kWanted, kWanted, kWanted, kNotWanted,
                                 out(summary::Density), out(summary::SpecificHeat), out(summary::Viscosity),
                                 out(summary::Conductivity), surfaceTension, status);
        // The sign of d picks the side of the second density: with the state at 350 K and T at 360
        // K it is taken at 359 K, and at equal temperatures at T + 1.
        const Real d = state(lss::Temperature) < T ? -kDensityStep_K : kDensityStep_K;
        // rho starts at the first density, so a second call that left it unwritten would give a
        // change of 0. cp, mu and lambda only fill argument places and keep the summary's own
        // values from being overwritten.
        Real rho = out(summary::Density), cp = 0.0, mu = 0.0, lambda = 0.0;
        EvaluateStreamProperties(stream, kStraightLines, phase, T + d, p, kWanted, kNotWanted, kNotWanted, kNotWanted,
                                 kNotWanted, rho, cp, mu, lambda, surfaceTension, status);
        const Real rho0 = out(summary::Density);
        // Dividing by the signed d gives the slope the same sign whichever side was used: 1000 at
        // T and 1001 at T - 1 give 2 x 1 / -1 / 2001, about -0.0005 x 2 = -0.001 per kelvin.
        out(summary::DensityChangePerKelvin) = 2.0 * (rho - rho0) / d / (rho + rho0);
    }
    const Real lambda = out(summary::Conductivity);
    out(summary::PrandtlNumber) =
        lambda > 0.0 ? out(summary::SpecificHeat) * out(summary::Viscosity) / lambda : NotGivenReal;
    out(summary::RegionCode) = state(lss::RegionCodeValue);
}

// W gathers the pair weights and R the weighted sums, and the division comes last, so the
// fractions need not add up to 1. With fractions 0.2 and 0.3 in group 1 and 0.5 in group 2, R(1,
// 2) is (0.10 M(1, 3) + 0.15 M(2, 3)) / 0.25.
void AverageGroupPairMatrix(Int count, const IntArray1<kPairMatrixComponents>& groups,
                            const RealArray1<kPairMatrixComponents>& fractions,
                            const RealArray2<kPairMatrixComponents, kPairMatrixComponents>& M, GroupPairMatrix& R) {
    GroupPairMatrix W{};
    R = GroupPairMatrix{};
    // A count of 0 or less leaves R all zero; the upper bound keeps i and j within the arrays.
    const Int n = std::clamp<Int>(count, 0, kPairMatrixComponents);
    const auto inGroup = [](Int g) { return g == 1 || g == 2; };
    for (Int i = 1; i <= n; ++i) {
        // Ordered pairs are visited, i = j included, so the diagonal of M counts within a group
        // and R(1, 2) differs from R(2, 1) when M is not symmetric.
        for (Int j = 1; j <= n; ++j) {
            const Int g = groups(i), h = groups(j);
            // This test must precede the sums, since g and h index the 2 x 2 matrices directly.
            if (!inGroup(g) || !inGroup(h)) continue;
            const Real t = fractions(i) * fractions(j);
            W(g, h) += t;
            R(g, h) += t * M(i, j);
        }
    }
    // A group without components has no pairs to average: 0, not 0/0.
    for (Int g = 1; g <= 2; ++g)
        for (Int h = 1; h <= 2; ++h) R(g, h) = W(g, h) != 0.0 ? R(g, h) / W(g, h) : 0.0;
}

}  // namespace pf
