// Completion of the pure-component data read on the legacy data-set path:
// each component's saturation and ideal-gas tables are sorted by temperature,
// missing columns and critical constants are filled according to its phase,
// the saturation line and the latent heats are checked for plausibility, and
// every component whose data had to change is flagged for a full report.
#include "properties/components/CompleteComponentConstants.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

#include "properties/components/BuiltinComponents.hpp"
#include "properties/components/ComponentProperties.hpp"
#include "properties/components/EvaluateVapourPressure.hpp"
#include "properties/components/TableSortAndSpline.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "support/IndexError.hpp"
#include "support/PhysicalConstants.hpp"

namespace pf {

namespace {

using W = PropertyWorkArrays;
constexpr Int kRows = W::ComponentTableRows;

constexpr Real kCriticalCompressibility = 0.293;  //!< Zc of the estimated critical volume
constexpr Real kCriticalDensityAbove = 10.0;      //!< a "volume" above this is a density [kg/m3]
//! The lowest temperature of the vapour-pressure equation is at least this [K].
constexpr Real kLowestEquationTemperature_K = 0.1;
constexpr Real kRaisedEquationTemperature_K = 0.2;
//! A liquid-only component's vapour pressure [Pa] and latent heat [J/kg].
constexpr Real kLiquidOnlyVapourPressure_Pa = 0.1;
//! Non-condensing defaults: helium's critical point, acentric factor 0.
constexpr Real kNonCondensingTc_K = 5.19;
constexpr Real kNonCondensingPc_Pa = 227000.0;
//! Saturation temperatures rise by at least this much [K].
constexpr Real kSmallestTemperatureStep_K = 0.1;
constexpr Real kReportedShift_K = 0.01;
//! Vapour pressures must rise by this factor from row to row...
constexpr Real kPressureRiseFactor = 1.001;
constexpr Real kPressureRiseFloor_Pa = 1.0e-5;
//! ...along a slope of ln p against 1/T between these magnitudes [K].
constexpr Real kSlopeLow_K = 100.0;
constexpr Real kSlopeHigh_K = 10000.0;
constexpr Real kEquationLowFraction = 0.4;  //!< Tlow is at most this fraction of Tc
constexpr Real kNormalPressure_Pa = 1.0e5;
constexpr Real kBoilingFloorFraction = 0.7;  //!< an estimated boiling point >= 0.7 of the last row's T
constexpr Real kCriticalOverBoiling = 1.6;   //!< Tc from an estimated boiling point
constexpr Real kPlausibleTcLow_K = 300.0;
constexpr Real kPlausibleTcHigh_K = 750.0;
//! An estimated Tc is warned outside 300-750 K but clamped only to 100-750 K:
//! a light gas may well lie below 300 K, a Tc below 100 K is not believed.
constexpr Real kClampTcLow_K = 100.0;
constexpr Real kPlausiblePcLow_Pa = 1.0e6;
constexpr Real kPlausiblePcHigh_Pa = 1.0e7;
constexpr Real kAcentricReducedTemperature = 0.7;
constexpr Real kAcentricLow = 0.0;
constexpr Real kAcentricHigh = 0.4;
//! A coefficient A below this counts as an equation for the lower limit.
constexpr Real kEquationGivenBelow = 1.0e19;
constexpr Int kEquationCoefficientA = 1;  //!< the first of the `VapourPressureCoefficients`
//! Latent heats are checked below this fraction of Tc, with this tolerance.
constexpr Real kLatentCheckFraction = 0.9;
constexpr Real kLatentTolerance = 0.05;
constexpr Real kLatentFloorFraction = 0.5;

//! The quantity word of WARNING P12.
constexpr Int kP12CriticalTemperature = 1;
constexpr Int kP12CriticalPressure = 2;
constexpr Int kP12AcentricFactor = 3;
constexpr std::string_view kNoText = "     ";

//! Data source 6 is checked and completed as the input sources 1 and 2 are.
constexpr Int kSourceInputLike = 6;

bool FromOwnBank(Int source) {
    return source == kSourceBuiltinIndex || source == kSourceDapsBank || source == kSourceDapsBankAlso;
}

//! The column-stored slice of component c of a table store.
template <class Table>
std::span<Real> Slice(Table& table, Int c) {
    constexpr Int cells = Table::Extent1 * Table::Extent2;
    if (c < 1 || c > Table::Extent3) ThrowIndexError(c, Table::Extent3, std::source_location::current());
    return std::span<Real>(table.data() + (c - 1) * cells, static_cast<std::size_t>(cells));
}

//! Sorts a component table by temperature; returns the new row of the row that stood first.
template <class Table>
Int SortByTemperature(Table& table, Int c, Int rows) {
    std::array<Real, kRows> work{};
    std::array<Int, kRows> positions{};
    positions[0] = 1;
    SortTableByColumn(Slice(table, c), Table::Extent1, 1, rows, Table::Extent2, work, positions);
    return positions[0];
}

Real VapourPressure(Int c, Real T_K) {
    Real p_Pa = 0.0;
    EvaluateVapourPressure(c, kVapourPressureAtTemperature, T_K, p_Pa);
    return p_Pa;
}

Real PureEnthalpy(Int c, Real T_K, Real p_Pa, Int mode) {
    Real density = 0.0, cp = 0.0, viscosity = 0.0, conductivity = 0.0, other = 0.0, h = 0.0;
    EvaluatePureComponentProperties(c, T_K, p_Pa, mode, 0, 0, 0, 0, 0, 1, density, cp, viscosity, conductivity, other,
                                    h);
    return h;
}

struct Completion {
    PropertyPrintContext& context;
    RunStatus& status;
    Int c;
    Int& flag;

    void Message(const MessageRow& message, Int quantity = 0) {
        const std::array<Int, 1> integers{quantity};
        WritePropertyPackageMessage(context, message, c, 0.0, kNoText, integers, {}, status);
        flag = 1;
    }
};

//! A liquid-only component: no vapour pressure nor latent heat, and the
//! saturated "vapour" enthalpy is the liquid's, integrated from 0 at row 1.
void CompleteLiquidOnly(W& w, Int c, Int n) {
    auto& t = w.SaturationTable;
    for (Int r = 1; r <= n; ++r) {
        t(r, kSaturationVapourPressure, c) = kLiquidOnlyVapourPressure_Pa;
        t(r, kSaturationLatentHeat, c) = 0.0;
    }
    if (n < 1) return;
    t(1, kSaturatedVapourEnthalpy, c) = 0.0;
    for (Int r = 2; r <= n; ++r)
        t(r, kSaturatedVapourEnthalpy, c) =
            t(r - 1, kSaturatedVapourEnthalpy, c) +
            0.5 * (t(r, kSaturatedLiquidSpecificHeat, c) + t(r - 1, kSaturatedLiquidSpecificHeat, c)) *
                (t(r, kSaturationTemperature, c) - t(r - 1, kSaturationTemperature, c));
}

//! The saturation line of a two-phase component: temperatures made to rise by
//! 0.1 K at least, vapour pressures checked to rise, and (outside the
//! organisation's banks) the slope of ln p against 1/T brought into
//! -10000..-100 K, the table taking the corrected pressure so that it agrees
//! with the slope used for the next row. Returns false when the pressures do
//! not rise (ERROR P12: the component is left there).
bool CheckSaturationLine(W& w, Completion& done, Int n, Int firstRow) {
    const Int c = done.c;
    auto& t = w.SaturationTable;
    if (!IsValueGiven(t(firstRow, kSaturationVapourPressure, c)))
        for (Int r = 1; r <= n; ++r)
            t(r, kSaturationVapourPressure, c) = VapourPressure(c, t(r, kSaturationTemperature, c));
    Real shift = 0.0;
    Int falling = 0;
    Int reset = 0;
    Real T0 = t(1, kSaturationTemperature, c);
    Real p0 = t(1, kSaturationVapourPressure, c);
    Real L0 = std::log(p0);
    for (Int r = 2; r <= n; ++r) {
        Real& T = t(r, kSaturationTemperature, c);
        T += shift;
        if (T - T0 < kSmallestTemperatureStep_K) {
            shift += T0 + kSmallestTemperatureStep_K - T;
            T = T0 + kSmallestTemperatureStep_K;
        }
        Real& p = t(r, kSaturationVapourPressure, c);
        Real L = std::log(p);
        if (p < kPressureRiseFactor * p0 && p0 > kPressureRiseFloor_Pa) falling = r;
        if (falling == 0 && !FromOwnBank(w.ComponentDataSource(c))) {
            const Real dInverse = 1.0 / T0 - 1.0 / T;
            const Real S = (L0 - L) / dInverse;
            if (-S < kSlopeLow_K || -S > kSlopeHigh_K) {
                reset = r;
                L = L0 + std::clamp(-S, kSlopeLow_K, kSlopeHigh_K) * dInverse;
                p = std::exp(L);
            }
        }
        T0 = T;
        p0 = std::exp(L);
        L0 = L;
    }
    if (reset > 0 || shift > kReportedShift_K) done.Message(msg::SaturationLineReset);
    if (falling > 0) {
        done.Message(msg::VapourPressuresDoNotIncrease);
        return false;
    }
    return true;
}

//! Critical point, critical volume and acentric factor of a two-phase
//! component, estimated from the saturation line where not given.
void CompleteCriticalConstants(W& w, Completion& done, Int n) {
    const Int c = done.c;
    auto& t = w.SaturationTable;
    Real& Tc = w.ComponentCriticalTemperature(c);
    Real& Pc = w.ComponentCriticalPressure(c);
    const Real T1 = t(1, kSaturationTemperature, c);
    if (w.VapourPressureCoefficients(c, kEquationCoefficientA) < kEquationGivenBelow) {
        Real& Tlow = w.VapourPressureLowerTemperature(c);
        // Without a critical temperature yet the first row bounds it alone
        // (0.4 of a not-given Tc would put the limit at about 0 K).
        Tlow = IsValueGiven(Tc) ? std::min(kEquationLowFraction * Tc, T1) : T1;
        w.VapourPressureLowerLogPressure(c) = std::log(VapourPressure(c, Tlow));
    }
    bool estimatedTc = false;
    bool estimatedPc = false;
    if (!IsValueGiven(Tc) || !IsValueGiven(Pc)) {
        const Real Tn = t(n, kSaturationTemperature, c);
        const Real pn = t(n, kSaturationVapourPressure, c);
        Real S = 0.0;  // d ln p / d(1/T) [K]
        if (n == 1) {
            S = -t(1, kSaturationLatentHeat, c) * w.ComponentMolecularWeight(c) / kGasConstant;
        } else {
            S = std::log(pn / t(n - 1, kSaturationVapourPressure, c)) /
                (1.0 / Tn - 1.0 / t(n - 1, kSaturationTemperature, c));
        }
        if (IsValueGiven(Pc)) {
            // A line too flat to reach Pc gives 1/Tc <= 0: its Tc lies
            // beyond any bound, not below the lower one.
            const Real inverse = 1.0 / Tn + std::log(Pc / pn) / S;
            Tc = inverse > 0.0 ? 1.0 / inverse : std::numeric_limits<Real>::infinity();
            estimatedTc = true;
        } else if (IsValueGiven(Tc)) {
            Pc = std::exp(std::log(pn) + (1.0 / Tc - 1.0 / Tn) * S);
            estimatedPc = true;
        } else {
            const Real Tb =
                std::max(1.0 / (1.0 / Tn + std::log(kNormalPressure_Pa / pn) / S), kBoilingFloorFraction * Tn);
            Tc = kCriticalOverBoiling * Tb;
            Pc = std::exp(std::log(pn) + (1.0 / Tc - 1.0 / Tn) * S);
            estimatedTc = estimatedPc = true;
        }
    }
    if (estimatedTc && (Tc < kPlausibleTcLow_K || Tc > kPlausibleTcHigh_K)) {
        done.Message(msg::ComponentConstantReset, kP12CriticalTemperature);
        Tc = std::clamp(Tc, kClampTcLow_K, kPlausibleTcHigh_K);
    }
    if (estimatedPc && (Pc < kPlausiblePcLow_Pa || Pc > kPlausiblePcHigh_Pa)) {
        done.Message(msg::ComponentConstantReset, kP12CriticalPressure);
        Pc = std::clamp(Pc, kPlausiblePcLow_Pa, kPlausiblePcHigh_Pa);
    }
    if (!IsValueGiven(w.ComponentCriticalVolume(c)))
        w.ComponentCriticalVolume(c) = kCriticalCompressibility * kGasConstant * Tc / Pc;
    Real& omega = w.ComponentAcentricFactor(c);
    if (!IsValueGiven(omega)) {
        // The definition of the acentric factor: log10(Pc / p(0.7 Tc)) - 1.
        omega = std::log10(Pc / VapourPressure(c, kAcentricReducedTemperature * Tc)) - 1.0;
        if (omega < kAcentricLow || omega > kAcentricHigh) {
            done.Message(msg::ComponentConstantReset, kP12AcentricFactor);
            omega = std::clamp(omega, kAcentricLow, kAcentricHigh);
        }
    }
    const Int source = w.ComponentDataSource(c);
    if (source < kSourceBuiltinIndex || source == kSourceInputLike)
        w.VapourPressureLowerTemperature(c) = std::min(kEquationLowFraction * Tc, T1);
}

//! The ideal-gas table: sorted, enthalpies integrated from the specific heats
//! or specific heats taken as the spline slopes of the enthalpies, and the
//! enthalpy referred to 0 at 298.15 K.
void CompleteIdealGasTable(W& w, Int c) {
    const Int m = std::min(w.IdealGasPointCount(c), kRows);
    if (m < 1) return;
    auto& g = w.IdealGasTable;
    const Int firstRow = SortByTemperature(g, c, m);
    if (!IsValueGiven(g(firstRow, kIdealGasEnthalpy, c))) {
        g(1, kIdealGasEnthalpy, c) = 0.0;
        for (Int r = 2; r <= m; ++r)
            g(r, kIdealGasEnthalpy, c) = g(r - 1, kIdealGasEnthalpy, c) +
                                         0.5 * (g(r, kIdealGasSpecificHeat, c) + g(r - 1, kIdealGasSpecificHeat, c)) *
                                             (g(r, kIdealGasTemperature, c) - g(r - 1, kIdealGasTemperature, c));
    }
    if (!IsValueGiven(g(firstRow, kIdealGasSpecificHeat, c))) {
        const std::span<Real> table = Slice(g, c);
        const auto column = [&](Int k) { return table.subspan(static_cast<std::size_t>((k - 1) * kRows), kRows); };
        Int splineStatus = 0;
        ComputeSplineCoefficients(1, m, column(kIdealGasTemperature), column(kIdealGasEnthalpy),
                                  kSplineNaturalEndsLimited, column(kIdealGasSpecificHeat), splineStatus);
    }
    const Real h298 = PureEnthalpy(c, kStandardReferenceTemperature_K, 0.0, kPureIdealGas);
    for (Int r = 1; r <= m; ++r) g(r, kIdealGasEnthalpy, c) -= h298;
}

//! Saturated vapour enthalpies on the ideal-gas reference, and latent heats
//! revised when the liquid enthalpies they imply disagree with the liquid's
//! specific heats (WARNING P13).
void CompleteLatentHeats(W& w, Completion& done, Int n) {
    const Int c = done.c;
    auto& t = w.SaturationTable;
    const auto T = [&](Int r) { return t(r, kSaturationTemperature, c); };
    const auto p = [&](Int r) { return t(r, kSaturationVapourPressure, c); };
    const auto hV = [&](Int r) -> Real& { return t(r, kSaturatedVapourEnthalpy, c); };
    const auto lambda = [&](Int r) -> Real& { return t(r, kSaturationLatentHeat, c); };
    const auto cpL = [&](Int r) { return t(r, kSaturatedLiquidSpecificHeat, c); };
    if (!IsValueGiven(hV(1))) {
        for (Int r = 1; r <= n; ++r) hV(r) = PureEnthalpy(c, T(r), p(r), kPureVapour);
    } else {
        const Real offset = PureEnthalpy(c, T(1), p(1), kPureVapour) - hV(1);
        for (Int r = 1; r <= n; ++r) hV(r) += offset;
    }
    if (FromOwnBank(w.ComponentDataSource(c)) || n == 1) return;
    std::array<Real, kRows> HL{};
    HL[0] = hV(1) - lambda(1);
    Real lambdaMin = lambda(1);
    Real lambdaSum = 0.0;
    for (Int r = 1; r <= n; ++r) {
        lambdaMin = std::min(lambdaMin, lambda(r));
        lambdaSum += lambda(r);
    }
    const Real Tc = w.ComponentCriticalTemperature(c);
    bool inconsistent = false;
    for (Int r = 2; r <= n; ++r) {
        const Real D1 = (hV(r) - lambda(r)) - (hV(r - 1) - lambda(r - 1));
        const Real D2 = 0.5 * (cpL(r) + cpL(r - 1)) * (T(r) - T(r - 1));
        HL[static_cast<std::size_t>(r - 1)] = HL[static_cast<std::size_t>(r - 2)] + D2;
        if (T(r) < kLatentCheckFraction * Tc &&
            (D2 > (1.0 + kLatentTolerance) * D1 || D2 < (1.0 - kLatentTolerance) * D1))
            inconsistent = true;
    }
    if (!inconsistent) return;
    done.Message(msg::LatentHeatsRevised);
    for (Int r = 2; r <= n; ++r) lambda(r) = hV(r) - HL[static_cast<std::size_t>(r - 1)];
    Real newSum = 0.0;
    Real newMin = lambda(1);
    for (Int r = 1; r <= n; ++r) {
        newSum += lambda(r);
        newMin = std::min(newMin, lambda(r));
    }
    Real delta = (lambdaSum - newSum) / static_cast<Real>(n);
    if (newMin + delta < kLatentFloorFraction * lambdaMin) delta = kLatentFloorFraction * lambdaMin - newMin;
    for (Int r = 1; r <= n; ++r) lambda(r) += delta;
}

}  // namespace

void CompleteComponentConstants(PropertyPrintContext& context, IntArray1<kComponentSetCapacity>& reportFlags,
                                RunStatus& status) {
    W& w = propertyWorkArrays();
    // The component sets the loader left in use; never beyond the stores.
    const Int count = std::clamp(propertyInputStore().ComponentSetTotal, Int{0}, W::Components);
    for (Int c = 1; c <= count; ++c) {
        Completion done{context, status, c, reportFlags(c)};
        const Int phase = w.ComponentPhaseIndicator(c);
        const Int source = w.ComponentDataSource(c);
        const Int n = std::min(w.SaturationPointCount(c), kRows);
        Real& Tlow = w.VapourPressureLowerTemperature(c);
        if (Tlow < kLowestEquationTemperature_K) Tlow = kRaisedEquationTemperature_K;
        Int firstRow = 1;
        if (phase != kVapourOnly) firstRow = SortByTemperature(w.SaturationTable, c, n);
        Real& Vc = w.ComponentCriticalVolume(c);
        if (Vc > kCriticalDensityAbove) Vc = w.ComponentMolecularWeight(c) / Vc;
        if (phase == kLiquidOnly) {
            if (!FromOwnBank(source)) CompleteLiquidOnly(w, c, n);
            continue;
        }
        if (phase == kVapourOnly) {
            Real& Tc = w.ComponentCriticalTemperature(c);
            Real& Pc = w.ComponentCriticalPressure(c);
            if (!IsValueGiven(Tc)) Tc = kNonCondensingTc_K;
            if (!IsValueGiven(Pc)) Pc = kNonCondensingPc_Pa;
            if (!IsValueGiven(w.ComponentAcentricFactor(c))) w.ComponentAcentricFactor(c) = 0.0;
            if (!IsValueGiven(Vc)) Vc = kCriticalCompressibility * kGasConstant * Tc / Pc;
        }
        const bool twoPhase = phase == kTwoPhase && n >= 1;
        if (twoPhase) {
            if (!CheckSaturationLine(w, done, n, firstRow)) continue;
            CompleteCriticalConstants(w, done, n);
        }
        CompleteIdealGasTable(w, c);
        if (twoPhase) CompleteLatentHeats(w, done, n);
    }
}

}  // namespace pf
