#pragma once
// RecordMessage: the one way to log a finding; and the named operations that
// clear, cut back, count and withdraw logged messages.

#include "services/messages/MessageTable.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! Logs message `row` under its log number with its severity and the quantity
//! kinds of its table row.
//! Word 2 of the run status is set to 0 and the severity counted: an error adds
//! 1 to word 1 and sets word 2 to 1, a warning adds 1 to word 3 and sets word 2
//! to -1, a note counts in the log only, an uncounted message nowhere. The log
//! holds at most 499 entries: a further message replaces entry 499, whose own
//! count stays. Absent reals are NotGivenReal. Logging a row that is never
//! logged, one that the log takes only as a shared message, or one whose reals
//! take the checked item's kind, is an InternalError.
void RecordMessage(const MessageRow& row, RunStatus& status, Int i1 = 0, Int i2 = 0, Int i3 = 0, Int i4 = 0,
                   Real r1 = NotGivenReal, Real r2 = NotGivenReal, Real r3 = NotGivenReal, Real r4 = NotGivenReal);

//! The same for an item-check message: the reals whose kind is the checked
//! item's take `itemKind`.
void RecordItemMessage(const MessageRow& row, Int itemKind, RunStatus& status, Int i1, Int i2, Int i3, Int i4, Real r1,
                       Real r2, Real r3, Real r4);

//! Empties the log and zeroes its counts and the three words of the run status.
void ClearMessageLog(RunStatus& status);

//! Cuts the log back to its first `entriesKept` entries: the later ones are
//! emptied and their errors, warnings and notes taken back out of the run
//! status and the log's counts; word 2 becomes 0. A cut-back to 0 or fewer
//! entries is a ClearMessageLog. A cut-back to the current count or past it
//! changes nothing else: the log never grows by a cut-back.
void CutMessageLogBack(Int entriesKept, RunStatus& status);

//! The number of entries in the log; also left in word 2 of the run status.
Int CountMessageLogEntries(RunStatus& status);

//! The number of entries of message `row` in the log; also left in word 2 of
//! the run status. Logs nothing.
Int CountLoggedMessages(const MessageRow& row, RunStatus& status);

//! Removes every entry of message `row`, taking each out of the run status and
//! the log's counts by its severity; the other entries keep their order. Word 2
//! becomes 0.
void WithdrawMessages(const MessageRow& row, RunStatus& status);

}  // namespace pf
