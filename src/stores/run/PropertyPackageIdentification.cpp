/*
 * Defines the single namespace-scope propertyPackageIdentification object, which has static
 * storage duration.
 */
#include "stores/run/PropertyPackageIdentification.hpp"

namespace pf {

PropertyPackageIdentification propertyPackageIdentification;

}  // namespace pf
