#include "tools/layers/LayerOrder.hpp"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace pf::layers {

namespace fs = std::filesystem;

namespace {

bool IsListed(auto const& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Where a source file or an include path lies: its layer folder and, for a
// file of a folder divided into rooms (or of a store that belongs to one of
// its rooms, stores/<folder>/<room>/...), the room.
struct Place {
    std::string layer;
    std::string roomFolder;           //!< the folder whose rooms apply; "" none
    std::optional<std::string> room;  //!< set only with roomFolder
};

bool HasRooms(std::string_view folder) {
    return std::any_of(kRooms.begin(), kRooms.end(), [&](const Room& r) { return r.folder == folder; });
}

std::optional<int> RoomRank(std::string_view folder, std::string_view room) {
    for (const Room& r : kRooms)
        if (r.folder == folder && r.room == room) return r.rank;
    return std::nullopt;
}

bool IsNamedIn(std::string_view folders, std::string_view folder) {
    std::istringstream names{std::string(folders)};
    std::string listed;
    while (names >> listed)
        if (listed == folder) return true;
    return false;
}

bool IsWriter(const StoreWriters& w, std::string_view folder) { return IsNamedIn(w.folders, folder); }

// A read view or a write header of the writer table: held to its writers only.
bool IsSplitStoreHeader(std::string_view path) {
    return std::any_of(kStoreWriters.begin(), kStoreWriters.end(),
                       [&](const StoreWriters& w) { return path == w.writeHeader || path == w.readView; });
}

bool IsSharedWith(std::string_view path, std::string_view folder) {
    return std::any_of(kSharedStores.begin(), kSharedStores.end(), [&](const SharedStore& s) {
        const bool room = s.path.ends_with('/');
        return (room ? path.starts_with(s.path) : path == s.path) && IsNamedIn(s.folders, folder);
    });
}

std::string RoomName(const std::string& folder, const std::string& room) {
    return room.empty() ? "the " + folder + " base" : folder + "/" + room;
}

// parts are the path's components below src/ (or the include's components).
Place PlaceOf(const std::vector<std::string>& parts) {
    Place place;
    if (parts.empty()) return place;
    place.layer = parts[0];
    if (HasRooms(place.layer)) {
        place.roomFolder = place.layer;
        if (parts.size() == 2)
            place.room = IsListed(kPropertyDriverFiles, parts[1]) ? std::string(kPropertyDriverRoom) : std::string{};
        else
            place.room = parts[1];
    } else if (place.layer == "stores" && parts.size() > 3 && HasRooms(parts[1])) {
        place.roomFolder = parts[1];
        place.room = parts[2];
    }
    return place;
}

std::vector<std::string> Split(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start) parts.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The place of a scanned file from its path relative to the root.
std::vector<std::string> PartsBelowSrc(const fs::path& relative) {
    std::vector<std::string> parts = Split(relative.generic_string());
    if (!parts.empty() && parts[0] == "src") parts.erase(parts.begin());
    return parts;
}
Place PlaceOfSource(const fs::path& relative) { return PlaceOf(PartsBelowSrc(relative)); }

// The owner of a store's path (stores/<owner>/...), "" for none.
std::string OwnerOf(const std::vector<std::string>& parts) {
    return parts.size() >= 3 && parts[0] == "stores" ? parts[1] : std::string{};
}

}  // namespace

std::optional<int> RankOf(std::string_view folder) {
    for (const Layer& layer : kLayers)
        if (layer.folder == folder) return layer.rank;
    return std::nullopt;
}

std::vector<Breach> ScanTree(const fs::path& root) {
    // Quoted includes, and angle-bracket ones, of the form folder/...; an
    // angle-bracket include whose first folder is none of the engine's is a
    // system header and not the scan's concern.
    static const std::regex include(R"re(^\s*#\s*include\s*([<"])([^">/]+)/([^">]*)[">])re");
    std::vector<Breach> breaches;
    for (const char* top : {"src", "bridge", "cli"}) {
        if (!fs::exists(root / top)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".cpp" || ext == ".hpp")) files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            const fs::path relative = fs::relative(file, root);
            const Place from = PlaceOfSource(relative);
            // Whom the file answers to in the stores' order: its folder, or
            // for a store of stores/<owner>/ that owner.
            const std::string fromOwner = OwnerOf(PartsBelowSrc(relative));
            const std::string fromName = fromOwner.empty() ? from.layer : "stores/" + fromOwner;
            const std::optional<int> fromStoreRank = RankOf(fromOwner.empty() ? from.layer : fromOwner);
            std::ifstream in(file);
            std::string text;
            for (int number = 1; std::getline(in, text); ++number) {
                std::smatch m;
                if (!std::regex_search(text, m, include)) continue;
                const bool angle = m[1].str() == "<";
                const std::string first = m[2].str();
                if (first == "tests") continue;
                if (angle && !RankOf(first) && first != "cli") continue;
                auto breach = [&](std::string why) {
                    breaches.push_back({relative.generic_string(), number, m[0].str(), std::move(why)});
                };
                if (from.layer == "cli") {
                    if (!IsListed(kHostMayUse, first)) breach("the host may use only the engine object and the bridge");
                    continue;
                }
                const Place to = PlaceOf(Split(first + "/" + m[3].str()));
                // A store's write header: only from the folders listed as its writers.
                const std::string path = first + "/" + m[3].str();
                for (const StoreWriters& w : kStoreWriters) {
                    if (path != w.writeHeader || from.layer == "stores" || IsWriter(w, from.layer)) continue;
                    breach(from.layer + " may not write " + path + "; it reads " + std::string(w.readView));
                }
                // A store below its owner's rank: only a split store's headers
                // and the shared stores named for the including folder.
                const std::string toOwner = OwnerOf(Split(path));
                if (!toOwner.empty() && toOwner != fromOwner && !IsSplitStoreHeader(path)) {
                    const auto ownerRank = RankOf(toOwner);
                    if (ownerRank && fromStoreRank && *fromStoreRank < *ownerRank &&
                        !(fromOwner.empty() && IsSharedWith(path, from.layer)))
                        breach("stores/" + toOwner + " belongs to " + toOwner + ", above " + fromName);
                }
                // Between rooms of one folder (a room's store included): the rooms' order.
                if (from.room && to.room && from.roomFolder == to.roomFolder && *from.room != *to.room) {
                    const auto fromRank = RoomRank(from.roomFolder, *from.room);
                    const auto toRank = RoomRank(to.roomFolder, *to.room);
                    const std::string fromName = RoomName(from.roomFolder, *from.room);
                    const std::string toName = RoomName(to.roomFolder, *to.room);
                    if (!fromRank) {
                        breach("room " + fromName + " has no place in the room table");
                    } else if (!toRank) {
                        breach("room " + toName + " has no place in the room table");
                    } else if (*toRank == *fromRank) {
                        breach(fromName + " and " + toName + " are peers");
                    } else if (*toRank > *fromRank) {
                        breach(toName + " lies above " + fromName);
                    }
                }
                if (to.layer == from.layer) continue;
                const auto fromRank = RankOf(from.layer);
                const auto toRank = RankOf(to.layer);
                if (!fromRank) {
                    breach("folder " + from.layer + " has no place in the layer table");
                } else if (!toRank) {
                    breach("folder " + to.layer + " has no place in the layer table");
                } else if (*toRank == *fromRank) {
                    breach(from.layer + " and " + to.layer + " are peers");
                } else if (*toRank > *fromRank) {
                    breach(to.layer + " lies above " + from.layer);
                }
            }
        }
    }
    return breaches;
}

std::string Describe(const std::vector<Breach>& breaches) {
    std::ostringstream out;
    for (const Breach& b : breaches) out << b.file << ":" << b.line << ": " << b.include << " (" << b.why << ")\n";
    return out.str();
}

}  // namespace pf::layers
