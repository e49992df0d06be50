/*
 * Defines the one stream path results store; adding a stream's `ReferencePressure` to its relative
 * pressures gives absolute ones.
 */
#include "stores/design/StreamPathResults.hpp"

namespace pf {

StreamPathResults streamPathResults;

}  // namespace pf
