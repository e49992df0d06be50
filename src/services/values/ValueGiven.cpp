#include "services/values/ValueGiven.hpp"

#include <cmath>

namespace pf {

Int IsValueGiven(Real x) {
    if (x > 1.0e15) return 0;
    if (x > 1.0e-21 && x < 1.0e-19) return 0;
    return 1;  // zero, negatives, NaN and everything else count as given
}

bool DiffersFromNotGiven(Real x) {
    if (std::isnan(x)) return true;
    return std::fabs(x - NotGivenReal) >= 1.0e-21;
}

bool DiffersFromNotGivenMarker(Real x) { return DiffersFromNotGiven(x); }

void ResetSixToNotGiven(std::span<Real, 6> a) {
    for (Real& v : a) v = NotGivenReal;
}

}  // namespace pf
