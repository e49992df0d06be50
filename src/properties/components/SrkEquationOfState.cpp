// The SRK equation of state (Soave, Chem. Eng. Sci. 27 (1972) 1197):
//   P = R T/(V - b) - a(T)/(V (V + b)),
//   a_i = Omega_a R^2 Tc_i^2/Pc_i (1 + m_i (1 - sqrt(T/Tc_i)))^2,
//   b_i = Omega_b R Tc_i/Pc_i, m_i = 0.48 + 1.574 omega_i - 0.176 omega_i^2,
// solved as a cubic in the molar volume.
#include "properties/components/SrkEquationOfState.hpp"
#include "support/PhysicalConstants.hpp"

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

constexpr Real R = kGasConstant;
constexpr Real kOmegaA = 0.42748;
//! Omega_b of the volume solution, and the more precise one the enthalpy
//! departure has always used; the two differ by 5e-6 relative.
constexpr Real kOmegaB = 0.08664;
constexpr Real kOmegaBEnthalpy = 0.0866404;
//! A fraction at or above this counts in the volume's mixture parameters; one
//! above it in the enthalpy departure's.
constexpr Real kCompositionCutOff = 1.0e-10;
//! 2^(1/3) - 1: the critical point of the SRK cubic has b/V = c and
//! a/(b R T) = 1/(3 c^2) (Omega_a/Omega_b at Z = 1/3).
constexpr Real kCriticalRatio = 1.2599210498948732 - 1.0;
//! Coefficients below this count as zero in the cubic.
constexpr Real kCubicZero = 1.0e-35;
constexpr Real kHalfRootThree = 0.8660254037844386;
constexpr Real kTwoThirds = 0.6666666666666666;
constexpr Real kTwoPiOverThree = 2.094395102393195;
//! Below this pressure [Pa] the vapour may be taken as the ideal gas, which
//! never divides by less than this.
constexpr Real kIdealGasPressure_Pa = 100.0;
constexpr Real kLeastSrkPressure_Pa = 1.0e-6;
//! The temperature step [K] of the departure's change.
constexpr Real kDepartureStep_K = 1.0;

Real SrkM(Real omega) { return 0.48 + 1.574 * omega - 0.176 * omega * omega; }

//! Solves x^2 + f x + e = 0 into roots(2) and roots(3), roots(1) being known,
//! and sorts the three when real.
void SolveQuadratic(Real e, Real f, RealArray1<3>& roots, Int& code) {
    const Real d = f * f - 4.0 * e;
    if (d < 0.0) {
        roots(2) = -f / 2.0;
        roots(3) = std::sqrt(-d) / 2.0;
        code = kCubicOneRealRoot;
        return;
    }
    // The larger root in magnitude first, the other from the product e: no
    // cancellation between f and sqrt(d).
    const Real h = f >= 0.0 ? 0.5 : -0.5;
    roots(3) = -h * (std::sqrt(d) + std::abs(f));
    roots(2) = std::abs(roots(3)) > kCubicZero ? e / roots(3) : 0.0;
    if (roots(2) < roots(1)) std::swap(roots(1), roots(2));
    if (roots(3) < roots(2)) {
        const Real r = roots(3);
        roots(3) = roots(2);
        if (r < roots(1)) {
            roots(2) = roots(1);
            roots(1) = r;
        } else {
            roots(2) = r;
        }
    }
    code = kCubicThreeRealRoots;
}

}  // namespace

void SolveCubicRoots(const RealArray1<4>& c, RealArray1<3>& roots, Int& code) {
    const Real c0 = c(1), c1 = c(2), c2 = c(3), c3 = c(4);
    if (std::abs(c3) < kCubicZero) {
        roots(1) = kAbsentRoot;
        if (std::abs(c2) < kCubicZero) {
            if (std::abs(c1) > kCubicZero) roots(1) = -c0 / c1;
            roots(2) = kAbsentRoot;
            roots(3) = kAbsentRoot;
            code = kCubicThreeRealRoots;
            return;
        }
        return SolveQuadratic(c0 / c2, c1 / c2, roots, code);
    }
    if (std::abs(c0) < kCubicZero) {
        roots(1) = 0.0;
        return SolveQuadratic(c1 / c3, c2 / c3, roots, code);
    }

    // V^3 + 3 a' V^2 + 3 b' V + c' = 0; V = W - a' gives the depressed cubic
    // W^3 + 3 p W + q = 0, which has one real root when q^2 + 4 p^3 >= 0.
    const Real ap = c2 / (3.0 * c3);
    const Real bp = c1 / (3.0 * c3);
    const Real cp = c0 / c3;
    const Real p = bp - ap * ap;
    const Real q = cp - ap * (2.0 * p + bp);
    const Real D = q * q + 4.0 * p * p * p;

    if (D >= 0.0) {
        // One real root (or a double one): Cardano's formula, arranged so that
        // no two terms of like size cancel.
        code = kCubicOneRealRoot;
        const Real s = std::sqrt(D);
        const Real r = (std::abs(q) + s) / 2.0;
        Real t = std::cbrt(r);
        if (t <= 0.0) {
            roots(1) = roots(2) = roots(3) = -ap;  // the triple root
            code = kCubicThreeRealRoots;
            return;
        }
        t = t - (t * t * t - r) / (3.0 * t * t);
        const Real u = t * t + std::abs(p);
        const Real v = 1.0 / ((p / t) * (p / t) + u);
        Real pp = 0.0, g = 0.0;
        if (p >= 0.0) {
            pp = u / t;
            g = q * v;
        } else {
            pp = s * v;
            g = (q >= 0.0 ? 1.0 : -1.0) * u / t;
        }
        if (g * ap < 0.0) {
            // The real root from the product of the roots, the complex pair
            // from the sum: better conditioned when g and a' differ in sign.
            roots(2) = g / 2.0 - ap;
            roots(3) = std::abs(pp) * kHalfRootThree;
            roots(1) = -cp / (roots(2) * roots(2) + roots(3) * roots(3));
            return;
        }
        roots(1) = -g - ap;
    } else {
        // Three real roots: the trigonometric form.
        code = kCubicThreeRealRoots;
        const Real rho = -2.0 * std::sqrt(-p);
        // |q''| is at most 1 when D < 0; rounding must not take a root of a
        // negative number.
        const Real qq = std::clamp(q / (rho * p), -1.0, 1.0);
        Real theta = std::atan2(std::sqrt(1.0 - qq), std::sqrt(qq + 1.0)) * kTwoThirds;
        if (ap < 0.0) theta += kTwoPiOverThree;
        roots(1) = rho * std::cos(theta) - ap;
    }

    // Deflation by the known root: the remaining quadratic x^2 + f x + e.
    const Real R1 = roots(1);
    const Real e = -cp / R1;
    Real f = (e - 3.0 * bp) / R1;
    if (std::abs(R1 * R1 * R1) <= std::abs(cp)) f = R1 + 3.0 * ap;
    SolveQuadratic(e, f, roots, code);
}

void SolveSrkCompressibility(Int first, Int last, Real T_K, Real P_Pa, const ComponentReals& z, Real& smallVolume,
                             Real& largeVolume, Real& a, Real& b, SrkPairMatrix& A, SrkPairMatrix& B, Int& rootCode) {
    const PropertyWorkArrays& w = propertyWorkArrays();
    for (Int i = first; i <= last; ++i) {
        const Real Tc = w.ComponentCriticalTemperature(i);
        const Real Pc = w.ComponentCriticalPressure(i);
        const Real s = 1.0 + SrkM(w.ComponentAcentricFactor(i)) * (1.0 - std::sqrt(T_K / Tc));
        A(i, i) = kOmegaA * R * R * Tc * Tc / Pc * s * s;
        B(i, i) = kOmegaB * R * Tc / Pc;
        for (Int j = first; j < i; ++j) {
            A(i, j) = A(j, i) = (1.0 - w.InteractionParameters(i, j)) * std::sqrt(A(i, i) * A(j, j));
            B(i, j) = B(j, i) = (B(i, i) + B(j, j)) / 2.0;
        }
    }

    a = 0.0;
    b = 0.0;
    bool counted = false;
    for (Int i = first; i <= last; ++i) {
        if (z(i) < kCompositionCutOff) continue;
        counted = true;
        for (Int j = first; j <= last; ++j) {
            if (z(j) < kCompositionCutOff) continue;
            a += z(i) * z(j) * A(i, j);
            b += z(i) * z(j) * B(i, j);
        }
    }
    if (!counted) {
        // Nothing in the phase: the cubic degenerates to V^2 (V - R T/P) = 0,
        // whose double root 0 is no volume. The phase is the ideal gas.
        smallVolume = largeVolume = R * T_K / P_Pa;
        rootCode = kSrkVapourLikeRoot;
        return;
    }

    RealArray1<4> c;
    c(1) = -a * b / P_Pa;
    c(2) = (a - R * T_K * b) / P_Pa - b * b;
    c(3) = -R * T_K / P_Pa;
    c(4) = 1.0;
    RealArray1<3> roots{};
    Int code = 0;
    SolveCubicRoots(c, roots, code);
    smallVolume = roots(1);
    largeVolume = roots(3);
    rootCode = kSrkThreeRoots;
    if (code == kCubicOneRealRoot) {
        // One root: liquid-like when the mixture is below its pseudo-critical
        // temperature and the root below its pseudo-critical volume.
        const Real pseudoCriticalT_K = 3.0 * kCriticalRatio * kCriticalRatio * a / (R * b);
        const Real pseudoCriticalVolume = b / kCriticalRatio;
        rootCode = T_K < pseudoCriticalT_K && roots(1) < pseudoCriticalVolume ? kSrkLiquidLikeRoot : kSrkVapourLikeRoot;
        largeVolume = roots(1);
    }
}

void ComputeSrkFugacity(Int first, Int last, Real T_K, Real P_Pa, Real V, const ComponentReals& z, Real a, Real b,
                        const SrkPairMatrix& A, const SrkPairMatrix& B, ComponentReals& lnPhi) {
    if (!(b > 0.0)) {
        // An empty phase is the ideal gas.
        for (Int k = first; k <= last; ++k) lnPhi(k) = 0.0;
        return;
    }
    const Real RT = R * T_K;
    const Real Z = P_Pa * V / RT;
    const Real volumeTerm = std::log(P_Pa * (V - b) / RT);
    const Real attraction = std::log(1.0 + b / V) / (RT * b);
    for (Int k = first; k <= last; ++k) {
        Real Sa = 0.0, Sb = 0.0;
        for (Int j = first; j <= last; ++j) {
            Sa += z(j) * A(j, k);
            Sb += z(j) * B(j, k);
        }
        const Real bRatio = 2.0 * Sb / b - 1.0;  // b_k/b under b_ij = (b_i + b_j)/2
        // (a/(R T b)) (2 Sa/a + 1 - 2 Sb/b), written without dividing by a.
        lnPhi(k) = (Z - 1.0) * bRatio - volumeTerm - (2.0 * Sa + a * (1.0 - 2.0 * Sb / b)) * attraction;
    }
}

void ComputeSrkEnthalpyDeparture(Int first, Int last, Real T_K, Real P_Pa, Real V, const ComponentReals& z, Real& H) {
    const PropertyWorkArrays& w = propertyWorkArrays();
    // Per component: b_i, g_i = sqrt(b_i), q_i = sqrt(a_i/(R T b_i) Omega_b/Omega_a) and m_i.
    ComponentReals g{}, q{}, m{};
    Real b = 0.0;
    for (Int i = first; i <= last; ++i) {
        const Real Tc = w.ComponentCriticalTemperature(i);
        const Real bi = kOmegaBEnthalpy * R * Tc / w.ComponentCriticalPressure(i);
        const Real r = std::sqrt(T_K / Tc);
        m(i) = SrkM(w.ComponentAcentricFactor(i));
        g(i) = std::sqrt(bi);
        q(i) = (1.0 + m(i) * (1.0 - r)) / r;
        b += z(i) * bi;
    }
    // S1 = a/(R T), S2 = T (da/dT)/(R T).
    Real S1 = 0.0, S2 = 0.0;
    bool counted = false;
    for (Int i = first; i <= last; ++i) {
        if (!(z(i) > kCompositionCutOff)) continue;
        counted = true;
        for (Int j = first; j <= last; ++j) {
            if (!(z(j) > kCompositionCutOff)) continue;
            const Real t = z(i) * z(j) * (1.0 - w.InteractionParameters(i, j)) * g(i) * g(j) * q(i) * q(j) * kOmegaA /
                           kOmegaBEnthalpy;
            S1 += t;
            S2 -= t * (m(i) / q(i) + m(j) / q(j)) / 2.0;
        }
    }
    if (!counted) {
        H = 0.0;  // an empty phase is the ideal gas
        return;
    }
    const Real RT = R * T_K;
    const Real Z = P_Pa * V / RT;
    H = RT * ((Z - 1.0) - ((S1 - S2) / b) * std::log((V + b) / V));
}

void ComputeSrkDepartures(Int first, Int last, Int rootChoice, Int detail, Real T_K, Real P_Pa, const ComponentReals& z,
                          Real& V, Real& H, Real& dH) {
    H = 0.0;
    dH = 0.0;
    if (P_Pa < kIdealGasPressure_Pa && rootChoice == kSrkVapourRootOrIdealGas) {
        V = R * T_K / std::max(P_Pa, kLeastSrkPressure_Pa);
        return;
    }
    Real small = 0.0, large = 0.0, a = 0.0, b = 0.0;
    SrkPairMatrix A{}, B{};
    Int rootCode = 0;
    SolveSrkCompressibility(first, last, T_K, P_Pa, z, small, large, a, b, A, B, rootCode);
    V = rootChoice == kSrkLiquidRoot ? small : large;
    if (detail == kSrkVolumeOnly) return;

    const Real colderT_K = T_K - kDepartureStep_K;
    SolveSrkCompressibility(first, last, colderT_K, P_Pa, z, small, large, a, b, A, B, rootCode);
    const Real colderV = rootChoice == kSrkLiquidRoot ? small : large;
    Real colderH = 0.0;
    ComputeSrkEnthalpyDeparture(first, last, T_K, P_Pa, V, z, H);
    ComputeSrkEnthalpyDeparture(first, last, colderT_K, P_Pa, colderV, z, colderH);
    dH = H - colderH;
}

}  // namespace pf
