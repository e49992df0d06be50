#pragma once
// The deck lines that are no lists of numbers: the control lines (START, EXEC,
// CHANGE, FINISH), the block headers (001 OPTS, 101 GEOM, 201 PROC, 701 FINS)
// and the title line 002; and the run date kept with each run.

#include <string_view>

#include "deck/ParseInputLine.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! Control codes of the control lines.
inline constexpr Int kControlStart = 1;
inline constexpr Int kControlExec = 2;
inline constexpr Int kControlChange = 3;
inline constexpr Int kControlFinish = 4;

//! Field formats of a START line.
inline constexpr Int kFreeFields = 1;
inline constexpr Int kFixedFields = 2;

//! Reads a control line; only its first letter decides what it is, a misspelt
//! word drawing warning I2 at the last wrong column.
//! START: `startWords` gets the program word (characters 1-5) and the run word
//! (6-10), `fieldFormat` 1 free or 2 fixed ("FIX"), the output letter may switch
//! a listing off (L: the 80-column unit, T: the line-printer unit), `echoCode`
//! follows the echo digit and the listings that are on; the run number + 1.
//! CHANGE: the run number + 1, `echoCode` the listings that are on.
//! `fileLine` is the line of the input file the line was read from, which
//! the warnings name (0: none).
void ParseControlLine(PrintControl& printControl, const InputLineText& lineText, Int fileLine, Int& controlCode,
                      FixedText<10>& startWords, Int& fieldFormat, Int& echoCode, RunStatus& runStatus);

//! Checks a block header against its keyword (columns 5-8), counts the block
//! against its limit (warning I3 beyond it) and reads the unit-system letter of
//! column 10 into `unitCode` (blank, S or 1: 1; B or 2: 2; M or 3: 3; 4; 6).
//! A later block of a kind keeps the code of the header read before it; a
//! different or unknown letter draws warning I2 at column 10. `fileLine` as
//! for ParseControlLine.
void ParseBlockHeaderLine(PrintControl& printControl, Int lineNumber, std::string_view keyword, Int& blockCount,
                          Int blockLimit, const InputLineText& lineText, Int fileLine, Int& unitCode,
                          RunStatus& runStatus);

//! Splits line 002 into the job name (the first word, at most ten characters)
//! and the title (the rest, at most 58 characters). Other lines change nothing.
void ParseTitleLine(const InputLineText& lineText, FixedText<10>& jobName, FixedText<58>& title);

//! The run date of the run clock as "DD-MON-YYYY hh:mm".
void FormatRunDate(FixedText<17>& dateText);

}  // namespace pf
