#include "cli/KeyFile.hpp"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <sstream>

#include "interface/HostValueExchange.hpp"
#include "interface/InputKeyLookup.hpp"
#include "interface/PropertyCurveExchange.hpp"
#include "interface/ROruzaVuvAdozud.hpp"

namespace pfhx {

namespace {

//! The UTF-8 byte-order mark some editors put at the start of a file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool IsControl(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
}

// The bidirectional controls: marks and embeddings, overrides and isolates
// that reorder the text after them on a terminal (U+202E shows what follows
// it backwards).
bool IsBidirectionalControl(char32_t code) {
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

// The code point of the whole UTF-8 character `text` starts with, and its
// length in bytes; length 0 for a byte that starts no whole character (a stray
// or cut-off byte, an overlong form, a surrogate, a code point beyond
// U+10FFFF).
struct Utf8Character {
    char32_t code = 0;
    std::size_t length = 0;
};

Utf8Character FirstUtf8Character(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return {};
    }
    if (text.size() < length) return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) return {};
        code = (code << 6) | (byte(i) & 0x3Fu);
    }
    const char32_t lowest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < lowest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    return {code, length};
}

// True for the C1 controls U+0080 to U+009F, written in UTF-8.
bool IsC1Control(const Utf8Character& c) { return c.length > 0 && c.code <= 0x9F; }

// The length in bytes of the UTF-8 character that `text` starts with when a
// terminal shows it as a character: 0 for a byte that starts no whole
// character, for the C1 controls and for the bidirectional controls.
std::size_t PrintableUtf8Length(std::string_view text) {
    const Utf8Character c = FirstUtf8Character(text);
    if (IsC1Control(c) || IsBidirectionalControl(c.code)) return 0;
    return c.length;
}

// The first control character of a value (C0, DEL, or a C1 control written
// in UTF-8), as it is written; "" when it holds none.
std::string FirstControlCharacter(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (IsControl(text[at])) return std::string(1, text[at]);
        if (const Utf8Character c = FirstUtf8Character(text.substr(at)); IsC1Control(c))
            return std::string(text.substr(at, c.length));
    }
    return "";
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

// A text in double quotes ("" for a quote). A control character (C0, DEL, a
// C1 control), which a read of the file would refuse and which a terminal
// would act on, is written escaped (\x85); only a deck's text can hold one.
std::string Quote(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        const Utf8Character character = FirstUtf8Character(text.substr(at));
        if (IsControl(c) || IsC1Control(character)) {
            for (std::size_t i = 0; i < std::max<std::size_t>(character.length, 1); ++i) {
                const auto u = static_cast<unsigned char>(text[at + i]);
                out += "\\x";
                out += kHex[u >> 4];
                out += kHex[u & 0xF];
            }
            at += std::max<std::size_t>(character.length, 1) - 1;
            continue;
        }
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

//! The name of an element as a message shows it: Key or Key[i].
std::string ElementName(const KeyLine& line) {
    return line.indexText.empty() ? Shown(line.key) : Shown(line.key) + "[" + line.indexText + "]";
}

//! The row of an index word as written exactly ("streams", "per set"); nullptr
//! when the index is no word.
const IndexWordRow* FindIndexWord(std::string_view index) {
    for (const IndexWordRow& row : kIndexWords)
        if (index == row.text) return &row;
    return nullptr;
}

//! The checks of a line giving part of an array's set structure: only a
//! property-curve key has one (the engine reads it of no other key), and the
//! count is a whole number from 1 to the word's highest, so that what the
//! bridge holds (a short) is what the file says.
std::string CheckSetStructure(const KeyLine& line, const pf::InputKeyShape& shape, bool propertyCurve) {
    const std::string name = Shown(line.key);
    if (!propertyCurve)
        return name + (shape.array ? " is an array key without a set structure" : " is a scalar key") +
               ": it takes no [" + line.indexText + "]";
    const IndexWordRow& row = RowOfIndexWord(line.word);
    const std::string range = "1.." + std::to_string(row.highest);
    const double x = pfbridge::ParseSI(line.value);
    if (!(x >= 1.0 && x <= row.highest && x == std::trunc(x)))
        return ElementName(line) + " takes a whole number in " + range + "; '" + Shown(line.value) + "' is not one";
    return "";
}

//! The shape of a key the host may hand over: one of the input tables, or a
//! property-curve key (its exchange is not in every build; the engine names
//! that itself), bounded by the bridge's own highest index.
pf::InputKeyShape ShapeOfKey(std::string_view key, bool& propertyCurve) {
    propertyCurve = false;
    pf::InputKeyShape shape = pf::LookUpInputKey(key);
    if (!shape.known && pf::IsPropertyCurveKey(key)) {
        propertyCurve = true;
        shape.known = true;
        shape.array = true;
        shape.extent = pfbridge::ArrayLink::MaxIndex;
    }
    return shape;
}

//! Whether the engine hands `key` back as a result but takes no value of it
//! as input: a key file of the engine's own result keys holds such lines.
bool IsResultOnlyKey(std::string_view key) {
    const pf::HostKeyUse use = pf::LookUpHostKey(key);
    return use.result && !use.input;
}

//! The result-only key lines a read skipped: how many, and the first.
struct SkippedResultKeys {
    int count = 0;
    int firstLine = 0;
    std::string firstKey;
};

//! Cuts a text to at most `width` bytes without splitting a UTF-8 character
//! (one of at most four bytes); a text that is not UTF-8 there is cut at the width.
std::string_view CutToWidth(std::string_view text, std::size_t width) {
    if (text.size() <= width) return text;
    const auto continuation = [&](std::size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
    std::size_t cut = width;
    for (int back = 0; back < 3 && cut > 0 && continuation(cut); ++back) --cut;
    if (continuation(cut)) cut = width;
    return text.substr(0, cut);
}

std::string GivenAgain(const KeyLine& line, int first) {
    return ElementName(line) + " is given again; this value replaces the one of line " + std::to_string(first);
}

//! The checks of a number given to a numeric key. A text that is not a finite
//! number is left to the engine, which refuses it (status 6) and is named then.
std::string CheckNumber(const KeyLine& line, pf::InputKeyValueKind kind) {
    // An empty text is no value at all: the engine would pass the key over.
    if (line.value.empty()) return "no value for " + ElementName(line);
    const double x = pfbridge::ParseSI(line.value);
    const std::string shown = "'" + Shown(line.value) + "'";
    // A number beyond what a double holds (1e400) would reach the engine as
    // no number at all: refused here, as a value read as not given is.
    if (BeyondNumberRange(line.value)) return ElementName(line) + ": " + shown + " is beyond the range of a number";
    if (!std::isfinite(x)) return "";
    if (kind == pf::InputKeyValueKind::WholeNumber) {
        if (x != std::trunc(x)) return ElementName(line) + " takes a whole number; " + shown + " is not one";
        // The host's integers are 32-bit.
        constexpr double lowest = std::numeric_limits<std::int32_t>::min();
        constexpr double highest = std::numeric_limits<std::int32_t>::max();
        if (x < lowest || x > highest)
            return ElementName(line) + ": " + shown + " is outside the integer range " +
                   std::to_string(std::numeric_limits<std::int32_t>::min()) + ".." +
                   std::to_string(std::numeric_limits<std::int32_t>::max());
    }
    // The engine reads these magnitudes as "not given": the value would vanish.
    if (pf::ReadsAsNotGiven(x))
        return ElementName(line) + ": " + shown +
               " would be read as not given (above 1e15 in magnitude, or between 1e-21 and 1e-19)";
    return "";
}

//! An open file descriptor, closed on every path.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

//! Reads the whole file into `bytes`; returns an error text or "". Only a
//! regular file within kKeyFileLimit is read: a device, a pipe or a directory
//! is named as what it is (opening does not wait on a pipe).
std::string ReadWholeFile(const std::string& path, std::string& bytes) {
    FileHandle file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        const int error = errno;
        if (error == ENOENT) return "cannot open the key file: no such file";
        return std::string("cannot open the key file: ") + std::strerror(error);
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return std::string("cannot open the key file: ") + std::strerror(errno);
    if (S_ISDIR(status.st_mode)) return "is a directory, not a key file";
    if (!S_ISREG(status.st_mode)) return "is not a regular file (a device, a pipe or a socket); no key file is read";
    const std::string tooLarge = "the key file is larger than " + std::to_string(kKeyFileLimit) + " bytes";
    if (static_cast<std::uintmax_t>(status.st_size) > kKeyFileLimit) return tooLarge;

    // The file may still grow while it is read: never more than the limit.
    bytes.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::string("read error: ") + std::strerror(errno);
        }
        if (n == 0) break;
        if (bytes.size() + static_cast<std::size_t>(n) > kKeyFileLimit) return tooLarge;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return "";
}

//! The set structure the engine reads of the property-curve keys: the streams
//! and elements per set of `Temperature` place the values of every point key,
//! the elements per set of `PressureReference` a stream's pressures. A
//! structure line on another curve key must agree with `Temperature`'s (a key
//! file written by pfhx repeats it); one that disagrees, or that stands on a key
//! holding one value per stream, is refused with the reason.
template <typename Refuse>
void CheckCurveStructures(const KeyLines& seen, const pfbridge::ArrayMap& arrays, Refuse&& refuse) {
    const pfbridge::HostArray* temperature = arrays.Find("Temperature");
    for (const auto& [where, line] : seen.structures) {
        const auto& [key, word] = where;
        if (key == "Temperature" || !pf::IsPropertyCurveKey(key)) continue;
        const bool streams = word == RowOfIndexWord(IndexWord::Streams).text;
        const std::string name = Shown(key) + "[" + word + "]";
        if (key == "FlowRateRef" || key == "DBToBeUsed") {
            refuse(line, name + ": " + Shown(key) +
                             " holds one value per stream (element s for stream s); the engine reads no set structure"
                             " of it");
            continue;
        }
        if (key == "PressureReference" && !streams) continue;
        const pfbridge::HostArray* array = arrays.Find(key);
        const std::int16_t given = array == nullptr ? std::int16_t{0} : (streams ? array->streams : array->sizePerSet);
        const std::int16_t read =
            temperature == nullptr ? std::int16_t{0} : (streams ? temperature->streams : temperature->sizePerSet);
        if (given == read) continue;
        const std::string temperatureText =
            read > 0 ? "Temperature[" + word + "] = " + std::to_string(read) : "Temperature gives no [" + word + "]";
        refuse(line, name + " = " + std::to_string(given) + " disagrees with " + temperatureText +
                         ": the engine places the values of every curve key by the set structure of Temperature");
    }
}

//! A warning for each stream whose curves `NumberOfCurves` counts although the
//! exchanger (`Exch_NumStreams`, when the file gives it) does not have it.
template <typename Warn>
void WarnCurvesBeyondStreams(const KeyLines& seen, const pfbridge::ScalarMap& scalars, const pfbridge::ArrayMap& arrays,
                             Warn&& warn) {
    const pfbridge::HostValue* streams = scalars.Find("Exch_NumStreams");
    const pfbridge::HostArray* counts = arrays.Find("NumberOfCurves");
    if (streams == nullptr || counts == nullptr) return;
    const double m = pfbridge::ParseSI(streams->text);
    if (!(m >= 1.0)) return;
    for (const auto& [where, line] : seen.elements) {
        const auto& [key, index] = where;
        if (key != "NumberOfCurves" || index <= m) continue;
        const std::size_t at = static_cast<std::size_t>(index - 1);
        if (at >= counts->elements.size() || !(pfbridge::ParseSI(counts->elements[at].text) >= 1.0)) continue;
        warn(line, "NumberOfCurves[" + std::to_string(index) + "]: curves for stream " + std::to_string(index) +
                       ", which the exchanger does not have (Exch_NumStreams = " + Shown(streams->text) + ")");
    }
}

}  // namespace

bool BeyondNumberRange(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // One sign only, as the bridge reads a number ("+-2" is none).
    const bool plus = text.starts_with('+');
    if (plus) text.remove_prefix(1);
    if (text.empty() || text.front() == '+' || (plus && text.front() == '-')) return false;
    double read = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), read);
    return ec == std::errc::result_out_of_range && end == text.data() + text.size();
}

std::string KeyFileFinding::Message() const {
    const std::string where = line == 0 ? file : file + ":" + std::to_string(line);
    return where + (warning ? ": warning: " : ": ") + what;
}

std::string Shown(std::string_view text, std::size_t limit) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    const std::string_view head = text.substr(0, limit);
    for (std::size_t at = 0; at < head.size();) {
        const char c = head[at];
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80) {
            // A character of several bytes is shown as it is when it is whole
            // UTF-8 and no control; any other byte is escaped.
            if (const std::size_t length = PrintableUtf8Length(head.substr(at)); length > 0) {
                out.append(head.substr(at, length));
                at += length;
                continue;
            }
        } else if (!IsControl(c)) {
            out += c;
            ++at;
            continue;
        }
        out += "\\x";
        out += kHex[u >> 4];
        out += kHex[u & 0xF];
        ++at;
    }
    if (text.size() > limit) out += "...";
    return out;
}

std::string ParseKeyLine(std::string_view line, KeyLine& parsed) {
    parsed = KeyLine{};
    std::string_view s = Trim(line);
    if (s.empty() || s.front() == '#') return "";

    // The key: quoted, or everything up to '[' or '='.
    std::string_view rest;
    std::string key;
    if (s.front() == '"') {
        if (!ReadQuoted(s, key, rest)) return "the quoted key is not closed";
    } else {
        const std::size_t end = s.find_first_of("[=");
        if (end == std::string_view::npos) return "no '=' after the key";
        key = std::string(Trim(s.substr(0, end)));
        rest = s.substr(end);
    }
    if (key.empty()) return "the key is empty";
    const std::string name = Shown(key);
    rest = Trim(rest);

    if (!rest.empty() && rest.front() == '[') {
        const std::size_t close = rest.find(']');
        if (close == std::string_view::npos) return "'[' without ']' in key " + name;
        const std::string_view digits = Trim(rest.substr(1, close - 1));
        if (const IndexWordRow* row = FindIndexWord(digits)) {
            parsed.indexText = std::string(row->text);
            parsed.word = row->word;
        } else {
            std::int64_t value = 0;
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            const bool tooLarge = ec == std::errc::result_out_of_range;
            if (digits.empty() || end != digits.data() + digits.size() || (ec != std::errc() && !tooLarge))
                return "the index of " + name + " is not a whole number";
            if (tooLarge)
                value = digits.front() == '-' ? std::numeric_limits<std::int64_t>::min()
                                              : std::numeric_limits<std::int64_t>::max();
            parsed.indexText = Shown(digits, 24);
            parsed.index = value;
        }
        rest = Trim(rest.substr(close + 1));
    }
    if (rest.empty() || rest.front() != '=') return "no '=' after the key " + name;
    rest = Trim(rest.substr(1));

    if (!rest.empty() && rest.front() == '"') {
        std::string_view after;
        if (!ReadQuoted(rest, parsed.value, after)) return "the text value of " + name + " is not closed";
        after = Trim(after);
        if (!after.empty() && after.front() != '#') return "text after the closing quote of " + name;
        parsed.quoted = true;
    } else {
        const std::size_t hash = rest.find('#');
        parsed.value = std::string(Trim(rest.substr(0, hash)));
        if (parsed.value.empty()) return "no value for " + name;
    }
    parsed.key = std::move(key);
    return "";
}

std::string CheckKeyLine(KeyLine& parsed, std::string& warning) {
    warning.clear();
    if (parsed.key.empty()) return "";
    bool propertyCurve = false;
    const pf::InputKeyShape shape = ShapeOfKey(parsed.key, propertyCurve);
    const std::string name = Shown(parsed.key);
    if (!shape.known) return "unknown key '" + name + "': neither an input key nor a result key of the engine";
    if (parsed.word != IndexWord::None) return CheckSetStructure(parsed, shape, propertyCurve);
    const bool indexed = !parsed.indexText.empty();
    if (shape.array && !indexed) return name + " is an array key: give an element, as in " + name + "[1]";
    if (!shape.array && indexed) return name + " is a scalar key: it takes no index";
    if (indexed && (parsed.index < 1 || parsed.index > shape.extent))
        return "the index " + parsed.indexText + " of " + name + " is outside 1.." + std::to_string(shape.extent);

    if (const std::string control = FirstControlCharacter(parsed.value); !control.empty())
        return "the value of " + ElementName(parsed) + " holds a control character (" + Shown(control) + ")";
    const pf::InputKeyValueKind kind =
        propertyCurve ? pf::InputKeyValueKind::Number : pf::InputKeyElementKind(shape, indexed ? parsed.index : 1);
    if (kind != pf::InputKeyValueKind::Text) return CheckNumber(parsed, kind);
    const auto width = static_cast<std::size_t>(shape.textWidth);
    if (parsed.value.size() > width) {
        parsed.value = std::string(CutToWidth(parsed.value, width));
        warning = "the text of " + ElementName(parsed) + " is longer than its " + std::to_string(width) +
                  " characters and is cut to \"" + Shown(parsed.value, width) + "\"";
    }
    return "";
}

KeyFileFindings ReadKeyFile(const std::string& path, pfbridge::ScalarMap& scalars, pfbridge::ArrayMap& arrays,
                            KeyLines* lines, bool (*stopAsked)()) {
    KeyFileFindings findings;
    const auto refuse = [&](int line, std::string what) {
        findings.all.push_back({path, line, std::move(what), false});
        ++findings.refused;
    };
    const auto warn = [&](int line, std::string what) { findings.all.push_back({path, line, std::move(what), true}); };

    std::string bytes;
    if (std::string what = ReadWholeFile(path, bytes); !what.empty()) {
        refuse(0, std::move(what));
        return findings;
    }
    std::string_view text = bytes;
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());

    // The first keys given again are named one by one, the rest counted (a
    // key file of results laid over its input gives many again).
    int givenAgainMore = 0;
    int givenAgainNamed = 0;
    const auto givenAgain = [&](int line, const KeyLine& parsed, int first) {
        if (givenAgainNamed == static_cast<int>(kKeyFileErrorLimit)) {
            ++givenAgainMore;
            return;
        }
        ++givenAgainNamed;
        warn(line, GivenAgain(parsed, first));
    };
    KeyLines seen;
    SkippedResultKeys skipped;
    int number = 0;
    while (!text.empty()) {
        if (stopAsked != nullptr && stopAsked()) {
            findings.stopped = true;
            return findings;
        }
        if (findings.refused >= kKeyFileErrorLimit) {
            refuse(0,
                   "the rest of the file is not read after " + std::to_string(kKeyFileErrorLimit) + " refused lines");
            break;
        }
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        if (line.size() > kKeyLineLimit) {
            refuse(number, "the line is longer than " + std::to_string(kKeyLineLimit) + " bytes");
            continue;
        }
        KeyLine parsed;
        std::string what = ParseKeyLine(line, parsed);
        // A result the engine handed back is no input: passed over, and
        // counted in one note.
        if (what.empty() && !parsed.key.empty() && IsResultOnlyKey(parsed.key)) {
            if (skipped.count++ == 0) {
                skipped.firstLine = number;
                skipped.firstKey = Shown(parsed.key);
            }
            continue;
        }
        std::string warning;
        if (what.empty()) what = CheckKeyLine(parsed, warning);
        if (!what.empty()) {
            refuse(number, std::move(what));
            continue;
        }
        if (parsed.key.empty()) continue;
        if (!warning.empty()) warn(number, std::move(warning));

        // Stored only now: the key is known and its index, or its count of the
        // set structure, within bounds.
        if (parsed.word != IndexWord::None) {
            int& first = seen.structures[{parsed.key, parsed.indexText}];
            if (first != 0) givenAgain(number, parsed, first);
            first = number;
            pfbridge::HostArray& array = arrays.Array(parsed.key);
            const auto count = static_cast<std::int16_t>(pfbridge::ParseSI(parsed.value));
            (parsed.word == IndexWord::Streams ? array.streams : array.sizePerSet) = count;
            continue;
        }
        const int index = static_cast<int>(parsed.index);
        int& first = parsed.indexText.empty() ? seen.scalars[parsed.key] : seen.elements[{parsed.key, index}];
        if (first != 0) givenAgain(number, parsed, first);
        first = number;
        if (parsed.indexText.empty())
            scalars.Set(parsed.key, std::move(parsed.value), 1);
        else
            arrays.Set(parsed.key, index, std::move(parsed.value), 1);
    }
    CheckCurveStructures(seen, arrays, refuse);
    WarnCurvesBeyondStreams(seen, scalars, arrays, warn);
    if (givenAgainMore > 0)
        warn(0, std::to_string(givenAgainMore) + " more keys are given again; each later value replaces the earlier");
    if (skipped.count == 1)
        warn(skipped.firstLine, skipped.firstKey +
                                    " is a result-only key and is skipped: a result the engine hands back, which "
                                    "it takes no value of as input");
    else if (skipped.count > 1)
        warn(skipped.firstLine, skipped.firstKey + " and " + std::to_string(skipped.count - 1) +
                                    " more lines of result-only keys are skipped: results the engine hands back, "
                                    "which it takes no value of as input");
    // In line order; the finding of the whole file last.
    std::stable_sort(findings.all.begin(), findings.all.end(), [](const KeyFileFinding& a, const KeyFileFinding& b) {
        const auto order = [](int line) { return line == 0 ? std::numeric_limits<int>::max() : line; };
        return order(a.line) < order(b.line);
    });
    if (lines) *lines = std::move(seen);
    return findings;
}

bool CheckExamined(const pfbridge::ScalarMap& scalars) {
    for (const auto& [key, v] : scalars.Values())
        if (v.status != 0) return true;
    return false;
}

bool NotUsedByTheRun(std::string_view key, const pfbridge::HostValue& v, bool examined) {
    return examined && v.source == pf::kSourceUser && v.status == 0 && !v.text.empty() &&
           !pf::InputKeyReadCondition(key).empty();
}

void WriteKeys(std::ostream& out, const pfbridge::ScalarMap& scalars, const pfbridge::ArrayMap& arrays,
               EngineValues engineValues) {
    auto keyText = [](const std::string& key) { return NeedsQuotes(key) ? Quote(key) : key; };
    auto valueText = [](const std::string& text) { return IsNumberText(text) ? text : Quote(text); };
    // A value the host does not hold is written only when the engine gave it a
    // status (9: missing but required), as a comment line that reads back as
    // nothing; so is a value that is not the user's, where asked.
    const bool checked = engineValues == EngineValues::AsComments && CheckExamined(scalars);
    auto write = [&](const std::string& key, const std::string& name, const pfbridge::HostValue& v) {
        if (v.text.empty()) {
            if (v.status != 0) out << "# " << name << " has no value  # status " << v.status << '\n';
            return;
        }
        if (engineValues == EngineValues::AsComments && v.source != pf::kSourceUser) out << "# ";
        out << name << " = " << valueText(v.text) << "  # source " << v.source << " status " << v.status;
        if (NotUsedByTheRun(key, v, checked)) out << ", not used in this run";
        out << '\n';
    };
    for (const auto& [key, v] : scalars.Values()) write(key, keyText(key), v);
    for (const auto& [key, a] : arrays.Values()) {
        // The set structure first, where the array carries one: without it a
        // property curve read back could not be placed.
        for (const IndexWordRow& row : kIndexWords) {
            const std::int16_t count = row.word == IndexWord::Streams ? a.streams : a.sizePerSet;
            if (count > 0) out << keyText(key) << '[' << row.text << "] = " << count << '\n';
        }
        for (std::size_t i = 0; i < a.elements.size(); ++i)
            write(key, keyText(key) + '[' + std::to_string(i + 1) + ']', a.elements[i]);
    }
}

KeyFileWrite WriteKeyFile(const std::string& path, const pfbridge::ScalarMap& scalars, const pfbridge::ArrayMap& arrays,
                          const KeyFileWriteHooks& hooks, EngineValues engineValues) {
    KeyFileWrite result;
    // Never through a link, never into a FIFO or device, never over a file
    // made read-only: only a regular file the user may write (or none yet)
    // takes the keys.
    struct stat st {};
    const bool exists = ::lstat(path.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) {
        result.why = std::strerror(errno);
        return result;
    }
    if (exists) {
        if (S_ISLNK(st.st_mode))
            result.why = "it is now a symbolic link, which is not followed";
        else if (!S_ISREG(st.st_mode))
            result.why = "it is now no regular file";
        else if ((st.st_mode & 0222) == 0)
            result.why = "it is now read-only";
        else if (::access(path.c_str(), W_OK) != 0)
            result.why = std::strerror(errno);
        if (!result.why.empty()) return result;
    }
    std::ostringstream text;
    WriteKeys(text, scalars, arrays, engineValues);
    const std::string keys = text.str();
    // Written aside and renamed into place, so a failed write (a full disk)
    // leaves the previous file whole and no half-written one. The aside name
    // is short and of its own, so that it fits wherever the file's name fits.
    const std::size_t slash = path.rfind('/');
    std::string aside = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + ".pfhx-XXXXXX";
    // No signal comes between the making of the file aside and the caller's
    // note of it, so that a signal's handler always knows what to remove.
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &before);
    const int fd = ::mkstemp(aside.data());
    const int made = errno;
    if (fd >= 0 && hooks.asideMade != nullptr) hooks.asideMade(aside);
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (fd < 0) {
        result.why = std::strerror(made);
        return result;
    }
    // The access rights of the file replaced, or those a new file would have.
    mode_t mode = st.st_mode & 0777;
    if (!exists) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    int error = ::fchmod(fd, mode) == 0 ? 0 : errno;
    for (std::size_t done = 0; error == 0 && done < keys.size();) {
        const ssize_t n = ::write(fd, keys.data() + done, keys.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            error = n < 0 ? errno : EIO;
        else
            done += static_cast<std::size_t>(n);
    }
    // A full disk may show only when the file system places what was written.
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    // The keys are complete aside: the caller may still drop them (a stop).
    // From that look to the caller's note that no file is aside, a signal
    // waits: its handler never removes a name that another file may have
    // taken by then.
    ::pthread_sigmask(SIG_BLOCK, &all, &before);
    if (error == 0 && hooks.abandon != nullptr && hooks.abandon()) {
        result.abandoned = true;
    } else if (error == 0 && std::rename(aside.c_str(), path.c_str()) != 0) {
        error = errno;
    } else if (error == 0) {
        result.written = true;
    }
    if (!result.written) ::unlink(aside.c_str());
    if (hooks.asideMade != nullptr) hooks.asideMade("");
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (error != 0) result.why = std::strerror(error);
    return result;
}

}  // namespace pfhx
