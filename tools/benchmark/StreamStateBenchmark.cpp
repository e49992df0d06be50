// Time per call of the stream state at a pressure: modes 1 (temperature given)
// and 2 (enthalpy given), read with straight lines (method 0) and with the
// cubic reading and its refinement (method 1), on a stream of three pressure
// levels of 26-point curves, at pressures between and beyond the levels and
// states across the liquid, two-phase and vapour parts. Built and run by
// tools/benchmark-stream-state; the loop allocates nothing.
#include <array>
#include <chrono>
#include <cstdio>

#include "properties/state/StreamState.hpp"
#include "tests/common/StreamStateFixtures.hpp"

namespace {

using pf::Int;
using pf::Real;

constexpr Int kStream = 1;
constexpr Int kCalls = 400000;
constexpr std::array<Real, 5> kPressures{0.4e6, 0.7e6, 1.0e6, 1.6e6, 2.5e6};
constexpr std::array<Real, 8> kTemperatures{180.0, 215.0, 240.0, 252.0, 266.0, 279.0, 300.0, 330.0};

struct Figure {
    double nsPerCall;
    Real checksum;
};

Figure TimeMode(Int method, Int mode, const std::array<Real, kTemperatures.size() * kPressures.size()>& enthalpies) {
    Real checksum = 0.0;
    const auto start = std::chrono::steady_clock::now();
    for (Int call = 0; call < kCalls; ++call) {
        const std::size_t i = static_cast<std::size_t>(call) % enthalpies.size();
        const Real p = kPressures[i % kPressures.size()];
        Real T = kTemperatures[i / kPressures.size()];
        Real h = enthalpies[i];
        Real x = 0.0, dTdh = 0.0;
        Int status = 0;
        pf::ComputeStreamState(kStream, method, mode, p, T, h, x, dTdh, status);
        checksum += mode == pf::kStateGivenEnthalpy ? T : h;
    }
    const auto end = std::chrono::steady_clock::now();
    const double ns = std::chrono::duration<double, std::nano>(end - start).count();
    return {ns / static_cast<double>(kCalls), checksum};
}

}  // namespace

int main() {
    pf::ResetStore(pf::propertyWorkArrays());
    pf::fixtures::BuildThreeLevelStream(kStream, 1);

    // The enthalpies of the states, for the enthalpy-given calls.
    std::array<Real, kTemperatures.size() * kPressures.size()> enthalpies{};
    for (std::size_t i = 0; i < enthalpies.size(); ++i) {
        Real T = kTemperatures[i / kPressures.size()];
        Real h = 0.0, x = 0.0, dTdh = 0.0;
        Int status = 0;
        pf::ComputeStreamState(kStream, 0, pf::kStateGivenTemperature, kPressures[i % kPressures.size()], T, h, x, dTdh,
                               status);
        enthalpies[i] = h;
    }

    std::printf("stream state, three levels of 26-point curves, %lld calls each:\n", static_cast<long long>(kCalls));
    for (Int method : {0, 1}) {
        for (Int mode : {pf::kStateGivenTemperature, pf::kStateGivenEnthalpy}) {
            const Figure f = TimeMode(method, mode, enthalpies);
            std::printf("  mode %lld, method %lld: %8.1f ns per call (checksum %.6g)\n", static_cast<long long>(mode),
                        static_cast<long long>(method), f.nsPerCall, f.checksum);
        }
    }
    return 0;
}
