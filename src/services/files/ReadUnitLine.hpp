#pragma once
// The unit layer's line read: the one unit operation the engine calls.
//
// A host may register a structured storage whose streams stand in for the
// engine's numbered units; no host does so in this build, and the storage
// itself is not available here, so every read takes the file-backed unit.

#include <span>

#include "support/Types.hpp"

namespace pf {

//! Reads the next record of the unit into the buffer, blank-padded or cut to the
//! buffer's length. Returns 0 at the end of the input (or on a unit that is not
//! open), else the buffer's length.
Int ReadUnitLine(Int unit, std::span<char> buffer);

}  // namespace pf
