// Reading a stream's heat-load curve at a temperature, enthalpy or quality,
// and its bubble and dew states.
#include <cmath>
#include <string>

#include "stores/streams/HeatLoadCurve.hpp"
#include "streams/curves/HeatLoadCurves.hpp"

namespace pf {

namespace {

constexpr Real kQualityTolerance = 1e-7;
constexpr Real kNarrowInterval = 1e-10;
constexpr Int kCoarseStride = 20;  // the first pass looks at every 20th point

//! The interval lo..hi (hi = lo + 1 inside the curve) and the fraction f of it
//! at which the curve's column of the given look-up mode (1 temperature,
//! 2 enthalpy, 3 quality) takes the value v. The column is taken to rise with
//! the point index; f is not clamped, so a value beyond the curve is
//! extrapolated from its end interval.
void BracketHeatLoadCurveInterval(Int s, Int mode, Real v, Int& lo, Int& hi, Real& f) {
    const HeatLoadCurve& c = heatLoadCurve;
    const Int n = c.CurvePointCount(s);
    auto column = [&](Int k) {
        return mode == kLookUpAtTemperature ? c.CurveTemperature(k, s)
               : mode == kLookUpAtEnthalpy  ? c.CurveEnthalpy(k, s)
                                            : c.CurveQuality(k, s);
    };
    lo = 1;
    hi = n;
    if (mode == kLookUpAtQuality && v < kQualityTolerance) {
        // A liquid quality: the interval that starts at the bubble point.
        lo = c.BubblePointIndex(s) < 2 ? 1 : c.BubblePointIndex(s);
        hi = lo + 1;
    } else if (mode == kLookUpAtQuality && c.DewPointIndex(s) > 0 && v > 1.0 - kQualityTolerance) {
        // A vapour quality: the interval that ends at the dew point.
        lo = c.DewPointIndex(s) - 1;
        hi = c.DewPointIndex(s);
    } else if (v <= column(2)) {
        lo = 1;
        hi = 2;
    } else if (v > column(n - 1)) {
        lo = n - 1;
        hi = n;
    } else {
        Int start = 1;
        for (Int j = kCoarseStride; j <= n; j += kCoarseStride)
            if (column(j) < v) start = j;
        for (Int j = start; j <= n - 1; ++j) {
            if (v < column(j + 1)) {
                lo = j;
                hi = j + 1;
                break;
            }
        }
    }
    f = 0.0;
    if (std::abs(column(hi) - column(lo)) > kNarrowInterval) f = (v - column(lo)) / (column(hi) - column(lo));
}

}  // namespace

void LookUpHeatLoadCurve(Int stream, Int mode, Real& pressure, Real& temperature, Real& enthalpy, Real& quality,
                         Real& slope) {
    if (stream < 1 || stream > HeatLoadCurve::MaxStreams)
        throw InternalError("LookUpHeatLoadCurve", stream, HeatLoadCurve::MaxStreams);
    const HeatLoadCurve& c = heatLoadCurve;
    const Int n = c.CurvePointCount(stream);
    if (n < 2)
        throw InternalError("LookUpHeatLoadCurve", "the curve of stream " + std::to_string(stream) + " is not built");
    auto T = [&](Int k) { return c.CurveTemperature(k, stream); };
    auto h = [&](Int k) { return c.CurveEnthalpy(k, stream); };
    auto x = [&](Int k) { return c.CurveQuality(k, stream); };
    auto take = [&](const CurveState& state) {
        pressure = state.Pressure;
        temperature = state.Temperature;
        enthalpy = state.Enthalpy;
        quality = state.Quality;
    };

    const Int a = mode < 0 ? -mode : mode;
    if (a >= kLookUpAtTemperature && a <= kLookUpAtQuality) {
        const Real given = a == kLookUpAtTemperature ? temperature : a == kLookUpAtEnthalpy ? enthalpy : quality;
        Int lo = 1;
        Int hi = 2;
        Real f = 0.0;
        BracketHeatLoadCurveInterval(stream, a, given, lo, hi, f);
        auto at = [&](Real vlo, Real vhi) { return (1.0 - f) * vlo + f * vhi; };
        pressure = at(c.CurvePressure(lo, stream), c.CurvePressure(hi, stream));
        if (a != kLookUpAtTemperature) temperature = at(T(lo), T(hi));
        if (a != kLookUpAtEnthalpy) enthalpy = at(h(lo), h(hi));
        if (a != kLookUpAtQuality) quality = at(x(lo), x(hi));
        slope = (T(hi) - T(lo)) / (h(hi) - h(lo));
        return;
    }
    if (a != kLookUpBubblePoint && a != kLookUpDewPoint) return;

    if (std::abs(x(1) - x(n)) < kQualityTolerance) {
        // No phase change along the curve: its end nearer the phase change
        // (the last point of a liquid, the first of a vapour).
        const Int j = x(1) < kQualityTolerance ? n : 1;
        const Int next = j == n ? n - 1 : 2;
        take({c.CurvePressure(j, stream), T(j), h(j), x(j)});
        slope = (T(next) - T(j)) / (h(next) - h(j));
        return;
    }
    if (a == kLookUpBubblePoint) {
        take(c.BubbleState(stream));
        Int j = c.BubblePointIndex(stream) + 1;
        if (c.DewPointIndex(stream) == 0 && x(1) > 1.0 - kQualityTolerance) j = n;
        slope = (T(j) - temperature) / (h(j) - enthalpy);
        return;
    }
    take(c.DewState(stream));
    Int j = c.DewPointIndex(stream) - 1;
    if (c.DewPointIndex(stream) == 0) j = x(1) < kQualityTolerance ? n : 1;
    slope = (temperature - T(j)) / (enthalpy - h(j));
}

}  // namespace pf
