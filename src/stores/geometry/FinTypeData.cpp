#include "stores/geometry/FinTypeData.hpp"

namespace pf {

FinTypeData finTypeData;

}  // namespace pf
