/*
 * Reads one numeric field in a single walk over its columns, passing from the integer part to
 * fraction and exponent while it collects the mantissa as text and the exponent as a number. The
 * walk stops as End (separator or field used up), Finish (blank after a digit) or Error. End with
 * digits becomes Finish, and the pieces are then joined into one decimal text and converted at
 * once. End without digits and Error both give NotGivenReal, but only Error reports a column.
 */
#include "services/files/ParseCardNumber.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

namespace pf {

namespace {

//! Limits of a number field.
constexpr Int kMaxDigits = 20;
constexpr Int kMaxExponent = 37;

}  // namespace

void ParseCardNumber(Int fieldMode, const InputLineText& lineText, Int startColumn, Int& nextColumn, Real& value,
                     Int& errorColumn) {
    value = 0.0;
    // The width is not limited above by the mode, but the line has 80 columns.
    const Int width = std::min<Int>(std::max<Int>(fieldMode, 64), InputLineText::Length);
    if (startColumn > width) {
        value = NotGivenReal;
        nextColumn = startColumn;
        return;
    }
    Int last = width;
    // A fixed field starting at column 11 ends at column 20, or earlier where the line width cuts
    // it.
    if (fieldMode == kFixedFieldMode) last = std::min(startColumn + 9, width);
    errorColumn = 0;

    enum class Part { Integer, Fraction, Exponent };
    enum class Outcome { End, Finish, Error };

    Part part = Part::Integer;
    Real sign = 1.0;
    Int exponent = 0;
    Int exponentSign = 1;
    bool started = false;
    bool stars = false;
    Int digitCount = 0;
    // The mantissa digits as written; the value is converted from them at the
    // end so that it is the correctly rounded double of the decimal number.
    std::array<char, kMaxDigits> mantissa{};
    Int mantissaDigits = 0;
    Int fractionDigits = 0;
    Int current = startColumn;
    Outcome outcome = Outcome::End;

    // Takes a sign as the start of the exponent, so 12-3 reads as 0.012; it refuses one before any
    // digit or inside the exponent.
    auto signAfterDigits = [&](char ch) -> bool {
        if (digitCount == 0 || part == Part::Exponent) return false;
        part = Part::Exponent;
        if (ch == '-') exponentSign = -1;
        return true;
    };

    bool done = false;
    for (Int c = startColumn; c <= last && !done; ++c) {
        const char ch = lineText(c);
        // Stars are passed over as a run, and the first other character ends the field before
        // current moves, so nextColumn stays on the last star.
        if (stars && ch != '*') {
            outcome = Outcome::End;
            done = true;
            break;
        }
        current = c;
        // Blanks before the first digit are skipped, even after a sign or point; after a digit, a
        // blank ends the number.
        if (ch == ' ') {
            if (digitCount > 0) {
                outcome = Outcome::Finish;
                done = true;
            }
            continue;
        }
        if (ch == '*') {
            stars = true;
            continue;
        }
        if (ch >= '0' && ch <= '9') {
            const Int d = ch - '0';
            // Exponent digits and leading zeros count towards the limit too, which also keeps the
            // mantissa array within its bounds.
            ++digitCount;
            if (digitCount > kMaxDigits) {
                outcome = Outcome::Error;
                done = true;
                continue;
            }
            started = true;
            if (part == Part::Exponent) {
                exponent = 10 * exponent + d;
                if (exponent > kMaxExponent) {
                    outcome = Outcome::Error;
                    done = true;
                }
            } else {
                mantissa[static_cast<std::size_t>(mantissaDigits++)] = ch;
                if (part == Part::Fraction) ++fractionDigits;
            }
            continue;
        }
        switch (ch) {
            case 'E':
            case 'D':
                if (part == Part::Exponent) {
                    outcome = Outcome::Error;
                    done = true;
                } else {
                    part = Part::Exponent;
                    // Clearing started lets the next sign be read as the exponent's own, as in
                    // 1.5E-3.
                    started = false;
                }
                break;
            case '+':
            case '-':
                if (started) {
                    if (!signAfterDigits(ch)) {
                        outcome = Outcome::Error;
                        done = true;
                    }
                } else {
                    started = true;
                    if (ch == '-') {
                        if (part == Part::Exponent)
                            exponentSign = -1;
                        else
                            sign = -1.0;
                    }
                }
                break;
            case '.':
                if (part != Part::Integer) {
                    outcome = Outcome::Error;
                    done = true;
                } else {
                    part = Part::Fraction;
                    started = true;
                }
                break;
            case ',':
            case '/':
                outcome = Outcome::End;
                done = true;
                break;
            default:
                outcome = Outcome::Error;
                done = true;
                break;
        }
    }

    if (outcome == Outcome::End) {
        if (digitCount == 0) {
            value = NotGivenReal;
            nextColumn = current;
            return;
        }
        outcome = Outcome::Finish;
    }
    if (outcome == Outcome::Finish) {
        nextColumn = current;
        // The exponent's sign is ignored here: 1.5E30 counts 4 digits and gives 35, which passes,
        // while 1.5E33 and 1.5E-33 give 38 and fail.
        if (exponent != 0 && digitCount + exponent + 1 > kMaxExponent) {
            outcome = Outcome::Error;
        } else {
            // sign, mantissa digits (at least one) and the power of ten that
            // places the point and applies the exponent
            std::array<char, 64> text{};
            std::size_t n = 0;
            if (sign < 0.0) text[n++] = '-';
            // A field such as E5 has a digit but no mantissa, and from_chars needs one; it reads
            // as zero.
            if (mantissaDigits == 0) text[n++] = '0';
            for (Int i = 0; i < mantissaDigits; ++i) text[n++] = mantissa[static_cast<std::size_t>(i)];
            // For 12.5E-3 the mantissa is 125 and the power -3 - 1 = -4, so the text 125e-4 gives
            // 0.0125.
            const Int power = exponentSign * exponent - fractionDigits;
            n += static_cast<std::size_t>(
                std::snprintf(text.data() + n, text.size() - n, "e%lld", static_cast<long long>(power)));
            Real parsed = 0.0;
            const auto result = std::from_chars(text.data(), text.data() + n, parsed);
            if (result.ec != std::errc{}) throw InternalError("ParseCardNumber", "unreadable number text");
            value = parsed;
            return;
        }
    }
    // a wrong character, too many digits or too large an exponent
    nextColumn = current;
    errorColumn = current;
    value = NotGivenReal;
}

}  // namespace pf
