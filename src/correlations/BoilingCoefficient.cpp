// The flow-boiling coefficient by method family: Shah's chart correlation
// (ASHRAE Transactions 88 (1982) 185-196) and a second family on the
// convection and boiling numbers, both as multipliers of the liquid
// coefficient with a mixture correction; Chen's convective and suppressed
// nucleate parts (Ind. Eng. Chem. Process Des. Dev. 5 (1966) 322-329) with
// Forster and Zuber's nucleate boiling (AIChE Journal 1 (1955) 531-535); and
// a Stephan-Abdelsalam type nucleate term (Int. J. Heat Mass Transfer 23
// (1980) 73-87) in a cubic sum with a convective part. Every family ends with
// the vapour-side resistance of a wide-boiling mixture.
#include "correlations/BoilingCoefficient.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "correlations/PhaseProperties.hpp"
#include "correlations/PipeFlow.hpp"
#include "support/PhysicalConstants.hpp"

namespace pf {

namespace {

constexpr Real kNarrowBoilingRange = 0.1;  // [K]: a boiling range up to this is a pure fluid's
constexpr Real kLaminarNusselt = 3.66;     // least vapour coefficient, 3.66 kV / Dh
constexpr Real kLeastQuality = 0.001;
constexpr Real kLargestQuality = 0.999;
constexpr Real kLeastLiquidCoefficient = 1.0e-6;  // [W/(m2 K)]: below it, Dittus-Boelter's
constexpr Real kHorizontalBelowSine = 0.5;

// The iteration of the wall condition.
constexpr Int kMostPasses = 12;
constexpr Int kHeatingMediumPasses = 3;
constexpr Real kWallTemperatureTolerance = 0.1;  // [K]
constexpr Real kHeatFluxTolerance = 0.005;       // relative
constexpr Real kFirstWallCoefficient = 1000.0;   // [W/(m2 K)]: the first estimate of the wall's film

// Stephan-Abdelsalam: the heat flux of the reference state and the contact
// angle of the bubble departure diameter (that of hydrocarbons and
// refrigerants), and the exponent of the wall superheat in h that follows
// from h proportional to q^0.66.
constexpr Real kReferenceHeatFlux = 20000.0;  // [W/m2]
constexpr Real kContactAngleDegrees = 35.0;
constexpr Real kSuperheatExponent = 0.66 / 0.34;

//! The properties and groups every family reads.
struct BoilingPoint : PhaseProperties {
    Real dTdlnp = 0.0;  // dT/d ln p at the bubble point [K]
    Real hlv = 0.0;     // latent heat [J/kg]
    Real p = 0.0, T = 0.0, x = 0.0, dTdh = 0.0;
    Real ReL = 0.0, PrL = 0.0, range = 0.0;
    Real inverseXtt = 0.0;  // 1/Xtt, the inverse Martinelli parameter of turbulent phases
};

BoilingPoint ReadPoint(const LocalStreamState& s, Real G, Real Dh) {
    BoilingPoint b;
    static_cast<PhaseProperties&>(b) = ReadPhaseProperties(s);
    b.dTdlnp = s(lss::BubbleTempPressureSlope);
    b.hlv = s(lss::EffectiveLatentHeat);
    b.p = s(lss::Pressure);
    b.T = s(lss::Temperature);
    b.x = std::clamp(s(lss::VapourFraction), kLeastQuality, kLargestQuality);
    b.dTdh = s(lss::TemperatureEnthalpySlope);
    b.ReL = G * Dh / b.muL * (1.0 - b.x);
    b.PrL = b.muL * b.cpL / b.kL;
    b.range = s(lss::DewTemperature) - s(lss::BubbleTemperature);
    b.inverseXtt = std::pow(b.x / (1.0 - b.x), 0.9) * std::sqrt(b.rhoL / b.rhoV) * std::pow(b.muV / b.muL, 0.1);
    return b;
}

//! Shah's multiplier psi of the liquid coefficient, from the convection
//! number Co, the boiling number Bo and the liquid Froude number Fr.
Real ShahMultiplier(Real Co, Real Bo, Real Fr, Real sine) {
    const Real N = (std::abs(sine) < kHorizontalBelowSine && Fr < 0.04) ? 0.38 * std::pow(Fr, -0.3) * Co : Co;
    const Real convective = 1.8 / std::pow(N, 0.8);
    if (N <= 1.0) {
        const Real Fs = Bo < 0.0011 ? 15.43 : 14.7;
        const Real bubbleSuppression = N <= 0.1 ? Fs * std::sqrt(Bo) * std::exp(2.47 * std::pow(N, -0.15))
                                                : Fs * std::sqrt(Bo) * std::exp(2.74 * std::pow(N, -0.1));
        return std::max(bubbleSuppression, convective);
    }
    const Real nucleate = Bo <= 3.0e-5 ? 1.0 + 46.0 * std::sqrt(Bo) : 230.0 * std::sqrt(Bo);
    return std::max(nucleate, convective);
}

//! The multiplier of the second family: the largest of a nucleate term, a
//! combined term and a convective term; in a horizontal passage at low Froude
//! numbers Co is replaced by an effective value for stratification.
Real ConvectionNumberFamilyMultiplier(Real Co, Real Bo, Real Fr, Real sine) {
    Real n = 0.42;
    if (Co >= 2.15) {
        n = 0.5;
    } else if (Co > 0.1) {
        n = 0.06 * std::log10(Co) + 0.45;
    }
    Real effectiveCo = Co;
    if (std::abs(sine) <= kHorizontalBelowSine && Co <= 1.25 && Fr <= 0.04) {
        const Real a = Fr < 0.002 ? 0.412 * std::pow(1000.0 * Fr, 0.2) : 0.398 * std::pow(1000.0 * Fr, 0.25);
        const Real b = 1.8 * a * std::pow(Co, -0.8);
        const Real c = 1.7 * std::pow(Co, -0.14);
        const Real d = std::pow(std::pow(b, 8) + std::pow(c, 8), 0.125);
        effectiveCo = std::pow(5.83 / (d * d * d - 1.0), 0.417);
    }
    const Real combined = std::pow(200.0 * Bo, n) * std::pow(11.02 * std::pow(effectiveCo, -1.12) + 56.7, 0.65);
    const Real convective = std::pow(5.83 * std::pow(effectiveCo, -2.4) + 1.0, 0.33333);
    return std::max(230.0 * std::sqrt(Bo), std::max(combined, convective));
}

//! The mixture factor Fm of the nucleate part, and the group B it is made
//! of (0 for the exponential factor and a pure fluid).
void MixtureFactor(Int method, const BoilingPoint& b, Real& factor, Real& group) {
    factor = 1.0;
    group = 0.0;
    if (b.range <= kNarrowBoilingRange) return;
    if (method == kBoilingChenExponentialMixture) {
        factor = std::max(0.1, std::exp(-0.027 * b.range));
        return;
    }
    group = 0.35 * std::pow(b.cpV * b.dTdh, 0.16) * std::pow(b.range, 0.21);
    factor = 1.0 / (group + 1.0);
}

//! The ends of a pass: the vapour-side resistance of a wide-boiling mixture
//! (Silver; Bell and Ghaly), then the next wall temperature and heat flux.
//! True when the iteration stops.
bool EndPass(Int mode, Int method, const BoilingPoint& b, Real hV, Real mediumTemperature, Real mediumCoefficient,
             Real h, Real& q, Real& Tw, BoilingResult& result) {
    result.vapourSideRatio = 0.0;
    if (b.range > kNarrowBoilingRange) {
        const Real Z = b.x * b.cpV * b.dTdh;
        h = 1.0 / (1.0 / h + Z / hV);
        result.vapourSideRatio = hV / Z;
    }
    result.coefficient = h;
    const bool oneMultiplierPass = method < kBoilingChen;
    if (mode == kBoilingHeatFluxGiven) {
        const Real newTw = (Tw + b.T + q / h) / 2.0;
        const bool stop = oneMultiplierPass || std::abs(newTw - Tw) < kWallTemperatureTolerance;
        Tw = newTw;
        return stop;
    }
    if (mode == kBoilingWallTemperatureGiven) {
        const Real newQ = h * (Tw - b.T);
        const bool stop = !oneMultiplierPass || std::abs((q - newQ) / q) < kHeatFluxTolerance;
        q = newQ;
        return stop;
    }
    const Real Ts = mediumTemperature;
    const Real hs = mediumCoefficient;
    const Real newTw = Tw / 2.0 + (b.T * h + Ts * hs) / (2.0 * (h + hs));
    const Real newQ = h * (newTw - b.T);
    const bool stop = std::abs(newTw - Tw) < kWallTemperatureTolerance || std::abs((q - newQ) / q) < kHeatFluxTolerance;
    Tw = newTw;
    q = newQ;
    return stop;
}

//! The last pass of the iteration: the pass that stopped it, the third in
//! mode 3, or the twelfth (status 1).
bool LastPass(Int mode, Int pass, bool converged, Int& status) {
    if (converged) return true;
    if (mode == kBoilingHeatingMediumGiven && pass >= kHeatingMediumPasses) return true;
    if (pass < kMostPasses) return false;
    status = kBoilingNotConverged;
    return true;
}

}  // namespace

void ComputeBoilingCoefficient(const BoilingRequest& request, Real massFlux, Real hydraulicDiameter, Real sine,
                               Real& heatFlux, Real& wallTemperature, Real mediumTemperature, Real liquidCoefficient,
                               Real vapourCoefficient, Real mediumCoefficient, const LocalStreamState& state,
                               BoilingResult& result, Int& status) {
    const Int mode = request.mode;
    Int method = request.method;
    if (mode < kBoilingHeatFluxGiven || mode > kBoilingHeatingMediumGiven)
        throw InternalError("ComputeBoilingCoefficient", "wall condition " + std::to_string(mode));
    if (method != kBoilingChooseMethod && method < kBoilingShah)
        throw InternalError("ComputeBoilingCoefficient", "method code " + std::to_string(method));
    if (method == kBoilingChooseMethod)
        method = std::abs(sine) < kHorizontalBelowSine ? kBoilingShah : kBoilingStephanAbdelsalam;

    status = kBoilingConverged;
    result = BoilingResult{};
    const Real G = massFlux;
    const Real Dh = hydraulicDiameter;
    const BoilingPoint b = ReadPoint(state, G, Dh);
    const Real hV = std::max(vapourCoefficient, kLaminarNusselt * b.kV / Dh);

    // The wall condition's first estimate.
    Real& q = heatFlux;
    Real& Tw = wallTemperature;
    if (mode == kBoilingHeatFluxGiven && Tw < 0.1) Tw = b.T + q / kFirstWallCoefficient;
    if (mode == kBoilingWallTemperatureGiven && q < 1.0) q = kFirstWallCoefficient * (Tw - b.T);
    if (mode == kBoilingHeatingMediumGiven) {
        q = (mediumTemperature - b.T) / (1.0 / mediumCoefficient + 1.0 / kFirstWallCoefficient);
        Tw = mediumTemperature - q / mediumCoefficient;
    }

    const Real hL = liquidCoefficient < kLeastLiquidCoefficient ? DittusBoelterCoefficient(b.ReL, b.PrL, b.kL, Dh)
                                                                : liquidCoefficient;
    Real Fm = 1.0;
    Real mixtureGroup = 0.0;
    MixtureFactor(method, b, Fm, mixtureGroup);
    result.mixtureFactor = Fm;
    const bool wideBoiling = b.range > kNarrowBoilingRange;

    if (method < kBoilingChen) {
        // Multipliers of the liquid coefficient; a wide-boiling mixture's
        // coefficient is reduced by a factor m of the suppression S of a
        // Chen-type convective factor E and of the boiling number.
        const Real Fr = G * G / (b.rhoL * b.rhoL * kGravityLocalCorrelations * Dh);
        const Real Co = std::pow((1.0 - b.x) / b.x, 0.8) * std::sqrt(b.rhoV / b.rhoL);
        const Real X = b.inverseXtt;
        const Real E = 2.43 * std::pow(X, 0.73) + 0.35 + (X <= 5.0 ? 0.199 * std::exp(10.0 * (0.1 - X)) : 0.0);
        const Real S = 1.0 / (2.53e-6 * std::pow(b.ReL * std::pow(E, 1.25), 1.17) + 1.0);
        const Real theta = 1.5708 * S;
        for (Int pass = 1;; ++pass) {
            const Real Bo = q / (G * b.hlv);
            const Real psi = method == kBoilingShah ? ShahMultiplier(Co, Bo, Fr, sine)
                                                    : ConvectionNumberFamilyMultiplier(Co, Bo, Fr, sine);
            Real h = hL * psi;
            if (wideBoiling) {
                const Real u = Bo * G / 226.0;
                const Real a1 = -1.8166 - 58.0 * u;
                const Real a2 = 80.0 * u - 0.0566;
                const Real a3 = 91.0 * u - 3.6503;
                const Real den = 1.0 - 3.99 * S * (1.0 - S) * std::pow(b.rhoV / b.rhoL, 0.052);
                Real r = (((1.0 - a1 * (1.0 - S)) + a2 * S * S) * std::sin(theta) + a3 * S * std::cos(theta)) / den;
                if (r > 1.0) {
                    r = 1.0;
                    status = kBoilingMixtureRatioLimited;
                }
                Real m = 1.0 - r * mixtureGroup / (mixtureGroup + 1.0);
                if (m > 1.0) {
                    m = 1.0;
                    status = kBoilingMixtureFactorAboveOne;
                }
                if (m < 0.4) {
                    m = 0.4;
                    status = kBoilingMixtureFactorBelowLeast;
                }
                h *= m;
            }
            const bool converged = EndPass(mode, method, b, hV, mediumTemperature, mediumCoefficient, h, q, Tw, result);
            if (LastPass(mode, pass, converged, status)) return;
        }
    }

    // Methods 20 and above: a convective part hC and a nucleate part hNB.
    Real F = 1.0;
    Real S = 1.0;
    Real referenceCoefficient = 0.0;
    Real referenceSuperheat = 0.0;
    Real hC = 0.0;
    if (method < kBoilingStephanAbdelsalam) {
        if (b.inverseXtt > 0.1) F = 2.35 * std::pow(b.inverseXtt + 0.213, 0.736);
        S = 1.0 / (2.53e-6 * std::pow(b.ReL * std::pow(F, 1.25), 1.17) + 1.0);
        hC = hL * F;
    } else {
        // The nucleate coefficient at the reference heat flux, from the
        // bubble departure diameter of Fritz.
        const Real g = kGravityLocalCorrelations;
        const Real Db = 0.0146 * kContactAngleDegrees * std::sqrt(2.0 * b.sigma / (g * (b.rhoL - b.rhoV)));
        const Real diffusivity = b.kL / (b.rhoL * b.cpL);
        const Real X1 = Db * kReferenceHeatFlux / (b.kL * b.T);
        const Real X2 = diffusivity * diffusivity * b.rhoL / (b.sigma * Db);
        const Real X3 = b.hlv * Db * Db / (diffusivity * diffusivity);
        const Real r = b.rhoV / b.rhoL;
        const Real Nu = 0.23 * std::pow(X1, 0.674) * std::pow(r, 0.25) * std::pow(X3, 0.371) * std::pow(X2, 0.365) /
                        std::pow(1.0 - r, 1.73);
        referenceCoefficient = Nu * b.kL / Db * Fm;
        referenceSuperheat = std::abs(kReferenceHeatFlux / referenceCoefficient);
        const Real x = b.x;
        if (method == kBoilingStephanAbdelsalam) {
            // The two-phase multiplier of Steiner and Taborek (Heat Transfer
            // Engineering 13 (1992) 43-69) on the coefficients of the whole
            // flow as liquid and as vapour.
            const Real hLo = hL / std::pow(1.0 - x, 0.8);
            const Real hGo = hV / std::pow(x, 0.8);
            const Real E1 = std::pow(
                std::pow(1.0 - x, 1.5) + 1.9 * std::pow(x, std::pow(0.6, std::pow(1.0 - x, 0.01))) * std::pow(r, -0.35),
                1.1);
            const Real E2 = (hGo / hLo) * std::pow(x, 0.01) * (8.0 * std::pow(1.0 - x, 0.7) * std::pow(r, -0.67) + 1.0);
            F = 1.0 / std::sqrt(1.0 / (E1 * E1) + 1.0 / (E2 * E2));
            hC = hLo * F;
        } else {
            const Real Y =
                std::pow(x / (1.0 - x), 0.9) * std::sqrt(b.rhoL / b.rhoV) * std::pow(b.cpL * b.T / b.hlv, 0.3);
            F = 2.1 * std::pow(Y, 0.8) + 1.0;
            hC = hL * F;
        }
    }
    result.convective = hC;

    for (Int pass = 1;; ++pass) {
        Real h = 0.0;
        Real hNB = 0.0;
        if (method < kBoilingStephanAbdelsalam) {
            // Forster-Zuber with the saturation pressure difference of the
            // wall superheat from dT/d ln p; the floors keep the groups finite.
            const Real superheat = Tw - b.T;
            const Real dp = b.p * std::exp(superheat / std::max(2.0, b.dTdlnp)) - b.p;
            const Real sigma = std::max(0.005, b.sigma);
            const Real mu = std::max(0.0001, b.muL);
            const Real hlv = std::max(50000.0, b.hlv);
            const Real rhoV = std::max(1.0, b.rhoV);
            const Real Ja = b.cpL * superheat * b.rhoL / (hlv * rhoV);
            const Real pressureGroup = dp / (sigma * mu);
            hNB = 0.00122 * b.kL * std::pow(b.PrL, 0.21) * std::pow(Ja, 0.24) *
                  std::pow(b.rhoL * pressureGroup * pressureGroup * dp, 0.25);
            h = hC + S * hNB * Fm;
        } else {
            hNB = referenceCoefficient * std::pow(std::abs(Tw - b.T) / referenceSuperheat, kSuperheatExponent);
            h = std::pow(hNB * hNB * hNB + hC * hC * hC, 0.3333333);
        }
        result.nucleate = hNB;
        const bool converged = EndPass(mode, method, b, hV, mediumTemperature, mediumCoefficient, h, q, Tw, result);
        if (LastPass(mode, pass, converged, status)) return;
    }
}

}  // namespace pf
