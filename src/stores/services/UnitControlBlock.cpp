/*
 * Defines the one shared control block; its slots start closed and unavailable, with unit number
 * 0.
 */
#include "stores/services/UnitControlBlock.hpp"

namespace pf {

UnitControlBlock unitControlBlock;

}  // namespace pf
