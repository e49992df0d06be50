#pragma once
// Streams given as tables with their phase compositions, in the data set
// input store, for the tests of the equilibrium read from a stream's own
// tables: each level gets its T-h-x points, bubble and dew point, phase
// compositions, phase fractions and key points as the property input and its
// completion would leave them.
//
// The constant-K binary is analytic: at every point of every level the vapour
// of component 1 is 2.0 times its liquid fraction and that of component 2 0.5
// times, whatever the temperature and pressure; its bubble and dew points
// (temperature and enthalpy) are straight lines in ln p, so that moving them
// between levels is exact.

#include <cmath>
#include <vector>

#include "stores/ResetStore.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "support/Types.hpp"

namespace pf::fixtures {

//! One table point: T [K], h [J/kg], quality, and per component the liquid,
//! vapour and second-liquid mole fractions.
struct TablePoint {
    Real T = 0.0;
    Real h = 0.0;
    Real quality = 0.0;
    std::vector<Real> liquid;
    std::vector<Real> vapour;
    std::vector<Real> secondLiquid;
    Real liquidMoles = 0.0;  //!< phase mole fractions
    Real vapourMoles = 0.0;
    Real secondLiquidMoles = 0.0;
    Real liquidWeight = 0.0;  //!< phase molecular weights [kg/kmol]
    Real vapourWeight = 0.0;
};

//! A key point: T [K], h [J/kg], quality, and their derivatives along ln p.
struct KeyPoint {
    Real T = 0.0, h = 0.0, quality = 0.0;
    Real dT = 0.0, dh = 0.0, dquality = 0.0;
};

//! One level (data set) of a tabulated stream.
struct TableLevel {
    Real pressure_Pa = 0.0;
    Int phaseCode = kTwoPhase;
    std::vector<TablePoint> points;
    Int bubble = 0;
    Int dew = 0;
    Int bubbleGiven = 1;
    Int dewGiven = 1;
    std::vector<KeyPoint> keys;
};

//! Writes `level` into data set `set`.
inline void StoreTableLevel(Int set, const TableLevel& level) {
    DataSetInputStore& d = dataSetInputStore();
    d.DataSetPressure(set) = level.pressure_Pa;
    d.DataSetPhaseCode(set) = level.phaseCode;
    d.DataSetPointCount(set) = static_cast<Int>(level.points.size());
    d.BubblePointIndex(set) = level.bubble;
    d.DewPointIndex(set) = level.dew;
    d.BoundaryPointsGiven(1, set) = level.bubbleGiven;
    d.BoundaryPointsGiven(2, set) = level.dewGiven;
    for (Int i = 1; i <= static_cast<Int>(level.points.size()); ++i) {
        const TablePoint& pt = level.points[static_cast<std::size_t>(i - 1)];
        d.InputThxCurve(i, 1, set) = pt.T;
        d.InputThxCurve(i, 2, set) = pt.h;
        d.InputThxCurve(i, 3, set) = pt.quality;
        d.PhaseMoleFraction(i, 1, set) = pt.liquidMoles;
        d.PhaseMoleFraction(i, 2, set) = pt.vapourMoles;
        d.PhaseMoleFraction(i, 3, set) = pt.secondLiquidMoles;
        d.PhaseMolWeight(i, 1, set) = pt.liquidWeight;
        d.PhaseMolWeight(i, 2, set) = pt.vapourWeight;
        for (Int c = 1; c <= static_cast<Int>(pt.liquid.size()); ++c) {
            const auto at = [c](const std::vector<Real>& v) {
                return c <= static_cast<Int>(v.size()) ? v[static_cast<std::size_t>(c - 1)] : 0.0;
            };
            d.LiquidComposition(i, c, set) = at(pt.liquid);
            d.VapourComposition(i, c, set) = at(pt.vapour);
            d.SecondLiquidComposition(i, c, set) = at(pt.secondLiquid);
        }
    }
    d.SingleLevelBoundaryData(set).KeyPointCount = static_cast<Int>(level.keys.size());
    for (Int j = 1; j <= static_cast<Int>(level.keys.size()); ++j) {
        const KeyPoint& k = level.keys[static_cast<std::size_t>(j - 1)];
        d.SingleLevelBoundaryData(set).KeyPointValues(j, 1) = k.T;
        d.SingleLevelBoundaryData(set).KeyPointValues(j, 2) = k.h;
        d.SingleLevelBoundaryData(set).KeyPointValues(j, 3) = k.quality;
        d.SingleLevelBoundaryData(set).KeyPointSlopes(j, 1) = k.dT;
        d.SingleLevelBoundaryData(set).KeyPointSlopes(j, 2) = k.dh;
        d.SingleLevelBoundaryData(set).KeyPointSlopes(j, 3) = k.dquality;
    }
}

//! Gives `stream` the sets first..last, its level mode (1 several levels to
//! interpolate between) and its feed, every component in the stream.
inline void StoreTableStream(Int stream, Int first, Int last, Int levelMode, const std::vector<Real>& feed) {
    DataSetInputStore& d = dataSetInputStore();
    d.StreamFirstDataSet(stream) = first;
    d.StreamLastDataSet(stream) = last;
    d.StreamLevelMode(stream) = levelMode;
    d.StreamCompositionCount(stream) = static_cast<Int>(feed.size());
    for (Int c = 1; c <= static_cast<Int>(feed.size()); ++c) {
        d.StreamMoleFractions(c, stream) = feed[static_cast<std::size_t>(c - 1)];
        d.ComponentPresent(c, stream) = 1;
    }
}

//! The constant-K binary.
inline constexpr Real kConstantK1 = 2.0;
inline constexpr Real kConstantK2 = 0.5;
//! Bubble and dew point at p: T = a + b ln(p / 1 bar), h likewise.
inline constexpr Real kReferencePressure_Pa = 1.0e5;
inline constexpr Real kBubbleT0 = 250.0, kBubbleTSlope = 28.0;
inline constexpr Real kDewT0 = 280.0, kDewTSlope = 22.0;
inline constexpr Real kBubbleH0 = 1.0e5, kBubbleHSlope = 4.0e4;
inline constexpr Real kDewH0 = 4.0e5, kDewHSlope = 3.0e4;

inline Real LineInLogP(Real a, Real b, Real p_Pa) { return a + b * std::log(p_Pa / kReferencePressure_Pa); }

//! A point whose phases hold the constant-K ratios: liquid fraction x1 of
//! component 1, the vapour K x (not normalised: only the ratios count).
inline TablePoint ConstantKPoint(Real T, Real h, Real quality, Real x1) {
    TablePoint pt;
    pt.T = T;
    pt.h = h;
    pt.quality = quality;
    pt.liquid = {x1, 1.0 - x1};
    pt.vapour = {kConstantK1 * x1, kConstantK2 * (1.0 - x1)};
    pt.secondLiquid = {0.0, 0.0};
    pt.liquidMoles = 1.0 - quality;
    pt.vapourMoles = quality;
    pt.liquidWeight = 40.0;
    pt.vapourWeight = 30.0;
    return pt;
}

//! The constant-K binary at p: a liquid point 10 K below the bubble point
//! (point 2), three points evenly between it and the dew point (point 6), and
//! a vapour point 10 K above; h and the quality straight in T between the
//! bubble and dew point. Key points: the bubble and the dew point.
inline TableLevel ConstantKLevel(Real p_Pa) {
    const Real Tb = LineInLogP(kBubbleT0, kBubbleTSlope, p_Pa);
    const Real Td = LineInLogP(kDewT0, kDewTSlope, p_Pa);
    const Real hb = LineInLogP(kBubbleH0, kBubbleHSlope, p_Pa);
    const Real hd = LineInLogP(kDewH0, kDewHSlope, p_Pa);
    TableLevel level;
    level.pressure_Pa = p_Pa;
    level.points.push_back(ConstantKPoint(Tb - 10.0, hb - 2.0e4, 0.0, 0.45));
    for (Int i = 0; i <= 4; ++i) {
        const Real s = static_cast<Real>(i) / 4.0;
        level.points.push_back(ConstantKPoint(Tb + s * (Td - Tb), hb + s * (hd - hb), s, 0.40 - 0.05 * i));
    }
    level.points.push_back(ConstantKPoint(Td + 10.0, hd + 1.5e4, 1.0, 0.15));
    level.bubble = 2;
    level.dew = 6;
    level.keys = {{Tb, hb, 0.0, kBubbleTSlope, kBubbleHSlope, 0.0}, {Td, hd, 1.0, kDewTSlope, kDewHSlope, 0.0}};
    return level;
}

//! Streams and sets of the standard tabulated streams.
inline constexpr Int kConstantKStream = 1;  //!< sets 1 and 2, at 1 and 2 bar, 50/50 feed
inline constexpr Real kConstantKPressures[2] = {1.0e5, 2.0e5};

//! Resets both stores and fills the constant-K stream.
inline void BuildConstantKStream() {
    ResetDataSetInputStore();
    ResetStore(propertyWorkArrays());
    StoreTableLevel(1, ConstantKLevel(kConstantKPressures[0]));
    StoreTableLevel(2, ConstantKLevel(kConstantKPressures[1]));
    StoreTableStream(kConstantKStream, 1, 2, 1, {0.5, 0.5});
}

}  // namespace pf::fixtures
