// K-values by VLE method: the SRK equation of state, Raoult's law with the
// component vapour pressures, the K-values passed in, and the negative codes
// that read another source (input tables of a stream, saturation lines).
#include <algorithm>
#include <cmath>

#include "properties/components/EvaluateVapourPressure.hpp"
#include "properties/equilibrium/InputPhaseTables.hpp"
#include "properties/equilibrium/KValueSources.hpp"
#include "properties/equilibrium/KValues.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

namespace {

//! Beyond this |ln K| the SRK K-values grow only logarithmically, so that a
//! far-off phase estimate does not throw the searches that call them.
constexpr Real kLogKCompression = 20.0;
constexpr Real kLargestLogK = 75.0;
//! A status of -1 needs every condensable |K - 1| at most this.
constexpr Real kTrivialKBand = 0.1;

//! The interpolation method the input tables are read with.
constexpr Int kStraightLines = 0;

bool IsStream(Int stream) { return stream >= 1 && stream <= PropertyWorkArrays::Streams; }

void SrkKValues(Int first, Int last, Real T_K, Real P_Pa, const ComponentReals& x, const ComponentReals& y,
                ComponentReals& K, RootIndicators& roots, Int& status) {
    const PropertyWorkArrays& w = propertyWorkArrays();
    SrkPairMatrix A{}, B{};
    Real small = 0.0, large = 0.0, a = 0.0, b = 0.0;
    Int vapourCode = 0, liquidCode = 0;
    ComponentReals lnPhiV{}, lnPhiL{};

    SolveSrkCompressibility(first, last, T_K, P_Pa, y, small, large, a, b, A, B, vapourCode);
    ComputeSrkFugacity(first, last, T_K, P_Pa, large, y, a, b, A, B, lnPhiV);
    if (vapourCode == kSrkLiquidLikeRoot) roots(kVapourPhase) = kSrkLiquidLikeRoot;

    SolveSrkCompressibility(first, last, T_K, P_Pa, x, small, large, a, b, A, B, liquidCode);
    ComputeSrkFugacity(first, last, T_K, P_Pa, small, x, a, b, A, B, lnPhiL);
    if (liquidCode == kSrkVapourLikeRoot) roots(kLiquidPhase) = kSrkVapourLikeRoot;

    // Both phases on one single root of the same kind: the trivial solution,
    // unless some K-value shows the phases apart.
    if (liquidCode == vapourCode && liquidCode != kSrkThreeRoots) status = kKValuesTrivial;
    for (Int i = first; i <= last; ++i) {
        K(i) = kNonCondensingKValue;
        if (w.ComponentPhaseIndicator(i) == kVapourOnly) continue;
        K(i) = std::exp(CompressLogKValue(lnPhiL(i) - lnPhiV(i)));
        if (std::abs(K(i) - 1.0) > kTrivialKBand) status = kKValuesNormal;
    }
}

}  // namespace

Real CompressLogKValue(Real lambda) {
    if (lambda > kLogKCompression)
        lambda = kLogKCompression + std::log(lambda - (kLogKCompression - 1.0));
    else if (lambda < -kLogKCompression)
        lambda = -kLogKCompression - std::log(-lambda - (kLogKCompression - 1.0));
    return std::clamp(lambda, -kLargestLogK, kLargestLogK);
}

void ComputeKValues(Int first, Int last, Int method, Real T_K, Real P_Pa, const ComponentReals& x,
                    const ComponentReals& y, ComponentReals& K, RootIndicators& roots, Int& status) {
    status = kKValuesNormal;
    roots(kLiquidPhase) = kSrkLiquidLikeRoot;
    roots(kVapourPhase) = kSrkVapourLikeRoot;

    if (method == kVlePureSaturationLines)
        return ComputeKValuesFromPureSaturation(first, last, method, T_K, P_Pa, x, y, K, roots, status);
    if (method < 0) {
        const Int stream = -method;
        const Int lo = std::max<Int>(first, 1);
        const Int hi = std::min<Int>(last, PropertyWorkArrays::Components);
        Int lower = 0, upper = 0, levelMode = 0;
        if (IsStream(stream)) FindBracketingLevels(stream, P_Pa, lower, upper, levelMode);
        if (lower == 0) {
            // No tables to read: the components stay in the vapour, and the
            // callers see a K-value failure.
            status = IsStream(stream) ? kKValuesNoInputTables : kKValuesStreamOutOfRange;
            for (Int m = lo; m <= hi; ++m) K(m) = kNonCondensingKValue;
            return;
        }
        InputTableQuery query(FillWith, NotGivenReal);
        query(kQueryPressure) = P_Pa;
        query(kQueryTemperature) = T_K;
        RealArray1<kCompositionComponents> tableK(FillWith, kNonCondensingKValue);
        ComputeKValuesFromInputTables(stream, kStraightLines, kQueryGivenTemperature, query, tableK);
        for (Int m = lo; m <= hi; ++m) K(m) = tableK(m);
        return;
    }
    if (method == kVleSrk) return SrkKValues(first, last, T_K, P_Pa, x, y, K, roots, status);

    // Raoult's law, or (code 6) the K-values passed in.
    const PropertyWorkArrays& w = propertyWorkArrays();
    for (Int i = first; i <= last; ++i) {
        if (w.ComponentPhaseIndicator(i) == kVapourOnly) {
            K(i) = kNonCondensingKValue;
        } else if (method != kVleKeepKValues) {
            Real T = T_K, pSat_Pa = 0.0;
            EvaluateVapourPressure(i, kVapourPressureAtTemperature, T, pSat_Pa);
            K(i) = pSat_Pa / P_Pa;
        }
    }
}

void ComputeKValuesFromPureSaturation(Int, Int, Int, Real T_K, Real P_Pa, const ComponentReals&, const ComponentReals&,
                                      ComponentReals& K, RootIndicators& roots, Int& status) {
    const PropertyWorkArrays& w = propertyWorkArrays();
    status = kKValuesNormal;
    roots(kLiquidPhase) = kSrkLiquidLikeRoot;
    roots(kVapourPhase) = kSrkVapourLikeRoot;
    const Int system = w.PureSaturationStream;
    if (!IsStream(system)) {
        status = kKValuesStreamOutOfRange;
        return;
    }
    for (Int k = 1; k <= 2; ++k) {
        if (w.PureSaturationNonCondensable(k, system) == 1) {
            K(k) = kNonCondensableSaturationKValue;
            continue;
        }
        const Int source = w.PureSaturationSource(k, system);
        if (source == 0 || source > PropertyWorkArrays::Streams) {
            status = source == 0 ? kKValuesNoSaturationLine : kKValuesStreamOutOfRange;
            return;
        }
        Real dewT_K = 0.0, dewSlope_K = 0.0;
        EvaluateSaturationLineSource(source, P_Pa, T_K, dewT_K, dewSlope_K, status);
        if (status > 0) return;
        // dT_d/d ln p is positive on every dew line (Clausius-Clapeyron); a
        // line without it gives no K-value.
        if (!(dewT_K > 0.0) || !(dewSlope_K > 0.0)) {
            status = kKValuesNoSaturationLine;
            return;
        }
        // The dew line straight in 1/T against ln p through (T_d, P):
        // ln p_sat = ln P + (1/T - 1/T_d)/sigma, sigma = d(1/T)/d ln p.
        const Real sigma = -dewSlope_K / (dewT_K * dewT_K);
        K(k) = std::exp((1.0 / T_K - 1.0 / dewT_K) / sigma);
    }
}

}  // namespace pf
