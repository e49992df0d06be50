#pragma once
// Units served by the streams of a host storage: a host may register a
// storage (`HostStorage`) whose named streams then stand in for the engine's
// numbered units. Nothing in the engine registers one; the unit layer
// (services/files/UnitLayer.hpp) asks `IsStorageRegistered` and otherwise
// takes the file-backed units.
//
// A value on a unit stream is one record: a 24-byte image (the type code,
// 16-bit little-endian, at byte 0; bytes 2-7 zero; the value in bytes 8-23, a
// double or 64-bit integer in bytes 8-15, a 32-bit integer in bytes 8-11),
// and for a text (type 8) a 32-bit count n of UTF-16 code units followed by
// the 2n bytes of the characters, little-endian, no terminator.
//
// Texts of the engine are single-byte (Latin-1): each byte is one code unit;
// a code unit above 255 cannot be read as engine text. Every operation reports
// failure as 0 and changes nothing else.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "support/Types.hpp"

namespace pf {

class HostStorage;
class StorageStream;

// Type codes of a unit value.
inline constexpr std::uint16_t kUnitValueEmpty = 0;
inline constexpr std::uint16_t kUnitValueInt16 = 2;
inline constexpr std::uint16_t kUnitValueInt32 = 3;
inline constexpr std::uint16_t kUnitValueFloat = 4;
inline constexpr std::uint16_t kUnitValueDouble = 5;
inline constexpr std::uint16_t kUnitValueText = 8;
inline constexpr std::uint16_t kUnitValueBool = 11;
inline constexpr std::uint16_t kUnitValueInt64 = 20;
//! The highest type code a stream may carry.
inline constexpr std::uint16_t kUnitValueLastType = 23;

//! One value of a unit stream.
struct UnitValue {
    std::uint16_t type = kUnitValueEmpty;
    std::array<std::byte, 16> image{};  //!< bytes 8-23 of the record image
    std::u16string text;                //!< the characters of a text value

    static UnitValue Double(Real x);
    static UnitValue Integer(std::int32_t i);
    static UnitValue Text(std::string_view text);
};

//! Registers the host's storage (nullptr registers none) with its write flag.
void RegisterStorage(HostStorage* storage, std::int16_t writeFlag);
//! Forgets the storage and every unit bound to one of its streams.
void ReleaseStorage();
//! 1 when a storage is registered.
Int IsStorageRegistered();

//! The stream of the unit's first entry; nullptr when the unit has none.
StorageStream* FindUnitStream(Int unit);
//! Binds the unit to a stream of the storage named from the file name: the
//! part after its first "." (the extension), or before it when nothing follows,
//! or the whole name. A unit already bound is let go first. 1 when bound.
Int OpenUnitStream(Int unit, std::string_view name, Int mode);
//! The same with the stream created (made empty).
Int CreateUnitStream(Int unit, std::string_view name, Int mode);
//! Commits the unit's stream and lets the unit go; 1 when it had one.
Int CloseUnitStream(Int unit);

Int ReadUnitValue(Int unit, UnitValue& value);
Int WriteUnitValue(Int unit, const UnitValue& value);
//! Reads a value as text into the buffer, blank-padded or cut to its length.
Int ReadUnitText(Int unit, std::span<char> buffer);
Int ReadUnitDouble(Int unit, Real& value);
Int ReadUnitInteger(Int unit, std::int32_t& value);
Int WriteUnitText(Int unit, std::string_view text);
Int WriteUnitDouble(Int unit, Real value);
Int WriteUnitInteger(Int unit, std::int32_t value);

Int CommitUnitStream(Int unit);
//! Back to the stream's start.
Int RewindUnitStream(Int unit);
//! A stream cannot step back one record: always 0, the position unchanged.
Int BackspaceUnitStream(Int unit);
//! 1 at the end of the unit's stream, or when the unit has none.
Int IsEndOfUnitStream(Int unit);

}  // namespace pf
