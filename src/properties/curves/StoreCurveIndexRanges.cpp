// The write-back of the finished curves into the data set input store: a
// two-phase set whose input named no bubble point gets the curve's bubble
// point in front of its input points, one whose input named no dew point gets
// the curve's dew point after them, and a stream of a single two-phase level
// gets its bubble and dew point as key points with their slopes along ln p.
// The composition flags and the key points between levels read the sets from
// here afterwards.
#include <algorithm>

#include "properties/curves/PropertyCurves.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

namespace {

using Input = DataSetInputStore;
using Work = PropertyWorkArrays;

constexpr Int kSlots = Input::CurveSlots;
constexpr Int kPhases = Input::Phases;
// Columns of a T-h-x point and of a key point.
constexpr Int kPointTemperature = 1;
constexpr Int kPointEnthalpy = 2;
constexpr Int kPointQuality = 3;
// Flags of `BoundaryPointsGiven` and ends of the saturation slopes.
constexpr Int kBubbleEnd = 1;
constexpr Int kDewEnd = 2;
//! A stream's level mode before it is settled, and what the write-back makes of it.
constexpr Int kLevelModeNotSet = 0;
constexpr Int kSeveralLevels = 1;
//! The key points of a single two-phase level: the bubble and the dew point.
constexpr Int kSingleLevelKeyPoints = 2;

bool Within(Int value, Int first, Int last) { return value >= first && value <= last; }

//! The first and last set of stream t, or (0, 0) when its range leaves the table.
std::pair<Int, Int> SetRange(const Input& d, Int t) {
    const Int first = d.StreamFirstDataSet(t);
    const Int last = d.StreamLastDataSet(t);
    if (!Within(first, 1, Input::DataSetCapacity) || !Within(last, first, Input::DataSetCapacity)) return {0, 0};
    return {first, last};
}

//! An index of set points at or after the insertion position moves up by one.
void ShiftPointIndex(Int position, Int& index) {
    if (index >= position) index += 1;
}

//! Slots position..count of a 26-slot column (slot(n) the n-th) move up by one;
//! slot position keeps its old value.
template <typename Slot>
void ShiftPointColumn(Int position, Int count, Slot slot) {
    for (Int n = count; n >= position; --n) slot(n + 1) = slot(n);
}

//! Copies point i of the finished curve of set k into input point m.
void TakeCurvePoint(Input& d, const Work::ThxCurve& curve, Int i, Int m, Int k) {
    d.InputThxCurve(m, kPointTemperature, k) = curve.Temperature(i);
    d.InputThxCurve(m, kPointEnthalpy, k) = curve.SpecificEnthalpy(i);
    d.InputThxCurve(m, kPointQuality, k) = curve.Quality(i);
}

//! The curve's bubble point in front of the input points of two-phase set k
//! of stream t, its dew point after them, each where the input named none.
//! A point the curve does not have is not added.
void AddBoundaryPoints(Input& d, const Work::ThxCurve& curve, Int t, Int k) {
    const bool curveHasBubble = Within(curve.LevelBubbleIndex, 1, std::min(curve.LevelPointCount, kSlots));
    const bool curveHasDew = Within(curve.LevelDewIndex, 1, std::min(curve.LevelPointCount, kSlots));
    if (d.BoundaryPointsGiven(kBubbleEnd, k) == 0 && curveHasBubble && InsertDataSetCurvePoint(1, t, k)) {
        d.BubblePointIndex(k) = 1;
        TakeCurvePoint(d, curve, curve.LevelBubbleIndex, 1, k);
    }
    if (d.BoundaryPointsGiven(kDewEnd, k) == 0 && curveHasDew && Within(d.DataSetPointCount(k), 0, kSlots - 1)) {
        // Only the T-h-x point: the other columns of the slot stay as they are.
        const Int m = d.DataSetPointCount(k) + 1;
        d.DataSetPointCount(k) = m;
        d.DewPointIndex(k) = m;
        TakeCurvePoint(d, curve, curve.LevelDewIndex, m, k);
    }
}

//! The point counts and phase ranges of set k from the finished curve, for a
//! set whose input store holds no points.
void WriteBackCounts(Input& d, const Work& w, Int k) {
    const Work::ThxCurve& curve = w.Curves(k);
    const Int liquid = w.LiquidPointCount(k);
    const Int vapour = w.VapourPointCount(k);
    d.DataSetPointCount(k) = curve.LevelPointCount;
    if (vapour == 0) {
        d.DataSetPointCount(k) = liquid;
        d.DataSetEnthalpyPointCount(k) = curve.LevelPointCount;
        d.PhaseFirstPoint(kLiquidPhase, k) = 1;
        d.PhaseLastPoint(kLiquidPhase, k) = liquid;
    } else if (liquid == 0) {
        d.DataSetPointCount(k) = vapour;
        d.DataSetEnthalpyPointCount(k) = curve.LevelPointCount;
        d.PhaseFirstPoint(kVapourPhase, k) = 1;
        d.PhaseLastPoint(kVapourPhase, k) = vapour;
    } else {
        const Int offset = curve.LevelPointCount - vapour;
        d.PhaseFirstPoint(kLiquidPhase, k) = 1;
        d.PhaseLastPoint(kLiquidPhase, k) = liquid;
        d.PhaseFirstPoint(kVapourPhase, k) = offset + 1;
        d.PhaseLastPoint(kVapourPhase, k) = offset + vapour;
        d.BubblePointIndex(k) = curve.LevelBubbleIndex;
        d.DewPointIndex(k) = curve.LevelDewIndex;
    }
}

//! The bubble and dew point of the single two-phase level f, with their
//! temperature and enthalpy slopes along ln p and no quality slope.
void StoreSingleLevelKeyPoints(Input& d, const Work& w, Int f) {
    const Work::ThxCurve& curve = w.Curves(f);
    const Int ib = curve.LevelBubbleIndex;
    const Int id = curve.LevelDewIndex;
    if (!Within(ib, 1, kSlots) || !Within(id, 1, kSlots)) return;
    Input::KeyPointTable& key = d.SingleLevelBoundaryData(f);
    const Int ends[] = {kBubbleEnd, kDewEnd};
    const Int points[] = {ib, id};
    for (Int j = 1; j <= kSingleLevelKeyPoints; ++j) {
        const Int end = ends[j - 1];
        const Int i = points[j - 1];
        key.KeyPointValues(j, kPointTemperature) = curve.Temperature(i);
        key.KeyPointValues(j, kPointEnthalpy) = curve.SpecificEnthalpy(i);
        key.KeyPointValues(j, kPointQuality) = curve.Quality(i);
        key.KeyPointSlopes(j, kPointTemperature) = w.BubbleDewTemperatureGradient(end, f);
        key.KeyPointSlopes(j, kPointEnthalpy) = w.BubbleDewEnthalpyGradient(end, f);
        key.KeyPointSlopes(j, kPointQuality) = 0.0;
    }
    key.KeyPointCount = kSingleLevelKeyPoints;
}

}  // namespace

bool InsertDataSetCurvePoint(Int position, Int stream, Int set) {
    Input& d = dataSetInputStore();
    const Int k = set;
    const Int N = d.DataSetPointCount(k);
    // Every per-point column has 26 slots: a full set takes no further point.
    if (!Within(N, 0, kSlots - 1) || !Within(position, 1, kSlots)) return false;

    ShiftPointColumn(position, N, [&](Int n) -> Int& { return d.CurvePointOrder(n, k); });
    d.CurvePointOrder(position, k) = 0;

    const auto shift = [&](auto slot) { ShiftPointColumn(position, N, slot); };
    for (Int q = kPointTemperature; q <= kPointQuality; ++q)
        shift([&](Int n) -> Real& { return d.InputThxCurve(n, q, k); });
    for (Int c = 1; c <= Input::CurveWorkColumnCount; ++c)
        shift([&](Int n) -> Real& { return d.CurveWorkColumns(n, c, k); });
    shift([&](Int n) -> Real& { return d.SecondLiquidFraction(n, k); });
    for (Int c = 1; c <= kPhases; ++c) {
        shift([&](Int n) -> Real& { return d.PhaseMoleFraction(n, c, k); });
        shift([&](Int n) -> Real& { return d.PhaseMolWeight(n, c, k); });
        shift([&](Int n) -> Real& { return d.PhaseEnthalpy(n, c, k); });
    }
    const Int components = Within(stream, 1, Input::StreamCount)
                               ? std::clamp<Int>(d.StreamCompositionCount(stream), 0, Input::ComponentCount)
                               : 0;
    for (Int j = 1; j <= components; ++j) {
        shift([&](Int n) -> Real& { return d.LiquidComposition(n, j, k); });
        shift([&](Int n) -> Real& { return d.SecondLiquidComposition(n, j, k); });
        shift([&](Int n) -> Real& { return d.VapourComposition(n, j, k); });
    }

    for (Int c = 1; c <= kPhases; ++c) {
        ShiftPointIndex(position, d.PhaseFirstPoint(c, k));
        ShiftPointIndex(position, d.PhaseLastPoint(c, k));
    }
    ShiftPointIndex(position, d.BubblePointIndex(k));
    ShiftPointIndex(position, d.DewPointIndex(k));
    ShiftPointIndex(position, d.DataSetPointCount(k));
    return true;
}

void StoreCurveIndexRanges(PropertyPrintContext&, Int selector, RunStatus&) {
    Input& d = dataSetInputStore();
    const Work& w = propertyWorkArrays();
    const Int streams = std::min(d.PropertyStreamCount, Input::StreamCount);
    for (Int t = 1; t <= streams; ++t) {
        const auto [first, last] = SetRange(d, t);
        // A stream without sets, or whose first set has neither input points nor a curve, has nothing to write back.
        if (first == 0) continue;
        if (d.DataSetPointCount(first) == 0 && w.Curves(first).LevelPointCount == 0) continue;

        for (Int k = first; k <= last; ++k) {
            if (selector != 0 && d.DataSetPointCount(k) == 0) WriteBackCounts(d, w, k);
            if (selector >= 1 && selector != k) continue;
            if (d.DataSetPhaseCode(k) == kTwoPhase) AddBoundaryPoints(d, w.Curves(k), t, k);
            if (d.StreamLevelMode(t) == kLevelModeNotSet) d.StreamLevelMode(t) = kSeveralLevels;
        }

        const bool selected = selector < 1 || selector == first;
        if (selected && first == last && d.DataSetPhaseCode(first) == kTwoPhase) StoreSingleLevelKeyPoints(d, w, first);
    }
}

}  // namespace pf
