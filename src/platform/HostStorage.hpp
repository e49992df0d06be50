#pragma once
// A host's structured storage: named byte streams that a host may hand to the
// engine so that they stand in for its numbered units. This is the engine's
// own small stand-in for the platform service: the streams live in memory, for
// as long as the storage object the host owns.

#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/Types.hpp"

namespace pf {

//! One named stream of a storage: its bytes and a position.
class StorageStream {
public:
    //! Reads up to buffer.size() bytes from the position on; returns the number read.
    Int Read(std::span<std::byte> buffer);
    //! Writes the bytes at the position, extending the stream as needed.
    bool Write(std::span<const std::byte> bytes);
    //! Moves the position; a position outside 0..Size() fails and moves nothing.
    bool Seek(Int position);
    Int Position() const { return position_; }
    Int Size() const { return static_cast<Int>(bytes_.size()); }
    //! Makes what was written since the last commit permanent.
    bool Commit();
    //! The bytes as last committed.
    std::span<const std::byte> Committed() const { return committed_; }
    //! Empties the stream (creation over an existing stream).
    void Truncate();

private:
    std::vector<std::byte> bytes_;
    std::vector<std::byte> committed_;
    Int position_ = 0;
};

//! The host's storage: streams by their UTF-16 name. A stream once made lives
//! as long as the storage, so a unit that holds it never holds a lost stream.
class HostStorage {
public:
    //! The existing stream of that name, at its start; nullptr when there is none.
    StorageStream* OpenStream(std::u16string_view name, Int mode);
    //! The stream of that name, made empty (a new one when there is none).
    StorageStream* CreateStream(std::u16string_view name, Int mode);

private:
    std::map<std::u16string, std::unique_ptr<StorageStream>, std::less<>> streams_;
};

}  // namespace pf
