#pragma once
// The deck store: one run of an input deck exactly as the deck gave it. Every
// data line of the option, geometry, process and fin blocks is kept as rows of
// six reals in the unit system of its block, the item index running fastest,
// then the row, then the stream or block; with the job name, title, text lines,
// the unit-system code of each block, counts of what was stored, and the column
// headings of the formatted input listing. Property lines 300 to 499 are kept
// in the property input store instead.
//
// The store keeps its contents from one run of a deck to the next: a change run
// amends the previous run's values in place.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

struct DeckStore {
    static constexpr Int ItemsPerRow = 6;
    static constexpr Int HeadingCount = 78;
    static constexpr Int HeadingLength = 72;
    static constexpr Int StreamCount = kStreamCapacity;  //!< sub-blocks of line 131 (streams)
    static constexpr Int BlockCount = 20;                //!< PROC and FINS blocks
    static constexpr Int TextLineCount = 3;
    static constexpr Int OptionRows = 9;
    static constexpr Int ExchangerRows = 6;
    static constexpr Int StreamGeometryRows = 4;
    static constexpr Int StreamPassRows = 5;
    static constexpr Int DistributorRows = 5;
    static constexpr Int StreamProcessRows = 9;
    static constexpr Int FinRows = 11;
    static constexpr Int LayerStreamRows = 5;
    static constexpr Int LayerFractionRows = 50;
    static constexpr Int LayerSequenceEntries = 15;
    static constexpr Int FlagLines = 10;
    static constexpr Int PatternLines = 8;
    static constexpr Int UnitCodeCount = 4;
    static constexpr Int LineCountCount = 12;

    //! Column headings of the formatted input listing, numbered 1 to 78.
    Array1<FixedText<HeadingLength>, HeadingCount> DeckEchoHeadings = DefaultEchoHeadings();
    //! Line 002: the job name and the title. The title heads every printed page.
    FixedText<10> DeckJobName{};
    FixedText<58> DeckTitle{};
    //! Lines 003, 004, 005: columns 5 to 72 of the line (6 to 72 after a leading blank).
    Array1<FixedText<68>, TextLineCount> DeckTextLines{};
    //! "DD-MON-YYYY hh:mm" written when the START line is read.
    FixedText<17> DeckRunDate{};

    //! Rows 1 to 7: lines 010, 011, 020, 021, 022, 012, 023; rows 8 and 9 are never filled.
    RealArray2<ItemsPerRow, OptionRows> DeckOptionValues{FillWith, NotGivenReal};
    //! Rows 1 to 4: lines 102 to 105; rows 5 and 6: line 106 items 1-6 and 7-12.
    RealArray2<ItemsPerRow, ExchangerRows> DeckExchangerValues{FillWith, NotGivenReal};
    //! (item, part, line): line 1 is 121, line 2 is 122; part 2 holds items 7-12.
    //! Storage rows: 1 line 121, 2 line 123 (= line 121 items 7-12), 3 line 122,
    //! 4 line 122 items 7-12.
    RealArray3<ItemsPerRow, 2, 2> DeckCircuitValues{FillWith, NotGivenReal};
    //! Per stream: lines 131, 132, 133 and 134 (the line written "133A").
    RealArray3<ItemsPerRow, StreamGeometryRows, StreamCount> DeckStreamGeometryValues{FillWith, NotGivenReal};
    //! Per stream: line 135; line 136 items 1-6 and 7-12; line 137 items 1-6 and 7-12.
    RealArray3<ItemsPerRow, StreamPassRows, StreamCount> DeckStreamPassValues{FillWith, NotGivenReal};
    //! Per stream: lines 141 to 145.
    RealArray3<ItemsPerRow, DistributorRows, StreamCount> DeckDistributorValues{FillWith, NotGivenReal};
    //! Per PROC block: line 202; line 203 in four rows (items 1-24); lines 204 to 207.
    RealArray3<ItemsPerRow, StreamProcessRows, BlockCount> DeckStreamProcessValues{FillWith, NotGivenReal};
    //! Per FINS block: line 702; line 703; line 710 in nine rows (items 1-54).
    RealArray3<ItemsPerRow, FinRows, BlockCount> DeckFinValues{FillWith, NotGivenReal};
    //! Line 111, items 1-30.
    RealArray2<ItemsPerRow, LayerStreamRows> DeckLayerStreamValues{FillWith, NotGivenReal};
    //! Line 112, items 1-300.
    RealArray2<ItemsPerRow, LayerFractionRows> DeckLayerFractionValues{FillWith, NotGivenReal};
    //! (item, line, entry): entry n holds the n-th line 115 (row 1) and the line 116 after it (row 2).
    RealArray3<ItemsPerRow, 2, LayerSequenceEntries> DeckLayerSequenceValues{FillWith, NotGivenReal};

    //! `UnitSystemCode` of the GEOM, PROC, FINS and OPTS blocks, in that order.
    IntArray1<UnitCodeCount> DeckUnitCodes{FillWith, 1};
    //! Stores per section: 1 option lines, 2 lines 102-106, 3 lines 121-123,
    //! 4 lines 131-134, 5 lines 135-137, 6 lines 141-145, 7 lines 202-207,
    //! 8 lines 702-710, 9 line 111, 10 line 112, 11 lines 115-116, 12 line 110.
    IntArray1<LineCountCount> DeckLineCounts{};

    //! Lines 090 to 099: row n + 1 holds line 09n. Reset at every run start-up,
    //! not by `ResetDeckStore`.
    RealArray2<ItemsPerRow, FlagLines> DeckFlagValues{FillWith, NotGivenReal};
    //! 1 when line 09n was read (entry n + 1).
    IntArray1<FlagLines> DeckFlagLineGiven{};

    //! Line 110: columns 5 to 64 of each line, in the order read, and columns 1 to 4.
    Array1<FixedText<60>, PatternLines> DeckLayerPattern{};
    Array1<FixedText<4>, PatternLines> DeckLayerPatternLabels{};

    static Array1<FixedText<HeadingLength>, HeadingCount> DefaultEchoHeadings();
};

//! Index of each block's unit code in `DeckUnitCodes`.
inline constexpr Int kGeomUnitCode = 1;
inline constexpr Int kProcUnitCode = 2;
inline constexpr Int kFinsUnitCode = 3;
inline constexpr Int kOptsUnitCode = 4;

extern DeckStore deckStore;

//! Resets every section but the flag lines 090 to 099: values not given, texts
//! blank, unit codes 1, counts 0, headings filled; and the fin geometry table
//! of the calculation input to not given. Called by the deck reader at the
//! first run of a deck and at every START line.
void ResetDeckStore();

//! Fills headings 29 to 53 (stream geometry and distributors).
void SetStreamGeometryEchoHeadings();

//! Fills headings 54 to 74 (stream process data and fins).
void SetStreamProcessEchoHeadings();

}  // namespace pf
