#include "cli/DeckLock.hpp"

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace pfhx {

namespace {

//! The process that holds the whole-file lock (flock) on the file open on
//! `descriptor`, from the system's table of locks (/proc/locks: "1: FLOCK
//! ADVISORY WRITE pid major:minor:inode 0 EOF", the device numbers in
//! hexadecimal); 0 when the table names none.
std::int64_t HolderOfLock(int descriptor) {
    struct stat st {};
    if (::fstat(descriptor, &st) != 0) return 0;
    char wanted[64];
    std::snprintf(wanted, sizeof wanted, "%02x:%02x:%llu", ::major(st.st_dev), ::minor(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
    std::ifstream table("/proc/locks");
    for (std::string line; std::getline(table, line);) {
        std::istringstream fields(line);
        std::string number, kind, advice, access, file;
        std::int64_t pid = 0;
        // A process waiting for a lock is listed with "->" before the kind.
        if (!(fields >> number >> kind >> advice >> access >> pid >> file) || kind != "FLOCK") continue;
        if (file == wanted && pid > 0) return pid;
    }
    return 0;
}

}  // namespace

DeckLock::DeckLock(int descriptor) : descriptor_(descriptor) {
    // The deck is open read-only: it is never written, and a deck the user may
    // only read is locked all the same.
    if (descriptor_ < 0 || ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK) {
        holder_ = HolderOfLock(descriptor_);
        // A table that names no holder may mean the other run has just ended:
        // the lock is tried once more before the command is refused.
        if (holder_ == 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
        heldElsewhere_ = true;
    }
    // Any other failure: the file system keeps no such locks.
}

DeckLock::~DeckLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace pfhx
