#pragma once
// The lines a report unit received, and how many of them hold a text.

#include <algorithm>
#include <string>
#include <vector>

#include "support/Types.hpp"

namespace pf::fixtures {

using Lines = std::vector<std::string>;

inline Int Count(const Lines& lines, const std::string& text) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace pf::fixtures
