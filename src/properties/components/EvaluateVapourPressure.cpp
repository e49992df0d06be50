// The vapour pressure of one run component at a temperature, or its
// saturation temperature at a pressure, from the component's constants in the
// property work arrays: a Wagner or an Antoine equation between the equation's
// lower limit and the critical point, the straight line in 1/T through the two
// ends of that range outside it, and the tabulated saturation line when the
// component has no equation. L is ln p with p in Pa throughout.
#include "properties/components/EvaluateVapourPressure.hpp"

#include <algorithm>
#include <cmath>

#include "services/values/ValueGiven.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

namespace {

//! A coefficient D at or above this selects the Antoine form.
constexpr Real kAntoineMarker = 1.0e15;
//! The false-position search stops after this many steps or within this of ln p.
constexpr Int kMostSearchSteps = 10;
constexpr Real kSearchTolerance = 0.001;
//! Below the equation's range the line never gives an ln p under this.
constexpr Real kLowestLineLog = -6.0;
//! A table ln p beyond +-20 is compressed logarithmically.
constexpr Real kTableLogBound = 20.0;
//! Below -2 C the Antoine form's denominator T + C becomes T/2, so that it
//! never reaches 0.
constexpr Real kAntoineFold = 2.0;

// Columns of the saturation table, and the coefficients A to D.
constexpr Int kSaturationTemperatureColumn = 1;
constexpr Int kVapourPressureColumn = 7;
constexpr Int kCoefficientA = 1;
constexpr Int kCoefficientB = 2;
constexpr Int kCoefficientC = 3;
constexpr Int kCoefficientD = 4;

//! The vapour-pressure equation of one component with the two ends of its range.
struct VapourPressureEquation {
    Real criticalT_K = 0.0;
    Real criticalLog = 0.0;
    Real lowerT_K = 0.0;
    Real lowerLog = 0.0;
    Real A = 0.0, B = 0.0, C = 0.0, D = 0.0;
    bool antoine = false;

    //! ln p of the equation at T [K] (T above 0).
    Real Log(Real T_K) const {
        if (antoine) {
            const Real c = T_K < -kAntoineFold * C ? -T_K / kAntoineFold : C;
            return A - B / (T_K + c);
        }
        // Wagner form (Reid, Prausnitz and Poling, The Properties of Gases and
        // Liquids, 4th ed., eq. 7-3.3), tau^1.5 as the root of tau^3.
        const Real tau = 1.0 - T_K / criticalT_K;
        const Real tau3 = tau * tau * tau;
        return criticalLog + (A * tau + B * std::sqrt(tau3) + C * tau3 + D * tau3 * tau3) * criticalT_K / T_K;
    }
    //! The straight line in 1/T through both range ends: ln p = a - b/T.
    Real LineSlope() const { return lowerT_K * criticalT_K * (criticalLog - lowerLog) / (criticalT_K - lowerT_K); }
    Real LineIntercept() const { return criticalLog + LineSlope() / criticalT_K; }
};

//! The component's equation, when it has one with a usable range: A given, a
//! critical point, and a lower limit with its ln p below the critical point.
//! Without such a range the straight line outside it would divide by zero.
bool TakeEquation(const PropertyWorkArrays& w, Int component, VapourPressureEquation& e) {
    const Real A = w.VapourPressureCoefficients(component, kCoefficientA);
    const Real Tc = w.ComponentCriticalTemperature(component);
    const Real Pc = w.ComponentCriticalPressure(component);
    const Real Tmin = w.VapourPressureLowerTemperature(component);
    const Real Lmin = w.VapourPressureLowerLogPressure(component);
    if (!IsValueGiven(A)) return false;
    if (!IsValueGiven(Tc) || !IsValueGiven(Pc) || !IsValueGiven(Tmin) || !IsValueGiven(Lmin)) return false;
    if (Tc <= 0.0 || Pc <= 0.0 || Tmin <= 0.0 || Tmin >= Tc || Lmin >= std::log(Pc)) return false;
    e.criticalT_K = Tc;
    e.criticalLog = std::log(Pc);
    e.lowerT_K = Tmin;
    e.lowerLog = Lmin;
    e.A = A;
    e.B = w.VapourPressureCoefficients(component, kCoefficientB);
    e.C = w.VapourPressureCoefficients(component, kCoefficientC);
    e.D = w.VapourPressureCoefficients(component, kCoefficientD);
    e.antoine = e.D >= kAntoineMarker;
    return true;
}

Real EquationPressure(const VapourPressureEquation& e, Real T_K) {
    if (T_K >= e.lowerT_K && T_K <= e.criticalT_K) return std::exp(e.Log(T_K));
    return std::exp(std::max(kLowestLineLog, e.LineIntercept() - e.LineSlope() / T_K));
}

Real EquationTemperature(const VapourPressureEquation& e, Real L) {
    if (L < e.lowerLog || L > e.criticalLog) {
        // Beyond the line's infinite-temperature end there is no saturation temperature.
        const Real denominator = e.LineIntercept() - L;
        return denominator > 0.0 ? e.LineSlope() / denominator : kNoSaturationTemperature_K;
    }
    // False position on 1/T between the range ends.
    Real lowT = e.lowerT_K, lowL = e.lowerLog;
    Real highT = e.criticalT_K, highL = e.criticalLog;
    Real T = lowT;
    for (Int step = 1;; ++step) {
        if (highL == lowL) return T;  // a bracket without span: its end is the answer
        const Real weight = (L - lowL) / (highL - lowL);
        T = 1.0 / ((1.0 - weight) / lowT + weight / highT);
        const Real LT = e.Log(T);
        if (step > kMostSearchSteps || std::abs(L - LT) < kSearchTolerance) return T;
        if (LT < L) {
            lowT = T;
            lowL = LT;
        } else if (LT > L) {
            highT = T;
            highL = LT;
        }
    }
}

//! The rows of the saturation table in use: at most its twelve.
Int SaturationRows(const PropertyWorkArrays& w, Int component) {
    return std::clamp<Int>(w.SaturationPointCount(component), 0, PropertyWorkArrays::ComponentTableRows);
}

Real TableT(const PropertyWorkArrays& w, Int k, Int component) {
    return w.SaturationTable(k, kSaturationTemperatureColumn, component);
}
Real TableLog(const PropertyWorkArrays& w, Int k, Int component) {
    return std::log(w.SaturationTable(k, kVapourPressureColumn, component));
}

//! The row a table point pairs with: the critical point above the last row or
//! for a one-row table, row 2 at or below the first row, else the row before.
void TablePartner(const PropertyWorkArrays& w, Int component, Int n, Int k, bool beyondRow, Real& partnerT,
                  Real& partnerL) {
    if (n == 1 || beyondRow) {
        partnerT = w.ComponentCriticalTemperature(component);
        partnerL = std::log(w.ComponentCriticalPressure(component));
        return;
    }
    const Int q = k == 1 ? 2 : k - 1;
    partnerT = TableT(w, q, component);
    partnerL = TableLog(w, q, component);
}

//! Vapour pressure [Pa] at T [K] from the n rows of the table, straight in 1/T.
Real TablePressure(const PropertyWorkArrays& w, Int component, Int n, Real T_K) {
    Int k = 1;
    while (k < n && T_K > TableT(w, k, component)) ++k;
    const Real Tk = TableT(w, k, component);
    const Real Lk = TableLog(w, k, component);
    Real Tq = 0.0, Lq = 0.0;
    TablePartner(w, component, n, k, T_K > Tk, Tq, Lq);
    // Two points at one temperature give no line: the row's own pressure.
    Real L = Tq == Tk ? Lk : Lq + (Lk - Lq) * Tk * (Tq - T_K) / (T_K * (Tq - Tk));
    if (L > kTableLogBound)
        L = kTableLogBound + std::log(L / kTableLogBound);
    else if (L < -kTableLogBound)
        L = -kTableLogBound - std::log(-L / kTableLogBound);
    return std::exp(L);
}

//! Saturation temperature [K] at ln p L from the n rows of the table.
Real TableTemperature(const PropertyWorkArrays& w, Int component, Int n, Real L) {
    Int k = 1;
    while (k < n && L > TableLog(w, k, component)) ++k;
    const Real Tk = TableT(w, k, component);
    const Real Lk = TableLog(w, k, component);
    Real Tq = 0.0, Lq = 0.0;
    TablePartner(w, component, n, k, L > Lk, Tq, Lq);
    if (Lk == Lq) return Tk;  // two points at one pressure give no line
    const Real denominator = (Tq - Tk) * (L - Lq) / (Tk * (Lk - Lq)) + 1.0;
    return denominator > 0.0 ? Tq / denominator : kNoSaturationTemperature_K;
}

bool LiquidTableGivesSaturation(const PropertyWorkArrays& w, Int component) {
    return SaturationRows(w, component) >= 2 && IsValueGiven(w.SaturationTable(1, kVapourPressureColumn, component)) &&
           IsValueGiven(w.SaturationTable(2, kVapourPressureColumn, component)) &&
           IsValueGiven(w.SaturationTable(2, kSaturationTemperatureColumn, component));
}

}  // namespace

void EvaluateVapourPressure(Int component, Int mode, Real& temperature_K, Real& pressure_Pa) {
    const PropertyWorkArrays& w = propertyWorkArrays();
    const bool pressureWanted = mode == kVapourPressureAtTemperature;
    if (!pressureWanted && mode != kSaturationTemperatureAtPressure && mode != kSaturationTemperatureOfLiquid)
        throw InternalError("EvaluateVapourPressure", "mode " + std::to_string(mode) + " is not 2, 1 or -1");
    auto noSaturation = [&] {
        if (pressureWanted)
            pressure_Pa = kNoVapourPressure_Pa;
        else
            temperature_K = kNoSaturationTemperature_K;
    };

    const Int phase = w.ComponentPhaseIndicator(component);
    Int tableRows = SaturationRows(w, component);
    VapourPressureEquation equation;
    bool useEquation = false;
    if (phase != kTwoPhase) {
        // A liquid-only component has a saturation temperature only when asked
        // for as a liquid's boiling point, and only from a table.
        const bool liquidBoils =
            mode == kSaturationTemperatureOfLiquid && phase == kLiquidOnly && LiquidTableGivesSaturation(w, component);
        if (!liquidBoils) return noSaturation();
    } else {
        useEquation = TakeEquation(w, component, equation);
    }
    if (!useEquation && tableRows < 1) return noSaturation();

    if (pressureWanted) {
        // The logarithmic forms know no temperature at or below 0 K.
        if (!(temperature_K > 0.0)) return noSaturation();
        pressure_Pa = useEquation ? EquationPressure(equation, temperature_K)
                                  : TablePressure(w, component, tableRows, temperature_K);
        return;
    }
    if (!(pressure_Pa > 0.0)) return noSaturation();
    const Real L = std::log(pressure_Pa);
    temperature_K = useEquation ? EquationTemperature(equation, L) : TableTemperature(w, component, tableRows, L);
}

}  // namespace pf
