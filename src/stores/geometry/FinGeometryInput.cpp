/*
 * Defines the store of fin lines, 6 x 11 = 66 reals per fin.
 */
#include "stores/geometry/FinGeometryInput.hpp"

namespace pf {

FinGeometryInput finGeometryInput;

}  // namespace pf
