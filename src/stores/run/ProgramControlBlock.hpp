#pragma once
// The program control block: the engine's version, the program code of the run
// and the unit numbers of the report files, shared by the whole engine.

#include "support/FixedArray.hpp"

namespace pf {

//! Twenty words: 1-3 version date (day, month, year), 4 `ProgramCode`, 5-6
//! version major and minor, 7 test-build flag (1 marks a test build), 8 input
//! unit, 9 fin data bank unit, 10 printer unit, 11 80-column unit, 12 copy unit,
//! 13 results-file unit, 14 scratch unit, 15 lines per page, 17 a spare word.
//! Words 16 and 18-20 belong to their writers elsewhere. The start-up reset
//! clears the input unit to the spare word and keeps the others.
struct ProgramControlBlock {
    static constexpr Int Words = 20;
    IntArray1<Words> words{};
};

inline constexpr Int kPcbVersionDay = 1;
inline constexpr Int kPcbVersionMonth = 2;
inline constexpr Int kPcbVersionYear = 3;
inline constexpr Int kPcbProgramCode = 4;
inline constexpr Int kPcbVersionMajor = 5;
inline constexpr Int kPcbVersionMinor = 6;
inline constexpr Int kPcbTestBuild = 7;
inline constexpr Int kPcbInputUnit = 8;
inline constexpr Int kPcbFinBankUnit = 9;
inline constexpr Int kPcbPrinterUnit = 10;
inline constexpr Int kPcbColumnUnit = 11;
inline constexpr Int kPcbCopyUnit = 12;
inline constexpr Int kPcbResultsUnit = 13;
inline constexpr Int kPcbScratchUnit = 14;
inline constexpr Int kPcbLinesPerPage = 15;
inline constexpr Int kPcbSpareWord = 17;  //!< 0 after start-up

extern ProgramControlBlock programControlBlock;

}  // namespace pf
