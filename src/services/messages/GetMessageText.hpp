#pragma once
// The message-text file: finding a message's text by its number, filling in its
// placeholders and flowing it into output lines of a message buffer.

#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

inline constexpr Int kTextBufferLength = 560;    //!< one part of a message (seven 80-column lines)
inline constexpr Int kParameterTextLength = 20;  //!< one parameter text

//! One part of a message text: consecutive output lines of the requested width.
using MessageTextBuffer = FixedText<kTextBufferLength>;
//! The eight parameter texts of a message: 1-4 its integers, 5-8 its reals with unit labels.
using ParameterTexts = Array1<FixedText<kParameterTextLength>, 8>;
//! The significant length of each parameter text.
using ParameterLengths = IntArray1<8>;

//! `TextLookupMode` values passed in and returned.
inline constexpr Int kLookupReadWords = -10;   //!< in: read the ten word records
inline constexpr Int kLookupAfterRewind = -9;  //!< in: read one record, then search
inline constexpr Int kLookupSearch = 0;        //!< in: search from the record held
inline constexpr Int kLookupContinue = 1;      //!< in: continue into a fresh buffer; out: buffer full, text goes on
inline constexpr Int kLookupComplete = 2;      //!< out: the text is complete in the buffer
inline constexpr Int kLookupNotFound = -1;     //!< out: end of file without the number (or during the word read)

//! Looks a message up in the message-text file open on `unit` and fills the
//! buffer with (one part of) its text in lines of `width` columns, each line
//! beginning with a blank. The file is read strictly forward from where the
//! unit stands; the caller rewinds it. With `unit` 0 nothing happens and the
//! buffer is left as it is. `integers` are the message's i1..i4 (they choose the
//! words of the ST, SI and IO placeholders); the parameter texts come from
//! FormatMessageParameters. `mode` is a TextLookupMode, in and out;
//! `lineCount` (out) is the number of lines of the buffer in use.
void GetMessageText(Int unit, Int number, Int width, const IntArray1<4>& integers,
                    const ParameterLengths& parameterLengths, const ParameterTexts& parameterTexts, Int& mode,
                    MessageTextBuffer& buffer, Int& lineCount);

}  // namespace pf
