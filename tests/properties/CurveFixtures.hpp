#pragma once
// Data sets for the tests of the curve derivatives, the second-liquid split,
// the phase enthalpies and the flash-curve store: a level curve of given
// points in the property work arrays with liquid and vapour tables of
// constant specific heat, as the unpacking of a stream's data sets leaves them.

#include <vector>

#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "tests/common/StreamStateFixtures.hpp"

namespace pf::fixtures {

//! Specific heats of the constant tables [J/(kg K)].
inline constexpr Real kCurveLiquidCp = 2500.0;
inline constexpr Real kCurveVapourCp = 1800.0;

//! Writes the points as the level curve of `set`, the only set of `stream`
//! unless `firstSet` names an earlier one, with bubble and dew indices, the
//! pressure and phase, and liquid and vapour tables holding `liquid` and
//! `vapour` rows (constant specific heats when none are given).
inline void StoreCurveSet(Int set, Int stream, Real p_Pa, const std::vector<CurvePoint>& points, Int bubble, Int dew,
                          Int firstSet = 0, std::vector<TableRow> liquid = {}, std::vector<TableRow> vapour = {}) {
    PropertyWorkArrays& w = propertyWorkArrays();
    auto& cv = w.Curves(set);
    w.SetStream(set) = stream;
    w.LevelPressure(set) = p_Pa;
    w.SetPhaseIndicator(set) = kTwoPhase;
    w.StreamMolecularWeight(stream) = 40.0;
    const Int n = static_cast<Int>(points.size());
    for (Int i = 1; i <= n; ++i) {
        const CurvePoint& pt = points[static_cast<std::size_t>(i - 1)];
        cv.Temperature(i) = pt.T;
        cv.SpecificEnthalpy(i) = pt.h;
        cv.Quality(i) = pt.x;
    }
    cv.LevelPointCount = n;
    cv.LevelBubbleIndex = bubble;
    cv.LevelDewIndex = dew;
    if (liquid.empty())
        liquid = {{100.0, 900.0, kCurveLiquidCp, 1e-4, 0.1, 0.01}, {900.0, 900.0, kCurveLiquidCp, 1e-4, 0.1, 0.01}};
    if (vapour.empty()) vapour = {{100.0, 5.0, kCurveVapourCp, 1e-5, 0.02}, {900.0, 5.0, kCurveVapourCp, 1e-5, 0.02}};
    StorePhaseTable(set, PhaseTable::Liquid, liquid);
    StorePhaseTable(set, PhaseTable::Vapour, vapour);
    StoreStream(stream, firstSet > 0 ? firstSet : set, set, 1);
    StorePhaseRanges(stream);
}

//! A binary-like point: h = 1e5 + cpL (T - 300 K) + 3e5 x [J/kg].
inline CurvePoint GlidePoint(Real T, Real x) { return {T, 1.0e5 + kCurveLiquidCp * (T - 300.0) + 3.0e5 * x, x}; }

}  // namespace pf::fixtures
