#pragma once
// What the source scans read of a line of C++: its code, without comments and
// (unless asked to keep them) string or character literals.

#include <cstddef>
#include <string>

namespace pf {

// The code of one line with its comments and string and character literals
// blanked, or with the literals kept as they are; `inBlockComment` carries a
// /* comment over line ends.
inline std::string CodeOf(const std::string& line, bool& inBlockComment, bool keepLiterals = false) {
    std::string code;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        const char next = i + 1 < line.size() ? line[i + 1] : '\0';
        if (inBlockComment) {
            if (c == '*' && next == '/') {
                inBlockComment = false;
                ++i;
            }
            continue;
        }
        if (c == '/' && next == '/') break;
        if (c == '/' && next == '*') {
            inBlockComment = true;
            ++i;
            continue;
        }
        if (c == '"' || c == '\'') {
            // Skip to the closing quote, past escaped characters.
            const std::size_t start = i;
            for (++i; i < line.size() && line[i] != c; ++i)
                if (line[i] == '\\') ++i;
            code += keepLiterals ? line.substr(start, i - start + 1) : std::string(" ");
            continue;
        }
        code += c;
    }
    return code;
}

}  // namespace pf
