#pragma once
// The input reader's warnings I1 to I8 about a line of an input deck or of the
// user fin data bank. They go straight to the listings (line-printer, 80-column
// and scratch units, each when on) and, as one monitor line, to the host; they
// count as warnings of the run and are no entries of the message log.

#include "deck/ParseInputLine.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! The warning codes: I3 has two forms, too many blocks (3) and too many
//! sub-blocks (-3).
inline constexpr Int kWarningUnrecognisedLine = 1;     //!< I1
inline constexpr Int kWarningIncorrectCharacter = 2;   //!< I2
inline constexpr Int kWarningTooManyBlocks = 3;        //!< I3
inline constexpr Int kWarningTooManySubBlocks = -3;    //!< I3
inline constexpr Int kWarningUnexpectedControl = 4;    //!< I4
inline constexpr Int kWarningIncorrectChangeItem = 5;  //!< I5
inline constexpr Int kWarningEndOfFile = 6;            //!< I6
inline constexpr Int kWarningNoData = 7;               //!< I7
inline constexpr Int kWarningHeaderMissing = 8;        //!< I8

//! Prints one reader warning and counts it: run status word 2 := -1, word 3 + 1.
//! `lineNumber` is the line the warning names (0 for a line that is no data
//! line); `detail` the column of I2, the item of I5, the header line of I8.
//! `fileLine` is the line of the input file that `lineText` was read from (the
//! first line 1), named after the message on the listings and to the host so
//! that the user finds the line in an editor; 0 names none (the end of the
//! file, a line of the fin data bank, a line from a host's storage).
//! A code outside the list prints the two frames only and still counts.
void WriteInputReaderWarning(PrintControl& printControl, Int warningCode, Int lineNumber, Int detail,
                             const InputLineText& lineText, Int fileLine, RunStatus& runStatus);

}  // namespace pf
