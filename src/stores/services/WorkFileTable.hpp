#pragma once
// The work-file table of the physical-property package.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Entry 1 the `PropertyReportFile` unit (31), entry 2 the `PropertyScratchFile`
//! unit (32); entries 3-9 are 0 in every run. Then four further unit words of the
//! package and its option word, set to 1 by every call of the work-file routine.
struct WorkFileTable {
    static constexpr Int Entries = 9;
    IntArray1<Entries> units{};
    IntArray1<4> furtherUnits{};
    Int packageOption = 0;
};

inline constexpr Int kPropertyReportUnit = 31;
inline constexpr Int kPropertyScratchUnit = 32;

extern WorkFileTable workFileTable;

}  // namespace pf
