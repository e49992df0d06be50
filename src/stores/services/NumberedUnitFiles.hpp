#pragma once
// The numbered units of the process: every report, deck, scratch and data file
// the engine reads or writes is reached through this one table of units.

#include "support/NumberedUnits.hpp"

namespace pf {

//! Units 1..99; all closed at start-up and by `numberedUnits.CloseAll()`.
extern NumberedUnits numberedUnits;

}  // namespace pf
