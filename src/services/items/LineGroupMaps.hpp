#pragma once
// Where a deck line lies in a group of rows: the input item store by input
// group, the deck store by deck group, and back from a row to its line.

#include "support/Types.hpp"

namespace pf {

//! Mode 1: lineOrIndex is a line number; a group of 0 is replaced by the
//! line's input group (written back into group); returns the row of the line
//! within its group. Mode 0: group and row in, returns the line number of that
//! row. A line not in its group's list, or a group without rows, gives 1.
Int MapLineToInputGroup(Int mode, Int& group, Int lineOrIndex);

//! The same for the deck store's groups (1, 2, 3, 4, 5, 6, 8, 21, 22, 23, 24).
//! In mode 1 a line that fills several rows gives its last row.
Int MapLineToDeckGroup(Int mode, Int& group, Int lineOrIndex);

}  // namespace pf
