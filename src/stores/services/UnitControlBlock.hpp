#pragma once
// The unit control block: the unit table through which every file of a run is
// reached, the page length and the output level.

#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! One slot of the unit table.
struct UnitSlot {
    Int UnitNumber = 0;     //!< the unit of the slot (1 for a slot without a file)
    Int UnitAvailable = 0;  //!< 1: the slot's file may be used by its readers and writers
    Int UnitOpen = 0;       //!< 1: the unit is open
};

struct UnitControlBlock {
    static constexpr Int Slots = 20;

    Int workFileCount = 0;  //!< 3 in every run
    Int linesPerPage = 0;   //!< 66 in every run
    //! 1 in every run the driver starts; 0, -1 by the output request; -2 opens no output file.
    Int OutputLevel = 0;
    //! The `ListingUnitSystem` is the first non-zero of these two words; no
    //! operation sets them, so listings print SI user units.
    IntArray1<2> listingUnitSystems{};
    Array1<UnitSlot, Slots> UnitTable{};
    //! The run title record (a blank, the job name, the title: 69 characters)
    //! of the first run of the deck a run reads; blank when it reads none or the
    //! run gives no title. A report holding that record and nothing else is one
    //! this engine wrote (an import's short listing, say).
    FixedText<69> FirstRunTitle{};
    //! Per host path (1 fin data bank to 4 generated deck): 1 once a request of
    //! this run looked the path up and did not use it. Its status stays 6
    //! through the later requests, which clear the others, so that the host
    //! learns that a file it named was not used.
    IntArray1<4> HostPathNotUsed{};
    //! 1 once a report of this run was refused because another run writes it,
    //! or because a file that is not this engine's holds its new file's name:
    //! the run then puts none of its reports in place, so that the reports of
    //! one run never stand beside those of another.
    Int ReportsBlocked = 0;
    //! 1 once a report of this call lost records (a full disk, a file-size
    //! limit): the call then puts none of its reports in place either, so that
    //! the reports of a failed run never stand beside those of the run before.
    Int ReportsLost = 0;
};

//! The slots of the unit table.
inline constexpr Int kSlotPrinter = 1;         //!< unit 16, `PrinterFile`
inline constexpr Int kSlotShortListing = 2;    //!< unit 17, `ShortListingFile`
inline constexpr Int kSlotAuxiliary = 3;       //!< unit 19, `AuxiliaryListingFile`
inline constexpr Int kSlotResults = 4;         //!< unit 62, `ResultsFile`
inline constexpr Int kSlotFinBank = 8;         //!< unit 51, `FinDataBankFile`
inline constexpr Int kSlotProcessStream = 15;  //!< unit 22, `ProcessStreamFile`
inline constexpr Int kSlotGeneratedDeck = 16;  //!< unit 21, `GeneratedDeckFile`
inline constexpr Int kSlotScratch = 17;        //!< unit 68, `ScratchFile`
inline constexpr Int kSlotMessageText = 18;    //!< unit 67, `MessageTextFile`
inline constexpr Int kSlotMask = 19;           //!< unit 20, `MaskFile`
inline constexpr Int kSlotInputDeck = 20;      //!< unit 15, `InputDeck`

extern UnitControlBlock unitControlBlock;

}  // namespace pf
