// Time per call of a stream's phase properties: the effective liquid (phase 1)
// and the vapour (phase 2), all five properties, read with straight lines
// (method 0) and with the cubic reading (method 1), on the stream of three
// pressure levels of the property fixtures, at pressures between and beyond
// the levels and temperatures inside and beyond the tables; and the two-liquid
// stream, whose liquid is mixed from two. Built and run by
// tools/benchmark-stream-properties; the loop allocates nothing.
#include <array>
#include <chrono>
#include <cstdio>

#include "properties/state/StreamPhaseProperties.hpp"
#include "tests/common/StreamStateFixtures.hpp"

namespace {

using pf::Int;
using pf::Real;

constexpr Int kCalls = 400000;
constexpr std::array<Real, 5> kPressures{0.4e6, 0.7e6, 1.0e6, 1.6e6, 2.5e6};
constexpr std::array<Real, 8> kTemperatures{180.0, 215.0, 240.0, 252.0, 266.0, 279.0, 300.0, 330.0};

struct Figure {
    double nsPerCall;
    Real checksum;
};

Figure TimePhase(Int stream, Int phase, Int method) {
    Real checksum = 0.0;
    const auto start = std::chrono::steady_clock::now();
    for (Int call = 0; call < kCalls; ++call) {
        const std::size_t i = static_cast<std::size_t>(call) % (kTemperatures.size() * kPressures.size());
        const Real p = kPressures[i % kPressures.size()];
        const Real T = kTemperatures[i / kPressures.size()];
        Real rho = 0.0, cp = 0.0, mu = 0.0, k = 0.0, fifth = 0.0;
        Int status = 0;
        pf::EvaluateStreamProperties(stream, method, phase, T, p, 1, 1, 1, 1, 1, rho, cp, mu, k, fifth, status);
        checksum += rho + cp + 1.0e3 * mu + k;
    }
    const auto end = std::chrono::steady_clock::now();
    const double ns = std::chrono::duration<double, std::nano>(end - start).count();
    return {ns / static_cast<double>(kCalls), checksum};
}

}  // namespace

int main() {
    pf::fixtures::BuildPhasePropertyFixtures();
    std::printf("stream phase properties, all five, %lld calls each:\n", static_cast<long long>(kCalls));
    struct Run {
        const char* label;
        Int stream;
        Int phase;
    };
    for (const Run& r : {Run{"three levels, liquid", pf::fixtures::kThreeLevels, pf::kPhaseEffectiveLiquid},
                         Run{"three levels, vapour", pf::fixtures::kThreeLevels, pf::kPhaseVapour},
                         Run{"two liquids, mixed", pf::fixtures::kSecondLiquid, pf::kPhaseEffectiveLiquid}}) {
        for (Int method : {0, 1}) {
            const Figure f = TimePhase(r.stream, r.phase, method);
            std::printf("  %-22s method %lld: %8.1f ns per call (checksum %.6g)\n", r.label,
                        static_cast<long long>(method), f.nsPerCall, f.checksum);
        }
    }
    return 0;
}
