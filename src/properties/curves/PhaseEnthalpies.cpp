// The phase enthalpies of a data set's curve: copies the level curve into the
// phase record and splits the mixture enthalpy of each two-phase point into a
// liquid and a vapour enthalpy from the specific heats of the two phases.
#include "properties/curves/PhaseEnthalpies.hpp"

#include <algorithm>
#include <cmath>

#include "properties/curves/PropertyCurves.hpp"
#include "properties/state/StreamPhaseProperties.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

namespace {

constexpr Int kSlots = PropertyWorkArrays::CurveSlots;
//! A two-phase range narrower than this [K] keeps the bubble and dew enthalpies.
constexpr Real kNarrowRange_K = 0.1;
//! The shaped deviation is fitted only when its sum exceeds this [J/kg].
constexpr Real kLeastShapeSum = 0.1;
//! The remainder goes to the liquid up to this quality, to the vapour above
//! the upper one, and is shared in between.
constexpr Real kLiquidTakesBelow = 0.1;
constexpr Real kVapourTakesAbove = 0.9;

//! The specific heat [J/(kg K)] of the phase at T and p.
Real SpecificHeat(Int stream, Int phase, Real T_K, Real p_Pa) {
    Real density = NotGivenReal, cp = NotGivenReal, viscosity = NotGivenReal, conductivity = NotGivenReal,
         tension = NotGivenReal;
    Int status = 0;
    EvaluateStreamProperties(stream, 0, phase, T_K, p_Pa, 0, 1, 0, 0, 0, density, cp, viscosity, conductivity, tension,
                             status);
    return cp;
}

}  // namespace

void EstimatePhaseEnthalpies(Int stream, Int IB, Int ID, Int NP, Real pressure_Pa, const LevelCurveView& curve,
                             RealArray1<kCurveSlotCapacity>& hL, RealArray1<kCurveSlotCapacity>& hV) {
    const auto& T = curve.T;
    const auto& h = curve.h;
    const auto& x = curve.x;
    NP = std::clamp<Int>(NP, 0, kSlots);
    bool liquidGiven = false;
    bool vapourGiven = false;
    for (Int n = 1; n <= NP; ++n) {
        if (x(n) < kLiquidQualityLimit) {
            hL(n) = h(n);
        } else if (x(n) > kVapourQualityLimit) {
            hV(n) = h(n);
        } else {
            liquidGiven = liquidGiven || IsValueGiven(hL(n));
            vapourGiven = vapourGiven || IsValueGiven(hV(n));
        }
    }
    if (IB < 1 || ID < IB || ID > kSlots || (liquidGiven && vapourGiven)) return;

    // From the bubble point up: the sensible heats of each phase by the
    // trapezium rule, and the end-point enthalpies as a first estimate.
    const Real hb = h(IB);
    const Real hd = h(ID);
    RealArray1<kSlots> SL{}, SV{}, D{};
    Real cpL0 = 0.0, cpV0 = 0.0;
    for (Int n = IB; n <= ID; ++n) {
        const Real cpL = SpecificHeat(stream, kPhaseEffectiveLiquid, T(n), pressure_Pa);
        const Real cpV = SpecificHeat(stream, kPhaseVapour, T(n), pressure_Pa);
        if (n > IB) {
            SL(n) = SL(n - 1) + 0.5 * (cpL0 + cpL) * (T(n) - T(n - 1));
            SV(n) = SV(n - 1) + 0.5 * (cpV0 + cpV) * (T(n) - T(n - 1));
        }
        cpL0 = cpL;
        cpV0 = cpV;
        if (!liquidGiven) hL(n) = hb;
        if (!vapourGiven) hV(n) = hd;
    }
    // A range of practically one temperature keeps the end-point enthalpies,
    // and so does one whose two sensible heats cancel: the vapour's share of
    // them is then undefined.
    const Real sensible = SL(ID) + SV(ID);
    if (std::abs(T(ID) - T(IB)) < kNarrowRange_K || sensible == 0.0) return;

    const Real f = SV(ID) / sensible;
    Real sum1 = 0.0, sum2 = 0.0;
    for (Int n = IB; n <= ID; ++n) {
        const Real xn = x(n);
        D(n) = h(n) - ((1.0 - xn) * SL(n) + xn * SV(n)) - ((1.0 - xn) * hb + xn * (hd - SV(ID)));
        sum1 += D(n) * D(n);
        sum2 += D(n) * xn * (1.0 - xn);
    }
    // The coefficient of a deviation shaped like x (1 - x).
    const Real c = (IB + 1 < ID && std::abs(sum2) > kLeastShapeSum) ? sum1 / sum2 : 0.0;
    for (Int n = IB; n <= ID; ++n) {
        const Real xn = x(n);
        SL(n) += (1.0 - f) * c * xn;
        SV(n) += f * c * (1.0 - xn);
        const Real r = D(n) - c * xn * (1.0 - xn);
        if (xn <= kLiquidTakesBelow) {
            SL(n) += r / (1.0 - xn);
        } else if (xn > kVapourTakesAbove) {
            SV(n) += r / xn;
        } else {
            const Real g = (kVapourTakesAbove - xn) / (kVapourTakesAbove - kLiquidTakesBelow);
            SL(n) += g * r / (1.0 - xn);
            SV(n) += (1.0 - g) * r / xn;
        }
        if (!liquidGiven) hL(n) = hb + SL(n);
        // SV(ID) as it stands now: the dew point comes last and, at quality 1, keeps its value.
        if (!vapourGiven) hV(n) = hd + SV(n) - SV(ID);
    }
}

void PreparePhaseEnthalpies(Int set) {
    PropertyWorkArrays& w = propertyWorkArrays();
    PropertyWorkArrays::ThxCurve& cv = w.Curves(set);
    cv.CurvePressure = w.LevelPressure(set);
    cv.PointTemperature = cv.Temperature;
    cv.BubbleIndex = cv.LevelBubbleIndex;
    cv.DewIndex = cv.LevelDewIndex;
    cv.PointCount = cv.LevelPointCount;
    EstimatePhaseEnthalpies(w.SetStream(set), cv.LevelBubbleIndex, cv.LevelDewIndex, cv.LevelPointCount,
                            w.LevelPressure(set), {cv.Temperature, cv.SpecificEnthalpy, cv.Quality}, cv.LiquidEnthalpy,
                            cv.VapourEnthalpy);
}

}  // namespace pf
