/*
 * Defines the single set of geometry records behind the header's extern declaration.
 */
#include "stores/design/DesignGeometryRecords.hpp"

namespace pf {

DesignGeometryRecords designGeometryRecords;

}  // namespace pf
