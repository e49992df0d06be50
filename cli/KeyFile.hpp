#pragma once
// Key files: the pfhx host's plain-text form of the host's value maps.
//
//   # a comment
//   Calc_AreaFactor = 1.05          a scalar
//   Strm_FlowRate[2] = 3.4          element 2 (from 1) of an array
//   Strm_Name[1] = "Hot gas"        a text in double quotes ("" for a quote)
//   "Key with blank " = 5           a key with blanks, quoted
//
// Written files add the value's source and status after a '#'; a key without a
// value that the engine gave a status is written as a comment line.

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "bridge/HostBridge.hpp"

namespace pfhx {

//! Where each key of a read file stood, so that findings can name the line.
struct KeyLines {
    std::map<std::string, int, std::less<>> scalars;                  //!< key -> line
    std::map<std::pair<std::string, int>, int, std::less<>> elements;  //!< (key, index) -> line
};

//! A read that failed: the file, the line and what was wrong.
struct KeyFileError {
    std::string file;
    int line = 0;
    std::string what;
    std::string Message() const;
};

//! Reads the key file into the maps (values marked as the user's). Returns the
//! error of the first malformed line, or nothing when the whole file was read.
std::optional<KeyFileError> ReadKeyFile(const std::string& path, pfbridge::ScalarMap& scalars,
                                        pfbridge::ArrayMap& arrays, KeyLines* lines = nullptr);

//! Parses one line; used by ReadKeyFile. Returns an error text or "".
std::string ParseKeyLine(std::string_view line, pfbridge::ScalarMap& scalars, pfbridge::ArrayMap& arrays,
                         std::string& key, int& index);

//! Writes every value the maps hold that is not empty, with its source and status.
void WriteKeys(std::ostream& out, const pfbridge::ScalarMap& scalars, const pfbridge::ArrayMap& arrays);
//! The same into a file; false when the file cannot be written.
bool WriteKeyFile(const std::string& path, const pfbridge::ScalarMap& scalars, const pfbridge::ArrayMap& arrays);

}  // namespace pfhx
