// The heat leak per unit length along the exchanger.
#include "simulation/network/DistributeHeatLeak.hpp"

#include <cmath>

#include "stores/geometry/GridCounts.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/AxialListWords.hpp"
#include "stores/run/words/AxialTemperatureEnvelopeWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"

namespace pf {

namespace {

//! A heat leak up to this magnitude is written as the linear profile, unscaled [W].
constexpr Real kLeastScaledLeak_W = 0.1;

}  // namespace

void DistributeHeatLeak() {
    ArrayModel& am = arrayModel;
    const Int n = gridCounts.words(kGridAxialPoints);
    if (n < 1) return;
    auto leak = [&](Int i) -> Real& { return am.AxialTemperatureEnvelope(kAxialStationHeatLeak, i); };
    auto position = [&](Int i) { return am.AxialGridPositions(i); };

    const Real Q = am.Aoption(kAoptionHeatLeak);
    const Real f = am.Aoption(kAoptionHeatLeakUniformity);
    const Real perimeter = 2.0 * (am.AgeomPF(kAgeomPFEffectiveWidth) + am.AgeomPF(kAgeomPFStackHeight)) *
                           static_cast<Real>(am.IgeomPF(kIgeomPFExchangersInParallel));
    const Real z0 = position(1);
    const Real length = position(n) - z0;
    const auto clear = [&] {
        for (Int i = 1; i <= n; ++i) leak(i) = 0.0;
    };
    if (n == 1 || length <= 0.0 || perimeter <= 0.0) {
        clear();
        return;
    }

    // The flux [W/m2] at the two ends, and its trapezoid integral over the
    // positions where a stream is present.
    const Real q0 = Q / (perimeter * length);
    const Real qA = f * q0;
    const Real qB = (2.0 - f) * q0;
    Real integral = 0.0;
    Real previous = 0.0;
    for (Int i = 1; i <= n; ++i) {
        const Real t = (position(i) - z0) / length;
        const bool covered = am.AxialGridPointRecords(kGridPointCoverage, i) != kCoverageNone;
        const Real q = covered ? (1.0 - t) * qA + t * qB : 0.0;
        leak(i) = q * perimeter;
        if (i > 1) integral += 0.5 * (q + previous) * (position(i) - position(i - 1));
        previous = q;
    }
    if (std::abs(Q) <= kLeastScaledLeak_W) return;
    if (integral == 0.0) {
        clear();
        return;
    }
    const Real scale = Q / (integral * perimeter);
    for (Int i = 1; i <= n; ++i) leak(i) *= scale;
}

}  // namespace pf
