#include "services/values/FindFinSlot.hpp"

#include "stores/run/ArrayModelView.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"

namespace pf {

Int FindFinSlot(Int n) {
    // A number below 1 names no fin: a pad fin number of a design run may be
    // negative, and it must never be taken for a slot.
    if (n < 1) return 0;
    if (n < 20) return n;
    for (Int k = 1; k <= ArrayModel::MaxFinSlots; ++k)
        if (arrayModelView.FinCodeTable(kFinCodeNumber, k) == n) return k;
    return 0;
}

}  // namespace pf
