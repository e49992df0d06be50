#include "services/files/ReadUnitLine.hpp"

#include "platform/StorageUnitStreams.hpp"
#include "services/files/UnitFilePrimitives.hpp"

namespace pf {

Int ReadUnitLine(Int unit, std::span<char> buffer) {
    // A registered host storage serves the unit from its stream: 1 when a
    // value was read into the buffer, 0 at the end of the stream.
    if (IsStorageRegistered() != 0) return ReadUnitText(unit, buffer);
    return ReadUnitFileRecord(unit, buffer);
}

}  // namespace pf
