#pragma once
// A logged message's parameters as short texts for its wording: the integers as
// whole numbers, the reals converted into the report's unit system with their
// unit labels; and the one-line reference of an input-item message.

#include "services/messages/GetMessageText.hpp"
#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! `LabelMode`: 1 labels every converted real; 2 only the first real of each kind.
inline constexpr Int kLabelEveryReal = 1;
inline constexpr Int kLabelFirstOfKind = 2;

//! `ReferenceForm`: 1 the value with its (lower / upper) bounds; 2 a [bracketed] value.
inline constexpr Int kReferenceWithBounds = 1;
inline constexpr Int kReferenceBracketed = 2;

inline constexpr Int kItemReferenceLength = 80;
using ItemReferenceLine = FixedText<kItemReferenceLength>;

//! Fills the eight parameter texts (left-aligned, blank-padded) and their lengths
//! from message-log entry `entry`: texts 1-4 its integers, texts 5-8 its reals
//! converted by their `ParameterKind` into `unitSystem` (0 is taken as SI user
//! units) and labelled as `labelMode` asks.
void FormatMessageParameters(Int labelMode, Int entry, Int unitSystem, ParameterLengths& parameterLengths,
                             ParameterTexts& parameterTexts);

//! Builds the reference line of an input-item message: "#" line "." item, the
//! set in parentheses, the item's 25-character description, the value from
//! column 40 and, from column 60, "(lower / upper)" (form 1) or "[value]"
//! (form 2). `integers` are the message's line, item, set and catalogue entry;
//! `length` is the number of columns to print.
void FormatItemReference(Int form, const IntArray1<4>& integers, const ParameterLengths& parameterLengths,
                         const ParameterTexts& parameterTexts, ItemReferenceLine& line, Int& length);

}  // namespace pf
