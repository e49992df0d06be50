#include "stores/services/ComponentDataConversionWork.hpp"

namespace pf {

// Filled by the component data unit conversion before each re-grid; never reset.
ComponentDataConversionWork componentDataConversionWork;

}  // namespace pf
