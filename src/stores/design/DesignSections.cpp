#include "stores/design/DesignSections.hpp"

namespace pf {

DesignSections designSections;

}  // namespace pf
