// A new point of one side of the composite curves, between two of its points.
#include <algorithm>
#include <cmath>

#include "streams/curves/CompositeCurveBuild.hpp"
#include "streams/curves/HeatLoadCurves.hpp"

namespace pf {

namespace {

constexpr Real kInsideRange = 1.0;   // [J/kg] a stream takes part this far inside its enthalpy range
constexpr Real kLeastSpan = 0.1;     // [K] a narrower interval is interpolated only
constexpr Real kLeastSlope = 1e-10;  // [K kg/J]

constexpr Int kColdByEnthalpy = 0;
constexpr Int kHotByEnthalpy = 1;
constexpr Int kHotByPoints = 11;

}  // namespace

void UpdateCompositePointIndices(Int kind, const StreamInts& streamSide, Int streamCount, Int k, Int a, Int b,
                                 const StreamReals& flow, const StreamReals& inletEnthalpy,
                                 const StreamReals& outletEnthalpy, Real f, PointReals& temperature) {
    CompositeCurves& cc = compositeCurves;
    const Int side = kind == kHotByEnthalpy || kind == kHotByPoints ? kCompositeHotSide : kCompositeColdSide;
    const bool byEnthalpy = kind == kColdByEnthalpy || kind == kHotByEnthalpy;
    const Real Ta = temperature(a);
    const Real Tb = temperature(b);
    temperature(k) = Ta + f * (Tb - Ta);
    const bool wide = std::abs(Tb - Ta) > kLeastSpan;

    // Each stream of the side linearly between a and b; those inside their
    // range are read from their curves at that enthalpy.
    StreamInts taking{};
    StreamReals own{};    // the stream's temperature [K]
    StreamReals slope{};  // dT/dh [K kg/J]
    StreamReals hA{};     // the stream at a and b, read before point k is written
    StreamReals hB{};
    StreamReals xA{};
    StreamReals xB{};
    Int takingCount = 0;
    Real rateSum = 0.0;  // sum of flow / slope: the heat-capacity rates [W/K]
    Real weighted = 0.0;
    for (Int s = 1; s <= streamCount; ++s) {
        if (streamSide(s) != side) continue;
        const Real ha = cc.StreamEnthalpy(a, s);
        const Real hb = cc.StreamEnthalpy(b, s);
        const Real xa = cc.StreamQuality(a, s);
        const Real xb = cc.StreamQuality(b, s);
        Real h = ha + f * (hb - ha);
        cc.StreamEnthalpy(k, s) = h;
        cc.StreamQuality(k, s) = xa + f * (xb - xa);
        const bool inside = byEnthalpy ? h >= std::min(inletEnthalpy(s), outletEnthalpy(s)) + kInsideRange &&
                                             h <= std::max(inletEnthalpy(s), outletEnthalpy(s)) - kInsideRange
                                       : cc.StreamFirstPoint(s) < k && k < cc.StreamLastPoint(s);
        if (!inside || !wide) continue;
        Real p = 0.0;
        Real T = 0.0;
        Real x = 0.0;
        Real dTdh = 0.0;
        LookUpHeatLoadCurve(s, kLookUpAtEnthalpy, p, T, h, x, dTdh);
        cc.StreamQuality(k, s) = x;
        taking(s) = 1;
        own(s) = T;
        slope(s) = std::max(dTdh, kLeastSlope);
        hA(s) = ha;
        hB(s) = hb;
        xA(s) = xa;
        xB(s) = xb;
        takingCount += 1;
        rateSum += flow(s) / slope(s);
        weighted += flow(s) * T / slope(s);
    }
    if (takingCount == 0) return;
    temperature(k) = weighted / rateSum;
    if (takingCount < 2) return;

    // Several streams: each is moved along its curve to the common temperature,
    // within its enthalpies at a and b.
    for (Int s = 1; s <= streamCount; ++s) {
        if (taking(s) == 0) continue;
        const Real old = cc.StreamEnthalpy(k, s);
        const Real moved =
            std::clamp(old + (temperature(k) - own(s)) / slope(s), std::min(hA(s), hB(s)), std::max(hA(s), hB(s)));
        if (moved == old) continue;
        cc.StreamQuality(k, s) += (moved - old) * (xB(s) - xA(s)) / (hB(s) - hA(s));
        cc.StreamEnthalpy(k, s) = moved;
    }
}

}  // namespace pf
