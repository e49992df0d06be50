#include "support/Record.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <span>
#include <system_error>

namespace pf {
namespace {

constexpr const char* kRoutine = "FormatRecords";

// A layout is first parsed whole into a fixed table of items (so that a fault
// anywhere in it is found on every call, not only when the values reach it),
// then walked against the values. The table lives on the stack.
constexpr Int kMaxItems = 200;        // items of one layout
constexpr Int kMaxGroupNesting = 16;  // nesting of parenthesised groups
constexpr Int kMaxNumber = 255;       // largest width, digit count or repeat count

enum class Op { Open, Close, Literal, Integer, Fixed, Exponent, General, Text, Skip, Slash, Colon };

struct Item {
    Op op = Op::Colon;
    Int repeat = 1;      // repeat count (groups, data items, '/'); blanks for X
    Int width = 0;       // w of Iw, Fw.d, Ew.d, Gw.d, Aw (0 for A without width)
    Int digits = -1;     // m of Iw.m (-1 when absent), d of Fw.d, Ew.d, Gw.d
    Int partner = 0;     // Open: its Close; Close: its Open
    Int textStart = 0;   // Literal: first character inside the quotes
    Int textLength = 0;  // Literal: characters inside the quotes (doubled quotes still doubled)
    char quote = '\'';
};

struct Layout {
    std::array<Item, kMaxItems> items;
    Int count = 0;
    Int reversion = 1;  // where the layout starts again when values remain
};

[[noreturn]] void Malformed(std::string_view layout, std::string_view what) {
    throw InternalError(kRoutine, "layout \"" + std::string(layout) + "\": " + std::string(what));
}

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    void Parse(Layout& out) {
        SkipBlanks();
        if (!Accept('(')) Malformed(text_, "does not start with '('");
        Int stack[kMaxGroupNesting + 1];
        Int depth = 0;
        stack[0] = Add(out, Item{Op::Open});
        Int lastTopGroup = -1;
        // ',' separates items; like the usual runtimes we also accept items
        // written without it (they are unambiguous), but not a ',' that
        // separates nothing.
        bool atGroupStart = true;
        bool afterComma = false;
        for (;;) {
            SkipBlanks();
            if (pos_ >= text_.size()) Malformed(text_, "missing ')'");
            const char c = text_[pos_];
            if (c == ',') {
                if (atGroupStart || afterComma) Malformed(text_, "',' that separates nothing");
                ++pos_;
                afterComma = true;
                continue;
            }
            if (c == ')') {
                if (afterComma) Malformed(text_, "',' before ')'");
                if (atGroupStart && depth > 0) Malformed(text_, "empty group '()'");
                ++pos_;
                const Int open = stack[depth];
                Item close{Op::Close};
                close.partner = open;
                const Int at = Add(out, close);
                out.items[static_cast<std::size_t>(open)].partner = at;
                if (depth == 0) break;
                if (depth == 1) lastTopGroup = open;
                --depth;
                atGroupStart = false;
                afterComma = false;
                continue;
            }
            atGroupStart = false;
            afterComma = false;
            Int repeat = 1;
            const bool counted = ReadNumber(repeat);
            if (counted && repeat < 1) Malformed(text_, "repeat count below 1");
            SkipBlanks();
            if (pos_ >= text_.size()) Malformed(text_, "missing ')'");
            const char d = Upper(text_[pos_]);
            ++pos_;
            Item item;
            item.repeat = repeat;
            switch (d) {
                case '(':
                    if (depth + 1 > kMaxGroupNesting) Malformed(text_, "groups nested too deeply");
                    item.op = Op::Open;
                    stack[++depth] = Add(out, item);
                    atGroupStart = true;
                    continue;
                case '\'':
                case '"':
                    if (counted) Malformed(text_, "repeat count before a quoted text");
                    item.op = Op::Literal;
                    item.quote = d;
                    ReadLiteral(item);
                    break;
                case 'I':
                    item.op = Op::Integer;
                    item.width = RequireWidth("I");
                    if (Accept('.')) {
                        item.digits = RequireNumber("I");
                        if (item.digits > item.width) Malformed(text_, "Iw.m with m above w");
                    }
                    break;
                case 'F':
                case 'E':
                case 'G':
                    item.op = d == 'F' ? Op::Fixed : d == 'E' ? Op::Exponent : Op::General;
                    item.width = RequireWidth(std::string_view(&d, 1));
                    if (!Accept('.')) Malformed(text_, "missing '.d' after F, E or G");
                    item.digits = RequireNumber(std::string_view(&d, 1));
                    if (d != 'F' && item.digits < 1) Malformed(text_, "E or G with no digits");
                    break;
                case 'A':
                    item.op = Op::Text;
                    if (Int w = 0; ReadNumber(w)) {
                        if (w < 1) Malformed(text_, "A with width 0");
                        item.width = w;
                    }
                    break;
                case 'X': item.op = Op::Skip; break;
                case '/': item.op = Op::Slash; break;
                case ':':
                    if (counted) Malformed(text_, "repeat count before ':'");
                    item.op = Op::Colon;
                    break;
                default: Malformed(text_, "unknown edit descriptor '" + std::string(1, text_[pos_ - 1]) + "'");
            }
            Add(out, item);
        }
        SkipBlanks();
        if (pos_ != text_.size()) Malformed(text_, "text after the closing ')'");
        out.reversion = lastTopGroup >= 0 ? lastTopGroup : 1;
    }

private:
    static char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

    Int Add(Layout& out, const Item& item) {
        if (out.count >= kMaxItems) Malformed(text_, "too many items");
        out.items[static_cast<std::size_t>(out.count)] = item;
        return out.count++;
    }

    void SkipBlanks() {
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    }

    bool Accept(char c) {
        SkipBlanks();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // Reads an unsigned decimal number (blanks inside are ignored, as in any layout).
    bool ReadNumber(Int& value) {
        SkipBlanks();
        if (pos_ >= text_.size() || text_[pos_] < '0' || text_[pos_] > '9') return false;
        value = 0;
        while (pos_ < text_.size() && ((text_[pos_] >= '0' && text_[pos_] <= '9') || text_[pos_] == ' ')) {
            if (text_[pos_] != ' ') {
                value = value * 10 + (text_[pos_] - '0');
                if (value > kMaxNumber) Malformed(text_, "number above 255");
            }
            ++pos_;
        }
        return true;
    }

    Int RequireNumber(std::string_view descriptor) {
        Int value = 0;
        if (!ReadNumber(value)) Malformed(text_, "missing number after " + std::string(descriptor));
        return value;
    }

    Int RequireWidth(std::string_view descriptor) {
        const Int w = RequireNumber(descriptor);
        if (w < 1) Malformed(text_, "width 0 after " + std::string(descriptor));
        return w;
    }

    void ReadLiteral(Item& item) {
        const std::size_t start = pos_;
        for (;;) {
            if (pos_ >= text_.size()) Malformed(text_, "quoted text without its closing quote");
            if (text_[pos_] == item.quote) {
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == item.quote) {
                    pos_ += 2;
                    continue;
                }
                break;
            }
            ++pos_;
        }
        item.textStart = static_cast<Int>(start);
        item.textLength = static_cast<Int>(pos_ - start);
        ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// ---------------------------------------------------------------------------
// Number fields. Every one writes exactly `width` characters onto the record,
// unless `widen` is set and the number needs more: then it writes the number
// whole in as few characters as it takes.

// A fixed form of this magnitude or more is written in the exponent form when
// widened: it would print 16 digits or more before the point.
constexpr Real kWidestFixedMagnitude = 1.0e15;
constexpr Int kWidenedExponentDigits = 7;

void Asterisks(std::string& out, Int width) { out.append(static_cast<std::size_t>(width), '*'); }

void RightJustified(std::string& out, Int width, std::string_view sign, std::string_view body, bool widen) {
    const Int used = static_cast<Int>(sign.size() + body.size());
    if (used > width) {
        if (widen) {
            out.append(sign);
            out.append(body);
        } else {
            Asterisks(out, width);
        }
        return;
    }
    out.append(static_cast<std::size_t>(width - used), ' ');
    out.append(sign);
    out.append(body);
}

void IntegerField(std::string& out, Int value, Int width, Int minDigits, bool widen) {
    // The magnitude as unsigned, so that the most negative value has one too.
    const auto magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    char digits[24];
    std::size_t n = 0;
    if (!(magnitude == 0 && minDigits == 0)) {
        n = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    }
    char padded[kMaxNumber + 24];
    std::size_t zeros = minDigits > static_cast<Int>(n) ? static_cast<std::size_t>(minDigits) - n : 0;
    for (std::size_t i = 0; i < zeros; ++i) padded[i] = '0';
    for (std::size_t i = 0; i < n; ++i) padded[zeros + i] = digits[i];
    RightJustified(out, width, value < 0 ? "-" : "", std::string_view(padded, zeros + n), widen);
}

// Infinity and NaN as the usual runtime writes them: the long or short word,
// whichever the width holds, else asterisks (the short word when widened).
void NonFiniteField(std::string& out, Real x, Int width, bool widen) {
    if (std::isnan(x)) {
        RightJustified(out, width, "", "NaN", widen);
        return;
    }
    const bool negative = std::signbit(x);
    const Int sign = negative ? 1 : 0;
    const std::string_view word = width >= 8 + sign ? "Infinity" : "Inf";
    RightJustified(out, width, negative ? "-" : "", word, widen);
}

void ExponentField(std::string& out, Real x, Int width, Int digits, bool widen);

// Fw.d: rounded to nearest on the exact binary value (ties to even), a 0
// before the point only when the width leaves room for it (or when it is the
// only digit), the sign of a negative value kept even when it rounds to zero.
void FixedField(std::string& out, Real x, Int width, Int decimals, bool widen) {
    if (!std::isfinite(x)) {
        NonFiniteField(out, x, width, widen);
        return;
    }
    // 309 integer digits at most, the point and up to 255 decimals.
    char buffer[320 + kMaxNumber];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::fixed,
                                      static_cast<int>(decimals));
    if (result.ec != std::errc{}) throw InternalError(kRoutine, "fixed-point conversion failed");
    std::size_t n = static_cast<std::size_t>(result.ptr - buffer);
    if (decimals == 0) buffer[n++] = '.';
    std::string_view body(buffer, n);
    const std::string_view sign = std::signbit(x) ? "-" : "";
    const bool optionalZero = decimals > 0 && body.size() >= 2 && body[0] == '0' && body[1] == '.';
    if (optionalZero && static_cast<Int>(sign.size() + body.size()) > width) body.remove_prefix(1);
    if (widen && static_cast<Int>(sign.size() + body.size()) > width && std::fabs(x) >= kWidestFixedMagnitude) {
        ExponentField(out, x, width, kWidenedExponentDigits, widen);
        return;
    }
    RightJustified(out, width, sign, body, widen);
}

// The d significant digits of |x| rounded to nearest and the exponent of the
// 0.ddd form (x = 0.ddd * 10^exponent). Zero gives d zeros and exponent 0.
struct Significant {
    char digits[kMaxNumber + 1];
    Int count = 0;
    Int exponent = 0;
};

void RoundToSignificant(Real x, Int count, Significant& s) {
    s.count = count;
    if (x == 0.0) {
        for (Int i = 0; i < count; ++i) s.digits[i] = '0';
        s.exponent = 0;
        return;
    }
    char buffer[kMaxNumber + 32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::scientific,
                                      static_cast<int>(count - 1));
    if (result.ec != std::errc{}) throw InternalError(kRoutine, "exponent conversion failed");
    // d.ddde+XX: the mantissa digits, then the exponent of the first digit.
    Int k = 0;
    const char* p = buffer;
    for (; p < result.ptr && *p != 'e'; ++p)
        if (*p != '.') s.digits[k++] = *p;
    int exponent10 = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), result.ptr, exponent10);
    s.exponent = exponent10 + 1;
}

// Ew.d: 0.ddddE+xx, the exponent written as +xxx without the E when it needs
// three digits; the 0 before the point only when the width leaves room.
void ExponentField(std::string& out, Real x, Int width, Int digits, bool widen) {
    if (!std::isfinite(x)) {
        NonFiniteField(out, x, width, widen);
        return;
    }
    Significant s;
    RoundToSignificant(x, digits, s);
    char body[kMaxNumber + 16];
    std::size_t n = 0;
    body[n++] = '0';
    body[n++] = '.';
    for (Int i = 0; i < s.count; ++i) body[n++] = s.digits[i];
    const Int e = s.exponent < 0 ? -s.exponent : s.exponent;
    if (e > 999) {
        Asterisks(out, width);
        return;
    }
    if (e <= 99) body[n++] = 'E';
    body[n++] = s.exponent < 0 ? '-' : '+';
    if (e > 99) body[n++] = static_cast<char>('0' + e / 100);
    body[n++] = static_cast<char>('0' + e / 10 % 10);
    body[n++] = static_cast<char>('0' + e % 10);
    std::string_view text(body, n);
    const std::string_view sign = std::signbit(x) ? "-" : "";
    if (static_cast<Int>(sign.size() + text.size()) > width) text.remove_prefix(1);
    RightJustified(out, width, sign, text, widen);
}

// 10^n for n >= -1, built as the usual runtime builds it (by repeated
// multiplication, and 1/10 for n = -1) so that the G thresholds below fall on
// exactly the same doubles.
Real PowerOfTen(Int n) {
    Real r = 1.0;
    for (Int i = 0; i < (n >= 0 ? n : -n); ++i) r *= 10.0;
    return n >= 0 ? r : 1.0 / r;
}

// Gw.d: with m = |x| and the thresholds t(s) = 10^(s-1) * (1 - 0.5 * 10^-d),
// the fixed form F(w-4).(d-s) followed by 4 blanks for t(s) <= m < t(s+1),
// 0 <= s <= d; for zero F(w-4).(d-1); otherwise Ew.d. The thresholds are
// evaluated in double precision as the usual runtime evaluates them, so that
// a value on a boundary (0.95 for d = 1) takes the same form as there.
void GeneralField(std::string& out, Real x, Int width, Int digits, bool widen) {
    if (!std::isfinite(x)) {
        NonFiniteField(out, x, width, widen);
        return;
    }
    Int decimals = digits - 1;
    const Real m = std::fabs(x);
    if (m != 0.0) {
        const Real scale = PowerOfTen(digits);
        const Real reduction = 1.0 - 0.5 / scale;
        if (m < 0.1 * reduction || 0.5 >= scale - m) {
            ExponentField(out, x, width, digits, widen);
            return;
        }
        Int s = 0;  // the decimal exponent of m rounded to d digits
        while (s < digits && !(m < PowerOfTen(s) * reduction)) ++s;
        decimals = digits - s;
    }
    if (widen) {
        FixedField(out, x, std::max<Int>(width - 4, 0), decimals, widen);
        out.append(4, ' ');
        return;
    }
    if (width <= 4) {
        Asterisks(out, width);
        return;
    }
    const std::size_t before = out.size();
    FixedField(out, x, width - 4, decimals, widen);
    if (out[before] == '*') {
        out.resize(before);
        Asterisks(out, width);
        return;
    }
    out.append(4, ' ');
}

// ---------------------------------------------------------------------------
// Walking the layout against the values.

class Writer {
public:
    Writer(std::string_view layoutText, std::span<const FieldValue> values, std::vector<std::string>& records,
           Overflow overflow, std::vector<FieldPlace>* places)
        : layoutText_(layoutText),
          values_(values),
          records_(records),
          widen_(overflow == Overflow::Widen),
          places_(places) {}

    void Run(const Layout& layout) {
        struct Frame {
            Int open;
            Int remaining;
        };
        Frame frames[kMaxGroupNesting + 1];
        Int depth = 0;
        bool usedValue = false;  // a value was written since the layout (re)started
        const Int outerClose = layout.items[0].partner;
        Int p = 1;
        for (;;) {
            const Item& item = layout.items[static_cast<std::size_t>(p)];
            switch (item.op) {
                case Op::Open:
                    frames[++depth] = Frame{p, item.repeat};
                    ++p;
                    break;
                case Op::Close:
                    if (p == outerClose) {
                        if (next_ == values_.size()) return Finish();
                        if (!usedValue) Malformed(layoutText_, "values remain but the layout takes none");
                        EndRecord();
                        p = layout.reversion;
                        depth = 0;
                        usedValue = false;
                        break;
                    }
                    if (--frames[depth].remaining > 0) {
                        p = frames[depth].open + 1;
                    } else {
                        --depth;
                        ++p;
                    }
                    break;
                case Op::Literal:
                    PadToColumn();
                    for (Int i = 0; i < item.textLength; ++i) {
                        const char c = layoutText_[static_cast<std::size_t>(item.textStart + i)];
                        line_.push_back(c);
                        if (c == item.quote) ++i;  // a doubled quote stands for one
                    }
                    column_ = static_cast<Int>(line_.size());
                    ++p;
                    break;
                case Op::Skip:
                    column_ += item.repeat;
                    ++p;
                    break;
                case Op::Slash:
                    for (Int i = 0; i < item.repeat; ++i) EndRecord();
                    ++p;
                    break;
                case Op::Colon:
                    if (next_ == values_.size()) return Finish();
                    ++p;
                    break;
                default:
                    for (Int i = 0; i < item.repeat; ++i) {
                        if (next_ == values_.size()) return Finish();
                        WriteValue(item, values_[next_++]);
                        usedValue = true;
                    }
                    ++p;
                    break;
            }
        }
    }

private:
    // X moves the position only; blanks are written when something follows.
    void PadToColumn() {
        if (static_cast<Int>(line_.size()) < column_)
            line_.append(static_cast<std::size_t>(column_) - line_.size(), ' ');
    }

    void EndRecord() {
        records_.push_back(std::move(line_));
        line_.clear();
        column_ = 0;
        shift_ = 0;
    }

    void Finish() { EndRecord(); }

    [[noreturn]] void WrongKind(const Item& item, const FieldValue& value) const {
        static constexpr const char* kKinds[] = {"an integer", "a real", "a text"};
        static constexpr const char* kFields[] = {"", "", "", "I", "F", "E", "G", "A"};
        Malformed(layoutText_, std::string(kKinds[static_cast<int>(value.kind())]) + " (value " +
                                   std::to_string(next_) + ") for descriptor " + kFields[static_cast<int>(item.op)]);
    }

    Real RealOf(const Item& item, const FieldValue& value) const {
        if (value.kind() == FieldValue::Kind::Real) return value.real();
        if (value.kind() == FieldValue::Kind::Integer) return static_cast<Real>(value.integer());
        WrongKind(item, value);
    }

    void WriteValue(const Item& item, const FieldValue& value) {
        PadToColumn();
        const Int start = static_cast<Int>(line_.size());
        switch (item.op) {
            case Op::Integer:
                if (value.kind() != FieldValue::Kind::Integer) WrongKind(item, value);
                IntegerField(line_, value.integer(), item.width, item.digits < 0 ? 1 : item.digits, widen_);
                break;
            case Op::Fixed: FixedField(line_, RealOf(item, value), item.width, item.digits, widen_); break;
            case Op::Exponent: ExponentField(line_, RealOf(item, value), item.width, item.digits, widen_); break;
            case Op::General: GeneralField(line_, RealOf(item, value), item.width, item.digits, widen_); break;
            case Op::Text: {
                if (value.kind() != FieldValue::Kind::Text) WrongKind(item, value);
                std::string_view text = value.text();
                if (item.width > 0) {
                    const auto w = static_cast<std::size_t>(item.width);
                    if (text.size() >= w) {
                        text = text.substr(0, w);
                    } else {
                        line_.append(w - text.size(), ' ');
                    }
                }
                line_.append(text);
                break;
            }
            default: throw InternalError(kRoutine, "not a data item");
        }
        const Int layoutFirst = start - shift_;
        const Int layoutWidth = item.width > 0 ? item.width : static_cast<Int>(line_.size()) - start;
        const Int first = start - TakeBlanksBefore(start, static_cast<Int>(line_.size()) - start - layoutWidth);
        shift_ = static_cast<Int>(line_.size()) - (layoutFirst + layoutWidth);
        column_ = static_cast<Int>(line_.size());
        if (places_ != nullptr)
            places_->push_back(FieldPlace{.record = static_cast<Int>(records_.size()),
                                          .layoutFirst = layoutFirst + 1,
                                          .layoutLast = layoutFirst + layoutWidth,
                                          .first = first + 1,
                                          .last = column_});
    }

    // A number written wider than its field by `excess` characters takes up
    // to that many of the blanks just before `start`, leaving one blank after
    // anything written earlier; returns how many it took.
    Int TakeBlanksBefore(Int start, Int excess) {
        if (excess <= 0) return 0;
        Int blanks = 0;
        while (blanks < start && line_[static_cast<std::size_t>(start - blanks - 1)] == ' ') ++blanks;
        const Int spare = blanks < start ? blanks - 1 : blanks;
        const Int taken = std::clamp<Int>(spare, 0, excess);
        line_.erase(static_cast<std::size_t>(start - taken), static_cast<std::size_t>(taken));
        return taken;
    }

    std::string_view layoutText_;
    std::span<const FieldValue> values_;
    std::size_t next_ = 0;
    std::vector<std::string>& records_;
    bool widen_ = false;
    std::vector<FieldPlace>* places_ = nullptr;
    std::string line_;
    Int column_ = 0;
    Int shift_ = 0;  // how far the record runs right of its layout after a widened number
};

void Format(std::string_view layoutText, std::span<const FieldValue> values, std::vector<std::string>& records,
            Overflow overflow = Overflow::Asterisks, std::vector<FieldPlace>* places = nullptr) {
    Layout layout;
    Parser(layoutText).Parse(layout);
    Writer(layoutText, values, records, overflow, places).Run(layout);
}

}  // namespace

std::vector<std::string> FormatRecords(std::string_view layout, std::initializer_list<FieldValue> values) {
    std::vector<std::string> records;
    Format(layout, std::span<const FieldValue>(values.begin(), values.size()), records);
    return records;
}

std::vector<std::string> FormatRecords(std::string_view layout, const std::vector<FieldValue>& values) {
    std::vector<std::string> records;
    Format(layout, values, records);
    return records;
}

std::vector<std::string> FormatRecords(std::string_view layout, const std::vector<FieldValue>& values,
                                       Overflow overflow, std::vector<FieldPlace>* places) {
    std::vector<std::string> records;
    if (places != nullptr) places->clear();
    Format(layout, values, records, overflow, places);
    return records;
}

std::string FormatRecord(std::string_view layout, std::initializer_list<FieldValue> values) {
    std::vector<std::string> records = FormatRecords(layout, values);
    if (records.size() == 1) return std::move(records.front());
    std::string joined;
    for (const std::string& r : records) joined += r;
    return joined;
}

}  // namespace pf
