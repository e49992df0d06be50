/*
 * Moves the scalar keys between the host's map and the input item store, one table row at a time.
 * A compile-time check of the table guards the addressing that the exchange relies on.
 */
#include "interface/InputScalarKeys.hpp"

#include "interface/HostValueExchange.hpp"
#include "stores/interface/ExchangeArea.hpp"

namespace pf {

namespace {

// Every scalar key lies on an option line (group 1) or an exchanger line
// (group 2), at item 1-6, and no two keys share an item.
constexpr bool ScalarTableIsSound() {
    for (std::size_t i = 0; i < InputScalarKeys.size(); ++i) {
        const auto& r = InputScalarKeys[i];
        const InputLineAddress a = LocateInputLine(r.line);
        // A line that LocateInputLine does not know comes back as group 0 and fails here too.
        if (a.group != 1 && a.group != 2) return false;
        if (r.item < 1 || r.item > 6) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (InputScalarKeys[j].line == r.line && InputScalarKeys[j].item == r.item) return false;
    }
    return true;
}
static_assert(ScalarTableIsSound());

}  // namespace

void ExchangeInputScalars(pfbridge::ScalarMap* map, bool direction, bool force) {
    if (!map) return;
    for (std::size_t row : InputScalarKeyWalkOrder) {
        const InputScalarKeyRow& r = InputScalarKeys[row];
        const InputLineAddress a = LocateInputLine(r.line);
        VisitInputGroup(exchangeArea.items, a.group, [&](auto& g) {
            Real& value = g.values(r.item, a.slot, 1);
            bool& rejected = g.hostRejected(r.item, a.slot, 1);
            ExchangeScalarDouble(map, r.key, value, direction, force, &rejected);
            // Comes after the value exchange, which is handed the rejected flag that this call
            // reads.
            ExportScalarStatus(map, r.key, g.statuses(r.item, a.slot, 1), direction, rejected);
        });
    }
}

}  // namespace pf
