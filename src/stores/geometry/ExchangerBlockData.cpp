/*
 * Defines the exchanger block store and its read-only view.
 */
#include "stores/geometry/ExchangerBlockData.hpp"

namespace pf {

ExchangerBlockData exchangerBlockData;
// Names the same object, so the two can't drift apart.
const ExchangerBlockData& exchangerBlockDataView = exchangerBlockData;

}  // namespace pf
