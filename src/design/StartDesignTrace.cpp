#include "design/StartDesignTrace.hpp"

#include <cstdlib>

#include "services/reports/WriteRecords.hpp"
#include "stores/deck/DeckStore.hpp"
#include "stores/run/ProgramCodes.hpp"
#include "stores/services/NumberedUnitFiles.hpp"

namespace pf {

namespace {

constexpr Int kFirstRun = 1;

// The start of a trace: a blank line, the initiation line and a blank line.
void WriteTraceStart(Int unit) {
    WriteRecords(unit, "(/' **TRACE ',13('-'),' D E S I G N   T R A C E  ',' I N I T I A T E D ',13('-')/)", {});
}

// The program banner with the deck's job name, title and three title lines;
// each text field prints at its full fixed width, so the banner's columns
// stay where they are whatever the texts hold.
void WriteTraceBanner(Int unit, Int run) {
    const DeckStore& deck = deckStore;
    const ProgramCodeRow* design = FindProgramCode(kProgramDesign);
    WriteRecords(unit,
                 "(' *** ',A,'1  - ',' Q.O.L.M. DESIGN PROGRAM FOR PLATE FIN HEAT EXCHANGERS'//"
                 "' BEGINNING OF RUN',I3//' ** ',A,' ** ',A//' ** ',A/4X,A/4X,A/)",
                 {design->letters, run, deck.DeckJobName, deck.DeckTitle, deck.DeckTextLines(1), deck.DeckTextLines(2),
                  deck.DeckTextLines(3)});
}

}  // namespace

void StartDesignTrace(PrintControl& pc, Int action, Int& traceUnit) {
    if (action == kTraceOfDesignRun) {
        traceUnit = pc(kPcColumnUnit);
        if (traceUnit > 0) {
            numberedUnits.Rewind(traceUnit);
            WriteTraceStart(traceUnit);
        }
        return;
    }

    // The trace is off in the first run of a deck; a later run gets its
    // 80-column listing back (a design run turns it off after a traced one).
    const Int run = pc(kPcRunNumber);
    if (run == kFirstRun) traceUnit = 0;
    if (run > kFirstRun) pc(kPcColumnUnit) = std::abs(pc(kPcColumnUnit));

    const Int printer = pc(kPcPrinterUnit);
    switch (action) {
        case kTraceOff: traceUnit = 0; return;
        case kTraceOnPrinter:
            traceUnit = printer;
            if (traceUnit > 0) WriteTraceStart(traceUnit);
            return;
        case kTraceWithBanner:
            traceUnit = pc(kPcColumnUnit);
            if (printer > 0 && traceUnit > 0 && run == kFirstRun) numberedUnits.Rewind(traceUnit);
            if (traceUnit > 0) {
                WriteTraceBanner(traceUnit, run);
            } else if (printer > 0) {
                traceUnit = printer;
                WriteRecords(traceUnit,
                             "(/' **  DESIGN TRACE REVERTS TO LINEPRINTER OUTPUT, SINCE',"
                             "' 80-COLUMN OUTPUT SWICHED OFF')",
                             {});
            }
            if (traceUnit > 0) WriteTraceStart(traceUnit);
            return;
        default: return;
    }
}

}  // namespace pf
