#include "services/values/FindFinSlot.hpp"

#include "stores/run/ArrayModel.hpp"

namespace pf {

Int FindFinSlot(Int n) {
    if (n < 20) return n;
    for (Int k = 1; k <= 20; ++k)
        if (arrayModel.FinCodeTable(1, k) == n) return k;
    return 0;
}

}  // namespace pf
