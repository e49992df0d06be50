// Calls per second of the phase-equilibrium inner loop: (a) the isothermal
// flash and the K-values of benzene/toluene 50/50 by Raoult's law (code 0) at
// 368 K and 101325 Pa from V = 0.5; (b) the SRK K-values (code 1) of a
// natural gas N2/CH4/C2H6/C3H8/n-C4H10 0.05/0.80/0.08/0.05/0.02 at 200 K and
// 40 bar with x = y = z, and the SRK flash of C1/C2/C3/n-C4 0.4/0.3/0.2/0.1
// at 250 K and 20 bar from rounded phase estimates; and for both cases the
// bubble and dew points of a stream's first pressure level and the 12-point
// working curve (benzene/toluene 340-400 K, the gas 150-260 K). Built and run
// by tools/benchmark-phase-equilibrium; the loops allocate nothing.
#include <chrono>
#include <cstdio>

#include "properties/equilibrium/CurveGeneration.hpp"
#include "properties/equilibrium/IsothermalFlash.hpp"
#include "stores/ResetStore.hpp"
#include "tests/properties/PhaseEquilibriumFixtures.hpp"

namespace {

using pf::ComponentReals;
using pf::Int;
using pf::Real;

constexpr Int kCalls = 200000;
constexpr Int kCurveCalls = 2000;

template <typename Call>
void Report(const char* label, Call call, Int calls = kCalls) {
    Real checksum = 0.0;
    const auto start = std::chrono::steady_clock::now();
    for (Int i = 0; i < calls; ++i) checksum += call();
    const auto end = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(end - start).count();
    std::printf("  %-44s %12.0f calls/s (checksum %.6g)\n", label, static_cast<double>(calls) / seconds, checksum);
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
        fx::GiveAcentricLine(3 + i, gas[i]);
        natural(3 + i) = gasFractions[i];
    }

    std::printf("phase equilibrium, %lld calls each (bubble and dew points and curves %lld):\n",
                static_cast<long long>(kCalls), static_cast<long long>(kCurveCalls));
    // A flash from the phase estimates x0 and y0 and V = 0.5.
    auto flashFrom = [](Int first, Int last, Int method, Real T_K, Real P_Pa, const ComponentReals& z,
                        const ComponentReals& x0, const ComponentReals& y0) {
        return [=] {
            ComponentReals x = x0, y = y0, K{};
            Real V = 0.5;
            Int code = 0;
            pf::FlashAtTemperatureAndPressure(first, last, method, T_K, P_Pa, z, x, y, V, K, code);
            return V;
        };
    };
    Report("(a) flash, benzene/toluene, Raoult",
           flashFrom(1, 2, pf::kVleRaoult, 368.0, 101325.0, binary, binary, binary));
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
    ComponentReals light{}, liquidEstimate{}, vapourEstimate{};
    const Real lightFractions[] = {0.4, 0.3, 0.2, 0.1};
    const Real liquidFractions[] = {0.13, 0.35, 0.34, 0.18};
    const Real vapourFractions[] = {0.68, 0.25, 0.06, 0.01};
    for (Int i = 0; i < 4; ++i) {
        light(4 + i) = lightFractions[i];
        liquidEstimate(4 + i) = liquidFractions[i];
        vapourEstimate(4 + i) = vapourFractions[i];
    }
    Report("(b) flash, C1-C4 at 250 K, SRK",
           flashFrom(4, 7, pf::kVleSrk, 250.0, 20.0e5, light, liquidEstimate, vapourEstimate));

    // Each call a stream's first level: the walk starts afresh.
    auto& flash = pf::propertyWorkArrays().Flash;
    struct Case {
        const char* points;
        const char* curve;
        Int first, last, method;
        Real P_Pa, lower_K, upper_K;
        ComponentReals* z;
    };
    const Case cases[] = {
        {"(a) bubble and dew, benzene/toluene, Raoult", "(a) 12-point curve, benzene/toluene, Raoult", 1, 2,
         pf::kVleRaoult, 101325.0, 340.0, 400.0, &binary},
        {"(b) bubble and dew, natural gas, SRK", "(b) 12-point curve, natural gas, SRK", 3, 7, pf::kVleSrk, 40.0e5,
         150.0, 260.0, &natural},
    };
    for (const Case& c : cases) {
        Report(
            c.points,
            [&] {
                flash.WorkingPressure = 0.0;
                pf::SaturationCodes codes{};
                pf::ComputeDewBubblePointsAtPressure(c.first, c.last, pf::kBubbleAndDewPoints, c.method, c.P_Pa, *c.z,
                                                     codes);
                return flash.DewTemperature - flash.BubbleTemperature;
            },
            kCurveCalls);
        Report(
            c.curve,
            [&] {
                flash.WorkingPressure = 0.0;
                pf::IntArray1<24> pointCodes{};
                Int wish = 0;
                pf::GenerateThxCurve(c.first, c.last, 12, wish, c.method, 2, c.P_Pa, c.lower_K, c.upper_K, *c.z,
                                     pointCodes);
                return flash.WorkingVapourFraction(6);
            },
            kCurveCalls);
    }
    return 0;
}
