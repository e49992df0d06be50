#pragma once
// The report files a command finds beside a deck before it runs, so that the
// files it replaced can be named after it; and the name an import's listings
// are named from, which is none of a batch run's of the same deck.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace pfhx {

//! The name an import of `deck` names its listings from, as a batch run names
//! its reports from the deck's name: the deck's name with "-import" before its
//! extension (deck.dat: deck-import.dat, so deck-import.daL, deck-import.daE,
//! ...), in the deck's folder. A run's reports of the deck keep their names.
std::string ImportListingsName(const std::string& deck);

class ReportsBesideDeck {
public:
    //! Notes the files beside `deck` that a report of it may replace: those
    //! whose names start with the deck's name without its last character (the
    //! reports' names are the deck's with that character replaced or extended).
    explicit ReportsBesideDeck(const std::string& deck);

    //! The names of the noted files that have since been replaced, rewritten
    //! or removed, in name order.
    std::vector<std::string> Replaced() const;
    //! Names them on `err` ("the import replaced files of an earlier run
    //! beside the deck: ..."); says nothing when none was.
    void SayReplaced(std::ostream& err, std::string_view command) const;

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
