/*
 * Defines the word that keeps the last side layout's estimate between runs.
 */
#include "stores/geometry/SideLayoutScratch.hpp"

namespace pf {

SideLayoutScratch sideLayoutScratch;

}  // namespace pf
