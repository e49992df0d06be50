#include "stores/design/SizingPassWork.hpp"

namespace pf {

SizingPassWork sizingPassWork;

}  // namespace pf
