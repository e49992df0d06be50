/*
 * Forwards to the shared numberedUnits object and keeps no state itself, so a unit's position
 * carries over between calls by its number. Only the open converts its result, true becoming -1.
 */
#include "services/files/UnitFilePrimitives.hpp"

#include "stores/services/NumberedUnitFiles.hpp"

namespace pf {

Int OpenUnitFile(Int unit, std::string_view fileName) { return numberedUnits.Open(unit, fileName) ? -1 : 0; }

Int ReadUnitFileRecord(Int unit, std::span<char> buffer) {
    return numberedUnits.ReadRecord(unit, buffer.data(), static_cast<Int>(buffer.size()));
}

Int UnitFileRecordNumber(Int unit) { return numberedUnits.RecordNumber(unit); }

void BackspaceUnitFile(Int unit) { numberedUnits.Backspace(unit); }

void RewindUnitFile(Int unit) { numberedUnits.Rewind(unit); }

void CloseUnitFile(Int unit) { numberedUnits.Close(unit); }

}  // namespace pf
