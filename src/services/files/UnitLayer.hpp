#pragma once
// The unit layer: the unit operations through which input and output may be
// served by the streams of a host storage instead of files. Each operation
// asks whether a storage is registered: if so the unit is a stream of it
// (platform/StorageUnitStreams.hpp), if not the file-backed unit
// (UnitFilePrimitives.hpp), whose results pass through unchanged. Nothing in
// the engine registers a storage; the line read is ReadUnitLine.hpp.

#include <string_view>

#include "support/Types.hpp"

namespace pf {

//! Opens the unit: on a storage the stream its name selects (trailing blanks
//! dropped), 1 or 0; else the file, -1 (true) or 0.
Int OpenUnit(Int unit, std::string_view name, Int mode);
//! Creates the unit's stream on a storage, 1 or 0; without one 0.
Int CreateUnit(Int unit, std::string_view name, Int mode);
//! Writes one line as a text value on a storage, 1 or 0; without one 0.
Int WriteUnitLine(Int unit, std::string_view text);
//! Closes the unit (a stream is committed first); 1 when a stream was closed.
Int CloseUnit(Int unit);
//! Commits the unit's stream, 1 or 0; without a storage 0.
Int FlushUnit(Int unit);
//! Back to the unit's first record; on a storage 1 or 0.
Int RewindUnit(Int unit);
//! Before the record last read; a stream cannot step back: 0.
Int BackspaceUnit(Int unit);
//! The line of the unit's file that the record last read stands on (the
//! first line 1), by which a warning about it lets the user find it; 0 before
//! the first record and on a storage, whose streams have no lines.
Int UnitLineNumber(Int unit);

}  // namespace pf
