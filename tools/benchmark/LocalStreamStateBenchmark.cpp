// Time per call of a stream's local state at full detail for a heat-balance
// end (end mode 2): the state solve from a temperature, the phase properties
// and their change per kelvin, the level quantities, the composition codes,
// the phase enthalpies and the transfer data, on the stream of three pressure
// levels of the property fixtures, at pressures between and beyond the levels
// and temperatures across its two-phase range. Built and run by
// tools/benchmark-local-stream-state; the loop allocates nothing.
#include <array>
#include <chrono>
#include <cstdio>

#include "properties/state/EvaluateLocalStreamState.hpp"
#include "properties/state/StreamState.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "tests/common/StreamStateFixtures.hpp"

namespace {

using pf::Int;
using pf::Real;

constexpr Int kCalls = 200000;
constexpr std::array<Real, 5> kPressures{0.4e6, 0.7e6, 1.0e6, 1.6e6, 2.5e6};
constexpr std::array<Real, 8> kTemperatures{215.0, 240.0, 252.0, 260.0, 266.0, 279.0, 290.0, 330.0};

}  // namespace

int main() {
    pf::fixtures::BuildPhasePropertyFixtures();
    pf::PropertyWorkArrays& w = pf::propertyWorkArrays();
    for (Int set = pf::fixtures::kThreeLevelsFirstSet; set < pf::fixtures::kThreeLevelsFirstSet + 3; ++set)
        w.Curves(set).CurvePressure = w.LevelPressure(set);
    w.SetPhaseIndicator(pf::fixtures::kThreeLevelsFirstSet) = pf::kTwoPhaseSet;

    Real checksum = 0.0;
    const auto start = std::chrono::steady_clock::now();
    for (Int call = 0; call < kCalls; ++call) {
        const std::size_t i = static_cast<std::size_t>(call) % (kTemperatures.size() * kPressures.size());
        pf::LocalStreamState state{};
        state(pf::lss::Pressure) = kPressures[i % kPressures.size()];
        state(pf::lss::Temperature) = kTemperatures[i / kPressures.size()];
        Int status = 0;
        pf::EvaluateLocalStreamState(pf::fixtures::kThreeLevels, pf::kEndModePhasesAtTemperature,
                                     pf::kStateGivenTemperature, 0, pf::kDetailFull, state, status);
        checksum += state(pf::lss::LiquidDensity) + state(pf::lss::VapourFraction) +
                    1.0e-5 * state(pf::lss::LiquidPhaseEnthalpy);
    }
    const auto end = std::chrono::steady_clock::now();
    const double ns = std::chrono::duration<double, std::nano>(end - start).count();
    std::printf("local stream state, full detail, end mode 2, %lld calls: %8.1f ns per call (checksum %.6g)\n",
                static_cast<long long>(kCalls), ns / static_cast<double>(kCalls), checksum);
    return 0;
}
