/*
 * Binds unit numbers to streams of a registered host storage and moves typed values through them.
 * The storage pointer, the write flag and the table of bindings sit in one shared layer, so a
 * storage must be registered before a unit can be bound. Opening or creating adds a table entry,
 * and the value calls look up that entry's stream and work at its current position. The text,
 * double and integer calls are wrappers: writers build a UnitValue for WriteUnitValue, and readers
 * convert what ReadUnitValue delivers. Closing commits the stream and removes the entry.
 */
#include "platform/StorageUnitStreams.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "platform/HostStorage.hpp"
#include "stores/platform/StorageUnitLayer.hpp"

namespace pf {

// Type codes, counts and characters are copied between memory and stream without byte swapping, so
// the record format holds only on such a machine.
static_assert(std::endian::native == std::endian::little, "unit stream records are little-endian");

namespace {

constexpr std::size_t kImageSize = 24;
constexpr std::size_t kValueOffset = 8;
constexpr std::size_t kMaxNameUnits = 255;

StorageUnitLayer& Layer() { return storageUnitLayer; }

// Type codes a stream may not carry: the object and array kinds.
bool IsRefusedType(std::uint16_t type) { return type > kUnitValueLastType || type == 9 || (type >= 12 && type <= 15); }
// Type codes written as their image alone; every other is written as text.
bool IsImageType(std::uint16_t type) {
    // Of the codes up to 23 this leaves out 8, which is text, and the refused 9 and 12 to 15.
    return type <= 7 || type == 10 || type == 11 || (type >= 16 && type <= kUnitValueLastType);
}

template <typename T>
T Payload(const UnitValue& v) {
    T x{};
    // Copying the leading bytes avoids alignment and aliasing trouble; T must be trivially
    // copyable and no larger than the 16-byte image.
    std::memcpy(&x, v.image.data(), sizeof(T));
    return x;
}
template <typename T>
void SetPayload(UnitValue& v, T x) {
    // Clearing first keeps the bytes behind a short value zero in the record: a 32-bit integer
    // fills 4 of the 16.
    v.image.fill(std::byte{0});
    std::memcpy(v.image.data(), &x, sizeof(T));
}

//! The value as a number, where it is one.
std::optional<Real> AsNumber(const UnitValue& v) {
    switch (v.type) {
        case kUnitValueEmpty: return 0.0;
        case kUnitValueInt16: return Payload<std::int16_t>(v);
        case kUnitValueInt32:
        case 22: return Payload<std::int32_t>(v);
        case kUnitValueFloat: return Payload<float>(v);
        case kUnitValueDouble: return Payload<double>(v);
        // True counts as -1, so a true value read through ReadUnitInteger gives -1.
        case kUnitValueBool: return Payload<std::int16_t>(v) != 0 ? -1.0 : 0.0;
        case 16: return Payload<std::int8_t>(v);
        case 17: return Payload<std::uint8_t>(v);
        case 18: return Payload<std::uint16_t>(v);
        case 19:
        case 23: return Payload<std::uint32_t>(v);
        case kUnitValueInt64: return static_cast<Real>(Payload<std::int64_t>(v));
        case 21: return static_cast<Real>(Payload<std::uint64_t>(v));
        case kUnitValueText: {
            std::string narrow;
            for (char16_t c : v.text) {
                if (c > 0x7F) return std::nullopt;
                narrow += static_cast<char>(c);
            }
            const std::size_t first = narrow.find_first_not_of(' ');
            const std::size_t last = narrow.find_last_not_of(' ');
            // A text of blanks alone is no number, whereas an empty value counts as 0.
            if (first == std::string::npos) return std::nullopt;
            Real x = 0.0;
            const char* begin = narrow.data() + first;
            const char* end = narrow.data() + last + 1;
            const auto [ptr, ec] = std::from_chars(begin, end, x);
            // The whole trimmed text must be used up: " 12.5 " gives 12.5, but "12x" gives
            // nothing.
            if (ec != std::errc() || ptr != end) return std::nullopt;
            return x;
        }
        default: return std::nullopt;
    }
}

std::u16string Widen(std::string_view text) {
    std::u16string wide;
    // Going through unsigned char keeps byte 0xE9 as code unit 0x00E9; where char is signed, a
    // direct cast would give 0xFFE9.
    for (char c : text) wide += static_cast<char16_t>(static_cast<unsigned char>(c));
    return wide;
}

//! The value as text; none for a kind that has no text form.
std::optional<std::u16string> AsText(const UnitValue& v) {
    if (v.type == kUnitValueText) return v.text;
    if (v.type == kUnitValueEmpty) return std::u16string();
    if (v.type == kUnitValueBool) return Widen(Payload<std::int16_t>(v) != 0 ? "True" : "False");
    // Handled before the numeric route because a double cannot hold every integer beyond 2^53
    // exactly.
    if (v.type == kUnitValueInt64) return Widen(std::to_string(Payload<std::int64_t>(v)));
    const std::optional<Real> x = AsNumber(v);
    if (!x) return std::nullopt;
    char buffer[32];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, *x);
    if (ec != std::errc()) return std::nullopt;
    return Widen(std::string_view(buffer, static_cast<std::size_t>(ptr - buffer)));
}

//! The stream name a unit's file name selects.
std::string_view StreamNameOf(std::string_view name) {
    // The first dot decides: "run.res" selects "res", "a.b.c" selects "b.c", and "run." selects
    // "run". A lone "." gives an empty name, which the caller refuses.
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) return name;
    if (dot + 1 < name.size()) return name.substr(dot + 1);
    return name.substr(0, dot);
}

// Entries are numbered from 1, which leaves 0 free to mean that the unit has none.
Int FindEntry(Int unit) {
    StorageUnitLayer& l = Layer();
    for (Int k = 1; k <= l.entryCount; ++k)
        if (l.entries(k).unit == unit) return k;
    return 0;
}

// Closes the gap by moving later entries down, so 1 to entryCount stays filled and in order.
// Dropping entry 1 of 3 moves 2 and 3 to 1 and 2, then clears slot 3. k must be a valid entry
// number.
void DropEntry(Int k) {
    StorageUnitLayer& l = Layer();
    for (Int m = k; m < l.entryCount; ++m) l.entries(m) = l.entries(m + 1);
    l.entries(l.entryCount) = UnitStreamEntry{};
    --l.entryCount;
}

enum class Opening { Existing, Created };

Int OpenStorageStream(Int unit, std::string_view name, Int mode, Opening how) {
    if (name.empty()) return 0;
    // The old binding goes before the capacity test, so a unit can be bound again even when the
    // table was full. It is dropped without a commit, and it stays dropped if a later check fails.
    if (const Int k = FindEntry(unit); k != 0) DropEntry(k);
    StorageUnitLayer& l = Layer();
    if (l.storage == nullptr) return 0;
    const std::u16string streamName = Widen(StreamNameOf(name));
    if (streamName.empty() || streamName.size() > kMaxNameUnits) return 0;
    // A unit number that is no 32-bit number names no entry.
    if (unit < std::numeric_limits<std::int32_t>::min() || unit > std::numeric_limits<std::int32_t>::max()) return 0;
    // Tested before the storage is asked, because creating a stream empties an existing one and a
    // full table must not cost the host its data.
    if (l.entryCount >= StorageUnitLayer::Capacity) return 0;  // every entry in use
    StorageStream* stream =
        how == Opening::Existing ? l.storage->OpenStream(streamName, mode) : l.storage->CreateStream(streamName, mode);
    if (stream == nullptr) return 0;
    ++l.entryCount;
    l.entries(l.entryCount) = UnitStreamEntry{static_cast<std::int32_t>(unit), stream};
    return 1;
}

bool ReadBytes(StorageStream& s, void* into, std::size_t n) {
    return s.Read(std::span<std::byte>(static_cast<std::byte*>(into), n)) == static_cast<Int>(n);
}
bool WriteBytes(StorageStream& s, const void* from, std::size_t n) {
    return s.Write(std::span<const std::byte>(static_cast<const std::byte*>(from), n));
}

}  // namespace

UnitValue UnitValue::Double(Real x) {
    UnitValue v;
    v.type = kUnitValueDouble;
    SetPayload(v, x);
    return v;
}

UnitValue UnitValue::Integer(std::int32_t i) {
    UnitValue v;
    v.type = kUnitValueInt32;
    SetPayload(v, i);
    return v;
}

UnitValue UnitValue::Text(std::string_view text) {
    UnitValue v;
    v.type = kUnitValueText;
    v.text = Widen(text);
    return v;
}

void RegisterStorage(HostStorage* storage, std::int16_t writeFlag) {
    Layer().storage = storage;
    Layer().writeFlag = writeFlag;
}

// Assigning a fresh layer clears the storage, flag and bindings together; no stream is committed
// on the way.
void ReleaseStorage() { Layer() = StorageUnitLayer{}; }

Int IsStorageRegistered() { return Layer().storage != nullptr ? 1 : 0; }

StorageStream* FindUnitStream(Int unit) {
    const Int k = FindEntry(unit);
    return k == 0 ? nullptr : Layer().entries(k).stream;
}

Int OpenUnitStream(Int unit, std::string_view name, Int mode) {
    return OpenStorageStream(unit, name, mode, Opening::Existing);
}

Int CreateUnitStream(Int unit, std::string_view name, Int mode) {
    return OpenStorageStream(unit, name, mode, Opening::Created);
}

Int CloseUnitStream(Int unit) {
    const Int k = FindEntry(unit);
    if (k == 0) return 0;
    // The commit has to come first, since dropping the entry discards the stream pointer or
    // overwrites it with the next entry's.
    Layer().entries(k).stream->Commit();
    DropEntry(k);
    return 1;
}

Int ReadUnitValue(Int unit, UnitValue& value) {
    StorageStream* s = FindUnitStream(unit);
    if (s == nullptr) return 0;
    value = UnitValue{};
    std::array<std::byte, kImageSize> image{};
    if (!ReadBytes(*s, image.data(), kImageSize)) return 0;
    std::uint16_t type = 0;
    std::memcpy(&type, image.data(), sizeof type);
    if (IsRefusedType(type)) return 0;
    value.type = type;
    if (type != kUnitValueText) {
        std::memcpy(value.image.data(), image.data() + kValueOffset, value.image.size());
        return 1;
    }
    std::int32_t n = 0;
    // The count is signed in the record, so a negative one is rejected before it can be turned
    // into a size.
    if (!ReadBytes(*s, &n, sizeof n) || n < 0) {
        value = UnitValue{};
        return 0;
    }
    // A count beyond what the stream still holds is a broken record: it is
    // refused before anything is allocated for it.
    if (2 * static_cast<Int>(n) > s->Size() - s->Position()) {
        value = UnitValue{};
        return 0;
    }
    std::vector<char16_t> units(static_cast<std::size_t>(n));
    if (n > 0 && !ReadBytes(*s, units.data(), 2 * static_cast<std::size_t>(n))) {
        value = UnitValue{};
        return 0;
    }
    value.text.assign(units.begin(), units.end());
    return 1;
}

Int WriteUnitValue(Int unit, const UnitValue& value) {
    StorageStream* s = FindUnitStream(unit);
    if (s == nullptr) return 0;
    // With a zero write flag the call still writes a record, but an empty one: type 0 and a zero
    // image.
    const UnitValue written = Layer().writeFlag != 0 ? value : UnitValue{};
    std::array<std::byte, kImageSize> image{};
    std::u16string text;
    std::uint16_t type = written.type;
    if (IsImageType(type)) {
        std::memcpy(image.data() + kValueOffset, written.image.data(), written.image.size());
    } else {
        const std::optional<std::u16string> asText = AsText(written);
        // Kinds without a text form end here with nothing written. The length limit keeps the byte
        // count 2n within 32 bits.
        if (!asText || asText->size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / 2))
            return 0;
        text = *asText;
        type = kUnitValueText;
    }
    std::memcpy(image.data(), &type, sizeof type);
    // Image, count and characters must follow in this order, as ReadUnitValue expects. The text
    // "abc" takes 24 + 4 + 6 = 34 bytes.
    bool ok = WriteBytes(*s, image.data(), kImageSize);
    if (type == kUnitValueText) {
        const auto n = static_cast<std::int32_t>(text.size());
        ok = ok && WriteBytes(*s, &n, sizeof n);
        ok = ok && WriteBytes(*s, text.data(), 2 * text.size());
    }
    return ok ? 1 : 0;
}

Int ReadUnitText(Int unit, std::span<char> buffer) {
    // Blanking first supplies the padding and also means a failed read leaves only blanks. The
    // number 12.5 in an 8-character buffer becomes "12.5" and four blanks.
    std::fill(buffer.begin(), buffer.end(), ' ');
    UnitValue v;
    if (ReadUnitValue(unit, v) == 0) return 0;
    const std::optional<std::u16string> text = AsText(v);
    if (!text) return 0;
    std::string narrow;
    for (char16_t c : *text) {
        if (c > 0xFF) return 0;  // no single-byte form
        narrow += static_cast<char>(static_cast<unsigned char>(c));
    }
    std::copy_n(narrow.begin(), std::min(narrow.size(), buffer.size()), buffer.begin());
    return 1;
}

Int ReadUnitDouble(Int unit, Real& value) {
    UnitValue v;
    if (ReadUnitValue(unit, v) == 0) return 0;
    const std::optional<Real> x = AsNumber(v);
    if (!x) return 0;
    value = *x;
    return 1;
}

Int ReadUnitInteger(Int unit, std::int32_t& value) {
    UnitValue v;
    if (ReadUnitValue(unit, v) == 0) return 0;
    const std::optional<Real> x = AsNumber(v);
    // Infinities and NaN are turned away here, since neither has an integer value to convert.
    if (!x || !std::isfinite(*x)) return 0;
    // Rounding precedes the range test, so 2147483647.4 is accepted as 2147483647. In the default
    // rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const Real r = std::nearbyint(*x);
    if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max()) return 0;
    value = static_cast<std::int32_t>(r);
    return 1;
}

Int WriteUnitText(Int unit, std::string_view text) { return WriteUnitValue(unit, UnitValue::Text(text)); }
Int WriteUnitDouble(Int unit, Real value) { return WriteUnitValue(unit, UnitValue::Double(value)); }
Int WriteUnitInteger(Int unit, std::int32_t value) { return WriteUnitValue(unit, UnitValue::Integer(value)); }

Int CommitUnitStream(Int unit) {
    StorageStream* s = FindUnitStream(unit);
    return s != nullptr && s->Commit() ? 1 : 0;
}

Int RewindUnitStream(Int unit) {
    StorageStream* s = FindUnitStream(unit);
    return s != nullptr && s->Seek(0) ? 1 : 0;
}

Int BackspaceUnitStream(Int) { return 0; }

Int IsEndOfUnitStream(Int unit) {
    const StorageStream* s = FindUnitStream(unit);
    // Reporting the end for an unbound unit lets a loop that reads until the end stop.
    if (s == nullptr) return 1;
    return s->Position() != s->Size() ? 0 : 1;
}

}  // namespace pf
