#pragma once
// The report files a command finds beside a deck before it runs, so that the
// files it replaced can be named after it: an import writes its listings
// under the names a batch run of the same deck gave its own.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace pfhx {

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
