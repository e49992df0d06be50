/*
 * Defines the shared registry; its six pointers are null until registration, so register before
 * use.
 */
#include "stores/interface/CurveBlockRegistry.hpp"

namespace pf {

CurveBlockRegistry curveBlockRegistry;

}  // namespace pf
