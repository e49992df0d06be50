/*
 * Defines the one shared identification record; no text is put into it here.
 */
#include "stores/services/PropertyPackageIdentification.hpp"

namespace pf {

PropertyPackageIdentification propertyPackageIdentification;

}  // namespace pf
