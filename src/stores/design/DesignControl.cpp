#include "stores/design/DesignControl.hpp"

namespace pf {

DesignControl designControl;

}  // namespace pf
