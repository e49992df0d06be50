#include "support/NumberedUnits.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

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

// The error number of a failed operation; some stdio failures leave errno unset.
int ErrorNumber() { return errno != 0 ? errno : EIO; }

// The file a report unit writes until it is closed: beside the report (so that
// the rename stays within one file system), named after this process and the
// unit so that no other unit or run takes the same name.
std::string NewReportFileName(const std::string& report, Int unit) {
    const std::size_t slash = report.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : report.substr(0, slash + 1);
    return folder + ".tirlo-" + std::to_string(static_cast<long long>(::getpid())) + "-" + std::to_string(unit) +
           ".tmp";
}

// The first record of the file open on the descriptor, without its line end
// (at most its first 256 characters).
std::string FirstRecordOf(int descriptor) {
    char head[256];
    const ssize_t got = ::pread(descriptor, head, sizeof head, 0);
    std::string_view record(head, got > 0 ? static_cast<std::size_t>(got) : 0);
    return std::string(record.substr(0, record.find('\n')));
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

NumberedUnits::~NumberedUnits() { AbandonAll(); }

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
    slot.readOnly = mode[0] == 'r' && mode[1] == '\0';
    return true;
}

NumberedUnits::ReportOpen NumberedUnits::OpenReport(Int unit, std::string_view path, FirstRecordTest writtenHere) {
    lastOpenError_ = 0;
    Slot* slot = Find(unit);
    if (slot == nullptr) {
        lastOpenError_ = EBADF;
        return ReportOpen::Failed;
    }
    Close(unit);
    if (!UsableName(path)) {
        lastOpenError_ = ENOENT;
        return ReportOpen::Failed;
    }
    const std::string name(path);
    // Another run may put a new report in place between the look and the lock;
    // the report is then looked at again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (const std::optional<ReportOpen> result = TryOpenReport(*slot, unit, name, writtenHere)) return *result;
    }
    return ReportOpen::InUse;
}

std::optional<NumberedUnits::ReportOpen> NumberedUnits::TryOpenReport(Slot& slot, Int unit, const std::string& name,
                                                                       FirstRecordTest writtenHere) {
    // Look before opening: a link is never followed and a FIFO or device never
    // opened (a FIFO would hold the run, a device be written to).
    struct stat seen {};
    if (::lstat(name.c_str(), &seen) == 0) {
        if (S_ISLNK(seen.st_mode)) return ReportOpen::Link;
        if (!S_ISREG(seen.st_mode)) return ReportOpen::NotRegular;
    } else if (errno != ENOENT) {
        lastOpenError_ = ErrorNumber();
        return ReportOpen::Failed;
    }
    // Open without following a link and without waiting, in case something else
    // took the name after the look; what was opened is checked again.
    const int lock = ::open(name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (lock < 0) {
        if (errno == ELOOP) return ReportOpen::Link;
        if (errno == EISDIR || errno == ENXIO) return ReportOpen::NotRegular;
        lastOpenError_ = ErrorNumber();
        return ReportOpen::Failed;
    }
    auto refuse = [lock](ReportOpen why) {
        ::close(lock);
        return why;
    };
    struct stat held {};
    if (::fstat(lock, &held) != 0 || !S_ISREG(held.st_mode)) return refuse(ReportOpen::NotRegular);
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return refuse(ReportOpen::InUse);
        // A file system that keeps no locks (some network shares) still takes
        // the report, without the guard against a second run.
        if (errno != ENOLCK && errno != EOPNOTSUPP) {
            lastOpenError_ = ErrorNumber();
            return refuse(ReportOpen::Failed);
        }
    }
    struct stat now {};
    if (::lstat(name.c_str(), &now) != 0 || now.st_dev != held.st_dev || now.st_ino != held.st_ino) {
        ::close(lock);
        return std::nullopt;  // locked a report that another run has just replaced
    }
    if (writtenHere != nullptr && held.st_size > 0 && !writtenHere(FirstRecordOf(lock)))
        return refuse(ReportOpen::Foreign);

    const std::string fresh = NewReportFileName(name, unit);
    int descriptor = -1;
    for (int attempt = 0; attempt < 2 && descriptor < 0; ++attempt) {
        descriptor = ::open(fresh.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // Left behind by a killed process that had this process's id: not anyone's report.
        if (descriptor < 0 && errno == EEXIST && attempt == 0) ::unlink(fresh.c_str());
        else if (descriptor < 0) break;
    }
    if (descriptor < 0) {
        lastOpenError_ = ErrorNumber();
        return refuse(ReportOpen::Failed);
    }
    // The report keeps the access rights of the file it replaces.
    static_cast<void>(::fchmod(descriptor, held.st_mode & 0777));
    if (!Attach(slot, descriptor, "r+", name)) {
        lastOpenError_ = ErrorNumber();
        ::unlink(fresh.c_str());
        return refuse(ReportOpen::Failed);
    }
    slot.newFile = fresh;
    slot.lockDescriptor = lock;
    return ReportOpen::Opened;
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

bool NumberedUnits::IsReport(Int unit) const {
    const Slot* slot = Find(unit);
    return slot != nullptr && slot->file != nullptr && !slot->newFile.empty();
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
    slot->written = true;
    errno = 0;
    std::fwrite(record.data(), 1, record.size(), file);
    std::fputc('\n', file);
    if (slot->cutPending) {
        // Sequential files end after the record just written.
        slot->cutPending = false;
        if (std::fflush(file) == 0) {
            const off_t end = ::ftello(file);
            if (end >= 0 && ::ftruncate(::fileno(file), end) != 0) NoteWriteError(*slot, ErrorNumber());
        }
    }
    NoteStreamError(*slot);
}

void NumberedUnits::NoteWriteError(Slot& slot, int error) {
    // A unit open for reading only refuses every write: the record is dropped
    // and the unit stays usable for reading. Any other unit has lost a record.
    if (!slot.readOnly && slot.error == 0) slot.error = error;
}

void NumberedUnits::NoteStreamError(Slot& slot) {
    if (!std::ferror(slot.file)) return;
    NoteWriteError(slot, ErrorNumber());
    std::clearerr(slot.file);
}

void NumberedUnits::FlushSlot(Slot& slot) {
    errno = 0;
    if (std::fflush(slot.file) != 0) NoteWriteError(slot, ErrorNumber());
    NoteStreamError(slot);
}

void NumberedUnits::Rewind(Int unit) {
    Slot* slot = Find(unit);
    if (slot == nullptr || slot->file == nullptr) return;
    FlushSlot(*slot);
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
    FlushSlot(*slot);  // written records reach the file before it is searched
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

int NumberedUnits::Flush(Int unit) {
    Slot* slot = Find(unit);
    if (slot == nullptr || slot->file == nullptr) return 0;
    FlushSlot(*slot);
    return slot->error;
}

int NumberedUnits::Close(Int unit) {
    Slot* slot = Find(unit);
    if (slot == nullptr || slot->file == nullptr) return 0;
    FlushSlot(*slot);
    errno = 0;
    if (std::fclose(slot->file) != 0) NoteWriteError(*slot, ErrorNumber());
    slot->file = nullptr;
    int error = slot->error;
    if (!slot->newFile.empty()) {
        // The report takes the new file only when something was written and
        // nothing lost; else the file under the report's name stays as it was.
        bool placed = false;
        if (error == 0 && slot->written) {
            placed = ::rename(slot->newFile.c_str(), slot->path.c_str()) == 0;
            if (!placed) error = ErrorNumber();
        }
        if (!placed) ::unlink(slot->newFile.c_str());
        ::close(slot->lockDescriptor);
    }
    *slot = Slot{};
    return error;
}

void NumberedUnits::CloseAll() {
    for (Int unit = 1; unit <= MaxUnit; ++unit) Close(unit);
}

void NumberedUnits::Abandon(Int unit) {
    Slot* slot = Find(unit);
    if (slot == nullptr || slot->file == nullptr) return;
    if (slot->newFile.empty()) {
        Close(unit);
        return;
    }
    std::fclose(slot->file);
    ::unlink(slot->newFile.c_str());
    ::close(slot->lockDescriptor);
    *slot = Slot{};
}

void NumberedUnits::AbandonAll() {
    for (Int unit = 1; unit <= MaxUnit; ++unit) Abandon(unit);
}

}  // namespace pf
