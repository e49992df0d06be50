/*
 * Keeps named byte streams in memory for a host. Reads and writes share one position per stream
 * and move it forward, while a commit copies the current bytes into a separate snapshot. The
 * storage owns the stream objects and hands out plain pointers to them.
 */
#include "platform/HostStorage.hpp"

#include <algorithm>

namespace pf {

Int StorageStream::Read(std::span<std::byte> buffer) {
    // With 10 bytes held and the position at 8, a request for 4 yields 2.
    const Int n = std::min<Int>(static_cast<Int>(buffer.size()), Size() - position_);
    if (n <= 0) return 0;
    std::copy_n(bytes_.begin() + position_, n, buffer.begin());
    position_ += n;
    return n;
}

bool StorageStream::Write(std::span<const std::byte> bytes) {
    const Int end = position_ + static_cast<Int>(bytes.size());
    if (end > Size()) bytes_.resize(static_cast<std::size_t>(end));
    std::copy(bytes.begin(), bytes.end(), bytes_.begin() + position_);
    position_ = end;
    return true;
}

bool StorageStream::Seek(Int position) {
    if (position < 0 || position > Size()) return false;
    position_ = position;
    return true;
}

bool StorageStream::Commit() {
    committed_ = bytes_;
    return true;
}

void StorageStream::Truncate() {
    bytes_.clear();
    position_ = 0;
}

StorageStream* HostStorage::OpenStream(std::u16string_view name, Int) {
    const auto at = streams_.find(name);
    if (at == streams_.end()) return nullptr;
    at->second->Seek(0);
    return at->second.get();
}

StorageStream* HostStorage::CreateStream(std::u16string_view name, Int) {
    // An existing object is emptied rather than replaced, so pointers handed out earlier still
    // refer to it.
    std::unique_ptr<StorageStream>& stream = streams_[std::u16string(name)];
    if (!stream) stream = std::make_unique<StorageStream>();
    stream->Truncate();
    return stream.get();
}

}  // namespace pf
