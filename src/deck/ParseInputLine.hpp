#pragma once
// Input line and number parsing: the card-image lines of an input deck turned
// into a line number and numeric fields.
//
// Columns are 1-based. A line whose column 1 is blank is read one column to the
// right throughout (the line number in columns 2 to 4, the fields from column 6).

#include <span>
#include <string_view>

#include "services/files/ParseCardNumber.hpp"
#include "support/Types.hpp"

namespace pf {

//! Characters that classify the first three columns of a line: the ten digits,
//! the control letters S, E, C, F, the blank and "*".
inline constexpr std::string_view LineCodeCharacters = "1234567890SECF *";
//! Characters that may appear in a number field.
inline constexpr std::string_view NumberCharacters = "1234567890ED+-.,/ *";

//! `errorColumn` of ParseInputLine at end of file.
inline constexpr Int kEndOfInput = 100;
//! `errorColumn` of ParseInputLine for a number of a free-field line that runs
//! on past column 72: the first column that is not significant.
inline constexpr Int kCutNumberColumn = kFreeFieldMode + 1;

//! Position of a character in LineCodeCharacters, with "0" giving 0 instead of 10
//! and a character not in the text giving -1: digits 0-9, S 11, E 12, C 13,
//! F 14, blank 15, "*" 16.
Int CharacterCode(char c);

//! The value of a yes/no word compared as four blank-padded characters:
//! 1 for Y, YES, JA, OK, OUI, SI; 0 for N, NO, NON, NEIN, NE; -1 otherwise.
Int YesNoWordValue(std::string_view word4);

//! Reads the next line from `unit` (when above 0) and parses it: the character
//! codes of its first three columns, its line number (0 when it is no data line)
//! and `fieldCount` numeric fields, a yes/no word reading 1 or 0.
//! `errorColumn`: 100 at end of file (nothing else changed), 0 or -1 when the
//! line is good (-1 with a blank column 1 and no field parsed), otherwise the
//! column of the first character that cannot be read; the fields from that one
//! on are NotGivenReal. `fields` must hold at least `fieldCount` values.
//! In the free-field mode a number that runs on past column 72 is not cut
//! there: the line keeps the character of column 73 that continues it (every
//! other column beyond 72 reads blank), and the field reads NotGivenReal with
//! `errorColumn` kCutNumberColumn, so that a parse of the kept line, again or
//! with more fields, finds the same.
void ParseInputLine(Int unit, Int fieldMode, Int fieldCount, InputLineText& lineText, Int& firstCode, Int& secondCode,
                    Int& thirdCode, Int& lineNumber, std::span<Real> fields, Int& errorColumn);

}  // namespace pf
