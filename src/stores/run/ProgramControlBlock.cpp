/*
 * Defines the one control block shared engine-wide, whose words outlive each run.
 */
#include "stores/run/ProgramControlBlock.hpp"

namespace pf {

ProgramControlBlock programControlBlock;

}  // namespace pf
