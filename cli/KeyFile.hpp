#pragma once
// Key files: the pfhx host's plain-text form of the host's value maps.
//
//   # a comment
//   Calc_AreaFactor = 1.05          a scalar
//   Strm_FlowRate[2] = 3.4          element 2 (from 1) of an array
//   Strm_Name[1] = "Hot gas"        a text in double quotes ("" for a quote)
//   Temperature[streams] = 2        the set structure of a property-curve key:
//   Temperature[per set] = 24       its streams and its elements per set
//
// The property-curve keys are per-stream arrays whose elements fall into sets
// (a stream's curves of `Temperature`, its pressures of `PressureReference`);
// the index words `streams` and `per set` give that structure, which the
// engine needs to place a curve's points. They stand beside the elements, in
// any order, and take a whole number: streams 1 to the engine's 20, elements
// per set 1 to the bridge's highest index. The engine reads the structure of
// `Temperature` (and the elements per set of `PressureReference`): on another
// curve key a structure line must agree with `Temperature`'s, and on a key of
// one value per stream (`FlowRateRef`, `DBToBeUsed`) it is refused.
//
// Written files add the value's source and status after a '#'; a key without a
// value that the engine gave a status is written as a comment line.
//
// A read takes only what the engine's key tables hold: a known key, in its own
// form (scalar or array), at an index within its extent, with a value the
// engine will read as given (and whole where the key is a count, a code or a
// flag). Every other line is refused with its line number and nothing is to
// run; so what a read stores is bounded by the key tables and the file limit.
// A line of a key the engine only hands back as a result (a key file of its
// own results laid over its input) is skipped, with one warning that names
// the first such line and counts them all.
// `NumberOfCurves[s]` for a stream beyond `Exch_NumStreams` draws a warning.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/HostBridge.hpp"
#include "interface/PropertyCurveExchange.hpp"

namespace pfhx {

//! A line longer than this many bytes is refused.
inline constexpr std::size_t kKeyLineLimit = 64 * 1024;
//! A key file larger than this many bytes is refused whole.
inline constexpr std::size_t kKeyFileLimit = 16 * 1024 * 1024;
//! Refused lines a read names before it stops; keys given again that it
//! names one by one before it counts the rest.
inline constexpr std::size_t kKeyFileErrorLimit = 20;

//! Where each key of a read file stood, so that findings can name the line.
struct KeyLines {
    std::map<std::string, int, std::less<>> scalars;                             //!< key -> line
    std::map<std::pair<std::string, int>, int, std::less<>> elements;            //!< (key, index) -> line
    std::map<std::pair<std::string, std::string>, int, std::less<>> structures;  //!< (key, index word) -> line
};

//! What the index of a key line names: an element, or a part of the array's
//! set structure.
enum class IndexWord { None, Streams, PerSet };

//! The index words as written, and the highest count each takes (the lowest is 1).
struct IndexWordRow {
    IndexWord word;
    std::string_view text;
    std::int32_t highest;
};
inline constexpr IndexWordRow kIndexWords[] = {
    {IndexWord::Streams, "streams", static_cast<std::int32_t>(pf::kCurveExchangeStreams)},
    {IndexWord::PerSet, "per set", pfbridge::ArrayLink::MaxIndex},
};
static_assert(kIndexWords[0].word == IndexWord::Streams && kIndexWords[1].word == IndexWord::PerSet,
              "row i of the index words holds word i + 1");

//! The row of a word other than IndexWord::None.
constexpr const IndexWordRow& RowOfIndexWord(IndexWord word) { return kIndexWords[static_cast<int>(word) - 1]; }

//! A finding of a read: the file, the line (0: the whole file), what it is,
//! and whether the line was still taken (a warning) or refused.
struct KeyFileFinding {
    std::string file;
    int line = 0;
    std::string what;
    bool warning = false;
    std::string Message() const;
};

//! What a read found, in line order. When any line was refused nothing is to
//! run; a warning names a line taken with a change (a text cut to its width).
struct KeyFileFindings {
    std::vector<KeyFileFinding> all;
    std::size_t refused = 0;  //!< findings that are not warnings
    bool stopped = false;     //!< the read ended early at a stop the caller asked: nothing is to run
};

//! Reads the key file into the maps (values marked as the user's). The file
//! must be a regular file within the size limit; each line is parsed and
//! checked against the key tables before anything of it is stored.
//! `stopAsked`, when given, is asked on every line: a stop ends the read
//! there (a file of 16 MiB takes seconds to read), its findings unfinished.
KeyFileFindings ReadKeyFile(const std::string& path, pfbridge::ScalarMap& scalars, pfbridge::ArrayMap& arrays,
                            KeyLines* lines = nullptr, bool (*stopAsked)() = nullptr);

//! One key line as written.
struct KeyLine {
    std::string key;         //!< "" for a blank or comment line
    std::string indexText;   //!< the index as written ("" when the line has none)
    std::int64_t index = 0;  //!< the index (held at the int64 ends when larger; 0 when none is written)
    std::string value;
    bool quoted = false;               //!< the value was a quoted text
    IndexWord word = IndexWord::None;  //!< the index was a word of the set structure (index 0)
};

//! Parses one line's form into `parsed`; returns an error text or "".
std::string ParseKeyLine(std::string_view line, KeyLine& parsed);

//! Checks a parsed line against the engine's key tables. A text longer than
//! its key's width is cut to it and `warning` says so. Returns an error text or "".
std::string CheckKeyLine(KeyLine& parsed, std::string& warning);

//! True when `text` is written as a number whose magnitude a double cannot
//! hold (1e400, 1e-400), so that it reads as no number at all.
bool BeyondNumberRange(std::string_view text);

//! A text as it may be shown on a terminal: control characters (C0, DEL and
//! the C1 controls) and bytes that are not whole UTF-8 characters as \xNN,
//! cut after `limit` bytes with "...".
std::string Shown(std::string_view text, std::size_t limit = 80);

//! Whether a check examined the run's input at all: some value came back
//! with a status (a check stopped before its items leaves every status 0).
bool CheckExamined(const pfbridge::ScalarMap& scalars);

//! Whether a check found the user's value of `key` not used by the run: an
//! option the engine reads only for some cores or programs
//! (`pf::InputKeyReadCondition`) that came back unexamined (status 0) from
//! a check that `examined` the input.
bool NotUsedByTheRun(std::string_view key, const pfbridge::HostValue& v, bool examined);

//! How WriteKeys writes a value that is not the user's: one the engine
//! supplied (source 2: a default, a value derived from others) or one it does
//! not take (source 0).
enum class EngineValues {
    AsKeys,      //!< as key lines, as every other value (an import's keys, results)
    AsComments,  //!< as comment lines ("# Key = value  # source 0 status 4"), so that
                 //!< the file read back gives the engine the user's values alone, and
                 //!< it supplies the others again as it did (a check's keys); a
                 //!< value of the user's the run does not use says so after its
                 //!< status ("# source 1 status 0, not used in this run")
};

//! Writes every value the maps hold that is not empty, with its source and status.
void WriteKeys(std::ostream& out, const pfbridge::ScalarMap& scalars, const pfbridge::ArrayMap& arrays,
               EngineValues engineValues = EngineValues::AsKeys);
//! What a caller of WriteKeyFile learns while the keys are written.
struct KeyFileWriteHooks {
    //! Told the name of the file the keys are written to aside, and "" once
    //! that file is in place or gone.
    void (*asideMade)(std::string_view name) = nullptr;
    //! Asked when the keys are complete aside: true drops them, and the file
    //! stays as it was.
    bool (*abandon)() = nullptr;
};

//! How a write of a key file ended.
struct KeyFileWrite {
    bool written = false;    //!< the keys are in the file's place
    bool abandoned = false;  //!< complete aside, and dropped as the caller asked
    std::string why;         //!< why they could not be written (the system's reason); "" otherwise
};

//! The keys as WriteKeys gives them, into a file: written aside in its folder
//! and put in its place when complete, so that the file is never half
//! written. Only a regular file the user may write, and not made read-only,
//! is replaced; it keeps its access rights.
KeyFileWrite WriteKeyFile(const std::string& path, const pfbridge::ScalarMap& scalars, const pfbridge::ArrayMap& arrays,
                          const KeyFileWriteHooks& hooks = {}, EngineValues engineValues = EngineValues::AsKeys);

}  // namespace pfhx
