// The unit conversion and tidying of the stream property data of a deck, held
// per data block in the property input tables: every quantity between the
// block's own unit system and SI, then each block put in the order the property
// package reads (curve points by rising temperature, repeated points dropped,
// the liquid and vapour property rows brought onto the curve's temperatures, a
// heat-load curve turned into specific enthalpies, compressibility factors into
// densities).
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "properties/input/ComponentDataUnits.hpp"
#include "properties/input/PropertyTableOperations.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/units/ConvertUnits.hpp"
#include "services/values/SortWithIndex.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/PropertyInputTables.hpp"
#include "stores/services/ComponentDataConversionWork.hpp"
#include "support/PhysicalConstants.hpp"

namespace pf {

namespace {

using Tables = PropertyInputTables;
constexpr Int kPoints = Tables::PointCount;
constexpr Int kBlocks = Tables::DataBlockCapacity;

//! The direction that converts from SI to each block's own unit system.
constexpr Int kToBlockUnits = 1;

// Quantity kinds of the header values and the property columns (0 or less:
// a code, a count or a value that is not converted).
constexpr std::array<Int, Tables::HeaderValues> kHeaderKinds{-1, -1, -2, -2, -2, -9, 8, 11, 0,  1,  1,  -9, -9,
                                                             -2, -9, -2, -2, -1, 0,  0, 0,  -9, -9, -9, 24, 1};
constexpr std::array<Int, Tables::PropertyColumns> kColumnKinds{1, 9, 0,  3, 4, 5, 6, 7, 0, 9,   // liquid rows
                                                                1, 9, 0,  3, 4, 5, 6, 0, 0, 24,  // vapour rows
                                                                1, 9, 10, 8, 5, 0, 0, 0, 0, 0,   // the curve
                                                                1, 9, 0,  3, 4, 5, 6, 7, 0, 9};  // second-liquid rows
constexpr std::array<Int, Tables::ComponentValues> kCurveQuantityKinds{-1, 0, 1, 8, -9, 0, 0, 0, 0, 1, 0, 9};

// Header values.
constexpr Int kHeaderStream = 1;
constexpr Int kHeaderPhase = 3;
constexpr Int kHeaderSource = 4;
constexpr Int kHeaderDatabank = 5;
constexpr Int kHeaderPressure = 7;
constexpr Int kHeaderMassFlow = 8;
constexpr Int kHeaderMolecularWeight = 9;

// Property columns.
constexpr Int kLiquidTemperature = 1;
constexpr Int kLiquidPhaseEnthalpy = 2;
constexpr Int kLiquidMolecularWeight = 9;
constexpr Int kVapourTemperature = 11;
constexpr Int kVapourPhaseEnthalpy = 12;
constexpr Int kBlockCurveQuality = 13;
constexpr Int kVapourDensity = 14;
constexpr Int kVapourCompressibility = 18;
constexpr Int kVapourMolecularWeight = 19;
constexpr Int kBlockCurveTemperature = 21;
constexpr Int kBlockCurveEnthalpy = 22;
constexpr Int kCurveHeatLoad = 23;
//! The columns that hold one value per curve point, moved with the points.
constexpr std::array<Int, 7> kCurveColumns{kBlockCurveTemperature, kBlockCurveEnthalpy,  kBlockCurveQuality,
                                           kLiquidPhaseEnthalpy,   kVapourPhaseEnthalpy, kLiquidMolecularWeight,
                                           kVapourMolecularWeight};
constexpr std::array<Int, 5> kLiquidColumns{4, 5, 6, 7, 8};
constexpr std::array<Int, 4> kVapourColumns{kVapourDensity, 15, 16, 17};

// Data sources whose curves the tidying leaves alone (made from a data bank or
// from components), and the one it notes.
constexpr Int kSourceDataBank = 2;
constexpr Int kSourceComponents = 3;
constexpr Int kSourceNoted = 8;

//! Universal gas constant [J/(kmol K)], with molecular weights in kg/kmol.

// Tolerances of the tidying.
constexpr Real kQualityKeyWeight = 1.0e-6;          //!< orders points of one temperature by quality
constexpr Real kUnsortedKeyBase = 1.0e6;            //!< points without a temperature sort last
constexpr Real kRepeatedPointTemperature = 1.0e-4;  //!< [K] repeated curve points
constexpr Real kPhaseBoundaryGap = 0.001;           //!< [K] a bubble and dew point this close are one point
constexpr Real kRowMatch = 0.1;                     //!< [K] a property row this close is taken as it is
constexpr Real kRowSeparation = 0.001;              //!< [K] the second row of an interpolation lies at least this far
constexpr Real kCompressibilityMark = -0.001;

using PointIndex = std::array<Int, kPoints>;

Int Rounded(Real x) { return std::fabs(x) < 1.0e15 ? static_cast<Int>(std::llround(x)) : 0; }

void ConvertBlockUnits(Tables& t, Int p, Int from, Int to) {
    for (Int v = 1; v <= Tables::HeaderValues; ++v)
        t.DataBlockHeader(v, p) =
            ConvertUnits(kHeaderKinds[static_cast<std::size_t>(v - 1)], from, to, t.DataBlockHeader(v, p));
    const bool heatLoads = CarriesHeatLoads(t, p);
    for (Int c = 1; c <= Tables::PropertyColumns; ++c) {
        Int kind = kColumnKinds[static_cast<std::size_t>(c - 1)];
        if (c == kBlockCurveEnthalpy && heatLoads) kind = kColumnKinds[static_cast<std::size_t>(kCurveHeatLoad - 1)];
        for (Int point = 1; point <= kPoints; ++point) {
            Real& x = t.DataBlockPoints(point, c, p);
            if (c == kVapourDensity && x < 0.0) continue;  // a compressibility factor, not a density
            x = ConvertUnits(kind, from, to, x);
        }
    }
}

//! The property rows of one phase (liquid or vapour) for the curve's points:
//! the nearest row by temperature, and a second row to interpolate towards
//! when the nearest lies more than kRowMatch away. True when any point needed
//! the interpolation.
struct RowChoice {
    PointIndex nearest{};
    PointIndex second{};
};

bool ChooseRow(const Tables& t, Int p, Int temperatureColumn, Int point, Real T, RowChoice& rows) {
    Int nearest = 0;
    for (Int r = 1; r <= kPoints; ++r) {
        const Real tr = t.DataBlockPoints(r, temperatureColumn, p);
        if (!IsValueGiven(tr)) continue;
        if (nearest == 0 || std::fabs(tr - T) < std::fabs(t.DataBlockPoints(nearest, temperatureColumn, p) - T))
            nearest = r;
    }
    const auto i = static_cast<std::size_t>(point - 1);
    rows.nearest[i] = nearest;
    rows.second[i] = 0;
    if (nearest == 0) return false;
    const Real tn = t.DataBlockPoints(nearest, temperatureColumn, p);
    if (std::fabs(tn - T) <= kRowMatch) return false;
    Int second = 0;
    for (Int r = 1; r <= kPoints; ++r) {
        const Real tr = t.DataBlockPoints(r, temperatureColumn, p);
        if (r == nearest || !IsValueGiven(tr) || std::fabs(tr - tn) < kRowSeparation) continue;
        if (second == 0 || std::fabs(tr - T) < std::fabs(t.DataBlockPoints(second, temperatureColumn, p) - T))
            second = r;
    }
    rows.second[i] = second;
    return true;
}

//! True when block p's vapour density column holds compressibility factors:
//! every given value (and at least one) entered below kCompressibilityMark.
bool HoldsCompressibilities(const Tables& t, Int p) {
    Int given = 0;
    Int marked = 0;
    for (Int point = 1; point <= kPoints; ++point) {
        const Real x = t.DataBlockPoints(point, kVapourDensity, p);
        if (!IsValueGiven(x)) continue;
        ++given;
        if (x < kCompressibilityMark) ++marked;
    }
    return given > 0 && marked == given;
}

void Regrid(Int column, const PointIndex& a, const PointIndex& b, Int p, Int n) {
    RegridStreamPropertyColumn(column, std::span<const Int, kPoints>(a), std::span<const Int, kPoints>(b), p, n);
}

//! Sorts the curve of block p, drops repeated points and brings the property
//! rows onto the curve's temperatures. True when a property row had to be
//! interpolated.
bool TidyBlock(Tables& t, Int p) {
    const Real phase = t.DataBlockHeader(kHeaderPhase, p);
    std::array<Real, kPoints> keys{};
    std::array<Real, kPoints> quality{};
    Int n = 0;
    for (Int point = 1; point <= kPoints; ++point) {
        const auto i = static_cast<std::size_t>(point - 1);
        const Real T = t.DataBlockPoints(point, kBlockCurveTemperature, p);
        if (!IsValueGiven(T)) {
            keys[i] = static_cast<Real>(point) + kUnsortedKeyBase;
            quality[i] = NotGivenReal;
            continue;
        }
        ++n;
        Real q = t.DataBlockPoints(point, kBlockCurveQuality, p);
        if (!IsValueGiven(q) && phase <= 1.0) {
            // A single-phase set: its points take the phase as their quality.
            q = phase;
            t.DataBlockPoints(point, kBlockCurveQuality, p) = q;
        }
        quality[i] = q;
        keys[i] = T + kQualityKeyWeight * q;
    }
    // Without a curve point there is nothing to bring the rows onto: the set is
    // kept as it was given rather than emptied.
    if (n == 0) return false;

    std::array<Int, kPoints> rank{};
    Int changed = 0;
    SortWithIndex(keys, 1, 1, kPoints, rank, changed);
    std::array<Real, kPoints> sortedQuality{};
    PointIndex map{};
    for (Int point = 1; point <= kPoints; ++point) {
        const Int r = rank[static_cast<std::size_t>(point - 1)];
        const auto ri = static_cast<std::size_t>(r - 1);
        sortedQuality[ri] = quality[static_cast<std::size_t>(point - 1)];
        if (r <= n) {
            keys[ri] -= kQualityKeyWeight * sortedQuality[ri];
            map[ri] = point;
        }
    }

    // The first run of three or more points at one temperature keeps its first
    // and last point.
    for (Int i = 2; i <= n; ++i) {
        const Real first = keys[static_cast<std::size_t>(i - 2)];
        if (std::fabs(keys[static_cast<std::size_t>(i - 1)] - first) >= kRepeatedPointTemperature) continue;
        Int last = i;
        while (last < n && std::fabs(keys[static_cast<std::size_t>(last)] - first) < kRepeatedPointTemperature) ++last;
        const Int dropped = last - i;  // points i .. last-1 lie inside the run
        if (dropped > 0) {
            for (Int k = i; k <= n; ++k) {
                const Int from = k + dropped;
                const auto ki = static_cast<std::size_t>(k - 1);
                const bool inside = from <= n;
                map[ki] = inside ? map[static_cast<std::size_t>(from - 1)] : 0;
                keys[ki] = inside ? keys[static_cast<std::size_t>(from - 1)] : 0.0;
                sortedQuality[ki] = inside ? sortedQuality[static_cast<std::size_t>(from - 1)] : NotGivenReal;
            }
            n -= dropped;
        }
        break;
    }

    for (const Int c : kCurveColumns) Regrid(c, map, map, p, n);

    std::array<Real, kPoints> T{};
    std::array<Real, kPoints> q{};
    for (Int i = 1; i <= n; ++i) {
        T[static_cast<std::size_t>(i - 1)] = t.DataBlockPoints(i, kBlockCurveTemperature, p);
        q[static_cast<std::size_t>(i - 1)] = t.DataBlockPoints(i, kBlockCurveQuality, p);
    }
    Int lastLiquid = 0;
    Int firstVapour = 0;
    if (Rounded(phase) == 2) {
        for (Int i = 1; i <= n; ++i)
            if (q[static_cast<std::size_t>(i - 1)] < kLiquidQualityLimit) lastLiquid = i;
        for (Int i = n; i >= 1; --i)
            if (q[static_cast<std::size_t>(i - 1)] > kVapourQualityLimit) firstVapour = i;
        if (lastLiquid > 0 && firstVapour == lastLiquid + 1 &&
            std::fabs(T[static_cast<std::size_t>(firstVapour - 1)] - T[static_cast<std::size_t>(lastLiquid - 1)]) <
                kPhaseBoundaryGap)
            lastLiquid = firstVapour = 0;
    }

    RowChoice liquid;
    RowChoice vapour;
    bool interpolated = false;
    for (Int i = 1; i <= n; ++i) {
        const auto ii = static_cast<std::size_t>(i - 1);
        if (q[ii] < kVapourQualityLimit || i == firstVapour)
            interpolated |= ChooseRow(t, p, kLiquidTemperature, i, T[ii], liquid);
        if (q[ii] > kLiquidQualityLimit || i == lastLiquid)
            interpolated |= ChooseRow(t, p, kVapourTemperature, i, T[ii], vapour);
    }

    // The re-grid interpolates at the curve's temperatures.
    for (Int k = 1; k <= kPoints; ++k)
        componentDataConversionWork.RegridReferenceValues(k) =
            k <= n ? T[static_cast<std::size_t>(k - 1)] : NotGivenReal;
    for (const Int c : kLiquidColumns) Regrid(c, liquid.nearest, liquid.second, p, n);
    // Compressibility factors (entered as negative numbers) are re-gridded as
    // positive numbers: the re-grid's limits around the two row values hold
    // only for positive values.
    const bool compressibilities = HoldsCompressibilities(t, p);
    auto flipCompressibilities = [&] {
        if (!compressibilities) return;
        for (Int point = 1; point <= kPoints; ++point) {
            Real& x = t.DataBlockPoints(point, kVapourDensity, p);
            if (IsValueGiven(x)) x = -x;
        }
    };
    flipCompressibilities();
    for (const Int c : kVapourColumns) Regrid(c, vapour.nearest, vapour.second, p, n);
    flipCompressibilities();
    Regrid(kLiquidTemperature, liquid.nearest, liquid.second, p, n);
    Regrid(kVapourTemperature, vapour.nearest, vapour.second, p, n);
    return interpolated;
}

//! A heat-load curve (block with a mass flow) becomes a specific-enthalpy
//! curve, the heat loads kept in their own column, signed so that they rise
//! with temperature.
void TurnHeatLoadsIntoEnthalpies(Tables& t, Int p) {
    if (!CarriesHeatLoads(t, p)) return;
    const Real flow = t.DataBlockHeader(kHeaderMassFlow, p);
    const Real T1 = t.DataBlockPoints(1, kBlockCurveTemperature, p);
    const Real T2 = t.DataBlockPoints(2, kBlockCurveTemperature, p);
    const bool firstWarmer = T2 < T1 - kPhaseBoundaryGap || (std::fabs(T2 - T1) <= kPhaseBoundaryGap &&
                                                             t.DataBlockPoints(2, kBlockCurveQuality, p) <
                                                                 t.DataBlockPoints(1, kBlockCurveQuality, p));
    const Int warmer = firstWarmer ? 1 : 2;
    const Int other = 3 - warmer;
    const Real sign =
        t.DataBlockPoints(warmer, kBlockCurveEnthalpy, p) < t.DataBlockPoints(other, kBlockCurveEnthalpy, p) ? -1.0
                                                                                                             : 1.0;
    for (Int point = 1; point <= kPoints; ++point) {
        Real& h = t.DataBlockPoints(point, kBlockCurveEnthalpy, p);
        if (!IsValueGiven(h)) continue;
        const Real load = sign * h;
        t.DataBlockPoints(point, kCurveHeatLoad, p) = load;
        h = load / flow;
    }
    t.DataBlockHeader(kHeaderMassFlow, p) = NotGivenReal;
}

//! Vapour compressibility factors (a vapour density column entered wholly as
//! negative numbers) become densities, rho = P M / (Z R T), the factors kept in
//! their own column.
void TurnCompressibilitiesIntoDensities(Tables& t, Int p) {
    const Real P = t.DataBlockHeader(kHeaderPressure, p);
    if (!HoldsCompressibilities(t, p) || !IsValueGiven(P)) return;
    for (Int point = 1; point <= kPoints; ++point) {
        Real& x = t.DataBlockPoints(point, kVapourDensity, p);
        const Real T = t.DataBlockPoints(point, kVapourTemperature, p);
        Real M = t.DataBlockPoints(point, kVapourMolecularWeight, p);
        if (!IsValueGiven(M)) M = t.DataBlockHeader(kHeaderMolecularWeight, p);
        if (!IsValueGiven(x) || !IsValueGiven(T) || !IsValueGiven(M) || T <= 0.0) continue;
        const Real Z = -x;
        x = P * M / (Z * kGasConstantDeckConversion * T);
        t.DataBlockPoints(point, kVapourCompressibility, p) = Z;
    }
}

}  // namespace

void ConvertDataSetUnits(Int direction, Int unitSystemCode) {
    Tables& t = propertyInputTables();
    const Int blocks = std::min(t.PropertyInputTableCounts(kTableBlockCount), kBlocks);
    for (Int p = 1; p <= blocks; ++p) {
        if (direction == kToBlockUnits) {
            if (t.DataBlockUnitCode(p) == 0) t.DataBlockUnitCode(p) = unitSystemCode;
            ConvertBlockUnits(t, p, kUnitSystemInternalSI, t.DataBlockUnitCode(p));
        } else {
            ConvertBlockUnits(t, p, t.DataBlockUnitCode(p), kUnitSystemInternalSI);
        }
    }

    // Component curves, in the unit system of their stream's first block.
    const Int curves = std::min(t.PropertyInputTableCounts(kTableComponentCounter), Tables::ComponentSetCapacity);
    for (Int s = 1; s <= curves; ++s) {
        const Int first = t.StreamBlockRange(kBlockRangeFirst, s);
        const Int code = first >= 1 && first <= kBlocks ? t.DataBlockUnitCode(first) : unitSystemCode;
        const Int from = direction == kToBlockUnits ? kUnitSystemInternalSI : code;
        const Int to = direction == kToBlockUnits ? code : kUnitSystemInternalSI;
        for (Int k = 1; k <= Tables::ComponentValues; ++k)
            for (Int point = 1; point <= Tables::ComponentCount; ++point)
                t.ComponentConstantTable(k, point, s) =
                    ConvertUnits(kCurveQuantityKinds[static_cast<std::size_t>(k - 1)], from, to,
                                 t.ComponentConstantTable(k, point, s));
    }
}

bool ConvertComponentDataUnits(Int direction, Int unitSystemCode, RunStatus& status,
                               std::span<const StreamEndTemperatures> streamEnds) {
    Tables& t = propertyInputTables();
    const Int warningsBefore = status(kRunWarnings);
    const Int blocks = std::min(t.PropertyInputTableCounts(kTableBlockCount), kBlocks);
    ConvertDataSetUnits(direction, unitSystemCode);

    Int skippedStream = 0;
    bool skipping = false;
    bool curvesShort = false;
    for (Int p = 1; p <= blocks; ++p) {
        const Int s = Rounded(t.DataBlockHeader(kHeaderStream, p));
        if (skipping && s == skippedStream) continue;
        skipping = false;
        Int level = 0;
        for (Int b = 1; b <= p; ++b)
            if (Rounded(t.DataBlockHeader(kHeaderStream, b)) == s) ++level;

        const Int source = Rounded(t.DataBlockHeader(kHeaderSource, p));
        const Int databank = Rounded(t.DataBlockHeader(kHeaderDatabank, p));
        if (source == kSourceComponents && (databank == 1 || databank == 2)) {
            RecordMessage(msg::StreamPropertiesFromDataBank, status, s);
            skipping = true;
            skippedStream = s;
            continue;
        }
        if (source == kSourceDataBank || source == kSourceComponents) {
            RecordMessage(msg::StreamPropertiesFromComponents, status, s);
            skipping = true;
            skippedStream = s;
            continue;
        }
        if (TidyBlock(t, p))
            RecordMessage(msg::PropertyRowsInterpolated, status, s, level, 0, 0, t.DataBlockHeader(kHeaderPressure, p));
        if (source == kSourceNoted) RecordMessage(msg::StreamPropertySourceEight, status, s);

        // A curve that falls short of its stream is named by the property
        // package when it loads the set; it is no tidy "without warnings".
        std::array<Real, kPoints> curve{};
        for (Int point = 1; point <= kPoints; ++point)
            curve[static_cast<std::size_t>(point - 1)] = t.DataBlockPoints(point, kBlockCurveTemperature, p);
        const StreamEndTemperatures ends = s >= 1 && s <= static_cast<Int>(streamEnds.size())
                                               ? streamEnds[static_cast<std::size_t>(s - 1)]
                                               : StreamEndTemperatures{};
        if (CurveFallsShort(FindCurveCoverage(curve, ends))) curvesShort = true;
    }
    const bool tidy =
        status(kRunWarnings) == warningsBefore && !curvesShort && propertyInputStore().LinesWithFindings == 0;
    if (tidy) RecordMessage(msg::StreamPropertiesTidied, status);

    for (Int p = 1; p <= blocks; ++p) {
        TurnHeatLoadsIntoEnthalpies(t, p);
        TurnCompressibilitiesIntoDensities(t, p);
    }
    return tidy;
}

bool CarriesHeatLoads(const PropertyInputTables& tables, Int block) {
    const Real flow = tables.DataBlockHeader(kHeaderMassFlow, block);
    return IsValueGiven(flow) && flow != 0.0;
}

}  // namespace pf
