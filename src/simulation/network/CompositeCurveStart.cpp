// The composite-curve start estimate and its monotone smoothing.
#include "simulation/network/CompositeCurveStart.hpp"

#include <algorithm>
#include <cmath>

#include "properties/state/StreamState.hpp"
#include "simulation/flow/FlowStateEvaluation.hpp"
#include "stores/geometry/GridCounts.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AxialTemperatureEnvelopeWords.hpp"
#include "stores/run/words/CompositeCurveResultsWords.hpp"

namespace pf {

namespace {

//! Stream ends closer than this on the overlap coordinate count as one place [m].
constexpr Real kSameEndPosition_m = 1.0e-6;
//! Two smoothed fractions of a stream's ends closer than this count as equal:
//! the smoothed curve is then used unscaled.
constexpr Real kSameSmoothedFraction = 1.0e-12;
//! The least slope of the smoothed curve, as a share of its mean slope.
constexpr Real kLeastSlopeShare = 0.01;
//! A straightened stretch rises by this many times the least slope.
constexpr Real kStraightenedSlopeFactor = 1.01;

//! Entry i (1-based) of a span.
template <class T>
T& At(std::span<T> values, Int i) {
    return values[static_cast<std::size_t>(i - 1)];
}

//! The required-UA fraction of a point at overlap coordinate z: the smoothed
//! end fractions S interpolated (or extrapolated) between the sorted stream
//! ends around z, rescaled to the stream's own end fractions; 1 when all ends
//! lie at one place.
Real PointUAFraction(Int ends, Real z, const RealArray1<2 * ArrayModel::MaxStreams>& S, Real y1, Real w1, Real ratio) {
    const auto& position = arrayModel.CompositeStartPoints;
    Int a = 1;
    for (Int j = 2; j <= ends; ++j) {
        if (position(j) - position(a) < kSameEndPosition_m) continue;
        if (position(j) > z || j == ends) {
            const Real Sz = S(a) + (z - position(a)) / (position(j) - position(a)) * (S(j) - S(a));
            return y1 + ratio * (Sz - w1);
        }
        a = j;
    }
    return 1.0;
}

//! The pressure and specific enthalpy of stream s on the composite curves at
//! required-UA fraction y, linear between the composite points around it.
void CompositeStateAt(Int s, Int N, Real y, FlowState& state) {
    const ArrayModel& am = arrayModel;
    Real u0 = am.CompositeCurveResults(kCompositeUAFraction, 1);
    for (Int c = 2; c <= N; ++c) {
        const Real u = am.CompositeCurveResults(kCompositeUAFraction, c);
        if (u > y || c == N) {
            // Two points of one UA fraction carry one state: take the later.
            const Real f = u != u0 ? (y - u0) / (u - u0) : 1.0;
            const Real h0 = am.CompositeStreamEnthalpies(c - 1, s);
            const Real p0 = am.CompositeStreamPressures(c - 1, s);
            state.SpecificEnthalpy = h0 + f * (am.CompositeStreamEnthalpies(c, s) - h0);
            state.Pressure = p0 + f * (am.CompositeStreamPressures(c, s) - p0);
            return;
        }
        u0 = u;
    }
}

}  // namespace

void StartFromCompositeCurves(const SolverControlBlock& control, SectorTable& sectors, PointTable& points) {
    const ArrayModel& am = arrayModel;
    const Int ends = 2 * std::clamp<Int>(control.PathCount, 0, ArrayModel::MaxStreams);
    const Int N = std::clamp<Int>(gridCounts.words(kGridCompositePoints), 0, ArrayModel::MaxCompositePoints);
    if (ends < 1 || N < 2) return;

    RealArray1<2 * ArrayModel::MaxStreams> S{};
    const auto count = static_cast<std::size_t>(ends);
    SmoothMonotoneCurve(ends, std::span<const Real>(&am.CompositeStartValues(1), count),
                        std::span<const Real>(&am.CompositeStartPoints(1), count), std::span<Real>(&S(1), count));

    const Int sectorCount = std::clamp<Int>(control.SectorCount, 0, SectorTable::Extent1);
    for (Int k = 1; k <= sectorCount; ++k) {
        SectorRecord& sector = sectors(k);
        if (sector.Ipoint1 == 0 || sector.Ipoint2 == 0) continue;
        const Int s = sector.Istream;
        const Int i1 = am.CompositeStartIndex(kStreamFirstEnd, s);
        const Int i2 = am.CompositeStartIndex(kStreamSecondEnd, s);
        if (i1 == 0 || i2 == 0) continue;  // the stream is not on the curves
        const Real y1 = am.CompositeStartValues(i1);
        const Real w1 = S(i1);
        const Real dw = S(i2) - w1;
        // The rescaling keeps each stream's two ends at their own fractions.
        const Real ratio = std::abs(dw) > kSameSmoothedFraction ? (am.CompositeStartValues(i2) - y1) / dw : 1.0;

        for (Int p = sector.Ipoint1; p <= sector.Ipoint2; ++p) {
            PointRecord& point = points(p);
            const Real z = am.AxialTemperatureEnvelope(kAxialStationOverlap, point.Info(kPointInfoAxialIndex));
            const Real y = PointUAFraction(ends, z, S, y1, w1, ratio);
            CompositeStateAt(s, N, y, point.PointFlowState);
            EvaluateFlowState(s, kStateGivenEnthalpy, point.PointFlowState);
        }
        const FlowState& first = points(sector.Ipoint1).PointFlowState;
        const FlowState& last = points(sector.Ipoint2).PointFlowState;
        sector.InletHT.PointFlowState = sector.InletState = sector.StartInletState = first;
        sector.OutletHT.PointFlowState = sector.OutletState = sector.StartOutletState = last;
    }
}

void SmoothMonotoneCurve(Int n, std::span<const Real> y, std::span<const Real> x, std::span<Real> smoothed) {
    if (n < 1) return;
    const auto size = static_cast<std::size_t>(n);
    if (y.size() < size || x.size() < size || smoothed.size() < size)
        throw InternalError("SmoothMonotoneCurve", n,
                            static_cast<Int>(std::min({y.size(), x.size(), smoothed.size()})));
    Int lowest = 1;
    Int highest = 1;
    for (Int i = 1; i <= n; ++i) {
        At(smoothed, i) = At(y, i);
        if (At(y, i) < At(y, lowest)) lowest = i;
        if (At(y, i) > At(y, highest)) highest = i;
    }
    const Real spread = At(x, n) - At(x, 1);
    if (!(spread > 0.0)) return;  // every point at one place: no slope to keep
    const bool rising = At(x, highest) > At(x, lowest);
    Real meanSlope = (At(y, highest) - At(y, lowest)) / spread;
    if (At(x, lowest) > At(x, highest)) meanSlope = -meanSlope;
    const Real g = kLeastSlopeShare * meanSlope;

    for (Int pass = 1; pass <= n; ++pass) {
        Int failing = 0;
        for (Int i = 2; i <= n && failing == 0; ++i) {
            const Real bound = At(smoothed, i - 1) + g * (At(x, i) - At(x, i - 1));
            const bool holds = rising ? At(smoothed, i) >= bound : At(smoothed, i) <= bound;
            if (!holds) failing = i;
        }
        if (failing == 0) return;
        Int first = 0;
        Int last = 0;
        StraightenCurveStretch(n, failing - 1, x, g, smoothed, first, last);
    }
}

void StraightenCurveStretch(Int n, Int start, std::span<const Real> x, Real minimumSlope, std::span<Real> y, Int& first,
                            Int& last) {
    const auto size = static_cast<std::size_t>(n);
    if (start < 1 || start > n || x.size() < size || y.size() < size)
        throw InternalError("StraightenCurveStretch", start, n);
    const Real g = minimumSlope;
    const Real D = g * (At(x, n) - At(x, 1));
    const bool rising = g >= 0.0;
    const Real yStart = At(y, start);
    first = last = start;
    Int extreme = start;

    // Forwards while the points stay within the least rise of the start.
    for (Int i = start + 1; i <= n; ++i) {
        const Real yi = At(y, i);
        if (rising ? yi < At(y, extreme) : yi > At(y, extreme)) extreme = i;
        if (rising ? yi > yStart + D : yi < yStart + D) break;
        last = i;
    }
    // Backwards while the points stay within the least rise of the extreme.
    const Real yExtreme = At(y, extreme);
    for (Int i = start - 1; i >= 1; --i) {
        const Real yi = At(y, i);
        if (rising ? yi < yExtreme - D : yi > yExtreme - D) break;
        first = i;
    }

    Real ym = 0.0;
    Real xm = 0.0;
    Real yLow = At(y, first);
    Real yHigh = At(y, first);
    for (Int i = first; i <= last; ++i) {
        ym += At(y, i);
        xm += At(x, i);
        yLow = std::min(yLow, At(y, i));
        yHigh = std::max(yHigh, At(y, i));
    }
    const auto points = static_cast<Real>(last - first + 1);
    ym /= points;
    xm /= points;
    // A stretch at an end of the curve is pinned at that end.
    if (first == 1) {
        ym = rising ? yLow : yHigh;
        xm = At(x, 1);
    } else if (last == n) {
        ym = rising ? yHigh : yLow;
        xm = At(x, n);
    }
    for (Int i = first; i <= last; ++i) At(y, i) = ym + kStraightenedSlopeFactor * g * (At(x, i) - xm);
}

}  // namespace pf
