/*
 * Defines the one shared set of status words, all 0 at program start.
 */
#include "stores/design/DesignStatusWords.hpp"

namespace pf {

DesignStatusWords designStatusWords;

}  // namespace pf
