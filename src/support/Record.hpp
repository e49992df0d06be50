#pragma once
// Formatted records from edit descriptors, with line-printer behaviour.
//
// A layout is a parenthesised list of edit descriptors, for example
//   "(' *** RUN',I3,'  SUCCESSFULLY COMPLETED'/1X,34('='))"
// Supported: 'text' literals (a doubled quote stands for one), Iw, Iw.m, Fw.d,
// Ew.d, Gw.d, Aw, A, nX, '/', repeat counts before a descriptor or a
// parenthesised group, and reversion to the last top-level group when values
// remain. A number too wide for its field fills the field with asterisks, or
// in the widening form is written whole (see `Overflow`).
// When the values run out, the record ends at the next descriptor that needs a
// value; literals, blanks and record ends met before it are still written.

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! One value handed to a layout: an integer, a real or a text.
class FieldValue {
public:
    enum class Kind { Integer, Real, Text };

    template <std::integral I>
    FieldValue(I value) : kind_(Kind::Integer), integer_(static_cast<Int>(value)) {}  // NOLINT
    template <std::floating_point F>
    FieldValue(F value) : kind_(Kind::Real), real_(static_cast<Real>(value)) {}  // NOLINT
    FieldValue(std::string_view text) : kind_(Kind::Text), text_(text) {}        // NOLINT
    FieldValue(const char* text) : kind_(Kind::Text), text_(text) {}             // NOLINT
    FieldValue(const std::string& text) : kind_(Kind::Text), text_(text) {}      // NOLINT
    template <Int N>
    FieldValue(const FixedText<N>& text) : kind_(Kind::Text), text_(text.view()) {}  // NOLINT

    Kind kind() const { return kind_; }
    Int integer() const { return integer_; }
    Real real() const { return real_; }
    std::string_view text() const { return text_; }

private:
    Kind kind_;
    Int integer_ = 0;
    Real real_ = 0.0;
    std::string_view text_;
};

//! What a number too wide for its field becomes.
enum class Overflow {
    Asterisks,  //!< the field filled with asterisks: the line-printer form
    //! The number written whole, so that a reader sees the value: a fixed
    //! form keeps its decimals (a magnitude of 1e15 or more goes to the
    //! exponent form with 7 digits), an exponent form its digits and an
    //! integer all its digits, each in as few characters as it takes. The
    //! number takes the blanks just before it, leaving one, and moves what
    //! follows it on the record right by the rest.
    Widen,
};

//! Where one value went on its record, columns counted from 1: the columns
//! the layout gives its field and the columns it takes. They differ only for
//! a number written wider than its field and for what follows it.
struct FieldPlace {
    Int record = 0;  //!< 0 for the first record
    Int layoutFirst = 0;
    Int layoutLast = 0;
    Int first = 0;
    Int last = 0;
};

//! Formats the values by the layout; returns one string per record.
//! A malformed layout is a programming fault and raises InternalError.
std::vector<std::string> FormatRecords(std::string_view layout, std::initializer_list<FieldValue> values);
std::vector<std::string> FormatRecords(std::string_view layout, const std::vector<FieldValue>& values);
//! The same with the overflow form chosen; `places`, when given, receives
//! the place of every value written, in the order of the values.
std::vector<std::string> FormatRecords(std::string_view layout, const std::vector<FieldValue>& values,
                                       Overflow overflow, std::vector<FieldPlace>* places = nullptr);

//! The same for a layout that makes exactly one record (the records are joined
//! if it makes more, which callers avoid).
std::string FormatRecord(std::string_view layout, std::initializer_list<FieldValue> values);

}  // namespace pf
