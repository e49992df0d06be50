// The two sets of generalised fin correlations (f and j against Re) and the
// completion of a fin's performance points from them.
#include "correlations/FinPerformance.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "correlations/FinData.hpp"
#include "correlations/FinRecordGeometry.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/correlations/FinTermsTable.hpp"
#include "stores/design/StreamLayoutInput.hpp"
#include "support/PhysicalConstants.hpp"

namespace pf {

namespace {

constexpr Real kStandardStripLength = 0.003;  // [m] the strip length the serrated correlations are built on

bool Positive(Real x) { return IsValueGiven(x) && x > 0.0; }
Real Power4Sum(Real a, Real b) { return std::pow(std::pow(a, 4) + std::pow(b, 4), 0.25); }
Real Power3Sum(Real a, Real b) { return std::cbrt(a * a * a + b * b * b); }

}  // namespace

Real RectangularChannelNusseltH1(Real aspectRatio) { return 8.2 - 16.3 / (aspectRatio + 1.5 + 1.0 / aspectRatio); }

namespace {

// Whether the first set gives the fin values: a fin type of the set with its
// aspect ratio and hydraulic diameter (and a serrated fin with its blockage
// and strip length).
bool FirstSetApplies(const FinRecord& record) {
    const Int type = record.finTypeCode;
    if (type < kFinTypePlain || type > kFinTypeWavy) return false;
    if (!Positive(record.channelAspectRatio) || !Positive(record.hydraulicDiameter)) return false;
    return type != kFinTypeSerrated || (IsValueGiven(record.blockageFraction) && Positive(record.serrationLength));
}

//! The Reynolds number below which the turbulent j of the first set is held.
constexpr Real kTurbulentJFloorReynolds = 5000.0;

FinAspectTerms FinAspectTermsOf(Real alpha) {
    FinAspectTerms f;
    f.aspectRatio = alpha;
    f.aspectSum = alpha + 1.0 / alpha;
    // Laminar friction and developed-flow Nusselt number of a rectangular duct.
    f.laminarFrictionRe = 23.0 - 19.0 / f.aspectSum;
    f.turbulentFriction = 0.105 - 0.04 / f.aspectSum;
    f.developedNusselt = RectangularChannelNusseltH1(alpha);
    const Real Nm = (f.developedNusselt + 3.65) / 2.0;
    f.meanNusselt4 = std::pow(Nm, 4);
    f.turbulentJFactor = 0.01 / f.aspectSum + 0.017;
    const Real heldTurbulentJ = f.turbulentJFactor / std::pow(kTurbulentJFloorReynolds, 0.2);
    f.heldTurbulentJ4 = std::pow(heldTurbulentJ, 4);
    return f;
}

//! The terms of the fin of aspect ratio `alpha`, from the fin terms table
//! (worked out and entered when its entry holds another fin's).
const FinAspectTerms& FinTermsOf(Real alpha) {
    constexpr auto kEntries = static_cast<std::uint64_t>(FinTermsTable::Entries);
    const auto bits = std::bit_cast<std::uint64_t>(alpha);
    FinAspectTerms& entry = finTermsTable.entries[(bits ^ (bits >> 29) ^ (bits >> 41)) % kEntries];
    if (std::bit_cast<std::uint64_t>(entry.aspectRatio) != bits) entry = FinAspectTermsOf(alpha);
    return entry;
}

// The first set's terms of one fin at one Reynolds number that do not depend
// on the Prandtl number: the fin's own terms (a copy, so that no later entry
// in the fin terms table can change them) and those of the Reynolds number.
struct FirstSetTerms {
    FinAspectTerms fin;
    Real Re = 0.0;
    Real fL = 0.0;   // laminar friction of a rectangular duct
    Real jT4 = 0.0;  // the fourth power of the turbulent j
};

FirstSetTerms FirstSetTermsAt(const FinRecord& record, Real reynolds) {
    FirstSetTerms t{FinTermsOf(record.channelAspectRatio)};
    t.Re = std::max(kLowestFinReynolds, reynolds);
    t.fL = t.fin.laminarFrictionRe / t.Re;
    if (t.Re <= kTurbulentJFloorReynolds) {
        t.jT4 = t.fin.heldTurbulentJ4;
    } else {
        const Real jT = t.fin.turbulentJFactor / std::pow(t.Re, 0.2);
        t.jT4 = std::pow(jT, 4);
    }
    return t;
}

// The first set's j at `prandtl` from the terms `t` of the fin, and its
// friction factor where `friction` is given.
void FirstSetAt(const FinRecord& record, const FirstSetTerms& t, Real prandtl, Real* friction, Real& colburnJ) {
    const Real alpha = record.channelAspectRatio;
    const Real Dh = record.hydraulicDiameter;
    const Real Re = t.Re;
    const Real prCube = std::cbrt(prandtl);
    // Entry-length (Graetz) blend.
    const Real Gz = kPiFiveDecimals * Dh * Re * prandtl / 1.2;
    const Real Nu = std::pow(t.fin.meanNusselt4 + 13.03 * std::pow(Gz, 4.0 / 3.0), 0.25);
    const Real jL = Nu / (Re * prCube);
    const Real jG = std::pow(std::pow(jL, 4) + t.jT4, 0.25);

    switch (record.finTypeCode) {
        case kFinTypePlain:
            if (friction) *friction = Power3Sum(t.fL, t.fin.turbulentFriction / std::pow(Re + 10000.0, 0.25));
            colburnJ = jG;
            break;
        case kFinTypePerforated: {
            const Real open = std::min(IsValueGiven(record.porosity) ? record.porosity : 0.0, 0.08);
            if (friction) *friction = Power4Sum(t.fL, (0.1 - 0.04 / t.fin.aspectSum) / std::pow(Re, 0.25));
            const Real Nm2 = (t.fin.developedNusselt + 3.65 + 10.0 * open) / 2.0;
            const Real Nu2 = std::pow(std::pow(Nm2, 4) + 13.03 * std::pow(Gz, 4.0 / 3.0), 0.25);
            const Real jL2 = Nu2 / (Re * prCube);
            const Real jT2 = (0.017 * (3.5 * open + 1.0) + 0.01 / t.fin.aspectSum) / std::pow(Re, 0.2);
            colburnJ = Power3Sum(jL2, jT2);
            break;
        }
        case kFinTypeSerrated: {
            const Real beta = record.blockageFraction;
            const Real Ls = record.serrationLength;
            const Real m = std::min(0.3, beta);
            const Real r = (2.5 * alpha + 25.0) / Re;
            const Real c = 0.46 * m * beta + 0.028 + 0.001 * alpha;
            const Real fS = friction ? std::pow(std::pow(r, 1.2) + std::pow(c, 1.2), 0.8333333333333334) : 0.0;
            if (friction) *friction = fS;
            const Real jS = 0.01 / std::sqrt(Re / 1000.0) + 0.006 / std::pow(Re / 1000.0, 0.2);
            const Real GzS = kPiFiveDecimals * Dh * Re * prandtl / (4.0 * Ls);
            const Real NuS = std::pow(t.fin.meanNusselt4 + 0.814375 * std::pow(GzS, 4.0 / 3.0), 0.25);
            const Real jLS = NuS / (Re * prCube);
            colburnJ = std::max(jS, jLS);
            // Strips longer than 3.18 mm: towards the plain fin.
            const Real G = Ls / kStandardStripLength;
            if (G > 1.06) {
                if (friction) {
                    const Real fP = std::sqrt(t.fL * t.fL + std::pow(t.fin.turbulentFriction / std::pow(Re, 0.25), 2));
                    *friction = fP * (1.0 - 1.0 / G) + fS / G + 0.46 * m * beta * (0.3 / G);
                }
                const Real P = std::pow(G - 0.3 * std::min(1.0, G - 1.0), 0.25);
                colburnJ = std::max(jLS, jS / P);
            }
            break;
        }
        default: {  // wavy
            if (friction) *friction = t.fL + 0.204 / std::pow(Re, 0.25);
            const Real cW = 0.024 - 0.037 / (alpha + 1.5 + 1.0 / alpha);
            colburnJ = std::max(std::min(cW / std::pow(Re / 500.0, 0.3), 0.52 / std::sqrt(Re)), jG);
            break;
        }
    }
}

}  // namespace

void ComputeFinJFByType(const FinRecord& record, Real prandtl, Real reynolds, Real& friction, Real& colburnJ) {
    if (!FirstSetApplies(record) || !Positive(prandtl)) return;
    FirstSetAt(record, FirstSetTermsAt(record, reynolds), prandtl, &friction, colburnJ);
}

Real FinJPrandtlRatioByType(const FinRecord& record, Real prandtl, Real reynolds) {
    if (!FirstSetApplies(record)) return 1.0;
    const FirstSetTerms t = FirstSetTermsAt(record, reynolds);
    Real atPrandtl = 1.0;
    Real atOne = 1.0;
    if (Positive(prandtl)) FirstSetAt(record, t, prandtl, nullptr, atPrandtl);
    FirstSetAt(record, t, 1.0, nullptr, atOne);
    return atPrandtl / atOne;
}

void ComputeFinJFSecondMethod(const FinRecord& record, Real prandtl, Real reynolds, Real& friction, Real& colburnJ,
                              Real& uncorrectedJ) {
    const Int type = record.finTypeCode;
    const Real alpha = record.channelAspectRatio;
    const Real beta = record.blockageFraction;
    if (!Positive(alpha) || !Positive(prandtl)) return;
    if (type == kFinTypeSerrated && !IsValueGiven(beta)) return;

    const Real Re = std::max(kLowestFinReynolds, reynolds);
    const Real a = std::min(10.0, alpha < 1.0 ? 1.0 / alpha : alpha);
    const Real A1 = a + 1.0 / a;
    const Real e = std::pow(prandtl, 0.33333);

    const Real c = RectangularChannelNusseltH1(a);
    const Real JA = 2.5 / Re + c / (Re + 1000.0);
    const Real JB = 2.5 / (Re * e) + c / (Re * std::min(e, 5.0) + 1000.0);
    const Real f1 = Power4Sum((25.0 - 19.0 / A1) / Re, 0.056 / std::pow(Re, 0.2));
    const Real JT = (0.0225 - 0.0006 * a) / std::pow(Re, 0.2);

    // Laminar to turbulent j, and the part of it that depends on Pr.
    Real j1 = JT;
    Real D = 0.0;
    if (Re < 1000.1) {
        j1 = JA;
        D = JA - JB;
    } else if (Re <= 5000.0) {
        const Real w = std::log(Re / 1000.0) / std::log(5.0);
        j1 = (1.0 - w) * JA + w * JT;
        D = j1 - ((1.0 - w) * JB + w * JT);
    }

    Real f = f1;
    Real j = j1;
    switch (type) {
        case kFinTypePerforated:
            f = Power4Sum((25.0 - 19.0 / A1) / Re, 0.06 / std::pow(Re, 0.2));
            j = Power4Sum(4.0 / Re + c / (Re + 1000.0), 0.024 / std::pow(Re, 0.2));
            break;
        case kFinTypeSerrated: {
            const Real Rc = std::min(Re, 10000.0);
            const Real o = 0.1 * beta + 0.005 * a;
            f = o + 40.0 / Re;
            j = 0.7 / std::pow(Rc, 0.6) + 0.02 * beta + 0.0003 * a;
            const Real G = std::min(10.0, record.serrationLength / kStandardStripLength);
            if (G > 1.0) {
                j = j / std::pow(G, 0.2);
                f = o / std::pow(G, 0.7) + 40.0 / (Re * std::pow(G, 0.3));
            }
            if (Re > Rc) j = j * std::pow(Rc / Re, 0.2);
            break;
        }
        case kFinTypeWavy:
            f = std::sqrt(std::pow(25.0 / Re, 2) + std::pow(0.3 / std::pow(Re, 0.3), 2));
            j = Re >= 4000.0 ? 0.55 / std::sqrt(Re) : 0.24 / std::pow(Re, 0.4);
            break;
        default: break;
    }
    friction = std::max(f, f1);
    j = std::max(j, j1);
    uncorrectedJ = j;
    colburnJ = std::fabs(prandtl - 1.0) < 0.01 || Re > 5000.0 ? j : j - D * j1 / j;
}

}  // namespace pf
