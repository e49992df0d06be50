// A stream's own phase-composition tables read at any pressure: the levels
// that bracket it, their key points moved to it, and the K-values, phase
// values, compositions and states interpolated between the levels.
#include "properties/equilibrium/InputPhaseTables.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "properties/equilibrium/KValues.hpp"
#include "properties/state/InterpolateTable1D.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

namespace {

using Input = DataSetInputStore;
using PointReals = RealArray1<Input::CurveSlots>;

//! A pressure within this of 0 [Pa] reads the first level alone.
constexpr Real kLeastQueryPressure_Pa = 1.0e-3;
//! The stream's level mode that interpolates between its levels.
constexpr Int kSeveralLevels = 1;
//! The columns of the T-h-x points.
constexpr Int kColumnTemperature = 1;
constexpr Int kColumnEnthalpy = 2;
constexpr Int kColumnQuality = 3;
//! Words of BoundaryPointsGiven.
constexpr Int kBubbleGiven = 1;
constexpr Int kDewGiven = 2;
//! How far beyond the end key point the shift of a reading fades out, per
//! query variable: at least 10 K, 1e4 J/kg, or a quality of 0.1 (the end key
//! points' qualities are the same at every level, so the quality scale is that
//! alone), or the change of the end key point between the levels.
constexpr Real kFadeTemperature_K = 10.0;
constexpr Real kFadeEnthalpy = 1.0e4;
constexpr Real kFadeQuality = 0.1;
//! A first key point colder than this [K] means the levels have none.
constexpr Real kLeastKeyTemperature_K = 0.1;
//! The K table: point ratios y/x at most 1000, the interpolated K at least
//! 1e-4; neighbouring end K-values closer than 1e-6 drop the end point.
constexpr Real kLargestTableK = 1000.0;
constexpr Real kSmallestTableK = 1.0e-4;
constexpr Real kSameK = 1.0e-6;
//! A second-liquid composition above this at an end of the range counts.
constexpr Real kSecondLiquidPresent = 1.0e-6;
//! Compositions summing above this are normalised.
constexpr Real kLeastCompositionSum = 1.0e-10;

Int PointIndex(Int i) { return std::clamp<Int>(i, 0, Input::CurveSlots); }

bool IsSet(Int k) { return k >= 1 && k <= Input::DataSetCapacity; }

//! The stream whose data sets |stream| reads; 0 outside 1..20.
Int TableStream(Int stream) {
    const Int n = std::abs(stream);
    if (n < 1 || n > Input::StreamCount) return 0;
    const PropertyWorkArrays& w = propertyWorkArrays();
    if (stream > 0 && w.StreamSlotKind(n) != 0 && w.StreamParent(n) > 0)
        return w.StreamParent(n) <= Input::StreamCount ? w.StreamParent(n) : 0;
    return n;
}

//! The composition components of stream 1..20, held within 0..50.
Int CompositionCount(Int n) {
    return std::clamp<Int>(dataSetInputStore().StreamCompositionCount(n), 0, Input::ComponentCount);
}

//! The bracketing levels, their readings at the query and the pressure weight
//! of the upper level: what every reader of the tables starts from.
struct LevelReading {
    Int lower = 0;
    Int upper = 0;
    Int mode = kReadOneLevel;
    Real f = 0.0;
    LevelKeyState first{};
    LevelKeyState last{};
    LevelShifts shift{};
    LevelPointRanges range{};
    //! Level k's data set.
    Int Set(Int k) const { return k == 1 ? lower : upper; }
    Int Levels() const { return lower == upper ? 1 : 2; }
};

//! The levels of `stream` at the query, its pressure element made positive.
//! lower 0: the stream has no tables to read.
LevelReading ReadLevels(Int stream, Int variable, InputTableQuery& query) {
    LevelReading r;
    const Real p = query(kQueryPressure);
    FindBracketingLevels(stream, p, r.lower, r.upper, r.mode);
    query(kQueryPressure) = std::abs(p);
    if (r.lower == 0) return r;
    InterpolateTableBetweenLevels(variable, r.lower, r.upper, r.mode, query, r.first, r.last, r.shift, r.range);
    if (r.lower != r.upper) {
        const Input& d = dataSetInputStore();
        r.f = (std::abs(p) - d.DataSetPressure(r.lower)) / (d.DataSetPressure(r.upper) - d.DataSetPressure(r.lower));
    }
    return r;
}

//! Level 1 assigns, level 2 mixes by the upper level's weight f.
void Blend(Real& out, Real value, Int level, Real f) { out = level == 1 ? value : (1.0 - f) * out + f * value; }

//! Column `column` of set k's T-h-x points as a table for InterpolateTable1D.
PointReals ThxColumn(Int column, Int k) {
    const Input& d = dataSetInputStore();
    PointReals out{FillWith, NotGivenReal};
    for (Int i = 1; i <= Input::CurveSlots; ++i) out(i) = d.InputThxCurve(i, column, k);
    return out;
}

std::span<const Real> Span(const PointReals& values) {
    return {values.data(), static_cast<std::size_t>(Input::CurveSlots)};
}

//! y(q) over points a..b of set k, against column `given` of its T-h-x points.
Real ReadColumn(Int a, Int b, Int method, Int given, Int k, const PointReals& y, Real q, Real& slope) {
    const PointReals x = ThxColumn(given, k);
    Real value = 0.0;
    Int status = 0;
    InterpolateTable1D(a, b, Span(x), Span(y), {}, method, q, value, slope, status);
    return value;
}

Real ReadColumn(Int a, Int b, Int method, Int given, Int k, const PointReals& y, Real q) {
    Real slope = 0.0;
    return ReadColumn(a, b, method, given, k, y, q, slope);
}

//! Where a query lies against the levels' key points, with the tolerances.
bool BelowFirstKeyPoint(const LevelReading& r, Int variable, Real q) {
    return q < r.first(variable + 1) - kInputTableTolerances[variable];
}
bool AboveLastKeyPoint(const LevelReading& r, Int variable, Real q) {
    return q > r.last(variable + 1) + kInputTableTolerances[variable];
}

//! The liquid composition of component c at point i of set k that K = y/x
//! divides by: the first liquid, mixed with the second by their mole
//! fractions when the second liquid holds the component at an end of the range.
Real LiquidForK(Int i, Int c, Int k, bool withSecondLiquid) {
    const Input& d = dataSetInputStore();
    const Real x = d.LiquidComposition(i, c, k);
    if (!withSecondLiquid) return x;
    const Real first = d.PhaseMoleFraction(i, kLiquidPhase, k);
    const Real second = d.PhaseMoleFraction(i, kSecondLiquidPhase, k);
    const Real omega = first + second != 0.0 ? second / (first + second) : 0.0;
    return (1.0 - omega) * x + omega * d.SecondLiquidComposition(i, c, k);
}

//! y/x held at most 1000; a liquid without the component reads as 1000.
Real PointK(Real y, Real x) { return x > 0.0 ? std::min(y / x, kLargestTableK) : kLargestTableK; }

//! K of composition component c in level k of the reading.
Real LevelK(const LevelReading& r, Int level, Int c, Int method, Int variable, Real q) {
    const Input& d = dataSetInputStore();
    const Int k = r.Set(level);
    Int a = 0, b = 0;
    if (variable == kQueryBubblePoint || variable == kQueryDewPoint) {
        a = b = r.range(1, level);
    } else {
        a = PointIndex(d.BubblePointIndex(k));
        b = PointIndex(d.DewPointIndex(k));
        if (d.BoundaryPointsGiven(kBubbleGiven, k) == 0) a = a + 1;
        if (d.BoundaryPointsGiven(kDewGiven, k) == 0) b = std::max(a, b - 1);
    }
    // A range that starts after it ends (a bubble point not given that is
    // also the dew point) reads its last point; no point outside the table.
    b = std::clamp<Int>(b, 1, Input::CurveSlots);
    a = std::clamp<Int>(a, 1, b);
    const bool withSecondLiquid = d.SecondLiquidComposition(a, c, k) > kSecondLiquidPresent ||
                                  d.SecondLiquidComposition(b, c, k) > kSecondLiquidPresent;
    if (variable == kQueryBubblePoint || variable == kQueryDewPoint) {
        // At the bubble or dew point the ratio is read as it stands.
        const Real x = LiquidForK(a, c, k, withSecondLiquid);
        return x > 0.0 ? d.VapourComposition(a, c, k) / x : kLargestTableK;
    }

    PointReals Q{FillWith, NotGivenReal};
    for (Int i = a; i <= b; ++i) Q(i) = PointK(d.VapourComposition(i, c, k), LiquidForK(i, c, k, withSecondLiquid));
    if (b > a && std::abs(Q(b) - Q(b - 1)) < kSameK) --b;
    if (b > a && std::abs(Q(a) - Q(a + 1)) < kSameK) ++a;
    const Real K = ReadColumn(a, b, method, variable, k, Q, q + r.shift(level, variable));
    return std::max(K, kSmallestTableK);
}

//! The point range of a level for the phase readings: the bubble point below
//! the first key point (or in a liquid set), the dew point above the last (or
//! in a vapour set), else the level's range.
void PhaseRange(const LevelReading& r, Int level, Int variable, Real q, Int& a, Int& b) {
    const Input& d = dataSetInputStore();
    const Int k = r.Set(level);
    a = r.range(1, level);
    b = r.range(2, level);
    const Int phase = d.DataSetPhaseCode(k);
    if (phase == kLiquidOnly || BelowFirstKeyPoint(r, variable, q))
        a = b = std::max<Int>(1, PointIndex(d.BubblePointIndex(k)));
    if (phase == kVapourOnly || AboveLastKeyPoint(r, variable, q))
        a = b = std::max<Int>(1, PointIndex(d.DewPointIndex(k)));
}

//! Column `phase` of a per-point, per-phase table of set k.
template <typename Table>
PointReals PhaseColumn(const Table& table, Int phase, Int k) {
    PointReals out{FillWith, NotGivenReal};
    for (Int i = 1; i <= Input::CurveSlots; ++i) out(i) = table(i, phase, k);
    return out;
}

}  // namespace

void FindBracketingLevels(Int stream, Real pressure_Pa, Int& lower, Int& upper, Int& levelMode) {
    const Input& d = dataSetInputStore();
    lower = upper = 0;
    levelMode = kReadOneLevel;
    const Int n = TableStream(stream);
    if (n == 0) return;
    const Int f = d.StreamFirstDataSet(n);
    const Int l = d.StreamLastDataSet(n);
    if (!IsSet(f) || !IsSet(l) || l < f) return;

    Real p = pressure_Pa;
    if (p > kLeastQueryPressure_Pa) {
        levelMode = d.StreamLevelMode(n) == kSeveralLevels ? kInterpolateLevels : kReadOneLevel;
    } else if (p <= -kLeastQueryPressure_Pa) {
        levelMode = kInterpolateLevels;
        p = -p;
    }
    lower = upper = f;
    if (f == l || levelMode == kReadOneLevel) return;

    const Real pf = d.DataSetPressure(f);
    const Real pl = d.DataSetPressure(l);
    const bool rising = pf <= pl;
    const auto atOrBefore = [&](Real pk) { return rising ? p <= pk : p >= pk; };
    const auto atOrBeyond = [&](Real pk) { return rising ? p >= pk : p <= pk; };
    if (atOrBefore(pf)) {
        upper = f + 1;
    } else if (atOrBeyond(pl)) {
        lower = upper = l;
    } else {
        for (lower = f; lower < l - 1; ++lower)
            if (!atOrBeyond(d.DataSetPressure(lower + 1))) break;
        upper = lower + 1;
    }
    if (lower == upper) return;
    // Exactly one set without a bubble point: the other serves alone.
    const bool lowerBubble = d.BubblePointIndex(lower) != 0;
    const bool upperBubble = d.BubblePointIndex(upper) != 0;
    if (lowerBubble && !upperBubble) upper = lower;
    if (!lowerBubble && upperBubble) lower = upper;
    // Two levels need two distinct positive pressures to be weighed by and
    // moved along ln p between; otherwise the lower one serves alone.
    const Real pLower = d.DataSetPressure(lower);
    const Real pUpper = d.DataSetPressure(upper);
    if (lower != upper && !(pLower > 0.0 && pUpper > 0.0 && pLower != pUpper)) upper = lower;
}

void InterpolateTableBetweenLevels(Int variable, Int lower, Int upper, Int levelMode, const InputTableQuery& query,
                                   LevelKeyState& first, LevelKeyState& last, LevelShifts& shift,
                                   LevelPointRanges& range) {
    const Input& d = dataSetInputStore();
    const auto KP = [&](Int j, Int w, Int k) { return d.SingleLevelBoundaryData(k).KeyPointValues(j, w); };
    const Real P = query(kQueryPressure);
    const bool saturation = variable == kQueryBubblePoint || variable == kQueryDewPoint;
    const Real q = saturation ? 0.0 : query(variable + 1);

    range(1, 1) = range(1, 2) = 1;
    range(2, 1) = std::max<Int>(1, PointIndex(d.DataSetPointCount(lower)));
    range(2, 2) = std::max<Int>(1, PointIndex(d.DataSetPointCount(upper)));
    const Int n = std::clamp<Int>(d.SingleLevelBoundaryData(lower).KeyPointCount, 0, Input::KeyPoints);
    first = LevelKeyState{};
    last = LevelKeyState{};
    shift = LevelShifts{};
    if (n == 0) return;
    first(kQueryPressure) = last(kQueryPressure) = P;

    const Real pLower = d.DataSetPressure(lower);
    const Real pUpper = d.DataSetPressure(upper);
    RealArray2<Input::KeyPoints, 3> S{};
    for (Int j = 1; j <= n; ++j)
        for (Int w = 1; w <= 3; ++w)
            S(j, w) = lower == upper ? d.SingleLevelBoundaryData(lower).KeyPointSlopes(j, w)
                                     : (KP(j, w, upper) - KP(j, w, lower)) / std::log(pUpper / pLower);

    // The key points are ordered by the given variable; the bubble and dew
    // point variables order them by temperature.
    const Int order = saturation ? kColumnTemperature : variable;
    const Int levels = lower == upper ? 1 : 2;
    for (Int level = 1; level <= levels; ++level) {
        const Int s = level == 1 ? lower : upper;
        const Real ps = d.DataSetPressure(s);
        const Real delta = levelMode == kInterpolateLevels && P > 0.0 && ps > 0.0 ? std::log(P / ps) : 0.0;
        RealArray2<Input::KeyPoints, 3> A{};
        for (Int j : {Int{1}, n})
            for (Int w = 1; w <= 3; ++w) A(j, w) = KP(j, w, s) + delta * S(j, w);
        // Crossed ends meet at their mean temperature and enthalpy.
        if (A(n, order) < A(1, order)) {
            for (Int w : {kColumnTemperature, kColumnEnthalpy}) A(1, w) = A(n, w) = 0.5 * (A(1, w) + A(n, w));
        }
        const Real f = levels == 2 ? (P - pLower) / (pUpper - pLower) : 0.0;
        for (Int w = 1; w <= 3; ++w) {
            Blend(first(w + 1), A(1, w), level, f);
            Blend(last(w + 1), A(n, w), level, f);
        }

        // The bubble and dew points: each level is read at its own point,
        // shifted to the moved one.
        if (variable == kQueryBubblePoint || variable == kQueryDewPoint) {
            const bool bubble = variable == kQueryBubblePoint;
            for (Int w = 1; w <= 3; ++w)
                shift(level, w) = bubble ? KP(1, w, s) - first(w + 1) : KP(n, w, s) - last(w + 1);
            range(1, level) = range(2, level) = PointIndex(bubble ? d.BubblePointIndex(s) : d.DewPointIndex(s));
            continue;
        }

        // Interior key points: one level spreads them between its moved ends
        // as they lay between its own; two move them along their slopes.
        for (Int j = 2; j <= n - 1; ++j) {
            if (lower == upper) {
                for (Int w : {kColumnTemperature, kColumnEnthalpy}) {
                    const Real span = KP(n, w, s) - KP(1, w, s);
                    const Real t = span != 0.0 ? (KP(j, w, s) - KP(1, w, s)) / span : 0.0;
                    A(j, w) = A(1, w) + t * (A(n, w) - A(1, w));
                }
                A(j, kColumnQuality) = KP(j, kColumnQuality, s);
            } else {
                for (Int w = 1; w <= 3; ++w) A(j, w) = KP(j, w, s) + delta * S(j, w);
            }
        }

        Int m = 0;
        for (Int j = 1; j <= n; ++j)
            if (A(j, variable) < q) m = j;
        if (m == 0 || m == n) {
            // Beyond an end key point the shift fades to 0 over the scale.
            const Int e = std::max<Int>(m, 1);
            const Real change = std::abs(KP(e, variable, upper) - KP(e, variable, lower));
            const Real scale = variable == kQueryGivenTemperature ? std::max(kFadeTemperature_K, change)
                               : variable == kQueryGivenEnthalpy  ? std::max(kFadeEnthalpy, change)
                                                                  : kFadeQuality;
            const Real g = 1.0 - std::min(1.0, std::abs(KP(e, variable, s) - q) / scale);
            const Int end = m == 0 ? 1 : n;
            for (Int w = 1; w <= 3; ++w) shift(level, w) = g * (KP(end, w, s) - A(end, w));
        } else {
            const Real t = (q - A(m, variable)) / (A(m + 1, variable) - A(m, variable));
            for (Int w = 1; w <= 3; ++w)
                shift(level, w) = (1.0 - t) * (KP(m, w, s) - A(m, w)) + t * (KP(m + 1, w, s) - A(m + 1, w));
        }

        // The part of the level the query lies in.
        if (first(kQueryTemperature) >= kLeastKeyTemperature_K) {
            const Int phase = d.DataSetPhaseCode(s);
            if (phase != kLiquidOnly && q >= first(variable + 1)) {
                if (phase == kVapourOnly || q > last(variable + 1)) {
                    range(1, level) = PointIndex(d.DewPointIndex(s));
                } else {
                    range(1, level) = PointIndex(d.BubblePointIndex(s));
                    range(2, level) = PointIndex(d.DewPointIndex(s));
                }
            } else {
                range(2, level) = PointIndex(d.BubblePointIndex(s));
            }
        }
    }
}

void ComputeKValuesFromInputTables(Int stream, Int method, Int variable, const InputTableQuery& query,
                                   RealArray1<kCompositionComponents>& K) {
    InputTableQuery q = query;
    const LevelReading r = ReadLevels(stream, variable, q);
    if (r.lower == 0) {
        // No tables to read: every component stays in the vapour.
        K = RealArray1<kCompositionComponents>(FillWith, kNonCondensingKValue);
        return;
    }
    const Real given = variable >= 1 && variable <= 3 ? q(variable + 1) : 0.0;
    const Int count = CompositionCount(std::abs(stream));
    for (Int c = 1; c <= count; ++c)
        for (Int level = 1; level <= r.Levels(); ++level)
            Blend(K(c), LevelK(r, level, c, method, variable, given), level, r.f);
}

void InterpolatePhaseFractions(Int stream, Int method, Int variable, const InputTableQuery& query,
                               PhaseTriple& phaseMoleFractions, PhaseTriple& phaseMolecularWeights,
                               Real& secondLiquidMassFraction) {
    const Input& d = dataSetInputStore();
    phaseMoleFractions = PhaseTriple(FillWith, NotGivenReal);
    phaseMolecularWeights = PhaseTriple(FillWith, NotGivenReal);
    secondLiquidMassFraction = 0.0;
    InputTableQuery query_ = query;
    const LevelReading r = ReadLevels(stream, variable, query_);
    if (r.lower == 0) return;
    const Real q = query_(variable + 1);

    for (Int level = 1; level <= r.Levels(); ++level) {
        const Int k = r.Set(level);
        Int a = 0, b = 0;
        PhaseRange(r, level, variable, q, a, b);
        // A range with an end at no point computes nothing.
        if (a < 1 || b < 1) continue;
        const bool secondLiquid = d.SecondLiquidPresent(k) == 1;
        PhaseTriple R(FillWith, NotGivenReal), M(FillWith, NotGivenReal);
        Real Q = 0.0;
        if (a == b) {
            for (Int w = 1; w <= 3; ++w) {
                R(w) = d.PhaseMoleFraction(a, w, k);
                M(w) = d.PhaseMolWeight(a, w, k);
            }
            Q = d.SecondLiquidFraction(a, k);
        } else {
            const Real qk = q + r.shift(level, variable);
            const Int phases = secondLiquid ? kSecondLiquidPhase : kVapourPhase;
            for (Int w = 1; w <= phases; ++w) {
                R(w) = ReadColumn(a, b, method, variable, k, PhaseColumn(d.PhaseMoleFraction, w, k), qk);
                M(w) = ReadColumn(a, b, method, variable, k, PhaseColumn(d.PhaseMolWeight, w, k), qk);
            }
            if (secondLiquid) {
                PointReals column{FillWith, NotGivenReal};
                for (Int i = 1; i <= Input::CurveSlots; ++i) column(i) = d.SecondLiquidFraction(i, k);
                Q = ReadColumn(a, b, method, variable, k, column, qk);
            }
        }
        for (Int w = 1; w <= 3; ++w) {
            Blend(phaseMoleFractions(w), R(w), level, r.f);
            Blend(phaseMolecularWeights(w), M(w), level, r.f);
        }
        if (secondLiquid) Blend(secondLiquidMassFraction, Q, level, r.f);
    }
}

void InterpolatePhaseCompositions(Int stream, Int method, Int variable, const InputTableQuery& query,
                                  CompositionReals& x, CompositionReals& y, CompositionReals& x2,
                                  PhaseTriple& phaseMoleFractions, PhaseTriple& phaseMolecularWeights,
                                  Real& secondLiquidMassFraction, Int& componentCount, Int& /*status*/) {
    const Input& d = dataSetInputStore();
    x = y = x2 = CompositionReals(FillWith, NotGivenReal);
    componentCount = 0;
    const Int n = std::abs(stream);
    if (n < 1 || n > Input::StreamCount) {
        phaseMoleFractions = phaseMolecularWeights = PhaseTriple(FillWith, NotGivenReal);
        secondLiquidMassFraction = 0.0;
        return;
    }
    componentCount = CompositionCount(n);
    InterpolatePhaseFractions(stream, method, variable, query, phaseMoleFractions, phaseMolecularWeights,
                              secondLiquidMassFraction);
    InputTableQuery query_ = query;
    const LevelReading r = ReadLevels(stream, variable, query_);
    if (r.lower == 0) return;
    const Real q = query_(variable + 1);

    for (Int c = 1; c <= componentCount; ++c) {
        if (d.ComponentPresent(c, n) != 1) continue;
        const Real z = d.StreamMoleFractions(c, n);
        for (Int level = 1; level <= r.Levels(); ++level) {
            const Int k = r.Set(level);
            Real xc = NotGivenReal, yc = NotGivenReal, x2c = NotGivenReal;
            if (d.DataSetPhaseCode(k) == kLiquidOnly || BelowFirstKeyPoint(r, variable, q)) {
                xc = z;
                if (d.SecondLiquidPresent(k) == 1) {
                    xc = z * d.PhaseMoleFraction(1, kLiquidPhase, k);
                    x2c = z * d.PhaseMoleFraction(1, kSecondLiquidPhase, k);
                }
            } else if (d.DataSetPhaseCode(k) == kVapourOnly || AboveLastKeyPoint(r, variable, q)) {
                yc = z;
            } else {
                const Int a = r.range(1, level);
                const Int b = r.range(2, level);
                // A range with an end at no point computes nothing.
                if (a < 1 || b < 1) continue;
                if (a == b) {
                    xc = d.LiquidComposition(a, c, k);
                    yc = d.VapourComposition(a, c, k);
                    x2c = d.SecondLiquidComposition(a, c, k);
                } else {
                    const Real qk = q + r.shift(level, variable);
                    PointReals L{FillWith, NotGivenReal}, V{FillWith, NotGivenReal}, L2{FillWith, NotGivenReal};
                    for (Int i = 1; i <= Input::CurveSlots; ++i) {
                        L(i) = d.LiquidComposition(i, c, k);
                        V(i) = d.VapourComposition(i, c, k);
                        L2(i) = d.SecondLiquidComposition(i, c, k);
                    }
                    xc = ReadColumn(a, b, method, variable, k, L, qk);
                    yc = ReadColumn(a, b, method, variable, k, V, qk);
                    x2c = ReadColumn(a, b, method, variable, k, L2, qk);
                }
            }
            Blend(x(c), xc, level, r.f);
            Blend(y(c), yc, level, r.f);
            Blend(x2(c), x2c, level, r.f);
        }
    }
    for (CompositionReals* phase : {&x, &y, &x2}) {
        Real sum = 0.0;
        for (Int c = 1; c <= componentCount; ++c) sum += (*phase)(c);
        if (sum > kLeastCompositionSum)
            for (Int c = 1; c <= componentCount; ++c) (*phase)(c) /= sum;
    }
}

void ComputeStateFromInputTables(Int stream, Int method, Int variable, InputTableQuery& state,
                                 InputTableSlopes& slopes) {
    slopes = InputTableSlopes(FillWith, 1.0);
    const LevelReading r = ReadLevels(stream, variable, state);
    if (r.lower == 0) return;
    if (variable == kQueryBubblePoint) {
        state = r.first;
        return;
    }
    if (variable == kQueryDewPoint) {
        state = r.last;
        return;
    }
    if (variable < 1 || variable > 3) return;
    const Int w1 = variable == kQueryGivenTemperature ? kColumnEnthalpy : kColumnTemperature;
    const Int w2 = variable == kQueryGivenQuality ? kColumnEnthalpy : kColumnQuality;
    const Input& d = dataSetInputStore();
    for (Int level = 1; level <= r.Levels(); ++level) {
        const Int k = r.Set(level);
        const Int a = r.range(1, level);
        const Int b = r.range(2, level);
        if (a < 1 || b < 1) continue;
        Real v1 = 0.0, v2 = 0.0, s1 = 0.0, s2 = 0.0;
        if (a == b) {
            // One point: its own values, which do not change with the query.
            v1 = d.InputThxCurve(a, w1, k);
            v2 = d.InputThxCurve(a, w2, k);
        } else {
            const Real qk = state(variable + 1) + r.shift(level, variable);
            v1 = ReadColumn(a, b, method, variable, k, ThxColumn(w1, k), qk, s1);
            v2 = ReadColumn(a, b, method, variable, k, ThxColumn(w2, k), qk, s2);
        }
        Blend(state(w1 + 1), v1, level, r.f);
        Blend(state(w2 + 1), v2, level, r.f);
        Blend(slopes(w1), s1, level, r.f);
        Blend(slopes(w2), s2, level, r.f);
    }
}

}  // namespace pf
