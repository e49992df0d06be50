#include "properties/state/StreamState.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "properties/state/InterpolateTable1D.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;

//! A pressure argument within (-this, this] asks for the first data set alone.
constexpr Real kFirstSetAlonePressure_Pa = 0.001;
//! Pressure-dependence codes as read here (other values: levels blended unmoved).
constexpr Int kFirstLevelAlone = 1;
constexpr Int kLevelsMovedAlongLogP = 2;
//! Bubble and dew points closer than this [K] are a pure fluid's saturation.
constexpr Real kPureFluidGlide_K = 0.1;
//! Least liquid fraction of a blended split.
constexpr Real kLeastBlendedFraction = 1.0e-10;
//! Temperature agreement [K] and step limit of the refinement.
constexpr Real kRefineTolerance_K = 0.01;
constexpr Int kRefineSteps = 10;
//! Two levels whose pressures differ relatively by less than this are one pressure.
constexpr Real kSameLevelPressure = 1.0e-12;

//! The curves carry no slope table: methods that read node slopes see zeros.
constexpr std::array<Real, Work::CurveSlots> kNoSlopes{};

std::span<const Real> Column(const RealArray1<Work::CurveSlots>& values) {
    return {values.data(), static_cast<std::size_t>(Work::CurveSlots)};
}

//! The levels an evaluation uses and how the pressure is treated.
struct LevelChoice {
    Int lo = 0;
    Int hi = 0;
    Real pe = 0.0;  //!< the pressure [Pa]
    Int code = kFirstLevelAlone;
};

LevelChoice ChooseLevels(Int stream, Real p) {
    const Work& w = propertyWorkArrays();
    LevelChoice c;
    Int s = std::abs(stream);
    if (stream > 0 && w.StreamSlotKind(s) != 0 && w.StreamParent(s) > 0) s = w.StreamParent(s);
    const Int first = w.StreamLevelRange(1, s);
    const Int last = w.StreamLevelRange(2, s);
    if (first == 0 || last == 0) return c;

    if (p > kFirstSetAlonePressure_Pa) {
        c.pe = p;
        c.code = w.PressureDependenceCode(first);
    } else if (p > -kFirstSetAlonePressure_Pa) {
        c.pe = p;
        c.code = kFirstLevelAlone;
    } else {
        c.pe = -p;
        c.code = kLevelsMovedAlongLogP;
    }

    const Real pf = w.LevelPressure(first);
    const Real pl = w.LevelPressure(last);
    const Real pe = c.pe;
    c.lo = c.hi = first;
    if (first == last || c.code == kFirstLevelAlone) {
    } else if ((pf < pl && pe <= pf) || (pf > pl && pe >= pf)) {
    } else if ((pf < pl && pe >= pl) || (pf > pl && pe <= pl)) {
        c.lo = c.hi = last;
    } else if (last == first + 1) {
        c.hi = last;
    } else {
        // The first pair that holds the pressure; none (levels not ordered): the first level.
        for (Int j = first; j < last; ++j) {
            const Real pj = w.LevelPressure(j);
            const Real pj1 = w.LevelPressure(j + 1);
            if ((pj < pe && pe <= pj1) || (pj > pe && pe >= pj1)) {
                c.lo = j;
                c.hi = j + 1;
                break;
            }
        }
    }
    // Two levels at one pressure cannot be blended in pressure: the first alone.
    if (c.hi != c.lo) {
        const Real pa = w.LevelPressure(c.lo);
        const Real pb = w.LevelPressure(c.hi);
        if (std::abs(pb - pa) <= kSameLevelPressure * (std::abs(pa) + std::abs(pb))) c.hi = c.lo;
    }
    // A level without a two-phase region is dropped beside one that has one.
    if (c.hi != c.lo) {
        const bool loTwoPhase = w.Curves(c.lo).LevelBubbleIndex > 0;
        const bool hiTwoPhase = w.Curves(c.hi).LevelBubbleIndex > 0;
        if (hiTwoPhase && !loTwoPhase) c.lo = c.hi;
        if (loTwoPhase && !hiTwoPhase) c.hi = c.lo;
    }
    return c;
}

//! The stream's bubble and dew temperatures [K] and enthalpies [J/kg] at the
//! pressure, and the spans [K], [J/kg] over which the bubble-point shift fades
//! out below the bubble point.
struct Saturation {
    Real Tb = 0.0, Td = 0.0, hb = 0.0, hd = 0.0;
    Real fadeT = 0.0, fadeH = 0.0;
    Real L = 0.0;  //!< ln(p / level A's pressure) when the points move along ln p, else 0
};

Saturation SaturationAtPressure(const LevelChoice& c) {
    const Work& w = propertyWorkArrays();
    const auto& a = w.Curves(c.lo);
    const Int ibA = a.LevelBubbleIndex;
    const Int idA = a.LevelDewIndex;
    Real gTb = w.BubbleDewTemperatureGradient(1, c.lo);
    Real gTd = w.BubbleDewTemperatureGradient(2, c.lo);
    Real ghb = w.BubbleDewEnthalpyGradient(1, c.lo);
    Real ghd = w.BubbleDewEnthalpyGradient(2, c.lo);
    Saturation sat;
    const bool pair = c.hi != c.lo;  // both levels have a two-phase region here
    if (pair) {
        const auto& b = w.Curves(c.hi);
        const Int ibB = b.LevelBubbleIndex;
        const Int idB = b.LevelDewIndex;
        const Real lnRatio = std::log(w.LevelPressure(c.hi) / w.LevelPressure(c.lo));
        gTb = (b.Temperature(ibB) - a.Temperature(ibA)) / lnRatio;
        gTd = (b.Temperature(idB) - a.Temperature(idA)) / lnRatio;
        ghb = (b.SpecificEnthalpy(ibB) - a.SpecificEnthalpy(ibA)) / lnRatio;
        ghd = (b.SpecificEnthalpy(idB) - a.SpecificEnthalpy(idA)) / lnRatio;
        sat.fadeT = std::max(10.0, std::abs(b.Temperature(ibB) - a.Temperature(ibA)));
        sat.fadeH = std::max(1.0e4, std::abs(b.SpecificEnthalpy(ibB) - a.SpecificEnthalpy(ibA)));
    }
    sat.L = c.code == kLevelsMovedAlongLogP ? std::log(c.pe / w.LevelPressure(c.lo)) : 0.0;
    const Real L = sat.L;
    const Real Tb0 = a.Temperature(ibA);
    const Real Td0 = a.Temperature(idA);
    const Real hb0 = a.SpecificEnthalpy(ibA);
    const Real hd0 = a.SpecificEnthalpy(idA);
    if (L < 0.0 && !pair) {
        // Below the only level 1/T is taken linear in ln p (Clausius-Clapeyron).
        sat.Tb = Tb0 / (1.0 - L * gTb / Tb0);
        sat.Td = Td0 / (1.0 - L * gTd / Td0);
    } else {
        sat.Tb = Tb0 + gTb * L;
        sat.Td = Td0 + gTd * L;
    }
    if (sat.Tb > sat.Td) sat.Tb = sat.Td = 0.5 * (sat.Tb + sat.Td);
    sat.hb = hb0 + ghb * L;
    sat.hd = hd0 + ghd * L;
    if (sat.hb > sat.hd) {
        sat.hb = 0.5 * (sat.hb + sat.hd);
        sat.hd = sat.hb + 1.0;
    }
    if (!pair) {
        sat.fadeT = std::max(10.0, 4.0 * std::abs(sat.Tb - Tb0));
        sat.fadeH = std::max(1.0e4, 4.0 * std::abs(sat.hb - hb0));
    }
    return sat;
}

Int RegionOfQuality(Real x) {
    if (x < kLiquidQualityLimit) return kRegionSubcooledLiquid;
    if (x > kVapourQualityLimit) return kRegionSuperheatedVapour;
    return kRegionTwoPhase;
}

//! What one level's reading gives.
struct LevelResult {
    Real T = 0.0, h = 0.0, x = 0.0, dTdh = 0.0, dxdh = 0.0;
    RealArray1<2> split{};
};

//! The end heat capacity of the curve [J/(kg K)] beside curve point i.
Real EndHeatCapacity(Int set, Int i) {
    const auto& d = propertyWorkArrays().Derivatives(set);
    return i == 1 ? d.FirstPointSpecificHeat : d.LastPointSpecificHeat;
}

//! Scales the two liquid fractions to sum to the liquid share 1 - x.
void ScaleSplit(RealArray1<2>& split, Real x) {
    const Real scale = (1.0 - x) / (split(1) + split(2) + 1.0e-10);
    split(1) *= scale;
    split(2) *= scale;
}

//! The liquid split (and, across the boundary where one liquid goes, h and x)
//! of a temperature-given state read on interval k of the curve of `set`.
void SplitLiquid(Int set, Int k, Real Tlook, LevelResult& r) {
    const Work& w = propertyWorkArrays();
    const auto& cv = w.Curves(set);
    const auto& ls = w.LiquidSplits(set);
    const Int N = ls.LastPointBeforeBoundary;
    r.split(1) = r.split(2) = 0.0;
    if (N == 0) return;
    const Int absent = ls.AbsentLiquid;
    const Int present = 3 - absent;
    const Real Tbd = ls.BoundaryTemperature;
    if (k < N) {
        const Real f = (Tlook - cv.Temperature(k)) / (cv.Temperature(k + 1) - cv.Temperature(k));
        r.split(1) = ls.FirstLiquidFraction(k) + f * (ls.FirstLiquidFraction(k + 1) - ls.FirstLiquidFraction(k));
        r.split(2) = ls.SecondLiquidFraction(k) + f * (ls.SecondLiquidFraction(k + 1) - ls.SecondLiquidFraction(k));
        ScaleSplit(r.split, r.x);
    } else if (k == N && std::abs(Tbd - cv.Temperature(k)) > 1.0e-6) {
        // The boundary point divides the interval.
        const Real hbd = ls.BoundaryEnthalpy;
        const Real xbd = ls.BoundaryVapourFraction;
        if (Tlook > Tbd) {
            const Real f = (Tlook - Tbd) / (cv.Temperature(k + 1) - Tbd);
            r.h = hbd + f * (cv.SpecificEnthalpy(k + 1) - hbd);
            r.x = xbd + f * (cv.Quality(k + 1) - xbd);
            r.split(absent) = 0.0;
            r.split(present) = 1.0 - r.x;
        } else {
            const Real f = (Tlook - cv.Temperature(k)) / (Tbd - cv.Temperature(k));
            r.h = cv.SpecificEnthalpy(k) + f * (hbd - cv.SpecificEnthalpy(k));
            r.x = cv.Quality(k) + f * (xbd - cv.Quality(k));
            r.split(1) = ls.FirstLiquidFraction(k) + f * (ls.BoundaryLiquidFractions(1) - ls.FirstLiquidFraction(k));
            r.split(2) = ls.SecondLiquidFraction(k) + f * (ls.BoundaryLiquidFractions(2) - ls.SecondLiquidFraction(k));
            ScaleSplit(r.split, r.x);
        }
    } else {
        r.split(absent) = 0.0;
        r.split(present) = std::max(1.0e-5, 1.0 - r.x);
    }
}

//! Where a state is read on a level's curve: the index range i1..i2, the value
//! of the given quantity at which to read, and the shift of the other quantity
//! that brings the reading back to the stream's pressure.
struct CurveWindow {
    Int i1 = 1;
    Int i2 = 1;
    Real look = 0.0;
    Real shift = 0.0;
};

//! A quantity (T or h) at the bubble and dew points: at the pressure (b, d)
//! and on the level's own curve (b0, d0).
struct SaturationPair {
    Real b = 0.0, d = 0.0, b0 = 0.0, d0 = 0.0;
};

//! The window of a state given by v (temperature or enthalpy, with its
//! saturation values `given`): the vapour side reads from the dew point with
//! the dew-point shift, the two-phase part maps the glide at p onto the
//! level's, and the liquid side reads up to the bubble point with the
//! bubble-point shift, fading out linearly over `fade` below it. `other` are
//! the saturation values of the quantity returned.
CurveWindow LocateOnLevel(Real v, Int n, Int ib, Int id, const SaturationPair& given, const SaturationPair& other,
                          Real fade) {
    CurveWindow wdw{1, n, v, 0.0};
    if (ib == 0) return wdw;
    if (v > given.d) {
        wdw.i1 = id;
        wdw.look = v - (given.d - given.d0);
        wdw.shift = other.d - other.d0;
    } else if (v > given.b) {
        wdw.i1 = ib;
        wdw.i2 = id;
        wdw.look = given.b0 + (v - given.b) / (given.d - given.b) * (given.d0 - given.b0);
    } else {
        // The liquid is read on the liquid part of the curve alone: beyond
        // the bubble point the curve jumps by the latent heat, which a
        // straight line or a cubic through it would carry into the liquid.
        wdw.i2 = ib;
        const Real f = 1.0 - std::min(1.0, std::abs(given.b - v) / fade);
        wdw.look = v - f * (given.b - given.b0);
        wdw.shift = f * (other.b - other.b0);
    }
    return wdw;
}

//! The interval k of i1..i2 - 1 in which v is read: the first with
//! v <= column(k + 1), else the last (its line extends beyond the end).
Int FindInterval(const RealArray1<Work::CurveSlots>& column, Int i1, Int i2, Real v) {
    for (Int k = i1; k < i2; ++k)
        if (v <= column(k + 1)) return k;
    return i2 - 1;
}

//! Reads the curve of `set` for a state given by temperature T, enthalpy h or
//! quality x (as the mode says), relative to the bubble and dew points at p.
LevelResult EvaluateOnLevel(Int set, const Saturation& sat, Int method, Int mode, Real T, Real h, Real x) {
    const Work& w = propertyWorkArrays();
    const auto& cv = w.Curves(set);
    const auto Tc = Column(cv.Temperature);
    const auto hc = Column(cv.SpecificEnthalpy);
    const auto xc = Column(cv.Quality);
    const Int ib = cv.LevelBubbleIndex;
    const Int id = cv.LevelDewIndex;
    const bool twoPhase = ib > 0;
    const Real Tb0 = twoPhase ? cv.Temperature(ib) : 0.0;
    const Real Td0 = twoPhase ? cv.Temperature(id) : 0.0;
    const Real hb0 = twoPhase ? cv.SpecificEnthalpy(ib) : 0.0;
    const Real hd0 = twoPhase ? cv.SpecificEnthalpy(id) : 0.0;
    const SaturationPair temperatures{sat.Tb, sat.Td, Tb0, Td0};
    const SaturationPair enthalpies{sat.hb, sat.hd, hb0, hd0};
    LevelResult r;
    Int st = 0;
    Real slope = 0.0;

    if (mode <= kStateGivenTemperature) {
        const CurveWindow wdw = LocateOnLevel(T, cv.LevelPointCount, ib, id, temperatures, enthalpies, sat.fadeT);
        const Int i1 = wdw.i1;
        const Int i2 = wdw.i2;
        const Real Tlook = wdw.look;
        const Real dh = wdw.shift;
        if (i1 == i2) {
            const Real cp = EndHeatCapacity(set, i1);
            r.x = cv.Quality(i1);
            r.h = cv.SpecificEnthalpy(i1) + (Tlook - cv.Temperature(i1)) * cp;
            r.dTdh = 1.0 / cp;
            if (w.LiquidSplits(set).LastPointBeforeBoundary > 0) {
                r.split(1) = w.LiquidSplits(set).FirstLiquidFraction(i1);
                r.split(2) = w.LiquidSplits(set).SecondLiquidFraction(i1);
            }
        } else if (method == kInterpolateLinear) {
            const Int k = FindInterval(cv.Temperature, i1, i2, Tlook);
            const Real dTk = cv.Temperature(k + 1) - cv.Temperature(k);
            const Real dhk = cv.SpecificEnthalpy(k + 1) - cv.SpecificEnthalpy(k);
            const Real dxk = cv.Quality(k + 1) - cv.Quality(k);
            r.dTdh = dTk / dhk;
            r.dxdh = dxk / dhk;
            r.h = cv.SpecificEnthalpy(k) + (Tlook - cv.Temperature(k)) * dhk / dTk;
            r.x = cv.Quality(k) + dxk * (Tlook - cv.Temperature(k)) / dTk;
            SplitLiquid(set, k, Tlook, r);
        } else {
            InterpolateTable1D(i1, i2, Tc, hc, kNoSlopes, method, Tlook, r.h, slope, st);
            r.dTdh = 1.0 / slope;
            InterpolateTable1D(i1, i2, hc, xc, kNoSlopes, method, r.h, r.x, r.dxdh, st);
        }
        if (twoPhase && i1 == ib && i2 == id) {
            const Real f = hd0 != hb0 ? (r.h - hb0) / (hd0 - hb0) : 0.0;
            r.h = sat.hb + f * (sat.hd - sat.hb);
        } else {
            r.h += dh;
        }
        r.T = T;
        return r;
    }

    if (mode == kStateGivenEnthalpy) {
        const CurveWindow wdw = LocateOnLevel(h, cv.LevelPointCount, ib, id, enthalpies, temperatures, sat.fadeH);
        const Int i1 = wdw.i1;
        const Int i2 = wdw.i2;
        const Real hlook = wdw.look;
        const Real dT = wdw.shift;
        if (i1 == i2) {
            const Real cp = EndHeatCapacity(set, i1);
            r.x = cv.Quality(i1);
            r.T = cv.Temperature(i1) + (hlook - cv.SpecificEnthalpy(i1)) / cp;
            r.dTdh = 1.0 / cp;
        } else if (method == kInterpolateLinear) {
            const Int k = FindInterval(cv.SpecificEnthalpy, i1, i2, hlook);
            const Real dhk = cv.SpecificEnthalpy(k + 1) - cv.SpecificEnthalpy(k);
            r.dTdh = (cv.Temperature(k + 1) - cv.Temperature(k)) / dhk;
            r.dxdh = (cv.Quality(k + 1) - cv.Quality(k)) / dhk;
            r.T = cv.Temperature(k) + (hlook - cv.SpecificEnthalpy(k)) * r.dTdh;
            r.x = cv.Quality(k) + (hlook - cv.SpecificEnthalpy(k)) * r.dxdh;
        } else {
            // Temperature and quality at the one interval of the enthalpy.
            const TableInterval at = LocateInTable(i1, i2, hc, hlook);
            InterpolateTableAt(at, hc, Tc, kNoSlopes, method, hlook, r.T, r.dTdh, st);
            InterpolateTableAt(at, hc, xc, kNoSlopes, method, hlook, r.x, r.dxdh, st);
        }
        if (twoPhase && i1 == ib && i2 == id) {
            r.T = sat.Tb + (r.T - Tb0) / std::max(0.001, Td0 - Tb0) * (sat.Td - sat.Tb);
        } else {
            r.T += dT;
        }
        r.h = h;
        return r;
    }

    // Quality given: only levels with a two-phase region get here.
    r.x = x;
    if (ib == id) {
        r.T = cv.Temperature(ib);
        r.h = cv.SpecificEnthalpy(ib);
    } else if (method == kInterpolateLinear) {
        const Int k = FindInterval(cv.Quality, ib, id, x);
        const Real dhk = cv.SpecificEnthalpy(k + 1) - cv.SpecificEnthalpy(k);
        const Real dhx = dhk * (x - cv.Quality(k)) / (cv.Quality(k + 1) - cv.Quality(k));
        r.dTdh = (cv.Temperature(k + 1) - cv.Temperature(k)) / dhk;
        r.dxdh = (cv.Quality(k + 1) - cv.Quality(k)) / dhk;
        r.h = cv.SpecificEnthalpy(k) + dhx;
        r.T = cv.Temperature(k) + dhx * r.dTdh;
    } else {
        InterpolateTable1D(ib, id, xc, hc, kNoSlopes, method, x, r.h, slope, st);
        InterpolateTable1D(ib, id, hc, Tc, kNoSlopes, method, r.h, r.T, r.dTdh, st);
        r.dxdh = 1.0 / slope;
    }
    const Real fT = std::abs(Td0 - Tb0) > 0.1 ? (r.T - Tb0) / (Td0 - Tb0) : 0.0;
    const Real fh = std::abs(hd0 - hb0) > 0.1 ? (r.h - hb0) / (hd0 - hb0) : 0.0;
    r.T = sat.Tb + fT * (sat.Td - sat.Tb);
    r.h = sat.hb + fh * (sat.hd - sat.hb);
    return r;
}

//! The evaluation; false when the stream has no data sets (nothing written but split and status).
bool Evaluate(Int stream, Int method, Int mode, Real p, Real& T, Real& h, Real& x, RealArray1<2>& split, Real& dTdh,
              Real& dxdh, Int& region, Int& status) {
    const Work& w = propertyWorkArrays();
    split(1) = split(2) = 0.0;
    status = kStateValid;
    const LevelChoice c = ChooseLevels(stream, p);
    if (c.lo == 0) return false;

    const auto& a = w.Curves(c.lo);
    const auto& b = w.Curves(c.hi);
    const bool twoPhase = a.LevelBubbleIndex > 0;
    if (!twoPhase && mode >= kStateGivenQuality) {
        T = a.Temperature(1);
        h = a.SpecificEnthalpy(1);
        x = a.Quality(1);
        dTdh = dxdh = 0.0;
        region = RegionOfQuality(x);
        status = kStateNoTwoPhaseRegion;
        return true;
    }
    Saturation sat;
    if (twoPhase) {
        sat = SaturationAtPressure(c);
        if (mode == kStateAtBubblePoint || mode == kStateAtDewPoint) {
            const bool bubble = mode == kStateAtBubblePoint;
            const Int iA = bubble ? a.LevelBubbleIndex : a.LevelDewIndex;
            T = bubble ? sat.Tb : sat.Td;
            h = bubble ? sat.hb : sat.hd;
            x = a.Quality(iA);
            // Far above level A a quality far from level B's is taken from level B.
            if (b.LevelBubbleIndex > 0) {
                const Real xB = b.Quality(bubble ? b.LevelBubbleIndex : b.LevelDewIndex);
                if (x - xB > 0.01 && sat.L > 0.5) x = xB;
            }
            dTdh = w.Derivatives(c.lo).TemperatureSlope(iA);
            dxdh = w.Derivatives(c.lo).QualitySlope(iA);
            region = bubble ? kRegionSaturatedLiquid : kRegionSaturatedVapour;
            return true;
        }
        if (sat.Td - sat.Tb <= kPureFluidGlide_K && mode <= kStateGivenQuality) {
            // A pure fluid: straight across from the bubble to the dew point.
            const Real dhSat = sat.hd - sat.hb;
            const Real dTdhSat = (sat.Td - sat.Tb) / dhSat;
            bool done = false;
            if (mode <= kStateGivenTemperature && T >= sat.Tb - 0.01 && T <= sat.Td + 0.01) {
                if (mode == kStateGivenTemperature) x = 0.0;
                if (mode == kStateGivenTemperatureVapour) x = 1.0;
                h = sat.hb + x * dhSat;
                done = true;
            } else if (mode == kStateGivenEnthalpy && h >= sat.hb && h <= sat.hd) {
                x = (h - sat.hb) / dhSat;
                T = sat.Tb + x * (sat.Td - sat.Tb);
                done = true;
            } else if (mode == kStateGivenQuality) {
                h = sat.hb + x * dhSat;
                T = sat.Tb + x * (sat.Td - sat.Tb);
                done = true;
            }
            if (done) {
                dTdh = dTdhSat;
                dxdh = 1.0 / dhSat;
                region = RegionOfQuality(x);
                return true;
            }
        }
    }
    if (mode > kStateAtDewPoint) return true;

    LevelResult r = EvaluateOnLevel(c.lo, sat, method, mode, T, h, x);
    if (c.hi != c.lo) {
        // Linear in pressure between the levels.
        const Real pa = w.LevelPressure(c.lo);
        const Real wB = (c.pe - pa) / (w.LevelPressure(c.hi) - pa);
        const LevelResult rB = EvaluateOnLevel(c.hi, sat, method, mode, T, h, x);
        const auto blend = [wB](Real ra, Real rb) { return ra + wB * (rb - ra); };
        r.T = blend(r.T, rB.T);
        r.h = blend(r.h, rB.h);
        r.x = blend(r.x, rB.x);
        r.dTdh = blend(r.dTdh, rB.dTdh);
        r.dxdh = blend(r.dxdh, rB.dxdh);
        if (mode <= kStateGivenTemperature) {
            r.split(1) = blend(r.split(1), rB.split(1));
            r.split(2) = blend(r.split(2), rB.split(2));
            ScaleSplit(r.split, r.x);
            r.split(1) = std::max(kLeastBlendedFraction, r.split(1));
            r.split(2) = std::max(kLeastBlendedFraction, r.split(2));
        }
    }
    // Only the outputs of the mode are written; the given value stays.
    if (mode != kStateGivenEnthalpy) h = r.h;
    if (mode != kStateGivenQuality) x = r.x;
    if (mode > kStateGivenTemperature) T = r.T;
    dTdh = r.dTdh;
    dxdh = r.dxdh;
    split = r.split;
    region = RegionOfQuality(x);
    return true;
}

}  // namespace

void EvaluateStreamStateBetweenLevels(Int stream, Int method, Int mode, Real p, Real& T, Real& h, Real& x,
                                      RealArray1<2>& split, Real& dTdh, Real& dxdh, Int& region, Int& status) {
    Evaluate(stream, method, mode, p, T, h, x, split, dTdh, dxdh, region, status);
}

void EvaluateStreamStateForErrorEstimate(Int stream, Int method, Int mode, Real p, Real& T, Real& h, Real& x,
                                         Real& dTdh, Int& status) {
    RealArray1<2> split{};
    Real dxdh = 0.0;
    Int region = 0;
    Evaluate(stream, method, mode, p, T, h, x, split, dTdh, dxdh, region, status);
}

void SolveStreamState(Int stream, Int method, Int mode, Real p, Real& T, Real& h, Real& x, Real& dTdh, Real& dxdh,
                      Int& region, Int& status) {
    RealArray1<2> split{};
    if (!Evaluate(stream, method, mode, p, T, h, x, split, dTdh, dxdh, region, status)) return;

    // A temperature below 1 K maps continuously into (0, 1) K.
    const Int given = std::abs(mode);
    if ((given == kStateGivenEnthalpy || given == kStateGivenQuality) && T < 1.0) T = 1.0 / (2.0 - T);

    // The cubic readings of h(T) and T(h) are not exact inverses: move h until
    // the enthalpy-given reading gives back T.
    if (given != kStateGivenTemperature || method == kInterpolateLinear) return;
    const Real q = x;
    // The enthalpy-given reading at the h found, and at each step's h.
    Real Tc = 0.0;
    Real hc = h;
    Real xc = 0.0;
    Real dTdhc = 0.0;
    Real dxdhc = 0.0;
    Int regionc = 0;
    Int statusc = 0;
    const auto readAt = [&](Real hAt) {
        Tc = 0.0;
        hc = hAt;
        Evaluate(stream, method, kStateGivenEnthalpy, p, Tc, hc, xc, split, dTdhc, dxdhc, regionc, statusc);
        x = xc;
        dTdh = dTdhc;
        dxdh = dxdhc;
        region = regionc;
        status = statusc;
    };
    Real hprev = h;
    readAt(hprev);
    if (std::abs(Tc - T) < kRefineTolerance_K) return;

    // The bracket: the phase region of the first reading.
    Real hmin = -1.0e10;
    Real hmax = 1.0e10;
    {
        Real Ts = 0.0, hb = 0.0, hd = 0.0, xs = 0.0, gT = 0.0, gx = 0.0;
        Int rs = 0, sb = 0, sd = 0;
        Evaluate(stream, method, kStateAtBubblePoint, p, Ts, hb, xs, split, gT, gx, rs, sb);
        Evaluate(stream, method, kStateAtDewPoint, p, Ts, hd, xs, split, gT, gx, rs, sd);
        if (sd == kStateValid) {
            if (q > 1.0e-6 && q < 0.999999) {
                hmin = hb;
                hmax = hd;
            } else if (q < 1.0e-6) {
                hmax = hb;
            } else if (q > 0.999999) {
                hmin = hd;
            }
        }
    }

    Real slope = dTdhc;
    Real Tprev = Tc;
    for (Int step = 1; step <= kRefineSteps; ++step) {
        Real hn = hprev + (T - Tprev) / std::max(1.0e-6, slope);
        // A step out of the bracket goes halfway from where it started to the bound.
        const Real from = std::clamp(hprev, hmin, hmax);
        if (hn > hmax) hn = 0.5 * (from + hmax);
        if (hn < hmin) hn = 0.5 * (from + hmin);
        readAt(hn);
        const Real Tn = Tc;
        if (Tn < T) hmin = std::max(hn, hmin);
        if (Tn > T) hmax = std::min(hn, hmax);
        slope = std::abs(Tn - Tprev) / (std::abs(hn - hprev) + 1.0e-10);
        h = hn;
        hprev = hn;
        Tprev = Tn;
        if (std::abs(Tn - T) <= kRefineTolerance_K) {
            status = kStateValid;
            return;
        }
    }
}

void ComputeStreamState(Int stream, Int method, Int mode, Real p, Real& T, Real& h, Real& x, Real& dTdh, Int& status) {
    Real dxdh = 0.0;
    Int region = 0;
    SolveStreamState(stream, method, mode, p, T, h, x, dTdh, dxdh, region, status);
}

void SelectBracketingLevels(Int stream, Real p, Int& lo, Int& hi) {
    const LevelChoice c = ChooseLevels(stream, p);
    lo = c.lo;
    hi = c.hi;
}

}  // namespace pf
