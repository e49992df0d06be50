#pragma once
// The file-backed unit operations of the unit layer: open, read one text
// record, backspace, rewind and close a numbered unit of the process-wide
// `numberedUnits`.

#include <span>
#include <string_view>

#include "support/Types.hpp"

namespace pf {

//! Opens the unit on the named file, an existing file as it is, a missing one
//! created. Returns -1 (true) when the open succeeded, 0 when it failed.
Int OpenUnitFile(Int unit, std::string_view fileName);

//! Reads the next record of the unit into the buffer: blank-padded when
//! shorter, cut when longer. Returns 0 at end of file (or on a unit that is not
//! open), otherwise the buffer's length.
Int ReadUnitFileRecord(Int unit, std::span<char> buffer);

//! The file line of the record last read or written (the first line 1); 0
//! before the first record and on a unit that is not open.
Int UnitFileRecordNumber(Int unit);

//! Positions the unit before the record last read.
void BackspaceUnitFile(Int unit);

//! Positions the unit at its first record.
void RewindUnitFile(Int unit);

//! Closes the unit.
void CloseUnitFile(Int unit);

}  // namespace pf
