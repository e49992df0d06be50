#include "cli/FileChecks.hpp"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>

#include "cli/KeyFile.hpp"
#include "interface/ROruzaVuvAdozud.hpp"

namespace pfhx {

namespace {

//! The longest name of one file within its folder that the file systems take.
constexpr std::size_t kLongestFileName = NAME_MAX;

//! The folder part of a name, with its trailing slash ("" for a bare name).
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

//! True when a name is a stream of this process rather than a file of its own
//! (/dev/stdin, /dev/fd/0, /proc/self/fd/0): its folder lies in /proc, or it is
//! a link into /proc.
bool IsProcessStream(const std::string& path) {
    const std::string folder = FolderOf(path);
    char resolved[PATH_MAX];
    if (::realpath(folder.empty() ? "." : folder.c_str(), resolved) != nullptr) {
        const std::string_view real = resolved;
        if (real == "/proc" || real.starts_with("/proc/")) return true;
    }
    char target[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target - 1);
    return length > 0 && std::string_view(target, static_cast<std::size_t>(length)).starts_with("/proc/");
}

//! Why the existing file at `path` (lstat in `st`) cannot take the keys; "" when it can.
std::string ExistingOutputProblem(const std::string& path, const struct stat& st) {
    if (S_ISLNK(st.st_mode)) return "is a symbolic link, which is not followed";
    if (S_ISDIR(st.st_mode)) return "is a folder";
    if (!S_ISREG(st.st_mode)) return "is not a regular file (a pipe, a device or a socket)";
    // A file made read-only is kept, also for a user whom the system would let write it.
    if ((st.st_mode & 0222) == 0) return "is read-only";
    if (::access(path.c_str(), W_OK) != 0) return std::string("may not be written (") + std::strerror(errno) + ")";
    return "";
}

//! Why the user may not put a new file in the place of the existing one
//! (lstat in `file`) in `folder`; "" when they may. In a folder that keeps
//! others' files (the sticky bit, as /tmp has it) only the file's owner, the
//! folder's owner and the superuser may rename another file over it.
std::string ReplaceProblem(const std::string& folder, const struct stat& file) {
    struct stat dir {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &dir) != 0) return "";
    const uid_t user = ::geteuid();
    if ((dir.st_mode & S_ISVTX) != 0 && user != 0 && file.st_uid != user && dir.st_uid != user)
        return "is another user's file in a folder where only its owner may replace it (a sticky folder, as /tmp is)";
    return "";
}

//! Why a file that is no regular file (its status in `st`) is no deck.
std::string NotADeck(const struct stat& st) {
    return S_ISDIR(st.st_mode) ? "it is a directory" : "not a regular file (a pipe, a device or a socket)";
}

}  // namespace

int OpenUsableDeck(const std::string& path, std::ostream& err) {
    if (path.size() > kLongestEngineName) {
        err << "pfhx: the file name is longer than " << kLongestEngineName << " characters: " << Shown(path, 60)
            << "\n";
        return -1;
    }
    const std::string named = "pfhx: cannot read the deck '" + Shown(path, path.size()) + "'";
    // What the name shows before it is opened: a folder, FIFO, device or
    // socket found there is refused without being opened at all.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        err << named << ": " << NotADeck(st) << "\n";
        return -1;
    }
    if (IsProcessStream(path)) {
        err << named << ": it is a stream of this process, not a file of its own; the reports are named after the"
            << " deck: give the deck's own file name\n";
        return -1;
    }
    if (beforeDeckOpen != nullptr) beforeDeckOpen(path);
    const int deck = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (deck < 0) {
        const int error = errno;
        err << named << ": " << (error == ENOENT ? "no such file" : std::strerror(error)) << "\n";
        return -1;
    }
    // What was opened, whatever stands under the name by now.
    std::string why;
    if (::fstat(deck, &st) != 0)
        why = std::strerror(errno);
    else if (!S_ISREG(st.st_mode))
        why = NotADeck(st);
    else if (st.st_size > pf::kLargestReadFile)
        why = "it is larger than the " + std::to_string(pf::kLargestReadFile / (std::int64_t{1024} * 1024)) +
              " MiB the engine reads";
    if (why.empty()) return deck;
    ::close(deck);
    err << named << ": " << why << "\n";
    return -1;
}

bool OutputFileUsable(const std::optional<std::string>& output, const std::string& input, std::ostream& err) {
    if (!output) return true;
    const std::string& path = *output;
    const auto refuse = [&](const std::string& why) {
        err << "pfhx: the key file to write '" << Shown(path, path.size()) << "' " << why << "; nothing was run\n";
        return false;
    };
    if (path.empty()) return refuse("is no file name");
    // The keys would replace what they were made from.
    std::error_code ec;
    if (path == input || std::filesystem::equivalent(path, input, ec)) return refuse("is the input file");
    struct stat st {};
    const bool exists = ::lstat(path.c_str(), &st) == 0;
    if (exists) {
        if (const std::string why = ExistingOutputProblem(path, st); !why.empty()) return refuse(why);
    } else if (errno != ENOENT) {
        return refuse(std::string("cannot be reached (") + std::strerror(errno) + ")");
    }
    const std::string folder = FolderOf(path);
    const std::string file = path.substr(folder.size());
    if (file.empty()) return refuse("names a folder");
    if (file.size() > kLongestFileName)
        return refuse("has a name longer than the " + std::to_string(kLongestFileName) + " bytes a file name may have");
    // The keys are written aside in the same folder and put in place.
    if (::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) != 0)
        return refuse(std::string("is in a folder that pfhx may not write in (") + std::strerror(errno) + ")");
    if (exists) {
        if (const std::string why = ReplaceProblem(folder, st); !why.empty()) return refuse(why);
    }
    return true;
}

}  // namespace pfhx
