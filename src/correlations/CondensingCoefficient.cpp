// The condensing film coefficient by regime: the shear-enhanced liquid
// coefficient of Boyko and Kruzhilin (Int. J. Heat Mass Transfer 10 (1967)
// 361-373); a gravity film whose local Nusselt number is Nusselt's laminar
// 1.1 Re^-1/3, a wavy-laminar 0.756 Re^-0.22 or the turbulent film of Chun
// and Seban (J. Heat Transfer 93 (1971) 391-396) by the film Reynolds number;
// a shear-controlled film on the universal velocity profile, after Kosky and
// Staub (AIChE Journal 17 (1971) 1037-1043); then the vapour-side resistance
// of a mixture (Silver; Bell and Ghaly).
#include "correlations/CondensingCoefficient.hpp"

#include <algorithm>
#include <cmath>

#include "correlations/PhaseProperties.hpp"
#include "correlations/PipeFlow.hpp"
#include "support/PhysicalConstants.hpp"

namespace pf {

namespace {

constexpr Real kLeastGivenCoefficient = 0.001;  // [W/(m2 K)]: below it, Dittus-Boelter's
constexpr Real kLeastSurfaceTension = 0.0001;   // [N/m]: at or below it, no Kapitza number
constexpr Real kMixtureFromSlope = 1.0e-10;     // [K kg/J]: a smaller dT/dh is a pure fluid's
constexpr Int kMostShearCorrectionSteps = 10;
constexpr Real kShearCorrectionTolerance = 0.01;  // relative

struct FilmPoint : PhaseProperties {
    Real x = 0.0, dTdh = 0.0;
    Real ReLo = 0.0, ReL = 0.0, PrL = 0.0;
};

//! The gravity film's coefficient hF: the film Nusselt number times the
//! reference k (rhoL drho g / muL^2)^(1/3). The laminar-to-wavy and the
//! wavy-to-turbulent film Reynolds numbers follow the Kapitza number, or the
//! Prandtl number alone for a surface tension not given.
Real GravityFilmCoefficient(Int regime, const FilmPoint& f) {
    const Real g = kGravityLocalCorrelations;
    const Real reference = f.kL * std::pow(f.rhoL * std::max(f.rhoV, f.rhoL - f.rhoV) * g / (f.muL * f.muL), 0.33333);
    Real Re1 = 2460.0 * std::pow(f.PrL, -0.65);
    Real Re2 = 7663.0 * std::pow(f.PrL, -1.267);
    if (f.sigma > kLeastSurfaceTension) {
        const Real kapitza = std::pow(f.muL, 4) * g / (f.rhoL * std::pow(f.sigma, 3));
        Re1 = 4.98 * std::pow(kapitza, -0.2);
        Re2 = 2.308e5 * std::pow(kapitza, 0.11) * std::pow(f.PrL, -1.625);
    }
    Real Re3 = 5100.0 * std::pow(f.PrL, -1.05);
    Re1 = std::max(40.0, Re1);
    Re2 = std::max(50.0, Re2);
    Re3 = std::max(40.0, Re3);

    const Real Re = f.ReL;
    Real nusselt = 0.0;
    if (Re < 30.0 || regime == kCondensingLaminarFilmShear) {
        nusselt = 1.1 * std::pow(Re, -0.333);
    } else if (Re < std::min(Re1, Re3)) {
        nusselt = 0.756 * std::pow(Re, -0.22);
    } else if (Re > Re2 || Re1 >= Re3) {
        nusselt = 0.0038 * std::pow(Re, 0.4) * std::pow(f.PrL, 0.65);
    } else {
        nusselt = 0.756 * std::pow(Re1, -0.22);
    }
    return nusselt * reference;
}

//! The gravity film thinned by the wall shear stress tau: hF y with
//! y^3 = K' y + 1, by successive substitution; hF when that does not settle.
Real ShearCorrectedFilm(Real hF, Real tau, const FilmPoint& f) {
    const Real K = 1.5 * tau * hF / (f.kL * (f.rhoL - f.rhoV) * kGravityLocalCorrelations);
    Real y = 1.0;
    for (Int step = 1; step <= kMostShearCorrectionSteps; ++step) {
        const Real previous = y;
        y = std::pow(K * y + 1.0, 0.33333);
        if (std::abs(1.0 - y / previous) < kShearCorrectionTolerance) return hF * y;
    }
    return hF;
}

//! The shear-controlled film: cpL sqrt(rhoL tau) / T+, the dimensionless
//! film thickness delta+ and temperature T+ by the film Reynolds number.
Real ShearControlledFilm(Real tau, const FilmPoint& f) {
    const Real Re = f.ReL;
    const Real Pr = f.PrL;
    Real thermal = 0.0;
    if (Re < 50.0) {
        thermal = 0.7071 * std::sqrt(Re) * Pr;
    } else if (Re >= 1483.0) {
        const Real thickness = 0.0504 * std::pow(Re, 0.875);
        thermal = 5.0 * (Pr + std::log(5.0 * Pr + 1.0) + 0.5 * std::log(thickness / 30.0));
    } else {
        const Real thickness = 0.6233 * std::pow(Re, 0.5286);
        thermal = 5.0 * (Pr + std::log(Pr * (0.2 * thickness - 1.0) + 1.0));
    }
    return f.cpL * std::sqrt(f.rhoL * tau) / thermal;
}

}  // namespace

void ComputeCondensingCoefficient(Int regime, Int mixtureSwitch, Real massFlux, Real hydraulicDiameter,
                                  const LocalStreamState& state, Real frictionGradient, Real liquidOnlyCoefficient,
                                  Real vapourCoefficient, Real& coefficient) {
    const Real G = massFlux;
    const Real Dh = hydraulicDiameter;
    FilmPoint f;
    static_cast<PhaseProperties&>(f) = ReadPhaseProperties(state);
    f.x = state(lss::VapourFraction);
    f.dTdh = state(lss::TemperatureEnthalpySlope);
    f.ReLo = G * Dh / f.muL;
    f.ReL = f.ReLo * (1.00001 - f.x);
    f.PrL = f.cpL * f.muL / f.kL;
    const Real tau = Dh * std::abs(frictionGradient) / 4.0;
    const Real hLo = liquidOnlyCoefficient;

    Real shearEnhanced = 0.0;
    if (regime == kCondensingShearEnhanced || regime == kCondensingLargerOfFilmAndShear ||
        regime == kCondensingFilmOrMean) {
        const Real base = hLo < kLeastGivenCoefficient ? DittusBoelterCoefficient(f.ReLo, f.PrL, f.kL, Dh) : hLo;
        shearEnhanced = base * std::sqrt(f.x * f.rhoL / f.rhoV + 1.0 - f.x);
    }

    Real h = shearEnhanced;
    if (regime != kCondensingShearEnhanced) {
        Real hF = 0.0;
        if (regime != kCondensingShearControlled) {
            hF = GravityFilmCoefficient(regime, f);
            h = hF;
            if (regime == kCondensingLaminarFilmShear || regime == kCondensingFilmShear)
                h = ShearCorrectedFilm(hF, tau, f);
            if (regime == kCondensingLargerOfFilmAndShear) h = std::max(hF, shearEnhanced);
            if (regime == kCondensingFilmOrMean) h = std::max(hF, std::max((hF + shearEnhanced) / 2.0, hLo));
        }
        if (regime == kCondensingShearControlled || regime == kCondensingFilmRootSumSquare) {
            const Real hS = ShearControlledFilm(tau, f);
            h = regime == kCondensingShearControlled ? hS : std::sqrt(hF * hF + hS * hS);
        }
    }

    if (f.dTdh >= kMixtureFromSlope) {
        const Real Z = f.x * f.cpV * f.dTdh;
        const Real J = f.x * f.cpV / ((1.0 - f.x) * f.cpL + f.x * f.cpV);
        const Real weight = mixtureSwitch == kMixtureWeightingOff ? 1.0 : 0.8 * J + 0.2;
        Real hV = vapourCoefficient;
        if (hV < kLeastGivenCoefficient) {
            const Real ReV = (f.x + 1.0e-5) * G * Dh / f.muV;
            hV = DittusBoelterCoefficient(ReV, f.cpV * f.muV / f.kV, f.kV, Dh);
        }
        h = 1.0 / (1.0 / h + Z * weight / hV);
    }
    coefficient = h;
}

}  // namespace pf
