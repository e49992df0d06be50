#pragma once
// What the message-text reader keeps between its calls: the record it holds,
// the file's marker character, the ten words and the column reached in the held
// record. This lets a search go on from where the previous message ended and a
// message longer than one buffer be continued in the next call.

#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

struct MessageTextState {
    static constexpr Int RecordLength = 80;  //!< columns of a record of the message-text file
    static constexpr Int WordCount = 10;     //!< word records after the leading records
    static constexpr Int WordLength = 76;    //!< columns 5..80 of a word record

    //! The record last read, blank-padded to 80 columns.
    FixedText<RecordLength> heldRecord{};
    //! The file's marker character (column 1 of the first word record); blank while unknown.
    FixedText<1> marker{};
    //! The ten words and their lengths (position of the last non-blank, 1 for a blank word).
    Array1<FixedText<WordLength>, WordCount> words{};
    IntArray1<WordCount> wordLengths{FillWith, 1};
    //! Column of the held record where the text copy goes on.
    Int column = 1;
};

extern MessageTextState messageTextState;

//! Forgets the held record, the marker and the words (whole reset).
void ResetMessageTextState();

}  // namespace pf
