/*
 * Checks one property line of a stream's data set against permitted and expected limits, filling
 * omitted values first where the line allows it. The line number decides which phase's curve
 * positions count and how gaps are filled. Values are read from the input store in curve order,
 * completed by interpolation over temperature, checked position by position, and for
 * non-composition lines written back to their input points. The curve order and phase ranges of
 * the data set must therefore be in place beforehand. A separate query tells whether a stream has
 * any value in a group of phase columns.
 */
#include <algorithm>
#include <cmath>

#include "properties/input/PropertyInputChecks.hpp"
#include "services/messages/GetPropertyItemLabel.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/DataSetInputStore.hpp"

namespace pf {

namespace {

constexpr Real kSameTemperature = 0.001;  //!< [K or the set's own degrees]
constexpr Real kRepeatedEnd = 0.001;
//! The shift that puts the set's own temperatures on an absolute-like scale
//! for the fill-in of vapour densities (y (T + 100) linear in T).
constexpr Real kTemperatureShift = 100.0;
// Both plain factors apply to the extremes of the data points: given values between 10 and 20
// confine a filled one to 5 through 28.
constexpr Real kUpperLimitFactor = 1.4;
constexpr Real kLowerLimitFactor = 0.5;
constexpr Real kWideLowerLimitFactor = 0.05;
constexpr Real kLowestGivenMolecularWeight = 1.9;  //!< [kg/kmol]

constexpr Int kCurveTemperatureColumn = 21;

// This and kNotHandled share LineRule::phase with the real phase codes, so neither may equal one
// of them.
constexpr Int kAllPoints = 0;
constexpr Int kNotHandled = -1;

//! How a line is checked: the phase of its points and how omitted points are filled.
struct LineRule {
    Int phase = kNotHandled;
    bool fill = false;
    Int mode = kFillLinear;
    Int limitMode = kLimitPlain;
};

// Lines that no branch takes, such as 305 or 375, keep the default phase kNotHandled, and the
// caller then returns without checking anything.
LineRule RuleOf(Int line) {
    LineRule r;
    if (line == 310 || line == 322) return {kAllPoints, false};
    if (line == 321 || line == 323) return {kAllPoints, true};
    if (line == 330) return {kSecondLiquidPhase, false};
    if ((line >= 311 && line <= 320) || line == 324 || line == 327)
        r = {kLiquidPhase, true};
    else if (line == 325 || line == 328 || (line >= 331 && line <= 339))
        r = {kVapourPhase, true};
    else if (line == 326 || line == 329 || (line >= 340 && line <= 349))
        r = {kSecondLiquidPhase, true};
    else if (line >= 401 && line <= 450)
        r = {kLiquidPhase, true};
    else if (line >= 451 && line <= 500)
        r = {kVapourPhase, true};
    else if (line >= 501 && line <= 550)
        r = {kSecondLiquidPhase, true};
    else
        return r;
    if (line == 314 || line == 344) r.mode = kFillLogarithmic;
    if (line == 332) r.mode = kFillLinearInAbsoluteScale;
    if (line == 314 || line == 344 || line == 316 || line == 346) r.limitMode = kLimitWide;
    if (line >= 327 && line <= 329) r.limitMode = kLimitMolecularWeight;
    return r;
}

bool IsComposition(Int line) { return line > 400; }

//! The raw value of the line at input point p of the set.
Real SourceValue(Int line, Int set, Int p) {
    const PropertyInputStore& in = propertyInputStore();
    if (!IsComposition(line)) return in.StreamDataSetColumns(p, line - 300, set);
    // Each phase has a block of 50 lines: 463 lies above 450, giving phase 2 and component 13.
    // RuleOf has already turned away lines above 550.
    const Int phase = line > 500 ? 3 : line > 450 ? 2 : 1;
    const Int component = line - (phase == 3 ? 500 : phase == 2 ? 450 : 400);
    return in.StreamDataSetCompositions(phase, component, p, set);
}

bool HasRange(const DataSetInputStore& ds, Int phase, Int set) {
    return ds.PhaseFirstPoint(phase, set) > 0 && ds.PhaseLastPoint(phase, set) > 0;
}

}  // namespace

// Works in two passes: the first collects the data points and their extremes, the second fills
// each omitted entry from the two data points of its interval. Filled entries never become data
// points, so one estimate does not feed the next. T and y must be in curve order.
void FillOmittedPropertyByTemperature(Int count, const PointFlags& flags, Int mode, const PointValues& T,
                                      PointValues& y, Int& filled, Int limitMode, Real upper, Real lower) {
    filled = 0;
    count = std::clamp<Int>(count, 0, kCheckedPoints);
    IntArray1<kCheckedPoints> data{};  // the entries taken as data points
    Int m = 0;
    Int k = 0;
    Real ymin = 0.0;
    Real ymax = 0.0;
    for (Int i = 1; i <= count; ++i) {
        if (flags(i) == kPointNotInPhase) continue;
        ++m;
        if (!IsValueGiven(y(i))) continue;
        // The first given value is always a data point, whatever its
        // temperature; a later one when its temperature differs from the last.
        if (k > 0 && std::fabs(T(i) - T(data(k))) < kSameTemperature) continue;
        // Neighbouring data points lie at least kSameTemperature apart, which keeps the divisor
        // T(b) - T(a) below from being zero. A given value skipped as a repeat stays in y but does
        // not widen the limits.
        data(++k) = i;
        ymin = k == 1 ? y(i) : std::min(ymin, y(i));
        ymax = k == 1 ? y(i) : std::max(ymax, y(i));
    }
    // With k equal to m every entry in the phase is a data point and nothing is omitted; with k at
    // 0 there is nothing to fill from.
    if (k == m || k == 0) return;

    const Int lastInterval = std::max<Int>(k - 1, 1);
    Int j = 1;
    for (Int i = 1; i <= count; ++i) {
        if (flags(i) == kPointNotInPhase) continue;
        if (IsValueGiven(y(i))) {
            // Reaching the interval's upper data point moves on to the next interval. The cap
            // keeps the last interval in use for later entries, which are extrapolated, as are
            // entries ahead of the first data point.
            if (k > 1 && data(j + 1) == i) j = std::min(j + 1, lastInterval);
            continue;
        }
        // A single data point gives no slope, so its value is carried to every omitted entry.
        Real v = y(data(1));
        if (k > 1) {
            const Int a = data(j);
            const Int b = data(j + 1);
            // Outside the interval h falls below 0 or above 1. With 10 at 300 and 20 at 320, an
            // entry at 340 has h = 2 and v = 30, which the plain limit then cuts to 28.
            const Real h = (T(i) - T(a)) / (T(b) - T(a));
            const Real ya = y(a);
            const Real yb = y(b);
            v = (1.0 - h) * ya + h * yb;
            // The logarithmic and the shifted forms need positive values and
            // temperatures above -100 in the set's units; elsewhere the line.
            if (mode == kFillLogarithmic && ya > 0.0 && yb > 0.0) {
                // Halfway between 1.0 and 0.25 this gives 0.5, where the straight line gives
                // 0.625.
                v = std::exp((1.0 - h) * std::log(ya) + h * std::log(yb));
            } else if (mode == kFillLinearInAbsoluteScale && T(a) + kTemperatureShift > 0.0 &&
                       T(b) + kTemperatureShift > 0.0 && T(i) + kTemperatureShift > 0.0) {
                // With 4 at 0 degrees and 2 at 100, the value at 50 is (200 + 200) / 150 = 2.67
                // instead of 3.
                v = ((1.0 - h) * ya * (T(a) + kTemperatureShift) + h * yb * (T(b) + kTemperatureShift)) /
                    (T(i) + kTemperatureShift);
            }
            if (b == i + 1) j = std::min(j + 1, lastInterval);
        }
        // The limits around the given values hold for positive quantities;
        // values below zero (phase enthalpies below their reference) are left
        // to the interpolation.
        if (ymin >= 0.0) {
            const Real f = limitMode == kLimitWide ? kWideLowerLimitFactor : kLowerLimitFactor;
            v = std::min(kUpperLimitFactor * ymax, std::max(f * ymin, v));
        }
        // Given weights from 3.0 upwards would allow 1.5 by the factor 0.5; this raises the floor
        // to 1.9. It is left out when a given weight is itself lower.
        if (limitMode == kLimitMolecularWeight && ymin >= kLowestGivenMolecularWeight)
            v = std::max(kLowestGivenMolecularWeight, v);
        if (IsValueGiven(upper)) v = std::min(upper, v);
        if (IsValueGiven(lower)) v = std::max(lower, v);
        y(i) = v;
        ++filled;
    }
}

// A line without a rule, a stream out of range or a set not in use returns silently, leaving
// results and runStatus untouched.
void CheckPropertyItemByLineNumber(PropertyPrintContext& context, Int line, Int stream, Int level, Int kind,
                                   Int requirement, CurveValues& results, Real lowerPermitted, Real lowerExpected,
                                   Real upperExpected, Real upperPermitted, RunStatus& runStatus) {
    const LineRule rule = RuleOf(line);
    if (rule.phase == kNotHandled) return;
    if (stream < 1 || stream > DataSetInputStore::StreamCount) return;
    DataSetInputStore& ds = dataSetInputStore();
    const Int set = ds.StreamFirstDataSet(stream) + level - 1;
    if (set < 1 || set > DataSetInputStore::DataSetCapacity || ds.DataSetInUse(set) == 0) return;
    const Int n = std::clamp<Int>(ds.DataSetPointCount(set), 0, kCheckedPoints);
    PropertyInputStore& in = propertyInputStore();

    PointValues y{FillWith, NotGivenReal};
    PointValues T{FillWith, NotGivenReal};
    PointFlags flags{};
    IntArray1<kCheckedPoints> point{};  // the input point at each curve position, 0 none
    // From here on w is the position along the curve and p the point as entered; the arrays follow
    // w, the input store follows p.
    for (Int w = 1; w <= n; ++w) {
        const Int p = ds.CurvePointOrder(w, set);
        if (p < 1 || p > kCheckedPoints) continue;
        point(w) = p;
        y(w) = SourceValue(line, set, p);
        T(w) = in.StreamDataSetColumns(p, kCurveTemperatureColumn, set);
    }

    // The phase loop below overwrites these marks, so they last only outside the phase's range,
    // where the position is not passed to the check.
    if (n > 1 && std::fabs(T(2) - T(1)) < kRepeatedEnd) flags(1) = flags(2) = kPointRepeatedEnd;
    if (n > 1 && std::fabs(T(n) - T(n - 1)) < kRepeatedEnd) flags(n - 1) = flags(n) = kPointRepeatedEnd;
    Int first = 1;
    Int last = n;
    if (rule.phase != kAllPoints) {
        first = ds.PhaseFirstPoint(rule.phase, set);
        last = std::min(ds.PhaseLastPoint(rule.phase, set), n);
        // A phase without a range gets an empty loop, so no position is marked for checking.
        if (first < 1) last = 0;
    }
    for (Int w = std::max<Int>(first, 1); w <= last; ++w) flags(w) = kPointChecked;

    Int filled = 0;
    const bool vapour = HasRange(ds, kVapourPhase, set);
    const bool liquid = HasRange(ds, kLiquidPhase, set) || HasRange(ds, kSecondLiquidPhase, set);
    if (line == 323 && (!vapour || !liquid)) {
        // One phase only: every omitted quality is that phase's.
        for (Int w = 1; w <= n; ++w)
            if (!IsValueGiven(y(w))) y(w) = vapour ? 1.0 : 0.0;
    } else if (rule.fill) {
        // A quality needs fixed bounds because the factors alone are too loose: a largest given
        // value of 0.9 would let 1.26 through.
        const Real upper = line == 323 ? 1.0 : NotGivenReal;
        const Real lower = line == 323 ? 0.0 : NotGivenReal;
        FillOmittedPropertyByTemperature(kCheckedPoints, flags, rule.mode, T, y, filled, rule.limitMode, upper, lower);
    }

    PropertyItemLabel itemLabel;
    GetPropertyItemLabel(stream, line, 1, itemLabel);
    const PropertyCheckLabel label(itemLabel.view());
    for (Int w = 1; w <= n; ++w) {
        if (flags(w) != kPointChecked || point(w) == 0) continue;
        // The second liquid's share cannot exceed what the vapour leaves.
        const Real upperLimit = line == 330 ? 1.0 - ds.InputThxCurve(w, 3, set) : upperPermitted;
        Int unused = 0;
        // The check receives the point number as entered, but the result goes to the curve
        // position; the two differ when the points were not entered in curve order.
        CheckPropertyInputValue(context, requirement, kind, stream, level, line, point(w), y(w), results(w), unused,
                                label, lowerPermitted, lowerExpected, upperExpected, upperLimit, runStatus);
    }

    // Filled compositions serve the check only and are not stored, since line - 300 addresses the
    // property columns alone.
    if (IsComposition(line) || filled == 0) return;
    for (Int w = 1; w <= n; ++w)
        if (point(w) != 0) in.StreamDataSetColumns(point(w), line - 300, set) = y(w);
}

// One given value in any of the stream's sets is enough, and the search stops there. An unknown
// group or a stream without sets leaves found at 0.
void IsPhaseDataSupplied(Int stream, Int group, Int& found) {
    found = 0;
    if (stream < 1 || stream > DataSetInputStore::StreamCount) return;
    const DataSetInputStore& ds = dataSetInputStore();
    const Int first = ds.StreamFirstDataSet(stream);
    const Int last = std::min<Int>(ds.StreamLastDataSet(stream), DataSetInputStore::DataSetCapacity);
    if (first < 1 || last < first) return;
    Int firstColumn = 24;
    Int lastColumn = 26;
    if (group == kPhaseMolWeightGroup)
        firstColumn = 27, lastColumn = 29;
    else if (group == kLiquidMolWeightGroup)
        firstColumn = lastColumn = 27;
    else if (group != kPhaseEnthalpyGroup)
        return;
    const PropertyInputStore& in = propertyInputStore();
    for (Int set = first; set <= last; ++set)
        for (Int c = firstColumn; c <= lastColumn; ++c)
            for (Int p = 1; p <= kCheckedPoints; ++p)
                if (IsValueGiven(in.StreamDataSetColumns(p, c, set))) {
                    found = 1;
                    return;
                }
}

}  // namespace pf
