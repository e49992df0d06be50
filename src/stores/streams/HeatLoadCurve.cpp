#include "stores/streams/HeatLoadCurve.hpp"

namespace pf {

HeatLoadCurve heatLoadCurve;

}  // namespace pf
