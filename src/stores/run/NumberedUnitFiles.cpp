#include "stores/run/NumberedUnitFiles.hpp"

namespace pf {

NumberedUnits numberedUnits;

}  // namespace pf
