/*
 * Two stateless tests on a single value: one screens for omission, the other ranks the value
 * against its bounds. JudgeValue never returns Omitted, so the omission test has to be made
 * separately.
 */
#include "services/items/ValueCheckRules.hpp"

#include <cmath>

namespace pf {

namespace {

constexpr Real kOmittedAbove = 1.0e19;
constexpr Real kSmallestGiven = 1.0e-19;  // below this magnitude a value of type 2 or 4 is omitted
constexpr Real kNotGivenBandLow = 1.0e-21;

}  // namespace

bool CountsAsOmittedValue(Real v, Int type) {
    const Int t = type < 0 ? -type : type;
    if (v > kOmittedAbove || (v > kNotGivenBandLow && v < kSmallestGiven)) return true;
    // A zero is omitted only for these types; for others it is a given value.
    return (t == 2 || t == 4) && std::fabs(v) < kSmallestGiven;
}

ValueCheckOutcome JudgeValue(Real x, Real lowerPermitted, Real lowerExpected, Real upperExpected, Real upperPermitted) {
    const Real t1 = 1.0e-6 * (std::fabs(lowerExpected) + std::fabs(upperExpected));
    Real t2 = t1;
    // Bounds of 0.5 permitted and 1 to 1e6 expected give t1 = 1.000001, but t2 = 0.25.
    if (lowerPermitted > 1.0e-10 && t2 > 0.5 * lowerPermitted) t2 = 0.5 * lowerPermitted;
    if (x > upperPermitted + t1) return ValueCheckOutcome::AbovePermitted;
    if (x > upperExpected + t1) return ValueCheckOutcome::AboveExpected;
    if (x >= lowerExpected - t2) return ValueCheckOutcome::Accepted;
    if (x >= lowerPermitted - t2) return ValueCheckOutcome::BelowExpected;
    return ValueCheckOutcome::BelowPermitted;
}

}  // namespace pf
