#include "support/NumberedUnits.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <thread>
#include <utility>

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

constexpr std::string_view kNewFilePrefix = ".tirlo-";
constexpr std::string_view kNewFileSuffix = ".tmp";
constexpr std::size_t kNewFileHashDigits = 16;
// The 64-bit FNV-1a hash (Fowler, Noll, Vo): its offset basis and its prime.
constexpr std::uint64_t kFnvOffsetBasis = 14695981039346656037ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;

// The folder part of a file name, with its trailing slash ("" for a bare name).
std::string FolderOf(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

// The file a report unit writes until it is closed: beside the report (so that
// the rename stays within one file system), named after the report's own file
// name so that every run writing that report meets the same file. The name is
// a 64-bit FNV-1a hash of it, so that it fits wherever the report's name fits.
std::string NewReportFileName(const std::string& report) {
    const std::string folder = FolderOf(report);
    std::uint64_t hash = kFnvOffsetBasis;
    for (std::size_t i = folder.size(); i < report.size(); ++i) {
        hash ^= static_cast<unsigned char>(report[i]);
        hash *= kFnvPrime;
    }
    char digits[kNewFileHashDigits + 1];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return folder + std::string(kNewFilePrefix) + digits + std::string(kNewFileSuffix);
}

// True when `file` (a name without its folder) has the exact form of a new
// report file: the prefix, sixteen lowercase hexadecimal digits, the suffix.
// Only such names are ever taken for the engine's leftovers.
bool IsNewReportFileName(std::string_view file) {
    if (file.size() != kNewFilePrefix.size() + kNewFileHashDigits + kNewFileSuffix.size() ||
        !file.starts_with(kNewFilePrefix) || !file.ends_with(kNewFileSuffix))
        return false;
    const std::string_view digits = file.substr(kNewFilePrefix.size(), kNewFileHashDigits);
    return digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// How a lock on a file went.
enum class Lock { Taken, HeldElsewhere, NotKept, Failed };

// Takes an exclusive lock on the open file without waiting. A file system that
// keeps no locks (some network shares) says so.
Lock LockWithoutWaiting(int descriptor) {
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return Lock::Taken;
    if (errno == EWOULDBLOCK) return Lock::HeldElsewhere;
    if (errno == ENOLCK || errno == EOPNOTSUPP) return Lock::NotKept;
    return Lock::Failed;
}

// Takes an exclusive lock on a file this unit has just made, waiting a little
// while another run holds it. Every run that opens a report looks over the
// report's folder for leftovers and holds each new report file's lock while
// it looks; in a folder that concurrent runs share (the private temporary
// folder) that look may fall between the making of the file and its lock. The
// looker lets go at once or removes the file, which the caller then finds.
Lock LockOwnNewFile(int descriptor) {
    constexpr int kLooks = 200;
    constexpr auto kPause = std::chrono::milliseconds(1);
    Lock lock = LockWithoutWaiting(descriptor);
    for (int look = 1; look < kLooks && lock == Lock::HeldElsewhere; ++look) {
        std::this_thread::sleep_for(kPause);
        lock = LockWithoutWaiting(descriptor);
    }
    return lock;
}

// True when the name still leads to the file open on the descriptor.
bool StillUnderName(int descriptor, const std::string& name) {
    struct stat held {};
    struct stat now {};
    return ::fstat(descriptor, &held) == 0 && ::lstat(name.c_str(), &now) == 0 && now.st_dev == held.st_dev &&
           now.st_ino == held.st_ino;
}

bool IsBlankRecord(std::string_view record) { return record.find_first_not_of(' ') == std::string_view::npos; }

// The first two records with text of the file open on the descriptor, without
// their line ends; "" for each the file does not hold. Records that are empty
// or all blanks are passed over within the first 64 KiB; a file with no text
// there but more after it gives nothing, so that no test takes it for a report.
std::optional<std::pair<std::string, std::string>> FirstTextRecordsOf(int descriptor) {
    constexpr std::size_t kLookedAt = std::size_t{64} * 1024;
    std::string head(kLookedAt, '\0');
    const ssize_t got = ::pread(descriptor, head.data(), head.size(), 0);
    head.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    std::pair<std::string, std::string> records;
    bool found = false;
    std::size_t start = 0;
    while (start < head.size()) {
        const std::size_t end = head.find('\n', start);
        const std::string_view record(head.data() + start, (end == std::string::npos ? head.size() : end) - start);
        if (!IsBlankRecord(record)) {
            if (found) {
                records.second = record;
                return records;
            }
            records.first = record;
            found = true;
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // No text in what was read: the file holds none only when it was read whole.
    if (!found && head.size() == kLookedAt) return std::nullopt;
    return records;
}

// Whether the file open on the descriptor (its status in `st`) bears every
// mark of a new report file this engine made: it belongs to the user the
// engine runs as, its owner may write it (the engine never makes one
// read-only: it takes the mode of a report it may replace, or the mode the
// user's mask gives), and its first records with text are those the report
// being opened begins with, or it holds none. A user's file that merely has
// the name's form lacks one of them and is never taken for a leftover.
bool MadeByThisEngine(int descriptor, const struct stat& st, NumberedUnits::FirstRecordTest writtenHere) {
    if (st.st_uid != ::geteuid() || (st.st_mode & S_IWUSR) == 0) return false;
    if (writtenHere == nullptr || st.st_size == 0) return true;
    const std::optional<std::pair<std::string, std::string>> first = FirstTextRecordsOf(descriptor);
    return first && writtenHere(first->first, first->second);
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
    // What the descriptor reached, links followed: only a regular file.
    struct stat st {};
    if (::fstat(descriptor, &st) != 0 || !S_ISREG(st.st_mode)) {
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
    lastBlockingFile_.clear();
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
    RemoveLeftovers(name, writtenHere);
    // Another run may take the new file between the look and the lock, or
    // leave it behind; the report is then looked at again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (const std::optional<ReportOpen> result = TryOpenReport(*slot, name, writtenHere)) return *result;
    }
    return ReportOpen::InUse;
}

NumberedUnits::Leftover NumberedUnits::RemoveLeftover(const std::string& name, bool withoutLocks,
                                                      FirstRecordTest writtenHere) {
    // Only a regular file is opened: no device or FIFO planted under such a name.
    struct stat seen {};
    if (::lstat(name.c_str(), &seen) != 0) return errno == ENOENT ? Leftover::Gone : Leftover::Failed;
    if (!S_ISREG(seen.st_mode)) return Leftover::Failed;
    const int descriptor = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return errno == ENOENT ? Leftover::Gone : Leftover::Failed;
    struct stat st {};
    Leftover result = Leftover::Failed;
    if (::fstat(descriptor, &st) == 0 && S_ISREG(st.st_mode)) {
        const Lock lock = LockWithoutWaiting(descriptor);
        if (lock == Lock::HeldElsewhere) {
            result = Leftover::Held;
        } else if (!MadeByThisEngine(descriptor, st, writtenHere)) {
            result = Leftover::NotMadeHere;
        } else if (lock == Lock::Taken || (lock == Lock::NotKept && withoutLocks)) {
            // Removed only while it is still the file that was locked.
            result =
                StillUnderName(descriptor, name) && ::unlink(name.c_str()) == 0 ? Leftover::Removed : Leftover::Gone;
        } else if (lock == Lock::NotKept) {
            result = Leftover::Held;
        }
    }
    ::close(descriptor);
    return result;
}

void NumberedUnits::RemoveLeftovers(const std::string& report, FirstRecordTest writtenHere) {
    const std::string folder = FolderOf(report);
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view file = entry->d_name;
        if (!IsNewReportFileName(file)) continue;
        // Where the file system keeps no locks a file in use cannot be told
        // from a leftover: it is left alone.
        RemoveLeftover(folder + std::string(file), false, writtenHere);
    }
    ::closedir(dir);
}

void NumberedUnits::RemoveLeftoverReportFiles(std::string_view folder) {
    if (!UsableName(folder)) return;
    std::string within(folder);
    if (!within.ends_with('/')) within += '/';
    RemoveLeftovers(within, nullptr);
}

std::optional<NumberedUnits::ReportOpen> NumberedUnits::TryOpenReport(Slot& slot, const std::string& name,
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

    // The new file, made by this unit and locked: the lock keeps every other
    // run off the report until the close.
    const std::string fresh = NewReportFileName(name);
    const int descriptor = ::open(fresh.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        if (errno != EEXIST) {
            lastOpenError_ = ErrorNumber();
            return ReportOpen::Failed;
        }
        // Another unit writes the report, or a run that was killed left its
        // file; without locks, a run still writing cannot be told from one
        // that was killed, and the report is taken without the guard.
        switch (RemoveLeftover(fresh, true, writtenHere)) {
            case Leftover::Held: return ReportOpen::InUse;
            case Leftover::NotMadeHere:
            case Leftover::Failed:
                // A user's file (or a FIFO, a link) that merely has the name's
                // form is never removed: it keeps the report from being written.
                lastOpenError_ = EEXIST;
                lastBlockingFile_ = fresh;
                return ReportOpen::NewFileTaken;
            case Leftover::Removed:
            case Leftover::Gone: return std::nullopt;
        }
    }
    if (afterNewReportFileMade != nullptr) afterNewReportFileMade(fresh);
    auto refuse = [&](ReportOpen why) {
        ::unlink(fresh.c_str());
        ::close(descriptor);
        return why;
    };
    const Lock lock = LockOwnNewFile(descriptor);
    if (lock == Lock::HeldElsewhere) {
        // Another run took it for a leftover and keeps it: it writes the report.
        ::close(descriptor);
        return ReportOpen::InUse;
    }
    if (lock == Lock::Failed) {
        lastOpenError_ = ErrorNumber();
        return refuse(ReportOpen::Failed);
    }
    if (!StillUnderName(descriptor, fresh)) {
        ::close(descriptor);
        return std::nullopt;  // removed as a leftover before the lock was taken
    }

    // The report as it is now: still no link nor anything but a regular file,
    // one this run may write (a report made read-only is not replaced), and,
    // when a test is given, a file this program wrote.
    std::optional<mode_t> mode;
    const int report = ::open(name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (report < 0 && errno == ELOOP) return refuse(ReportOpen::Link);
    if (report < 0 && (errno == EISDIR || errno == ENXIO)) return refuse(ReportOpen::NotRegular);
    if (report < 0 && errno != ENOENT) {
        lastOpenError_ = ErrorNumber();
        return refuse(ReportOpen::Failed);
    }
    if (report >= 0) {
        struct stat held {};
        const bool regular = ::fstat(report, &held) == 0 && S_ISREG(held.st_mode);
        std::optional<std::pair<std::string, std::string>> first;
        if (regular && writtenHere != nullptr && held.st_size > 0) first = FirstTextRecordsOf(report);
        ::close(report);
        if (!regular) return refuse(ReportOpen::NotRegular);
        // A file made read-only is kept, also for a user whom the system would
        // let write it.
        if ((held.st_mode & 0222) == 0) {
            lastOpenError_ = EACCES;
            return refuse(ReportOpen::Failed);
        }
        if (writtenHere != nullptr && held.st_size > 0 && (!first || !writtenHere(first->first, first->second)))
            return refuse(ReportOpen::Foreign);
        mode = held.st_mode & 0777;
    }
    // The report keeps the access rights of the file it replaces.
    if (mode) static_cast<void>(::fchmod(descriptor, *mode));
    const int lockDescriptor = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (lockDescriptor < 0) {
        lastOpenError_ = ErrorNumber();
        return refuse(ReportOpen::Failed);
    }
    if (!Attach(slot, descriptor, "r+", name)) {
        lastOpenError_ = ErrorNumber();
        ::unlink(fresh.c_str());
        ::close(lockDescriptor);
        return ReportOpen::Failed;
    }
    slot.newFile = fresh;
    slot.lockDescriptor = lockDescriptor;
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

bool NumberedUnits::OpenExisting(Int unit, std::string_view path, Follow follow, std::int64_t largestBytes) {
    Slot* slot = Find(unit);
    if (slot == nullptr) return false;
    Close(unit);
    if (!UsableName(path)) return false;
    const int fd = OpenDescriptor(std::string(path), O_RDONLY, follow);
    if (fd < 0) return false;
    // The size of the file opened, not of whatever the name leads to later.
    struct stat st {};
    if (largestBytes > 0 && (::fstat(fd, &st) != 0 || st.st_size > largestBytes)) {
        ::close(fd);
        return false;
    }
    return Attach(*slot, fd, "r", path);
}

bool NumberedUnits::OpenOnDescriptor(Int unit, int descriptor, std::string_view path, std::int64_t largestBytes) {
    Slot* slot = Find(unit);
    if (slot == nullptr) return false;
    Close(unit);
    if (!UsableName(path) || descriptor < 0) return false;
    const int fd = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (fd < 0) return false;
    // The copy shares its offset with the caller's descriptor: the unit reads
    // from the start each time it is opened.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (largestBytes > 0 && st.st_size > largestBytes) ||
        ::lseek(fd, 0, SEEK_SET) != 0) {
        ::close(fd);
        return false;
    }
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
    ++slot->records;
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
    if (read) ++slot->records;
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
    if (!slot->readOnly) ++slot->records;  // a unit open for reading only drops it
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

Int NumberedUnits::RecordNumber(Int unit) const {
    const Slot* slot = Find(unit);
    return slot != nullptr && slot->file != nullptr ? slot->records : 0;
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
    slot->records = 0;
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
    if (slot->records > 0) --slot->records;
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
        // Only the file this unit made, still under its name, is put in place
        // or removed.
        const bool ours = StillUnderName(slot->lockDescriptor, slot->newFile);
        bool placed = false;
        if (error == 0 && slot->written) {
            placed = ours && ::rename(slot->newFile.c_str(), slot->path.c_str()) == 0;
            if (!placed) error = ours ? ErrorNumber() : ENOENT;
        }
        if (!placed && ours) ::unlink(slot->newFile.c_str());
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
    if (StillUnderName(slot->lockDescriptor, slot->newFile)) ::unlink(slot->newFile.c_str());
    ::close(slot->lockDescriptor);
    *slot = Slot{};
}

void NumberedUnits::AbandonAll() {
    for (Int unit = 1; unit <= MaxUnit; ++unit) Abandon(unit);
}

}  // namespace pf
