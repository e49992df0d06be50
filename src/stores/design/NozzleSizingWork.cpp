/*
 * Defines the one nozzle sizing state, whose header sizes start at 0.
 */
#include "stores/design/NozzleSizingWork.hpp"

namespace pf {

NozzleSizingWork nozzleSizingWork;

}  // namespace pf
