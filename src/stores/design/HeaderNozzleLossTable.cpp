/*
 * Defines the one loss table, whose `Current` items start as not given.
 */
#include "stores/design/HeaderNozzleLossTable.hpp"

namespace pf {

HeaderNozzleLossTable headerNozzleLossTable;

}  // namespace pf
