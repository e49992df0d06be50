// The first pass of the composite curves: each present stream's outlet state
// and heat-load curve, its end, bubble and dew temperatures on its side's list,
// the streams' enthalpies and the side's cumulative load at every point, the
// removal of near-duplicate points and the splitting of wide steps.
#include <algorithm>
#include <cmath>
#include <span>

#include "properties/state/StreamComposition.hpp"
#include "properties/state/StreamState.hpp"
#include "services/values/SortWithIndex.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "streams/curves/CompositeCurveBuild.hpp"
#include "streams/curves/CompositePointMoves.hpp"
#include "streams/curves/HeatLoadCurves.hpp"

namespace pf {

namespace {

constexpr Int kMaxPoints = CompositeCurves::MaxPoints;
constexpr Real kLeastOutletPressureRatio = 0.2;  // the outlet pressure is at least this share of the inlet's
constexpr Real kLeastTemperatureChange = 1.0;    // [K] below it a curve is built in enthalpy steps
constexpr Real kPhaseEnthalpyMargin = 0.1;       // [J/kg] a bubble or dew point inside the stream's range
constexpr Real kListOffset = 0.001;              // [J/kg] enthalpy step per point at the list points
constexpr Real kSplitOffset = 0.1;               // [J/kg] enthalpy step per point at the split points
constexpr Real kDuplicateTemperature = 0.005;    // [K]
constexpr Real kDuplicateLoadShare = 1e-4;       // of the side's total load
constexpr Int kLeastSplitBasis = 80;             // the requested points as the splits count them
constexpr Real kNarrowestSplitStep = 0.1;        // [K] a side's splits would be finer: none
constexpr Real kFinestSplitStep = 2.0;           // [K] a split step is at least this

bool Present(const CompositeBuildWork& w, Int s) { return w.direction(s) != 0 && w.flow(s) > kLeastCompositeFlow; }

CompositeSideList& SideList(CompositeBuildWork& w, Int side) { return side == kCompositeHotSide ? w.hot : w.cold; }

PointReals& SideTemperatures(Int side) {
    CompositeCurves& cc = compositeCurves;
    return side == kCompositeHotSide ? cc.HotCompositeTemperature : cc.ColdCompositeTemperature;
}

PointColumns ColumnsOf(Int side) { return side == kCompositeHotSide ? PointColumns::Hot : PointColumns::Cold; }

//! Appends a temperature to a side's list and returns its position.
Int Append(CompositeSideList& list, PointReals& T, Real temperature) {
    if (list.count >= kMaxPoints) throw InternalError("BuildCompositeSideLists", list.count + 1, kMaxPoints);
    list.count += 1;
    T(list.count) = temperature;
    return list.count;
}

//! The temperature and quality of the stream at the state's pressure and enthalpy.
void CompleteFromEnthalpy(Int s, CurveState& state) {
    Real slope = 0.0;
    Int status = 0;
    ComputeStreamState(s, 1, kStateGivenEnthalpy, state.Pressure, state.Temperature, state.Enthalpy, state.Quality,
                       slope, status);
}

//! The stream's bubble (mode 4) or dew (mode 5) temperature and enthalpy from
//! its curve; false when the stream has no such state.
bool CurvePhasePoint(Int s, Int mode, Real& T, Real& h) {
    Real p = 0.0;
    Real x = 0.0;
    Real slope = 0.0;
    T = h = NotGivenReal;
    LookUpHeatLoadCurve(s, mode, p, T, h, x, slope);
    return DiffersFromNotGiven(T);
}

//! Puts one present stream's curve and its points on its side's list.
void AddStream(CompositeBuildWork& w, Int s, Int& inletPosition, Int& outletPosition) {
    CurveState& in = w.inlet(s);
    CurveState& out = w.outlet(s);
    in = {w.inletPressure(s), NotGivenReal, w.inletEnthalpy(s), NotGivenReal};
    out = {w.outletPressure(s), NotGivenReal, w.outletEnthalpy(s), NotGivenReal};
    CompleteFromEnthalpy(s, in);
    CompleteFromEnthalpy(s, out);

    const bool hot = w.side(s) == kCompositeHotSide;
    if (hot ? out.Temperature >= in.Temperature - kLeastTemperatureChange
            : out.Temperature <= in.Temperature + kLeastTemperatureChange)
        w.stepCode(s) = kStepCodeEnthalpy;
    BuildHeatLoadCurve(w.stepCode(s), s, in, out);  // may move the outlet temperature

    CompositeSideList& list = SideList(w, w.side(s));
    PointReals& T = SideTemperatures(w.side(s));
    inletPosition = Append(list, T, in.Temperature);
    outletPosition = Append(list, T, out.Temperature);

    // The bubble and dew temperatures the stream passes on its way, when they
    // lie inside its enthalpy range.
    Real Tp = 0.0;
    Real hp = 0.0;
    const Real xFrom = hot ? out.Quality : in.Quality;  // the end of lower enthalpy
    const Real xTo = hot ? in.Quality : out.Quality;
    const Real hFrom = hot ? out.Enthalpy : in.Enthalpy;
    const Real hTo = hot ? in.Enthalpy : out.Enthalpy;
    if (xFrom < kLiquidQualityLimit && xTo > kLiquidQualityLimit && CurvePhasePoint(s, kLookUpBubblePoint, Tp, hp) &&
        hp > hFrom + kPhaseEnthalpyMargin)
        Append(list, T, Tp);
    if (xFrom < kVapourQualityLimit && xTo > kVapourQualityLimit && CurvePhasePoint(s, kLookUpDewPoint, Tp, hp) &&
        hp < hTo - kPhaseEnthalpyMargin)
        Append(list, T, Tp);
}

//! Sorts a side's list in the order of its orientation and maps its streams'
//! end positions onto the sorted list.
void SortSideList(CompositeBuildWork& w, Int side, bool descending, const StreamInts& inletPosition,
                  const StreamInts& outletPosition) {
    CompositeCurves& cc = compositeCurves;
    CompositeSideList& list = SideList(w, side);
    PointReals& T = SideTemperatures(side);
    IntArray1<kMaxPoints> order{};
    Int changed = 0;
    const std::span<Real> values(T.data(), kMaxPoints);
    const std::span<Int> index(order.data(), kMaxPoints);
    if (descending)
        SortDescendingWithIndex(values, 1, 1, list.count, index, changed);
    else
        SortWithIndex(values, 1, 1, list.count, index, changed);
    for (Int s = 1; s <= w.streamCount; ++s) {
        if (w.side(s) != side) continue;
        const Int a = order(inletPosition(s));
        const Int b = order(outletPosition(s));
        cc.StreamFirstPoint(s) = std::min(a, b);
        cc.StreamLastPoint(s) = std::max(a, b);
    }
    for (Int k = 1; k <= list.count; ++k) list.kind(k) = kPointStreamEnd;
}

//! Each stream's enthalpy and quality at every point of its side's list, and
//! the side's cumulative load. The end a stream starts from in the list's
//! order is its inlet when the side runs towards rising point numbers.
void FillSideEnthalpies(CompositeBuildWork& w, Int side) {
    CompositeCurves& cc = compositeCurves;
    CompositeSideList& list = SideList(w, side);
    const PointReals& T = SideTemperatures(side);
    const Real offset = kListOffset * static_cast<Real>(list.enthalpyOffsetSign);
    for (Int k = 1; k <= list.count; ++k) {
        list.load(k) = k == 1 ? 0.0 : list.load(k - 1);
        for (Int s = 1; s <= w.streamCount; ++s) {
            if (w.side(s) != side) continue;
            const Int first = cc.StreamFirstPoint(s);
            const Int last = cc.StreamLastPoint(s);
            const CurveState& firstEnd = list.orientation == 1 ? w.inlet(s) : w.outlet(s);
            const CurveState& lastEnd = list.orientation == 1 ? w.outlet(s) : w.inlet(s);
            if (k <= first) {
                cc.StreamEnthalpy(k, s) = firstEnd.Enthalpy;
                cc.StreamQuality(k, s) = firstEnd.Quality;
            }
            if (k >= last) {
                cc.StreamEnthalpy(k, s) = lastEnd.Enthalpy;
                cc.StreamQuality(k, s) = lastEnd.Quality;
            }
            if (k < first || k > last) continue;
            Real h = 0.0;
            if (k == first || k == last) {
                cc.StreamEnthalpy(k, s) += static_cast<Real>(k) * offset;
                h = cc.StreamEnthalpy(k, s);
            } else {
                Real p = 0.0;
                Real Tk = T(k);
                Real x = 0.0;
                Real slope = 0.0;
                LookUpHeatLoadCurve(s, kLookUpAtTemperature, p, Tk, h, x, slope);
                cc.StreamEnthalpy(k, s) = h + static_cast<Real>(k) * offset;
                cc.StreamQuality(k, s) = x;
            }
            if (k > 1) list.load(k) += w.flow(s) * (h - cc.StreamEnthalpy(k - 1, s));
        }
    }
}

//! Splits the steps of a side's list wider than its split step, which the
//! side's span divided by `divisor` gives. The new point lies one step on,
//! but no farther than the middle of the interval it splits.
void SplitSideSteps(CompositeBuildWork& w, Int side, Int divisor) {
    CompositeCurves& cc = compositeCurves;
    CompositeSideList& list = SideList(w, side);
    PointReals& T = SideTemperatures(side);
    Real step = (T(std::max<Int>(list.count, 1)) - T(1)) / static_cast<Real>(divisor);
    if (std::abs(step) < kNarrowestSplitStep || list.count == 0) return;
    if (step < 0.0 && step > -kFinestSplitStep) step = -kFinestSplitStep;
    if (step > 0.0 && step < kFinestSplitStep) step = kFinestSplitStep;
    // The middle of the interval is the nearer candidate, seen along the list.
    const bool towardsLarger = side == kCompositeHotSide ? list.orientation == 1 : list.orientation == -1;
    const Real offset = kSplitOffset * static_cast<Real>(list.enthalpyOffsetSign);

    for (Int k = 1; k + 1 <= list.count && w.hot.count + w.cold.count < kMaxPoints; ++k) {
        if (std::abs(T(k + 1) - T(k)) < std::abs(step)) continue;
        bool spanned = false;
        for (Int s = 1; s <= w.streamCount; ++s)
            spanned = spanned || (w.side(s) == side && cc.StreamFirstPoint(s) <= k && k + 1 <= cc.StreamLastPoint(s));
        if (!spanned) continue;

        const Int p = k + 1;
        OpenCompositePoint(w, ColumnsOf(side), p, list.count);
        list.count += 1;
        for (Int s = 1; s <= w.streamCount; ++s) {
            if (w.side(s) != side) continue;
            if (cc.StreamFirstPoint(s) >= p) ++cc.StreamFirstPoint(s);
            if (cc.StreamLastPoint(s) >= p) ++cc.StreamLastPoint(s);
        }
        const Real byStep = T(k) + step;
        const Real middle = 0.5 * (T(k) + T(p + 1));
        T(p) = towardsLarger ? std::max(byStep, middle) : std::min(byStep, middle);
        list.kind(p) = kPointSplit;
        list.load(p) = list.load(k);
        for (Int s = 1; s <= w.streamCount; ++s) {
            if (w.side(s) != side || cc.StreamFirstPoint(s) > p || p > cc.StreamLastPoint(s)) continue;
            Real pressure = 0.0;
            Real Tp = T(p);
            Real h = 0.0;
            Real x = 0.0;
            Real slope = 0.0;
            LookUpHeatLoadCurve(s, kLookUpAtTemperature, pressure, Tp, h, x, slope);
            cc.StreamEnthalpy(p, s) = h + static_cast<Real>(p) * offset;
            cc.StreamQuality(p, s) = x;
            list.load(p) += w.flow(s) * (h - cc.StreamEnthalpy(k, s));
        }
    }
}

}  // namespace

void RemoveDuplicateCompositePoints(const StreamInts& streamSide, Int streamCount, CompositeSideList& hot,
                                    CompositeSideList& cold) {
    CompositeCurves& cc = compositeCurves;
    for (const Int side : {kCompositeHotSide, kCompositeColdSide}) {
        CompositeSideList& list = side == kCompositeHotSide ? hot : cold;
        PointReals& T = SideTemperatures(side);
        if (list.count <= 0) continue;
        const Real tolerance = kDuplicateLoadShare * std::abs(list.load(list.count));
        Int k = 1;
        while (k < list.count && k <= kMaxPoints - 1 && list.count > 2) {
            if (std::abs(T(k) - T(k + 1)) > kDuplicateTemperature ||
                std::abs(list.load(k) - list.load(k + 1)) > tolerance) {
                ++k;
                continue;
            }
            // Point k + 1 merges into point k: k takes its temperature and load
            // (the first point keeps its zero load) and each stream its values
            // there, unless the stream begins or ends at k.
            T(k) = T(k + 1);
            if (k > 1) list.load(k) = list.load(k + 1);
            for (Int s = 1; s <= streamCount; ++s) {
                if (streamSide(s) != side) continue;
                if (cc.StreamFirstPoint(s) == k || cc.StreamLastPoint(s) == k) continue;
                cc.StreamEnthalpy(k, s) = cc.StreamEnthalpy(k + 1, s);
                cc.StreamQuality(k, s) = cc.StreamQuality(k + 1, s);
            }
            for (Int j = k + 1; j < list.count; ++j) {
                T(j) = T(j + 1);
                list.kind(j) = list.kind(j + 1);
                list.load(j) = list.load(j + 1);
                for (Int s = 1; s <= streamCount; ++s) {
                    if (streamSide(s) != side) continue;
                    cc.StreamEnthalpy(j, s) = cc.StreamEnthalpy(j + 1, s);
                    cc.StreamQuality(j, s) = cc.StreamQuality(j + 1, s);
                }
            }
            // A stream index on the merged point goes with it to k.
            for (Int s = 1; s <= streamCount; ++s) {
                if (streamSide(s) != side) continue;
                if (cc.StreamFirstPoint(s) > k) --cc.StreamFirstPoint(s);
                if (cc.StreamLastPoint(s) > k) --cc.StreamLastPoint(s);
            }
            list.kind(list.count) = kPointInterpolated;
            list.count -= 1;
        }
    }
}

void BuildCompositeSideLists(CompositeBuildWork& w) {
    CompositeCurves& cc = compositeCurves;
    const Int n = w.streamCount;
    if (n < 0 || n > CompositeCurves::MaxStreams)
        throw InternalError("BuildCompositeSideLists", n, CompositeCurves::MaxStreams);

    ResetHeatLoadCurves();
    w.hot = {};
    w.cold = {};
    w.stepCodeAsPassed = w.stepCode;
    for (Int s = 1; s <= n; ++s) {
        cc.StreamFirstPoint(s) = 0;
        cc.StreamLastPoint(s) = 0;
        w.pressureDependence(s) = 0;
        if (!Present(w, s)) {
            w.side(s) = kCompositeAbsent;
            continue;
        }
        w.side(s) = w.load(s) > 0.0 ? kCompositeColdSide : kCompositeHotSide;
        w.outletEnthalpy(s) = w.inletEnthalpy(s) + w.load(s) / w.flow(s);
        CompositeSideList& list = SideList(w, w.side(s));
        if ((w.direction(s) == 1 || w.direction(s) == -1) && list.orientation == 0) list.orientation = w.direction(s);
        if (w.stepCode(s) == kStepCodeTemperatureAsThree) w.stepCode(s) = kStepCodeTemperature;

        StreamIntAnswers codes{};
        StreamRealAnswers pressures{};
        QueryStreamComposition(kQueryLevelPressures, 1, s, codes, pressures);
        w.pressureDependence(s) = codes(1);
        // A side's single-stream reference: its one stream whose levels are
        // moved along ln p.
        list.singleStream = list.singleStream == -1 ? s : 0;
        if (list.singleStream == s && w.pressureDependence(s) != kPressureLevelsMoved) list.singleStream = 0;

        w.outletPressure(s) =
            std::max(w.inletPressure(s) - w.pressureDrop(s), kLeastOutletPressureRatio * w.inletPressure(s));
    }

    // Without directions the sides run counter-current, both lists from hot to cold.
    if (w.hot.orientation == 0 && w.cold.orientation == 0) {
        w.hot.orientation = 1;
        w.cold.orientation = -1;
    } else if (w.hot.orientation == 0) {
        w.hot.orientation = -w.cold.orientation;
    } else if (w.cold.orientation == 0) {
        w.cold.orientation = -w.hot.orientation;
    }
    cc.StreamQuality.fill(-1.0);
    w.hot.enthalpyOffsetSign = w.hot.orientation == 1 ? -1 : 1;
    w.cold.enthalpyOffsetSign = w.cold.orientation == -1 ? -1 : 1;

    StreamInts inletPosition{};
    StreamInts outletPosition{};
    for (Int s = 1; s <= n; ++s)
        if (w.side(s) != kCompositeAbsent) AddStream(w, s, inletPosition(s), outletPosition(s));

    SortSideList(w, kCompositeHotSide, w.hot.orientation == 1, inletPosition, outletPosition);
    SortSideList(w, kCompositeColdSide, w.cold.orientation == -1, inletPosition, outletPosition);
    FillSideEnthalpies(w, kCompositeHotSide);
    FillSideEnthalpies(w, kCompositeColdSide);
    RemoveDuplicateCompositePoints(w.side, n, w.hot, w.cold);

    // Wide temperature steps are split so that the two lists come near the
    // requested number of points (taken within 80 to 201).
    const Int basis = std::clamp<Int>(w.requestedPoints, kLeastSplitBasis, kMaxPoints);
    const Int extra = (basis - w.hot.count - w.cold.count) / 4;
    if (extra > 0) {
        SplitSideSteps(w, kCompositeHotSide, extra + 1);
        SplitSideSteps(w, kCompositeColdSide, extra);
    }
}

}  // namespace pf
