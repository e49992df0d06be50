#pragma once
// The records of the user fin data bank as both of its readers see them: only
// columns 1 to 72 are read; a "*" in column 1, or a blank or "*" in column 2,
// makes a comment or blank record; "NO WARN" in columns 1 to 7 switches the
// warnings about the bank's fins off; the line number stands in columns 1 to 3
// (2 to 4 after a blank column 1) and the values follow from column 5.

#include <string_view>

#include "services/files/ParseCardNumber.hpp"
#include "support/Types.hpp"

namespace pf {

inline constexpr Int kFinBankLastColumn = 72;
inline constexpr Int kFinBankValuesColumn = 5;

inline bool IsFinBankComment(const InputLineText& line) { return line(1) == '*' || line(2) == ' ' || line(2) == '*'; }

inline bool IsFinBankNoWarn(const InputLineText& line) { return line.view().substr(0, 7) == "NO WARN"; }

//! The three-digit line number of a record; a character that is not a digit
//! counts as 0.
inline Int FinBankLineNumber(const InputLineText& line) {
    const Int lead = line(1) == ' ' ? 1 : 0;
    Int number = 0;
    for (Int c = lead + 1; c <= lead + 3; ++c) {
        const char ch = line(c);
        number = 10 * number + ((ch >= '0' && ch <= '9') ? ch - '0' : 0);
    }
    return number;
}

}  // namespace pf
