/*
 * Defines the one series division; `SeriesUnitCount` stays 0 until a split sets it.
 */
#include "stores/design/SeriesExchangerEnds.hpp"

namespace pf {

SeriesExchangerEnds seriesExchangerEnds;

}  // namespace pf
