// Calls per second of the phase-equilibrium inner loop: (a) the isothermal
// flash and the K-values of benzene/toluene 50/50 by Raoult's law (code 0) at
// 368 K and 101325 Pa from V = 0.5; (b) the SRK K-values (code 1) of a
// natural gas N2/CH4/C2H6/C3H8/n-C4H10 0.05/0.80/0.08/0.05/0.02 at 200 K and
// 40 bar with x = y = z. Built and run by tools/benchmark-phase-equilibrium;
// the loops allocate nothing.
#include <chrono>
#include <cstdio>

#include "properties/IsothermalFlash.hpp"
#include "stores/ResetStore.hpp"
#include "tests/properties/PhaseEquilibriumFixtures.hpp"

namespace {

using pf::ComponentReals;
using pf::Int;
using pf::Real;

constexpr Int kCalls = 200000;

template <typename Call>
void Report(const char* label, Call call) {
    Real checksum = 0.0;
    const auto start = std::chrono::steady_clock::now();
    for (Int i = 0; i < kCalls; ++i) checksum += call();
    const auto end = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(end - start).count();
    std::printf("  %-44s %12.0f calls/s (checksum %.6g)\n", label, static_cast<double>(kCalls) / seconds, checksum);
}

}  // namespace

int main() {
    namespace fx = pf::fixtures;
    pf::ResetStore(pf::propertyWorkArrays());
    fx::GiveComponent(1, fx::kBenzene);
    fx::GiveComponent(2, fx::kToluene);
    fx::GiveAntoine(1, fx::kBenzeneAntoine);
    fx::GiveAntoine(2, fx::kTolueneAntoine);
    const fx::CriticalConstants gas[] = {fx::kNitrogen, fx::kMethane, fx::kEthane, fx::kPropane, fx::kButane};
    const Real gasFractions[] = {0.05, 0.80, 0.08, 0.05, 0.02};
    ComponentReals binary{}, natural{};
    binary(1) = binary(2) = 0.5;
    for (Int i = 0; i < 5; ++i) {
        fx::GiveComponent(3 + i, gas[i]);
        natural(3 + i) = gasFractions[i];
    }

    std::printf("phase equilibrium, %lld calls each:\n", static_cast<long long>(kCalls));
    Report("(a) flash, benzene/toluene, Raoult", [&] {
        ComponentReals x = binary, y = binary, K{};
        Real V = 0.5;
        Int code = 0;
        pf::FlashAtTemperatureAndPressure(1, 2, pf::kVleRaoult, 368.0, 101325.0, binary, x, y, V, K, code);
        return V;
    });
    Report("(a) K-values, benzene/toluene, Raoult", [&] {
        ComponentReals K{};
        pf::RootIndicators roots{};
        Int status = 0;
        pf::ComputeKValues(1, 2, pf::kVleRaoult, 368.0, 101325.0, binary, binary, K, roots, status);
        return K(1);
    });
    Report("(b) K-values, natural gas, SRK", [&] {
        ComponentReals K{};
        pf::RootIndicators roots{};
        Int status = 0;
        pf::ComputeKValues(3, 7, pf::kVleSrk, 200.0, 40.0e5, natural, natural, K, roots, status);
        return K(4);
    });
    return 0;
}
