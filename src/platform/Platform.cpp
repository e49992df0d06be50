#include "platform/Platform.hpp"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace pf {

std::string UserTemporaryDirectory() {
    const char* base = std::getenv("TMPDIR");
    std::string dir = (base && *base) ? base : "/tmp";
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    dir += "/tirlo-" + std::to_string(static_cast<long long>(::geteuid()));

    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return "";
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0) return "";
    // Refuse anything another user could have planted or can reach.
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) return "";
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

}  // namespace pf
