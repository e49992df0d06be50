#include "stores/design/DesignZones.hpp"

namespace pf {

DesignZones designZones;

}  // namespace pf
