/*
 * Defines the one shared curves object, starting from its member initialisers.
 */
#include "stores/streams/CompositeCurves.hpp"

namespace pf {

CompositeCurves compositeCurves;

}  // namespace pf
