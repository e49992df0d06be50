/*
 * Keeps the message log and the caller's run status in step as messages are logged, cut back,
 * counted and withdrawn. Logging fills the next slot of the shared messageLog and raises the
 * counts of its severity; removal reads the severity stored in the slot to lower the same counts
 * again. The status passed to a removal therefore has to be the one the messages were logged with,
 * or the two drift apart. Positions and parameter numbers run from 1.
 */
#include "services/messages/RecordMessage.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "stores/services/MessageLog.hpp"

namespace pf {

namespace {

// Empties every field of the entry at position p, its severity included, so
// that a later cut-back over it cannot take it out of the counts twice.
void EmptyEntry(MessageLog& log, Int p) {
    log.numbers(p) = 0;
    log.severities(p) = 0;
    for (Int k = 1; k <= 4; ++k) {
        log.integerParameters(k, p) = 0;
        log.realParameters(k, p) = 0.0;
        log.parameterKinds(k, p) = 0;
    }
}

// Takes the entry at position p out of the run status and the log counts.
void UncountEntry(MessageLog& log, Int p, RunStatus& status) {
    switch (log.severities(p)) {
        case kSeverityError:
            status(kRunErrors) -= 1;
            log.errorCount -= 1;
            break;
        case kSeverityWarning:
            status(kRunWarnings) -= 1;
            log.warningCount -= 1;
            break;
        case kSeverityNote: log.noteCount -= 1; break;
        default: break;
    }
}

// Copies the whole entry and leaves the source as it was, so after a shift the last slot still
// holds a duplicate that the caller has to empty.
void MoveEntry(MessageLog& log, Int from, Int to) {
    log.numbers(to) = log.numbers(from);
    log.severities(to) = log.severities(from);
    for (Int k = 1; k <= 4; ++k) {
        log.integerParameters(k, to) = log.integerParameters(k, from);
        log.realParameters(k, to) = log.realParameters(k, from);
        log.parameterKinds(k, to) = log.parameterKinds(k, from);
    }
}

// The entries in use, held within the log's slots.
Int EntriesInUse(const MessageLog& log) { return std::clamp<Int>(log.entryCount, 0, MessageLog::MaxEntries); }

void Log(const MessageRow& row, const std::array<Int, 4>& kinds, RunStatus& status, const std::array<Int, 4>& ints,
         const std::array<Real, 4>& reals) {
    // The refusal comes before the first change, so a rejected row leaves log and status
    // untouched.
    if (row.severity == kSeverityNotLogged || row.logged <= 0)
        throw InternalError("RecordMessage", std::string(row.name) + " is not logged under a number of its own");
    MessageLog& log = messageLog;

    status(kRunLastCheck) = 0;
    switch (row.severity) {
        case kSeverityError:
            status(kRunErrors) += 1;
            status(kRunLastCheck) = 1;
            log.errorCount += 1;
            break;
        case kSeverityWarning:
            status(kRunWarnings) += 1;
            status(kRunLastCheck) = -1;
            log.warningCount += 1;
            break;
        case kSeverityNote: log.noteCount += 1; break;
        default: break;
    }

    // A full log replaces entry 499 (the replaced entry stays counted).
    log.entryCount = std::min(EntriesInUse(log) + 1, MessageLog::MaxEntries);
    // With 498 entries in use p is 499; with 499 in use it is 499 again, and the writes below
    // replace every field of that slot.
    const Int p = log.entryCount;
    log.numbers(p) = row.logged;
    log.severities(p) = row.severity;
    for (Int k = 1; k <= 4; ++k) {
        const auto at = static_cast<std::size_t>(k - 1);
        log.integerParameters(k, p) = ints[at];
        log.realParameters(k, p) = reals[at];
        log.parameterKinds(k, p) = kinds[at];
    }
}

}  // namespace

void RecordMessage(const MessageRow& row, RunStatus& status, Int i1, Int i2, Int i3, Int i4, Real r1, Real r2, Real r3,
                   Real r4) {
    if (std::ranges::find(row.kinds, kKindOfCheckedItem) != row.kinds.end())
        throw InternalError("RecordMessage", std::string(row.name) + " needs the kind of the item checked");
    Log(row, row.kinds, status, {i1, i2, i3, i4}, {r1, r2, r3, r4});
}

void RecordItemMessage(const MessageRow& row, Int itemKind, RunStatus& status, Int i1, Int i2, Int i3, Int i4, Real r1,
                       Real r2, Real r3, Real r4) {
    // The table row is const, so the item's kind goes into a copy.
    std::array<Int, 4> kinds = row.kinds;
    std::ranges::replace(kinds, kKindOfCheckedItem, itemKind);
    Log(row, kinds, status, {i1, i2, i3, i4}, {r1, r2, r3, r4});
}

void ClearMessageLog(RunStatus& status) {
    MessageLog& log = messageLog;
    // The slots are emptied while entryCount still holds the old count, since the loop takes its
    // limit from it.
    for (Int p = 1; p <= EntriesInUse(log); ++p) EmptyEntry(log, p);
    log.entryCount = 0;
    log.errorCount = 0;
    log.noteCount = 0;
    log.warningCount = 0;
    status.fill(0);
}

void CutMessageLogBack(Int entriesKept, RunStatus& status) {
    if (entriesKept <= 0) {
        ClearMessageLog(status);
        return;
    }
    MessageLog& log = messageLog;
    status(kRunLastCheck) = 0;
    const Int count = EntriesInUse(log);
    if (entriesKept >= count) return;
    for (Int p = entriesKept + 1; p <= count; ++p) {
        // The severity has to be read before the entry is emptied. Cutting 10 entries back to 7
        // does this for 8, 9 and 10.
        UncountEntry(log, p, status);
        EmptyEntry(log, p);
    }
    log.entryCount = entriesKept;
}

Int CountMessageLogEntries(RunStatus& status) {
    status(kRunLastCheck) = messageLog.entryCount;
    return messageLog.entryCount;
}

Int CountLoggedMessages(const MessageRow& row, RunStatus& status) {
    const MessageLog& log = messageLog;
    Int found = 0;
    // Matching is by logged number, so rows that share one are counted together.
    for (Int p = 1; p <= EntriesInUse(log); ++p)
        if (log.numbers(p) == row.logged) ++found;
    status(kRunLastCheck) = found;
    return found;
}

void WithdrawMessages(const MessageRow& row, RunStatus& status) {
    MessageLog& log = messageLog;
    status(kRunLastCheck) = 0;
    // Going from the last entry down means a shift only moves entries already looked at. With
    // numbers 5, 9, 5 and 5 withdrawn, p = 3 drops the last entry, p = 2 is kept, and p = 1 pulls
    // 9 into slot 1.
    for (Int p = EntriesInUse(log); p >= 1; --p) {
        if (log.numbers(p) != row.logged) continue;
        UncountEntry(log, p, status);
        for (Int q = p; q < log.entryCount; ++q) MoveEntry(log, q + 1, q);
        EmptyEntry(log, log.entryCount);
        log.entryCount -= 1;
    }
}

}  // namespace pf
