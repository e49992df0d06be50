/*
 * Defines the one option store, its multipliers and fractions starting as not given.
 */
#include "stores/design/LegacyOptionItems.hpp"

namespace pf {

LegacyOptionItems legacyOptionItems;

}  // namespace pf
