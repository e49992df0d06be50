// A layer's fin record and the completion of an angle from one of its values.
#include "correlations/LayerFinRecord.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "support/PhysicalConstants.hpp"

namespace pf {

namespace {

constexpr Real kSmallestAngleDegrees = 1.1e-6;  // below, an angle in degrees is none
constexpr Real kNoAngleMarker = 1.0e-6;         // sine, cosine and tangent of no angle
constexpr Real kSmallestBankedFraction = 1.0e-4;
constexpr Real kFullyBankedFraction = 1.0001;  // above, the share runs on towards that at 2
// A fraction of 2: a third of the primary perimeter stays primary.
constexpr Real kPrimaryKeptAtTwo = 0.3333;
constexpr Real kPrimaryMovedAtTwo = 0.6667;
constexpr Real kLayerRecordTwo = 2.0;

}  // namespace

Int CompleteAngleValues(Int mode, Real& degrees, Real& sine, Real& cosine, Real& tangent) {
    Real radians = 0.0;
    switch (mode) {
        case kAngleFromDegrees:
            if (degrees < kSmallestAngleDegrees) {
                sine = kNoAngleMarker;
                cosine = kNoAngleMarker;
                tangent = kNoAngleMarker;
                return kAngleTooSmall;
            }
            radians = degrees * kPiFiveDecimals / 180.0;
            break;
        case kAngleFromSine: radians = std::asin(sine); break;
        case kAngleFromCosine: radians = std::acos(cosine); break;
        case kAngleFromTangent: radians = std::atan(tangent); break;
        default: throw InternalError("CompleteAngleValues", "angle mode " + std::to_string(mode));
    }
    if (mode != kAngleFromDegrees) degrees = radians * 180.0 / kPiFiveDecimals;
    if (mode != kAngleFromSine) sine = std::sin(radians);
    if (mode != kAngleFromCosine) cosine = std::cos(radians);
    if (mode != kAngleFromTangent) tangent = std::tan(radians);
    return kAngleCompleted;
}

void DoubleBankedPerimeters(Real fraction, Real primary, Real secondary, Real& bankedPrimary, Real& bankedSecondary) {
    bankedPrimary = primary;
    bankedSecondary = secondary;
    if (!(fraction > kSmallestBankedFraction)) return;
    // Up to one: a layer beside one of its own stream is heated through one
    // of its two parting sheets only by way of the fins, so half its primary
    // perimeter works as secondary surface.
    const Real f = std::min(1.0, fraction);
    bankedPrimary = primary * (1.0 - f / 2.0);
    bankedSecondary = secondary * (1.0 - f) + (secondary + primary / 2.0) * f;
    if (fraction > kFullyBankedFraction) {
        const Real atOne = 2.0 - fraction;
        const Real atTwo = fraction - 1.0;
        bankedPrimary = atOne * bankedPrimary + atTwo * kPrimaryKeptAtTwo * primary;
        bankedSecondary = atOne * bankedSecondary + atTwo * (secondary + kPrimaryMovedAtTwo * primary);
    }
}

void BuildLayerFinRecord(const FinRecord& finRecord, Real a, Real b, Real c, Real doubleBanked, Real angle1,
                         Real angle2, Int code, LayerFinRecord& layerRecord) {
    LayerFinRecord& r = layerRecord;
    r.fin = finRecord;
    r.valueA = a;
    r.valueB = b;
    r.valueC = c;
    r.doubleBankedFraction = doubleBanked;
    r.sineOfSecondAngle = std::sin(angle2);
    r.code = code;
    DoubleBankedPerimeters(doubleBanked, finRecord.primaryPerimeter, finRecord.secondaryPerimeter, r.primaryPerimeter,
                           r.secondaryPerimeter);
    r.productAB = a * b;
    r.hydraulicDiameter = finRecord.hydraulicDiameter;
    r.freeFlowArea = finRecord.freeFlowArea;
    r.perimeterSum = r.primaryPerimeter + finRecord.secondaryPerimeter;
    r.fixedTwo = kLayerRecordTwo;
    r.sineOfFirstAngle = std::sin(angle1);
}

}  // namespace pf
