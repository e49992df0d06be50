/*
 * Routes unit operations either to the registered storage's streams or to the plain unit files.
 * The choice is made anew on every call and not remembered per unit, so registration must not
 * change while a unit is open, or its close goes to the other side.
 */
#include "services/files/UnitLayer.hpp"

#include "platform/StorageUnitStreams.hpp"
#include "services/files/UnitFilePrimitives.hpp"

namespace pf {

namespace {

// "AB  " gives "AB"; an all-blank name gives an empty view. The result points into the caller's
// text.
std::string_view WithoutTrailingBlanks(std::string_view name) {
    const std::size_t last = name.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : name.substr(0, last + 1);
}

}  // namespace

Int OpenUnit(Int unit, std::string_view name, Int mode) {
    if (IsStorageRegistered() != 0) return OpenUnitStream(unit, WithoutTrailingBlanks(name), mode);
    // The file path ignores `mode` and gets the name with its blanks.
    return OpenUnitFile(unit, name);
}

Int CreateUnit(Int unit, std::string_view name, Int mode) {
    if (IsStorageRegistered() != 0) return CreateUnitStream(unit, WithoutTrailingBlanks(name), mode);
    // Without storage nothing is created, yet the result is 0.
    return 0;
}

Int WriteUnitLine(Int unit, std::string_view text) {
    if (IsStorageRegistered() != 0) return WriteUnitText(unit, text);
    return 0;
}

Int CloseUnit(Int unit) {
    if (IsStorageRegistered() != 0) return CloseUnitStream(unit);
    CloseUnitFile(unit);
    return 0;
}

Int FlushUnit(Int unit) {
    if (IsStorageRegistered() != 0) return CommitUnitStream(unit);
    return 0;
}

Int RewindUnit(Int unit) {
    if (IsStorageRegistered() != 0) return RewindUnitStream(unit);
    RewindUnitFile(unit);
    return 0;
}

Int BackspaceUnit(Int unit) {
    if (IsStorageRegistered() != 0) return BackspaceUnitStream(unit);
    BackspaceUnitFile(unit);
    return 0;
}

Int UnitLineNumber(Int unit) {
    if (IsStorageRegistered() != 0) return 0;
    return UnitFileRecordNumber(unit);
}

}  // namespace pf
