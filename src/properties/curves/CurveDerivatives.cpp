// The local behaviour of a data set's T-h-x curve: dT/dh, dx/dh and the
// effective latent heat at every point, the specific heat at the two ends,
// and the bubble or dew point of a two-phase curve that starts or ends inside
// the two-phase region, extrapolated and added to the curve.
#include <algorithm>
#include <cmath>

#include "properties/curves/PropertyCurves.hpp"
#include "properties/state/StreamPhaseProperties.hpp"
#include "services/messages/MessageTable.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;
constexpr Int kSlots = Work::CurveSlots;
constexpr Int kFirstSetWord = 1;  //!< of a stream's level range

//! A quality within this of 0 or 1 is a bubble or dew point.
constexpr Real kSaturationQualityBand = 1.0e-6;
//! The least quality step of an interval and of the two-phase range.
constexpr Real kLeastQualityStep = 1.0e-5;
//! The least quality step a latent heat is divided by.
constexpr Real kLatentQualityFloor = 1.0e-6;
//! An interval whose enthalpy step is at or below this share of the curve's
//! whole span repeats the slopes of the interval before it.
constexpr Real kRepeatedPointShare = 1.0e-4;
//! The sensible-heat share of an interval is held at this; above kSaturatedShare
//! the interval counts as saturated.
constexpr Real kMostSensibleShare = 0.995;
constexpr Real kSaturatedShare = kMostSensibleShare - 1.0e-5;
//! The effective latent heat [J/kg] lies between kLeastSlopeLatentHeat plus
//! kLatentPerShare times the sensible share, and kMostLatentHeat.
constexpr Real kLeastSlopeLatentHeat = 1000.0;
constexpr Real kLatentPerShare = 2.0e4;
constexpr Real kMostLatentHeat = 3.0e6;
//! The end slopes of the two-phase range are kept above this share of their
//! value: small where the curve ends at its bubble or dew point, larger where
//! it is cut off inside the two-phase region.
constexpr Real kEndFactorAtBoundary = 0.001;
constexpr Real kEndFactorInside = 0.66;
//! Slopes of an extrapolated end at least this share of the last interval's.
constexpr Real kLeastEndSlopeShare = 0.51;
//! Two points closer than this [K] extrapolate by the slopes alone.
constexpr Real kSlopesOnlySpan_K = 0.01;
//! The previous level's prediction moves the extrapolated boundary by at most
//! these shares of the curve's own extrapolation, and is refused outside a
//! window of kWindowNear to kWindowFar times each estimate.
constexpr Real kBlendLow = 0.8;
constexpr Real kBlendHigh = 1.2;
constexpr Real kWindowNear = 0.2;
constexpr Real kWindowFar = 5.0;
//! The bubble temperature stays above this share of the first point's plus
//! the root of kBubblePressureShare times the pressure [K].
constexpr Real kLeastBubbleShare = 0.1;
constexpr Real kBubblePressureShare = 1.0e-4;
//! The given liquid enthalpies bound the bubble enthalpy within these shares
//! of the extrapolated step.
constexpr Real kLiquidBoundLow = 0.7;
constexpr Real kLiquidBoundHigh = 1.3;
//! The dew temperature lies at most kDewLimit_K plus kDewLimitPerPascal times
//! the pressure above the last point (warning 879 when it would be more).
constexpr Real kDewLimit_K = 500.0;
constexpr Real kDewLimitPerPascal = 1.0e-4;
//! `BubblePointInsert` and `DewPointInsert` of a point added here.
constexpr Int kPointAddedWithPhaseValues = 2;

//! The specific heat [J/(kg K)] of phase 1 (liquid) or 2 (vapour) at curve
//! point n, from the table row nearest to its temperature; its status is not
//! looked at.
Real PointSpecificHeat(Int stream, Int n, Int set, Int phase) {
    PropertyWants wants{};
    wants(kValueSpecificHeat) = 1;
    PhaseValueRecord values{};
    Int status = 0;
    GetDataSetPointProperties(stream, n, set, phase, wants, values, status);
    return values(kValueSpecificHeat);
}

//! The curve's quantities moved by one slot when a point is put in front.
void MovePointUp(Work::ThxCurve& cv, Work::CurveDerivatives& d, Int from, Int to) {
    cv.Temperature(to) = cv.Temperature(from);
    cv.SpecificEnthalpy(to) = cv.SpecificEnthalpy(from);
    cv.Quality(to) = cv.Quality(from);
    d.EffectiveLatentHeat(to) = d.EffectiveLatentHeat(from);
    d.TemperatureSlope(to) = d.TemperatureSlope(from);
    d.QualitySlope(to) = d.QualitySlope(from);
    cv.LiquidEnthalpy(to) = cv.LiquidEnthalpy(from);
    cv.VapourEnthalpy(to) = cv.VapourEnthalpy(from);
    cv.LiquidMolecularWeight(to) = cv.LiquidMolecularWeight(from);
    cv.VapourMolecularWeight(to) = cv.VapourMolecularWeight(from);
}

//! The previous pressure level of set s: ln of the pressure ratio, and the
//! temperature Tp at its bubble (end 1) or dew point (end 2) with Tq, that
//! temperature carried to this pressure along its d T/d ln p.
struct PreviousLevel {
    Real lambda = 0.0;
    Real Tp = 0.0;
    Real Tq = 0.0;
};
PreviousLevel PreviousLevelBoundary(const Work& w, Int set, Int end) {
    const Work::ThxCurve& prev = w.Curves(set - 1);
    PreviousLevel p;
    p.lambda = std::log(w.LevelPressure(set) / w.LevelPressure(set - 1));
    const Int index = end == 1 ? prev.LevelBubbleIndex : prev.LevelDewIndex;
    p.Tp = prev.Temperature(std::clamp<Int>(index, 1, kSlots));
    p.Tq = p.Tp + p.lambda * w.BubbleDewTemperatureGradient(end, set - 1);
    return p;
}

//! The slopes and latent heats of the two-phase points; gives back what the end
//! points need.
struct RangeEnds {
    Int i1 = 0;
    Int i2 = 0;
    Real a1 = 0.0, b1 = 0.0;  //!< dT/dh and dx/dh at i1 before the end correction
    Real a2 = 0.0, b2 = 0.0;  //!< the same at i2
};

//! The interval pass over the two-phase range i1..i2 and the move from
//! intervals to points, with the end correction.
RangeEnds TwoPhaseSlopes(const Work::ThxCurve& cv, Work::CurveDerivatives& d, const RealArray1<kSlots>& cm, Int IB,
                         Int ID, Int NP, Int i1, Int i2) {
    const auto& T = cv.Temperature;
    const auto& h = cv.SpecificEnthalpy;
    const auto& x = cv.Quality;
    const Real meanT = std::abs(T(i1) - T(i2)) / std::max(1.0, std::abs(h(i1) - h(i2)));
    const Real meanX = std::max(kLeastQualityStep, std::abs(x(i1) - x(i2))) / std::max(1.0, std::abs(h(i1) - h(i2)));
    const Real hTol = kRepeatedPointShare * std::abs(h(1) - h(NP));

    RealArray1<kSlots> Z{};
    bool resolved = false;
    bool anySaturated = false;
    Real L0 = 0.0;
    for (Int n = i1; n < i2; ++n) {
        const Real dT = std::abs(T(n + 1) - T(n));
        const Real dh = std::max(1.0, std::abs(h(n + 1) - h(n)));
        Real dx = x(n + 1) - x(n);
        if (std::abs(dx) < kLeastQualityStep) dx = kLeastQualityStep;
        if (dh > hTol) {
            d.TemperatureSlope(n) = dT / dh;
            d.QualitySlope(n) = dx / dh;
            resolved = true;
        } else if (resolved) {
            d.TemperatureSlope(n) = d.TemperatureSlope(n - 1);
            d.QualitySlope(n) = d.QualitySlope(n - 1);
        } else {
            d.TemperatureSlope(n) = meanT;
            d.QualitySlope(n) = meanX;
        }
        Z(n) = 0.5 * (cm(n) + cm(n + 1)) * dT / dh;
        if (Z(n) > kSaturatedShare) {
            Z(n) = kMostSensibleShare;
            anySaturated = true;
        }
        Real L = (1.0 - Z(n)) * dh / std::max(dx, kLatentQualityFloor);
        L = std::min(std::max(L, kLeastSlopeLatentHeat + kLatentPerShare * Z(n)), kMostLatentHeat);
        d.EffectiveLatentHeat(n) = L;
        if (L0 == 0.0 && Z(n) < kSaturatedShare) L0 = L;
    }
    // A saturated interval takes the latent heat of the nearest unsaturated
    // interval before it, or of the first one when none precedes it.
    if (anySaturated && L0 > 1.0) {
        Real Lref = L0;
        for (Int n = i1; n < i2; ++n) {
            if (Z(n) > kSaturatedShare)
                d.EffectiveLatentHeat(n) = Lref;
            else if (Z(n) < kSaturatedShare)
                Lref = d.EffectiveLatentHeat(n);
        }
    }
    // From intervals to points: each inner point the mean of its two intervals.
    for (auto* table : {&d.EffectiveLatentHeat, &d.TemperatureSlope, &d.QualitySlope}) {
        (*table)(i2) = (*table)(i2 - 1);
        for (Int n = i2 - 1; n >= i1 + 1; --n) (*table)(n) = 0.5 * ((*table)(n - 1) + (*table)(n));
    }
    RangeEnds e{i1, i2, d.TemperatureSlope(i1), d.QualitySlope(i1), d.TemperatureSlope(i2), d.QualitySlope(i2)};
    const Real f1 = i1 == IB ? kEndFactorAtBoundary : kEndFactorInside;
    const Real f2 = i2 == ID ? kEndFactorAtBoundary : kEndFactorInside;
    d.TemperatureSlope(i1) = std::max(2.0 * e.a1 - d.TemperatureSlope(i1 + 1), f1 * e.a1);
    d.QualitySlope(i1) = std::max(2.0 * e.b1 - d.QualitySlope(i1 + 1), f1 * e.b1);
    d.TemperatureSlope(i2) = std::max(2.0 * e.a2 - d.TemperatureSlope(i2 - 1), f2 * e.a2);
    d.QualitySlope(i2) = std::max(2.0 * e.b2 - d.QualitySlope(i2 - 1), f2 * e.b2);
    return e;
}

//! Extrapolates the bubble point of a curve that starts inside the two-phase
//! region and puts it in front of the curve.
void AddBubblePoint(Work& w, Int set, Int stream, const RangeEnds& e) {
    Work::ThxCurve& cv = w.Curves(set);
    Work::CurveDerivatives& d = w.Derivatives(set);
    const Real P = w.LevelPressure(set);
    const Real T1 = cv.Temperature(1);
    const Real h1 = cv.SpecificEnthalpy(1);
    const Real x1 = cv.Quality(1);
    const Real dT = cv.Temperature(2) - T1;
    Real Tb = 0.0, hb = 0.0, A = 0.0, B = 0.0;
    if (dT <= kSlopesOnlySpan_K) {
        A = 2.0 * d.TemperatureSlope(1) - e.a1;
        B = 2.0 * d.QualitySlope(1) - e.b1;
        const Real R = A / B;
        Tb = T1 - x1 * R;
        hb = h1 - x1 / B;
    } else {
        const Real r1 = d.TemperatureSlope(1) / d.QualitySlope(1);
        const Real r0 = e.a1 / e.b1;
        const Real R = std::max(2.0 * r1 - r0, kLeastEndSlopeShare * std::abs(r1));  // dT/dx at the bubble end
        // Linear in 1/T.
        Tb = 1.0 / (1.0 / T1 + x1 * std::abs(R) / (T1 * T1));
        if (set > w.StreamLevelRange(kFirstSetWord, stream)) {
            const PreviousLevel p = PreviousLevelBoundary(w, set, 1);
            const Real d1 = T1 - Tb;
            const Real d2 = T1 - p.Tq;
            Real Tc = T1 - std::min(kBlendHigh * d1, std::max(kBlendLow * d1, d2));
            const Real g1 = p.lambda > 0.0 ? kWindowFar : kWindowNear;
            const Real g2 = p.lambda > 0.0 ? kWindowNear : kWindowFar;
            const Real U = std::min(T1 + kWindowNear * (Tb - T1), p.Tp + g1 * (p.Tq - p.Tp));
            const Real V = std::max(T1 + kWindowFar * (Tb - T1), p.Tp + g2 * (p.Tq - p.Tp));
            const auto outside = [&](Real t) { return t < V || t > U; };
            if (V <= U && outside(Tc)) {
                Tc = 0.5 * (p.Tq + Tb);
                if (outside(Tc)) Tc = 0.5 * (V + U);
            }
            Tb = Tc;
        }
        Tb = std::max(Tb, kLeastBubbleShare * T1 + std::sqrt(kBubblePressureShare * P));
        A = std::max(2.0 * d.TemperatureSlope(1) - e.a1, kLeastEndSlopeShare * std::abs(d.TemperatureSlope(1)));
        const Real D = (T1 - Tb) / A;
        hb = h1 - D;
        const Real hL1 = cv.LiquidEnthalpy(1);
        const Real hL2 = cv.LiquidEnthalpy(2);
        if (IsValueGiven(hL1) && IsValueGiven(hL2)) {
            // The given liquid enthalpy carried down to Tb bounds the bubble enthalpy.
            const Real E = (hL2 - hL1) / dT * (T1 - Tb);
            const Real hLb = hL1 - E;
            const Real lo = std::max(h1 - kLiquidBoundHigh * D, hL1 - kLiquidBoundHigh * E);
            const Real hi = std::min(h1 - kLiquidBoundLow * D, hL1 - kLiquidBoundLow * E);
            if (hi > lo) {
                hb = std::min(std::max(0.5 * (hb + hLb), lo), hi);
            } else {
                if (hb < hLb) hb = h1 - kLiquidBoundLow * D;
                if (hLb < hb) hb = h1 - kLiquidBoundHigh * D;
            }
        }
        B = A / R;
    }

    cv.LevelPointCount += 1;
    // A curve without a dew index keeps none: the dew point, when it is
    // added after this, sets its own.
    if (cv.LevelDewIndex > 0) cv.LevelDewIndex += 1;
    cv.LevelBubbleIndex = 1;
    for (Int n = cv.LevelPointCount; n >= 2; --n) MovePointUp(cv, d, n - 1, n);
    cv.Temperature(1) = Tb;
    cv.SpecificEnthalpy(1) = hb;
    cv.Quality(1) = 0.0;
    d.EffectiveLatentHeat(1) = d.EffectiveLatentHeat(2);
    d.TemperatureSlope(1) = std::max(2.0 * A - d.TemperatureSlope(2), kEndFactorAtBoundary * A);
    d.QualitySlope(1) = std::max(2.0 * B - d.QualitySlope(2), kEndFactorAtBoundary * B);
    cv.VapourEnthalpy(1) = hb + (cv.VapourEnthalpy(2) - cv.LiquidEnthalpy(2));
    cv.LiquidEnthalpy(1) = hb;
    cv.LiquidMolecularWeight(1) = w.StreamMolecularWeight(stream);
    cv.BubblePointInsert = kPointAddedWithPhaseValues;
}

//! Extrapolates the dew point of a curve that ends inside the two-phase
//! region and appends it; warning 879 when it lies too far above the curve.
void AddDewPoint(Work& w, Int set, Int stream, const RangeEnds& e, RunStatus& status) {
    Work::ThxCurve& cv = w.Curves(set);
    Work::CurveDerivatives& d = w.Derivatives(set);
    const Real P = w.LevelPressure(set);
    const Int m = cv.LevelPointCount;
    const Real Tm = cv.Temperature(m);
    const Real hm = cv.SpecificEnthalpy(m);
    const Real xm = cv.Quality(m);
    const Real dT = Tm - cv.Temperature(m - 1);
    Real Td = 0.0, hd = 0.0, A = 0.0, B = 0.0;
    if (dT <= kSlopesOnlySpan_K) {
        A = 2.0 * d.TemperatureSlope(m) - e.a2;
        B = 2.0 * d.QualitySlope(m) - e.b2;
        const Real R = A / B;
        Td = Tm + (1.0 - xm) * R;
        hd = hm + (1.0 - xm) / B;
    } else {
        const Real r1 = d.TemperatureSlope(m) / d.QualitySlope(m);
        const Real r0 = e.a2 / e.b2;
        const Real R = std::max(2.0 * r1 - r0, kLeastEndSlopeShare * std::abs(r1));
        Td = Tm + (1.0 - xm) * R;  // linear in T
        if (set > w.StreamLevelRange(kFirstSetWord, stream)) {
            const PreviousLevel p = PreviousLevelBoundary(w, set, 2);
            const Real d1 = Td - Tm;
            const Real d2 = p.Tq - Tm;
            Td = Tm + std::min(kBlendHigh * d1, std::max(kBlendLow * d1, d2));
        }
        const Real Tlim = Tm + kDewLimit_K + kDewLimitPerPascal * P;
        if (Td > Tlim) RecordMessage(msg::DewTemperatureLimited, status, stream, 0, 0, 0, Td, Tlim, P, 0.0);
        Td = std::min(Td, Tlim);
        A = std::max(2.0 * d.TemperatureSlope(m) - e.a2, kLeastEndSlopeShare * std::abs(d.TemperatureSlope(m)));
        hd = hm + (Td - Tm) / A;
        B = A / R;
    }
    cv.LevelPointCount = m + 1;
    cv.LevelDewIndex = m + 1;
    cv.Temperature(m + 1) = Td;
    cv.SpecificEnthalpy(m + 1) = hd;
    cv.Quality(m + 1) = 1.0;
    d.EffectiveLatentHeat(m + 1) = d.EffectiveLatentHeat(m);
    d.TemperatureSlope(m + 1) = std::max(2.0 * A - d.TemperatureSlope(m), kEndFactorAtBoundary * A);
    d.QualitySlope(m + 1) = std::max(2.0 * B - d.QualitySlope(m), kEndFactorAtBoundary * B);
    cv.VapourEnthalpy(m + 1) = hd;
    cv.LiquidEnthalpy(m + 1) = hd - (cv.VapourEnthalpy(m) - cv.LiquidEnthalpy(m));
    cv.VapourMolecularWeight(m + 1) = w.StreamMolecularWeight(stream);
    cv.DewPointInsert = kPointAddedWithPhaseValues;
}

}  // namespace

void ComputeCurveDerivatives(Int set, IntArray1<kDataSetCapacity>& setPhases, RunStatus& status) {
    Work& w = propertyWorkArrays();
    Work::ThxCurve& cv = w.Curves(set);
    Work::CurveDerivatives& d = w.Derivatives(set);
    const Int stream = w.SetStream(set);
    d.EffectiveLatentHeat.fill(0.0);
    d.TemperatureSlope.fill(0.0);
    d.QualitySlope.fill(0.0);
    const Int NP = cv.LevelPointCount;
    if (NP < 1 || NP > kSlots) return;  // no curve to derive

    const Int phase = setPhases(set);
    if (phase <= kVapourOnly) {
        d.FirstPointSpecificHeat = PointSpecificHeat(stream, 1, set, phase + 1);
        d.LastPointSpecificHeat = PointSpecificHeat(stream, NP, set, phase + 1);
        return;
    }

    // A curve that starts or ends inside the two-phase region has its bubble
    // or dew point before or after its points.
    const auto& x = cv.Quality;
    const auto inside = [](Real q) { return q >= kSaturationQualityBand && q <= 1.0 - kSaturationQualityBand; };
    Int IB = cv.LevelBubbleIndex;
    Int ID = cv.LevelDewIndex;
    if (inside(x(1))) IB = 0;
    if (inside(x(NP))) ID = NP + 1;

    RealArray1<kSlots> cm{};
    for (Int n = 1; n <= NP; ++n) {
        const Real cpL = PointSpecificHeat(stream, n, set, kPhaseEffectiveLiquid);
        const Real cpV = PointSpecificHeat(stream, n, set, kPhaseVapour);
        if (n < IB)
            d.TemperatureSlope(n) = 1.0 / cpL;
        else if (n > ID)
            d.TemperatureSlope(n) = 1.0 / cpV;
        else
            cm(n) = (1.0 - x(n)) * cpL + x(n) * cpV;
        if (n == 1) d.FirstPointSpecificHeat = cpL;
        if (n == NP) d.LastPointSpecificHeat = cpV;
    }

    // A two-phase range of fewer than two points has no slopes to derive.
    const Int i1 = std::max<Int>(IB, 1);
    const Int i2 = std::min(ID, NP);
    if (i2 <= i1) return;
    const RangeEnds e = TwoPhaseSlopes(cv, d, cm, IB, ID, NP, i1, i2);

    // A point is added only where the curve has a free slot for it.
    if (IB == 0 && cv.LevelPointCount < kSlots) AddBubblePoint(w, set, stream, e);
    if (ID > NP && cv.LevelPointCount < kSlots) AddDewPoint(w, set, stream, e, status);
}

}  // namespace pf
