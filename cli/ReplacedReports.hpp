#pragma once
// The name an import's listings are named from, which is none of a batch run's
// of the same deck; and the listings an import finds beside the deck before it
// runs, so that those it replaced can be named after it.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace pfhx {

//! The name an import of `deck` names its listings from, as a batch run names
//! its reports from the deck's name: the deck's name with "-import" before its
//! extension (deck.dat: deck-import.dat, so deck-import.daL, deck-import.daE,
//! ...), in the deck's folder. A run's reports of the deck keep their names.
std::string ImportListingsName(const std::string& deck);

class ReportsBesideDeck {
public:
    //! Notes the files that a report named from `name` may replace, beside it:
    //! those whose names start with it without its last character (the
    //! reports' names are `name` with that character replaced or extended).
    explicit ReportsBesideDeck(const std::string& name);

    //! The names of the noted files that have since been replaced, rewritten
    //! or removed, in name order.
    std::vector<std::string> Replaced() const;
    //! Names them on `err` ("the import replaced the listings of an earlier
    //! import beside the deck: ..."); says nothing when none was.
    void SayReplaced(std::ostream& err) const;

private:
    struct Noted {
        std::string path;
        std::uintmax_t device = 0;
        std::uintmax_t inode = 0;
        std::int64_t modified = 0;  //!< nanoseconds
        std::uintmax_t size = 0;
    };
    static bool Note(const std::string& path, Noted& noted);
    std::vector<Noted> noted_;
};

}  // namespace pfhx
