#pragma once
// The parts of the deck writer that its tests reach: the option-code rules
// between the input's codes and the deck's, and the mirror mark of the
// layer pattern.

#include "stores/interface/ExchangeArea.hpp"
#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! Directions of the code rules.
inline constexpr Int kInternalToDeckCodes = 1;
inline constexpr Int kDeckToInternalCodes = 2;

//! Applies the code rules of input group `group` (for groups 5 and 6, of stream
//! `set`) to `items`, a copy of the input item store: direction 1 turns the
//! input's codes into the deck's, 2 turns them back. Rules apply item after
//! item, each to what the rule before it left.
void RemapBlockCodes(Int direction, Int group, Int set, InputItemStore& items);

//! Direction 1: a given value whose nearest integer is internalCode becomes
//! deckCode; direction 2 the other way. Anything else stays.
void RemapItemCode(Int direction, Int deckCode, Int internalCode, Real& value);

//! The compacted layer pattern of a written deck.
using PatternLines = Array1<FixedText<60>, 8>;

//! Appends the mirror mark ("|" for code 2, "||" for 3) after the last pattern
//! line, or the fifth, opening the next line when line j has no room left.
void MarkMirroredPattern(Int lineIndex, Int mirrorCode, PatternLines& lines);

}  // namespace pf
