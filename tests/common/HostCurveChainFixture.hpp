#pragma once
// Streams given by property tables, written into the data set input store as
// the property input loader leaves them (point order, phase ranges, bubble and
// dew points found from the qualities, phase property rows at the curve
// points), and the host-curve chain the property package driver runs on them:
// unpacking, the saved flash workspace, curve derivatives, second-liquid
// split, phase enthalpies, vapour check, finishing each set and its
// interpolation error, then the write-back of the curves, the composition
// flags and the key points. The data-set reports are left out: they change no
// store.
//
// The water streams are IAPWS-IF97 values printed by tools/water-curve-values
// and tools/host-curve-chain-values (regions 1, 2 and 4; enthalpies from the
// liquid triple point). The transport
// properties are those of saturated water at 373.15 K (Incropera, Fundamentals
// of Heat and Mass Transfer, Table A.6), the vapour density that of the ideal gas.

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "properties/RunPropertyPackage.hpp"
#include "properties/curves/InterpolationErrorEstimate.hpp"
#include "properties/curves/PropertyCurves.hpp"
#include "properties/input/UnpackStreamDataSets.hpp"
#include "stores/ResetStore.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "support/Types.hpp"
#include "tests/common/StreamStateFixtures.hpp"

namespace pf::fixtures {

//! One input point: T [K], h [J/kg], quality, and the liquid and vapour
//! property rows at it (their temperature is the point's).
struct InputPoint {
    Real T_K;
    Real h;
    Real x;
    TableRow liquid;
    TableRow vapour;
};

//! Writes the points into data set `set` of the data set input store as the
//! loader does for a set of `phase` without a second liquid: the points in
//! their order, the liquid range over the points with liquid (its last point
//! where the temperature still changes), the vapour range over the points with
//! vapour, a bubble point before the first vapour point and a dew point after
//! the last liquid point where the qualities show them, and the phase rows of
//! each range at its points.
inline void StoreInputDataSet(Int set, Real p_Pa, Int phase, const std::vector<InputPoint>& points) {
    constexpr Real kQualityTolerance = 1.0e-6;
    constexpr Real kSameTemperature_K = 9.0e-5;
    DataSetInputStore& d = dataSetInputStore();
    const Int k = set;
    const Int n = static_cast<Int>(points.size());
    const auto at = [&](Int i) -> const InputPoint& { return points[static_cast<std::size_t>(i - 1)]; };
    d.DataSetInUse(k) = k;
    d.DataSetPressure(k) = p_Pa;
    d.DataSetPhaseCode(k) = phase;
    d.DataSetPointCount(k) = n;
    d.DataSetEnthalpyPointCount(k) = n;
    for (Int i = 1; i <= n; ++i) {
        d.CurvePointOrder(i, k) = i;
        d.InputThxCurve(i, 1, k) = at(i).T_K;
        d.InputThxCurve(i, 2, k) = at(i).h;
        d.InputThxCurve(i, 3, k) = at(i).x;
    }
    Int liquidFirst = 0, liquidLast = 0, vapourFirst = 0, vapourLast = 0;
    if (phase == kLiquidOnly) {
        liquidFirst = 1;
        liquidLast = n;
    } else if (phase == kVapourOnly) {
        vapourFirst = 1;
        vapourLast = n;
    } else {
        Real reference = -1.0;
        for (Int i = 1; i <= n; ++i) {
            if (1.0 - at(i).x > kQualityTolerance) {
                if (liquidFirst == 0)
                    liquidFirst = liquidLast = i;
                else if (std::abs(at(i).T_K - reference) > kSameTemperature_K)
                    liquidLast = i;
            }
            if (at(i).x > kQualityTolerance) {
                if (vapourFirst == 0) vapourFirst = i;
                vapourLast = i;
            }
            reference = at(i).T_K;
        }
        const Int m = std::max(liquidFirst, vapourFirst);
        if (m > 1) {
            d.BubblePointIndex(k) = m - 1;
            d.BoundaryPointsGiven(1, k) = 1;
            if (std::abs(at(m).T_K - at(m - 1).T_K) > kSameTemperature_K) vapourFirst -= 1;
        }
        Int q = liquidLast;
        if (vapourLast > 0) q = std::min(vapourLast, q);
        if (q < n) {
            d.DewPointIndex(k) = q + 1;
            d.BoundaryPointsGiven(2, k) = 1;
            if (std::abs(at(q).T_K - at(q + 1).T_K) > kSameTemperature_K) {
                if (liquidLast == q) liquidLast += 1;
                if (vapourLast == q) vapourLast += 1;
            }
        }
    }
    d.PhaseFirstPoint(1, k) = liquidFirst;
    d.PhaseLastPoint(1, k) = liquidLast;
    d.PhaseFirstPoint(2, k) = vapourFirst;
    d.PhaseLastPoint(2, k) = vapourLast;
    const auto row = [](const TableRow& r, Real T) {
        return std::array<Real, 6>{T, r.density, r.cp, r.viscosity, r.conductivity, r.surfaceTension};
    };
    for (Int i = std::max<Int>(liquidFirst, 1); i <= liquidLast; ++i) {
        const auto v = row(at(i).liquid, at(i).T_K);
        for (Int c = 1; c <= 6; ++c) d.LiquidPropertyInput(i, c, k) = v[static_cast<std::size_t>(c - 1)];
    }
    for (Int i = std::max<Int>(vapourFirst, 1); i <= vapourLast; ++i) {
        const auto v = row(at(i).vapour, at(i).T_K);
        for (Int c = 1; c <= 5; ++c) d.VapourPropertyInput(i, c, k) = v[static_cast<std::size_t>(c - 1)];
    }
}

//! Gives stream s of the input store the sets first..last, given by property
//! tables, with its molecular weight [kg/kmol].
inline void StoreInputStream(Int s, Int first, Int last, Real molecularWeight) {
    constexpr Int kTableSource = 1;
    constexpr Int kDefaultOutputCode = 1100;
    constexpr Int kSeveralLevels = 1;
    constexpr Int kOneLevel = 2;
    DataSetInputStore& d = dataSetInputStore();
    d.StreamFirstDataSet(s) = first;
    d.StreamLastDataSet(s) = last;
    d.StreamSourceClass(s) = kTableSource;
    d.StreamOutputCode(s) = kDefaultOutputCode;
    d.StreamLevelMode(s) = first == last ? kOneLevel : kSeveralLevels;
    d.StreamMolecularWeight(s) = molecularWeight;
    for (Int k = first; k <= last; ++k) d.DataSetPhaseIndicator(k) = d.DataSetPhaseCode(first);
    d.PropertyStreamCount = std::max(d.PropertyStreamCount, s);
}

// -- water -------------------------------------------------------------------

// Generated by tools/host-curve-chain-values (IAPWS-IF97, regions 1, 2 and 4);
// the 1.01325 bar level is kWater1atm.
inline constexpr WaterLevel kSteam2bar{
    200000.0,
    393.361546,
    504683.846,
    2706241.341,
    4246.735,
    2175.223,
    31.61527,
    134402.092,
    45870.914,
    {{{300.0, 112755.905, 4180.819}, {330.0, 238132.609, 4181.299}, {360.0, 363828.888, 4201.582}}},
    {{{400.0, 2720545.464, 2136.892}, {450.0, 2824007.830, 2028.868}, {500.0, 2924755.675, 2008.361}}}};
inline constexpr WaterPoint kLiquid3bar[] = {
    {300.0, 112847.980, 4180.538}, {330.0, 238217.292, 4181.074}, {360.0, 363906.963, 4201.361}};

//! [kg/kmol] and [J/(kmol K)] (CODATA 2018), for the ideal-gas vapour density.
inline constexpr Real kWaterMolecularWeight = 18.015268;
inline constexpr Real kUniversalGasConstant = 8314.462618;

//! Water's phase rows at T [K] and p [Pa] with heat capacity cp [J/(kg K)]:
//! saturated water at 373.15 K (Incropera Table A.6: vf 1.044e-3 m3/kg,
//! viscosity 279e-6 and 12.02e-6 Pa s, conductivity 0.680 and 0.0248 W/(m K),
//! surface tension 58.9e-3 N/m), the vapour an ideal gas.
inline TableRow WaterLiquidRow(Real cp) { return {0.0, 1.0 / 1.044e-3, cp, 279.0e-6, 0.680, 58.9e-3}; }
inline TableRow WaterVapourRow(Real T_K, Real p_Pa, Real cp) {
    return {0.0, p_Pa * kWaterMolecularWeight / (kUniversalGasConstant * T_K), cp, 12.02e-6, 0.0248};
}

//! The points of a water level: the liquid points, the bubble point, the
//! two-phase points of `qualities` at the saturation temperature, the dew
//! point and the vapour points.
inline std::vector<InputPoint> WaterLevelPoints(const WaterLevel& v, bool withLiquid,
                                                std::vector<Real> qualities = {}) {
    const Real p = v.p_Pa;
    std::vector<InputPoint> points;
    const TableRow liquidSat = WaterLiquidRow(v.cpf);
    const TableRow vapourSat = WaterVapourRow(v.Ts_K, p, v.cpg);
    if (withLiquid) {
        for (const WaterPoint& pt : v.liquid) points.push_back({pt.T_K, pt.h, 0.0, WaterLiquidRow(pt.cp), vapourSat});
        points.push_back({v.Ts_K, v.hf, 0.0, liquidSat, vapourSat});
    }
    for (Real x : qualities) points.push_back({v.Ts_K, v.hf + x * (v.hg - v.hf), x, liquidSat, vapourSat});
    points.push_back({v.Ts_K, v.hg, 1.0, liquidSat, vapourSat});
    for (const WaterPoint& pt : v.vapour)
        points.push_back({pt.T_K, pt.h, 1.0, liquidSat, WaterVapourRow(pt.T_K, p, pt.cp)});
    return points;
}

//! Streams of the water chain.
inline constexpr Int kSteamTwoLevels = 1;    //!< sets 1 and 2: water at 1.01325 and 2 bar
inline constexpr Int kLiquidWater = 2;       //!< set 3: liquid water at 3 bar
inline constexpr Int kSteamFromQuality = 3;  //!< set 4: water at 1.01325 bar from quality 0.3
inline constexpr Real kChainStartQuality = 0.3;
//! The run's temperature limits of the water chain [K].
inline constexpr Real kChainLower_K = 290.0;
inline constexpr Real kChainUpper_K = 510.0;

//! Resets the data set input store and fills the three water streams.
inline void BuildWaterChainInput() {
    ResetDataSetInputStore();
    StoreInputDataSet(1, kWater1atm.p_Pa, kTwoPhase, WaterLevelPoints(kWater1atm, true));
    StoreInputDataSet(2, kSteam2bar.p_Pa, kTwoPhase, WaterLevelPoints(kSteam2bar, true));
    StoreInputStream(kSteamTwoLevels, 1, 2, kWaterMolecularWeight);

    std::vector<InputPoint> liquid;
    for (const WaterPoint& pt : kLiquid3bar) liquid.push_back({pt.T_K, pt.h, 0.0, WaterLiquidRow(pt.cp), {}});
    StoreInputDataSet(3, 3.0e5, kLiquidOnly, liquid);
    StoreInputStream(kLiquidWater, 3, 3, kWaterMolecularWeight);

    StoreInputDataSet(4, kWater1atm.p_Pa, kTwoPhase, WaterLevelPoints(kWater1atm, false, {kChainStartQuality}));
    StoreInputStream(kSteamFromQuality, 4, 4, kWaterMolecularWeight);
}

// -- the chain -----------------------------------------------------------------

//! The default liquid surface tension the driver passes on [dyne/cm].
inline constexpr Int kChainDefaultSurfaceTension = 10;

//! Runs the host-curve chain on the streams 1..streams of the data set input
//! store in the property package driver's order, with the run's temperature
//! limits [K]: each stream unpacked, its curves made (input curves are only
//! saved), each set restored, derived, split, completed, checked, finished
//! and estimated; then the curves written back, the composition flags and the
//! key points. Errors stop it before the curves, as they stop the driver.
inline void RunHostCurveChain(Int streams, Real lower_K, Real upper_K, RunStatus& status) {
    ResetPropertyWorkArrays();
    PropertyWorkArrays& w = propertyWorkArrays();
    PropertyPrintContext context{};
    RealArray1<40> lower{FillWith, NotGivenReal};
    RealArray1<40> upper{FillWith, NotGivenReal};
    for (Int s = 1; s <= streams; ++s) {
        w.SurfaceTensionFlag(s) = 1;
        RealArray1<20> amounts{};
        UnpackStreamDataSets(context, s, 0, amounts, status);
        for (Int k = w.StreamLevelRange(kRangeFirstSet, s); k >= 1 && k <= w.StreamLevelRange(kRangeLastSet, s); ++k) {
            lower(k) = w.DataSetTemperatureLimits(1, k);
            upper(k) = w.DataSetTemperatureLimits(2, k);
        }
    }
    if (status(kRunErrors) > 0) return;
    for (Int s = 1; s <= streams; ++s) {
        GenerateStreamCurvesByVle(context, s, lower, upper, status);
        for (Int k = w.StreamLevelRange(kRangeFirstSet, s); k >= 1 && k <= w.StreamLevelRange(kRangeLastSet, s); ++k) {
            const bool fromInput = w.SetStreamDataSource(k) <= kLastInputCurveSource;
            CompleteDataSetCurve(context, s, k, status);
            FinishDataSet(context, k, kChainDefaultSurfaceTension, status);
            if (fromInput)
                EstimateInterpolationError(k, lower_K, upper_K);
            else
                EstimateInterpolationError(k, lower(k), upper(k));
            WarnInterpolationError(context, s, k, status);
        }
    }
    StoreCurveIndexRanges(context, 0, status);
    ComputeStorePhaseFlags();
    BuildKeyPointTables();
}

}  // namespace pf::fixtures
