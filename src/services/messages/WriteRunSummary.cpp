/*
 * Writes the closing lines of a run to the report units in use, the wording chosen by the summary
 * code and in places by the error and warning counts. WriteRunSummary picks the units, advances
 * the printer page and passes each unit on for its text. The caller keeps the counter between
 * calls, because unsuccessful runs raise it and the end-of-input text depends on it.
 */
#include "services/messages/WriteRunSummary.hpp"

#include <cstdlib>
#include <string>

#include "services/messages/HostMonitor.hpp"
#include "services/reports/PageControl.hpp"
#include "services/reports/WriteRecords.hpp"

namespace pf {

namespace {

void WriteCodeLines(Int unit, Int code, Int run, const RunStatus& status, Int counter) {
    const Int errors = status(kRunErrors);
    const Int warnings = status(kRunWarnings);
    switch (code) {
        case kSummaryInputErrors:
            WriteRecords(unit, "(/' *** RUN',I3,' - FAILURE DUE TO INPUT ERRORS'/1X,40('='))", {run});
            break;
        case kSummaryPreliminaryErrors:
            WriteRecords(unit,
                         "(/' *** RUN',I3,'  TERMINATED,  WITH',I3,'  ERROR(S)','  AND',I3,'  WARNING(S)'/1X,62('='))",
                         {run, errors, warnings});
            break;
        case kSummaryCalculationErrors:
            WriteRecords(unit, "(/' *** RUN',I3,'  COMPLETED. - NOTE THE MESSAGES'/1X,42('='))", {run});
            break;
        case kSummaryCompleted:
            if (warnings == 0)
                WriteRecords(unit, "(/' *** RUN',I3,'  SUCCESSFULLY COMPLETED'/1X,34('='))", {run});
            else
                WriteRecords(unit, "(/' *** RUN',I3,'  SUCCESSFULLY  COMPLETED,  WITH',I3,'  WARNING(S)'/1X,57('='))",
                             {run, warnings});
            break;
        case kSummaryTooManyRuns:
            WriteRecords(unit, "(/' *** MAXIMUM OF',I3,' RUNS ALLOWED'/1X,20('='))", {run});
            break;
        case kSummaryEndOfInput:
            if (counter == 0)
                WriteRecords(unit, "(/' *** NO FURTHER INPUT AFTER',I3,' RUN(S)')", {run});
            else
                WriteRecords(unit,
                             "(/' *** NO FURTHER INPUT AFTER',I3,' RUN(S)'/' *** IT HAS BEEN A PLEASURE PERFORMING "
                             "THESE',' CALCULATIONS FOR YOU')",
                             {run});
            break;
        case kSummaryPropertyPackage:
            if (errors == 0 && warnings == 0)
                WriteRecords(unit, "(/' *** PHYSICAL PROPERTY PACKAGE SUCCESSFULLY COMPLETED')", {});
            else
                WriteRecords(unit,
                             "(/' *** PHYSICAL PROPERTY PACKAGE COMPLETED:',I3,' ERRORS,',I3,' WARNINGS:'/'     SEE "
                             "LINEPRINTER OR 80-COLUMN OUTPUT FOR MESSAGES.')",
                             {errors, warnings});
            break;
        // An unlisted code writes no text, though the printer page has been advanced by then.
        default: break;
    }
}

}  // namespace

void WriteRunSummary(PrintControl& pc, Int code, const RunStatus& status, Int& counter) {
    // The sign of the stored run number is dropped: -3 prints as 3.
    const Int run = std::llabs(pc(kPcRunNumber));
    const Int units[3] = {pc(kPcPrinterUnit), pc(kPcColumnUnit), pc(kPcScratchUnit)};
    for (int u = 0; u < 3; ++u) {
        const Int unit = units[u];
        // A unit number of 0 or less is passed over and adds nothing to the counter either.
        if (unit <= 0) continue;
        if (code == kSummaryEndOfInput && u == 2) continue;       // not on the scratch or copy unit
        if (code == kSummaryPropertyPackage && u != 2) continue;  // only on the scratch or copy unit
        if (u == 0 && code != kSummaryPropertyPackage) {
            // AdvancePage gets 5 for the codes up to kSummaryCompleted and 3 for the later ones,
            // and has to run before the summary text goes to the unit.
            AdvancePage(pc, code >= kSummaryTooManyRuns ? 3 : 5);
            if (code >= kSummaryInputErrors && code <= kSummaryCompleted) WriteRecords(unit, "(/)", {});
        }
        WriteCodeLines(unit, code, run, status, counter);
        // This adds per unit, not per run: an input error with all three units in use raises the
        // counter by 3. The end-of-input text only tests it against 0.
        if (code >= kSummaryInputErrors && code <= kSummaryCalculationErrors) counter += 1;
    }
}

void ReportRunLimit(PrintControl& pc, const RunStatus& status) {
    Int unchanged = 0;  // the run limit counts no unsuccessful run
    // Code 5 lies outside the counted range 1 to 3, so the local stays 0.
    WriteRunSummary(pc, kSummaryTooManyRuns, status, unchanged);
    const std::string notice = "*** MAXIMUM OF " + std::to_string(std::llabs(pc(kPcRunNumber))) +
                               " RUNS ALLOWED: no further run of the deck is read";
    SendMonitorLine(notice.data(), static_cast<Int>(notice.size()));
}

}  // namespace pf
