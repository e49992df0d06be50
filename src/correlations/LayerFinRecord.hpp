#pragma once
// A layer's fin record, built beside the fin records by routines that no
// calculation calls yet: the fin record with the layer's double banking
// applied to its perimeters, and the completion of an angle from one of its
// values.

#include "correlations/FinRecordGeometry.hpp"
#include "stores/correlations/FinRecords.hpp"
#include "support/Types.hpp"

namespace pf {

//! Where `CompleteAngleValues` takes the angle from.
inline constexpr Int kAngleFromDegrees = 1;
inline constexpr Int kAngleFromSine = 2;
inline constexpr Int kAngleFromCosine = 3;
inline constexpr Int kAngleFromTangent = 4;

//! Results of `CompleteAngleValues`.
inline constexpr Int kAngleTooSmall = 0;  //!< below 1.1e-6 degrees: sine, cosine and tangent are the marker 1e-6
inline constexpr Int kAngleCompleted = 1;

//! Completes an angle from one of its values (the mode says which): the
//! degrees (radians x 180 / pi, pi as `kPiFiveDecimals`), the sine, the cosine and the
//! tangent; arc sine and arc cosine take the principal value. An angle given
//! in degrees below 1.1e-6 degrees is too small to be one: the three others
//! take the marker 1e-6. A mode other than the four raises InternalError.
Int CompleteAngleValues(Int mode, Real& degrees, Real& sine, Real& cosine, Real& tangent);

//! The primary and secondary perimeters per unit width of a fin in a layer of
//! which the given fraction (0 to 2) is double banked: up to a fraction of 1
//! half the primary perimeter of a double-banked layer turns secondary
//! (P1 (1 - f/2) and P2 (1 - f) + (P2 + P1/2) f); from 1 to 2 they run
//! linearly to a third of P1 primary and P2 plus two thirds of P1 secondary.
//! A fraction of at most 1e-4 leaves them as they are. Their sum is always
//! P1 + P2.
void DoubleBankedPerimeters(Real fraction, Real primary, Real secondary, Real& bankedPrimary, Real& bankedSecondary);

//! Builds a layer's fin record from a fin record, the layer's values a, b
//! and c, its double-banked fraction, two angles [rad] (their sines are
//! kept) and a code: the fin's perimeters as the double banking shares them
//! out (`DoubleBankedPerimeters`), a x b, the fin's Dh and flow area, and the
//! banked primary plus the fin's own secondary perimeter.
void BuildLayerFinRecord(const FinRecord& finRecord, Real a, Real b, Real c, Real doubleBanked, Real angle1,
                         Real angle2, Int code, LayerFinRecord& layerRecord);

}  // namespace pf
