#pragma once
// Labels of the property input items (lines 302 to 550), the way the input
// catalogue describes the other input items, and their label numbers in the
// catalogue's line index.

#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

inline constexpr Int kPropertyItemLabelLength = 25;
using PropertyItemLabel = FixedText<kPropertyItemLabelLength>;

//! The property lines that own label numbers, six each (one per item), and the
//! label numbers in all.
inline constexpr Int kLabelledPropertyLines = 35;
inline constexpr Int kPropertyLabelNumbers = 6 * kLabelledPropertyLines;

//! Writes into `label` the label of item `itemNumber` of property line
//! `lineNumber`:
//!  - the line's fixed text, blank-padded, when the line (302 to 550) and item
//!    have one; otherwise the caller's text stays;
//!  - on lines 350 and 351 (items in groups of six per component) and 401 to
//!    550 (the component is the line less 400, 450 or 500) the component
//!    number in character 12, or in 11 and 12 from 10 on;
//!  - on every line `number` (the stream or data-set number) in character 5,
//!    or in 4 and 5 from 10 on.
//! Numbers of 100 or more do not fit two characters and show as asterisks.
void GetPropertyItemLabel(Int number, Int lineNumber, Int itemNumber, PropertyItemLabel& label);

//! Enters the first label number of each of the 35 labelled property lines
//! (302 1, 303 7, ..., 346 205) into the input catalogue's line index; the
//! index of every other line stays as it is. The label texts themselves are not
//! kept: every label that reaches a message is built by GetPropertyItemLabel.
void BuildPropertyItemLabelTable();

}  // namespace pf
