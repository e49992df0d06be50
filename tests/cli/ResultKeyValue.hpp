#pragma once
// Reads one result key's value from the text of a key file written by
// `pfhx execute`.

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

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

//! The status a written key file gives key `key` ("key = value  # source s
//! status n"), -1 when the file does not hold the key.
inline int StatusOfKey(const std::string& keys, const std::string& key) {
    const std::size_t at = keys.find("\n" + key + " = ");
    if (at == std::string::npos) return -1;
    const std::string line = keys.substr(at + 1, keys.find('\n', at + 1) - at - 1);
    const std::size_t status = line.rfind("status ");
    return status == std::string::npos ? -1 : std::stoi(line.substr(status + 7));
}

//! The sum of the element lengths of each layer type in a written key file
//! (`Layer_ElementLength` of element i of layer type t at (t - 1) x 50 + i).
inline std::vector<double> LayerTypeLengths(const std::string& keys) {
    std::vector<double> sums;
    const int types = static_cast<int>(ResultKeyValue(keys, "Exch_NumLayerTypes"));
    for (int t = 1; t <= types; ++t) {
        double sum = 0.0;
        for (int i = 1; i <= 50; ++i)
            sum +=
                FindResultKeyValue(keys, "Layer_ElementLength[" + std::to_string((t - 1) * 50 + i) + "]").value_or(0.0);
        sums.push_back(sum);
    }
    return sums;
}

}  // namespace pfhx::fixtures
