#include "stores/input/FinTypeData.hpp"

namespace pf {

FinTypeData finTypeData;

}  // namespace pf
