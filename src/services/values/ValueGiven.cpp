#include "services/values/ValueGiven.hpp"

#include <algorithm>
#include <cmath>

namespace pf {

bool IsValueGiven(Real x) {
    if (x > 1.0e15) return false;
    if (x > 1.0e-21 && x < 1.0e-19) return false;
    return true;  // zero, negatives, NaN and everything else count as given
}

bool DiffersFromNotGiven(Real x) {
    if (std::isnan(x)) return true;
    return std::fabs(x - NotGivenReal) >= 1.0e-21;
}

bool ReadsAsNotGiven(Real x) { return !IsValueGiven(std::fabs(x)); }

void ResetSixToNotGiven(std::span<Real, 6> values) { std::fill(values.begin(), values.end(), NotGivenReal); }

}  // namespace pf
