/*
 * Defines the single object behind the header's extern declaration, shared program-wide.
 */
#include "stores/properties/PropertyPackageModes.hpp"

namespace pf {

PropertyPackageModes propertyPackageModes;

}  // namespace pf
