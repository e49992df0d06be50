// A T-h-x table of one phase from its temperatures and specific heats: the
// enthalpy is the trapezium integral of the specific heat from 0 at the first
// point, optionally with each interval of a short table divided into equal
// temperature steps.
#include "properties/input/SubdivideTable.hpp"

#include <source_location>

#include "support/IndexError.hpp"

namespace pf {

namespace {

//! Temperature steps per interval of a table of 2, 3 or 4 points when another
//! point count is asked for; longer tables are never divided.
Int StepsPerInterval(Int n) {
    switch (n) {
        case 2: return 5;
        case 3: return 3;
        case 4: return 2;
        default: return 1;
    }
}

// The columns of the output table.
constexpr Int kOutputTemperatureColumn = 0;
constexpr Int kOutputEnthalpyColumn = 1;
constexpr Int kOutputQualityColumn = 2;
constexpr Int kOutputColumns = 3;

}  // namespace

void SubdivideTable(Int n, std::span<const Real> temperatures_K, std::span<const Real> specificHeats, Real quality,
                    Int columnLength, Int& requestedCount, std::span<Real> table) {
    const auto here = std::source_location::current();
    if (n > static_cast<Int>(temperatures_K.size())) ThrowIndexError(n, static_cast<Int>(temperatures_K.size()), here);
    if (n > static_cast<Int>(specificHeats.size())) ThrowIndexError(n, static_cast<Int>(specificHeats.size()), here);
    const Int steps = requestedCount != n ? StepsPerInterval(n) : 1;
    const Int points = n < 1 ? 0 : (n - 1) * steps + 1;
    if (points > columnLength) ThrowIndexError(points, columnLength, here);
    if (kOutputColumns * columnLength > static_cast<Int>(table.size()))
        ThrowIndexError(kOutputColumns * columnLength, static_cast<Int>(table.size()), here);
    if (requestedCount != n) requestedCount = points;
    if (points == 0) return;

    auto T = [&](Int i) { return temperatures_K[static_cast<std::size_t>(i - 1)]; };
    auto cp = [&](Int i) { return specificHeats[static_cast<std::size_t>(i - 1)]; };
    auto put = [&](Int point, Real T_K, Real h_Jkg) {
        auto slot = [&](Int column) { return static_cast<std::size_t>(column * columnLength + point - 1); };
        table[slot(kOutputTemperatureColumn)] = T_K;
        table[slot(kOutputEnthalpyColumn)] = h_Jkg;
        table[slot(kOutputQualityColumn)] = quality;
    };

    Int point = 1;
    Real h_Jkg = 0.0;
    Real c = cp(1);
    put(point, T(1), h_Jkg);
    for (Int i = 2; i <= n; ++i) {
        const Real Ta = T(i - 1), ca = cp(i - 1), cb = cp(i);
        const Real step_K = (T(i) - Ta) / static_cast<Real>(steps);
        for (Int m = 1; m <= steps; ++m) {
            // The specific heat at step m is the interval's m/steps share of the
            // way from ca to cb: the same straight line in T, without dividing
            // by the interval's width (two equal temperatures have none).
            const Real share = static_cast<Real>(m) / static_cast<Real>(steps);
            const Real cm = ca + (cb - ca) * share;
            h_Jkg += 0.5 * (cm + c) * step_K;
            put(++point, Ta + static_cast<Real>(m) * step_K, h_Jkg);
            c = cm;
        }
    }
}

}  // namespace pf
