#pragma once
// The deck reader state: the words the deck reader and the run driver share
// across the runs of one call, and the pressures of the property set-up.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct DeckReaderState {
    //! Per stream the pressure of its property tables [Pa].
    RealArray1<kStreamCapacity> PropertyPressures{};
    //! The run driver's warning count before the property stage; the design
    //! program may set it too, so that only later warnings count as results warnings.
    Int SavedWarnings = 0;
    // The reader's control words, cleared at every start-up.
    Int DeckEchoCode = 0;           //!< 0 none, 1 line-printer listing, 2 80-column listing, 3 both
    Int DeckListingCode = 0;        //!< 3 both listings, 2 line printer off, 1 80-column listing off
    Int DeckFieldFormat = 0;        //!< 1 free fields, 2 fixed fields
    Int DeckProgramCode = 0;        //!< the START line's `ProgramCode`, 0 when not recognised
    Int DeckRunType = 0;            //!< the START line's `RunType`
    Int NormalisedProgramCode = 0;  //!< the `ProgramCode` the stream codes were normalised for
    //! What the reader found in the lines of the run it reads: fresh at each
    //! call of the reader, so that each counts against its own run only.
    struct RunFindings {
        //! Data lines whose values the reader could not take in full (a
        //! character it could not read, or a property line or value it
        //! refused), and the first of them.
        Int LinesWithLostValues = 0;
        Int FirstLineWithLostValues = 0;
        Int FirstFileLineWithLostValues = 0;  //!< its line of the input file (0: none)
        //! The same for the data lines that give input items (the property
        //! lines left out, whose values the property checks name): their items
        //! would be taken as omitted.
        Int DataLinesWithLostValues = 0;
        Int FirstDataLineWithLostValues = 0;
        Int FirstDataFileLineWithLostValues = 0;  //!< its line of the input file (0: none)
    };
    RunFindings Findings{};
    //! The line of the input file the reader handles now (the first line 1),
    //! which its messages about the line name; 0 at the end of the file and
    //! while the reader is not reading.
    Int FileLine = 0;
    //! The data lines (not blank, comment or control lines) of the run the
    //! reader returned last, counted from its START line.
    Int RunDataLines = 0;
    //! 1 while the reader files a property line of a change run, whose lines
    //! replace the previous run's by design (no line there is "given again").
    Int FilingChangeRunLine = 0;
};

extern DeckReaderState deckReaderState;

}  // namespace pf
