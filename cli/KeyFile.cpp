#include "cli/KeyFile.hpp"

#include <cctype>
#include <cmath>
#include <charconv>
#include <fstream>

namespace pfhx {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Reads a double-quoted text at the start of s ("" stands for one quote);
// returns false when it is not closed. rest is what follows the closing quote.
bool ReadQuoted(std::string_view s, std::string& text, std::string_view& rest) {
    text.clear();
    for (std::size_t i = 1; i < s.size(); ++i) {
        if (s[i] != '"') {
            text += s[i];
            continue;
        }
        if (i + 1 < s.size() && s[i + 1] == '"') {
            text += '"';
            ++i;
            continue;
        }
        rest = s.substr(i + 1);
        return true;
    }
    return false;
}

std::string Quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"";
}

bool NeedsQuotes(std::string_view key) {
    if (key.empty()) return true;
    for (char c : key)
        if (std::isspace(static_cast<unsigned char>(c)) || c == '=' || c == '[' || c == '#' || c == '"') return true;
    return false;
}

// A value is written unquoted only when it reads back as a number.
bool IsNumberText(std::string_view text) {
    return !text.empty() && !std::isnan(pfbridge::ParseSI(text)) && Trim(text) == text;
}

}  // namespace

std::string KeyFileError::Message() const {
    return file + ":" + std::to_string(line) + ": " + what;
}

std::string ParseKeyLine(std::string_view line, pfbridge::ScalarMap& scalars, pfbridge::ArrayMap& arrays,
                         std::string& key, int& index) {
    key.clear();
    index = 0;
    std::string_view s = Trim(line);
    if (s.empty() || s.front() == '#') return "";

    // The key: quoted, or everything up to '[' or '='.
    std::string_view rest;
    if (s.front() == '"') {
        if (!ReadQuoted(s, key, rest)) return "the quoted key is not closed";
    } else {
        const std::size_t end = s.find_first_of("[=");
        if (end == std::string_view::npos) return "no '=' after the key";
        key = std::string(Trim(s.substr(0, end)));
        rest = s.substr(end);
    }
    if (key.empty()) return "the key is empty";
    rest = Trim(rest);

    if (!rest.empty() && rest.front() == '[') {
        const std::size_t close = rest.find(']');
        if (close == std::string_view::npos) return "'[' without ']' in key " + key;
        const std::string_view digits = Trim(rest.substr(1, close - 1));
        long value = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
            return "the index of " + key + " is not a whole number";
        if (value < 1 || value > pfbridge::ArrayLink::MaxIndex)
            return "the index of " + key + " is outside 1.." + std::to_string(pfbridge::ArrayLink::MaxIndex);
        index = static_cast<int>(value);
        rest = Trim(rest.substr(close + 1));
    }
    if (rest.empty() || rest.front() != '=') return "no '=' after the key " + key;
    rest = Trim(rest.substr(1));

    std::string value;
    if (!rest.empty() && rest.front() == '"') {
        std::string_view after;
        if (!ReadQuoted(rest, value, after)) return "the text value of " + key + " is not closed";
        after = Trim(after);
        if (!after.empty() && after.front() != '#') return "text after the closing quote of " + key;
    } else {
        const std::size_t hash = rest.find('#');
        value = std::string(Trim(rest.substr(0, hash)));
        if (value.empty()) return "no value for " + key;
    }

    if (index > 0)
        arrays.Set(key, index, value, 1);
    else
        scalars.Set(key, value, 1);
    return "";
}

std::optional<KeyFileError> ReadKeyFile(const std::string& path, pfbridge::ScalarMap& scalars,
                                        pfbridge::ArrayMap& arrays, KeyLines* lines) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return KeyFileError{path, 0, "cannot open the key file"};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string key;
        int index = 0;
        std::string what = ParseKeyLine(line, scalars, arrays, key, index);
        if (!what.empty()) return KeyFileError{path, number, what};
        if (lines && !key.empty()) {
            if (index > 0)
                lines->elements[{key, index}] = number;
            else
                lines->scalars[key] = number;
        }
    }
    if (in.bad()) return KeyFileError{path, number, "read error"};
    return std::nullopt;
}

void WriteKeys(std::ostream& out, const pfbridge::ScalarMap& scalars, const pfbridge::ArrayMap& arrays) {
    auto keyText = [](const std::string& key) { return NeedsQuotes(key) ? Quote(key) : key; };
    auto valueText = [](const std::string& text) { return IsNumberText(text) ? text : Quote(text); };
    // A value the host does not hold is written only when the engine gave it a
    // status (9: missing but required), as a comment line that reads back as nothing.
    for (const auto& [key, v] : scalars.Values()) {
        if (v.text.empty()) {
            if (v.status != 0) out << "# " << keyText(key) << " has no value  # status " << v.status << '\n';
            continue;
        }
        out << keyText(key) << " = " << valueText(v.text) << "  # source " << v.source << " status " << v.status
            << '\n';
    }
    for (const auto& [key, a] : arrays.Values()) {
        for (std::size_t i = 0; i < a.elements.size(); ++i) {
            const auto& v = a.elements[i];
            if (v.text.empty()) {
                if (v.status != 0)
                    out << "# " << keyText(key) << '[' << i + 1 << "] has no value  # status " << v.status << '\n';
                continue;
            }
            out << keyText(key) << '[' << i + 1 << "] = " << valueText(v.text) << "  # source " << v.source
                << " status " << v.status << '\n';
        }
    }
}

bool WriteKeyFile(const std::string& path, const pfbridge::ScalarMap& scalars, const pfbridge::ArrayMap& arrays) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    WriteKeys(out, scalars, arrays);
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace pfhx
