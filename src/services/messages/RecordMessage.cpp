#include "services/messages/RecordMessage.hpp"

#include <algorithm>

#include "stores/services/MessageLog.hpp"

namespace pf {

namespace {

// Empties every field of the entry at position p.
void EmptyEntry(MessageLog& log, Int p) {
    log.numbers(p) = 0;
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
        case kSeverityNote:
            log.noteCount -= 1;
            break;
        default:
            break;
    }
}

void MoveEntry(MessageLog& log, Int from, Int to) {
    log.numbers(to) = log.numbers(from);
    log.severities(to) = log.severities(from);
    for (Int k = 1; k <= 4; ++k) {
        log.integerParameters(k, to) = log.integerParameters(k, from);
        log.realParameters(k, to) = log.realParameters(k, from);
        log.parameterKinds(k, to) = log.parameterKinds(k, from);
    }
}

}  // namespace

void RecordMessage(Int severity, Int number, Int i1, Int i2, Int i3, Int i4, Real r1, Real r2, Real r3, Real r4,
                   Int k1, Int k2, Int k3, Int k4, RunStatus& status) {
    MessageLog& log = messageLog;

    // A log cut back to 500 entries takes no more messages.
    if (log.entryCount >= MessageLog::Capacity && severity > 0) return;

    status(kRunLastCheck) = 0;
    switch (severity) {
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
        case kSeverityNote:
            log.noteCount += 1;
            break;
        case -1: {
            Int found = 0;
            for (Int p = 1; p <= std::min(log.entryCount, MessageLog::Capacity); ++p)
                if (log.numbers(p) == number) ++found;
            status(kRunLastCheck) = found;
            return;
        }
        default:
            break;
    }

    if (number > 0) {
        // Log: a full log replaces entry 499 (the replaced entry stays counted).
        log.entryCount = std::min(log.entryCount + 1, MessageLog::MaxEntries);
        const Int p = log.entryCount;
        log.numbers(p) = number;
        log.severities(p) = severity;
        const Int ints[4] = {i1, i2, i3, i4};
        const Real reals[4] = {r1, r2, r3, r4};
        const Int kinds[4] = {k1, k2, k3, k4};
        for (Int k = 1; k <= 4; ++k) {
            log.integerParameters(k, p) = ints[k - 1];
            log.realParameters(k, p) = reals[k - 1];
            log.parameterKinds(k, p) = kinds[k - 1];
        }
        return;
    }

    if (number == 0) {
        // Clear (i1 <= 0) or cut back to i1 entries. Positions past the table
        // are never touched, whatever i1 and i2 say.
        const Int upper = std::min(i2 != 0 ? i2 : log.entryCount, MessageLog::Capacity);
        if (i1 <= 0) {
            status(kRunErrors) = 0;
            status(kRunLastCheck) = 0;
            status(kRunWarnings) = 0;
            log.entryCount = 0;
            log.errorCount = 0;
            log.noteCount = 0;
            log.warningCount = 0;
        } else {
            log.entryCount = std::min(i1, MessageLog::Capacity);
        }
        for (Int p = std::max<Int>(i1 + 1, 1); p <= upper; ++p) {
            EmptyEntry(log, p);
            if (i1 > 0) UncountEntry(log, p, status);
            // A cleared slot keeps no severity, so a later cut-back over it cannot un-count it twice.
            log.severities(p) = 0;
        }
        return;
    }

    if (number == -1) {
        status(kRunLastCheck) = log.entryCount;
        return;
    }

    // Remove every entry numbered -number .. -number + i3 within positions lowest..highest.
    if (i3 < 0) return;
    const Int lowest = i1 <= 0 ? 1 : i1;
    for (Int target = -number; target <= -number + i3; ++target) {
        const Int highest = std::min(i2 != 0 ? i2 : log.entryCount, log.entryCount);
        for (Int p = std::min(highest, MessageLog::Capacity); p >= lowest; --p) {
            if (log.numbers(p) != target) continue;
            UncountEntry(log, p, status);
            for (Int q = p; q < log.entryCount; ++q) MoveEntry(log, q + 1, q);
            EmptyEntry(log, log.entryCount);
            log.severities(log.entryCount) = 0;
            log.entryCount -= 1;
        }
    }
}

void LogMessage(Int severity, Int number, RunStatus& status, Int i1, Int i2, Int i3, Int i4, Real r1, Real r2,
                Real r3, Real r4, Int k1, Int k2, Int k3, Int k4) {
    RecordMessage(severity, number, i1, i2, i3, i4, r1, r2, r3, r4, k1, k2, k3, k4, status);
}

}  // namespace pf
