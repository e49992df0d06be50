// The build of a stream's heat-load curve and its steps: the even points, the
// bubble and dew points, the refinement of the two-phase stretch and the
// rising temperatures.
#include <algorithm>
#include <cmath>
#include <string>

#include "properties/state/StreamState.hpp"
#include "stores/ResetStore.hpp"
#include "stores/streams/HeatLoadCurve.hpp"
#include "streams/curves/HeatLoadCurves.hpp"

namespace pf {

namespace {

constexpr Int kEvenPoints = 200;
constexpr Real kQualityTolerance = 1e-7;
constexpr Real kSmallestPressure = 0.01;   // [Pa] below it the caller names no pressure
constexpr Real kEnthalpyTolerance = 1.0;   // [J/kg] ends closer than this count as equal
constexpr Real kVapourSideJump = 10000.0;  // [J/kg] a temperature step across a saturation temperature
constexpr Real kNarrowTwoPhase = 0.1;      // [K] a two-phase stretch too narrow to refine
constexpr Real kRisingStep = 1e-4;         // [K] the least rise from point to point
constexpr Int kRefinement = 1;             // the state evaluation's refinement flag

//! How quality crossings are recognised along the curve: normally, or for a
//! stream whose bubble state reads as vapour (1) or whose dew state reads as
//! liquid (2).
constexpr Int kCrossingNormal = 0;
constexpr Int kCrossingBubbleAsVapour = 1;
constexpr Int kCrossingDewAsLiquid = 2;

constexpr Int kBubble = 1;
constexpr Int kDew = 2;

void CheckStream(Int stream, const char* routine) {
    if (stream < 1 || stream > HeatLoadCurve::MaxStreams)
        throw InternalError(routine, stream, HeatLoadCurve::MaxStreams);
}

CurveState PointAt(Int k, Int s) {
    const HeatLoadCurve& c = heatLoadCurve;
    return {c.CurvePressure(k, s), c.CurveTemperature(k, s), c.CurveEnthalpy(k, s), c.CurveQuality(k, s)};
}

void StorePoint(Int k, Int s, const CurveState& p) {
    HeatLoadCurve& c = heatLoadCurve;
    c.CurvePressure(k, s) = p.Pressure;
    c.CurveTemperature(k, s) = p.Temperature;
    c.CurveEnthalpy(k, s) = p.Enthalpy;
    c.CurveQuality(k, s) = p.Quality;
}

//! The state `mode` of the stream at the state's pressure, filled into it; the
//! evaluation's status.
Int EvaluateState(Int stream, Int mode, CurveState& state) {
    Real slope = 0.0;
    Int status = 0;
    ComputeStreamState(stream, kRefinement, mode, state.Pressure, state.Temperature, state.Enthalpy, state.Quality,
                       slope, status);
    return status;
}

//! The state weighted wa on a and 1 - wa on b (pressure, temperature, enthalpy
//! and quality), as the start of a re-evaluation.
CurveState Blend(const CurveState& a, const CurveState& b, Real wa) {
    const Real wb = 1.0 - wa;
    return {wa * a.Pressure + wb * b.Pressure, wa * a.Temperature + wb * b.Temperature,
            wa * a.Enthalpy + wb * b.Enthalpy, wa * a.Quality + wb * b.Quality};
}

//! True when endA lies more than 1 J/kg above endB in enthalpy: endA is then
//! the curve's high end, otherwise endB is.
bool EndAIsHigh(const CurveState& endA, const CurveState& endB) {
    return endA.Enthalpy > endB.Enthalpy + kEnthalpyTolerance;
}

//! Records a quality crossing between the previous point (x') and point k (x).
void NoteQualityCrossing(Int regime, Int s, Int k, Real previous, Real x) {
    HeatLoadCurve& c = heatLoadCurve;
    constexpr Real lo = kQualityTolerance;
    constexpr Real hi = 1.0 - kQualityTolerance;
    const bool bubble = regime == kCrossingBubbleAsVapour ? (x < hi && previous > hi) : (x > lo && previous < lo);
    const bool dew = regime == kCrossingDewAsLiquid ? (x < lo && previous > lo) : (x > hi && previous < hi);
    if (bubble) c.BubblePointIndex(s) = k - 1;
    if (dew) c.DewPointIndex(s) = k;
}

}  // namespace

void ResetHeatLoadCurves() { ResetStore(heatLoadCurve); }

void FindBubbleAndDewStates(Int stream, Real p0, const CurveState& endA, const CurveState& endB,
                            PhaseChangeStates& found) {
    CheckStream(stream, "FindBubbleAndDewStates");
    HeatLoadCurve& c = heatLoadCurve;
    found = {};
    // A vapour stream takes the pressure of its end of lower enthalpy, a liquid
    // stream that of its end of higher enthalpy.
    Real p = endA.Pressure;
    const Int code = c.EndPhaseCode(stream);
    if (p0 > kSmallestPressure) {
        p = p0;
    } else if (code == kEndsPhaseChange) {
        p = 0.5 * (endA.Pressure + endB.Pressure);
    } else if ((code == kEndsVapour && endA.Enthalpy > endB.Enthalpy + kEnthalpyTolerance) ||
               (code == kEndsLiquid && endA.Enthalpy < endB.Enthalpy + kEnthalpyTolerance)) {
        p = endB.Pressure;
    }

    CurveState bubble{p};
    if (EvaluateState(stream, kStateAtBubblePoint, bubble) == kStateValid) {
        found.bubble = bubble;
        found.bubbleFound = true;
        c.BubbleState(stream) = bubble;
    } else {
        c.EndPhaseCode(stream) = -c.EndPhaseCode(stream);
    }
    CurveState dew{p};
    if (EvaluateState(stream, kStateAtDewPoint, dew) == kStateValid) {
        found.dew = dew;
        found.dewFound = true;
        c.DewState(stream) = dew;
    }
}

void EvaluateHeatLoadCurvePoint(Int stepMode, Int stream, Int index, CurveState& point) {
    CheckStream(stream, "EvaluateHeatLoadCurvePoint");
    const Real before = point.Enthalpy;
    EvaluateState(stream, stepMode, point);  // a failed evaluation leaves what it gives
    if (index <= 0) return;
    // A temperature step onto a pure fluid's saturation temperature reads the
    // liquid side; a jump this large means the curve has crossed to the vapour.
    if (stepMode == kCurveTemperatureSteps && std::abs(point.Enthalpy - before) > kVapourSideJump)
        EvaluateState(stream, kStateGivenTemperatureVapour, point);
    StorePoint(index, stream, point);
}

void InsertHeatLoadCurvePoint(Int position, Int stream, const CurveState& state) {
    CheckStream(stream, "InsertHeatLoadCurvePoint");
    HeatLoadCurve& c = heatLoadCurve;
    const Int n = c.CurvePointCount(stream);
    if (n >= HeatLoadCurve::MaxPoints) return;
    if (position < 1 || position > n + 1) throw InternalError("InsertHeatLoadCurvePoint", position, n + 1);
    c.CurvePointCount(stream) = n + 1;
    if (c.BubblePointIndex(stream) >= position) ++c.BubblePointIndex(stream);
    if (c.DewPointIndex(stream) >= position) ++c.DewPointIndex(stream);
    for (Int k = n; k >= position; --k) StorePoint(k + 1, stream, PointAt(k, stream));
    StorePoint(position, stream, state);
}

void DeleteHeatLoadCurvePoint(Int position, Int stream) {
    CheckStream(stream, "DeleteHeatLoadCurvePoint");
    HeatLoadCurve& c = heatLoadCurve;
    const Int n = c.CurvePointCount(stream);
    if (position < 1 || position > n) throw InternalError("DeleteHeatLoadCurvePoint", position, n);
    c.CurvePointCount(stream) = n - 1;
    if (c.BubblePointIndex(stream) > position) --c.BubblePointIndex(stream);
    if (c.DewPointIndex(stream) > position) --c.DewPointIndex(stream);
    for (Int k = position; k < n; ++k) StorePoint(k, stream, PointAt(k + 1, stream));
}

void InsertBubbleOrDewPoint(Int which, Int stepMode, Int stream) {
    CheckStream(stream, "InsertBubbleOrDewPoint");
    HeatLoadCurve& c = heatLoadCurve;
    const bool bubble = which == kBubble;
    const Int lo = bubble ? c.BubblePointIndex(stream) : c.DewPointIndex(stream) - 1;
    const Int hi = lo + 1;
    const Int mode = bubble ? kStateAtBubblePoint : kStateAtDewPoint;
    const CurveState a = PointAt(lo, stream);
    const CurveState b = PointAt(hi, stream);

    // The state at a trial pressure places the point in the interval; the
    // dew point just after an inserted bubble point keeps that point's pressure.
    CurveState trial{0.5 * (a.Pressure + b.Pressure)};
    if (!bubble && c.BubblePointIndex(stream) == c.DewPointIndex(stream) - 1) trial.Pressure = a.Pressure;
    if (EvaluateState(stream, mode, trial) != kStateValid) return;
    Real f = stepMode == kCurveTemperatureSteps ? (trial.Temperature - a.Temperature) / (b.Temperature - a.Temperature)
                                                : (trial.Enthalpy - a.Enthalpy) / (b.Enthalpy - a.Enthalpy);
    if (std::isnan(f)) f = 0.5;
    f = std::clamp(f, 0.0, 1.0);

    CurveState work{a.Pressure + f * (b.Pressure - a.Pressure)};
    if (EvaluateState(stream, mode, work) != kStateValid) return;

    // A bubble point at the curve's first point or a dew point at its last is
    // that end point itself.
    const Int n = c.CurvePointCount(stream);
    const bool atEnd = bubble ? lo == 1 && std::abs(work.Enthalpy - a.Enthalpy) <= kEnthalpyTolerance
                              : hi == n && std::abs(work.Enthalpy - b.Enthalpy) <= kEnthalpyTolerance;
    if (!atEnd) {
        InsertHeatLoadCurvePoint(hi, stream, work);
        // Each index then names the inserted point itself.
        if (c.CurvePointCount(stream) > n) {
            if (bubble)
                ++c.BubblePointIndex(stream);
            else
                --c.DewPointIndex(stream);
        }
    }
    (bubble ? c.BubbleState(stream) : c.DewState(stream)) = work;
}

void RefineTwoPhaseSegment(Int stepMode, Int stream) {
    CheckStream(stream, "RefineTwoPhaseSegment");
    HeatLoadCurve& c = heatLoadCurve;
    const Int b = c.BubblePointIndex(stream);
    const Int d = c.DewPointIndex(stream);
    if (b != 0 && d != 0) {
        const CurveState bubble = PointAt(b, stream);
        const CurveState dew = PointAt(d, stream);
        const Real width = std::abs(dew.Temperature - bubble.Temperature);
        if (width < kNarrowTwoPhase) {
            // A pure fluid: the dew point just above the bubble point.
            if (width < kRisingStep) {
                c.CurveTemperature(d, stream) = bubble.Temperature + kRisingStep;
                c.DewState(stream).Temperature = bubble.Temperature + kRisingStep;
            }
        } else if (d > b + 3) {
            // The points next to the bubble and the dew point move halfway to
            // their outer neighbours.
            CurveState next = Blend(bubble, PointAt(b + 2, stream), 0.5);
            EvaluateHeatLoadCurvePoint(stepMode, stream, b + 1, next);
            CurveState before = Blend(dew, PointAt(d - 2, stream), 0.5);
            EvaluateHeatLoadCurvePoint(stepMode, stream, d - 1, before);
        } else {
            // A stretch of at most two points between them gets the states at
            // 30 % and 70 % of the way from the bubble to the dew point instead.
            for (Int k = b + 1; k < d; ++k) DeleteHeatLoadCurvePoint(b + 1, stream);
            for (const Real wBubble : {0.7, 0.3}) {
                CurveState inner = Blend(bubble, dew, wBubble);
                EvaluateHeatLoadCurvePoint(stepMode, stream, 0, inner);
                InsertHeatLoadCurvePoint(c.DewPointIndex(stream), stream, inner);
            }
        }
    }
    // The points just outside the stretch move halfway towards it.
    const Int bubbleNow = c.BubblePointIndex(stream);
    if (bubbleNow > 2) {
        CurveState p = Blend(PointAt(bubbleNow - 1, stream), PointAt(bubbleNow, stream), 0.5);
        EvaluateHeatLoadCurvePoint(stepMode, stream, bubbleNow - 1, p);
    }
    const Int dewNow = c.DewPointIndex(stream);
    if (dewNow > 0 && dewNow < c.CurvePointCount(stream) - 1) {
        CurveState p = Blend(PointAt(dewNow, stream), PointAt(dewNow + 1, stream), 0.5);
        EvaluateHeatLoadCurvePoint(stepMode, stream, dewNow + 1, p);
    }
}

void EnforceRisingCurveTemperatures(Int stream, const CurveState& endA, CurveState& endB) {
    CheckStream(stream, "EnforceRisingCurveTemperatures");
    HeatLoadCurve& c = heatLoadCurve;
    const Int n = c.CurvePointCount(stream);
    if (n < 1) return;
    // The outlet end (endB) is the one that moves: up from the inlet when it
    // lies above it in enthalpy, down from it otherwise.
    if (endB.Enthalpy > endA.Enthalpy) {
        for (Int k = 2; k <= n; ++k)
            c.CurveTemperature(k, stream) =
                std::max(c.CurveTemperature(k, stream), c.CurveTemperature(k - 1, stream) + kRisingStep);
        endB.Temperature = c.CurveTemperature(n, stream);
    } else {
        for (Int k = n - 1; k >= 1; --k)
            c.CurveTemperature(k, stream) =
                std::min(c.CurveTemperature(k, stream), c.CurveTemperature(k + 1, stream) - kRisingStep);
        endB.Temperature = c.CurveTemperature(1, stream);
    }
}

void BuildHeatLoadCurve(Int stepMode, Int stream, const CurveState& endA, CurveState& endB) {
    CheckStream(stream, "BuildHeatLoadCurve");
    HeatLoadCurve& c = heatLoadCurve;
    c.CurvePointCount(stream) = kEvenPoints;
    c.BubblePointIndex(stream) = 0;
    c.DewPointIndex(stream) = 0;

    Int& code = c.EndPhaseCode(stream);
    code = kEndsPhaseChange;
    if (std::max(endA.Quality, endB.Quality) < kQualityTolerance) code = kEndsLiquid;
    if (std::min(endA.Quality, endB.Quality) > 1.0 - kQualityTolerance) code = kEndsVapour;

    // Crossings are read against the stream's own bubble and dew states; when
    // either cannot be evaluated for it they are read the normal way.
    PhaseChangeStates ends;
    FindBubbleAndDewStates(stream, 0.0, endA, endB, ends);
    Int regime = kCrossingNormal;
    if (ends.bubbleFound && ends.dewFound) {
        if (ends.bubble.Quality > 1.0 - kQualityTolerance) regime = kCrossingBubbleAsVapour;
        if (ends.dew.Quality < kQualityTolerance) regime = kCrossingDewAsLiquid;
    }

    const bool aHigh = EndAIsHigh(endA, endB);
    const CurveState& low = aHigh ? endB : endA;
    const CurveState& high = aHigh ? endA : endB;
    constexpr Real steps = kEvenPoints - 1;
    const Real dP = (high.Pressure - low.Pressure) / steps;
    const Real dT = (high.Temperature - low.Temperature) / steps;
    Real dh = (high.Enthalpy - low.Enthalpy) / steps;
    if (!aHigh) dh = std::max(dh, kEnthalpyTolerance);  // a stream without duty still rises in enthalpy

    StorePoint(1, stream, low);
    Real previous = low.Quality;
    for (Int k = 2; k <= kEvenPoints; ++k) {
        CurveState work = PointAt(k - 1, stream);
        if (k == kEvenPoints) {
            work = high;
        } else {
            work.Pressure += dP;
            if (stepMode == kCurveTemperatureSteps)
                work.Temperature += dT;
            else
                work.Enthalpy += dh;
        }
        EvaluateHeatLoadCurvePoint(stepMode, stream, k, work);
        NoteQualityCrossing(regime, stream, k, previous, work.Quality);
        previous = work.Quality;
    }

    // A curve that ends liquid at its high end although it changes phase: the
    // two-phase stretch lies beyond it, and the bubble and dew states at its
    // last pressure go after it.
    if (code == kEndsPhaseChange && c.CurveQuality(kEvenPoints, stream) < kQualityTolerance &&
        regime == kCrossingNormal) {
        PhaseChangeStates last;
        FindBubbleAndDewStates(stream, c.CurvePressure(kEvenPoints, stream), endA, endB, last);
        if (last.bubbleFound && last.dewFound) {
            InsertHeatLoadCurvePoint(kEvenPoints, stream, last.bubble);
            InsertHeatLoadCurvePoint(kEvenPoints + 2, stream, last.dew);
            c.BubblePointIndex(stream) = kEvenPoints + 1;
            c.DewPointIndex(stream) = kEvenPoints + 2;
        }
    }

    if (c.BubblePointIndex(stream) >= 1) InsertBubbleOrDewPoint(kBubble, stepMode, stream);
    if (c.DewPointIndex(stream) >= 1) InsertBubbleOrDewPoint(kDew, stepMode, stream);
    RefineTwoPhaseSegment(stepMode, stream);

    const Int n = c.CurvePointCount(stream);
    for (Int k = 2; k <= n; ++k) {
        if (c.CurveTemperature(k, stream) < c.CurveTemperature(k - 1, stream)) {
            EnforceRisingCurveTemperatures(stream, endA, endB);
            break;
        }
    }
}

}  // namespace pf
