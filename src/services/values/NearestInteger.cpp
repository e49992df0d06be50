#include "services/values/NearestInteger.hpp"

#include <cmath>

namespace pf {

Int NearestInteger(Real x) {
    if (std::isnan(x)) return 0;
    constexpr Real limit = 9.0e18;  // inside the range of Int, far beyond any code
    if (x >= limit) return static_cast<Int>(limit);
    if (x <= -limit) return -static_cast<Int>(limit);
    return static_cast<Int>(std::round(x));  // std::round takes halves away from zero
}

}  // namespace pf
