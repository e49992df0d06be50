#pragma once
// Composite curves of constant-cp streams filled by hand: both composites are
// straight lines in the load, so every interval's LMTD is exact and the curves
// need no property package.

#include <cmath>
#include <vector>

#include "stores/ResetStore.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/streams/CompositeCurves.hpp"
#include "support/Types.hpp"

namespace pf::fixtures {

//! One stream on the curves: its range of points, its flow and its enthalpy at
//! the first and the last point of the range.
struct CurveStream {
    Int first = 0;
    Int last = 0;
    Real flow_kg_s = 1.0;
    Real firstH_J_kg = 0.0;
    Real lastH_J_kg = 1.0e4;
};

//! The composites: hot and cold temperature at point 1 and at the last point,
//! and the total load spread evenly over the intervals.
struct Composites {
    Int points = 11;
    Real load_W = 6.0e4;
    Real hotFirst_K = 340.0, hotLast_K = 400.0;
    Real coldFirst_K = 300.0, coldLast_K = 330.0;
};

//! The LMTD of two end differences; the arithmetic mean when they are equal.
inline Real Lmtd(Real a, Real b) { return std::fabs(a - b) < 1e-12 ? a : (a - b) / std::log(a / b); }

//! Resets the curves, the design stream arrays and the stream data, and fills
//! the curves: load fraction, temperatures, interval loads and LMTDs, and each
//! stream's range and (linear) enthalpy; qualities 0.5 at every point (two-phase,
//! so no saturation point), every interval holding every stream.
inline void FillLinearCurves(const Composites& c, const std::vector<CurveStream>& streams) {
    ResetStore(compositeCurves);
    ResetStore(designStreamArrays);
    ResetStore(calculationStreamData);
    CompositeCurves& cc = compositeCurves;
    const Int n = static_cast<Int>(streams.size());
    cc.CompositePointCount = c.points;
    cc.TotalLoad = c.load_W;
    for (Int i = 1; i <= c.points; ++i) {
        const Real f = c.points > 1 ? static_cast<Real>(i - 1) / static_cast<Real>(c.points - 1) : 0.0;
        cc.LoadFraction(i) = f;
        cc.HotCompositeTemperature(i) = c.hotFirst_K + f * (c.hotLast_K - c.hotFirst_K);
        cc.ColdCompositeTemperature(i) = c.coldFirst_K + f * (c.coldLast_K - c.coldFirst_K);
        for (Int s = 1; s <= n; ++s) cc.StreamQuality(i, s) = 0.5;
    }
    for (Int i = 1; i < c.points; ++i) {
        cc.IntervalLoad(i) = c.load_W / static_cast<Real>(c.points - 1);
        const Real a = cc.HotCompositeTemperature(i) - cc.ColdCompositeTemperature(i);
        const Real b = cc.HotCompositeTemperature(i + 1) - cc.ColdCompositeTemperature(i + 1);
        cc.IntervalLmtd(i) = Lmtd(a, b);
        cc.IntervalStreamCount(i) = n;
        cc.IntervalTwoPhaseCount(i) = n;
    }
    for (Int s = 1; s <= n; ++s) {
        const CurveStream& v = streams[static_cast<std::size_t>(s - 1)];
        cc.StreamFirstPoint(s) = v.first;
        cc.StreamLastPoint(s) = v.last;
        calculationStreamData.MassFlow(s) = v.flow_kg_s;
        if (v.first == 0) continue;
        for (Int i = v.first; i <= v.last; ++i) {
            const Real f =
                v.last > v.first ? static_cast<Real>(i - v.first) / static_cast<Real>(v.last - v.first) : 0.0;
            cc.StreamEnthalpy(i, s) = v.firstH_J_kg + f * (v.lastH_J_kg - v.firstH_J_kg);
        }
    }
}

}  // namespace pf::fixtures
