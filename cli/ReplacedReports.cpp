/*
 * Derives the name for an import's listings and finds out which files beside it changed, by
 * comparing file metadata taken at two moments. The constructor takes the first snapshot, so the
 * object has to exist before the import runs; Replaced stats the same paths again and SayReplaced
 * prints what it returns. Only paths in the first snapshot are looked at, so a file created later
 * is not reported.
 */
#include "cli/ReplacedReports.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "cli/KeyFile.hpp"

namespace pfhx {

std::string ImportListingsName(const std::string& deck) {
    namespace fs = std::filesystem;
    const fs::path path(deck);
    const std::string name = path.filename().string();
    // The extension: from the name's last dot, one that does not begin it.
    const std::size_t dot = name.rfind('.');
    // A leading dot starts no extension: ".deck" gives ".deck-import", while "a.b.dat" gives
    // "a.b-import.dat".
    const bool extension = dot != std::string::npos && dot > 0;
    const std::string stem = extension ? name.substr(0, dot) : name;
    const std::string ending = extension ? name.substr(dot) : "";
    return (path.parent_path() / (stem + "-import" + ending)).string();
}

ReportsBesideDeck::ReportsBesideDeck(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path path(name);
    const std::string file = path.filename().string();
    // A one-character name would leave an empty stem, which every file in the folder starts with.
    if (file.size() < 2) return;
    const std::string stem = file.substr(0, file.size() - 1);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code ec;
    // With the error code, an unreadable folder or a failed step ends the loop without throwing,
    // and what was noted so far is kept.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string other = it->path().filename().string();
        if (other == file || !other.starts_with(stem)) continue;
        Noted noted;
        if (Note(it->path().string(), noted)) noted_.push_back(std::move(noted));
    }
    // Directory order is unspecified; the paths share one folder, so this gives name order.
    std::sort(noted_.begin(), noted_.end(), [](const Noted& a, const Noted& b) { return a.path < b.path; });
}

bool ReportsBesideDeck::Note(const std::string& path, Noted& noted) {
    struct stat st {};
    // lstat does not follow a symbolic link, so links are not noted, and a noted file that has
    // become one counts as replaced.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    noted.path = path;
    noted.device = st.st_dev;
    noted.inode = st.st_ino;
    noted.modified = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    noted.size = static_cast<std::uintmax_t>(st.st_size);
    return true;
}

void ReportsBesideDeck::SayReplaced(std::ostream& err) const {
    const std::vector<std::string> replaced = Replaced();
    if (replaced.empty()) return;
    err << "pfhx: the import replaced the listings of an earlier import beside the deck:";
    for (const std::string& name : replaced) err << ' ' << Shown(name);
    err << '\n';
}

std::vector<std::string> ReportsBesideDeck::Replaced() const {
    std::vector<std::string> replaced;
    for (const Noted& before : noted_) {
        Noted now;
        // A file gone counts as replaced: what it held is lost as well.
        if (!Note(before.path, now) || now.device != before.device || now.inode != before.inode ||
            now.modified != before.modified || now.size != before.size)
            replaced.push_back(std::filesystem::path(before.path).filename().string());
    }
    return replaced;
}

}  // namespace pfhx
