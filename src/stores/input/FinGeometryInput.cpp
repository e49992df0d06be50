/*
 * Supplies the storage of finGeometryInput, one object for the whole program.
 */
#include "stores/input/FinGeometryInput.hpp"

namespace pf {

FinGeometryInput finGeometryInput;

}  // namespace pf
