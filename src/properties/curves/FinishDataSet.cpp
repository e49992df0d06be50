// Finishing a stream data set: its curve made strictly rising, its phase
// settled against the bubble and dew points on the curve, the bubble and dew
// point slopes along ln p (Clapeyron for a set given by tables, differences
// between the stream's levels), the stream's critical point estimate and the
// default liquid surface tension.
#include <algorithm>
#include <cmath>

#include "properties/curves/InputCurveOverride.hpp"
#include "properties/curves/PropertyCurves.hpp"
#include "properties/state/StreamPhaseProperties.hpp"
#include "properties/state/StreamState.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;

// Ends of the saturation slopes.
constexpr Int kBubbleEnd = 1;
constexpr Int kDewEnd = 2;

//! A temperature step [K] below which two curve points, or the bubble (dew)
//! points of two levels, count as one.
constexpr Real kLeastTemperatureStep_K = 0.001;
//! A two-phase range narrower than this [K] is a pure fluid's: its
//! temperatures are not spread.
constexpr Real kNarrowSpread_K = 0.01;
//! How far a bubble (dew) point is moved from that of the level below [K].
constexpr Real kPhasePointMove_K = 0.01;
//! The least bubble or dew slope along ln p [K]; also the one set when two
//! levels are too close.
constexpr Real kLeastSlope_K = 0.01;
//! A quality may fall by this much between points without a warning.
constexpr Real kQualityFallTolerance = 1e-5;
//! The reference pressure of a normal boiling point [Pa].
constexpr Real kNormalPressure_Pa = 1.0e5;
//! Bounds of the estimated critical pressure: 1.05 times the level's
//! pressure, and ln of 1e8 Pa.
constexpr Real kLeastCriticalRatio = 1.05;
constexpr Real kLogHighestCriticalPressure = 18.420680743952367;
//! Dyne/cm to N/m.
constexpr Real kNewtonPerMetrePerDyneCm = 0.001;

const std::string_view kNoText = "     ";
//! The selector of P54 and P57: 0 the bubble, 1 the dew point.
constexpr Real kBubbleSelector = 0.0;
constexpr Real kDewSelector = 1.0;

//! Makes the level record strictly rising in enthalpy and (outside a narrow
//! two-phase range) temperature, and reports enthalpies and qualities that fall.
void TidyCurve(PropertyPrintContext& context, Int set, Int stream, bool narrow, RunStatus& status) {
    Work& w = propertyWorkArrays();
    Work::ThxCurve& c = w.Curves(set);
    const Int n = std::min<Int>(c.LevelPointCount, Work::CurveSlots);
    if (n < 1) return;
    auto& T = c.Temperature;
    auto& h = c.SpecificEnthalpy;
    auto& x = c.Quality;
    const Real e = std::max(1.0, 1e-4 * std::abs(h(1) - h(n)));
    Real dh = 0.0, dT = 0.0;
    Real hp = h(1), Tp = T(1);
    bool hDown = false, xDown = false;
    for (Int k = 2; k <= n; ++k) {
        h(k) += dh;
        if (std::abs(h(k) - hp) < e) {
            dh += e;
            h(k) += e;
        }
        hp = h(k);
        if (h(k) < h(k - 1)) hDown = true;
        if (x(k) < x(k - 1) - kQualityFallTolerance) xDown = true;
        T(k) += dT;
        if (!narrow && T(k) < Tp + kLeastTemperatureStep_K) {
            // The new shift goes on top of the old one already applied.
            dT += kLeastTemperatureStep_K;
            T(k) += dT;
        }
        Tp = T(k);
    }
    const Int setParameter[] = {set};
    if (hDown)
        WritePropertyPackageMessage(context, msg::EnthalpiesDoNotIncrease, stream, 0.0, kNoText, setParameter, {},
                                    status);
    if (xDown)
        WritePropertyPackageMessage(context, msg::RetrogradeQuality, stream, w.LevelPressure(set), kNoText, {}, {},
                                    status);
}

//! The Clapeyron slopes of a two-phase set given by tables, and their
//! enthalpy slopes with Watson's latent heat change.
void ClapeyronSlopes(Int set, Int stream, Real Tb, Real Td) {
    Work& w = propertyWorkArrays();
    const Work::ThxCurve& c = w.Curves(set);
    const Real p = w.LevelPressure(set);
    const Real latentBubble = w.Derivatives(set).EffectiveLatentHeat(c.LevelBubbleIndex);
    const Real latentDew = w.Derivatives(set).EffectiveLatentHeat(c.LevelDewIndex);
    struct Phases {
        Real rhoL = NotGivenReal, cpL = NotGivenReal, rhoV = NotGivenReal;
    };
    auto at = [&](Real T) {
        Phases v;
        Real mu = 0.0, k = 0.0, sigma = 0.0, unused = 0.0;
        Int st = 0;
        EvaluateStreamProperties(stream, 0, kPhaseEffectiveLiquid, T, p, 1, 1, 0, 0, 0, v.rhoL, v.cpL, mu, k, sigma,
                                 st);
        EvaluateStreamProperties(stream, 0, kPhaseVapour, T, p, 1, 0, 0, 0, 0, v.rhoV, unused, mu, k, sigma, st);
        // The vapour is never taken denser than 0.9 of the liquid.
        v.rhoV = std::min(v.rhoV, 0.9 * v.rhoL);
        return v;
    };
    const Phases b = at(Tb);
    const Phases d = at(Td);
    const Real dvBubble = 1.0 / b.rhoV - 1.0 / b.rhoL;
    const Real dvDew = 1.0 / d.rhoV - 1.0 / d.rhoL;
    const Real slopeBubble = std::max(0.1 * Tb, p * Tb * dvBubble / latentBubble);
    const Real slopeDew = std::max(0.1 * Td, p * Td * dvDew / latentDew);
    // A critical temperature from the normal boiling point (the mean of
    // d ln p / d(1/T) carried to 1 bar), for Watson's dλ/dT at the dew point.
    const Real Tm = std::max(0.5 * (Tb + Td), 0.9 * Td);
    const Real B = -0.5 * (Tb * Tb / slopeBubble + Td * Td / slopeDew);
    const Real Tn = 1.0 / (1.0 / Tm - std::log(p / kNormalPressure_Pa) / B);
    const Real Tc = std::max(Tn / 0.635, 1.05 * Td);
    const Real dLatentdT = -0.38 * latentDew / (Tc - Td);
    w.BubbleDewTemperatureGradient(kBubbleEnd, set) = slopeBubble;
    w.BubbleDewTemperatureGradient(kDewEnd, set) = slopeDew;
    w.BubbleDewEnthalpyGradient(kBubbleEnd, set) = b.cpL * slopeBubble;
    w.BubbleDewEnthalpyGradient(kDewEnd, set) = (d.cpL + dLatentdT) * slopeDew;
}

//! The bubble (end 1) or dew (end 2) slopes of set k and the level below it
//! from the difference of their phase points; a point within 0.001 K of the
//! one below is moved away first (message 807).
void SlopeBetweenLevels(PropertyPrintContext& context, Int set, Int stream, Int end, RunStatus& status) {
    Work& w = propertyWorkArrays();
    Work::ThxCurve& c = w.Curves(set);
    const Work::ThxCurve& below = w.Curves(set - 1);
    const bool bubble = end == kBubbleEnd;
    const Int i = bubble ? c.LevelBubbleIndex : c.LevelDewIndex;
    const Int ib = bubble ? below.LevelBubbleIndex : below.LevelDewIndex;
    if (i <= 0 || ib <= 0) return;
    const Int n = c.LevelPointCount;
    const Real p = w.LevelPressure(set);
    const Real L = std::log(p / w.LevelPressure(set - 1));
    const Real Tbelow = below.Temperature(ib);
    Real dT = c.Temperature(i) - Tbelow;
    if (std::abs(dT) < kLeastTemperatureStep_K) {
        // Move the point away by 0.01 K, but not past the middle of its
        // interval with the neighbour on that side.
        Real moved = 0.0;
        if (bubble) {
            moved = c.Temperature(i) - kPhasePointMove_K;
            if (i > 1) moved = std::max(moved, 0.5 * (c.Temperature(i - 1) + c.Temperature(i)));
        } else {
            moved = c.Temperature(i) + kPhasePointMove_K;
            if (i < n) moved = std::min(moved, 0.5 * (c.Temperature(i + 1) + c.Temperature(i)));
        }
        RecordMessage(msg::PhasePointMoved, status, stream, 0, 0, 0, p, c.Temperature(i), moved, 0.0);
        c.Temperature(i) = moved;
        dT = c.Temperature(i) - Tbelow;
    }
    Real S = dT / L;
    const Int first = w.StreamLevelRange(kRangeFirstSet, stream);
    const Int positions[] = {set - first, set - first + 1};
    const Real temperatures[] = {Tbelow, c.Temperature(i)};
    const Real selector = bubble ? kBubbleSelector : kDewSelector;
    if (std::abs(dT) < kLeastTemperatureStep_K || std::abs(S) < kLeastSlope_K) {
        WritePropertyPackageMessage(context, msg::PhasePointsTooClose, stream, selector, kNoText, positions,
                                    temperatures, status);
        S = kLeastSlope_K;
    } else if (S < 0.0) {
        WritePropertyPackageMessage(context, msg::PhasePointsReversed, stream, selector, kNoText, positions,
                                    temperatures, status);
    }
    const Real dh = c.SpecificEnthalpy(i) - below.SpecificEnthalpy(ib);
    if (std::abs(dh) > 1.0) w.BubbleDewEnthalpyGradient(end, set) = dh / L;
    w.BubbleDewTemperatureGradient(end, set) = S;
    w.BubbleDewTemperatureGradient(end, set - 1) = S;
    w.BubbleDewEnthalpyGradient(end, set - 1) = w.BubbleDewEnthalpyGradient(end, set);
}

//! The stream's critical point estimate from a two-phase set of several
//! components, read from the levels up to this one. Tb and Td are the set's
//! bubble and dew temperatures [K].
void EstimateCriticalPoint(Int set, Int stream, Real Tb, Real Td) {
    Work& w = propertyWorkArrays();
    const Real p = w.LevelPressure(set);
    // The bubble and dew points at 1 bar, along ln p over the levels first..set.
    const Int last = w.StreamLevelRange(kRangeLastSet, stream);
    w.StreamLevelRange(kRangeLastSet, stream) = set;
    Real Tb1 = Tb, Td1 = Td, h = 0.0, x = 0.0, slope = 0.0;
    Int st = 0;
    ComputeStreamState(stream, 0, kStateAtBubblePoint, -kNormalPressure_Pa, Tb1, h, x, slope, st);
    ComputeStreamState(stream, 0, kStateAtDewPoint, -kNormalPressure_Pa, Td1, h, x, slope, st);
    w.StreamLevelRange(kRangeLastSet, stream) = last;

    const Real Tn = std::max(0.5 * (Tb1 + Td1), 0.9 * Td1);
    const Real Tc = std::max(Tn / 0.635, kLeastCriticalRatio * Td);
    const Real Tm = 0.5 * (Tb + Td);
    const Real slopeBubble = w.BubbleDewTemperatureGradient(kBubbleEnd, set);
    const Real slopeDew = w.BubbleDewTemperatureGradient(kDewEnd, set);
    const Real B = -0.5 * (Tb * Tb / slopeBubble + Td * Td / slopeDew);
    const Real lnLeast = std::log(kLeastCriticalRatio * p);
    auto bounded = [&](Real lnPc) { return std::min(std::max(lnPc, lnLeast), kLogHighestCriticalPressure); };
    Real pc = std::exp(bounded(std::log(p) + B * (1.0 / Tc - 1.0 / Tm)));
    // Where the bubble and dew lines (T against ln p) cross, the critical
    // point cannot lie beyond.
    bool crossing = false;
    Real px = 0.0, Tx = 0.0;
    if (slopeBubble > slopeDew + 1.0 && slopeBubble > 0.0 && slopeDew > 0.0) {
        crossing = true;
        const Real a = 1.0 / slopeBubble;
        const Real b = 1.0 / slopeDew;
        Tx = std::max((b * Td - a * Tb) / (b - a), kLeastCriticalRatio * Td);
        px = std::exp(bounded(std::log(p) + b * (std::min(Tx, Tc) - Td)));
        pc = std::min(pc, px);
    }
    if (set > w.StreamLevelRange(kRangeFirstSet, stream) && crossing) {
        w.StreamCriticalPressure(stream) = px;
        w.StreamCriticalTemperature(stream) = Tx;
    } else {
        w.StreamCriticalPressure(stream) = std::max(w.StreamCriticalPressure(stream), pc);
        w.StreamCriticalTemperature(stream) = std::max(w.StreamCriticalTemperature(stream), Tc);
    }
}

}  // namespace

void FinishDataSet(PropertyPrintContext& context, Int set, Int defaultSurfaceTension, RunStatus& status) {
    Work& w = propertyWorkArrays();
    Work::ThxCurve& c = w.Curves(set);
    const Int t = w.SetStream(set);
    if (t < 1 || t > Work::Streams) return;
    const Int first = w.StreamLevelRange(kRangeFirstSet, t);
    Int ib = c.LevelBubbleIndex;
    Int id = c.LevelDewIndex;
    const bool bothPoints = ib != 0 && id != 0;
    Real Tb = ib != 0 ? c.Temperature(ib) : 0.0;
    Real Td = id != 0 ? c.Temperature(id) : 0.0;

    if (w.ThxCode(set) >= kFirstOverrideThxCode && w.SetStreamDataSource(set) >= kFirstGeneratedCurveSource)
        ApplyInputCurveOverride(context, set, Tb, Td, status);

    TidyCurve(context, set, t, bothPoints && std::abs(Td - Tb) < kNarrowSpread_K, status);

    // The phase the curve actually shows.
    ib = c.LevelBubbleIndex;
    id = c.LevelDewIndex;
    Int& phase = w.SetPhaseIndicator(set);
    if (phase == kTwoPhase && (ib == 0 || id == 0))
        phase = c.Quality(1) > kVapourQualityLimit ? kVapourOnly : kLiquidOnly;
    if (set > first && first >= 1 && phase != w.SetPhaseIndicator(first))
        WritePropertyPackageMessage(context, msg::MixedPhasePressureLevels, t, 0.0, kNoText, {}, {}, status);
    if (phase == kTwoPhase) {
        Tb = c.Temperature(ib);
        Td = c.Temperature(id);
    }

    // The bubble and dew slopes along ln p: Clapeyron for a set given by
    // tables, then the differences to the level below.
    bool slopesBetweenLevels = true;
    if (w.SetStreamDataSource(set) <= kLastInputCurveSource) {
        w.BubbleDewTemperatureGradient(kBubbleEnd, set) = 0.0;
        w.BubbleDewTemperatureGradient(kDewEnd, set) = 0.0;
        w.BubbleDewEnthalpyGradient(kBubbleEnd, set) = 1.0;
        w.BubbleDewEnthalpyGradient(kDewEnd, set) = 1.0;
        if (phase == kTwoPhase)
            ClapeyronSlopes(set, t, Tb, Td);
        else
            slopesBetweenLevels = false;
    }
    if (slopesBetweenLevels && set > first && first >= 1) {
        SlopeBetweenLevels(context, set, t, kBubbleEnd, status);
        SlopeBetweenLevels(context, set, t, kDewEnd, status);
    }

    // The stream's critical point estimate.
    const Int firstComponent = w.StreamFirstComponent(t);
    if (firstComponent >= 1 && firstComponent == w.StreamLastComponent(t)) {
        w.StreamCriticalPressure(t) = w.ComponentCriticalPressure(firstComponent);
        w.StreamCriticalTemperature(t) = w.ComponentCriticalTemperature(firstComponent);
    } else {
        if (set == first) {
            w.StreamCriticalPressure(t) = 0.0;
            w.StreamCriticalTemperature(t) = 0.0;
        }
        if (phase != kTwoPhase) return;
        EstimateCriticalPoint(set, t, Tb, Td);
    }

    // A default liquid surface tension where the stream's input gave none; a
    // surface tension given in a row is kept.
    if (defaultSurfaceTension == 0 || w.SurfaceTensionFlag(t) != 0 || phase != kTwoPhase) return;
    const Real sigma = kNewtonPerMetrePerDyneCm * static_cast<Real>(defaultSurfaceTension);
    if (set == first) {
        const Int given[] = {defaultSurfaceTension};
        WritePropertyPackageMessage(context, msg::DefaultSurfaceTension, t, sigma, kNoText, given, {}, status);
    }
    const Int rows = std::min<Int>(w.LiquidPointCount(set), Work::TablePoints);
    for (Int q = 1; q <= rows; ++q)
        if (!IsValueGiven(w.LiquidTable(q, kTableSurfaceTension, set)))
            w.LiquidTable(q, kTableSurfaceTension, set) = sigma;
}

}  // namespace pf
