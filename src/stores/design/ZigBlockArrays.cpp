#include "stores/design/ZigBlockArrays.hpp"

namespace pf {

ZigBlockArrays zigBlockArrays;

}  // namespace pf
