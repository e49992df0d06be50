#include "services/files/ReadUnitLine.hpp"

#include "services/files/UnitFilePrimitives.hpp"

namespace pf {

Int ReadUnitLine(Int unit, std::span<char> buffer) {
    // No storage is ever registered: the unit is always the file-backed one.
    return ReadUnitFileRecord(unit, buffer);
}

}  // namespace pf
