#pragma once
// Reads one result key's value from the text of a key file written by
// `pfhx execute`.

#include <cmath>
#include <optional>
#include <sstream>
#include <string>

namespace pfhx::fixtures {

//! The value of key `key` (with its index, "Key[3]") in a written key file, a
//! line "key = value  # ..."; none when the file does not hold it.
inline std::optional<double> FindResultKeyValue(const std::string& keys, const std::string& key) {
    std::istringstream in(keys);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + " = ", 0) == 0) return std::stod(line.substr(key.size() + 3));
    return std::nullopt;
}

//! The value of result key `key` in a written key file, NaN when absent.
inline double ResultKeyValue(const std::string& keys, const std::string& key) {
    return FindResultKeyValue(keys, key).value_or(std::nan(""));
}

}  // namespace pfhx::fixtures
