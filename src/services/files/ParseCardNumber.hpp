#pragma once
// The number reader of card-image lines: one numeric field of a line of 80
// columns, as the input deck and the fin data bank write their values.

#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! One card image of a deck: 80 characters, blank-padded.
using InputLineText = FixedText<80>;

//! Field mode 2 selects fixed ten-column fields; any other value free fields.
inline constexpr Int kFixedFieldMode = 2;
//! Free fields over columns 1 to 72, the deck reader's usual mode.
inline constexpr Int kFreeFieldMode = 72;

//! Reads one number from the field starting at `startColumn`.
//! The line width is `fieldMode` raised to at least 64 (never beyond the 80
//! columns of the line); fixed fields (`fieldMode` 2) end ten columns on.
//! Numbers: optional sign, digits with an optional point, optional exponent
//! introduced by E, D or a sign written right after the digits; at most 20
//! digits, an exponent of at most 37 and digits + exponent + 1 at most 37.
//! `value` is NotGivenReal when the field holds no digit or is wrong;
//! `errorColumn` is 0 for a good field, else the column of the wrong character;
//! `nextColumn` is the column at which the field ended.
//! A start column beyond the width gives NotGivenReal and leaves `errorColumn`.
void ParseCardNumber(Int fieldMode, const InputLineText& lineText, Int startColumn, Int& nextColumn, Real& value,
                     Int& errorColumn);

}  // namespace pf
