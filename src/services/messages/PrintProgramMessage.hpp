#pragma once
// The program messages: numbered ERROR, WARNING and MESSAGE texts that the
// engine writes straight into the listings (their layouts, as those of every
// printed message, are in PrintedMessageTexts.hpp; the logged messages'
// wordings are in the message-text file); and the counting, the design status
// words and the layout look-up that every printed message shares.

#include <string_view>

#include "services/messages/MessageTable.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! Prints program message `message` (a row of the program family) with the
//! integers a and b and the real x on the printer, 80-column and scratch units
//! of `pc` (a unit of 0 or less is skipped), after reserving its lines on the
//! page (5, 6 for a note) and writing the separator on the printer unit. Counts
//! it first as its row says (CountPrintedMessage) and sets the design status
//! word its row marks (the notes that the calculation has not converged or was
//! close). Parameters that choose no text write only the separator. A row of
//! another family is an InternalError: every caller is code.
void PrintProgramMessage(PrintControl& pc, const MessageRow& message, Int a, Int b, Real x, RunStatus& status);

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

//! The first printed layout of `message`, a row of `family`; a row of another
//! family is an InternalError of `routine`, whose callers are code.
std::string_view PrintedLayout(const MessageRow& message, Int family, std::string_view routine);

}  // namespace pf
