// The second pass of the composite curves: both side lists on one axis of
// cumulative heat-load fraction, the spacing and thinning of the points, the
// single stream's temperatures, the temperature cross and the interval
// quantities.
#include <algorithm>
#include <cmath>
#include <span>
#include <type_traits>

#include "properties/state/StreamState.hpp"
#include "services/messages/MessageTable.hpp"
#include "services/values/SortWithIndex.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "streams/IssueHeatBalanceMessage.hpp"
#include "streams/curves/CompositeCurveBuild.hpp"
#include "streams/curves/CompositePointMoves.hpp"

namespace pf {

namespace {

constexpr Int kMaxPoints = CompositeCurves::MaxPoints;
constexpr Real kOneSidedDifference = 10.0;  // [K] the missing side's offset, and the interval LMTD then
constexpr Real kNarrowestFraction = 1e-4;   // the least interval of load fraction an interpolation divides by
constexpr Real kFirstSpacingStep = 0.05;    // of the load fraction
constexpr Real kSpacingShrink = 0.8;
constexpr Int kSpacingPasses = 10;
constexpr Int kSpacedPoints = 200;         // the spacing pass stops at this count
constexpr Real kCrossDifference = 0.001;   // [K] a hot composite this little above the cold crosses it
constexpr Real kCrossLmtd = 0.1;           // [K] the LMTD of an interval at a cross
constexpr Real kEqualDifferences = 0.001;  // relative: end differences this close take their mean
constexpr Real kTwoPhaseLow = 1e-4;
constexpr Real kTwoPhaseHigh = 0.9999;

// Thinning limits on the load fraction and the temperature.
constexpr Real kThinKindFraction = 0.001;
constexpr Real kThinTemperature = 0.1;  // [K]
constexpr Real kThinTemperatureShare = 0.02;
constexpr Real kThinStepShare = 1.1;

//! Puts the cold list on the axis of the hot one and interpolates each side's
//! values at the other side's points.
void PlaceColdPointsOnHotAxis(CompositeBuildWork& w, Real coldTotal) {
    CompositeCurves& cc = compositeCurves;
    const Int nh = w.hot.count;
    const Int nc = w.cold.count;
    // Cold point m (1 < m < nc) goes to nh + m - 1, cold point nc to nh (load
    // fraction 1, with the last hot point), cold point 1 stays (fraction 0).
    for (Int m = nc; m >= 2; --m) {
        const Int to = nh + m - 1;
        CopyCompositePoint(w, PointColumns::Cold, m, to);
        cc.LoadFraction(to) = std::abs(w.cold.load(m) / coldTotal);
    }
    CopyCompositePoint(w, PointColumns::Cold, nh + nc - 1, nh);
    for (Int s = 1; s <= w.streamCount; ++s) {
        if (w.side(s) != kCompositeColdSide) continue;
        for (Int* index : {&cc.StreamFirstPoint(s), &cc.StreamLastPoint(s)}) {
            if (*index == nc)
                *index = nh;
            else if (*index > 1)
                *index = nh + *index - 1;
        }
    }

    // The cold side at the hot points: cold interval e runs from a to b.
    auto coldA = [&](Int e) { return e == 1 ? 1 : nh + e - 1; };
    auto coldB = [&](Int e) { return e == nc - 1 ? nh : nh + e; };
    Int e = 1;
    for (Int k = 1; k <= nh; ++k) {
        if (k > 1 && k < nh) w.cold.kind(k) = kPointInterpolated;
        while (e < nc - 1 && !(cc.LoadFraction(k) < cc.LoadFraction(coldB(e)))) ++e;
        const Int a = coldA(e);
        const Int b = coldB(e);
        const Real f = std::min(1.0, (cc.LoadFraction(k) - cc.LoadFraction(a)) /
                                         std::max(cc.LoadFraction(b) - cc.LoadFraction(a), kNarrowestFraction));
        UpdateCompositePointIndices(0, w.side, w.streamCount, k, a, b, w.flow, w.inletEnthalpy, w.outletEnthalpy, f,
                                    cc.ColdCompositeTemperature);
    }
    // The hot side at the cold points.
    Int j = 1;
    for (Int m = 2; m <= nc - 1; ++m) {
        const Int p = nh + m - 1;
        while (j < nh - 1 && !(cc.LoadFraction(p) < cc.LoadFraction(j + 1))) ++j;
        const Real f = std::min(1.0, (cc.LoadFraction(p) - cc.LoadFraction(j)) /
                                         std::max(cc.LoadFraction(j + 1) - cc.LoadFraction(j), kNarrowestFraction));
        UpdateCompositePointIndices(1, w.side, w.streamCount, p, j, j + 1, w.flow, w.inletEnthalpy, w.outletEnthalpy, f,
                                    cc.HotCompositeTemperature);
    }
}

//! Rearranges every column of points 1..count so that the point at i goes to
//! order(i).
void RearrangePoints(CompositeBuildWork& w, Int count, const IntArray1<kMaxPoints>& order) {
    CompositeCurves& cc = compositeCurves;
    auto rearrange = [&](auto& column, auto get) {
        using Value = std::decay_t<decltype(get(column, 1))>;
        Array1<Value, kMaxPoints> old{};
        for (Int i = 1; i <= count; ++i) old(i) = get(column, i);
        for (Int i = 1; i <= count; ++i) get(column, order(i)) = old(i);
    };
    auto plain = [](auto& column, Int i) -> auto& { return column(i); };
    rearrange(cc.HotCompositeTemperature, plain);
    rearrange(cc.ColdCompositeTemperature, plain);
    rearrange(w.hot.kind, plain);
    rearrange(w.cold.kind, plain);
    for (Int s = 1; s <= w.streamCount; ++s) {
        rearrange(
            cc.StreamEnthalpy, [s](auto& column, Int i) -> auto& { return column(i, s); });
        rearrange(
            cc.StreamQuality, [s](auto& column, Int i) -> auto& { return column(i, s); });
    }
}

//! Sorts the merged points by load fraction.
void SortMergedPoints(CompositeBuildWork& w) {
    CompositeCurves& cc = compositeCurves;
    const Int count = cc.CompositePointCount;
    IntArray1<kMaxPoints> order{};
    Int changed = 0;
    SortWithIndex(std::span<Real>(cc.LoadFraction.data(), kMaxPoints), 1, 1, count,
                  std::span<Int>(order.data(), kMaxPoints), changed);
    for (Int s = 1; s <= w.streamCount; ++s) {
        if (w.side(s) == kCompositeAbsent) continue;
        cc.StreamFirstPoint(s) = order(cc.StreamFirstPoint(s));
        cc.StreamLastPoint(s) = order(cc.StreamLastPoint(s));
    }
    RearrangePoints(w, count, order);
}

//! A side's temperatures from its single stream's enthalpies, read at the
//! pressure interpolated between the stream's ends by enthalpy.
void EvaluateSingleStreamTemperature(const CompositeBuildWork& w, const CompositeSideList& list, Int k, PointReals& T) {
    const Int r = list.singleStream;
    if (r <= 0 || w.stepCodeAsPassed(r) == kStepCodeTemperature) return;
    const Real hIn = w.inletEnthalpy(r);
    const Real hOut = w.outletEnthalpy(r);
    if (hOut == hIn) return;  // no duty: nothing to read the pressure by
    CompositeCurves& cc = compositeCurves;
    Real h = cc.StreamEnthalpy(k, r);
    const Real f = (h - hIn) / (hOut - hIn);
    const Real p = w.inletPressure(r) + f * (w.outletPressure(r) - w.inletPressure(r));
    Real x = 0.0;
    Real slope = 0.0;
    Int status = 0;
    ComputeStreamState(r, 1, kStateGivenEnthalpy, p, T(k), h, x, slope, status);
}

//! The curves of one side only: the other side's temperatures 10 K away and
//! every interval's LMTD 10 K; no cross.
void BuildOneSidedCurves(CompositeBuildWork& w, StreamEndFlags& atCurveEnd) {
    CompositeCurves& cc = compositeCurves;
    const bool hot = w.hot.count > 0;
    const CompositeSideList& list = hot ? w.hot : w.cold;
    const Int n = list.count;
    cc.TotalLoad = std::abs(list.load(n));
    for (Int k = 1; k <= n; ++k) {
        cc.LoadFraction(k) = std::abs(list.load(k) / list.load(n));
        if (hot)
            cc.ColdCompositeTemperature(k) = cc.HotCompositeTemperature(k) - kOneSidedDifference;
        else
            cc.HotCompositeTemperature(k) = cc.ColdCompositeTemperature(k) + kOneSidedDifference;
    }
    cc.CompositePointCount = n;
    cc.TemperatureCrossFlag = 0;
    ComputeCompositeIntervals(w, kOneSidedDifference, atCurveEnd);
}

}  // namespace

void ComputeCompositeIntervals(const CompositeBuildWork& w, Real lmtd, StreamEndFlags& atCurveEnd) {
    CompositeCurves& cc = compositeCurves;
    const Int count = cc.CompositePointCount;
    for (Int k = 1; k <= count - 1; ++k) {
        cc.IntervalLoad(k) = cc.TotalLoad * (cc.LoadFraction(k + 1) - cc.LoadFraction(k));
        const Real d1 = cc.HotCompositeTemperature(k) - cc.ColdCompositeTemperature(k);
        const Real d2 = cc.HotCompositeTemperature(k + 1) - cc.ColdCompositeTemperature(k + 1);
        if (lmtd > 0.0)
            cc.IntervalLmtd(k) = lmtd;
        else if (d1 < kCrossDifference || d2 < kCrossDifference)
            cc.IntervalLmtd(k) = kCrossLmtd;
        else if (std::abs(1.0 - d1 / d2) >= kEqualDifferences)
            cc.IntervalLmtd(k) = (d1 - d2) / std::log(d1 / d2);
        else
            cc.IntervalLmtd(k) = 0.5 * (d1 + d2);

        Int streams = 0;
        Int twoPhase = 0;
        bool hot = false;
        bool cold = false;
        for (Int s = 1; s <= w.streamCount; ++s) {
            if (cc.StreamFirstPoint(s) < 1 || cc.StreamFirstPoint(s) > k || k >= cc.StreamLastPoint(s)) continue;
            streams += 1;
            hot = hot || w.side(s) == kCompositeHotSide;
            cold = cold || w.side(s) == kCompositeColdSide;
            auto inside = [](Real x) { return x > kTwoPhaseLow && x < kTwoPhaseHigh; };
            if (inside(cc.StreamQuality(k, s)) && inside(cc.StreamQuality(k + 1, s))) twoPhase += 1;
        }
        cc.IntervalStreamCount(k) = streams;
        cc.IntervalTwoPhaseCount(k) = twoPhase;
        if (!hot || !cold) cc.IntervalLoad(k) = 0.0;
        cc.IntervalMeanTemperature(k) = 0.5 * (cc.HotCompositeTemperature(k) + cc.ColdCompositeTemperature(k));
    }
    // The wall before the design's first sizing pass: midway between the composites.
    for (Int k = 1; k <= count; ++k) {
        cc.WallTemperatureProfile(k) = 0.5 * (cc.HotCompositeTemperature(k) + cc.ColdCompositeTemperature(k));
    }
    for (Int s = 1; s <= w.streamCount; ++s) {
        const bool onCurves = cc.StreamFirstPoint(s) >= 1;
        atCurveEnd(s, 1) = onCurves && cc.StreamFirstPoint(s) == 1 ? 1 : 0;
        atCurveEnd(s, 2) = onCurves && cc.StreamLastPoint(s) == count ? 1 : 0;
    }
}

void SpaceCompositePoints(CompositeBuildWork& w) {
    CompositeCurves& cc = compositeCurves;
    Int& count = cc.CompositePointCount;
    Real step = kFirstSpacingStep;
    if (kMaxPoints - count < 10) step = 1.0 / static_cast<Real>(kMaxPoints - count);
    Int passes = 0;
    Int k = 2;
    while (count < kSpacedPoints) {
        if (k > count) {
            passes += 1;
            step *= kSpacingShrink;
            if (passes >= kSpacingPasses || count >= w.requestedPoints) break;
            k = 2;
            continue;
        }
        if (cc.LoadFraction(k) - cc.LoadFraction(k - 1) >= step) {
            OpenCompositePoint(w, PointColumns::Both, k, count);
            count += 1;
            for (Int s = 1; s <= w.streamCount; ++s) {
                if (w.side(s) == kCompositeAbsent) continue;
                if (cc.StreamFirstPoint(s) >= k) ++cc.StreamFirstPoint(s);
                if (cc.StreamLastPoint(s) >= k) ++cc.StreamLastPoint(s);
            }
            const Real before = cc.LoadFraction(k - 1);
            const Real after = cc.LoadFraction(k + 1);
            cc.LoadFraction(k) = std::min(before + step, 0.5 * (before + after));
            const Real f = (cc.LoadFraction(k) - before) / (after - before);
            UpdateCompositePointIndices(11, w.side, w.streamCount, k, k - 1, k + 1, w.flow, w.inletEnthalpy,
                                        w.outletEnthalpy, f, cc.HotCompositeTemperature);
            UpdateCompositePointIndices(10, w.side, w.streamCount, k, k - 1, k + 1, w.flow, w.inletEnthalpy,
                                        w.outletEnthalpy, f, cc.ColdCompositeTemperature);
            w.hot.kind(k) = kPointInterpolated;
            w.cold.kind(k) = kPointInterpolated;
        }
        ++k;
    }
    w.spacingStep = step;
}

void ThinCompositePoints(CompositeBuildWork& w) {
    CompositeCurves& cc = compositeCurves;
    Int& count = cc.CompositePointCount;
    const Real step = w.spacingStep;
    auto F = [&](Int k) { return cc.LoadFraction(k); };
    auto anyEnd = [&](Int k) {
        return k <= count && (w.hot.kind(k) == kPointStreamEnd || w.cold.kind(k) == kPointStreamEnd);
    };
    Int k = 2;
    while (k <= count && k != kMaxPoints) {
        const Real d1 = F(k) - F(k - 1);
        const Real d2 = k == count ? 1.0 : F(k + 1) - F(k);
        const Real d3 = k >= count - 1 ? 1.0 : F(k + 2) - F(k + 1);
        bool remove = !anyEnd(k) || d1 <= kThinKindFraction;
        if (w.hot.kind(k) == kPointStreamEnd)
            remove = remove &&
                     std::abs(cc.HotCompositeTemperature(k) - cc.HotCompositeTemperature(k - 1)) <= kThinTemperature;
        if (w.cold.kind(k) == kPointStreamEnd)
            remove = remove &&
                     std::abs(cc.ColdCompositeTemperature(k) - cc.ColdCompositeTemperature(k - 1)) <= kThinTemperature;
        remove = remove && (d1 <= kThinTemperatureShare || d2 <= kThinTemperatureShare);
        remove = remove && (d3 >= d1 || d1 <= kThinTemperatureShare || anyEnd(k + 1));
        remove = remove && (k == count || d1 + d2 <= kThinStepShare * step);
        if (!remove) {
            ++k;
            continue;
        }
        // A stream that begins at the removed point begins at its predecessor,
        // with its values there.
        for (Int s = 1; s <= w.streamCount; ++s) {
            if (cc.StreamFirstPoint(s) != k) continue;
            cc.StreamEnthalpy(k - 1, s) = cc.StreamEnthalpy(k, s);
            cc.StreamQuality(k - 1, s) = cc.StreamQuality(k, s);
        }
        CloseCompositePoint(w, PointColumns::Both, k, count);
        for (Int s = 1; s <= w.streamCount; ++s) {
            if (cc.StreamFirstPoint(s) >= k) --cc.StreamFirstPoint(s);
            if (cc.StreamLastPoint(s) >= k) --cc.StreamLastPoint(s);
        }
        count -= 1;
    }
}

void MergeCompositeSideLists(PrintControl& pc, Int calculationMode, CompositeBuildWork& w, StreamEndFlags& atCurveEnd,
                             RunStatus& status) {
    CompositeCurves& cc = compositeCurves;
    const Int nh = w.hot.count;
    const Int nc = w.cold.count;
    cc.TemperatureCrossFlag = 0;
    if (nh == 0 && nc == 0) {
        // No stream on the curves at all.
        cc.TotalLoad = 0.0;
        cc.CompositePointCount = 0;
        ComputeCompositeIntervals(w, 0.0, atCurveEnd);
        return;
    }
    if (nh == 0 || nc == 0) {
        BuildOneSidedCurves(w, atCurveEnd);
        return;
    }
    if (nh < 2 || nc < 2) throw InternalError("MergeCompositeSideLists", std::min(nh, nc), 2);

    const Real hotTotal = w.hot.load(nh);
    const Real coldTotal = w.cold.load(nc);
    for (Int k = 1; k <= nh; ++k) cc.LoadFraction(k) = std::abs(w.hot.load(k) / hotTotal);
    PlaceColdPointsOnHotAxis(w, coldTotal);
    cc.CompositePointCount = nh + nc - 2;
    SortMergedPoints(w);
    if (cc.CompositePointCount != kMaxPoints) SpaceCompositePoints(w);
    ThinCompositePoints(w);

    for (Int k = 1; k <= cc.CompositePointCount; ++k) {
        EvaluateSingleStreamTemperature(w, w.hot, k, cc.HotCompositeTemperature);
        EvaluateSingleStreamTemperature(w, w.cold, k, cc.ColdCompositeTemperature);
        if (cc.HotCompositeTemperature(k) - cc.ColdCompositeTemperature(k) >= kCrossDifference) continue;
        if (cc.TemperatureCrossFlag == 0)
            IssueHeatBalanceMessage(pc, msg::TemperatureCross, 0, 0, cc.HotCompositeTemperature(k),
                                    cc.ColdCompositeTemperature(k), status);
        cc.TemperatureCrossFlag = 1;
        if (calculationMode == kCalculationModeDesign) WriteCompositeCurveProfile();
    }
    cc.TotalLoad = std::max(std::abs(hotTotal), std::abs(coldTotal));
    ComputeCompositeIntervals(w, 0.0, atCurveEnd);
}

}  // namespace pf
