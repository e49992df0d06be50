#include "support/NumberedUnits.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>

namespace pf {
namespace {

// A name that the operating system would read differently (empty, or cut at
// an embedded NUL) is no file name.
bool UsableName(std::string_view path) { return !path.empty() && path.find('\0') == std::string_view::npos; }

// Opens without blocking (a FIFO would otherwise wait for its other end) and
// then makes the descriptor blocking again for ordinary reads and writes.
int OpenDescriptor(const std::string& name, int flags, NumberedUnits::Follow follow) {
    if (follow == NumberedUnits::Follow::NoLinks) flags |= O_NOFOLLOW;
    const int fd = ::open(name.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return fd;
    const int status = ::fcntl(fd, F_GETFL);
    if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    return fd;
}

// Reads one record from the file, handing each character to put; a CR just
// before the line end (or the end of the file) is dropped. False when the
// file was at its end before any character.
template <typename Put>
bool ReadOneRecord(std::FILE* file, Put&& put) {
    int c = std::getc(file);
    if (c == EOF) return false;
    bool heldCR = false;
    for (; c != EOF && c != '\n'; c = std::getc(file)) {
        if (heldCR) put('\r');
        heldCR = c == '\r';
        if (!heldCR) put(static_cast<char>(c));
    }
    return true;
}

}  // namespace

NumberedUnits::~NumberedUnits() { CloseAll(); }

NumberedUnits::Slot* NumberedUnits::Find(Int unit) {
    if (unit < 1 || unit > MaxUnit) return nullptr;
    return &slots_[unit];
}

const NumberedUnits::Slot* NumberedUnits::Find(Int unit) const {
    if (unit < 1 || unit > MaxUnit) return nullptr;
    return &slots_[unit];
}

bool NumberedUnits::Attach(Slot& slot, int descriptor, const char* mode, std::string_view path) {
    struct stat st {};
    if (::fstat(descriptor, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(descriptor);
        return false;
    }
    std::FILE* file = ::fdopen(descriptor, mode);
    if (file == nullptr) {
        ::close(descriptor);
        return false;
    }
    slot.file = file;
    slot.path.assign(path);
    slot.cutPending = true;
    slot.last = LastAccess::None;
    slot.atEnd = false;
    return true;
}

bool NumberedUnits::Open(Int unit, std::string_view path, Follow follow) {
    Slot* slot = Find(unit);
    if (slot == nullptr) return false;
    Close(unit);
    if (!UsableName(path)) return false;
    const std::string name(path);
    int fd = OpenDescriptor(name, O_RDWR | O_CREAT, follow);
    const char* mode = "r+";
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        // A file we may read but not write (an input deck on a read-only share)
        // is still opened, for reading.
        fd = OpenDescriptor(name, O_RDONLY, follow);
        mode = "r";
    }
    if (fd < 0) return false;
    return Attach(*slot, fd, mode, path);
}

bool NumberedUnits::OpenExisting(Int unit, std::string_view path, Follow follow) {
    Slot* slot = Find(unit);
    if (slot == nullptr) return false;
    Close(unit);
    if (!UsableName(path)) return false;
    const int fd = OpenDescriptor(std::string(path), O_RDONLY, follow);
    if (fd < 0) return false;
    return Attach(*slot, fd, "r", path);
}

bool NumberedUnits::IsOpen(Int unit) const {
    const Slot* slot = Find(unit);
    return slot != nullptr && slot->file != nullptr;
}

std::string_view NumberedUnits::PathOf(Int unit) const {
    const Slot* slot = Find(unit);
    if (slot == nullptr || slot->file == nullptr) return {};
    return slot->path;
}

bool NumberedUnits::Exists(std::string_view path) {
    if (!UsableName(path)) return false;
    struct stat st {};
    return ::stat(std::string(path).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

Int NumberedUnits::ReadRecord(Int unit, char* buffer, Int length) {
    if (length < 1 || buffer == nullptr)
        throw InternalError("NumberedUnits::ReadRecord", "record buffer of length " + std::to_string(length));
    Slot* slot = Find(unit);
    if (slot == nullptr || slot->file == nullptr) return 0;
    if (slot->last == LastAccess::Write) std::fseek(slot->file, 0, SEEK_CUR);
    slot->last = LastAccess::Read;
    slot->cutPending = true;
    Int n = 0;
    const bool read = ReadOneRecord(slot->file, [&](char c) {
        if (n < length) buffer[n] = c;
        ++n;
    });
    slot->atEnd = !read;
    if (!read) return 0;
    for (Int i = n; i < length; ++i) buffer[i] = ' ';
    return length;
}

bool NumberedUnits::ReadLine(Int unit, std::string& line) {
    line.clear();
    Slot* slot = Find(unit);
    if (slot == nullptr || slot->file == nullptr) return false;
    if (slot->last == LastAccess::Write) std::fseek(slot->file, 0, SEEK_CUR);
    slot->last = LastAccess::Read;
    slot->cutPending = true;
    const bool read = ReadOneRecord(slot->file, [&](char c) { line.push_back(c); });
    slot->atEnd = !read;
    return read;
}

void NumberedUnits::WriteRecord(Int unit, std::string_view record) {
    Slot* slot = Find(unit);
    if (slot == nullptr || slot->file == nullptr) return;
    std::FILE* file = slot->file;
    if (slot->last == LastAccess::Read) std::fseek(file, 0, SEEK_CUR);
    slot->last = LastAccess::Write;
    slot->atEnd = false;
    std::fwrite(record.data(), 1, record.size(), file);
    std::fputc('\n', file);
    if (slot->cutPending) {
        // Sequential files end after the record just written.
        slot->cutPending = false;
        if (std::fflush(file) == 0) {
            const off_t end = ::ftello(file);
            if (end >= 0) static_cast<void>(::ftruncate(::fileno(file), end));
        }
    }
    // A unit open for reading only refuses the write; the record is dropped
    // and the unit stays usable for reading.
    if (std::ferror(file)) std::clearerr(file);
}

void NumberedUnits::Rewind(Int unit) {
    Slot* slot = Find(unit);
    if (slot == nullptr || slot->file == nullptr) return;
    std::fflush(slot->file);
    std::fseek(slot->file, 0, SEEK_SET);
    std::clearerr(slot->file);
    slot->cutPending = true;
    slot->last = LastAccess::None;
    slot->atEnd = false;
}

void NumberedUnits::Backspace(Int unit) {
    Slot* slot = Find(unit);
    if (slot == nullptr || slot->file == nullptr) return;
    std::FILE* file = slot->file;
    std::fflush(file);  // written records reach the file before it is searched
    slot->cutPending = true;
    slot->last = LastAccess::None;
    if (slot->atEnd) {
        // Past the last record: step back before the end of the file only.
        slot->atEnd = false;
        std::fseek(file, 0, SEEK_END);
        std::clearerr(file);
        return;
    }
    const off_t position = ::ftello(file);
    if (position <= 0) return;
    // The record just passed runs from the character after the line end before
    // it (or the start of the file) to `position`, its own line end included.
    const int fd = ::fileno(file);
    char buffer[512];
    off_t end = position;
    char last = 0;
    if (::pread(fd, &last, 1, position - 1) == 1 && last == '\n') --end;
    off_t start = 0;
    while (end > 0) {
        const off_t chunk = end < static_cast<off_t>(sizeof buffer) ? end : static_cast<off_t>(sizeof buffer);
        const ssize_t got = ::pread(fd, buffer, static_cast<std::size_t>(chunk), end - chunk);
        if (got != chunk) break;
        bool found = false;
        for (off_t i = chunk; i > 0; --i) {
            if (buffer[i - 1] == '\n') {
                start = end - chunk + i;
                found = true;
                break;
            }
        }
        if (found) break;
        end -= chunk;
    }
    ::fseeko(file, start, SEEK_SET);
    std::clearerr(file);
}

void NumberedUnits::Flush(Int unit) {
    Slot* slot = Find(unit);
    if (slot == nullptr || slot->file == nullptr) return;
    std::fflush(slot->file);
}

void NumberedUnits::Close(Int unit) {
    Slot* slot = Find(unit);
    if (slot == nullptr || slot->file == nullptr) return;
    std::fclose(slot->file);
    *slot = Slot{};
}

void NumberedUnits::CloseAll() {
    for (Int unit = 1; unit <= MaxUnit; ++unit) Close(unit);
}

}  // namespace pf
