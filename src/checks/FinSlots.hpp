#pragma once
// The fin slots of a run as the fin checks address them: the fin lines of a
// slot in the input item store (group 8 lines 702 to 709, group 9 the 16
// performance points of line 710) and the numbering of input and bank fins.

#include "services/values/FinSlotItems.hpp"
#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Looks for `number` among list(1..count): found, position is its index and
//! status 2; otherwise, while the list has room, appended (status 1, position
//! the new count); a full list leaves status and position 0.
void AddBankFinNumber(Int number, IntArray1<kFinSlotCapacity>& list, Int& count, Int& position, Int& status);

//! Copies the fin input of every fin slot 1..20 into its fin geometry record
//! (702 items, 703 items unless the deck supplied them, the 16 performance
//! points two to a line) and notes the first bank slot (slots in use + 1 when
//! there is none).
void CopyFinGeometryRecords(Int slotsInUse);

}  // namespace pf
