#pragma once
// The page-control record every report writer gets as its first argument.

#include "support/FixedArray.hpp"

namespace pf {

//! Twelve words: 1 printer unit (0 when printed reports are off), 2 80-column
//! unit, 3 lines per page, 4 line count on the current page, 5 page number,
//! 6 run number, 7 report unit system, 8 fin data bank unit, 9 scratch (or copy)
//! unit, 10 results-file unit, 11 input unit, 12 copy unit.
using PrintControl = IntArray1<12>;

inline constexpr Int kPcPrinterUnit = 1;
inline constexpr Int kPcColumnUnit = 2;
inline constexpr Int kPcLinesPerPage = 3;
inline constexpr Int kPcLineCount = 4;
inline constexpr Int kPcPageNumber = 5;
inline constexpr Int kPcRunNumber = 6;
inline constexpr Int kPcReportUnitSystem = 7;
inline constexpr Int kPcFinBankUnit = 8;
inline constexpr Int kPcScratchUnit = 9;
inline constexpr Int kPcResultsUnit = 10;
inline constexpr Int kPcInputUnit = 11;
inline constexpr Int kPcCopyUnit = 12;

}  // namespace pf
