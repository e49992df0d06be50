#pragma once
// The program messages: numbered ERROR, WARNING and MESSAGE texts that the
// engine writes straight into the listings (unlike the logged messages, whose
// wordings live in the message-text file).

#include "services/messages/MessageTable.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! `ProgramMessageClass` of a program message.
inline constexpr Int kProgramMessageError = 1;
inline constexpr Int kProgramMessageWarning = 2;
inline constexpr Int kProgramMessageNote = 3;  //!< printed as MESSAGE

//! Prints program message `number` of class `messageClass` with the integers a
//! and b and the real x on the printer, 80-column and scratch units of `pc`
//! (a unit of 0 or less is skipped), after reserving its lines on the page and
//! writing the separator on the printer unit. Counts it first: an error adds
//! one error, a warning one warning, a note one warning for numbers up to 15
//! and 18 and nothing otherwise; every count sets the last check. Notes 10, 11,
//! 12 and 21 mark the design as unconverged, note 15 as close (when nothing was
//! marked yet). A number or class without a text writes only the separator.
void PrintProgramMessage(PrintControl& pc, Int number, Int messageClass, Int a, Int b, Real x, RunStatus& status);

//! The separator before a printed message block on the printer unit: an empty
//! line, then a blank and 78 asterisks.
void WritePrintedMessageSeparator(Int unit);

//! Counts printed message `row` in the run status as its row says: an error
//! adds one error and sets the last check to 1, a warning (or a note counted
//! as one) adds one warning and sets it to -1; any other leaves the status as
//! it was.
void CountPrintedMessage(const MessageRow& row, RunStatus& status);

//! Sets the design status word that printed message `row` marks, if any.
void MarkDesignStatus(const MessageRow& row);

}  // namespace pf
