/*
 * Answers a few questions about the user, the loaded library and processes through POSIX calls.
 * The functions share no state and can be called in any order.
 */
#include "platform/Platform.hpp"

#include <dlfcn.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace pf {

std::string UserTemporaryDirectory(std::string* problem) {
    const char* base = std::getenv("TMPDIR");
    std::string dir = (base && *base) ? base : "/tmp";
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    dir += "/tirlo-" + std::to_string(static_cast<long long>(::geteuid()));

    auto refuse = [&](const std::string& why) {
        if (problem != nullptr) *problem = "the private temporary directory " + dir + " " + why;
        return std::string();
    };
    // EEXIST is let through because the directory normally remains from an earlier run; the checks
    // below then decide whether it may be used.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        return refuse(std::string("cannot be made: ") + std::strerror(errno));
    struct stat st {};
    // lstat describes a link itself instead of its target, so a link fails the directory test that
    // follows.
    if (::lstat(dir.c_str(), &st) != 0) return refuse(std::string("cannot be read: ") + std::strerror(errno));
    // Refuse anything another user could have planted or can reach.
    if (!S_ISDIR(st.st_mode)) return refuse("is not a directory");
    if (st.st_uid != ::geteuid()) return refuse("belongs to another user");
    // Mode 0750 masked with 077 leaves 050, so group access alone is enough to refuse.
    if ((st.st_mode & 077) != 0) return refuse("is open to other users");
    return dir + "/";
}

std::string ShortPathName(const std::string& path) { return path; }

std::string LoadedModuleFileName(const void* address) {
    Dl_info info{};
    if (::dladdr(address, &info) == 0 || info.dli_fname == nullptr) return "";
    char resolved[4096];
    if (::realpath(info.dli_fname, resolved) != nullptr) return resolved;
    return info.dli_fname;
}

Int CurrentProcessId() { return static_cast<Int>(::getpid()); }

bool ProcessExists(Int id) {
    // kill takes zero and negative ids as process groups, and a larger id would not survive the
    // cast to pid_t.
    if (id <= 0 || id > std::numeric_limits<pid_t>::max()) return false;
    // Signal 0 only asks: a process of another user answers "not permitted".
    return ::kill(static_cast<pid_t>(id), 0) == 0 || errno != ESRCH;
}

}  // namespace pf
