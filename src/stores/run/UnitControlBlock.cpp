/*
 * Defines the single unitControlBlock object, one mutable instance for all code that uses it.
 */
#include "stores/run/UnitControlBlock.hpp"

namespace pf {

UnitControlBlock unitControlBlock;

}  // namespace pf
