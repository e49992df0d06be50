/*
 * Evaluates density, specific heat, viscosity, conductivity and a fifth value (surface tension for
 * a liquid, the temperature slope of specific heat for a vapour) from tables held per pressure
 * level. LocatePressureLevels picks one or two levels around the pressure,
 * InterpolateDataSetProperties reads their tables at T and blends in pressure, and
 * EvaluateStreamProperties runs both, with a second read and a mixing rule where two liquids
 * coexist. GetDataSetPointProperties takes the nearest table point instead. The tables come from
 * the shared propertyWorkArrays(), where viscosity mixing also leaves warning flags and ranges for
 * ReportTwoLiquidViscosityWarnings.
 */
#include "properties/state/StreamPhaseProperties.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "properties/state/InterpolateTable1D.hpp"
#include "properties/state/StreamState.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/ResetStore.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;
using SetCounts = IntArray1<Work::DataSets>;
using LiquidTables = RealArray3<Work::TablePoints, Work::LiquidColumns, Work::DataSets>;
using VapourTables = RealArray3<Work::TablePoints, Work::VapourColumns, Work::DataSets>;

//! A property's column of the phase property tables is kTableDensity + its
//! position - 1 (conductivity is column 5).

//! Below this pressure [Pa] the first set serves; above it a vapour density scales with pressure.
constexpr Real kLeastPressure_Pa = 0.001;
//! Least temperature step [K] of a table interval.
constexpr Real kLeastStep_K = 0.001;
//! Extrapolation is held to this many intervals beyond either end of a table.
constexpr Real kMostIntervalsBelow = -100.0;
// The fraction counts from the interval's first point, so 1 is its second point and 101 lies 100
// intervals past that.
constexpr Real kMostIntervalsAbove = 101.0;
//! Limits of the interpolated logarithm of a liquid viscosity.
constexpr Real kLeastLogViscosity = -30.0;
// Together the limits keep an interpolated viscosity between exp(-30), about 9.4e-14, and exp(10),
// about 22026.
constexpr Real kMostLogViscosity = 10.0;
//! Vapour density below the table tends to this [kg/m3] at 0 K without a liquid table.
constexpr Real kLimitingDensity = 300.0;
//! A phase fraction below this is absent.
constexpr Real kLeastPhaseFraction = 1.0e-6;
//! Agreement of a curve temperature with a table temperature [K].
constexpr Real kSameTemperature_K = 0.001;
//! Least volume fraction in the two-liquid viscosity rules.
constexpr Real kLeastVolumeFraction = 1.0e-4;

//! Two-liquid viscosity models (`TwoLiquidViscosityModel`).
constexpr Int kViscosityModelDefault = 0;
constexpr Int kViscosityModelDefaultToo = 5;
constexpr Int kViscosityModelInversion = 1;
constexpr Int kViscosityModelPowerLimited = 2;
constexpr Int kViscosityModelEmulsion = 3;
constexpr Int kViscosityModelLowerBound = 4;
//! Model 4 replaces the default for this stream above this vapour fraction.
constexpr Int kLowerBoundModelStream = 1;
constexpr Real kLowerBoundModelVapour = 0.01;
//! A mixed viscosity above this multiple of the more viscous liquid's is warned of.
constexpr Real kViscosityRatioWarning = 1.5;
//! A warning range's low end starts here [K].
constexpr Real kRangeStart_K = 10000.0;

constexpr std::array<Real, Work::TablePoints> kNoSlopes{};

template <Int Columns>
std::span<const Real> TableColumn(const RealArray3<Work::TablePoints, Columns, Work::DataSets>& t, Int column,
                                  Int set) {
    // The span relies on the points of one column lying next to each other in memory. It covers
    // the full column, filled or not, so users must pass the point count n along with it.
    return {&t(1, column, set), static_cast<std::size_t>(Work::TablePoints)};
}

//! The interval (j, j + 1) of the first n temperatures in which T is read.
Int IntervalStart(std::span<const Real> temperatures, Int n, Real T) {
    // j counts points from one but the span from zero, so temperatures[j] is point j + 1. With
    // 300, 320 and 340 K, T = 330 passes 320 and stops at j = 2. The result stays within 1 to n -
    // 1, so a T beyond either end extrapolates from the end interval; n must be at least 2.
    Int j = 1;
    while (T > temperatures[static_cast<std::size_t>(j)] && j + 1 < n) ++j;
    return j;
}

//! The five results as an array, for saving and blending.
struct Results {
    // Zero-based: v[q] belongs to wants(q + 1) and to table column kTableDensity + q.
    std::array<Real, 5> v{};
};

Results Gather(Real d, Real c, Real m, Real k, Real s) { return {{d, c, m, k, s}}; }

//! One liquid's values and its mass fraction in the stream.
PhaseValueRecord ValueRecord(Real d, Real c, Real m, Real k, Real s, Real fraction) {
    PhaseValueRecord v{};
    v(kValueDensity) = d;
    v(kValueSpecificHeat) = c;
    v(kValueViscosity) = m;
    v(kValueConductivity) = k;
    v(kValueFifth) = s;
    v(kValueFraction) = fraction;
    return v;
}

//! One liquid table of `set` with n points read at T, floors applied.
void ReadLiquid(const LiquidTables& t, Int set, Int n, Int method, Real T, const PropertyWants& wants, Results& r) {
    // Only wanted entries of r are written; the others keep what the caller put there. A table of
    // one point gives its stored value at any T, without floors.
    const auto temps = TableColumn(t, kTableTemperature, set);
    // The interval of T, found once for every column read.
    const Int j = method == 0 && n > 1 ? IntervalStart(temps, n, T) : 1;
    const TableInterval at = method != 0 && n > 1 ? LocateInTable(1, n, temps, T) : TableInterval{};
    for (Int q = 0; q < 5; ++q) {
        if (wants(q + 1) != 1) continue;
        const Int column = kTableDensity + q;
        if (n == 1) {
            r.v[static_cast<std::size_t>(q)] = t(1, column, set);
            continue;
        }
        Real y = 0.0;
        if (method == 0) {
            const Int i = j + 1;
            Real dT = t(i, kTableTemperature, set) - t(j, kTableTemperature, set);
            // Too short a step is stretched to 0.001 K with its sign kept, so the division below
            // stays finite; a step of exactly zero becomes -0.001 K.
            if (dT > 0.0 && dT < kLeastStep_K) dT = kLeastStep_K;
            if (dT <= 0.0 && dT > -kLeastStep_K) dT = -kLeastStep_K;
            const Real f =
                std::clamp((T - t(j, kTableTemperature, set)) / dT, kMostIntervalsBelow, kMostIntervalsAbove);
            // Viscosity is interpolated in its logarithm: halfway between 0.01 and 0.001 this
            // gives 0.00316, where a straight line would give 0.0055. Both table values must be
            // positive.
            if (column == kTableViscosity) {
                const Real a = std::log(t(j, column, set));
                const Real b = std::log(t(i, column, set));
                y = std::exp(std::clamp(a + f * (b - a), kLeastLogViscosity, kMostLogViscosity));
            } else {
                y = t(j, column, set) + f * (t(i, column, set) - t(j, column, set));
            }
        } else {
            Real slope = 0.0;
            Int tableStatus = 0;
            InterpolateTableAt(at, temps, TableColumn(t, column, set), kNoSlopes, method, T, y, slope, tableStatus);
        }
        // Floors from the table's end values.
        const Real low = std::min(t(1, column, set), t(n, column, set));
        // Only the two end values count, not the least of the column. A density running from 1000
        // to 700 can extrapolate no lower than 350, while viscosity and surface tension may fall
        // to a twentieth of their lower end.
        Real floor = 0.5 * low;
        if (column == kTableViscosity) floor = 0.05 * low;
        if (column == kTableSurfaceTension) floor = std::max(1.0e-4, 0.05 * low);
        r.v[static_cast<std::size_t>(q)] = std::max(y, floor);
    }
}

//! One vapour table of `set` with n points read at T and pAbs, floors applied.
void ReadVapour(const VapourTables& t, const LiquidTables& liquid, const SetCounts& liquidCounts,
                const RealArray1<Work::DataSets>& pressures, Int set, Int n, Int method, Real T, Real pAbs,
                const PropertyWants& wants, Results& r) {
    const bool wantDensity = wants(kValueDensity) == 1;
    const bool wantCp = wants(kValueSpecificHeat) == 1;
    const bool wantSlope = wants(kValueFifth) == 1;
    // Vapour density is taken as proportional to pressure: a table for 1.0e5 Pa read at 2.0e5 Pa
    // gives doubled densities. The other properties are not scaled.
    const Real scale = pAbs > kLeastPressure_Pa ? pAbs / pressures(set) : 1.0;
    const Real T1 = t(1, kTableTemperature, set);
    const Real rho1 = t(1, kTableDensity, set);
    // Below the table the density rises like 1/(T + c0) towards a limit at 0 K.
    Real c0 = 0.0;
    if (wantDensity && T < T1) {
        Real rhoLim = kLimitingDensity;
        const Int nl = liquidCounts(set);
        if (nl > 0) rhoLim = std::min(liquid(1, kTableDensity, set), liquid(nl, kTableDensity, set));
        // Holding the limit at 1.1 rho1 or more keeps the divisor below positive and c0 no larger
        // than 10 T1.
        rhoLim = std::max(rhoLim, 1.1 * rho1);
        // Solves rho1 (T1 + c0) / c0 = rhoLim, the 0 K value of a curve 1/(T + c0) through the
        // first point. T1 = 300, rho1 = 10 and rhoLim = 300 give c0 = 3000 / 290 = 10.3 K.
        c0 = T1 * rho1 / (rhoLim - rho1);
    }
    if (n == 1) {
        // A lone point gives the density by the ideal gas law, so T must not be zero, and c0 plays
        // no part. The other three properties are constant, the fifth keeps what r held, and the
        // floors further down are skipped.
        if (wantDensity) r.v[0] = rho1 * T1 / T * scale;
        for (Int q = 1; q < 4; ++q)
            if (wants(q + 1) == 1) r.v[static_cast<std::size_t>(q)] = t(1, kTableDensity + q, set);
        return;
    }
    const auto temps = TableColumn(t, kTableTemperature, set);
    if (method == 0) {
        const Int j = IntervalStart(temps, n, T);
        const Int i = j + 1;
        const Real dT = std::max(t(i, kTableTemperature, set) - t(j, kTableTemperature, set), kLeastStep_K);
        const Real f = std::clamp((T - t(j, kTableTemperature, set)) / dT, kMostIntervalsBelow, kMostIntervalsAbove);
        if (wantDensity) {
            // The interpolated quantity is z = 1/(rho (T + c0)), which is constant for an ideal
            // gas at c0 = 0. Densities of 10 at 300 K and 9 at 330 K give 3.333e-4 and 3.367e-4;
            // at 315 K the mean 3.350e-4 turns back into 9.476.
            const Real zj = 1.0 / (t(j, kTableDensity, set) * (t(j, kTableTemperature, set) + c0));
            const Real zi = 1.0 / (t(i, kTableDensity, set) * (t(i, kTableTemperature, set) + c0));
            Real z = zj + f * (zi - zj);
            // Extrapolation may take z at most 20 per cent beyond the interval's two values. For
            // positive densities this keeps z above zero, so the division that follows stays
            // finite.
            z = std::max(z, 0.8 * std::min(zj, zi));
            z = std::min(z, 1.2 * std::max(zj, zi));
            r.v[0] = 1.0 / (z * (T + c0)) * scale;
        }
        for (Int q = 1; q < 4; ++q) {
            if (wants(q + 1) != 1) continue;
            const Int column = kTableDensity + q;
            r.v[static_cast<std::size_t>(q)] = t(j, column, set) + f * (t(i, column, set) - t(j, column, set));
        }
        if (wantSlope) r.v[4] = (t(i, kTableSpecificHeat, set) - t(j, kTableSpecificHeat, set)) / dT;
    } else {
        const TableInterval at = LocateInTable(1, n, temps, T);
        for (Int q = 0; q < 4; ++q) {
            if (wants(q + 1) != 1) continue;
            Real y = 0.0, slope = 0.0;
            Int tableStatus = 0;
            InterpolateTableAt(at, temps, TableColumn(t, kTableDensity + q, set), kNoSlopes, method, T, y, slope,
                               tableStatus);
            // This method interpolates the density itself, without c0, and scales it to the
            // pressure afterwards.
            if (q == 0) y *= scale;
            if (q == 1 && wantCp) r.v[4] = slope;
            r.v[static_cast<std::size_t>(q)] = y;
        }
    }
    // Floors from the table's end values; the density's scales with pressure.
    if (wantDensity) {
        const Real rhoF = 0.5 * std::min(rho1, t(n, kTableDensity, set));
        if (pAbs > kLeastPressure_Pa) {
            // Comparing density per unit of pressure amounts to a floor of rhoF scaled to pAbs.
            // End densities 10 and 4 give rhoF = 2, and at twice the level's pressure the floor is
            // 4.
            if (r.v[0] / pAbs < rhoF / pressures(set)) r.v[0] = rhoF * pAbs / pressures(set);
        } else {
            r.v[0] = std::max(r.v[0], rhoF);
        }
    }
    for (Int q = 1; q < 4; ++q) {
        if (wants(q + 1) != 1) continue;
        const Int column = kTableDensity + q;
        r.v[static_cast<std::size_t>(q)] =
            std::max(r.v[static_cast<std::size_t>(q)], 0.5 * std::min(t(1, column, set), t(n, column, set)));
    }
}

//! r := saved + wP (r - saved) for the wanted results.
void BlendInPressure(const Results& saved, Real wP, const PropertyWants& wants, Results& r) {
    for (Int q = 0; q < 5; ++q) {
        const auto u = static_cast<std::size_t>(q);
        // Weight 0 keeps the saved level and 1 takes the newly read one: saved 10 and new 20 at wP
        // = 0.25 give 12.5.
        if (wants(q + 1) == 1) r.v[u] = saved.v[u] + wP * (r.v[u] - saved.v[u]);
    }
}

//! The pressure weight of level2 against level c; two levels at one pressure
//! cannot be told apart, so the first stands.
Real PressureWeight(const RealArray1<Work::DataSets>& pressures, Int c, Int level2, Real pAbs) {
    // Levels at 1.0e5 and 3.0e5 Pa with pAbs = 1.5e5 give 0.25. The weight is not clamped here;
    // for levels in pressure order it stays within 0 to 1 because LocatePressureLevels returns a
    // single level outside the range.
    const Real span = pressures(level2) - pressures(c);
    return span == 0.0 ? 0.0 : (pAbs - pressures(c)) / span;
}

//! Widens a warning range [low, high] of a stream to take in T.
void WidenRange(RealArray2<2, Work::Streams>& range, Int stream, Real T) {
    // The high starting value lets the first T become the low end: a T of 350 turns 10000 into
    // 350.
    if (!IsValueGiven(range(1, stream))) range(1, stream) = kRangeStart_K;
    range(1, stream) = std::min(T, range(1, stream));
    range(2, stream) = std::max(T, range(2, stream));
}

//! The mixture's weights: mass fractions w, volume fractions phi, vapour fraction.
struct MixWeights {
    // w1 + w2 = 1 and phi1 + phi2 = 1. vol1 and vol2 are volumes per unit mass of liquid, and xV
    // is what the liquids leave of the stream.
    Real w1, w2, vol1, vol2, phi1, phi2, xV;
};

MixWeights WeighLiquids(const PhaseValueRecord& first, const PhaseValueRecord& second) {
    const Real a1 = first(kValueFraction);
    const Real a2 = second(kValueFraction);
    MixWeights m{};
    // The records hold fractions of the whole stream, rescaled here to the liquid alone, so their
    // sum and both densities must not be zero. Fractions 0.6 and 0.3 give w1 = 0.667, w2 = 0.333
    // and xV = 0.1; densities 800 and 1000 then give phi1 = 0.714 and phi2 = 0.286.
    m.w1 = a1 / (a1 + a2);
    m.w2 = a2 / (a1 + a2);
    m.xV = 1.0 - a1 - a2;
    m.vol1 = m.w1 / first(kValueDensity);
    m.vol2 = m.w2 / second(kValueDensity);
    m.phi1 = m.vol1 / (m.vol1 + m.vol2);
    m.phi2 = m.vol2 / (m.vol1 + m.vol2);
    return m;
}

//! Density and conductivity and surface tension by volume, specific heat by mass.
void MixByVolume(const MixWeights& m, const PhaseValueRecord& first, const PhaseValueRecord& second,
                 const PropertyWants& wants, Real& density, Real& specificHeat, Real& conductivity,
                 Real& surfaceTension) {
    // Volumes add, not densities: two thirds by mass at 800 and one third at 1000 give 857, not
    // 867.
    if (wants(kValueDensity) == 1) density = (m.w1 + m.w2) / (m.vol1 + m.vol2);
    if (wants(kValueSpecificHeat) == 1)
        specificHeat = m.w1 * first(kValueSpecificHeat) + m.w2 * second(kValueSpecificHeat);
    if (wants(kValueConductivity) == 1)
        conductivity = m.phi1 * first(kValueConductivity) + m.phi2 * second(kValueConductivity);
    if (wants(kValueFifth) == 1) surfaceTension = m.phi1 * first(kValueFifth) + m.phi2 * second(kValueFifth);
}

//! The nearest of the first n table temperatures to Tp (the search stops at
//! the first point nearer than its successor).
Int NearestPoint(std::span<const Real> temperatures, Int n, Real Tp) {
    Int k = 1;
    // A tie moves on: between 300 and 320 K, a Tp of 310 gives the second point. The temperatures
    // must run in one direction for the early stop to find the true nearest. An empty table also
    // returns 1, so callers test n first.
    while (k < n && !(std::abs(Tp - temperatures[static_cast<std::size_t>(k - 1)]) <
                      std::abs(Tp - temperatures[static_cast<std::size_t>(k)])))
        ++k;
    return k;
}

}  // namespace

// Equal levels mean no blending in pressure, and zero levels mean none was found. phase may come
// back changed to the one whose tables serve. status is written only for missing tables or a
// change of phase, so the caller must set its success value beforehand.
void LocatePressureLevels(Int stream, Real p, Int& phase, Int& level1, Int& level2, Int& status) {
    const Work& w = propertyWorkArrays();
    const Real pAbs = std::abs(p);
    bool switched = false;
    // At most two passes: a change of phase repeats the search because liquid and vapour have
    // separate level ranges.
    for (;;) {
        Int firstWord = kRangeFirstSet;
        if (phase == kPhaseEffectiveLiquid || phase == kLevelsLiquidUnchecked) firstWord = kRangeFirstLiquidSet;
        if (phase == kPhaseVapour) firstWord = kRangeFirstVapourSet;
        const Int lo = w.StreamLevelRange(firstWord, stream);
        const Int hi = w.StreamLevelRange(firstWord + 1, stream);
        level1 = level2 = 0;
        if (lo > 0 && hi > 0) {
            const Real Plo = w.LevelPressure(lo);
            const Real Phi = w.LevelPressure(hi);
            const bool rising = Plo < Phi;
            const bool falling = Plo > Phi;
            level1 = level2 = lo;
            // The two empty branches keep the first level: for a one-level range, a pressure near
            // zero, or one at or beyond that end. Levels may be stored in rising or falling order.
            // Ends of equal pressure match neither test, and the first pair stands.
            if (lo == hi || pAbs < kLeastPressure_Pa) {
            } else if ((rising && pAbs <= Plo) || (falling && pAbs >= Plo)) {
            } else if ((rising && pAbs >= Phi) || (falling && pAbs <= Phi)) {
                level1 = level2 = hi;
            } else if (hi == lo + 1) {
                level2 = hi;
            } else {
                level2 = lo + 1;
                // Moves the pair until its second level reaches the pressure. Levels at 1, 2 and 3
                // bar with 2.5 bar asked go from the pair (1, 2) to (2, 3).
                while (level2 < hi &&
                       ((rising && pAbs > w.LevelPressure(level2)) || (falling && pAbs < w.LevelPressure(level2)))) {
                    ++level1;
                    ++level2;
                }
            }
        }
        const bool found = level1 > 0;
        if (phase == kPhaseEffectiveLiquid || phase == kPhaseVapour) {
            const SetCounts& own = phase == kPhaseVapour ? w.VapourPointCount : w.LiquidPointCount;
            const SetCounts& other = phase == kPhaseVapour ? w.LiquidPointCount : w.VapourPointCount;
            const bool has1 = found && own(level1) > 0;
            const bool has2 = found && own(level2) > 0;
            if (!has1 && !has2) {
                const bool otherHere = found && (other(level1) > 0 || other(level2) > 0);
                // The other phase is tried once; a liquid request first checks
                // that these levels hold vapour at all.
                if (switched || (phase == kPhaseEffectiveLiquid && found && !otherHere)) {
                    level1 = level2 = 0;
                    status = kNoPhaseTables;
                    return;
                }
                // Remembered so that a stream with neither table ends in kNoPhaseTables instead of
                // switching back and forth.
                switched = true;
                if (phase == kPhaseEffectiveLiquid) {
                    phase = kPhaseVapour;
                    status = kLiquidFromVapourTables;
                } else {
                    phase = kPhaseEffectiveLiquid;
                    status = kVapourFromLiquidTables;
                }
                continue;
            }
            // If only one level of the pair has a table, both become that level, so the caller
            // never blends towards an empty one.
            if (!has1) level1 = level2;
            if (!has2) level2 = level1;
            return;
        }
        if (!found) {
            status = kNoPhaseTables;
            return;
        }
        // For the remaining phases, a pair in which only one level has a positive LevelBubbleIndex
        // shrinks to that level. kLevelsLiquidUnchecked keeps its pair as found.
        if (phase != kLevelsLiquidUnchecked && level2 > level1) {
            const bool b1 = w.Curves(level1).LevelBubbleIndex > 0;
            const bool b2 = w.Curves(level2).LevelBubbleIndex > 0;
            if (b1 && !b2) level2 = level1;
            if (b2 && !b1) level1 = level2;
        }
        return;
    }
}

// Results start from the caller's values, so a property that is not wanted or has no table comes
// back unchanged. A phase that is neither vapour nor effective liquid reads both kinds of table,
// the vapour second and over the liquid's results.
void InterpolateDataSetProperties(Int /*stream*/, Int method, Int phase, Real T, Real pAbs, const PropertyWants& wants,
                                  Int level1, Int level2, const DataSetTables& tables, Real& density,
                                  Real& specificHeat, Real& viscosity, Real& conductivity, Real& surfaceTension) {
    Results r = Gather(density, specificHeat, viscosity, conductivity, surfaceTension);
    if (phase != kPhaseVapour) {
        Int c = level1;
        // An empty first level gives way to the second; c then equals level2 and no blending
        // follows.
        if (tables.liquidCounts(level1) == 0 && tables.liquidCounts(level2) > 0) c = level2;
        if (tables.liquidCounts(c) > 0) {
            ReadLiquid(tables.liquidTables, c, tables.liquidCounts(c), method, T, wants, r);
            if (c != level2 && tables.liquidCounts(level2) > 0) {
                // The second read writes into the same r, so the first level's results are copied
                // beforehand.
                const Results saved = r;
                const Real wP = PressureWeight(tables.levelPressures, c, level2, pAbs);
                ReadLiquid(tables.liquidTables, level2, tables.liquidCounts(level2), method, T, wants, r);
                BlendInPressure(saved, wP, wants, r);
            }
        }
    }
    if (phase != kPhaseEffectiveLiquid) {
        const Int c = level1;
        if (tables.vapourCounts(c) > 0) {
            ReadVapour(tables.vapourTables, tables.liquidTables, tables.liquidCounts, tables.levelPressures, c,
                       tables.vapourCounts(c), method, T, pAbs, wants, r);
            if (c != level2 && tables.vapourCounts(level2) > 0) {
                const Results saved = r;
                const Real wP = PressureWeight(tables.levelPressures, c, level2, pAbs);
                ReadVapour(tables.vapourTables, tables.liquidTables, tables.liquidCounts, tables.levelPressures, level2,
                           tables.vapourCounts(level2), method, T, pAbs, wants, r);
                BlendInPressure(saved, wP, wants, r);
            }
        }
    }
    density = r.v[0];
    specificHeat = r.v[1];
    viscosity = r.v[2];
    conductivity = r.v[3];
    surfaceTension = r.v[4];
}

// With kNoPhaseTables the results keep the caller's values. If the other phase's tables stand in,
// values are still delivered and status tells which.
void EvaluateStreamProperties(Int stream, Int method, Int phase, Real T, Real p, Int wantDensity, Int wantSpecificHeat,
                              Int wantViscosity, Int wantConductivity, Int wantSurfaceTension, Real& density,
                              Real& specificHeat, Real& viscosity, Real& conductivity, Real& surfaceTension,
                              Int& status) {
    const Work& w = propertyWorkArrays();
    status = kPropertiesFound;
    // Phases other than the vapour read the liquid tables.
    Int working = phase == kPhaseVapour ? kPhaseVapour : kPhaseEffectiveLiquid;
    const Real callersDensity = density;
    PropertyWants wants{};
    // Density is read even when not asked for, because the volume fractions of two liquids need
    // it. The caller's own value is put back at the end.
    wants(kValueDensity) = 1;
    wants(kValueSpecificHeat) = wantSpecificHeat;
    wants(kValueViscosity) = wantViscosity;
    wants(kValueConductivity) = wantConductivity;
    wants(kValueFifth) = wantSurfaceTension;
    const Real pAbs = std::abs(p);

    Int level1 = 0, level2 = 0;
    LocatePressureLevels(stream, p, working, level1, level2, status);
    if (status != kNoPhaseTables) {
        const DataSetTables firstLiquid{.liquidCounts = w.LiquidPointCount,
                                        .vapourCounts = w.VapourPointCount,
                                        .levelPressures = w.LevelPressure,
                                        .liquidTables = w.LiquidTable,
                                        .vapourTables = w.VapourTable};
        InterpolateDataSetProperties(stream, method, working, T, pAbs, wants, level1, level2, firstLiquid, density,
                                     specificHeat, viscosity, conductivity, surfaceTension);
        // A level flagged for a second liquid without its table has none.
        const bool secondLiquid = w.SecondLiquidFlag(level1) == 1 && w.SecondLiquidPointCount(level1) > 0;
        // The first level alone decides whether there is a second liquid. It is skipped when
        // vapour tables serve, even in place of a liquid's, and when only the first liquid is
        // asked for.
        if (secondLiquid && working != kPhaseVapour && phase != kPhaseFirstLiquid) {
            // Saved here because the second liquid's read overwrites the results. The fraction is
            // filled in once the split calls for mixing.
            PhaseValueRecord first = ValueRecord(density, specificHeat, viscosity, conductivity, surfaceTension, 0.0);
            // The split of the liquid at (T, p); its status is not this routine's.
            Real Tstate = T, h = 0.0, x = 0.0, dTdh = 0.0, dxdh = 0.0;
            Int region = 0, stateStatus = 0;
            RealArray1<2> split{};
            EvaluateStreamStateBetweenLevels(stream, 0, kStateGivenTemperature, p, Tstate, h, x, split, dTdh, dxdh,
                                             region, stateStatus);
            const Real f1 = split(1);
            const Real f2 = split(2);
            // With less than 1.0e-6 of second liquid the first liquid's values stand, even for a
            // request for the second.
            if (!(f2 < kLeastPhaseFraction)) {
                const DataSetTables secondLiquid{.liquidCounts = w.SecondLiquidPointCount,
                                                 .vapourCounts = w.VapourPointCount,
                                                 .levelPressures = w.LevelPressure,
                                                 .liquidTables = w.SecondLiquidTable,
                                                 .vapourTables = w.VapourTable};
                InterpolateDataSetProperties(stream, method, kPhaseEffectiveLiquid, T, pAbs, wants, level1, level2,
                                             secondLiquid, density, specificHeat, viscosity, conductivity,
                                             surfaceTension);
                // Without mixing, the results already hold the second liquid's values, which serve
                // a request for it as well as a stream with no first liquid.
                if (phase != kPhaseSecondLiquid && !(f1 < kLeastPhaseFraction)) {
                    first(kValueFraction) = f1;
                    const PhaseValueRecord second =
                        ValueRecord(density, specificHeat, viscosity, conductivity, surfaceTension, f2);
                    MixSecondLiquidPhase(stream, method, T, pAbs, first, second, wants, density, specificHeat,
                                         viscosity, conductivity, surfaceTension);
                }
            }
        }
    }
    if (wantDensity != 1) density = callersDensity;
}

// The outputs must not share storage with first or second: density is written before the viscosity
// rules read both densities from the records.
void MixSecondLiquidPhase(Int stream, Int /*method*/, Real T, Real /*p*/, const PhaseValueRecord& first,
                          const PhaseValueRecord& second, const PropertyWants& wants, Real& density, Real& specificHeat,
                          Real& viscosity, Real& conductivity, Real& surfaceTension) {
    const MixWeights m = WeighLiquids(first, second);
    MixByVolume(m, first, second, wants, density, specificHeat, conductivity, surfaceTension);
    if (wants(kValueViscosity) != 1) return;

    // H the more viscous liquid, L the other.
    const bool firstIsH = first(kValueViscosity) > second(kValueViscosity);
    const PhaseValueRecord& H = firstIsH ? first : second;
    const PhaseValueRecord& Lq = firstIsH ? second : first;
    const Real etaH = H(kValueViscosity), etaL = Lq(kValueViscosity);
    const Real rhoH = H(kValueDensity), rhoL = Lq(kValueDensity);
    const Real phiH = firstIsH ? m.phi1 : m.phi2;
    const Real phiL = firstIsH ? m.phi2 : m.phi1;

    Work& w = propertyWorkArrays();
    Int model = w.TwoLiquidViscosityModel;
    if (model == kViscosityModelDefault || model == kViscosityModelDefaultToo)
        model = stream == kLowerBoundModelStream && m.xV > kLowerBoundModelVapour ? kViscosityModelLowerBound
                                                                                  : kViscosityModelInversion;
    bool band = false;
    // A model number with no branch below leaves the viscosity as it came in.
    Real eta = viscosity;
    // Taylor's factor for droplets of H in L: 1.75 at equal viscosities, rising towards 2.5, the
    // value for rigid spheres, as H becomes much more viscous.
    const Real kH = 2.5 * (etaH + 0.4 * etaL) / (etaH + etaL);
    if (model == kViscosityModelInversion) {
        // Each liquid continuous in turn, with the inversion point of the pair.
        const Real kL = 2.5 * (etaL + 0.4 * etaH) / (etaL + etaH);
        const Real etaHc = etaH / std::pow(std::max(kLeastVolumeFraction, phiH), kL);
        const Real etaLc = etaL / std::pow(std::max(kLeastVolumeFraction, phiL), kH);
        // The share of H above which H is continuous. Alike liquids give 0.5. At equal densities
        // and etaL / etaH = 1/64 the sixth root is 0.5, so phiInv = 1 / 1.5 = 0.667.
        const Real phiInv = 1.0 / (1.0 + std::pow(etaL / etaH, 1.0 / 6.0) * std::pow(rhoL / rhoH, 5.0 / 6.0));
        // phiLow lies at least 0.1 below phiInv, so the blend's divisor cannot vanish. The limit
        // 0.55 takes over once phiInv exceeds 0.65.
        const Real phiLow = std::min(0.55, phiInv - 0.1);
        if (phiH > phiInv) {
            eta = etaHc;
        } else if (phiH < phiLow) {
            eta = etaLc;
        } else {
            const Real t = (phiH - phiLow) / (phiInv - phiLow);
            // Between the limits the logarithms are blended: with phiInv = 0.5, phiLow = 0.4 and
            // phiH = 0.45, t is 0.5 and the result is the geometric mean.
            eta = std::exp(t * std::log(etaHc) + (1.0 - t) * std::log(etaLc));
        }
        band = phiLow - 0.1 < phiH && phiH < phiInv + 0.1;
    } else if (model == kViscosityModelPowerLimited) {
        eta = std::min(etaH / std::pow(std::max(kLeastVolumeFraction, phiH), 2.5),
                       etaL / std::pow(std::max(kLeastVolumeFraction, phiL), 2.5));
        // Above twice etaH only a fifth of the excess counts, so 3 etaH becomes 2.2 etaH.
        if (eta > 2.0 * etaH) eta = 2.0 * etaH + 0.2 * (eta - 2.0 * etaH);
        // Two practically identical liquids behave as one. Without this case an even split would
        // give 0.5^-2.5 = 5.66 times their viscosity, limited to 2.73 times.
        if (std::abs(etaH - etaL) < 1.0e-6 * 0.5 * (etaH + etaL) && std::abs(rhoH - rhoL) < 0.1)
            eta = 0.5 * (etaH + etaL);
        // Equal to etaH^0.4 / (etaH^0.4 + etaL^0.4), the phiH at which the two power laws above
        // meet; equal viscosities give 0.5.
        const Real d = std::pow(etaH / std::pow(std::pow(etaH, 0.4) + std::pow(etaL, 0.4), 2.5), 0.4);
        // Moves the meeting point up by 0.15 but not past 0.9, unless d is itself higher: 0.5
        // gives 0.65, 0.8 gives 0.9, and 0.95 stays.
        const Real phiInv = std::min(d + 0.15, std::max(0.9, d));
        band = phiInv - 0.3 < phiH && phiH < phiInv;
    } else if (model == kViscosityModelEmulsion) {
        const Real etaHc = etaH * std::exp(3.6 * (1.0 - phiH));
        const Real etaLc = etaL * (kH * phiH + 1.0);
        if (phiH > 0.5) {
            eta = etaHc;
        } else if (phiH < 0.33) {
            eta = etaLc;
        } else {
            // The straight blend meets each formula at its limit, so the viscosity does not jump
            // there. phiH = 0.415 gives t = 0.5, the plain mean.
            const Real t = (phiH - 0.33) / (0.5 - 0.33);
            eta = t * etaHc + (1.0 - t) * etaLc;
        }
        band = 0.33 < phiH && phiH < 0.63;
    } else if (model == kViscosityModelLowerBound) {
        // Since etaH caps the result, this model raises neither of the warnings below.
        eta = std::min(etaH, etaL / std::pow(std::max(kLeastVolumeFraction, phiL), 2.5));
    }
    viscosity = eta;

    // Flags and ranges build up over calls, one range per stream, whether the mixing was asked for
    // at a free temperature or at a curve point.
    if (eta > kViscosityRatioWarning * etaH) {
        w.ViscosityRatioFlag(stream) = 1;
        WidenRange(w.ViscosityRatioRange, stream, T);
    }
    if (band) {
        w.ViscosityBandFlag(stream) = 1;
        WidenRange(w.ViscosityBandRange, stream, T);
    }
}

// Uses the power-limited rule whatever model is selected and leaves the shared arrays alone, so it
// raises no warnings.
void MixTwoLiquidPhasesBasic(Int /*stream*/, Int /*method*/, Real /*T*/, Real /*p*/, const PhaseValueRecord& first,
                             const PhaseValueRecord& second, const PropertyWants& wants, Real& density,
                             Real& specificHeat, Real& viscosity, Real& conductivity, Real& surfaceTension) {
    const MixWeights m = WeighLiquids(first, second);
    MixByVolume(m, first, second, wants, density, specificHeat, conductivity, surfaceTension);
    if (wants(kValueViscosity) != 1) return;
    const Real eta1 = first(kValueViscosity), eta2 = second(kValueViscosity);
    Real eta = 0.0;
    if (std::abs(eta1 - eta2) < 1.0e-6 * 0.5 * (eta1 + eta2) &&
        std::abs(first(kValueDensity) - second(kValueDensity)) < 0.1) {
        eta = 0.5 * (eta1 + eta2);
    } else {
        eta = std::min(eta1 / std::pow(std::max(kLeastVolumeFraction, m.phi1), 2.5),
                       eta2 / std::pow(std::max(kLeastVolumeFraction, m.phi2), 2.5));
    }
    const Real cap = 2.0 * std::max(eta1, eta2);
    // Viscosities 1 and 4 give a cap of 8, and a result of 10 is brought down to 8.4.
    if (eta > cap) eta = cap + 0.2 * (eta - cap);
    viscosity = eta;
}

// Serves a stored curve point, so it takes the nearest table point without interpolating. Entries
// that have no source or are not wanted return as NotGivenReal. All phases other than vapour are
// handled alike, with both liquids combined where present.
void GetDataSetPointProperties(Int stream, Int point, Int set, Int phase, const PropertyWants& wants,
                               PhaseValueRecord& values, Int& status) {
    const Work& w = propertyWorkArrays();
    status = kPointAtTableTemperature;
    for (Int q = 1; q <= 6; ++q) values(q) = NotGivenReal;
    const auto& cv = w.Curves(set);
    const Real Tp = cv.Temperature(point);
    const Real xp = cv.Quality(point);
    const bool hasLiquid = w.LiquidPointCount(set) > 0;
    // A set flagged for a second liquid without its table has none.
    const bool secondLiquid = w.SecondLiquidFlag(set) == 1 && w.SecondLiquidPointCount(set) > 0;

    if (phase == kPhaseVapour) {
        const Int n = w.VapourPointCount(set);
        const auto temps = TableColumn(w.VapourTable, kTableTemperature, set);
        if (n == 0) {
            status = kPointNoTable;
        } else {
            const Int k = NearestPoint(temps, n, Tp);
            if (std::abs(Tp - w.VapourTable(k, kTableTemperature, set)) > kSameTemperature_K)
                status = kPointNearestTablePoint;
            for (Int q = 1; q <= 4; ++q) values(q) = w.VapourTable(k, kTableDensity + q - 1, set);
            if (n > 1 && wants(kValueFifth) == 1) {
                // The last point uses the neighbour before it. Both differences then change sign,
                // so the quotient is still the slope.
                const Int k2 = k < n ? k + 1 : k - 1;
                values(kValueFifth) =
                    (w.VapourTable(k2, kTableSpecificHeat, set) - w.VapourTable(k, kTableSpecificHeat, set)) /
                    (w.VapourTable(k2, kTableTemperature, set) - w.VapourTable(k, kTableTemperature, set));
            }
            values(kValueFraction) = xp;
        }
    } else {
        const Int n = hasLiquid ? w.LiquidPointCount(set) : (secondLiquid ? w.SecondLiquidPointCount(set) : 0);
        if (n == 0) {
            status = kPointNoTable;
        } else if (hasLiquid) {
            const Int k = NearestPoint(TableColumn(w.LiquidTable, kTableTemperature, set), n, Tp);
            if (std::abs(Tp - w.LiquidTable(k, kTableTemperature, set)) > kSameTemperature_K)
                status = kPointNearestTablePoint;
            for (Int q = 1; q <= 5; ++q) values(q) = w.LiquidTable(k, kTableDensity + q - 1, set);
            values(kValueFraction) = 1.0 - xp;
        }
        if (secondLiquid) {
            const Int n2 = w.SecondLiquidPointCount(set);
            const Int k2 = NearestPoint(TableColumn(w.SecondLiquidTable, kTableTemperature, set), n2, Tp);
            // A mismatch in either liquid's table sets this status; a match here does not clear
            // one found above.
            if (std::abs(Tp - w.SecondLiquidTable(k2, kTableTemperature, set)) > kSameTemperature_K)
                status = kPointNearestTablePoint;
            PhaseValueRecord second{};
            for (Int q = 1; q <= 5; ++q) second(q) = w.SecondLiquidTable(k2, kTableDensity + q - 1, set);
            Real f2 = w.SecondLiquidFractionTable(point, set);
            // The first liquid is what the second liquid and the vapour leave; a dry point with xp
            // = 1 and f2 = 0 gives 0.
            Real f1 = 1.0 - f2 - xp;
            // No liquid at the point: the split of the point before it (the
            // first point has none before it and keeps its own).
            if (f1 < kLeastPhaseFraction && f2 < kLeastPhaseFraction && point > 1) {
                f2 = w.SecondLiquidFractionTable(point - 1, set);
                f1 = 1.0 - f2 - cv.Quality(point - 1);
            }
            second(kValueFraction) = f2;
            values(kValueFraction) = f1;
            if (f2 < kLeastPhaseFraction && hasLiquid) {
                // The first liquid's values stand.
            } else if (f1 < kLeastPhaseFraction || !hasLiquid) {
                // This also serves a level with only a second liquid table, whose property values
                // are still NotGivenReal up to here.
                for (Int q = 1; q <= 5; ++q) values(q) = second(q);
            } else {
                // The copy is required because the mixing writes into values while still reading
                // its first argument.
                const PhaseValueRecord first = values;
                MixSecondLiquidPhase(stream, 0, Tp, w.LevelPressure(set), first, second, wants, values(1), values(2),
                                     values(3), values(4), values(5));
                // The mixture stands for the whole liquid, so its fraction is everything but the
                // vapour.
                values(kValueFraction) = 1.0 - xp;
            }
        }
    }
    // Cleared last because the mixing needs both densities even when density is not wanted. The
    // fraction is kept whatever was asked.
    for (Int q = 1; q <= 5; ++q)
        if (wants(q) != 1) values(q) = NotGivenReal;
}

// A count of zero clears the collected warnings and records nothing. Any other call leaves the
// flags set, so repeating it records the same messages again.
void ReportTwoLiquidViscosityWarnings(Int streamCount, RunStatus& status) {
    Work& w = propertyWorkArrays();
    if (streamCount == 0) {
        ResetMembers(w, &Work::ViscosityRatioRange, &Work::ViscosityBandRange, &Work::ViscosityRatioFlag,
                     &Work::ViscosityBandFlag);
        return;
    }
    // Keeps the loop within the per-stream arrays when the count exceeds their size.
    const Int last = std::min(streamCount, Work::Streams);
    for (Int s = 1; s <= last; ++s) {
        if (w.ViscosityRatioFlag(s) > 0)
            RecordMessage(msg::TwoLiquidViscosityHigh, status, s, 0, 0, 0, w.ViscosityRatioRange(1, s),
                          w.ViscosityRatioRange(2, s), 0.0, 0.0);
        if (w.ViscosityBandFlag(s) > 0)
            RecordMessage(msg::NearPhaseInversion, status, s, 0, 0, 0, w.ViscosityBandRange(1, s),
                          w.ViscosityBandRange(2, s), 0.0, 0.0);
    }
}

}  // namespace pf
