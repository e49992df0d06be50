// The efficiency of a corrugated fin and the conductivity of the wall.
//
// Each fin between two parting sheets is taken as two straight fins of half
// the clear height, each insulated at its middle: eta = tanh(mL) / mL with
// m = sqrt(2 h / (k t)) and L = (H - t) / 2, that is mL = sqrt(h / (2 k t))
// (H - t) (Kays and London, Compact Heat Exchangers, 3rd ed., 1984, ch. 2).
#include <algorithm>
#include <cmath>

#include "correlations/LayerFinRecord.hpp"
#include "correlations/passages/LocalThermalHydraulics.hpp"
#include "properties/MetalConductivity.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"

namespace pf {

namespace {

constexpr Real kThinnestFin = 1.0e-5;     // [m]: a thinner fin has no efficiency
constexpr Real kShortestFinRatio = 1.01;  // a fin no taller than this times its thickness is all wall
constexpr Real kShortFinDerivative = 1.0e6;
constexpr Real kSmallestBankedFraction = 1.0e-4;  // as `DoubleBankedPerimeters` takes it
//! Above this the double-banked efficiency runs from that of the moved
//! surface at a fraction of 1 to that of the fully double-banked layer at 2.
constexpr Real kBeyondOneBanked = 1.00001;
constexpr Real kLeastSecondaryPerimeter = 1.0e-6;
constexpr Int kUserConductivityGiven = 1;    // `Ioption` word: the metal conductivities were given
constexpr Real kLeastTemperatureSpan = 1.0;  // [K]

//! tanh(u) / u, and its limit 1 at u = 0.
Real TanhRatio(Real u) { return u > 0.0 ? std::tanh(u) / u : 1.0; }

}  // namespace

FinEfficiencyResult ComputeFinEfficiency(Int finSlot, Real finConductivity, Real doubleBankedFraction,
                                         Real sheetThickness, Real coefficient) {
    const FinRecord& fin = finRecords.records(finSlot);
    const Real t = fin.thickness;
    const Real P1 = fin.primaryPerimeter;
    const Real P2 = fin.secondaryPerimeter;
    const Real r = doubleBankedFraction;

    FinEfficiencyResult e;
    Real mL = 0.0;
    if (t > kThinnestFin && fin.height > kShortestFinRatio * t)
        mL = std::sqrt(coefficient / (2.0 * finConductivity * t)) * fin.clearHeight;
    if (mL > 0.0) {
        const Real T = std::tanh(mL);
        e.efficiency = T / mL;
        e.derivative = (1.0 / T - T) / (2.0 * mL);
    } else if (t > kThinnestFin) {
        // A fin no taller than its thickness (or one with no coefficient):
        // all of it at the wall temperature.
        e.efficiency = 1.0;
        e.derivative = kShortFinDerivative;
    }

    DoubleBankedPerimeters(r, P1, P2, e.primaryPerimeter, e.secondaryPerimeter);
    if (r > kSmallestBankedFraction && t > kThinnestFin) {
        // Part of the primary surface of a double-banked layer is reached only
        // through the fins: a fin of the same thickness, longer by the ratio
        // of the moved surface to the fin's own (thinned when the sheet is
        // thicker than the fin).
        Real ratio = P2 > kLeastSecondaryPerimeter ? P1 / P2 : 0.0;
        if (sheetThickness > t) ratio *= std::sqrt(t / sheetThickness);
        const Real moved = TanhRatio(mL * (ratio + 2.0));
        if (r > kBeyondOneBanked) {
            e.efficiency = (2.0 - r) * moved + (r - 1.0) * TanhRatio(mL * (2.0 * ratio + 3.0));
        } else {
            const Real f = std::min(1.0, r);
            const Real kept = P2 * (1.0 - f);
            const Real added = (P2 + P1 / 2.0) * f;
            e.efficiency = (e.efficiency * kept + moved * added) / e.secondaryPerimeter;
        }
    }
    return e;
}

Real GetWallConductivity(Real temperature) {
    const ArrayModel& am = arrayModel;
    if (am.Ioption(kIoptionConductivityGiven) != kUserConductivityGiven)
        return GetMetalConductivity(am.IgeomPF(kIgeomPFMetal), temperature);
    const Real kB = am.Aoption(kAoptionConductivityB);
    const Real highest = am.Aoption(kAoptionHighestInletTemperature);
    const Real lowest = am.Aoption(kAoptionLowestInletTemperature);
    if (!(highest - lowest > kLeastTemperatureSpan)) return kB;
    const Real kA = am.Aoption(kAoptionConductivityA);
    const Real share = std::clamp((temperature - lowest) / (highest - lowest), 0.0, 1.0);
    const Real atLowest = std::min(kA, kB);
    return atLowest + share * (std::max(kA, kB) - atLowest);
}

}  // namespace pf
