#include "properties/state/PressureLevelQuantities.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "properties/state/InterpolateTable1D.hpp"
#include "properties/state/StreamState.hpp"
#include "properties/state/TransferLevelChoice.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;
using Curve = Work::ThxCurve;

//! A pressure argument within (-this, this] asks for the first level alone.
constexpr Real kFirstLevelAlonePressure_Pa = 0.001;
//! Pressure-dependence codes as read here (other values: levels blended unmoved).
constexpr Int kFirstLevelAlone = 1;
constexpr Int kLevelsMovedAlongLogP = 2;
//! A two-phase band narrower than this [K] is a pure fluid's saturation.
constexpr Real kNarrowBand_K = 0.1;
//! A temperature this far [K] outside the band is reported.
constexpr Real kBandTolerance_K = 0.01;
//! Least magnitude of a quality slope dx/dh [kg/J].
constexpr Real kLeastQualitySlope = 1.0e-10;
//! Least temperature step [K] of a curve interval.
constexpr Real kLeastStep_K = 0.001;
//! Latent heat [J/kg] left when the moved phase enthalpies cross.
constexpr Real kLeastLatentHeat = 1.0;
//! Mode-2 search: a TL below this asks for a start; agreement [K]; steps; least Newton steps [K].
constexpr Real kNoStartTemperature_K = 0.1;
constexpr Real kSearchTolerance_K = 0.005;
constexpr Int kSearchSteps = 10;
constexpr Real kLeastStepDown_K = 1.1;
constexpr Real kLeastStepUp_K = 1.0;
constexpr Real kStartBelowBubble_K = 10.0;
constexpr Real kStartAboveDew_K = 10.0;
//! Bubble (1) and dew point (2) of the pressure gradients.
constexpr Int kBubbleEnd = 1;
constexpr Int kDewEnd = 2;

constexpr std::array<Real, Work::CurveSlots> kNoSlopes{};

std::span<const Real> Column(const RealArray1<Work::CurveSlots>& values) {
    return {values.data(), static_cast<std::size_t>(Work::CurveSlots)};
}

//! The levels used at a pressure and how the pressure is treated.
struct Levels {
    Int i1 = 0;
    Int i2 = 0;
    Real pa = 0.0;  //!< the pressure [Pa]
    Int code = kFirstLevelAlone;
    Real wp = 0.0;  //!< weight of i2 in the pressure blend
};

//! The bubble index of a level in the view its reader uses.
using BubbleIndexOf = Int (*)(const Curve&);
Int LevelViewBubble(const Curve& c) { return c.LevelBubbleIndex; }
Int PhaseViewBubble(const Curve& c) { return c.BubbleIndex; }

//! The one or two levels among first..last that serve at p; a level with a
//! two-phase range is never paired with one without, and two levels at one
//! pressure (which cannot be blended in it) give the first alone.
Levels ChooseLevels(Int first, Int last, Real p, BubbleIndexOf bubble) {
    const Work& w = propertyWorkArrays();
    Levels c;
    if (p > kFirstLevelAlonePressure_Pa) {
        c.pa = p;
        c.code = w.PressureDependenceCode(first);
    } else if (p > -kFirstLevelAlonePressure_Pa) {
        c.pa = p;
        c.code = kFirstLevelAlone;
    } else {
        c.pa = -p;
        c.code = kLevelsMovedAlongLogP;
    }
    const Real pa = c.pa;
    c.i1 = c.i2 = first;
    if (c.code != kFirstLevelAlone)
        BracketPressureLevels(
            first, last, pa, [](Int k) { return propertyWorkArrays().LevelPressure(k); }, c.i1, c.i2);
    if (c.i2 > c.i1) {
        const Int b1 = bubble(w.Curves(c.i1));
        const Int b2 = bubble(w.Curves(c.i2));
        if (b1 == 0 && b2 > 0) c.i1 = c.i2;
        if (b1 > 0 && b2 == 0) c.i2 = c.i1;
    }
    if (c.i2 != c.i1) c.wp = (pa - w.LevelPressure(c.i1)) / (w.LevelPressure(c.i2) - w.LevelPressure(c.i1));
    return c;
}

//! ln(pa / P(level)) when the points move along ln p, else 0.
Real LogShift(const Levels& c, Int level) {
    return c.code == kLevelsMovedAlongLogP ? std::log(c.pa / propertyWorkArrays().LevelPressure(level)) : 0.0;
}

//! The curve's slope over interval k (Y against the level view's enthalpy) at
//! weight w inside it: the mean of the secant and the point slopes S, limited.
Real LimitedSlope(const RealArray1<Work::CurveSlots>& Y, const RealArray1<Work::CurveSlots>& h,
                  const RealArray1<Work::CurveSlots>& S, Int k, Real w, bool quality) {
    const Real s = (Y(k + 1) - Y(k)) / (h(k + 1) - h(k));
    if (!(s > 0.0)) {
        if (!quality) return 0.0;
        return s < -kLeastQualitySlope ? s : kLeastQualitySlope;
    }
    const Real a = S(k);
    const Real b = S(k + 1);
    Real da = (a - s) / 2.0;
    Real db = (b - s) / 2.0;
    if (s >= a && b >= s) db = std::min(db, -2.0 * da);
    if (s >= b && a >= s) da = std::min(da, -2.0 * db);
    if (a >= s && b >= s) {
        da = std::min(da, s);
        db = std::min(db, s);
    }
    Real r = s + da + w * (db - da);
    if (quality && std::abs(r) < kLeastQualitySlope) r = kLeastQualitySlope;
    return r;
}

//! Latent heat and slopes of one level at T, inside or outside the band.
struct CurveReading {
    Real lat = 0.0, sT = 0.0, sX = 0.0;
};

CurveReading ReadLevel(Int level, bool inside, Real T, Real Tbp, Real Tdp) {
    const Work& w = propertyWorkArrays();
    const Curve& cv = w.Curves(level);
    const auto& d = w.Derivatives(level);
    const Int ib = cv.LevelBubbleIndex;
    const Int id = cv.LevelDewIndex;
    CurveReading r;
    if (!inside) {
        const Int k = T > Tdp ? id : ib;
        r.lat = d.EffectiveLatentHeat(k);
        r.sT = d.TemperatureSlope(k);
        r.sX = d.QualitySlope(k);
        return r;
    }
    const Real Tb = cv.Temperature(ib);
    const Real Td = cv.Temperature(id);
    // The temperature at the same relative position in the level's own band.
    const Real f = (T - Tbp) / (Tdp - Tbp);
    const Real Te = Tb + f * (Td - Tb);
    Int k = ib;
    while (Te > cv.Temperature(k + 1) && k + 1 < id) ++k;
    const Real dT = cv.Temperature(k + 1) - cv.Temperature(k);
    const Real wk = dT == 0.0 ? 0.0 : (Te - cv.Temperature(k)) / dT;
    r.lat = d.EffectiveLatentHeat(k) + wk * (d.EffectiveLatentHeat(k + 1) - d.EffectiveLatentHeat(k));
    r.sT = LimitedSlope(cv.Temperature, cv.SpecificEnthalpy, d.TemperatureSlope, k, wk, false);
    r.sX = LimitedSlope(cv.Quality, cv.SpecificEnthalpy, d.QualitySlope, k, wk, true);
    return r;
}

//! Interpolates the phase enthalpy column y (against the phase view's T) over
//! first..last at Tm; the slope goes to dydT.
Real ReadPhaseEnthalpy(const Curve& cv, const RealArray1<Work::CurveSlots>& y, Int first, Int last, Int method, Real Tm,
                       Real& dydT) {
    if (method == 0) {
        Int k = first;
        while (Tm > cv.PointTemperature(k + 1) && k + 1 < last) ++k;
        const Real dT = cv.PointTemperature(k + 1) - cv.PointTemperature(k);
        dydT = (y(k + 1) - y(k)) / std::max(dT, kLeastStep_K);
        return dT > kLeastStep_K ? y(k) + (Tm - cv.PointTemperature(k)) * dydT : y(k);
    }
    Real value = 0.0;
    Int tableStatus = 0;
    InterpolateTable1D(first, last, Column(cv.PointTemperature), Column(y), kNoSlopes, method, Tm, value, dydT,
                       tableStatus);
    return value;
}

//! The bubble and dew state at the pressure: temperatures [K], phase enthalpies [J/kg].
struct MovedSaturation {
    Real Tb = 0.0, Td = 0.0, hLb = 0.0, hVb = 0.0, hLd = 0.0, hVd = 0.0;
};

}  // namespace

void InterpolateLevelQuantitiesAtPressure(Int stream, Real p, Real T, LocalStreamState& state, Int& status) {
    const Work& w = propertyWorkArrays();
    status = kLevelQuantitiesFound;
    constexpr std::array<Int, 10> kItems{lss::BubbleTempPressureSlope,  lss::EffectiveLatentHeat,
                                         lss::StreamMolecularWeight,    lss::DewTempPressureSlope,
                                         lss::BubbleTemperature,        lss::DewTemperature,
                                         lss::TemperatureEnthalpySlope, lss::EnthalpyQualitySlope,
                                         lss::CriticalPressureEstimate, lss::CriticalTemperatureEstimate};
    const Int first = w.StreamLevelRange(1, stream);
    const Int last = w.StreamLevelRange(2, stream);
    if (first == 0 || last == 0) {
        for (Int item : kItems) state(item) = NotGivenReal;
        status = kLevelQuantitiesApproximate;
        return;
    }
    const Levels c = ChooseLevels(first, last, p, LevelViewBubble);
    if (w.Curves(c.i1).LevelBubbleIndex == 0) {
        for (Int item : kItems) state(item) = NotGivenReal;
        state(lss::StreamMolecularWeight) = w.StreamMolecularWeight(stream);
        return;
    }
    const Real gb = w.BubbleDewTemperatureGradient(kBubbleEnd, c.i1);
    const Real gd = w.BubbleDewTemperatureGradient(kDewEnd, c.i1);
    const Curve& cv1 = w.Curves(c.i1);
    const Real L = LogShift(c, c.i1);
    Real Tbp = cv1.Temperature(cv1.LevelBubbleIndex) + gb * L;
    Real Tdp = cv1.Temperature(cv1.LevelDewIndex) + gd * L;
    if (Tbp > Tdp) Tbp = Tdp = 0.5 * (Tbp + Tdp);
    state(lss::BubbleTempPressureSlope) = gb;
    state(lss::StreamMolecularWeight) = w.StreamMolecularWeight(stream);
    state(lss::DewTempPressureSlope) = gd;
    state(lss::BubbleTemperature) = Tbp;
    state(lss::DewTemperature) = Tdp;
    state(lss::CriticalPressureEstimate) = w.StreamCriticalPressure(stream);
    state(lss::CriticalTemperatureEstimate) = w.StreamCriticalTemperature(stream);

    const bool inside = Tbp <= T && T <= Tdp && Tdp - Tbp >= kNarrowBand_K;
    if (!inside && (T < Tbp - kBandTolerance_K || T > Tdp + kBandTolerance_K)) status = kLevelQuantitiesApproximate;
    CurveReading r = ReadLevel(c.i1, inside, T, Tbp, Tdp);
    if (c.i2 != c.i1) {
        // The bubble and dew points at the pressure stay those moved from the first level.
        const CurveReading r2 = ReadLevel(c.i2, inside, T, Tbp, Tdp);
        r.lat += c.wp * (r2.lat - r.lat);
        r.sT += c.wp * (r2.sT - r.sT);
        r.sX += c.wp * (r2.sX - r.sX);
    }
    state(lss::EffectiveLatentHeat) = r.lat;
    state(lss::TemperatureEnthalpySlope) = r.sT;
    state(lss::EnthalpyQualitySlope) = 1.0 / r.sX;
}

void InterpolateStreamStateAtPressure(Int stream, Int method, Int mode, Real p, Real& TL, Real& TV, Real& hL, Real& hV,
                                      Int& status) {
    const Work& w = propertyWorkArrays();
    status = kLevelQuantitiesFound;
    if (mode != kLiquidTemperatureAtEnthalpy && mode != kBubbleState && mode != kDewState)
        mode = kPhaseEnthalpiesAtTemperatures;
    const Int first = w.StreamLevelRange(1, stream);
    Int last = w.StreamLevelRange(2, stream);
    if (first == 0 || last == 0) {
        hL = hV = NotGivenReal;
        if (mode != kPhaseEnthalpiesAtTemperatures) TL = NotGivenReal;
        if (mode == kBubbleState || mode == kDewState) TV = NotGivenReal;
        status = kLevelQuantitiesApproximate;
        return;
    }
    const Curve& firstCurve = w.Curves(first);
    if (firstCurve.LevelBubbleIndex == 0 && firstCurve.LevelDewIndex == 0) {
        // No two-phase range: the state of the one phase of the first point.
        constexpr Int kRefine = 1;
        Real x = 0.0, dTdh = 0.0;
        Int stateStatus = 0;
        if (firstCurve.Quality(1) < 0.5)
            ComputeStreamState(stream, kRefine, mode, p, TL, hL, x, dTdh, stateStatus);
        else
            ComputeStreamState(stream, kRefine, mode, p, TV, hV, x, dTdh, stateStatus);
        status = kLevelQuantitiesApproximate;
        return;
    }
    if (w.Curves(last).LevelBubbleIndex == 0 && w.Curves(last).LevelDewIndex == 0) last = first;
    const Levels c = ChooseLevels(first, last, p, PhaseViewBubble);

    // Slopes along ln p from the first level, or across the two levels.
    Real gTb = w.BubbleDewTemperatureGradient(kBubbleEnd, c.i1);
    Real gTd = w.BubbleDewTemperatureGradient(kDewEnd, c.i1);
    Real ghLb = w.BubbleDewEnthalpyGradient(kBubbleEnd, c.i1), ghVb = ghLb;
    Real ghLd = w.BubbleDewEnthalpyGradient(kDewEnd, c.i1), ghVd = ghLd;
    if (c.i2 > c.i1 && w.Curves(c.i1).BubbleIndex > 0 && w.Curves(c.i2).BubbleIndex > 0) {
        const Curve& a = w.Curves(c.i1);
        const Curve& b = w.Curves(c.i2);
        const Real lnRatio = std::log(w.LevelPressure(c.i2) / w.LevelPressure(c.i1));
        gTb = (b.PointTemperature(b.BubbleIndex) - a.PointTemperature(a.BubbleIndex)) / lnRatio;
        gTd = (b.PointTemperature(b.DewIndex) - a.PointTemperature(a.DewIndex)) / lnRatio;
        ghLb = (b.LiquidEnthalpy(b.BubbleIndex) - a.LiquidEnthalpy(a.BubbleIndex)) / lnRatio;
        ghLd = (b.LiquidEnthalpy(b.DewIndex) - a.LiquidEnthalpy(a.DewIndex)) / lnRatio;
        ghVb = (b.VapourEnthalpy(b.BubbleIndex) - a.VapourEnthalpy(a.BubbleIndex)) / lnRatio;
        ghVd = (b.VapourEnthalpy(b.DewIndex) - a.VapourEnthalpy(a.DewIndex)) / lnRatio;
    }

    // The mode-2 search: target enthalpy, bracket and step count.
    const Real hTarget = hL;
    Real Tlo = 0.0, Thi = 0.0, hlo = 1.0e20, hhi = -1.0e20;
    Int steps = 0;
    MovedSaturation m;
    for (;;) {
        // Pass 1 on the first level: the bubble and dew state at the pressure.
        {
            const Curve& cv = w.Curves(c.i1);
            const Int ib = cv.BubbleIndex;
            const Int id = cv.DewIndex;
            const Real L = LogShift(c, c.i1);
            const Real Tb = cv.PointTemperature(ib);
            const Real Td = cv.PointTemperature(id);
            if (c.i1 == c.i2 && L < 0.0) {
                // Below the only level 1/T is taken linear in ln p (Clausius-Clapeyron).
                m.Tb = Tb / (1.0 - L * gTb / Tb);
                m.Td = Td / (1.0 - L * gTd / Td);
            } else {
                m.Tb = Tb + gTb * L;
                m.Td = Td + gTd * L;
            }
            if (m.Tb > m.Td) m.Tb = m.Td = 0.5 * (m.Tb + m.Td);
            m.hLb = cv.LiquidEnthalpy(ib) + ghLb * L;
            m.hVd = cv.VapourEnthalpy(id) + ghVd * L;
            m.hVb = cv.VapourEnthalpy(ib) + ghVb * L;
            m.hLd = cv.LiquidEnthalpy(id) + ghLd * L;
            if (m.hLb > m.hVd) {
                m.hLb = 0.5 * (m.hLb + m.hVd);
                m.hVd = m.hLb + kLeastLatentHeat;
                m.hVb = m.hVd;
                m.hLd = m.hLb;
            }
            if (mode == kLiquidTemperatureAtEnthalpy && steps == 0 && TL < kNoStartTemperature_K) {
                if (hTarget < cv.LiquidEnthalpy(ib)) {
                    TL = m.Tb - std::min(kStartBelowBubble_K, m.Tb / 2.0);
                } else if (hTarget > cv.LiquidEnthalpy(id)) {
                    TL = m.Td + kStartAboveDew_K;
                } else {
                    Int k = ib;
                    while (hTarget > cv.LiquidEnthalpy(k + 1) && k + 1 < id) ++k;
                    TL = cv.PointTemperature(k);
                    const Real s = (cv.LiquidEnthalpy(k + 1) - cv.LiquidEnthalpy(k)) /
                                   std::max(cv.PointTemperature(k + 1) - cv.PointTemperature(k), kLeastStep_K);
                    if (std::abs(s) > 0.1) TL = cv.PointTemperature(k) + (hTarget - cv.LiquidEnthalpy(k)) / s;
                }
            }
            if (mode == kBubbleState) {
                TL = TV = m.Tb;
                hL = m.hLb;
                hV = m.hVb;
                return;
            }
            if (mode == kDewState) {
                TL = TV = m.Td;
                hL = m.hLd;
                hV = m.hVd;
                return;
            }
            if (m.Td - m.Tb < kNarrowBand_K && m.Tb - kBandTolerance_K <= TL && TL <= m.Td + kBandTolerance_K) {
                hL = m.hLb;
                hV = m.hVd;
                return;
            }
        }
        // The phase enthalpies on each level, blended in pressure.
        Real hL1 = 0.0, hV1 = 0.0, sL1 = 0.0, sL = 0.0;
        for (Int pass = 1; pass <= 2; ++pass) {
            const Int level = pass == 1 ? c.i1 : c.i2;
            const Curve& cv = w.Curves(level);
            const Int ib = cv.BubbleIndex;
            const Int id = cv.DewIndex;
            const Real TLm = TL - (m.Tb - cv.PointTemperature(ib));
            const Real TVm = TV - (m.Td - cv.PointTemperature(id));
            const Real dL = m.hLb - cv.LiquidEnthalpy(ib);
            const Real dV = m.hVd - cv.VapourEnthalpy(id);
            // A liquid at or above the bubble point is read from the bubble point
            // on, a vapour at or below the dew point up to it; both compared in
            // the level's own frame (a moved bubble point compared with an
            // unmoved temperature would read a pure fluid's zero-width band).
            const Int liquidFirst = TLm > cv.PointTemperature(ib) - kBandTolerance_K ? ib : 1;
            const Int vapourLast = TVm < cv.PointTemperature(id) + kBandTolerance_K ? id : cv.PointCount;
            Real sV = 0.0;
            Real hLlevel = ReadPhaseEnthalpy(cv, cv.LiquidEnthalpy, liquidFirst, id, method, TLm, sL);
            Real hVlevel = ReadPhaseEnthalpy(cv, cv.VapourEnthalpy, ib, vapourLast, method, TVm, sV);
            if (TL > m.Td && id > 0) hLlevel = hVlevel - (cv.VapourEnthalpy(id) - cv.LiquidEnthalpy(id));
            if (TV < m.Tb && ib > 0) hVlevel = hLlevel + (cv.VapourEnthalpy(ib) - cv.LiquidEnthalpy(ib));
            hL = hLlevel + dL;
            hV = hVlevel + dV;
            if (c.i2 == c.i1) break;
            if (pass == 1) {
                hL1 = hL;
                hV1 = hV;
                sL1 = sL;
            } else {
                hL = hL1 + c.wp * (hL - hL1);
                hV = hV1 + c.wp * (hV - hV1);
                sL = sL1 + c.wp * (sL - sL1);
            }
        }
        if (mode != kLiquidTemperatureAtEnthalpy) return;

        // A step of the search for TL.
        // A flat liquid enthalpy gives no Newton step: the least step towards the target.
        Real dT = sL != 0.0 ? (hL - hTarget) / sL : (hL > hTarget ? kLeastStepDown_K : -kLeastStepUp_K);
        if (std::abs(dT) < kSearchTolerance_K) {
            TL -= dT;
            return;
        }
        if (steps >= kSearchSteps) {
            status = kLevelQuantitiesApproximate;
            return;
        }
        ++steps;
        if (hL > hTarget) {
            Thi = TL;
            hhi = hL;
        }
        if (hL < hTarget) {
            Tlo = TL;
            hlo = hL;
        }
        if (Tlo > kNoStartTemperature_K && Thi > kNoStartTemperature_K) {
            TL = Tlo + (hTarget - hlo) * (Thi - Tlo) / (hhi - hlo);
            if (std::abs(Thi - Tlo) < kSearchTolerance_K) return;
        } else {
            dT = dT < 0.0 ? std::min(dT, -kLeastStepUp_K) : std::max(dT, kLeastStepDown_K);
            TL -= dT;
        }
    }
}

}  // namespace pf
