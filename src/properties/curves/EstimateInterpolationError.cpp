// The interpolation error estimate of a data set's curve: straight lines
// between the curve points against the stream's curved reading.
#include <algorithm>
#include <cmath>

#include "properties/curves/InterpolationErrorEstimate.hpp"
#include "properties/curves/PropertyCurves.hpp"
#include "properties/state/StreamState.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

namespace {
using Work = PropertyWorkArrays;
//! The window is widened by this on both sides [K].
constexpr Real kWindowMargin_K = 0.1;
//! The curved reading of the stream state.
constexpr Int kCurvedReading = 1;
}  // namespace

// Slots 2 to n receive the mean error of the interval that ends at that point; slot 1 receives the
// root mean square of those errors, weighted by enthalpy width, over the intervals inside the
// temperature window. Both readings take h and overwrite T and x.
void EstimateInterpolationErrorOf(Int set, Real lower_K, Real upper_K, const CurveReading& straight,
                                  const CurveReading& curved) {
    Work& w = propertyWorkArrays();
    const Work::ThxCurve& c = w.Curves(set);
    // Clears the whole slot range, so slots beyond the point count keep nothing from an earlier
    // estimate, and a curve of fewer than two points ends with zeros.
    for (Int k = 1; k <= Work::CurveSlots; ++k) {
        w.TemperatureError(k, set) = 0.0;
        w.QualityError(k, set) = 0.0;
    }
    Real sumT = 0.0, sumX = 0.0;
    Real hMin = 1e10, hMax = -1e10;
    const Int n = std::min<Int>(c.LevelPointCount, Work::CurveSlots);
    for (Int k = 2; k <= n; ++k) {
        const Real h0 = c.SpecificEnthalpy(k - 1);
        const Real width = c.SpecificEnthalpy(k) - h0;
        Real dT = 0.0, dx = 0.0;
        for (Int j = 1; j <= 3; ++j) {
            // Samples lie at the quarter points: an interval from 100 to 200 is read at 125, 150
            // and 175.
            const Real h = h0 + static_cast<Real>(j) * 0.25 * width;
            Real T1 = c.Temperature(k - 1), x1 = c.Quality(k - 1);
            // Copied before the straight reading overwrites T1 and x1, so both readings start from
            // the lower point's values.
            Real T2 = T1, x2 = x1;
            straight(h, T1, x1);
            curved(h, T2, x2);
            dT += std::abs(T2 - T1);
            dx += std::abs(x2 - x1);
        }
        // Trapezoid rule over four quarters, with the error at both curve points taken as zero:
        // differences of 0.2, 0.4 and 0.2 K give 0.2 K.
        w.TemperatureError(k, set) = 0.25 * dT;
        w.QualityError(k, set) = 0.25 * dx;
        // On a rising curve the interval must lie wholly inside the widened window; one that
        // straddles a limit by more than the margin is left out.
        if (c.Temperature(k - 1) > lower_K - kWindowMargin_K && c.Temperature(k) < upper_K + kWindowMargin_K) {
            sumT += w.TemperatureError(k, set) * w.TemperatureError(k, set) * width;
            sumX += w.QualityError(k, set) * w.QualityError(k, set) * width;
            hMin = std::min(hMin, h0);
            hMax = std::max(hMax, c.SpecificEnthalpy(k));
        }
    }
    // No qualifying interval leaves the span negative; intervals of no width leave it 0.
    const Real span = hMax - hMin;
    // Widths 100 and 300 with errors 0.2 and 0.4 K give sqrt(52 / 400), about 0.36 K.
    w.TemperatureError(1, set) = span > 0.0 ? std::sqrt(std::abs(sumT / span)) : 0.0;
    w.QualityError(1, set) = span > 0.0 ? std::sqrt(std::abs(sumX / span)) : 0.0;
}

void EstimateInterpolationError(Int set, Real lower_K, Real upper_K) {
    const Work& w = propertyWorkArrays();
    const Int stream = w.SetStream(set);
    const Real p = w.LevelPressure(set);
    auto reading = [stream, p](bool curved) {
        return [stream, p, curved](Real h, Real& T_K, Real& quality) {
            Real hGiven = h, slope = 0.0;
            Int status = 0;
            if (curved)
                ComputeStreamState(stream, kCurvedReading, kStateGivenEnthalpy, p, T_K, hGiven, quality, slope, status);
            else
                EvaluateStreamStateForErrorEstimate(stream, 0, kStateGivenEnthalpy, p, T_K, hGiven, quality, slope,
                                                    status);
        };
    };
    EstimateInterpolationErrorOf(set, lower_K, upper_K, reading(false), reading(true));
}

// Reads slot 1, so the estimate for this set must have been made first.
void WarnInterpolationError(PropertyPrintContext& context, Int stream, Int set, RunStatus& status) {
    const Real estimate_K = propertyWorkArrays().TemperatureError(1, set);
    if (estimate_K <= kInterpolationErrorLimit_K) return;
    const Int setParameter[] = {set};
    // The limit is tested against the full estimate, but the message carries half of it.
    WritePropertyPackageMessage(context, msg::ThxInterpolationError, stream, 0.5 * estimate_K, "     ", setParameter,
                                {}, status);
}

}  // namespace pf
