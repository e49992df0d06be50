// One component's properties from its saturation and ideal-gas tables: a
// liquid scaled off the table rows by the corresponding-states liquid volume,
// a vapour from the ideal-gas rows with the SRK departures and the dense-gas
// transport corrections, the saturated vapour's enthalpy and latent heat
// from the saturation rows.
#include <algorithm>
#include <cmath>

#include "properties/components/ComponentProperties.hpp"
#include "properties/components/EvaluateVapourPressure.hpp"
#include "properties/components/SrkEquationOfState.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/PhaseCodes.hpp"
#include "support/PhysicalConstants.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;

//! The working phases of a pure-component evaluation: a liquid from the
//! saturation table, a saturated vapour, an ideal gas, a real gas.
constexpr Int kWorkLiquid = 1;
constexpr Int kWorkSaturatedVapour = 2;
constexpr Int kWorkIdealGas = 3;
constexpr Int kWorkRealGas = 5;

//! Within this of the critical temperature [K] (and above it) every mode but
//! the ideal gas is a real gas, and no surface tension is given.
constexpr Real kNearCritical_K = 0.1;
//! A liquid asked for below this fraction of the vapour pressure is a real
//! gas; a vapour asked for above kVapourAboveRatio of it is a liquid.
constexpr Real kLiquidBelowRatio = 0.95;
constexpr Real kVapourAboveRatio = 1.05;
//! Exponents of the surface tension and latent heat towards the critical
//! point for a one-row table, and their limits otherwise.
constexpr Real kOneRowSurfaceExponent = 1.22;
constexpr Real kLeastSurfaceExponent = 0.7;
constexpr Real kMostSurfaceExponent = 1.4;
constexpr Real kOneRowLatentExponent = 0.38;  // Watson
constexpr Real kLeastLatentExponent = 0.237;
constexpr Real kMostLatentExponent = 0.589;

//! The gas constant of the dense-gas corrections [J/(kmol K)] and one
//! standard atmosphere [Pa].

//! Where T lies in a table's rows T(1) < ... < T(n): E the first row from 2
//! with T <= T(E) (n when none; 1 for a one-row table), TE = T(E) and Tlo the
//! row before (T(1) for a one-row table).
struct Bracket {
    Int E = 1;
    Real TE = 0.0;
    Real Tlo = 0.0;
};

template <class Column>
Bracket FindBracket(Real T, Int n, const Column& rowT) {
    Bracket b;
    b.TE = rowT(1);
    do {
        b.Tlo = b.TE;
        if (b.E < n) ++b.E;
        b.TE = rowT(b.E);
    } while (b.E < n && T > b.TE);
    return b;
}

//! The rows in use of a component table: one to twelve.
Int RowsInUse(Int count) { return std::clamp<Int>(count, 1, Work::ComponentTableRows); }

//! v(T) linear through (T1, v1) and (T2, v2).
Real Line(Real T, Real T1, Real v1, Real T2, Real v2) { return v1 + (v2 - v1) * (T - T1) / (T2 - T1); }

//! The enthalpy at T from rows lo and E of a table of enthalpies h and
//! specific heats cp: below the bracket and for a one-row table along the
//! row's specific heat, inside it the exact integral of a specific heat
//! linear in T closing on both rows. Above the last row the liquid goes on
//! along the last row's specific heat, the ideal gas (`quadraticAbove`) along
//! the integral of the last two rows.
Real TableEnthalpy(Real T, const Bracket& b, Real hLo, Real cpLo, Real hE, Real cpE, bool quadraticAbove) {
    if (b.E == 1 || (T > b.TE && !quadraticAbove)) return hE + cpE * (T - b.TE);
    if (T < b.Tlo) return hLo + cpLo * (T - b.Tlo);
    const Real span = b.TE - b.Tlo;
    return hLo + (hE - hLo) * (T - b.Tlo) / span - 0.5 * (cpE - cpLo) * (b.TE - T) * (T - b.Tlo) / span;
}

//! The exponent n of v = vE ((Tc - T)/(Tc - TE))^n through rows lo and E,
//! within [least, most]; `oneRow` for a one-row table.
Real CriticalExponent(const Bracket& b, Real Tc, Real vLo, Real vE, Real oneRow, Real least, Real most) {
    if (b.E == 1) return oneRow;
    const Real n = std::log(vE / vLo) / std::log((Tc - b.TE) / (Tc - b.Tlo));
    return std::clamp(n, least, most);
}

}  // namespace

void ComputeReducedLiquidVolume(Real T_K, Real Tc_K, Real omega, Real& factor) {
    const Real Tr = std::clamp(T_K / Tc_K, 0.2, 0.9999);
    const Real tau = 1.0 - Tr;
    const Real V0 = Tr <= 0.8 ? 0.33593 - 0.33953 * Tr + Tr * Tr * (1.51941 - Tr * (2.02512 - 1.11422 * Tr))
                              : 1.0 + 1.3 * std::sqrt(tau) * std::log10(tau) - tau * (0.50879 + 0.91534 * tau);
    const Real gamma = 0.29607 - Tr * (0.09045 - 0.04842 * Tr);
    // The acentric term enters as (1 + omega Gamma): the factor is used only
    // in ratios at two temperatures of one component.
    factor = 1.0 / (V0 * (1.0 + omega * gamma));
}

void ComputeDenseGasTransport(Int first, Int last, Real V, const ComponentValues& x, Real& reducedDensity,
                              Real& deltaViscosity, Real& deltaConductivity) {
    const Work& w = propertyWorkArrays();
    Real M = 0.0, Tpc = 0.0, Vpc = 0.0, Zpc = 0.0;
    reducedDensity = 0.0;
    deltaViscosity = 0.0;
    deltaConductivity = 0.0;
    for (Int i = first; i <= last; ++i) {
        if (x(i) == 0.0) continue;
        const Real Tc = w.ComponentCriticalTemperature(i);
        const Real Pc = w.ComponentCriticalPressure(i);
        const Real Vc = w.ComponentCriticalVolume(i);
        // Without all three constants the pseudo-critical volume and
        // compressibility are no numbers: the gas gets no excess at all.
        if (!IsValueGiven(Tc) || !IsValueGiven(Pc) || !IsValueGiven(Vc) || Tc <= 0.0 || Vc <= 0.0) return;
        M += x(i) * w.ComponentMolecularWeight(i);
        Tpc += x(i) * Tc;
        Vpc += x(i) * Vc;
        Zpc += x(i) * Pc * Vc / (kGasConstant * Tc);
    }
    if (Vpc <= 0.0 || Zpc <= 0.0 || M <= 0.0 || V <= 0.0) return;
    const Real Ppc_atm = kGasConstant * Zpc * Tpc / (kStandardAtmosphere_Pa * Vpc);
    const Real xi = std::pow(Tpc / (M * M * M * std::pow(Ppc_atm, 4)), 0.166667);
    const Real gamma = xi * M;
    reducedDensity = Vpc / V;

    // Jossi, Stiel and Thodos for the viscosity.
    const Real rv = std::clamp(reducedDensity, 0.1, 3.0);
    const Real P = 1.023 + rv * (0.23364 + rv * (0.58533 + rv * (-0.40758 + 0.093324 * rv)));
    deltaViscosity = 1e-7 * (std::pow(P, 4) - 1.0) / xi;
    if (reducedDensity < 0.1) deltaViscosity *= reducedDensity / 0.1;

    // Stiel and Thodos for the conductivity: three ranges that join.
    const Real rk = std::min(reducedDensity, 2.8);
    Real F = 0.0;
    if (rk >= 2.0)
        F = 2.976e-8 * (std::exp(1.155 * rk) + 2.016);
    else if (rk >= 0.5)
        F = 1.31e-7 * (std::exp(0.67 * rk) - 1.069);
    else
        F = 1.4e-7 * (std::exp(0.535 * rk) - 1.0);
    deltaConductivity = 418.68 * F / (std::pow(Zpc, 5) * gamma);
}

void EvaluatePureComponentProperties(Int component, Real T_K, Real& p_Pa, Int mode, Int wantDensity,
                                     Int wantSpecificHeat, Int wantViscosity, Int wantConductivity,
                                     Int wantSurfaceOrLatent, Int wantEnthalpy, Real& density, Real& specificHeat,
                                     Real& viscosity, Real& conductivity, Real& surfaceOrLatent, Real& enthalpy) {
    const Work& w = propertyWorkArrays();
    const Int c = component;
    const Real T = T_K;
    const Real Tc = w.ComponentCriticalTemperature(c);
    const Real omega = w.ComponentAcentricFactor(c);
    const Real M = w.ComponentMolecularWeight(c);
    if (wantSurfaceOrLatent == 1) surfaceOrLatent = 0.0;

    Real Tsat = T, Psat = 0.0;
    EvaluateVapourPressure(c, kVapourPressureAtTemperature, Tsat, Psat);
    const Real pIn = p_Pa;
    if (mode <= kPureSaturatedVapour) p_Pa = Psat;

    Int W = mode;
    if (mode == kPureLiquid && p_Pa < kLiquidBelowRatio * Psat) W = kWorkRealGas;
    if (mode == kPureVapour && p_Pa > kVapourAboveRatio * Psat) W = kPureLiquid;
    if (W == kPureLiquid) W = kWorkLiquid;
    if (T > Tc - kNearCritical_K && mode != kPureIdealGas) W = kWorkRealGas;
    const Int phase = w.ComponentPhaseIndicator(c);
    if (phase == kLiquidOnly) W = kWorkLiquid;
    if (phase == kVapourOnly) {
        W = kWorkIdealGas;
        p_Pa = pIn;
    }

    // -- the liquid, and the saturated vapour's enthalpy and latent heat --------
    const bool liquidPart = W != kWorkRealGas && W != kWorkIdealGas &&
                            !(W == kWorkSaturatedVapour && wantSurfaceOrLatent == 0 && wantEnthalpy == 0);
    if (liquidPart) {
        const Int n = RowsInUse(w.SaturationPointCount(c));
        auto S = [&](Int row, Int column) { return w.SaturationTable(row, column, c); };
        const Bracket b = FindBracket(T, n, [&](Int row) { return S(row, kSaturationTemperature); });
        const Int E = b.E;
        const Int lo = std::max<Int>(E - 1, 1);
        const bool beyond = T > b.TE || E == 1;
        const bool before = T < b.Tlo;
        if (W != kWorkSaturatedVapour) {
            Real fT = 0.0, fE = 0.0, fLo = 0.0;
            ComputeReducedLiquidVolume(T, Tc, omega, fT);
            ComputeReducedLiquidVolume(b.TE, Tc, omega, fE);
            ComputeReducedLiquidVolume(b.Tlo, Tc, omega, fLo);
            if (wantDensity == 1) {
                const Real rhoE = S(E, kSaturatedLiquidDensity) * fT / fE;
                const Real rhoLo = S(lo, kSaturatedLiquidDensity) * fT / fLo;
                density = beyond ? rhoE : before ? rhoLo : Line(T, b.Tlo, rhoLo, b.TE, rhoE);
            }
            if (wantSpecificHeat == 1) {
                const Real cpE = S(E, kSaturatedLiquidSpecificHeat);
                const Real cpLo = S(lo, kSaturatedLiquidSpecificHeat);
                specificHeat = beyond ? cpE * fE / fT : before ? cpLo * fLo / fT : Line(T, b.Tlo, cpLo, b.TE, cpE);
            }
            if (wantViscosity == 1) {
                if (E == 1) {
                    viscosity = S(E, kSaturatedLiquidViscosity);
                } else {
                    // ln mu linear in 1/T, within a factor e beyond the two rows.
                    const Real lnLo = std::log(S(lo, kSaturatedLiquidViscosity));
                    const Real lnE = std::log(S(E, kSaturatedLiquidViscosity));
                    const Real lnMu = lnLo + (lnE - lnLo) * b.TE * (b.Tlo - T) / (T * (b.Tlo - b.TE));
                    viscosity = std::exp(std::clamp(lnMu, std::min(lnLo, lnE) - 1.0, std::max(lnLo, lnE) + 1.0));
                }
            }
            if (wantConductivity == 1) {
                const Real kE = S(E, kSaturatedLiquidConductivity);
                if (E == 1) {
                    conductivity = kE;
                } else {
                    const Real kLo = S(lo, kSaturatedLiquidConductivity);
                    conductivity =
                        std::clamp(Line(T, b.Tlo, kLo, b.TE, kE), 0.5 * std::min(kLo, kE), 1.5 * std::max(kLo, kE));
                }
            }
            if (mode == kPureSaturatedLiquid && wantSurfaceOrLatent == 1 && w.SurfaceTensionGiven(c) != 0 &&
                T <= Tc - kNearCritical_K) {
                const Real sigmaE = S(E, kSaturationSurfaceTension);
                const Real m = CriticalExponent(b, Tc, S(lo, kSaturationSurfaceTension), sigmaE, kOneRowSurfaceExponent,
                                                kLeastSurfaceExponent, kMostSurfaceExponent);
                surfaceOrLatent = sigmaE * std::pow((Tc - T) / (Tc - b.TE), m);
            }
        }
        // Above the last rows of a two-phase component the liquid and vapour
        // enthalpies close on their mid-line as the latent heat falls to 0.
        const bool aboveTable = wantEnthalpy == 1 && T > b.TE && n > 1 && phase == kTwoPhase;
        auto liquidEnthalpy = [&](Int row) { return S(row, kSaturatedVapourEnthalpy) - S(row, kSaturationLatentHeat); };
        if (wantEnthalpy == 1 && !aboveTable) {
            if (W == kWorkLiquid) {
                enthalpy = TableEnthalpy(T, b, liquidEnthalpy(lo), S(lo, kSaturatedLiquidSpecificHeat),
                                         liquidEnthalpy(E), S(E, kSaturatedLiquidSpecificHeat), false);
            } else if (E == 1) {
                enthalpy = S(1, kSaturatedVapourEnthalpy) +
                           w.IdealGasTable(1, kIdealGasSpecificHeat, c) * (T - S(1, kSaturationTemperature));
            } else {
                enthalpy = Line(T, b.Tlo, S(lo, kSaturatedVapourEnthalpy), b.TE, S(E, kSaturatedVapourEnthalpy));
            }
        }
        if ((wantSurfaceOrLatent == 1 && W == kWorkSaturatedVapour) || aboveTable) {
            const Real lambdaE = S(E, kSaturationLatentHeat);
            const Real m = CriticalExponent(b, Tc, S(lo, kSaturationLatentHeat), lambdaE, kOneRowLatentExponent,
                                            kLeastLatentExponent, kMostLatentExponent);
            const Real lambda = lambdaE * std::pow((Tc - T) / (Tc - b.TE), m);
            if (W == kWorkSaturatedVapour && wantSurfaceOrLatent == 1) surfaceOrLatent = lambda;
            if (aboveTable) {
                auto mid = [&](Int row) {
                    return S(row, kSaturatedVapourEnthalpy) - 0.5 * S(row, kSaturationLatentHeat);
                };
                const Real hMid = Line(T, b.Tlo, mid(lo), b.TE, mid(E));
                enthalpy = W == kWorkLiquid ? hMid - 0.5 * lambda : hMid + 0.5 * lambda;
            }
        }
    }
    if (W == kWorkLiquid) return;

    // -- the vapour: ideal-gas rows, then the real gas's departures -------------
    const Int n = RowsInUse(w.IdealGasPointCount(c));
    auto G = [&](Int row, Int column) { return w.IdealGasTable(row, column, c); };
    const Bracket b = FindBracket(T, n, [&](Int row) { return G(row, kIdealGasTemperature); });
    const Int E = b.E;
    const Int lo = std::max<Int>(E - 1, 1);
    const bool inside = b.Tlo <= T && T <= b.TE && n > 1;
    const Int r = T < b.Tlo ? 1 : E;
    const Real Tr = T < b.Tlo ? b.Tlo : b.TE;
    if (wantDensity == 1) density = M * p_Pa / (kGasConstantPureComponents * T);
    if (wantSpecificHeat == 1)
        specificHeat = inside ? Line(T, b.Tlo, G(lo, kIdealGasSpecificHeat), b.TE, G(E, kIdealGasSpecificHeat))
                              : G(r, kIdealGasSpecificHeat);
    if (wantViscosity == 1) {
        if (inside) {
            // Each row's viscosity carried as sqrt(T), blended reciprocally in 1/T.
            const Real a = G(lo, kIdealGasViscosity) * std::sqrt(T / b.Tlo);
            const Real bE = G(E, kIdealGasViscosity) * std::sqrt(T / b.TE);
            const Real wt = (1.0 / T - 1.0 / b.TE) / (1.0 / b.Tlo - 1.0 / b.TE);
            viscosity = 1.0 / (wt / a + (1.0 - wt) / bE);
        } else {
            viscosity = G(r, kIdealGasViscosity) * std::sqrt(T / Tr);
        }
    }
    if (wantConductivity == 1) {
        const Real kE = G(E, kIdealGasConductivity);
        if (E == 1) {
            conductivity = kE;
        } else {
            const Real kLo = G(lo, kIdealGasConductivity);
            conductivity = std::clamp(Line(T, b.Tlo, kLo, b.TE, kE), 0.5 * std::min(kLo, kE), 1.5 * std::max(kLo, kE));
        }
    }
    if (wantEnthalpy == 1 && W != kWorkSaturatedVapour)
        enthalpy = TableEnthalpy(T, b, G(lo, kIdealGasEnthalpy), G(lo, kIdealGasSpecificHeat), G(E, kIdealGasEnthalpy),
                                 G(E, kIdealGasSpecificHeat), true);
    if (W == kWorkIdealGas) return;

    // The component alone, as a real gas (or a compressed liquid root).
    ComponentReals x{FillWith, 0.0};
    x(c) = 1.0;
    const Int detail = (wantSpecificHeat == 1 || wantEnthalpy == 1) ? 2 : kSrkVolumeOnly;
    const Int root = (mode == kPureLiquid && (p_Pa > kLiquidBelowRatio * Psat || T > Tc)) ? kSrkLiquidRoot
                                                                                          : kSrkVapourRootOrIdealGas;
    Real V = 0.0, dH = 0.0, dCp = 0.0;
    ComputeSrkDepartures(c, c, root, detail, T, p_Pa, x, V, dH, dCp);
    if (wantDensity == 1) density = M / V;
    if (wantEnthalpy == 1 && W == kWorkRealGas) enthalpy += dH / M;
    if (wantSpecificHeat == 1) specificHeat += dCp / M;
    if (wantViscosity == 1 || wantConductivity == 1) {
        Real reduced = 0.0, dMu = 0.0, dK = 0.0;
        ComputeDenseGasTransport(c, c, V, x, reduced, dMu, dK);
        if (wantViscosity == 1) viscosity += dMu;
        if (wantConductivity == 1) conductivity += dK;
    }
}

}  // namespace pf
