// The split of a curve's liquid between a first and a second liquid phase,
// and the phase change where one of the two liquids vanishes: on the curve of
// a data set, and on the input curves of the data set input store.
#include "properties/curves/SecondLiquidSplit.hpp"

#include <algorithm>
#include <cmath>

#include "properties/curves/PropertyCurves.hpp"
#include "stores/properties/DataSetInputStore.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;
constexpr Int kSlots = Work::CurveSlots;
constexpr Int kInputPoints = Work::TablePoints;

//! Columns of a phase change's values.
constexpr Int kValueT = 1;
constexpr Int kValueH = 2;
constexpr Int kValueX = 3;
//! The first liquid (1) and the second liquid (2).
constexpr Int kFirstLiquidIndex = 1;
constexpr Int kSecondLiquidIndex = 2;

//! The second-liquid table starts this far [K] from the curve's first point
//! when a bubble point was put in front of the input points.
constexpr Real kSameTemperature_K = 0.001;
//! A phase fraction below this is none.
constexpr Real kLeastPhaseFraction = 1.0e-6;
//! A liquid exceeding this fraction is present.
constexpr Real kPresentFraction = 1.0e-5;
//! Added to the quality steps the slopes against quality divide by.
constexpr Real kQualityStepGuard = 1.0e-5;
//! Share of the interval's temperature and enthalpy rise kept after the
//! phase change, and the least weight of the estimate before it in the
//! interval that ends at the dew point.
constexpr Real kRiseKept = 0.1;
constexpr Real kLeastWeightBeforeDew = 0.6;

//! The columns of the input curve's point slopes: dT/dh and dx/dh used on
//! the left of a point, then those used on its right.
constexpr Int kLeftTemperatureSlope = 1;
constexpr Int kLeftQualitySlope = 2;
constexpr Int kRightTemperatureSlope = 3;
constexpr Int kRightQualitySlope = 4;
//! The weighted mean of the kink estimates treats an uncertainty below this
//! as this (an estimate without uncertainty would divide by zero).
constexpr Real kLeastUncertainty = 1.0e-12;

Real Fraction(const Work::SecondLiquidSplit& f, Int n, Int liquid) {
    return liquid == kFirstLiquidIndex ? f.FirstLiquidFraction(n) : f.SecondLiquidFraction(n);
}

//! C(n, v): the temperature, enthalpy or quality of curve point n.
Real CurveValue(const Work::ThxCurve& cv, Int n, Int v) {
    return v == kValueT ? cv.Temperature(n) : v == kValueH ? cv.SpecificEnthalpy(n) : cv.Quality(n);
}

void TakePoint(const Work::ThxCurve& cv, Int n, PhaseChangeValues& values) {
    for (Int v = kValueT; v <= kValueX; ++v) values(v) = CurveValue(cv, n, v);
}

}  // namespace

void LocatePhaseChangeOnCurve(Int IB, Int ID, Int NP, const Work::ThxCurve& curve,
                              const Work::SecondLiquidSplit& fractions, PhaseChangeValues& values, Int& index,
                              Int& which) {
    Int last[3] = {0, 0, 0};
    for (Int liquid : {kFirstLiquidIndex, kSecondLiquidIndex})
        for (Int n = 1; n <= NP; ++n)
            if (Fraction(fractions, n, liquid) > kPresentFraction) last[liquid] = n;
    const Int k = std::min(last[kFirstLiquidIndex], last[kSecondLiquidIndex]);
    which = last[kFirstLiquidIndex] < last[kSecondLiquidIndex] ? kFirstLiquidIndex : kSecondLiquidIndex;
    if (k >= NP) {
        index = NP;  // both liquids reach the end of the curve
        return;
    }
    // The phase change at the point after the last with the vanishing liquid:
    // on a curve without a bubble point, and where that point is the bubble
    // point or before it (a liquid absent from the curve gives point 1).
    index = k + 1;
    TakePoint(curve, k + 1, values);
    if (IB == 0 || k <= IB) return;

    // From here k > IB >= 1: interval k - 1 exists.
    const auto& x = curve.Quality;
    const Real dx0 = x(k + 1) - x(k);
    const Real dxm = x(k) - x(k - 1);
    const bool intervalAfter = k < ID - 1 && k + 2 <= NP;
    const Real dxp = intervalAfter ? x(k + 2) - x(k + 1) : 0.0;
    Real S0[3] = {}, SM[3] = {}, SP[3] = {};
    for (Int v = kValueT; v <= kValueH; ++v) {
        S0[v] = (CurveValue(curve, k + 1, v) - CurveValue(curve, k, v)) / (dx0 + kQualityStepGuard);
        SM[v] = (CurveValue(curve, k, v) - CurveValue(curve, k - 1, v)) / (dxm + kQualityStepGuard);
        SP[v] = intervalAfter ? (CurveValue(curve, k + 2, v) - CurveValue(curve, k + 1, v)) / (dxp + kQualityStepGuard)
                              : S0[v];
    }
    const Real SF = (Fraction(fractions, k, which) - Fraction(fractions, k - 1, which)) / (dxm + kQualityStepGuard);
    if (SF > 0.0) return;
    // The vanishing liquid's fraction run out at its rate on interval k - 1.
    const Real d = -Fraction(fractions, k, which) * SF;
    if (d > dx0) return;
    index = k;
    values(kValueX) = x(k) + d;
    Real w = (dx0 - d) / (dx0 + kQualityStepGuard);
    if (k == ID - 1) w = std::max(w, kLeastWeightBeforeDew);
    for (Int v = kValueT; v <= kValueH; ++v) {
        const Real Ck = CurveValue(curve, k, v);
        const Real Cnext = CurveValue(curve, k + 1, v);
        const Real P = std::min(Ck + SM[v] * d, Cnext - kRiseKept * (dx0 - d) * S0[v]);
        const Real Q = std::max(Ck, Cnext - SP[v] * (dx0 - d));
        values(v) = w * P + (1.0 - w) * Q;
    }
}

void SplitThreePhaseFractions(Int set, RunStatus&) {
    Work& w = propertyWorkArrays();
    const Work::ThxCurve& cv = w.Curves(set);
    Work::SecondLiquidSplit& ls = w.LiquidSplits(set);
    const Int NP = cv.LevelPointCount;
    if (NP < 1 || NP > kSlots) return;
    const auto& x = cv.Quality;

    // The second-liquid table lies at the input points: a curve that no
    // longer starts there has had a bubble point put in front of them.
    const Int shift = std::abs(w.SecondLiquidTable(1, kTableTemperature, set) - cv.Temperature(1)) > kSameTemperature_K;
    for (Int j = 1; j <= std::min(NP + shift, kInputPoints); ++j)
        ls.SecondLiquidFraction(j + shift) = w.SecondLiquidFractionTable(j, set);
    if (shift == 1) ls.SecondLiquidFraction(1) = w.SecondLiquidFractionTable(1, set) / (1.0 - x(1));
    if (cv.LevelDewIndex == NP) ls.SecondLiquidFraction(NP) = 0.0;
    for (Int n = 1; n <= NP; ++n) {
        ls.FirstLiquidFraction(n) = (1.0 - x(n)) - ls.SecondLiquidFraction(n);
        if (ls.FirstLiquidFraction(n) < kLeastPhaseFraction) ls.FirstLiquidFraction(n) = 0.0;
        if (ls.SecondLiquidFraction(n) < kLeastPhaseFraction) ls.SecondLiquidFraction(n) = 0.0;
    }

    // Where both liquids reach the last point, the phase change is recorded
    // there (no reader uses it while the index is the point count).
    PhaseChangeValues values{};
    TakePoint(cv, NP, values);
    Int index = 0;
    Int which = 0;
    LocatePhaseChangeOnCurve(cv.LevelBubbleIndex, cv.LevelDewIndex, NP, cv, ls, values, index, which);
    ls.LastPointBeforeBoundary = index;
    ls.AbsentLiquid = which;
    ls.BoundaryTemperature = values(kValueT);
    ls.BoundaryEnthalpy = values(kValueH);
    ls.BoundaryVapourFraction = values(kValueX);
    ls.BoundaryLiquidFractions(which) = 0.0;
    ls.BoundaryLiquidFractions(3 - which) = 1.0 - values(kValueX);
}

void EstimateSlopeBreakFraction(Real a, Real b, Real c, Real& fraction, Real& uncertainty) {
    constexpr Real kClose = 0.01;
    if (std::abs(b - a) < kClose * a) {
        fraction = 1.0;
        uncertainty = kClose;
    } else if (std::abs(c - a) < kClose * a) {
        fraction = 0.0;
        uncertainty = kClose;
    } else if (std::abs(b - c) >= kDivideGuard) {
        fraction = (a - c) / (b - c);
        const Real F1 = (a - 0.99 * c) / (1.01 * b - 0.99 * c);
        const Real F2 = (a - 1.01 * c) / (0.99 * b - 1.01 * c);
        uncertainty = std::abs(F2 - F1);
    } else {
        fraction = 0.5;
        uncertainty = 0.5;
    }
    if (fraction < 0.0 || fraction > 1.0) uncertainty *= 10.0;
}

void AdjustInputPhaseChangePoints(Int stream, Int) {
    DataSetInputStore& in = dataSetInputStore();
    if (stream < 1 || stream > DataSetInputStore::StreamCount) return;
    for (Int s = std::max<Int>(in.StreamFirstDataSet(stream), 1); s <= in.StreamLastDataSet(stream); ++s) {
        const Int N = in.DataSetPointCount(s);
        if (in.SecondLiquidPresent(s) != 1 || N < 2 || N > DataSetInputStore::CurveSlots) continue;
        const auto T = [&](Int n) -> Real& { return in.InputThxCurve(n, 1, s); };
        const auto h = [&](Int n) -> Real& { return in.InputThxCurve(n, 2, s); };
        const auto x = [&](Int n) -> Real& { return in.InputThxCurve(n, 3, s); };
        const auto W = [&](Int n) -> Real& { return in.SecondLiquidFraction(n, s); };
        const auto slope = [&](Int n, Int column) { return in.CurveWorkColumns(n, column, s); };

        // From the top down to the last point with both liquids; c is the
        // single liquid just above it (1 first, 2 second, 0 none).
        Int c = 0;
        Int n = N;
        for (; n >= 2; --n) {
            const Real l = 1.0 - W(n) - x(n);
            if (W(n) > kPresentFraction && l > kPresentFraction) break;
            if (l > kPresentFraction) c = 1;
            if (W(n) > kPresentFraction) c = 2;
        }
        // The estimate needs the point with both liquids, an interval below
        // the one that ends there and an interval above it.
        const Int k = n - 1;
        if (n < 2 || k < 2 || k + 2 > N) continue;

        Real S1[3] = {}, S2[3] = {}, S3[3] = {}, S4[3] = {};  // intervals k - 1, k, k + 1
        for (Int j = k - 1; j <= k + 1; ++j) {
            const Int i = j - (k - 1);
            const Real dh = h(j + 1) - h(j);
            const Real dx = x(j + 1) - x(j);
            const Real dW = W(j + 1) - W(j);
            S1[i] = (T(j + 1) - T(j)) / dh;
            S2[i] = dx / dh;
            S3[i] = dW / dh;
            S4[i] = c != 2 ? S3[i] : -(dx + dW) / dh;  // the rate of the liquid that vanishes
        }
        Real bT = S1[0], bX = S2[0], bW = S4[0];
        if (std::max<Int>(in.BubblePointIndex(s), 1) < k - 1) {
            bT = 2.0 * S1[0] - slope(k - 1, kLeftTemperatureSlope);
            bX = 2.0 * S2[0] - slope(k - 1, kLeftQualitySlope);
            const Real r = 2.0 * S3[0] - slope(k - 1, kLeftQualitySlope);
            bW = c == 1 ? r : -(r + bX);
        }
        const Real cT = 2.0 * S1[2] - slope(k + 2, kRightTemperatureSlope);
        const Real cX = 2.0 * S2[2] - slope(k + 2, kRightQualitySlope);

        Real f[3] = {}, u[3] = {};
        EstimateSlopeBreakFraction(S1[1], bT, cT, f[0], u[0]);
        EstimateSlopeBreakFraction(S2[1], bX, cX, f[1], u[1]);
        EstimateSlopeBreakFraction(S4[1], bW, 0.0, f[2], u[2]);  // the vanishing liquid's rate is 0 after the kink
        Real sum = 0.0, weights = 0.0;
        for (Int i = 0; i < 3; ++i) {
            const Real weight = 1.0 / std::max(u[i], kLeastUncertainty);
            sum += f[i] * weight;
            weights += weight;
        }
        const Real F = std::clamp(sum / weights, 0.0, 1.0);

        const Real dh = h(k + 1) - h(k);
        const Real dA = F * dh;
        const Real dB = (1.0 - F) * dh;
        const Real Ta = std::min(T(k) + dA * bT, T(k + 1));
        const Real Tb = std::max(T(k + 1) - dB * cT, T(k));
        const Real xa = std::min(x(k) + dA * bX, x(k + 1));
        const Real xb = std::max(x(k + 1) - dB * cX, x(k));
        T(k + 1) = 0.5 * (Ta + Tb);
        h(k + 1) = h(k) + dA;
        x(k + 1) = 0.5 * (xa + xb);
        if (c == 1) W(k + 1) = 0.0;
        if (c == 2) W(k + 1) = 1.0 - x(k + 1);
    }
}

}  // namespace pf
