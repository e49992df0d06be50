#pragma once
// The unit layer's line read: the one unit operation the engine calls.
//
// A host may register a storage whose streams stand in for the engine's
// numbered units (platform/StorageUnitStreams.hpp); nothing in the engine
// registers one, so every read takes the file-backed unit. The other unit
// operations are in UnitLayer.hpp.

#include <span>

#include "support/Types.hpp"

namespace pf {

//! Reads the next record of the unit into the buffer, blank-padded or cut to the
//! buffer's length. Returns 0 at the end of the input (or on a unit that is not
//! open), else the buffer's length (1 for a line read from a storage stream).
Int ReadUnitLine(Int unit, std::span<char> buffer);

}  // namespace pf
